"""Signals: mono float arrays, from FluidSynth or SoX, levelled and encoded."""

import io
import struct
import tempfile
import wave
from pathlib import Path

import numpy
from numpy.lib.stride_tricks import sliding_window_view

from .jobs import ResourceError, run_tool

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
DRUM_KIT = -1  # stands in place of a General MIDI program

NOTE_LOUDNESS = 0.06  # RMS of the loudest quarter second
PEAK = 0.225  # a quarter of full scale less the encoder's overshoot, so that four notes never clip


def samples(seconds):
    return round(seconds * RATE)


def perform(program, notes, seconds):
    """`seconds` of the sound font playing `notes`, each (start, length, key), without reverberation."""
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "score.mid"), Path(folder, "recording.raw")
        score.write_bytes(_midi_file(program, notes, seconds))
        options = f"-niq -R0 -C0 -g0.5 -r{RATE} -T raw -O float -o synth.dynamic-sample-loading=1"
        run_tool("fluidsynth", *options.split(), "-F", recording, SOUND_FONT, score)
        return numpy.fromfile(recording, "<f4").reshape(-1, 2).mean(axis=1)[: samples(seconds)]


def synthesise(seconds, effects):
    """What SoX makes of `synth SECONDS effects`."""
    raw = run_tool("sox", "-R", "-r", RATE, "-n", "-c1", "-t", "f32", "-", "synth", seconds, *effects.split())
    return numpy.frombuffer(raw, "<f4")


def normalised(signal):
    if not signal.any():
        raise ResourceError("the sound is silent")
    return signal / numpy.abs(signal).max()


def from_onset(signal, threshold):
    """Starts the signal, without a click, just before it first reaches `threshold` of its peak."""
    lead = samples(0.001)
    signal = signal[max(0, numpy.argmax(numpy.abs(normalised(signal)) >= threshold) - lead) :].copy()
    signal[:lead] *= numpy.linspace(0, 1, lead)
    return signal


def faded(signal, seconds):
    count = min(len(signal), samples(seconds))
    return numpy.concatenate(
        [signal[:-count], signal[-count:] * numpy.cos(numpy.linspace(0, numpy.pi / 2, count)) ** 2]
    )


def sped_up(signal, ratio):
    count = round(len(signal) / ratio)
    return numpy.fft.irfft(numpy.fft.rfft(signal)[: count // 2 + 1], count)


def loudness(signal, seconds=0.25):
    """The RMS of the loudest stretch of `seconds`."""
    window = samples(seconds)
    energy = numpy.cumsum(numpy.pad(signal.astype(float), (1, window)) ** 2)
    return numpy.sqrt((energy[window:] - energy[:-window]).max() / window)


def levelled(signal, target, most_drive):
    """Brings the loudness to `target`, holding peaks down by at most `most_drive`; a spikier signal stays softer."""
    signal, drive = normalised(signal), 1
    envelope = _envelope(signal) + 1e-6
    for _ in range(12):
        limited = PEAK * signal * numpy.tanh(envelope * drive) / envelope
        drive = min(most_drive, drive * target / loudness(limited))
    return limited


def encode(signal, as_mp3):
    wav = io.BytesIO()
    with wave.open(wav, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(numpy.round(signal * 32767).astype("<i2").tobytes())
    if not as_mp3:
        return wav.getvalue()
    # Only in a real file can LAME record its lead-in, which the mixer then skips.
    with tempfile.NamedTemporaryFile(suffix=".mp3") as mp3:
        run_tool("lame", "--quiet", "--noreplaygain", "-b160", "-q5", "-", mp3.name, stdin=wav.getvalue())
        return Path(mp3.name).read_bytes()


def _envelope(signal):
    """A smooth line that is nowhere below the signal's magnitude."""
    block, reach = 64, 3
    peaks = numpy.pad(numpy.abs(signal), (0, -len(signal) % block)).reshape(-1, block).max(axis=1)
    peaks = sliding_window_view(numpy.pad(peaks, reach), 2 * reach + 1).max(axis=1)
    return numpy.interp(numpy.arange(len(signal)), block * (numpy.arange(len(peaks)) + 0.5), peaks)


def _midi_file(program, notes, seconds):
    channel = 9 if program == DRUM_KIT else 0
    events = [(0, [0xC0 | channel, max(program, 0)]), (seconds, [0xFF, 0x2F, 0])]
    for start, length, key in notes:
        events += [(start, [0x90 | channel, key, 100]), (start + length - 0.005, [0x80 | channel, key, 0])]
    track, now = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        delta = round(time * 1000) - now  # 500 ticks to the default half-second beat
        now += delta
        track += bytes([0x80 | delta >> 14, 0x80 | delta >> 7 & 0x7F, delta & 0x7F, *message])
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track
