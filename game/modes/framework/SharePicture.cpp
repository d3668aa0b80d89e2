/*
 * Composes a score card outside any scene, renders it into a picture file and answers a short
 * preview of that file. The version that takes the score builds the card and hands it to the one
 * that takes a finished card, so both save in the same way. The preview reads the picture back
 * from the file, so it can be made only after the save has succeeded.
 */
#include "game/modes/framework/SharePicture.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "game/modes/framework/MixIcons.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr const char* shareFile = "share.jpg";
constexpr int namesTag = 101;
constexpr int previewTag = 123;
constexpr float previewSeconds = 1;
constexpr float sideMargin = 20;

void addNames(Node& card, Vec2 at, const ModeBase::DataForShot& data) {
    auto& title = card.add<Label>({.at = at, .tag = namesTag}, data.shareTitle, fonts::body, isChinese() ? 100 : 75);
    title.shrinkToWidth(card.width() - 2 * sideMargin);
    auto& subTitle = card.add<Label>({}, data.shareSubTitle, fonts::body, isChinese() ? 38 : 30);
    // The subtitle is centred on the title's right end, but held inside the margin. On a card 640
    // wide, a subtitle of 200 can be centred at 640 - 20 - 100 = 520 at most, even if the title
    // ends at 570.
    const float rightmost = card.width() - sideMargin - subTitle.width() / 2;
    subTitle.setPosition({std::min(at.x + title.width() / 2, rightmost), at.y + 0.64f * title.height()});
}

void fillCard(Node& card, const ModeBase::DataForShot& data) {
    const Size size = card.size();
    card.add<Sprite>({.at = {size.width / 2, 0}, .anchor = anchor::bottom},
                     localized("image/share/shareBgNew.png", "image/share/shareBgNewCN.png"));
    signShareCard(card);

    const Vec2 names = size.at({0.5f, 0.78f});
    if (data.shareIsMix)
        card.add<MixIcons>({.at = names, .tag = namesTag}, data.shareGameId);
    else
        addNames(card, names, data);

    card.add<Label>({.at = names - Vec2{0, 140}}, localized("My Score", "我的得分"), fonts::body, 38);
    // Up to four characters, such as 1234, get the large size. A longer text such as 12.34 starts
    // smaller and is shrunk further if it is still too wide.
    card.add<Label>({.at = names - Vec2{0, 270}, .color = Color{255, 198, 0}}, data.shareScoreText, fonts::rounded,
                    data.shareScoreText.size() <= 4 ? 220 : 180)
        .shrinkToWidth(size.width - 2 * sideMargin);
}

std::unique_ptr<Node> makePreview() {
    const std::string path = files().writablePath() + shareFile;
    auto preview = std::make_unique<Layer>();
    preview->setTouchEnabled(true);
    preview->add<Sprite>({.at = preview->size().centre(), .tag = previewTag}, path);
    // Each picture has the same file name, so a cached texture would show the last one again. The
    // entry is dropped once the sprite has loaded it.
    textureCache().remove(path);
    preview->add<ColorLayer>({.z = 1, .opacity = 0}, colors::white)
        .run(act::sequence(act::fadeIn(0.1f), act::fadeOut(0.2f), act::removeSelf()));
    // Removing the layer also gives the touches back to what lies below. The white flash takes 0.3
    // of this second.
    preview->run(act::after(previewSeconds, act::removeSelf()));
    return preview;
}

} // namespace

void signShareCard(Node& card) {
    card.add<Label>({.at = {10, card.height() - 22}, .anchor = anchor::left, .z = 4},
                    localized("Nivaro 4 : Tonvale", "雪键4(官方正版)"), fonts::body, 26);
    card.add<Label>({.at = {card.width() - 2, 2}, .anchor = anchor::bottomRight, .opacity = 120}, "Quillmere",
                    fonts::body, 22);
}

std::unique_ptr<Node> takeSharePicture(const ModeBase::DataForShot& data) {
    // The card stands alone, so that it comes out upright whatever the game does.
    Layer card;
    fillCard(card, data);
    return takeSharePicture(card);
}

std::unique_ptr<Node> takeSharePicture(Node& card) {
    // The old picture goes first, so that a failed save does not leave it behind to be shared as
    // the new one.
    files().remove(shareFile);
    return RenderTexture(card, card.boundingBox()).save(shareFile) ? makePreview() : nullptr;
}

} // namespace nivaro
