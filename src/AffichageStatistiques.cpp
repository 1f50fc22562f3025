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

AffichageStatistiques::AffichageStatistiques(Sujet* donneesMeteo)
{
    this->donneesMeteo = donneesMeteo;
    if (donneesMeteo != nullptr) {
        donneesMeteo->enregistrerObservateur(this);
    }
}

AffichageStatistiques::~AffichageStatistiques()
{
    if (donneesMeteo != nullptr) {
        donneesMeteo->supprimerObservateur(this);
    }
}

void AffichageStatistiques::actualiser(double temperature, double humidite, double pression)
{
    compter(temperature, this->temperature, temperatureMin, temperatureMax, sommeTemperature,
            nbTemperature);
    compter(humidite, this->humidite, humiditeMin, humiditeMax, sommeHumidite, nbHumidite);
    compter(pression, this->pression, pressionMin, pressionMax, sommePression, nbPression);
}

void AffichageStatistiques::afficher()
{
    std::cout << "Statistiques :" << std::endl;
    ecrireLigne('T', temperature, temperatureMax, temperatureMin, sommeTemperature, nbTemperature);
    ecrireLigne('H', humidite, humiditeMax, humiditeMin, sommeHumidite, nbHumidite);
    ecrireLigne('P', pression, pressionMax, pressionMin, sommePression, nbPression);
}
