# SPDX-License-Identifier: MIT
# ProgrammeExterne.cpp built in the standard library's debug mode, in which
# std::list has another layout, must not link with the library built in the
# normal mode: the link fails, and names the mode. Expects CXX, INCLUDE,
# LIBRARY (as lier.cmake does), WORK (a scratch folder) and FLAGS.
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CXX} -std=c++17 -D_GLIBCXX_DEBUG -I ${INCLUDE}
          -I ${CMAKE_CURRENT_LIST_DIR}/utilisateur
          ${CMAKE_CURRENT_LIST_DIR}/ProgrammeExterne.cpp ${LIBRARY} ${FLAGS}
          -o ${WORK}/programmeDebogage
  RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(statut EQUAL 0)
  message(FATAL_ERROR "a program in the debug mode linked with the library")
endif()
if(NOT sortie MATCHES "DonneesMeteo\\[abi:GLIBCXX_DEBUG\\]")
  message(FATAL_ERROR "the link failed without naming the mode:\n${sortie}")
endif()
