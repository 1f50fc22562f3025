// SPDX-License-Identifier: MIT
#include "DonneesMeteo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Affichage.h"
#include "ExempleDeLaPage.h"
#include "Observateur.h"
#include "support/Allocations.h"
#include "support/Scene.h"

namespace {

// Nothing is deleted through Sujet or Affichage: such a delete does not
// compile. An observer may be destroyed through Observateur, and a subject
// through DonneesMeteo.
static_assert(!std::is_destructible_v<Sujet>);
static_assert(!std::is_destructible_v<Affichage>);
static_assert(std::has_virtual_destructor_v<Observateur>);
static_assert(std::has_virtual_destructor_v<DonneesMeteo>);

TEST(DonneesMeteo, SetterWithoutObserversStoresTheReading)
{
    Scene scene;
    scene.sujet.setTemperature(5.0);
    scene.inscrire("A");
    scene.sujet.setPression(1.0);
    EXPECT_EQ(scene.lireJournal(), "A(5,0,1)");
    // No pass is left under way either: a removal releases its entry at once.
    scene.sujet.supprimerObservateur(&scene['A']);
    scene.sujet.setTemperature(6.0);
    scene.inscrire("B");
    const long long liberees = allocations::liberees();
    scene.sujet.supprimerObservateur(&scene['B']);
    EXPECT_EQ(allocations::liberees() - liberees, 1);
}

TEST(DonneesMeteo, EachSetterPassesAllThreeCurrentReadings)
{
    Scene scene;
    scene.inscrire("A");
    scene.sujet.setTemperature(10.0);
    scene.sujet.setHumidite(70.0);
    scene.sujet.setPression(70.0);
    scene.sujet.setPression(70.0);
    EXPECT_EQ(scene.lireJournal(), "A(10,0,0) A(10,70,0) A(10,70,70) A(10,70,70)");
}

TEST(DonneesMeteo, TellsInRegistrationOrderAndDuplicatesAtEachPosition)
{
    Scene scene;
    scene.inscrire("BAB");
    EXPECT_EQ(scene.ordre(), "BAB");
}

TEST(DonneesMeteo, RemovalTakesEveryEntryOfTheObserverAndKeepsTheOthersInOrder)
{
    Scene scene;
    scene.inscrire("ABCBD");
    scene.sujet.supprimerObservateur(&scene['B']);
    EXPECT_EQ(scene.ordre(), "ACD");
    scene.sujet.supprimerObservateur(&scene['Z']);
    EXPECT_EQ(scene.ordre(), "ACD");
    scene.sujet.enregistrerObservateur(&scene['A']);
    scene.sujet.supprimerObservateur(&scene['A']);
    scene.sujet.enregistrerObservateur(&scene['A']);
    EXPECT_EQ(scene.ordre(), "CDA");
}

// A pass follows the live list: each case scripts what observers do from
// inside actualiser during setTemperature(1), then shows who was told with
// which readings, how many entries the setter released (none of them while
// a pass was under way), and who a later notification tells.
struct Cas {
    const char* nom;
    const char* inscrits;
    std::vector<std::pair<char, Action>> script;
    const char* journal;
    const char* ensuite;
    long long liberees = 0;
    bool lance = false;
};

void PrintTo(const Cas& cas, std::ostream* sortie)
{
    *sortie << cas.nom;
}

class PasseVivante : public testing::TestWithParam<Cas> {};

TEST_P(PasseVivante, FollowsTheLiveList)
{
    const Cas& cas = GetParam();
    Scene scene;
    scene.inscrire(cas.inscrits);
    for (const auto& [acteur, action] : cas.script) {
        scene[acteur].actions.push_back(action);
    }
    EXPECT_EQ(scene.reglerTemperature(cas.lance).liberees, cas.liberees);
    EXPECT_EQ(scene.liberationsEnPasse, 0);
    EXPECT_EQ(scene.lireJournal(), cas.journal);
    EXPECT_EQ(scene.ordre(), cas.ensuite);
}

constexpr auto E = Action::Enregistrer;
constexpr auto S = Action::Supprimer;
constexpr auto R = Action::ReglerHumidite;
constexpr auto L = Action::Lancer;

INSTANTIATE_TEST_SUITE_P(
    DonneesMeteo, PasseVivante,
    testing::Values(
        Cas{"RegisteredIsToldLaterInThePass",
            "AB",
            {{'A', {E, 'C', 1}}},
            "A(1,0,0) B(1,0,0) C(1,0,0)",
            "ABC"},
        Cas{"LaterEntryRemovedIsNotTold",
            "ABC",
            {{'A', {S, 'C', 1}}},
            "A(1,0,0) B(1,0,0)",
            "AB",
            1},
        Cas{"EarlierEntryRemovedLeavesThePassAlone",
            "ABC",
            {{'B', {S, 'A', 1}}},
            "A(1,0,0) B(1,0,0) C(1,0,0)",
            "BC",
            1},
        Cas{"SelfRemovalGoesOnWithTheNextEntry",
            "ABC",
            {{'B', {S, 'B', 1}}},
            "A(1,0,0) B(1,0,0) C(1,0,0)",
            "AC",
            1},
        Cas{"LastEntryRemovesItselfThenRegistersAnother",
            "AB",
            {{'B', {S, 'B', 1}}, {'B', {E, 'C', 1}}},
            "A(1,0,0) B(1,0,0) C(1,0,0)",
            "AC",
            1},
        Cas{"SelfRemovalThenRegistrationAgainIsToldAgainAtTheEnd",
            "ABC",
            {{'B', {S, 'B', 1}}, {'B', {E, 'B', 1}}},
            "A(1,0,0) B(1,0,0) C(1,0,0) B(1,0,0)",
            "ACB",
            1},
        Cas{"DuplicateRemovedBeforeItsSecondPosition",
            "ABA",
            {{'B', {S, 'A', 1}}},
            "A(1,0,0) B(1,0,0)",
            "B",
            2},
        Cas{"UnknownRemovalChangesNothing", "AB", {{'A', {S, 'Z', 1}}}, "A(1,0,0) B(1,0,0)", "AB"},
        Cas{"NestedSetterRunsACompletePassFirst",
            "AB",
            {{'A', {R, 0, 1}}},
            "A(1,0,0) A(1,2,0) B(1,2,0) B(1,2,0)",
            "AB"},
        Cas{"RegisteredInANestedPassIsToldByBothPasses",
            "AB",
            {{'A', {R, 0, 1}}, {'B', {E, 'C', 1}}},
            "A(1,0,0) A(1,2,0) B(1,2,0) C(1,2,0) B(1,2,0) C(1,2,0)",
            "ABC"},
        Cas{"SelfRemovalInsideANestedPass",
            "ABC",
            {{'A', {R, 0, 1}}, {'B', {S, 'B', 1}}},
            "A(1,0,0) A(1,2,0) B(1,2,0) C(1,2,0) C(1,2,0)",
            "AC",
            1},
        Cas{"EntryTheOuterPassStandsOnRemovedInANestedPass",
            "AB",
            {{'A', {R, 0, 1}}, {'A', {S, 'A', 2}}},
            "A(1,0,0) A(1,2,0) B(1,2,0) B(1,2,0)",
            "B",
            1},
        Cas{"EntryTheOuterPassStandsOnRemovedByAnother",
            "ABC",
            {{'A', {R, 0, 1}}, {'B', {S, 'A', 1}}},
            "A(1,0,0) A(1,2,0) B(1,2,0) C(1,2,0) B(1,2,0) C(1,2,0)",
            "BC",
            1},
        // The nested pass has ended, the outer one has not.
        Cas{"SelfRemovalAfterANestedPass",
            "AB",
            {{'A', {R, 0, 1}}, {'A', {S, 'A', 1}}},
            "A(1,0,0) A(1,2,0) B(1,2,0) B(1,2,0)",
            "B",
            1},
        Cas{"ExceptionStopsThePassAndLeavesTheListAlone",
            "ABC",
            {{'B', {L, 0, 1}}},
            "A(1,0,0) B(1,0,0)",
            "ABC",
            0,
            true},
        Cas{"RemovalBeforeAnExceptionStillTakesEffect",
            "ABC",
            {{'B', {S, 'B', 1}}, {'B', {S, 'C', 1}}, {'B', {L, 0, 1}}},
            "A(1,0,0) B(1,0,0)",
            "A",
            2,
            true},
        Cas{"ExceptionFromANestedPass",
            "ABC",
            {{'A', {R, 0, 1}}, {'B', {S, 'A', 1}}, {'B', {L, 0, 1}}},
            "A(1,0,0) A(1,2,0) B(1,2,0)",
            "BC",
            1,
            true}),
    [](const testing::TestParamInfo<Cas>& cas) { return std::string(cas.param.nom); });

TEST(DonneesMeteo, WorksOnAfterAnExceptionLeftAnObserver)
{
    Scene scene;
    scene.inscrire("ABC");
    scene['A'].actions.push_back({L, 0, 1});
    EXPECT_THROW(scene.sujet.setTemperature(4.0), Lancee);
    scene.lireJournal();
    // No pass is under way any more: a removal releases its entry at once.
    const long long liberees = allocations::liberees();
    scene.sujet.supprimerObservateur(&scene['C']);
    EXPECT_EQ(allocations::liberees() - liberees, 1);
    scene['A'].actions.push_back({S, 'A', 2});
    scene.sujet.setHumidite(5.0);
    scene.sujet.setPression(6.0);
    EXPECT_EQ(scene.lireJournal(), "A(4,5,0) B(4,5,0) B(4,5,6)");
}

// A subject of one's own, derived the natural way.
class Station : public DonneesMeteo {
public:
    explicit Station(bool& drapeau) : detruite(drapeau) {}
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;
    ~Station() override { detruite = true; }

private:
    bool& detruite;
};

TEST(DonneesMeteo, DerivedSubjectDeletedAsADonneesMeteoIsDestroyedWhole)
{
    Scene scene;
    bool detruite = false;
    std::unique_ptr<DonneesMeteo> sujet = std::make_unique<Station>(detruite);
    sujet->enregistrerObservateur(&scene['A']);
    sujet->enregistrerObservateur(&scene['B']);
    const long long liberees = allocations::liberees();
    sujet.reset();
    EXPECT_TRUE(detruite);
    EXPECT_EQ(allocations::liberees() - liberees, 3) << "two entries and the subject";
}

TEST(DonneesMeteo, MovedFromSubjectKeepsItsObserversAndNotifies)
{
    Scene scene;
    scene.inscrire("AB");
    DonneesMeteo deplace(std::move(scene.sujet));  // NOLINT(performance-move-const-arg): it copies
    deplace.setTemperature(1.0);
    scene.sujet.setHumidite(2.0);  // NOLINT(bugprone-use-after-move): moving copies
    EXPECT_EQ(scene.lireJournal(), "A(1,0,0) B(1,0,0) A(0,2,0) B(0,2,0)");
}

TEST(DonneesMeteo, RegistrationOutOfMemoryLeavesTheListUnchanged)
{
    Scene scene;
    scene.inscrire("AB");
    Acteur& c = scene['C'];
    {
        const allocations::Panne panne(0);
        EXPECT_THROW(scene.sujet.enregistrerObservateur(&c), std::bad_alloc);
    }
    EXPECT_EQ(scene.ordre(), "AB");
}

// Counts its calls and allocates nothing.
class Compteur final : public Observateur {
public:
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        ++appels;
    }
    int appels = 0;
};

