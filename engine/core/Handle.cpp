/*
 * Keeps a shared flag, made on first demand, that outlives the object as false.
 */
#include "engine/core/Handle.h"

namespace nivaro {

Tracked::~Tracked() {
    if (alive)
        *alive = false;
}

std::shared_ptr<const bool> Tracked::lifeSign() const {
    if (!alive)
        alive = std::make_shared<bool>(true);
    return alive;
}

} // namespace nivaro
