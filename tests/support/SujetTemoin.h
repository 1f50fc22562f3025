// SPDX-License-Identifier: MIT
#ifndef TESTS_SUJETTEMOIN_H
#define TESTS_SUJETTEMOIN_H

#include <array>
#include <vector>

#include "Observateur.h"
#include "Sujet.h"

// A subject that only records what a display asks of it, and that tells the
// observers it holds whatever readings a test gives it.
class SujetTemoin final : public Sujet {
public:
    void enregistrerObservateur(Observateur* observateur) override
    {
        enregistres.push_back(observateur);
        if (lectureAEnregistrement) {
            observateur->actualiser(lecture[0], lecture[1], lecture[2]);
        }
    }
    void supprimerObservateur(Observateur* observateur) override
    {
        supprimes.push_back(observateur);
    }
    void notifierObservateurs() override
    {
        for (Observateur* observateur : enregistres) {
            observateur->actualiser(lecture[0], lecture[1], lecture[2]);
        }
    }

    void notifier(double temperature, double humidite, double pression)
    {
        lecture[0] = temperature;
        lecture[1] = humidite;
        lecture[2] = pression;
        notifierObservateurs();
    }

    std::vector<Observateur*> enregistres;
    std::vector<Observateur*> supprimes;
    // Tells a new observer `lecture` from inside its registration.
    bool lectureAEnregistrement = false;
    std::array<double, 3> lecture{};
};

#endif
