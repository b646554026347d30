#!/bin/sh
# Redraws the cloud-copy choice in English and Russian: once with the laptop's copy in the sync folder
# (--cloud-dir), once with a conflict copy a sync tool left beside it; and the settings panel while the
# sync folder is not there. Run from the repository after a default build.
set -e
. docs/screenshot_lib.sh
out=docs/screenshots/cloud
bin=build/default
tmp=$(mktemp -d)
record() { # level coins
    printf '{"currency":{"Coins":{"_value":%s}},"userProgress":{"Level":{"userLevel":%s},"TutorialProgress":{"mainTutorialComplete":true,"newTutorialComplete":true}}}' "$2" "$1"
}
printf 'wait 0.5\n' >"$tmp/wait.txt"
printf 'click SettingsButton\nwait 0.5\n' >"$tmp/settings.txt"
for lang in en ru; do
    for shot in devices conflict; do
        dir="$tmp/$shot-$lang"
        mkdir -p "$dir/data" "$dir/Sync"
        record 6 48250 >"$dir/local.json"
        store_record "$dir/data" "$dir/local.json" "INSERT INTO prefs VALUES('USER.savedAt', '2030-01-01 08:40:00');
            INSERT INTO prefs VALUES('PrivacyPolicy', 'TRUE');"
        if [ "$shot" = devices ]; then
            # The laptop's clock runs behind: its later copy says 08:30.
            record 9 1200000 >"$dir/Sync/BlockMergeSave.save"
            printf 'Last save : 2030-01-01 08:30:00 on laptop' >"$dir/Sync/BlockMergeSave.description"
        else
            name="BlockMergeSave.sync-conflict-20300101-083000-LAPTOP"
            record 8 930000 >"$dir/Sync/$name.save"
            printf 'Last save : 2030-01-01 08:30:00 on laptop' >"$dir/Sync/$name.description"
        fi
        "$bin/blockmerge" --screenshot "$out/${shot}_$lang.png" --script "$tmp/wait.txt" --data-dir "$dir/data" \
            --cloud-dir "$dir/Sync" --lang "$lang" --seed 1 --clock "2030-01-01 09:00:00" 2>/dev/null
    done
    dir="$tmp/settings-$lang"
    mkdir -p "$dir"
    record 6 48250 >"$dir/local.json"
    store_record "$dir" "$dir/local.json" "INSERT INTO prefs VALUES('PrivacyPolicy', 'TRUE');"
    "$bin/blockmerge" --screenshot "$out/settings_unreachable_$lang.png" --script "$tmp/settings.txt" \
        --data-dir "$dir" --cloud-dir /media/share/BlockMerge --lang "$lang" --seed 1 \
        --clock "2030-01-01 09:00:00" 2>/dev/null
done
rm -rf "$tmp"
