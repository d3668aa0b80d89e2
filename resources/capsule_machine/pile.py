"""How the capsules in the globe tumble: discs under gravity, worked out frame by frame for the animations."""

import math
import random

RADIUS = 40
GLOBE = 190
FLOOR = -152
GRAVITY = 1.1


class Pile:
    """Lengths are points from the globe's centre, y upwards; speeds are points a frame."""

    def __init__(self, count):
        self.chance = random.Random(7)
        self.places = [complex((i % 4 - 1.5) * 74 + (i // 4 % 2) * 20 - 10, i // 4 * 70 - 100) for i in range(count)]
        self.speeds = [0j] * count
        self.turns = [self.chance.uniform(-70, 70) for _ in range(count)]
        self.spins = [0.0] * count
        for _ in range(130):
            self.step()
        self.speeds = [0j] * count

    def poses(self):
        return [((round(at.real, 1), round(at.imag, 1)), round(turn)) for at, turn in zip(self.places, self.turns)]

    def toss(self, strength):
        """Throws every capsule upwards and round the globe."""
        for i, at in enumerate(self.places):
            swirl = at / GLOBE * -0.6j
            kick = complex(self.chance.uniform(-0.5, 0.5), self.chance.uniform(0.5, 1.2))
            self.speeds[i] += strength * (kick + swirl)
            self.spins[i] = self.chance.uniform(-1, 1) * strength

    def step(self):
        before = self.places
        self.places = [at + speed - GRAVITY * 1j for at, speed in zip(before, self.speeds)]
        for _ in range(3):
            self._separate()
        self.speeds = [(now - then) * 0.98 for now, then in zip(self.places, before)]
        self.spins = [spin * 0.93 for spin in self.spins]
        self.turns = [
            turn + spin + math.degrees(speed.real / RADIUS) / 2
            for turn, spin, speed in zip(self.turns, self.spins, self.speeds)
        ]

    def _separate(self):
        places = self.places
        for i in range(len(places)):
            for j in range(i):
                gap = places[i] - places[j]
                if 0 < abs(gap) < 2 * RADIUS:
                    push = gap * (RADIUS / abs(gap) - 0.5)
                    places[i] += push
                    places[j] -= push
        for i, at in enumerate(places):
            at *= min(1, (GLOBE - RADIUS) / abs(at))
            places[i] = complex(at.real, max(at.imag, FLOOR + RADIUS))

    def tracks(self, frames, tosses):
        """Runs on for `frames`, tossed as {frame: strength} says, and answers the track of each capsule."""
        tracks = {f"capsule{i}": {"at": {}, "rotation": {}} for i in range(len(self.places))}
        for frame in range(frames + 1):
            if frame % 2 == 0:
                for track, (at, turn) in zip(tracks.values(), self.poses()):
                    track["at"][frame], track["rotation"][frame] = at, turn
            if frame in tosses:
                self.toss(tosses[frame])
            if frame < frames:
                self.step()
        return tracks
