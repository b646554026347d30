#!/bin/sh
# Redraws docs/screenshots/rooms/: every room open and, where it has a level to reach, locked, in
# English and Russian, and the room menu open. Run from the repository after a default build.
set -e
. docs/screenshot_lib.sh
out=docs/screenshots/rooms
bin=build/default
tmp=$(mktemp -d)
mkdir -p "$out"
for lang in en ru; do
    for room in Main Mining Dungeon Crafting; do
        name=$(echo "$room" | tr 'A-Z' 'a-z')
        "$bin/board_shot" "$out/${name}_open_$lang.png" --record full --level 9 --room "$room" --lang "$lang" \
            --frames 150 --data-dir "$tmp/$name-open-$lang" >/dev/null
        if [ "$room" = Mining ] || [ "$room" = Crafting ]; then
            "$bin/board_shot" "$out/${name}_locked_$lang.png" --record full --level 1 --room "$room" --lang "$lang" \
                --frames 150 --data-dir "$tmp/$name-locked-$lang" >/dev/null
        fi
    done
    # Past the tutorial, whose panels would cover the room menu.
    store_record "$tmp/menu-$lang" docs/past_tutorial.json
    printf 'click acceptBtn:PrivacyPolicy\nclick RoomMenuButton\nwait 0.3\n' >"$tmp/menu.txt"
    "$bin/blockmerge" --screenshot "$out/room_menu_$lang.png" --script "$tmp/menu.txt" --data-dir "$tmp/menu-$lang" \
        --lang "$lang" --seed 1 2>/dev/null
done
rm -rf "$tmp"
