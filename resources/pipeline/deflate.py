"""What a zlib stream asks of the inflater that unpacks it: how much of its output it copies from a few bytes back.

Inflating copies a match byte by byte, and a match that begins one to four bytes back reads each byte just after
writing it, which takes the processor several times as long as a copy from further back: a run of one colour coded so
unpacks at a third of the speed of one coded from the row before.
"""

import zlib

# The lengths and distances of the deflate format: the base of each code and its count of extra bits.
_LENGTHS = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195,
            227, 258]  # fmt: skip
_LENGTH_BITS = [0] * 8 + [1] * 4 + [2] * 4 + [3] * 4 + [4] * 4 + [5] * 4 + [0]
_DISTANCES = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073,
              4097, 6145, 8193, 12289, 16385, 24577]  # fmt: skip
_DISTANCE_BITS = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13]
_CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15]
_LONGEST_CODE = 15
# A copy from this close reads bytes that it has only just written.
NEAR = 4


class _Bits:
    """Least significant bit first, as deflate packs them."""

    def __init__(self, data):
        self.data, self.next = data, 0
        self.buffer = self.count = 0

    def _fill(self, count):
        while self.count < count:
            if self.next == len(self.data):
                raise ValueError("the stream ends early")
            self.buffer |= self.data[self.next] << self.count
            self.next += 1
            self.count += 8

    def take(self, count):
        self._fill(count)
        bits = self.buffer & ((1 << count) - 1)
        self.buffer >>= count
        self.count -= count
        return bits

    def symbol(self, table):
        """The next symbol of a table made by `_decoder`."""
        # The stream's last codes may end within fewer bits than the longest code.
        self._fill(min(_LONGEST_CODE, self.count + 8 * (len(self.data) - self.next)))
        symbol, length = table[self.buffer & ((1 << _LONGEST_CODE) - 1)]
        if length == 0 or length > self.count:
            raise ValueError("a code that the stream's table lacks")
        self.buffer >>= length
        self.count -= length
        return symbol

    def skip_to_byte(self):
        self.take(self.count % 8)

    def skip_bytes(self, count):
        self.skip_to_byte()
        while count and self.count:
            self.take(8)
            count -= 1
        self.next += count


def _decoder(lengths):
    """For each value of the next fifteen bits, the symbol that they begin with and its code's length."""
    table = [(0, 0)] * (1 << _LONGEST_CODE)
    code, counts = 0, [lengths.count(length) for length in range(_LONGEST_CODE + 1)]
    first = [0] * (_LONGEST_CODE + 2)
    for length in range(1, _LONGEST_CODE + 1):
        code = (code + counts[length - 1]) << 1 if length > 1 else 0
        first[length] = code
    for symbol, length in enumerate(lengths):
        if not length:
            continue
        code = first[length]
        first[length] += 1
        # Codes are packed from their most significant bit on.
        reversed_code = int(f"{code:0{length}b}"[::-1], 2)
        for high in range(1 << (_LONGEST_CODE - length)):
            table[reversed_code | (high << length)] = (symbol, length)
    return table


_FIXED = (_decoder([8] * 144 + [9] * 112 + [7] * 24 + [8] * 8), _decoder([5] * 30))


def _tables(bits):
    literal_count, distance_count, code_count = bits.take(5) + 257, bits.take(5) + 1, bits.take(4) + 4
    code_lengths = [0] * 19
    for place in _CODE_LENGTH_ORDER[:code_count]:
        code_lengths[place] = bits.take(3)
    codes, lengths = _decoder(code_lengths), []
    while len(lengths) < literal_count + distance_count:
        symbol = bits.symbol(codes)
        if symbol < 16:
            lengths.append(symbol)
        elif symbol == 16:
            lengths += lengths[-1:] * (3 + bits.take(2))
        else:
            lengths += [0] * (3 + bits.take(3) if symbol == 17 else 11 + bits.take(7))
    return _decoder(lengths[:literal_count]), _decoder(lengths[literal_count:])


def near_copied_share(stream):
    """Of the bytes that a zlib stream unpacks to, the share that matches copy from at most `NEAR` bytes back."""
    bits = _Bits(stream[2:])
    near = total = 0
    final = False
    while not final:
        final, kind = bits.take(1), bits.take(2)
        if kind == 0:
            bits.skip_to_byte()
            length = bits.take(16)
            bits.take(16)
            bits.skip_bytes(length)
            total += length
            continue
        literals, distances = _FIXED if kind == 1 else _tables(bits)
        while (symbol := bits.symbol(literals)) != 256:
            if symbol < 256:
                total += 1
                continue
            code = symbol - 257
            length = _LENGTHS[code] + bits.take(_LENGTH_BITS[code])
            code = bits.symbol(distances)
            distance = _DISTANCES[code] + bits.take(_DISTANCE_BITS[code])
            total += length
            if distance <= NEAR and distance < length:
                near += length
    return near / total if total else 0.0


def quick_to_inflate(data):
    """`data` compressed for the game to unpack fast. zlib's thorough levels code a run of one colour as a copy from
    one pixel back, its quick levels as a copy from further back: flat art so unpacks two to four times as fast, in a
    file that is larger by a few kilobytes. Where runs are few, as in a photograph or a soft glow, the thorough level
    leaves fewer codes to unpack, and is kept."""
    thorough = zlib.compress(data)
    if near_copied_share(thorough) < 1 / 3:
        return thorough
    return zlib.compress(data, 3)
