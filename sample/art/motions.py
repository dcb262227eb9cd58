"""The actors' clips.

A motion maps its progress, 0 to 1, to a pose: (pitch, yaw, roll) degrees by bone, and for the whole body "shift" (in
hip heights) and "size". A positive pitch swings a hanging limb backward and leans the chest forward.
"""

import math

from kit.model import Clip
from kit.vectors import ORIGIN, add, euler, mix, smoothstep, times
from rig import CHEST

KEYS_PER_SECOND = 24

STAND = {"ArmL": (0, 0, -12), "ArmR": (0, 0, 12), "ForearmL": (-12, 0, 0), "ForearmR": (-12, 0, 0), "size": (1, 1, 1)}
CROUCH = {"shift": (0, -0.17, 0), CHEST: (22, 0, 0), "ThighL": (-38, 0, 0), "ThighR": (-38, 0, 0),
          "ShinL": (68, 0, 0), "ShinR": (68, 0, 0), "ArmL": (30, 0, -20), "ArmR": (30, 0, 20)}
CHEER = {CHEST: (-8, 0, 0), "Head": (-12, 0, 0), "ArmL": (0, 0, -135), "ArmR": (0, 0, 135), "Tail": (25, 0, 0)}
LEAP = {**CHEER, "shift": (0, 0.6, 0), "ShinL": (50, 0, 0), "ShinR": (30, 0, 0)}
WIND_UP = {CHEST: (-8, 35, 0), "ArmR": (-150, 0, -20), "ForearmR": (-40, 0, 0), "ThighR": (15, 0, 0)}
STRIKE = {"shift": (0, -0.08, 0.45), CHEST: (22, -30, 0), "ArmR": (-70, 0, 0), "ArmL": (40, 0, -20),
          "ThighR": (-45, 0, 0), "ShinR": (40, 0, 0), "ThighL": (28, 0, 0), "Tail": (30, 0, 0)}
KICK = {"shift": (0, 0.1, 0.35), CHEST: (-18, 0, 0), "ThighR": (-95, 0, 0), "ArmL": (0, 0, -60), "ArmR": (0, 0, 60)}
CAST = {"shift": (0, 0, 0.1), CHEST: (10, 0, 0), "ArmL": (-90, 0, 0), "ArmR": (-90, 0, 0), "ThighL": (14, 0, 0)}
FLINCH = {"shift": (0, 0, -0.2), CHEST: (-24, 0, 0), "Head": (-18, 0, 0), "ArmL": (-35, 0, -35), "ArmR": (-35, 0, 35)}
FALLEN = {"Hips": (-88, 0, 0), "shift": (0, -0.68, -0.5), "Head": (15, 25, 0), "ArmL": (0, 0, -65),
          "ArmR": (0, 0, 65), "Tail": (80, 0, 0)}
REACH = {**CROUCH, CHEST: (50, 0, 0), "ArmR": (-85, 0, 0)}
HOLD_OUT = {"ArmL": (-40, 25, 0), "ArmR": (-40, -25, 0), "ForearmL": (-45, 0, 0), "ForearmR": (-45, 0, 0)}
TINY = {**CROUCH, "size": (0.05, 0.05, 0.05)}


def through(*poses):
    """The motion that eases through the poses at even intervals."""
    def motion(progress):
        place = progress * (len(poses) - 1)
        index = min(int(place), len(poses) - 2)
        before, after = {**STAND, **poses[index]}, {**STAND, **poses[index + 1]}
        share = smoothstep(0, 1, place - index)
        return {key: mix(before.get(key, ORIGIN), after.get(key, ORIGIN), share) for key in {**before, **after}}

    return motion


def idle(progress):
    breath = math.sin(progress * math.tau)
    return {CHEST: (2 * breath, 0, 0), "Head": (-2 * breath, 0, 0), "Tail": (0, 18 * breath, 0),
            "ArmL": (0, 0, -12 - 2 * breath), "ArmR": (0, 0, 12 + 2 * breath)}


