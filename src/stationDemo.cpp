// SPDX-License-Identifier: MIT
#include <iostream>

#include "AffichageConditions.h"
#include "AffichageStatistiques.h"
#include "DonneesMeteo.h"

// The three objects live until the process ends; nothing destroys them.
int main()
{
    DonneesMeteo* donneesMeteo = new DonneesMeteo();
    AffichageConditions* affichageConditions = new AffichageConditions(donneesMeteo);
    AffichageStatistiques* affichageStatistiques = new AffichageStatistiques(donneesMeteo);

    donneesMeteo->setTemperature(10.0);
    donneesMeteo->setHumidite(70.0);
    donneesMeteo->setPression(70.0);
    affichageConditions->afficher();
    donneesMeteo->setTemperature(20.0);
    affichageConditions->afficher();
    affichageStatistiques->afficher();

    // The displays write without looking at the stream; a run whose output
    // was lost (a full disk, a closed descriptor) must not end as a success.
    if (!std::cout) {
        std::cerr << "stationDemo: error writing to standard output" << std::endl;
        return 1;
    }
    return 0;
}
