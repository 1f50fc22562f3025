# SPDX-License-Identifier: MIT
# For the tests' scripts.

# Fails unless each variable named was given with -D.
function(exiger)
  foreach(variable IN LISTS ARGN)
    if(NOT DEFINED ${variable})
      message(FATAL_ERROR "${variable} is not set")
    endif()
  endforeach()
endfunction()

# Runs a command, and fails with the command and everything it printed if it
# fails.
function(executer)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE statut OUTPUT_VARIABLE sortie
                  ERROR_VARIABLE sortie)
  if(NOT statut EQUAL 0)
    list(JOIN ARGN " " commande)
    message(FATAL_ERROR "failed: ${commande}\n${sortie}")
  endif()
endfunction()
