/*
 * Takes the place of a real host in a scripted run. The overridden requests go to the event log,
 * apart from `isVideoReady`, which just answers from a flag. The other public methods are the
 * script's side: they set what the host will answer or make it report to the game's listener. The
 * two sides meet in a few fields, so a video has to be shown before it can be ended, and a
 * microphone level is passed on only while the microphone is open.
 */
#pragma once

#include "apps/drive/EventLog.h"
#include "engine/host/Host.h"

#include <optional>

namespace nivaro {

/// A host that writes down every request and answers only as its script says.
class ScriptedHost final : public Host {
public:
    explicit ScriptedHost(EventLog& log) : log(log) {}

    void setVideoReady(bool ready) { videoReady = ready; }
    bool isVideoPlaying() const { return videoPlaying; }
    /// Throws when no video is playing.
    void endVideo(bool watchedToTheEnd);
    // Calls the listener at once, whether or not the game has asked for a photo.
    void deliverPhoto(const std::string& path) { listener().onPictureSaved(path); }
    /// Reported every frame while the microphone is open.
    void setMicrophoneLevel(float level) { microphoneLevel = level; }
    void beforeFrame();

    void showAds() override { note("showAds"); }
    void hideAds() override { note("hideAds"); }
    void showInterstritial(int first, int second) override { note("showInterstritial", {first, second}); }
    bool isVideoReady() override { return videoReady; }
    void showVideo() override;
    void gotoMore() override { note("gotoMore"); }
    void gotoLink(const std::string& link) override { note("gotoLink", {link}); }
    void pushMessage(const std::string& message, int delay) override { note("pushMessage", {message, delay}); }
    void share(const std::string& languageWord, int value) override { note("share", {languageWord, value}); }
    void rate(const std::string& title, const std::string& message, const std::string& accept,
              const std::string& decline) override;
    void openPhoto() override { note("openPhoto"); }
    void openCamera() override { note("openCamera"); }
    void openMicrophone() override;
    void closeMicrophone() override;
    void showLoading() override { note("showLoading"); }
    void removeLoading() override { note("removeLoading"); }
    void showMessageBox(const std::string& title, const std::string& text) override;
    void GASend(const std::string& category, const std::string& action) override;

private:
    void note(const char* method, std::vector<OutsideEvent::Argument> arguments = {});

    EventLog& log;
    bool videoReady = false;
    bool videoPlaying = false;
    bool microphoneOpen = false;
    // Empty until the script sets a level; closing the microphone does not clear it, so the next
    // opening reports it again.
    std::optional<float> microphoneLevel;
};

} // namespace nivaro
