# SPDX-License-Identifier: MIT
# The layers below the front ends, as the configuration keeps them.
#
#   cordalia_require_links_only(<target> <allowed>...)
#       Fails the configuration when <target> links anything but the
#       targets named, directly or through them: the numerical core and the
#       window's logic are shared by every front end, and one that reached
#       a toolkit (Qt, Win32's comctl32, gdi32, user32, ...) or any other
#       library could not be built where that is missing. What may be linked
#       is named, so that a library nobody thought of fails as well.
#
#   cordalia_require_front_ends_include_no_core(<window_dir>)
#       Fails the configuration when a source of a front end (a folder
#       below <window_dir>) includes a header of plot/ or dynamics/ itself:
#       a front end shows what the window's own headers give it and decides
#       nothing the core says. A change of such a source configures again.

function(_cordalia_links_outside links allowed chain out_var)
    foreach(link IN LISTS links)
        # What another directory links is put between markers that name it.
        if(link MATCHES "^::@")
            continue()
        endif()
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT link IN_LIST allowed)
            set(${out_var} "${chain} -> ${link}" PARENT_SCOPE)
            return()
        endif()
        get_target_property(passed_on "${link}" INTERFACE_LINK_LIBRARIES)
        if(passed_on)
            _cordalia_links_outside("${passed_on}" "${allowed}" "${chain} -> ${link}" found)
            if(found)
                set(${out_var} "${found}" PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out_var} "" PARENT_SCOPE)
endfunction()

function(cordalia_require_links_only target)
    set(links)
    foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(listed ${target} ${property})
        if(listed)
            list(APPEND links ${listed})
        endif()
    endforeach()
    _cordalia_links_outside("${links}" "${ARGN}" "${target}" found)
    if(found)
        list(JOIN ARGN ", " named)
        message(FATAL_ERROR "${target} may link only ${named}, but links ${found}")
    endif()
endfunction()

function(cordalia_require_front_ends_include_no_core window_dir)
    file(GLOB front_ends LIST_DIRECTORIES true "${window_dir}/*")
    foreach(front_end IN LISTS front_ends)
        if(NOT IS_DIRECTORY "${front_end}")
            continue()
        endif()
        file(GLOB_RECURSE sources "${front_end}/*.h" "${front_end}/*.hpp" "${front_end}/*.cpp" "${front_end}/*.cc"
             "${front_end}/*.c" "${front_end}/*.mm")
        set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
        foreach(source IN LISTS sources)
            file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](plot|dynamics)/")
            if(includes)
                file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${source}")
                list(GET includes 0 first)
                string(STRIP "${first}" first)
                message(FATAL_ERROR "${shown} reaches past the window's headers into the core: ${first}")
            endif()
        endforeach()
    endforeach()
endfunction()
