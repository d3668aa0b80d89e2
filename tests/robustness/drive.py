"""A conversation with nivaro-drive. NIVARO_BUILD names the build folder."""

import json
import os
import select
import shlex
import subprocess
import tempfile
from pathlib import Path

BUILD = Path(os.environ.get("NIVARO_BUILD") or Path(__file__).resolve().parents[2] / "build")
PLAIN = BUILD / "nivaro-drive"
PATIENCE = 120  # seconds for one answer; the machine may be running every other test too


class Failure(Exception):
    pass


class Refusal(Failure):
    """The driver is well, but could not do the command."""


class Drive:
    """Keeps the commands as a script that replays the run. The keywords go to Popen."""

    def __init__(self, *command, **keywords):
        self.command = [str(word) for word in command]
        self.script = []
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, **keywords
        )

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.process.kill()
        self.process.communicate()
        self.log.close()

    def __call__(self, *words):
        line = " ".join(map(str, words))
        self.script.append(line)
        try:
            os.write(self.process.stdin.fileno(), f"{line}\n".encode())
        except BrokenPipeError:
            pass  # the missing answer tells
        if not select.select([self.process.stdout], [], [], PATIENCE)[0]:
            raise Failure(f"'{line}' hangs")
        if not (text := self.process.stdout.readline()):
            raise Failure(f"'{line}' ends the game with status {self.process.wait()}")
        answer = json.loads(text)
        if not answer["ok"]:
            raise Refusal(f"'{line}' fails: {answer['error']}")
        return answer

    def settings(self):
        return {setting["key"]: setting["value"] for setting in self("settings")["settings"]}

    def events(self, kind):
        """Those of one kind since the last call; the others are dropped."""
        return [event for event in self("events")["events"] if event["kind"] == kind]

    def finish(self):
        """Ends the input and answers the exit status."""
        try:
            self.process.communicate(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            raise Failure("the exit hangs") from None
        self.process.stdin = self.process.stdout = None
        return self.process.returncode

    def logged(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def replay(self):
        """For a shell."""
        return "\n".join([f"{shlex.join(self.command)} <<'END'", *self.script, "END"])
