#!/usr/bin/env bash
# Takes every picture under docs/ again from the scripted runs that show it, so that no picture
# is made by hand and each shows the game as it is now. Each docs/ picture is the screenshot a
# script of tests/scripts takes under a name (the table below); the script is played as
# scripts/test.sh plays it (its "# bomsel:" options, a fresh data folder, the loopback server of
# tests/scripts/served), and its screenshot replaces the picture. Every screenshot is looked at by
# the check of app/screen_check.h too, so a script whose screens fail it fails here.
#
#   scripts/pictures.sh            retake them all
#   scripts/pictures.sh promo_strip.png main_menu.png
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# docs picture                script                       the screenshot it takes
pictures=(
  "main_menu.png              main_menu_picture.txt        main_menu.png"
  "sand_castle_rubbed.png     scene11.txt                  scene11_rubbed.png"
  "main_menu_photo.png        scene8_lunch_tray.txt        main_menu_photo.png"
  "promo_strip.png            promo_strip.txt              promo_strip.png"
  "ads_rewarded_video.png     ads_lunch_tray_video.txt     ads_rewarded_video.png"
  "developer_window.png       developer_window.txt         developer_window.png"
  "car_ride_drive.png         car_ride.txt                 car_ride_drive.png"
  "lift_panel.png             level3.txt                   level3_lift_panel.png"
  "hotel_corridor.png         hotel_corridor.txt           hotel_corridor.png"
  "dress_up.png               dress_up.txt                 dress_up_girl.png"
  "lunch_tray_view.png        scene8_lunch_tray.txt        lunch_tray_view.png"
  "diving_board_podium.png    scene10_diving_board.txt     diving_board_podium.png"
  "volleyball_countdown.png   volleyball_match.txt         volleyball_countdown.png"
  "volleyball_match.png       volleyball_match.txt         volleyball_hint.png"
  "in_game_bar_closed.png     walk_levels.txt              in_game_bar_closed.png"
  "in_game_bar_open.png       walk_levels.txt              in_game_bar_open.png"
)

wanted=("$@")
is_wanted() {
  [ ${#wanted[@]} -eq 0 ] && return 0
  local name
  for name in "${wanted[@]}"; do [ "$name" = "$1" ] && return 0; done
  return 1
}
for name in "${wanted[@]}"; do
  printf '%s\n' "${pictures[@]}" | awk '{print $1}' | grep -qx "$name" ||
    { echo "pictures.sh: no script takes docs/$name" >&2; exit 2; }
done

scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release -j "${JOBS:-$(nproc)}" --target bomsel serve_folder

work=$(mktemp -d)
served="$work/served"
mkdir -p "$served"
build/release/tests/serve_folder tests/scripts/served "$served" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$served/port" ] && break; sleep 0.1; done
port=$(cat "$served/port")
hosts=(--trust-certificate "$served/server.crt" --host "promotion=https://127.0.0.1:$port/Scr/"
  --host "analytics=https://127.0.0.1:$port")

# Each script plays once, however many pictures it gives.
declare -A played
for entry in "${pictures[@]}"; do
  read -r picture script shot <<<"$entry"
  is_wanted "$picture" || continue
  run="$work/${script%.txt}"
  if [ -z "${played[$script]:-}" ]; then
    mkdir -p "$run/data"
    read -r -a options <<<"$(sed -n 's/^# bomsel: //p' "tests/scripts/$script")"
    echo "== $script"
    (cd "$run" && "$root/build/release/bomsel" --data "$run/data" --script "$root/tests/scripts/$script" \
      --log-level warning "${hosts[@]}" "${options[@]}")
    played[$script]=1
  fi
  [ -s "$run/$shot" ] || { echo "pictures.sh: $script took no $shot" >&2; exit 1; }
  cp "$run/$shot" "docs/$picture"
  echo "docs/$picture <- $script: $shot"
done
