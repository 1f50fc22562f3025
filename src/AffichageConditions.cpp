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
    : Affichage(autre), Observateur(autre)
{
    *this = autre;
}

// The subject stays this display's own: it is the one this display's facet
// is registered with, and the one its destructor unregisters from. Only
// numbers are copied, so a self-assignment needs no test.
// cppcheck-suppress operatorEqVarError
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
AffichageConditions& AffichageConditions::operator=(const AffichageConditions& autre)
{
    temperature = autre.temperature;
    humidite = autre.humidite;
    pression = autre.pression;
    return *this;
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
