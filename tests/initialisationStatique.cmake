# SPDX-License-Identifier: MIT
# Fails if an object module runs code outside main: a constructor listed
# for the loader to run before it, or a destructor registered to run after.
#   cmake -DMODULE=donneesObjet.o -DREADELF=readelf -DNM=nm -P initialisationStatique.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support/scripts.cmake)
exiger(MODULE READELF NM)

execute_process(COMMAND ${READELF} -S -W ${MODULE} OUTPUT_VARIABLE sections
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} -u ${MODULE} OUTPUT_VARIABLE indefinis COMMAND_ERROR_IS_FATAL ANY)
if(NOT sections MATCHES "\\.text")
  message(FATAL_ERROR "no sections read from ${MODULE}:\n${sections}")
endif()

set(fautes "")
# Code the loader runs before main (and, for .fini_array and .dtors, after it).
string(REGEX MATCHALL "\\.(init_array|preinit_array|ctors|fini_array|dtors)[.A-Za-z0-9_]*"
       trouvees "${sections}")
if(trouvees)
  list(REMOVE_DUPLICATES trouvees)
  string(APPEND fautes "sections of code run outside main: ${trouvees}\n")
endif()
# Destructors registered at run time, to run at exit.
string(REGEX MATCHALL "[ \t](atexit|__cxa_atexit|__cxa_thread_atexit|at_quick_exit)\n" appels
       "${indefinis}\n")
if(appels)
  string(STRIP "${appels}" appels)
  string(REGEX REPLACE "[ \t\n]+" " " appels "${appels}")
  string(APPEND fautes "calls that register code run at exit: ${appels}\n")
endif()
if(fautes)
  message(FATAL_ERROR "${MODULE}:\n${fautes}")
endif()
message(STATUS "${MODULE}: nothing runs outside main")
