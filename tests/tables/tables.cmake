# SPDX-License-Identifier: MIT
# Reads each class's primary dispatch table from the compiler's own dump and
# compares it, slot by slot, with the slots that callers compiled elsewhere
# rely on. A destructor takes two slots: the complete and the deleting one.
# Expects CXX, ID (GNU or Clang), SOURCES (the project's src/), PROBE (a
# source of its own), WORK (a scratch folder) and FLAGS (the build's, in one
# string).
set(attendu
  "DonneesMeteo: enregistrerObservateur supprimerObservateur notifierObservateurs setTemperature setHumidite setPression actualiserMesures ~DonneesMeteo ~DonneesMeteo"
  "AffichageConditions: afficher actualiser ~AffichageConditions ~AffichageConditions"
  "AffichageStatistiques: afficher actualiser ~AffichageStatistiques ~AffichageStatistiques"
  "Sonde: actualiser ~Sonde ~Sonde")

separate_arguments(drapeaux UNIX_COMMAND "${FLAGS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(tables "")
foreach(source ${SOURCES}/DonneesMeteo.cpp ${SOURCES}/AffichageConditions.cpp
               ${SOURCES}/AffichageStatistiques.cpp ${PROBE})
  get_filename_component(nom ${source} NAME_WE)
  if(ID STREQUAL "GNU")
    set(options -fdump-lang-class)
  else()
    set(options -Xclang -fdump-vtable-layouts)
  endif()
  execute_process(COMMAND ${CXX} ${drapeaux} -std=c++17 -I ${SOURCES} -c ${source} ${options}
                          -o ${WORK}/${nom}.o
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE statut OUTPUT_VARIABLE vidage
                  ERROR_VARIABLE erreurs)
  if(NOT statut EQUAL 0)
    message(FATAL_ERROR "compiling ${source} failed:\n${erreurs}")
  endif()
  if(ID STREQUAL "GNU")
    file(GLOB fichier ${WORK}/${nom}.*.class)
    file(READ ${fichier} vidage)
  endif()
  string(REPLACE ";" "," vidage "${vidage}")
  string(REPLACE "\n" ";" lignes "${vidage}")

  # g++:   "Vtable for X", then "16    (int (*)(...))X::f" for each slot;
  # clang: "Vtable for 'X' (N entries).", then "   2 | void X::f(...)".
  # Both begin a table with the offset to the top and the type's identity,
  # and a secondary table with another offset to the top.
  set(classe "")
  foreach(ligne IN LISTS lignes)
    if(ligne MATCHES "^Vtable for '?([A-Za-z]+)'?")
      set(classe ${CMAKE_MATCH_1})
      set(entrees "")
      set(vues 0)
      continue()
    endif()
    if(classe STREQUAL "")
      continue()
    endif()
    if(ligne MATCHES "^[0-9]+ +\\(int \\(\\*\\)\\(\\.\\.\\.\\)\\)(.*)$")
      set(entree "${CMAKE_MATCH_1}")
    elseif(ligne MATCHES "^ +[0-9]+ \\| (.*)$")
      set(entree "${CMAKE_MATCH_1}")
    elseif(ligne MATCHES "^ *$|^Class |^VTable indices")
      # The end of the table.
      list(APPEND tables "${classe}:${entrees}")
      set(classe "")
      continue()
    else()
      continue()
    endif()
    math(EXPR vues "${vues} + 1")
    if(vues LESS_EQUAL 2)
      continue()  # the offset to the top and the type's identity
    endif()
    if(entree MATCHES "^-?[0-9]+$|^offset_to_top")
      # A secondary table begins: the primary one is whole.
      list(APPEND tables "${classe}:${entrees}")
      set(classe "")
      continue()
    endif()
    # "X::f", "void X::f(double)", "X::~X() [deleting]": the name alone.
    string(REGEX REPLACE "\\(.*$" "" entree "${entree}")
    string(REGEX REPLACE "^.*::" "" entree "${entree}")
    string(APPEND entrees " ${entree}")
  endforeach()
  if(NOT classe STREQUAL "")
    list(APPEND tables "${classe}:${entrees}")
  endif()
endforeach()

set(ecarts "")
foreach(table IN LISTS attendu)
  string(REGEX REPLACE ":.*$" "" classe "${table}")
  set(trouvee "")
  foreach(lue IN LISTS tables)
    if(lue MATCHES "^${classe}:")
      set(trouvee "${lue}")
    endif()
  endforeach()
  if(NOT trouvee STREQUAL table)
    string(APPEND ecarts "\n  expected ${table}\n  found    ${trouvee}")
  endif()
endforeach()
if(ecarts)
  message(FATAL_ERROR "dispatch slots moved (${ID}):${ecarts}")
endif()
