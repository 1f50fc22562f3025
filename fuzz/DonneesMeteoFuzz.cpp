// SPDX-License-Identifier: MIT
// Differential fuzzer for the subject: the input decodes into a program of
// registrations and removals (of known observers, the null pointer and one
// never registered), readings, copies, assignments both ways and to itself,
// and into scripts that observers play from inside actualiser: the same, and
// setting a reading in a nested pass, guarded or not, or throwing. The program
// runs on DonneesMeteo and on the model of the live-list rules; the two traces
// must match: the notifications to the bit, and after every operation the
// entries held, counted at the allocator.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Entrees.h"
#include "support/Allocations.h"
#include "support/ListeVivante.h"

namespace {

using namespace listeVivante;

constexpr int appelsScriptes = 6;
constexpr std::size_t operationsMax = 64;

Action lireAction(FuzzedDataProvider& donnees)
{
    Action action;
    action.geste =
        static_cast<Geste>(donnees.ConsumeIntegralInRange(0, static_cast<int>(Geste::AffecterSoi)));
    // A registration names a known observer or the null pointer; a removal
    // may also name the one never registered.
    const bool enregistrement = action.geste == Geste::Enregistrer;
    action.cible = donnees.ConsumeIntegralInRange(0, enregistrement ? nul : inconnu);
    action.grandeur = donnees.ConsumeIntegralInRange(0, 2);
    if (action.geste == Geste::Regler || action.geste == Geste::ReglerGarde) {
        action.valeur = lireDouble(donnees);
    }
    return action;
}

long long blocsEnUsage()
{
    return allocations::faites() - allocations::liberees();
}

Programme decoder(FuzzedDataProvider& donnees)
{
    Programme programme;
    programme.blocsEnUsage = blocsEnUsage;
    for (auto& script : programme.scripts) {
        const int nb = donnees.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < nb; ++i) {
            const int appel = donnees.ConsumeIntegralInRange(1, appelsScriptes);
            script.push_back({appel, lireAction(donnees)});
        }
    }
    while (donnees.remaining_bytes() > 0 && programme.operations.size() < operationsMax) {
        programme.operations.push_back(lireAction(donnees));
    }
    return programme;
}

void signaler(const std::vector<Ligne>& reelle, const std::vector<Ligne>& modele)
{
    std::fprintf(stderr, "traces differ (subject %zu lines, model %zu lines)\n", reelle.size(),
                 modele.size());
    for (std::size_t i = 0; i < reelle.size() || i < modele.size(); ++i) {
        const auto ecrire = [i](const char* qui, const std::vector<Ligne>& trace) {
            if (i < trace.size()) {
                const Ligne& ligne = trace[i];
                std::fprintf(stderr,
                             "  %s %zu: kind %d, who %d, by %d, bits %016llx %016llx %016llx\n",
                             qui, i, ligne.genre, ligne.qui, ligne.par,
                             static_cast<unsigned long long>(ligne.bits[0]),
                             static_cast<unsigned long long>(ligne.bits[1]),
                             static_cast<unsigned long long>(ligne.bits[2]));
            }
        };
        ecrire("subject", reelle);
        ecrire("model  ", modele);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    const Programme programme = decoder(donnees);
    const std::vector<Ligne> reelle = Banc<Reel>(programme).jouer();
    const std::vector<Ligne> modele = Banc<Modele>(programme).jouer();
    if (!(reelle == modele)) {
        signaler(reelle, modele);
        std::abort();
    }
    return 0;
}
