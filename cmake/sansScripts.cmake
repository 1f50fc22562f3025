# SPDX-License-Identifier: MIT
# Run by cpack once the packages are made. cpack writes a postinst and a
# postrm that call ldconfig into the package of a shared library; Debian has
# dpkg's ldconfig trigger do that instead (the package's triggers file), and
# a package with a postrm stays behind, half removed, after dpkg -r. The
# package is made again without them, from the same files, with the
# symbols file that cpack cannot write.
foreach(paquet IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paquet MATCHES "\\.deb$")
    continue()
  endif()
  set(dossier ${CPACK_TOPLEVEL_DIRECTORY}/sansScripts)
  file(REMOVE_RECURSE ${dossier})
  execute_process(COMMAND dpkg-deb -R ${paquet} ${dossier} COMMAND_ERROR_IS_FATAL ANY)
  # The runtime package's symbols, from the Debian packaging's file, as
  # dh_makeshlibs writes them; any symbol added or lost fails.
  file(GLOB bibliotheques ${dossier}/usr/lib/*/libstationMeteo.so.*.*.*
       ${dossier}/usr/lib/libstationMeteo.so.*.*.*)
  set(symboles FALSE)
  if(bibliotheques)
    foreach(champ Package Version Architecture)
      execute_process(COMMAND dpkg-deb -f ${paquet} ${champ} OUTPUT_VARIABLE ${champ}
                      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    list(TRANSFORM bibliotheques PREPEND -e)
    execute_process(COMMAND dpkg-gensymbols -p${Package} -v${Version} -a${Architecture} -c4
                            -I${CPACK_STATIONMETEO_SYMBOLES} ${bibliotheques}
                            -O${dossier}/DEBIAN/symbols
                    WORKING_DIRECTORY ${dossier} COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD ${dossier}/DEBIAN/symbols PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    set(symboles TRUE)
  endif()
  if(symboles OR EXISTS ${dossier}/DEBIAN/postinst OR EXISTS ${dossier}/DEBIAN/postrm)
    file(REMOVE ${dossier}/DEBIAN/postinst ${dossier}/DEBIAN/postrm)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -b ${dossier} ${paquet}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE ${dossier})
endforeach()
