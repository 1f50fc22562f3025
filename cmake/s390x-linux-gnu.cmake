# SPDX-License-Identifier: MIT
# Cross-compiles for IBM Z Linux (s390x, big-endian)
# with Debian's g++-s390x-linux-gnu, and runs what it builds under
# qemu-s390x (Debian: qemu-user), with the target's own libraries:
#   cmake -S . -B build/s390x-linux-gnu --toolchain cmake/s390x-linux-gnu.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(stationMeteo_triplet s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(stationMeteo_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linuxCroise.cmake)
