// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_AFFICHAGECONDITIONS_H
#define STATIONMETEO_AFFICHAGECONDITIONS_H

#include "Affichage.h"
#include "Attributs.h"
#include "Observateur.h"

class Sujet;

// The current-conditions display: keeps the readings of the latest
// notification and prints them as one line on request. It registers its
// observer facet with the subject it is given, as the last step of its
// construction (a null subject: it registers nowhere), and unregisters it
// when destroyed, so the subject must outlive the display.
// The destructor is noexcept: a subject whose supprimerObservateur throws
// ends the process when the display is destroyed.
//
// A display is tied to the address it registered from. A copy is an
// unregistered snapshot, so a container that moves its elements (a growing
// std::vector) leaves copies that hear nothing, while the originals
// unregister as they are destroyed. Keep displays where they stay put
// (std::list, std::deque grown at its ends, std::unique_ptr elements) and
// build each in place, with emplace_back(&donneesMeteo): push_back of a
// subject pointer builds a temporary display, which registers, stores an
// unregistered copy of it, and destroys the temporary, which unregisters.
//
// A class may derive from it and override afficher, or actualiser; an
// override of actualiser calls AffichageConditions::actualiser to keep the
// display recording.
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
