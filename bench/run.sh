#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release with g++ and with clang, runs them with
# repetitions, counts instructions with callgrind, times the whole program
# with hyperfine, and writes docs/benchmarks.md and docs/benchmarks.svg.
#   bench/run.sh          the full run
#   bench/run.sh --smoke  builds and runs everything once, briefly; writes nothing
#   bench/run.sh --check  counts the instructions of the subject against the
#                         limit, and fails past the targets; writes nothing
# and, with any of them, --compilers=LIST: the compilers to build with, by
# name or path, separated by commas (g++,clang++ by default). g++ builds in
# build/bench and clang++ in build/bench-clang, any other in
# build/bench-NAME; the run says which compilers it used, and so does the
# report.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=""
compilateurs=g++,clang++
for argument in "$@"; do
  case "$argument" in
    --smoke | --check) mode="$argument" ;;
    --compilers=*) compilateurs="${argument#--compilers=}" ;;
    *)
      echo "usage: bench/run.sh [--smoke | --check] [--compilers=COMPILER,...]" >&2
      exit 2 ;;
  esac
done
IFS=, read -r -a compilateurs <<< "$compilateurs"

bash .ci/paquets cmake ninja-build libbenchmark-dev valgrind
if [[ -z "$mode" ]]; then
  bash .ci/paquets hyperfine gnuplot-nox python3
fi
# The signal/slot peers are optional: without them their rows are left out.
bash .ci/paquets pkg-config libboost-dev libsigc++-3.0-dev qtbase5-dev \
  || echo "going on without the missing signal/slot peers"

# Each compiler's build folder, its preset (clang's or g++'s), and its name.
dossiers=() presets=() noms=()
for compilateur in "${compilateurs[@]}"; do
  version=$("$compilateur" --version 2> /dev/null | head -1) \
    || { echo "no compiler $compilateur (Debian: g++, clang)" >&2; exit 1; }
  preset=bench
  [[ "$version" == *clang* ]] && preset=bench-clang
  nom=$(basename "$compilateur")
  case "$nom" in
    g++) dossier=build/bench ;;
    clang++) dossier=build/bench-clang ;;
    *) dossier="build/bench-$nom" ;;
  esac
  dossiers+=("$dossier") presets+=("$preset") noms+=("$nom")
  echo "compiler $nom: $version, in $dossier"
done
for i in "${!dossiers[@]}"; do
  cmake --preset "${presets[$i]}" -B "${dossiers[$i]}" "-DCMAKE_CXX_COMPILER=${compilateurs[$i]}" \
    > /dev/null
  cmake --build "${dossiers[$i]}"
done

