#!/usr/bin/env python3
"""Kills the runner with SIGKILL at random moments while it keeps progress in a store file, and
checks after every kill that the file still loads whole and how much play was lost.

    scripts/store-torture.py [--kills N] [--escape build/escape] [--seed S]

Two kinds of play take turns. "play" writes the time into the store and runs a frame every few
milliseconds, as a game does; the store saves at most once a second, so the loss after a kill is
the play between the last save and the kill. "saves" changes the store and loads a scene on every line, and
each scene change saves at once, so most kills land in the middle of a save. After each kill a
fresh runner opens the file: any STORE: line (a damaged or unreadable save) is a failure, as is a
leftover file beside the save or its previous copy.
"""
import argparse
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def runner_command(escape, store):
    return [escape, "run", "--content", os.path.join(ROOT, "content"), "--scene", "DemoScene",
            "--store", store]


def play_until_killed(escape, store, kind, seconds, start):
    child = subprocess.Popen(runner_command(escape, store), stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    stop = time.monotonic() + seconds
    first_ms = int((time.monotonic() - start) * 1000)
    line = 0
    while time.monotonic() < stop:
        now_ms = int((time.monotonic() - start) * 1000)
        if kind == "play":
            text = f"store set KEY_T {now_ms}\nframes 1\n"
        else:
            line += 1
            text = f"store set KEY_T {now_ms}\nstore set KEY_N {line}\nload DemoScene\n"
        child.stdin.write(text.encode())
        child.stdin.flush()
        time.sleep(0.004 if kind == "play" else 0.0005)
    killed_ms = int((time.monotonic() - start) * 1000)
    child.send_signal(signal.SIGKILL)
    child.wait()
    try:
        child.stdin.close()
    except BrokenPipeError:
        pass
    return first_ms, killed_ms


def reopen(escape, store):
    """The stored KEY_T and every STORE: line a fresh start reports."""
    done = subprocess.run(runner_command(escape, store), input=b"store get KEY_T\n",
                          capture_output=True, timeout=30)
    reports = [l for l in done.stderr.decode().splitlines() if l.startswith("STORE:")]
    answer = done.stdout.decode().strip()
    return (int(answer) if answer.lstrip("-").isdigit() else None), reports


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--escape", default=os.path.join(ROOT, "build", "escape"))
    parser.add_argument("--seed", type=int, default=random.randrange(1 << 30))
    args = parser.parse_args()
    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="store-torture-")
    store = os.path.join(folder, "progress.store")
    start = time.monotonic()
    failures, losses, storm_kills = [], [], 0
    for kill in range(args.kills):
        kind = "play" if kill % 3 else "saves"
        seconds = rng.uniform(0.05, 2.5) if kind == "play" else rng.uniform(0.05, 0.6)
        first_ms, killed_ms = play_until_killed(args.escape, store, kind, seconds, start)
        stored, reports = reopen(args.escape, store)
        extra = sorted(set(os.listdir(folder)) - {"progress.store", "progress.store.previous"})
        if reports or extra or stored is None:
            failures.append(f"kill {kill} ({kind}): {reports} {extra} stored={stored}")
            for name in extra:
                os.remove(os.path.join(folder, name))
        elif kind == "play":
            # Play before this run's first frame was not this run's to lose.
            losses.append((killed_ms - max(stored, first_ms)) / 1000)
        else:
            storm_kills += 1
    losses.sort()
    print(f"seed {args.seed}: {args.kills} kills, {storm_kills} in save storms and "
          f"{len(losses)} in play that reopened cleanly")
    if losses:
        print(f"lost in play: median {losses[len(losses) // 2]:.3f} s, "
              f"95th percentile {losses[int(len(losses) * 0.95)]:.3f} s, max {losses[-1]:.3f} s")
    print(f"unreadable or reported saves: {len(failures)}")
    for failure in failures:
        print("  " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
