#!/usr/bin/env bash
# An installed game runs: `cmake --install` puts bomsel and its resources under a prefix; moved
# elsewhere, and run from another folder, it finds the resources beside itself and plays to the
# main menu. --resources names another folder; a missing folder is one error and exit status 2.
#
#   tests/app/installed_game_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
script=$source/tests/scripts/boot_to_menu.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
[ -x "$work/prefix/bomsel" ] || fail "no bomsel under the prefix"
[ -f "$work/prefix/resources/ProjectSettings.json" ] || fail "no resources under the prefix"
if grep -qF "$source/content/resources" "$work/prefix/bomsel"; then
  fail "the program names the source tree's resources"
fi

# Beside itself: the prefix moved, the program started from elsewhere.
mv "$work/prefix" "$work/game"
cd "$work"
"$work/game/bomsel" --data "$work/data1" --script "$script" --log-level warning --loopback-only ||
  fail "the installed game did not play to the main menu"

# --resources: the folder moved out of the game, named on the command line.
mv "$work/game/resources" "$work/elsewhere"
"$work/game/bomsel" --data "$work/data2" --resources "$work/elsewhere" --script "$script" \
  --log-level warning --loopback-only || fail "the game did not play with --resources"

# Missing: beside the program (nothing there now), and named.
for args in "" "--resources $work/none"; do
  status=0
  # shellcheck disable=SC2086
  "$work/game/bomsel" --data "$work/data3" --seconds 1 --loopback-only $args 2>"$work/error" \
    >/dev/null ||
    status=$?
  [ "$status" -eq 2 ] || fail "exit status $status, not 2, for a missing folder ($args)"
  grep -q "^bomsel: the resources folder .* does not exist" "$work/error" ||
    fail "no clear error for a missing folder: $(cat "$work/error")"
  [ "$(wc -l <"$work/error")" -eq 1 ] || fail "more than one error line: $(cat "$work/error")"
done
echo "the installed game runs"
