#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A short game played with the keyboard as a blind player plays it, heard
through AT-SPI, the way Orca hears it.

Runs inside a private D-Bus session (dbus-run-session) with its own Xvfb and
accessibility bus. Keys are sent with xdotool; the client keeps a cache that
only the application's events update, as Orca's does, and compares it with a
fresh reading of the table at every rest. It fails on: a cached name or state
that no event corrected, a card chosen with no event, news that is not
spoken (or a treat phase told card by card), a focus event for the table
itself, a press action that does not answer within libatspi's default timeout, names in the wrong language, and the
focus left on "Treat Me!" when the computers' turns end.

    atspi_game_test.py GAME AT_SPI_BUS_LAUNCHER
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

GAME, LAUNCHER = sys.argv[1], sys.argv[2]
SEED, PACE = "5", "0.3"
ENGLISH = os.environ.get("LC_ALL", os.environ.get("LANG", "")).startswith("en")
# libatspi's default time for an answer to a method call.
CALL_TIMEOUT = 0.8
DEBUG = bool(os.environ.get("NIBBLE_ATSPI_DEBUG"))

if ENGLISH:
    T = dict(start="Start Game", keep="Choose the card to keep.", your_turn="Your turn.",
             your_card="Your card: ", selected=", selected", field="Field: ", ok="OK",
             treat="Treat Me!", table="Table", your_choice=r"Your turn \(choice \d of 4\)",
             field_select=r"three (sweets on the Field|Field kinds)", cpu_turn=r"Com\d's turn\.",
             summary=r"(Your|Com\d's) Treat Me!: .*You are \d(st|nd|rd|th) with \d+ points?\.",
             cpu_draw=r"^Your turn\. (.*Treat Me!: .* )?(You drew [a-z ]+, )?Com1 [a-z ]+, Com2 [a-z ]+, Com3 [a-z ]+\.",
             unsaid=r"((Your|'s) (Target|Action): |takes? \d+ .+ from the Field|snatch(es)? \d+ .+ from)",
             hint=r"you win \d+(\.\d)?[ \u00a0]% of the sampled games")
    WRONG_LANGUAGE = re.compile(r"[\u3000-\u9fff\uff00-\uffef]")
else:
    T = dict(start="ゲームスタート", keep="キープするカードを選択してください。",
             your_turn="あなたのターンです。", your_card="あなたのカード：", selected="、選択中",
             field="フィールド：", ok="OK", treat="Treat Me!", table="テーブル",
             your_choice=r"あなたのターン（\d番目）です。", field_select=r"３種類選択",
             cpu_turn=r"Com\dのターンです。",
             summary=r"(あなた|Com\d)のTreat Me!：.*あなたは\d+点で\d位。",
             cpu_draw=r"^あなたのターンです。 (.*Treat Me!：.* )?(あなた \S+、)?Com1 \S+、Com2 \S+、Com3 \S+。",
             unsaid=r"(のターゲットは|のアクションは|フィールドから.+を取りました|をうばいました)",
             hint=r"試した対局の\d+(\.\d)?[ \u00a0]%であなたの勝ち")
    WRONG_LANGUAGE = re.compile(
        r"\b(card|cards|Pool|score|Field|Stage|Your|Target|Action|selected|face down|Table)\b")

STATES = {
    "selected": Atspi.StateType.SELECTED,
    "enabled": Atspi.StateType.ENABLED,
    "sensitive": Atspi.StateType.SENSITIVE,
    "showing": Atspi.StateType.SHOWING,
    "visible": Atspi.StateType.VISIBLE,
}

faults = []


def fault(message):
    print("FAULT: " + message, flush=True)
    faults.append(message)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(condition, timeout, what):
    """Polls the condition, handling events meanwhile; False after the timeout."""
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


def read(obj):
    states = obj.get_state_set()
    return obj.get_name(), frozenset(k for k, v in STATES.items() if states.contains(v))


