#!/bin/sh
# Builds and installs the programs (no tests), then sets a campaign up from the
# example template in a fresh folder (the one given, or a new temporary one),
# answering Vornforge's questions from the example answers file, lists the
# files it wrote and prints how to go on with Vornhold after a flight.
#
# A folder that already holds campaign files is refused before anything is
# built or written (one line on standard error, exit code 1): there Vornforge
# would take the answers meant for a new campaign as answers to its removal
# dialogue, or would skip questions (an old pilot's log book, clock, Blitz
# setting or databases are used as found) and read the wrong answers for the
# rest. Any file, folder or link named like a campaign's file (those of
# world/core/campaignFileNames.h: the state, the mission and its briefing, the
# six databases, the small files, the pilot's "ranks" and "pilotLogBook", the
# event log and its evaluated copy, "DataBackup") counts, and so does an
# unfinished commit ("vorn-commit.journal"), which the next run would finish into
# campaign files. The lock file and left temporary files ("*.vorn-new") do not.
#
# VORN_PROGRAMS=FOLDER takes the programs from FOLDER (holding "vornforge" and
# "vornhold") instead of building and installing them.
set -eu
project=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$(mktemp -d)}

found=""
for name in VORNMission.state VORNMission.mis VORNMission.briefing \
  planes.dat chiefs.dat factories.dat subcontractors.dat facilities.dat static.dat \
  campaignTime mode MissionCount cBlitz ranks pilotLogBook \
  kill.log kill.log.evaluated DataBackup vorn-commit.journal; do
  if [ -e "$folder/$name" ] || [ -L "$folder/$name" ]; then
    found="$found $name"
  fi
done
if [ -n "$found" ]; then
  echo "run-vornforge.sh: $folder already holds campaign files (${found# }); give a new folder, or see README \"Setting up an example campaign\" to start over" >&2
  exit 1
fi

if [ -n "${VORN_PROGRAMS:-}" ]; then
  if [ ! -x "$VORN_PROGRAMS/vornforge" ]; then
    echo "run-vornforge.sh: VORN_PROGRAMS=$VORN_PROGRAMS holds no program \"vornforge\"" >&2
    exit 1
  fi
  programs=$(cd "$VORN_PROGRAMS" && pwd)
else
  build="$project/build/programs"
  cmake -S "$project" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build"
  cmake --install "$build" --prefix "$build/installed" >/dev/null
  programs="$build/installed/bin"
fi
mkdir -p "$folder"
# Absolute, because the listing and the printed commands come after the change
# into the folder.
folder=$(cd "$folder" && pwd)
cp "$project/examples/template.mis" "$folder/"
cd "$folder"
"$programs/vornforge" < "$project/examples/vornforge-answers.txt"
echo
echo "Campaign set up in $folder:"
ls -l "$folder" "$folder/DataBackup"
echo
echo "Next: fly VORNMission.mis in the simulator, put its event log \"kill.log\" in"
echo "that folder (or take the example's: cp \"$project/examples/kill.log\" \"$folder/\"),"
echo "then run Vornhold there:"
echo "  cd \"$folder\" && \"$programs/vornhold\""
echo "It writes the next mission and briefing (README: \"Playing on\")."
