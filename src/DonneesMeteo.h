// SPDX-License-Identifier: MIT
#ifndef DONNEESMETEO_H
#define DONNEESMETEO_H

#include <list>

#include "Sujet.h"

// The weather-data subject. It holds the three latest readings and the
// observers in registration order (the same observer may stand more than
// once), and every setter tells each registered observer all three readings
// before it returns. It does not own its observers: each must stay alive
// while it is registered.
//
// A notification pass follows the live list, so observers may change it
// from inside actualiser: an observer registered during a pass is told later
// in the same pass; an observer removed during a pass, the one being told
// included, is not told again; a setter called during a pass runs a complete
// nested pass first. A pass allocates nothing. A registered null pointer is
// kept like any other entry, and never told. One thread only.
class DonneesMeteo : public Sujet {
public:
    DonneesMeteo();
    // A copy has the same readings and the same entries in force, and no pass
    // in progress; an assignment gives the same. Those observers registered
    // with the other subject, not with this one: a display unregisters only
    // from the subject it was built with, so a copy that outlives one of its
    // observers must not notify again.
    DonneesMeteo(const DonneesMeteo& autre);
    DonneesMeteo& operator=(const DonneesMeteo& autre);

    void enregistrerObservateur(Observateur* observateur) override;
    void supprimerObservateur(Observateur* observateur) override;
    void notifierObservateurs() override;
    virtual void setTemperature(double temperature);
    virtual void setHumidite(double humidite);
    virtual void setPression(double pression);
    virtual void actualiserMesures();
    // Takes the destructor slots of Sujet, which follow its three
    // operations; the four operations above come after them, in this order.
    ~DonneesMeteo() override = default;

private:
    // The end of a pass, and the release of the entries that removals
    // emptied, once the outermost pass has ended.
    void terminerPasse();
    void libererEntreesVidees();

    // The entries of another list that a removal has not emptied, for a copy.
    static std::list<Observateur*> entreesEnVigueur(const std::list<Observateur*>& liste);

    std::list<Observateur*> observateurs;
    double temperature;
    double humidite;
    double pression;

    // A pass is under way on this subject (nested ones included) while more
    // passes have begun than ended. Two counts, each only ever raised, rather
    // than one raised and lowered: a pass then does not wait on the store
    // that ended the pass before it. Unsigned, so that they wrap harmlessly.
    bool passeEnCours() const { return passesCommencees != passesTerminees; }
    unsigned passesCommencees = 0;
    unsigned passesTerminees = 0;
    // Whether a removal has emptied entries that the outermost pass must
    // release.
    bool entreesVidees = false;
};

#endif
