/*
 * A ribbon that either slams into place with a jolt, stars and a sound, or simply appears. Both
 * ways end in the same endless pulse.
 */
#include "game/result/NewBestBadge.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Fonts.h"

namespace nivaro {

NewBestBadge::NewBestBadge() : Sprite("Button_NewRecord.fw.png") {
    setColor({244, 167, 0});
    add<Label>({.at = size().centre()}, localized("New Best", "新纪录"), fonts::title(), isChinese() ? 40 : 32);
}

void NewBestBadge::stamp(std::function<void()> onImpact) {
    setScale(12);
    // It strikes at 0.15 seconds, when onImpact runs, and settles by 0.25. The pulse starts at
    // 0.3, because it scales relative to the size it finds.
    run(act::sequence(act::easeIn(act::scaleTo(0.15f, 1.2f), 2), std::move(onImpact), act::scaleTo(0.1f, 1),
                      act::delay(0.05f), [this] {
                          MusicManager::getInstance().newBestSound();
                          onNewBest1();
                      }));
    scheduleOnce(&NewBestBadge::onNewBest3, 0.05f);
}

void NewBestBadge::rest() {
    scheduleOnce(&NewBestBadge::onNewBest1, 0.3f);
}

void NewBestBadge::onNewBest1() {
    run(act::forever(act::thereAndBack(act::scaleBy(0.6f, 1.05f))));
}

void NewBestBadge::onNewBest3() {
    // The stars join the parent, so the badge's shrinking does not distort them. It must therefore
    // have been added somewhere before stamp.
    parent()->add<ParticleSystem>({.at = position(), .scale = 1.6f}, "star_hit_particle.plist");
}

} // namespace nivaro
