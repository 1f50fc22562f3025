// SPDX-License-Identifier: MIT
// Runs passes of one variant, for valgrind --tool=callgrind to count the
// instructions of `mesurer` alone: instructionsParObservateur = Ir / (passes * N).
// StationApresRetrait is DonneesMeteo after a pass in which an observer
// removed itself; StationCopieEnPasse, the first pass of a copy made during
// a pass that had removed an observer, and StationPremierePasse, the first
// pass of a new subject, each taken PASSES times afresh (against
// LimitePremierePasse, the same of the limit); StationRetraitInconnu
// and LimiteRetraitInconnu, passes in which one more observer removes one
// that is not registered (the removal itself not counted); Remous, one
// observer that registers and removes another N times inside each pass;
// Departs<VARIANTE> (VARIANTE one of Station, Signals2, Sigc, SignauxQt),
// N observers that each remove themselves, through their own handle, when
// first told, counted over that pass and the next one (where a library
// may finish its cleaning), PASSES times afresh; StationDepartsHorsPasse,
// the same N removals made one after the other outside a pass.
//   instructions VARIANTE N PASSES
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

// What an observer does in a pass that is not the pass's own cost; callgrind
// stops counting inside it.
template <class Variante>
__attribute__((noinline)) void horsMesure(Variante& variante, Observateur* observateur)
{
    variante.supprimer(observateur);
}

// Removes itself, then copies the subject, on its first call.
class Copieur final : public Observateur {
public:
    Copieur(Station& sujet, std::optional<Station>& laCopie) : station(sujet), copie(laCopie) {}
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        station.supprimer(this);
        copie.emplace(station);
    }

private:
    Station& station;
    std::optional<Station>& copie;
};

// Removes, at every call, an observer that is not registered.
template <class Variante> class Etranger final : public Observateur {
public:
    explicit Etranger(Variante& sujet) : variante(sujet) {}
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        horsMesure(variante, &inconnu);
    }

private:
    class Inconnu final : public Observateur {
    public:
        void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
        {
        }
    };
    Variante& variante;
    Inconnu inconnu;
};

template <class Variante> void enregistrerRecepteurs(Variante& variante, std::size_t nombre)
{
    for (std::size_t i = 0; i < nombre; ++i) {
        variante.enregistrer(recepteurs::at(i));
    }
}

// The first pass of a new subject (or limit), or of a copy made during a
// pass that had removed an observer, PASSES times: a pass that walks the
// list twice only once shows there.
template <class Variante> int premieresPasses(std::size_t nombre, int passes, bool copie = false)
{
    recepteurs::preparer(nombre);
    for (int fois = 0; fois < passes; ++fois) {
        Variante variante;
        enregistrerRecepteurs(variante, nombre);
        if constexpr (std::is_same_v<Variante, Station>) {
            if (copie) {
                std::optional<Station> laCopie;
                Copieur copieur(variante, laCopie);
                variante.enregistrer(&copieur);
                variante.regler(-1.0);
                mesurer(*laCopie, 1);
                continue;
            }
        }
        mesurer(variante, 1);
    }
    return recepteurs::total() == -1.0 ? 1 : 0;
}

template <class Variante> int retraitInconnu(std::size_t nombre, int passes)
{
    recepteurs::preparer(nombre);
    Variante variante;
    enregistrerRecepteurs(variante, nombre);
    Etranger<Variante> etranger(variante);
    variante.enregistrer(&etranger);
    mesurer(variante, passes);
    return recepteurs::total() == -1.0 ? 1 : 0;
}

// Removes itself, through the handle it was registered with, when first told.
template <class Variante> class Depart final : public Observateur {
public:
    explicit Depart(Variante& sujet) : variante(sujet) {}
    void inscrire() { jeton = variante.enregistrer(this); }
    void retirer() { variante.supprimer(jeton); }
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        if (!parti) {
            parti = true;
            variante.supprimer(jeton);
        }
    }

private:
    Variante& variante;
    typename Variante::Jeton jeton{};
    bool parti = false;
};

template <class Partants> __attribute__((noinline)) void retirerTous(Partants& partants)
{
    for (auto& partant : partants) {
        partant->retirer();
    }
}

// N observers that each leave in one pass, or, hors, one after the other
// outside any pass (then callgrind counts `retirerTous`).
template <class Variante> int departs(std::size_t nombre, int passes, bool hors = false)
{
    for (int fois = 0; fois < passes; ++fois) {
        Variante variante;
        std::vector<std::unique_ptr<Depart<Variante>>> partants;
        partants.reserve(nombre);
        for (std::size_t i = 0; i < nombre; ++i) {
            partants.push_back(std::make_unique<Depart<Variante>>(variante));
            partants.back()->inscrire();
        }
        if (hors) {
            retirerTous(partants);
        } else {
            mesurer(variante, 2);
        }
    }
    return 0;
}

template <class Variante> int executer(std::size_t nombre, int passes, bool apresRetrait = false)
{
    recepteurs::preparer(nombre);
    Variante variante;
    enregistrerRecepteurs(variante, nombre);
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
    if (std::strcmp(variante, "StationCopieEnPasse") == 0) {
        return premieresPasses<Station>(nombre, passes, true);
    }
    if (std::strcmp(variante, "StationPremierePasse") == 0) {
        return premieresPasses<Station>(nombre, passes);
    }
    if (std::strcmp(variante, "LimitePremierePasse") == 0) {
        return premieresPasses<Limite>(nombre, passes);
    }
    if (std::strcmp(variante, "StationRetraitInconnu") == 0) {
        return retraitInconnu<Station>(nombre, passes);
    }
    if (std::strcmp(variante, "LimiteRetraitInconnu") == 0) {
        return retraitInconnu<Limite>(nombre, passes);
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
    if (std::strcmp(variante, "Departs<Station>") == 0) {
        return departs<Station>(nombre, passes);
    }
    if (std::strcmp(variante, "StationDepartsHorsPasse") == 0) {
        return departs<Station>(nombre, passes, true);
    }
#ifdef STATION_BOOST
    if (std::strcmp(variante, "Departs<Signals2>") == 0) {
        return departs<Signals2>(nombre, passes);
    }
#endif
#ifdef STATION_SIGC
    if (std::strcmp(variante, "Departs<Sigc>") == 0) {
        return departs<Sigc>(nombre, passes);
    }
#endif
#ifdef STATION_QT
    if (std::strcmp(variante, "Departs<SignauxQt>") == 0) {
        return departs<SignauxQt>(nombre, passes);
    }
#endif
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
