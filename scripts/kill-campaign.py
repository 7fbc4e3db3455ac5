#!/usr/bin/env python3
"""Kills the autoplay bot at random moments and checks what the store kept.

Each round starts `zentharox autoplay --journal` on one preference store
(the bot goes on from what the store holds), waits a random time, sends
SIGKILL and then reads the store. The journal on standard output announces
every commit before it starts ({"pending":N,"writes":{...}}) and after it
ended ({"committed":N}), so the store must hold every write of each
committed step and, of the step under way, either all writes or none.

Printed figures: kills, lost writes of finished commits, unreadable stores
(SQLite cannot read the file, its integrity check fails, or the game moved it
aside as damaged), launches that did not start, and where the kills landed.
Exits non-zero when any of the first three is not zero.

  python3 scripts/kill-campaign.py --exe build/default/app/zentharox --kills 1000
"""
import argparse
import collections
import glob
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

SKILLS = ["novice", "average", "expert"]


def read_store(path):
    """The store's rows as {key: value}; raises on a store SQLite cannot read."""
    if not os.path.exists(path):
        return {}
    db = sqlite3.connect(path, timeout=5)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            raise sqlite3.DatabaseError("integrity check: " + check)
        rows = {}
        if not db.execute("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").fetchone():
            return rows  # killed before the table was made: the game starts such a file afresh
        for key, kind, ival, fval, sval in db.execute("SELECT key, kind, ival, fval, sval FROM prefs"):
            rows[key] = ival if kind == 0 else fval if kind == 1 else sval
        return rows
    finally:
        db.close()


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        try:
            return abs(float(a) - float(b)) <= 1e-6 * max(1.0, abs(float(a)))
        except (TypeError, ValueError):
            return False
    return a == b


def apply(state, writes):
    state = dict(state)
    for key, value in writes.items():
        if value is None:
            state.pop(key, None)
        else:
            state[key] = value
    return state


def equal_on(keys, a, b):
    return all((k in a) == (k in b) and (k not in a or same(a[k], b[k])) for k in keys)


def moment_of(writes):
    keys = list(writes)
    if any(k.startswith("PlayerIsPlayer") for k in keys):
        return "hero purchase"
    if "GameDay" in keys:
        return "daily reward claim"
    if any(k.startswith("BestScoreOf") or k.startswith("IsLevelUnlock") for k in keys):
        return "level complete"
    if "Level" in keys or "CurrentPlayerNo" in keys:
        return "fight (the level started)"
    if "Coins" in keys:
        return "coins paid"
    return "menu and fight"


class Child:
    """One autoplay run whose standard output is read as it comes."""

    def __init__(self, exe, store, seed, skill):
        self.lines = []
        self.proc = subprocess.Popen(
            [exe, "autoplay", "--levels", "1-30", "--seed", str(seed), "--skill", skill, "--prefs", store, "--journal"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.proc.stdout:
            self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))

    def kill_after(self, seconds):
        """True when the run ended by itself before the kill (its status is in self.status)."""
        time.sleep(seconds)
        finished = self.proc.poll() is not None
        if not finished:
            os.kill(self.proc.pid, signal.SIGKILL)
        self.status = self.proc.wait()
        self.reader.join(timeout=10)
        return finished


def journal(lines):
    """Committed write sets in order, and the pending one left open (or None)."""
    pending, committed, started = {}, [], False
    for line in lines:
        if line.startswith("autoplay: levels"):
            started = True
        if not line.startswith("{"):
            continue
        try:
            entry = json.loads(line)
        except ValueError:
            continue  # the last line may be cut by the kill
        if "pending" in entry:
            pending[entry["pending"]] = entry["writes"]
        elif "committed" in entry:
            committed.append(pending.pop(entry["committed"]))
    open_step = pending[max(pending)] if pending else None
    return committed, open_step, started


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", default="build/default/app/zentharox")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-delay", type=float, default=1.5, help="longest wait before a kill, in wall seconds")
    parser.add_argument("--dir", help="where the store lives (a fresh temporary folder by default)")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    folder = args.dir or tempfile.mkdtemp(prefix="zx-kill-")
    store = os.path.join(folder, "prefs.db")
    lost = unreadable = not_started = finished_runs = in_flight = early = 0
    moments = collections.Counter()
    started_at = time.time()
    for round_number in range(args.kills):
        try:
            before = read_store(store)
        except sqlite3.DatabaseError as e:
            print(f"round {round_number}: unreadable store before the run: {e}")
            unreadable += 1
            break
        child = Child(args.exe, store, args.seed + round_number, SKILLS[round_number % len(SKILLS)])
        delay = rng.uniform(0.02, args.max_delay)
        finished = child.kill_after(delay)
        committed, open_step, started = journal(child.lines)
        # A launch failed when the game ended by itself with an error (1 is a bot
        # that gave up on a level), or printed
        # nothing in 3 s (a sanitizer build starts slowly); a kill sooner may just beat its first line.
        if (finished and child.status not in (0, 1)) or (not started and delay >= 3):
            not_started += 1
            print(f"round {round_number}: the game did not start (status {child.status}): {child.lines[:3]}")
        elif not started:
            early += 1
        expected = before
        touched = set(before)
        for writes in committed:
            expected = apply(expected, writes)
            touched |= set(writes)
        alternative = apply(expected, open_step) if open_step else expected
        if open_step:
            touched |= set(open_step)
            in_flight += 1
        moments[moment_of(open_step or (committed[-1] if committed else {}))] += 1
        try:
            after = read_store(store)
        except sqlite3.DatabaseError as e:
            print(f"round {round_number}: unreadable store after the kill: {e}")
            unreadable += 1
            break
        if glob.glob(store + ".corrupt-*"):
            print(f"round {round_number}: the game moved the store aside as damaged")
            unreadable += 1
            break
        touched |= set(after)
        if not (equal_on(touched, after, expected) or equal_on(touched, after, alternative)):
            lost += 1
            diff = {k: (after.get(k), expected.get(k)) for k in touched if not same(after.get(k), expected.get(k))}
            print(f"round {round_number}: the store lost finished writes (kept, expected): {dict(list(diff.items())[:5])}")
        if finished:
            finished_runs += 1  # played all 30 levels before the kill: start over on a fresh store
            for path in glob.glob(store + "*"):
                os.remove(path)

    elapsed = time.time() - started_at
    print(f"kills: {args.kills} in {elapsed:.0f} s (store: {store})")
    print(f"lost writes of finished commits: {lost}")
    print(f"unreadable stores: {unreadable}")
    print(f"launches that did not start: {not_started} (killed before their first line: {early})")
    print(f"kills during a commit: {in_flight}; runs that ended before their kill: {finished_runs}")
    print("last commit before each kill: " + ", ".join(f"{k} {v}" for k, v in sorted(moments.items())))
    return 1 if lost or unreadable or not_started else 0


if __name__ == "__main__":
    sys.exit(main())
