// SPDX-License-Identifier: MIT
#include "AffichageStatistiques.h"

#include <gtest/gtest.h>

#include <array>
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
static_assert(!std::is_convertible_v<AffichageStatistiques*, Observateur*>);
static_assert(std::has_virtual_destructor_v<AffichageStatistiques>);
// Only the subject tells a display readings: actualiser is not public. A
// derived display still reaches it: Releve's override below calls it.
static_assert(!ActualiserPublic<AffichageStatistiques>::value);

using Lecture = std::array<double, 3>;

constexpr double infini = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Cas {
    const char* nom;
    std::vector<Lecture> lectures;
    const char* bloc;
};

void PrintTo(const Cas& cas, std::ostream* sortie)
{
    *sortie << cas.nom;
}

class Statistiques : public testing::TestWithParam<Cas> {};

TEST_P(Statistiques, PrintsTheBlockOneFlushedLineAtATime)
{
    SujetTemoin sujet;
    AffichageStatistiques affichage(&sujet);
    for (const Lecture& lecture : GetParam().lectures) {
        sujet.notifier(lecture[0], lecture[1], lecture[2]);
    }
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), GetParam().bloc);
    EXPECT_EQ(sortie.flushs(), SortieCapturee::finsDeLigne(GetParam().bloc));
}

INSTANTIATE_TEST_SUITE_P(
    AffichageStatistiques, Statistiques,
    testing::Values(Cas{"NothingCountedPrintsTheHeaderOnly", {}, "Statistiques :\n"},
                    Cas{"FirstZeroIsNotCounted", {{0, -0.0, 0}}, "Statistiques :\n"},
                    Cas{"ZeroAfterANonZeroIsCounted",
                        {{5, 0, 0}, {0, 0, 0}},
                        "Statistiques :\n T=0;  T max=5;  T min=0;  T moy=2.5\n"},
                    Cas{"RepeatedReadingIsNotCounted",
                        {{10, 0, 0}, {10, 0, 0}},
                        "Statistiques :\n T=10;  T max=10;  T min=10;  T moy=10\n"},
                    Cas{"ReturnToAnEarlierValueCountsAgain",
                        {{10, 0, 0}, {20, 0, 0}, {10, 0, 0}},
                        "Statistiques :\n T=10;  T max=20;  T min=10;  T moy=13.3333\n"},
                    Cas{"LinesAreIndependent",
                        {{0, 40, 0}},
                        "Statistiques :\n H=40;  H max=40;  H min=40;  H moy=40\n"},
                    Cas{"InitialBoundsTakePart",
                        {{350, -5, 5000000}},
                        "Statistiques :\n T=350;  T max=350;  T min=300;  T moy=350\n"
                        " H=-5;  H max=0;  H min=-5;  H moy=-5\n"
                        " P=5e+06;  P max=5e+06;  P min=1e+06;  P moy=5e+06\n"},
                    Cas{"InitialBoundsTakePartOnTheOtherSide",
                        {{-350, 150, -5}},
                        "Statistiques :\n T=-350;  T max=-300;  T min=-350;  T moy=-350\n"
                        " H=150;  H max=150;  H min=100;  H moy=150\n"
                        " P=-5;  P max=0;  P min=-5;  P moy=-5\n"},
                    // -0.0 < 0 is false: the minimum stays a positive zero.
                    Cas{"NegativeZeroDoesNotReplaceAMinimumOfZero",
                        {{5, 0, 0}, {0, 0, 0}, {3, 0, 0}, {-0.0, 0, 0}},
                        "Statistiques :\n T=-0;  T max=5;  T min=0;  T moy=2\n"},
                    // -0.0 > 0 is false: the maximum stays a positive zero.
                    Cas{"NegativeZeroDoesNotReplaceAMaximumOfZero",
                        {{0, 0, -5}, {0, 0, -0.0}},
                        "Statistiques :\n P=-0;  P max=0;  P min=-5;  P moy=-2.5\n"},
                    Cas{"EachQuantityKeepsItsOwnBounds",
                        {{200, 0, 0}, {200, 50, 0}, {200, 50, 80}},
                        "Statistiques :\n T=200;  T max=200;  T min=200;  T moy=200\n"
                        " H=50;  H max=50;  H min=50;  H moy=50\n"
                        " P=80;  P max=80;  P min=80;  P moy=80\n"},
                    Cas{"AverageIsADoubleDivision",
                        {{1, 0, 0}, {2, 0, 0}},
                        "Statistiques :\n T=2;  T max=2;  T min=1;  T moy=1.5\n"},
                    Cas{"NaNIsCountedEveryTimeAndLeavesTheBoundsAlone",
                        {{10, 0, 0}, {nan, 0, 0}, {nan, 0, 0}, {400, 0, 0}},
                        "Statistiques :\n T=400;  T max=400;  T min=10;  T moy=nan\n"},
                    Cas{"InfinityBecomesTheMaximum",
                        {{infini, 0, 0}},
                        "Statistiques :\n T=inf;  T max=inf;  T min=300;  T moy=inf\n"},
                    Cas{"TheDemonstrationsReadings",
                        {{10, 0, 0}, {10, 70, 0}, {10, 70, 70}, {20, 70, 70}},
                        "Statistiques :\n"
                        " T=20;  T max=20;  T min=10;  T moy=15\n"
                        " H=70;  H max=70;  H min=70;  H moy=70\n"
                        " P=70;  P max=70;  P min=70;  P moy=70\n"}),
    [](const testing::TestParamInfo<Cas>& cas) { return std::string(cas.param.nom); });

