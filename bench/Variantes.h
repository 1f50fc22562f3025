// SPDX-License-Identifier: MIT
#ifndef BENCH_VARIANTES_H
#define BENCH_VARIANTES_H

#include <algorithm>
#include <list>
#include <vector>

#include "DonneesMeteo.h"
#include "Limite.h"
#include "Observateur.h"

#ifdef STATION_BOOST
#include <boost/signals2/signal.hpp>
#endif
#ifdef STATION_SIGC
#include <sigc++/sigc++.h>
#endif
#ifdef STATION_QT
#include <QObject>
#endif

// The ways of telling N observers one new reading that the benchmarks set
// side by side. Each offers the same three operations, and each pass is one
// call of a function compiled in another unit, as a setter of the subject is:
//   jeton = enregistrer(observateur); supprimer(jeton); regler(temperature).

struct Lectures {
    double temperature = 0.0;
    double humidite = 0.0;
    double pression = 0.0;
};

// A bare loop over a container of observers: one virtual call per entry,
// the readings read again for each, behind one call and none of the
// subject's calls on itself.
template <class Conteneur> class BoucleNue {
public:
    using Jeton = Observateur*;
    Jeton enregistrer(Observateur* observateur)
    {
        observateurs.push_back(observateur);
        return observateur;
    }
    void supprimer(Jeton observateur)
    {
        observateurs.erase(std::remove(observateurs.begin(), observateurs.end(), observateur),
                           observateurs.end());
    }
    void regler(double temperature);

private:
    Conteneur observateurs;
    Lectures lectures;
};

// Compiled in Variantes.cpp, as a subject's pass is compiled in its own unit.
extern template class BoucleNue<std::list<Observateur*>>;
extern template class BoucleNue<std::vector<Observateur*>>;
using ListeNue = BoucleNue<std::list<Observateur*>>;
using VecteurNu = BoucleNue<std::vector<Observateur*>>;

// The subject itself: its setter is the out-of-line call of a pass.
class Station {
public:
    using Jeton = Observateur*;
    Jeton enregistrer(Observateur* observateur);
    void supprimer(Jeton observateur);
    void regler(double temperature) { donneesMeteo.setTemperature(temperature); }

private:
    DonneesMeteo donneesMeteo;
};

#ifdef STATION_BOOST
class Signals2 {
public:
    using Jeton = boost::signals2::connection;
    Jeton enregistrer(Observateur* observateur);
    static void supprimer(const Jeton& connexion);
    void regler(double temperature);

private:
    boost::signals2::signal<void(double, double, double)> signal;
    Lectures lectures;
};
#endif

#ifdef STATION_SIGC
class Sigc {
public:
    using Jeton = sigc::connection;
    Jeton enregistrer(Observateur* observateur);
    static void supprimer(const Jeton& connexion);
    void regler(double temperature);

private:
    sigc::signal<void(double, double, double)> signal;
    Lectures lectures;
};
#endif

#ifdef STATION_QT
// What Qt's signals need: a QObject, its signal made by moc.
class EmetteurQt : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void mesures(double temperature, double humidite, double pression);
};

// Qt 5's signals, one direct connection per observer.
class SignauxQt {
public:
    using Jeton = QMetaObject::Connection;
    Jeton enregistrer(Observateur* observateur);
    static void supprimer(const Jeton& connexion);
    void regler(double temperature);

private:
    EmetteurQt emetteur;
    Lectures lectures;
};
#endif

#endif
