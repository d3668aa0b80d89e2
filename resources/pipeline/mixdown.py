"""Mixes the layers of an effect into a file."""

import numpy

from . import audio

EFFECT_LOUDNESS = 0.75 * audio.NOTE_LOUDNESS


def mix_down(layers, level, loop, as_mp3):
    parts = [(audio.samples(layer.start), layer.volume * audio.normalised(_signal(layer))) for layer in layers]
    mix = numpy.zeros(max(start + len(part) for start, part in parts))
    for start, part in parts:
        mix[start : start + len(part)] += part
    mix = _folded(mix, audio.samples(loop)) if loop else _trimmed(mix)
    return audio.encode(audio.levelled(mix, EFFECT_LOUDNESS * level, most_drive=2.5), as_mp3)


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
    return audio.faded(audio.from_onset(mix[:end], 0.02), 0.01)


def _folded(mix, period):
    """Lays what rings on after the loop's end over its start, so that the joint cannot be heard."""
    return numpy.pad(mix, (0, -len(mix) % period)).reshape(-1, period).sum(axis=0)