// Removes an observer from inside actualiser, also allocating nothing.
class Suppresseur final : public Observateur {
public:
    Suppresseur(DonneesMeteo& observe, Observateur* aSupprimer) : sujet(observe), cible(aSupprimer)
    {
    }
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        sujet.supprimerObservateur(cible);
    }

private:
    DonneesMeteo& sujet;
    Observateur* cible;
};

// A null pointer removed during a pass: its entry is emptied like any other,
// not released while the pass stands on the list, and released when it ends.
TEST(DonneesMeteo, NullEntryRemovedDuringAPassIsReleasedWhenItEnds)
{
    DonneesMeteo sujet;
    Suppresseur suppresseur(sujet, nullptr);
    Compteur compteur;
    sujet.enregistrerObservateur(&suppresseur);
    sujet.enregistrerObservateur(nullptr);
    sujet.enregistrerObservateur(&compteur);
    const long long liberees = allocations::liberees();
    sujet.setTemperature(1.0);
    EXPECT_EQ(allocations::liberees() - liberees, 1);
    const long long faites = allocations::faites();
    const DonneesMeteo copie(sujet);
    EXPECT_EQ(allocations::faites() - faites, 2) << "the remover and the counter";
}

TEST(DonneesMeteo, PassAllocatesNothingAndReleasesEachRemovedEntryOnce)
{
    DonneesMeteo sujet;
    std::vector<Compteur> compteurs(100);
    for (Compteur& compteur : compteurs) {
        sujet.enregistrerObservateur(&compteur);
    }
    Suppresseur suppresseur(sujet, &compteurs[50]);
    sujet.enregistrerObservateur(&suppresseur);
    sujet.enregistrerObservateur(&compteurs[50]);

    const long long faites = allocations::faites();
    const long long liberees = allocations::liberees();
    sujet.setTemperature(1.0);
    EXPECT_EQ(allocations::faites(), faites);
    EXPECT_EQ(allocations::liberees(), liberees + 2);
    EXPECT_EQ(compteurs[50].appels, 1);
    EXPECT_EQ(compteurs[49].appels, 1);
}

// Sets a reading of another subject from inside actualiser, and counts what
// that subject's pass released by the time the setter returned.
class Relanceur final : public Observateur {
public:
    explicit Relanceur(DonneesMeteo& autreSujet) : autre(autreSujet) {}
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        const long long avant = allocations::liberees();
        autre.setTemperature(1.0);
        liberees = allocations::liberees() - avant;
    }
    long long liberees = 0;

private:
    DonneesMeteo& autre;
};

