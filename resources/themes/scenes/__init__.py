"""The themes' pictures, by their English names in `SCENES`.

Near-black tiles and the ink-coloured score at the top right are drawn over every scene, so even the nights are
luminous and nothing large is dark.
"""

from ..parts import SCENES
from . import cold, countryside, drylands, evenings, gardens, seas, wilds, wonders
