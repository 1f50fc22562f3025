#include "Limite.h"

void Limite::actualiserMesures()
{
    notifierObservateurs();
}
