#pragma once

#include <cstdint>
#include <string>

namespace nivaro {

/// The one place where the game asks its host for adverts, videos, links, photos and the microphone, and where the
/// host's answers wait for the engine's thread.
class BridgeAd {
public:
    /// What a button press is called in the statistics.
    enum class E_ButtonName {
        play = 1,
        themeGallery = 2,
        vipModes = 3,
        settings = 4,
        music = 5,
        capsuleLottery = 6,
        freeDiamonds = 7,
        signIn = 8,
        diamondShop = 9,
        tileColor = 10,
        songs = 12,
        leaderboard = 14,
        rate = 15,
        modeStatistics = 16,
        themeSwitch = 17,
        about = 18,
        instrument = 19,
        contact = 20,
        moreGames = 22,
        newYearMenu = 23,
        randomMode = 24,
        customTheme = 25,
        camera = 26,
        photoAlbum = 27,
        themeNamed = 28,
        halloweenMenu = 29,
    };

    /// The bits of the flag word.
    enum Flag : std::uint32_t {
        backPressed = 0x1,
        videoWatched = 0x8,
        /// Means the same as `videoWatched`; no host sets it.
        videoRewarded = 0x10,
        ratingDone = 0x20,
    };

    /// The picture that the host downloaded for the exit dialog; empty until it reports one.
    struct Advert {
        /// Relative to the writable folder.
        std::string imageFile;
        std::string url;
    };

    static constexpr const char* storeLink = "market://details?id=com.quillmere.nivaro4And";

    BridgeAd() = delete;

    /// At launch: clears what the host has reported and starts listening to it.
    static bool Init();

    // What the host has reported. Safe from any thread.
    static void TrySetAndroidMutexData(std::uint32_t bits);
    /// Takes the flag word and leaves 0.
    static std::uint32_t NeedDealAndroidMutexData();
    static Advert advert();

    static void showAds();
    static void hideAds();
    static void showInterstritial(int first, int second);
    static void showInterstitial(int first) { showInterstritial(first, 0); }
    static void showInterstitialNow() { showInterstritial(1, 0); }
    static bool isVideoReady();
    /// A video watched to its end sets `videoWatched`. Either way the director is resumed when it closes.
    static void showVideo();

    static void gotoMore();
    static void gotoLink(const std::string& link);
    static void pushMessage(int seconds, const std::string& message);
    static void share(int value);
    /// `direct` opens the store page. Otherwise it prompts at every 15th call, or when forced, until the player rates.
    static void rate(bool direct, bool force);
    static void rateOk();

    /// The picture arrives through `ImagePicker`.
    static void openPhoto();
    static void openCamera();
    /// Levels arrive as "vol" events of `QMEventHelper`, in hundredths.
    static void openMicrophone();
    static void closeMicrophone();
    static void addLoading();
    static void removeLoading();

    /// The device's language as the host and the server spell it: "cn" or "en".
    static const char* languageWord();
    static bool isTaiWanChinese();
    static std::string getPackageName();
    static std::string getMainApp();
    static std::string getRandApp();
    static bool isAppInstalled(const std::string& package);
    static void GASend(const std::string& category, const std::string& action);

    static bool isEnableNetwork() { return true; }
    static bool isVedioEnabled() { return true; }
    static bool isMicrophoneEnabled() { return true; }
    /// The count of launches without a network, this one included.
    static int getUnNetWorkNums();
    static void resetUnNetWorkNums();

    // Moments that no present host has any use for.
    static void onTalkingDataStaticsCoin(const std::string& /*name*/, int /*amount*/, int /*level*/) {}
    static void onTalkingDataEvent(E_ButtonName, int /*value*/ = 0) {}
    static void onTalkingDataGameMode(const std::string& /*event*/, const std::string& /*value*/) {}
    static void sendMail() {}
    static void pushMessageOfTime() {}
    static void startQMSdk() {}
    static void clearAllMessage() {}
    static void registNotification() {}
    static void setIdleON() {}
    static void setIdleOFF() {}
    static void showGameCenter() {}
    static void setMutilbleTouch(bool /*enabled*/) {}
    static void vibrate() {}
};

} // namespace nivaro
