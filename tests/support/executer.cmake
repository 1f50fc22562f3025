# SPDX-License-Identifier: MIT
# For the tests' scripts: runs a command, and fails with the command and
# everything it printed if it fails.
function(executer)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE statut OUTPUT_VARIABLE sortie
                  ERROR_VARIABLE sortie)
  if(NOT statut EQUAL 0)
    list(JOIN ARGN " " commande)
    message(FATAL_ERROR "failed: ${commande}\n${sortie}")
  endif()
endfunction()
