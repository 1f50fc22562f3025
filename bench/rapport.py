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
    ("Limite", "the limit"),
    ("ListeNue", "bare std::list loop"),
    ("VecteurNu", "bare std::vector loop"),
    ("Signals2", "Boost.Signals2"),
    ("Sigc", "libsigc++ 3"),
    ("SignauxQt", "Qt 5"),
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

    premier = complets[0]
    contexte = premier.contexte
    ecrire("# Benchmarks\n")
    ecrire("How fast is `DonneesMeteo` against Boost.Signals2, libsigc++ and Qt 5?")
    ecrire("Each variant tells N observers one new reading, and each observer keeps the three "
           "readings.")
    ecrire("The table gives ns per observer told, and each variant's multiple of `DonneesMeteo`.\n")
    ecrire("## Against the signal libraries\n")
    ecrire("| variant | " + " | ".join(
        f"{b.court} ns, N={n}" for b in complets for n in (1, 1000)) + " | "
        + " | ".join(f"{b.court} ×, N=1000" for b in complets) + " |")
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
        ecrire(f"With {premier.court} and 1000 observers, `DonneesMeteo` takes "
               f"{premier.temps[('Station', 1000)]:.2f} ns per observer told.")
        ecrire(f"The libraries take longer: {multiples} as long.")
        ecrire("The station's price is removal: each one searches the whole list (see")
        ecrire("[Many observers leaving in one pass](#many-observers-leaving-in-one-pass)).\n")

    ecrire(f"Made by `bench/run.sh` at commit `{commit}`; every figure below comes from that run.\n")
    ecrire(f"- CPU: {processeur()} ({contexte.get('num_cpus', '?')} logical CPUs)")
    compilateurs = {}
    for build in builds:
        compilateurs.setdefault(build.compilateur, []).append(f"`{build.niveau}`")
    for compilateur, niveaux in compilateurs.items():
        ecrire(f"- {compilateur}, at {' and '.join(niveaux)}")
    ecrire(f"- Google Benchmark ({contexte.get('library_build_type', '?')} build, as Debian "
           "ships it); medians of 20 repetitions in 4 rounds")
    ecrire(f"- Run on {contexte.get('date', '')}\n")
    ecrire("Times come from the `-O3` builds, the level of CMake's Release.")
    ecrire("The targets are also checked at `-O2`, the level of Debian's flags.")
    ecrire("Each pass is one call of a function compiled in another unit.")
    ecrire("For `DonneesMeteo` that is its setter `setTemperature`.")
    ecrire("The signals' slots call the same observer; Qt 5 connects directly.\n")
    ecrire("The reference is the limit of the subject's design (`bench/Limite.h`).")
    ecrire("It makes the same three calls per pass: the setter, `actualiserMesures`, "
           "`notifierObservateurs`.")
    ecrire("Each is compiled in a unit of its own, as the subject's module is.")
    ecrire("Then comes a bare `std::list` loop that guards against nothing.")
    ecrire("g++ calls both setters directly; clang calls the limit's through the table.")
    ecrire("The bare loops make the one call of the pass only.\n")
    ecrire("![ns per observer told against N, for each compiler](benchmarks.svg)\n")

    ecrire("## Targets for DonneesMeteo\n")
    ecrire("Instructions per observer told, over the limit's, counted by callgrind.")
    ecrire("`bench/run.sh --check` fails past these targets, and CI runs it.\n")
    ecrire("| N | target | " + " | ".join(f"{b.court} `{b.niveau}`" for b in builds) + " | met |")
    ecrire("|---:|---:|" + "---:|" * len(builds) + ":---:|")
    for n, cible in CIBLES.items():
        rapports = [build.comptes[("Station", n)] / build.comptes[(REFERENCE, n)]
                    for build in builds]
        manques_n = [f"{b.court} `{b.niveau}`" for b, r in zip(builds, rapports) if r > cible]
        ecrire(f"| {n} | {cible:.2f} | " + " | ".join(f"{r:.3f}" for r in rapports) + " | "
               + ("no: " + ", ".join(manques_n) if manques_n else "yes") + " |")
    ecrire("")
    ecrire("Per observer told, a pass of `DonneesMeteo` is the limit's loop, instruction for "
           "instruction.")
    ecrire("An entry emptied during a pass points at a private observer that does nothing.")
    ecrire("So no entry is tested.")
    ecrire("Per pass it adds two counts raised and one test for entries to release.")
    ecrire("That is what shows at N=1 and N=10.\n")

    ecrire("## Time against the limit\n")
    nombres = {build.rapport_temps(sorte, n)[3] for build in builds for sorte, _ in SORTES
               for n in CIBLES_TEMPS}
    ecrire("Time per observer told, over the limit's, from `bench/paires.cpp`.")
    ecrire("It times the two in alternation, so both meet the same moments of the machine.")
    ecrire("A run gives the median of 2000 pairs, some 20 000 observers told at a time.")
    ecrire("A chain adds the temperature into one shared value, so each call waits on the last.")
    ecrire("Plain stores keep the three readings, so calls may overlap.")
    ecrire(f"Each kind runs {'/'.join(str(x) for x in sorted(nombres))} times: three placements "
           "of the code, both heap orders of the lists, each twice.")
    ecrire("The placements are the code as built, functions aligned to 32 bytes, and functions "
           "and loops to 64.")
    ecrire("Both objects, and both lists, stand at one place modulo 4096 bytes.")
    ecrire("A cell gives the median of the runs, then their lowest and highest.\n")
    ecrire("| observers | N | target | " + " | ".join(f"{b.court} `{b.niveau}`" for b in builds)
           + " | met |")
    ecrire("|---|---:|---:|" + "---:|" * len(builds) + ":---:|")
    manques = []
    for sorte, nom in SORTES:
        for n, cible in CIBLES_TEMPS.items():
            cellules, manques_n = [], []
            for build in builds:
                mediane, bas, haut, _nombre = build.rapport_temps(sorte, n)
                cellules.append(f"{mediane:.3f} ({bas:.3f}–{haut:.3f})")
                if not mediane <= cible:
                    manques.append((build, nom, n, mediane))
                    manques_n.append(f"{build.court} `{build.niveau}`")
            ecrire(f"| {nom} | {n} | {cible:.2f} | " + " | ".join(cellules) + " | "
                   + ("no: " + ", ".join(manques_n) if manques_n else "yes") + " |")
    ecrire("")

    ecrire("## What moves the time\n")
    ecrire("This machine gives `perf` no hardware counters, so the cause is shown by moving "
           "things.")
    ecrire("The instructions are the same, yet the plain stores' ratio swings from run to run.")
    ecrire("The chain's ratio does not.\n")

    def par_sorte(chemin):
        """Rows of ratios, by their first figure, at N=10 and N=1000 for both kinds."""
        rangees = {}
        for sorte, cle, n, rapport in lignes(chemin):
            rangees.setdefault(int(cle), {})[(sorte, int(n))] = float(rapport)
        return rangees

    ecarts = par_sorte(f"{temoin.dossier}/ecarts.tsv")
    reprises = par_sorte(f"{temoin.dossier}/reprises.tsv")
    series = []
    if ecarts:
        ecrire(f"With {temoin.court} `{temoin.niveau}`, the code unchanged, the limit's list was "
               "moved against the subject's.")
        ecrire(f"It moved by {len(ecarts)} offsets, from {min(ecarts)} to {max(ecarts)} bytes "
               "modulo 4096, one run each.")
        series.append(("list moved", ecarts))
    if reprises:
        ecrire(f"The same binary also ran {len(reprises)} times with the kernel's randomisation "
               "of addresses off (`setarch -R`).")
        ecrire("The same code then stands at the same addresses.")
        series.append(("same addresses", reprises))
    if series:
        ecrire("")
        ecrire("| observers | N | " + " | ".join(
            f"{nom}, {bout}" for nom, _ in series for bout in ("lowest", "highest")) + " |")
        ecrire("|---|---:|" + "---:|" * (2 * len(series)))
        for sorte, nom in (("stockage", "stores"), ("chaine", "chain")):
            for n in (10, 1000):
                cellules = []
                for _, rangees in series:
                    valeurs = [c[(sorte, n)] for c in rangees.values() if (sorte, n) in c]
                    cellules += [f"{min(valeurs, default=math.nan):.3f}",
                                 f"{max(valeurs, default=math.nan):.3f}"]
                ecrire(f"| {nom} | {n} | " + " | ".join(cellules) + " |")
        ecrire("")
    if reprises:
        ecrire("Where the stores' ratio moves at the same addresses, nothing in the code moved.")
        ecrire("What differs lies outside the program, such as its physical pages and the "
               "machine's other work.")
        ecrire("With a chain, each call waits on the one before, and the ratio stays near 1.")
    if manques:
        ecrire("")
        ecrire("Targets missed in this run:")
        for build, nom, n, mediane in manques:
            ecrire(f"- {build.court} `{build.niveau}`, {nom}, N={n}: {mediane:.3f}.")
    ecrire("")

    def ecart(cles, valeur):
        """The largest difference, in percent, of the other full builds' figures from the
        first's, which the tables show alone."""
        pires = [abs(valeur(b, c) - valeur(premier, c)) / valeur(premier, c)
                 for b in complets[1:] for c in cles if valeur(premier, c)]
        return 100 * max(pires, default=0)

    autres = " and ".join(sorted({b.court for b in complets[1:]} - {premier.court}))
    ecrire("## Many observers leaving in one pass\n")
    ecrire("N observers each remove themselves while told, as one-shot observers do.")
    ecrire("The figure is the instructions of that pass and the next, per observer.")
    ecrire("The libraries disconnect through the handle that connecting returned.")
    ecrire("The last row makes the same removals one after the other, outside any pass.\n")
    ecrire("| compiler | variant | " + " | ".join(f"N={n}" for n in DEPARTS) + " |")
    ecrire("|---|---|" + "---:|" * len(DEPARTS))
    cles_departs = [k for k in premier.changements
                    if k[0].startswith("departs-") or k[0] == "horspasse"]
    for v in ["Station"] + BIBLIOTHEQUES:
        if (f"departs-{v}", DEPARTS[0]) in premier.changements:
            ecrire(f"| {premier.court} | {COURTS[v]} | " + " | ".join(
                f"{premier.changements[(f'departs-{v}', n)] / n:.0f}" for n in DEPARTS) + " |")
    if ("horspasse", DEPARTS[0]) in premier.changements:
        ecrire(f"| {premier.court} | the same, outside a pass | " + " | ".join(
            f"{premier.changements[('horspasse', n)] / n:.0f}" for n in DEPARTS) + " |")
    ecrire("")
    if autres:
        plus = ecart(cles_departs, lambda b, c: b.changements.get(c, 0))
        ecrire(f"With {autres} these counts differ by {plus:.0f}% at most.")
    departs = {n: premier.changements.get(("departs-Station", n), 0) / n for n in DEPARTS}
    grand = DEPARTS[-1]
    ecrire("A removal takes every entry of its observer, so it walks the whole list.")
    ecrire("During a pass it only empties the entries it finds.")
    ecrire("The list keeps its length until the outermost pass ends and releases them, in one walk.")
    ecrire(f"So each of the N removals walks N entries, some {departs[grand] / grand:.0f} "
           "instructions each: quadratic in N.")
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
    ecrire("Each removal walks the list, which grows by one entry each time: quadratic in K.\n")
    ecrire("| compiler | release after a removal, N=10 | N=100 | N=1000 | "
           "churn, per registration and removal, K=10 | K=100 | K=1000 |")
    ecrire("|---|---:|---:|---:|---:|---:|---:|")
    for build in complets:
        liberations = " | ".join(f"{build.changements[('liberation', n)]}" for n in (10, 100, 1000))
        remous = " | ".join(f"{build.changements[('remous', k)] / k:.0f}" for k in (10, 100, 1000))
        ecrire(f"| {build.court} | {liberations} | {remous} |")
    ecrire("")

    suppressions_n = (1, 1000, 100000)
    ecrire("## Registration and removal\n")
    ecrire("Registration appends one observer, in batches of 1000 into a new subject.")
    ecrire("A replacement of the global `operator new` counts the allocations.")
    ecrire("The first count drops the handle that registering returns.")
    ecrire("The second keeps every handle, as a program that disconnects later must.")
    ecrire("A `sigc::connection` allocates once more when kept.")
    ecrire("Removal takes the last of N observers out and registers it again.")
    ecrire("So the figure holds one registration too.")
    ecrire("A list removes by value in one walk of all N entries; the libraries use the handle.\n")
    ecrire("| compiler | variant | registration ns | allocations per registration | "
           "allocations, handles kept | "
           + " | ".join(f"removal N={n} ns" for n in suppressions_n) + " |")
    ecrire("|---|---|---:|---:|---:|" + "---:|" * len(suppressions_n))
    for v, _nom in premier.presentes:
        enregistrement = premier.mesures[f"Enregistrement<{v}>"]
        garde = premier.mesures[f"EnregistrementGarde<{v}>"]
        suppressions = " | ".join(
            f"{premier.mesures[f'Suppression<{v}>/{n}']['real_time']:.1f}" for n in suppressions_n)
        ecrire(f"| {premier.court} | {COURTS[v]} | {ns_par_element(enregistrement):.1f} | "
               f"{enregistrement['allocations_par_enregistrement']:.2f} | "
               f"{garde['allocations_par_enregistrement']:.2f} | {suppressions} |")
    ecrire("")
    if autres:
        memes = all(
            b.mesures[f"{banc}<{v}>"]["allocations_par_enregistrement"]
            == premier.mesures[f"{banc}<{v}>"]["allocations_par_enregistrement"]
            for b in complets[1:] for v, _ in premier.presentes
            for banc in ("Enregistrement", "EnregistrementGarde"))
        bancs = [f"{banc}<{v}>" for v, _ in premier.presentes
                 for banc in ("Enregistrement", "EnregistrementGarde")]
        bancs += [f"Suppression<{v}>/{n}" for v, _ in premier.presentes for n in suppressions_n]
        plus = ecart(bancs, lambda b, c: b.mesures[c]["real_time"])
        ecrire(f"With {autres} the allocations are {'the same' if memes else 'not all the same'}.")
        ecrire(f"The times differ by {plus:.0f}% at most.\n")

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
    ecrire("Counted by the same replacement of `operator new`, in the benchmark program.")
    ecrire("Variants and compilers with the same counts share a row.\n")
    ecrire("| compiler | variant | " + " | ".join(f"N={n}" for n in TAILLES) + " |")
    ecrire("|---|---|" + "---:|" * len(TAILLES))
    groupes = {}
    for v, _ in premier.presentes:
        par_build = tuple(tuple(
            f"{b.mesures[f'Notification<{v}>/{n}']['allocations_par_passe']:.2f}"
            for n in TAILLES) for b in complets if f"Notification<{v}>/1" in b.mesures)
        if len(set(par_build)) == 1:
            cles = [(", ".join(dict.fromkeys(b.court for b in complets)), par_build[0])]
        else:
            cles = [(b.court, valeurs) for b, valeurs in zip(complets, par_build)]
        for cle in cles:
            groupes.setdefault(cle, []).append(COURTS[v])
    for (compilateurs_g, valeurs), variantes in sorted(groupes.items(), key=lambda g: g[0][1]):
        ecrire(f"| {compilateurs_g} | {', '.join(variantes)} | " + " | ".join(valeurs) + " |")
    ecrire("")

    with open(hyperfine_json) as fichier:
        hyperfine = json.load(fichier)["results"]
    moyennes = []
    for resultat in hyperfine:
        dossier, nom = os.path.split(resultat["command"])
        if nom == "stationDemo":
            # By the folder's name: hyperfine keeps the command as run.sh gave it.
            nom = "`stationDemo` (" + ", ".join(
                build.court for build in complets
                if os.path.basename(build.dossier) == os.path.basename(os.path.normpath(dossier))
            ) + ")"
        else:
            nom = f"`{nom}`"
        moyennes.append((nom, resultat["mean"] * 1e3, len(resultat["times"])))
    ecrire("## Whole program\n")
    ecrire("`stationDemo` is timed by hyperfine against `bench/minimal.cpp`, with no shell.")
    ecrire("That program writes the same 170 bytes through the same stream, with the same six "
           "flushes.")
    ecrire("Means over " + "/".join(sorted({str(r) for _, _, r in moyennes})) + " runs: "
           + ", ".join(f"{nom} {moyenne:.2f} ms" for nom, moyenne, _ in moyennes) + ".\n")

    for build in complets:
        ecrire(f"## {build.court}: instructions per observer told (callgrind)\n")
        if build is premier:
            ecrire("Counted by `valgrind --tool=callgrind` over the passes alone, with the loop "
                   "that makes them.")
            ecrire("They repeat exactly where timings are noisy.\n")
        ecrire("| variant | " + " | ".join(f"N={n}" for n in CIBLES) + " |")
        ecrire("|---|" + "---:|" * len(CIBLES))
        for v, nom in build.presentes:
            ecrire(f"| {nom} | " + " | ".join(f"{build.comptes[(v, n)]:.2f}" for n in CIBLES)
                   + " |")
        ecrire("")

    with open(os.path.join(sortie, "benchmarks.md"), "w") as document:
        document.write("\n".join(lignes_md))


if __name__ == "__main__":
    main()
