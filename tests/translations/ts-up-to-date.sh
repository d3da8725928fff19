#!/usr/bin/env bash
# Fails when a translation file is not what lupdate makes of the sources: a source string added,
# changed or removed without the .ts files following. Usage: ts-up-to-date.sh LUPDATE SOURCES
# TRANSLATIONS OPTIONS...
set -euo pipefail
lupdate=$1 sources=$2 translations=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$translations"/*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  extra=()
  # English keeps only its plural forms.
  [[ $(basename "$ts") == kovra_en.ts ]] && extra=(-pluralonly)
  "$lupdate" -silent "$@" "${extra[@]}" -recursive "$sources" -ts "$copy"
  if ! diff -u "$ts" "$copy"; then
    echo "$(basename "$ts") is not up to date: run the update_translations target and translate" >&2
    status=1
  fi
done
exit $status
