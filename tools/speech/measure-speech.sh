#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures how long the game's news takes to speak with a screen reader's own
# voice: espeak-ng at 170 words a minute (speech-dispatcher's normal rate, the
# rate Orca's default sets), English and Japanese voices. The texts are every
# item the speech test hears in its seeded games. Each is rendered to a WAV file
# and timed by soxi; the figures go to tests/qt/speech-durations.tsv, which the
# speech test reads as its yardstick. Run it again when the news' words change.
#   tools/speech/measure-speech.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: measure-speech.sh BUILD_DIR}
here=$(cd "$(dirname "$0")/../.." && pwd)
table=$here/tests/qt/speech-durations.tsv
rate=170
for tool in espeak-ng soxi; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install espeak-ng sox)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every text the test's games say, in its language.
NIBBLE_SPEECH_TEXTS=$work/texts QT_QPA_PLATFORM=offscreen \
  "$build/tests/qt/nibblewick_qt_tests" --gtest_filter='SpeechBudget.*' >"$work/test.log" 2>&1 || true
[ -s "$work/texts" ] || { cat "$work/test.log"; echo "the speech test said nothing"; exit 1; }

{
  echo "# language<TAB>milliseconds<TAB>text: $(espeak-ng --version | head -1), $rate words a minute"
  LC_ALL=C.UTF-8 sort -u "$work/texts" | while IFS=$'\t' read -r language text; do
    espeak-ng -v "$language" -s "$rate" -w "$work/said.wav" -- "$text"
    printf '%s\t%.0f\t%s\n' "$language" "$(soxi -D "$work/said.wav" | awk '{print $1 * 1000}')" "$text"
  done
} >"$table.new"
mv "$table.new" "$table"
echo "$(($(wc -l <"$table") - 1)) texts measured into $table"

# The figures the game's estimate takes (NewsDesk::SpeakingMs): per language
# the milliseconds an item takes besides its characters and
# a character takes (kana and kanji apart), fitted by least squares.
python3 - "$table" <<'FIT'
import sys

def solve(rows):
    """Least squares of ms over the columns of each row (x..., ms)."""
    n = len(rows[0]) - 1
    a = [[sum(r[i] * r[j] for r in rows) for j in range(n)] + [sum(r[i] * r[n] for r in rows)]
         for i in range(n)]
    for i in range(n):
        p = a[i][i]
        a[i] = [v / p for v in a[i]]
        for k in range(n):
            if k != i:
                f = a[k][i]
                a[k] = [v - f * w for v, w in zip(a[k], a[i])]
    return [a[i][n] for i in range(n)]

rows = {"en": [], "ja": []}
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("#"):
        continue
    language, ms, text = line.rstrip("\n").split("\t")
    kanji = sum(1 for c in text if 0x4E00 <= ord(c) <= 0x9FFF)
    kana = sum(1 for c in text if ord(c) >= 0x3000) - kanji
    if language == "en":
        rows["en"].append((1, len(text), float(ms)))
    else:
        rows["ja"].append((1, kana, kanji, len(text) - kana - kanji, float(ms)))
item, char = solve(rows["en"])
print("en: %.0f ms an item, %.1f ms a character" % (item, char))
item, kana, kanji, latin = solve(rows["ja"])
print("ja: %.0f ms an item, %.1f ms a kana, %.1f ms a kanji, %.1f ms a Latin character"
      % (item, kana, kanji, latin))
FIT