def run(progress):
    angle = progress * math.tau
    stride = math.sin(angle)
    pose = {"shift": (0, 0.07 * stride * stride - 0.04, 0), CHEST: (10, 9 * stride, 0), "Head": (-7, -6 * stride, 0),
            "Tail": (10, 20 * stride, 0)}
    for side, sign in (("L", -1), ("R", 1)):
        pose["Thigh" + side] = (-8 - 42 * sign * stride, 0, 0)
        pose["Shin" + side] = (42 + 36 * sign * math.cos(angle + 0.7), 0, 0)
        pose["Arm" + side] = (45 * sign * stride, 0, 12 * sign)
        pose["Forearm" + side] = (-70, 0, 0)
    return pose


def wave(progress):
    swing = math.sin(progress * math.tau)
    return {"ArmR": (0, 0, 120), "ForearmR": (0, 0, 20 + 28 * swing), "Head": (0, 0, 6), "Tail": (0, 25 * swing, 0)}


def spin(progress):
    return {**through({}, CROUCH, LEAP, CROUCH, {})(progress), "Hips": (0, 360 * smoothstep(0.25, 0.75, progress), 0)}


# By the suffix of the clip's name: seconds and motion. A kind of animation without a clip falls back to the first.
MOTIONS = {
    "Idle_01": (2.0, idle),
    "Idle_02": (3.0, through({}, {"Head": (0, 40, 0)}, {"Head": (0, -40, 0)}, {})),
    "Idle_Spe_01": (2.0, through({}, CHEER, CHEER, {})),
    "Born_01": (1.2, through(TINY, LEAP, CROUCH, {})),
    "Born_02": (1.0, through({**LEAP, "shift": (0, 4, 0)}, CROUCH, {})),
    "Run_01": (0.66, run),
    "Dash_01": (0.4, through({}, STRIKE, {})),
    "DashBack_01": (0.4, through({}, {**FLINCH, "shift": (0, 0.3, -0.3)}, {})),
    "Atk_01": (0.8, through({}, WIND_UP, STRIKE, {})),
    "Atk_02": (0.8, through({}, CROUCH, KICK, {})),
    "Atk_Spe_01": (1.4, through({}, CROUCH, LEAP, STRIKE, STRIKE, {})),
    "Prepare_01": (0.5, through({}, CROUCH)),
    "Skill_01": (1.4, through({}, CHEER, CAST, CAST, {})),
    "Skill_02": (1.4, spin),
    "Skill_03": (1.6, through({}, WIND_UP, STRIKE, CROUCH, KICK, {})),
    "Hurt_01": (0.5, through({}, FLINCH, {})),
    "Won_01": (1.4, through({}, CROUCH, LEAP, CHEER)),
    "Death_01": (1.5, through({}, FLINCH, FALLEN, FALLEN)),
    "Wave_01": (0.7, wave),
    "Show_01": (1.4, spin),
    "Collect_01": (1.2, through(CROUCH, REACH, CROUCH)),
    "Fall_01": (1.8, through({}, FALLEN, FALLEN, CROUCH, {})),
    "Fishing_01": (1.0, through({}, WIND_UP, HOLD_OUT)),
    "Fishing_02": (2.0, through(HOLD_OUT, {**HOLD_OUT, CHEST: (5, 0, 0)}, HOLD_OUT)),
}
LOOPS = {"Idle_01", "Idle_02", "Run_01", "Wave_01", "Collect_01", "Fishing_02"}


def clips(rig):
    return [_clip(rig, suffix, *entry) for suffix, entry in MOTIONS.items()]


def _clip(rig, suffix, seconds, motion):
    """Every clip keys every bone, so that it fully covers the clips on lower layers."""
    steps = round(seconds * KEYS_PER_SECOND)
    poses = [{**STAND, **motion(step / steps)} for step in range(steps + 1)]
    bones = [bone for bone, node in rig.nodes.items() if node.is_bone]
    tracks = {(bone, "rotation"): [euler(*pose.get(bone, ORIGIN)) for pose in poses] for bone in bones}
    hips = rig.nodes["Hips"].position
    tracks["Hips", "translation"] = [add(hips, times(pose.get("shift", ORIGIN), hips[1])) for pose in poses]
    tracks["Root", "scale"] = [pose["size"] for pose in poses]
    key_times = [seconds * step / steps for step in range(steps + 1)]
    return Clip(f"Ani_{rig.root.name}_{suffix}", key_times, tracks, loops=suffix in LOOPS)
