#pragma once

#include "engine/scene/Layer.h"
#include "game/data/LoadedPictures.h"

#include <string>
#include <vector>

namespace nivaro {

class ColorManage;
class DiamondCounter;
class Layout;
class MusicManager;
class PageMarks;
class PageView;

/// What every menu screen and dialog starts from: the window's measures, the fonts, the sound, the diamond counter,
/// badges and page indicators.
class BaseLayer : public Layer {
public:
    BaseLayer();

    // The diamond counter.

    /// Builds a counter for the caller to add; the layer's other counter operations then act on it.
    std::unique_ptr<DiamondCounter> createCoinUI(bool compact = false);
    /// Hangs a new counter in the top right corner, or a compact one in the top left.
    void coinUIShow(bool compact = false);
    void coinUIHide();
    /// Adds `amount`, which may be negative, to the stored balance and shows it if there is a counter.
    void showAddCoinAnimation(int amount, bool animate);
    /// Opens the diamond screen, as a tap on the counter does.
    void onBuyButton();

    // Badges: a bouncing red disc on a button.

    /// A count of 0 or less leaves the disc blank.
    static std::unique_ptr<Node> createTipCircle(int count);
    static void showTipCircle(Node& button);
    static void HideTipCircle(Node& button);
    static void setTipText(Node& button, const std::string& text);
    static void TipAction(Node& node);

    // Page indicators.

    std::unique_ptr<Node> createCirclePagesShow(int count, float radius, float gap, Color color);
    std::unique_ptr<Node> createsShuffling(int count, Size segment, float gap, Color color, Color highlight);
    void setPageViewPos(int index);
    /// For a page view to call when it has turned to `page`.
    virtual void onPageViewEvent(int page);
    /// Turns `pageView` to its third page, at once or after a delay.
    void onCallBackPage();
    void autoPlayPageView(float delay);

    /// A black, window-sized sheet that is clear and untouchable at first.
    static std::unique_ptr<Layout> createTouchShadow();
    /// A touchable rectangle of one colour.
    static std::unique_ptr<Layout> createButton(Color color, Size size);
    /// Blocks every touch for as long as the running scene lasts.
    static void addTouchShadow();
    void CameraShockBig(float strength);
    /// Clears `canTouch` for a moment.
    void updateTouch();

    // Pictures that the screen unloads itself.

    void addPictureAllName(const std::string& name) { pictures.addFile(name); }
    void addPictureHalfName(const std::string& name, bool isPlist) { pictures.add(name, isPlist); }
    void removeAlLPictures() { pictures.unload(); }

protected:
    const Size winSize;
    float topBarHeight;
    const bool isChinese;
    const std::string textFontName;
    const std::string titleFontName;
    MusicManager& musicManager;
    ColorManage* colorManage = nullptr;
    Handle<DiamondCounter> coinWidget;
    Handle<PageView> pageView;
    int curPageIndex = 0;
    bool canTouch = true;

private:
    Handle<PageMarks> pageMarks;
    LoadedPictures pictures;
};

} // namespace nivaro
