# Runs the transcript driver on INPUT, which is no script, and expects it to refuse it
# with status 2, a message on stderr and no record.
# Usage: cmake -DDRIVER=... -DINPUT=... -P RunUnreadable.cmake
execute_process(COMMAND ${DRIVER} ${INPUT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status
                TIMEOUT 30)
if(NOT status STREQUAL "2")
  message(FATAL_ERROR "exit status ${status}, expected 2\nstderr:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "no record may be printed, got:\n${out}")
endif()
if(err STREQUAL "")
  message(FATAL_ERROR "no message on stderr")
endif()
