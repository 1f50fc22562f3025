# SPDX-License-Identifier: MIT
"""Writes docs/benchmarks.md and the data for docs/benchmarks.svg from the
benchmark's JSON output, the callgrind counts, the paired timings and
hyperfine's JSON output, for each compiler's and level's benchmark build.

usage: rapport.py OUT_DIR COMMIT HYPERFINE.json WITNESS_DIR BUILD_DIR...
Each BUILD_DIR holds compilateur.txt (the compiler, then the level and flags),
instructions.tsv, paires.tsv and pile.txt; those at -O3 also resultats-*.json
and changements.tsv. WITNESS_DIR, one of them, holds ecarts.tsv.
"""

import glob
import json
import math
import os
import platform
import re
import statistics
import sys

VARIANTES = [
    ("Station", "DonneesMeteo"),
    ("Limite", "the limit: the same three functions and a bare std::list loop"),
    ("ListeNue", "bare std::list loop"),
    ("VecteurNu", "bare std::vector loop"),
    ("Signals2", "Boost.Signals2"),
    ("Sigc", "libsigc++ 3"),
    ("SignauxQt", "Qt 5 signals, direct connections"),
]
COURTS = {"Station": "DonneesMeteo", "Limite": "limit", "ListeNue": "std::list",
          "VecteurNu": "std::vector", "Signals2": "Boost.Signals2", "Sigc": "libsigc++",
          "SignauxQt": "Qt 5"}
BIBLIOTHEQUES = ["Signals2", "Sigc", "SignauxQt"]
TAILLES = [1, 10, 100, 1000, 100000]
DEPARTS = [100, 1000, 10000]
REFERENCE = "Limite"
# Instructions per observer told, DonneesMeteo over the limit, at most.
CIBLES = {1: 1.20, 10: 1.05, 1000: 1.02}
# Time per observer told, the same, at most (median of the paired runs).
CIBLES_TEMPS = {10: 1.10, 1000: 1.05}
SORTES = [("chaine", "chain"), ("stockage", "stores")]


def medianes(chemins):
    """The median of every figure of each benchmark, over all its repetitions in all files."""
    contexte, repetitions = {}, {}
    for chemin in chemins:
        with open(chemin) as fichier:
            donnees = json.load(fichier)
        contexte = donnees["context"]
        for mesure in donnees["benchmarks"]:
            if mesure.get("run_type") == "iteration":
                repetitions.setdefault(mesure["run_name"], []).append(mesure)
    resultats = {}
    for nom, mesures in repetitions.items():
        resultat = {cle: statistics.median(m[cle] for m in mesures)
                    for cle, valeur in mesures[0].items()
                    if isinstance(valeur, (int, float)) and not isinstance(valeur, bool)}
        resultat["repetitions"] = len(mesures)
        resultats[nom] = resultat
    return contexte, resultats


def lignes(chemin):
    if not os.path.exists(chemin):
        return []
    with open(chemin) as fichier:
        return [ligne.split() for ligne in fichier if ligne.strip()]


def processeur():
    try:
        with open("/proc/cpuinfo") as fichier:
            for ligne in fichier:
                if ligne.startswith("model name"):
                    return ligne.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def ns_par_element(mesure):
    return 1e9 / mesure["items_per_second"]


