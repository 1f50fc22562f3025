// SPDX-License-Identifier: MIT
#ifndef AFFICHAGE_H
#define AFFICHAGE_H

// Something that writes its current content to standard output on request.
class Affichage {
public:
    virtual void afficher() = 0;
    // After the operation, so that it keeps the first slot of the table.
    virtual ~Affichage() = default;
};

#endif
