#!/bin/sh
# Plays the player-feedback moments through the headless runner from a prepared full board at 296
# experience and checks what the labels say: a spawn on the full board, the experience bar, the level
# reached by a merge and what it opened, the price of a held mob and a sale's "+N". Run from the
# repository after a default build; exits 1 naming the first text that differs.
set -e
bin=build/default
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$bin/board_shot" "$tmp/x.png" --record full --experience 296 --frames 5 --data-dir "$tmp/data" >/dev/null
cat >"$tmp/play.txt" <<'SCRIPT'
click acceptBtn:PrivacyPolicy
click SpawnButton
wait 0.2
text BoardFullNotice
text UserExperienceText
drag mob:0 mob:8
wait 0.2
text LevelUpTitle
text LevelUpDescription
text UserExperienceText
drag mob:5 sell
text SoldText
SCRIPT
"$bin/blockmerge" --headless --data-dir "$tmp/data" --script "$tmp/play.txt" --lang en --seed 1 \
    >"$tmp/out.txt" 2>/dev/null
expected='The board is full: merge or sell a mob
296 / 300
Level 3!
Room open: Mine
302 / 400
+52'
if [ "$(cat "$tmp/out.txt")" != "$expected" ]; then
    echo "feedback check: the runner showed" >&2
    cat "$tmp/out.txt" >&2
    exit 1
fi
echo "feedback check: all texts as expected"
