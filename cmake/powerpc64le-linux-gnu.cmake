# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit little-endian POWER Linux (ppc64el)
# with Debian's g++-powerpc64le-linux-gnu, and runs what it builds under
# qemu-ppc64le (Debian: qemu-user), with the target's own libraries:
#   cmake -S . -B build/powerpc64le-linux-gnu --toolchain cmake/powerpc64le-linux-gnu.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(stationMeteo_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