// The outermost pass is counted per subject: a pass of one subject begun by
// an observer of another is its outermost pass, and releases the entry that
// it emptied when it ends, while the other subject's observer still runs.
TEST(DonneesMeteo, OutermostPassIsCountedPerSubject)
{
    Scene scene;
    scene.inscrire("AB");
    scene['B'].actions.push_back({S, 'B', 1});
    DonneesMeteo premier;
    Relanceur relanceur(scene.sujet);
    premier.enregistrerObservateur(&relanceur);
    premier.setPression(5.0);
    EXPECT_EQ(relanceur.liberees, 1) << "B's entry, inside the first subject's pass";
    EXPECT_EQ(scene.liberationsEnPasse, 0);
    EXPECT_EQ(scene.ordre(), "A");
}

// Copies the subject it observes from inside actualiser, while the pass is
// under way, and tries the copy out there and then: the copy allocates the
// entries in force only, a removal from it releases its entry at once, and
// it tells only the entries in force.
class Copieur final : public Observateur {
public:
    Copieur(DonneesMeteo& observe, Observateur* cible) : sujet(observe), aSupprimer(cible) {}
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        const long long faites = allocations::faites();
        DonneesMeteo copie(sujet);
        allouees = allocations::faites() - faites;
        copie.supprimerObservateur(this);
        const long long avant = allocations::liberees();
        copie.supprimerObservateur(aSupprimer);
        liberees = allocations::liberees() - avant;
        copie.setHumidite(8.0);
    }
    long long allouees = 0;
    long long liberees = 0;

private:
    DonneesMeteo& sujet;
    Observateur* aSupprimer;
};

TEST(DonneesMeteo, CopyMadeDuringAPassDoesNotInheritIt)
{
    Scene scene;
    scene.inscrire("ABCD");
    Copieur copieur(scene.sujet, &scene['D']);
    scene.sujet.enregistrerObservateur(&copieur);
    scene['B'].actions.push_back({S, 'A', 1});
    scene.sujet.setTemperature(7.0);
    EXPECT_EQ(scene.lireJournal(), "A(7,0,0) B(7,0,0) C(7,0,0) D(7,0,0) B(7,8,0) C(7,8,0)");
    EXPECT_EQ(copieur.allouees, 4) << "B, C, D and the copier; not the removed A";
    EXPECT_EQ(copieur.liberees, 1);
}

// Assigns `source` to `cible` from inside its first actualiser call, and
// counts the allocations and releases meanwhile. With `reussies` given, the
// allocation after that many fails, and the failure is noted.
class Affecteur final : public Observateur {
public:
    Affecteur(DonneesMeteo& affectee, const DonneesMeteo& modele, long long avantPanne = -1)
        : cible(affectee), source(modele), reussies(avantPanne)
    {
    }
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        if (fait) {
            return;
        }
        fait = true;
        const long long faites = allocations::faites();
        const long long avant = allocations::liberees();
        try {
            const allocations::Panne panne(reussies);
            cible = source;
        } catch (const std::bad_alloc&) {
            echouee = true;
        }
        allouees += allocations::faites() - faites;
        liberees += allocations::liberees() - avant;
    }
    long long allouees = 0;
    long long liberees = 0;
    bool echouee = false;

private:
    DonneesMeteo& cible;
    const DonneesMeteo& source;
    long long reussies;
    bool fait = false;
};

// Assigning during a pass reads as removing every observer and registering
// the other subject's: the new ones are told later in the same pass, and
// the old entries are released when the pass ends.
TEST(DonneesMeteo, AssignmentDuringAPassReplacesTheObserversOfThatPass)
{
    Scene scene;
    DonneesMeteo remplacant;
    remplacant.setPression(3.0);
    remplacant.enregistrerObservateur(&scene['X']);
    remplacant.enregistrerObservateur(&scene['Y']);
    Affecteur affecteur(scene.sujet, remplacant);
    scene.inscrire("A");
    scene.sujet.enregistrerObservateur(&affecteur);
    scene.inscrire("B");
    const long long liberees = allocations::liberees();
    scene.sujet.setTemperature(1.0);
    EXPECT_EQ(affecteur.liberees, 0);
    EXPECT_EQ(allocations::liberees() - liberees, 3);
    EXPECT_EQ(scene.lireJournal(), "A(1,0,0) X(0,0,3) Y(0,0,3)");
    EXPECT_EQ(scene.ordre(), "XY");
}

TEST(DonneesMeteo, CopyAndAssignmentTakeEachReading)
{
    Scene scene;
    scene.sujet.setTemperature(1.0);
    scene.sujet.setHumidite(2.0);
    scene.sujet.setPression(3.0);
    scene.inscrire("A");
    DonneesMeteo copie(scene.sujet);
    copie.notifierObservateurs();
    DonneesMeteo affectee;
    affectee = scene.sujet;
    affectee.notifierObservateurs();
    EXPECT_EQ(scene.lireJournal(), "A(1,2,3) A(1,2,3)");
}

// A source in the middle of its own pass holds entries that a removal
// emptied: an assignment from it takes the entries in force only.
TEST(DonneesMeteo, AssignmentFromASubjectInTheMiddleOfItsPassTakesTheEntriesInForce)
{
    Scene scene;
    DonneesMeteo cible;
    Affecteur affecteur(cible, scene.sujet);
    scene.inscrire("AB");
    scene.sujet.enregistrerObservateur(&affecteur);
    scene.inscrire("C");
    scene['A'].actions.push_back({S, 'B', 1});
    scene.sujet.setTemperature(1.0);
    EXPECT_EQ(affecteur.allouees, 3) << "A, the assigner and C; not the removed B";
    scene.lireJournal();
    cible.notifierObservateurs();
    EXPECT_EQ(scene.lireJournal(), "A(1,0,0) C(1,0,0)");
}

// Copy assignment gives the strong guarantee: when memory runs out, inside a
// pass of the target or outside one, the target is left as it was, its
// readings, its entries and what the rest of the pass tells.
TEST(DonneesMeteo, FailedAssignmentLeavesTheSubjectAsItWas)
{
    for (const bool enPasse : {false, true}) {
        for (const long long reussies : {0, 1}) {
            SCOPED_TRACE(std::string(enPasse ? "during a pass" : "outside a pass") +
                         ", allocation " + std::to_string(reussies + 1) + " fails");
            Scene scene;
            DonneesMeteo source;
            source.setPression(9.0);
            source.enregistrerObservateur(&scene['X']);
            source.enregistrerObservateur(&scene['Y']);
            scene.sujet.setTemperature(1.0);
            scene.sujet.setHumidite(2.0);
            scene.sujet.setPression(3.0);
            Affecteur affecteur(scene.sujet, source, reussies);
            if (enPasse) {
                scene.sujet.enregistrerObservateur(&affecteur);
                scene.inscrire("AB");
                scene.sujet.notifierObservateurs();
                EXPECT_TRUE(affecteur.echouee);
                EXPECT_EQ(scene.lireJournal(), "A(1,2,3) B(1,2,3)");
            } else {
                scene.inscrire("AB");
                const allocations::Panne panne(reussies);
                EXPECT_THROW(scene.sujet = source, std::bad_alloc);
            }
            scene.sujet.notifierObservateurs();
            EXPECT_EQ(scene.lireJournal(), "A(1,2,3) B(1,2,3)");
            const long long faites = allocations::faites();
            const DonneesMeteo copie(scene.sujet);
            EXPECT_EQ(allocations::faites() - faites, enPasse ? 3 : 2);
        }
    }
}

