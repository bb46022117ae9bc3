# What `make install` puts into the installation (DESTDIR and PREFIX):
#   <prefix>/lib/zirbo/      the program, the set-up driver with its library
#                            zirboInst, the support launcher when it carries
#                            the remote-support program
#                            (-DZIRBO_SUPPORT_PROGRAM=<file>), and the manual
#                            "zirbo Handbuch.zip" when one is configured
#                            (-DZIRBO_MANUAL=<file>)
#   <prefix>/bin/            links to the program and the set-up driver
#   <prefix>/lib/zirbo/HKEY_LOCAL_MACHINE.reg
#                            the installation's record: its "RootDir"
#                            (<prefix>/lib/zirbo, also when DESTDIR stages
#                            the files elsewhere), which the programs of the
#                            installation read beneath the user's machine
#                            hive, so that the set-up actions find it
#   <prefix>/share/applications/Brindel/
#                            the desktop entries of the program
#                            ("Brindel-Lohn.desktop") and of the launcher
#   <prefix>/share/icons/hicolor/scalable/apps/zirbo.svg
#                            the program's icon, which the entries name
# The program finds the launcher beside itself (without it, remote support
# is not installed), the driver its library.
# The entries name the installed paths, which are known only when the
# installation runs (cmake --install --prefix), so they are written then.
set(ZIRBO_MANUAL "" CACHE FILEPATH "The manual archive installed as \"zirbo Handbuch.zip\"")

install(TARGETS zirbo zirboSetup zirboInst RUNTIME DESTINATION lib/zirbo LIBRARY DESTINATION lib/zirbo)
if(ZIRBO_SUPPORT_PROGRAM)
  install(TARGETS zirboSupportLauncher RUNTIME DESTINATION lib/zirbo)
endif()
if(ZIRBO_MANUAL)
  install(FILES ${ZIRBO_MANUAL} DESTINATION lib/zirbo RENAME "zirbo Handbuch.zip")
endif()

install(FILES ${CMAKE_SOURCE_DIR}/program/zirbo.svg DESTINATION share/icons/hicolor/scalable/apps)

install(CODE [[
  set(_root "${CMAKE_INSTALL_PREFIX}/lib/zirbo")
  set(_staged "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${_staged}/bin" "${_staged}/share/applications/Brindel")
  foreach(_program zirbo zirboSetup)
    file(CREATE_LINK "../lib/zirbo/${_program}" "${_staged}/bin/${_program}" SYMBOLIC)
  endforeach()
  # The record of the installation, in the form of a registry hive (a text
  # value quoted, its backslashes and quotes escaped).
  string(REPLACE "\\" "\\\\" _value "${_root}")
  string(REPLACE "\"" "\\\"" _value "${_value}")
  file(WRITE "${_staged}/lib/zirbo/HKEY_LOCAL_MACHINE.reg"
       "; zirbo registry hive\n\n[Software]\n\n[Software\\Brindelwerk]\n\n[Software\\Brindelwerk\\zirbo]\n"
       "\"RootDir\"=\"${_value}\"\n")
  # Exec quotes the program's path, as the desktop entry's rules want it.
  file(WRITE "${_staged}/share/applications/Brindel/Brindel-Lohn.desktop"
       "[Desktop Entry]\nType=Application\nName=zirbo\nComment=Lohnverrechnung\n"
       "Exec=\"${_root}/zirbo\"\nPath=${_root}/\nIcon=zirbo\nTerminal=false\nCategories=Office;Finance;\n")
  if(EXISTS "${_staged}/lib/zirbo/zirboSupportLauncher")
    file(WRITE "${_staged}/share/applications/Brindel/zirboSupportLauncher.desktop"
         "[Desktop Entry]\nType=Application\nName=zirbo Hotline Remote-Unterstützung\n"
         "Comment=Fernwartungssitzung mit der zirbo Hotline\n"
         "Exec=\"${_root}/zirboSupportLauncher\"\nIcon=zirbo\nTerminal=false\nCategories=Office;\n")
  endif()
  message(STATUS "Installed: ${_staged}/bin/zirbo, desktop entries in ${_staged}/share/applications/Brindel")
]])
