#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Plays a seeded game with the keyboard under Orca, as a blind player does:
the keep choice, a treat phase called by the player, then play for me to the
game's end. Orca speaks through speech-dispatcher and espeak-ng into a
PulseAudio null sink in real time. Afterwards Orca's debug log gives what was
sent to speech and when the status line changed, and speech-dispatcher's log
what was spoken, from when to when, and what was cut. The transcript and the
figures go to OUT, and the run fails unless a blind player heard what they
need: "your turn" within 2 s of the status line at the median and within 4 s
after a treat phase, a computer's call, a treat phase's summary and the end's
ranking spoken to their end, and no prompt cut or dropped while the player
waited for it. NIBBLE_STAND_IN_READER=1 puts a stand-in that says nothing in
Orca's place.

    orca_game.py GAME AT_SPI_BUS_LAUNCHER OUT
    orca_game.py --report OUT     (the figures and checks again, from OUT's logs)
"""

import os
import re
import statistics
import subprocess
import sys
import time
import unicodedata
from datetime import datetime, timedelta

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

GAME, LAUNCHER, OUT = (None, None, sys.argv[2]) if sys.argv[1] == "--report" else sys.argv[1:4]
SEED, PACE = "5", "1"
# How fast the reader speaks against its default (run-orca-test.sh sets the
# voice's rate to match): the game is told, as the settings' reader pace would.
READER_RATE = os.environ.get("NIBBLE_READER_RATE", "1")
STAND_IN = os.environ.get("NIBBLE_STAND_IN_READER") == "1"
ENGLISH = os.environ.get("LC_ALL", "").startswith("en")
if ENGLISH:
    T = dict(start="Start Game", keep="Choose the card to keep.", your_turn="Your turn.",
             ok="OK", treat="Treat Me!", choice=r"Your turn \(choice \d of 4\)",
             field_select="three kinds", field="Field: ", selected=", selected",
             over="The game is over.",
             # What the news says: a prompt the player acts on, and what must be heard.
             prompts=("Your turn.", "Your choice,", "Choose the card to keep.",
                      "three kinds"),
             call=" calls Treat Me!", summary="Treat Me!: ", ranking="Ranking: ")
else:
    T = dict(start="ゲームスタート", keep="キープするカードを選択してください。",
             your_turn="あなたのターンです。", ok="OK", treat="Treat Me!",
             choice=r"あなたのターン（\d番目）です。", field_select="３種類選択", field="フィールド：",
             selected="、選択中", over="ゲームが終了しました。",
             prompts=("あなたのターンです。", "あなたの選択（", "キープするカードを選択してください。",
                      "３種類選択"),
             call="がTreat Me!を呼びました", summary="Treat Me!：", ranking="順位：")
LANGUAGE = "en" if ENGLISH else "ja"
faults = []
marks = []  # (time, what) the driver saw or did


def fault(message):
    print("FAULT: " + message, flush=True)
    faults.append(message)


def mark(what):
    marks.append((datetime.now(), what))
    with open(os.path.join(OUT, "marks.txt"), "a", encoding="utf-8") as kept:
        kept.write("%s\t%s\n" % (marks[-1][0].isoformat(), what))
    print(datetime.now().strftime("%H:%M:%S.%f"), what, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(condition, timeout, what):
    end = time.monotonic() + timeout
    while True:
        pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            print("timed out waiting for " + what, flush=True)
            return None
        time.sleep(0.02)


def start_xvfb():
    for number in range(100 + os.getpid() % 400, 600):
        if os.path.exists("/tmp/.X%d-lock" % number):
            continue
        display = ":%d" % number
        xvfb = subprocess.Popen(["Xvfb", display, "-noreset", "-screen", "0", "1280x800x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=display)
        answers = lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                                         capture_output=True).returncode == 0
        if wait_until(lambda: xvfb.poll() is not None or answers(), 10, "Xvfb") \
                and xvfb.poll() is None:
            os.environ["DISPLAY"] = display
            return xvfb
        xvfb.kill()
        xvfb.wait()
    raise SystemExit("no free X display")


def start_sound():
    """A sound server of this run's own whose only output is a null sink."""
    pulse = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
         "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=nibble_null"],
        stdout=subprocess.DEVNULL, stderr=open(os.path.join(OUT, "pulseaudio.log"), "w"))
    if not wait_until(lambda: subprocess.run(["pactl", "info"], capture_output=True).returncode == 0,
                      15, "PulseAudio"):
        raise SystemExit("PulseAudio did not start")
    subprocess.run(["pactl", "set-default-sink", "nibble_null"], check=False)
    return pulse


