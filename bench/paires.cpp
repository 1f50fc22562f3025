// SPDX-License-Identifier: MIT
// Times DonneesMeteo against the limit in pairs: a short batch of passes of
// one, then of the other, over and over, so that both meet the same moments
// of a machine whose speed wanders. Prints, for each N, the median of the
// pairs' time ratios.
//   paires PAIRES station|limite   (which of the two builds its list first)
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <vector>

#include "Recepteur.h"
#include "Variantes.h"

namespace {

template <class Variante> double chronometrer(Variante& variante, int passes, double& temperature)
{
    const auto debut = std::chrono::steady_clock::now();
    for (int passe = 0; passe < passes; ++passe) {
        variante.regler(temperature);
        temperature += 1.0;
    }
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    return duree.count();
}

void comparer(std::size_t nombre, int paires, bool stationDAbord)
{
    if (nombre == 0) {
        return;  // nothing to tell
    }
    recepteurs::preparer(nombre);
    Station station;
    Limite limite;
    // Each list in one piece, the one built first lower in the heap: where
    // the nodes land weighs on a walk, so run.sh runs both orders.
    for (int tour = 0; tour < 2; ++tour) {
        for (std::size_t i = 0; i < nombre; ++i) {
            if ((tour == 0) == stationDAbord) {
                station.enregistrer(recepteurs::at(i));
            } else {
                limite.enregistrer(recepteurs::at(i));
            }
        }
    }
    // Some 20 000 observers told per batch: tens of microseconds.
    const int passes = std::max(1, static_cast<int>(20000 / nombre));
    double temperature = 0.0;
    std::vector<double> rapports;
    rapports.reserve(static_cast<std::size_t>(paires));
    for (int paire = 0; paire < paires; ++paire) {
        // Each order half of the time, so that neither always goes first.
        double tStation = 0.0;
        double tLimite = 0.0;
        if (paire % 2 == 0) {
            tStation = chronometrer(station, passes, temperature);
            tLimite = chronometrer(limite, passes, temperature);
        } else {
            tLimite = chronometrer(limite, passes, temperature);
            tStation = chronometrer(station, passes, temperature);
        }
        rapports.push_back(tStation / tLimite);
    }
    const auto milieu = rapports.begin() + static_cast<std::ptrdiff_t>(rapports.size() / 2);
    std::nth_element(rapports.begin(), milieu, rapports.end());
    std::cout << nombre << ' ' << std::fixed << std::setprecision(4) << *milieu << '\n'
              << std::defaultfloat;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: paires PAIRES station|limite\n";
        return 2;
    }
    const int paires = std::atoi(argv[1]);
    const bool stationDAbord = std::strcmp(argv[2], "station") == 0;
    for (const std::size_t nombre : {1U, 10U, 100U, 1000U, 100000U}) {
        comparer(nombre, paires, stationDAbord);
    }
    // What the observers hold, so that their work is kept.
    return recepteurs::total() == -1.0 ? 1 : 0;
}
