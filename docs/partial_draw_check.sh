#!/bin/sh
# Checks that drawing only what changed gives the very pixels of drawing every frame whole, in a real
# window with its GPU renderer (under xvfb-run): the full board at rest, a drag over the sell cell, a
# merge, an opened panel and the mining room in Russian. Run from the repository after a default build
# (or give the build folder); exits 77 when xvfb-run is missing, 1 naming the first shot that differs.
set -e
bin=${1:-build/default}
command -v xvfb-run >/dev/null || { echo "partial draw check: no xvfb-run, skipped"; exit 77; }
# A window's libraries (D-Bus, the GL driver) keep allocations to the end; the other tests look for
# the game's own leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
n=0
check() {
    n=$((n + 1))
    for how in parts whole; do
        whole=
        [ "$how" = whole ] && whole=--whole-frames
        xvfb-run -a -s "-screen 0 720x1280x24" "$bin/board_shot" "$tmp/$n-$how.png" --window "$@" $whole \
            --data-dir "$tmp/data-$n-$how" >"$tmp/$n-$how.txt" 2>&1 || { cat "$tmp/$n-$how.txt" >&2; exit 1; }
    done
    grep -q "of them only where they changed" "$tmp/$n-parts.txt"
    if ! cmp -s "$tmp/$n-parts.png" "$tmp/$n-whole.png"; then
        echo "partial draw check: drawn in parts, the picture differs ($*)" >&2
        exit 1
    fi
}
check --record full --frames 200
check --record full --drag mob:3 sell --frames 60
check --record full --drag mob:0 mob:8 --drop --frames 40
check --record crafter --click PotionsButton --frames 30
check --record mining --room Mining --frames 200 --lang ru
echo "partial draw check: $n shots, the same pixels drawn in parts and whole"
