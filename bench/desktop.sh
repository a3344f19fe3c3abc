#!/usr/bin/env bash
# Times the desktop program on a virtual screen with a tray host:
#   - launch to tray icon: from the moment this script starts the program to the moment the
#     program hands its icon to the tray (its "minaresaat.olcum" log line), over several starts;
#   - idle: resident memory, threads and wake-ups per second (context switches of all its
#     threads) over a quiet stretch, with the month loaded and the tick running.
#   bench/desktop.sh [path/to/minaresaat] [starts] [idle seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/release/desktop/minaresaat}
starts=${2:-10}
idle=${3:-20}
bash tools/deps.sh shots
[ -x "$exe" ] || { echo "no program at $exe (build it first)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=:$(( 90 + RANDOM % 9 ))
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
trayer --edge top --align right --widthtype request --height 32 >/dev/null 2>&1 &
pids+=($!)
sleep 1
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
export DBUS_SESSION_BUS_ADDRESS=disabled: MINARESAAT_DIR=$work/program
mkdir -p "$HOME" "$MINARESAAT_DIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# A month to run with: from the fake service when it was built beside the program.
fake=$(dirname "$exe")/../tests/minaresaat_fake_servis
if [ -x "$fake" ]; then
    "$fake" > "$work/fake.out" 2>/dev/null &
    pids+=($!)
    sleep 0.5
    export MINARESAAT_SERVIS=127.0.0.1:$(head -1 "$work/fake.out")
    "$exe" --indir >/dev/null || true
fi

echo "== launch to tray icon ($starts starts)"
times=()
for _ in $(seq "$starts"); do
    t0=$(date +%s%6N)
    QT_LOGGING_RULES="minaresaat.olcum.info=true" "$exe" 2> "$work/log" &
    pid=$!
    for _ in $(seq 400); do grep -q "tepsi simgesi" "$work/log" 2>/dev/null && break; sleep 0.01; done
    t1=$(grep -o 'tepsi simgesi [0-9]*' "$work/log" | awk '{print $3}')
    kill -TERM $pid; wait $pid || true
    times+=( $(( (t1 - t0) / 1000 )) )
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "ms: min %d  median %d  max %d\n", a[1], a[int((NR+1)/2)], a[NR]}'

echo "== idle for ${idle}s after a 5 s settle, the countdown window shown"
sed -i 's/^Kalan Zaman Goster=0/Kalan Zaman Goster=1/' "$MINARESAAT_DIR/MinareSaat.INI"
"$exe" 2>/dev/null &
pid=$!
sleep 5
# A thread that sleeps and is woken counts one voluntary switch.
switches() { cat /proc/$pid/task/*/status | awk '/^voluntary_ctxt_switches/ {s+=$2} END {print s}'; }
s0=$(switches)
sleep "$idle"
s1=$(switches)
rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
threads=$(ls /proc/$pid/task | wc -l)
echo "resident: $((rss / 1024)) MB   threads: $threads"
awk -v a="$s0" -v b="$s1" -v t="$idle" 'BEGIN {printf "wake-ups: %.2f per second\n", (b - a) / t}'
if grep -q -i gst /proc/$pid/maps; then echo "sound: a player exists"; else echo "sound: no player yet"; fi
kill -TERM $pid; wait $pid || true
