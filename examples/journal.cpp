// SPDX-License-Identifier: MIT
// An observer of one's own next to one of the station's displays.
#include <iostream>
#include <memory>

#include <stationMeteo/AffichageConditions.h>
#include <stationMeteo/DonneesMeteo.h>
#include <stationMeteo/Observateur.h>

class Journal : public Observateur {
public:
    void actualiser(double temperature, double humidite, double pression) override
    {
        std::cout << temperature << ' ' << humidite << ' ' << pression << '\n';
    }
};

int main()
{
    DonneesMeteo donneesMeteo;
    const std::unique_ptr<Observateur> journal = std::make_unique<Journal>();
    donneesMeteo.enregistrerObservateur(journal.get());
    AffichageConditions conditions = &donneesMeteo;
    donneesMeteo.setTemperature(21.5);  // prints 21.5 0 0
    donneesMeteo.supprimerObservateur(journal.get());
    donneesMeteo.setHumidite(40);  // prints nothing
    conditions.afficher();         // prints T=21.5;  H=40;  P=0
}
