# SPDX-License-Identifier: MIT
# Run by cpack once the packages are made. cpack writes a postinst and a
# postrm that call ldconfig into the package of a shared library; Debian has
# dpkg's ldconfig trigger do that instead (the package's triggers file), and
# a package with a postrm stays behind, half removed, after dpkg -r. The
# package is made again without them, from the same files.
foreach(paquet IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paquet MATCHES "\\.deb$")
    continue()
  endif()
  set(dossier ${CPACK_TOPLEVEL_DIRECTORY}/sansScripts)
  file(REMOVE_RECURSE ${dossier})
  execute_process(COMMAND dpkg-deb -R ${paquet} ${dossier} COMMAND_ERROR_IS_FATAL ANY)
  if(EXISTS ${dossier}/DEBIAN/postinst OR EXISTS ${dossier}/DEBIAN/postrm)
    file(REMOVE ${dossier}/DEBIAN/postinst ${dossier}/DEBIAN/postrm)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -b ${dossier} ${paquet}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE ${dossier})
endforeach()
