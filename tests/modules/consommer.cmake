# SPDX-License-Identifier: MIT
# Builds the project in consommateur/ three times and runs its programs:
# against a fresh install of this build tree, moved after installing,
# through find_package; and against the source tree through
# add_subdirectory, with the strictest warnings for every file, checking
# that the station then neither configures its tests nor looks for
# GoogleTest, once more with every file compiled without exceptions, and
# both once more as by a compiler whose default is C++14. Expects
# BUILD (this build tree), CONFIG, SOURCE (the project's root), LIBDIR (the
# install's library folder), WORK (a scratch folder), GENERATOR, CXX,
# STANDARD and FLAGS.
include(${CMAKE_CURRENT_LIST_DIR}/attendu.cmake)
file(REMOVE_RECURSE ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/scripts.cmake)

list(JOIN avertissementsStricts " " drapeaux)
if(STANDARD)
  set(standard -DCMAKE_CXX_STANDARD=${STANDARD})
endif()

function(essayer nom)
  set(arbre ${WORK}/${nom})
  executer(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/consommateur -B ${arbre} -G ${GENERATOR}
           -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${drapeaux} ${FLAGS} ${supplement}"
           -DCMAKE_BUILD_TYPE=${CONFIG} ${standard} ${ARGN})
  executer(${CMAKE_COMMAND} --build ${arbre} --config ${CONFIG})
  foreach(programme programmeExterne programmePartage programmeBibliotheque)
    # A multi-configuration generator puts each configuration in a folder.
    set(chemin ${arbre}/${CONFIG}/${programme})
    if(NOT EXISTS ${chemin})
      set(chemin ${arbre}/${programme})
    endif()
    execute_process(COMMAND ${chemin} OUTPUT_VARIABLE sortie RESULT_VARIABLE statut)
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
if(LIBDIR STREQUAL "lib")
  set(paquet -DCMAKE_PREFIX_PATH=${WORK}/deplace)
else()
  # Debian's CMake looks in no lib64 folder: the package is named.
  set(paquet -DstationMeteo_DIR=${WORK}/deplace/${LIBDIR}/cmake/stationMeteo)
endif()
essayer(paquet ${paquet})

essayer(source -DSTATION_SOURCE=${SOURCE})
file(STRINGS ${WORK}/source/CMakeCache.txt gtest REGEX "^(GTest|GTEST)")
if(EXISTS ${WORK}/source/station/tests OR gtest)
  message(FATAL_ERROR "the station configured its tests inside another project")
endif()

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
