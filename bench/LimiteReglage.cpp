#include "Limite.h"

void Limite::setTemperature(double temperature)
{
    this->temperature = temperature;
    actualiserMesures();
}
