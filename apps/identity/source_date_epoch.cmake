# SPDX-License-Identifier: MIT
# The time every package gives its files, in seconds since 1970 UTC, found
# in one way for all of them: SOURCE_DATE_EPOCH when it is set, as
# reproducible builds agree; else the time of the tree's last commit; else,
# in a tree without its history, noon UTC of the release date, the date of
# the Debian changelog's entry (identity.cmake).
#
#   include(apps/identity/source_date_epoch.cmake)
#   cordalia_source_date_epoch(<epoch_var> <from_var>)
#       At configure time: sets <epoch_var> to the time, <from_var> to
#       where it came from, in words.
#
#   cmake -DOUTPUT=<file> -P apps/identity/source_date_epoch.cmake
#       At build time: writes the time into <file>, touching it only when
#       the time changed, so that what is made from it is made again
#       exactly then. Without OUTPUT, prints the time, for scripts.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/identity.cmake")

# Days since 1970-01-01 of a Gregorian date, for years from 1970 on
# (Howard Hinnant's days_from_civil), in CMake's integer arithmetic.
function(_cordalia_days_from_civil year month day out_var)
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out_var} ${days} PARENT_SCOPE)
endfunction()

function(cordalia_source_date_epoch epoch_var from_var)
    cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH apps_dir)
    cmake_path(GET apps_dir PARENT_PATH tree)
    if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
        set(epoch "$ENV{SOURCE_DATE_EPOCH}")
        set(from "SOURCE_DATE_EPOCH")
    else()
        set(epoch "")
        find_program(CORDALIA_GIT git)
        if(CORDALIA_GIT)
            execute_process(COMMAND "${CORDALIA_GIT}" -C "${tree}" log -1 --format=%ct
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                set(epoch "")
            elseif(NOT CMAKE_SCRIPT_MODE_FILE)
                # The configuration is made again after each commit.
                execute_process(COMMAND "${CORDALIA_GIT}" -C "${tree}" rev-parse --absolute-git-dir
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
                if(EXISTS "${git_dir}/logs/HEAD")
                    set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                        "${git_dir}/logs/HEAD")
                endif()
            endif()
        endif()
        set(from "the last commit")
        if(epoch STREQUAL "")
            cordalia_release_facts()
            if(NOT CORDALIA_RELEASE_DATE MATCHES "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$")
                message(FATAL_ERROR "The release date \"${CORDALIA_RELEASE_DATE}\" is no YYYY-MM-DD")
            endif()
            _cordalia_days_from_civil(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} days)
            math(EXPR epoch "${days} * 86400 + 12 * 3600")
            set(from "the release date, as ${tree} has no git history")
        endif()
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "The packages' time, \"${epoch}\" from ${from}, is no number of seconds")
    endif()
    set(${epoch_var} "${epoch}" PARENT_SCOPE)
    set(${from_var} "${from}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()
cordalia_source_date_epoch(epoch from)
if(NOT DEFINED OUTPUT)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${epoch}")
    return()
endif()
# The Windows archive's file times are MS-DOS times, which start in 1980.
if(epoch LESS 315532800)
    message(FATAL_ERROR "The time for the Windows packages, ${epoch} from ${from}, is before 1980")
endif()
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
    if(previous STREQUAL "${epoch}\n")
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${epoch}\n")
