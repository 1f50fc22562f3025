// SPDX-License-Identifier: MIT
// The subject tells the outermost pass from the others by counts of the
// passes begun and ended, which wrap after 2^32 passes. Driven there, it
// must still defer every release to the end of the outermost pass.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "DonneesMeteo.h"
#include "Observateur.h"
#include "support/Allocations.h"
#include "support/Scene.h"

namespace {

// Counts its calls and allocates nothing.
class Compteur final : public Observateur {
public:
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        ++appels;
    }
    std::uint64_t appels = 0;
};

// The names told, in order, from a journal such as "A(1,0,0) B(1,0,0)".
std::string noms(const std::string& journal)
{
    std::string lettres;
    for (std::size_t i = 0; i < journal.size(); ++i) {
        if (i == 0 || journal[i - 1] == ' ') {
            lettres += journal[i];
        }
    }
    return lettres;
}

// Four observers A, B, C, D on the subject. In the outer pass, A removes C
// and sets a reading; in the nested pass, B removes itself; back in the
// outer pass, D throws. Three passes in all, the check included.
void jouerScene(DonneesMeteo& sujet)
{
    Scene scene(sujet);
    scene.inscrire("ABCD");
    scene['A'].actions = {{Action::Supprimer, 'C', 1}, {Action::ReglerHumidite, 0, 1}};
    scene['B'].actions = {{Action::Supprimer, 'B', 1}};
    scene['D'].actions = {{Action::Lancer, 0, 2}};
    EXPECT_EQ(scene.reglerTemperature(true).liberees, 2) << "B and C, when the outer pass ended";
    EXPECT_EQ(scene.liberationsEnPasse, 0) << "an entry released while a pass stood on it";
    EXPECT_EQ(noms(scene.lireJournal()), "AABDD");
    EXPECT_EQ(scene.ordre(), "AD") << "who is left";
    sujet.supprimerObservateur(&scene['A']);
    sujet.supprimerObservateur(&scene['D']);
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
        jouerScene(sujet);
    }
    EXPECT_EQ(compteur.appels, tour - 1 - 2 * passesParScene);
}

}  // namespace
