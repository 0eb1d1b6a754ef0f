#!/usr/bin/env python3
"""Works out the keys of the gaits in assets/Motion/gaits.txt from the standard body's legs, so that a planted foot
goes back at the pace of the travel. Change a gait's numbers below, then:

    tools/gait_keys.py > assets/Motion/gaits.txt

Angles follow the rig: x + swings a thigh back, bends a knee and points the toes down; z + lowers the left arm and
takes the left thigh in toward the middle.
A pass is two steps and starts as the left heel meets the ground. Distances are metres in the body's space, y up and
z forward, with the hip joint at z 0.
"""
import math
from dataclasses import dataclass
from typing import Callable

THIGH, SHIN = 0.38, 0.395  # Hip to knee, knee to ankle.
ANKLE = 0.075  # The ankle's height over a flat foot.
HIPS_AT_REST = 0.85
TOE = (0.12, -0.075)  # From the ankle to the ball of the foot, (z, y).
REACH_LIMIT = 0.999  # Of the whole leg: a knee never locks quite straight.
SAMPLES = 480  # For smoothing the hips' height.
UPPER_BODY_KEYS = 8


def pitch(z, y, radians):
    """Turns (z, y) about x: + takes y toward z, as a toe points down."""
    c, s = math.cos(radians), math.sin(radians)
    return (y * s + z * c, y * c - z * s)


def ease(u):
    return u * u * (3 - 2 * u)


def leg_angles(dz, dy, spread=0.0):
    """The thigh's and knee's turns about x, in radians, that put the ankle at (dz, dy) from the hip joint. A thigh
    spread out by `spread` radians, under a shin brought back upright, reaches that much less far down and ahead."""
    thigh = THIGH * math.cos(spread)
    reach = min(math.hypot(dz, dy), (thigh + SHIN) * REACH_LIMIT)
    knee = math.pi - math.acos((thigh**2 + SHIN**2 - reach**2) / (2 * thigh * SHIN))
    toward = math.atan2(dz, -dy)
    knee_ahead = math.acos((thigh**2 + reach**2 - SHIN**2) / (2 * thigh * reach))
    return -(toward + knee_ahead), knee


