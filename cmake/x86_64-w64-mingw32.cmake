# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 g++ (posix
# threads), and runs what it builds (the tests, the demonstration) under
# wine:
#   cmake -S . -B build/mingw --toolchain cmake/x86_64-w64-mingw32.cmake
# With -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14, clang
# builds for the same target. GoogleTest must be built for the target too (see
# docs/testing.md).
#
# The programs take MinGW's runtime (libstdc++, libgcc, winpthread) as
# DLLs, as a Windows user of this compiler gets them: wine finds them
# through WINEPATH, as a user's PATH would. Wine's own prefix is made in the
# build tree, at its first start; its messages to standard error are
# silenced, and it asks for no Mono or Gecko.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# C too, for GoogleTest's build.
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
endif()
if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
endif()
# MinGW-w64's g++ has the runtime and the standard library that clang takes
# too.
set(stationMeteo_gxx x86_64-w64-mingw32-g++-posix)
execute_process(COMMAND ${stationMeteo_gxx} -print-libgcc-file-name
                OUTPUT_VARIABLE stationMeteo_gcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(stationMeteo_gcc "${stationMeteo_gcc}" DIRECTORY)
# Debian's clang does not find that standard library, since the name of
# its folder, 12-posix, is not a version: it is named here, with the target,
# in the flags, which the tests give the programs they build by hand, with
# winpthread, which g++'s driver links and GoogleTest calls. Each flag then
# reaches the steps that do not use it: -Qunused-arguments.
if(CMAKE_CXX_COMPILER MATCHES "clang")
  set(stationMeteo_cxx ${stationMeteo_gcc}/include/c++)
  set(stationMeteo_drapeaux "--target=x86_64-w64-mingw32 -Qunused-arguments -pthread")
  string(CONCAT CMAKE_CXX_FLAGS_INIT "${stationMeteo_drapeaux} -nostdinc++ "
         "-isystem ${stationMeteo_cxx} -isystem ${stationMeteo_cxx}/x86_64-w64-mingw32 "
         "-isystem ${stationMeteo_cxx}/backward -L${stationMeteo_gcc}")
  set(CMAKE_C_FLAGS_INIT "${stationMeteo_drapeaux} -L${stationMeteo_gcc}")
endif()

# The runtime DLLs, where the compiler keeps them, linked into one folder of
# the build tree, so that WINEPATH names one folder: its separator, the
# semicolon, would split the emulator's command in CMake's lists.
set(stationMeteo_runtime ${CMAKE_BINARY_DIR}/runtimeWindows)
get_property(stationMeteo_essai GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT stationMeteo_essai AND NOT EXISTS ${stationMeteo_runtime})
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${stationMeteo_gxx} -print-file-name=${dll}
                    OUTPUT_VARIABLE chemin OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${chemin}")
      file(MAKE_DIRECTORY ${stationMeteo_runtime})
      file(CREATE_LINK ${chemin} ${stationMeteo_runtime}/${dll} SYMBOLIC)
    endif()
  endforeach()
endif()
# The build tree's own prefix, unless WINEPREFIX names one. The tests give
# the builds they configure this build's emulator, and so its prefix.
if(DEFINED ENV{WINEPREFIX})
  set(stationMeteo_prefixe $ENV{WINEPREFIX})
else()
  set(stationMeteo_prefixe ${CMAKE_BINARY_DIR}/wine)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEPREFIX=${stationMeteo_prefixe}
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= WINEPATH=${stationMeteo_runtime} wine)
