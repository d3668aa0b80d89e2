#include "game/data/AESFile.h"

#include "engine/io/Files.h"
#include "game/BuildSettings.h"
#include "game/data/DataConfig.h"

namespace nivaro {

std::optional<std::string> AESFile::getFileData(const std::string& fileName) {
    const std::string_view key = buildSettings::jsonKey;
    auto bytes = files().readResource(fileName);
    // The header is the key scrambled with itself, which leaves zeros.
    if (bytes && bytes->size() > key.size() && bytes->starts_with(std::string(key.size(), '\0'))) {
        bytes->erase(0, key.size());
        DataConfig::XOR(*bytes, key);
    }
    return bytes;
}

} // namespace nivaro
