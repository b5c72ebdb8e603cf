#!/bin/sh
# Usage: dialogs_in_language.sh PROGRAM CATALOGUE.ts
# The real editor in a private X server and D-Bus session, in the language LANGUAGE names: its
# close question and an error report, read through the accessibility bus, are in the words of
# CATALOGUE.ts and of Qt's own translations.
set -eu
if [ $# -ne 2 ] || [ ! -x "$1" ]; then
    echo "dialogs: usage: $0 PROGRAM CATALOGUE.ts" >&2
    exit 2
fi
exec dbus-run-session -- "$(dirname "$0")/../../scripts/with-x.sh" \
    /usr/bin/python3 "$(dirname "$0")/dialogs_in_language.py" "$@"
