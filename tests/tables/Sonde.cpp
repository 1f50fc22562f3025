// SPDX-License-Identifier: MIT
// The plainest realisation of Observateur, whose table is the interface's
// own as every observer inherits it.
#include "Observateur.h"

class Sonde final : public Observateur {
public:
    void actualiser(double temperature, double humidite, double pression) override;
};

void Sonde::actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) {}
