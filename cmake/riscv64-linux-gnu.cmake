# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit RISC-V Linux with Debian's g++-riscv64-linux-gnu, and runs what it
# builds under qemu-riscv64 (Debian: qemu-user):
#   cmake -S . -B build/riscv64-linux-gnu --toolchain cmake/riscv64-linux-gnu.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(stationMeteo_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
