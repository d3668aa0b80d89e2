/*
 * Chooses the next promoted app and opens its popup, with a download in between when the picture
 * is not on disk. `showPush` sets `pictureFile` and `storeLink`, then opens the popup or returns a
 * `Download`; `takePicture` relies on those two members, so it has to come after. The turn is kept
 * in the settings and outlasts the object, while the entries are held in memory and grow with each
 * reply.
 */
#include "game/bridge/PushPromotion.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "game/bridge/BridgeAd.h"
#include "game/bridge/PushPopup.h"
#include "game/bridge/ServerReply.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr const char* turnKey = "curImgId";
constexpr const char* dayKey = "yDay";
constexpr int popupZ = 1000000;
/// Bytes. Anything shorter is an error page.
constexpr std::size_t smallestPicture = 1024;

tagMsgContent contentOf(const ServerReply::Entry& entry) {
    const auto text = [&](const char* key) { return entry.text(key).value_or(""); };
    // Filled by position, so this order has to match the fields of `tagMsgContent`.
    return {text("id"),       text("imgName"),      text("clickTimes"), text("appName"),
            text("priority"), text("link_android"), text("link_ios"),   text("downFileLink")};
}

bool staysInFolder(std::string_view fileName) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL as a third character to look for; a plain C string would end
    // before it.
    return fileName.find_first_of("/\\\0"sv) == std::string_view::npos;
}

const std::string& storeLinkOf(const tagMsgContent& entry) {
#ifdef __ANDROID__
    return entry.link_android;
#else
    return entry.link_ios;
#endif
}

} // namespace

PushPromotion::PushPromotion() {
    const int today = wallClock().localNow().dayOfYear;
    if (settings().getInt(dayKey) != today) {
        // One before the first turn, because `showPush` adds one before it picks.
        settings().setInt(turnKey, -1);
        settings().setInt(dayKey, today);
    }
}

std::string PushPromotion::getName(std::string_view imgName) {
    const std::size_t slash = imgName.find('/', 2);
    const std::size_t dot = std::min(imgName.find('.'), imgName.size());
    // A dot ahead of the slash would make the length below wrap around. For "a.b/c.png" the start
    // is held at 1, giving "_en.b/c.png", which `showPush` then drops for its slash.
    const std::size_t start = slash == std::string_view::npos ? 0 : std::min(slash + 1, dot);
    return fmt::format("{}_{}.{}", imgName.substr(start, dot - start), BridgeAd::languageWord(),
                       imgName.substr(std::min(dot + 1, imgName.size())));
}

const tagMsgContent& PushPromotion::entryFor(int turn) const {
    // Needs a non-empty list and a turn of 0 or more. The stored turn keeps counting past the end:
    // turn 5 of 3 entries is entry 2.
    return entries[static_cast<std::size_t>(turn) % entries.size()];
}

std::optional<PushPromotion::Download> PushPromotion::showPush(const ServerReply& reply) {
    for (const ServerReply::Entry& element : reply.messages)
        if (tagMsgContent entry = contentOf(element); staysInFolder(getName(entry.imgName)))
            entries.push_back(std::move(entry));
    if (entries.empty())
        return {};

    int turn = settings().getInt(turnKey, -1) + 1;
    if (entryFor(turn).appName == BridgeAd::getPackageName())
        ++turn;
    const tagMsgContent& entry = entryFor(turn);
    popup.discard();
    // A retry still waiting reads `pictureFile` and `storeLink` when it fires, so it would open
    // the new entry before its picture had arrived.
    timers.unschedule(&PushPromotion::waitforReplace);
    pictureFile = getName(entry.imgName);
    storeLink = storeLinkOf(entry);

    // An entry whose picture has yet to arrive keeps its turn, in case it never does.
    const bool onDisk = files().exists(files().writablePath() + pictureFile);
    // With -1 stored and entry 0 chosen, this writes 0 if the picture is there and -1 if not, so
    // the next call chooses entry 0 again.
    settings().setInt(turnKey, onDisk ? turn : turn - 1);
    if (!onDisk)
        return Download{entry.downFileLink, pictureFile};
    createImg();
    return {};
}

void PushPromotion::takePicture(std::string_view picture) {
    if (picture.size() >= smallestPicture && SaveFile(pictureFile, picture))
        createImg();
}

bool PushPromotion::SaveFile(const std::string& fileName, std::string_view data) {
    return files().write(fileName, data);
}

void PushPromotion::createImg() {
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    logDebug("!!!!!!!!!!! {} !!!!!!!!!!!!!", scene->name());
    timers.unschedule(&PushPromotion::waitforReplace);
    // A popup added now would belong to the scene that is on its way out, so try again a frame
    // later. Unscheduling first keeps a single retry pending.
    if (director().pendingScene() || director().isInTransition())
        return timers.scheduleOnce(&PushPromotion::waitforReplace, frameTime, {this, &PushPromotion::waitforReplace});
    popup = scene->add<PushPopup>({.z = popupZ}, files().writablePath() + pictureFile, storeLink);
    runOver = true;
}

} // namespace nivaro
