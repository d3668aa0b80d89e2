/*
 * Stacks three centred pictures and two looping bubble animations, then fades them in or out as
 * the level rises. Everything but the first picture starts transparent. Levels are expected in
 * rising order, since a lower one does not hide what a higher one has shown.
 */
#include "game/classic/GameBase.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/draw/Sprite.h"
#include "game/classic/ClassicPictures.h"

namespace nivaro {

GameBase::GameBase() {
    const auto addPicture = [this](const char* file, int opacity) {
        return &add<Sprite>({.at = size().centre(), .opacity = opacity}, classicPictures::common(file));
    };
    levelPictures = {addPicture("Sp_MMBg03.png", 255), addPicture("Sp_MMBg04.png", 0), addPicture("Sp_MMBg05.png", 0)};
    bubblesOne = &addBubbles("xuejian4_bg_paopao1");
    bubblesTwo = &addBubbles("xuejian4_bg_paopao2");
}

Node& GameBase::addBubbles(const std::string& name) {
    // The animation's data has to be in the cache before an `Armature` is built by its name.
    armatureCache().add("Duskpad2Res/Animation/" + name + "/" + name + ".ExportJson");
    auto& bubbles = add<Armature>({.at = size().centre(), .opacity = 0}, name);
    bubbles.play(0, Looping::Forever);
    return bubbles;
}

void GameBase::bgType(int level) {
    constexpr float seconds = 3;
    if (level == 0) {
        levelPictures[0]->setVisible(true);
    } else if (level == 1) {
        levelPictures[1]->run(act::fadeIn(seconds));
        bubblesOne->run(act::fadeIn(seconds));
    } else if (level == 2) {
        // The picture below stays opaque and is simply covered, so no gap shows during the fade.
        // The bubbles do not cover each other, so the first set has to fade out.
        levelPictures[2]->run(act::fadeIn(seconds));
        bubblesOne->run(act::fadeOut(seconds));
        bubblesTwo->run(act::fadeIn(seconds));
    }
}

} // namespace nivaro
