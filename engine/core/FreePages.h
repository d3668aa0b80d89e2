#pragma once

namespace nivaro {

/// What was freed lies scattered among the blocks still in use, where the C library would keep it for blocks to come
/// and it would count as the game's memory for good. The pages that hold nothing go back to the system, in under a
/// millisecond.
void returnFreePages();

} // namespace nivaro
