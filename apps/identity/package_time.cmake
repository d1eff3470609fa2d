# SPDX-License-Identifier: MIT
# Read by cpack before it makes the package: the time that every file and
# archive member of the package carries, the one the configuration chose,
# unless the environment names one of its own.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_CORDALIA_SOURCE_DATE_EPOCH}")
endif()
