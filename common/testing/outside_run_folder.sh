#!/bin/sh
# Started outside its run folder a program says so in one line, with its name
# and its run folder, and fails without opening a window:
# outside_run_folder.sh <program>
name=$(basename "$1")
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$1" >out.txt 2>err.txt
status=$?
cat err.txt
[ "$status" -ne 0 ] || { echo "exit status 0"; exit 1; }
[ "$(wc -l <err.txt)" -eq 1 ] || { echo "expected one line on stderr"; exit 1; }
grep -q "run folder" err.txt || exit 1
grep -q "^$name: .*(build/run/$name)\$" err.txt || { echo "expected $name and its run folder"; exit 1; }
[ ! -e data ] || { echo "data/ was created"; exit 1; }