class Client:
    """What a caching screen reader knows of the table: read once, then only
    read again where an event says something changed."""

    def __init__(self, table):
        self.table = table
        self.cache = {child: read(child) for child in self.children()}
        self.spoken = []
        self.focused = []  # (object, name) of every focus event
        self.selected_events = []
        pyatspi.Registry.registerEventListener(
            self.hear, "object:state-changed", "object:property-change:accessible-name",
            "object:children-changed", "focus:")

    def children(self):
        # A child can go between the count and the reading; it is left out.
        children = (self.table.get_child_at_index(i) for i in range(self.table.get_child_count()))
        return [child for child in children if child is not None]

    def hear(self, event):
        source, kind = event.source, event.type
        if DEBUG:
            print("event", kind, event.detail1, source.get_role_name(), repr(source.get_name()),
                  flush=True)
        try:
            if kind.startswith("object:children-changed") and source == self.table:
                child = event.any_data
                if kind.startswith("object:children-changed:add"):
                    self.cache[child] = read(child)
                else:
                    self.cache.pop(child, None)
            elif kind == "object:property-change:accessible-name" and source in self.cache:
                self.cache[source] = (source.get_name(), self.cache[source][1])
            elif kind.startswith("object:state-changed:"):
                state = kind.split(":")[2]
                if state == "focused" and event.detail1:
                    self.focused.append((source, source.get_name()))
                if state == "selected":
                    self.selected_events.append((source, event.detail1))
                if state == "showing" and event.detail1 \
                        and source.get_role() == Atspi.Role.NOTIFICATION:
                    self.spoken.append(source.get_name())
                if state in STATES and source in self.cache:
                    name, states = self.cache[source]
                    states = states | {state} if event.detail1 else states - {state}
                    self.cache[source] = (name, states)
        except GLib.Error:
            pass  # an object gone meanwhile

    def stale(self):
        fresh = {child: read(child) for child in self.children()}
        lines = []
        for child, now in fresh.items():
            cached = self.cache.get(child)
            if cached is None:
                lines.append("never heard of %r" % (now[0],))
            elif cached != now:
                lines.append("cached %r %s, now %r %s" % (
                    cached[0], sorted(cached[1]), now[0], sorted(now[1])))
        lines += ["still cached, gone: %r" % (c[0],) for o, c in self.cache.items() if o not in fresh]
        return lines

    def check_cache(self, when):
        if wait_until(lambda: not self.stale(), 5, "the cache to match"):
            return
        for line in self.stale():
            fault("%s: a caching reader keeps %s" % (when, line))

    def by_name(self, pattern):
        for child in self.children():
            if re.fullmatch(pattern, child.get_name() or ""):
                return child
        return None

    def status(self):
        for child in self.children():
            if child.get_role() == Atspi.Role.STATUS_BAR:
                return child.get_name()
        return None

    def focus_name(self):
        return self.focused[-1][1] if self.focused else None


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
                    return obj, app
                stack.append(child)
    return None


