#!/usr/bin/env python3
"""Checks every #include "..." of the game's code against the order of its layers.

A library uses only those before it:

    engine < framework < story, ads < scenes, volleyball, engagement < content < app

inside the engine:

    engine core < engine ui, engine io, engine net < engine render < engine (engine/engine.h)

and inside advertising:

    ads sdk < ads mediation < ads adapters, ads edition, ads test provider < ads interop
        < ads placement < ads (ads/ads_startup.h, the composition hook)

Layers on one step (scenes and volleyball, say) do not use each other, and the story side
(story, scenes, volleyball) and the advertising side (ads, engagement) never use each other:
story code reaches advertising only through the framework's ads facade. Only the composition
root (app/) includes the umbrella engine/engine.h: the others include each facility's own header.
The engine's kept answers are its own: outside engine/, no file includes the counts of changes
they rest on (engine/objects/change_counts.h), the kept blocks or the kept-answer helper
(engine/memory/kept_*) or a facility's kept state (engine/**/*_kept.h); game code asks the
engine instead (engine/objects/layout_mark.h, engine/objects/gathered.h). An include that runs
up or sideways, names a file outside the layers or reaches the engine's kept answers from
outside it is printed with its place and the exit status is 1.

    tests/layers/check_includes.py [ROOT]    # ROOT: the repository (default: this file's)
"""

import pathlib
import re
import sys

# The layers each layer may use besides itself.
ENGINE_LAYERS = {"engine core", "engine ui", "engine io", "engine net", "engine render", "engine"}
ADS_LAYERS = {
    "ads sdk",
    "ads mediation",
    "ads adapters",
    "ads edition",
    "ads test provider",
    "ads interop",
    "ads placement",
    "ads",
}
BELOW_ADS = ENGINE_LAYERS | {"framework"}
USES = {
    "engine core": set(),
    "engine ui": {"engine core"},
    "engine io": {"engine core"},
    "engine net": {"engine core"},
    "engine render": {"engine core", "engine ui", "engine io", "engine net"},
    "engine": {"engine core", "engine ui", "engine io", "engine net", "engine render"},
    "framework": ENGINE_LAYERS,
    "story": ENGINE_LAYERS | {"framework"},
    # The phone's SDK ports and the device's orientation monitor; then the mediation core;
    # then, side by side, the network adapters, the edition's ad layer and the test provider;
    # then the wrapper over the framework's facade; then the per-scene placement.
    "ads sdk": BELOW_ADS,
    "ads mediation": BELOW_ADS | {"ads sdk"},
    "ads adapters": BELOW_ADS | {"ads sdk", "ads mediation"},
    "ads edition": BELOW_ADS | {"ads sdk", "ads mediation"},
    "ads test provider": BELOW_ADS | {"ads sdk", "ads mediation"},
    "ads interop": BELOW_ADS | ADS_LAYERS - {"ads interop", "ads placement", "ads"},
    "ads placement": BELOW_ADS | ADS_LAYERS - {"ads placement", "ads"},
    "ads": BELOW_ADS | ADS_LAYERS - {"ads"},
    "scenes": ENGINE_LAYERS | {"framework", "story"},
    "volleyball": ENGINE_LAYERS | {"framework", "story"},
    "engagement": ENGINE_LAYERS | {"framework"} | ADS_LAYERS - {"ads"},
    "content": ENGINE_LAYERS
    | ADS_LAYERS - {"ads"}
    | {"framework", "story", "scenes", "volleyball", "engagement"},
}
USES["app"] = ENGINE_LAYERS | set(USES) - {"app"}

# engine/ subfolders and the engine layer each belongs to; files directly in engine/ are the
# core, except the instance itself.
ENGINE_FOLDERS = {
    "objects": "engine core",
    "animation": "engine core",
    "time": "engine core",
    "memory": "engine core",
    "math": "engine core",
    "audio": "engine core",
    "device": "engine core",
    "physics": "engine core",
    "ui": "engine ui",
    "io": "engine io",
    "net": "engine net",
    "render": "engine render",
}
ENGINE_INSTANCE = {"engine.h", "engine.cpp"}

# ads/ subfolders and the ads layer each belongs to; of the files directly in ads/, only the
# composition hook has a place.
ADS_FOLDERS = {
    "sdk": "ads sdk",
    "mediation": "ads mediation",
    "adapters": "ads adapters",
    "edition": "ads edition",
    "test_provider": "ads test provider",
    "interop": "ads interop",
    "placement": "ads placement",
}
ADS_HOOK = {"ads_startup.h", "ads_startup.cpp"}

# The only layers that may include the engine instance's header.
UMBRELLA = "engine/engine.h"
UMBRELLA_USERS = {"engine", "app"}

# The engine's kept answers and what they rest on, which only engine/ includes.
KEPT_INSIDE = re.compile(r"^engine/(objects/change_counts\.h|memory/kept_[^/]*|.*_kept\.h)$")

TOP_FOLDERS = [name for name in USES if not name.startswith(("engine", "ads "))] + ["engine"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def layer_of(path):
    """The layer of a repository path ("engine/io/xml.h"), or None when it is in none."""
    parts = pathlib.PurePosixPath(path).parts
    if not parts or parts[0] not in TOP_FOLDERS:
        return None
    if parts[0] == "ads":
        if len(parts) == 2:
            return "ads" if parts[1] in ADS_HOOK else None
        return ADS_FOLDERS.get(parts[1])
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
                faults.append(
                    f"{relative}: in no layer (a new engine or ads folder needs a place here)"
                )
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
                elif other != own and other not in USES[own]:
                    faults.append(f"{where} ({other}) from {own}, which may not use it")
                elif target == UMBRELLA and own not in UMBRELLA_USERS:
                    faults.append(f"{where}: only app/ does; include the facility's own header")
                elif KEPT_INSIDE.match(target) and own not in ENGINE_LAYERS:
                    faults.append(f"{where}: the engine's kept answers are its own; ask the engine")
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
