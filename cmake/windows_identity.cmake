# SPDX-License-Identifier: MIT
#   cordalia_add_windows_identity(<target> <program_name>)
#       Gives a program of the Windows build what Windows keeps with an
#       executable: the version data (apps/identity/version.rc.in), the
#       icon drawn by the host tools' icon maker (cmake/host_tools.cmake),
#       and the manifest (per-monitor density awareness, version 6 common
#       controls), all through the resource compiler.
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/apps/identity/identity.cmake)
enable_language(RC)

function(cordalia_add_windows_identity target program_name)
    cordalia_version_parts()
    cordalia_title(title)
    if(program_name MATCHES "^cordalia-(.+)$")
        set(CORDALIA_DISPLAY_NAME "${title} (${CMAKE_MATCH_1})")
    else()
        set(CORDALIA_DISPLAY_NAME "${title}")
    endif()
    set(CORDALIA_PROGRAM_NAME "${program_name}")
    set(CORDALIA_ICON_PATH "${CORDALIA_HOST_ICON}")
    cordalia_copyright_holder(CORDALIA_COPYRIGHT_HOLDER)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${program_name}-resources")
    set(CORDALIA_MANIFEST_PATH "${dir}/${program_name}.manifest")
    configure_file("${PROJECT_SOURCE_DIR}/apps/identity/program.manifest.in" "${CORDALIA_MANIFEST_PATH}" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/apps/identity/version.rc.in" "${dir}/version.rc" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/apps/identity/manifest.rc.in" "${dir}/manifest.rc" @ONLY)
    # The resource compiler reports neither file it reads as a dependency.
    set_source_files_properties("${dir}/version.rc" PROPERTIES OBJECT_DEPENDS "${CORDALIA_HOST_ICON}")
    set_source_files_properties("${dir}/manifest.rc" PROPERTIES OBJECT_DEPENDS "${CORDALIA_MANIFEST_PATH}")
    target_sources(${target} PRIVATE "${dir}/version.rc" "${dir}/manifest.rc")
    add_dependencies(${target} cordalia_host_tools)
endfunction()
