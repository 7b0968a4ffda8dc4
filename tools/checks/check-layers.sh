#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the code keeps its layers: every #include of the game's own files
# stays in its folder or runs down to a lower layer, never up or sideways, and
# only the window (qt/), its tests (tests/qt/) and the benchmarks include Qt.
# The benchmarks that include Qt are the window's: any other one builds without
# Qt and cannot include it. Prints each include that breaks a rule and fails.
set -euo pipefail
cd "$(dirname "$0")/../.."

# Each folder with its layer, lowest first. Folders of one layer stand side by
# side and include neither the other.
layers=(
  "model 0"
  "host 1" "screen 1"
  "rules 2"
  "cpu 3"
  "game 4"
  "save 5"
  "strategy 6"
  "tools/script 7"
  "tools/sim 8"
  "tools/monkey 9" "tools/arena 9"
  "qt 10"
  "bench 11" "tests 11"
)
qt_folders=(qt tests/qt bench)

# Sets layer_folder and layer_rank to the layer a path lies in; fails when none.
layer_of() {
  local entry folder
  layer_folder=""
  layer_rank=""
  for entry in "${layers[@]}"; do
    folder=${entry% *}
    if [[ $1 == "$folder"/* && ${#folder} -gt ${#layer_folder} ]]; then
      layer_folder=$folder
      layer_rank=${entry#* }
    fi
  done
  [ -n "$layer_folder" ]
}

# The folders below a rank, for the message.
folders_below() {
  local rank=$1 entry list=""
  for entry in "${layers[@]}"; do
    ((${entry#* } < rank)) && list+="${entry% *}/, "
  done
  echo "${list:-nothing of the game, }"
}

may_include_qt() {
  local folder
  for folder in "${qt_folders[@]}"; do [[ $1 == "$folder"/* ]] && return 0; done
  return 1
}

files=0
includes=0
faults=()
while IFS= read -r file; do
  ((++files))
  if ! layer_of "$file"; then
    faults+=("$file: lies in no layer; add its folder to the table in tools/checks/check-layers.sh")
    continue
  fi
  here_folder=$layer_folder
  here_rank=$layer_rank
  while IFS=: read -r number text; do
    ((++includes))
    if [[ $text =~ \<(Q[A-Za-z][^>]*)\> ]]; then
      may_include_qt "$file" ||
        faults+=("$file:$number: #include <${BASH_REMATCH[1]}>: only qt/, tests/qt/ and the benchmarks include Qt")
      continue
    fi
    [[ $text =~ \"([^\"]+)\" ]] || continue
    name=${BASH_REMATCH[1]}
    # A name is looked up beside the including file first, then from the top folder.
    target=$name
    if [ -f "${file%/*}/$name" ]; then
      target="${file%/*}/$name"
      [[ $target == */../* || $target == */./* ]] && target=$(realpath -m --relative-to=. "$target")
    fi
    layer_of "$target" || continue
    there_folder=$layer_folder
    there_rank=$layer_rank
    [ "$there_folder" = "$here_folder" ] && continue
    if ((there_rank > here_rank)); then
      faults+=("$file:$number: #include \"$name\": $here_folder/ lies below $there_folder/ and includes only $(folders_below "$here_rank")never a layer above it")
    elif ((there_rank == here_rank)); then
      faults+=("$file:$number: #include \"$name\": $here_folder/ and $there_folder/ stand side by side and include neither the other")
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
             sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*/\1:/' || true)
done < <(tools/checks/source-files.sh)

if ((${#faults[@]})); then
  printf '%s\n' "${faults[@]}" >&2
  echo "${#faults[@]} include(s) break the layers (model < host, screen < rules < cpu < game < save < strategy < tools < qt < bench, tests)" >&2
  exit 1
fi
echo "layers kept: $includes includes in $files files"