@dataclass
class Gait:
    name: str
    speed: float  # Metres a second.
    seconds: float  # One pass: two steps.
    flat: float  # The share of a pass that a foot stands flat.
    roll: float  # The share after that in which it rolls onto its toes.
    ahead: float  # How far ahead of the hip the middle of a foot's flat stance lies.
    roll_degrees: float  # How far the heel has come up when the toes leave the ground.
    lift: float  # How high the ankle rises in the swing.
    toes_up: float  # Degrees the toes come up just before the heel meets the ground.
    hips: float  # The highest the hips may be.
    bob: float  # Metres that the hips rise and fall, before the legs' reach limits them.
    bob_shape: Callable[[float], float]
    straightest: float  # Of the whole leg, in stance.
    breath: float  # Degrees that the chest rises with each step.
    arm_lag: float  # The share of a pass by which the arms follow the legs.
    keys: int  # Keys in a pass for the legs and hips.
    lean: float  # Degrees the spine leans forward.
    twist: float  # Degrees the chest turns with the arms.
    nod: float  # Degrees the head nods with each step.
    arm_down: float  # Degrees the arms hang below level.
    arm_swing: float
    elbow: float  # The least bend.
    elbow_swing: float  # The more it bends as the arm comes forward.
    spread: float  # Degrees each thigh leans out from the middle, the shin upright below it: feet about hip-width.
    # Whether a foot bears the body until its toes leave the ground, as in a walk, where one foot is always down; in a
    # jog or a run the body flies between the steps instead.
    bears_while_rolling: bool = False
    smoothing: float = 1 / 16  # The share of a pass either side over which the hips' height is smoothed.
    # Degrees the arms are held forward about which they swing: crouched, the hands are carried up before the body,
    # clear of the thighs lifted in front of it, rather than hanging down onto them.
    arm_ahead: float = 0

    def foot(self, phase):
        """Where the left ankle is at a share of the pass, and how far the foot is pitched."""
        stride = self.speed * self.seconds
        half = stride * self.flat / 2
        if phase < self.flat:
            return (self.ahead + half - stride * phase, ANKLE, 0.0)
        lifted = self.ahead + half - stride * self.flat
        if phase < self.flat + self.roll:
            # The ball of the foot stays put while the heel comes up.
            u = (phase - self.flat) / self.roll
            ball = lifted + TOE[0] - stride * (phase - self.flat)
            tilt = math.radians(self.roll_degrees) * ease(u)
            tz, ty = pitch(TOE[0], TOE[1], tilt)
            return (ball - tz, -ty, tilt)
        swing = 1 - self.flat - self.roll
        u = (phase - self.flat - self.roll) / swing
        start = self.foot(self.flat + self.roll - 1e-9)
        # It leaves and meets the ground going back at the ground's pace, so that nothing slides as it lands.
        pace = -stride * swing
        z = ((2 * u**3 - 3 * u**2 + 1) * start[0] + (u**3 - 2 * u**2 + u) * pace + (-2 * u**3 + 3 * u**2) *
             (self.ahead + half) + (u**3 - u**2) * pace)
        y = start[1] + (ANKLE - start[1]) * u + self.lift * math.sin(math.pi * u)**1.5 * (1.0 if u < 1 else 0)
        # The toes come level early in the swing and up a touch before the heel lands.
        tilt = start[2] * (1 - ease(min(1, u / 0.4))) - math.radians(self.toes_up) * math.sin(
            math.pi * min(1, max(0, (u - 0.4) / 0.6)))
        return (z, y, tilt)

    def hip_height(self, phase):
        """As high as the bob would have it, but low enough for each flat foot to reach the ground."""
        wanted = self.hips + self.bob * self.bob_shape(phase)
        bearing = self.flat + (self.roll if self.bears_while_rolling else 0)
        for foot_phase in (phase, (phase + 0.5) % 1):
            if foot_phase >= bearing:
                continue
            z, y, _ = self.foot(foot_phase)
            reach = (THIGH * math.cos(math.radians(self.spread)) + SHIN) * self.straightest
            if reach * reach > z * z:
                wanted = min(wanted, y + math.sqrt(reach * reach - z * z))
        return wanted

    def smooth_hip_heights(self):
        """The hips' height, smoothed without ever rising above what the feet allow."""
        raw = [self.hip_height(i / SAMPLES) for i in range(SAMPLES)]
        width = round(SAMPLES * self.smoothing)
        lowest = [min(raw[(i + d) % SAMPLES] for d in range(-width, width + 1)) for i in range(SAMPLES)]
        return [sum(lowest[(i + d) % SAMPLES] for d in range(-width, width + 1)) / (2 * width + 1)
                for i in range(SAMPLES)]


def track(values, seconds, count, written):
    return " | ".join(f"{seconds * i / count:.4g}: {written(v)}" for i, v in enumerate(values))


def triple(v):
    return f"{v[0]:.1f} {v[1]:.1f} {v[2]:.1f}"


