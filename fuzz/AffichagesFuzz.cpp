// SPDX-License-Identifier: MIT
// Differential fuzzer for the displays: the input decodes into readings set
// on a subject (any double: NaN, infinities, negative zero, subnormals, huge
// and tiny values) and requests to print, and each display's output must
// match that of a model that follows the display rules on its own and
// formats with snprintf's %g.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "AffichageConditions.h"
#include "AffichageStatistiques.h"
#include "DonneesMeteo.h"
#include "Entrees.h"
#include "support/Sortie.h"

namespace {

std::string format(const char* modele, double valeur)
{
    std::array<char, 64> texte{};
    std::snprintf(texte.data(), texte.size(), modele, valeur);
    return texte.data();
}

// One quantity of the statistics display, as the rules state it.
struct Grandeur {
    char lettre;
    double derniere;
    double min;
    double max;
    double somme = 0.0;
    int nb = 0;

    void lire(double valeur)
    {
        if (valeur == derniere) {
            return;  // equal readings are not counted; NaN is never equal
        }
        derniere = valeur;
        min = valeur < min ? valeur : min;
        max = valeur > max ? valeur : max;
        somme += valeur;
        ++nb;
    }

    std::string ligne() const
    {
        if (nb == 0) {
            return "";
        }
        const std::string l(1, lettre);
        return " " + l + format("=%g", derniere) + ";  " + l + format(" max=%g", max) + ";  " + l +
               format(" min=%g", min) + ";  " + l + format(" moy=%g", somme / nb) + "\n";
    }
};

class Modele {
public:
    void regler(int grandeur, double valeur)
    {
        lecture.at(static_cast<std::size_t>(grandeur)) = valeur;
        for (std::size_t i = 0; i < 3; ++i) {
            grandeurs.at(i).lire(lecture.at(i));
        }
    }
    std::string conditions() const
    {
        return format("T=%g", lecture[0]) + format(";  H=%g", lecture[1]) +
               format(";  P=%g", lecture[2]) + "\n";
    }
    std::string statistiques() const
    {
        return "Statistiques :\n" + grandeurs[0].ligne() + grandeurs[1].ligne() +
               grandeurs[2].ligne();
    }

private:
    std::array<double, 3> lecture{};
    std::array<Grandeur, 3> grandeurs{Grandeur{'T', 0.0, 300.0, -300.0},
                                      Grandeur{'H', 0.0, 100.0, 0.0},
                                      Grandeur{'P', 0.0, 1000000.0, 0.0}};
};

double lireValeur(FuzzedDataProvider& donnees)
{
    static constexpr std::array<double, 12> remarquables{0.0,
                                                         -0.0,
                                                         std::numeric_limits<double>::quiet_NaN(),
                                                         -std::numeric_limits<double>::quiet_NaN(),
                                                         std::numeric_limits<double>::infinity(),
                                                         -std::numeric_limits<double>::infinity(),
                                                         std::numeric_limits<double>::denorm_min(),
                                                         std::numeric_limits<double>::min(),
                                                         std::numeric_limits<double>::max(),
                                                         -std::numeric_limits<double>::max(),
                                                         999999.5,
                                                         0.0001};
    if (donnees.ConsumeBool()) {
        return remarquables.at(donnees.ConsumeIntegralInRange<std::size_t>(0, 11));
    }
    return lireDouble(donnees);
}

// What was printed since the last call must be the model's text, written
// one flushed line at a time.
void comparer(SortieCapturee& capture, const std::string& attendu)
{
    const std::string affiche = capture.lire();
    if (affiche != attendu) {
        std::fprintf(stderr, "display printed:\n%s\nmodel expected:\n%s\n", affiche.c_str(),
                     attendu.c_str());
        std::abort();
    }
    if (capture.flushs() != SortieCapturee::finsDeLigne(affiche)) {
        std::fprintf(stderr, "not flushed line by line:\n%s\n", affiche.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    SortieCapturee capture;
    DonneesMeteo sujet;
    AffichageConditions conditions(&sujet);
    AffichageStatistiques statistiques(&sujet);
    Modele modele;
    const auto afficherEtComparer = [&] {
        conditions.afficher();
        comparer(capture, modele.conditions());
        statistiques.afficher();
        comparer(capture, modele.statistiques());
    };
    while (donnees.remaining_bytes() > 0) {
        const int operation = donnees.ConsumeIntegralInRange(0, 3);
        if (operation == 3) {
            afficherEtComparer();
            continue;
        }
        const double valeur = lireValeur(donnees);
        modele.regler(operation, valeur);
        regler(sujet, operation, valeur);
    }
    afficherEtComparer();
    return 0;
}
