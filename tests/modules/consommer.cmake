# SPDX-License-Identifier: MIT
# Builds the project in consommateur/ and runs its programs: against a fresh
# install of this build tree, moved after installing, through find_package
# and through pkg-config, with the package's version check asked for other
# versions; against the same station configured with absolute install
# folders; against the source tree through add_subdirectory, with the strictest
# warnings for every file, checking that the station then neither configures
# its tests nor looks for GoogleTest, nor installs anything unasked; by
# FetchContent, from an archive and, if GIT names git, from a commit; once
# more from the source tree with every file compiled without exceptions; and
# against the install and the source tree once more as by a compiler whose
# default is C++14. Expects BUILD (this build tree), CONFIG, SUFFIX (the
# configuration's, d for Debug), SOURCE (the project's root), LIBDIR (the
# install's library folder), DOCDIR (its docs' folder), LICENCE and DEMO
# (whether the licence and the demonstration are installed), WORK (a
# scratch folder), GENERATOR, CXX, STANDARD, FLAGS (the build's, in one
# string), GIT (empty without git), and TOOLCHAIN and EMULATOR (the build's,
# if any).
include(${CMAKE_CURRENT_LIST_DIR}/attendu.cmake)
file(REMOVE_RECURSE ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/scripts.cmake)

list(JOIN avertissementsStricts " " drapeaux)
if(STANDARD)
  set(standard -DCMAKE_CXX_STANDARD=${STANDARD})
