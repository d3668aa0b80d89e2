"""Mixes the layers of an effect into a file."""

import numpy

from . import audio

EFFECT_LOUDNESS = 0.75 * audio.NOTE_LOUDNESS
# Over 50 ms, in which a knock is heard at its full strength: a typical note reaches 0.066 there, and an effect, however
# short, stays below it.
PUNCH_SECONDS, EFFECT_PUNCH = 0.05, 0.058
# A slow rise is cut to start this long before the effect reaches a tenth of its peak, so that it sounds with its cause.
RISE = 0.003


def mix_down(layers, level, loop, as_mp3):
    parts = [(audio.samples(layer.start), layer.volume * audio.normalised(_signal(layer))) for layer in layers]
    mix = numpy.zeros(max(start + len(part) for start, part in parts))
    for start, part in parts:
        mix[start : start + len(part)] += part
    mix = _folded(mix, audio.samples(loop)) if loop else _trimmed(mix)
    mix = audio.levelled(mix, EFFECT_LOUDNESS * level, most_drive=2.5)
    punch = audio.loudness(mix, PUNCH_SECONDS)
    return audio.encode(mix * min(1, EFFECT_PUNCH / punch), as_mp3)


def _signal(layer):
    if layer.notes:
        return audio.faded(audio.perform(layer.program, layer.notes, layer.seconds), layer.release)
    signal = audio.synthesise(layer.seconds, layer.synth)
    time = numpy.arange(len(signal)) / audio.RATE
    rise = numpy.minimum(time / layer.attack, 1)
    fall = numpy.minimum((layer.seconds - time) / layer.release, 1)
    return signal * rise * fall**layer.curve


def _trimmed(mix):
    end = numpy.flatnonzero(numpy.abs(audio.normalised(mix)) > 0.004)[-1]
    heard = numpy.argmax(numpy.abs(audio.normalised(mix)) >= 0.1)
    return audio.faded(audio.from_onset(mix[max(0, heard - audio.samples(RISE)) : end], 0.02), 0.01)


def _folded(mix, period):
    """Lays what rings on after the loop's end over its start, so that the joint cannot be heard."""
    return numpy.pad(mix, (0, -len(mix) % period)).reshape(-1, period).sum(axis=0)