TEST(AffichageStatistiques, PrintingTwiceGivesTheSameBlockAndChangesNothing)
{
    DonneesMeteo sujet;
    AffichageStatistiques affichage(&sujet);
    sujet.setTemperature(21.5);
    SortieCapturee sortie;
    affichage.afficher();
    affichage.afficher();
    const std::string bloc = "Statistiques :\n T=21.5;  T max=21.5;  T min=21.5;  T moy=21.5\n";
    EXPECT_EQ(sortie.lire(), bloc + bloc);
}

TEST(AffichageStatistiques, RegistersItsFacetLastAndUnregistersItWhenDestroyed)
{
    SujetTemoin sujet;
    sujet.lectureAEnregistrement = true;
    sujet.lecture[0] = 12.0;
    SortieCapturee sortie;
    {
        AffichageStatistiques affichage(&sujet);
        affichage.afficher();
        ASSERT_EQ(sujet.enregistres.size(), 1U);
        EXPECT_NE(static_cast<void*>(sujet.enregistres.front()), static_cast<void*>(&affichage));
    }
    EXPECT_EQ(sujet.supprimes, sujet.enregistres);
    EXPECT_EQ(sortie.lire(), "Statistiques :\n T=12;  T max=12;  T min=12;  T moy=12\n");
}

// Every field of the copy differs from every other, so that one taken from
// the wrong field shows.
TEST(AffichageStatistiques, CopyIsASnapshotThatRegistersAndRemovesNothing)
{
    SujetTemoin sujet;
    AffichageStatistiques affichage(&sujet);
    for (const Lecture& lecture :
         {Lecture{1, 50, 2}, Lecture{3, 60, 4}, Lecture{3, 70, 6}, Lecture{3, 70, 8}}) {
        sujet.notifier(lecture[0], lecture[1], lecture[2]);
    }
    SortieCapturee sortie;
    {
        AffichageStatistiques copie(affichage);
        sujet.notifier(5.0, 70.0, 8.0);
        copie.afficher();
    }
    EXPECT_EQ(sujet.enregistres.size(), 1U);
    EXPECT_TRUE(sujet.supprimes.empty());
    const std::string humiditeEtPression = " H=70;  H max=70;  H min=50;  H moy=60\n"
                                           " P=8;  P max=8;  P min=2;  P moy=5\n";
    EXPECT_EQ(sortie.lire(),
              "Statistiques :\n T=3;  T max=3;  T min=1;  T moy=2\n" + humiditeEtPression);
    affichage.afficher();
    EXPECT_EQ(sortie.lire(),
              "Statistiques :\n T=5;  T max=5;  T min=1;  T moy=3\n" + humiditeEtPression);
}

