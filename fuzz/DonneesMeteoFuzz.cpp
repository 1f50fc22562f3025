// SPDX-License-Identifier: MIT
// Differential fuzzer for the subject: the input decodes into a program of
// registrations, removals and readings, and into scripts that observers play
// from inside actualiser (register, remove themselves or another, set a
// reading, also in a guarded nested pass, or throw). The program runs once on
// DonneesMeteo and once on a model of the live-list rules that keeps its
// entries in a vector, never releases one and walks it by index; the two
// traces of notifications must match to the bit.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DonneesMeteo.h"
#include "Entrees.h"
#include "Observateur.h"

namespace {

constexpr int nbObservateurs = 4;  // one more identity is never registered
constexpr int appelsScriptes = 6;
constexpr int profondeurMax = 4;

struct Reaction {
    enum Genre : std::uint8_t { Enregistrer, SupprimerSoi, Supprimer, Regler, ReglerGarde, Lancer };
    Genre genre;
    int appel;
    int cible;
    int grandeur;
    double valeur;
};

struct Operation {
    enum Genre : std::uint8_t { Enregistrer, Supprimer, Regler };
    Genre genre;
    int cible;
    int grandeur;
    double valeur;
};

struct Programme {
    std::array<std::vector<Reaction>, nbObservateurs + 1> scripts;
    std::vector<Operation> operations;
};

// Any identity for a removal, the unknown one included; a known one for a
// registration.
int cible(FuzzedDataProvider& donnees, bool enregistrement)
{
    return donnees.ConsumeIntegralInRange(0, enregistrement ? nbObservateurs - 1 : nbObservateurs);
}

Programme decoder(FuzzedDataProvider& donnees)
{
    Programme programme;
    for (auto& script : programme.scripts) {
        const int nb = donnees.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < nb; ++i) {
            Reaction reaction{};
            reaction.genre = static_cast<Reaction::Genre>(donnees.ConsumeIntegralInRange(0, 5));
            reaction.appel = donnees.ConsumeIntegralInRange(1, appelsScriptes);
            reaction.cible = cible(donnees, reaction.genre == Reaction::Enregistrer);
            reaction.grandeur = donnees.ConsumeIntegralInRange(0, 2);
            reaction.valeur = lireDouble(donnees);
            script.push_back(reaction);
        }
    }
    while (donnees.remaining_bytes() > 0 && programme.operations.size() < 64) {
        Operation operation{};
        operation.genre = static_cast<Operation::Genre>(donnees.ConsumeIntegralInRange(0, 2));
        operation.cible = cible(donnees, operation.genre == Operation::Enregistrer);
        operation.grandeur = donnees.ConsumeIntegralInRange(0, 2);
        if (operation.genre == Operation::Regler) {
            operation.valeur = lireDouble(donnees);
        }
        programme.operations.push_back(operation);
    }
    return programme;
}

// One line of a trace: an observer told three readings, or an exception
// that came out of a top-level operation (observateur -1).
struct Trace {
    int observateur;
    std::array<std::uint64_t, 3> bits;
    bool operator==(const Trace& autre) const
    {
        return observateur == autre.observateur && bits == autre.bits;
    }
};

struct Lance {};

// Plays the program on one subject: `S` registers, removes and sets readings
// by observer identity, and calls `Banc::dire` for each observer it tells.
template <class S> class Banc {
public:
    explicit Banc(const Programme& programme) : programme(programme), sujet(*this) {}

    std::vector<Trace> jouer()
    {
        for (const Operation& operation : programme.operations) {
            try {
                switch (operation.genre) {
                case Operation::Enregistrer:
                    sujet.enregistrer(operation.cible);
                    break;
                case Operation::Supprimer:
                    sujet.supprimer(operation.cible);
                    break;
                case Operation::Regler:
                    sujet.regler(operation.grandeur, operation.valeur);
                    break;
                }
            } catch (const Lance&) {
                trace.push_back({-1, {}});
            }
        }
        // Who is left, in order, with no script played.
        scriptsJoues = false;
        sujet.regler(0, 0.5);
        return trace;
    }

    void dire(int observateur, double temperature, double humidite, double pression)
    {
        Trace ligne{observateur, {}};
        const std::array<double, 3> lecture{temperature, humidite, pression};
        std::memcpy(ligne.bits.data(), lecture.data(), sizeof lecture);
        trace.push_back(ligne);
        const int appel = ++appels.at(observateur);
        if (!scriptsJoues) {
            return;
        }
        ++profondeur;
        try {
            for (const Reaction& reaction : programme.scripts.at(observateur)) {
                if (reaction.appel == appel) {
                    reagir(observateur, reaction);
                }
            }
        } catch (const Lance&) {
            --profondeur;
            throw;
        }
        --profondeur;
    }

private:
    void reagir(int observateur, const Reaction& reaction)
    {
        switch (reaction.genre) {
        case Reaction::Enregistrer:
            sujet.enregistrer(reaction.cible);
            break;
        case Reaction::SupprimerSoi:
            sujet.supprimer(observateur);
            break;
        case Reaction::Supprimer:
            sujet.supprimer(reaction.cible);
            break;
        case Reaction::Regler:
            if (profondeur < profondeurMax) {
                sujet.regler(reaction.grandeur, reaction.valeur);
            }
            break;
        case Reaction::ReglerGarde:
            if (profondeur < profondeurMax) {
                try {
                    sujet.regler(reaction.grandeur, reaction.valeur);
                } catch (const Lance&) {
                    trace.push_back({-2, {}});
                }
            }
            break;
        case Reaction::Lancer:
            throw Lance{};
        }
    }

    const Programme& programme;
    std::vector<Trace> trace;
    std::array<int, nbObservateurs + 1> appels{};
    int profondeur = 0;
    bool scriptsJoues = true;
    S sujet;  // last: it is built with this bench
};

