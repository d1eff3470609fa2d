# SPDX-License-Identifier: MIT
# The Windows packages of both programs: a portable archive and an
# installer made with NSIS, byte for byte the same whenever they are made
# from the same commit with the same tools.
#
#   cordalia_windows_package(CORDALIA_1024 <target or path>
#                            CORDALIA_800 <target or path>
#                            [ICON <file.ico>] [DEPENDS <target>...]
#                            [OUTPUT_DIRECTORY <dir>] [ALL])
#       Adds the target `cordalia_windows_package`, which makes
#           <dir>/cordalia-<version>-windows-x64.zip
#               cordalia-1024.exe, cordalia-800.exe, LEEME.txt (the read-me,
#               in Spanish and English) and LICENSE.txt, at the top of the
#               archive, and nothing else;
#           <dir>/cordalia-<version>-setup.exe
#               the installer of the same four files, in Spanish.
#       <version> is project()'s, every part of it, as in the Debian
#       package's name; <dir> is the top of the build tree unless given.
#       Each program is a target of this build or the path of an .exe made
#       elsewhere; whatever its own name, it is packaged under its
#       program's name. ICON is the installer's own icon (NSIS's when not
#       given); DEPENDS names targets that make it or any other input. With
#       ALL the packages are made by every build, so that tests find them.
#
#       The target carries, for the tests (tests/package/windows.cmake),
#       the properties CORDALIA_WINDOWS_ZIP, CORDALIA_WINDOWS_SETUP,
#       CORDALIA_WINDOWS_MAKER (the script that makes both) and
#       CORDALIA_WINDOWS_SETTINGS (what it is handed).
#
# The file times inside the archive are those of the last commit
# (SOURCE_DATE_EPOCH when it is set; the release date where there is no
# git history), read at every build, so that a new commit makes new
# packages and an old one the same packages as before.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../identity.cmake")

