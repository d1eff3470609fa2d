# SPDX-License-Identifier: MIT
# The programs' identity: icon, version data and desktop entry.
#
#   cordalia_icon_files(<out_var>)
#       Sets <out_var> to the generated files, cordalia.ico first, then one
#       PNG per size in cordalia_icon_sizes(), then cordalia.svg. The first
#       call, from whichever directory comes first, defines the drawing tool
#       and the one rule that draws them; the target `cordalia_icon` builds
#       them.
#
#   cordalia_identity_header()
#       Defines the interface target `cordalia_identity`, whose generated
#       header "identity/program_identity.h" gives the code the title and
#       the version's text form, so that both are written only here and in
#       project().
#
#   cordalia_add_identity(<target> <program_name> [DISPLAY_NAME <text>]
#                         [SCREEN_ES <text>] [SCREEN_EN <text>]
#                         [SCREEN_PIXELS <width> <height>] [SEE_ALSO <program>])
#       Gives <target> the icon as the resource :/cordalia/cordalia.ico,
#       and installs <program_name>.desktop, the icon theme's images named
#       <program_name>.png and .svg, the AppStream metainfo and the manual
#       pages in English and Spanish; the Windows build's programs have
#       cordalia_add_windows_identity() (cmake/windows_identity.cmake)
#       instead. SCREEN_ES and SCREEN_EN name the screens the program's
#       layout is made for, in a phrase that follows "for" ("para"), and
#       SCREEN_PIXELS gives their size, which the metainfo asks of a
#       display. SEE_ALSO names the other program, which the manual pages
#       refer to.
include_guard(GLOBAL)

# What the desktop files, the metainfo, the manual pages and the package say
# of the release and of who makes it. The version itself is project()'s.
# The project has no domain of its own yet. One under the reserved
# example.org stands in, so that the ids, the screenshots' address and the
# mail address lead to nobody else's site; the ids are derived from it,
# reversed, as AppStream asks.
macro(cordalia_release_facts)
    set(CORDALIA_DOMAIN "tallercordalia.example.org")
    set(CORDALIA_ID_PREFIX "org.example.tallercordalia")
    set(CORDALIA_WEB_BASE "https://${CORDALIA_DOMAIN}/cordalia")
    set(CORDALIA_MAINTAINER "Taller Cordalia <cordalia@${CORDALIA_DOMAIN}>")
    set(CORDALIA_RELEASE_DATE "2026-12-22")
    set(CORDALIA_RELEASE_DATE_RFC2822 "Tue, 22 Dec 2026 12:00:00 +0000")
endmacro()

# The program's title: its title caption, the start of its window title,
# the failure box's title and the desktop's name for it.
function(cordalia_title out_var)
    set(${out_var} "Cordalia de Fase" PARENT_SCOPE)
endfunction()

# The version's parts for the version data, each 0 where project() leaves
# it out, and its text form "major.minor" with two minor digits ("1.00").
macro(cordalia_version_parts)
    if(PROJECT_VERSION STREQUAL "")
        message(FATAL_ERROR "project() has no VERSION")
    endif()
    foreach(part MAJOR MINOR PATCH TWEAK)
        set(CORDALIA_VERSION_${part} "${PROJECT_VERSION_${part}}")
        if(CORDALIA_VERSION_${part} STREQUAL "")
            set(CORDALIA_VERSION_${part} 0)
        endif()
    endforeach()
    set(CORDALIA_VERSION_TEXT "${CORDALIA_VERSION_MAJOR}.")
    if(CORDALIA_VERSION_MINOR LESS 10)
        string(APPEND CORDALIA_VERSION_TEXT "0")
    endif()
    string(APPEND CORDALIA_VERSION_TEXT "${CORDALIA_VERSION_MINOR}")
endmacro()

function(cordalia_identity_header)
    if(TARGET cordalia_identity)
        return()
    endif()
    cordalia_title(CORDALIA_TITLE)
    cordalia_version_parts()
    set(dir "${CMAKE_BINARY_DIR}/generated")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program_identity.h.in"
                   "${dir}/identity/program_identity.h" @ONLY)
    add_library(cordalia_identity INTERFACE)
    target_include_directories(cordalia_identity INTERFACE "${dir}")
endfunction()

# The icon theme's sizes: the drawing tool writes one PNG for each.
function(cordalia_icon_sizes out_var)
    set(${out_var} 16 32 48 64 128 PARENT_SCOPE)
endfunction()

