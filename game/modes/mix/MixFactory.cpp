/*
 * Maps a mix's number to the function that makes its mode, and wraps that mode in a scene. The
 * list of makers is the one source for the lookup and for the numbers that listMixes offers.
 */
#include "game/modes/mix/MixFactory.h"

#include "engine/scene/Scene.h"
#include "game/bridge/BridgeAd.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/mix/MixMode1.h"
#include "game/modes/mix/MixMode10.h"
#include "game/modes/mix/MixMode2.h"
#include "game/modes/mix/MixMode3.h"
#include "game/modes/mix/MixMode4.h"
#include "game/modes/mix/MixMode5.h"
#include "game/modes/mix/MixMode6.h"
#include "game/modes/mix/MixMode7.h"
#include "game/modes/mix/MixMode8.h"
#include "game/modes/mix/MixMode9.h"

#include <numeric>

namespace nivaro {
namespace {

// The position is the number less one, so mix 10 sits at index 9. Add new mixes at the end: a
// reorder would give existing numbers another game.
constexpr std::array mixes{makeMode<MixMode1>, makeMode<MixMode2>, makeMode<MixMode3>, makeMode<MixMode4>,
                           makeMode<MixMode5>, makeMode<MixMode6>, makeMode<MixMode7>, makeMode<MixMode8>,
                           makeMode<MixMode9>, makeMode<MixMode10>};

} // namespace

std::unique_ptr<Scene> Mixcreate(int mixID, int modeID) {
    BridgeAd::onTalkingDataGameMode("MixMode_" + std::to_string(mixID), "");
    const bool isKnown = mixID >= 1 && mixID <= std::ssize(mixes);
    // For 0 or 11 the first mix is made, but the number is passed on unchanged as the game id.
    return ModeBase::scene(mixes[isKnown ? mixID - 1 : 0], mixID, modeID);
}

std::vector<int> listMixes() {
    std::vector<int> numbers(mixes.size());
    // Counts from 1 to the length of the list, so a new mix appears here by itself.
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

} // namespace nivaro
