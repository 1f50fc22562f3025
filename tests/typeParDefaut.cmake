# SPDX-License-Identifier: MIT
# Configures the project afresh, at the top level, with a single-configuration
# generator and no build type, and fails unless it builds Release: the build
# type in the cache, and the Release flags on the subject's compile command.
#   cmake -DSOURCE=... -DWORK=... -DGENERATOR=Ninja -DCXX=g++ [-DFLAGS=...]
#         [-DTOOLCHAIN=...] -P typeParDefaut.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support/scripts.cmake)
exiger(SOURCE WORK GENERATOR CXX)
if(TOOLCHAIN)
  set(chaine -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()

file(REMOVE_RECURSE ${WORK})
# No build type from the environment either: CMake would take it as given.
executer(${CMAKE_COMMAND} -E env --unset=CMAKE_BUILD_TYPE
         ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR} ${chaine}
         -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${FLAGS}"
         -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)

load_cache(${WORK} READ_WITH_PREFIX cache_ CMAKE_BUILD_TYPE CMAKE_CXX_FLAGS_RELEASE)
if(NOT cache_CMAKE_BUILD_TYPE STREQUAL "Release")
  message(FATAL_ERROR "build type \"${cache_CMAKE_BUILD_TYPE}\", not Release")
endif()
file(READ ${WORK}/compile_commands.json commandes)
string(REGEX MATCH "\"command\": \"[^\"]*DonneesMeteo\\.cpp\"" commande "${commandes}")
string(FIND "${commande}" " ${cache_CMAKE_CXX_FLAGS_RELEASE} " position)
if(commande STREQUAL "" OR position EQUAL -1)
  message(FATAL_ERROR "the subject is not compiled with the Release flags "
                      "(${cache_CMAKE_CXX_FLAGS_RELEASE}):\n${commande}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "no build type given: Release (${cache_CMAKE_CXX_FLAGS_RELEASE})")
