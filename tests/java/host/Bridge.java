package com.quillmere.nivaro;

/** A host that writes down what it is asked. */
final class Bridge {
    static final StringBuilder log = new StringBuilder();

    private static void note(Object... words) {
        log.append(java.util.Arrays.toString(words));
    }

    static void showAds() { note("showAds"); }
    static void hideAds() { note("hideAds"); }
    static void showInterstritial(int first, int second) { note("showInterstritial", first, second); }
    static void showVideo() { note("showVideo"); }
    static void gotoMore() { note("gotoMore"); }
    static void gotoLink(String link) { note("gotoLink", link, link.length()); }
    static void pushMessage(String message, int seconds) { note("pushMessage", message, seconds); }
    static void share(String language, int value) { note("share", language, value); }
    static void rate(String title, String message, String yes, String no) { note("rate", title, message, yes, no); }
    static void openPhoto() { note("openPhoto"); }
    static void openCamera() { note("openCamera"); }
    static void openMicrophone() { note("openMicrophone"); }
    static void closeMicrophone() { note("closeMicrophone"); }
    static void showLoading() { note("showLoading"); }
    static void removeLoading() { note("removeLoading"); }
    static void showMessageBox(String title, String text) { note("showMessageBox", title, text); }
    static void GASend(String category, String action) { note("GASend", category, action); }
    static boolean isVideoReady() { return true; }
    static boolean isTaiWanChinese() { return true; }
    static String getMainApp() { return "main \uD83C\uDFB9"; }
    static String getRandApp() { return null; }

    static boolean isAppInstalled(String name) {
        if (name.isEmpty())
            throw new IllegalArgumentException();
        return name.equals("there");
    }

    static native void onAdPictureDownloaded(String file, String link);
    static native void onMicrophoneLevel(float level);
    static native void onRatingDone();
    static native void onVideoFinished(boolean completed);
    static native void onBackPressed();
}
