#pragma once

#include "engine/ui/TableView.h"

namespace nivaro {

/// The cell of the game's tables: nothing but its children.
class CustomTableViewCell final : public TableViewCell {};

} // namespace nivaro