// A subject of a user's own that watches the calls of the subject on itself.
class SujetEspion final : public DonneesMeteo {
public:
    void actualiserMesures() override
    {
        appels += 'M';
        DonneesMeteo::actualiserMesures();
    }
    void notifierObservateurs() override
    {
        appels += 'N';
        DonneesMeteo::notifierObservateurs();
    }
    std::string appels;
};

TEST(DonneesMeteo, EverySetterGoesThroughTheSubjectsOwnOperationsVirtually)
{
    SujetEspion espion;
    Compteur compteur;
    espion.enregistrerObservateur(&compteur);
    DonneesMeteo& sujet = espion;
    sujet.setTemperature(1.0);
    sujet.setHumidite(2.0);
    sujet.setPression(3.0);
    EXPECT_EQ(espion.appels, "MNMNMN");
    EXPECT_EQ(compteur.appels, 3);
}

TEST(DonneesMeteo, SelfAssignmentChangesNothingAlsoDuringAPass)
{
    Scene scene;
    Affecteur affecteur(scene.sujet, scene.sujet);
    scene.inscrire("A");
    scene.sujet.enregistrerObservateur(&affecteur);
    scene.inscrire("B");
    scene.sujet.setTemperature(1.0);
    EXPECT_EQ(scene.lireJournal(), "A(1,0,0) B(1,0,0)");
    EXPECT_EQ(affecteur.liberees, 0);

    const long long faites = allocations::faites();
    const DonneesMeteo& meme = scene.sujet;
    scene.sujet = meme;
    EXPECT_EQ(allocations::faites(), faites);
    scene.sujet.setHumidite(2.0);
    EXPECT_EQ(scene.lireJournal(), "A(1,2,0) B(1,2,0)");
}

// A registered null pointer is an entry like any other that is never told:
// copies keep it, and removing the null pointer releases it.
TEST(DonneesMeteo, NullEntryIsKeptNeverToldAndRemovable)
{
    Scene scene;
    scene.inscrire("A");
    scene.sujet.enregistrerObservateur(nullptr);
    scene.inscrire("B");
    scene['A'].actions.push_back({S, 'A', 1});
    scene.sujet.setTemperature(1.0);
    EXPECT_EQ(scene.lireJournal(), "A(1,0,0) B(1,0,0)");
    EXPECT_EQ(scene.ordre(), "B");

    long long faites = allocations::faites();
    DonneesMeteo copie(scene.sujet);
    EXPECT_EQ(allocations::faites() - faites, 2) << "the null entry and B";

    const long long liberees = allocations::liberees();
    scene.sujet.supprimerObservateur(nullptr);
    scene.sujet.supprimerObservateur(nullptr);
    EXPECT_EQ(allocations::liberees() - liberees, 1);
    faites = allocations::faites();
    const DonneesMeteo autreCopie(scene.sujet);
    EXPECT_EQ(allocations::faites() - faites, 1);
    scene.sujet.setPression(3.0);
    EXPECT_EQ(scene.lireJournal(), "B(1,0,3)");
}

// The page on changing the list during a notification, docs/reentrance.md,
// shows its rules, and what naive subjects do instead, in tables of small
// examples in the notation of these tests. Each row is played here: the page
// says what the code does.

// The sanitizer build, where a read of released memory is reported.
#if defined(__SANITIZE_ADDRESS__)
#define STATION_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STATION_ASAN 1
#endif
#endif

// Subjects as one might first write them, each with a list and readings of
// its own, told through the subject's virtual chain.
class SujetNaif : public DonneesMeteo {
public:
    void setTemperature(double valeur) override { regler(0, valeur); }
    void setHumidite(double valeur) override { regler(1, valeur); }
    void setPression(double valeur) override { regler(2, valeur); }

protected:
    void dire(Observateur* observateur)
    {
        observateur->actualiser(lecture[0], lecture[1], lecture[2]);
    }

private:
    void regler(std::size_t grandeur, double valeur)
    {
        lecture.at(grandeur) = valeur;
        actualiserMesures();
    }
    std::array<double, 3> lecture{};
};

// Walks a copy of its list.
class SujetCopie final : public SujetNaif {
public:
    void enregistrerObservateur(Observateur* observateur) override { liste.push_back(observateur); }
    void supprimerObservateur(Observateur* observateur) override { liste.remove(observateur); }
    void notifierObservateurs() override
    {
        const std::list<Observateur*> copie = liste;
        for (Observateur* observateur : copie) {
            dire(observateur);
        }
    }

private:
    std::list<Observateur*> liste;
};

// Walks a vector by index, and erases what it removes.
class SujetIndex final : public SujetNaif {
public:
    void enregistrerObservateur(Observateur* observateur) override { liste.push_back(observateur); }
    void supprimerObservateur(Observateur* observateur) override
    {
        liste.erase(std::remove(liste.begin(), liste.end(), observateur), liste.end());
    }
    void notifierObservateurs() override
    {
        for (std::size_t i = 0; i < liste.size(); ++i) {
            dire(liste[i]);
        }
    }

private:
    std::vector<Observateur*> liste;
};

#ifdef STATION_ASAN
// Erases the entry in place while walking the list: the walk then steps on
// from a released node. What follows is undefined; in a plain build glibc's
// allocator has written into the node's first word, its next pointer, and
// the walk crashes. Only the sanitizer's report is certain, so this subject
// exists in the sanitizer build only.
class SujetEffacement final : public SujetNaif {
public:
    void enregistrerObservateur(Observateur* observateur) override { liste.push_back(observateur); }
    void supprimerObservateur(Observateur* observateur) override { liste.remove(observateur); }
    void notifierObservateurs() override
    {
        for (auto entree = liste.begin(); entree != liste.end(); ++entree) {
            dire(*entree);
        }
    }

private:
    std::list<Observateur*> liste;
};
#endif

// The lines of the page that follow the line holding `marque`, up to the
// first blank line after some.
std::vector<std::string> lirePage(const std::string& marque)
{
    std::ifstream page(PAGE_REENTRANCE);
    std::string ligne;
    while (std::getline(page, ligne) && ligne.find(marque) == std::string::npos) {
    }
    std::vector<std::string> lignes;
    while (std::getline(page, ligne)) {
        if (!ligne.empty()) {
            lignes.push_back(ligne);
        } else if (!lignes.empty()) {
            break;
        }
    }
    return lignes;
}

// The cells of the rows of a table, the header and the rule under it left
// out.
std::vector<std::vector<std::string>> cellulesDe(const std::vector<std::string>& tableau)
{
    std::vector<std::vector<std::string>> lignes;
    for (const std::string& ligne : tableau) {
        if (ligne.rfind('|', 0) != 0) {
            break;
        }
        std::vector<std::string> cellules;
        std::istringstream flot(ligne.substr(1));
        std::string cellule;
        while (std::getline(flot, cellule, '|')) {
            cellules.push_back(cellule);
        }
        lignes.push_back(cellules);
    }
    if (lignes.size() > 2) {
        lignes.erase(lignes.begin(), lignes.begin() + 2);
    } else {
        lignes.clear();
    }
    return lignes;
}

