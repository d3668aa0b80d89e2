#pragma once

namespace nivaro {

class Label;

/// Lays a white plate under a title whose colour is too dark for its panel, and makes it bold. Call it again after a
/// change of size.
void setOnPlate(Label& title);

} // namespace nivaro
