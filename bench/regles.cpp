// SPDX-License-Identifier: MIT
// Plays each case of changing the list during a notification against
// DonneesMeteo and the signal/slot libraries found, and prints what each
// does as a Markdown table, for the page docs/reentrance.md.
#include <functional>
#include <iostream>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Variantes.h"

namespace {

// What an observer does with the value emitted, for DonneesMeteo the
// temperature.
using Fonction = std::function<void(double)>;

// An observer that runs a function.
class Foncteur final : public Observateur {
public:
    explicit Foncteur(Fonction aFaire) : faire(std::move(aFaire)) {}
    void actualiser(double temperature, double /*humidite*/, double /*pression*/) override
    {
        faire(temperature);
    }

private:
    Fonction faire;
};

// Each library behind the same three operations: connect a function,
// disconnect it, emit a value.
class AvecDonneesMeteo {
public:
    using Jeton = Observateur*;
    static constexpr const char* nom = "`DonneesMeteo`";
    Jeton connecter(Fonction fonction)
    {
        Observateur* observateur = &foncteurs.emplace_back(std::move(fonction));
        donneesMeteo.enregistrerObservateur(observateur);
        return observateur;
    }
    void deconnecter(Jeton jeton) { donneesMeteo.supprimerObservateur(jeton); }
    void emettre(double valeur = 1.0) { donneesMeteo.setTemperature(valeur); }

private:
    std::list<Foncteur> foncteurs;  // before the subject, which points at them
    DonneesMeteo donneesMeteo;
};

#ifdef STATION_BOOST
class AvecSignals2 {
public:
    using Jeton = boost::signals2::connection;
    static constexpr const char* nom = "Boost.Signals2";
    Jeton connecter(const Fonction& fonction) { return signal.connect(fonction); }
    static void deconnecter(const Jeton& jeton) { jeton.disconnect(); }
    void emettre(double valeur = 1.0) { signal(valeur); }

private:
    boost::signals2::signal<void(double)> signal;
};
#endif

#ifdef STATION_SIGC
class AvecSigc {
public:
    using Jeton = sigc::connection;
    static constexpr const char* nom = "libsigc++ 3";
    Jeton connecter(const Fonction& fonction) { return signal.connect(fonction); }
    static void deconnecter(Jeton jeton) { jeton.disconnect(); }
    void emettre(double valeur = 1.0) { signal.emit(valeur); }

private:
    sigc::signal<void(double)> signal;
};
#endif

#ifdef STATION_QT
class AvecQt {
public:
    using Jeton = QMetaObject::Connection;
    static constexpr const char* nom = "Qt 5";
    Jeton connecter(const Fonction& fonction)
    {
        return QObject::connect(
            &emetteur, &EmetteurQt::mesures,
            [fonction](double valeur, double /*h*/, double /*p*/) { fonction(valeur); });
    }
    static void deconnecter(const Jeton& jeton) { QObject::disconnect(jeton); }
    void emettre(double valeur = 1.0) { Q_EMIT emetteur.mesures(valeur, 0.0, 0.0); }

private:
    EmetteurQt emetteur;
};
#endif

struct Lancee {};

// Each case returns who was called, in order, in the tests' letters.

// A connects C during the emission.
template <class L> std::string connexionEnCours()
{
    L l;
    std::string appels;
    l.connecter([&](double /*valeur*/) {
        appels += 'A';
        if (appels.size() == 1) {
            l.connecter([&](double /*valeur*/) { appels += 'C'; });
        }
    });
    l.connecter([&](double /*valeur*/) { appels += 'B'; });
    l.emettre();
    if (appels == "ABC") {
        return "called in that emission";
    }
    l.emettre();
    return appels == "ABABC" ? "called from the next one" : "goes otherwise: " + appels;
}

// A disconnects C, which the emission has not reached.
template <class L> std::string deconnexionEnCours()
{
    L l;
    std::string appels;
    typename L::Jeton c{};
    l.connecter([&](double /*valeur*/) {
        appels += 'A';
        l.deconnecter(c);
    });
    l.connecter([&](double /*valeur*/) { appels += 'B'; });
    c = l.connecter([&](double /*valeur*/) { appels += 'C'; });
    l.emettre();
    return appels == "AB" ? "not called" : "still called";
}

// B disconnects itself.
template <class L> std::string deconnexionDeSoi()
{
    L l;
    std::string appels;
    typename L::Jeton b{};
    l.connecter([&](double /*valeur*/) { appels += 'A'; });
    b = l.connecter([&](double /*valeur*/) {
        appels += 'B';
        l.deconnecter(b);
    });
    l.connecter([&](double /*valeur*/) { appels += 'C'; });
    l.emettre();
    l.emettre();
    return appels == "ABCAC" ? "safe; the emission goes on" : "goes wrong: " + appels;
}

// A emits again, once, from inside its call.
template <class L> std::string emissionImbriquee()
{
    L l;
    std::string appels;
    l.connecter([&](double /*valeur*/) {
        appels += 'A';
        if (appels.size() == 1) {
            l.emettre();
        }
    });
    l.connecter([&](double /*valeur*/) { appels += 'B'; });
    l.emettre();
    return appels == "AABB" ? "runs whole first" : "goes otherwise: " + appels;
}

// B throws.
template <class L> std::string exception()
{
    L l;
    std::string appels;
    l.connecter([&](double /*valeur*/) { appels += 'A'; });
    l.connecter([&](double /*valeur*/) {
        appels += 'B';
        throw Lancee{};
    });
    l.connecter([&](double /*valeur*/) { appels += 'C'; });
    try {
        l.emettre();
    } catch (const Lancee&) {
        return appels == "AB" ? "leaves the emission; C not called" : "leaves it after " + appels;
    }
    return "caught: " + appels;
}

// A emits 2 from inside its call in an emission of 1: what B is passed
// last, when the outer emission reaches it.
template <class L> std::string argumentsApresImbrication()
{
    L l;
    bool emis = false;
    double tenue = 0.0;
    l.connecter([&](double /*valeur*/) {
        if (!emis) {
            emis = true;
            l.emettre(2.0);
        }
    });
    l.connecter([&](double valeur) { tenue = valeur; });
    l.emettre(1.0);
    if (tenue == 2.0) {
        return "the current value, 2";
    }
    return tenue == 1.0 ? "its own argument, 1" : "goes otherwise";
}

// A connects C, then emits again from inside the same call: whether the
// nested emission, begun after C was connected, calls C, and whether the
// outer one does after it.
template <class L> std::string connexionAvantImbrication()
{
    L l;
    std::string appels;
    l.connecter([&](double /*valeur*/) {
        appels += 'A';
        if (appels.size() == 1) {
            l.connecter([&](double /*valeur*/) { appels += 'C'; });
            l.emettre();
        }
    });
    l.connecter([&](double /*valeur*/) { appels += 'B'; });
    l.emettre();
    if (appels == "AABCBC") {
        return "called by both emissions";
    }
    return appels == "AABCB" ? "called by the nested one only" : "goes otherwise: " + appels;
}

// A destroys the signal while it is being emitted; B comes after A. Not
// played on DonneesMeteo: there it is undefined.
template <class L> std::string destructionEnCours()
{
    if constexpr (std::is_same_v<L, AvecDonneesMeteo>) {
        return "undefined";
    } else {
        auto l = std::make_unique<L>();
        std::string appels;
        L* const emetteur = l.get();
        l->connecter([&](double /*valeur*/) {
            appels += 'A';
            l.reset();  // nothing of the slot is touched after this
        });
        l->connecter([&](double /*valeur*/) { appels += 'B'; });
        emetteur->emettre();
        if (appels == "AB") {
            return "survives; the emission goes on";
        }
        return appels == "A" ? "survives; the emission stops" : "goes otherwise: " + appels;
    }
}

// The same function connected twice.
template <class L> std::string connexionDouble()
{
    L l;
    int appels = 0;
    const Fonction compter = [&](double /*valeur*/) { ++appels; };
    l.connecter(compter);
    l.connecter(compter);
    l.emettre();
    return appels == 2 ? "called twice" : "called once";
}

// What one library does in each case, in the order of the questions below.
struct Colonne {
    std::string nom;
    std::vector<std::string> reponses;
};

template <class L> Colonne repondre()
{
    return {L::nom,
            {connexionEnCours<L>(), deconnexionEnCours<L>(), deconnexionDeSoi<L>(),
             emissionImbriquee<L>(), connexionAvantImbrication<L>(), argumentsApresImbrication<L>(),
             exception<L>(), connexionDouble<L>(), destructionEnCours<L>()}};
}

}  // namespace

