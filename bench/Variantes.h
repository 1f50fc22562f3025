#ifndef BENCH_VARIANTES_H
#define BENCH_VARIANTES_H

#include <list>
#include <vector>

#include "DonneesMeteo.h"
#include "Observateur.h"

#ifdef STATION_BOOST
#include <boost/signals2/signal.hpp>
#endif
#ifdef STATION_SIGC
#include <sigc++/sigc++.h>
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

// The limit for a list: one virtual call per entry, readings read for each.
class ListeNue {
public:
    using Jeton = Observateur*;
    Jeton enregistrer(Observateur* observateur);
    void supprimer(Jeton observateur);
    void regler(double temperature);

private:
    std::list<Observateur*> observateurs;
    Lectures lectures;
};

// The same over contiguous storage.
class VecteurNu {
public:
    using Jeton = Observateur*;
    Jeton enregistrer(Observateur* observateur);
    void supprimer(Jeton observateur);
    void regler(double temperature);

private:
    std::vector<Observateur*> observateurs;
    Lectures lectures;
};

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

#endif
