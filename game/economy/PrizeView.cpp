/*
 * Shows one prize at a time on a screen that is built once and refilled. The constructor lays out
 * what stays: the light, the labels, the badge, the balance and the buttons. setPrize empties the
 * holder and hands over to the builder for the prize's kind, which sets title, icon and light
 * through describe and fills the holder. The balance is apart from this and stays blank until
 * updateBalance is called.
 */
#include "game/economy/PrizeView.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "game/data/CollectJson.h"
#include "game/data/DataConfig.h"
#include "game/data/ItemTool.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/economy/LightRays.h"
#include "game/economy/RewardEffects.h"
#include "game/menus/VipTile.h"
#include "game/shell/Fonts.h"
#include "game/shell/MenuBackground.h"
#include "game/shell/WindowShape.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr float buttonsY = 90;
constexpr float themeScale = 0.35f;
constexpr float themeMount = 10;

} // namespace

PrizeView::PrizeView(const Buttons& buttons) : Layout(windowSize()) {
    setTouchEnabled(true);
    addMenuBackground(*this);
    light = &addTurningLight(*this);
    light->setOpacity(180);
    titleLabel = &add<Label>({.at = {width() / 2, height() - 150}}, "", fonts::body, 50);
    // It hangs 80 below the title and shows only for songs; setPrize hides it for the other kinds.
    songLabel = &add<Label>({.at = titleLabel->position() - Vec2{0, 80}}, "", fonts::body, 42);

    // The floating runs on the holder and not on the prize, so it goes on unbroken when setPrize
    // swaps the children.
    holder = &add<Node>({.at = size().centre()});
    hover(*holder);
    newBadge = &add<Sprite>({.at = size().at({0.75f, 0.7f}), .rotation = 12}, "ui/theme/newFlag5.png");
    newBadge->add<Label>({.at = newBadge->size().centre()}, localized("NEW", "新"), fonts::title(),
                         isChinese() ? 54 : 36);
    hover(*newBadge);

    balanceIcon = &add<Sprite>({.anchor = anchor::left}, "Icon_Diamond.fw.png");
    balanceLabel = &add<Label>({.anchor = anchor::left}, "", fonts::body, 48);
    addButtons(buttons);
}

// setPrize unloads only the picture before the current one, so the last is left for here.
PrizeView::~PrizeView() {
    lastPrizePicture.unload();
}

void PrizeView::addButtons(const Buttons& buttons) {
    const auto addIcon = [](Widget& button, const char* picture) -> Sprite& {
        return button.add<Sprite>({.at = button.size().centre()}, picture);
    };
    auto& tryButton = add<ImageView>({.at = {width() / 2, buttonsY}, .name = "try"}, "ui/theme/theme_playBg.png");
    addIcon(tryButton.onPress(buttons.onTry), "Icon_Replay.fw.png").setColor({0, 191, 255});

    // Both side buttons are anchored at their inner edge, so the gap is 18 points, or 43 on a
    // tablet, whatever their own width.
    const Vec2 aside{tryButton.width() / 2 + 18 + (isTablet() ? 25 : 0), 0};
    auto& view = add<ImageView>({.at = tryButton.position() - aside,
                                 .anchor = anchor::right,
                                 .name = "view",
                                 .color = colors::black,
                                 .opacity = 50},
                                "ui/theme/theme_shareBg.png");
    // Kept because describe changes this icon with the kind of prize.
    viewIcon = &addIcon(view.onPress(buttons.onView), "Icon_ViewPuzzle.fw.png");
    auto& again = add<ImageView>(
        {.at = tryButton.position() + aside, .anchor = anchor::left, .name = "again", .color = Color{255, 125, 72}},
        "ui/theme/theme_shareBg.png");
    addIcon(again.onPress(buttons.onAgain), "Icon_Puzzle.fw.png");

    add<ImageView>({.at = {15, height() - 15}, .anchor = anchor::topLeft}, "ui/theme/sky_button_back2.png")
        .onPress(buttons.onBack);
}

void PrizeView::setPrize(const collectTool::Prize& prize) {
    // The old sprites go before their picture is unloaded, so none is left in the holder that
    // still shows it.
    holder->removeAllChildren();
    lastPrizePicture.unload();
    songLabel->setVisible(prize.kind == collectTool::PrizeKind::song);
    newBadge->setVisible(prize.isNew);
    switch (prize.kind) {
    case collectTool::PrizeKind::theme:
        return createGetPic(prize.id);
    case collectTool::PrizeKind::vipMode:
        return createVIPPic(prize.id);
    case collectTool::PrizeKind::song:
        return createMusicPic(prize.id);
    }
}

void PrizeView::updateBalance() {
    balanceLabel->setNumber(ModeBaseData::GetInstance().getCurCoinNum());
    // Measured after the number is set, since the label's width follows its digits. The row is the
    // icon, 20 points, the label and 50 to the window's edge, but at least 210: with an icon of 60
    // and a label of 40 the sum is 170, so 210 holds, and short numbers leave the icon where it
    // is.
    const float boxWidth = std::max(balanceIcon->width() + 70 + balanceLabel->width(), 210.0f);
    balanceIcon->setPosition({width() - boxWidth, height() - balanceIcon->height() / 2 - 10});
    balanceLabel->setPosition(balanceIcon->position() + Vec2{balanceIcon->width() + 20, 0});
}

void PrizeView::describe(std::string title, const char* icon, Color lightColor) {
    titleLabel->setText(std::move(title));
    viewIcon->setPicture(icon);
    light->setColor(lightColor);
}

// An unknown theme gets an empty title, and one without an item leaves the holder empty; title,
// icon and light are set in both cases.
void PrizeView::createGetPic(int themeID) {
    const tagDataCollect* theme = CollectJson::getInstance().getdataByID(themeID);
    describe(theme ? theme->name.local() : "", "Icon_ViewPuzzle.fw.png", {255, 222, 0});
    const tagDataitem* item = ItemTool::getInstance().backgroundOf(themeID);
    if (!item)
        return;
    // The size is taken after scaling, so the white mount keeps its 10 points on each side: a
    // picture 1000 wide shows at 350 and gets a mount of 370, which lies behind it at z -1.
    const Size shown = holder->add<Sprite>({.scale = themeScale}, item->picture).boundingBox().size();
    holder->add<Layout>({.anchor = anchor::centre, .z = -1},
                        Size{shown.width + 2 * themeMount, shown.height + 2 * themeMount}, colors::white);
    lastPrizePicture.addFile(item->picture);
}

// For an unknown game the wreath stays without a tile.
void PrizeView::createVIPPic(int gameID) {
    describe(localized("VIP MODE", "VIP"), "ui/theme/vip001.png", colors::white);
    holder->add<Sprite>({}, "ui/theme/vipWreath.png");
    if (const MODE_DATA_STRUCT* game = ModeConfig::GetInstance().getdataByID(gameID))
        holder->add<VipTile>({}, *game->record, false, isChinese() ? 38 : 40);
}

void PrizeView::createMusicPic(int songID) {
    describe(localized("MUSIC", "音乐"), "ui/startMain/music001.png", colors::white);
    const tagDataMusic* song = DataConfig::getInstance().songs.find(songID);
    // An unknown song clears the label, or the name of an earlier song would stand there.
    songLabel->setText(song ? song->name.local() : "");
    holder->add<Sprite>({.color = Color{255, 184, 0}}, "ui/theme/musicBig001.png");
}

} // namespace nivaro