TEST(AffichageStatistiques, IsCopyInitialisedFromItsSubject)
{
    DonneesMeteo sujet;
    AffichageStatistiques affichage = &sujet;
    sujet.setTemperature(4.0);
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "Statistiques :\n T=4;  T max=4;  T min=4;  T moy=4\n");
}

// After a = b, a prints b's statistics, every field distinct, and stays
// registered with its own subject only; by copy and from a temporary alike.
TEST(AffichageStatistiques, AssignmentTakesTheStatisticsAndKeepsTheRegistration)
{
    for (const bool temporaire : {false, true}) {
        DonneesMeteo sienne;
        DonneesMeteo autre;
        AffichageStatistiques a(&sienne);
        AffichageStatistiques b(&autre);
        for (const Lecture& lecture :
             {Lecture{1, 50, 2}, Lecture{3, 60, 4}, Lecture{3, 70, 6}, Lecture{3, 70, 8}}) {
            autre.setTemperature(lecture[0]);
            autre.setHumidite(lecture[1]);
            autre.setPression(lecture[2]);
        }
        sienne.setPression(9.0);
        if (temporaire) {
            // The move assignment a user writes; the display's copies.
            a = std::move(b);  // NOLINT(performance-move-const-arg)
        } else {
            a = b;
        }
        SortieCapturee sortie;
        a.afficher();
        autre.setTemperature(100.0);
        a.afficher();
        const std::string bloc = "Statistiques :\n T=3;  T max=3;  T min=1;  T moy=2\n"
                                 " H=70;  H max=70;  H min=50;  H moy=60\n"
                                 " P=8;  P max=8;  P min=2;  P moy=5\n";
        EXPECT_EQ(sortie.lire(), bloc + bloc) << (temporaire ? "from a temporary" : "by copy");
        sienne.setTemperature(5.0);  // tells (5, 0, 9)
        a.afficher();
        EXPECT_EQ(sortie.lire(), "Statistiques :\n T=5;  T max=5;  T min=1;  T moy=3\n"
                                 " H=0;  H max=70;  H min=0;  H moy=45\n"
                                 " P=9;  P max=9;  P min=2;  P moy=5.8\n");
    }
}

INSTANTIATE_TYPED_TEST_SUITE_P(AffichageStatistiques, AffectationAffichage, AffichageStatistiques,
                               NomsParIndice);

// A display of a user's own that also keeps the last reading it was told,
// and keeps the display counting.
class Releve : public AffichageStatistiques {
public:
    using AffichageStatistiques::AffichageStatistiques;
    double derniere = 0.0;

protected:
    void actualiser(double t, double h, double p) override
    {
        derniere = t;
        AffichageStatistiques::actualiser(t, h, p);
    }
};

TEST(AffichageStatistiques, DerivedDisplayOverridingActualiserKeepsCounting)
{
    DonneesMeteo sujet;
    Releve releve(&sujet);
    sujet.setTemperature(6.0);
    SortieCapturee sortie;
    releve.afficher();
    EXPECT_EQ(sortie.lire(), "Statistiques :\n T=6;  T max=6;  T min=6;  T moy=6\n");
    EXPECT_EQ(releve.derniere, 6.0);
}

// A display of a user's own, built on this one, derived the natural way.
class Resume : public AffichageStatistiques {
public:
    using AffichageStatistiques::AffichageStatistiques;
    void afficher() override
    {
        std::cout << "Resume\n";
        AffichageStatistiques::afficher();
    }
};

