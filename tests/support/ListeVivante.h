// SPDX-License-Identifier: MIT
#ifndef TESTS_LISTEVIVANTE_H
#define TESTS_LISTEVIVANTE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DonneesMeteo.h"
#include "Observateur.h"

// Programs of operations on a subject and of what its observers do from
// inside actualiser, played once on DonneesMeteo and once on a model of the
// live-list rules that keeps its entries in a vector, never releases one and
// walks it by index. The exhaustive check and the subject's fuzzer both
// compare the two traces line for line.
namespace listeVivante {

constexpr int nbObservateurs = 3;            // identities 0 to 2
constexpr int nul = nbObservateurs;          // the null pointer
constexpr int inconnu = nbObservateurs + 1;  // an observer never registered
constexpr int nbIdentites = nbObservateurs + 2;

enum class Geste : std::uint8_t {
    Rien,
    Enregistrer,    // the identity `cible`, nul included
    Supprimer,      // the identity `cible`, nul and inconnu included
    Regler,         // a setter: `grandeur` 0 temperature, 1 humidity, 2 pressure
    ReglerGarde,    // the same, catching what the nested pass throws
    Lancer,         // from inside actualiser only
    Copier,         // copies the subject and has the copy notify
    Affecter,       // assigns the other subject to the subject
    AffecterAutre,  // assigns the subject to the other subject
    AffecterSoi,    // assigns the subject to itself
};

struct Action {
    Geste geste = Geste::Rien;
    int cible = 0;
    int grandeur = 0;
    double valeur = 0.0;
};

struct Reaction {
    int appel = 1;  // 1 on the observer's first call, copies' calls not counted
    Action action;
};

struct Programme {
    std::array<std::vector<Reaction>, nbObservateurs> scripts;
    std::vector<Action> operations;
    int profondeurMax = 4;  // a setter is not called from deeper passes
    // Counts the blocks in use on the free store, when the entries held are
    // to be compared after every operation.
    long long (*blocsEnUsage)() = nullptr;
};

// One line of a trace.
struct Ligne {
    enum Genre : std::uint8_t { Dit, Lance, Rattrape, Tenues };
    Genre genre = Dit;
    int qui = 0;  // Dit: the identity told; Tenues: the entries held
    int par = 0;  // Dit: 0 the subject, 1 a copy of it, 2 the other subject
    std::array<std::uint64_t, 3> bits{};