class Build:
    """The figures of one compiler's benchmark build at one level."""

    def __init__(self, dossier):
        self.dossier = os.path.normpath(dossier)
        with open(f"{dossier}/compilateur.txt") as fichier:
            self.compilateur, self.niveau = (fichier.read().strip().split("\n") + [""])[:2]
        self.contexte, self.mesures = medianes(sorted(glob.glob(f"{dossier}/resultats-*.json")))
        self.comptes = {(v, int(n)): int(total) / (int(passes) * int(n))
                        for v, n, passes, total in lignes(f"{dossier}/instructions.tsv")}
        self.paires = {}
        for _placement, _ordre, sorte, n, rapport in lignes(f"{dossier}/paires.tsv"):
            self.paires.setdefault((sorte, int(n)), []).append(float(rapport))
        self.changements = {(quoi, int(n)): int(total)
                            for quoi, n, total in lignes(f"{dossier}/changements.tsv")}
        self.pile = int(open(f"{dossier}/pile.txt").read().strip() or 0)
        # The compiler's family names the build, and its major version too
        # where two builds are of one family (see nommer).
        self.famille = "clang" if "clang" in self.compilateur else "g++"
        majeure = re.search(r"\b(\d+)\.\d+\.\d+", self.compilateur)
        self.majeure = majeure.group(1) if majeure else ""
        self.court = self.famille
        self.presentes = [(v, nom) for v, nom in VARIANTES
                          if f"Notification<{v}>/1" in self.mesures]
        self.temps = {(v, n): ns_par_element(self.mesures[f"Notification<{v}>/{n}"])
                      for v, _ in self.presentes for n in TAILLES}

    @property
    def complet(self):
        """Whether the build has the tables of -O3, the level of CMake's Release."""
        return bool(self.mesures)

    def rapport_temps(self, sorte, n):
        """The median of the paired time ratios at N, their lowest and highest, their count."""
        rapports = self.paires.get((sorte, n), [])
        if not rapports:
            return math.nan, math.nan, math.nan, 0
        return statistics.median(rapports), min(rapports), max(rapports), len(rapports)


def nommer(builds):
    """The family alone names a build, so that the report's headings stay
    those that the pages cite, unless two builds of one level share it."""
    for build in builds:
        memes = [b for b in builds if b.famille == build.famille and b.niveau == build.niveau]
        if len(memes) > 1 and build.majeure:
            build.court = f"{build.famille} {build.majeure}"


