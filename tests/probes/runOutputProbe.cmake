# Runs the output probe on a mission file in a fresh folder, with console answers
# from a file, and fails unless it ends with code 0, reports all three files and
# asked no aircraft question twice.
# Variables: PROBE, MISSION, ANSWERS, WORK, EMULATOR (may be empty).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND ${EMULATOR} "${PROBE}" "${MISSION}"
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
