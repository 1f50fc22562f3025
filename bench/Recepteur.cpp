// SPDX-License-Identifier: MIT
#include "Recepteur.h"

#include <numeric>
#include <vector>

namespace {

// Keeps one shared pool of observers that hold the last readings they were given, and sums them on
// demand. preparer replaces the whole pool, so pointers obtained earlier from at are no longer
// valid.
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

std::vector<Recepteur>& pool()
{
    static std::vector<Recepteur> recepteurs;
    return recepteurs;
}

}  // namespace

namespace recepteurs {

void preparer(std::size_t nombre)
{
    pool().assign(nombre, Recepteur());
}

Observateur* at(std::size_t indice)
{
    // Throws std::out_of_range unless indice is below the prepared count.
    return &pool().at(indice);
}

double total()
{
    // An empty pool gives 0.0; one observer holding 10, 70 and 70 gives 150.
    return std::accumulate(
        pool().begin(), pool().end(), 0.0,
        [](double somme, const Recepteur& recepteur) { return somme + recepteur.somme(); });
}

}  // namespace recepteurs
