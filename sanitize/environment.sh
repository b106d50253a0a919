# SPDX-License-Identifier: GPL-3.0-or-later
# Source this before running a program of the sanitizer build by hand
# (". sanitize/environment.sh; build-sanitize/bin/curves"): the same options as the
# test runs get from ctest-environment.cmake, which says why each is there.
sanitize_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="include=$sanitize_dir/asan.options${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$sanitize_dir/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset sanitize_dir
