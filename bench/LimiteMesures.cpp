// SPDX-License-Identifier: MIT
#include "Limite.h"

// Passes control from the setter straight on to notifierObservateurs, leaving the readings
// unchanged.
void Limite::actualiserMesures()
{
    notifierObservateurs();
}
