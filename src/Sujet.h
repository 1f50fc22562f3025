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

protected:
    // Not virtual and not public: nothing is destroyed through this
    // interface, and a delete through it does not compile.
    ~Sujet() = default;
};

#endif
