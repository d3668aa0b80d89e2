/*
 * Computes MD5 digests and their hexadecimal text. `MD5_Init` must come first; `MD5_Update` may
 * then be called repeatedly, feeding bytes into a 64-byte block that is digested whenever it
 * fills. `MD5_Final` pads through the same path, so the context needs `MD5_Init` again before
 * another message.
 */
#include "game/bridge/Md5.h"

#include <bit>
#include <cmath>

namespace nivaro {
namespace {

constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
/// Step i of a round reads word (first + stride * i) modulo 16.
constexpr int firstWords[4] = {0, 1, 5, 0};
constexpr int wordStrides[4] = {1, 5, 3, 7};

std::uint32_t wordAt(const MD5_CTX& context, int index) {
    std::uint32_t word = 0;
    // The lowest byte comes first in the block: 01 02 03 04 reads as 0x04030201.
    for (int byte = 3; byte >= 0; --byte)
        word = word << 8 | context.block[4 * index + byte];
    return word;
}

void digestBlock(MD5_CTX& context) {
    // These are copies; the old state is still needed for the addition at the end.
    auto [a, b, c, d] = context.state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixes[4] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        // The step's constant is the whole part of 2^32 times |sin(step + 1)|, in radians; step 0
        // gives 0xd76aa478.
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        // The overall step serves as well as the step within the round, as 16 strides vanish
        // modulo 16: step 17 reads (1 + 5 * 17) % 16 = 6.
        const std::uint32_t word = wordAt(context, (firstWords[round] + wordStrides[round] * step) % 16);
        const std::uint32_t next = b + std::rotl(a + mixes[round] + sine + word, rotations[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

void append(MD5_CTX& context, std::uint8_t byte) {
    context.block[context.length++ % context.block.size()] = byte;
    if (context.length % context.block.size() == 0)
        digestBlock(context);
}

} // namespace

void MD5_Init(MD5_CTX& context) {
    context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}};
}

void MD5_Update(MD5_CTX& context, std::string_view bytes) {
    for (const char byte : bytes)
        append(context, static_cast<std::uint8_t>(byte));
}

std::array<std::uint8_t, 16> MD5_Final(MD5_CTX& context) {
    // Taken before padding, because `append` counts padding bytes in `length` too.
    const std::uint64_t bits = context.length * 8;
    append(context, 0x80);
    // Leaves exactly 8 bytes for the length. After "abc" and 0x80 the block holds 4 bytes, so 52
    // zeros bring it to 56.
    while ((context.length + sizeof bits) % context.block.size() != 0)
        append(context, 0);
    for (int shift = 0; shift < 64; shift += 8)
        append(context, static_cast<std::uint8_t>(bits >> shift));

    std::array<std::uint8_t, 16> digest{};
    for (std::size_t index = 0; index < digest.size(); ++index)
        digest[index] = static_cast<std::uint8_t>(context.state[index / 4] >> (index % 4 * 8));
    return digest;
}

std::string bin2hex(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::string MD5(std::string_view bytes) {
    MD5_CTX context;
    MD5_Init(context);
    MD5_Update(context, bytes);
    return bin2hex(MD5_Final(context));
}

} // namespace nivaro
