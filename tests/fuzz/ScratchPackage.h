#pragma once

#include "engine/io/TemporaryFolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace nivaro {

/// A package made of links to files of the built one, any of which can be replaced without harming the original.
class ScratchPackage {
public:
    /// With the files whose names start so; an empty start takes them all.
    explicit ScratchPackage(std::string_view start);

    /// Adds a file of the built package under another name.
    void link(const std::string& file, const std::string& name);
    /// An engine that runs already sees the change only if the name was there when it started.
    void put(const std::string& name, std::string_view bytes);

    const std::string& path() const { return folder.path(); }

private:
    std::string vacate(const std::string& name);

    TemporaryFolder folder;
};

/// The names in the built package that start and end so, in alphabetical order.
std::vector<std::string> packageFiles(std::string_view start, std::string_view end = {});
std::string packageFile(const std::string& name);
/// Of any file, without an engine.
std::string fileBytes(const std::string& path);

} // namespace nivaro
