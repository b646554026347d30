#!/bin/sh
# Redraws docs/screenshots/tutorial/: three of the tutorial's steps (the first boss's pop-up, the merge
# and the dungeon's strike) in English and Russian, each the first session played up to that step.
# Run from the repository after a default build.
set -e
out=docs/screenshots/tutorial
bin=build/default
tmp=$(mktemp -d)
mkdir -p "$out"
# The lines of docs/first_session.txt up to the given comment, then a short wait for the panel.
upto() {
    sed -n "1,/$1/p" docs/first_session.txt | grep -v '^\(targets\|dump\|text \)' >"$tmp/$2.txt"
    printf 'wait 0.6\n' >>"$tmp/$2.txt"
}
upto '^# Step 0' first_boss
upto '^# Step 3' merge
upto '^# Step 9' strike
for lang in en ru; do
    for shot in first_boss merge strike; do
        "$bin/blockmerge" --screenshot "$out/${shot}_$lang.png" --script "$tmp/$shot.txt" \
            --data-dir "$tmp/$shot-$lang" --lang "$lang" --seed 1 2>/dev/null
    done
done
rm -rf "$tmp"
