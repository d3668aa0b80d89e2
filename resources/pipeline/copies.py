"""Files that go into the package as they are, once they are seen to be well formed."""

import json
from xml.etree import ElementTree

from .jobs import ResourceError


def copy_checked(file):
    content = file.read_bytes()
    try:
        if file.suffix == ".json":
            json.loads(content)
        elif file.suffix == ".xml":
            ElementTree.fromstring(content)
    except (ValueError, ElementTree.ParseError) as error:
        raise ResourceError(f"{file}: {error}") from None
    return content


def write_json(value):
    return json.dumps(value, ensure_ascii=False, allow_nan=False, separators=(",", ":"))