def reader_switched_on():
    """What the desktop's screen reader switch does: AT-SPI's ScreenReaderEnabled."""
    from gi.repository import Gio
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def find_table(desktop):
    for app in desktop:
        if app is None or app.get_name() != "Nibblewick":
            continue
        stack = [app]
        while stack:
            obj = stack.pop()
            for i in range(obj.get_child_count()):
                child = obj.get_child_at_index(i)
                if child is None:
                    continue
                if child.get_role() == Atspi.Role.PUSH_BUTTON and child.get_name() == T["start"]:
                    return obj
                stack.append(child)
    return None


def box_up():
    """Whether a box of the game's (the winner box) is open."""
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_name() != "Nibblewick":
                continue
            for i in range(app.get_child_count()):
                child = app.get_child_at_index(i)
                if child is not None and child.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
                    return True
    except GLib.Error:
        pass
    return False


class Watch:
    """The table's status line and where the focus is, from the application's events."""

    def __init__(self, table):
        self.table = table
        self.focus = ""
        pyatspi.Registry.registerEventListener(self.hear, "object:state-changed:focused")

    def hear(self, event):
        try:
            if event.detail1:
                self.focus = event.source.get_name() or ""
        except GLib.Error:
            pass

    def status(self):
        try:
            for i in range(self.table.get_child_count()):
                child = self.table.get_child_at_index(i)
                if child is not None and child.get_role() == Atspi.Role.STATUS_BAR:
                    return child.get_name() or ""
        except GLib.Error:
            pass
        return ""


def focus_window():
    window = subprocess.run(["xdotool", "search", "--name", "^Nibblewick$"],
                            capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]],
                       stderr=subprocess.DEVNULL, check=False)


def keys(*names):
    focus_window()
    mark("keys " + " ".join(names))
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def play(watch):
    def rest(*patterns, timeout=120):
        found = wait_until(lambda: any(re.match(p, watch.status()) for p in patterns)
                           and watch.status(), timeout, " or ".join(patterns))
        if found:
            mark("status " + found)
        return found

    def tab_to(pattern, limit=30):
        for _ in range(limit):
            if re.match(pattern, watch.focus):
                return True
            before = watch.focus
            keys("Tab")
            wait_until(lambda: watch.focus != before, 2, "the focus to move")
        fault("Tab never brought the focus to " + pattern)
        return False

    def listen(seconds):
        """A player listens before the next key."""
        wait_until(lambda: False, seconds, "listening") if seconds else None

    keys("Return")
    if not rest(re.escape(T["keep"])):
        fault("no keep choice")
        return
    listen(6)
    if tab_to(re.escape(T["ok"]) + "$"):
        keys("Return")
    if not rest(re.escape(T["your_turn"])):
        fault("no first turn")
        return
    listen(4)
    if tab_to(re.escape(T["treat"])):
        keys("Return")
        wait_until(lambda: watch.status() != T["your_turn"], 20, "the treat phase")
    while True:
        status = rest(re.escape(T["your_turn"]), T["choice"], T["field_select"], re.escape(T["over"]))
        if not status or not (re.match(T["choice"], status) or re.search(T["field_select"], status)):
            break
        listen(6)
        if re.search(T["field_select"], status):
            for _ in range(3):
                if tab_to(re.escape(T["field"]) + ".*(?<!" + re.escape(T["selected"]) + ")$"):
                    keys("space")
                    listen(1)
        if tab_to(re.escape(T["ok"]) + "$"):
            keys("Return")
        wait_until(lambda: watch.status() != status, 20, "the choice to be taken")
    if not status:
        fault("the treat phase never ended")
        return
    listen(8)
    mark("play for me")
    keys("ctrl+d")
    if not rest(re.escape(T["over"]), timeout=1500):
        fault("the game never ended under play for me")
        return
    mark("game over")
    # The winner box waits until the end has been said; then a moment more.
    if wait_until(box_up, 240, "the winner box"):
        mark("winner box")
    listen(5)


