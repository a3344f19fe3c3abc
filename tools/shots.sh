#!/usr/bin/env bash
# Screenshots of the desktop program on a virtual screen with a tray host and a compositor: the
# tray menu, the main window after a download from the fake service, and each dialog.
#   tools/shots.sh [path/to/minaresaat] [folder for the pictures]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(realpath "${1:-build/debug/desktop/minaresaat}")
out=$(realpath -m "${2:-build/shots}")
bash tools/deps.sh shots
mkdir -p "$out"
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; sleep 0.5; rm -rf "$work"' EXIT
export DISPLAY=:$(( 80 + RANDOM % 9 ))
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
sleep 1
trayer --edge top --align right --widthtype request --height 32 >/dev/null 2>&1 & pids+=($!)
xcompmgr >/dev/null 2>&1 & pids+=($!)
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
export DBUS_SESSION_BUS_ADDRESS=disabled: MINARESAAT_DIR=$work/program LC_ALL=tr_TR.UTF-8
mkdir -p "$HOME" "$MINARESAAT_DIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
fake=$(dirname "$exe")/../tests/minaresaat_fake_servis
"$fake" > "$work/fake.out" 2>/dev/null & pids+=($!)
sleep 0.5
export MINARESAAT_SERVIS=127.0.0.1:$(head -1 "$work/fake.out")

"$exe" > "$work/log" 2>&1 & pids+=($!)
sleep 3
shot() { sleep 0.8; import -window root "$out/$1.png"; }
window() { timeout 5 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# The icon sits at the right end of the panel, top right.
xdotool mousemove 1268 16 click 3; shot tray_menu; xdotool key Escape
xdotool mousemove 1268 16 click --repeat 2 --delay 120 1
main=$(window "MinareSaat v")
xdotool windowmove "$main" 20 60; shot main_window_empty
xdotool mousemove 512 128 click 1; sleep 3; shot main_window_after_download   # cmdIndir
# Titles are matched by their plain letters: xdotool's patterns do not take every Turkish one.
for b in "512 96:ehir Se:ulke_sehir:Return" "512 160:Ezan Ayar:ezan:Escape" \
         "512 192:rlatma Ayar:hatirlatma:Escape" "512 224:effaf Pencere:seffaf:Escape" \
         "384 256:Program Hak:about:Return"; do
    IFS=: read -r xy title name key <<< "$b"
    xdotool mousemove $xy click 1
    w=$(window "$title") || { echo "no window '$title'" >&2; continue; }
    xdotool windowmove "$w" 620 300
    shot "dialog_$name"
    # The dialog came up with the keyboard; its default button or Escape closes it.
    xdotool key "$key" || true; sleep 0.5
done
echo "pictures in $out"
