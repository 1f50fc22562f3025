# SPDX-License-Identifier: MIT
# The packages that cpack makes from the install's three components.
#   cpack -G DEB: libstationmeteo1 (the shared library, named after its
#     SONAME), libstationmeteo-dev (headers, the .so link, the static library,
#     the object modules, the CMake and pkg-config files, the docs) and
#     stationmeteo-demo (the demonstration and its manual page), as Debian
#     ships a library. Built shared (BUILD_SHARED_LIBS=ON, with its static
#     companion) and with CMAKE_INSTALL_PREFIX=/usr.
#   cpack -G TGZ: one archive of the whole install.
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_VENDOR "stationMeteo")
set(CPACK_PACKAGE_CONTACT "stationMeteo developers <stationmeteo@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE stationmeteo)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENTS_ALL bibliotheque developpement demonstration)
set(CPACK_COMPONENT_DEVELOPPEMENT_DEPENDS bibliotheque)
# Read by cpack itself: each package's description starts with its own
# synopsis.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpackDebian.cmake)

set(descriptionCommune "The observer pattern at work on a weather station: a weather-data
subject holds three readings (temperature, humidity, pressure) and notifies
its registered observers, in order, every time a reading is set; a
current-conditions display and a statistics display observe it and print
on request. The classes are plain, with virtual dispatch, and the subject's
list may be changed by its observers while it notifies them.")

set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_NAME libstationmeteo1)
set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_BIBLIOTHEQUE_DESCRIPTION "observer pattern on a weather station - shared library
${descriptionCommune}

This package holds the shared library, libstationMeteo.so.1.")
# Its dependencies read from the library, and the shlibs that it declares:
# a program built against this version takes any later 1.x.
set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# ldconfig is run by dpkg's trigger, not by maintainer scripts; those that
# cpack writes for it are taken out of the package once it is made.
set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers)
set(CPACK_DEBIAN_BIBLIOTHEQUE_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/sansScripts.cmake)
# Its symbols, which that script writes into the package.
set(CPACK_STATIONMETEO_SYMBOLES ${PROJECT_SOURCE_DIR}/packaging/debian/libstationmeteo1.symbols)

set(CPACK_DEBIAN_DEVELOPPEMENT_PACKAGE_NAME libstationmeteo-dev)
set(CPACK_DEBIAN_DEVELOPPEMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPPEMENT_DESCRIPTION "observer pattern on a weather station - development files
${descriptionCommune}

This package holds what programs are built with: the headers, the shared
library's link and the static library, the three classes' object modules,
the CMake package and the pkg-config file, and the documentation.")

set(CPACK_DEBIAN_DEMONSTRATION_PACKAGE_NAME stationmeteo-demo)
set(CPACK_DEBIAN_DEMONSTRATION_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMONSTRATION_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEMONSTRATION_DESCRIPTION "observer pattern on a weather station - demonstration
${descriptionCommune}

This package holds stationDemo, which sets a few readings on the subject
and prints what the two displays show: the same six lines every run.")

# Each package's copyright and changelog, the Debian packaging's own, in its
# own documentation folder, in the packages only.
stationMeteo_compresser(debian/changelog)
foreach(composant IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${composant} nom)
  set(dossierDoc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${nom}_PACKAGE_NAME})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${PROJECT_BINARY_DIR}/changelog.gz
          DESTINATION ${dossierDoc} COMPONENT ${composant} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
