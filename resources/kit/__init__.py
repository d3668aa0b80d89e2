"""Everything that a folder's make.py needs: `from resources.kit import *`."""

from ..pipeline.jobs import Job, ResourceError, run_tool
from ..pipeline.plan import generate, setting, source
from . import symbols
from .fonts import *
from .motion import *
from .outputs import *
from .palette import *
from .shapes import *
from .solids import *
