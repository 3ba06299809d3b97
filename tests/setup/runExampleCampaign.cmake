# Sets the example campaign up in a fresh folder with Vornforge (under EMULATOR
# when that is given), answers from the example's answers file, and compares the
# SHA-256 of every file it wrote with LISTING. With -DUPDATE=ON it rewrites
# LISTING instead, after an intended change of what the programs write:
#   cmake -DUPDATE=ON -DPROGRAM=build/default/programs/vornforge -DEXAMPLES=examples \
#     -DLISTING=tests/setup/exampleCampaign.sha256 -DWORK=/tmp/example-campaign \
#     -P tests/setup/runExampleCampaign.cmake
# Variables: PROGRAM, EXAMPLES, LISTING, WORK, EMULATOR (may be empty), UPDATE.
include(${CMAKE_CURRENT_LIST_DIR}/../support/checksumListing.cmake)
foreach(path PROGRAM EXAMPLES LISTING WORK)
  get_filename_component(${path} "${${path}}" ABSOLUTE)
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${EXAMPLES}/template.mis" DESTINATION "${WORK}")
execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}"
  INPUT_FILE "${EXAMPLES}/vornforge-answers.txt"
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE printed
  ERROR_VARIABLE errors
  RESULT_VARIABLE exitCode
  TIMEOUT 300)
if(NOT exitCode EQUAL 0)
  message(FATAL_ERROR "Vornforge ended with ${exitCode} in ${WORK}\n${printed}\n${errors}")
endif()

set(listing "")
appendChecksums(listing "${WORK}")
checkChecksums("${listing}" "${LISTING}" "${WORK}" "${UPDATE}")
