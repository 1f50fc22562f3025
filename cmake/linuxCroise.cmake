# SPDX-License-Identifier: MIT
# What every cross toolchain of cmake/ shares: Debian's cross g++ for the
# triplet, the target's root for its libraries and packages, and qemu-user
# to run what it builds (the tests, the demonstration) with the target's own
# libraries. The file of each target sets stationMeteo_triplet,
# CMAKE_SYSTEM_PROCESSOR and stationMeteo_qemu, then includes this one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${stationMeteo_triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${stationMeteo_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${stationMeteo_qemu} -L /usr/${stationMeteo_triplet})
