// SPDX-License-Identifier: MIT
#include "AffichageConditions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <deque>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "DonneesMeteo.h"
#include "support/Affichages.h"
#include "support/Sortie.h"
#include "support/SujetTemoin.h"

namespace {

// Only the display itself hands out its observer facet; it may be owned, and
// destroyed, as itself, but not as an Affichage.
static_assert(!std::is_convertible_v<AffichageConditions*, Observateur*>);
// The tests below delete an Encadre through unique_ptr<AffichageConditions>, which is undefined
// without a virtual destructor.
static_assert(std::has_virtual_destructor_v<AffichageConditions>);
// Only the subject tells a display readings: actualiser is not public. A
// derived display still reaches it: Compteur's override below calls it.
static_assert(!ActualiserPublic<AffichageConditions>::value);

// The expected text comes from C's own formatter, so infinity and NaN are compared in whatever
// spelling the platform gives them.
std::string ligneAttendue(double temperature, double humidite, double pression)
{
    // Ample room: %g yields at most 13 characters here, as in -1.23457e+308, so three numbers and
    // the 13 fixed characters make 52 and a terminator.
    std::array<char, 128> ligne{};
    std::snprintf(ligne.data(), ligne.size(), "T=%g;  H=%g;  P=%g\n", temperature, humidite,
                  pression);
    return ligne.data();
}

TEST(AffichageConditions, PrintsZerosBeforeAnyNotification)
{
    // Declared before the display, so destroyed after it: the display's destructor still calls its
    // subject to unregister.
    SujetTemoin sujet;
    AffichageConditions affichage(&sujet);
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "T=0;  H=0;  P=0\n");
}

TEST(AffichageConditions, RegistersOnceAndPrintsOnlyTheLatestNotification)
{
    DonneesMeteo sujet;
    // Set before the display exists, and so not heard: the first line still shows T=0, because
    // registering alone brings no reading from this subject.
    sujet.setTemperature(3.0);
    AffichageConditions affichage(&sujet);
    SortieCapturee sortie;
    affichage.afficher();
    sujet.setTemperature(10.0);
    sujet.setHumidite(70.0);
    sujet.setPression(70.0);
    // Reading the capture also empties it. This first read shows that the three setters printed
    // nothing, and the next one holds only the two later lines.
    EXPECT_EQ(sortie.lire(), "T=0;  H=0;  P=0\n");
    affichage.afficher();
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "T=10;  H=70;  P=70\nT=10;  H=70;  P=70\n");
}

// The numbers are written as printf's %g writes them, and the line is
// flushed as it ends.
class FormatConditions : public testing::TestWithParam<double> {};

// One parameter gives three different fields, so that exchanged readings show: 20.5 must print
// T=20.5, H=-20.5 and P=61.5.
TEST_P(FormatConditions, MatchesPrintfG)
{
    const double valeur = GetParam();
    SujetTemoin sujet;
    AffichageConditions affichage(&sujet);
    sujet.notifier(valeur, -valeur, valeur * 3.0);
    SortieCapturee sortie;
    affichage.afficher();
    const std::string ligne = ligneAttendue(valeur, -valeur, valeur * 3.0);
    EXPECT_EQ(sortie.lire(), ligne);
    // Each entry is the number of characters written when a flush came. For 70.0 the line has 21,
    // newline included, so the list must be {21}; an early or repeated flush would change it.
    EXPECT_EQ(sortie.flushs(), std::vector<std::size_t>{ligne.size()})
        << "flushed once, at its end";
}

// %g keeps six significant digits and takes the exponent form from 1e6 up and below 1e-4:
// 21.123456 gives 21.1235, 0.0001 stays as it is and 0.00001 gives 1e-05.
INSTANTIATE_TEST_SUITE_P(AffichageConditions, FormatConditions,
                         testing::Values(0.0, 70.0, 20.5, 21.123456, 1000000.0, 999999.5, 0.0001,
                                         0.00001, 1.0 / 3.0, 123456789.0, 1e300,
                                         std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()));

// -0.0 == 0.0 is true, so a display that stored a reading only when it differed from the current
// one would keep the initial zero and print T=0. Only the text shows the sign.
TEST(AffichageConditions, KeepsTheSignOfNegativeZero)
{
    SujetTemoin sujet;
    AffichageConditions affichage(&sujet);
    sujet.notifier(-0.0, -5.5, 0.0);
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "T=-0;  H=-5.5;  P=0\n");
}

