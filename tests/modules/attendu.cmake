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
# As a Windows text stream ends its lines, when SYSTEM says the program is
# one of Windows'.
if(SYSTEM STREQUAL "Windows")
  string(REPLACE "\n" "\r\n" sortieAttendue "${sortieAttendue}")
endif()
# Runs the program built from it, through the build's emulator if there is
# one, and fails unless it ends well with that output; LIBELLE says which.
# A Windows program's file ends in .exe, which wine does not add to a path.
function(verifierSortie libelle programme)
  if(SYSTEM STREQUAL "Windows" AND NOT programme MATCHES "\\.exe$")
    string(APPEND programme .exe)
  endif()
  # Byte for byte, through files read in hexadecimal: CMake takes the
  # carriage returns out of a process's output and of a file read as text.
  execute_process(COMMAND ${EMULATOR} ${programme} OUTPUT_FILE ${programme}.sortie
                  RESULT_VARIABLE statut)
  file(WRITE ${programme}.attendu "${sortieAttendue}")
  file(READ ${programme}.sortie octets HEX)
  file(READ ${programme}.attendu octetsAttendus HEX)
  file(READ ${programme}.sortie sortie)
  if(NOT statut EQUAL 0 OR NOT octets STREQUAL octetsAttendus)
    message(FATAL_ERROR "${libelle}: unexpected run: status ${statut}, output:\n${sortie}")
  endif()
endfunction()
# The warnings its author builds with, the station's sources included when
# the station is taken in by add_subdirectory.
set(avertissementsStricts -Wall -Wextra -Wpedantic -Wdeprecated -Wnon-virtual-dtor -Wshadow
    -Wconversion -Wsign-conversion -Wold-style-cast -Werror)
