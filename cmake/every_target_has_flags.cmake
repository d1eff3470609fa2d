# SPDX-License-Identifier: MIT
# cordalia_require_build_flags(<directory>)
#     Fails the configuration when a library or program defined in
#     <directory> or below does not link cordalia_build_flags, directly or
#     through one of the project's own libraries: a target built without the
#     floating-point flags could compute a picture that differs in the last
#     bit, and one without the sanitizers would hide a fault.

# Whether any of `links` is cordalia_build_flags or one of the project's own
# libraries that passes it on to what links it.
function(_cordalia_passes_build_flags links out_var)
    foreach(link IN LISTS links)
        if(link STREQUAL "cordalia_build_flags")
            set(${out_var} TRUE PARENT_SCOPE)
            return()
        endif()
        if(TARGET "${link}")
            get_target_property(imported "${link}" IMPORTED)
            get_target_property(passed_on "${link}" INTERFACE_LINK_LIBRARIES)
            if(NOT imported AND passed_on)
                _cordalia_passes_build_flags("${passed_on}" found)
                if(found)
                    set(${out_var} TRUE PARENT_SCOPE)
                    return()
                endif()
            endif()
        endif()
    endforeach()
    set(${out_var} FALSE PARENT_SCOPE)
endfunction()

function(cordalia_require_build_flags directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            get_target_property(links ${target} LINK_LIBRARIES)
            _cordalia_passes_build_flags("${links}" found)
            if(NOT found)
                message(FATAL_ERROR "${target} does not link cordalia_build_flags (see the top-level CMakeLists.txt)")
            endif()
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        cordalia_require_build_flags("${subdirectory}")
    endforeach()
endfunction()
