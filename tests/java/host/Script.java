package com.quillmere.nivaro;

/** What the tests have the Java side do. */
final class Script {
    static {
        System.load(System.getProperty("nivaro.library"));
    }

    private static void launchWith(ClassLoader loader) {
        if (!Game.launch(loader, "test.app", System.getProperty("nivaro.package"), "", "en", 1280, 1136 * 2))
            throw new IllegalStateException("no launch");
        takeLog();
    }

    static void launch() {
        launchWith(Script.class.getClassLoader());
    }

    static void launchWithoutTheClass() {
        launchWith(new ClassLoader(null) {});
    }

    static void launchWithoutTheMethods() {
        launchWith(new ClassLoader() {
            @Override
            public Class<?> loadClass(String name) {
                return Object.class;
            }
        });
    }

    static String takeLog() {
        String log = Bridge.log.toString();
        Bridge.log.setLength(0);
        return log;
    }

    static void reportFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            Bridge.onAdPictureDownloaded("ad.png", null);
            Bridge.onMicrophoneLevel(78.5f);
            Bridge.onRatingDone();
            Bridge.onBackPressed();
            ImagePicker.onPictureSaved("/\u7167\u7247.jpg");
        });
        thread.start();
        thread.join();
    }

    static void finishVideo() {
        Bridge.onVideoFinished(true);
    }

    static void touchNearTheTop() {
        Game.touch(0, 0, 200, 72);
    }

    static void runFrame() {
        Game.runFrame();
    }

    static void end() {
        Game.end();
    }
}
