# Runs examples/run-vornforge.sh with the programs of the build (VORN_PROGRAMS)
# in a fresh folder, which must set a campaign up, then again over that campaign,
# which must be refused: exit code 1, one line on standard error, and every file
# of the folder as it was. A folder holding only a returning pilot's log book or
# an unfinished commit is refused the same way.
# Variables: SCRIPT, PROGRAMS, WORK.
include(${CMAKE_CURRENT_LIST_DIR}/../support/checksumListing.cmake)
foreach(path SCRIPT PROGRAMS WORK)
  get_filename_component(${path} "${${path}}" ABSOLUTE)
endforeach()
file(REMOVE_RECURSE "${WORK}")

# A "cmake" first on the path that fails at once: given its programs, the script
# must never build, and a fault that makes it try costs no build of the project.
file(WRITE "${WORK}/noBuild/cmake"
  "#!/bin/sh\necho \"run-vornforge.sh called cmake although given VORN_PROGRAMS\" >&2\nexit 1\n")
file(CHMOD "${WORK}/noBuild/cmake" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(runScript folder)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}/noBuild:$ENV{PATH}" "VORN_PROGRAMS=${PROGRAMS}"
      sh "${SCRIPT}" "${folder}"
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE errors
    RESULT_VARIABLE exitCode
    TIMEOUT 120)
  set(printed "${printed}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
  set(exitCode "${exitCode}" PARENT_SCOPE)
endfunction()

function(expectRefusal folder)
  set(before "")
  appendChecksums(before "${folder}")
  runScript("${folder}")
  if(NOT exitCode EQUAL 1 OR NOT printed STREQUAL ""
     OR NOT errors MATCHES "^run-vornforge.sh: [^\n]* already holds campaign files [^\n]*\n$")
    message(FATAL_ERROR "run-vornforge.sh over ${folder} ended with ${exitCode} instead of one "
      "line of refusal and exit code 1.\nOutput:\n${printed}\nErrors:\n${errors}")
  endif()
  set(after "")
  appendChecksums(after "${folder}")
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "run-vornforge.sh changed ${folder} although it refused it.\n"
      "Before:\n${before}After:\n${after}")
  endif()
endfunction()

# The lock file a run leaves is no campaign file: a folder holding it is set up.
set(campaign "${WORK}/campaign")
file(WRITE "${campaign}/vorn-run.lock" "")
runScript("${campaign}")
if(NOT exitCode EQUAL 0 OR NOT EXISTS "${campaign}/VORNMission.state"
   OR NOT EXISTS "${campaign}/DataBackup/VORNMission.state")
  message(FATAL_ERROR "run-vornforge.sh set no campaign up in ${campaign} (exit ${exitCode}).\n"
    "Output:\n${printed}\nErrors:\n${errors}")
endif()
expectRefusal("${campaign}")

foreach(name pilotLogBook vorn-commit.journal)
  file(WRITE "${WORK}/only-${name}/${name}" "left from an earlier campaign\n")
  expectRefusal("${WORK}/only-${name}")
endforeach()

file(REMOVE_RECURSE "${WORK}")
