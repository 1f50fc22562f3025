#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks with g++ and with clang, at -O2 and at -O3, runs
# them with repetitions, counts instructions with callgrind, times the
# subject against the limit in pairs and the whole program with hyperfine,
# and writes docs/benchmarks.md and docs/benchmarks.svg.
#   bench/run.sh          the full run
#   bench/run.sh --smoke  builds and runs everything once, briefly, at -O3;
#                         writes nothing
#   bench/run.sh --check  counts the instructions of the subject against the
#                         limit at -O2 and at -O3, and fails past the
#                         targets; writes nothing
# and, with any of them:
#   --compilers=LIST  the compilers to build with, by name or path,
#                     separated by commas (g++,clang++ by default)
#   --levels=LIST     the optimisation levels, separated by commas (O2,O3
#                     by default; O3 alone for --smoke)
#   --flags=FLAGS     a user's flags, added to every compile and link, the
#                     station's and the limit's alike (-flto, -march=native)
# g++ builds -O3 in build/bench and clang++ in build/bench-clang, any other
# in build/bench-NAME; -O2 in the same folder names ending in -O2. The run
# says which compilers, levels and flags it used, and so does the report.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=""
compilateurs=g++,clang++
niveaux=""
options=""
for argument in "$@"; do
  case "$argument" in
    --smoke | --check) mode="$argument" ;;
    --compilers=*) compilateurs="${argument#--compilers=}" ;;
    --levels=*) niveaux="${argument#--levels=}" ;;
    --flags=*) options="${argument#--flags=}" ;;
    *)
      echo "usage: bench/run.sh [--smoke | --check] [--compilers=COMPILER,...] [--levels=O2,O3]" \
        "[--flags=FLAGS]" >&2
      exit 2 ;;
  esac
done
if [[ -z "$niveaux" ]]; then
  niveaux=O2,O3
  [[ "$mode" == --smoke ]] && niveaux=O3
fi
IFS=, read -r -a compilateurs <<< "$compilateurs"
IFS=, read -r -a niveaux <<< "$niveaux"
for niveau in "${niveaux[@]}"; do
  [[ "$niveau" =~ ^O[0-3s]$ ]] || { echo "unknown level $niveau (O2, O3)" >&2; exit 2; }
done

bash .ci/paquets cmake ninja-build libbenchmark-dev valgrind
if [[ -z "$mode" ]]; then
  bash .ci/paquets hyperfine gnuplot-nox python3
fi
# The signal/slot peers are optional: without them their rows are left out.
bash .ci/paquets pkg-config libboost-dev libsigc++-3.0-dev qtbase5-dev \
  || echo "going on without the missing signal/slot peers"

# One build per compiler and level: its folder, preset (clang's or g++'s),
# compiler, name and level. A folder that another compiler configured, such
# as build/bench after `cmake --preset bench` with c++, is kept if both
# names lead to the same compiler, and configured afresh otherwise, so that
# CMake does not drop the preset's settings with the cache.
dossiers=() presets=() chemins=() noms=() etages=()
for compilateur in "${compilateurs[@]}"; do
  chemin=$(command -v "$compilateur") \
    || { echo "no compiler $compilateur (Debian: g++, clang)" >&2; exit 1; }
  version=$("$chemin" --version | head -1)
  preset=bench
  [[ "$version" == *clang* ]] && preset=bench-clang
  nom=$(basename "$compilateur")
  case "$nom" in
    g++) base=build/bench ;;
    clang++) base=build/bench-clang ;;
    *) base="build/bench-$nom" ;;
  esac
  for niveau in "${niveaux[@]}"; do
    dossier="$base"
    [[ "$niveau" == O3 ]] || dossier="$base-$niveau"
    dossiers+=("$dossier") presets+=("$preset") chemins+=("$chemin") noms+=("$nom")
    etages+=("$niveau")
    echo "compiler $nom: $version, -$niveau${options:+ $options}, in $dossier"
  done
done