// The rows of the table after the line that holds `marque`.
std::vector<std::vector<std::string>> lireTableau(const std::string& marque)
{
    return cellulesDe(lirePage(marque));
}

// The rows of every table after a line that begins with `prefixe`, in the
// page's order: the rules stand in several tables, one per topic.
std::vector<std::vector<std::string>> lireTableaux(const std::string& prefixe)
{
    std::ifstream page(PAGE_REENTRANCE);
    std::vector<std::vector<std::string>> lignes;
    std::string ligne;
    while (std::getline(page, ligne)) {
        if (ligne.rfind(prefixe, 0) != 0) {
            continue;
        }
        std::vector<std::string> tableau;
        while (std::getline(page, ligne) && (!ligne.empty() || tableau.empty())) {
            if (!ligne.empty()) {
                tableau.push_back(ligne);
            }
        }
        const auto rangees = cellulesDe(tableau);
        lignes.insert(lignes.end(), rangees.begin(), rangees.end());
    }
    return lignes;
}

// What a cell shows in code, without the backticks; a cell with none, such
// as a count, as it stands, without the spaces around it.
std::string code(const std::string& cellule)
{
    const std::size_t debut = cellule.find('`');
    const std::size_t fin = cellule.find('`', debut + 1);
    if (debut == std::string::npos) {
        const std::size_t premier = cellule.find_first_not_of(' ');
        return premier == std::string::npos
                   ? std::string()
                   : cellule.substr(premier, cellule.find_last_not_of(' ') + 1 - premier);
    }
    return fin == std::string::npos ? std::string() : cellule.substr(debut + 1, fin - debut - 1);
}

// A script such as "A1:-B B1:set C2:throw": on A's first call it removes
// B, and so on; +X registers X, ~X destroys X (the observer itself too), 0
// is the null pointer, set calls setHumidite(2), tryset calls it and catches
// what a scripted observer throws, assign assigns the other subject.
void jouerScript(Scene& scene, const std::string& script)
{
    std::istringstream flot(script);
    std::string geste;
    while (flot >> geste) {
        SCOPED_TRACE(geste);
        const char acteur = geste.at(0);
        const std::size_t deuxPoints = geste.find(':');
        ASSERT_NE(deuxPoints, std::string::npos);
        const int appel = std::stoi(geste.substr(1, deuxPoints - 1));
        const std::string quoi = geste.substr(deuxPoints + 1);
        Action action{Action::Lancer, 0, appel};
        if (quoi == "set") {
            action.genre = Action::ReglerHumidite;
        } else if (quoi == "tryset") {
            action.genre = Action::ReglerHumiditeEnAttrapant;
        } else if (quoi == "assign") {
            action.genre = Action::Affecter;
        } else if (quoi != "throw") {
            ASSERT_EQ(quoi.size(), 2U);
            const std::string genres = "+-~";
            const std::size_t genre = genres.find(quoi.at(0));
            ASSERT_NE(genre, std::string::npos);
            action.genre =
                std::array{Action::Enregistrer, Action::Supprimer, Action::Detruire}.at(genre);
            action.cible = quoi.at(1);
            scene.observateur(action.cible);  // made now, so that the pass allocates it not
        }
        scene[acteur].actions.push_back(action);
    }
}

// The columns of both tables, after the first, which names the row.
enum Colonne : std::size_t { Inscrits = 1, Script, Journal, Ensuite, Allouees, Liberees };

// The other subject of `assign`, then the observers registered and scripted.
void preparer(Scene& scene, const std::vector<std::string>& cellules)
{
    scene.autre.setPression(3.0);
    scene.autre.enregistrerObservateur(&scene['X']);
    scene.autre.enregistrerObservateur(&scene['Y']);
    scene.inscrire(code(cellules.at(Inscrits)));
    const std::string script = code(cellules.at(Script));
    jouerScript(scene, script == "none" ? std::string() : script);
}

// Plays one row: registers, scripts, sets the temperature to 1 and checks
// what it told, whether it threw, what a later pass tells, and how many
// allocations and releases the setter made. DonneesMeteo must also release
// nothing while an observer is being told.
void jouerLigne(DonneesMeteo& sujet, const std::vector<std::string>& cellules, bool vivante)
{
    ASSERT_GE(cellules.size(), Liberees + 1);
    Scene scene(sujet);
    preparer(scene, cellules);
    const bool lance = cellules.at(Journal).find("throws") != std::string::npos;
    const Scene::Bilan bilan = scene.reglerTemperature(lance);
    const std::string journal = scene.lireJournal();
    EXPECT_EQ(journal, code(cellules.at(Journal)));
    // A later pass: who it tells, each with the readings that the setter
    // left, those of its last call.
    const std::string derniere = journal.substr(std::min(journal.rfind('('), journal.size()));
    std::istringstream suite(scene.suite());
    std::string noms;
    std::string entree;
    while (suite >> entree) {
        noms += entree.front();
        EXPECT_EQ(entree.substr(1), derniere) << entree;
    }
    EXPECT_EQ(noms, code(cellules.at(Ensuite)));
    EXPECT_EQ(std::to_string(bilan.allouees), code(cellules.at(Allouees)));
    EXPECT_EQ(std::to_string(bilan.liberees), code(cellules.at(Liberees)));
    if (vivante) {
        EXPECT_EQ(scene.liberationsEnPasse, 0) << "released while an observer was told";
    }
}

// A row whose pass reads released memory: played in the sanitizer build
// only, where the pass must tell what the row says and then be stopped by
// the sanitizer's report.
bool estFatale(const std::vector<std::string>& cellules)
{
    return cellules.at(Journal).find("heap-use-after-free") != std::string::npos;
}

#ifdef STATION_ASAN
// `texte` as a pattern of a death test, which matches it literally.
std::string litteral(const std::string& texte)
{
    std::string motif;
    for (const char c : texte) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) {
            motif += '\\';
        }
        motif += c;
    }
    return motif;
}
#endif

template <class Naif>
void jouerLigneFatale(
    [[maybe_unused]] const std::vector<std::string>& cellules,
    [[maybe_unused]] const std::string& rapport = ".*AddressSanitizer: heap-use-after-free")
{
#ifdef STATION_ASAN
    const auto jouer = [&cellules] {
        Naif sujet;
        Scene scene(sujet);
        preparer(scene, cellules);
        scene.aussiSurErreur = true;
        sujet.setTemperature(1.0);
    };
    EXPECT_DEATH(jouer(), litteral(code(cellules.at(Journal))) + " " + rapport);
#endif
}

TEST(DonneesMeteo, TheRulesOnThePageAreThoseOfTheCode)
{
    const auto lignes = lireTableaux("<!-- rules: ");
    ASSERT_FALSE(lignes.empty()) << "no table of rules in " << PAGE_REENTRANCE;
    for (const auto& cellules : lignes) {
        SCOPED_TRACE(cellules.at(0));
        DonneesMeteo sujet;
        jouerLigne(sujet, cellules, true);
    }
}

