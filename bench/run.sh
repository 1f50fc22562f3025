#!/usr/bin/env bash
# Builds the benchmarks in Release, runs them with repetitions, counts
# instructions with callgrind, times the whole program with hyperfine, and
# writes docs/benchmarks.md and docs/benchmarks.svg.
#   bench/run.sh          the full run
#   bench/run.sh --smoke  builds and runs everything once, briefly; writes nothing
set -euo pipefail
cd "$(dirname "$0")/.."

bash .ci/installer cmake ninja-build g++ pkg-config libbenchmark-dev libboost-dev \
  libsigc++-3.0-dev valgrind hyperfine gnuplot-nox python3

cmake --preset bench
cmake --build --preset bench
banc=build/bench/bench

if [[ "${1:-}" == "--smoke" ]]; then
  "$banc/notification" --benchmark_min_time=0.001
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$banc/instructions" Station 10 10
  build/bench/stationDemo > /dev/null
  "$banc/minimal" > /dev/null
  exit 0
fi

# One core, if it can be had, for steadier timings.
epingle=()
if command -v taskset > /dev/null; then
  epingle=(taskset -c "$(($(nproc) - 1))")
fi

variantes=(Station ListeNue VecteurNu)
grep -q STATION_BOOST build/bench/compile_commands.json && variantes+=(Signals2)
grep -q STATION_SIGC build/bench/compile_commands.json && variantes+=(Sigc)

# Each variant in a process of its own, so that each builds its list on the
# same fresh heap (where nodes land weighs on a list walk), and the variants
# taken in turn over several rounds, so that a slow moment of the machine
# does not fall on one variant alone.
rm -f build/bench/resultats-*.json
for tour in 1 2 3 4; do
  for variante in "${variantes[@]}"; do
    "${epingle[@]}" "$banc/notification" --benchmark_filter="<$variante>" \
      --benchmark_repetitions=5 --benchmark_min_time=0.05 \
      --benchmark_out="build/bench/resultats-$variante-$tour.json" \
      --benchmark_out_format=json > /dev/null
  done
done
: > build/bench/instructions.tsv
for variante in "${variantes[@]}"; do
  for taille in 1 10 100 1000 100000; do
    passes=$((1000000 / taille > 10 ? 1000000 / taille : 10))
    total=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --collect-atstart=no \
              "--toggle-collect=*mesurer*" "$banc/instructions" "$variante" "$taille" "$passes" \
              2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
    echo "$variante $taille $passes $total" >> build/bench/instructions.tsv
  done
done

hyperfine -N --warmup 50 --runs 500 --export-json build/bench/hyperfine.json \
  build/bench/stationDemo "$banc/minimal"

mkdir -p docs
python3 bench/rapport.py build/bench/instructions.tsv build/bench/hyperfine.json docs \
  build/bench/resultats-*.json
colonnes=$(($(head -1 docs/benchmarks.dat | wc -w) - 1))
gnuplot -e "donnees='docs/benchmarks.dat'; sortie='docs/benchmarks.svg'; colonnes=$colonnes" \
  bench/benchmarks.gp
rm docs/benchmarks.dat
echo "wrote docs/benchmarks.md and docs/benchmarks.svg"
