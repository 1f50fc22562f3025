// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_DONNEESMETEO_H
#define STATIONMETEO_DONNEESMETEO_H

#include <list>

#include "Attributs.h"
#include "Sujet.h"

// std::list has another layout in the standard library's debug mode and in
// its old ABI, and is another class in libc++, so a program built in one mode
// or with one library cannot use a subject built with the other. The mode goes
// into this class's symbols: such a program fails to link, with the mode
// named, instead of crashing at its first notification. libstdc++'s normal
// mode has no tag, so that its symbols stay those it always had.
#if defined(_LIBCPP_VERSION)
#define STATIONMETEO_MODE_LISTE STATIONMETEO_ETIQUETTE_ABI("libcpp")
#elif defined(_GLIBCXX_DEBUG)
#define STATIONMETEO_MODE_LISTE STATIONMETEO_ETIQUETTE_ABI("GLIBCXX_DEBUG")
#elif defined(_GLIBCXX_USE_CXX11_ABI) && !_GLIBCXX_USE_CXX11_ABI
#define STATIONMETEO_MODE_LISTE STATIONMETEO_ETIQUETTE_ABI("GLIBCXX_USE_CXX11_ABI_0")
#else
#define STATIONMETEO_MODE_LISTE
#endif

// The weather-data subject. It holds the three latest readings and the
// observers in registration order, and every setter tells each registered
// observer all three readings before it returns. It does not own its
// observers: each must stay alive while it is registered.
//
// Observers may change the list from inside actualiser: a pass follows the
// live list, an observer removed during a pass is not told again, and a
// setter called during a pass runs a complete nested pass first. A pass
// allocates nothing. docs/reentrance.md gives every rule.
//
// Nothing is locked: a subject and its observers are used from one thread at
// a time. Nothing bounds re-entrance. Destroying the subject from inside one
// of its own passes is undefined, as for any container being walked.
class STATIONMETEO_EXPORTE STATIONMETEO_MODE_LISTE DonneesMeteo : public Sujet {
public:
    DonneesMeteo();
    // A copy has the same readings and the same entries in force, and no pass
    // in progress. Those observers registered with the other subject, not
    // with this one: a display unregisters only from the subject it was built
    // with, so once one of them is destroyed, the copy holds a pointer to it
    // and must not notify again. Moving a subject copies it: the moved-from
    // subject keeps its observers and goes on notifying them.
    DonneesMeteo(const DonneesMeteo& autre);
    // Outside a pass, the same as a copy. During a pass of this subject, the
    // passes under way go on: they see every old observer removed and the
    // other subject's observers registered, and tell those that they reach.
    DonneesMeteo& operator=(const DonneesMeteo& autre);

    void enregistrerObservateur(Observateur* observateur) override;
    void supprimerObservateur(Observateur* observateur) override;
    void notifierObservateurs() override;
    virtual void setTemperature(double temperature);
    virtual void setHumidite(double humidite);
    virtual void setPression(double pression);
    virtual void actualiserMesures();
    // Virtual, so that a class of one's own derived from the subject can be
    // deleted through a DonneesMeteo*. After the four operations above, which
    // keep slots 3 to 6 of the table; its own slots are 7 and 8.
    virtual ~DonneesMeteo() = default;

private:
    // The end of a pass, and the release of the entries that removals
    // emptied, once the outermost pass has ended. Called from the unit only,
    // so kept out of the library's interface, like the next one.
    STATIONMETEO_CACHE void terminerPasse();
    STATIONMETEO_CACHE void libererEntreesVidees();

    // The entries of another list that a removal has not emptied, for a copy.
    STATIONMETEO_CACHE static std::list<Observateur*>
    entreesEnVigueur(const std::list<Observateur*>& liste);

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

#undef STATIONMETEO_MODE_LISTE

#endif
