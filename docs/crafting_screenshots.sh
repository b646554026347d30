#!/bin/sh
# Redraws docs/screenshots/crafting/: the crafting table mid-craft (two blocks in the slots, the potion on
# the end spot at x3, a third block in the hand), the potions menu with a boost running, the recipe book
# and the main room with two boosts counting down, in English and Russian, from the prepared crafting
# record. Run from the repository after a default build.
set -e
out=docs/screenshots/crafting
bin=build/default
tmp=$(mktemp -d)
mkdir -p "$out"
# The privacy notice covers a first start until it is accepted (board_shot leaves the store as found).
cat >"$tmp/room.txt" <<'SCRIPT'
click acceptBtn:PrivacyPolicy
click RoomMenuButton
wait 0.3
click RoomButton:Crafting
wait 1
SCRIPT
{ cat "$tmp/room.txt"; cat <<'SCRIPT'
drag ResourceCraftButton:Bonemeal InsertCraftSpot:0
drag ResourceCraftButton:DrySlime InsertCraftSpot:2
click MultiplayerButton:5
drag ResourceCraftButton:Coal CraftingTableSurface
wait 0.5
SCRIPT
} >"$tmp/craft.txt"
{ cat "$tmp/room.txt"; cat <<'SCRIPT'
drag ResourceCraftButton:Bonemeal InsertCraftSpot:0
drag ResourceCraftButton:DrySlime InsertCraftSpot:1
click MultiplayerButton:5
click EndCraftSpot
wait 0.5
click PotionsButton:Crafting
wait 0.3
click PotionButton:MiningSpeed
wait 12.4
SCRIPT
} >"$tmp/potions.txt"
{ cat "$tmp/room.txt"; printf 'click RecipeBookButton\nwait 0.5\n'; } >"$tmp/book.txt"
cat >"$tmp/boosts.txt" <<'SCRIPT'
click acceptBtn:PrivacyPolicy
click PotionsButton
wait 0.3
click PotionButton:MiningSpeed
click PotionButton:DamageDouble
click closeButton:PotionsPanel
wait 3.4
SCRIPT
for lang in en ru; do
    for shot in craft potions book boosts; do
        "$bin/board_shot" "$tmp/prepare.png" --record crafter --data-dir "$tmp/$shot-$lang" >/dev/null
        "$bin/blockmerge" --screenshot "$out/${shot}_$lang.png" --script "$tmp/$shot.txt" --data-dir "$tmp/$shot-$lang" \
            --lang "$lang" --seed 1 2>/dev/null
    done
done
rm -rf "$tmp"
