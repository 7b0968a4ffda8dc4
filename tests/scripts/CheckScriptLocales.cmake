# SPDX-License-Identifier: MIT
# Runs nibblewick-script on SCRIPT under several locales: the game's own texts
# come out the same, byte for byte, whatever language the environment asks for.
set(reference "")
foreach(locale IN ITEMS C.UTF-8 ja_JP.UTF-8 en_US.UTF-8 en_GB.UTF-8)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${locale} LC_ALL=${locale} LANGUAGE=en
                          ${DRIVER} --seed 7 ${SCRIPT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${locale}: exit status ${status}: ${errors}")
  endif()
  if(reference STREQUAL "")
    set(reference "${output}")
    string(FIND "${output}" "\"cmdStart\":{\"text\":\"ゲームスタート\"}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${locale}: the title button's own text is missing:\n${output}")
    endif()
  elseif(NOT output STREQUAL reference)
    message(FATAL_ERROR "${locale} prints otherwise than C.UTF-8:\n${output}")
  endif()
endforeach()
