#include "apps/drive/Answer.h"

#include <fmt/core.h>

#include <cmath>

namespace nivaro {

void Answer::write(float value) {
    // The writer would widen 0.1f to 0.10000000149, and JSON has no word for what is not finite.
    const std::string digits = std::isfinite(value) ? fmt::format("{}", value) : "null";
    writer.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
}

} // namespace nivaro
