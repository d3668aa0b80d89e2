/*
 * Fills a white band, a quarter of the window high, with two lines of an icon and its text, in
 * Chinese or English. Each label is a child of its icon, so its place is counted from the icon and
 * not from the band.
 */
#include "game/classic/SongBand.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/classic/ClassicPictures.h"
#include "game/classic/DataManager.h"
#include "game/data/Records.h"
#include "game/shell/Fonts.h"

namespace nivaro {

namespace {

/// Counts characters, not bytes, so that no letter is cut in half.
std::string shortened(const std::string& name) {
    constexpr int longest = 16;
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // In UTF-8 the bytes after a character's first look like 10xxxxxx, so any other byte
        // begins a new one. The cut falls just before the 17th character; a name of exactly 16
        // stays whole.
        const bool startsCharacter = (name[i] & 0xC0) != 0x80;
        if (startsCharacter && ++characters > longest)
            return name.substr(0, i) + "...";
    }
    return name;
}

} // namespace

SongBand::SongBand(const tagDataMusic& song, int best)
    : ColorLayer(colors::white, {windowSize().width, windowSize().height / 4}) {
    const bool isChinese = DataManager::getInstance().isChinese;
    const float lift = classicPictures::isTallWindow() ? 40 : 0;
    addLine("Sp_MM_GQicon01.png", 170 + 2.5f * lift,
            isChinese ? "歌曲名: " + song.name.chinese : "Name: " + shortened(song.name.english));
    addLine("Sp_MM_GQicon02.png", 70 + 2.8f * lift, (isChinese ? "最高分: " : "Best: ") + std::to_string(best));
}

void SongBand::addLine(const char* icon, float y, std::string text) {
    constexpr float margin = 16;
    auto& picture = add<Sprite>({.at = {50, y}}, classicPictures::common(icon));
    auto& label = picture.add<Label>({.at = {90, picture.height() / 2}, .anchor = anchor::left, .color = colors::black},
                                     std::move(text), fonts::body, 40);
    // The label's left edge in the band is the icon's left edge plus the label's own x. In a band
    // 720 wide, an icon that begins at 20 leaves 720 - 16 - 20 - 90 = 594 for the text.
    label.shrinkToWidth(width() - margin - picture.boundingBox().x - label.x());
}

} // namespace nivaro
