// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_AFFICHAGE_H
#define STATIONMETEO_AFFICHAGE_H

#include "Attributs.h"

// Something that writes its current content to standard output on request.
//
// A display is never deleted through this interface: the destructor is
// protected, so that such a delete does not compile, and not virtual, so
// that afficher keeps the first slot of every display's dispatch table.
class STATIONMETEO_EXPORTE Affichage {
public:
    // Copyable as a base, publicly, as a class without a destructor of its
    // own would be; declared because the destructor is, which leaves the
    // implicit copies deprecated. No move is declared: a move copies.
    Affichage() = default;
    Affichage(const Affichage&) = default;
    Affichage& operator=(const Affichage&) = default;

    virtual void afficher() = 0;

protected:
    ~Affichage() = default;
};

#endif
