/*
 * Logs the game's requests to its host and, when the script asks for it, plays the host's part by
 * calling the listener. Showing a video or opening the microphone only sets a flag; the answers
 * come later, through `endVideo` and `beforeFrame`.
 */
#include "apps/drive/ScriptedHost.h"

#include <stdexcept>

namespace nivaro {

void ScriptedHost::endVideo(bool watchedToTheEnd) {
    if (!videoPlaying)
        throw std::runtime_error("no video is playing");
    // Cleared before the listener is told, so that a video it asks for in its answer stays marked
    // as playing.
    videoPlaying = false;
    listener().onVideoFinished(watchedToTheEnd);
}

void ScriptedHost::beforeFrame() {
    // Silent until a level has been set, even with the microphone open.
    if (microphoneOpen && microphoneLevel)
        listener().onMicrophoneLevel(*microphoneLevel);
}

void ScriptedHost::showVideo() {
    note("showVideo");
    videoPlaying = true;
}

void ScriptedHost::rate(const std::string& title, const std::string& message, const std::string& accept,
                        const std::string& decline) {
    note("rate", {title, message, accept, decline});
}

void ScriptedHost::openMicrophone() {
    note("openMicrophone");
    microphoneOpen = true;
}

void ScriptedHost::closeMicrophone() {
    note("closeMicrophone");
    microphoneOpen = false;
}

void ScriptedHost::showMessageBox(const std::string& title, const std::string& text) {
    log.add({OutsideEvent::Kind::message, title, {text}});
}

void ScriptedHost::GASend(const std::string& category, const std::string& action) {
    note("GASend", {category, action});
}

void ScriptedHost::note(const char* method, std::vector<OutsideEvent::Argument> arguments) {
    log.add({OutsideEvent::Kind::host, method, std::move(arguments)});
}

} // namespace nivaro
