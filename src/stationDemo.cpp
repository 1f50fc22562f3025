// SPDX-License-Identifier: MIT
#include <cstdio>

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
    // std::cout writes through C's stdout, with which it stays synchronised,
    // so stdout holds the error; through it, this unit needs no <iostream>
    // and runs nothing before main.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("stationDemo: error writing to standard output\n", stderr);
        return 1;
    }
    return 0;
}