TEST(DonneesMeteo, TheNaiveSubjectsOnThePageDoWhatItSays)
{
    const auto lignes = lireTableau("<!-- naive -->");
    ASSERT_FALSE(lignes.empty()) << "no table of naive subjects in " << PAGE_REENTRANCE;
    for (const auto& cellules : lignes) {
        SCOPED_TRACE(cellules.at(0) + cellules.at(Script));
        const std::string facon = code(cellules.at(0));
        if (facon == "copy" && estFatale(cellules)) {
            jouerLigneFatale<SujetCopie>(cellules);
        } else if (facon == "copy") {
            SujetCopie sujet;
            jouerLigne(sujet, cellules, false);
        } else if (facon == "index") {
            SujetIndex sujet;
            jouerLigne(sujet, cellules, false);
        } else if (facon == "erase") {
            EXPECT_TRUE(estFatale(cellules));
#ifdef STATION_ASAN
            jouerLigneFatale<SujetEffacement>(cellules);
#endif
        } else {
            EXPECT_EQ(facon, "DonneesMeteo");
            DonneesMeteo sujet;
            jouerLigne(sujet, cellules, true);
        }
    }
}

// The page's examples, as the page shows them.

// The guard: the observer that sets a reading from inside actualiser is told
// by the nested pass that it began, notes the readings and does nothing
// more there. Without its guard the test would never end.
TEST(DonneesMeteo, TheGuardOnThePageStopsItsOwnNestedCall)
{
    Scene scene;
    exemple::Derive derive(scene.sujet);
    scene.sujet.enregistrerObservateur(&derive);
    scene.inscrire("B");
    scene.sujet.setTemperature(20.0);
    EXPECT_EQ(derive.pressionVue, 1020.0) << "noted before the guard";
    scene.sujet.setTemperature(21.0);
    EXPECT_EQ(scene.lireJournal(), "B(20,0,1020) B(20,0,1020) B(21,0,1021) B(21,0,1021)");
}

// An observer after the guard, or before it, throws once, in the nested
// pass: the guard is lowered all the same, and the next reading is derived.
TEST(DonneesMeteo, TheGuardOnThePageIsLoweredWhenAnObserverThrows)
{
    for (const bool avant : {false, true}) {
        SCOPED_TRACE(avant ? "the observer that throws registered first" : "registered after");
        Scene scene;
        exemple::Derive derive(scene.sujet);
        if (avant) {
            scene.inscrire("B");
        }
        scene.sujet.enregistrerObservateur(&derive);
        if (!avant) {
            scene.inscrire("B");
        }
        scene['B'].actions.push_back({L, 0, avant ? 2 : 1});
        EXPECT_THROW(scene.sujet.setTemperature(20.0), Lancee);
        scene.lireJournal();
        scene.sujet.setTemperature(21.0);
        EXPECT_EQ(scene.lireJournal(),
                  avant ? "B(21,0,1020) B(21,0,1021)" : "B(21,0,1021) B(21,0,1021)");
    }
}

// The stateless alternative stops where the pressure told is the one it
// would set, NaN included.
TEST(DonneesMeteo, TheStatelessAlternativeOnThePageStopsWhenNothingChanges)
{
    Scene scene;
    exemple::DeriveSansEtat derive(scene.sujet);
    scene.sujet.enregistrerObservateur(&derive);
    scene.inscrire("B");
    scene.sujet.setTemperature(20.0);
    EXPECT_EQ(scene.lireJournal(), "B(20,0,1020) B(20,0,1020)");
    scene['B'].actions.push_back({L, 0, 3});
    EXPECT_THROW(scene.sujet.setTemperature(21.0), Lancee);
    scene.lireJournal();
    scene.sujet.setTemperature(22.0);
    EXPECT_EQ(scene.lireJournal(), "B(22,0,1022) B(22,0,1022)") << "nothing left behind";
    scene.sujet.setTemperature(std::nan(""));
    EXPECT_EQ(scene.lireJournal(), "B(nan,0,nan) B(nan,0,nan)");
}

// Sets the temperature from the pressure, as the stateless alternative
// does the other way: the two set each other's readings.
class InverseSansEtat final : public Observateur {
public:
    explicit InverseSansEtat(DonneesMeteo& observe) : sujet(observe) {}
    void actualiser(double temperature, double /*humidite*/, double pression) override
    {
        const double voulue = pression - 1000.0;
        if (temperature != voulue) {
            sujet.setTemperature(voulue);
        }
    }

private:
    DonneesMeteo& sujet;
};

// Two stateless observers that set each other's readings stop once the
// values agree, in either order.
TEST(DonneesMeteo, TheStatelessAlternativeOnThePageEndsACycle)
{
    for (const bool inverseDabord : {false, true}) {
        SCOPED_TRACE(inverseDabord ? "the inverse first" : "the inverse second");
        Scene scene;
        exemple::DeriveSansEtat derive(scene.sujet);
        InverseSansEtat inverse(scene.sujet);
        if (inverseDabord) {
            scene.sujet.enregistrerObservateur(&inverse);
        }
        scene.sujet.enregistrerObservateur(&derive);
        if (!inverseDabord) {
            scene.sujet.enregistrerObservateur(&inverse);
        }
        scene.inscrire("B");
        scene.sujet.setPression(1050.0);
        scene.lireJournal();
        scene.sujet.notifierObservateurs();
        const std::string journal = scene.lireJournal();
        EXPECT_EQ(journal.substr(journal.find('(')), inverseDabord ? "(50,0,1050)" : "(0,0,1000)");
    }
}

// An observer that notes who it is told, and runs a step on its first call.
class Noteur final : public Observateur {
public:
    Noteur(char sonNom, std::string& leJournal) : nom(sonNom), journal(leJournal) {}
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        journal += nom;
        if (!fait && premierAppel) {
            fait = true;
            premierAppel();
        }
    }
    std::function<void()> premierAppel;

private:
    char nom;
    std::string& journal;
    bool fait = false;
};

// The relay gives the libraries' rule: A registers C, then sets a reading;
// the nested pass, begun after C was registered, tells it, the outer one
// does not. A removal during a pass holds at once, and is released when the
// outermost call ends, an exception too.
TEST(DonneesMeteo, TheRelayOnThePageTellsAsTheLibrariesCall)
{
    DonneesMeteo sujet;
    exemple::Relais relais;
    sujet.enregistrerObservateur(&relais);
    std::string journal;
    Noteur a('A', journal);
    Noteur b('B', journal);
    Noteur c('C', journal);
    relais.enregistrer(&a);
    relais.enregistrer(&b);
    a.premierAppel = [&] {
        relais.enregistrer(&c);
        sujet.setHumidite(2.0);
    };
    sujet.setTemperature(1.0);
    EXPECT_EQ(journal, "AABCB");
    journal.clear();
    sujet.notifierObservateurs();
    EXPECT_EQ(journal, "ABC");

    journal.clear();
    Noteur d('D', journal);
    relais.enregistrer(&d);
    b.premierAppel = [&] {
        relais.supprimer(&c);
        relais.supprimer(&a);
        throw Lancee{};
    };
    const long long liberees = allocations::liberees();
    EXPECT_THROW(sujet.setTemperature(2.0), Lancee);
    EXPECT_EQ(allocations::liberees() - liberees, 2);
    EXPECT_EQ(journal, "AB");
    journal.clear();
    sujet.notifierObservateurs();
    EXPECT_EQ(journal, "BD");
}

