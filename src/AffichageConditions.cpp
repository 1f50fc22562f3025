#include "AffichageConditions.h"

#include <iostream>

#include "Sujet.h"

AffichageConditions::AffichageConditions(Sujet* donneesMeteo)
{
    this->donneesMeteo = donneesMeteo;
    if (donneesMeteo != nullptr) {
        donneesMeteo->enregistrerObservateur(this);
    }
}

AffichageConditions::~AffichageConditions()
{
    if (donneesMeteo != nullptr) {
        donneesMeteo->supprimerObservateur(this);
    }
}

void AffichageConditions::actualiser(double temperature, double humidite, double pression)
{
    this->temperature = temperature;
    this->humidite = humidite;
    this->pression = pression;
}

void AffichageConditions::afficher()
{
    std::cout << "T=" << temperature << ";  H=" << humidite;
    std::cout << ";  P=" << pression << std::endl;
}
