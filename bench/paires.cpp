// SPDX-License-Identifier: MIT
// Times DonneesMeteo against the limit in pairs: a short batch of passes of
// one, then of the other, over and over, so that both meet the same moments
// of a machine whose speed wanders. Prints, for each N, the median of the
// pairs' time ratios.
//   paires PAIRES station|limite [stockage|chaine] [DECALAGE] [ECART]
// station or limite: which of the two builds its list first; the observers
// store the readings (stockage, by default) or add the temperature into one
// value (chaine). Where data lands modulo 4096 bytes may weigh on a walk whose
// calls store: a processor first tells a load from an earlier store by the
// address's low 12 bits. So both objects stand DECALAGE bytes into a page
// of their own (0 by default), and the second list's first node at the
// first's address modulo 4096, plus ECART bytes (0 by default; a multiple
// of 32, the heap's step for a node).
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

#include "Recepteur.h"
#include "Variantes.h"

namespace {

// What a list allocates for one node: two links and the entry.
constexpr std::size_t taille = 3 * sizeof(void*);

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

// Room for an object at a chosen place in a page of its own.
template <class T> class Page {
public:
    explicit Page(std::size_t decalage) : objet(::new (&octets.at(decalage)) T) {}
    ~Page() { objet->~T(); }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    Page(Page&&) = delete;
    Page& operator=(Page&&) = delete;
    T& operator*() const { return *objet; }

private:
    alignas(4096) std::array<unsigned char, 2 * 4096> octets{};
    T* objet;
};

// Where the next node of a list will land: the allocator gives a block
// just released back first (glibc does).
std::uintptr_t prochainNoeud()
{
    void* const essai = ::operator new(taille);
    // Only the address's value is wanted, modulo a page.
    const auto adresse = reinterpret_cast<std::uintptr_t>(essai);  // NOLINT(*-reinterpret-cast)
    ::operator delete(essai);
    return adresse;
}

// Takes blocks of a node's size until the next one lands at `cible` modulo
// 4096, or gives up after a page's worth; they are kept in `cales`.
void placerProchainNoeud(std::uintptr_t cible, std::vector<void*>& cales)
{
    while (cales.size() < cales.capacity() && (prochainNoeud() - cible) % 4096 != 0) {
        cales.push_back(::operator new(taille));
    }
}

void comparer(std::size_t nombre, int paires, bool stationDAbord, recepteurs::Sorte sorte,
              std::size_t decalage, std::size_t ecart)
{
    if (nombre == 0) {
        return;  // nothing to tell
    }
    recepteurs::preparer(nombre, sorte);
    // On the free store, which gives the alignment asked for since C++17.
    const auto pageStation = std::make_unique<Page<Station>>(decalage);
    const auto pageLimite = std::make_unique<Page<Limite>>(decalage);
    Station& station = **pageStation;
    Limite& limite = **pageLimite;
    // Each list in one piece, the one built first lower in the heap, both
    // at one place modulo 4096 (ECART apart); run.sh runs both orders.
    std::vector<void*> cales;
    cales.reserve(4096 / 16);
    const std::uintptr_t premier = prochainNoeud();
    for (int tour = 0; tour < 2; ++tour) {
        if (tour == 1) {
            placerProchainNoeud(premier + ecart, cales);
        }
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
    for (void* cale : cales) {
        ::operator delete(cale);
    }
    std::cout << nombre << ' ' << std::fixed << std::setprecision(4) << *milieu << '\n'
              << std::defaultfloat;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 6) {
        std::cerr << "usage: paires PAIRES station|limite [stockage|chaine] [DECALAGE] [ECART]\n";
        return 2;
    }
    const int paires = std::atoi(argv[1]);
    const bool stationDAbord = std::strcmp(argv[2], "station") == 0;
    const auto sorte = argc > 3 && std::strcmp(argv[3], "chaine") == 0
                           ? recepteurs::Sorte::Chaine
                           : recepteurs::Sorte::Stockage;
    const auto decalage =
        argc > 4 ? static_cast<std::size_t>(std::strtoul(argv[4], nullptr, 10)) % 4096 : 0U;
    const auto ecart =
        argc > 5 ? static_cast<std::size_t>(std::strtoul(argv[5], nullptr, 10)) % 4096 : 0U;
    for (const std::size_t nombre : {1U, 10U, 100U, 1000U, 100000U}) {
        comparer(nombre, paires, stationDAbord, sorte, decalage, ecart);
    }
    // What the observers hold, so that their work is kept.
    return recepteurs::total() == -1.0 ? 1 : 0;
}
