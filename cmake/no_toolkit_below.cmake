# SPDX-License-Identifier: MIT
# cordalia_require_no_toolkit(<target>)
#     Fails the configuration when <target> reaches a user-interface toolkit
#     through what it links, directly or through the project's own
#     libraries: the window's logic is shared by every front end, and one
#     that reached Qt could not be built where there is no Qt.

function(_cordalia_toolkit_in links chain out_var)
    foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "^Qt[0-9]*::|^Qt[0-9]*[A-Z]|(^|/)lib[Qq]t[0-9]")
            set(${out_var} "${chain} -> ${link}" PARENT_SCOPE)
            return()
        endif()
        if(TARGET "${link}")
            get_target_property(imported "${link}" IMPORTED)
            get_target_property(passed_on "${link}" INTERFACE_LINK_LIBRARIES)
            if(NOT imported AND passed_on)
                _cordalia_toolkit_in("${passed_on}" "${chain} -> ${link}" found)
                if(found)
                    set(${out_var} "${found}" PARENT_SCOPE)
                    return()
                endif()
            endif()
        endif()
    endforeach()
    set(${out_var} "" PARENT_SCOPE)
endfunction()

function(cordalia_require_no_toolkit target)
    get_target_property(links ${target} LINK_LIBRARIES)
    _cordalia_toolkit_in("${links}" "${target}" found)
    if(found)
        message(FATAL_ERROR "${target} must not reach a toolkit, but links ${found}")
    endif()
endfunction()
