// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_AFFICHAGESTATISTIQUES_H
#define STATIONMETEO_AFFICHAGESTATISTIQUES_H

#include "Affichage.h"
#include "Attributs.h"
#include "Observateur.h"

class Sujet;

// The statistics display: for each quantity it counts the readings that
// differ from the last one it counted, and keeps their minimum, maximum, sum
// and count; on request it prints one line per counted quantity. The
// minimum and maximum start from fixed bounds that take part like readings
// (a single temperature of 350 prints T min=300), the last value starts at
// 0, so a first reading of 0 is not counted, and a NaN reading always counts,
// leaving the average NaN for good. A count stops at the largest int; later
// readings still move the current value, minimum and maximum.
//
// It registers with the subject it is given as the last step of its
// construction (a null subject: nowhere), and unregisters when destroyed, so
// the subject must outlive it.
//
// A display is tied to the address it registered from: a copy is a snapshot
// registered nowhere, so keep displays where they stay put and build them in
// place (docs/library.md says how). A derived class that overrides actualiser
// calls AffichageStatistiques::actualiser to keep the display counting.
class STATIONMETEO_EXPORTE AffichageStatistiques : public Affichage, private Observateur {
public:
    // Not explicit: a display may be initialised from its subject with =,
    // as in AffichageStatistiques affichage = &donneesMeteo;
    // cppcheck-suppress noExplicitConstructor
    AffichageStatistiques(Sujet* donneesMeteo);  // NOLINT(*-explicit-*)
    // A snapshot: the same readings and statistics, registered nowhere.
    AffichageStatistiques(const AffichageStatistiques& autre);
    // Takes the other display's readings and statistics, and keeps this
    // display's own subject and registration. An assignment from a temporary
    // does the same.
    AffichageStatistiques& operator=(const AffichageStatistiques& autre);

    void afficher() override;

protected:
    // A derived display names its parameters otherwise, here and in its
    // constructor (t, h, p, sujet): g++'s -Wshadow takes these names for
    // this display's private fields, and warns.
    void actualiser(double temperature, double humidite, double pression) override;

public:
    // After afficher and actualiser, which keep slots 0 and 1 of the table.
    ~AffichageStatistiques() override;

private:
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
