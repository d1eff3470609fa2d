# SPDX-License-Identifier: MIT
# Writes the time the Windows packages give their files, in seconds since
# 1970 UTC, into OUTPUT, touching the file only when the time changed:
#   cmake -DSOURCE_DIR=<tree> -DGIT=<git or empty> -DFALLBACK=<seconds>
#         -DOUTPUT=<file> -P source_date_epoch.cmake
# SOURCE_DATE_EPOCH when it is set, as reproducible builds agree; else the
# time of the tree's last commit; else, in a tree without its history, the
# FALLBACK the build was configured with (the release date).
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(from "SOURCE_DATE_EPOCH")
else()
    set(epoch "")
    if(GIT)
        execute_process(
            COMMAND "${GIT}" -C "${SOURCE_DIR}" log -1 --format=%ct
            OUTPUT_VARIABLE epoch
            OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            set(epoch "")
        endif()
    endif()
    set(from "the last commit")
    if(epoch STREQUAL "")
        set(epoch "${FALLBACK}")
        set(from "the release date, as ${SOURCE_DIR} has no git history")
    endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "The time for the Windows packages, \"${epoch}\" from ${from}, is no number of seconds")
endif()
# The archive's file times are MS-DOS times, which start in 1980.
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
