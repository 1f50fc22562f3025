# SPDX-License-Identifier: MIT
# Builds the project in consommateur/ three times and runs its programs:
# against a fresh install of this build tree, moved after installing,
# through find_package; and against the source tree through
# add_subdirectory, with the strictest warnings for every file, checking
# that the station then neither configures its tests nor looks for
# GoogleTest, once more with every file compiled without exceptions. Expects
# BUILD (this build tree), CONFIG, SOURCE (the project's root), LIBDIR (the
# install's library folder), WORK (a scratch folder), GENERATOR, CXX,
# STANDARD, FLAGS, and TOOLCHAIN and EMULATOR (the build's, if any).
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
    execute_process(COMMAND ${EMULATOR} ${chemin} OUTPUT_VARIABLE sortie RESULT_VARIABLE statut)
    if(NOT statut EQUAL 0 OR NOT sortie STREQUAL sortieAttendue)
      message(FATAL_ERROR "${nom}, ${programme}: unexpected run: status ${statut}, output:\n"
                          "${sortie}")
    endif()
  endforeach()
endfunction()

executer(${CMAKE_COMMAND} --install ${BUILD} --config ${CONFIG} --prefix ${WORK}/installe)
foreach(installe include/stationMeteo/DonneesMeteo.h ${LIBDIR}/stationMeteo/donneesObjet.o
        ${LIBDIR}/pkgconfig/stationMeteo.pc share/doc/stationMeteo/LICENSE
        share/doc/stationMeteo/README.md share/doc/stationMeteo/CHANGELOG.md
        share/doc/stationMeteo/docs/reentrance.md share/doc/stationMeteo/examples/journal.cpp)
  if(NOT EXISTS ${WORK}/installe/${installe})
    message(FATAL_ERROR "not installed: ${installe}")
  endif()
endforeach()
# The modules in a folder of the project's own, not loose.
file(GLOB modulesEnVrac ${WORK}/installe/${LIBDIR}/*.o)
if(modulesEnVrac)
  message(FATAL_ERROR "modules loose in ${LIBDIR}: ${modulesEnVrac}")
endif()
file(RENAME ${WORK}/installe ${WORK}/deplace)
if(LIBDIR STREQUAL "lib" AND NOT TOOLCHAIN)
  essayer(paquet -DCMAKE_PREFIX_PATH=${WORK}/deplace)
else()
  # Debian's CMake looks in no lib64 folder, and a cross toolchain looks for
  # packages in the target's root only: the package is named.
  essayer(paquet -DstationMeteo_DIR=${WORK}/deplace/${LIBDIR}/cmake/stationMeteo)
endif()

essayer(source -DSTATION_SOURCE=${SOURCE})
file(STRINGS ${WORK}/source/CMakeCache.txt gtest REGEX "^(GTest|GTEST)")
if(EXISTS ${WORK}/source/station/tests OR gtest)
  message(FATAL_ERROR "the station configured its tests inside another project")
endif()

# A project built without exceptions takes the station in too: a pass ends
# from a destructor, with no try.
set(supplement -fno-exceptions)
essayer(sansExceptions -DSTATION_SOURCE=${SOURCE})