int main()
{
    const std::vector<std::string> questions{
        "Connected during an emission: it is",
        "Disconnected during an emission, before it is reached: it is",
        "Disconnecting itself while it is called: it is",
        "An emission from inside an observer",
        "Connected, then an emission, from the same call: it is",
        "After a nested emission of 2 in one of 1, B is passed",
        "An exception from an observer",
        "Connected twice: it is",
        "The signal destroyed by an observer it calls: the program",
    };
    std::vector<Colonne> colonnes{repondre<AvecDonneesMeteo>()};
#ifdef STATION_BOOST
    colonnes.push_back(repondre<AvecSignals2>());
#endif
#ifdef STATION_SIGC
    colonnes.push_back(repondre<AvecSigc>());
#endif
#ifdef STATION_QT
    colonnes.push_back(repondre<AvecQt>());
#endif
    // One row per library and case, the case named on its first row only,
    // so that the table reads in a plain viewer.
    std::cout << "| Case | Library | What it does |\n|---|---|---|\n";
    for (std::size_t i = 0; i < questions.size(); ++i) {
        for (const Colonne& colonne : colonnes) {
            std::cout << "| " << (&colonne == &colonnes.front() ? questions[i] : "") << " | "
                      << colonne.nom << " | " << colonne.reponses.at(i) << " |\n";
        }
    }
    return 0;
}
