// SPDX-License-Identifier: MIT
// The subject tells the outermost pass from the others by counts of the
// passes begun and ended, which wrap after 2^32 passes. Driven there, it
// must still defer every release to the end of the outermost pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "DonneesMeteo.h"
#include "Observateur.h"
#include "support/Allocations.h"

namespace {

struct Lancee {};

// Counts its calls and allocates nothing.
class Compteur final : public Observateur {
public:
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        ++appels;
    }
    std::uint64_t appels = 0;
};

class Scene;

// Writes its name to the scene's journal at each call, then plays its part.
class Role final : public Observateur {
public:
    Role(char sonNom, Scene& saScene) : nom(sonNom), scene(saScene) {}
    void actualiser(double temperature, double humidite, double pression) override;

private:
    char nom;
    Scene& scene;
    int appels = 0;
};

// Four observers A, B, C, D on the subject. In the outer pass, A removes C
// and sets a reading; in the nested pass, B removes itself; back in the
// outer pass, D throws. Three passes in all, the check included.
class Scene {
public:
    explicit Scene(DonneesMeteo& observe) : sujet(observe)
    {
        for (Role* role : {&a, &b, &c, &d}) {
            sujet.enregistrerObservateur(role);
        }
    }

    void jouer(double valeur)
    {
        const long long avant = allocations::liberees();
        EXPECT_THROW(sujet.setTemperature(valeur), Lancee);
        EXPECT_EQ(liberationsEnPasse, 0) << "an entry released while a pass stood on it";
        EXPECT_EQ(allocations::liberees() - avant, 2) << "B and C, when the outer pass ended";
        EXPECT_EQ(journal, "AABDD");
        journal.clear();
        sujet.notifierObservateurs();
        EXPECT_EQ(journal, "AD") << "who is left";
        sujet.supprimerObservateur(&a);
        sujet.supprimerObservateur(&d);
    }

    DonneesMeteo& sujet;
    std::string journal;
    long long liberationsEnPasse = 0;

private:
    friend class Role;
    Role a{'A', *this};
    Role b{'B', *this};
    Role c{'C', *this};
    Role d{'D', *this};
};

void Role::actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/)
{
    scene.journal += nom;
    const int appel = ++appels;
    const long long avant = allocations::liberees();
    if (nom == 'A' && appel == 1) {
        scene.sujet.supprimerObservateur(&scene.c);
        scene.sujet.setHumidite(1.0);
    } else if (nom == 'B' && appel == 1) {
        scene.sujet.supprimerObservateur(this);
    } else if (nom == 'D' && appel == 2) {
        throw Lancee{};
    }
    scene.liberationsEnPasse += allocations::liberees() - avant;
}

// Some 2^32 passes: too slow for the sanitizer and valgrind runs, so CTest
// runs it on its own, labelled long.
TEST(DonneesMeteo, PassCountsWrapHarmlessly)
{
    constexpr std::uint64_t passesParScene = 3;
    constexpr std::uint64_t tour = std::uint64_t{1} << 32;
    DonneesMeteo sujet;
    Compteur compteur;
    sujet.enregistrerObservateur(&compteur);
    // Two scenes before the wrap; the third begins its outer pass as the
    // count of passes begun wraps, and the count of passes ended wraps in
    // its nested pass; two more follow.
    for (std::uint64_t passe = 0; passe < tour - 1 - 2 * passesParScene; ++passe) {
        sujet.notifierObservateurs();
    }
    sujet.supprimerObservateur(&compteur);
    for (int scene = -2; scene <= 2; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene) + " from the wrap");
        Scene(sujet).jouer(static_cast<double>(scene));
    }
    EXPECT_EQ(compteur.appels, tour - 1 - 2 * passesParScene);
}

}  // namespace
