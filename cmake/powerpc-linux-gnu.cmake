# SPDX-License-Identifier: MIT
# Cross-compiles for 32-bit POWER Linux (powerpc, big-endian)
# with Debian's g++-powerpc-linux-gnu, and runs what it builds under
# qemu-ppc (Debian: qemu-user), with the target's own libraries:
#   cmake -S . -B build/powerpc-linux-gnu --toolchain cmake/powerpc-linux-gnu.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet powerpc-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(stationMeteo_qemu qemu-ppc)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
