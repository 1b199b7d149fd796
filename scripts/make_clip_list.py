#!/usr/bin/env python3
"""Writes the packaged clip list, content/resources/Sounds/clips.json, from the story's texts.

The recordings are not part of the game's files; the list stands for them (engine ClipCatalog).
Voice keys ("kd-" or "m-" and a number, quoted) are collected from the texts given, with short
ranges written as '"kd-16" to "kd-18"' filled in, and listed for every voiced language. Effect,
music and plain-named voice clips have no pattern of their own, so they are listed below as
read from where the texts play them. The car ride speaks through voice sets of its own, one
folder per language with its teacher's and the girl's lines by number, and has its own effects.

    scripts/make_clip_list.py STORY_TEXT... [--output content/resources/Sounds/clips.json]

The list is committed; nothing runs this at build or test time.
"""
import argparse
import json
import re
import sys

LANGUAGES = ["English", "Russian"]
FREQUENCY = 44100
VOICE_SECONDS = 2.0
EFFECT_SECONDS = 0.5
MUSIC_SECONDS = 60.0
# A range longer than this describes the numbering, not the keys used.
LONGEST_RANGE = 20

# Spoken through the voice channel by plain names: the difficulty prompt, the lift's passengers
# asking for their floors, the hotel porter naming the things on his trolley, and Ferlo's and
# Mama's lines at the pool.
PLAIN_VOICE = (["mp_add_1", "mp_add_2"] + [f"lift_floor_{n}" for n in (3, 5, 7, 9, 11)] +
               [f"thing_{name}" for name in
                ("towel", "cake", "flowers", "newspaper", "tea", "pillow", "soap")] +
               ["mk-1", "mh-1", "mh-2"])
# Played through the effects service, the voice channel and the audio facade by name.
EFFECTS = [
    "Button - Click",
    "Кнопка нажималка",
    "звук фотоаппарата",
    "фейерверки",
    "открываются шасси",
    "Машина едет",
    "тележка едет",
    "открывает книги, дает деньги",
    "Zvyk zaleta",
    "Открывается дверь лифта",
    "кнопка лифта",
    "lift_move",
    "lift_open",
    "lift_Close",
    "richanie",
    "zevanie",
    "walkFloor",
    "WalkSand",
    "walkBefJump",
    "вешалки",
    "Выбор рожка для мороженного",
    "насыпает мороженное",
    "украшение и крем для мороженного",
    "Делает замок из песка",
    "sealoop",
    "count",
    "rstg",
    "missball",
] + [f"{family}{n}" for family in ("gip", "del", "delw") for n in (1, 2, 3)]
MUSIC = ["music1", "music2", "music3", "music4"]

# The car ride's voice sets: the drive takes its teacher's lines by index (the highest used is
# 19) and the girl's action lines up to 5.
CAR_RIDE_LANGUAGES = ["English", "French", "Spanish", "Portuguese", "Russian"]
CAR_RIDE_TEACHER_LINES = 20
CAR_RIDE_GIRL_LINES = 6
# Its effects; the engine, the rain and the game sound loop, so they last longer.
CAR_RIDE_EFFECTS = [
    "button", "radio", "roof up", "roof down", "window up", "window down", "wiper", "horn",
    "hood up", "hood down", "star lost", "coin", "score", "horn bus", "horn mail",
    "horn police", "horn traveler", "horn racing",
]
CAR_RIDE_LOOPS = ["engine", "rain", "game sound"]
LOOP_SECONDS = 2.0

# The rate-me dialogue's voice line, one clip a language, named "rateme_" and the language.
RATE_ME_LANGUAGES = ["English", "Russian"]

KEY = re.compile(r'"(kd|m)-(\d+)"')
RANGE = re.compile(r'"(kd|m)-(\d+)" to "(kd|m)-(\d+)"')


# Named by scene data rather than by the texts: the ice-cream stand's ingredients, four of each
# kind, each spoken after the line that brings in its kind ("kd-86", "kd-91", "kd-96", "kd-101").
DATA_VOICE_KEYS = [("kd", first + i) for first in (87, 92, 97, 102) for i in range(4)]


def voice_keys(texts):
    keys = set(DATA_VOICE_KEYS)
    for text in texts:
        keys.update((prefix, int(number)) for prefix, number in KEY.findall(text))
        for prefix, first, last_prefix, last in RANGE.findall(text):
            first, last = int(first), int(last)
            if prefix == last_prefix and 0 < last - first <= LONGEST_RANGE:
                keys.update((prefix, n) for n in range(first, last + 1))
    order = {"kd": 0, "m": 1}
    return [f"{p}-{n}" for p, n in sorted(keys, key=lambda k: (order[k[0]], k[1]))]


def clip_list(keys):
    groups = [
        {"folder": f"Sounds/MultiLanguage/{language}", "length": VOICE_SECONDS,
         "frequency": FREQUENCY, "clips": keys + PLAIN_VOICE}
        for language in LANGUAGES
    ]
    groups.append({
        "folder": "Sounds/NonLanguage", "length": EFFECT_SECONDS, "frequency": FREQUENCY,
        "clips": EFFECTS + [{"name": name, "length": MUSIC_SECONDS} for name in MUSIC],
    })
    groups += [
        {"folder": f"Sounds/CarRide/{language}", "length": VOICE_SECONDS, "frequency": FREQUENCY,
         "clips": [f"teacher-{n}" for n in range(CAR_RIDE_TEACHER_LINES)]
         + [f"girl-{n}" for n in range(CAR_RIDE_GIRL_LINES)]}
        for language in CAR_RIDE_LANGUAGES
    ]
    groups.append({
        "folder": "Sounds/CarRide/Effects", "length": EFFECT_SECONDS, "frequency": FREQUENCY,
        "clips": CAR_RIDE_EFFECTS + [{"name": name, "length": LOOP_SECONDS}
                                     for name in CAR_RIDE_LOOPS],
    })
    groups.append({
        "folder": "RateMeModuleRes", "length": VOICE_SECONDS, "frequency": FREQUENCY,
        "clips": [f"rateme_{language}" for language in RATE_ME_LANGUAGES],
    })
    return {"groups": groups}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("texts", nargs="+", help="the story's text files")
    parser.add_argument("--output", help="where to write (standard output by default)")
    args = parser.parse_args()
    texts = []
    for path in args.texts:
        with open(path, encoding="utf-8") as f:
            texts.append(f.read())
    keys = voice_keys(texts)
    if not keys:
        sys.exit("no voice keys found in " + ", ".join(args.texts))
    text = json.dumps(clip_list(keys), ensure_ascii=False, indent=1) + "\n"
    if args.output:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
