#include "DonneesMeteo.h"

#include <algorithm>
#include <iterator>

#include "Observateur.h"

// A pass walks the list while observers may remove entries from inside
// actualiser, the entry being told included; releasing that entry would
// leave the pass nowhere to go on from. So while any pass is under way a
// removal only empties the matching entries (every pass skips empty ones),
// and the outermost pass releases them when it ends, by this guard, also
// when an exception leaves an observer.
class DonneesMeteo::Passe {
public:
    explicit Passe(DonneesMeteo& sujet) : sujet(sujet), exterieure(!sujet.passeEnCours)
    {
        sujet.passeEnCours = true;
    }
    ~Passe()
    {
        if (!exterieure) {
            return;
        }
        sujet.passeEnCours = false;
        if (sujet.entreesVidees) {
            sujet.entreesVidees = false;
            sujet.observateurs.remove(nullptr);
        }
    }
    Passe(const Passe&) = delete;
    Passe& operator=(const Passe&) = delete;
    Passe(Passe&&) = delete;
    Passe& operator=(Passe&&) = delete;

private:
    DonneesMeteo& sujet;
    const bool exterieure;  // the outermost pass, which releases
};

DonneesMeteo::DonneesMeteo() : temperature(0.0), humidite(0.0), pression(0.0) {}

DonneesMeteo::DonneesMeteo(const DonneesMeteo& autre)
    : Sujet(autre), observateurs(entreesVivantes(autre.observateurs)),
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
    std::list<Observateur*> copie = entreesVivantes(autre.observateurs);
    if (!passeEnCours) {
        observateurs.swap(copie);
    } else {
        // The passes under way stand on entries of this list: they see the
        // old observers removed and the new ones registered.
        std::fill(observateurs.begin(), observateurs.end(), nullptr);
        entreesVidees = true;
        observateurs.splice(observateurs.end(), copie);
    }
    temperature = autre.temperature;
    humidite = autre.humidite;
    pression = autre.pression;
    return *this;
}

std::list<Observateur*> DonneesMeteo::entreesVivantes(const std::list<Observateur*>& liste)
{
    std::list<Observateur*> vivantes;
    std::copy_if(liste.begin(), liste.end(), std::back_inserter(vivantes),
                 [](const Observateur* entree) { return entree != nullptr; });
    return vivantes;
}

void DonneesMeteo::enregistrerObservateur(Observateur* observateur)
{
    observateurs.push_back(observateur);
}

void DonneesMeteo::supprimerObservateur(Observateur* observateur)
{
    if (!passeEnCours) {
        observateurs.remove(observateur);
        return;
    }
    for (Observateur*& entree : observateurs) {
        if (entree == observateur) {
            entree = nullptr;
            entreesVidees = true;
        }
    }
}

void DonneesMeteo::notifierObservateurs()
{
    const Passe passe(*this);
    for (auto entree = observateurs.begin(); entree != observateurs.end(); ++entree) {
        Observateur* observateur = *entree;
        if (observateur != nullptr) {
            observateur->actualiser(temperature, humidite, pression);
        }
    }
}

void DonneesMeteo::setTemperature(double temperature)
{
    this->temperature = temperature;
    actualiserMesures();
}

void DonneesMeteo::setHumidite(double humidite)
{
    this->humidite = humidite;
    actualiserMesures();
}

void DonneesMeteo::setPression(double pression)
{
    this->pression = pression;
    actualiserMesures();
}

void DonneesMeteo::actualiserMesures()
{
    notifierObservateurs();
}