    bool operator==(const Ligne& autre) const
    {
        return genre == autre.genre && qui == autre.qui && par == autre.par && bits == autre.bits;
    }
};

struct Lancee {};

// The other subject: it starts with these readings and entries.
constexpr std::array<double, 3> lectureAutre{-1.5, 2.5, 1e3};
constexpr std::array<int, 2> entreesAutre{nbObservateurs - 1, nul};

// Plays a program on one subject S, which registers, removes, sets,
// copies and assigns by identity and calls dire() for each observer told.
template <class S> class Banc {
public:
    explicit Banc(const Programme& programme) : aJouer(programme), sujet(*this) {}

    const Programme& programme() const { return aJouer; }

    // How many calls of the identity `qui` played their scripts: the
    // reactions of its later calls were never reached.
    int appelsJoues(int qui) const { return appels.at(static_cast<std::size_t>(qui)); }

    std::vector<Ligne> jouer()
    {
        for (const Action& operation : aJouer.operations) {
            try {
                agir(operation);
            } catch (const Lancee&) {
                noter(Ligne::Lance, 0);
            }
            if (aJouer.blocsEnUsage != nullptr) {
                noter(Ligne::Tenues, sujet.tenues());
            }
        }
        // Who is left in each subject, in order.
        scriptsJoues = false;
        sujet.notifier();
        par = 2;
        sujet.notifierAutre();
        return trace;
    }

    void dire(int qui, double temperature, double humidite, double pression)
    {
        Ligne ligne{Ligne::Dit, qui, par, {}};
        const std::array<double, 3> lecture{temperature, humidite, pression};
        std::memcpy(ligne.bits.data(), lecture.data(), sizeof lecture);
        trace.push_back(ligne);
        if (!scriptsJoues) {
            return;
        }
        const int appel = ++appels.at(static_cast<std::size_t>(qui));
        ++profondeur;
        try {
            for (const Reaction& reaction : aJouer.scripts.at(static_cast<std::size_t>(qui))) {
                if (reaction.appel == appel) {
                    agir(reaction.action);
                }
            }
        } catch (const Lancee&) {
            --profondeur;
            throw;
        }
        --profondeur;
    }

private:
    void noter(Ligne::Genre genre, long long valeur)
    {
        trace.push_back({genre, static_cast<int>(valeur), 0, {}});
    }

    void agir(const Action& action)
    {
        switch (action.geste) {
        case Geste::Rien:
            break;
        case Geste::Enregistrer:
            sujet.enregistrer(action.cible);
            break;
        case Geste::Supprimer:
            sujet.supprimer(action.cible);
            break;
        case Geste::Regler:
            if (profondeur < aJouer.profondeurMax) {
                sujet.regler(action.grandeur, action.valeur);
            }
            break;
        case Geste::ReglerGarde:
            if (profondeur < aJouer.profondeurMax) {
                try {
                    sujet.regler(action.grandeur, action.valeur);
                } catch (const Lancee&) {
                    noter(Ligne::Rattrape, 0);
                }
            }
            break;
        case Geste::Lancer:
            if (profondeur > 0) {
                throw Lancee{};
            }
            break;
        case Geste::Copier: {
            // The copy's observers are told, and play nothing.
            const bool joues = scriptsJoues;
            scriptsJoues = false;
            par = 1;
            sujet.copier();
            par = 0;
            scriptsJoues = joues;
            break;
        }
        case Geste::Affecter:
            sujet.affecter();
            break;
        case Geste::AffecterAutre:
            sujet.affecterAutre();
            break;
        case Geste::AffecterSoi:
            sujet.affecterSoi();
            break;
        }
    }

    // Its block taken before the subject counts its own: growing the trace
    // then trades one block for another, and leaves the count as it was.
    std::vector<Ligne> trace = [] {
        std::vector<Ligne> lignes;
        lignes.reserve(64);
        return lignes;
    }();
    const Programme& aJouer;
    std::array<int, nbObservateurs> appels{};
    int profondeur = 0;
    int par = 0;
    bool scriptsJoues = true;
    S sujet;  // last: it is built with this bench
};

// Sets one reading through its setter.
inline void regler(DonneesMeteo& donneesMeteo, int grandeur, double valeur)
{
    if (grandeur == 0) {
        donneesMeteo.setTemperature(valeur);
    } else if (grandeur == 1) {
        donneesMeteo.setHumidite(valeur);
    } else {
        donneesMeteo.setPression(valeur);
    }
}

// DonneesMeteo, with one observer per identity.
class Reel {
public:
    explicit Reel(Banc<Reel>& banc) : compter(banc.programme().blocsEnUsage)
    {
        for (std::size_t i = 0; i < observateurs.size(); ++i) {
            observateurs.at(i).banc = &banc;
            observateurs.at(i).identite = static_cast<int>(i);
        }
        base = compter != nullptr ? compter() : 0;
        for (std::size_t i = 0; i < lectureAutre.size(); ++i) {
            listeVivante::regler(autre, static_cast<int>(i), lectureAutre.at(i));
        }
        for (const int identite : entreesAutre) {
            autre.enregistrerObservateur(observateur(identite));
        }
    }

