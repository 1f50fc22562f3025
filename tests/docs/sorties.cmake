# SPDX-License-Identifier: MIT
# The programs of examples/ print what their comments say. Each comment
# "// prints TEXT" stands for the lines its call prints: TEXT, or its parts
# separated by ", then ", each a line of its own; "nothing" stands for none.
# The program must print those lines, in the order of the comments, and end
# with status 0.
#   cmake -DSOURCE=FILE.cpp -DPROGRAM=EXE [-DEMULATOR=...] -P sorties.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/scripts.cmake)
exiger(SOURCE PROGRAM)

file(STRINGS ${SOURCE} commentaires REGEX "// prints ")
set(attendu "")
foreach(commentaire IN LISTS commentaires)
  string(REGEX REPLACE "^.*// prints " "" texte "${commentaire}")
  if(texte STREQUAL "nothing")
    continue()
  endif()
  string(REPLACE ", then " "\n" texte "${texte}")
  string(APPEND attendu "${texte}\n")
endforeach()
if(attendu STREQUAL "")
  message(FATAL_ERROR "${SOURCE} says nothing of what it prints")
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_VARIABLE sortie RESULT_VARIABLE statut)
if(NOT statut EQUAL 0 OR NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "${PROGRAM}: status ${statut}, printed:\n${sortie}\nwhere ${SOURCE} says:\n"
                      "${attendu}")
endif()
