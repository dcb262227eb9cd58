"""Music, sound effects and the actors' voices."""

from kit import wav
from kit.wav import BELL, PLUCK, REED, SOFT, hiss, mix, tone

REST = None
BEATS_PER_BAR = 4
MAJOR = (0, 7, 12, 16)
MINOR = (0, 7, 12, 15)

# A bar is its chord's root, its chord, and a melody note for each beat.
TOWN_BARS = [
    (48, MAJOR, (76, 79, 76, 72)), (45, MINOR, (72, 76, 69, REST)),
    (41, MAJOR, (69, 72, 77, 76)), (43, MAJOR, (74, REST, 67, 71)),
    (48, MAJOR, (72, 76, 79, 84)), (41, MAJOR, (81, 77, 72, REST)),
    (43, MAJOR, (79, 77, 74, 71)), (48, MAJOR, (72, REST, REST, 67)),
]
BATTLE_BARS = [
    (45, MINOR, (69, 69, 72, 76)), (45, MINOR, (74, 72, 69, REST)),
    (41, MAJOR, (69, 72, 77, 72)), (43, MAJOR, (74, 71, 67, 71)),
    (45, MINOR, (76, 76, 81, 76)), (41, MAJOR, (77, 76, 72, 69)),
    (43, MAJOR, (71, 74, 79, 74)), (40, MAJOR, (76, 71, 68, 71)),
]

VOICE_NOTES = {"hero": 57, "ember": 72, "ripple": 76, "sprout": 69}
# Each syllable of a call: semitones above the voice's note, and its slide.
CALLS = {"idle_01": ((0, 3), (4, 2)), "skill_01": ((2, 5), (7, 5), (12, -2)), "die": ((5, -3), (0, -9))}


def music(bars, beat, lead, has_drums):
    events = []
    for bar, (root, chord, melody) in enumerate(bars):
        events.append((bar * BEATS_PER_BAR * beat, tone(root, beat * BEATS_PER_BAR, SOFT, decay=2), 0.5))
        for step, note in enumerate(melody):
            start = (bar * BEATS_PER_BAR + step) * beat
            events.append((start + beat / 2, tone(root + 12 + chord[step], beat, PLUCK), 0.16))
            if note is not REST:
                events.append((start, tone(note, beat * 1.6, lead), 0.4))
            if has_drums:
                events.append((start, hiss(0.1, 0.6) if step % 2 else tone(45, 0.14, SOFT, slide=-18), 0.55))
    return mix(events, loop_seconds=len(bars) * BEATS_PER_BAR * beat)


def jingle(notes, step, timbre=BELL):
    return mix([(index * step, tone(note, step * 4, timbre), 1) for index, note in enumerate(notes)])


def call(note, syllables):
    return mix([(index * 0.16, tone(note + rise, 0.2, REED, decay=1.5, slide=slide), 1)
                for index, (rise, slide) in enumerate(syllables)])


def files():
    """The client looks for effects in the bundle "se", and for music in a bundle of its own name."""
    tracks = {
        "bgm_town/bgm_town": music(TOWN_BARS, beat=0.55, lead=BELL, has_drums=False),
        "bgm_battle/bgm_battle": music(BATTLE_BARS, beat=0.36, lead=REED, has_drums=True),
        "se/se_click": tone(84, 0.06, SOFT, slide=5),
        "se/se_confirm": jingle((79, 84), 0.07),
        "se/se_cancel": jingle((72, 67), 0.07, SOFT),
        "se/se_step": hiss(0.09, 0.08),
        "se/se_swing": hiss(0.25, 0.3, decay=5)[::-1],
        "se/se_hit": mix([(0, tone(50, 0.22, PLUCK, slide=-16), 1), (0, hiss(0.12, 0.5), 0.9)]),
        "se/se_spell": jingle((72, 76, 79, 83, 86, 91), 0.06),
        "se/se_victory": jingle((67, 72, 76, 79, 76, 84), 0.15, PLUCK),
        "se/se_fountain": hiss(2.0, 0.35, decay=0),
    }
    for actor, note in VOICE_NOTES.items():
        tracks.update({f"art/voices/vo_{actor}_{kind}": call(note, syllables) for kind, syllables in CALLS.items()})
    return {name + ".wav": wav.encode(samples) for name, samples in tracks.items()}
