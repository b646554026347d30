#!/bin/sh
# Measures the window's CPU while it rests: starts the game under Xvfb on a prepared full board (or a
# fresh folder with --fresh), waits for start-up, then reads the game's CPU time from /proc over
# SECONDS (default 30) and prints it as a share of one core. Run from the repository after a default
# build; BIN=path/to/blockmerge measures another build, SDL_RENDER_DRIVER=software another renderer.
set -e
seconds=30
record=full
for arg in "$@"; do
    case "$arg" in
    --fresh) record= ;;
    *) seconds=$arg ;;
    esac
done
bin=${BIN:-build/default/blockmerge}
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
if [ -n "$record" ]; then
    build/default/board_shot "$tmp/x.png" --record "$record" --frames 1 --data-dir "$tmp/data" >/dev/null
fi
xvfb-run -a -s "-screen 0 720x1280x24" "$bin" --assets data --data-dir "$tmp/data" >"$tmp/out.txt" 2>&1 &
sleep 12 # start-up, then the 3 s before the window rests
pid=$(pgrep -n -f -- "--data-dir $tmp/data" || true)
[ -n "$pid" ] || { echo "idle cpu: the game did not start" >&2; cat "$tmp/out.txt" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
awk -v t="$((after - before))" -v hz="$hz" -v s="$seconds" -v rss="$rss" \
    'BEGIN { printf "idle cpu: %.1f %% of a core over %d s, %d MB resident\n", t * 100 / hz / s, s, rss / 1024 }'

