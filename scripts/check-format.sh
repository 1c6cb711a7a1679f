#!/usr/bin/env bash
# Fails, listing them, when C++ files under core/ ui/ app/ tests/ cli/ bench/ fuzz/
# differ from what clang-format 14 makes of them with the tree's
# .clang-format. With --fix, rewrites those files in place instead.
source "$(dirname "$0")/common.sh"
ensure_packages clang-format-14
cd "$ROOT"

fix=false
[ "${1:-}" = "--fix" ] && fix=true

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- core ui app tests cli bench fuzz \
    | grep -E '\.(cpp|cc|cxx|h|hpp)$' | while read -r f; do [ -f "$f" ] && echo "$f"; done)

differ=()
for file in "${files[@]}"; do
    if ! clang-format-14 --style=file "$file" | cmp -s "$file" -; then
        differ+=("$file")
    fi
done

if [ ${#differ[@]} -eq 0 ]; then
    echo "check-format: ${#files[@]} files match .clang-format"
    exit 0
fi
if $fix; then
    clang-format-14 --style=file -i "${differ[@]}"
    printf 'check-format: reformatted %s\n' "${differ[@]}"
    exit 0
fi
echo "check-format: ${#differ[@]} of ${#files[@]} files differ from .clang-format" \
     "(see the changes with clang-format-14 FILE | diff FILE -; apply them with $0 --fix):" >&2
printf '  %s\n' "${differ[@]}" >&2
exit 1
