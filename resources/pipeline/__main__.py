"""Makes BUILD/package from the sources. NIVARO_RESOURCE_JOBS sets the workers, NIVARO_RESOURCE_CACHE the cache."""

import argparse
import os
import sys
from pathlib import Path

from .builder import Cache, Package
from .jobs import RESOURCES, ResourceError
from .plan import Plan


def main():
    parser = argparse.ArgumentParser(prog="python3 -m resources.pipeline", description=__doc__)
    parser.add_argument("build", type=Path, metavar="BUILD")
    parser.add_argument("--sources", type=Path, default=RESOURCES, help="the folder searched for make.py scripts")
    parser.add_argument("--settings", type=Path, help="a file of name=value lines")
    options = parser.parse_args()

    lines = options.settings.read_text().splitlines() if options.settings else []
    cache = Cache(Path(os.environ.get("NIVARO_RESOURCE_CACHE") or options.build / "resource-cache"))
    workers = int(os.environ.get("NIVARO_RESOURCE_JOBS") or len(os.sched_getaffinity(0)))
    os.environ["OPENBLAS_NUM_THREADS"] = "1"  # the workers already fill the cores
    try:
        plan = Plan.gather(options.sources.resolve(), dict(line.split("=", 1) for line in lines))
        if report := Package(options.build).update(plan.outputs, cache, workers):
            print(f"Package: {report}")
    except ResourceError as error:
        sys.exit(str(error))


main()
