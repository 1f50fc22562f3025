# SPDX-License-Identifier: MIT
# Cross-compiles for 32-bit x86 Linux (i386) with Debian's g++-i686-linux-gnu, and runs what it
# builds under qemu-i386 (Debian: qemu-user):
#   cmake -S . -B build/i686-linux-gnu --toolchain cmake/i686-linux-gnu.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(stationMeteo_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
