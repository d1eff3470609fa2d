# SPDX-License-Identifier: MIT
# The package's modes, whatever the umask cpack runs under: every folder
# in it 0755, as Debian ships them, and every member of the .deb 0644.
# CPack makes the staging folders with mkdir() and its members as plain
# files, and the umask trims both even where a mode is asked for
# (CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS): under umask 0027 every
# folder of the package came out 0750, its members 0640, and the package's
# bytes differed from a build's under 0022. The files' own modes are set by
# the install rules, which the umask does not touch.
#
# cpack runs this twice: before it packs the staged files
# (CPACK_PRE_BUILD_SCRIPTS), for the folders, and once it has made the .deb
# (CPACK_POST_BUILD_SCRIPTS, with CPACK_PACKAGE_FILES), for the members'
# modes, which it took from the files on disk.
if(NOT DEFINED CPACK_PACKAGE_FILES)
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
    foreach(folder IN ITEMS "${CPACK_TEMPORARY_DIRECTORY}" LISTS folders)
        if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
            file(CHMOD "${folder}" PERMISSIONS
                OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
    return()
endif()

# A .deb is an ar archive: "!<arch>\n", then each member's 60-byte header,
# its mode in octal at byte 40 of it, 8 bytes padded with spaces, its size
# in decimal at byte 48, then its bytes, padded to an even length.
find_program(CORDALIA_DD dd REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${deb}" end)
    set(offset 8)
    while(offset LESS end)
        file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 size)
        string(STRIP "${size}" size)
        if(NOT size MATCHES "^[0-9]+$" OR NOT header MATCHES "`\n$")
            message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
        endif()
        math(EXPR mode_at "${offset} + 40")
        execute_process(
            COMMAND printf "100644  "
            COMMAND "${CORDALIA_DD}" "of=${deb}" bs=1 seek=${mode_at} conv=notrunc status=none
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${deb}: could not write the mode of the member at byte ${offset}")
        endif()
        math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
