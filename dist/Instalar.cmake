# What `cmake --install build --prefix P` puts in P:
#   bin/zomir, bin/ZOMIR2018                       the two programs
#   share/zomir/db/                                the database schemas and the demonstration scripts
#   share/applications/zomir.desktop              the desktop's menu entry
#   share/icons/hicolor/scalable/apps/zomir.svg   its icon
#   share/man/man1/zomir.1, ZOMIR2018.1           the manual pages
#   share/bash-completion/completions/zomir       the completion of zomir's commands and options
# `cmake --install build --prefix P --strip` leaves the programs without their debug symbols.
include(GNUInstallDirs)

install(TARGETS zomir RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ZOMIR2018)
  install(TARGETS ZOMIR2018 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/man/zomir.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zomir.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME zomir)
if(TARGET ZOMIR2018)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/man/ZOMIR2018.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
# The programs look for the scripts in ../share/zomir/db beside their own folder.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/db/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zomir/db)

if(TARGET ZOMIR2018)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/zomir.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The entry starts the program by its full path: a prefix outside PATH (/opt/zomir) works too.
  # The prefix is the one of the install step (--prefix), hence written then.
  install(CODE "
    set(destino \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    file(READ \"${CMAKE_CURRENT_LIST_DIR}/zomir.desktop\" entrada)
    string(REPLACE \"Exec=ZOMIR2018\" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ZOMIR2018\\\"\" entrada \"\${entrada}\")
    file(MAKE_DIRECTORY \"\${destino}\")
    file(WRITE \"\${destino}/zomir.desktop\" \"\${entrada}\")
    message(STATUS \"Installing: \${destino}/zomir.desktop\")
  ")
endif()
