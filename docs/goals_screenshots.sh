#!/bin/sh
# Redraws the achievements map (a held node's description open, its reward waiting) and the daily tasks
# (one task to claim, one under way, one claimed) in English and Russian, from the prepared record
# docs/goals_record.json on a fixed day. Run from the repository after a default build.
set -e
. docs/screenshot_lib.sh
out=docs/screenshots
bin=build/default
tmp=$(mktemp -d)
printf 'click acceptBtn:PrivacyPolicy\nclick AchievementsButton\nwait 0.5\nclick AchivementMapPlaceholder:9\nwait 0.3\n' >"$tmp/map.txt"
printf 'click acceptBtn:PrivacyPolicy\nclick DailyTasksButton\nwait 0.5\n' >"$tmp/tasks.txt"
for lang in en ru; do
    for shot in map tasks; do
        dir="$tmp/$shot-$lang"
        store_record "$dir" docs/goals_record.json
        "$bin/blockmerge" --screenshot "$out/goals_${shot}_$lang.png" --script "$tmp/$shot.txt" --data-dir "$dir" \
            --lang "$lang" --seed 1 --clock "2026-12-25 21:30:00" 2>/dev/null
    done
done
rm -rf "$tmp"
