// SPDX-License-Identifier: MIT
#ifndef BENCH_LIMITE_H
#define BENCH_LIMITE_H

#include <list>

#include "Observateur.h"

// The least a subject of this design can do: the same three virtual
// functions per pass (setter, actualiserMesures, notifierObservateurs), each
// defined in a unit of its own so that none is inlined into another, then a
// bare loop over a std::list, with no protection against changes during the
// pass.
class __attribute__((visibility("default"))) Limite {
public:
    using Jeton = Observateur*;
    Jeton enregistrer(Observateur* observateur)
    {
        observateurs.push_back(observateur);
        return observateur;
    }
    void supprimer(Jeton observateur) { observateurs.remove(observateur); }
    void regler(double valeur) { setTemperature(valeur); }

    virtual void setTemperature(double temperature);  // LimiteReglage.cpp
    virtual void actualiserMesures();                 // LimiteMesures.cpp
    virtual void notifierObservateurs();              // LimiteNotification.cpp
    virtual ~Limite() = default;

    Limite() = default;
    Limite(const Limite&) = delete;
    Limite& operator=(const Limite&) = delete;
    Limite(Limite&&) = delete;
    Limite& operator=(Limite&&) = delete;

    std::list<Observateur*> observateurs;
    double temperature = 0.0;
    double humidite = 0.0;
    double pression = 0.0;
};

#endif
