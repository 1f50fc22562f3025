// SPDX-License-Identifier: MIT
#include "DonneesMeteo.h"

#include <algorithm>
#include <array>
// Nothing here writes to a stream: included so that this unit, like each
// display's, sets the standard streams up before main.
#include <iostream>
#include <iterator>
#include <new>

#include "Observateur.h"

// A pass walks the live list while observers may remove entries from inside
// actualiser, the entry being told included; releasing that entry would
// leave the pass nowhere to go on from. So while a pass is under way a
// removal only points the matching entries at videe(), an observer that
// does nothing, and the outermost pass releases them when it ends, also when
// an exception leaves an observer. A registered null pointer is kept as
// nul(), which does nothing either. Every entry can thus be called as it
// stands, and a pass tests nothing per entry. Counts of the passes begun and
// ended tell the outermost one.
namespace {

class Neutre final : public Observateur {
public:
    void actualiser(double /*temperature*/, double /*humidite*/, double /*pression*/) override {}
};

// Built in place on first use and never destroyed. An observer's destructor
// is virtual, so a plain global Neutre would have g++ register its
// destructor before main and run it after; this way no code runs for it
// outside main, and no pass asks whether it is built.
enum class Role { Videe, Nul };

template <Role> Observateur* neutre()
{
    alignas(Neutre) static std::array<unsigned char, sizeof(Neutre)> zone;
    // Not a pointer to const, since the list holds observers that may
    // change; it holds no state.
    static Observateur* const objet = ::new (zone.data()) Neutre;  // NOLINT(*-non-const-global-*)
    return objet;
}

Observateur* videe()
{
    return neutre<Role::Videe>();
}

Observateur* nul()
{
    return neutre<Role::Nul>();
}

// The entry that stands for an observer in the list.
Observateur* entreeDe(Observateur* observateur)
{
    return observateur != nullptr ? observateur : nul();
}

// Unlinks and releases every entry equal to `entree`, in one walk: a
// search between two matches, which the list's own remove is not, takes
// five instructions per entry where remove takes seven.
void retirer(std::list<Observateur*>& liste, const Observateur* entree)
{
    auto position = std::find(liste.begin(), liste.end(), entree);
    while (position != liste.end()) {
        position = std::find(liste.erase(position), liste.end(), entree);
    }
}

}  // namespace

DonneesMeteo::DonneesMeteo() : temperature(0.0), humidite(0.0), pression(0.0) {}

DonneesMeteo::DonneesMeteo(const DonneesMeteo& autre)
    : Sujet(autre), observateurs(entreesEnVigueur(autre.observateurs)),
      temperature(autre.temperature), humidite(autre.humidite), pression(autre.pression)
{
}

// The passes under way on this subject stay its own, whatever it is given.
// cppcheck-suppress operatorEqVarError
DonneesMeteo& DonneesMeteo::operator=(const DonneesMeteo& autre)
{
    if (this == &autre) {
        return *this;
    }
    // Built first, so that running out of memory leaves this subject as it was.
    std::list<Observateur*> copie = entreesEnVigueur(autre.observateurs);
    if (!passeEnCours()) {
        observateurs.swap(copie);
    } else {
        // The passes under way stand on entries of this list: they see the
        // old observers removed and the new ones registered.
        std::fill(observateurs.begin(), observateurs.end(), videe());
        entreesVidees = true;
        observateurs.splice(observateurs.end(), copie);
    }
    temperature = autre.temperature;
    humidite = autre.humidite;
    pression = autre.pression;
    return *this;
}

std::list<Observateur*> DonneesMeteo::entreesEnVigueur(const std::list<Observateur*>& liste)
{
    std::list<Observateur*> copie;
    const Observateur* const vide = videe();
    std::copy_if(liste.begin(), liste.end(), std::back_inserter(copie),
                 [vide](const Observateur* entree) { return entree != vide; });
    return copie;
}

void DonneesMeteo::enregistrerObservateur(Observateur* observateur)
{
    observateurs.push_back(entreeDe(observateur));
}

void DonneesMeteo::supprimerObservateur(Observateur* observateur)
{
    Observateur* const cible = entreeDe(observateur);
    if (!passeEnCours()) {
        retirer(observateurs, cible);
        return;
    }
    Observateur* const vide = videe();
    for (Observateur*& entree : observateurs) {
        if (entree == cible) {
            entree = vide;
            entreesVidees = true;
        }
    }
}

void DonneesMeteo::notifierObservateurs()
{
    if (observateurs.empty()) {
        return;  // no pass, and so nothing to count
    }
    ++passesCommencees;
    // Ends the pass however the walk ends. A destructor, not a catch and a
    // rethrow: an exception that nothing catches then reaches std::terminate
    // with the observer that threw still on the stack, and a build without
    // exceptions takes this unit as it is. Never copied: it lives here only.
    // Inlined where an exception leaves too: called there out of line, at
    // -O2 clang keeps the guard in a stack slot for the call and gives the
    // pass a frame of its own.
    struct FinDePasse {  // NOLINT(cppcoreguidelines-special-member-functions)
        DonneesMeteo* sujet;
        STATIONMETEO_EN_LIGNE ~FinDePasse() { sujet->terminerPasse(); }
    } const fin{this};
    for (auto entree = observateurs.begin(); entree != observateurs.end(); ++entree) {
        (*entree)->actualiser(temperature, humidite, pression);
    }
}

void DonneesMeteo::terminerPasse()
{
    ++passesTerminees;
    if (entreesVidees && !passeEnCours()) {
        libererEntreesVidees();
    }
}

// Out of line and cold, so that a pass, which almost never has anything to
// release, keeps the shape of a bare loop.
STATIONMETEO_FROID void DonneesMeteo::libererEntreesVidees()
{
    entreesVidees = false;
    retirer(observateurs, videe());
}

void DonneesMeteo::setTemperature(double valeur)
{
    temperature = valeur;
    actualiserMesures();
}

void DonneesMeteo::setHumidite(double valeur)
{
    humidite = valeur;
    actualiserMesures();
}

void DonneesMeteo::setPression(double valeur)
{
    pression = valeur;
    actualiserMesures();
}

void DonneesMeteo::actualiserMesures()
{
    notifierObservateurs();
}