def start_xvfb():
    """An X server on a display nobody else uses, once it answers."""
    for number in range(100 + os.getpid() % 400, 600):
        if os.path.exists("/tmp/.X%d-lock" % number):
            continue
        display = ":%d" % number
        xvfb = subprocess.Popen(["Xvfb", display, "-noreset", "-screen", "0", "1024x768x24"],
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


def main():
    xvfb = start_xvfb()
    bus = subprocess.Popen([LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([GAME, SEED, PACE], env=env)
    try:
        play(game)
    finally:
        # The launcher takes its accessibility bus down with it when asked to end.
        for process in (game, bus, xvfb):
            process.terminate()
            process.wait(timeout=10)
    if faults:
        print("%d fault(s)" % len(faults))
        sys.exit(1)
    print("a screen reader hears the game right")


def focus_window():
    """Gives the game's window the keyboard; there is no window manager to give it."""
    window = subprocess.run(["xdotool", "search", "--name", "^Nibblewick$"],
                            capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]],
                       stderr=subprocess.DEVNULL, check=False)


def keys(*names):
    focus_window()
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def play(game):
    desktop = pyatspi.Registry.getDesktop(0)
    found = wait_until(lambda: game.poll() is not None or find_table(desktop), 60,
                       "the game's table")
    if not found or game.poll() is not None:
        fault("the table and its start button never showed (the game %s)"
              % ("ended with %s" % game.returncode if game.poll() is not None else "runs"))
        return
    table, app = found
    # Every reading below is a fresh one; the client's cache is its own.
    app.set_cache_mask(Atspi.Cache.NONE)
    client = Client(table)

    def check_language(when):
        names = [table.get_name()] + [c.get_name() for c in client.children()]
        for name in names:
            if name and WRONG_LANGUAGE.search(name):
                fault("%s: %r is not in the player's language" % (when, name))

    def table_focus(when):
        for obj, name in client.focused:
            if obj == table:
                fault("%s: the focus was announced on the table itself (%r)" % (when, name))
                return

    def rest(*patterns, timeout=30):
        return wait_until(lambda: any(re.match(p, client.status() or "") for p in patterns)
                          and client.status(), timeout, "the status " + " or ".join(patterns))

    def tab_to(pattern, limit=30):
        for _ in range(limit):
            if re.match(pattern, client.focus_name() or ""):
                return True
            count = len(client.focused)
            keys("Tab")
            wait_until(lambda: len(client.focused) > count, 2, "the focus to move")
        fault("Tab never brought the focus to " + pattern)
        return False

    def spoken(pattern, when):
        if not wait_until(lambda: any(re.search(pattern, s or "") for s in client.spoken), 5,
                          "speech " + pattern):
            fault("%s: nothing spoken matches %r (spoken: %r)" % (when, pattern, client.spoken))

    def choose_and_ok():
        """The human's Target: the first Field card; the Action stays as framed."""
        if tab_to(re.escape(T["field"])):
            keys("space")
        if tab_to(re.escape(T["ok"]) + "$"):
            keys("Return")

    start = client.by_name(re.escape(T["start"]))
    focus_window()
    wait_until(lambda: start.get_state_set().contains(Atspi.StateType.FOCUSED), 10,
               "the focus on the start button")
    keys("Return")  # the focus is on the start button when the window opens
    if not rest(re.escape(T["keep"])):
        fault("the game never reached the keep choice")
        return
    table_focus("window opened")
    check_language("keep choice")
    client.check_cache("keep choice")

    # Choose another card to keep, with the keyboard.
    if tab_to(re.escape(T["your_card"]) + ".*(?<!" + re.escape(T["selected"]) + ")$"):
        card = client.focused[-1][0]
        count = len(client.selected_events)
        keys("space")
        if not wait_until(lambda: any(o == card and d for o, d in client.selected_events[count:]),
                          3, "the choice's event"):
            fault("choosing a card with Space sent no selection event")
        client.check_cache("card chosen")
    if tab_to(re.escape(T["ok"]) + "$"):
        keys("Return")
    if not rest(re.escape(T["your_turn"])):
        fault("the first turn never came")
        return
    client.check_cache("first turn")
    spoken(re.escape(T["your_turn"]), "first turn")

    # A hint: the reason is spoken, and the focus is on the suggested move.
    keys("h")
    spoken(T["hint"], "hint")
    hinted = client.focus_name() or ""
    if hinted != T["treat"] and not re.match(r"(山札|Pool)\b", hinted):
        fault("after the hint the focus is on %r, neither the pool nor %r" % (hinted, T["treat"]))

    # Call a treat: the Field holds one kind, so the choice opens at once.
    if tab_to(re.escape(T["treat"])):
        keys("Return")
        wait_until(lambda: client.status() != T["your_turn"], 10, "the treat phase to begin")
    while True:
        status = rest(re.escape(T["your_turn"]), T["your_choice"], T["field_select"], timeout=60)
        if not status or re.match(re.escape(T["your_turn"]), status):
            break
        if re.search(T["field_select"], status):
            for _ in range(3):
                if tab_to(re.escape(T["field"]) + ".*(?<!" + re.escape(T["selected"]) + ")$"):
                    keys("space")
            if tab_to(re.escape(T["ok"]) + "$"):
                keys("Return")
            continue
        choose_and_ok()
        wait_until(lambda: not re.match(T["your_choice"], client.status() or ""), 10,
                   "the choice to be taken")
    if not status:
        fault("the treat phase never ended in the human's turn")
        return
    spoken(T["summary"], "treat phase")
    spoken(T["cpu_draw"], "computers' turns")
    for said in client.spoken:
        if re.search(T["unsaid"], said):
            fault("the treat phase is told card by card: %r" % said)

    client.check_cache("after the treat phase")
    check_language("after the treat phase")
    if client.focus_name() == T["treat"]:
        fault("after the computers' turns the focus rests on %r" % T["treat"])

    # Draw through the press action, as a reader's "activate" does.
    pool = client.by_name(r"(山札|Pool)\b.*")
    if pool is None:
        fault("no pool to draw from")
        return
    spoken_before = len(client.spoken)
    began = time.monotonic()
    try:
        Atspi.Action.do_action(pool, 0)
    except GLib.Error as error:
        fault("the pool's press action failed: %s" % error.message)
    took = time.monotonic() - began
    if took > CALL_TIMEOUT:
        fault("the pool's press action took %.2f s, beyond libatspi's %.1f s" % (took, CALL_TIMEOUT))
    wait_until(lambda: len(client.spoken) > spoken_before, 10, "the draw to be spoken")
    wait_until(lambda: re.match(T["cpu_turn"], client.status() or ""), 10, "the computers' turn")
    if not rest(re.escape(T["your_turn"]), T["your_choice"], timeout=60):
        fault("the computers' turns never ended")
        return
    client.check_cache("after a draw")
    if client.focus_name() == T["treat"]:
        fault("after the computers' turns the focus rests on %r" % T["treat"])
    table_focus("whole game")


main()
