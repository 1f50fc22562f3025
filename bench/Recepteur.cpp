// SPDX-License-Identifier: MIT
#include "Recepteur.h"

#include <numeric>
#include <vector>

namespace {

// Keeps only the latest readings: each call overwrites the three fields, so somme() reflects the
// last pass alone.
class Recepteur final : public Observateur {
public:
    void actualiser(double nouvelleTemperature, double nouvelleHumidite,
                    double nouvellePression) override
    {
        temperature = nouvelleTemperature;
        humidite = nouvelleHumidite;
        pression = nouvellePression;
    }
    double somme() const { return temperature + humidite + pression; }

private:
    double temperature = 0.0;
    double humidite = 0.0;
    double pression = 0.0;
};

// The one value that every Cumulateur adds into.
double cumul = 0.0;

class Cumulateur final : public Observateur {
public:
    void actualiser(double nouvelleTemperature, double /*humidite*/, double /*pression*/) override
    {
        // Needs the sum left by the previous call, whichever Cumulateur made it, so consecutive
        // calls cannot overlap freely.
        cumul += nouvelleTemperature;
    }
};

std::vector<Recepteur>& pool()
{
    static std::vector<Recepteur> recepteurs;
    return recepteurs;
}

std::vector<Cumulateur>& cumulateurs()
{
    static std::vector<Cumulateur> chaine;
    return chaine;
}

recepteurs::Sorte sorteEnCours = recepteurs::Sorte::Stockage;

}  // namespace

namespace recepteurs {

// Destroys the observers of both kinds first, so pointers obtained earlier from at() dangle and
// must no longer be registered anywhere.
void preparer(std::size_t nombre, Sorte sorte)
{
    sorteEnCours = sorte;
    pool().clear();
    cumulateurs().clear();
    if (sorte == Sorte::Stockage) {
        pool().assign(nombre, Recepteur());
    } else {
        cumulateurs().assign(nombre, Cumulateur());
    }
}

Observateur* at(std::size_t indice)
{
    // Follows the kind last prepared; the vector's at() throws std::out_of_range when indice
    // reaches nombre.
    if (sorteEnCours == Sorte::Chaine) {
        return &cumulateurs().at(indice);
    }
    return &pool().at(indice);
}

double total()
{
    // Starting from cumul covers both kinds: two Recepteur told (5, 0, 0) with cumul at 0 give 10;
    // after a Chaine preparation the pool is empty and cumul alone is returned.
    return std::accumulate(
        pool().begin(), pool().end(), cumul,
        [](double somme, const Recepteur& recepteur) { return somme + recepteur.somme(); });
}

}  // namespace recepteurs
