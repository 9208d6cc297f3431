#!/usr/bin/env bash
# Checks the tracked C++ sources against .clang-format with Debian 12's clang-format (14):
# names every file that clang-format would change and fails when there is one. Nothing is
# rewritten; to format a file, run clang-format -i on it.
#
#   scripts/check-format.sh [file...]     the files given, or every tracked .cpp and .h
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || {
    echo "check-format: no clang-format (scripts/setup.sh test installs it)" >&2
    exit 2
}
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi

unformatted=()
for file in "${files[@]}"; do
    clang-format --style=file --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "check-format: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format has them"
