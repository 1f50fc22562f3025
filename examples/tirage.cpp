// SPDX-License-Identifier: MIT
// Push and pull side by side: one observer takes the readings it is told,
// the other reads what it needs from a subject that offers it.
#include <iostream>

#include <stationMeteo/DonneesMeteo.h>
#include <stationMeteo/Observateur.h>

// A subject of one's own that also lets its observers read the temperature.
class StationLisible final : public DonneesMeteo {
public:
    void setTemperature(double valeur) override
    {
        derniere = valeur;  // before the pass that the setter begins
        DonneesMeteo::setTemperature(valeur);
    }
    double temperatureLue() const { return derniere; }

private:
    double derniere = 0.0;
};

// Push: the call brings every reading.
class Pousse final : public Observateur {
public:
    void actualiser(double temperature, double humidite, double pression) override
    {
        std::cout << "pushed " << temperature << ' ' << humidite << ' ' << pression << '\n';
    }
};

// Pull: the call only says that something changed; the observer reads the
// subject, which it must know.
class Tire final : public Observateur {
public:
    explicit Tire(const StationLisible& lue) : station(lue) {}
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override
    {
        std::cout << "pulled " << station.temperatureLue() << '\n';
    }

private:
    const StationLisible& station;
};

int main()
{
    StationLisible station;
    Pousse pousse;
    Tire tire(station);
    station.enregistrerObservateur(&pousse);
    station.enregistrerObservateur(&tire);
    station.setTemperature(21.5);  // prints pushed 21.5 0 0, then pulled 21.5
}
