// SPDX-License-Identifier: MIT
#include "Limite.h"

// Stores the value before starting the pass, so observers receive the new temperature.
void Limite::setTemperature(double valeur)
{
    temperature = valeur;
    actualiserMesures();
}
