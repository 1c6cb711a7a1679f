#!/usr/bin/env bash
# Fails when a text the programs show would not be translated: when lupdate,
# run over the tree into copies of translations/vantori_*.ts, leaves a text
# unfinished (new or changed since the last translation), when the
# translations built from the committed files differ from those built from
# the copies (a text the code uses again is only kept as obsolete, or one
# it no longer has is still there), or when lupdate warns (a tr() outside
# any translation context, which no translation can reach).
# scripts/update-translations.sh brings the files up to date and says what
# is left to translate.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libxml2-utils

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
lrelease="$(qt_tool lrelease)"

shopt -s nullglob
files=("$TRANSLATIONS_DIR"/vantori_*.ts)
if [ "${#files[@]}" -eq 0 ]; then
    echo "No translations in $TRANSLATIONS_DIR" >&2
    exit 1
fi
copies=()
for ts in "${files[@]}"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done

status=0
if ! update_ts_files "${copies[@]}" 2>"$work/lupdate.log" || [ -s "$work/lupdate.log" ]; then
    echo "lupdate reported problems:"
    cat "$work/lupdate.log"
    status=1
fi

for ts in "${files[@]}"; do
    name="$(basename "$ts")"
    copy="$work/$name"
    unfinished="$(unfinished_count "$copy")"
    if [ "$unfinished" -gt 0 ]; then
        echo "$name: $unfinished texts have no finished translation, such as:"
        for ((i = 1; i <= unfinished && i <= 10; i++)); do
            printf '    "%s"\n' "$(xmllint --xpath "string((//message[translation[@type='unfinished']])[$i]/source)" "$copy")"
        done
        status=1
    fi
    "$lrelease" -silent "$ts" -qm "$work/committed.qm"
    "$lrelease" -silent "$copy" -qm "$work/current.qm"
    if ! cmp -s "$work/committed.qm" "$work/current.qm"; then
        echo "$name is out of step with the code: a text it keeps only as obsolete is used again, or one it translates is gone."
        status=1
    fi
    echo "$name: $(text_count "$copy") texts, $unfinished unfinished"
done
[ "$status" -eq 0 ] || echo "Run scripts/update-translations.sh and translate what it lists." >&2
exit "$status"
