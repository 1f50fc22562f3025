"""Writes docs/benchmarks.md and the data for docs/benchmarks.svg from the
benchmark's JSON output, the callgrind counts and hyperfine's JSON output.

usage: rapport.py INSTRUCTIONS.tsv HYPERFINE.json OUT_DIR RESULTS.json...
"""

import json
import platform
import statistics
import subprocess
import sys

VARIANTES = [
    ("Station", "DonneesMeteo"),
    ("ListeNue", "bare std::list loop (the limit)"),
    ("VecteurNu", "bare std::vector loop"),
    ("Signals2", "Boost.Signals2"),
    ("Sigc", "libsigc++ 3"),
]
COURTS = {"Station": "DonneesMeteo", "ListeNue": "std::list", "VecteurNu": "std::vector",
          "Signals2": "Boost.Signals2", "Sigc": "libsigc++"}
TAILLES = [1, 10, 100, 1000, 100000]
LIMITE_TEMPS = 1.10
LIMITE_INSTRUCTIONS = 1.20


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
        resultats[nom] = {cle: statistics.median(m[cle] for m in mesures)
                          for cle, valeur in mesures[0].items()
                          if isinstance(valeur, (int, float)) and not isinstance(valeur, bool)}
        resultats[nom]["repetitions"] = len(mesures)
    return contexte, resultats


def instructions(chemin):
    comptes = {}
    with open(chemin) as fichier:
        for ligne in fichier:
            variante, taille, passes, total = ligne.split()
            comptes[(variante, int(taille))] = int(total) / (int(passes) * int(taille))
    return comptes


def processeur():
    try:
        with open("/proc/cpuinfo") as fichier:
            for ligne in fichier:
                if ligne.startswith("model name"):
                    return ligne.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def compilateur():
    sortie = subprocess.run(["c++", "--version"], capture_output=True, text=True, check=False)
    return sortie.stdout.splitlines()[0] if sortie.stdout else "unknown"


def ns_par_element(mesure):
    return 1e9 / mesure["items_per_second"]


