"""A small synthesiser over lists of samples from -1 to 1, and their WAV form."""

import functools
import io
import math
import random
import struct
import wave

RATE = 22050
PEAK = 0.8
EDGE_SECONDS = 0.006  # every sound fades in and out this quickly, or it would click

# Timbres: the strength of each harmonic.
BELL = (1.0, 0.0, 0.25, 0.1)
PLUCK = (1.0, 0.5, 0.25)
SOFT = (1.0, 0.15)
REED = (1.0, 0.6, 0.45, 0.2)


def frequency(note):
    """Of a MIDI note number: 60 is middle C."""
    return 440 * 2 ** ((note - 69) / 12)


def _shaped(samples, decay):
    count, edge = len(samples), EDGE_SECONDS * RATE
    return [sample * math.exp(-decay * i / count) * min(1, i / edge, (count - i) / edge)
            for i, sample in enumerate(samples)]


@functools.cache
def tone(note, seconds, timbre=PLUCK, decay=4.0, slide=0.0):
    """A note that dies away and glides by `slide` semitones."""
    count = int(seconds * RATE)
    samples, phase = [], 0.0
    for i in range(count):
        phase += math.tau * frequency(note + slide * i / count) / RATE
        samples.append(sum(strength * math.sin(phase * (n + 1)) for n, strength in enumerate(timbre)))
    return _shaped(samples, decay)


@functools.cache
def hiss(seconds, brightness, decay=4.0):
    """Noise, from a rumble at brightness 0.02 to white at 1."""
    dice = random.Random(1)
    samples, level = [], 0.0
    for _ in range(int(seconds * RATE)):
        level += (dice.uniform(-1, 1) - level) * brightness
        samples.append(level / math.sqrt(brightness))
    return _shaped(samples, decay)


def mix(events, loop_seconds=None):
    """Adds up (start seconds, samples, volume) events. In a loop, what rings past the end is heard at the start."""
    natural_length = max(int(start * RATE) + len(samples) for start, samples, _ in events)
    track = [0.0] * (int(loop_seconds * RATE) if loop_seconds else natural_length)
    length = len(track)
    for start, samples, volume in events:
        for i, sample in enumerate(samples, int(start * RATE)):
            track[i % length] += sample * volume
    return track


def encode(samples):
    """Mono, 16 bits, brought to a common loudness."""
    gain = PEAK * 32767 / max(map(abs, samples))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))
    return file.getvalue()
