/*
 * Keeps two picture switches in step with settings that are stored elsewhere. A tap flips the
 * stored value, reads it back for the picture and the notice, and raises a use count that decides
 * whether the badge is shown. The theme switch exists from construction, while the favourite
 * switch appears only once `addFavoriteSwitch` has been called. Both share a single notice, so a
 * new message replaces the one before it.
 */
#include "game/result/ResultSwitches.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/BaseLayer.h"
#include "game/shell/Fonts.h"
#include "game/themes/collectTool.h"

namespace nivaro {
namespace {

/// A switch wears a badge until it has been used this often.
constexpr int usesToLearn = 3;

constexpr const char* themeOn = "ui/gameOverScene/themeOn.png";
constexpr const char* themeOff = "ui/gameOverScene/themeOff.png";
constexpr const char* favoriteOn = "ui/gameOverScene/favorites_on.png";
constexpr const char* favoriteOff = "ui/gameOverScene/favorites_off.png";

// With `usesToLearn` at 3, a count of 2 still shows the badge and a count of 3 hides it.
void updateBadge(Node& button, int uses) {
    if (uses < usesToLearn)
        BaseLayer::showTipCircle(button);
    else
        BaseLayer::HideTipCircle(button);
}

} // namespace

ResultSwitches::ResultSwitches(Vec2 noticePosition, float noticeScale)
    : notice(add<Label>({.at = noticePosition, .scale = noticeScale, .opacity = 0}, "", localized(fonts::rounded, ""),
                        isChinese() ? 40 : 45)),
      themeSwitch(addSwitch(30, themeOn)) {
    themeSwitch.onPress([this] { event_useTheme(); });
    updateUseTheme();
}

// `favoriteSwitch` is null until here, and `updateFavorite` dereferences it unchecked, so the
// pointer has to be set first. The ids are captured by value and stay bound to this switch.
void ResultSwitches::addFavoriteSwitch(int gameID, int modeID) {
    favoriteSwitch = &addSwitch(95, favoriteOff);
    favoriteSwitch->onPress([=, this] { eventAddOrDeleteGameToFavorite(gameID, modeID); });
    updateFavorite(gameID, modeID);
}

// The badge starts hidden and is left to `updateBadge`. Passing 0 to `createTipCircle` makes a
// badge without a number.
ImageView& ResultSwitches::addSwitch(float x, std::string_view picture) {
    auto& button = add<ImageView>({.at = {x, windowSize().height - 65}}, picture);
    button.add({.at = button.size().at({0.8f, 0.8f}), .scale = 0.4f, .visible = false}, BaseLayer::createTipCircle(0));
    return button;
}

void ResultSwitches::event_useTheme() {
    MusicManager::getInstance().buttonSound();
    auto& themes = collectTool::GetInstance();
    // Flip the stored value first: the picture and the notice below both read it again.
    themes.setCanUseTheme(!themes.getCanUseTheme());
    updateUseTheme();
    ThemeSelectTip(themes.getCanUseTheme());
    auto& player = ModeBaseData::GetInstance();
    player.setCloseThemeTime(player.getCloseThemTime() + 1);
}

void ResultSwitches::updateUseTheme() {
    themeSwitch.setPicture(collectTool::GetInstance().getCanUseTheme() ? themeOn : themeOff);
    updateBadge(themeSwitch, ModeBaseData::GetInstance().getCloseThemTime());
}

void ResultSwitches::eventAddOrDeleteGameToFavorite(int gameID, int modeID) {
    MusicManager::getInstance().buttonSound();
    auto& player = ModeBaseData::GetInstance();
    if (player.getGameOnMyFavorites(gameID, modeID))
        player.deleteGameToMyFavorites(gameID, modeID);
    else
        player.addGameToMyFavorites(gameID, modeID);
    // Asks the store again instead of assuming that the change worked, so the notice and the
    // picture tell what is really saved.
    FavoriteSelectTip(player.getGameOnMyFavorites(gameID, modeID));
    updateFavorite(gameID, modeID);
    player.setAddGameToMyFavorite(player.getAddGameToMyFavorite() + 1);
}

void ResultSwitches::updateFavorite(int gameID, int modeID) {
    const auto& player = ModeBaseData::GetInstance();
    favoriteSwitch->setPicture(player.getGameOnMyFavorites(gameID, modeID) ? favoriteOn : favoriteOff);
    updateBadge(*favoriteSwitch, player.getAddGameToMyFavorite());
}

void ResultSwitches::ThemeSelectTip(bool on) {
    showNotice(on ? localized("THEME ON", "主题背景已打开") : localized("THEME OFF", "主题背景已关闭"), on);
}

void ResultSwitches::FavoriteSelectTip(bool on) {
    showNotice(on ? localized("Added to Favorites", "该模式已收藏")
                  : localized("Removed from Favorites", "该模式已取消收藏"),
               on);
}

void ResultSwitches::showNotice(const char* text, bool switchedOn) {
    notice.setText(text);
    notice.setColor(switchedOn ? Color{0, 255, 0} : colors::red);
    notice.setOpacity(255);
    // An earlier notice may still be fading. Without this stop, its fade would go on dimming the
    // new text alongside the new one.
    notice.stopAllActions();
    notice.run(act::fadeOut(1));
}

} // namespace nivaro
