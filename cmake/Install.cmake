# What `cmake --install` lays out: the game, its desktop entry and its icon. Everything else the
# game reads at run time is compiled into it (assets/ as Qt resources) or comes from the
# distribution's packages that ./run installs (Qt's modules and plugins, the fonts).
include(GNUInstallDirs)

# The reverse-domain name of the desktop entry, which also names the icon.
set(BRV_APP_ID org.brevantis.Brevantis)
set(desktop_dir ${CMAKE_SOURCE_DIR}/assets/desktop)

install(TARGETS football-career RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop_dir}/brevantis.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${BRV_APP_ID}.svg)
install(FILES ${desktop_dir}/brevantis.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${BRV_APP_ID}.png)
install(CODE "set(BRV_DESKTOP_IN \"${desktop_dir}/brevantis.desktop.in\")
set(BRV_DESKTOP_BUILT \"${CMAKE_BINARY_DIR}/${BRV_APP_ID}.desktop\")
set(BRV_APP_ID ${BRV_APP_ID})
set(BRV_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(BRV_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT cmake/InstallDesktopEntry.cmake)

# The installed copy must run on its own, from any folder.
if(BRV_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  add_test(NAME install
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/install-check
                   -DAPP_ID=${BRV_APP_ID} -DVALIDATE=${DESKTOP_FILE_VALIDATE}
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
endif()