def main():
    instructions_tsv, hyperfine_json, sortie = sys.argv[1:4]
    contexte, mesures = medianes(sys.argv[4:])
    comptes = instructions(instructions_tsv)
    presentes = [(v, nom) for v, nom in VARIANTES if f"Notification<{v}>/1" in mesures]

    temps = {(v, n): ns_par_element(mesures[f"Notification<{v}>/{n}"])
             for v, _ in presentes for n in TAILLES}

    with open(f"{sortie}/benchmarks.dat", "w") as donnees:
        donnees.write("N " + " ".join(COURTS[v] for v, _ in presentes) + "\n")
        for n in TAILLES:
            donnees.write(f"{n} " + " ".join(f"{temps[(v, n)]:.4f}" for v, _ in presentes) + "\n")

    lignes = []
    ecrire = lignes.append

    def par_taille(cellule):
        """A table of one row per variant and one column per N."""
        ecrire("| variant | " + " | ".join(f"N={n}" for n in TAILLES) + " |")
        ecrire("|---|" + "---:|" * len(TAILLES))
        for v, nom in presentes:
            ecrire(f"| {nom} | " + " | ".join(cellule(v, n) for n in TAILLES) + " |")
        ecrire("")
    ecrire("# Benchmarks\n")
    ecrire("Made by `bench/run.sh`; every figure below comes from one run of it, all variants side")
    ecrire("by side in one benchmark program (each variant in a process of its own, so that each")
    ecrire("builds its list on the same fresh heap).\n")
    ecrire(f"- CPU: {processeur()} ({contexte.get('num_cpus', '?')} logical CPUs)")
    ecrire(f"- Compiler: {compilateur()}, Release (`-O3`)")
    ecrire(f"- Google Benchmark ({contexte.get('library_build_type', '?')} build of the library, "
           "as Debian ships it); medians of 20 repetitions: 5 in each of 4 rounds")
    ecrire(f"- Run on {contexte.get('date', '')}\n")
    ecrire("Each variant tells N observers one new reading in one call of a function compiled in")
    ecrire("another unit (for `DonneesMeteo`, its setter `setTemperature`). Every observer does the")
    ecrire("same work, in a unit no variant sees: it keeps the three readings, as the")
    ecrire("current-conditions display does; the signals' slots call that same observer.\n")
    ecrire("![ns per observer told against N](benchmarks.svg)\n")

    ecrire("## One notification pass: ns per observer told (median)\n")
    par_taille(lambda v, n: f"{temps[(v, n)]:.3f}")

    ecrire("## Ratio to the bare list loop (time)\n")
    par_taille(lambda v, n: f"{temps[(v, n)] / temps[('ListeNue', n)]:.2f}")

    ecrire("## Instructions per observer told (callgrind)\n")
    ecrire("Counted by `valgrind --tool=callgrind` over the passes alone (the loop that makes")
    ecrire("them included); repeatable where timings are noisy.\n")
    par_taille(lambda v, n:
               f"{comptes[(v, n)]:.2f} ({comptes[(v, n)] / comptes[('ListeNue', n)]:.2f}x)")

    ecrire("## Targets for DonneesMeteo\n")
    ecrire("| N | time / list loop | ≤ 1.10 | instructions / list loop | ≤ 1.20 | faster than the peers |")
    ecrire("|---:|---:|:---:|---:|:---:|:---:|")
    for n in TAILLES:
        rt = temps[("Station", n)] / temps[("ListeNue", n)]
        ri = comptes[("Station", n)] / comptes[("ListeNue", n)]
        pairs = [v for v, _ in presentes if v in ("Signals2", "Sigc")]
        plus_rapide = all(temps[("Station", n)] < temps[(p, n)] for p in pairs) if pairs else None
        ecrire(f"| {n} | {rt:.2f} | {'yes' if rt <= LIMITE_TEMPS else 'no'} | {ri:.2f} | "
               f"{'yes' if ri <= LIMITE_INSTRUCTIONS else 'no'} | "
               f"{'n/a' if plus_rapide is None else ('yes' if plus_rapide else 'no')} |")
    ecrire("")

    ecrire("Where the time goes. Per observer told, a pass of `DonneesMeteo` does what the bare list")
    ecrire("loop does plus one test of the entry (an entry emptied by a removal during a pass is")
    ecrire("skipped): two instructions, one predicted branch. Per pass it adds a fixed cost: the")
    ecrire("setter reaches `notifierObservateurs` through `actualiserMesures`, both virtual calls")
    ecrire("(the compiler turns them into a checked jump), and the guard of the pass marks the")
    ecrire("subject as walked and, at the end of the outermost pass, checks for emptied entries to")
    ecrire("release. That fixed cost is what shows at N=1 and N=10.\n")
    ecrire("## Registration and removal\n")
    ecrire("Registration appends one observer (batches of 1000 into a new subject). Removal takes")
    ecrire("the last of N observers out and registers it again, so the figure holds one")
    ecrire("registration too; a list removes by value in one pass over all N entries, the signal")
    ecrire("libraries through the connection handle.\n")
    ecrire("| variant | registration ns | allocations per registration | "
           + " | ".join(f"removal N={n} ns" for n in TAILLES) + " |")
    ecrire("|---|---:|---:|" + "---:|" * len(TAILLES))
    for v, nom in presentes:
        enregistrement = mesures[f"Enregistrement<{v}>"]
        suppressions = " | ".join(
            f"{mesures[f'Suppression<{v}>/{n}']['real_time']:.1f}" for n in TAILLES)
        ecrire(f"| {nom} | {ns_par_element(enregistrement):.1f} | "
               f"{enregistrement['allocations_par_enregistrement']:.2f} | {suppressions} |")
    ecrire("")

    ecrire("## Allocations per notification pass\n")
    ecrire("Counted by a replacement of the global `operator new` in the benchmark program.\n")
    par_taille(lambda v, n: f"{mesures[f'Notification<{v}>/{n}']['allocations_par_passe']:.2f}")

    with open(hyperfine_json) as fichier:
        hyperfine = json.load(fichier)["results"]
    ecrire("## Whole program\n")
    ecrire("`stationDemo` against `bench/minimal.cpp`, which writes the same 170 bytes through the")
    ecrire("same stream with the same six flushes, timed by hyperfine (no shell, output to")
    ecrire("/dev/null).\n")
    ecrire("| program | mean ms | σ ms | min ms | runs |")
    ecrire("|---|---:|---:|---:|---:|")
    for resultat in hyperfine:
        ecrire(f"| `{resultat['command'].split('/')[-1]}` | {resultat['mean'] * 1e3:.3f} | "
               f"{resultat['stddev'] * 1e3:.3f} | {resultat['min'] * 1e3:.3f} | "
               f"{len(resultat['times'])} |")
    ecrire("")

    with open(f"{sortie}/benchmarks.md", "w") as document:
        document.write("\n".join(lignes))


if __name__ == "__main__":
    main()
