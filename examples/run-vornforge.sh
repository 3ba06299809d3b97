#!/bin/sh
# Builds and installs the programs (no tests), then sets a campaign up from the
# example template in a fresh folder (the one given, or a new temporary one),
# answering Vornforge's questions from the example answers file, lists the
# files it wrote and prints how to go on with Vornhold after a flight.
set -eu
project=$(cd "$(dirname "$0")/.." && pwd)
build="$project/build/programs"
cmake -S "$project" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
cmake --install "$build" --prefix "$build/installed" >/dev/null
folder=${1:-$(mktemp -d)}
mkdir -p "$folder"
cp "$project/examples/template.mis" "$folder/"
cd "$folder"
"$build/installed/bin/vornforge" < "$project/examples/vornforge-answers.txt"
echo
echo "Campaign set up in $folder:"
ls -l "$folder" "$folder/DataBackup"
echo
echo "Next: fly VORNMission.mis in the simulator, put its event log \"kill.log\" in"
echo "that folder (or take the example's: cp \"$project/examples/kill.log\" \"$folder/\"),"
echo "then run Vornhold there:"
echo "  cd \"$folder\" && \"$build/installed/bin/vornhold\""
echo "It writes the next mission and briefing (README: \"Playing on\")."
