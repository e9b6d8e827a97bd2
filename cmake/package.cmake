# The Debian package that scripts/package makes with CPack: the stripped program, its
# desktop entry, icon, AppStream metadata and manual page, installed under /usr. Depends
# is worked out from the libraries the program links (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sysdeck)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SYSDECK_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "The Sysdeck developers")
if(NOT SYSDECK_HOMEPAGE STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SYSDECK_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launcher that runs a configured program on a folder's files")
set(CPACK_PACKAGE_DESCRIPTION
    "Sysdeck keeps a list of named systems: launch configurations that each
name a command-line program, its options, whether they go before or after
the file name, a folder and the file extensions that belong to it. Pick a
system, see the matching files of its folder, and double-click one to run
the program on it in the background.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The folders that CPack itself makes for its staging copy take the umask of the build;
# this script gives every member its fixed mode before the copy is packed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_modes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit loads its Wayland platform at run time, so no library names it. Recommended,
# not required: without it Sysdeck runs on X11 (also XWayland in a Wayland session), and
# apt installs recommendations by default, so a Wayland desktop gets it; a minimal or
# X-only system need not take it and the Qt Quick libraries it brings. The toolkit's own
# translations (a text field's context menu, say) are loaded at run time too: without
# them Sysdeck speaks the desktop's language in its own texts and English in the toolkit's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
