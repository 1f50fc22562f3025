# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit little-endian MIPS Linux (mips64el)
# with Debian's g++-mips64el-linux-gnuabi64, and runs what it builds under
# qemu-mips64el (Debian: qemu-user), with the target's own libraries:
#   cmake -S . -B build/mips64el-linux-gnuabi64 --toolchain cmake/mips64el-linux-gnuabi64.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet mips64el-linux-gnuabi64)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(stationMeteo_qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
