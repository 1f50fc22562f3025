# SPDX-License-Identifier: MIT
"""Writes docs/benchmarks.md and the data for docs/benchmarks.svg from the
benchmark's JSON output, the callgrind counts and hyperfine's JSON output,
for each compiler's benchmark build.

usage: rapport.py OUT_DIR COMMIT HYPERFINE.json BUILD_DIR...
Each BUILD_DIR holds resultats-*.json, instructions.tsv, paires.tsv and
compilateur.txt.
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
TAILLES = [1, 10, 100, 1000, 100000]
REFERENCE = "Limite"
# Instructions per observer told, DonneesMeteo over the limit, at most.
CIBLES = {1: 1.20, 10: 1.05, 1000: 1.02}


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


def instructions(chemin):
    comptes = {}
    with open(chemin) as fichier:
        for ligne in fichier:
            variante, taille, passes, total = ligne.split()
            comptes[(variante, int(taille))] = int(total) / (int(passes) * int(taille))
    return comptes


def paires(chemin):
    """For each N, the time ratios of DonneesMeteo over the limit measured in pairs, one per
    placement of the code and order of the lists in the heap."""
    rapports = {}
    with open(chemin) as fichier:
        for ligne in fichier:
            _placement, _ordre, taille, mediane = ligne.split()
            rapports.setdefault(int(taille), []).append(float(mediane))
    return rapports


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
    """The figures of one compiler's benchmark build."""

    def __init__(self, dossier):
        self.contexte, self.mesures = medianes(sorted(glob.glob(f"{dossier}/resultats-*.json")))
        self.comptes = instructions(f"{dossier}/instructions.tsv")
        self.paires = paires(f"{dossier}/paires.tsv")
        self.changements = {}
        with open(f"{dossier}/changements.tsv") as fichier:
            for ligne in fichier:
                quoi, taille, total = ligne.split()
                self.changements[(quoi, int(taille))] = int(total)
        with open(f"{dossier}/compilateur.txt") as fichier:
            self.compilateur = fichier.read().strip()
        # The compiler's family names the build, and its major version too
        # where two builds are of one family (see nommer).
        self.famille = "clang" if "clang" in self.compilateur else "g++"
        majeure = re.search(r"\b(\d+)\.\d+\.\d+", self.compilateur)
        self.majeure = majeure.group(1) if majeure else ""
        self.court = self.famille
        self.dossier = os.path.normpath(dossier)
        self.presentes = [(v, nom) for v, nom in VARIANTES
                          if f"Notification<{v}>/1" in self.mesures]
        self.temps = {(v, n): ns_par_element(self.mesures[f"Notification<{v}>/{n}"])
                      for v, _ in self.presentes for n in TAILLES}

    def rapport_temps(self, n):
        """The geometric mean of the paired time ratios at N, their lowest and highest."""
        rapports = self.paires[n]
        moyenne = math.exp(sum(math.log(r) for r in rapports) / len(rapports))
        return moyenne, min(rapports), max(rapports)


def nommer(builds):
    """The family alone names a build, so that the report's headings stay
    those that the pages cite, unless two builds share it."""
    familles = [build.famille for build in builds]
    for build in builds:
        if familles.count(build.famille) > 1 and build.majeure:
            build.court = f"{build.famille} {build.majeure}"


