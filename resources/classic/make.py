"""The classic song game: tiles, backgrounds, animations and its own tables."""

from . import backgrounds, levels, tiles
from .tables import declare_tables

tiles.declare()
backgrounds.declare()
levels.declare()
declare_tables()
