/*
 * Sets up a particle effect whose picture comes from a JSON material file. When that gives no
 * picture, the constructor leaves the frame as the particle file set it up.
 */
#include "engine/draw/ParticleSystem3D.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"

namespace nivaro {

ParticleSystem3D::ParticleSystem3D(std::string_view particleFile, std::string_view materialFile)
    : ParticleSystem(particleFile, {.positions = ParticlePositions::Grouped, .removeWhenFinished = false}) {
    if (SpriteFrame picture = materialPicture(materialFile))
        setFrame(std::move(picture));
    stop();
}

SpriteFrame materialPicture(std::string_view materialFile) {
    const std::optional<std::string> bytes = files().read(materialFile);
    if (!bytes) {
        logError("the material {} is missing", materialFile);
        return {};
    }
    std::string picture;
    // Faults come back as text, so a missing `picture` and broken JSON end in the same log line.
    const std::string fault = JsonReader::parse(*bytes, [&](const JsonReader& root) {
        root.allowOnly({"picture"});
        picture = root["picture"].text();
        root.require(!picture.empty(), "a picture");
    });
    if (!fault.empty()) {
        logError("the material {} is damaged: {}", materialFile, fault);
        return {};
    }
    // "fx/trail.material" gives "fx/"; without a slash, `rfind` gives `npos`, which plus 1 wraps
    // to 0, an empty folder.
    const std::string_view folder = materialFile.substr(0, materialFile.rfind('/') + 1);
    const std::string beside = std::string(folder) + picture;
    return SpriteFrame::named(files().exists(beside) ? beside : picture);
}

} // namespace nivaro
