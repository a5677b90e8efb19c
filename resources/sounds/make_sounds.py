#!/usr/bin/env python3
"""Synthesizes the four built-in alarm clips and encodes them to MP3 with the `lame` command.

Run from any folder; writes alarm1.mp3 .. alarm4.mp3 beside this script. The tones are our own:
plain sine bursts with short fades, one pattern per alarm so that they can be told apart.
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))

# (frequency in Hz, duration in s) steps; frequency 0 is silence.
PATTERNS = {
    1: [(880, 0.18), (0, 0.07), (660, 0.18), (0, 0.07)] * 3,             # cover open: two-tone
    2: [(523, 0.25), (659, 0.25), (784, 0.35), (0, 0.15)] * 2,           # paper empty: rising
    3: [(1200, 0.08), (0, 0.06)] * 10,                                   # head overheat: fast beeps
    4: [(440, 0.5), (0, 0.1), (330, 0.6), (0, 0.2)],                     # cutter error: low falling
}


def samples(pattern):
    out = []
    for freq, seconds in pattern:
        n = int(RATE * seconds)
        fade = min(n // 2, int(RATE * 0.01))
        for i in range(n):
            gain = min(1.0, i / fade if fade else 1.0, (n - 1 - i) / fade if fade else 1.0)
            value = 0.0 if freq == 0 else math.sin(2 * math.pi * freq * i / RATE) * 0.6 * gain
            out.append(int(value * 32767))
    return out


def main():
    for number, pattern in PATTERNS.items():
        data = samples(pattern)
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "tone.wav")
            with wave.open(wav, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(struct.pack("<%dh" % len(data), *data))
            out = os.path.join(HERE, "alarm%d.mp3" % number)
            # No tags (-t, no ID3 fields): the printer gets plain MPEG audio frames.
            subprocess.run(["lame", "--quiet", "-b", "32", "-m", "m", "--noreplaygain", "-t", wav, out], check=True)
            print(out, os.path.getsize(out))


if __name__ == "__main__":
    main()
