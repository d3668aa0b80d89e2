#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

class ImageView;
class Label;

/// The small switches in the result's top left corner, for the theme and the favourite, and the line that confirms
/// them.
class ResultSwitches final : public Node {
public:
    ResultSwitches(Vec2 noticePosition, float noticeScale);

    void addFavoriteSwitch(int gameID, int modeID);

private:
    ImageView& addSwitch(float x, std::string_view picture);
    void event_useTheme();
    void updateUseTheme();
    void eventAddOrDeleteGameToFavorite(int gameID, int modeID);
    void updateFavorite(int gameID, int modeID);
    void ThemeSelectTip(bool on);
    void FavoriteSelectTip(bool on);
    void showNotice(const char* text, bool switchedOn);

    Label& notice;
    ImageView& themeSwitch;
    ImageView* favoriteSwitch = nullptr;
};

} // namespace nivaro