def main():
    sortie, commit, hyperfine_json, temoin = sys.argv[1:5]
    builds = [Build(dossier) for dossier in sys.argv[5:]]
    nommer(builds)
    complets = [b for b in builds if b.complet]
    temoin = next(b for b in builds if b.dossier == os.path.normpath(temoin))
    lignes_md = []
    ecrire = lignes_md.append

    with open(f"{sortie}/benchmarks.dat", "w") as donnees:
        # Quoted: a name may hold a space, and gnuplot reads a quoted field whole.
        donnees.write("N " + " ".join(f'"{COURTS[v]}"' for b in complets
                                      for v, _ in b.presentes) + "\n")
        for n in TAILLES:
            donnees.write(f"{n} " + " ".join(f"{b.temps[(v, n)]:.4f}"
                                             for b in complets for v, _ in b.presentes) + "\n")

    def par_taille(build, cellule):
        """A table of one row per variant and one column per N."""
        ecrire("| variant | " + " | ".join(f"N={n}" for n in TAILLES) + " |")
        ecrire("|---|" + "---:|" * len(TAILLES))
        for v, nom in build.presentes:
            ecrire(f"| {nom} | " + " | ".join(cellule(v, n) for n in TAILLES) + " |")
        ecrire("")

    premier = complets[0]
    contexte = premier.contexte
    ecrire("# Benchmarks\n")
    ecrire("How fast is `DonneesMeteo` against Boost.Signals2, libsigc++ and Qt 5? The table")
    ecrire("gives the time of one pass per observer told, and the signal libraries' multiple of")
    ecrire("it. Each variant tells N observers one new reading, and every observer does the same")
    ecrire("work: it keeps the three readings.\n")
    ecrire("## Against the signal libraries\n")
    ecrire("| variant | " + " | ".join(
        f"{b.court} ns, N={n}" for b in complets for n in (1, 1000)) + " | "
        + " | ".join(f"{b.court} × DonneesMeteo, N=1000" for b in complets) + " |")
    ecrire("|---|" + "---:|" * (3 * len(complets)))
    for v in ["Station", "ListeNue", "VecteurNu"] + BIBLIOTHEQUES:
        if not all((v, 1) in b.temps for b in complets):
            continue
        ecrire(f"| {COURTS[v]} | " + " | ".join(
            f"{b.temps[(v, n)]:.2f}" for b in complets for n in (1, 1000)) + " | " + " | ".join(
            f"{b.temps[(v, 1000)] / b.temps[('Station', 1000)]:.1f}" for b in complets) + " |")
    ecrire("")
    bibliotheques = [v for v in BIBLIOTHEQUES if ("Signals2", 1000) in premier.temps
                     and (v, 1000) in premier.temps]
    if bibliotheques:
        multiples = ", ".join(
            f"{COURTS[v]} {premier.temps[(v, 1000)] / premier.temps[('Station', 1000)]:.1f} times"
            for v in bibliotheques)
        ecrire(f"With {premier.court} and 1000 observers, a pass of `DonneesMeteo` takes "
               f"{premier.temps[('Station', 1000)]:.2f} ns per observer told.")
        ecrire(f"The libraries take longer: {multiples} as long.")
        ecrire("The station's price is removal: each one searches the whole list (see")
        ecrire("[Many observers leaving in one pass](#many-observers-leaving-in-one-pass)).\n")

    ecrire(f"Made by `bench/run.sh` at commit `{commit}`; every figure below comes from that run.\n")
    ecrire(f"- CPU: {processeur()} ({contexte.get('num_cpus', '?')} logical CPUs)")
    for build in builds:
        ecrire(f"- {build.court} `{build.niveau}`: {build.compilateur}")
    ecrire(f"- Google Benchmark ({contexte.get('library_build_type', '?')} build of the library, "
           "as Debian ships it); medians of 20 repetitions: 5 in each of 4 rounds")
    ecrire(f"- Run on {contexte.get('date', '')}\n")
    ecrire("The time tables come from the `-O3` builds, the level of CMake's Release.")
    ecrire("The targets are also checked at `-O2`, the level of Debian's flags and of")
    ecrire("RelWithDebInfo.")
    ecrire("Each variant's pass is one call of a function compiled in another unit.")
    ecrire("For `DonneesMeteo` that is its setter `setTemperature`.")
    ecrire("The signals' slots call the same observer as the others.\n")
    ecrire("The reference is the limit of the subject's design (`bench/Limite.h`).")
    ecrire("It makes the same three calls per pass as `DonneesMeteo`: the setter, then")
    ecrire("`actualiserMesures`, then `notifierObservateurs`.")
    ecrire("Each is compiled in a unit of its own, as the subject's module is compiled.")
    ecrire("Then comes a bare `std::list` loop that guards against nothing.")
    ecrire("g++ calls both setters directly; clang calls the limit's through the table.")
    ecrire("The bare loops make the one call of the pass only.\n")
    ecrire("![ns per observer told against N, for each compiler](benchmarks.svg)\n")

    ecrire("## Targets for DonneesMeteo\n")
    ecrire("Instructions per observer told, over the limit's, counted by callgrind.")
    ecrire("`bench/run.sh --check` fails past these targets, and CI runs it.\n")
    ecrire("| compiler | level | N | instructions | limit | ratio | target | met |")
    ecrire("|---|---|---:|---:|---:|---:|---:|:---:|")
    for build in builds:
        for n, cible in CIBLES.items():
            s, l = build.comptes[("Station", n)], build.comptes[(REFERENCE, n)]
            ecrire(f"| {build.court} | `{build.niveau}` | {n} | {s:.2f} | {l:.2f} | {s / l:.3f} | "
                   f"{cible:.2f} | {'yes' if s / l <= cible else 'no'} |")
    ecrire("")
    ecrire("Time per observer told, over the limit's, from `bench/paires.cpp`.")
    ecrire("It times the two in alternation, some 20 000 observers told at a time.")
    ecrire("Both then meet the same moments of the machine; a run gives the median of 2000 pairs.")
    ecrire("Two kinds of observers are timed.")
    ecrire("A chain adds the temperature into one shared value, so each call waits on the last.")
    ecrire("Plain stores keep the three readings, so calls may overlap.")
    ecrire("Each kind runs 12 times: three placements of the code, both orders of the lists in")
    ecrire("the heap, each twice.")
    ecrire("The placements are the code as built, functions aligned to 32 bytes, and functions")
    ecrire("and loops aligned to 64.")
    ecrire("Both objects, and both lists, stand at one place modulo 4096 bytes.")
    ecrire("The table gives the median of the runs, their lowest and their highest.\n")
    ecrire("| compiler | level | observers | N | time ratio | lowest | highest | runs | target "
           "| met |")
    ecrire("|---|---|---|---:|---:|---:|---:|---:|---:|:---:|")
    manques = []
    for build in builds:
        for sorte, nom in SORTES:
            for n, cible in CIBLES_TEMPS.items():
                mediane, bas, haut, nombre = build.rapport_temps(sorte, n)
                tenu = mediane <= cible
                if not tenu:
                    manques.append((build, nom, n, mediane))
                ecrire(f"| {build.court} | `{build.niveau}` | {nom} | {n} | {mediane:.3f} | "
                       f"{bas:.3f} | {haut:.3f} | {nombre} | {cible:.2f} | "
                       f"{'yes' if tenu else 'no'} |")
    ecrire("")
    ecrire("Per observer told, a pass of `DonneesMeteo` is the limit's loop, instruction for")
    ecrire("instruction.")
    ecrire("An entry emptied during a pass points at a private observer that does nothing.")
    ecrire("So no entry is tested.")
    ecrire("Per pass it adds a few instructions: two counts raised, and one test for entries to")
    ecrire("release.")
    ecrire("That is what shows at N=1 and N=10.\n")

    ecrire("## What moves the time\n")
    ecrire("This machine gives `perf` no hardware counters, so the cause is shown by moving")
    ecrire("things.")
    ecrire("The instructions are the same, yet the plain stores' ratio swings from run to run.")
    ecrire("The chain's ratio does not.\n")
    def par_sorte(chemin):
        """Rows of ratios, by their first figure, at N=10 and N=1000 for both kinds."""
        rangees = {}
        for sorte, cle, n, rapport in lignes(chemin):
            rangees.setdefault(int(cle), {})[(sorte, int(n))] = float(rapport)
        return rangees

    def tableau_sorte(premiere, rangees):
        ecrire(f"| {premiere} | stores, N=10 | stores, N=1000 | chain, N=10 | chain, N=1000 |")
        ecrire("|---:|---:|---:|---:|---:|")
        for cle in sorted(rangees):
            ecrire(f"| {cle} | " + " | ".join(
                f"{rangees[cle].get((sorte, n), math.nan):.3f}"
                for sorte in ("stockage", "chaine") for n in (10, 1000)) + " |")
        ecrire("")

    ecarts = par_sorte(f"{temoin.dossier}/ecarts.tsv")
    if ecarts:
        ecrire(f"With {temoin.court} `{temoin.niveau}`, the code unchanged, the limit's list was "
               "moved against the subject's.")
        ecrire("The first column says by how many bytes, modulo 4096.")
        ecrire("Each row is one run.\n")
        tableau_sorte("bytes", ecarts)
        for sorte, nom in (("stockage", "stores"), ("chaine", "the chain")):
            for n in (10, 1000):
                valeurs = [c[(sorte, n)] for c in ecarts.values() if (sorte, n) in c]
                ecrire(f"- With {nom}, at N={n}, the ratio ranges from {min(valeurs):.3f} to "
                       f"{max(valeurs):.3f}.")
        ecrire("")
        ecrire("Set these ranges beside those of one layout run again, below.")
    reprises = par_sorte(f"{temoin.dossier}/reprises.tsv")
    if reprises:
        ecrire("The same binary was also run four times with the kernel's randomisation of")
        ecrire("addresses turned off (`setarch -R`): the same code, at the same addresses.\n")
        tableau_sorte("run", reprises)
        ecrire("Where the plain stores' ratio moves between such runs, nothing in the code moved.")
        ecrire("What differs lies outside the program, such as the physical pages it is given")
        ecrire("and the machine's other work.")
        ecrire("With a chain, each call waits on the one before, and the ratio stays near 1.")
    if manques:
        ecrire("")
        ecrire("Targets missed in this run:")
        for build, nom, n, mediane in manques:
            ecrire(f"- {build.court} `{build.niveau}`, {nom}, N={n}: {mediane:.3f}.")
    ecrire("")

    ecrire("## Many observers leaving in one pass\n")
    ecrire("N observers each remove themselves while told, as one-shot observers do.")
    ecrire("The figure is the instructions of that pass and the next, per observer.")
    ecrire("The libraries disconnect through the handle that connecting returned.")
    ecrire("The last row makes the same removals one after the other, outside any pass.\n")
    ecrire("| compiler | variant | " + " | ".join(f"N={n}" for n in DEPARTS) + " |")
    ecrire("|---|---|" + "---:|" * len(DEPARTS))
    for build in complets:
        for v in ["Station"] + BIBLIOTHEQUES:
            if (f"departs-{v}", DEPARTS[0]) in build.changements:
                ecrire(f"| {build.court} | {COURTS[v]} | " + " | ".join(
                    f"{build.changements[(f'departs-{v}', n)] / n:.0f}" for n in DEPARTS) + " |")
        if ("horspasse", DEPARTS[0]) in build.changements:
            ecrire(f"| {build.court} | the same, outside a pass | " + " | ".join(
                f"{build.changements[('horspasse', n)] / n:.0f}" for n in DEPARTS) + " |")
    ecrire("")
    departs = {n: premier.changements.get(("departs-Station", n), 0) / n for n in DEPARTS}
    ecrire("A removal takes every entry of its observer, so it walks the whole list.")
    ecrire("During a pass it only empties the entries it finds.")
    ecrire("The list keeps its length until the outermost pass ends and releases them, in one walk.")
    grand = DEPARTS[-1]
    ecrire(f"So each of the N removals walks N entries, some {departs[grand] / grand:.0f} "
           "instructions each.")
    ecrire(f"Per observer that is {departs[grand]:.0f} instructions at N={grand}"
           f" ({premier.court}): quadratic in N.")
    ecrire("Outside a pass the list shrinks as observers leave, which halves the walks.")
    ecrire("The libraries' handles find their slot without a search, so their cost stays flat.")
    ecrire("Prefer a library's handles where many observers leave during one pass.")
    for n in DEPARTS:
        moins = sorted((premier.changements[(f"departs-{v}", n)], v) for v in BIBLIOTHEQUES
                       if (f"departs-{v}", n) in premier.changements)
        if moins and moins[0][0] < premier.changements.get(("departs-Station", n), 0):
            ecrire(f"From N={n}, the first size where one does, {COURTS[moins[0][1]]} costs less "
                   "per observer.")
            break
    ecrire("")

    ecrire("## Changing the list during a pass\n")
    ecrire("Instructions counted by callgrind, the dynamic linker binding every symbol at start.")
    ecrire("After a pass in which an observer removed itself from N, the release walks the list")
    ecrire("once more and frees the emptied entry.")
    ecrire("The passes after it cost what they did before (`bench/run.sh --check`).")
    ecrire("One observer may register and remove another K times inside one pass.")
    ecrire("Each removal then walks the list, which grows by one entry each time until the pass")
    ecrire("ends: quadratic in K.\n")
    ecrire("| compiler | release after a removal, N=10 | N=100 | N=1000 | "
           "churn, per registration and removal, K=10 | K=100 | K=1000 |")
    ecrire("|---|---:|---:|---:|---:|---:|---:|")
    for build in complets:
        liberations = " | ".join(f"{build.changements[('liberation', n)]}" for n in (10, 100, 1000))
        remous = " | ".join(f"{build.changements[('remous', k)] / k:.0f}" for k in (10, 100, 1000))
        ecrire(f"| {build.court} | {liberations} | {remous} |")
    ecrire("")

    ecrire("## Registration and removal\n")
    ecrire("Registration appends one observer, in batches of 1000 into a new subject.")
    ecrire("The allocations are counted by a replacement of the global `operator new`.")
    ecrire("The first count drops the handle that registering returns.")
    ecrire("The second keeps every handle, as a program that disconnects later must.")
    ecrire("A `sigc::connection` allocates once more when kept.")
    ecrire("Removal takes the last of N observers out and registers it again.")
    ecrire("So the figure holds one registration too.")
    ecrire("A list removes by value in one walk of all N entries; the libraries use the handle.\n")
    ecrire("| compiler | variant | registration ns | allocations per registration | "
           "allocations, handles kept | "
           + " | ".join(f"removal N={n} ns" for n in TAILLES) + " |")
    ecrire("|---|---|---:|---:|---:|" + "---:|" * len(TAILLES))
    for build in complets:
        for v, _nom in build.presentes:
            enregistrement = build.mesures[f"Enregistrement<{v}>"]
            garde = build.mesures[f"EnregistrementGarde<{v}>"]
            suppressions = " | ".join(
                f"{build.mesures[f'Suppression<{v}>/{n}']['real_time']:.1f}" for n in TAILLES)
            ecrire(f"| {build.court} | {COURTS[v]} | {ns_par_element(enregistrement):.1f} | "
                   f"{enregistrement['allocations_par_enregistrement']:.2f} | "
                   f"{garde['allocations_par_enregistrement']:.2f} | {suppressions} |")
    ecrire("")

    ecrire("## Stack per nested pass\n")
    ecrire("A setter called from `actualiser` nests a pass.")
    ecrire("The setters and `actualiserMesures` end in jumps, so only `notifierObservateurs`")
    ecrire("takes stack: its return address, the registers it saves and its frame.")
    ecrire("The bytes are read from the benchmark program's code.")
    ecrire("The last column divides 8 MiB by them: the bound on nesting with a typical stack.\n")
    ecrire("| compiler | level | bytes per nested pass | passes in 8 MiB, at most |")
    ecrire("|---|---|---:|---:|")
    for build in builds:
        passes = 8 * 1024 * 1024 // build.pile if build.pile else 0
        ecrire(f"| {build.court} | `{build.niveau}` | {build.pile} | {passes} |")
    ecrire("")

    ecrire("## Allocations per notification pass\n")
    ecrire("Counted by a replacement of the global `operator new` in the benchmark program.\n")
    ecrire("| compiler | variant | " + " | ".join(f"N={n}" for n in TAILLES) + " |")
    ecrire("|---|---|" + "---:|" * len(TAILLES))
    for build in complets:
        for v, _ in build.presentes:
            ecrire(f"| {build.court} | {COURTS[v]} | " + " | ".join(
                f"{build.mesures[f'Notification<{v}>/{n}']['allocations_par_passe']:.2f}"
                for n in TAILLES) + " |")
    ecrire("")

    with open(hyperfine_json) as fichier:
        hyperfine = json.load(fichier)["results"]
    ecrire("## Whole program\n")
    ecrire("`stationDemo`, as each compiler built it, against `bench/minimal.cpp`.")
    ecrire("That program writes the same 170 bytes through the same stream, with the same six")
    ecrire("flushes.")
    ecrire("Both are timed by hyperfine, with no shell and output to /dev/null.\n")
    ecrire("| program | mean ms | σ ms | min ms | runs |")
    ecrire("|---|---:|---:|---:|---:|")
    for resultat in hyperfine:
        dossier, nom = os.path.split(resultat["command"])
        if nom == "stationDemo":
            nom += "".join(f" ({build.court})" for build in complets
                           if build.dossier == os.path.normpath(dossier))
        ecrire(f"| `{nom}` | {resultat['mean'] * 1e3:.3f} | "
               f"{resultat['stddev'] * 1e3:.3f} | {resultat['min'] * 1e3:.3f} | "
               f"{len(resultat['times'])} |")
    ecrire("")

    for build in complets:
        ecrire(f"## {build.court}: one notification pass, ns per observer told (median)\n")
        par_taille(build, lambda v, n, b=build: f"{b.temps[(v, n)]:.3f}")
        ecrire(f"## {build.court}: time over the limit's, from the table above\n")
        ecrire("Each variant in processes of its own, with one placement of the code.")
        ecrire("These ratios wander far more than the paired ones of the targets.\n")
        par_taille(build, lambda v, n, b=build:
                   f"{b.temps[(v, n)] / b.temps[(REFERENCE, n)]:.2f}")
        ecrire(f"## {build.court}: instructions per observer told (callgrind)\n")
        ecrire("Counted by `valgrind --tool=callgrind` over the passes alone, the loop that makes")
        ecrire("them included, with the ratio to the limit.")
        ecrire("They repeat exactly where timings are noisy.\n")
        par_taille(build, lambda v, n, b=build:
                   f"{b.comptes[(v, n)]:.2f} ({b.comptes[(v, n)] / b.comptes[(REFERENCE, n)]:.2f}x)")

    with open(os.path.join(sortie, "benchmarks.md"), "w") as document:
        document.write("\n".join(lignes_md))


if __name__ == "__main__":
    main()
