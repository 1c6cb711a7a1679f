#!/usr/bin/env bash
# Brings translations/vantori_*.ts up to date with the texts in the code
# (core/, ui/, app/, cli/): a new or changed text comes in unfinished, a text the
# code no longer has goes. Then says, per language, how many texts there are
# and how many still wait for a translation; translate those (Qt Linguist:
# `linguist translations/vantori_de.ts`, or any text editor: fill in the
# <translation> and drop its type="unfinished") until every count is 0.
# scripts/check-translations.sh, part of scripts/test.sh, fails until then.
#
#   scripts/update-translations.sh          update every language
#   scripts/update-translations.sh es pt_BR start these languages' files too
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libxml2-utils

lupdate="$(qt_tool lupdate)"
for language in "$@"; do
    ts="$TRANSLATIONS_DIR/vantori_$language.ts"
    if [ ! -e "$ts" ]; then
        echo "Starting $ts"
        (cd "$ROOT" && "$lupdate" -silent -source-language en -target-language "$language" \
            "${TRANSLATED_FOLDERS[@]}" -ts "$ts")
    fi
done

shopt -s nullglob
files=("$TRANSLATIONS_DIR"/vantori_*.ts)
update_ts_files "${files[@]}"

left=0
for ts in "${files[@]}"; do
    unfinished="$(unfinished_count "$ts")"
    left=$((left + unfinished))
    printf '%s: %s texts, %s unfinished\n' "${ts#"$ROOT"/}" "$(text_count "$ts")" "$unfinished"
done
[ "$left" -eq 0 ] || echo "Translate the unfinished texts, then run scripts/check-translations.sh."
