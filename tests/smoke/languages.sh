#!/bin/sh
# Usage: languages.sh PROGRAM CONVERTER
# The real window and the converter in the user's language. German: the window as photographed
# in tests/smoke/fixtures/window_de.png, the converter's help and messages German. English, by
# LANGUAGE or by the C locale (which LANGUAGE does not override): the window pixel for pixel
# docs/screenshot.png. The converter's
# icons are the same bytes whatever the language.
set -eu
program=$1
converter=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

photograph() { # NAME, then the environment to start the editor in
    name=$1
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG QT_SCALE_FACTOR=1 "$@" \
        "$top/scripts/screenshot.sh" --program "$program" "$work/$name.png" >/dev/null
}

differing() { # A.png B.png: how many pixels differ
    compare-im6.q16 -metric AE "$1" "$2" "$work/diff.png" 2>&1 || true
}

expect_same() { # NAME PHOTOGRAPH EXPECTED
    d=$(differing "$2" "$3")
    if [ "$d" != 0 ]; then
        echo "languages: $1: $d pixels differ from $3" >&2
        failed=1
    fi
}

photograph en LANGUAGE=en LANG=de_DE.UTF-8
expect_same "LANGUAGE=en" "$work/en.png" "$top/docs/screenshot.png"
photograph c LANGUAGE=de LC_ALL=C
expect_same "LC_ALL=C" "$work/c.png" "$top/docs/screenshot.png"
photograph de LANGUAGE=de LANG=de_DE.UTF-8
expect_same "LANGUAGE=de" "$work/de.png" "$top/tests/smoke/fixtures/window_de.png"
if [ "$(differing "$work/de.png" "$top/docs/screenshot.png")" = 0 ]; then
    echo "languages: the German window is the English one" >&2
    failed=1
fi

convert() { # LANGUAGE, then the converter's arguments
    language=$1
    shift
    env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG=de_DE.UTF-8 "$converter" "$@"
}

convert en --help >"$work/help-en.txt"
LANGUAGE=de LC_ALL=C "$converter" --help >"$work/help-c.txt"
convert de --help >"$work/help-de.txt"
# A language without a catalogue is passed over, as gettext passes it over.
convert xx:de --help >"$work/help-xx-de.txt"
if ! cmp -s "$work/help-de.txt" "$work/help-xx-de.txt"; then
    echo "languages: LANGUAGE=xx:de does not give German" >&2
    failed=1
fi
if ! cmp -s "$work/help-en.txt" "$work/help-c.txt"; then
    echo "languages: the converter's help differs between LANGUAGE=en and LC_ALL=C" >&2
    failed=1
fi
if cmp -s "$work/help-en.txt" "$work/help-de.txt" || ! grep -q -- '--transparent' "$work/help-de.txt"
then
    echo "languages: the converter's German help is not German, or lost its options" >&2
    failed=1
fi

fixtures=$top/tests/icon/fixtures
for language in en de; do
    mkdir "$work/$language"
    status=0
    convert "$language" --transparent red -d "$work/$language" "$fixtures"/*.ico "$fixtures"/*.bmp \
        "$work/missing.bmp" 2>"$work/$language/errors.txt" || status=$?
    echo "$status" >"$work/$language/status.txt"
    mv "$work/$language/errors.txt" "$work/$language-errors.txt"
done
if ! diff -r "$work/en" "$work/de" >/dev/null; then
    echo "languages: the converter wrote other icons, or another status, in German" >&2
    failed=1
fi
if cmp -s "$work/en-errors.txt" "$work/de-errors.txt"; then
    echo "languages: the converter's messages are not German" >&2
    failed=1
fi
[ "$failed" = 0 ] || exit 1
echo "languages: German window and converter; English unchanged; icons alike in both"
