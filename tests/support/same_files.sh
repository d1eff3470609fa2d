# SPDX-License-Identifier: MIT
# Sourced by the tests that hold two builds' outputs side by side:
#   same DESCRIPTION FILE1 FILE2   "ok" or "FAIL" with the first lines that
#                                  differ; a failure sets $failed to 1, for
#                                  the test's exit status at its end
failed=0
same() {
    if cmp -s "$2" "$3"; then
        echo "ok   $1"
    else
        echo "FAIL $1"
        diff "$2" "$3" | head -20 || true
        failed=1
    fi
}
