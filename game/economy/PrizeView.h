#pragma once

#include "engine/ui/Layout.h"
#include "game/themes/collectTool.h"

namespace nivaro {

class Label;
class Sprite;

/// What came out of a capsule, floating in the light, with the balance and the ways on from there.
class PrizeView final : public Layout {
public:
    /// Each runs as the finger lands.
    struct Buttons {
        std::function<void()> onTry;
        std::function<void()> onView;
        std::function<void()> onAgain;
        std::function<void()> onBack;
    };

    explicit PrizeView(const Buttons& buttons);
    ~PrizeView() override;

    void setPrize(const collectTool::Prize& prize);
    void updateBalance();

private:
    void addButtons(const Buttons& buttons);
    void describe(std::string title, const char* icon, Color lightColor);
    void createGetPic(int themeID);
    void createVIPPic(int gameID);
    void createMusicPic(int songID);

    Node* light = nullptr;
    Label* titleLabel = nullptr;
    Label* songLabel = nullptr;
    Node* holder = nullptr;
    Node* newBadge = nullptr;
    Sprite* viewIcon = nullptr;
    Node* balanceIcon = nullptr;
    Label* balanceLabel = nullptr;
    /// A theme's picture is as large as the window, so each goes when the next prize comes.
    LoadedPictures lastPrizePicture;
};

} // namespace nivaro
