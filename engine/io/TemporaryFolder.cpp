/*
 * Makes a uniquely named folder on construction and deletes it on destruction, ignoring a failed
 * deletion.
 */
#include "engine/io/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace nivaro {

TemporaryFolder::TemporaryFolder() : path_(absolute(std::filesystem::temp_directory_path() / "nivaro-XXXXXX")) {
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    // Added only now, because mkdtemp needs the six X's at the end.
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace nivaro
