# SPDX-License-Identifier: MIT
# Writes the package's copyright file: TEMPLATE with the font's licence text
# (OFL_LICENSE) set in as a licence paragraph, one space before each line and
# " ." for each empty line.
file(STRINGS "${OFL_LICENSE}" lines)
set(text "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" stripped)
  if(stripped STREQUAL "")
    string(APPEND text " .\n")
  else()
    string(REGEX REPLACE "[ \t]+$" "" line "${line}")
    string(APPEND text " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" NIBBLE_OFL_TEXT "${text}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
