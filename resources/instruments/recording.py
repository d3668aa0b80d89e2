"""Records an instrument in one take and cuts it into tuned, levelled notes."""

import numpy

from resources.pipeline import audio

SLOT = 4  # seconds of a take for each note, the last of them left to fall silent
HELD = 2.5
ONSET = 0.12  # the share of its peak at which a note is taken to begin
PARTIALS = 6  # the overtones against which a fundamental is weighed


def record(program, keys):
    notes = [(SLOT * slot, HELD, key) for slot, key in enumerate(keys)]
    return audio.perform(program, notes, SLOT * len(keys)).astype("<f4").tobytes()


def pitched_note(take, slot, played, key, fundamental_floor=None):
    """`fundamental_floor`, in decibels under the strongest of the first partials, lifts a thinner fundamental to it."""
    signal = _cut(take, slot)
    signal = audio.sped_up(signal, _frequency(key) / _measure_pitch(signal, _frequency(played)))
    if fundamental_floor is not None:
        signal = _with_fundamental(signal, _frequency(key), fundamental_floor)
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


def partial_levels(signal, hertz):
    """The first partials' power in decibels under the strongest of them, just after the attack."""
    body, size = signal[audio.samples(0.02) : audio.samples(0.02 + min(0.6, 100 / hertz))], 1 << 18
    power = numpy.abs(numpy.fft.rfft(body * numpy.hanning(len(body)), size)) ** 2
    frequencies = numpy.fft.rfftfreq(size, 1 / audio.RATE)
    # Within a twentieth of the fundamental each way, which a slightly stretched overtone still falls into
    partials = [hertz * n for n in range(1, PARTIALS + 1) if hertz * n < audio.RATE / 2]
    levels = [power[numpy.abs(frequencies - partial) < hertz / 20].max() for partial in partials]
    return 10 * numpy.log10(numpy.array(levels) / max(levels))


def _with_fundamental(signal, hertz, floor):
    """Lifts the fundamental with a bell of the needed height around it, so that a low note that the sound font plays
    as overtones alone sounds full. The filter runs forwards only, so nothing rings before the attack."""
    lift = floor - partial_levels(signal[audio.samples(0.005) :], hertz)[0]
    if lift <= 0:
        return signal
    # A peaking filter from the audio equaliser cookbook, an octave wide
    gain, angle = 10 ** (lift / 40), 2 * numpy.pi * hertz / audio.RATE
    alpha = numpy.sin(angle) / (2 * 1.4)
    b = numpy.array([1 + alpha * gain, -2 * numpy.cos(angle), 1 - alpha * gain])
    a = numpy.array([1 + alpha / gain, -2 * numpy.cos(angle), 1 - alpha / gain])
    b, a = b / a[0], a / a[0]
    out, x1, x2, y1, y2 = numpy.empty_like(signal), 0.0, 0.0, 0.0, 0.0
    for i, x in enumerate(signal.tolist()):
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        out[i], x2, x1, y2, y1 = y, x1, x, y1, y
    return out


def _measure_pitch(signal, nominal):
    """The pitch within a semitone of `nominal` whose first partials are strongest."""
    body, size = signal[audio.samples(0.03) : audio.samples(0.6)], 1 << 18
    spectrum = numpy.abs(numpy.fft.rfft(body * numpy.hanning(len(body)), size))
    frequencies = numpy.fft.rfftfreq(size, 1 / audio.RATE)
    candidates = nominal * 2 ** (numpy.arange(-100, 101) / 1200)
    strength = sum(numpy.interp(candidates * partial, frequencies, spectrum) ** 2 for partial in range(1, 5))
    return candidates[strength.argmax()]
