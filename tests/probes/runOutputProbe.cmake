# Runs the output probe on a mission file in a fresh folder, with console answers
# from a file, and fails unless it ends with code 0, reports all three files and
# asked no aircraft question twice.
# With MISSION_NAME the mission is copied into the folder under that name, and
# the probe is given the name, as a user in that folder types it.
# Variables: PROBE, MISSION, ANSWERS, WORK, EMULATOR (may be empty), MISSION_NAME
# (optional).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(given "${MISSION}")
if(MISSION_NAME)
  file(COPY_FILE "${MISSION}" "${WORK}/${MISSION_NAME}")
  set(given "${MISSION_NAME}")
endif()
execute_process(
  COMMAND ${EMULATOR} "${PROBE}" "${given}"
  INPUT_FILE "${ANSWERS}"
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE printed
  ERROR_VARIABLE errors
  RESULT_VARIABLE exitCode
  TIMEOUT 120)
file(REMOVE_RECURSE "${WORK}")
if(NOT exitCode EQUAL 0)
  message(FATAL_ERROR "outputprobe ended with ${exitCode} on ${MISSION}\n${printed}\n${errors}")
endif()
foreach(file state mis briefing)
  if(NOT printed MATCHES "VORNMission\\.${file} lines [1-9][0-9]*")
    message(FATAL_ERROR "outputprobe wrote no ${file} file for ${MISSION}\n${printed}")
  endif()
endforeach()
string(REGEX MATCHALL "Please enter the data about the plane [^\n]*" questions "${printed}")
set(distinct ${questions})
if(distinct)
  list(REMOVE_DUPLICATES distinct)
endif()
if(NOT "${questions}" STREQUAL "${distinct}")
  message(FATAL_ERROR "outputprobe asked an aircraft question more than once for ${MISSION}\n${printed}")
endif()
message(STATUS "${printed}")
