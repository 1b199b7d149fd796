#!/usr/bin/env python3
"""Writes a sine tone as a 16-bit PCM WAV file: the project's own stand-in for a recording.

The product's recordings are not part of the game's files. One clip is packaged with a tone of
this project's making, so that a headless scripted run can hear a packaged recording in the
frame's mix (`expect-heard`): the map's level tap, "Кнопка нажималка", a short beep that fades
in and out. It was written with

    scripts/make_tone.py "content/resources/Sounds/NonLanguage/Кнопка нажималка.wav"

and is committed; nothing runs this at build or test time. The other options make other tones:

    scripts/make_tone.py OUT.wav [--hertz 880] [--seconds 0.12] [--level 0.5] [--rate 22050]
"""
import argparse
import math
import struct
import wave


def tone(hertz, seconds, level, rate, fade_seconds):
    """The tone's samples as 16-bit integers, faded in and out so that it does not click."""
    frames = round(seconds * rate)
    fade = max(1, round(fade_seconds * rate))
    samples = []
    for i in range(frames):
        envelope = min(1.0, i / fade, (frames - 1 - i) / fade)
        value = level * envelope * math.sin(2 * math.pi * hertz * i / rate)
        samples.append(round(value * 32767))
    return samples


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--hertz", type=float, default=880)
    parser.add_argument("--seconds", type=float, default=0.12)
    parser.add_argument("--level", type=float, default=0.5, help="the peak, 0 to 1")
    parser.add_argument("--rate", type=int, default=22050, help="samples a second")
    parser.add_argument("--fade", type=float, default=0.01, help="seconds in and out")
    args = parser.parse_args()
    samples = tone(args.hertz, args.seconds, args.level, args.rate, args.fade)
    with wave.open(args.output, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(args.rate)
        out.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    main()
