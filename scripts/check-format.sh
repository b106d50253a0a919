#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each place, when a C++ file of the tree is not formatted as .clang-format says
# or a source file does not begin with its licence line.
# Formatting can differ between clang-format versions: the tree follows Debian 12's (14).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sources=('*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' '*.html'
         '*.css' '*.svg' '*.in' '*.1' '*.supp' '.ci/run' '.clang-format' '.clang-tidy')
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files -z -- "$@" ':!tests/data/' ':!docs/'; }
else
  list() {
    local names=() pattern
    for pattern in "$@"; do names+=(-o -path "./$pattern" -o -name "${pattern#*/}"); done
    find . \( -path './build*' -o -path ./tests/data -o -path ./docs -o -path ./.git \) -prune \
      -o \( -false "${names[@]}" \) -type f -print0
  }
fi

status=0
list '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror || status=1
while IFS= read -r -d '' file; do
  head -n 3 "$file" | grep -q 'SPDX-License-Identifier: ' ||
    { echo "$file: no SPDX-License-Identifier line at its top" >&2; status=1; }
done < <(list "${sources[@]}")
exit "$status"
