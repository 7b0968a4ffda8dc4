#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes each one-place fault of tools/mutants/mutants.txt in a copy of the
source, builds it and runs the tests named to catch it.

The copy lives in BUILD_DIR/src and is built in BUILD_DIR/build, with ccache,
without debug information (so that the cache does not depend on the folder).
The copy is brought up to date with the working tree first (only files whose
content changed are written, so the build stays incremental), the tree is
built once and the named tests must pass on it; then each fault in turn is
written into its file, the file's target rebuilt, the tests run, and the file
written back as it was.

Fails when a fault's text does not occur exactly once in its file (the list
has rotted), when a fault does not build, when the unchanged tree fails the
named tests, or when any fault survives its tests.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
KEYS = {"file", "find", "replace", "target", "tests", "what"}


@dataclass
class Mutant:
    name: str
    line: int
    values: dict = field(default_factory=dict)

    def __getattr__(self, key):
        if key in KEYS:
            return self.values.get(key, "")
        raise AttributeError(key)


def read_list(path):
    """Blocks of `[name]` then `key = value` lines; a line `  | text` goes on
    the value before it after a line break; `#` starts a comment line."""
    mutants = []
    last_key = None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip("\n")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line.startswith("["):
            name = line.strip()[1:-1]
            if not re.fullmatch(r"[a-z0-9-]+", name) or any(m.name == name for m in mutants):
                sys.exit(f"{path}:{number}: a fault needs a new name of a-z, 0-9 and -: {line}")
            mutants.append(Mutant(name, number))
            last_key = None
            continue
        if not mutants:
            sys.exit(f"{path}:{number}: a line before the first [name]")
        if line.startswith("  | ") or line == "  |":
            if last_key is None:
                sys.exit(f"{path}:{number}: a continued line with no value before it")
            mutants[-1].values[last_key] += "\n" + line[4:]
            continue
        key, sep, value = line.partition(" = ")
        if not sep or key not in KEYS:
            sys.exit(f"{path}:{number}: expected one of {sorted(KEYS)} = value: {line}")
        mutants[-1].values[key] = value
        last_key = key
    for m in mutants:
        missing = sorted(k for k in KEYS if not m.values.get(k))
        if missing:
            sys.exit(f"{path}:{m.line}: [{m.name}] lacks {', '.join(missing)}")
    return mutants


def check_texts(mutants, tree):
    """Every fault's text occurs exactly once in its file: else the list has rotted."""
    rotten = []
    for m in mutants:
        source = tree / m.file
        if not source.is_file():
            rotten.append(f"[{m.name}] {m.file}: no such file")
            continue
        count = source.read_text(encoding="utf-8").count(m.find)
        if count != 1:
            rotten.append(f"[{m.name}] {m.file}: the text occurs {count} times, not once: {m.find!r}")
    return rotten