set(CORDALIA_WINDOWS_PACKAGE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The licence as a plain text file, from the Debian copyright file's
# template, so that its words and its holder are written only there: the
# "Copyright:" of the files, and the licence's own paragraph without the
# copyright format's indentation and its " ." for an empty line.
function(_cordalia_plain_licence out_file)
    set(template "${CORDALIA_WINDOWS_PACKAGE_DIR}/../copyright.in")
    file(READ "${template}" text)
    if(NOT text MATCHES "\nCopyright: ([^\n]+)")
        message(FATAL_ERROR "${template} names no copyright holder")
    endif()
    set(holder "${CMAKE_MATCH_1}")
    string(FIND "${text}" "\nLicense: Expat\n" start REVERSE)
    if(start EQUAL -1)
        message(FATAL_ERROR "${template} has no paragraph with the licence's text")
    endif()
    math(EXPR start "${start} + 16")
    string(SUBSTRING "${text}" ${start} -1 paragraph)
    # One list element per line; the text has no ';' of its own to keep.
    string(REPLACE ";" "," paragraph "${paragraph}")
    string(REPLACE "\n" ";" lines "${paragraph}")
    set(body "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^ ")
            break()
        endif()
        if(line STREQUAL " .")
            string(APPEND body "\n")
        else()
            string(SUBSTRING "${line}" 1 -1 line)
            string(APPEND body "${line}\n")
        endif()
    endforeach()
    # Windows' own editor reads the lines as lines only with CRLF.
    file(CONFIGURE OUTPUT "${out_file}"
        CONTENT "MIT License\n\nCopyright (c) ${holder}\n\n${body}"
        NEWLINE_STYLE CRLF)
    set(CORDALIA_COPYRIGHT_HOLDER "${holder}" PARENT_SCOPE)
endfunction()

function(cordalia_windows_package)
    cmake_parse_arguments(PARSE_ARGV 0 arg "ALL" "CORDALIA_1024;CORDALIA_800;ICON;OUTPUT_DIRECTORY" "DEPENDS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "cordalia_windows_package: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    foreach(program IN ITEMS CORDALIA_1024 CORDALIA_800)
        if(NOT arg_${program})
            message(FATAL_ERROR "cordalia_windows_package: ${program} names no target and no path")
        endif()
    endforeach()
    if(NOT arg_OUTPUT_DIRECTORY)
        set(arg_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
    endif()
    find_program(CORDALIA_MAKENSIS makensis REQUIRED)
    find_program(CORDALIA_ZIP zip REQUIRED)

    cordalia_release_facts()
    cordalia_title(CORDALIA_TITLE)
    cordalia_version_parts()
    # Whoever the desktop files and the package name as the maker, without
    # the mail address.
    string(REGEX REPLACE " *<[^>]*>$" "" CORDALIA_PUBLISHER "${CORDALIA_MAINTAINER}")
    # "Apps and features" finds the installation under the package's name.
    set(CORDALIA_UNINSTALL_KEY "${PROJECT_NAME}")
    set(CORDALIA_VERSION "${PROJECT_VERSION}")
    set(CORDALIA_VERSION_FOUR
        "${CORDALIA_VERSION_MAJOR}.${CORDALIA_VERSION_MINOR}.${CORDALIA_VERSION_PATCH}.${CORDALIA_VERSION_TWEAK}")

    set(dir "${CMAKE_BINARY_DIR}/windows-package")
    set(zip "${arg_OUTPUT_DIRECTORY}/cordalia-${CORDALIA_VERSION}-windows-x64.zip")
    set(setup "${arg_OUTPUT_DIRECTORY}/cordalia-${CORDALIA_VERSION}-setup.exe")

    _cordalia_plain_licence("${dir}/LICENSE.txt")
    # A byte order mark, so that older versions of Windows' editor read the
    # Spanish letters as UTF-8.
    string(ASCII 239 187 191 CORDALIA_BYTE_ORDER_MARK)
    configure_file("${CORDALIA_WINDOWS_PACKAGE_DIR}/LEEME.txt.in" "${dir}/LEEME.txt" @ONLY NEWLINE_STYLE CRLF)
    configure_file("${CORDALIA_WINDOWS_PACKAGE_DIR}/installer.nsi.in" "${dir}/installer.nsi" @ONLY)

    # The time of the last commit, written anew at every build, but only
    # when it changed, so that the packages are made again exactly then.
    set(epoch_file "${dir}/source_date_epoch")
    add_custom_target(cordalia_windows_source_date
        COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${epoch_file}"
                -P "${CORDALIA_WINDOWS_PACKAGE_DIR}/../source_date_epoch.cmake"
        BYPRODUCTS "${epoch_file}"
        COMMENT "Reading the time of the last commit for the Windows packages"
        VERBATIM)

    # What the maker is handed, as shell assignments; each program is the
    # file its target makes, or the path given.
    set(inputs)
    set(depends)
    foreach(program IN ITEMS CORDALIA_1024 CORDALIA_800)
        set(given "${arg_${program}}")
        if(TARGET "${given}")
            set(input_${program} "$<TARGET_FILE:${given}>")
        else()
            cmake_path(ABSOLUTE_PATH given BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE given)
            set(input_${program} "${given}")
        endif()
        list(APPEND depends "${given}")
    endforeach()
    set(icon "")
    if(arg_ICON)
        cmake_path(ABSOLUTE_PATH arg_ICON BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE icon)
        list(APPEND depends "${icon}")
    endif()
    set(settings_values
        version "${CORDALIA_VERSION}"
        input_1024 "${input_CORDALIA_1024}"
        input_800 "${input_CORDALIA_800}"
        readme "${dir}/LEEME.txt"
        licence "${dir}/LICENSE.txt"
        installer_script "${dir}/installer.nsi"
        icon "${icon}"
        epoch_file "${epoch_file}"
        makensis "${CORDALIA_MAKENSIS}"
        zip "${CORDALIA_ZIP}")
    set(settings_text "# Made by windows_package.cmake for make_windows_package.sh.\n")
    while(settings_values)
        list(POP_FRONT settings_values name value)
        if(value MATCHES "'")
            message(FATAL_ERROR "cordalia_windows_package: ${name} \"${value}\" has a quote, which the maker cannot take")
        endif()
        string(APPEND settings_text "${name}='${value}'\n")
    endwhile()
    set(settings "${dir}/settings.sh")
    file(GENERATE OUTPUT "${settings}" CONTENT "${settings_text}")

    set(maker "${CORDALIA_WINDOWS_PACKAGE_DIR}/make_windows_package.sh")
    add_custom_command(
        OUTPUT "${zip}" "${setup}"
        COMMAND "${maker}" "${settings}" "${arg_OUTPUT_DIRECTORY}"
        DEPENDS "${maker}" "${settings}" "${dir}/LEEME.txt" "${dir}/LICENSE.txt" "${dir}/installer.nsi"
                "${epoch_file}" ${depends}
        COMMENT "Making the Windows archive and installer, version ${CORDALIA_VERSION}"
        VERBATIM)
    if(arg_ALL)
        set(all ALL)
    else()
        set(all)
    endif()
    add_custom_target(cordalia_windows_package ${all} DEPENDS "${zip}" "${setup}")
    add_dependencies(cordalia_windows_package cordalia_windows_source_date ${arg_DEPENDS})
    set_target_properties(cordalia_windows_package PROPERTIES
        CORDALIA_WINDOWS_ZIP "${zip}"
        CORDALIA_WINDOWS_SETUP "${setup}"
        CORDALIA_WINDOWS_MAKER "${maker}"
        CORDALIA_WINDOWS_SETTINGS "${settings}")
endfunction()
