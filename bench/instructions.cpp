// SPDX-License-Identifier: MIT
// Runs passes of one variant, for valgrind --tool=callgrind to count the
// instructions of `mesurer` alone: instructionsParObservateur = Ir / (passes * N).
// StationApresRetrait is DonneesMeteo after a pass in which an observer
// removed itself; Remous, one observer that registers and removes another
// N times inside each pass.
//   instructions VARIANTE N PASSES
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <type_traits>

#include "Recepteur.h"
#include "Variantes.h"

namespace {

template <class Variante> __attribute__((noinline)) void mesurer(Variante& variante, int passes)
{
    for (int passe = 0; passe < passes; ++passe) {
        variante.regler(static_cast<double>(passe));
    }
}

// Removes itself from the subject on its first call.
class Partant final : public Observateur {
public:
    explicit Partant(Station& sujet) : station(sujet) {}
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        station.supprimer(this);
    }

private:
    Station& station;
};

// Registers and removes another observer `fois` times from inside one call.
class Remous final : public Observateur {
public:
    Remous(Station& sujet, Observateur* autre, std::size_t nombre)
        : station(sujet), observateur(autre), fois(nombre)
    {
    }
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        for (std::size_t i = 0; i < fois; ++i) {
            station.enregistrer(observateur);
            station.supprimer(observateur);
        }
    }

private:
    Station& station;
    Observateur* observateur;
    std::size_t fois;
};

template <class Variante> int executer(std::size_t nombre, int passes, bool apresRetrait = false)
{
    recepteurs::preparer(nombre);
    Variante variante;
    for (std::size_t i = 0; i < nombre; ++i) {
        variante.enregistrer(recepteurs::at(i));
    }
    if constexpr (std::is_same_v<Variante, Station>) {
        // One pass in which an observer removed itself, before the passes
        // measured: they must cost what they cost before it.
        if (apresRetrait) {
            Partant partant(variante);
            variante.enregistrer(&partant);
            variante.regler(-1.0);
        }
    }
    mesurer(variante, passes);
    return recepteurs::total() == -1.0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: instructions VARIANTE N PASSES\n";
        return 2;
    }
    const char* variante = argv[1];
    const auto nombre = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    const int passes = std::atoi(argv[3]);
    if (std::strcmp(variante, "Station") == 0) {
        return executer<Station>(nombre, passes);
    }
    if (std::strcmp(variante, "StationApresRetrait") == 0) {
        return executer<Station>(nombre, passes, true);
    }
    if (std::strcmp(variante, "Remous") == 0) {
        // N is the number of registrations and removals in each pass.
        recepteurs::preparer(1);
        Station station;
        Remous remous(station, recepteurs::at(0), nombre);
        station.enregistrer(&remous);
        mesurer(station, passes);
        return 0;
    }
    if (std::strcmp(variante, "Limite") == 0) {
        return executer<Limite>(nombre, passes);
    }
    if (std::strcmp(variante, "ListeNue") == 0) {
        return executer<ListeNue>(nombre, passes);
    }
    if (std::strcmp(variante, "VecteurNu") == 0) {
        return executer<VecteurNu>(nombre, passes);
    }
#ifdef STATION_BOOST
    if (std::strcmp(variante, "Signals2") == 0) {
        return executer<Signals2>(nombre, passes);
    }
#endif
#ifdef STATION_SIGC
    if (std::strcmp(variante, "Sigc") == 0) {
        return executer<Sigc>(nombre, passes);
    }
#endif
#ifdef STATION_QT
    if (std::strcmp(variante, "SignauxQt") == 0) {
        return executer<SignauxQt>(nombre, passes);
    }
#endif
    std::cerr << "instructions: unknown variant " << variante << '\n';
    return 2;
}
