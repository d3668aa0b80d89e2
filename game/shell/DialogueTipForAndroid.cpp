/*
 * Asks whether to leave the game, with an advert above the buttons if there is a file for it.
 * `addTip` shows the dialog, or toggles the one that the running scene already has under
 * `dialogTag`. The constructor places the title and the buttons around the advert's frame, or
 * around the middle of the window without one. The frame starts hidden and `picOutAct` pops it out
 * a moment later. Each tap asks for a note before it acts.
 */
#include "game/shell/DialogueTipForAndroid.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"

#include <array>

namespace nivaro {

namespace {

constexpr std::array<Color, 5> frameColors{
    {{65, 166, 244}, {244, 208, 65}, {169, 65, 244}, {244, 65, 125}, {106, 244, 65}}};
constexpr Color captionColor{19, 93, 215};
constexpr float margin = 20;
constexpr float buttonGap = 15;
constexpr float momentSeconds = 0.02f;

} // namespace

// Returns the dialog only if this call made it. One that is toggled keeps its first file and link.
DialogueTipForAndroid* DialogueTipForAndroid::addTip(const std::string& file, const std::string& link) {
    Scene* scene = director().runningScene();
    // A dialog added while another scene is pending would go away with the running one.
    if (!scene || director().pendingScene())
        return nullptr;
    if (Node* open = scene->child(dialogTag)) {
        open->setVisible(!open->isVisible());
        return nullptr;
    }
    return &scene->add<DialogueTipForAndroid>({.z = dialogTag, .tag = dialogTag}, file, link);
}

DialogueTipForAndroid::DialogueTipForAndroid(const std::string& file, const std::string& link) : link(link) {
    const Color frameColor = randomItem(frameColors);
    add<Backdrop>({}, 200);

    // Without an advert, a window 800 high has the title's lower edge at 420 and the top of the
    // buttons at 380.
    float titleBottom = winSize.height / 2 + margin;
    float rowTop = winSize.height / 2 - margin;
    if (!file.empty()) {
        const Rect frame = addAdvert(file, frameColor);
        titleBottom = frame.top();
        rowTop = frame.y - margin;
    }
    add<Label>({.at = {winSize.width / 2, titleBottom}, .anchor = anchor::bottom}, "EXIT THE GAME?", fonts::rounded,
               60);
    addButton("YES", -1, rowTop, &DialogueTipForAndroid::event_OK);
    addButton("NO", 0, rowTop, &DialogueTipForAndroid::event_Cancel);
    addButton("MORE", 1, rowTop, &DialogueTipForAndroid::event_More);
}

Rect DialogueTipForAndroid::addAdvert(const std::string& file, Color frameColor) {
    logDebug("file is exist");
    auto& frame = add<Sprite>(
        {.at = winSize.centre() + Vec2{0, 40}, .tag = advertFrameTag, .color = frameColor, .visible = false},
        "android_kuang.png");
    // `file` is relative to the writable folder. The negative z puts the picture behind its frame.
    frame.add<ImageView>({.at = frame.size().centre(), .z = -1, .scale = 0.81f}, files().writablePath() + file)
        .onPress([this] { event_touchPic(); });
    scheduleOnce(&DialogueTipForAndroid::picOutAct, momentSeconds);
    // Read while the frame has its full size; `picOutAct` later sets the scale to 0, which would
    // leave an empty box.
    return frame.boundingBox();
}

void DialogueTipForAndroid::picOutAct() {
    // Only `addAdvert` schedules this, after adding the frame, so the child is there.
    Node& frame = *child(advertFrameTag);
    frame.setScale(0);
    frame.setVisible(true);
    frame.run(act::sequence(act::scaleTo(0.15f, 1.1f), act::scaleTo(0.1f, 1)));
}

void DialogueTipForAndroid::addButton(const char* caption, int column, float top,
                                      void (DialogueTipForAndroid::*handler)()) {
    auto& button = add<Button>({}, "android_backbutton.png");
    // Columns -1, 0 and 1 run from left to right: buttons 150 wide stand 165 apart. `top` is their
    // upper edge, hence the half height taken off.
    button.setPosition({winSize.width / 2 + column * (button.width() + buttonGap), top - button.height() / 2});
    button.setTitle(caption, fonts::rounded, 35, captionColor).onTap([this, handler] {
        playNote();
        (this->*handler)();
    });
}

void DialogueTipForAndroid::playNote() {
    // The back key also works while a worker is switching the instrument.
    if (musicManager.setMusicOK)
        musicManager.playMusicRandom();
}

void DialogueTipForAndroid::event_OK() {
    director().quit();
}

void DialogueTipForAndroid::event_Cancel() {
    // Delayed, so that the button is not destroyed inside its own tap.
    scheduleOnce(&DialogueTipForAndroid::removedialogue, momentSeconds);
}

// Neither this nor a tap on the advert removes the dialog.
void DialogueTipForAndroid::event_More() {
    BridgeAd::gotoMore();
}

void DialogueTipForAndroid::event_touchPic() {
    playNote();
    BridgeAd::gotoLink(link);
}

} // namespace nivaro
