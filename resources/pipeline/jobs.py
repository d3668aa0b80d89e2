"""A job is a function call whose result is named by a digest of everything that goes into it."""

import dataclasses
import functools
import hashlib
import importlib.util
import re
import subprocess
import sys
import types
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent
LARGE_FILE = 1 << 22  # bytes; only Debian's fonts and sound font are larger, and their size identifies them


class ResourceError(Exception):
    """A fault in a source, worded for its author."""


class Job:
    """`function(*arguments)`, giving bytes or text.

    A Path among the arguments is a source: its content counts. A Job among them runs first, and the function gets the
    Path of its result.
    """

    def __init__(self, function, *arguments, origin=""):
        if "<" in function.__qualname__:
            raise ResourceError("give a top-level function: what a lambda or an inner function captures is not tracked")
        self.function, self.arguments, self.origin = function, arguments, origin
        self.needs = []
        inputs = (function.__qualname__, _code_digest(function.__module__), self._describe(arguments))
        self.key = hashlib.sha256(repr(inputs).encode()).hexdigest()[:40]
        self.depth = max((job.depth + 1 for job in self.needs), default=0)

    def run(self, result_path):
        result = self.function(*_resolve(self.arguments, result_path))
        return result.encode() if isinstance(result, str) else result

    def _describe(self, value):
        if value is None or isinstance(value, (str, bytes, int, float)):
            return value
        if isinstance(value, (list, tuple)):
            return [self._describe(item) for item in value]
        if isinstance(value, dict):
            return {name: self._describe(item) for name, item in value.items()}
        if isinstance(value, Path):
            return ("file", value.name, _file_digest(value))
        if isinstance(value, Job):
            self.needs.append(value)
            return ("job", value.key)
        if dataclasses.is_dataclass(value):
            return (type(value).__name__, self._describe(vars(value)))
        raise ResourceError(
            f"cannot tell when a {type(value).__name__} changes: pass plain values, Paths or dataclasses"
        )


def run_tool(*command, stdin=b"", env=None):
    """Runs a program and returns its output; if it fails, its complaint is the error."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, env=env)
    except FileNotFoundError:
        raise ResourceError(f"{command[0]} is not installed (see scripts/packages.txt)") from None
    if done.returncode != 0:
        raise ResourceError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def _resolve(value, result_path):
    if isinstance(value, Job):
        return result_path(value)
    if type(value) in (list, tuple):
        return type(value)(_resolve(item, result_path) for item in value)
    if type(value) is dict:
        return {name: _resolve(item, result_path) for name, item in value.items()}
    return value


@functools.cache
def _file_digest(path):
    if not path.is_file():
        raise ResourceError(f"{path} does not exist")
    size = path.stat().st_size
    return size if size > LARGE_FILE else hashlib.sha256(path.read_bytes()).hexdigest()


@functools.cache
def _code_digest(module_name):
    """The text of a module and of every module of ours that it draws on, this one aside."""
    ours = {module_name.partition(".")[0], RESOURCES.name}
    digests, waiting = {}, [module_name]
    while waiting:
        name = waiting.pop()
        if name in digests or name == __name__ or name.partition(".")[0] not in ours:
            continue
        members = vars(sys.modules[name])
        file = Path(members["__file__"]) if members.get("__file__") else None
        digests[name] = file and _file_digest(file)
        if file:
            waiting += _imported_modules(file, members)
    return sorted(digests.items())


def _imported_modules(file, members):
    """Reads the text too: a constant does not say where it came from, and a package holds all of its modules."""
    text = file.read_text(encoding="utf-8")
    modules = [
        value.__name__ for name, value in members.items() if isinstance(value, types.ModuleType) and name in text
    ]
    for written in re.findall(r"^from (\S+) import", text, re.MULTILINE):
        modules.append(importlib.util.resolve_name(written, members["__package__"]))
    return [name for name in modules if name in sys.modules]
