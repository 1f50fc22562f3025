# SPDX-License-Identifier: MIT
# Cross-compiles for 32-bit x86 Linux (i386) with Debian's g++-i686-linux-gnu,
# which installs beside the other cross compilers where g++-multilib does
# not. What it builds runs natively, on an x86-64 kernel that runs 32-bit
# programs, through the target's own loader and libraries; under qemu-i386, a
# test's program that forks and runs another spins in the child.
#   cmake -S . -B build/i686-linux-gnu --toolchain cmake/i686-linux-gnu.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(stationMeteo_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/i686-linux-gnu/lib/ld-linux.so.2
    --library-path /usr/i686-linux-gnu/lib)
