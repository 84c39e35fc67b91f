# Run by `cmake --install`: writes the desktop entry with the installed game's full path, so the
# menu starts it whether or not the prefix's bin folder is on PATH. Expects BRV_DESKTOP_IN,
# BRV_DESKTOP_BUILT, BRV_APP_ID, BRV_BINDIR and BRV_DATADIR to be set beforehand.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/${BRV_BINDIR}/football-career")
# A quoted argument of Exec escapes these four with a backslash, and the value as a whole then
# doubles every backslash.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
set(BRV_EXEC "\"${quoted}\"")
configure_file("${BRV_DESKTOP_IN}" "${BRV_DESKTOP_BUILT}" @ONLY)
file(INSTALL "${BRV_DESKTOP_BUILT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${BRV_DATADIR}/applications")
