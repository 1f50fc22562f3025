// SPDX-License-Identifier: MIT
// A program of someone else's, built against the delivered modules or the
// library: an observer, a subject and a display of its own, each derived the
// natural way and owned through the class it derives from, a copy of a
// display, and its author's strictest warnings. It names the station's
// headers with the project's prefix, and has a header of its own named like
// one of the station's, found in a folder that comes after the station's.
// Built by CMake, it needs no standard asked for: the station's targets bring
// C++17, whatever the compiler's default.
#include <iostream>
#include <memory>

#include <stationMeteo/AffichageConditions.h>
#include <stationMeteo/AffichageStatistiques.h>
#include <stationMeteo/DonneesMeteo.h>
#include <stationMeteo/Observateur.h>
#include <stationMeteo/Sujet.h>

#include "Affichage.h"

static_assert(MonAffichage::duProgramme, "the program's own Affichage.h");

static_assert(__cplusplus >= 201703L, "the station's headers compiled below C++17");

namespace {

class Journal : public Observateur {
public:
    void actualiser(double temperature, double humidite, double pression) override
    {
        std::cout << "journal " << temperature << ' ' << humidite << ' ' << pression << '\n';
    }
};

class Station : public DonneesMeteo {
public:
    void actualiserMesures() override { DonneesMeteo::actualiserMesures(); }
};

class ConditionsEncadrees : public AffichageConditions {
public:
    using AffichageConditions::AffichageConditions;
    void afficher() override
    {
        std::cout << "[ ";
        AffichageConditions::afficher();
    }
};

}  // namespace

int main()
{
    auto donneesMeteo = std::make_unique<DonneesMeteo>();
    std::unique_ptr<Observateur> journal = std::make_unique<Journal>();
    donneesMeteo->enregistrerObservateur(journal.get());
    ConditionsEncadrees conditions(donneesMeteo.get());
    std::unique_ptr<AffichageStatistiques> statistiques =
        std::make_unique<AffichageStatistiques>(donneesMeteo.get());
    donneesMeteo->setPression(1013.25);
    const ConditionsEncadrees instantane(conditions);
    donneesMeteo->supprimerObservateur(journal.get());
    donneesMeteo->setTemperature(21.5);
    conditions.afficher();
    ConditionsEncadrees(instantane).afficher();
    statistiques->afficher();

    const std::unique_ptr<DonneesMeteo> station = std::make_unique<Station>();
    Sujet& autre = *station;
    autre.enregistrerObservateur(journal.get());
    autre.notifierObservateurs();
    return 0;
}
