/*
 * Lights the stars or crowns of a rating one after another and then reports that the count is
 * done. After half a second `onGetStarDelay` plays the sound and makes `onGetStarCallback` the
 * row's completion handler, so each finished animation starts the next.
 */
#include "game/result/StarRating.h"

#include "engine/animation/Armature.h"
#include "game/audio/MusicManager.h"

namespace nivaro {
namespace {

constexpr int places = 3;

std::unique_ptr<Armature> rowFor(int stars) {
    const std::string name = stars > places ? "jiesuan_huangguan" : "jiesuan_xingxing";
    armatureCache().add("Duskpad2Res/Animation/" + name + ".ExportJson");
    return std::make_unique<Armature>(name);
}

} // namespace

StarRating::StarRating(int stars, std::function<void()> onCounted)
    : toShow(stars > places ? stars - places : stars), row(add({}, rowFor(stars))), onCounted(std::move(onCounted)) {
    scheduleOnce(&StarRating::onGetStarDelay, 0.5f);
}

void StarRating::onGetStarDelay() {
    MusicManager::getInstance().playGetStarMusic(toShow);
    row.setOnComplete([this] { onGetStarCallback(); });
    onGetStarCallback();
}

// Five stars give a `toShow` of 2: animations 0 and 1 play, and the third call reports. With no
// stars the first call reports at once.
void StarRating::onGetStarCallback() {
    if (shown < toShow && shown < places)
        row.play(shown++, Looping::Once);
    else
        onCounted();
}

} // namespace nivaro
