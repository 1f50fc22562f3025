# SPDX-License-Identifier: MIT
# Cross-compiles for 32-bit Arm Linux (armhf)
# with Debian's g++-arm-linux-gnueabihf, and runs what it builds under qemu-arm
# (Debian: qemu-user), with the target's own libraries:
#   cmake -S . -B build/arm-linux-gnueabihf --toolchain cmake/arm-linux-gnueabihf.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(stationMeteo_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
