# SPDX-License-Identifier: MIT
# Read by cpack for each generator.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Without it, cpack puts the project's summary before each package's own.
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