def main():
    xvfb = start_xvfb()
    pulse = start_sound()
    bus = subprocess.Popen([LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL)
    time.sleep(1)
    reader_switched_on()
    reader = ["sleep", "3600"] if STAND_IN else \
        ["orca", "--replace", "--debug-file=" + os.path.join(OUT, "orca-debug.log")]
    orca = subprocess.Popen(reader, stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(OUT, "orca.err"), "w"))
    time.sleep(4)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([GAME, SEED, PACE, READER_RATE], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        table = wait_until(lambda: game.poll() is not None or find_table(desktop), 60, "the table")
        if not table or game.poll() is not None:
            fault("the table never showed")
        else:
            focus_window()
            time.sleep(3)
            play(Watch(table))
    finally:
        for process in (game, orca, bus, pulse, xvfb):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
    report()
    if faults:
        print("%d fault(s)" % len(faults))
        sys.exit(1)


SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'")
STATUS = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - EVENT MANAGER: "
                    r"object:property-change:accessible-name for \[status bar \| (.*)\]")
SPEECHD = re.compile(r"^\[\w+ (\w+ +\d+ \d\d:\d\d:\d\d \d+) : (\d+)\] speechd: +(.*)$")


def plain(text):
    """Text as Orca passes it to the voice: full-width letters, digits and signs as
    their plain forms ("３種類" as "3種類", "：" as ":")."""
    return unicodedata.normalize("NFKC", text)


def read_orca(day):
    """What Orca sent to speech, and when the status line changed, as Orca heard it."""
    sent, shown = [], []
    path = os.path.join(OUT, "orca-debug.log")
    if not os.path.exists(path):
        return sent, shown
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            m = SPOKEN.match(line)
            if m and m.group(2).strip():
                at = datetime.combine(day, datetime.strptime(m.group(1), "%H:%M:%S.%f").time())
                sent.append((at, plain(m.group(2))))
            m = STATUS.match(line)
            if m:
                at = datetime.combine(day, datetime.strptime(m.group(1), "%H:%M:%S.%f").time())
                shown.append((at, plain(m.group(2))))
    return sent, shown


def read_speechd():
    """Each message the voice spoke: (start, end, its words, ended in full or cut)."""
    spoken = []
    path = os.path.join(OUT, "speechd", "speech-dispatcher.log")
    if not os.path.exists(path):
        return spoken
    current = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            m = SPEECHD.match(line)
            if not m:
                continue
            at = datetime.strptime(m.group(1), "%b %d %H:%M:%S %Y").replace(
                microsecond=int(m.group(2)))
            what = m.group(3)
            if what.startswith("Command sent to output module: |<speak>"):
                words = re.sub(r"<[^>]*>", "", what.split("|")[1])
                current = [at, None, plain(words.strip()), False]
                spoken.append(current)
            elif current and current[1] is None:
                if what.startswith("speak_queue playback thread got END from queue"):
                    current[1], current[3] = at, True
                elif what.startswith("Module stop!"):
                    current[1] = at
    return spoken


