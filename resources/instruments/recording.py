"""Records an instrument in one take and cuts it into tuned, levelled notes."""

import numpy

from resources.pipeline import audio

SLOT = 4  # seconds of a take for each note, the last of them left to fall silent
HELD = 2.5
ONSET = 0.12  # the share of its peak at which a note is taken to begin


def record(program, keys):
    notes = [(SLOT * slot, HELD, key) for slot, key in enumerate(keys)]
    return audio.perform(program, notes, SLOT * len(keys)).astype("<f4").tobytes()


def pitched_note(take, slot, played, key):
    signal = _cut(take, slot)
    signal = audio.sped_up(signal, _frequency(key) / _measure_pitch(signal, _frequency(played)))
    seconds = numpy.interp(key, (48, 96), (1.9, 1.1))  # short enough that a fast run stays clear
    return _finish(signal, seconds)


def drum_note(take, slot, semitones):
    return _finish(audio.sped_up(_cut(take, slot), 2 ** (semitones / 12)), 0.7)


def silence():
    return audio.encode(numpy.zeros(audio.samples(0.1)), as_mp3=True)


def _cut(take, slot):
    return numpy.fromfile(take, "<f4", audio.samples(HELD), offset=4 * audio.samples(SLOT * slot))


def _finish(signal, seconds):
    signal = audio.levelled(signal, audio.NOTE_LOUDNESS, most_drive=12)
    signal = audio.from_onset(signal, ONSET)[: audio.samples(seconds)]
    return audio.encode(audio.faded(signal, 0.6 * len(signal) / audio.RATE), as_mp3=True)


def _frequency(key):
    return 440 * 2 ** ((key - 69) / 12)


def _measure_pitch(signal, nominal):
    """The pitch within a semitone of `nominal` whose first partials are strongest."""
    body, size = signal[audio.samples(0.03) : audio.samples(0.6)], 1 << 18
    spectrum = numpy.abs(numpy.fft.rfft(body * numpy.hanning(len(body)), size))
    frequencies = numpy.fft.rfftfreq(size, 1 / audio.RATE)
    candidates = nominal * 2 ** (numpy.arange(-100, 101) / 1200)
    strength = sum(numpy.interp(candidates * partial, frequencies, spectrum) ** 2 for partial in range(1, 5))
    return candidates[strength.argmax()]
