// A program of someone else's, linked from the delivered object modules.
#include "AffichageConditions.h"
#include "AffichageStatistiques.h"
#include "DonneesMeteo.h"

int main()
{
    DonneesMeteo donneesMeteo;
    AffichageConditions conditions(&donneesMeteo);
    AffichageStatistiques statistiques(&donneesMeteo);
    donneesMeteo.setPression(1013.25);
    conditions.afficher();
    statistiques.afficher();
    return 0;
}
