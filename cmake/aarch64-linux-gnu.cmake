# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu,
# and runs what it builds (the tests, the demonstration) under qemu-user,
# with the target's own libraries:
#   cmake -S . -B build/aarch64 --toolchain cmake/aarch64-linux-gnu.cmake
# GoogleTest must be built for the target too (see docs/testing.md).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
