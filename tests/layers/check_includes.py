#!/usr/bin/env python3
"""Checks every #include "..." of the game's code against the order of its layers.

A library uses only those before it:

    engine < framework < story < scenes, volleyball < ads, engagement < content < app

and inside the engine:

    engine core < engine ui, engine io, engine net < engine render < engine (engine/engine.h)

Layers on one step (scenes and volleyball, say) do not use each other, and only the composition
root (app/) includes the umbrella engine/engine.h: the others include each facility's own header.
An include that runs up or sideways, or names a file outside the layers, is printed with its
place and the exit status is 1.

    tests/layers/check_includes.py [ROOT]    # ROOT: the repository (default: this file's)
"""

import pathlib
import re
import sys

# Each layer's step; a file may include its own layer and those on lower steps.
STEPS = {
    "engine core": 0,
    "engine ui": 1,
    "engine io": 1,
    "engine net": 1,
    "engine render": 2,
    "engine": 3,
    "framework": 4,
    "story": 5,
    "scenes": 6,
    "volleyball": 6,
    "ads": 7,
    "engagement": 7,
    "content": 8,
    "app": 9,
}

# engine/ subfolders and the engine layer each belongs to; files directly in engine/ are the
# core, except the instance itself.
ENGINE_FOLDERS = {
    "audio": "engine core",
    "physics": "engine core",
    "ui": "engine ui",
    "io": "engine io",
    "net": "engine net",
    "render": "engine render",
}
ENGINE_INSTANCE = {"engine.h", "engine.cpp"}

# The only layers that may include the engine instance's header.
UMBRELLA = "engine/engine.h"
UMBRELLA_USERS = {"engine", "app"}

TOP_FOLDERS = [name for name in STEPS if not name.startswith("engine")] + ["engine"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def layer_of(path):
    """The layer of a repository path ("engine/io/xml.h"), or None when it is in none."""
    parts = pathlib.PurePosixPath(path).parts
    if not parts or parts[0] not in TOP_FOLDERS:
        return None
    if parts[0] != "engine":
        return parts[0]
    if len(parts) == 2:
        return "engine" if parts[1] in ENGINE_INSTANCE else "engine core"
    return ENGINE_FOLDERS.get(parts[1])


def check(root):
    faults = []
    for top in TOP_FOLDERS:
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            relative = file.relative_to(root).as_posix()
            own = layer_of(relative)
            if own is None:
                faults.append(f"{relative}: in no layer (a new engine folder needs a place here)")
                continue
            for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                other = layer_of(target)
                where = f"{relative}:{number}: includes {target}"
                if other is None:
                    faults.append(f"{where}, which is in no layer")
                elif other != own and STEPS[other] >= STEPS[own]:
                    faults.append(f"{where} ({other}) from {own}, which may use only lower layers")
                elif target == UMBRELLA and own not in UMBRELLA_USERS:
                    faults.append(f"{where}: only app/ does; include the facility's own header")
    return faults


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    faults = check(root.resolve())
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layer order")
        return 1
    print("every include keeps the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