# Configures (and builds, with the targets given) one build.
configurer() {
  local i="$1" dossier="${dossiers[$1]}" chemin="${chemins[$1]}" afresh=()
  shift
  local cache="$dossier/CMakeCache.txt"
  if [[ -f "$cache" ]]; then
    local ancien
    ancien=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
    if [[ -n "$ancien" && "$(realpath "$ancien")" == "$(realpath "$chemin")" ]]; then
      chemin="$ancien"
    elif [[ -n "$ancien" ]]; then
      echo "$dossier was configured with $ancien: configuring it afresh with $chemin"
      afresh=(--fresh)
    fi
  fi
  cmake --preset "${presets[$i]}" -B "$dossier" "${afresh[@]}" "-DCMAKE_CXX_COMPILER=$chemin" \
    "-DCMAKE_CXX_FLAGS_RELEASE=-${etages[$i]} -DNDEBUG" "-DCMAKE_CXX_FLAGS=$options" \
    "-DCMAKE_EXE_LINKER_FLAGS=$options" > "$dossier.configure.log" 2>&1 \
    || { cat "$dossier.configure.log"; echo "configuring $dossier failed" >&2; exit 1; }
  grep -q '^STATIONMETEO_BENCH:BOOL=ON$' "$dossier/CMakeCache.txt" \
    || { echo "$dossier is not configured for the benchmarks: remove it, or run" \
      "cmake --preset ${presets[$i]} -B $dossier --fresh" >&2; exit 1; }
  cmake --build "$dossier" "$@"
}
mkdir -p build
for i in "${!dossiers[@]}"; do
  # The check needs only the program it counts.
  if [[ "$mode" == --check ]]; then
    configurer "$i" --target instructions
  else
    configurer "$i"
  fi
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
  printf '%-16s %-22s %6s %10s %8s\n' compiler variant N ratio target
  for i in "${!dossiers[@]}"; do
    banc="${dossiers[$i]}/bench"
    [[ -x "$banc/instructions" ]] || { echo "no $banc/instructions: the build failed" >&2; exit 1; }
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
        printf '%-16s %-22s %6s %10s %8s %s\n' "${noms[$i]} -${etages[$i]}" "$variante" "$taille" "$rapport" \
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
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$banc/instructions" \
      'Departs<Station>' 10 1
    "$banc/paires" 10 station > /dev/null
    "$banc/paires" 10 limite chaine 64 32 > /dev/null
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

# The bytes of stack that one nested pass takes: the return address, the
# registers that notifierObservateurs saves and its frame; the setters and
# actualiserMesures end in jumps, so add nothing.
pile() {
  local corps poussees cadre
  corps=$(objdump -d --no-show-raw-insn -C "$1" \
    | sed -n '/<DonneesMeteo::notifierObservateurs()>:$/,/\tcall /p')
  poussees=$(grep -c $'\tpush ' <<< "$corps" || true)
  cadre=$(sed -n 's/.*\tsub *\$\(0x[0-9a-f]*\),%rsp.*/\1/p' <<< "$corps" | head -1)
  echo $((8 + 8 * poussees + ${cadre:-0}))
}

for i in "${!dossiers[@]}"; do
  dossier="${dossiers[$i]}"
  banc="$dossier/bench"
  variantes=(Station Limite ListeNue VecteurNu)
  grep -q STATION_BOOST "$dossier/compile_commands.json" && variantes+=(Signals2)
  grep -q STATION_SIGC "$dossier/compile_commands.json" && variantes+=(Sigc)
  grep -q STATION_QT "$dossier/compile_commands.json" && variantes+=(SignauxQt)
  compilateur=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dossier/CMakeCache.txt")
  {
    "$compilateur" --version | head -1
    echo "-${etages[$i]}${options:+ $options}"
  } > "$dossier/compilateur.txt"
  pile "$banc/instructions" > "$dossier/pile.txt"

  # The tables of time, instructions and changes of the list at -O3, the
  # level of CMake's Release; the targets at every level.
  rm -f "$dossier"/resultats-*.json
  : > "$dossier/instructions.tsv"
  : > "$dossier/changements.tsv"
  if [[ "${etages[$i]}" == O3 ]]; then
    # Each variant in a process of its own, so that each builds its list on
    # the same fresh heap (where nodes land weighs on a list walk), and the
    # variants taken in turn over several rounds, so that a slow moment of
    # the machine does not fall on one variant alone.
    for tour in 1 2 3 4; do
      for variante in "${variantes[@]}"; do
        "${epingle[@]}" "$banc/notification" --benchmark_filter="<$variante>" \
          --benchmark_repetitions=5 --benchmark_min_time=0.05 \
          --benchmark_out="$dossier/resultats-$variante-$tour.json" \
          --benchmark_out_format=json > /dev/null
      done
    done
  else
    variantes=(Station Limite)
  fi
  for variante in "${variantes[@]}"; do
    for taille in 1 10 100 1000 100000; do
      passes=$((1000000 / taille > 10 ? 1000000 / taille : 10))
      total=$(compter "$banc" "$variante" "$taille" "$passes")
      echo "$variante $taille $passes $total" >> "$dossier/instructions.tsv"
    done
  done
  if [[ "${etages[$i]}" == O3 ]]; then
    # The release after a pass that removed an observer, churning
    # registrations and removals inside one pass, and N observers leaving
    # in one pass (the libraries through their handles) or one after the
    # other outside a pass; the symbols bound at start, so that the first
    # call of free is not counted with the dynamic linker's work.
    for taille in 10 100 1000; do
      total=$(LD_BIND_NOW=1 compter "$banc" StationApresRetrait "$taille" 1 libererEntreesVidees)
      echo "liberation $taille $total" >> "$dossier/changements.tsv"
      total=$(LD_BIND_NOW=1 compter "$banc" Remous "$taille" 1)
      echo "remous $taille $total" >> "$dossier/changements.tsv"
    done
    for variante in "${variantes[@]}"; do
      case "$variante" in Station | Signals2 | Sigc | SignauxQt) ;; *) continue ;; esac
      for taille in 100 1000 10000; do
        total=$(LD_BIND_NOW=1 compter "$banc" "Departs<$variante>" "$taille" 1)
        echo "departs-$variante $taille $total" >> "$dossier/changements.tsv"
      done
    done
    for taille in 100 1000 10000; do
      total=$(LD_BIND_NOW=1 compter "$banc" StationDepartsHorsPasse "$taille" 1 retirerTous)
      echo "horspasse $taille $total" >> "$dossier/changements.tsv"
    done
  fi

  # The subject against the limit in pairs, for both kinds of observers,
  # over three placements of the code and both orders of the two lists in
  # the heap, each twice, each run a process of its own, both objects and
  # both lists at one place modulo 4096: at a
  # few nanoseconds a pass, where the code and the data land moves the time
  # by some ten per cent either way, whatever the code.
  : > "$dossier/paires.tsv"
  placement=0
  for alignement in "" "-falign-functions=32" "-falign-functions=64 -falign-loops=64"; do
    ailleurs="$dossier/placement-$placement"
    if [[ -n "$alignement" ]]; then
      cmake --preset "${presets[$i]}" -B "$ailleurs" "-DCMAKE_CXX_COMPILER=${chemins[$i]}" \
        "-DCMAKE_CXX_FLAGS_RELEASE=-${etages[$i]} -DNDEBUG" \
        "-DCMAKE_CXX_FLAGS=$alignement${options:+ $options}" \
        "-DCMAKE_EXE_LINKER_FLAGS=$options" > /dev/null
      cmake --build "$ailleurs" --target paires > /dev/null
    else
      ailleurs="$dossier"
    fi
    for reprise in 1 2; do
      for sorte in stockage chaine; do
        for ordre in station limite; do
          "${epingle[@]}" "$ailleurs/bench/paires" 2000 "$ordre" "$sorte" \
            | sed "s/^/$placement $ordre $sorte /" >> "$dossier/paires.tsv"
        done
      done
    done
    placement=$((placement + 1))
  done
