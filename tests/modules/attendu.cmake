# SPDX-License-Identifier: MIT
# What ProgrammeExterne.cpp prints.
set(sortieAttendue "journal 0 0 1013.25
[ T=21.5;  H=0;  P=1013.25
[ T=0;  H=0;  P=1013.25
Statistiques :
 T=21.5;  T max=21.5;  T min=21.5;  T moy=21.5
 P=1013.25;  P max=1013.25;  P min=1013.25;  P moy=1013.25
journal 0 0 0
")
# Runs the program built from it, through the build's emulator if there is
# one, and fails unless it ends well with that output; LIBELLE says which.
function(verifierSortie libelle programme)
  execute_process(COMMAND ${EMULATOR} ${programme} OUTPUT_VARIABLE sortie RESULT_VARIABLE statut)
  if(NOT statut EQUAL 0 OR NOT sortie STREQUAL sortieAttendue)
    message(FATAL_ERROR "${libelle}: unexpected run: status ${statut}, output:\n${sortie}")
  endif()
endfunction()
# The warnings its author builds with, the station's sources included when
# the station is taken in by add_subdirectory.
set(avertissementsStricts -Wall -Wextra -Wpedantic -Wdeprecated -Wnon-virtual-dtor -Wshadow
    -Wconversion -Wsign-conversion -Wold-style-cast -Werror)
