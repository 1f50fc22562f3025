# SPDX-License-Identifier: MIT
# Compiles ProgrammeExterne.cpp against the headers by hand, as a user with
# no build system would, links it with the three object modules copied by
# the build and, apart, with the library, and runs both. Expects CXX,
# INCLUDE (the build's include/, which holds stationMeteo/), MODULES (where
# the copies are), SUFFIX (the configuration's, d for Debug), LIBRARY (the
# library's file), FLAGS (the build's, in one string) and EMULATOR (the
# build's emulator, if any, as a list). Also compiles, with the headers' own folder
# added as the library page says, a file that names each header both ways:
# the include guards make them one.
include(${CMAKE_CURRENT_LIST_DIR}/attendu.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/scripts.cmake)
exiger(CXX INCLUDE MODULES LIBRARY)
separate_arguments(drapeaux UNIX_COMMAND "${FLAGS}")
get_filename_component(dossierBibliotheque ${LIBRARY} DIRECTORY)
set(parModules ${MODULES}/donneesObjet${SUFFIX}.o ${MODULES}/conditionsObjet${SUFFIX}.o
    ${MODULES}/statistiquesObjet${SUFFIX}.o)
# A shared library is found at run time where it was built.
set(parBibliotheque ${LIBRARY} -Wl,-rpath,${dossierBibliotheque})
foreach(route parModules parBibliotheque)
  set(programme ${MODULES}/programmeExterne-${route})
  executer(${CXX} ${drapeaux} -std=c++17 ${avertissementsStricts} -I ${INCLUDE}
           -I ${CMAKE_CURRENT_LIST_DIR}/utilisateur
           ${CMAKE_CURRENT_LIST_DIR}/ProgrammeExterne.cpp ${${route}} -o ${programme})
  verifierSortie(${route} ${programme})
endforeach()

set(deuxFormes ${MODULES}/deuxFormes.cpp)
file(WRITE ${deuxFormes} "#include <stationMeteo/AffichageConditions.h>
#include <stationMeteo/DonneesMeteo.h>
#include \"AffichageConditions.h\"
#include \"AffichageStatistiques.h\"
#include \"DonneesMeteo.h\"
#include <stationMeteo/AffichageStatistiques.h>
int main()
{
    DonneesMeteo donneesMeteo;
    const AffichageConditions conditions(&donneesMeteo);
    const AffichageStatistiques statistiques(&donneesMeteo);
}
")
execute_process(COMMAND ${CXX} ${drapeaux} -std=c++17 ${avertissementsStricts} -I ${INCLUDE}
                        -I ${INCLUDE}/stationMeteo -fsyntax-only ${deuxFormes}
                RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "a file naming the headers both ways does not compile")
endif()