function(cordalia_icon_files out_var)
    # One fixed place, so that every directory asking for the icon gets the
    # same files and no file has two rules.
    set(dir "${CMAKE_BINARY_DIR}/identity")
    cordalia_icon_sizes(sizes)
    set(files "${dir}/cordalia.ico")
    foreach(size IN LISTS sizes)
        list(APPEND files "${dir}/cordalia-${size}.png")
    endforeach()
    list(APPEND files "${dir}/cordalia.svg")

    if(NOT TARGET cordalia_make_icon)
        add_executable(cordalia_make_icon "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_icon.cpp")
        target_compile_features(cordalia_make_icon PRIVATE cxx_std_20)
        target_link_libraries(cordalia_make_icon PRIVATE cordalia_build_flags PNG::PNG)
        # A build tool without Qt: the including directory may have turned
        # the Qt generators on for its own targets.
        set_target_properties(cordalia_make_icon PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        add_custom_command(
            OUTPUT ${files}
            COMMAND cordalia_make_icon "${dir}" ${sizes}
            DEPENDS cordalia_make_icon
            COMMENT "Drawing the programs' icon"
            VERBATIM)
        add_custom_target(cordalia_icon DEPENDS ${files})
    endif()
    # Under an old CMP0118 a file counts as generated only in the directory
    # that made the rule; the caller's directory must know it too.
    set_source_files_properties(${files} PROPERTIES GENERATED TRUE)
    set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(cordalia_add_identity target program_name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "DISPLAY_NAME;SCREEN_ES;SCREEN_EN;SEE_ALSO" "SCREEN_PIXELS")
    # Here and not beside the include guard: the install directories are
    # set per directory, and the file may have been read from another one.
    include(GNUInstallDirs)
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "cordalia_add_identity: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_DISPLAY_NAME)
        if(program_name MATCHES "^cordalia-(.+)$")
            cordalia_title(title)
            set(arg_DISPLAY_NAME "${title} (${CMAKE_MATCH_1})")
        else()
            set(arg_DISPLAY_NAME "${program_name}")
        endif()
    endif()

    cordalia_icon_files(files)
    list(GET files 0 ico)
    cmake_path(GET ico PARENT_PATH icon_dir)
    set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES GENERATED TRUE)
    # The resource rule only names the file; the order comes from the target.
    add_dependencies(${target} cordalia_icon)

    # Qt names the generated .qrc after the resource, so each target needs
    # its own name or two programs in one directory would share one file.
    string(MAKE_C_IDENTIFIER "${target}_icon" resource_name)
    # The first format of Qt's resources keeps no file times: the icon
    # drawn anew by every build would otherwise put the time it was drawn
    # into the program, and two builds of one commit would differ.
    qt_add_resources(${target} "${resource_name}"
        PREFIX "/cordalia"
        BASE "${icon_dir}"
        FILES "${ico}"
        OPTIONS --format-version 1)

    set(CORDALIA_PROGRAM_NAME "${program_name}")
    set(CORDALIA_DISPLAY_NAME "${arg_DISPLAY_NAME}")
    set(template_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")

    cordalia_release_facts()
    set(CORDALIA_SCREEN_ES "${arg_SCREEN_ES}")
    set(CORDALIA_SCREEN_EN "${arg_SCREEN_EN}")
    foreach(language IN ITEMS ES EN)
        if(NOT arg_SCREEN_${language})
            message(FATAL_ERROR "cordalia_add_identity: ${program_name} needs SCREEN_${language}")
        endif()
    endforeach()
    list(LENGTH arg_SCREEN_PIXELS pixel_count)
    if(NOT pixel_count EQUAL 2)
        message(FATAL_ERROR "cordalia_add_identity: ${program_name} needs SCREEN_PIXELS <width> <height>")
    endif()
    list(GET arg_SCREEN_PIXELS 0 CORDALIA_SCREEN_WIDTH)
    list(GET arg_SCREEN_PIXELS 1 CORDALIA_SCREEN_HEIGHT)
    # AppStream advises against a hyphen in an id.
    string(REPLACE "-" "_" id_name "${program_name}")
    set(CORDALIA_APPSTREAM_ID "${CORDALIA_ID_PREFIX}.${id_name}")

    set(desktop "${CMAKE_CURRENT_BINARY_DIR}/${program_name}.desktop")
    configure_file("${template_dir}/program.desktop.in" "${desktop}" @ONLY)
    install(FILES "${desktop}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

    set(metainfo "${CMAKE_CURRENT_BINARY_DIR}/${CORDALIA_APPSTREAM_ID}.metainfo.xml")
    configure_file("${template_dir}/program.metainfo.xml.in" "${metainfo}" @ONLY)
    install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

    cordalia_icon_sizes(sizes)
    foreach(size IN LISTS sizes)
        install(FILES "${icon_dir}/cordalia-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${program_name}.png")
    endforeach()
    install(FILES "${icon_dir}/cordalia.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${program_name}.svg")

    # English where no language is asked for, Spanish under es; both
    # compressed without a time stamp, so two builds give the same bytes.
    find_program(CORDALIA_GZIP gzip REQUIRED)
    string(TOUPPER "${program_name}" CORDALIA_MAN_TITLE)
    if(NOT arg_SEE_ALSO)
        message(FATAL_ERROR "cordalia_add_identity: ${program_name} needs SEE_ALSO <program>")
    endif()
    # A hyphen in a name is a minus sign to groff.
    string(REPLACE "-" "\\-" CORDALIA_OTHER_PROGRAM "${arg_SEE_ALSO}")
    set(pages)
    foreach(language IN ITEMS en es)
        set(page "${CMAKE_CURRENT_BINARY_DIR}/man/${language}/${program_name}.1")
        configure_file("${template_dir}/man/program.${language}.1.in" "${page}" @ONLY)
        add_custom_command(
            OUTPUT "${page}.gz"
            COMMAND "${CORDALIA_GZIP}" -9nkf "${page}"
            DEPENDS "${page}"
            COMMENT "Compressing the ${language} manual page of ${program_name}"
            VERBATIM)
        list(APPEND pages "${page}.gz")
        if(language STREQUAL "en")
            set(man_dir "${CMAKE_INSTALL_MANDIR}/man1")
        else()
            set(man_dir "${CMAKE_INSTALL_MANDIR}/${language}/man1")
        endif()
        install(FILES "${page}.gz" DESTINATION "${man_dir}")
    endforeach()
    add_custom_target(${target}_manual ALL DEPENDS ${pages})
endfunction()
