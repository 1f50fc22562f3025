// SPDX-License-Identifier: MIT
#ifndef TESTS_SCENE_H
#define TESTS_SCENE_H

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DonneesMeteo.h"
#include "Observateur.h"
#include "support/Allocations.h"

// Scripted observers on a subject, each writing "A(t,h,p)" to a journal when
// told and playing what its script says for that call.

// What a scripted observer throws: it allocates nothing, so that the counts
// of releases around a pass are the subject's own.
struct Lancee {};

// What an observer does from inside actualiser, on one of its calls.
struct Action {
    enum Genre {
        Enregistrer,
        Supprimer,
        ReglerHumidite,
        // setHumidite(2) in a try block that catches what a scripted observer
        // throws, after which the observer goes on
        ReglerHumiditeEnAttrapant,
        Lancer,
        Affecter,
        Detruire
    } genre;
    // The observer registered, removed or destroyed, '0' for a null pointer;
    // an observer that destroys itself takes no step after it.
    char cible;
    int appel;  // 1 on the observer's first call
};

class Scene;

// An observer that writes "A(t,h,p)" to the scene's journal at each call,
// then plays the actions scripted for that call. Like a display, it
// unregisters from the scene's subject when it is destroyed.
class Acteur final : public Observateur {
public:
    Acteur(char sonNom, Scene& saScene) : nom(sonNom), scene(saScene) {}
    Acteur(const Acteur&) = delete;
    Acteur& operator=(const Acteur&) = delete;
    Acteur(Acteur&&) = delete;
    Acteur& operator=(Acteur&&) = delete;
    ~Acteur() override;
    void actualiser(double temperature, double humidite, double pression) override;

    std::vector<Action> actions;

private:
    char nom;
    Scene& scene;
    int appels = 0;
};

// Scripted observers on a subject: a DonneesMeteo of its own, or one given.
class Scene {
public:
    Scene() : Scene(propre) {}
    // Room for the journal of any case, so that writing it releases nothing.
    explicit Scene(DonneesMeteo& joue) : sujet(joue) { journal.reserve(64); }

    Acteur& operator[](char nom) { return acteurs.try_emplace(nom, nom, *this).first->second; }
    Observateur* observateur(char nom) { return nom == '0' ? nullptr : &(*this)[nom]; }

    // Destroys an observer, which unregisters it; what it releases of its
    // own is not the subject's.
    void detruire(char nom)
    {
        const long long liberees = allocations::liberees();
        const long long parLeSujet = liberationsEnPasse;
        acteurs.erase(nom);
        liberationsDesActeurs +=
            allocations::liberees() - liberees - (liberationsEnPasse - parLeSujet);
    }

    void inscrire(const std::string& noms)
    {
        for (char nom : noms) {
            sujet.enregistrerObservateur(observateur(nom));
        }
    }

    // The journal so far, as one line, and a fresh one from here on.
    std::string lireJournal()
    {
        std::string texte;
        for (const std::string& entree : journal) {
            texte += (texte.empty() ? "" : " ") + entree;
        }
        journal.clear();
        return texte;
    }

    // setTemperature(1), which a script makes throw or not, and what it
    // allocated and released, the destroyed observers' own memory left out.
    struct Bilan {
        long long allouees;
        long long liberees;
    };
    Bilan reglerTemperature(bool lance)
    {
        const long long faites = allocations::faites();
        const long long liberees = allocations::liberees() - liberationsDesActeurs;
        if (lance) {
            EXPECT_THROW(sujet.setTemperature(1.0), Lancee);
        } else {
            sujet.setTemperature(1.0);
        }
        return {allocations::faites() - faites,
                allocations::liberees() - liberationsDesActeurs - liberees};
    }

    // What a plain notification tells now, the scripts put away.
    std::string suite()
    {
        for (auto& [nom, acteur] : acteurs) {
            acteur.actions.clear();
        }
        journal.clear();
        sujet.notifierObservateurs();
        return lireJournal();
    }

    // Who a plain notification tells now, in order.
    std::string ordre()
    {
        std::istringstream entrees(suite());
        std::string noms;
        std::string entree;
        while (entrees >> entree) {
            noms += entree.front();
        }
        return noms;
    }

private:
    DonneesMeteo propre;

public:
    DonneesMeteo& sujet;
    // What an Affecter action assigns to the subject.
    DonneesMeteo autre;
    std::vector<std::string> journal;
    // Entries released by the scripted actions, inside actualiser: a pass
    // stands on its entries, so none may be released while one is under way.
    long long liberationsEnPasse = 0;
    // Each call told is also written to standard error, for a run that dies.
    bool aussiSurErreur = false;

private:
    long long liberationsDesActeurs = 0;
    std::map<char, Acteur> acteurs;
};

inline void Acteur::actualiser(double temperature, double humidite, double pression)
{
    const int appel = ++appels;  // a nested pass may call this observer again meanwhile
    std::array<char, 64> entree{};
    std::snprintf(entree.data(), entree.size(), "%c(%g,%g,%g)", nom, temperature, humidite,
                  pression);
    scene.journal.emplace_back(entree.data());
    if (scene.aussiSurErreur) {
        std::fprintf(stderr, "%s ", entree.data());
    }
    for (const Action& action : actions) {
        if (action.appel != appel) {
            continue;
        }
        const long long liberees = allocations::liberees();
        switch (action.genre) {
        case Action::Enregistrer:
            scene.sujet.enregistrerObservateur(scene.observateur(action.cible));
            break;
        case Action::Supprimer:
            scene.sujet.supprimerObservateur(scene.observateur(action.cible));
            break;
        case Action::Affecter:
            scene.sujet = scene.autre;
            break;
        case Action::ReglerHumidite:
            scene.sujet.setHumidite(2.0);
            break;
        case Action::ReglerHumiditeEnAttrapant:
            try {
                scene.sujet.setHumidite(2.0);
            } catch (const Lancee&) {  // and goes on, as the script says
            }
            break;
        case Action::Lancer:
            throw Lancee{};
        case Action::Detruire:
            if (action.cible == nom) {
                // delete this: nothing of this observer may be read after it
                Scene& laScene = scene;
                laScene.detruire(action.cible);
                return;
            }
            scene.detruire(action.cible);  // counts what its unregistration released
            continue;
        }
        scene.liberationsEnPasse += allocations::liberees() - liberees;
    }
}

inline Acteur::~Acteur()
{
    const long long liberees = allocations::liberees();
    scene.sujet.supprimerObservateur(this);
    scene.liberationsEnPasse += allocations::liberees() - liberees;
}

#endif
