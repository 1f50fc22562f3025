// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_SUJET_H
#define STATIONMETEO_SUJET_H

class Observateur;

// Something that observers register with and that tells every registered
// observer, in registration order, the current readings.
//
// A subject is never deleted through this interface: the destructor is
// protected, so that such a delete does not compile, and not virtual, so
// that the three operations keep the first three slots of every subject's
// dispatch table.
class __attribute__((visibility("default"))) Sujet {
public:
    virtual void enregistrerObservateur(Observateur* observateur) = 0;
    virtual void supprimerObservateur(Observateur* observateur) = 0;
    virtual void notifierObservateurs() = 0;

protected:
    ~Sujet() = default;
};

#endif
