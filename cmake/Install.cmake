# What `make install` puts into the installation (DESTDIR and PREFIX):
#   <prefix>/lib/zirbo/      the program, the set-up driver with its library
#                            zirboInst, the support launcher when it carries
#                            the remote-support program
#                            (-DZIRBO_SUPPORT_PROGRAM=<file>), and the manual
#                            "zirbo Handbuch.zip" when one is configured
#                            (-DZIRBO_MANUAL=<file>)
#   <prefix>/bin/            links to the program and the set-up driver
#   <prefix>/share/applications/Brindel/
#                            the desktop entries of the program
#                            ("Brindel-Lohn.desktop") and of the launcher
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

install(CODE [[
  set(_root "${CMAKE_INSTALL_PREFIX}/lib/zirbo")
  set(_staged "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${_staged}/bin" "${_staged}/share/applications/Brindel")
  foreach(_program zirbo zirboSetup)
    file(CREATE_LINK "../lib/zirbo/${_program}" "${_staged}/bin/${_program}" SYMBOLIC)
  endforeach()
  # Exec quotes the program's path, as the desktop entry's rules want it.
  file(WRITE "${_staged}/share/applications/Brindel/Brindel-Lohn.desktop"
       "[Desktop Entry]\nType=Application\nName=zirbo\nComment=Lohnverrechnung\n"
       "Exec=\"${_root}/zirbo\"\nPath=${_root}/\nTerminal=false\nCategories=Office;Finance;\n")
  if(EXISTS "${_staged}/lib/zirbo/zirboSupportLauncher")
    file(WRITE "${_staged}/share/applications/Brindel/zirboSupportLauncher.desktop"
         "[Desktop Entry]\nType=Application\nName=zirbo Hotline Remote-Unterstützung\n"
         "Comment=Fernwartungssitzung mit der zirbo Hotline\n"
         "Exec=\"${_root}/zirboSupportLauncher\"\nTerminal=false\nCategories=Office;\n")
  endif()
  message(STATUS "Installed: ${_staged}/bin/zirbo, desktop entries in ${_staged}/share/applications/Brindel")
]])
