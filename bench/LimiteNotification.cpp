// SPDX-License-Identifier: MIT
#include "Limite.h"

// Calls observers in registration order; none may remove itself meanwhile, since ++entree needs
// its node.
void Limite::notifierObservateurs()
{
    for (auto entree = observateurs.begin(); entree != observateurs.end(); ++entree) {
        (*entree)->actualiser(temperature, humidite, pression);
    }
}
