#ifndef AFFICHAGE_H
#define AFFICHAGE_H

// Something that writes its current content to standard output on request.
class Affichage {
public:
    virtual void afficher() = 0;
};

#endif