// The subject closed from an observer, through the page's deferral: the
// setter returns first, then the subject is destroyed.
TEST(DonneesMeteo, TheDeferredClosingOnThePageDestroysTheSubjectAfterItsSetter)
{
    auto station = std::make_unique<DonneesMeteo>();
    exemple::Alarme alarme;
    station->enregistrerObservateur(&alarme);
    Compteur apres;
    station->enregistrerObservateur(&apres);
    exemple::relever(station, alarme, 20.0);
    ASSERT_NE(station, nullptr);
    exemple::relever(station, alarme, 70.0);
    EXPECT_EQ(station, nullptr);
    EXPECT_EQ(apres.appels, 2) << "the pass that asked for it ran whole";
}

// An observer of the page's kind that destroys itself on its first call.
class SuiviEphemere final : public exemple::Suivi {
public:
    using Suivi::Suivi;
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        delete this;  // NOLINT(cppcoreguidelines-owning-memory): what the case shows
    }
};

// The page's registration for as long as an observer lives: destroyed by
// another observer before the pass reaches it, or by itself while it is
// told, it is never told again, and its entries are released when the pass
// ends.
TEST(DonneesMeteo, TheRegistrationOnThePageEndsWithItsObserver)
{
    DonneesMeteo sujet;
    std::string journal;
    Noteur premier('P', journal);
    sujet.enregistrerObservateur(&premier);
    auto suivi = std::make_unique<exemple::Suivi>(sujet);
    new SuiviEphemere(sujet);  // NOLINT(cppcoreguidelines-owning-memory): it deletes itself
    Noteur dernier('Z', journal);
    sujet.enregistrerObservateur(&dernier);
    premier.premierAppel = [&suivi] { suivi.reset(); };
    sujet.setTemperature(1.0);
    EXPECT_EQ(suivi, nullptr);
    EXPECT_EQ(journal, "PZ");
    const long long faites = allocations::faites();
    const DonneesMeteo copie(sujet);
    EXPECT_EQ(allocations::faites() - faites, 2) << "P and Z are left";
}

// A participant's name in a message, without the mark that activates or
// deactivates it.
std::string sansActivation(const std::string& nom)
{
    return !nom.empty() && (nom.front() == '+' || nom.front() == '-') ? nom.substr(1) : nom;
}

// The sequence diagram of the page draws one row of the rules, call by call:
// its calls of actualiser on the scripted observers are what the row tells,
// each step of the row's script is one of its calls, and each call returns
// to its caller, the innermost first.
TEST(DonneesMeteo, TheSequenceOnThePageIsItsRow)
{
    const std::string marque = "<!-- sequence: ";
    std::string nom;
    {
        std::ifstream page(PAGE_REENTRANCE);
        std::string ligne;
        while (std::getline(page, ligne) && ligne.rfind(marque, 0) != 0) {
        }
        ASSERT_EQ(ligne.rfind(marque, 0), 0U) << "no sequence in " << PAGE_REENTRANCE;
        nom = ligne.substr(marque.size(), ligne.rfind(" -->") - marque.size());
    }
    std::vector<std::string> ligneDuCas;
    for (const auto& cellules : lireTableaux("<!-- rules: ")) {
        if (cellules.at(0) == " " + nom + " ") {
            ligneDuCas = cellules;
        }
    }
    ASSERT_FALSE(ligneDuCas.empty()) << "no row named " << nom;

    std::vector<std::pair<std::string, std::string>> appelsEnCours;
    std::vector<std::string> appels;
    std::string dits;
    // The scripted observers are the participants of one letter with no
    // other name; the subject and its do-nothing observer have one.
    std::set<std::string> acteurs;
    for (const std::string& ligne : lirePage(marque)) {
        const std::string participant = "    participant ";
        if (ligne.rfind(participant, 0) == 0 && ligne.size() == participant.size() + 1) {
            acteurs.insert(ligne.substr(participant.size()));
        }
        const std::size_t retour = ligne.find("-->>");
        const std::size_t appel = ligne.find("->>");
        const std::size_t deuxPoints = ligne.find(": ");
        if (appel == std::string::npos || deuxPoints == std::string::npos) {
            continue;
        }
        const std::size_t debut = ligne.find_first_not_of(' ');
        if (retour != std::string::npos) {
            const std::string de = ligne.substr(debut, retour - debut);
            const std::string vers =
                sansActivation(ligne.substr(retour + 4, deuxPoints - retour - 4));
            ASSERT_FALSE(appelsEnCours.empty()) << ligne;
            EXPECT_EQ(appelsEnCours.back(), std::make_pair(vers, de)) << ligne;
            appelsEnCours.pop_back();
            continue;
        }
        const std::string de = ligne.substr(debut, appel - debut);
        const std::string vers = sansActivation(ligne.substr(appel + 3, deuxPoints - appel - 3));
        const std::string quoi = ligne.substr(deuxPoints + 2);
        appelsEnCours.emplace_back(de, vers);
        appels.push_back(de);
        appels.back().append(":").append(quoi);
        const std::string actualiser = "actualiser(";
        if (acteurs.count(vers) != 0 && quoi.rfind(actualiser, 0) == 0) {
            std::string lecture = quoi.substr(actualiser.size() - 1);
            lecture.erase(std::remove(lecture.begin(), lecture.end(), ' '), lecture.end());
            dits.append(dits.empty() ? "" : " ").append(vers).append(lecture);
        }
    }
    EXPECT_TRUE(appelsEnCours.empty()) << "calls that never return";
    EXPECT_EQ(dits, code(ligneDuCas.at(Journal)));

    std::istringstream script(code(ligneDuCas.at(Script)));
    std::string geste;
    while (script >> geste) {
        const std::string quoi = geste.substr(geste.find(':') + 1);
        const std::string dessin =
            quoi == "set"       ? "setHumidite(2)"
            : quoi.at(0) == '-' ? "supprimerObservateur(" + quoi.substr(1) + ")"
            : quoi.at(0) == '+' ? "enregistrerObservateur(" + quoi.substr(1) + ")"
                                : quoi;
        EXPECT_NE(std::find(appels.begin(), appels.end(), geste.substr(0, 1) + ":" + dessin),
                  appels.end())
            << geste;
    }
}

// The numbers of a text, as written: runs of digits and points that no
// letter or digit precedes, each with the place just after it.
std::vector<std::pair<std::string, std::size_t>> nombres(const std::string& texte)
{
    std::vector<std::pair<std::string, std::size_t>> trouves;
    const auto chiffre = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const bool debut = i == 0 || (std::isalnum(static_cast<unsigned char>(texte[i - 1])) == 0 &&
                                      texte[i - 1] != '.');
        if (!chiffre(texte[i]) || !debut) {
            continue;
        }
        std::size_t fin = i;
        while (fin < texte.size() && (chiffre(texte[fin]) || texte[fin] == '.')) {
            ++fin;
        }
        while (texte[fin - 1] == '.') {
            --fin;
        }
        trouves.emplace_back(texte.substr(i, fin - i), fin);
        i = fin;
    }
    return trouves;
}

