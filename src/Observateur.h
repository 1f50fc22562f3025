// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_OBSERVATEUR_H
#define STATIONMETEO_OBSERVATEUR_H

// Something that is told the three current readings at every notification of
// the subject it is registered with. Its identity for the subject is the
// Observateur* value it was registered with.
class __attribute__((visibility("default"))) Observateur {
public:
    virtual void actualiser(double temperature, double humidite, double pression) = 0;
    // An observer may be owned, and destroyed, through this interface. After
    // the operation, so that actualiser keeps the first slot of the table.
    virtual ~Observateur() = default;
};

#endif
