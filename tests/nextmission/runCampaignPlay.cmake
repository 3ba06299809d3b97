# Plays the example campaign with the programs themselves: Vornforge sets it up
# in a fresh folder (under EMULATOR when that is given), answers from the
# example's answers file; then Vornhold runs once for every event log of PLAYS
# (runNN.log, copied to "kill.log"; a runNN.mode file is copied to "mode" first).
# The SHA-256 of every file in the folder after each run is compared with
# LISTING, which the native build wrote, so a Windows build run under its
# emulator proves the same files byte for byte. With -DUPDATE=ON it rewrites
# LISTING instead, after an intended change of what the programs write:
#   cmake -DUPDATE=ON -DVORNFORGE=build/default/programs/vornforge \
#     -DVORNHOLD=build/default/programs/vornhold -DEXAMPLES=examples \
#     -DPLAYS=tests/nextmission/campaignPlay -DLISTING=tests/nextmission/campaignPlay.sha256 \
#     -DWORK=/tmp/campaign-play -P tests/nextmission/runCampaignPlay.cmake
# Variables: VORNFORGE, VORNHOLD, EXAMPLES, PLAYS, LISTING, WORK, EMULATOR (may be empty), UPDATE.
include(${CMAKE_CURRENT_LIST_DIR}/../support/checksumListing.cmake)
foreach(path VORNFORGE VORNHOLD EXAMPLES PLAYS LISTING WORK)
  get_filename_component(${path} "${${path}}" ABSOLUTE)
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${EXAMPLES}/template.mis" DESTINATION "${WORK}")

function(runProgram program answers what)
  execute_process(
    COMMAND ${EMULATOR} "${program}"
    INPUT_FILE "${answers}"
    WORKING_DIRECTORY "${WORK}"
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE errors
    RESULT_VARIABLE exitCode
    TIMEOUT 300)
  if(NOT exitCode EQUAL 0)
    message(FATAL_ERROR "${what} ended with ${exitCode} in ${WORK}\n${printed}\n${errors}")
  endif()
endfunction()

runProgram("${VORNFORGE}" "${EXAMPLES}/vornforge-answers.txt" "Vornforge")

file(GLOB logs RELATIVE "${PLAYS}" "${PLAYS}/run*.log")
list(SORT logs)
set(listing "")
foreach(log IN LISTS logs)
  string(REPLACE ".log" "" run "${log}")
  configure_file("${PLAYS}/${log}" "${WORK}/kill.log" COPYONLY)
  if(EXISTS "${PLAYS}/${run}.mode")
    configure_file("${PLAYS}/${run}.mode" "${WORK}/mode" COPYONLY)
  endif()
  runProgram("${VORNHOLD}" "${PLAYS}/pause.txt" "Vornhold after ${log}")
  string(APPEND listing "${run}:\n")
  appendChecksums(listing "${WORK}")
endforeach()
# The files of the last run are left in WORK when they differ.
checkChecksums("${listing}" "${LISTING}" "${WORK}" "${UPDATE}")
