# SPDX-License-Identifier: MIT
# The Debian package, made by CPack's DEB generator: `./package`, or
# `cpack` in the release build tree. The version is project()'s, followed
# by the Debian revision, so the file is cordalia_<version>-<revision>_<arch>.deb.
# Included from the top-level directory after the programs, whose install
# rules fill the package.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/identity.cmake")
include(GNUInstallDirs)
cordalia_release_facts()

set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The first packaging of this version; a new package of the same program
# raises it, a new version of the program starts it again at 1.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CORDALIA_DEBIAN_VERSION "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")

# What Debian asks of every package besides the programs: the copyright in
# its machine-readable form and the changelog, compressed as dh would.
set(package_dir "${CMAKE_BINARY_DIR}/package")
configure_file("${CMAKE_CURRENT_LIST_DIR}/copyright.in" "${package_dir}/copyright" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in" "${package_dir}/changelog.Debian" @ONLY)
find_program(CORDALIA_GZIP gzip REQUIRED)
add_custom_command(
    OUTPUT "${package_dir}/changelog.Debian.gz"
    COMMAND "${CORDALIA_GZIP}" -9nkf "${package_dir}/changelog.Debian"
    DEPENDS "${package_dir}/changelog.Debian"
    COMMENT "Compressing the Debian changelog"
    VERBATIM)
add_custom_target(cordalia_changelog ALL DEPENDS "${package_dir}/changelog.Debian.gz")
install(FILES "${package_dir}/copyright" "${package_dir}/changelog.Debian.gz"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}")
# Each override says in the file why lintian is wrong about this package.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/lintian-overrides"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME "${CPACK_PACKAGE_NAME}")

# Everything the package holds, for ./package to build; cpack itself builds
# nothing.
add_custom_target(cordalia_package_files)
add_dependencies(cordalia_package_files cordalia-1024 cordalia-800 cordalia-1024_manual cordalia-800_manual
    cordalia_changelog cordalia_icon)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORDALIA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "phase portraits of planar cubic differential equations")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Draws phase portraits of planar systems of ordinary differential equations
x' = P(x, y), y' = Q(x, y) whose right-hand sides are polynomials of degree
up to three. The user types the twenty coefficients, the centre and side of
the visible square, the integration step and the step limit into the fields
of one window, in Spanish; solution curves are traced from a grid of seeds
or from a pressed point by explicit Euler steps, forwards and backwards in
time.

Two programs share everything but the layout of the window: cordalia-1024
for screens 1024 pixels wide and cordalia-800 for 800 x 600 screens.]=])

# The libraries the programs link come from dpkg-shlibdeps, and are all the
# package depends on. The Wayland platform plugin and Qt's Spanish
# translations are loaded at run time, and the programs run without either
# (on X11, with Qt's English words), so they are recommended, as Debian's
# own Qt packages recommend them; so are the Liberation fonts, to which the
# captions are fitted where the classic face is missing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-liberation")

# Stripped of symbols and debug data, as Debian ships programs.
set(CPACK_STRIP_FILES ON)
# The same modes, and the same bytes, under any umask.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/package_modes.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/package_modes.cmake")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Two builds of one commit make the same package to the byte. CPack stamps
# every file and every archive member with SOURCE_DATE_EPOCH when it is
# set, and this one is the time every package of the tree gives its files
# (source_date_epoch.cmake), found when the build is configured.
include("${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake")
cordalia_source_date_epoch(CPACK_CORDALIA_SOURCE_DATE_EPOCH source_date_from)
message(STATUS "The Debian package's time: ${CPACK_CORDALIA_SOURCE_DATE_EPOCH}, from ${source_date_from}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/package_time.cmake")

include(CPack)