std::string sansEspaces(const std::string& texte)
{
    const std::size_t premier = texte.find_first_not_of(' ');
    return premier == std::string::npos
               ? std::string()
               : texte.substr(premier, texte.find_last_not_of(' ') + 1 - premier);
}

std::vector<std::string> champs(const std::string& texte, char separateur)
{
    std::vector<std::string> morceaux;
    std::istringstream flot(texte);
    std::string morceau;
    while (std::getline(flot, morceau, separateur)) {
        morceaux.push_back(sansEspaces(morceau));
    }
    return morceaux;
}

// The benchmark report, as its tables: for each heading, its table's
// header and rows, each a list of cells.
struct Rapport {
    struct Tableau {
        std::string titre;
        std::vector<std::string> entete;
        std::vector<std::vector<std::string>> rangees;
    };
    std::vector<Tableau> tableaux;
    // The numbers of its headings, headers and the cells that name a row,
    // such as N=1000 or Qt 5: the page may write them without a binding.
    std::set<std::string> etiquettes;

    explicit Rapport(const std::string& texte)
    {
        std::istringstream lignes(texte);
        std::string ligne;
        std::string titre;
        const auto noter = [this](const std::string& morceau) {
            for (const auto& nombre : nombres(morceau)) {
                etiquettes.insert(nombre.first);
            }
        };
        while (std::getline(lignes, ligne)) {
            if (ligne.rfind("## ", 0) == 0) {
                titre = ligne.substr(3);
                noter(titre);
            } else if (ligne.rfind('|', 0) != 0) {
                continue;
            } else if (tableaux.empty() || tableaux.back().titre != titre) {
                tableaux.push_back({titre, champs(ligne.substr(1), '|'), {}});
                noter(ligne);
            } else if (ligne.rfind("|---", 0) != 0) {
                tableaux.back().rangees.push_back(champs(ligne.substr(1), '|'));
                for (const std::string& cellule : tableaux.back().rangees.back()) {
                    if (std::any_of(cellule.begin(), cellule.end(), [](char c) {
                            return std::isalpha(static_cast<unsigned char>(c)) != 0;
                        })) {
                        noter(cellule);
                    }
                }
            }
        }
    }

    // The cell that a binding names: "title; row; column", where the title
    // is part of a heading, the row lists the beginnings of cells of the
    // row, separated by commas, and the column is a header's cell. Empty if there is none, or
    // more than one.
    std::string celluleLiee(const std::string& liaison) const
    {
        const std::vector<std::string> parties = champs(liaison, ';');
        if (parties.size() != 3) {
            return {};
        }
        const std::vector<std::string> cles = champs(parties[1], ',');
        std::vector<std::string> trouvees;
        for (const Tableau& tableau : tableaux) {
            if (tableau.titre.find(parties[0]) == std::string::npos) {
                continue;
            }
            const auto colonne =
                std::find(tableau.entete.begin(), tableau.entete.end(), parties[2]);
            if (colonne == tableau.entete.end()) {
                continue;
            }
            const auto indice = static_cast<std::size_t>(colonne - tableau.entete.begin());
            for (const auto& rangee : tableau.rangees) {
                const bool est = std::all_of(cles.begin(), cles.end(), [&rangee](const auto& cle) {
                    return std::any_of(rangee.begin(), rangee.end(), [&cle](const auto& valeur) {
                        return valeur.rfind(cle, 0) == 0;
                    });
                });
                if (est && indice < rangee.size()) {
                    trouvees.push_back(rangee[indice]);
                }
            }
        }
        return trouvees.size() == 1 ? trouvees.front() : std::string();
    }
};

// Every figure of the page that quotes the benchmark report is bound to
// the report's cell it comes from, by a comment just after it, "<!-- title;
// row; column -->", and is the number that cell begins with. In the
// sections on costs, a number without a binding is one of the report's
// labels (N=1000, Qt 5), never a figure.
TEST(DonneesMeteo, TheFiguresOnThePageAreThoseOfTheirCellsInTheReport)
{
    const auto lire = [](const std::string& chemin) {
        std::ifstream fichier(chemin);
        std::ostringstream texte;
        texte << fichier.rdbuf();
        return texte.str();
    };
    const std::string page = lire(PAGE_REENTRANCE);
    std::string chemin = PAGE_REENTRANCE;
    chemin.replace(chemin.rfind('/') + 1, std::string::npos, "benchmarks.md");
    const Rapport rapport(lire(chemin));
    ASSERT_FALSE(rapport.tableaux.empty()) << "no report at " << chemin;
    const std::string ouverture = "<!-- ";
    int liees = 0;
    for (const auto& [nombre, fin] : nombres(page)) {
        if (page.compare(fin, ouverture.size(), ouverture) != 0) {
            continue;
        }
        const std::size_t debut = fin + ouverture.size();
        const std::string liaison = page.substr(debut, page.find(" -->", debut) - debut);
        const std::string cellule = rapport.celluleLiee(liaison);
        EXPECT_FALSE(cellule.empty()) << nombre << ": no one cell " << liaison;
        EXPECT_EQ(cellule.substr(0, cellule.find(' ')), nombre) << liaison;
        ++liees;
    }
    EXPECT_GT(liees, 0);
    for (const char* titre : {"## What it costs", "## When to choose which"}) {
        const std::size_t debut = page.find(titre);
        ASSERT_NE(debut, std::string::npos) << titre;
        const std::string section = page.substr(debut, page.find("\n## ", debut + 1) - debut);
        for (const auto& [nombre, fin] : nombres(section)) {
            if (section.compare(fin, ouverture.size(), ouverture) != 0) {
                EXPECT_EQ(rapport.etiquettes.count(nombre), 1U)
                    << titre << ": " << nombre << " quotes no cell of the report";
            }
        }
    }
}

#ifdef STATION_ASAN
// The page's excerpt of the sanitizer's report on the erasing subject names
// functions, not lines: each piece of it between the "..." that stand for
// what was cut must be found in the report, in the page's order. Only the
// sanitizer build has the report, and so this test, rather than one that
// every other build would show as skipped.
TEST(DonneesMeteoDeathTest, ErasingInPlaceWhileWalkingReadsAReleasedNode)
{
    std::string suite;
    for (const std::string& ligne : lirePage("<!-- asan -->")) {
        if (ligne.rfind("```", 0) == 0) {
            continue;
        }
        std::size_t debut = 0;
        while (debut < ligne.size()) {
            const std::size_t fin = std::min(ligne.find("...", debut), ligne.size());
            const std::size_t premier = ligne.find_first_not_of(' ', debut);
            const std::size_t dernier = ligne.find_last_not_of(' ', fin - 1);
            if (premier < fin && dernier != std::string::npos && dernier >= premier) {
                suite += ".*" + litteral(ligne.substr(premier, dernier + 1 - premier));
            }
            debut = fin + 3;
        }
    }
    ASSERT_FALSE(suite.empty()) << "no report in " << PAGE_REENTRANCE;
    std::vector<std::string> cellules(Liberees + 1);
    cellules.at(Inscrits) = "`ABC`";
    cellules.at(Script) = "`B1:-B`";
    cellules.at(Journal) = "`A(1,0,0) B(1,0,0)`";
    jouerLigneFatale<SujetEffacement>(cellules, suite);
}
#endif

}  // namespace
