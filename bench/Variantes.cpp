// SPDX-License-Identifier: MIT
#include "Variantes.h"

// Puts a bare loop, the subject and the signal libraries enabled at build time behind the same
// register, remove and set operations. What enregistrer returns is what supprimer takes back: the
// observer's own pointer for the loop and Station, a connection for the libraries. Except in
// Station, which hands the value to its subject, regler stores the temperature in lectures and
// then sends all three readings.
template <class Conteneur> void BoucleNue<Conteneur>::regler(double temperature)
{
    lectures.temperature = temperature;
    for (Observateur* observateur : observateurs) {
        observateur->actualiser(lectures.temperature, lectures.humidite, lectures.pression);
    }
}

// The template's body is visible only in this unit, so a container without its own line here would
// fail to link.
template class BoucleNue<std::list<Observateur*>>;
template class BoucleNue<std::vector<Observateur*>>;

Observateur* Station::enregistrer(Observateur* observateur)
{
    donneesMeteo.enregistrerObservateur(observateur);
    return observateur;
}

void Station::supprimer(Observateur* observateur)
{
    donneesMeteo.supprimerObservateur(observateur);
}

#ifdef STATION_BOOST
boost::signals2::connection Signals2::enregistrer(Observateur* observateur)
{
    // The slot holds a copy of the pointer, not the observer, which must therefore outlive the
    // connection.
    return signal.connect([observateur](double temperature, double humidite, double pression) {
        observateur->actualiser(temperature, humidite, pression);
    });
}

void Signals2::supprimer(const boost::signals2::connection& connexion)
{
    connexion.disconnect();
}

void Signals2::regler(double temperature)
{
    lectures.temperature = temperature;
    // Slots run in this thread before the call returns.
    signal(lectures.temperature, lectures.humidite, lectures.pression);
}
#endif

#ifdef STATION_SIGC
sigc::connection Sigc::enregistrer(Observateur* observateur)
{
    return signal.connect([observateur](double temperature, double humidite, double pression) {
        observateur->actualiser(temperature, humidite, pression);
    });
}

void Sigc::supprimer(const sigc::connection& connexion)
{
    // sigc::connection::disconnect is not const; the copy refers to the same slot.
    sigc::connection(connexion).disconnect();
}

void Sigc::regler(double temperature)
{
    lectures.temperature = temperature;
    signal.emit(lectures.temperature, lectures.humidite, lectures.pression);
}
#endif

#ifdef STATION_QT
QMetaObject::Connection SignauxQt::enregistrer(Observateur* observateur)
{
    // Without a context object, a connection to a functor is always direct.
    return QObject::connect(&emetteur, &EmetteurQt::mesures,
                            [observateur](double temperature, double humidite, double pression) {
                                observateur->actualiser(temperature, humidite, pression);
                            });
}

void SignauxQt::supprimer(const QMetaObject::Connection& connexion)
{
    QObject::disconnect(connexion);
}

void SignauxQt::regler(double temperature)
{
    lectures.temperature = temperature;
    // The connections are direct, so every observer has been told once this returns.
    Q_EMIT emetteur.mesures(lectures.temperature, lectures.humidite, lectures.pression);
}
#endif
