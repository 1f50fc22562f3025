// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_AFFICHAGECONDITIONS_H
#define STATIONMETEO_AFFICHAGECONDITIONS_H

#include "Affichage.h"
#include "Attributs.h"
#include "Observateur.h"

class Sujet;

// The current-conditions display: keeps the readings of the latest
// notification and prints them as one line on request. It registers with the
// subject it is given as the last step of its construction (a null subject:
// nowhere), and unregisters when destroyed, so the subject must outlive it.
//
// A display is tied to the address it registered from: a copy is a snapshot
// registered nowhere, so keep displays where they stay put and build them in
// place (docs/library.md says how). A derived class that overrides actualiser
// calls AffichageConditions::actualiser to keep the display recording.
class STATIONMETEO_EXPORTE AffichageConditions : public Affichage, private Observateur {
public:
    // Not explicit: a display may be initialised from its subject with =,
    // as in AffichageConditions affichage = &donneesMeteo;
    // cppcheck-suppress noExplicitConstructor
    AffichageConditions(Sujet* donneesMeteo);  // NOLINT(*-explicit-*)
    // A snapshot: the same readings, registered nowhere.
    AffichageConditions(const AffichageConditions& autre);
    // Takes the other display's readings, and keeps this display's own
    // subject and registration. An assignment from a temporary does the
    // same.
    AffichageConditions& operator=(const AffichageConditions& autre);

    void afficher() override;

protected:
    // A derived display names its parameters otherwise, here and in its
    // constructor (t, h, p, sujet): g++'s -Wshadow takes these names for
    // this display's private fields, and warns.
    void actualiser(double temperature, double humidite, double pression) override;

public:
    // After afficher and actualiser, which keep slots 0 and 1 of the table.
    ~AffichageConditions() override;

private:
    Sujet* donneesMeteo = nullptr;
    double temperature = 0.0;
    double humidite = 0.0;
    double pression = 0.0;
};

#endif
