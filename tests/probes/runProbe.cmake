# Runs the world probe on a mission file in a fresh folder, with console answers
# from a file, and fails unless it ends with code 0 and prints the world.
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
  message(FATAL_ERROR "worldprobe ended with ${exitCode} on ${MISSION}\n${printed}\n${errors}")
endif()
if(NOT printed MATCHES "red fighters [0-9]+" OR NOT printed MATCHES "entries [0-9]+"
   OR NOT printed MATCHES "lines [1-9]")
  message(FATAL_ERROR "worldprobe printed no world for ${MISSION}\n${printed}")
endif()
message(STATUS "${printed}")