def source_files():
    """The working tree's files as git sees them (tracked, and new ones not ignored)."""
    listed = subprocess.run(
        ["git", "-C", str(ROOT), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        check=True, capture_output=True).stdout.decode().split("\0")
    return [f for f in listed if f and (ROOT / f).is_file()]


def sync_copy(src):
    """Brings the copy up to date, writing only what differs, removing what went."""
    wanted = set(source_files())
    for rel in wanted:
        there = src / rel
        here = ROOT / rel
        if there.is_file() and there.read_bytes() == here.read_bytes():
            continue
        there.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(here, there)
    for path in sorted(src.rglob("*"), reverse=True):
        rel = path.relative_to(src).as_posix()
        if path.is_file() and rel not in wanted:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def run(command, log, **kwargs):
    with open(log, "w", encoding="utf-8") as out:
        return subprocess.run(command, stdout=out, stderr=subprocess.STDOUT, **kwargs).returncode


def failed_tests(log):
    text = Path(log).read_text(encoding="utf-8", errors="replace")
    _, _, failed = text.partition("The following tests FAILED:")
    names = re.findall(r"^\s*\d+ - (\S+) \(", failed, re.MULTILINE)
    return names or ["(the tests did not run: see " + str(log) + ")"]


def ctest(build, regex, log, jobs, timeout):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return run(["ctest", "-R", regex, "-j", str(jobs), "--no-tests=error", "--timeout", str(timeout),
                "--output-on-failure"], log, cwd=build, env=env)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", default=str(ROOT / "tools/mutants/mutants.txt"))
    parser.add_argument("--build-dir", default=str(ROOT / "build-mutants"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--timeout", type=int, default=600, help="seconds a test may run")
    parser.add_argument("--only", action="append", default=[], help="run only this fault (repeatable)")
    parser.add_argument("--check", action="store_true", help="only check that every text matches")
    args = parser.parse_args()

    mutants = read_list(Path(args.list))
    rotten = check_texts(mutants, ROOT)
    if rotten:
        print("mutants: the list no longer matches the code:\n  " + "\n  ".join(rotten))
        return 1
    if args.only:
        unknown = set(args.only) - {m.name for m in mutants}
        if unknown:
            print("mutants: no such fault: " + ", ".join(sorted(unknown)))
            return 1
        mutants = [m for m in mutants if m.name in args.only]
    print(f"mutants: {len(mutants)} faults, every text found once")
    if args.check:
        return 0

    base = Path(args.build_dir).resolve()
    src, build, logs = base / "src", base / "build", base / "logs"
    src.mkdir(parents=True, exist_ok=True)
    if logs.exists():
        shutil.rmtree(logs)
    logs.mkdir()
    sync_copy(src)
    os.environ.setdefault("CCACHE_BASEDIR", str(ROOT.parent))
    started = time.monotonic()
    configure = ["cmake", "-S", str(src), "-B", str(build), "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG", "-DNIBBLE_WERROR=ON",
                 f"-DNIBBLE_FONT_DIR={ROOT / '.deps/caprasimo'}"]
    if shutil.which("ccache"):
        configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    if run(configure, logs / "configure.log") != 0:
        print(f"mutants: cmake failed, see {logs / 'configure.log'}")
        return 1
    targets = sorted({m.target for m in mutants})
    print(f"mutants: building {' '.join(targets)} in {build}", flush=True)
    if run(["cmake", "--build", str(build), "-j", str(args.jobs), "--target", *targets],
           logs / "build.log") != 0:
        print(f"mutants: the unchanged tree does not build, see {logs / 'build.log'}")
        return 1
    # One ctest a regular expression: ctest's own cannot hold many groups.
    for number, regex in enumerate(sorted({m.tests for m in mutants})):
        log = logs / f"baseline-{number}.log"
        if ctest(build, regex, log, args.jobs, args.timeout) != 0:
            print(f"mutants: the unchanged tree fails the tests of {regex}: "
                  + ", ".join(failed_tests(log)))
            return 1
    print(f"mutants: the unchanged tree passes every named test "
          f"({time.monotonic() - started:.0f} s so far)", flush=True)

    results = []
    for m in mutants:
        path = src / m.file
        original = path.read_bytes()
        text = original.decode("utf-8")
        began = time.monotonic()
        try:
            path.write_text(text.replace(m.find, m.replace, 1), encoding="utf-8")
            if run(["cmake", "--build", str(build), "-j", str(args.jobs), "--target", m.target],
                   logs / f"{m.name}.build.log") != 0:
                outcome, by = "DID NOT BUILD", [str(logs / f"{m.name}.build.log")]
            elif ctest(build, m.tests, logs / f"{m.name}.test.log", args.jobs, args.timeout) != 0:
                outcome, by = "caught", failed_tests(logs / f"{m.name}.test.log")
            else:
                outcome, by = "SURVIVED", []
        finally:
            path.write_bytes(original)
        seconds = time.monotonic() - began
        results.append((m, outcome, by))
        print(f"{outcome:>13}  {m.name}  ({seconds:.0f} s)" + (f"  by {', '.join(by)}" if by else ""),
              flush=True)

    # The copy back as the working tree has it, built, so the next run starts from there.
    run(["cmake", "--build", str(build), "-j", str(args.jobs), "--target", *targets],
        logs / "rebuild.log")
    bad = [r for r in results if r[1] != "caught"]
    total = time.monotonic() - started
    print(f"mutants: {len(results) - len(bad)} of {len(results)} faults caught in {total / 60:.1f} min")
    if bad:
        print("mutants: FAILED: " + ", ".join(f"{m.name} {outcome.lower()}" for m, outcome, _ in bad))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
