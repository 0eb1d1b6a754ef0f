#!/usr/bin/env bash
# Checks the formatting, and the rules on includes that the compiler cannot. With --fix, formats first.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find src tests tools -name '*.cpp' -o -name '*.h' | sort)

[[ ${1:-} != --fix ]] || clang-format -i "${sources[@]}"
clang-format --dry-run --Werror "${sources[@]}"

status=0
forbid() {  # MESSAGE PATTERN FILE...
    if grep -HnP "$2" "${@:3}"; then
        echo "$1" >&2
        status=1
    fi
}
mapfile -t outside < <(find src -type f -not -path '*/internal/*' -not -path 'src/platform/*.cpp' | sort)
forbid "Only glm, fmt and the standard library may show outside the engine's own sources." \
    '#include <(?!glm/|fmt/|[a-z_]+>)' "${outside[@]}"
forbid "A header under internal/ is for the engine's own sources." '#include "platform/.*internal/' "${outside[@]}"
forbid "Includes start from src/." '#include "\.\./' "${sources[@]}"
exit $status
