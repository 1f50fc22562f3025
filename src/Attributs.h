// SPDX-License-Identifier: MIT
#ifndef STATIONMETEO_ATTRIBUTS_H
#define STATIONMETEO_ATTRIBUTS_H

// What the station asks of a compiler beyond standard C++, in one place:
//   STATIONMETEO_EXPORTE             a class that a shared library exports;
//   STATIONMETEO_CACHE               a member of such a class kept out of
//                                    the library's interface;
//   STATIONMETEO_ETIQUETTE_ABI(nom)  a tag in a class's mangled name;
//   STATIONMETEO_FROID               a function seldom called, kept out of
//                                    line;
//   STATIONMETEO_EN_LIGNE            a function always inlined, however it
//                                    is reached.
//
// On ELF, g++ and clang mark visibility. A Windows DLL exports what its own
// build marks dllexport, and its users import what they mark dllimport: the
// DLL is compiled with STATIONMETEO_EXPORTER_DLL, and its users with
// STATIONMETEO_IMPORTER_DLL, which the CMake package and the pkg-config file
// of a DLL build give them. The static library and the object modules mark
// nothing there. A DLL exports a class whole, so STATIONMETEO_CACHE does
// nothing on Windows.
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(STATIONMETEO_EXPORTER_DLL)
#define STATIONMETEO_EXPORTE __declspec(dllexport)
#elif defined(STATIONMETEO_IMPORTER_DLL)
#define STATIONMETEO_EXPORTE __declspec(dllimport)
#else
#define STATIONMETEO_EXPORTE
#endif
#define STATIONMETEO_CACHE
#elif defined(__GNUC__)
#define STATIONMETEO_EXPORTE __attribute__((visibility("default")))
#define STATIONMETEO_CACHE __attribute__((visibility("hidden")))
#else
#define STATIONMETEO_EXPORTE
#define STATIONMETEO_CACHE
#endif

// g++ and clang, MinGW's included, define __GNUC__. MSVC has no ABI tag.
// An attribute, which no function or constant can stand for.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#if defined(__GNUC__)
#define STATIONMETEO_ETIQUETTE_ABI(nom) __attribute__((abi_tag(nom)))
#define STATIONMETEO_FROID [[gnu::cold, gnu::noinline]]
#define STATIONMETEO_EN_LIGNE [[gnu::always_inline]]
#elif defined(_MSC_VER)
#define STATIONMETEO_ETIQUETTE_ABI(nom)
#define STATIONMETEO_FROID __declspec(noinline)
#define STATIONMETEO_EN_LIGNE __forceinline
#else
#define STATIONMETEO_ETIQUETTE_ABI(nom)
#define STATIONMETEO_FROID
#define STATIONMETEO_EN_LIGNE
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif
