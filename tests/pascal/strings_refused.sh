#!/bin/sh
# A STRINGS.TVR that is not a string resource of the 16-bit layout must end
# the program with the message and exit code 1, never with a crash:
#   strings_refused.sh DIR TOOL CASE
set -u
dir=$1
tool=$2
case=$3
work="$dir/refused_$case"
rm -rf "$work"
mkdir -p "$work"
cp "$dir/strdump" "$dir/strdump_noreg" "$work/"
cd "$work" || exit 1
"$tool" res make "$dir/texts.txt" GOOD.TVR || exit 1
size=$(wc -c < GOOD.TVR)
message="Unable to load Strings from resource file STRINGS.TVR."
program=./strdump
case $case in
  fpc_layout) "$dir/tvr64" STRINGS.TVR ;;
  empty) : > STRINGS.TVR ;;
  header_only) head -c 12 GOOD.TVR > STRINGS.TVR ;;
  cut_in_list) head -c 100 GOOD.TVR > STRINGS.TVR ;;
  cut_in_index) head -c $((size - 12)) GOOD.TVR > STRINGS.TVR ;;
  text_file) printf 'FBPR is not enough\r\n' > STRINGS.TVR ;;
  missing) message="STRINGS.TVR could not be found." ;;
  not_registered)
    cp GOOD.TVR STRINGS.TVR
    program=./strdump_noreg
    message="TStringList not registered. $message"
    ;;
  *) echo "unknown case $case"; exit 1 ;;
esac
$program > out.txt 2>&1
rc=$?
if [ $rc -ne 1 ]; then
  echo "exit code $rc, expected 1"; cat out.txt; exit 1
fi
if ! grep -qF "$message" out.txt; then
  echo "expected the message [$message]"; cat out.txt; exit 1
fi
echo "refused: $case"
