# SPDX-License-Identifier: MIT
# ProgrammeExterne.cpp built with another standard library, or in another
# mode of it, in which std::list has another layout (libstdc++'s debug mode,
# libc++ against libstdc++), must not link with the library: the link fails,
# and the undefined symbols name the mode. Expects CXX, INCLUDE, LIBRARY,
# FLAGS (as lier.cmake does), WORK (a scratch folder), MODE (the flags of the
# other mode, a list, after the build's) and EXPECTED (a regular expression
# that the linker's report must match).
include(${CMAKE_CURRENT_LIST_DIR}/../support/scripts.cmake)
exiger(CXX INCLUDE LIBRARY WORK MODE EXPECTED)
separate_arguments(drapeaux UNIX_COMMAND "${FLAGS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CXX} ${drapeaux} ${MODE} -std=c++17 -I ${INCLUDE}
          -I ${CMAKE_CURRENT_LIST_DIR}/utilisateur
          ${CMAKE_CURRENT_LIST_DIR}/ProgrammeExterne.cpp ${LIBRARY} -o ${WORK}/programmeAutre
  RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(statut EQUAL 0)
  message(FATAL_ERROR "a program built with ${MODE} linked with the library")
endif()
if(NOT sortie MATCHES "${EXPECTED}")
  message(FATAL_ERROR "the link failed without naming the mode (${EXPECTED}):\n${sortie}")
endif()
message(STATUS "a program built with ${MODE} does not link, as expected")
