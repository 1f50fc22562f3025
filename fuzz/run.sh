#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzzers and runs each for a bounded time (default 60 s) from the
# committed seeds; any finding fails the run and is left as crash-* here.
# New inputs go to a scratch folder, so the seeds stay as committed.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-60}"

bash .ci/paquets cmake ninja-build clang libclang-rt-14-dev

cmake --preset fuzz
cmake --build --preset fuzz

nouveaux="$(mktemp -d)"
trap 'rm -rf "$nouveaux"' EXIT
for fuzzer in DonneesMeteoFuzz AffichagesFuzz; do
  echo "=== $fuzzer, ${secondes} s"
  mkdir -p "$nouveaux/$fuzzer"
  statut=0
  "build/fuzz/fuzz/$fuzzer" -max_total_time="$secondes" -print_final_stats=1 \
    -artifact_prefix="$PWD/" "$nouveaux/$fuzzer" "fuzz/corpus/$fuzzer" \
    > "$nouveaux/$fuzzer.log" 2>&1 || statut=$?
  if ((statut != 0)); then
    tail -n 60 "$nouveaux/$fuzzer.log"
    exit "$statut"
  fi
  grep -E '^(INFO: seed corpus|Done|stat::)' "$nouveaux/$fuzzer.log"
done