TEST(AffichageStatistiques, DerivedDisplayIsToldAndUnregistersWhenDeletedAsTheDisplay)
{
    SujetTemoin sujet;
    std::unique_ptr<AffichageStatistiques> affichage = std::make_unique<Resume>(&sujet);
    sujet.notifier(7.0, 0.0, 0.0);
    SortieCapturee sortie;
    affichage->afficher();
    EXPECT_EQ(sortie.lire(), "Resume\nStatistiques :\n T=7;  T max=7;  T min=7;  T moy=7\n");
    affichage.reset();
    ASSERT_EQ(sujet.enregistres.size(), 1U);
    EXPECT_EQ(sujet.supprimes, sujet.enregistres);
}

// The temperature's count and sum, reached by name. A count only grows by
// notification, and the 2^31 it takes to bring one to the largest int are
// too many for the sanitizers' runs. An explicit instantiation may name a
// private member (access is not checked there), so these pointers reach the
// two fields of the class as it ships: no seam in its source, no build of
// its own, and no layout assumed, as a copy of raw bytes would.
struct CompteTemperature {
    using type = int AffichageStatistiques::*;
    friend type pointeur(CompteTemperature /*cle*/);
};
struct SommeTemperature {
    using type = double AffichageStatistiques::*;
    friend type pointeur(SommeTemperature /*cle*/);
};
template <class Champ, typename Champ::type membre> struct Ouvrir {
    friend typename Champ::type pointeur(Champ /*cle*/) { return membre; }
};
template struct Ouvrir<CompteTemperature, &AffichageStatistiques::nbTemperature>;
template struct Ouvrir<SommeTemperature, &AffichageStatistiques::sommeTemperature>;

// The long test below, from three readings short of the largest int: the
// display is told 1, 2, 1, then holds the count and sum of 2^31 - 3 readings
// alternating 1 and 2, as if told them all. Quick, so it runs in every build.
TEST(AffichageStatistiques, CountStopsAtTheLargestIntFromNearIt)
{
    SujetTemoin sujet;
    AffichageStatistiques affichage(&sujet);
    Observateur* facette = sujet.enregistres.front();
    for (const double lecture : {1.0, 2.0, 1.0}) {
        facette->actualiser(lecture, 0.0, 0.0);
    }
    constexpr int comptees = std::numeric_limits<int>::max() - 2;  // odd: the last one is 1
    affichage.*pointeur(CompteTemperature{}) = comptees;
    affichage.*pointeur(SommeTemperature{}) = (3.0 * comptees - 1.0) / 2.0;
    facette->actualiser(2.0, 0.0, 0.0);
    facette->actualiser(1e12, 0.0, 0.0);  // the last one counted
    facette->actualiser(3e12, 0.0, 0.0);  // moves the current value and the maximum only
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "Statistiques :\n T=3e+12;  T max=3e+12;  T min=1;  T moy=467.161\n");
}

TEST(AffichageStatistiques, NullSubjectRegistersNowhere)
{
    AffichageStatistiques affichage(nullptr);
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "Statistiques :\n");
}

}  // namespace

// Counts temperatures up to the largest int and one beyond: some 2^31
// notifications, too slow for the sanitizer and valgrind runs, so CTest runs
// it on its own, labelled long (CountStopsAtTheLargestIntFromNearIt takes the
// same branch in every build). Its last two readings tell apart a count
// that stops where it should (average 467.161), one short (1.5) and a sum
// that goes on after the count has stopped (1864.15).
TEST(AffichageStatistiques, CountStopsAtTheLargestInt)
{
    SujetTemoin sujet;
    AffichageStatistiques affichage(&sujet);
    Observateur* facette = sujet.enregistres.front();
    for (int fois = 1; fois < std::numeric_limits<int>::max(); ++fois) {
        facette->actualiser((fois % 2 == 1) ? 1.0 : 2.0, 0.0, 0.0);
    }
    facette->actualiser(1e12, 0.0, 0.0);  // the last one counted
    facette->actualiser(3e12, 0.0, 0.0);  // moves the current value and the maximum only
    SortieCapturee sortie;
    affichage.afficher();
    EXPECT_EQ(sortie.lire(), "Statistiques :\n T=3e+12;  T max=3e+12;  T min=1;  T moy=467.161\n");
}
