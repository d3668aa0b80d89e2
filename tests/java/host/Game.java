package com.quillmere.nivaro;

final class Game {
    static native boolean launch(
        ClassLoader loader, String packageName, String packageFolder, String writableFolder, String language, int width,
        int height);
    static native boolean runFrame();
    static native void touch(int phase, int finger, float x, float y);
    static native void end();
}
