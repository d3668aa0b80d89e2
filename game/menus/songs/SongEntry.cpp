/*
 * Builds one row of a song list: a card with a coloured left end, a title, a subtitle, three stars
 * and two buttons. The constructors for a song and for the random choice both go through a common
 * one and then fill in subtitle and stars. Afterwards the row changes in place: setChosen, lock
 * and unlock recolour it through paint, and unlock puts back the badge that showStars remembered.
 */
#include "game/menus/songs/SongEntry.h"

#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/SongTool.h"
#include "game/data/Records.h"
#include "game/shell/Fonts.h"

#include <cmath>
#include <numbers>

namespace nivaro {

namespace {

enum Tag {
    bannerTag = 700,
    leftBannerTag = 701,
    titleTag = 702,
    useTag = 704,
    playTag = 705,
    rankBadgeTag = 707,
    subtitleTag = 708,
    // The stars take this tag and the next two, 720 to 722.
    firstStarTag = 720,
};

constexpr float entryHeight = 160;
constexpr Vec2 titlePlace{128, entryHeight - 36};
constexpr Color titleColor{24, 74, 97};
constexpr Color lockedTitleColor{103, 138, 158};
constexpr Color subtitleColor{118, 145, 163};
constexpr Color priceTagColor{251, 186, 94};
/// Keeps the white number legible on a locked card.
constexpr Color numberShadow{90, 60, 20, 90};
constexpr float subtitleSize = 28;
constexpr float buttonCaptionSize = 30;
constexpr const char* textName = "text_music_name";
constexpr const char* platePicture = "musicPlay01.png";

/// The fourth to sixth star of a song are shown as crowns.
constexpr int starsPerRank = 3;

struct Rank {
    const char* badge;
    const char* lit;
    const char* unlit;
};

constexpr Rank starRank{"musicBannerNum02.png", "musicStar01.png", "musicStar01p.png"};
constexpr Rank crownRank{"musicBannerNum01.png", "musicStar02.png", "musicStar02p.png"};

/// The card and its coloured left end, as plain shapes with the rounded corners of their former pictures: software GL
/// fills them several times faster than it samples a picture.
constexpr float cardRadius = 20;
constexpr float leftEndWidth = 100;

/// Half a point inside the edges, where the smoothed rim is half covered, as a picture's edge pixels were.
constexpr float inset = 0.5f;

void addArc(std::vector<Vec2>& corners, Vec2 centre, float radius, float fromDegrees) {
    // Eight pieces give nine points, both ends included, 11.25 degrees apart. Angles run
    // counter-clockwise from the right.
    constexpr int pieces = 8;
    for (int i = 0; i <= pieces; ++i) {
        const float angle = (fromDegrees + 90.0f * static_cast<float>(i) / pieces) * std::numbers::pi_v<float> / 180;
        corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

/// A rectangle of `size` whose left corners, and with `roundRight` its right ones too, are rounded.
DrawNode& addCardShape(Node& parent, Vec2 at, Size size, bool roundRight, int tag) {
    auto& shape = parent.add<DrawNode>({.at = at, .tag = tag});
    // The constructor places the rank badge by the left end's bounding box, which needs this size.
    shape.setSize(size);
    // A left end 100 wide spans 0.5 to 99.5. With the radius cut to 19.5 as well, the arcs'
    // centres stay 20 points from the outer edges.
    const Rect box = Rect{{}, size}.expanded(-inset);
    const float radius = cardRadius - inset;
    // In both branches the points go round counter-clockwise from the bottom right. Another order
    // would make the outline cross itself.
    std::vector<Vec2> corners;
    if (roundRight) {
        addArc(corners, {box.right() - radius, box.y + radius}, radius, 270);
        addArc(corners, {box.right() - radius, box.top() - radius}, radius, 0);
    } else {
        corners.push_back({box.right(), box.y});
        corners.push_back({box.right(), box.top()});
    }
    addArc(corners, {box.x + radius, box.top() - radius}, radius, 90);
    addArc(corners, {box.x + radius, box.y + radius}, radius, 180);
    // Filled in white, so that a colour set on the shape later comes out unchanged.
    shape.drawPolygon(std::move(corners), colors::white);
    return shape;
}

/// Keeps a line of text clear of the buttons.
void fitBeside(Label& label, const Node& button) {
    // Counts on the label being anchored at its left: with the button's left edge at 500 and the
    // label at 128, 364 points remain.
    label.shrinkToWidth(button.boundingBox().x - label.x() - 8);
}

} // namespace

SongEntry::SongEntry(int tag, const std::string& titleText, float titleSize, const Look& usualLook)
    : Layout({windowSize().width, entryHeight}), usualLook(usualLook) {
    setTag(tag);
    const Size bannerSize{width() - 24, 154};
    // Comes to {12, 3}: the card leaves 12 points free at either side and 3 above and below.
    const Vec2 cardCorner = size().centre() - Vec2{bannerSize.width / 2, bannerSize.height / 2};
    addCardShape(*this, cardCorner, bannerSize, true, bannerTag);
    leftBanner = &addCardShape(*this, cardCorner, {leftEndWidth, bannerSize.height}, false, leftBannerTag);
    const Rect side = leftBanner->boundingBox();
    rankBadge = &add<ImageView>({.at = {side.right(), side.y}, .anchor = anchor::bottomRight, .tag = rankBadgeTag});
    glow = &add<ImageView>({.at = size().centre(), .z = 1, .color = chosenLook.accent},
                           "ui/ChooseSong/musicBanner_grow.png", bannerSize);
    // Must come before the title, whose width is fitted to the use button.
    addButtons();

    title =
        &add<Label>({.at = titlePlace, .anchor = anchor::left, .tag = titleTag, .name = textName, .color = titleColor},
                    titleText, fonts::bold, titleSize);
    fitBeside(*title, *use);
    subtitle = &add<Label>({.at = titlePlace - Vec2{0, 35},
                            .anchor = anchor::left,
                            .tag = subtitleTag,
                            .name = textName,
                            .color = subtitleColor},
                           "", fonts::body);
    // The stars stand at 146, 193 and 240. They get their pictures from showStars, which both
    // other constructors reach.
    for (int star = 0; star < starsPerRank; ++star)
        stars.push_back(&add<ImageView>({.at = {146 + 47 * star, 40}, .tag = firstStarTag + star, .scale = 0.3f}));
    // Comes last, because it colours the parts made above and hides the glow.
    setChosen(false);
}

SongEntry::SongEntry(const tagDataMusic* current)
    : SongEntry(randomTag, localized("Random Music", "随机音乐"), 30, randomLook) {
    add<Sprite>({.at = {48, titlePlace.y}}, "musicShuffle.png");
    // Without a current song the subtitle is empty and no star is lit.
    showDrawnSong(current);
}

SongEntry::SongEntry(const tagDataMusic& song, int number) : SongEntry(songTag, song.name.local(), 32, songLook) {
    // A song with ID 7 is named panel_child_ID_7.
    setName("panel_child_ID_" + std::to_string(song.id));
    add<Label>({.at = {28, titlePlace.y}, .anchor = anchor::left}, std::to_string(number), fonts::bold, 38)
        .setShadow(numberShadow, {1, -2});
    setSubtitle(song.subtitle.local());
    showStars(&song);
    if (song.isNew)
        addNewBadge();
}

void SongEntry::addButtons() {
    const float x = width() - 117;
    use = &add<Button>({.at = {x, 118}, .tag = useTag}, "musicUse01.png");
    play = &add<Button>({.at = {x, 48}, .tag = playTag}, platePicture);
    play->setTitle(localized("Play", "弹 奏"), fonts::bold, buttonCaptionSize);
}

void SongEntry::addNewBadge() {
    auto& badge = add<Sprite>({.at = {width() - 40, height() - 20}, .z = 10, .scale = 0.85f}, "newflag003.png");
    badge.add<Label>({.at = badge.size().centre(), .rotation = 14}, localized("NEW", "新"), fonts::bold,
                     isChinese() ? 26 : 18);
}

void SongEntry::setSubtitle(const std::string& text) {
    subtitle->setText(text);
    // Set anew before fitting, so that each text is fitted from the full size and not from what
    // the last one left.
    subtitle->setFontSize(subtitleSize);
    fitBeside(*subtitle, *use);
}

void SongEntry::showDrawnSong(const tagDataMusic* song) {
    setSubtitle(song ? song->name.local() : "");
    showStars(song);
}

void SongEntry::showStars(const tagDataMusic* song) {
    // The stars are looked up by the English name whatever language is shown, so a change to that
    // name would lose sight of those already won.
    const int won = song ? SongTool::GetInstance().getMusicBestStarNum(song->name.english) : 0;
    const bool isCrowned = won > starsPerRank;
    const Rank& rank = isCrowned ? crownRank : starRank;
    // Five stars won show as two lit crowns and one unlit; three still show as three lit stars.
    const int lit = isCrowned ? won - starsPerRank : won;
    // Kept, since lock replaces the badge's picture and unlock needs this one back.
    rankPicture = rank.badge;
    rankBadge->setPicture(rankPicture);
    for (int star = 0; star < starsPerRank; ++star)
        stars[star]->setPicture(star < lit ? rank.lit : rank.unlit);
}

void SongEntry::setChosen(bool chosen) {
    const Look& look = chosen ? chosenLook : usualLook;
    // paint leaves out the use button, so its colour is set below: white when chosen, otherwise
    // the accent.
    paint(look);
    glow->setVisible(chosen);
    use->setTitle(chosen ? localized("In Use", "使用中") : localized("Use", "使 用"), fonts::bold, buttonCaptionSize,
                  look.accent);
    use->setColor(chosen ? colors::white : look.accent);
}

void SongEntry::paint(const Look& look) {
    leftBanner->setColor(look.accent);
    play->setColor(look.accent);
    rankBadge->setColor(look.badge);
}

void SongEntry::lock(int price) {
    // paint does not reach the title or the badge's picture, so both are changed by hand here, and
    // unlock has to undo each.
    paint(lockedLook);
    rankBadge->setPicture("musicBannerNum03.png");
    title->setColor(lockedTitleColor);
    showControls(false);

    // Stands in for the play button, on the same plate and at the same place; the button is
    // hidden, not removed, so its position can still be read.
    priceTag =
        add<ImageView>({.at = play->position(), .z = 1, .name = "lock_layer", .color = priceTagColor}, platePicture);
    const Vec2 diamond{65, priceTag->height() / 2};
    priceTag->add<Sprite>({.at = diamond, .anchor = anchor::right, .z = 1, .scale = 0.65f}, "Icon_Diamond.fw.png");
    // A price of 9999 starts at x 75; from 10000 on it starts at 70, to gain room for the fifth
    // digit.
    priceTag->add<Label>({.at = diamond + Vec2{price > 9999 ? 5 : 10, 0}, .anchor = anchor::left},
                         std::to_string(price), fonts::body, 35);
}

void SongEntry::unlock() {
    priceTag.discard();
    // The row comes back unchosen, even if it was chosen before the lock.
    setChosen(false);
    // setChosen has restored the badge's colour but not its picture.
    rankBadge->setPicture(rankPicture);
    title->setColor(titleColor);
    showControls(true);
}

// Title and subtitle are left out, so they stay in view while the song is locked.
void SongEntry::showControls(bool visible) {
    use->setVisible(visible);
    play->setVisible(visible);
    for (ImageView* star : stars)
        star->setVisible(visible);
}

} // namespace nivaro
