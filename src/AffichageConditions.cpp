// SPDX-License-Identifier: MIT
#include "AffichageConditions.h"

#include <iostream>

#include "Sujet.h"

AffichageConditions::AffichageConditions(Sujet* sujet)
{
    donneesMeteo = sujet;
    if (donneesMeteo != nullptr) {
        donneesMeteo->enregistrerObservateur(this);
    }
}

// The copy's facet was never registered, so it has nothing to unregister.
AffichageConditions::AffichageConditions(const AffichageConditions& autre)
    : Affichage(autre), Observateur(autre), temperature(autre.temperature),
      humidite(autre.humidite), pression(autre.pression)
{
}

AffichageConditions::~AffichageConditions()
{
    if (donneesMeteo != nullptr) {
        donneesMeteo->supprimerObservateur(this);
    }
}

void AffichageConditions::actualiser(double nouvelleTemperature, double nouvelleHumidite,
                                     double nouvellePression)
{
    temperature = nouvelleTemperature;
    humidite = nouvelleHumidite;
    pression = nouvellePression;
}

void AffichageConditions::afficher()
{
    std::cout << "T=" << temperature << ";  H=" << humidite;
    std::cout << ";  P=" << pression << std::endl;
}
