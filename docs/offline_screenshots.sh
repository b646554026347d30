#!/bin/sh
# Redraws the offline panel in English and Russian: a returning player (tools/returning_player) who
# left at 21:40 and comes back at 07:00, nine hours and twenty minutes later, with a coin storage of
# 30K: the panel says how long, what the reduced rate and the eight-hour limit held back and how many
# coins did not fit; nothing is in the wallet until Collect. Run from the repository after a default
# build.
set -e
out=docs/screenshots
bin=build/default
tmp=$(mktemp -d)
printf 'click acceptBtn:PrivacyPolicy\nwait 0.6\n' >"$tmp/away.txt"
for lang in en ru; do
    dir="$tmp/$lang"
    "$bin/returning_player" "$dir" "2026-12-24 21:40:00" >/dev/null
    sqlite3 "$dir/prefs.sqlite3" "UPDATE prefs SET value = json_set(value,
        '\$.userProgress.OfflineEarning.maxCoinsAmount', 30000.0) WHERE key = 'USER';"
    "$bin/blockmerge" --screenshot "$out/offline_reward_$lang.png" --script "$tmp/away.txt" --data-dir "$dir" \
        --lang "$lang" --seed 1 --clock "2026-12-25 07:00:00" 2>/dev/null
done
rm -rf "$tmp"
