#pragma once

namespace nivaro {

/// How what is drawn combines with what is already there. Colours are always given without premultiplied alpha.
enum class Blend { Normal, Add, Multiply, Screen };

} // namespace nivaro