done

# What moves the time: the limit's list moved against the subject's, by
# steps of the heap's 32 bytes and of pages' parts, the code unchanged, in
# the first build at -O2 (or the first build).
temoin=0
for i in "${!dossiers[@]}"; do
  if [[ "${etages[$i]}" == O2 ]]; then temoin=$i; break; fi
done
: > "${dossiers[$temoin]}/ecarts.tsv"
for sorte in stockage chaine; do
  for ecart in 0 32 64 96 128 256 512 1024 2048 3072 3584 3840 3968 4032 4064; do
    "${epingle[@]}" "${dossiers[$temoin]}/bench/paires" 1000 station "$sorte" 0 "$ecart" \
      | sed "s/^/$sorte $ecart /" >> "${dossiers[$temoin]}/ecarts.tsv"
  done
done

# And the same binary with the same layout, the kernel's randomisation of
# addresses turned off, run four times over.
: > "${dossiers[$temoin]}/reprises.tsv"
if setarch -R true 2> /dev/null; then
  for reprise in 1 2 3 4; do
    for sorte in stockage chaine; do
      setarch -R "${epingle[@]}" "${dossiers[$temoin]}/bench/paires" 1000 station "$sorte" \
        | sed "s/^/$sorte $reprise /" >> "${dossiers[$temoin]}/reprises.tsv"
    done
  done
fi

# The whole program, as each compiler built it at -O3.
programmes=()
for i in "${!dossiers[@]}"; do
  [[ "${etages[$i]}" == O3 ]] && programmes+=("${dossiers[$i]}/stationDemo")
done
hyperfine -N --warmup 50 --runs 500 --export-json "${dossiers[0]}/hyperfine.json" \
  "${programmes[@]}" "${dossiers[0]}/bench/minimal"

# The commit the figures describe, and whether the tree differed from it.
commit=$(git rev-parse --short HEAD)
git diff --quiet HEAD -- src bench CMakeLists.txt CMakePresets.json || commit="$commit, modified"

mkdir -p docs
python3 bench/rapport.py docs "$commit" "${dossiers[0]}/hyperfine.json" "${dossiers[$temoin]}" \
  "${dossiers[@]}"
gnuplot -e "donnees='docs/benchmarks.dat'; sortie='docs/benchmarks.svg'" bench/benchmarks.gp
rm docs/benchmarks.dat
echo "wrote docs/benchmarks.md and docs/benchmarks.svg"
