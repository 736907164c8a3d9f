# Runs a seeded script with --record, replays the recording and requires the
# same output byte for byte; then requires a malformed script to stop with
# status 2 and its line and column.
#   cmake -DPLAY=<quellion-play> -DSCRIPT=<script> -DWORK=<folder> -P record_replay.cmake
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${PLAY}" --record "${WORK}/recorded.play" "${SCRIPT}"
  OUTPUT_VARIABLE played RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the seeded script failed with ${status}")
endif()
execute_process(COMMAND "${PLAY}" "${WORK}/recorded.play"
  OUTPUT_VARIABLE replayed RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT played STREQUAL replayed)
  file(WRITE "${WORK}/played.out" "${played}")
  file(WRITE "${WORK}/replayed.out" "${replayed}")
  message(FATAL_ERROR "the replay differs: compare ${WORK}/played.out and ${WORK}/replayed.out")
endif()

file(WRITE "${WORK}/bad.play" "new\nfire 3 4\nshow board colour\n")
execute_process(COMMAND "${PLAY}" "${WORK}/bad.play"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT err MATCHES "bad.play: line 3, column 12: what to show" OR
   NOT out STREQUAL "")
  message(FATAL_ERROR "a malformed script gave status ${status}, output '${out}', message '${err}'")
endif()
