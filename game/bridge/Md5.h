#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nivaro {

/// The message digest of RFC 1321, which the game server wants as a signature. It protects nothing.
struct MD5_CTX {
    std::array<std::uint32_t, 4> state{};
    std::array<std::uint8_t, 64> block{};
    std::uint64_t length = 0;
};

void MD5_Init(MD5_CTX& context);
void MD5_Update(MD5_CTX& context, std::string_view bytes);
std::array<std::uint8_t, 16> MD5_Final(MD5_CTX& context);

/// Two lower-case hexadecimal digits for each byte.
std::string bin2hex(std::span<const std::uint8_t> bytes);
/// The digest as 32 hexadecimal digits.
std::string MD5(std::string_view bytes);

} // namespace nivaro
