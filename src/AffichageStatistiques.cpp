// SPDX-License-Identifier: MIT
#include "AffichageStatistiques.h"

#include <iostream>
#include <limits>

#include "Sujet.h"

namespace {

// The subject passes all three readings at every notification, though only
// one of them was set, so a reading counts only when it differs from the last
// one counted (IEEE equality: a NaN always counts).
void compter(double lecture, double& valeur, double& min, double& max, double& somme, int& nb)
{
    if (lecture == valeur) {
        return;
    }
    valeur = lecture;
    if (lecture < min) {
        min = lecture;
    }
    if (lecture > max) {
        max = lecture;
    }
    // Once the count can grow no more, the sum stops with it, so that the
    // average stays the average of the readings counted.
    if (nb < std::numeric_limits<int>::max()) {
        somme += lecture;
        ++nb;
    }
}

void ecrireLigne(char grandeur, double valeur, double max, double min, double somme, int nb)
{
    if (nb <= 0) {
        return;
    }
    std::cout << ' ' << grandeur << '=' << valeur << ";  " << grandeur << " max=" << max << ";  "
              << grandeur << " min=" << min << ";  " << grandeur
              << " moy=" << somme / static_cast<double>(nb) << std::endl;
}

}  // namespace

AffichageStatistiques::AffichageStatistiques(Sujet* sujet)
{
    donneesMeteo = sujet;
    if (donneesMeteo != nullptr) {
        donneesMeteo->enregistrerObservateur(this);
    }
}

// The copy's facet was never registered, so it has nothing to unregister.
AffichageStatistiques::AffichageStatistiques(const AffichageStatistiques& autre)
    : Affichage(autre), Observateur(autre)
{
    *this = autre;
}

// The subject stays this display's own: it is the one this display's facet
// is registered with, and the one its destructor unregisters from. Only
// numbers are copied, so a self-assignment needs no test.
// cppcheck-suppress operatorEqVarError
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
AffichageStatistiques& AffichageStatistiques::operator=(const AffichageStatistiques& autre)
{
    temperature = autre.temperature;
    humidite = autre.humidite;
    pression = autre.pression;
    temperatureMin = autre.temperatureMin;
    temperatureMax = autre.temperatureMax;
    humiditeMin = autre.humiditeMin;
    humiditeMax = autre.humiditeMax;
    pressionMin = autre.pressionMin;
    pressionMax = autre.pressionMax;
    sommeTemperature = autre.sommeTemperature;
    nbTemperature = autre.nbTemperature;
    sommePression = autre.sommePression;
    nbPression = autre.nbPression;
    sommeHumidite = autre.sommeHumidite;
    nbHumidite = autre.nbHumidite;
    return *this;
}

AffichageStatistiques::~AffichageStatistiques()
{
    if (donneesMeteo != nullptr) {
        donneesMeteo->supprimerObservateur(this);
    }
}

void AffichageStatistiques::actualiser(double nouvelleTemperature, double nouvelleHumidite,
                                       double nouvellePression)
{
    compter(nouvelleTemperature, temperature, temperatureMin, temperatureMax, sommeTemperature,
            nbTemperature);
    compter(nouvelleHumidite, humidite, humiditeMin, humiditeMax, sommeHumidite, nbHumidite);
    compter(nouvellePression, pression, pressionMin, pressionMax, sommePression, nbPression);
}

void AffichageStatistiques::afficher()
{
    std::cout << "Statistiques :" << std::endl;
    ecrireLigne('T', temperature, temperatureMax, temperatureMin, sommeTemperature, nbTemperature);
    ecrireLigne('H', humidite, humiditeMax, humiditeMin, sommeHumidite, nbHumidite);
    ecrireLigne('P', pression, pressionMax, pressionMin, sommePression, nbPression);
}
