// SPDX-License-Identifier: MIT
#ifndef AFFICHAGESTATISTIQUES_H
#define AFFICHAGESTATISTIQUES_H

#include "Affichage.h"
#include "Observateur.h"

class Sujet;

// The statistics display: for each quantity it counts the readings that
// differ from the last one it counted, keeps their minimum, maximum, sum and
// count (the minimum and maximum start from fixed bounds that take part like
// readings), and prints one line per counted quantity on request. A count
// stops at the largest int; later readings still move the current value,
// minimum and maximum. It registers its observer facet with the subject it is
// given, as the last step of its construction (a null subject: it registers
// nowhere), and unregisters it when destroyed, so the subject must outlive
// the display. A copy is an unregistered snapshot. A class may derive from
// it and override afficher.
class AffichageStatistiques : public Affichage, private Observateur {
public:
    explicit AffichageStatistiques(Sujet* donneesMeteo);
    // A snapshot: the same readings, registered nowhere.
    AffichageStatistiques(const AffichageStatistiques& autre);
    // Assigning would leave this display registered with its own subject
    // while it took another's readings, or drop that registration: neither
    // is what a caller would mean, so a display cannot be assigned.
    AffichageStatistiques& operator=(const AffichageStatistiques&) = delete;
    ~AffichageStatistiques() override;

    void afficher() override;

private:
    void actualiser(double temperature, double humidite, double pression) override;

    Sujet* donneesMeteo = nullptr;
    double temperature = 0.0;
    double humidite = 0.0;
    double pression = 0.0;
    double temperatureMin = 300.0;
    double temperatureMax = -300.0;
    double humiditeMin = 100.0;
    double humiditeMax = 0.0;
    double pressionMin = 1000000.0;
    double pressionMax = 0.0;
    double sommeTemperature = 0.0;
    int nbTemperature = 0;
    double sommePression = 0.0;
    int nbPression = 0;
    double sommeHumidite = 0.0;
    int nbHumidite = 0;
};

#endif
