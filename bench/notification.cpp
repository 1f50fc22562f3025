// SPDX-License-Identifier: MIT
// Notification, registration and removal costs of DonneesMeteo, side by side
// with the least a subject of its design can do, with bare loops over a
// list and a vector and with signal/slot libraries.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "../tests/support/Allocations.h"
#include "Recepteur.h"
#include "Variantes.h"

namespace {

constexpr std::int64_t lot = 1000;

// One pass telling N observers; reported per observer told.
template <class Variante> void Notification(benchmark::State& state)
{
    const auto nombre = static_cast<std::size_t>(state.range(0));
    recepteurs::preparer(nombre);
    Variante variante;
    for (std::size_t i = 0; i < nombre; ++i) {
        variante.enregistrer(recepteurs::at(i));
    }
    double temperature = 0.0;
    const long long avant = allocations::faites();
    for (auto _ : state) {
        variante.regler(temperature);
        temperature += 1.0;
    }
    const long long allocations = allocations::faites() - avant;
    benchmark::DoNotOptimize(recepteurs::total());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["allocations_par_passe"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Appending one observer, in batches into a new subject; with garder, the
// program keeps every handle, as one that disconnects later must: a
// library's handle may allocate too.
template <class Variante, bool garder> void enregistrer(benchmark::State& state)
{
    recepteurs::preparer(lot);
    std::vector<typename Variante::Jeton> jetons;
    jetons.reserve(garder ? lot : 0);
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto variante = std::make_unique<Variante>();
        state.ResumeTiming();
        const long long avant = allocations::faites();
        for (std::int64_t i = 0; i < lot; ++i) {
            auto jeton = variante->enregistrer(recepteurs::at(static_cast<std::size_t>(i)));
            if constexpr (garder) {
                jetons.push_back(std::move(jeton));
            }
        }
        allocations += allocations::faites() - avant;
        state.PauseTiming();
        jetons.clear();
        variante.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lot);
    state.counters["allocations_par_enregistrement"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * lot);
}

template <class Variante> void Enregistrement(benchmark::State& state)
{
    enregistrer<Variante, false>(state);
}

template <class Variante> void EnregistrementGarde(benchmark::State& state)
{
    enregistrer<Variante, true>(state);
}

// Removing the last of N observers, then registering it again.
template <class Variante> void Suppression(benchmark::State& state)
{
    const auto nombre = static_cast<std::size_t>(state.range(0));
    recepteurs::preparer(nombre);
    Variante variante;
    typename Variante::Jeton jeton{};
    for (std::size_t i = 0; i < nombre; ++i) {
        jeton = variante.enregistrer(recepteurs::at(i));
    }
    for (auto _ : state) {
        variante.supprimer(jeton);
        jeton = variante.enregistrer(recepteurs::at(nombre - 1));
    }
    state.SetItemsProcessed(state.iterations());
}

void tailles(benchmark::internal::Benchmark* benchmark)
{
    for (const std::int64_t nombre : {1, 10, 100, 1000, 100000}) {
        benchmark->Arg(nombre);
    }
}

}  // namespace

#define STATION_VARIANTE(Variante)                                                                 \
    BENCHMARK_TEMPLATE(Notification, Variante)->Apply(tailles);                                    \
    BENCHMARK_TEMPLATE(Enregistrement, Variante);                                                  \
    BENCHMARK_TEMPLATE(EnregistrementGarde, Variante);                                             \
    BENCHMARK_TEMPLATE(Suppression, Variante)->Apply(tailles)

STATION_VARIANTE(Station);
STATION_VARIANTE(Limite);
STATION_VARIANTE(ListeNue);
STATION_VARIANTE(VecteurNu);
#ifdef STATION_BOOST
STATION_VARIANTE(Signals2);
#endif
#ifdef STATION_SIGC
STATION_VARIANTE(Sigc);
#endif
#ifdef STATION_QT
STATION_VARIANTE(SignauxQt);
#endif

BENCHMARK_MAIN();
