#!/usr/bin/env python3
"""Kills piloted headless runs with SIGKILL at random moments and checks the store after each.

Every run flies the Journey on one data folder until it is killed. After each kill the store must
pass SQLite's integrity check and no lifetime figure ("static:" integers) or gem count saved before
the run may be lower. A round whose distance never reached the lifetime total is counted as lost;
with --require-checkpoint (for a game that saves a round in flight every few seconds) a run that
lived past the checkpoint period and lost its round fails the harness.
"""
import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def read_store(path):
    """The store's integer values, and the integrity check's verdict."""
    if not os.path.exists(path):
        return {}, "ok"
    db = sqlite3.connect(path)
    try:
        verdict = "; ".join(row[0] for row in db.execute("PRAGMA integrity_check"))
        values = {key: value for key, kind, value in db.execute("SELECT key, type, value FROM kv") if kind == "int"}
    finally:
        db.close()
    return values, verdict


def lifetime(values):
    return {k: v for k, v in values.items() if k.startswith("static:") or k == "account:crystal_cnt"}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", default="build/release/quelvar")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--seed", type=int, default=None, help="seeds the kill moments and the runs")
    parser.add_argument("--min-seconds", type=float, default=0.3, help="earliest kill, wall-clock seconds")
    parser.add_argument("--max-seconds", type=float, default=4.0, help="latest kill, wall-clock seconds")
    parser.add_argument("--require-checkpoint", type=float, default=None, metavar="SECONDS",
                        help="fail when a run killed after this many wall-clock seconds lost its round in flight")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    data = tempfile.mkdtemp(prefix="qv_crash_")
    store = os.path.join(data, "quelvar.db")
    kills = corrupt = lowered = rounds_lost = ended = 0
    failures = []
    try:
        for run in range(args.runs):
            before, _ = read_store(store)
            delay = rng.uniform(args.min_seconds, args.max_seconds)
            child = subprocess.Popen(
                [args.binary, "--headless", "--autopilot", "--seed", str(rng.randrange(1 << 31)),
                 "--data-dir", data, "--seconds", "100000"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                child.wait(timeout=delay)
                ended += 1  # it ended on its own before the kill: a run, not a crash
            except subprocess.TimeoutExpired:
                child.send_signal(signal.SIGKILL)
                child.wait()
                kills += 1
            after, verdict = read_store(store)
            if verdict != "ok":
                corrupt += 1
                failures.append(f"run {run}: integrity check: {verdict}")
            down = {k: (before[k], after.get(k, 0)) for k in lifetime(before) if after.get(k, 0) < before[k]}
            if down:
                lowered += 1
                failures.append(f"run {run}: figures lower than before: {down}")
            round_started = after.get("static:round_cnt", 0) > before.get("static:round_cnt", 0)
            distance_kept = after.get("static:total_distance", 0) > before.get("static:total_distance", 0)
            if round_started and not distance_kept:
                rounds_lost += 1
                if args.require_checkpoint is not None and delay >= args.require_checkpoint:
                    failures.append(f"run {run}: killed after {delay:.2f} s, its round's distance was not saved")
        print(f"crash test: seed={seed} runs={args.runs} kills={kills} ended_on_their_own={ended} "
              f"corrupt_stores={corrupt} lowered_figures={lowered} rounds_lost={rounds_lost}")
        for failure in failures:
            print("  " + failure)
        return 1 if failures else 0
    finally:
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
