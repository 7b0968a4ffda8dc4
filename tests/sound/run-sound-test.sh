#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sound effects on a real sound server: a private PulseAudio with a null
# sink, the window playing a short seeded game into it while parecord records
# the sink's monitor, and sox looking at what was recorded. With the sound on
# the recording holds the effects, separate bursts of sound; muted it is silent.
# Exits 77 (skipped) when PulseAudio or sox is missing.
#   tests/sound/run-sound-test.sh GAME
set -euo pipefail
game=$1
skip() { echo "SKIPPED: $*"; exit 77; }
for tool in pulseaudio parecord pactl sox; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (make deps)"
done

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server of this test alone: its own runtime and state folders, no
# configuration read, only a null sink and the native protocol.
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --system=no --log-target=file:"$work/pulse.log" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/pulse/native" \
  --load="module-null-sink sink_name=table rate=44100 channels=2" \
  --load="module-always-sink" &
server_pid=$!
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { cat "$work/pulse.log" >&2; skip "PulseAudio did not start here"; }
pactl set-default-sink table

# Plays a seeded game for a few seconds while the sink's monitor is recorded.
# RUN: "on" or "mute"
record() {
  local run=$1
  parecord --device=table.monitor --file-format=wav --rate=22050 --channels=1 "$work/$run.wav" &
  local recorder=$!
  sleep 0.5
  QT_QPA_PLATFORM=offscreen "$game" 7 1 8 "$run" >"$work/$run.out" 2>&1 || {
    echo "the game failed ($run):" >&2
    cat "$work/$run.out" >&2
    return 1
  }
  sleep 1
  kill -INT "$recorder"
  wait "$recorder" || true
}
record on
record mute

peak() { sox "$work/$1.wav" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'; }
# The separate bursts of sound: each run of sound between two pauses of 20 ms.
bursts() {
  mkdir -p "$work/$1-bursts"
  sox "$work/$1.wav" "$work/$1-bursts/burst.wav" silence 1 0.005 1% 1 0.02 1% : newfile : restart \
    2>/dev/null || true
  find "$work/$1-bursts" -name 'burst*.wav' -size +1k | wc -l
}
on_peak=$(peak on)
mute_peak=$(peak mute)
on_bursts=$(bursts on)
echo "sound on: peak $on_peak, $on_bursts bursts; muted: peak $mute_peak"
failed=0
awk -v p="$on_peak" 'BEGIN { exit !(p > 0.05) }' || { echo "FAIL: no sound with the sound on"; failed=1; }
[ "$on_bursts" -ge 8 ] || { echo "FAIL: only $on_bursts effects heard with the sound on"; failed=1; }
awk -v p="$mute_peak" 'BEGIN { exit !(p < 0.001) }' || { echo "FAIL: sound while muted"; failed=1; }
exit $failed