def clip(g):
    T = g.seconds
    phases = [i / g.keys for i in range(g.keys)]
    lines = [f"clip {g.name} {T:.4g} loop", f"travel 0: 0 0 0 linear | {T:.4g}: 0 0 {g.speed * T:.4g}"]
    heights = g.smooth_hip_heights()
    hips = [heights[int(round(p * SAMPLES)) % SAMPLES] for p in phases]
    lines.append("move Hips " + track([h - HIPS_AT_REST for h in hips], T, g.keys, lambda v: f"0 {v:.3f} 0"))
    spread = math.radians(g.spread)
    for side, offset, sign in (("Left", 0.0, 1), ("Right", 0.5, -1)):
        thighs, knees, feet = [], [], []
        for p, h in zip(phases, hips):
            z, y, tilt = g.foot((p + 1 - offset) % 1 if offset else p)
            thigh, knee = leg_angles(z, y - h, spread)
            thighs.append(math.degrees(thigh))
            knees.append(math.degrees(knee))
            feet.append(math.degrees(tilt - thigh - knee))
        out = -sign * g.spread
        if g.spread:
            legs = (("UpperLeg", thighs, lambda v: f"{v:.1f} 0 {out:g}"),
                    ("LowerLeg", knees, lambda v: f"{v:.1f} 0 {-out:g}"))
        else:
            legs = (("UpperLeg", thighs, lambda v: f"{v:.1f}"), ("LowerLeg", knees, lambda v: f"{v:.1f}"))
        for bone, angles, written in legs + (("Foot", feet, lambda v: f"{v:.1f}"),):
            lines.append(f"rotate {side}{bone} " + track(angles, T, g.keys, written))

    quarters = [i / UPPER_BODY_KEYS for i in range(UPPER_BODY_KEYS)]
    step = lambda q: math.cos(4 * math.pi * q)
    swing = lambda q: math.cos(2 * math.pi * q)
    lines.append("rotate Spine " + track([(g.lean, 0, 0) for q in quarters], T, UPPER_BODY_KEYS, triple))
    lines.append("rotate Chest " + track([(g.lean * 0.3 + g.breath * step(q), -g.twist * swing(q), 0)
                                          for q in quarters], T, UPPER_BODY_KEYS, triple))
    lines.append("rotate Head " + track([(-g.lean * 0.8 - g.nod * step(q), g.twist * 0.6 * swing(q), 0)
                                         for q in quarters], T, UPPER_BODY_KEYS, triple))
    for side, sign in (("Left", 1), ("Right", -1)):
        at = 0 if side == "Left" else 0.5
        arm = lambda q: math.cos(2 * math.pi * (q - at - g.arm_lag))
        upper = [(g.arm_swing * arm(q) - g.arm_ahead, 0, g.arm_down * sign) for q in quarters]
        lower = [(0, sign * (g.elbow + g.elbow_swing * (1 - arm(q)) / 2), 0) for q in quarters]
        lines.append(f"rotate {side}UpperArm " + track(upper, T, UPPER_BODY_KEYS, triple))
        lines.append(f"rotate {side}LowerArm " + track(lower, T, UPPER_BODY_KEYS, triple))
        lines.append(f"rotate {side}Hand " + track([(0, sign * 5, sign * 8)], T, UPPER_BODY_KEYS, triple))
    lines += ["event 0 OnFootstep 0", f"event {T / 2:.4g} OnFootstep 1"]
    return "\n".join(lines) + "\n"


def walk_bob(p):
    return math.cos(4 * math.pi * (p - 0.21))


def run_bob(p):
    return -math.cos(4 * math.pi * (p - 0.08))


GAITS = [
    Gait("Walk", speed=1.4, seconds=0.95, flat=0.36, roll=0.16, ahead=0.0, roll_degrees=40, lift=0.06, toes_up=12,
         hips=0.848, bob=0.0, bob_shape=walk_bob, straightest=0.997, breath=0.6, arm_lag=0.04, keys=32,
         lean=4, twist=6, nod=1.0, arm_down=81, arm_swing=25, elbow=16, elbow_swing=18, spread=4,
         bears_while_rolling=True, smoothing=1 / 32),
    Gait("Jog", speed=3.0, seconds=0.70, flat=0.24, roll=0.10, ahead=0.03, roll_degrees=40, lift=0.16, toes_up=10,
         hips=0.80, bob=0.025, bob_shape=run_bob, straightest=0.95, breath=0.8, arm_lag=0.03, keys=24,
         lean=9, twist=10, nod=1.5, arm_down=73, arm_swing=40, elbow=60, elbow_swing=18, spread=3.5),
    Gait("Run", speed=5.5, seconds=0.58, flat=0.15, roll=0.09, ahead=0.05, roll_degrees=45, lift=0.30, toes_up=8,
         hips=0.79, bob=0.03, bob_shape=run_bob, straightest=0.95, breath=1.0, arm_lag=0.03, keys=24,
         lean=15, twist=9, nod=2.0, arm_down=66, arm_swing=54, elbow=72, elbow_swing=16, spread=2.5),
    Gait("CrouchWalk", speed=1.0, seconds=0.8, flat=0.5, roll=0.15, ahead=0.02, roll_degrees=30, lift=0.09,
         toes_up=8, hips=0.6, bob=0.01, bob_shape=walk_bob, straightest=0.97, breath=0.5, arm_lag=0.04, keys=24,
         lean=28, twist=4, nod=1.0, arm_down=66, arm_swing=10, elbow=95, elbow_swing=10, spread=3.5,
         arm_ahead=20),
]

if __name__ == "__main__":
    print("# Gaits. Each pass is two steps and starts as the left heel meets the ground, so that they blend;")
    print("# a planted foot goes back at the pace of the travel. Made by tools/gait_keys.py: change them there.")
    for gait in GAITS:
        print()
        print(clip(gait), end="")
