# Runs the world probe on a mission file that cannot be read (one that does not
# exist, or a folder), in a fresh folder, and fails unless it ends with code 1
# after one line that says so, writing nothing.
# Variables: PROBE, MISSION, WORK, EMULATOR (may be empty).
get_filename_component(probeName "${PROBE}" NAME_WE)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${EMULATOR} "${PROBE}" "${MISSION}"
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE printed
  ERROR_VARIABLE errors
  RESULT_VARIABLE exitCode
  TIMEOUT 120)
get_filename_component(missionName "${MISSION}" NAME)
string(REPLACE "." "\\." missionPattern "${missionName}")
file(GLOB written "${WORK}/*")
file(REMOVE_RECURSE "${WORK}")
if(NOT exitCode EQUAL 1)
  message(FATAL_ERROR "${probeName} ended with ${exitCode} on a missing mission\n${printed}\n${errors}")
endif()
if(NOT "${printed}${errors}" MATCHES "^${probeName}: cannot open [^\n]*${missionPattern}\r?\n$")
  message(FATAL_ERROR "${probeName} did not say in one line that the mission is missing:\n${printed}${errors}")
endif()
if(written)
  message(FATAL_ERROR "${probeName} wrote files for a missing mission: ${written}")
endif()