def main():
    sortie, commit, hyperfine_json = sys.argv[1:4]
    builds = [Build(dossier) for dossier in sys.argv[4:]]
    nommer(builds)
    lignes = []
    ecrire = lignes.append

    with open(f"{sortie}/benchmarks.dat", "w") as donnees:
        # Quoted: a name may hold a space, and gnuplot reads a quoted field whole.
        donnees.write("N " + " ".join(f'"{COURTS[v]}"' for b in builds for v, _ in b.presentes)
                      + "\n")
        for n in TAILLES:
            donnees.write(f"{n} " + " ".join(f"{b.temps[(v, n)]:.4f}"
                                             for b in builds for v, _ in b.presentes) + "\n")

    def par_taille(build, cellule):
        """A table of one row per variant and one column per N."""
        ecrire("| variant | " + " | ".join(f"N={n}" for n in TAILLES) + " |")
        ecrire("|---|" + "---:|" * len(TAILLES))
        for v, nom in build.presentes:
            ecrire(f"| {nom} | " + " | ".join(cellule(v, n) for n in TAILLES) + " |")
        ecrire("")

    contexte = builds[0].contexte
    ecrire("# Benchmarks\n")
    ecrire(f"Made by `bench/run.sh` from commit `{commit}`; every figure below comes from one run")
    ecrire("of it, all variants side by side in one benchmark program, built once by each compiler")
    ecrire("(each variant in a process of its own, so that each builds its list on the same fresh")
    ecrire("heap).\n")
    ecrire(f"- CPU: {processeur()} ({contexte.get('num_cpus', '?')} logical CPUs)")
    for build in builds:
        ecrire(f"- {build.court}: {build.compilateur}, Release (`-O3`)")
    ecrire(f"- Google Benchmark ({contexte.get('library_build_type', '?')} build of the library, "
           "as Debian ships it); medians of 20 repetitions: 5 in each of 4 rounds")
    ecrire(f"- Run on {contexte.get('date', '')}\n")
    ecrire("Each variant tells N observers one new reading in one call of a function compiled in")
    ecrire("another unit (for `DonneesMeteo`, its setter `setTemperature`). Every observer does the")
    ecrire("same work, in a unit no variant sees: it keeps the three readings, as the")
    ecrire("current-conditions display does; the signals' slots call that same observer.\n")
    ecrire("The reference is the limit of the subject's design: the same three functions per pass")
    ecrire("as `DonneesMeteo` (setter, `actualiserMesures`, `notifierObservateurs`), each in a unit")
    ecrire("of its own, in front of a bare `std::list` loop that guards against nothing")
    ecrire("(`bench/Limite.h`). Both setters are called on an object whose type the compiler knows:")
    ecrire("g++ calls both directly, clang the subject's directly and the limit's through the table;")
    ecrire("the other two calls go through the table. The bare loops have the one call of the pass only.\n")
    ecrire("![ns per observer told against N, for each compiler](benchmarks.svg)\n")

    ecrire("## Targets for DonneesMeteo\n")
    ecrire("Instructions per observer told, over the limit's, within the target; and the time per")
    ecrire("observer told, over the limit's, within the target or within its noise.\n")
    ecrire("The time ratio comes from `bench/paires.cpp`, which times the two in alternation, a")
    ecrire("batch of some 20 000 observers told at a time, 2000 pairs, so that both meet the same")
    ecrire("moments of the machine; the figure is the median ratio of the pairs. At a few")
    ecrire("nanoseconds a pass, where the code and the list nodes land moves that ratio by some ten")
    ecrire("per cent either way, with the same instructions: so it is measured six times, with")
    ecrire("three placements of the code (as built, functions aligned to 32 bytes, functions and")
    ecrire("loops to 64) and both orders of the two lists in the heap. The table gives their")
    ecrire("geometric mean, and their lowest and highest as the noise; `yes` where the mean is")
    ecrire("within the target, `within noise` where only the lowest is.\n")
    ecrire("| compiler | N | instructions / limit | time / limit | lowest | highest | target | "
           "instructions met | time met |")
    ecrire("|---|---:|---:|---:|---:|---:|---:|:---:|:---:|")
    for build in builds:
        for n in TAILLES:
            ri = build.comptes[("Station", n)] / build.comptes[(REFERENCE, n)]
            rt, bas, haut = build.rapport_temps(n)
            cible = CIBLES.get(n)
            if cible is None:
                ecrire(f"| {build.court} | {n} | {ri:.3f} | {rt:.3f} | {bas:.3f} | {haut:.3f} "
                       "| | | |")
                continue
            temps_tenu = "yes" if rt <= cible else ("within noise" if bas <= cible else "no")
            ecrire(f"| {build.court} | {n} | {ri:.3f} | {rt:.3f} | {bas:.3f} | {haut:.3f} | "
                   f"{cible:.2f} | {'yes' if ri <= cible else 'no'} | {temps_tenu} |")
    ecrire("")
    ecrire("Where the cost goes. Per observer told, a pass of `DonneesMeteo` is the limit's loop,")
    ecrire("instruction for instruction: an entry emptied by a removal during a pass points at a")
    ecrire("private observer that does nothing, so no entry is tested. Per pass it adds a fixed")
    ecrire("cost of a few instructions: two counts, of the passes begun and of those ended, each")
    ecrire("raised once, and one test, at the end, for entries to release. That is what shows at")
    ecrire("N=1 and N=10. (One count, raised and lowered, takes fewer instructions but chains every")
    ecrire("pass to the store that ended the one before, and cost some 20 per cent in time at N=1.)\n")

    for build in builds:
        ecrire(f"## {build.court}: one notification pass, ns per observer told (median)\n")
        par_taille(build, lambda v, n, b=build: f"{b.temps[(v, n)]:.3f}")
        ecrire(f"## {build.court}: time over the limit's, from the table above\n")
        ecrire("Each variant in processes of its own, one placement of the code; on this machine")
        ecrire("these ratios wander far more than the paired ones of the targets.\n")
        par_taille(build, lambda v, n, b=build:
                   f"{b.temps[(v, n)] / b.temps[(REFERENCE, n)]:.2f}")
        ecrire(f"## {build.court}: instructions per observer told (callgrind)\n")
        ecrire("Counted by `valgrind --tool=callgrind` over the passes alone (the loop that makes")
        ecrire("them included), with the ratio to the limit; repeatable where timings are noisy.\n")
        par_taille(build, lambda v, n, b=build:
                   f"{b.comptes[(v, n)]:.2f} ({b.comptes[(v, n)] / b.comptes[(REFERENCE, n)]:.2f}x)")

    ecrire("## Registration and removal\n")
    ecrire("Registration appends one observer (batches of 1000 into a new subject). Removal takes")
    ecrire("the last of N observers out and registers it again, so the figure holds one")
    ecrire("registration too; a list removes by value in one pass over all N entries, the signal")
    ecrire("libraries through the connection handle.\n")
    ecrire("| compiler | variant | registration ns | allocations per registration | "
           + " | ".join(f"removal N={n} ns" for n in TAILLES) + " |")
    ecrire("|---|---|---:|---:|" + "---:|" * len(TAILLES))
    for build in builds:
        for v, nom in build.presentes:
            enregistrement = build.mesures[f"Enregistrement<{v}>"]
            suppressions = " | ".join(
                f"{build.mesures[f'Suppression<{v}>/{n}']['real_time']:.1f}" for n in TAILLES)
            ecrire(f"| {build.court} | {COURTS[v]} | {ns_par_element(enregistrement):.1f} | "
                   f"{enregistrement['allocations_par_enregistrement']:.2f} | {suppressions} |")
    ecrire("")

    ecrire("## Changing the list during a pass\n")
    ecrire("Instructions counted by callgrind, the dynamic linker binding every symbol at start.")
    ecrire("After a pass in which an observer removed itself from N, the release walks the list")
    ecrire("once more and frees the emptied entry; the passes after it cost what they did before")
    ecrire("(`bench/run.sh --check`). One observer that registers and removes another K times")
    ecrire("inside one pass pays for one allocation, one release and one walk of the list per")
    ecrire("removal, and the list grows by K during the pass, since the emptied entries stay")
    ecrire("until it ends: quadratic in K.\n")
    ecrire("| compiler | release after a removal, N=10 | N=100 | N=1000 | "
           "churn, per registration and removal, K=10 | K=100 | K=1000 |")
    ecrire("|---|---:|---:|---:|---:|---:|---:|")
    for build in builds:
        liberations = " | ".join(f"{build.changements[('liberation', n)]}" for n in (10, 100, 1000))
        remous = " | ".join(f"{build.changements[('remous', k)] / k:.0f}" for k in (10, 100, 1000))
        ecrire(f"| {build.court} | {liberations} | {remous} |")
    ecrire("")

    ecrire("## Allocations per notification pass\n")
    ecrire("Counted by a replacement of the global `operator new` in the benchmark program.\n")
    ecrire("| compiler | variant | " + " | ".join(f"N={n}" for n in TAILLES) + " |")
    ecrire("|---|---|" + "---:|" * len(TAILLES))
    for build in builds:
        for v, _ in build.presentes:
            ecrire(f"| {build.court} | {COURTS[v]} | " + " | ".join(
                f"{build.mesures[f'Notification<{v}>/{n}']['allocations_par_passe']:.2f}"
                for n in TAILLES) + " |")
    ecrire("")

    with open(hyperfine_json) as fichier:
        hyperfine = json.load(fichier)["results"]
    ecrire("## Whole program\n")
    ecrire("`stationDemo`, as each compiler built it, against `bench/minimal.cpp`, which writes the")
    ecrire("same 170 bytes through the same stream with the same six flushes, timed by hyperfine")
    ecrire("(no shell, output to /dev/null).\n")
    ecrire("| program | mean ms | σ ms | min ms | runs |")
    ecrire("|---|---:|---:|---:|---:|")
    for resultat in hyperfine:
        dossier, nom = os.path.split(resultat["command"])
        if nom == "stationDemo":
            nom += "".join(f" ({build.court})" for build in builds
                           if build.dossier == os.path.normpath(dossier))
        ecrire(f"| `{nom}` | {resultat['mean'] * 1e3:.3f} | "
               f"{resultat['stddev'] * 1e3:.3f} | {resultat['min'] * 1e3:.3f} | "
               f"{len(resultat['times'])} |")
    ecrire("")

    with open(os.path.join(sortie, "benchmarks.md"), "w") as document:
        document.write("\n".join(lignes))


if __name__ == "__main__":
    main()
