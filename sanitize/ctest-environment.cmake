# SPDX-License-Identifier: GPL-3.0-or-later
# Read by ctest in the sanitizer build before it runs the tests; the variables set here reach
# every test process. asan.options turns off the new/delete size check, which Qt WebEngine
# 6.4 itself fails when a page goes (it frees an 88-byte object through a 24-byte type in
# ~WebContentsAdapter); lsan.supp lists the exit-time objects of the system's libraries, and
# the list of those used stays off stderr, which a normal run leaves empty. Every other check
# stays on. Options already in the environment come after ours and win.
set(ENV{ASAN_OPTIONS} "include=${CMAKE_CURRENT_LIST_DIR}/asan.options:$ENV{ASAN_OPTIONS}")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0:$ENV{LSAN_OPTIONS}")
