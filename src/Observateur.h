// SPDX-License-Identifier: MIT
#ifndef OBSERVATEUR_H
#define OBSERVATEUR_H

// Something that is told the three current readings at every notification of
// the subject it is registered with. Its identity for the subject is the
// Observateur* value it was registered with.
class Observateur {
public:
    virtual void actualiser(double temperature, double humidite, double pression) = 0;
    // After the operation, so that it keeps the first slot of the table.
    virtual ~Observateur() = default;
};

#endif
