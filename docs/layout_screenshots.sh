#!/bin/sh
# Redraws docs/screenshots/layout/: the new-mob pop-up with its advert offer under the mob's name, tier
# marks inside their tiles (board, mining, dungeon), potion cards whose names keep clear of their icons
# and the mining "+N" rising into its counter under the Rooms button, each in English and Russian, with
# the advert banner showing and without it (`--no-adverts`), and the daily-tasks button's badge. Run from
# the repository after a default build.
set -e
. docs/screenshot_lib.sh
out=docs/screenshots/layout
bin=build/default
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
shot() { # name, then board_shot's options
    name=$1
    shift
    for lang in en ru; do
        "$bin/board_shot" "$out/${name}_$lang.png" "$@" --lang "$lang" --data-dir "$tmp/$name-$lang" >/dev/null
        "$bin/board_shot" "$out/${name}_no_banner_$lang.png" "$@" --no-adverts --lang "$lang" \
            --data-dir "$tmp/$name-nb-$lang" >/dev/null
    done
}
# The fighters beat the chapter's last boss on their own: no press closes the pop-up.
shot new_mob --record chapter --room Dungeon --frames 120
shot board --record full --frames 60
shot dungeon --record dungeon --room Dungeon --frames 60
shot potions --record crafter --click PotionsButton --frames 30
# A deposit's "+N" on its way up into the coal counter.
shot mining --record mining --room Mining --frames 85
# The daily-tasks button wears the achievements button's mark while a finished task's reward waits
# (docs/goals_record.json: one task to claim), on the day the record's tasks were drawn.
printf 'click acceptBtn:PrivacyPolicy\nwait 0.5\n' >"$tmp/badge.txt"
for lang in en ru; do
    dir="$tmp/badge-$lang"
    store_record "$dir" docs/goals_record.json
    "$bin/blockmerge" --screenshot "$out/tasks_badge_$lang.png" --script "$tmp/badge.txt" --data-dir "$dir" \
        --lang "$lang" --seed 1 --clock "2026-12-25 21:30:00" 2>/dev/null
done
