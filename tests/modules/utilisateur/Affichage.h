// SPDX-License-Identifier: MIT
// A header of the program's own, named like one of the station's: the
// station's include folders must not hide it.
#ifndef MONAFFICHAGE_H
#define MONAFFICHAGE_H

struct MonAffichage {
    static constexpr bool duProgramme = true;
};

#endif
