#pragma once

#include <optional>
#include <string>

namespace nivaro {

/// Reads the JSON tables, which the package holds scrambled.
class AESFile {
public:
    /// The plain text of a scrambled file, any other file as it is, and nothing when it cannot be read.
    static std::optional<std::string> getFileData(const std::string& fileName);
};

} // namespace nivaro