TEST(AffichageConditions, RegistersItsObserverFacetAsTheLastStep)
{
    SujetTemoin sujet;
    // The subject now sends its reading from inside the registration, while the display's
    // constructor is still running. Fields initialised after registering would overwrite 5, 6, 7
    // with zeros.
    sujet.lectureAEnregistrement = true;
    sujet.lecture[0] = 5.0;
    sujet.lecture[1] = 6.0;
    sujet.lecture[2] = 7.0;
    AffichageConditions affichage(&sujet);
    ASSERT_EQ(sujet.enregistres.size(), 1U);
    // Compared as void* because the two pointer types do not convert to each other: what is
    // registered has an address other than the display's own.
    EXPECT_NE(static_cast<void*>(sujet.enregistres.front()), static_cast<void*>(&affichage));
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "T=5;  H=6;  P=7\n");
}

TEST(AffichageConditions, UnregistersTheSameFacetWhenDestroyed)
{
    SujetTemoin sujet;
    {
        AffichageConditions affichage(&sujet);
    }
    // Without this check two empty lists would compare equal below, and a display that never
    // registered would pass.
    ASSERT_EQ(sujet.enregistres.size(), 1U);
    EXPECT_EQ(sujet.supprimes, sujet.enregistres);
}

// Both the constructor and the destructor, which runs at the end of the test, have to pass over
// the null subject.
TEST(AffichageConditions, NullSubjectRegistersNowhere)
{
    AffichageConditions affichage(nullptr);
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "T=0;  H=0;  P=0\n");
}

TEST(AffichageConditions, TwoDisplaysAreToldInConstructionOrderAndKeepTheirOwnReadings)
{
    DonneesMeteo sujet;
    AffichageConditions premier(&sujet);
    sujet.setTemperature(1.0);
    AffichageConditions second(&sujet);
    // This notification carries all three readings, so the second display also learns the
    // temperature of 1 that was set before it registered.
    sujet.setHumidite(2.0);
    premier.afficher();
    SortieCapturee sortie;
    premier.afficher();
    second.afficher();
    EXPECT_EQ(sortie.lire(), "T=1;  H=2;  P=0\nT=1;  H=2;  P=0\n");
}

TEST(AffichageConditions, CopyIsASnapshotThatRegistersAndRemovesNothing)
{
    SujetTemoin sujet;
    AffichageConditions affichage(&sujet);
    sujet.notifier(1.0, 2.0, 3.0);
    SortieCapturee sortie;
    {
        AffichageConditions copie(affichage);
        // Reaches the original only; the copy, not being registered, still prints 1, 2, 3.
        sujet.notifier(4.0, 5.0, 6.0);
        copie.afficher();
    }
    EXPECT_EQ(sujet.enregistres.size(), 1U);
    // Checked once the copy is gone: its destructor must not ask the subject to remove anything,
    // or the original could lose its place.
    EXPECT_TRUE(sujet.supprimes.empty());
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "T=1;  H=2;  P=3\nT=4;  H=5;  P=6\n");
}

TEST(AffichageConditions, IsCopyInitialisedFromItsSubject)
{
    DonneesMeteo sujet;
    // Compiles only while the constructor is not explicit. No copy is made, so the object that
    // registered is this one.
    AffichageConditions affichage = &sujet;
    sujet.setTemperature(4.0);
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "T=4;  H=0;  P=0\n");
}

// After a = b, a prints b's readings, and stays registered with its own
// subject only; by copy and from a temporary alike.
TEST(AffichageConditions, AssignmentTakesTheReadingsAndKeepsTheRegistration)
{
    for (const bool temporaire : {false, true}) {
        DonneesMeteo sienne;
        DonneesMeteo autre;
        AffichageConditions a(&sienne);
        AffichageConditions b(&autre);
        autre.setTemperature(1.0);
        autre.setHumidite(2.0);
        // Leaves a with (0, 0, 9) against b's (1, 2, 0), so a reading that the assignment failed
        // to take would show, as P=9 would.
        sienne.setPression(9.0);
        if (temporaire) {
            // The move assignment a user writes; the display's copies.
            a = std::move(b);  // NOLINT(performance-move-const-arg)
        } else {
            a = b;
        }
        SortieCapturee sortie;
        a.afficher();
        autre.setTemperature(5.0);
        a.afficher();
        // Tells a (0, 0, 3), which replaces all three assigned readings, whereas the change to the
        // other subject just before left its line as it was.
        sienne.setPression(3.0);
        a.afficher();
        EXPECT_EQ(sortie.lire(), "T=1;  H=2;  P=0\nT=1;  H=2;  P=0\nT=0;  H=0;  P=3\n")
            << (temporaire ? "from a temporary" : "by copy");
    }
}

