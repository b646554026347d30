#!/bin/sh
# Redraws docs/screenshots/feedback/: the level-up banner, the upgrade row naming the level it waits
# for, the missing-potion pop-up, the sell price of a held mob, a sale's "+N", the full-board notice, the
# chosen crafting multiplier and the import question, in English and Russian. Run from the repository after a default build.
set -e
out=docs/screenshots/feedback
bin=build/default
tmp=$(mktemp -d)
mkdir -p "$out"
for lang in en ru; do
    # 296 experience and a Slime merge worth 6: level 3, which opens the mine.
    "$bin/board_shot" "$out/level_up_$lang.png" --record full --experience 296 --drag mob:0 mob:8 --drop \
        --frames 40 --lang "$lang" --data-dir "$tmp/level-$lang" >/dev/null
    "$bin/board_shot" "$out/upgrades_level_needed_$lang.png" --record full --experience 150 --click UpgradesButton \
        --frames 30 --lang "$lang" --data-dir "$tmp/upgrades-$lang" >/dev/null
    "$bin/board_shot" "$out/no_potion_$lang.png" --record full --click PotionsButton \
        --click PotionButton:DamageSpeed --frames 30 --lang "$lang" --data-dir "$tmp/potion-$lang" >/dev/null
    "$bin/board_shot" "$out/sell_price_$lang.png" --record full --drag mob:5 sell --frames 40 --lang "$lang" \
        --data-dir "$tmp/price-$lang" >/dev/null
    "$bin/board_shot" "$out/sold_$lang.png" --record full --drag mob:5 sell --drop --frames 40 --lang "$lang" \
        --data-dir "$tmp/sold-$lang" >/dev/null
    "$bin/board_shot" "$out/board_full_$lang.png" --record full --click SpawnButton --frames 20 --lang "$lang" \
        --data-dir "$tmp/full-$lang" >/dev/null
    "$bin/board_shot" "$out/craft_choice_$lang.png" --record crafter --level 10 --room Crafting \
        --click MultiplayerButton:5 --frames 30 --lang "$lang" --data-dir "$tmp/craft-$lang" >/dev/null
    "$bin/board_shot" "docs/screenshots/settings/import_$lang.png" --record full --click SettingsButton \
        --click exportButton --click importButton --frames 20 --lang "$lang" --data-dir "$tmp/import-$lang" >/dev/null
    "$bin/board_shot" "$out/dungeon_layout_$lang.png" --record dungeon --room Dungeon --frames 60 --lang "$lang" \
        --data-dir "$tmp/dungeon-$lang" >/dev/null
    "$bin/board_shot" "$out/chapter_won_$lang.png" --record chapter --room Dungeon --click DamageButton \
        --click okButton:NewPopupCanvas --frames 20 --lang "$lang" --data-dir "$tmp/chapter-$lang" >/dev/null
done
rm -rf "$tmp"
