/*
 * Builds the node tree from keyframe data that the file cache shares.
 */
#include "engine/animation/AnimatedLayout.h"

#include "engine/animation/AnimationFiles.h"

namespace nivaro {

AnimatedLayout::AnimatedLayout(std::string_view file) : KeyframeNode(file, animationFiles().keyframes(file)) {}

} // namespace nivaro
