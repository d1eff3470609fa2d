# SPDX-License-Identifier: MIT
# The tests of the Windows packages, for a build that makes them with
# cordalia_windows_package() (apps/identity/windows/windows_package.cmake):
#   include(${PROJECT_SOURCE_DIR}/tests/package/windows.cmake)
# from any directory of that build, before or after the packages' target
# is defined: the paths are read from the target when the build is
# generated. The packages must be made by the build itself (ALL), since the
# tests look at the files it leaves.
#
#   windows_package_test        the archive's files; the installer run silently
#                          under wine, a program started from its Start-menu
#                          entry, the uninstaller leaving nothing behind
#   windows_reproducible_test   the packages made twice more, at other times,
#                          from copies with other file times, under another
#                          time zone and umask, and byte for byte the build's
#   windows_installer_test      the installer and uninstaller where a machine
#                          differs from a clean one: folders it cannot use, a
#                          program open, a copy of the uninstaller, a second
#                          folder, folders it made, an upgrade and a downgrade
#   windows_msi_test            the MSI installed, upgraded from an older build,
#                          refused under it and uninstalled, with msiexec /qn
#   windows_signing_test        with a throwaway certificate every program, the
#                          uninstaller, the installer and the MSI signed;
#                          without one, none
set(_cordalia_package "cordalia_windows_package")
add_test(NAME windows_package_test
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/windows_package_test.sh"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_ZIP>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_SETUP>")
add_test(NAME windows_installer_test
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/windows_installer_test.sh"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_SETTINGS>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_ZIP>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_SETUP>")
add_test(NAME windows_msi_test
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/windows_msi_test.sh"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_SETTINGS>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_ZIP>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_MSI>")
add_test(NAME windows_signing_test
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/windows_signing_test.sh"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_MAKER>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_SETTINGS>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_ZIP>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_SETUP>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_MSI>")
add_test(NAME windows_reproducible_test
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/windows_reproducible_test.sh"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_MAKER>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_SETTINGS>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_ZIP>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_SETUP>"
            "$<TARGET_PROPERTY:${_cordalia_package},CORDALIA_WINDOWS_MSI>")
# A wine prefix and a virtual X server of its own: nothing is shared with
# the other tests under wine, so it may run beside them.
set_tests_properties(windows_package_test windows_installer_test windows_msi_test windows_signing_test
    windows_reproducible_test PROPERTIES
    SKIP_RETURN_CODE 77
    TIMEOUT 300
    LABELS "package;windows")
unset(_cordalia_package)
