# SPDX-License-Identifier: MIT
# Builds the shared library apart, with debug information, and compares its
# ABI with the baseline kept beside this script, stationMeteo-VERSION.abi:
# the types of the six classes (layouts and dispatch slots), the exported
# symbols and the SONAME. Any difference fails, until the baseline is
# renewed on purpose, with the version raised (and, for a break, the
# SONAME):
#   cmake -D RENEW=ON -P tests/abi/abi.cmake
# The baseline is named after the version it was renewed for: a patch
# version keeps it, and a version of another minor or major number than the
# baseline's fails until it is renewed.
# Optional: SOURCE (the project's root), WORK (a scratch folder, by default
# build/abi), CXX (g++ by default: the baseline is g++'s), STANDARD (the
# C++ standard), GENERATOR, FLAGS (the build's compile flags, in one string),
# TOOLCHAIN (its toolchain file), ABIDW, ABIDIFF.
cmake_minimum_required(VERSION 3.25)
get_filename_component(racine ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
if(NOT SOURCE)
  set(SOURCE ${racine})
endif()
if(NOT WORK)
  set(WORK ${SOURCE}/build/abi)
endif()
if(NOT CXX)
  set(CXX g++)
endif()
if(GENERATOR)
  set(generateur -G ${GENERATOR})
endif()
if(STANDARD)
  set(standard -DCMAKE_CXX_STANDARD=${STANDARD})
endif()
if(TOOLCHAIN)
  set(chaine -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
find_program(ABIDW abidw REQUIRED)
find_program(ABIDIFF abidiff REQUIRED)
# The project's version, and the baseline's, from their names.
file(STRINGS ${SOURCE}/CMakeLists.txt ligneProjet REGEX "^project\\(stationMeteo VERSION ")
string(REGEX MATCH "VERSION ([0-9]+)\\.([0-9]+)\\.([0-9]+)" versionProjet "${ligneProjet}")
set(versionProjet ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3})
set(mineureProjet ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
file(GLOB references ${CMAKE_CURRENT_LIST_DIR}/stationMeteo-*.abi)
list(LENGTH references nombreReferences)
if(NOT versionProjet OR NOT nombreReferences EQUAL 1)
  message(FATAL_ERROR "expected one baseline stationMeteo-VERSION.abi beside this script and a "
                      "version in CMakeLists.txt, found '${references}' and '${versionProjet}'")
endif()
set(reference ${references})

include(${CMAKE_CURRENT_LIST_DIR}/../support/scripts.cmake)

# Nothing of the machine's paths goes into the dump: the sources are named
# from the project's root.
file(REMOVE_RECURSE ${WORK})
executer(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build ${generateur}
         ${chaine} -DCMAKE_CXX_COMPILER=${CXX} ${standard} -DCMAKE_BUILD_TYPE=RelWithDebInfo
         "-DCMAKE_CXX_FLAGS=${FLAGS} -ffile-prefix-map=${SOURCE}/=" -DBUILD_SHARED_LIBS=ON
         -DBUILD_TESTING=OFF -DSTATIONMETEO_DEMO=OFF -DSTATIONMETEO_INSTALL=OFF)
executer(${CMAKE_COMMAND} --build ${WORK}/build --config RelWithDebInfo
         --target stationMeteo_stationMeteo)
file(GLOB_RECURSE bibliotheque ${WORK}/build/libstationMeteo.so.*.*.*)

# What the library exports, and the types that it reaches.
set(abi ${WORK}/stationMeteo.abi)
executer(${ABIDW} --exported-interfaces-only --no-show-locs --no-corpus-path --no-comp-dir-path
         --out-file ${abi} ${bibliotheque})
if(RENEW)
  file(REMOVE ${reference})
  set(reference ${CMAKE_CURRENT_LIST_DIR}/stationMeteo-${versionProjet}.abi)
  file(COPY_FILE ${abi} ${reference})
  message(STATUS "baseline renewed: ${reference}")
  return()
endif()
get_filename_component(nomReference ${reference} NAME)
string(REGEX MATCH "^stationMeteo-([0-9]+\\.[0-9]+)\\." mineureReference ${nomReference})
if(NOT CMAKE_MATCH_1 STREQUAL mineureProjet)
  message(FATAL_ERROR "the baseline ${nomReference} is not of version ${mineureProjet}.x, which "
                      "CMakeLists.txt gives: renew it (cmake -D RENEW=ON -P tests/abi/abi.cmake)")
endif()
execute_process(COMMAND ${ABIDIFF} ${reference} ${abi} RESULT_VARIABLE statut
                OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "the ABI differs from the baseline (abidiff status ${statut}):\n${sortie}")
endif()
