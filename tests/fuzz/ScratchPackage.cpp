/*
 * Builds a package folder in which shipped files appear as links and chosen ones are replaced by
 * given bytes, and reads files of the shipped package.
 */
#include "tests/fuzz/ScratchPackage.h"

#include "engine/io/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nivaro {

namespace fs = std::filesystem;

ScratchPackage::ScratchPackage(std::string_view start) {
    for (const std::string& file : packageFiles(start))
        link(file, file);
}

void ScratchPackage::link(const std::string& file, const std::string& name) {
    // The default folder must be an absolute path, since a relative link is resolved from where
    // the link lies.
    fs::create_symlink(fs::path(defaultPackageFolder()) / file, vacate(name));
}

void ScratchPackage::put(const std::string& name, std::string_view bytes) {
    // Vacating first matters: writing through a link would overwrite the shipped file.
    std::ofstream(vacate(name), std::ios::binary) << bytes;
}

std::string ScratchPackage::vacate(const std::string& name) {
    const fs::path file = path() + name;
    fs::create_directories(file.parent_path());
    fs::remove(file);
    return file;
}

std::vector<std::string> packageFiles(std::string_view start, std::string_view end) {
    // The slash is counted in, so names come out without one in front.
    const std::string package = defaultPackageFolder() + '/';
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(package)) {
        std::string name = entry.path().native().substr(package.size());
        if (entry.is_regular_file() && name.starts_with(start) && name.ends_with(end))
            names.push_back(std::move(name));
    }
    // Directories are walked in no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string packageFile(const std::string& name) {
    return fileBytes(defaultPackageFolder() + '/' + name);
}

std::string fileBytes(const std::string& path) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace nivaro
