#ifndef AFFICHAGECONDITIONS_H
#define AFFICHAGECONDITIONS_H

#include "Affichage.h"
#include "Observateur.h"

class Sujet;

// The current-conditions display: keeps the readings of the latest
// notification and prints them as one line on request. It registers its
// observer facet with the subject it is given, as the last step of its
// construction (a null subject: it registers nowhere), and unregisters it
// when destroyed, so the subject must outlive the display. A display is tied
// to its registration and so is not copied.
class AffichageConditions final : public Affichage, private Observateur {
public:
    explicit AffichageConditions(Sujet* donneesMeteo);
    ~AffichageConditions();
    AffichageConditions(const AffichageConditions&) = delete;
    AffichageConditions& operator=(const AffichageConditions&) = delete;
    AffichageConditions(AffichageConditions&&) = delete;
    AffichageConditions& operator=(AffichageConditions&&) = delete;

    void afficher() override;

private:
    void actualiser(double temperature, double humidite, double pression) override;

    Sujet* donneesMeteo = nullptr;
    double temperature = 0.0;
    double humidite = 0.0;
    double pression = 0.0;
};

#endif
