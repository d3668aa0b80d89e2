#include "game/shell/DialogueTipForAndroid.h"

#include "engine/action/Actions.h"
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

} // namespace

DialogueTipForAndroid* DialogueTipForAndroid::addTip(const std::string& file, const std::string& link) {
    Scene* scene = director().runningScene();
    if (!scene || director().pendingScene())
        return nullptr;
    if (Node* open = scene->child(dialogTag)) {
        open->setVisible(!open->isVisible());
        return nullptr;
    }
    return &scene->add<DialogueTipForAndroid>({.z = dialogTag, .tag = dialogTag}, file, link);
}

DialogueTipForAndroid::DialogueTipForAndroid(const std::string& file, const std::string& link) {
    const Color frameColor = randomItem(frameColors);
    add<Backdrop>({}, 200);

    float titleBottom = winSize.height / 2 + margin;
    float rowTop = winSize.height / 2 - margin;
    if (!file.empty()) {
        const Rect frame = addAdvert(file, link, frameColor);
        titleBottom = frame.top();
        rowTop = frame.y - margin;
    }
    add<Label>({.at = {winSize.width / 2, titleBottom}, .anchor = anchor::bottom}, "EXIT THE GAME?", fonts::rounded,
               60);
    addButton("YES", -1, rowTop, [] { director().quit(); });
    addButton("NO", 0, rowTop, [this] { run(act::after(0.02f, act::removeSelf())); });
    addButton("MORE", 1, rowTop, BridgeAd::gotoMore);
}

Rect DialogueTipForAndroid::addAdvert(const std::string& file, const std::string& link, Color frameColor) {
    auto& frame = add<Sprite>({.at = winSize.centre() + Vec2{0, 40}, .tag = advertFrameTag, .color = frameColor},
                              "android_kuang.png");
    auto& picture =
        frame.add<ImageView>({.at = frame.size().centre(), .z = -1, .scale = 0.81f}, files().writablePath() + file);
    picture.onPress([this, link] {
        playNote();
        BridgeAd::gotoLink(link);
    });

    const Rect box = frame.boundingBox();
    frame.setScale(0);
    frame.run(act::sequence(act::delay(0.02f), act::scaleTo(0.15f, 1.1f), act::scaleTo(0.1f, 1)));
    return box;
}

void DialogueTipForAndroid::playNote() {
    // The back key also works while a worker is switching the instrument.
    if (musicManager.setMusicOK)
        musicManager.playMusicRandom();
}

void DialogueTipForAndroid::addButton(const char* caption, int column, float top, std::function<void()> action) {
    auto& button = add<Button>({}, "android_backbutton.png");
    button.setPosition({winSize.width / 2 + column * (button.width() + buttonGap), top - button.height() / 2});
    button.setTitle(caption, fonts::rounded, 35, captionColor).onTap([this, action = std::move(action)] {
        playNote();
        action();
    });
}

} // namespace nivaro
