/*
 * Passes the game's requests on to Java through a `JavaBridge`. Requests without a result go
 * through `staticMethod`, questions through `askBool` or `askText`, and the package name alone is
 * answered from memory. The C++ argument types and their order decide which Java overload is
 * looked up, so changing them here changes the signature the Java class must offer. The calls run
 * on the caller's thread.
 */
#pragma once

#include "apps/java/JavaBridge.h"
#include "engine/host/Host.h"

namespace nivaro {

/// The host of a phone: each request is the static method of the same name in the application's bridge class.
class JavaHost final : public Host {
public:
    // The bridge makes its own global reference to `classLoader`, so the caller's may lapse; `env`
    // is used only during construction.
    JavaHost(JNIEnv& env, jobject classLoader, std::string packageName)
        : bridge(env, classLoader), packageName(std::move(packageName)) {}

    void showAds() override { bridge.staticMethod("showAds"); }
    void hideAds() override { bridge.staticMethod("hideAds"); }
    void showInterstritial(int first, int second) override {
        bridge.staticMethod("showInterstritial", {first, second});
    }
    // False also when the Java method is missing or throws.
    bool isVideoReady() override { return bridge.askBool("isVideoReady"); }
    void showVideo() override { bridge.staticMethod("showVideo"); }

    void gotoMore() override { bridge.staticMethod("gotoMore"); }
    void gotoLink(const std::string& link) override { bridge.staticMethod("gotoLink", {link}); }
    void pushMessage(const std::string& message, int delaySeconds) override {
        // The text comes first, so Java needs `(Ljava/lang/String;I)V`; `share` has the same form.
        bridge.staticMethod("pushMessage", {message, delaySeconds});
    }
    void share(const std::string& languageWord, int value) override {
        bridge.staticMethod("share", {languageWord, value});
    }
    void rate(const std::string& title, const std::string& message, const std::string& accept,
              const std::string& decline) override {
        bridge.staticMethod("rate", {title, message, accept, decline});
    }

    void openPhoto() override { bridge.staticMethod("openPhoto"); }
    void openCamera() override { bridge.staticMethod("openCamera"); }
    void openMicrophone() override { bridge.staticMethod("openMicrophone"); }
    void closeMicrophone() override { bridge.staticMethod("closeMicrophone"); }

    void showLoading() override { bridge.staticMethod("showLoading"); }
    void removeLoading() override { bridge.staticMethod("removeLoading"); }
    void showMessageBox(const std::string& title, const std::string& text) override {
        bridge.staticMethod("showMessageBox", {title, text});
    }

    bool isTaiWanChinese() override { return bridge.askBool("isTaiWanChinese"); }
    std::string getPackageName() override { return packageName; }
    // Empty when Java answers null, throws or lacks the method; the same holds for `getRandApp`.
    std::string getMainApp() override { return bridge.askText("getMainApp"); }
    std::string getRandApp() override { return bridge.askText("getRandApp"); }
    bool isAppInstalled(const std::string& package) override { return bridge.askBool("isAppInstalled", {package}); }
    void GASend(const std::string& category, const std::string& action) override {
        bridge.staticMethod("GASend", {category, action});
    }

private:
    JavaBridge bridge;
    std::string packageName;
};

} // namespace nivaro
