# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu, and runs what it
# builds under qemu-aarch64 (Debian: qemu-user):
#   cmake -S . -B build/aarch64-linux-gnu --toolchain cmake/aarch64-linux-gnu.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(stationMeteo_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
