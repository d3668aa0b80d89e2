#pragma once

#include <atomic>
#include <string>

namespace nivaro {

/// What the host reports to the game. Any thread may call these, except where it says otherwise.
class HostListener {
public:
    virtual ~HostListener() = default;

    /// `file` is relative to the writable folder.
    virtual void onAdPictureDownloaded(const std::string& /*file*/, const std::string& /*link*/) {}
    /// In decibels above silence, up to about 90; repeated while the microphone is open.
    virtual void onMicrophoneLevel(float /*level*/) {}
    virtual void onRatingDone() {}
    /// Once after each `showVideo`, on the engine's thread.
    virtual void onVideoFinished(bool /*completed*/) {}
    virtual void onBackPressed() {}
    /// The full path of the picture that came from the album or the camera.
    virtual void onPictureSaved(const std::string& /*path*/) {}
};

/// What the game asks of the phone or the desktop around it. Every request comes from the engine's thread and returns
/// at once. As it stands it is a host that refuses everything.
class Host {
public:
    virtual ~Host() = default;

    /// The listener must outlive its use; null takes it away.
    void setListener(HostListener* replacement) { listener_ = replacement; }
    /// Never absent: until one is set, reports go nowhere.
    HostListener& listener();

    virtual void showAds() {}
    virtual void hideAds() {}
    virtual void showInterstritial(int /*first*/, int /*second*/) {}
    virtual bool isVideoReady() { return false; }
    virtual void showVideo() {}

    virtual void gotoMore() {}
    virtual void gotoLink(const std::string& /*link*/) {}
    virtual void pushMessage(const std::string& /*message*/, int /*delaySeconds*/) {}
    /// Shares "share.jpg" of the writable folder. The language word is "cn" or "en".
    virtual void share(const std::string& /*languageWord*/, int /*value*/) {}
    virtual void rate(const std::string& /*title*/, const std::string& /*message*/, const std::string& /*accept*/,
                      const std::string& /*decline*/) {}

    virtual void openPhoto() {}
    virtual void openCamera() {}
    virtual void openMicrophone() {}
    virtual void closeMicrophone() {}

    virtual void showLoading() {}
    virtual void removeLoading() {}
    /// Logs it, unless overridden.
    virtual void showMessageBox(const std::string& title, const std::string& text);

    /// Goes by the engine's language, unless overridden.
    virtual bool isTaiWanChinese();
    virtual std::string getPackageName() { return {}; }
    virtual std::string getMainApp() { return {}; }
    virtual std::string getRandApp() { return {}; }
    virtual bool isAppInstalled(const std::string& /*package*/) { return false; }
    virtual void GASend(const std::string& /*category*/, const std::string& /*action*/) {}

private:
    HostListener nobody;
    std::atomic<HostListener*> listener_ = nullptr;
};

/// Replace it with `provide<Host>(...)`.
Host& host();

void showMessageBox(const std::string& title, const std::string& text);

} // namespace nivaro
