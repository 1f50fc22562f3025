// SPDX-License-Identifier: MIT
#ifndef FUZZ_ENTREES_H
#define FUZZ_ENTREES_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>

#include "DonneesMeteo.h"
#include "support/ListeVivante.h"

// What both fuzzers take from their input and do with it.

// Any double, NaN payloads and subnormals included: eight bytes as they are.
inline double lireDouble(FuzzedDataProvider& donnees)
{
    const auto bits = donnees.ConsumeIntegral<std::uint64_t>();
    double valeur = 0.0;
    std::memcpy(&valeur, &bits, sizeof valeur);
    return valeur;
}

// Sets one reading through its setter.
using listeVivante::regler;

#endif
