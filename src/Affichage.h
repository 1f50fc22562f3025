#ifndef AFFICHAGE_H
#define AFFICHAGE_H

// Something that writes its current content to standard output on request.
class Affichage {
public:
    virtual void afficher() = 0;

protected:
    // Not virtual and not public: nothing is destroyed through this
    // interface, and a delete through it does not compile.
    ~Affichage() = default;
};

#endif
