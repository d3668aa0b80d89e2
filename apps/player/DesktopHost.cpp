/*
 * Answers the game's requests to its host with notices, a video card, child processes and files.
 * Requests mostly just store something, and advance(), called once a frame, moves it on and
 * reports results to the listener. Pictures from the file chooser and from a drop meet in
 * deliverPicture(), which hands the game a copy. Text given to say() waits in nextNotice until the
 * next advance(), and a later text replaces one still waiting.
 */
#include "apps/player/DesktopHost.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/draw/Image.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Language.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace nivaro {
namespace {

/// Decibels, as the voice game hears them: a steady voice runs, a shout jumps high.
constexpr float speakingVoice = 74;
constexpr float shoutingVoice = 86;

float levelOf(DesktopHost::Voice voice) {
    using enum DesktopHost::Voice;
    // Silence is 0, so that taking the larger of this and the measured level leaves the
    // microphone's own reading alone.
    return voice == shouting ? shoutingVoice : voice == speaking ? speakingVoice : 0;
}

using Role = ChildProcess::Role;

std::unique_ptr<ChildProcess> startFileChooser() {
    const std::string title = localized("Choose a picture", "选择图片");
    const std::string patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    // The second program is tried only if the first cannot be started; null means that neither
    // could.
    if (auto chooser = ChildProcess::start(
            {"zenity", "--file-selection", "--title=" + title, "--file-filter=PNG, JPEG | " + patterns}, Role::dialog))
        return chooser;
    return ChildProcess::start({"kdialog", "--title", title, "--getopenfilename", ".", patterns}, Role::dialog);
}

} // namespace

void DesktopHost::advance(Voice voice) {
    if (video) {
        video->advance();
        if (video->isOver())
            endVideo(true);
    }
    // The voice keys count only while the game has the microphone open.
    if (microphone)
        listener().onMicrophoneLevel(std::max(microphone->level(), levelOf(voice)));
    watchChildren();
    advanceNotice();
}

std::vector<Node*> DesktopHost::panels() const {
    std::vector<Node*> shown{video.get(), notice.get()};
    std::erase(shown, nullptr);
    return shown;
}

void DesktopHost::dropPanels() {
    video.reset();
    notice.reset();
}

void DesktopHost::advanceNotice() {
    // Emptying the text as it is taken keeps the notice from being built anew each frame. A new
    // text replaces a notice that is still showing.
    if (!nextNotice.empty())
        notice = std::make_unique<Notice>(std::exchange(nextNotice, {}));
    if (notice)
        notice->advance();
    if (notice && notice->isOver())
        notice.reset();
}

void DesktopHost::showVideo() {
    if (!video)
        video = std::make_unique<VideoCard>();
}

void DesktopHost::pressVideo(Vec2 point) {
    if (video && video->isCloseButtonAt(point))
        closeVideo();
}

void DesktopHost::endVideo(bool watched) {
    // The card is gone before the listener hears of it, so the listener already finds no video
    // playing and may ask for another. A second call reports nothing.
    if (std::exchange(video, nullptr))
        listener().onVideoFinished(watched);
}

void DesktopHost::gotoMore() {
    say(localized("All our games are already in here. Press play to browse them!",
                  "我们的游戏都在这里了，点击开始即可浏览！"));
}

void DesktopHost::gotoLink(const std::string& link) {
    if (link.starts_with("market://")) {
        say(localized("There is no store page on the desktop. Thank you for playing!",
                      "桌面版没有商店页面，感谢你的支持！"));
    } else if (!link.starts_with("http://") && !link.starts_with("https://")) {
        logWarning("only http and https links are opened, not {:?}", link);
    } else if (auto browser = ChildProcess::start({"xdg-open", link}, Role::independent)) {
        // Kept so that watchChildren() can go on asking whether it has ended, which also collects
        // its exit status.
        browsers.push_back(std::move(browser));
    } else {
        say(localized("No browser was found to open\n", "找不到浏览器来打开\n") + link);
    }
}

void DesktopHost::pushMessage(const std::string& message, int delaySeconds) {
    logInfo("notification in {} s: {}", delaySeconds, message);
}

void DesktopHost::share(const std::string&, int) {
    const std::string path = files().writablePath() + "share.jpg";
    if (!files().exists(path)) {
        say(localized("The picture could not be saved.", "图片保存失败。"));
        return;
    }
    logInfo("the picture to share is {}", path);
    say(localized("The picture was saved as\n", "图片已保存到\n") + path);
}

void DesktopHost::rate(const std::string& title, const std::string& message, const std::string&, const std::string&) {
    say(title + '\n' + message);
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& text) {
    logInfo("{}: {}", title, text);
    say(title.empty() || text.empty() ? title + text : title + '\n' + text);
}

void DesktopHost::openMicrophone() {
    if (!microphone)
        microphone.emplace();
}

void DesktopHost::openPhoto() {
    if (!chooser)
        chooser = startFileChooser();
    if (!chooser)
        say(localized("Drop a picture on this window.", "请把图片拖到这个窗口里。"));
}

void DesktopHost::takeDroppedFile(const std::string& path) {
    // Destroying the chooser closes a dialog that is still open, so it cannot deliver a second
    // picture after the dropped one.
    chooser.reset();
    deliverPicture(path);
}

void DesktopHost::watchChildren() {
    std::erase_if(browsers, [](const auto& browser) { return browser->hasEnded(); });
    if (!chooser || !chooser->hasEnded())
        return;
    // Moved out before the picture is delivered, so that the listener can call openPhoto() again
    // from inside its callback and get a new dialog.
    const auto ended = std::move(chooser);
    // The dialog prints the path and a line break, which is cut off here. A cancelled dialog exits
    // with a failure and is passed over without a notice.
    if (const std::string& answer = ended->output(); ended->succeeded() && answer.ends_with('\n'))
        deliverPicture(answer.substr(0, answer.size() - 1));
}

void DesktopHost::deliverPicture(const std::string& path) {
    // The game gets a copy, as it would on a phone, so that nothing it does can touch the player's own file.
    const std::string copy = files().writablePath() + "photo.jpg";
    const Image picture = Image::load(path);
    if (picture.empty()) {
        // As the photo editor says it, since also a picture too large to hold is refused here.
        say(localized("This picture cannot be opened.\nPlease choose a JPEG or PNG photo.",
                      "无法打开这张图片\n请选择JPEG或PNG格式的照片"));
    } else if (!picture.save(copy)) {
        say(localized("The picture could not be saved.", "图片保存失败。"));
    } else {
        // The copy has the same path every time, so a texture cached from the last picture would
        // be shown instead of this one. It has to go before the listener is told.
        textureCache().remove(copy);
        listener().onPictureSaved(copy);
        // Queued behind the game's own handling of the picture.
        runOnMainThread([this] { explainIfIgnored(); });
    }
}

void DesktopHost::explainIfIgnored() {
    // A scene change waiting at this point is taken as the sign that the game made use of the
    // picture.
    if (!director().pendingScene())
        say(localized("To make a theme of a picture, first press the plus button in the theme gallery.",
                      "要用图片制作主题，请先在主题界面点击加号按钮。"));
}

} // namespace nivaro
