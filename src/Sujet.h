// SPDX-License-Identifier: MIT
#ifndef SUJET_H
#define SUJET_H

class Observateur;

// Something that observers register with and that tells every registered
// observer, in registration order, the current readings.
class Sujet {
public:
    virtual void enregistrerObservateur(Observateur* observateur) = 0;
    virtual void supprimerObservateur(Observateur* observateur) = 0;
    virtual void notifierObservateurs() = 0;
    // After the operations, so that they keep the first slots of the table.
    virtual ~Sujet() = default;
};

#endif
