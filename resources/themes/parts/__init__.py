"""What the theme pictures are composed of: `from ..parts import *` brings these and the drawing kit."""

from resources.kit import *

from .basics import *
from .buildings import *
from .creatures import *
from .lands import *
from .plants import *
from .skies import *
