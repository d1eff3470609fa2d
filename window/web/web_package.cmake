# SPDX-License-Identifier: MIT
# The site as one archive to put on any static host:
# <build>/cordalia-<version>-web.zip, with the site's files under
# cordalia-<version>-web/, a short LEEME.txt and the licence. The target
# cordalia_web_package makes it; ./package asks for it. Byte for byte the
# same from the same commit: the files' times are the last commit's (or
# SOURCE_DATE_EPOCH), as the other packages' are.
include("${PROJECT_SOURCE_DIR}/apps/identity/identity.cmake")
cordalia_release_facts()
find_program(CORDALIA_ZIP zip REQUIRED)
find_package(Git QUIET)

set(CORDALIA_WEB_ZIP "${CMAKE_BINARY_DIR}/cordalia-${PROJECT_VERSION}-web.zip")
execute_process(COMMAND date -u -d "${CORDALIA_RELEASE_DATE} 12:00" +%s OUTPUT_VARIABLE _release_epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(_epoch_file "${CMAKE_BINARY_DIR}/web-package-epoch.txt")
add_custom_target(cordalia_web_package
    COMMAND ${CMAKE_COMMAND} "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DGIT=${GIT_EXECUTABLE}"
            "-DFALLBACK=${_release_epoch}" "-DOUTPUT=${_epoch_file}"
            -P "${PROJECT_SOURCE_DIR}/apps/identity/windows/source_date_epoch.cmake"
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/make_web_package.sh" "${CORDALIA_SITE_DIR}" "${CORDALIA_WEB_ZIP}"
            "cordalia-${PROJECT_VERSION}-web" "${_epoch_file}" "${PROJECT_SOURCE_DIR}/apps/identity/copyright.in"
            "${CMAKE_CURRENT_LIST_DIR}/LEEME.txt" "${CORDALIA_ZIP}"
    DEPENDS cordalia_site
    COMMENT "Making ${CORDALIA_WEB_ZIP}"
    VERBATIM)
