# SPDX-License-Identifier: MIT
# The shared library built apart in one of the standard library's modes
# (MODE: nothing, -D_GLIBCXX_DEBUG or -D_GLIBCXX_USE_CXX11_ABI=0), by the
# build's own compiler: it exports the six classes, each with its type
# identity, and nothing else (clang leaves the list's remove out of line,
# which a loose export list would let out), and ProgrammeExterne.cpp built in
# the same mode links with it and runs. Expects SOURCE, CXX, GENERATOR, NM,
# WORK, FLAGS (the build's, in one string) and MODE, and TOOLCHAIN and
# EMULATOR (the build's, if any). With SYSTEM Windows, the library is a DLL:
# OBJDUMP reads its export table, and the program, compiled to import the
# classes as the library's users are, finds it beside itself.
include(${CMAKE_CURRENT_LIST_DIR}/attendu.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/scripts.cmake)
exiger(SOURCE CXX GENERATOR NM WORK)
if(TOOLCHAIN)
  set(chaine -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
separate_arguments(drapeaux UNIX_COMMAND "${FLAGS}")
file(REMOVE_RECURSE ${WORK})
executer(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G ${GENERATOR} ${chaine}
         -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${MODE} ${FLAGS}"
         -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DSTATIONMETEO_STATIC=OFF
         -DBUILD_TESTING=OFF -DSTATIONMETEO_DEMO=OFF -DSTATIONMETEO_INSTALL=OFF)
executer(${CMAKE_COMMAND} --build ${WORK}/build --config Release
         --target stationMeteo_stationMeteo)
if(SYSTEM STREQUAL "Windows")
  file(GLOB_RECURSE bibliotheque ${WORK}/build/libstationMeteo.dll)
  execute_process(COMMAND ${OBJDUMP} -p ${bibliotheque} OUTPUT_VARIABLE tableau
                  COMMAND_ERROR_IS_FATAL ANY)
  # The export table's names, after its heading, one a line: "\t[index] name"
  # in binutils' objdump, "ordinal address name" in LLVM's. Each is written as
  # nm writes a symbol's line.
  string(REGEX MATCH "(\\[Ordinal/Name Pointer\\] Table|Export Table:).*" tableau "${tableau}")
  string(REGEX MATCHALL "\n[\t ]+(\\[ *[0-9]+\\]|[0-9]+ +0x[0-9a-f]+) +[^\n]+" lignes
         "${tableau}")
  set(symboles "")
  foreach(ligne IN LISTS lignes)
    string(REGEX REPLACE "^.* " "" symbole "${ligne}")
    list(APPEND symboles "D ${symbole}")
  endforeach()
  if(NOT symboles)
    message(FATAL_ERROR "no export read from ${bibliotheque}:\n${tableau}")
  endif()
  set(importer -DSTATIONMETEO_IMPORTER_DLL)
else()
  file(GLOB_RECURSE bibliotheque ${WORK}/build/libstationMeteo.so.*.*.*)
  execute_process(COMMAND ${NM} -D --defined-only ${bibliotheque} OUTPUT_VARIABLE symboles
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" symboles "${symboles}")
  string(REPLACE "\n" ";" symboles "${symboles}")
endif()
# A member, table, type identity or thunk of one of the classes, named by its
# length-prefixed mangled name, which an ABI tag follows.
set(classes 5Sujet 11Observateur 9Affichage 12DonneesMeteo 19AffichageConditions
    21AffichageStatistiques)
list(JOIN classes "|" ouClasses)
set(autres)
foreach(ligne IN LISTS symboles)
  string(REGEX REPLACE "^.* " "" symbole "${ligne}")
  if(NOT symbole MATCHES "^_Z(NK?|TV|TI|TS|Thn[0-9]+_NK?)(${ouClasses})")
    list(APPEND autres ${symbole})
  endif()
endforeach()
if(autres)
  list(JOIN autres "\n" autres)
  message(FATAL_ERROR "exported besides the classes:\n${autres}")
endif()
# A DLL built by clang exports no type identity: its users make their own
# copies, which MinGW's libstdc++ takes for one, since it compares type
# identities by name.
if(NOT SYSTEM STREQUAL "Windows" OR NOT CXX MATCHES "clang")
  foreach(classe IN LISTS classes)
    if(NOT symboles MATCHES " _ZTI${classe}[;B]|_ZTI${classe}$")
      message(FATAL_ERROR "${classe}'s type identity is not exported")
    endif()
  endforeach()
endif()

get_filename_component(dossier ${bibliotheque} DIRECTORY)
separate_arguments(mode UNIX_COMMAND "${MODE}")
executer(${CXX} ${drapeaux} -std=c++17 ${avertissementsStricts} ${mode} ${importer}
         -I ${WORK}/build/include -I ${CMAKE_CURRENT_LIST_DIR}/utilisateur
         ${CMAKE_CURRENT_LIST_DIR}/ProgrammeExterne.cpp ${bibliotheque} -Wl,-rpath,${dossier}
         -o ${WORK}/programme)
if(SYSTEM STREQUAL "Windows")
  file(COPY ${bibliotheque} DESTINATION ${WORK})
endif()
verifierSortie("${MODE}" ${WORK}/programme)
