# SPDX-License-Identifier: MIT
# Runs the demonstration under valgrind's memcheck with its suppressions,
# and fails on any error, any leak left unsuppressed, and any count of
# suppressed blocks but the expected one: a suppression cannot count, so a
# block more that one of them also matches must show here.
#   cmake -DVALGRIND=valgrind -DSUPPRESSIONS=stationDemo.supp -DPROGRAMME=stationDemo
#         "-DATTENDUES=name=blocks;..." -P fuitesDemo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support/scripts.cmake)
exiger(VALGRIND SUPPRESSIONS PROGRAMME ATTENDUES)

execute_process(
  COMMAND ${VALGRIND} -v --error-exitcode=1 --leak-check=full --show-leak-kinds=all
          --errors-for-leak-kinds=all --suppressions=${SUPPRESSIONS} ${PROGRAMME}
  OUTPUT_VARIABLE sortie ERROR_VARIABLE journal RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "memcheck failed (status ${statut}):\n${journal}")
endif()

set(fautes "")
set(total 0)
foreach(attendue IN LISTS ATTENDUES)
  string(REPLACE "=" ";" attendue "${attendue}")
  list(GET attendue 0 nom)
  list(GET attendue 1 blocs)
  math(EXPR total "${total} + ${blocs}")
  if(NOT journal MATCHES "used_suppression: +[0-9]+ ${nom} [^\n]* in ([0-9]+) blocks")
    string(APPEND fautes "${nom}: never used\n")
  elseif(NOT CMAKE_MATCH_1 EQUAL blocs)
    string(APPEND fautes "${nom}: ${CMAKE_MATCH_1} blocks suppressed, not ${blocs}\n")
  endif()
endforeach()
# Every block suppressed, by these or by valgrind's own suppressions.
if(NOT journal MATCHES "suppressed: [0-9,]+ bytes in ([0-9,]+) blocks")
  string(APPEND fautes "no leak summary\n")
elseif(NOT CMAKE_MATCH_1 EQUAL total)
  string(APPEND fautes "${CMAKE_MATCH_1} blocks suppressed in all, not ${total}\n")
endif()
if(fautes)
  message(FATAL_ERROR "${fautes}\n${journal}")
endif()
message(STATUS "${total} blocks suppressed, as expected, and no other leak")
