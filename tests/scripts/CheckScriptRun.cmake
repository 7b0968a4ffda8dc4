# SPDX-License-Identifier: MIT
# Runs nibblewick-script on SCRIPT with a fixed seed: it must exit 0, print one
# line per event and end the program on the script's last line.
execute_process(COMMAND ${DRIVER} --seed 7 ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}: ${errors}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${output}")
list(LENGTH lines count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "expected 3 lines, got ${count}:\n${output}")
endif()
list(GET lines 2 last)
if(NOT last MATCHES "^{\"event\":\"end\",\"line\":4,.*\"ended\":true}$")
  message(FATAL_ERROR "the last line does not end the program: ${last}")
endif()
