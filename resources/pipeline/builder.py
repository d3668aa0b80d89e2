"""Runs the jobs whose results are not in the cache and brings the package folder up to date."""

import json
import os
import shutil
import time
from concurrent.futures import ProcessPoolExecutor
from multiprocessing import get_context

from .jobs import ResourceError
from .plan import explain


class Cache:
    """Results by their jobs' keys. Entries appear whole or not at all, so builds may share one folder."""

    def __init__(self, folder):
        self.folder = folder

    def path(self, job):
        return self.folder / job.key[:2] / job.key

    def store(self, job, content):
        path = self.path(job)
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_suffix(f".{os.getpid()}")
        draft.write_bytes(content)
        draft.replace(path)

    def fill(self, jobs, workers):
        """Runs what is missing of `jobs`, a job for each name, and returns how many ran."""
        missing = {}
        waiting = list(jobs.items())
        while waiting:
            name, job = waiting.pop()
            if job.key not in missing and not self.path(job).exists():
                missing[job.key] = (name, job)
                waiting += [(name, need) for need in job.needs]
        # Workers are forked and find their jobs here, which spares the arguments from being pickled.
        with ProcessPoolExecutor(workers, get_context("fork"), _start_worker, (self, missing)) as pool:
            for depth in sorted({job.depth for _, job in missing.values()}):
                keys = [key for key, (_, job) in missing.items() if job.depth == depth]
                if errors := [error for error in pool.map(_run_job, keys) if error]:
                    raise ResourceError("\n".join(errors))
        return len(missing)


class Package:
    """The package folder, with a manifest beside it that says what each file was made from."""

    def __init__(self, build):
        self.folder = build / "package"
        self.manifest_path = build / "package.json"
        self.index_path = build / "package.index"
        self.manifest = json.loads(self.manifest_path.read_text()) if self.manifest_path.exists() else {}

    def update(self, outputs, cache, workers):
        """Makes the folder hold `outputs` and returns a line that says what was done, empty if nothing."""
        outdated = {path: job for path, job in outputs.items() if not self._is_current(path, job)}
        stale = self.manifest.keys() - outputs.keys()
        ran = cache.fill(outdated, workers) if outdated else 0
        for path in stale:
            self._remove(path)
        for path, job in outdated.items():
            (self.folder / path).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(cache.path(job), self.folder / path)
        self._write_manifest(outputs)
        self._write_index()
        return f"{len(outdated)} files updated, {len(stale)} removed, {ran} jobs run" if outdated or stale else ""

    def _stamp(self, path, job):
        status = os.stat(os.path.join(self.folder, path))
        return f"{job.key} {status.st_size} {status.st_mtime_ns}"

    def _is_current(self, path, job):
        try:
            return self.manifest[path]["stamp"] == self._stamp(path, job)
        except (KeyError, FileNotFoundError):
            return False

    def _remove(self, path):
        file = self.folder / path
        file.unlink(missing_ok=True)
        for folder in file.parents:
            if folder == self.folder or not folder.exists() or any(folder.iterdir()):
                break
            folder.rmdir()

    def _write_manifest(self, outputs):
        manifest = {path: {"stamp": self._stamp(path, job), "origin": job.origin} for path, job in outputs.items()}
        if manifest != self.manifest:
            draft = self.manifest_path.with_suffix(".draft")
            draft.write_text(json.dumps(manifest))
            draft.replace(self.manifest_path)

    def _write_index(self):
        """Lists the package beside it, so that the game need not read every folder as it starts.

        Each folder is given with its time of change, which any entry added, removed or renamed in it moves on: the
        game takes the list only while every folder still has its time and the list is younger than all of them. A
        link could change what it names without its folder knowing, so a package with one gets no list."""
        folders, files = [], []
        for folder, subfolders, names in os.walk(self.folder):
            below = os.path.relpath(folder, self.folder)
            below = b"" if below == "." else os.fsencode(below) + b"/"
            entries = [os.path.join(folder, name) for name in subfolders + names]
            unlisted = any(
                os.path.islink(entry) or not os.path.isdir(entry) and not os.path.isfile(entry) for entry in entries
            )
            if unlisted or any(char in below + os.fsencode("".join(names)) for char in b"\t\n"):
                self.index_path.unlink(missing_ok=True)
                return
            folders.append((os.stat(folder).st_mtime_ns, below))
            files += (below + os.fsencode(name) for name in names)
        if not folders:
            self.index_path.unlink(missing_ok=True)
            return
        newest = max(changed for changed, _ in folders)
        lines = [INDEX_HEADER] + [b"%d\t%s" % folder for folder in folders] + [b"\t" + file for file in sorted(files)]
        content = b"\n".join(lines) + b"\n"
        try:
            if self.index_path.read_bytes() == content and self.index_path.stat().st_mtime_ns > newest:
                return
        except FileNotFoundError:
            pass
        draft = self.index_path.with_suffix(".index-draft")
        # A folder changed in the same tick of the clock as the list was written would look unchanged to the game.
        while True:
            draft.write_bytes(content)
            if draft.stat().st_mtime_ns > newest:
                break
            time.sleep(0.01)
        draft.replace(self.index_path)


INDEX_HEADER = b"nivaro package index 1"

_work = None


def _start_worker(cache, jobs):
    global _work
    _work = (cache, jobs)


def _run_job(key):
    cache, jobs = _work
    name, job = jobs[key]
    try:
        cache.store(job, job.run(cache.path))
    except Exception as error:
        return f'{explain(error, job.origin)} (making "{name}")'
    return None