def report():
    """The transcript, the figures, and what a blind player must have heard."""
    day = marks[0][0].date() if marks else datetime.now().date()
    sent, shown = read_orca(day)
    spoken = read_speechd()
    keys_at = [t for t, w in marks if w.startswith("keys ")]
    P = {key: plain(T[key]) for key in ("your_turn", "call", "summary", "ranking")}
    prompts_said = tuple(plain(p) for p in T["prompts"])
    events = sorted([(t, "sent", w) for t, w in sent] +
                    [(s, "SAID" if full else "CUT ", w) for s, e, w, full in spoken] +
                    [(t, "saw", w) for t, w in marks])
    start = events[0][0] if events else datetime.now()
    with open(os.path.join(OUT, "transcript.txt"), "w", encoding="utf-8") as out:
        for t, kind, text in events:
            out.write("%8.2f  %-4s %s\n" % ((t - start).total_seconds(), kind, text))

    def key_between(a, b):
        return any(a <= k <= b for k in keys_at)

    # From each "your turn" the status line shows to the voice beginning to say
    # it (the item opens with it). The news goes out just before the status
    # line's own event, so a message begun up to 1 s before counts.
    turns = []
    for at, name in shown:
        if name.startswith(P["your_turn"]) and (not turns or (at - turns[-1]).total_seconds() > 0.5):
            turns.append(at)
    delays, after_treat = [], []
    for n, at in enumerate(turns):
        heard = [m for m in spoken if P["your_turn"] in m[2] and (m[0] - at).total_seconds() >= -1.0]
        if not heard:
            fault("\"your turn\" at %s never heard" % at.strftime("%H:%M:%S"))
            continue
        delay = (heard[0][0] - at).total_seconds()
        delays.append(delay)
        before = turns[n - 1] if n else start
        if any(P["summary"] in m[2] and before <= m[0] <= at for m in spoken):
            after_treat.append(delay)
    if not delays:
        fault("\"your turn\" was never heard")
    elif statistics.median(delays) > 2.0:
        fault("\"your turn\" heard %.2f s after the status line at the median (at most 2 s)"
              % statistics.median(delays))
    for delay in after_treat:
        if delay > 4.0:
            fault("\"your turn\" heard %.2f s after a treat phase (at most 4 s)" % delay)
    # What must be heard in full.
    for what, words in (("a computer's call", P["call"]), ("a treat phase's summary", P["summary"]),
                        ("the end's ranking", P["ranking"])):
        if not any(words in m[2] and m[3] for m in spoken):
            fault("%s was never heard to its end" % what)
    # No prompt cut or dropped while the player waited for it.
    prompts = [(t, w) for t, w in sent if any(p in w for p in prompts_said)]
    cut = dropped = 0
    for t, w in prompts:
        phrase = next(p for p in prompts_said if p in w)
        voiced = [m for m in spoken if phrase in m[2] and m[0] >= t - timedelta(seconds=0.5)]
        if not voiced:
            if not key_between(t, datetime.max):
                dropped += 1
                fault("a prompt was dropped: " + w)
            continue
        s, e, _, full = voiced[0]
        if not full and not key_between(s, e + timedelta(seconds=0.3) if e else datetime.max):
            cut += 1
            fault("a prompt was cut with no key pressed: " + w)
    lines = ["your turn heard after the status line (s): %s" % ", ".join("%.2f" % d for d in delays)]
    if delays:
        lines.append("median %.2f s, most %.2f s; after a treat phase: %s" % (
            statistics.median(delays), max(delays),
            ", ".join("%.2f" % d for d in after_treat) or "none"))
    lines.append("prompts sent %d, cut %d, dropped %d; messages spoken %d, in full %d"
                 % (len(prompts), cut, dropped, len(spoken), sum(1 for m in spoken if m[3])))
    played = [t for t, w in marks if w in ("play for me", "game over")]
    if len(played) == 2:
        lines.append("play for me to the game's end: %.1f s" % (played[1] - played[0]).total_seconds())
    with open(os.path.join(OUT, "delays.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")
    print("\n".join(lines), flush=True)


def report_again():
    with open(os.path.join(OUT, "marks.txt"), encoding="utf-8") as kept:
        for line in kept:
            at, what = line.rstrip("\n").split("\t", 1)
            marks.append((datetime.fromisoformat(at), what))
    report()
    sys.exit(1 if faults else 0)


report_again() if GAME is None else main()