// DonneesMeteo, with one scripted observer per identity.
class Reel {
public:
    class Scripte final : public Observateur {
    public:
        void actualiser(double temperature, double humidite, double pression) override
        {
            banc->dire(identite, temperature, humidite, pression);
        }
        Banc<Reel>* banc = nullptr;
        int identite = 0;
    };

    explicit Reel(Banc<Reel>& banc)
    {
        for (int i = 0; i <= nbObservateurs; ++i) {
            observateurs.at(i).banc = &banc;
            observateurs.at(i).identite = i;
        }
    }
    void enregistrer(int i) { donneesMeteo.enregistrerObservateur(&observateurs.at(i)); }
    void supprimer(int i) { donneesMeteo.supprimerObservateur(&observateurs.at(i)); }
    void regler(int grandeur, double valeur) { ::regler(donneesMeteo, grandeur, valeur); }

private:
    DonneesMeteo donneesMeteo;
    std::array<Scripte, nbObservateurs + 1> observateurs;
};

// The rules as stated: entries in registration order; a pass tells every
// entry in force when it reaches it, including those appended during the
// pass; a removed entry is never told again.
class Modele {
public:
    explicit Modele(Banc<Modele>& banc) : banc(banc) {}
    void enregistrer(int i) { entrees.push_back({i, true}); }
    void supprimer(int i)
    {
        for (Entree& entree : entrees) {
            entree.enVigueur = entree.enVigueur && entree.identite != i;
        }
    }
    void regler(int grandeur, double valeur)
    {
        lecture.at(grandeur) = valeur;
        for (std::size_t i = 0; i < entrees.size(); ++i) {
            if (entrees[i].enVigueur) {
                banc.dire(entrees[i].identite, lecture[0], lecture[1], lecture[2]);
            }
        }
    }

private:
    struct Entree {
        int identite;
        bool enVigueur;
    };
    Banc<Modele>& banc;
    std::vector<Entree> entrees;
    std::array<double, 3> lecture{};
};

void signaler(const std::vector<Trace>& reelle, const std::vector<Trace>& modele)
{
    std::fprintf(stderr, "traces differ (subject %zu lines, model %zu lines)\n", reelle.size(),
                 modele.size());
    for (std::size_t i = 0; i < reelle.size() || i < modele.size(); ++i) {
        const auto ecrire = [](const char* qui, const std::vector<Trace>& trace, std::size_t i) {
            if (i < trace.size()) {
                std::fprintf(stderr, "  %s %zu: observer %d, bits %016llx %016llx %016llx\n", qui,
                             i, trace[i].observateur,
                             static_cast<unsigned long long>(trace[i].bits[0]),
                             static_cast<unsigned long long>(trace[i].bits[1]),
                             static_cast<unsigned long long>(trace[i].bits[2]));
            }
        };
        ecrire("subject", reelle, i);
        ecrire("model  ", modele, i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    const Programme programme = decoder(donnees);
    const std::vector<Trace> reelle = Banc<Reel>(programme).jouer();
    const std::vector<Trace> modele = Banc<Modele>(programme).jouer();
    if (!(reelle == modele)) {
        signaler(reelle, modele);
        std::abort();
    }
    return 0;
}
