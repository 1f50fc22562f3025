// SPDX-License-Identifier: MIT
#ifndef AFFICHAGECONDITIONS_H
#define AFFICHAGECONDITIONS_H

#include "Affichage.h"
#include "Observateur.h"

class Sujet;

// The current-conditions display: keeps the readings of the latest
// notification and prints them as one line on request. It registers its
// observer facet with the subject it is given, as the last step of its
// construction (a null subject: it registers nowhere), and unregisters it
// when destroyed, so the subject must outlive the display. A copy is an
// unregistered snapshot. A class may derive from it and override afficher.
class AffichageConditions : public Affichage, private Observateur {
public:
    explicit AffichageConditions(Sujet* donneesMeteo);
    // A snapshot: the same readings, registered nowhere.
    AffichageConditions(const AffichageConditions& autre);
    // Assigning would leave this display registered with its own subject
    // while it took another's readings, or drop that registration: neither
    // is what a caller would mean, so a display cannot be assigned.
    AffichageConditions& operator=(const AffichageConditions&) = delete;
    ~AffichageConditions() override;

    void afficher() override;

private:
    void actualiser(double temperature, double humidite, double pression) override;

    Sujet* donneesMeteo = nullptr;
    double temperature = 0.0;
    double humidite = 0.0;
    double pression = 0.0;
};

#endif
