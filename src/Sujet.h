// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_SUJET_H
#define STATIONMETEO_SUJET_H

#include "Attributs.h"

class Observateur;

// Something that observers register with and that tells every registered
// observer, in registration order, the current readings.
//
// A subject is never deleted through this interface: the destructor is
// protected, so that such a delete does not compile, and not virtual, so
// that the three operations keep the first three slots of every subject's
// dispatch table.
class STATIONMETEO_EXPORTE Sujet {
public:
    // Copyable as a base, publicly, as a class without a destructor of its
    // own would be; declared because the destructor is, which leaves the
    // implicit copies deprecated. No move is declared: a move copies.
    Sujet() = default;
    Sujet(const Sujet&) = default;
    Sujet& operator=(const Sujet&) = default;

    virtual void enregistrerObservateur(Observateur* observateur) = 0;
    virtual void supprimerObservateur(Observateur* observateur) = 0;
    virtual void notifierObservateurs() = 0;

protected:
    ~Sujet() = default;
};

#endif
