// SPDX-License-Identifier: MIT
// Plays every program within a bound on DonneesMeteo and on the model of the
// live-list rules, and compares, after every operation, the notifications
// and the entries held, counted at the allocator. Built with the sanitizers,
// it also shows that no program reads an entry after its release.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/Allocations.h"
#include "support/ListeVivante.h"

// The bound, set by the build: top-level operations per program, and the
// calls of each scripted observer that react.
#ifndef EXHAUSTIF_OPERATIONS
#define EXHAUSTIF_OPERATIONS 3
#endif
#ifndef EXHAUSTIF_APPELS
#define EXHAUSTIF_APPELS 2
#endif

namespace {

using namespace listeVivante;

constexpr int nbOperations = EXHAUSTIF_OPERATIONS;
constexpr int appelsScriptes = EXHAUSTIF_APPELS;
constexpr int observateursScriptes = 2;  // A and B; C enters only by assignment
constexpr int profondeurMax = 3;

long long blocsEnUsage()
{
    return allocations::faites() - allocations::liberees();
}

constexpr std::array<int, 3> cibles{0, 1, nul};
constexpr std::array<const char*, nbIdentites> noms{"A", "B", "C", "null", "unknown"};

// Registering or removing A, B or the null pointer.
void ajouterInscriptions(std::vector<Action>& possibles)
{
    for (const Geste geste : {Geste::Enregistrer, Geste::Supprimer}) {
        std::transform(cibles.begin(), cibles.end(), std::back_inserter(possibles),
                       [geste](int cible) {
                           return Action{geste, cible, 0, 0.0};
                       });
    }
}

// At the top level: register or remove A, B or the null pointer, set the
// temperature, copy the subject (the copy notifies once), assign it the
// other subject.
std::vector<Action> operationsPossibles()
{
    std::vector<Action> possibles;
    ajouterInscriptions(possibles);
    possibles.push_back({Geste::Regler, 0, 0, 0.0});
    possibles.push_back({Geste::Copier, 0, 0, 0.0});
    possibles.push_back({Geste::Affecter, 0, 0, 0.0});
    return possibles;
}

// From inside actualiser: nothing, register or remove A, B or the null
// pointer (so itself or the other), set the humidity in a nested pass,
// letting through or catching what it throws, throw, assign the subject the
// other one or the other one the subject. A caught exception lets the outer
// pass go on, standing on entries that the nested pass emptied.
std::vector<Action> reactionsPossibles()
{
    std::vector<Action> possibles{{Geste::Rien, 0, 0, 0.0}};
    ajouterInscriptions(possibles);
    possibles.push_back({Geste::Regler, 0, 1, 0.0});
    possibles.push_back({Geste::ReglerGarde, 0, 1, 0.0});
    possibles.push_back({Geste::Lancer, 0, 0, 0.0});
    possibles.push_back({Geste::Affecter, 0, 0, 0.0});
    possibles.push_back({Geste::AffecterAutre, 0, 0, 0.0});
    return possibles;
}

std::string decrire(const Action& action)
{
    constexpr std::array<const char*, 10> gestes{"nothing",
                                                 "register",
                                                 "remove",
                                                 "set",
                                                 "guarded set",
                                                 "throw",
                                                 "copy",
                                                 "assign",
                                                 "assign to the other",
                                                 "assign to itself"};
    std::string texte = gestes.at(static_cast<std::size_t>(action.geste));
    if (action.geste == Geste::Enregistrer || action.geste == Geste::Supprimer) {
        texte += std::string(" ") + noms.at(static_cast<std::size_t>(action.cible));
    }
    return texte;
}

std::string decrire(const Programme& programme)
{
    std::ostringstream texte;
    for (std::size_t i = 0; i < observateursScriptes; ++i) {
        texte << noms.at(i) << " on its calls:";
        for (const Reaction& reaction : programme.scripts.at(i)) {
            texte << ' ' << reaction.appel << ": " << decrire(reaction.action) << ';';
        }
        texte << '\n';
    }
    texte << "operations:";
    for (const Action& operation : programme.operations) {
        texte << ' ' << decrire(operation) << ';';
    }
    return texte.str();
}

// Plays the program on S, and raises each scripted observer's count of
// calls that played their scripts to what this run reached.
template <class S>
std::vector<Ligne> jouer(const Programme& programme,
                         std::array<int, observateursScriptes>& appelsJoues)
{
    Banc<S> banc(programme);
    std::vector<Ligne> trace = banc.jouer();
    for (std::size_t i = 0; i < appelsJoues.size(); ++i) {
        appelsJoues.at(i) = std::max(appelsJoues.at(i), banc.appelsJoues(static_cast<int>(i)));
    }
    return trace;
}

TEST(DonneesMeteoExhaustif, EveryProgramWithinTheBoundBehavesAsTheModel)
{
    const std::vector<Action> operations = operationsPossibles();
    const std::vector<Action> reactions = reactionsPossibles();
    constexpr int nbReactions = observateursScriptes * appelsScriptes;

    Programme programme;
    programme.profondeurMax = profondeurMax;
    programme.blocsEnUsage = blocsEnUsage;
    for (std::size_t i = 0; i < observateursScriptes; ++i) {
        for (int appel = 1; appel <= appelsScriptes; ++appel) {
            programme.scripts.at(i).push_back({appel, {}});
        }
    }
    programme.operations.resize(nbOperations);

    // Each program is a number written in two bases: one digit per scripted
    // call, the lowest, then one per top-level operation. A scripted call
    // that no run reached, while the digits above it held, leaves those runs
    // the same whatever its reaction: its other values are skipped.
    std::vector<std::size_t> chiffres(nbReactions + nbOperations, 0);
    std::vector<bool> atteint(nbReactions, false);
    long long joues = 0;
    int echecs = 0;
    bool fini = false;
    while (!fini && echecs < 3) {
        for (std::size_t i = 0; i < nbReactions; ++i) {
            Reaction& reaction = programme.scripts.at(i / appelsScriptes).at(i % appelsScriptes);
            reaction.action = reactions.at(chiffres[i]);
            // Each nested setter sets a value of its own.
            reaction.action.valeur = 100.0 + static_cast<double>(i);
        }
        for (std::size_t i = 0; i < nbOperations; ++i) {
            programme.operations[i] = operations.at(chiffres[nbReactions + i]);
            programme.operations[i].valeur = 10.0 * static_cast<double>(i + 1);
        }

        // One bench at a time: the real one counts the blocks in use.
        std::array<int, observateursScriptes> appelsJoues{};
        const std::vector<Ligne> reelle = jouer<Reel>(programme, appelsJoues);
        const std::vector<Ligne> modele = jouer<Modele>(programme, appelsJoues);
        if (!(reelle == modele)) {
            ++echecs;
            std::size_t ligne = 0;
            while (ligne < reelle.size() && ligne < modele.size() &&
                   reelle[ligne] == modele[ligne]) {
                ++ligne;
            }
            ADD_FAILURE() << "the subject departs from the model at line " << ligne
                          << " of the trace, in\n"
                          << decrire(programme);
        }
        ++joues;
        for (std::size_t i = 0; i < nbReactions; ++i) {
            const int qui = static_cast<int>(i / appelsScriptes);
            const int appel = static_cast<int>(i % appelsScriptes) + 1;
            if (appelsJoues.at(static_cast<std::size_t>(qui)) >= appel) {
                atteint[i] = true;
            }
        }

        // The next number.
        fini = true;
        for (std::size_t i = 0; i < chiffres.size(); ++i) {
            const bool reaction = i < nbReactions;
            const std::size_t base = reaction ? reactions.size() : operations.size();
            if ((!reaction || atteint[i]) && ++chiffres[i] < base) {
                if (reaction) {
                    atteint[i] = false;
                }
                fini = false;
                break;
            }
            chiffres[i] = 0;
            if (reaction) {
                atteint[i] = false;
            }
        }
    }
    long long distincts = 1;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        distincts *= static_cast<long long>(i < nbReactions ? reactions.size() : operations.size());
    }
    std::cout << "played " << joues << " runs for " << distincts << " distinct programs\n";
}

}  // namespace