    void enregistrer(int identite) { donneesMeteo.enregistrerObservateur(observateur(identite)); }
    void supprimer(int identite) { donneesMeteo.supprimerObservateur(observateur(identite)); }
    void regler(int grandeur, double valeur)
    {
        listeVivante::regler(donneesMeteo, grandeur, valeur);
    }
    void copier()
    {
        DonneesMeteo copie(donneesMeteo);
        copie.notifierObservateurs();
    }
    void affecter() { donneesMeteo = autre; }
    void affecterAutre() { autre = donneesMeteo; }
    void affecterSoi()
    {
        const DonneesMeteo& meme = donneesMeteo;
        donneesMeteo = meme;
    }
    void notifier() { donneesMeteo.notifierObservateurs(); }
    void notifierAutre() { autre.notifierObservateurs(); }
    long long tenues() const { return compter() - base; }

private:
    class Scripte final : public Observateur {
    public:
        void actualiser(double temperature, double humidite, double pression) override
        {
            banc->dire(identite, temperature, humidite, pression);
        }
        Banc<Reel>* banc = nullptr;
        int identite = 0;
    };

    Observateur* observateur(int identite)
    {
        return identite == nul ? nullptr : &observateurs.at(static_cast<std::size_t>(identite));
    }

    long long (*compter)();
    long long base = 0;
    std::array<Scripte, nbIdentites> observateurs;
    DonneesMeteo donneesMeteo;
    DonneesMeteo autre;
};

// The rules as stated: entries in registration order; a pass tells every
// entry in force when it reaches it, those appended during the pass
// included, reading the readings anew for each; a removed entry is never
// told again; a null entry is held and never told; a copy holds the entries
// in force; an assignment reads as removing every entry and registering the
// other subject's entries in force.
class Modele {
public:
    explicit Modele(Banc<Modele>& leBanc) : banc(leBanc)
    {
        autre.lecture = lectureAutre;
        for (const int identite : entreesAutre) {
            autre.entrees.push_back({identite, true});
        }
    }

    void enregistrer(int identite) { sujet.entrees.push_back({identite, true}); }
    void supprimer(int identite)
    {
        for (Entree& entree : sujet.entrees) {
            entree.enVigueur = entree.enVigueur && entree.identite != identite;
        }
    }
    void regler(int grandeur, double valeur)
    {
        sujet.lecture.at(static_cast<std::size_t>(grandeur)) = valeur;
        notifier();
    }
    void copier()
    {
        Liste copie = enVigueur(sujet);
        dire(copie);
    }
    void affecter()
    {
        supprimerTout();
        for (const Entree& entree : enVigueur(autre).entrees) {
            sujet.entrees.push_back(entree);
        }
        sujet.lecture = autre.lecture;
    }
    void affecterAutre() { autre = enVigueur(sujet); }
    void affecterSoi() {}
    void notifier() { dire(sujet); }
    void notifierAutre() { dire(autre); }
    long long tenues() const
    {
        return static_cast<long long>(enVigueur(sujet).entrees.size() +
                                      enVigueur(autre).entrees.size());
    }

private:
    struct Entree {
        int identite;
        bool enVigueur;
    };
    struct Liste {
        std::vector<Entree> entrees;
        std::array<double, 3> lecture{};
    };

    static Liste enVigueur(const Liste& liste)
    {
        Liste copie;
        copie.lecture = liste.lecture;
        for (const Entree& entree : liste.entrees) {
            if (entree.enVigueur) {
                copie.entrees.push_back(entree);
            }
        }
        return copie;
    }

    void supprimerTout()
    {
        for (Entree& entree : sujet.entrees) {
            entree.enVigueur = false;
        }
    }

    // By index, the size read anew at each step: the entries may grow, and
    // move, meanwhile.
    void dire(Liste& liste)
    {
        for (std::size_t i = 0; i < liste.entrees.size(); ++i) {
            const Entree entree = liste.entrees[i];
            if (entree.enVigueur && entree.identite != nul) {
                banc.dire(entree.identite, liste.lecture[0], liste.lecture[1], liste.lecture[2]);
            }
        }
    }

    Banc<Modele>& banc;
    Liste sujet;
    Liste autre;
};

}  // namespace listeVivante

#endif
