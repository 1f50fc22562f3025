# SPDX-License-Identifier: MIT
# Compiles ProgrammeExterne.cpp against the headers and links it with the
# three object modules copied by the build, then runs it.
# Expects CXX, SOURCES (the project's src/), MODULES (where the copies are).
include(${CMAKE_CURRENT_LIST_DIR}/attendu.cmake)
set(programme ${MODULES}/programmeExterne)
execute_process(
  COMMAND ${CXX} -std=c++17 ${avertissementsStricts} -I ${SOURCES}
          ${CMAKE_CURRENT_LIST_DIR}/ProgrammeExterne.cpp ${MODULES}/donneesObjet.o
          ${MODULES}/conditionsObjet.o ${MODULES}/statistiquesObjet.o ${FLAGS} -o ${programme}
  RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "linking the modules failed")
endif()
execute_process(COMMAND ${programme} OUTPUT_VARIABLE sortie RESULT_VARIABLE statut)
if(NOT statut EQUAL 0 OR NOT sortie STREQUAL sortieAttendue)
  message(FATAL_ERROR "unexpected run: status ${statut}, output:\n${sortie}")
endif()
