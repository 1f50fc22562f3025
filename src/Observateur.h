// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_OBSERVATEUR_H
#define STATIONMETEO_OBSERVATEUR_H

#include "Attributs.h"

// Something that is told the three current readings at every notification of
// the subject it is registered with. Its identity for the subject is the
// Observateur* value it was registered with.
class STATIONMETEO_EXPORTE Observateur {
public:
    // Copyable as a base, publicly, as a class without a destructor of its
    // own would be; declared because the destructor is, which leaves the
    // implicit copies deprecated. No move is declared: a move copies.
    Observateur() = default;
    Observateur(const Observateur&) = default;
    Observateur& operator=(const Observateur&) = default;

    virtual void actualiser(double temperature, double humidite, double pression) = 0;
    // An observer may be owned, and destroyed, through this interface. After
    // the operation, so that actualiser keeps the first slot of the table.
    virtual ~Observateur() = default;
};

#endif
