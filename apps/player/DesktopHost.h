#pragma once

#include "apps/player/ChildProcess.h"
#include "apps/player/Microphone.h"
#include "apps/player/Notice.h"
#include "apps/player/VideoCard.h"
#include "engine/host/Host.h"

#include <optional>

namespace nivaro {

/// The desktop's answer to what a phone provides. There are no adverts, and the rewarded video is a short card.
class DesktopHost final : public Host {
public:
    /// What the keys add to the microphone, for a game steered by the voice.
    enum class Voice { silent, speaking, shouting };

    /// Once a frame, also while the video holds up the game.
    void advance(Voice voice = Voice::silent);
    /// What it shows above the game, from the back to the front.
    std::vector<Node*> panels() const;
    /// Its nodes must go before the services that they use.
    void dropPanels();

    bool isVideoPlaying() const { return video != nullptr; }
    void pressVideo(Vec2 point);
    void closeVideo() { endVideo(false); }

    /// A file was dropped on the window.
    void takeDroppedFile(const std::string& path);
    bool isBusy() const { return busy; }

    bool isVideoReady() override { return true; }
    void showVideo() override;
    void gotoMore() override;
    void gotoLink(const std::string& link) override;
    void pushMessage(const std::string& message, int delaySeconds) override;
    void share(const std::string& languageWord, int value) override;
    void rate(const std::string& title, const std::string& message, const std::string& accept,
              const std::string& decline) override;
    void openPhoto() override;
    void openCamera() override { openPhoto(); }
    void openMicrophone() override;
    void closeMicrophone() override { microphone.reset(); }
    void showLoading() override { busy = true; }
    void removeLoading() override { busy = false; }
    void showMessageBox(const std::string& title, const std::string& text) override;

private:
    void endVideo(bool watched);
    void advanceNotice();
    void watchChildren();
    void deliverPicture(const std::string& path);
    void explainIfIgnored();
    void say(std::string text) { nextNotice = std::move(text); }

    std::unique_ptr<VideoCard> video;
    std::unique_ptr<Notice> notice;
    /// Kept as text until the next frame, since the settings store may have something to say before there are fonts.
    std::string nextNotice;
    std::unique_ptr<ChildProcess> chooser;
    std::vector<std::unique_ptr<ChildProcess>> browsers;
    std::optional<Microphone> microphone;
    bool busy = false;
};

} // namespace nivaro
