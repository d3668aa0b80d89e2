"""The plan of the package: every output and its job, gathered by running each folder's make.py."""

import importlib
import os
import sys
import traceback
from pathlib import Path, PurePosixPath

from . import sheets
from .jobs import RESOURCES, Job, ResourceError

_MACHINERY = tuple(f"{RESOURCES / folder}{os.sep}" for folder in ("pipeline", "kit"))


class Plan:
    current = None  # the plan to which the running make.py adds

    def __init__(self, settings):
        self.settings = settings
        self.outputs = {}  # package path -> Job
        self.sheets = {}  # package path -> Sheet
        self.expected = {}  # name of a file or frame -> the statement that relies on it

    @classmethod
    def gather(cls, sources, settings):
        plan = cls.current = cls(settings)
        sys.path.insert(0, str(sources.parent))
        for script in sorted(sources.rglob("make.py")):
            try:
                importlib.import_module(".".join(script.relative_to(sources.parent).with_suffix("").parts))
            except Exception as error:
                raise ResourceError(explain(error, script)) from error
        for sheet in plan.sheets.values():
            for path, job in sheet.outputs():
                plan.add(path, job)
        plan._check_expected()
        return plan

    def add(self, path, job):
        if str(PurePosixPath(path)) != path or path.startswith("/") or ".." in path.split("/"):
            raise ResourceError(f'"{path}" is not a plain path inside the package')
        if path in self.outputs:
            raise ResourceError(f'"{path}" is made twice, by {self.outputs[path].origin} and by {job.origin}')
        self.outputs[path] = job

    def sheet(self, path):
        if path not in self.sheets:
            self.sheets[path] = sheets.Sheet(path, caller())
        return self.sheets[path]

    def expect(self, names):
        self.expected.update(dict.fromkeys(names, caller()))

    def _check_expected(self):
        """A name may be a frame, or a path with any of its leading folders left out."""
        known = {name for sheet in self.sheets.values() for name in sheet.frames}
        known |= {path.split("/", depth)[-1] for path in self.outputs for depth in range(path.count("/") + 1)}
        if unknown := [
            f'{origin}: nothing makes "{name}"' for name, origin in self.expected.items() if name not in known
        ]:
            raise ResourceError("\n".join(unknown))


def generate(path, function, *arguments):
    """Declares the package file `path` as what `function(*arguments)` returns (see Job)."""
    job = Job(function, *arguments, origin=caller())
    Plan.current.add(path, job)
    return job


def setting(name):
    """A build setting, as resources/CMakeLists.txt hands it over."""
    if name not in Plan.current.settings:
        raise ResourceError(f"the build setting {name} was not given")
    return Plan.current.settings[name]


def source(name):
    """The Path of a file that lies beside the script that asks."""
    return Path(next(_author_frames()).f_code.co_filename).parent / name


def caller():
    """The file and line of the make.py statement that is running."""
    frame = next(frame for frame in _author_frames() if frame.f_code.co_filename.endswith("make.py"))
    return f"{frame.f_code.co_filename}:{frame.f_lineno}"


def explain(error, fallback):
    """One line that says where in an author's script `error` arose, and why."""
    reason = str(error) if isinstance(error, ResourceError) else f"{type(error).__name__}: {error}"
    scripts = [f for f in traceback.extract_tb(error.__traceback__) if _is_authors(f.filename)]
    return f"{scripts[-1].filename}:{scripts[-1].lineno}: {reason}" if scripts else f"{fallback}: {reason}"


def _is_authors(file):
    return not file.startswith((*_MACHINERY, "<", os.path.join(sys.base_prefix, "lib")))


def _author_frames():
    return (frame for frame, _ in traceback.walk_stack(sys._getframe()) if _is_authors(frame.f_code.co_filename))
