# SPDX-License-Identifier: MIT
# Compiles ProgrammeExterne.cpp against the headers by hand, as a user with
# no build system would, links it with the three object modules copied by
# the build and, apart, with the library, and runs both. Expects CXX,
# SOURCES (the project's src/), INCLUDE (the build's include/, which holds
# stationMeteo/), MODULES (where the copies are), LIBRARY (the library's
# file), FLAGS (the build's, in one string) and EMULATOR (the build's
# emulator, if any, as a list).
include(${CMAKE_CURRENT_LIST_DIR}/attendu.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/scripts.cmake)
exiger(CXX SOURCES INCLUDE MODULES LIBRARY)
separate_arguments(drapeaux UNIX_COMMAND "${FLAGS}")
get_filename_component(dossierBibliotheque ${LIBRARY} DIRECTORY)
set(parModules ${MODULES}/donneesObjet.o ${MODULES}/conditionsObjet.o
    ${MODULES}/statistiquesObjet.o)
# A shared library is found at run time where it was built.
set(parBibliotheque ${LIBRARY} -Wl,-rpath,${dossierBibliotheque})
foreach(route parModules parBibliotheque)
  set(programme ${MODULES}/programmeExterne-${route})
  executer(${CXX} ${drapeaux} -std=c++17 ${avertissementsStricts} -I ${INCLUDE} -I ${SOURCES}
           ${CMAKE_CURRENT_LIST_DIR}/ProgrammeExterne.cpp ${${route}} -o ${programme})
  execute_process(COMMAND ${EMULATOR} ${programme} OUTPUT_VARIABLE sortie RESULT_VARIABLE statut)
  if(NOT statut EQUAL 0 OR NOT sortie STREQUAL sortieAttendue)
    message(FATAL_ERROR "${route}: unexpected run: status ${statut}, output:\n${sortie}")
  endif()
endforeach()
