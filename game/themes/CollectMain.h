#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class Button;
class Label;
class Scene;
class TableCollect;
class Widget;

/// The theme gallery: a carousel of every theme, with buttons to use, unlock, share, make and delete one.
class CollectMain final : public BaseLayer {
public:
    /// Centred on that theme; 0 is the one in use.
    static std::unique_ptr<Scene> scene(int themeId);

    explicit CollectMain(int themeId);
    ~CollectMain() override { removeAlLPictures(); }

    /// Veils the screen while a host prepares the chosen picture.
    void onChoosePhoto(const std::string& notice);

private:
    void addTopButtons();
    void addUseButton();
    void addSideButtons();
    void addDeleteButton();
    void updateBuyOrUseButton();
    void showImgRubbish();

    void event_UseOrBuyPic();
    void useTheme(int themeId);
    void offerTheme(int themeId);
    void BuyCollectThemByDiamond(int themeId);

    void eventTipShare();
    void event_lottery();
    void event_celectColor();
    void onCameraCallback(const std::string& path);
    void event_deleteTheme();
    void deleteTheme(int themeId);
    void evevt_Back();

    /// Makes a button deaf for half a second.
    static void setButtonCanUse(Widget& button);

    TableCollect* carousel = nullptr;
    Button* useButton = nullptr;
    Node* playIcon = nullptr;
    Label* priceLabel = nullptr;
    Node* diamondIcon = nullptr;
    Button* shareButton = nullptr;
    Node* shareIcon = nullptr;
    Button* lotteryButton = nullptr;
    Button* addButton = nullptr;
    Button* deleteButton = nullptr;
};

} // namespace nivaro