endif()
if(TOOLCHAIN)
  set(chaine -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
separate_arguments(drapeauxBuild UNIX_COMMAND "${FLAGS}")

function(essayer nom)
  set(arbre ${WORK}/${nom})
  executer(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/consommateur -B ${arbre} -G ${GENERATOR}
           ${chaine} -DCMAKE_CXX_COMPILER=${CXX}
           # The build's flags first: CMake's compiler checks drop -Werror and
           # the word after it, which "-Werror -m32" would make -m32.
           "-DCMAKE_CXX_FLAGS=${FLAGS} ${drapeaux} ${supplement}"
           -DCMAKE_BUILD_TYPE=${CONFIG} ${standard} ${ARGN})
  executer(${CMAKE_COMMAND} --build ${arbre} --config ${CONFIG})
  foreach(programme programmeExterne programmePartage programmeBibliotheque)
    # A multi-configuration generator puts each configuration in a folder.
    set(chemin ${arbre}/${CONFIG}/${programme})
    if(NOT EXISTS ${chemin})
      set(chemin ${arbre}/${programme})
    endif()
    verifierSortie("${nom}, ${programme}" ${chemin})
  endforeach()
endfunction()

executer(${CMAKE_COMMAND} --install ${BUILD} --config ${CONFIG} --prefix ${WORK}/installe)
set(installes include/stationMeteo/DonneesMeteo.h ${LIBDIR}/stationMeteo/donneesObjet${SUFFIX}.o
    ${LIBDIR}/pkgconfig/stationMeteo.pc)
set(absents "")
# The docs in the folder the build names, and nothing of theirs elsewhere:
# the packages' own folders are for the packages only.
if(NOT IS_ABSOLUTE ${DOCDIR})
  list(APPEND installes ${DOCDIR}/README.md ${DOCDIR}/CHANGELOG.md ${DOCDIR}/docs/reentrance.md
       ${DOCDIR}/examples/journal.cpp)
  if(LICENCE)
    list(APPEND installes ${DOCDIR}/LICENSE)
  else()
    list(APPEND absents ${DOCDIR}/LICENSE)
  endif()
  file(GLOB_RECURSE documentation RELATIVE ${WORK}/installe ${WORK}/installe/share/doc/*)
  foreach(fichier IN LISTS documentation)
    string(FIND "${fichier}" "${DOCDIR}/" dansDocdir)
    if(NOT dansDocdir EQUAL 0)
      message(FATAL_ERROR "installed outside ${DOCDIR}: ${fichier}")
    endif()
  endforeach()
endif()
set(demo bin/stationDemo)
if(SYSTEM STREQUAL "Windows")
  string(APPEND demo .exe)
endif()
if(DEMO)
  list(APPEND installes ${demo})
else()
  list(APPEND absents ${demo})
endif()
foreach(installe IN LISTS installes)
  if(NOT EXISTS ${WORK}/installe/${installe})
    message(FATAL_ERROR "not installed: ${installe}")
  endif()
endforeach()
foreach(absent IN LISTS absents)
  if(EXISTS ${WORK}/installe/${absent})
    message(FATAL_ERROR "installed, though the build said not to: ${absent}")
  endif()
endforeach()
# The modules in a folder of the project's own, not loose.
file(GLOB modulesEnVrac ${WORK}/installe/${LIBDIR}/*.o)
if(modulesEnVrac)
  message(FATAL_ERROR "modules loose in ${LIBDIR}: ${modulesEnVrac}")
endif()
file(RENAME ${WORK}/installe ${WORK}/deplace)
if(LIBDIR STREQUAL "lib" AND NOT TOOLCHAIN)
  set(paquet -DCMAKE_PREFIX_PATH=${WORK}/deplace)
else()
  # Debian's CMake looks in no lib64 folder, and a cross toolchain looks for
  # packages in the target's root only: the package is named.
  set(paquet -DstationMeteo_DIR=${WORK}/deplace/${LIBDIR}/cmake/stationMeteo)
endif()
essayer(paquet ${paquet})

# The package's version check, as find_package calls it, against the
# installed version and against later ones: the same major version only.
set(versionInstallee ${WORK}/deplace/${LIBDIR}/cmake/stationMeteo/stationMeteoConfigVersion.cmake)
file(READ ${versionInstallee} texteVersion)
string(REGEX MATCH "set\\(PACKAGE_VERSION \"([0-9.]+)\"\\)" ligneVersion "${texteVersion}")
set(versionPaquet ${CMAKE_MATCH_1})
# Installed or faked version, version asked for, accepted.
foreach(cas "installed;0.9;FALSE" "installed;1.0;TRUE" "1.7.0;1.0;TRUE" "2.0.0;1.0;FALSE"
            "2.0.0;1.9;FALSE")
  list(GET cas 0 version)
  list(GET cas 1 PACKAGE_FIND_VERSION)
  list(GET cas 2 attendu)
  set(fichier ${versionInstallee})
  if(NOT version STREQUAL "installed")
    string(REPLACE "\"${versionPaquet}\"" "\"${version}\"" texte "${texteVersion}")
    set(fichier ${WORK}/version-${version}.cmake)
    file(WRITE ${fichier} "${texte}")
  endif()
  string(REPLACE "." ";" parties ${PACKAGE_FIND_VERSION})
  list(GET parties 0 PACKAGE_FIND_VERSION_MAJOR)
  list(GET parties 1 PACKAGE_FIND_VERSION_MINOR)
  set(PACKAGE_FIND_VERSION_COUNT 2)
  set(PACKAGE_VERSION_COMPATIBLE)
  include(${fichier})
  set(accepte FALSE)
  if(PACKAGE_VERSION_COMPATIBLE)
    set(accepte TRUE)
  endif()
  if(NOT accepte STREQUAL attendu)
    message(FATAL_ERROR "version ${version} for a request of ${PACKAGE_FIND_VERSION}: "
                        "compatible is '${PACKAGE_VERSION_COMPATIBLE}', not ${attendu}")
  endif()
endforeach()

# Through pkg-config, as make or Meson would: the program's own folder
# after the station's flags. A file that names its prefix, as under /usr,
# is moved with it by --define-variable.
find_program(PKG_CONFIG pkg-config)
function(essayerPkgConfig nom dossierPc)
  if(NOT PKG_CONFIG)
    return()
  endif()
  set(pc ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${dossierPc} ${PKG_CONFIG})
  file(STRINGS ${dossierPc}/stationMeteo.pc prefixe REGEX "^prefix=")
  if(ARGC GREATER 2 AND NOT prefixe MATCHES "pcfiledir")
    list(APPEND pc --define-variable=prefix=${ARGV2})
  endif()
  foreach(question cflags libs variable=libdir)
    string(REGEX REPLACE "=.*" "" reponse ${question})
    execute_process(COMMAND ${pc} --${question} stationMeteo OUTPUT_VARIABLE ${reponse}
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(${reponse} UNIX_COMMAND "${${reponse}}")
  endforeach()
  set(programme ${WORK}/${nom}-pkgconfig)
  executer(${CXX} ${drapeauxBuild} -std=c++17 ${avertissementsStricts} ${cflags}
           -I ${CMAKE_CURRENT_LIST_DIR}/utilisateur ${CMAKE_CURRENT_LIST_DIR}/ProgrammeExterne.cpp
           ${libs} -Wl,-rpath,${variable} -o ${programme})
  # A DLL is found beside the program, on Windows, which has no rpath.
  file(GLOB dll ${variable}/../bin/libstationMeteo*.dll)
  if(SYSTEM STREQUAL "Windows" AND dll)
    file(COPY ${dll} DESTINATION ${WORK})
  endif()
  verifierSortie("${nom}, through pkg-config" ${programme})
endfunction()
essayerPkgConfig(paquet ${WORK}/deplace/${LIBDIR}/pkgconfig ${WORK}/deplace)

# Configured with absolute install folders, the station's files name them
# as they are.
set(absolu ${WORK}/absolu)
file(STRINGS ${BUILD}/CMakeCache.txt partagee REGEX "^BUILD_SHARED_LIBS:BOOL=ON$")
if(partagee)
  set(partagee -DBUILD_SHARED_LIBS=ON)
endif()
executer(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/absoluBuild -G ${GENERATOR} ${chaine}
         -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${FLAGS}" -DCMAKE_BUILD_TYPE=${CONFIG}
         ${standard} ${partagee} -DBUILD_TESTING=OFF -DSTATIONMETEO_DEMO=OFF
         -DCMAKE_INSTALL_PREFIX=${absolu} -DCMAKE_INSTALL_LIBDIR=${absolu}/bibliotheques
         -DCMAKE_INSTALL_INCLUDEDIR=${absolu}/entetes)
executer(${CMAKE_COMMAND} --build ${WORK}/absoluBuild --config ${CONFIG})
executer(${CMAKE_COMMAND} --install ${WORK}/absoluBuild --config ${CONFIG})
essayerPkgConfig(absolu ${absolu}/bibliotheques/pkgconfig)
essayer(absolu -DstationMeteo_DIR=${absolu}/bibliotheques/cmake/stationMeteo)

essayer(source -DSTATION_SOURCE=${SOURCE})
file(STRINGS ${WORK}/source/CMakeCache.txt gtest REGEX "^(GTest|GTEST)")
if(EXISTS ${WORK}/source/station/tests OR gtest)
  message(FATAL_ERROR "the station configured its tests inside another project")
endif()

# Installed, the other project holds nothing of the station's by default,
# and its own README stays its own.
function(installer nom)
  set(dossier ${WORK}/${nom}-installe)
  executer(${CMAKE_COMMAND} --install ${WORK}/${nom} --config ${CONFIG} --prefix ${dossier})
  file(GLOB_RECURSE installes RELATIVE ${dossier} ${dossier}/*)
  set(installes ${installes} PARENT_SCOPE)
  file(READ ${dossier}/share/doc/consommateur/README.md readme)
  if(NOT readme STREQUAL "consommateur\n")
    message(FATAL_ERROR "${nom}: the other project's README was overwritten:\n${readme}")
  endif()
endfunction()
installer(source)
list(FILTER installes INCLUDE REGEX "stationMeteo|\\.o$")
if(installes)
  message(FATAL_ERROR "installed with another project, unasked: ${installes}")
endif()

# By FetchContent, as its users take it in: by archive, from a tarball of a
# copy of this source tree, asking for the station's install, which puts
# its files beside the other project's and its docs in a folder of their
# own; and by commit, from a repository made of the same copy, if git is
# there.
set(copie ${WORK}/stationMeteo)
file(GLOB entrees LIST_DIRECTORIES true ${SOURCE}/*)
foreach(entree IN LISTS entrees)
  get_filename_component(nomEntree ${entree} NAME)
  string(FIND "${BUILD}/" "${entree}/" dansEntree)
  if(NOT nomEntree MATCHES "^(\\.git|build)$" AND NOT dansEntree EQUAL 0)
    file(COPY ${entree} DESTINATION ${copie})
  endif()
endforeach()
executer(${CMAKE_COMMAND} -E chdir ${WORK} ${CMAKE_COMMAND} -E tar czf stationMeteo.tar.gz
         stationMeteo)
file(SHA256 ${WORK}/stationMeteo.tar.gz empreinte)
essayer(parArchive -DSTATION_ARCHIVE=file://${WORK}/stationMeteo.tar.gz
        -DSTATION_SHA256=${empreinte} -DSTATIONMETEO_INSTALL=ON)
installer(parArchive)
foreach(motif "^include/stationMeteo/DonneesMeteo.h$" "/cmake/stationMeteo/stationMeteoConfig.cmake$"
        "/stationMeteo/donneesObjet${SUFFIX}.o$" "^share/doc/stationMeteo/README.md$")
  set(trouves ${installes})
  list(FILTER trouves INCLUDE REGEX "${motif}")
  if(NOT trouves)
    message(FATAL_ERROR "not installed with STATIONMETEO_INSTALL=ON: ${motif}")
  endif()
endforeach()

set(arbresFetchContent parArchive)
if(GIT)
  executer(${GIT} -C ${copie} init --quiet)
  executer(${GIT} -C ${copie} add --all)
  executer(${GIT} -C ${copie} -c user.name=station -c user.email=station@localhost
           commit --quiet --message=station)
  execute_process(COMMAND ${GIT} -C ${copie} rev-parse HEAD OUTPUT_VARIABLE commit
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  essayer(parCommit -DSTATION_GIT=file://${copie} -DSTATION_COMMIT=${commit})
  list(APPEND arbresFetchContent parCommit)
endif()
foreach(arbre IN LISTS arbresFetchContent)
  file(STRINGS ${WORK}/${arbre}/CMakeCache.txt gtest REGEX "^(GTest|GTEST)")
  if(EXISTS ${WORK}/${arbre}/_deps/stationmeteo-build/tests OR gtest)
    message(FATAL_ERROR "${arbre}: the station configured its tests inside another project")
  endif()
endforeach()

# A project built without exceptions takes the station in too: a pass ends
# from a destructor, with no try.
set(supplement -fno-exceptions)
essayer(sansExceptions -DSTATION_SOURCE=${SOURCE})

# A compiler whose default is older than C++17, and a project that asks for
# no standard: the station's targets, installed and in the source tree, bring
# C++17 along, which the program's static_assert checks.
unset(standard)
set(supplement -std=c++14)
essayer(ancienStandardPaquet ${paquet})
essayer(ancienStandardSource -DSTATION_SOURCE=${SOURCE})
