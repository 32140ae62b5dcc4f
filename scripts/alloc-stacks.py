#!/usr/bin/env python3
"""Names the allocation stacks a benchmark wrote under QV_ALLOC_STACKS.

Prints the allocations grouped by the first frame in the project's own sources (the code that
asked for the memory, below the standard library and the allocator), then the most frequent
whole stacks. Usage: alloc-stacks.py STACKS_FILE [--groups N] [--stacks N] [--depth N] [--own]
"""
import argparse
import collections
import os
import re
import subprocess
import sys

# The project's own sources, in whichever checkout the program was built from.
PROJECT_SOURCE = re.compile(r"^(.*/)(src/(engine|platform|game|content|app)/.*)$")
ALLOCATOR_FRAMES = ("qv::bench::", "operator new", "btAlignedAlloc", "BulletAlloc")


def read_stacks(path):
    stacks = []
    with open(path) as f:
        header = f.readline().strip()
        for line in f:
            line = line.strip()
            if line.startswith("stack "):
                stacks.append((int(line.split()[1]), []))
            elif line and stacks:
                module, offset = line.rsplit(" ", 1)
                stacks[-1][1].append((module, int(offset, 16)))
    return header, stacks


def name_frames(stacks):
    """(module, offset) -> [(function, file:line), ...], the calls inlined at that place first,
    through addr2line, one call per module."""
    by_module = collections.defaultdict(set)
    for _, frames in stacks:
        for module, offset in frames:
            by_module[module].add(offset)
    names = {}
    for module, offsets in by_module.items():
        offsets = sorted(offsets)
        # A return address points after its call; one byte back is inside the call's line.
        args = ["addr2line", "-a", "-f", "-C", "-i", "-e", module] + [hex(max(o - 1, 0)) for o in offsets]
        try:
            lines = subprocess.run(args, capture_output=True, text=True, check=True).stdout.splitlines()
        except (OSError, subprocess.CalledProcessError):
            lines = []
        # Each address is echoed first, then a function and a place per inlined level.
        chains, current = [], None
        for line in lines:
            if line.startswith("0x") and current is not None and len(current) % 2 == 0:
                chains.append(current)
                current = []
            elif line.startswith("0x") and current is None:
                current = []
            else:
                current.append(line)
        if current is not None:
            chains.append(current)
        for i, offset in enumerate(offsets):
            chain = chains[i] if i < len(chains) else []
            frames = []
            for function, where in zip(chain[0::2], chain[1::2]):
                if where.startswith(os.sep):
                    where = os.path.normpath(where.split(" ")[0])
                frames.append((function, where))
            names[(module, offset)] = frames or [("??", os.path.basename(module))]
    return names


def short(function, where, width=100):
    function = function if len(function) <= width else function[: width - 3] + "..."
    own = PROJECT_SOURCE.match(where)
    if own:
        where = own.group(2)
    return f"{function}  [{where}]"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("stacks_file")
    parser.add_argument("--groups", type=int, default=40, help="groups to print")
    parser.add_argument("--stacks", type=int, default=15, help="whole stacks to print")
    parser.add_argument("--depth", type=int, default=8, help="frames shown of each stack")
    parser.add_argument("--own", action="store_true",
                        help="show only the project's own frames of each stack (deeper callers in fewer lines)")
    options = parser.parse_args()
    if not os.path.exists(options.stacks_file):
        sys.exit(f"alloc-stacks: no such file: {options.stacks_file}")

    header, stacks = read_stacks(options.stacks_file)
    names = name_frames(stacks)
    total = sum(count for count, _ in stacks)
    print(f"{header}; {len(stacks)} distinct stacks")

    def caller_frames(frames):
        named = [level for f in frames for level in names[f]]
        while named and (named[0][0] == "??" or named[0][0].startswith(ALLOCATOR_FRAMES)):
            named.pop(0)
        return named

    groups = collections.Counter()
    for count, frames in stacks:
        named = caller_frames(frames)
        own = next((n for n in named if PROJECT_SOURCE.match(n[1])), None)
        groups[short(*own) if own else "(outside the project's sources)"] += count
    print("\nby the first frame in src/:")
    for key, count in groups.most_common(options.groups):
        print(f"{count:9d} {100.0 * count / max(total, 1):5.1f}%  {key}")

    print("\nmost frequent stacks:")
    for count, frames in stacks[: options.stacks]:
        print(f"--- {count}")
        shown = caller_frames(frames)
        if options.own:
            shown = [n for n in shown if PROJECT_SOURCE.match(n[1])]
        for function, where in shown[: options.depth]:
            print("    " + short(function, where))


if __name__ == "__main__":
    main()
