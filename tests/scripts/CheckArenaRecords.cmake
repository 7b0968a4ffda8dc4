# SPDX-License-Identifier: MIT
# Runs nibblewick-arena with --records: a folder that is not there is made, with
# its parents, and holds the game's record; one that cannot be made stops the
# arena with the reason on stderr and a failing exit status, having played nothing.
set(folder ${WORK}/arena-records)
file(REMOVE_RECURSE ${folder})
execute_process(COMMAND ${ARENA} --games 1 --you fixed --records ${folder}/new/deeper
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}: ${errors}")
endif()
if(NOT EXISTS ${folder}/new/deeper/game-00001.txt)
  message(FATAL_ERROR "no record in the folder made: ${output}${errors}")
endif()
file(READ ${folder}/new/deeper/game-00001.txt record)
if(NOT record MATCHES "^nibblewick1 deal [0-9]+ .* scores [0-9]+ [0-9]+ [0-9]+ [0-9]+\n$")
  message(FATAL_ERROR "not a finished game's record: ${record}")
endif()

# A folder beneath a file cannot be made.
file(WRITE ${folder}/a-file "")
execute_process(COMMAND ${ARENA} --games 1 --you fixed --records ${folder}/a-file/records
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(status EQUAL 0)
  message(FATAL_ERROR "exit status 0 where the records cannot be written: ${output}")
endif()
if(NOT errors MATCHES "the records are not written: cannot make the folder .*/a-file/records")
  message(FATAL_ERROR "no reason given: ${errors}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "a report of games played without their records: ${output}")
endif()
file(REMOVE_RECURSE ${folder})
