// SPDX-License-Identifier: MIT
// An observer of two subjects. The call does not say which subject made it,
// so the observer registers one small observer per subject, each of which
// knows its own.
#include <iostream>

#include <stationMeteo/DonneesMeteo.h>
#include <stationMeteo/Observateur.h>

class Ecart {
public:
    Ecart(Sujet& dedans, Sujet& dehors) : interieur(*this, dedans), exterieur(*this, dehors) {}
    void afficher() const
    {
        std::cout << "inside " << interieur.temperature() << ", outside " << exterieur.temperature()
                  << '\n';
    }

private:
    // Registered with one subject for as long as it lives.
    class Lieu final : public Observateur {
    public:
        Lieu(Ecart& ecart, Sujet& sujet) : de(ecart), observe(sujet)
        {
            observe.enregistrerObservateur(this);
        }
        Lieu(const Lieu&) = delete;
        Lieu& operator=(const Lieu&) = delete;
        ~Lieu() override { observe.supprimerObservateur(this); }
        void actualiser(double dite, double /*humidite*/, double /*pression*/) override
        {
            derniere = dite;
            de.afficher();
        }
        double temperature() const { return derniere; }

    private:
        Ecart& de;
        Sujet& observe;
        double derniere = 0.0;
    };

    Lieu interieur;
    Lieu exterieur;
};

int main()
{
    DonneesMeteo dedans;
    DonneesMeteo dehors;
    Ecart ecart(dedans, dehors);
    dedans.setTemperature(21);  // prints inside 21, outside 0
    dehors.setTemperature(-3);  // prints inside 21, outside -3
    ecart.afficher();           // prints inside 21, outside -3
}