# Instructions that callgrind counts in `mesurer` (or in the function named
# fifth), for one variant, less those of what an observer does in
# `horsMesure`.
compter() {
  local banc="$1" variante="$2" taille="$3" passes="$4" fonction="${5:-mesurer}"
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --collect-atstart=no \
    "--toggle-collect=*$fonction*" "--toggle-collect=*horsMesure*" \
    "$banc/instructions" "$variante" "$taille" "$passes" 2>&1 \
    | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

if [[ "$mode" == "--check" ]]; then
  # Instruction counts do not wander with the machine, so they can fail a
  # run: the subject's instructions per observer told, over the limit's, on
  # every path where a pass must walk the list once: after a pass in which
  # an observer removed itself, the first pass of a copy made during such a
  # pass, the first pass of a new subject, and passes in which an observer
  # removes one that is not registered (against the limit doing the same).
  # Each variant with the limit it is held to; the symbols bound at start,
  # so that no first call pays for the dynamic linker.
  export LD_BIND_NOW=1
  variantes=(Station:Limite StationApresRetrait:Limite StationCopieEnPasse:LimitePremierePasse
    StationPremierePasse:LimitePremierePasse StationRetraitInconnu:LimiteRetraitInconnu)
  echec=0
  printf '%-12s %-22s %6s %10s %8s\n' compiler variant N ratio target
  for i in "${!dossiers[@]}"; do
    banc="${dossiers[$i]}/bench"
    for cible in "1 1.20" "10 1.05" "1000 1.02"; do
      read -r taille plafond <<< "$cible"
      passes=$((100000 / taille > 10 ? 100000 / taille : 10))
      declare -A limites=()
      for paire in "${variantes[@]}"; do
        variante="${paire%%:*}" limite="${paire##*:}"
        [[ -n "${limites[$limite]:-}" ]] \
          || limites[$limite]=$(compter "$banc" "$limite" "$taille" "$passes")
        station=$(compter "$banc" "$variante" "$taille" "$passes")
        rapport=$(awk -v s="$station" -v l="${limites[$limite]}" 'BEGIN { printf "%.3f", s / l }')
        verdict=$(awk -v r="$rapport" -v p="$plafond" 'BEGIN { print (r <= p) ? "met" : "MISSED" }')
        printf '%-12s %-22s %6s %10s %8s %s\n' "${noms[$i]}" "$variante" "$taille" "$rapport" \
          "$plafond" "$verdict"
        [[ "$verdict" == met ]] || echec=1
      done
      unset limites
    done
  done
  exit "$echec"
fi

if [[ "$mode" == "--smoke" ]]; then
  for dossier in "${dossiers[@]}"; do
    banc="$dossier/bench"
    "$banc/notification" --benchmark_min_time=0.001
    for variante in Station Limite; do
      valgrind --tool=callgrind --callgrind-out-file=/dev/null "$banc/instructions" "$variante" 10 10
    done
    "$banc/paires" 10 station > /dev/null
    "$banc/regles" > /dev/null
    "$dossier/stationDemo" > /dev/null
    "$banc/minimal" > /dev/null
  done
  exit 0
fi

# One core, if it can be had, for steadier timings.
epingle=()
if command -v taskset > /dev/null; then
  epingle=(taskset -c "$(($(nproc) - 1))")
fi

for i in "${!dossiers[@]}"; do
  dossier="${dossiers[$i]}"
  banc="$dossier/bench"
  variantes=(Station Limite ListeNue VecteurNu)
  grep -q STATION_BOOST "$dossier/compile_commands.json" && variantes+=(Signals2)
  grep -q STATION_SIGC "$dossier/compile_commands.json" && variantes+=(Sigc)
  grep -q STATION_QT "$dossier/compile_commands.json" && variantes+=(SignauxQt)

  # Each variant in a process of its own, so that each builds its list on
  # the same fresh heap (where nodes land weighs on a list walk), and the
  # variants taken in turn over several rounds, so that a slow moment of
  # the machine does not fall on one variant alone.
  rm -f "$dossier"/resultats-*.json
  for tour in 1 2 3 4; do
    for variante in "${variantes[@]}"; do
      "${epingle[@]}" "$banc/notification" --benchmark_filter="<$variante>" \
        --benchmark_repetitions=5 --benchmark_min_time=0.05 \
        --benchmark_out="$dossier/resultats-$variante-$tour.json" \
        --benchmark_out_format=json > /dev/null
    done
  done
  : > "$dossier/instructions.tsv"
  for variante in "${variantes[@]}"; do
    for taille in 1 10 100 1000 100000; do
      passes=$((1000000 / taille > 10 ? 1000000 / taille : 10))
      total=$(compter "$banc" "$variante" "$taille" "$passes")
      echo "$variante $taille $passes $total" >> "$dossier/instructions.tsv"
    done
  done
  # The release after a pass that removed an observer, and churning
  # registrations and removals inside one pass; the symbols bound at start,
  # so that the first call of free is not counted with the dynamic linker's work.
  : > "$dossier/changements.tsv"
  for taille in 10 100 1000; do
    total=$(LD_BIND_NOW=1 compter "$banc" StationApresRetrait "$taille" 1 libererEntreesVidees)
    echo "liberation $taille $total" >> "$dossier/changements.tsv"
    total=$(LD_BIND_NOW=1 compter "$banc" Remous "$taille" 1)
    echo "remous $taille $total" >> "$dossier/changements.tsv"
  done
  compilateur=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dossier/CMakeCache.txt")
  "$compilateur" --version | head -1 > "$dossier/compilateur.txt"

  # The subject against the limit in pairs, over three placements of the
  # code and both orders of the two lists in the heap: at a few nanoseconds
  # a pass, where the loops and the nodes land moves the time by some ten
  # per cent either way, whatever the code.
  : > "$dossier/paires.tsv"
  placement=0
  for alignement in "" "-falign-functions=32" "-falign-functions=64 -falign-loops=64"; do
    ailleurs="$dossier/placement-$placement"
    if [[ -n "$alignement" ]]; then
      cmake --preset "${presets[$i]}" -B "$ailleurs" "-DCMAKE_CXX_COMPILER=${compilateurs[$i]}" \
        "-DCMAKE_CXX_FLAGS=$alignement" > /dev/null
      cmake --build "$ailleurs" --target paires > /dev/null
    else
      ailleurs="$dossier"
    fi
    for ordre in station limite; do
      "${epingle[@]}" "$ailleurs/bench/paires" 2000 "$ordre" \
        | sed "s/^/$placement $ordre /" >> "$dossier/paires.tsv"
    done
    placement=$((placement + 1))
  done
done

hyperfine -N --warmup 50 --runs 500 --export-json "${dossiers[0]}/hyperfine.json" \
  "${dossiers[@]/%//stationDemo}" "${dossiers[0]}/bench/minimal"

# The commit the figures describe, and whether the tree differed from it.
commit=$(git rev-parse --short HEAD)
git diff --quiet HEAD -- src bench CMakeLists.txt CMakePresets.json || commit="$commit, modified"

mkdir -p docs
python3 bench/rapport.py docs "$commit" "${dossiers[0]}/hyperfine.json" "${dossiers[@]}"
gnuplot -e "donnees='docs/benchmarks.dat'; sortie='docs/benchmarks.svg'" bench/benchmarks.gp
rm docs/benchmarks.dat
echo "wrote docs/benchmarks.md and docs/benchmarks.svg"
