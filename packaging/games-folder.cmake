# Run by CPack on the package's staged tree before it packs it: Debian keeps games in /usr/games.
# The game finds its content from there as from bin/ (../share/mazerally).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/mazerally" "${staged}/games/mazerally")
file(REMOVE "${staged}/bin")
