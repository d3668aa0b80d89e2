#pragma once

#include <string>

namespace nivaro {

/// A new, private folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Absolute, and ends in a slash.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace nivaro
