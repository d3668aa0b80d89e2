/*
 * Fixes the language suffix and the list of note samples when built, and uses that list to load or
 * unload an instrument's files. An instrument maps to a folder, and folder plus sample name is the
 * path given to the audio engine. The remaining functions are small lookups and path helpers that
 * change no state here.
 */
#include "game/data/GlobalData.h"

#include "engine/audio/Audio.h"
#include "engine/core/Services.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "game/data/FestivalManager.h"
#include "game/data/Fields.h"
#include "game/data/GameIds.h"

#include <algorithm>

namespace nivaro {
namespace {

// `Instrument::off` has no entry, so its folder comes out empty and the loading code skips it.
constexpr std::pair<Instrument, const char*> instrumentFolders[] = {
    {Instrument::piano, "music/Piano_mp3/"},   {Instrument::guitar, "music/Guitar_mp3/"},
    {Instrument::zither, "music/Zither_mp3/"}, {Instrument::harp, "music/Harp_mp3/"},
    {Instrument::drum, "music/Drum_mp3/"},     {Instrument::classic, "music/Classic_mp3/"},
};

/// A sample is named after its octave and its degree of the scale; "#" raises it.
constexpr std::pair<const char*, const char*> sampleOctaves[] = {
    {"AFL_", "#1|#2|#4|#5|#6|1|2|3|4|5|6|7"}, {"Alto_", "#1|#2|#4|#5|#6|1|2|3|4|5|6|7"},
    {"Areble_", "#6|1|2|3|4|5|6|7|double_1"}, {"Bass_", "#1|#2|#4|#5|#6|1|2|3|4|5|6|7"},
    {"low_", "#5|#6|1|2|3|4|5|6|7"},
};

constexpr std::pair<int, const char*> gamePictures[] = {
    {games::pillarFlight, "flappyBg3.png"},  {games::speedWaves, "upDownBg2.png"},
    {games::lightning, "lightingBg2.png"},   {games::frozenTiles, "IceBlock2.png"},
    {games::jumpingRunners, "jumpBg2c.png"}, {games::heartbeat, "heartBg2.png"},
};

} // namespace

const GlobalData& GlobalData::getInstance() {
    return service<GlobalData>();
}

// The qualified call reaches the free function, which the member of the same name hides. The
// suffix reads that member, so `isChinese` must stay declared before `languageSuffix`.
GlobalData::GlobalData() : isChinese(nivaro::isChinese()), languageSuffix(isChinese ? "_cn" : "_en") {
    init();
}

void GlobalData::init() {
    // Overrides the festival that FestivalManager's own constructor picked.
    FestivalManager::getInstance().curFestival = Festival::none;
    // Each octave is joined with each of its degrees, as in "AFL_#1.mp3"; 12 + 12 + 9 + 12 + 9
    // names make 54.
    for (const auto& [octave, degrees] : sampleOctaves)
        for (const std::string& degree : splitFields(degrees))
            noteSamples.push_back(octave + degree + ".mp3");
}

std::string GlobalData::getPatheByID(Instrument instrument) {
    for (const auto& [candidate, folder] : instrumentFolders)
        if (candidate == instrument)
            return folder;
    return {};
}

std::string GlobalData::getMusicPath() {
    // The stored number is cast unchecked; one that matches no instrument gives an empty folder.
    return getPatheByID(static_cast<Instrument>(settings().getInt(instrumentSetting)));
}

// The old instrument is passed in, so the unloading does not depend on whether the setting has
// already changed. Either side may be `off`, which skips its half.
void GlobalData::changeMusicTypeByTypeID(Instrument from, Instrument to) const {
    if (const std::string folder = getPatheByID(from); !folder.empty())
        for (const std::string& sample : noteSamples)
            audio().unloadEffect(folder + sample);
    audio().end();
    preloadSamples(getPatheByID(to));
}

void GlobalData::reLoadMusic() const {
    preloadSamples(getMusicPath());
}

void GlobalData::preloadSamples(const std::string& folder) const {
    // Without this test, an instrument that has no folder would have bare sample names requested.
    if (!folder.empty())
        for (const std::string& sample : noteSamples)
            audio().keepEffect(folder + sample);
}

std::string GlobalData::getResoureWithModeID(int gameID) {
    for (const auto& [candidate, picture] : gamePictures)
        if (candidate == gameID)
            return picture;
    return "Table_iPhone5.png";
}

void GlobalData::stringToVectorString(const std::string& source, std::vector<std::string>& list) {
    // The list is replaced as a whole, never appended to.
    if (auto pieces = splitList(source); !pieces.empty())
        list = std::move(pieces);
}

std::string GlobalData::getDocument(const std::string& path) {
    // The slash stays with the folder: "a/b.png" gives "a/", and a path without a slash gives an
    // empty text.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string GlobalData::getFileName(const std::string& path) {
    // Relies on `getDocument` returning an exact prefix of the path, slash included.
    return path.substr(getDocument(path).size());
}

std::string GlobalData::getNameWithLanguage(const std::string& path) const {
    std::string name = getFileName(path);
    // The suffix goes before the first dot, or at the end when there is none: "ui/bg.png" becomes
    // "bg_en.png" in English. The folder is not part of the result.
    return name.insert(std::min(name.find('.'), name.size()), languageSuffix);
}

} // namespace nivaro
