#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Replays the subject's seed corpus through its fuzzer built for source
# coverage, prints what of src/DonneesMeteo.cpp it reaches, and fails unless
# it reaches every line.
set -euo pipefail
cd "$(dirname "$0")/.."

bash .ci/paquets cmake ninja-build clang libclang-rt-14-dev llvm-14

arbre=build/couverture
cmake --preset fuzz -B "$arbre" "-DCMAKE_CXX_FLAGS=-fprofile-instr-generate -fcoverage-mapping" \
  > /dev/null
cmake --build "$arbre" --target DonneesMeteoFuzz > /dev/null
rm -f "$arbre"/*.profraw
LLVM_PROFILE_FILE="$arbre/corpus.profraw" "$arbre/fuzz/DonneesMeteoFuzz" -runs=0 \
  fuzz/corpus/DonneesMeteoFuzz > "$arbre/rejeu.log" 2>&1
llvm-profdata-14 merge -o "$arbre/corpus.profdata" "$arbre/corpus.profraw"
rapport=$(llvm-cov-14 report "$arbre/fuzz/DonneesMeteoFuzz" -instr-profile="$arbre/corpus.profdata" \
  "$PWD/src/DonneesMeteo.cpp")
echo "$rapport"
# The TOTAL line: regions, missed, cover, functions, missed, executed, lines, missed, ...
manquees=$(echo "$rapport" | awk '/^TOTAL/ { print $9 }')
if [[ "$manquees" != 0 ]]; then
  llvm-cov-14 show "$arbre/fuzz/DonneesMeteoFuzz" -instr-profile="$arbre/corpus.profdata" \
    "$PWD/src/DonneesMeteo.cpp" | grep -E '^ +[0-9]+\| +0\|' || true
  echo "the corpus misses $manquees lines of the subject" >&2
  exit 1
fi
