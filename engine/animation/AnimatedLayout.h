#pragma once

#include "engine/animation/KeyframeNode.h"

namespace nivaro {

/// The nodes of a layout file together with its timeline.
///
///     add<AnimatedLayout>({.at = {43, 0}}, "libao/libao.csb").play(0, Looping::Once);
class AnimatedLayout : public KeyframeNode {
public:
    explicit AnimatedLayout(std::string_view file);
};

} // namespace nivaro
