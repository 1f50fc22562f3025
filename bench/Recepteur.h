// SPDX-License-Identifier: MIT
#ifndef BENCH_RECEPTEUR_H
#define BENCH_RECEPTEUR_H

#include <cstddef>

#include "Observateur.h"

// The observers of every benchmark. Each does what the current-conditions
// display does, keeping the three readings; that work lies in another unit,
// out of sight of every variant, so none can inline or drop it. The timing
// in pairs also takes observers that add the temperature into one shared
// value, so that each call waits on the one before, as in a chain.
namespace recepteurs {

enum class Sorte { Stockage, Chaine };

// Makes `nombre` fresh observers of that kind.
void preparer(std::size_t nombre, Sorte sorte = Sorte::Stockage);
Observateur* at(std::size_t indice);
double total();  // what the observers hold, so that their work is kept

}  // namespace recepteurs

#endif
