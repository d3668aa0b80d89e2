"""The repeating-key XOR that the game undoes in DataConfig and AESFile."""

import itertools
import json


def scrambled(data, key):
    return bytes(byte ^ mask for byte, mask in zip(data, itertools.cycle(key.encode())))


def scrambled_json(value, key):
    """The key leads the text, so the file starts with as many zeros as the key has letters."""
    return scrambled((key + json.dumps(value, ensure_ascii=False)).encode(), key)
