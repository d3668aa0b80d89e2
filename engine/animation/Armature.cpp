/*
 * Keeps a list of keyframe data under short names and builds armatures from it. A file must be
 * added before an armature is made by its name, as find() searches the list and loads nothing;
 * otherwise the name is reported and the armature comes out empty.
 */
#include "engine/animation/Armature.h"

#include "engine/animation/AnimationFiles.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace nivaro {
namespace {

std::shared_ptr<const KeyframeData> registered(std::string_view name) {
    auto data = armatureCache().find(name);
    if (!data)
        files().reportMissing(name);
    return data;
}

} // namespace

Armature::Armature(std::string_view name) : KeyframeNode(name, registered(name)) {}

ArmatureCache& armatureCache() {
    return service<ArmatureCache>();
}

void ArmatureCache::add(std::string_view file) {
    auto data = animationFiles().keyframes(file);
    if (!data)
        return;
    // "action/dandan/dandan.ExportJson" gives "dandan". An earlier entry of that name is replaced,
    // even one from another folder, since find() could reach just one of them.
    const std::string_view withEnding = file.substr(file.rfind('/') + 1);
    const std::string name(withEnding.substr(0, withEnding.rfind('.')));
    std::erase_if(entries, [&](const Entry& entry) { return entry.name == name; });
    entries.push_back({name, files().fullPath(file), std::move(data)});
}

void ArmatureCache::remove(std::string_view file) {
    const std::string path = files().fullPath(file);
    std::erase_if(entries, [&](const Entry& entry) { return entry.path == path; });
    // The parsed file goes too, so that a later add() reads it afresh.
    animationFiles().forget(file);
}

std::shared_ptr<const KeyframeData> ArmatureCache::find(std::string_view name) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& each) { return each.name == name; });
    return found == entries.end() ? nullptr : found->data;
}

} // namespace nivaro
