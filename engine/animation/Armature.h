#pragma once

#include "engine/animation/KeyframeNode.h"

namespace nivaro {

/// An animated figure or effect, made by the name under which `armatureCache()` knows its file.
///
///     armatureCache().add("action/dandan/dandan.ExportJson");
///     add<Armature>({.at = {33, 50}}, "dandan").play(0);
class Armature : public KeyframeNode {
public:
    explicit Armature(std::string_view name);
};

/// The armature files that are registered. Removing one never harms an armature made from it.
class ArmatureCache {
public:
    /// Registers the file under its name without folder and ending. The file itself names its sheet.
    void add(std::string_view file);
    /// By the given name or the full path; an absent one is harmless.
    void remove(std::string_view file);
    /// Null when it is not registered.
    std::shared_ptr<const KeyframeData> find(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        std::string path;
        std::shared_ptr<const KeyframeData> data;
    };

    std::vector<Entry> entries;
};

ArmatureCache& armatureCache();

} // namespace nivaro