INSTANTIATE_TYPED_TEST_SUITE_P(AffichageConditions, AffectationAffichage, AffichageConditions,
                               NomsParIndice);

// A display in a container that does not move its elements keeps hearing
// its subject.
TEST(AffichageConditions, DisplaysInADequeStayRegistered)
{
    DonneesMeteo sujet;
    std::deque<AffichageConditions> affichages;
    for (int fois = 0; fois < 100; ++fois) {
        // Built in place, and growth at the end leaves the earlier elements where they are. A
        // growing vector would copy them, and copies are not registered.
        affichages.emplace_back(&sujet);
    }
    sujet.setTemperature(21.0);
    SortieCapturee sortie;
    affichages.front().afficher();
    affichages.back().afficher();
    EXPECT_EQ(sortie.lire(), "T=21;  H=0;  P=0\nT=21;  H=0;  P=0\n");
}

// A display of a user's own that also counts its notifications, and keeps
// the display recording.
class Compteur : public AffichageConditions {
public:
    using AffichageConditions::AffichageConditions;
    // Initialised after the base constructor has registered the display, so a reading sent during
    // registration would go to the base's actualiser and not be counted.
    int notifications = 0;

protected:
    void actualiser(double t, double h, double p) override
    {
        ++notifications;
        // The base stores the readings; without this call the display would count but go on
        // printing zeros.
        AffichageConditions::actualiser(t, h, p);
    }
};

TEST(AffichageConditions, DerivedDisplayOverridingActualiserKeepsRecording)
{
    DonneesMeteo sujet;
    Compteur compteur(&sujet);
    sujet.setTemperature(6.0);
    sujet.setHumidite(7.0);
    SortieCapturee sortie;
    compteur.afficher();
    EXPECT_EQ(sortie.lire(), "T=6;  H=7;  P=0\n");
    EXPECT_EQ(compteur.notifications, 2);
}

// A display of a user's own, built on this one, derived the natural way.
class Encadre : public AffichageConditions {
public:
    using AffichageConditions::AffichageConditions;
    void afficher() override
    {
        std::cout << "[ ";
        // The qualified name bypasses virtual dispatch; a plain call would recurse without end.
        AffichageConditions::afficher();
    }
};

TEST(AffichageConditions, DerivedDisplayIsToldAndUnregistersWhenDeletedAsTheDisplay)
{
    SujetTemoin sujet;
    std::unique_ptr<AffichageConditions> affichage = std::make_unique<Encadre>(&sujet);
    sujet.notifier(7.0, 8.0, 9.0);
    SortieCapturee sortie;
    affichage->afficher();
    EXPECT_EQ(sortie.lire(), "[ T=7;  H=8;  P=9\n");
    // Destroys the Encadre while the subject is still alive to record the removal.
    affichage.reset();
    ASSERT_EQ(sujet.enregistres.size(), 1U);
    EXPECT_EQ(sujet.supprimes, sujet.enregistres);
}

// Destroys a display from inside actualiser, as its owner might.
class Destructeur final : public Observateur {
public:
    // Takes the owning pointer by reference because it is still empty at this point; the display
    // is put into it later.
    explicit Destructeur(std::unique_ptr<AffichageConditions>& cible) : victime(cible) {}
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        // On later passes the pointer is already empty and this does nothing.
        victime.reset();
    }

private:
    std::unique_ptr<AffichageConditions>& victime;
};

// Registration order is avant, destructeurAvant, destructeurApres, apres. In the first pass avant
// is destroyed after its turn, which removes an entry behind the current one, and apres before its
// turn, so the subject must cope with both removals while it iterates.
TEST(AffichageConditions, DisplayDestroyedDuringAPassIsNotToldAgain)
{
    DonneesMeteo sujet;
    std::unique_ptr<AffichageConditions> avant;
    std::unique_ptr<AffichageConditions> apres;
    Destructeur destructeurAvant(avant);
    avant = std::make_unique<AffichageConditions>(&sujet);
    sujet.enregistrerObservateur(&destructeurAvant);
    Destructeur destructeurApres(apres);
    sujet.enregistrerObservateur(&destructeurApres);
    apres = std::make_unique<AffichageConditions>(&sujet);
    sujet.setTemperature(1.0);
    // A second pass over what remains, the two Destructeur objects; an entry left behind for a
    // destroyed display would be called here.
    sujet.setTemperature(2.0);
    EXPECT_EQ(avant, nullptr);
    EXPECT_EQ(apres, nullptr);
}

}  // namespace
