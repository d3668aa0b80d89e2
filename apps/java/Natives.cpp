// What the library exports to the Java application; docs/java-host.md has the Java side of each.

#include "apps/java/JavaHost.h"
#include "engine/Engine.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "game/shell/AppDelegate.h"

#include <random>
#include <shared_mutex>
#include <utility>

namespace nivaro {
namespace {

/// Touched only on the engine's thread. It is never destroyed at exit, when the Java machine may be gone already.
std::unique_ptr<Engine>& engine = *new std::unique_ptr<Engine>;
// Whether the renderer has been given a context since the engine was made; it is cleared with the
// engine so that the next one sets up again.
bool hasSurface = false;

/// Callbacks come on any thread and at any time, also before the launch and during the end.
std::shared_mutex listeningMutex;
bool listening = false;

// The exclusive lock waits for reports in progress. Once `setListening(false)` returns, no report
// is inside the game and later ones are dropped, which is why `endGame` calls it before it
// destroys the engine.
void setListening(bool value) {
    const std::unique_lock lock(listeningMutex);
    listening = value;
}

// Tells the game's listener something on the calling thread, or drops it when no game listens. The
// shared lock lets several callbacks in at once and is held until `tell` returns, so `endGame`
// cannot destroy the engine meanwhile. `tell` must not end the game itself, as that needs the same
// lock exclusively.
template <class Report>
void report(Report tell) {
    const std::shared_lock lock(listeningMutex);
    if (listening)
        tell(host().listener());
}

void endGame() {
    setListening(false);
    engine.reset();
    hasSurface = false;
}

bool startGame(EngineConfig config) {
    try {
        // A C++ exception must not pass through the JNI boundary into Java, so it becomes a log
        // line and a false answer.
        engine = std::make_unique<Engine>(std::move(config));
    } catch (const std::exception& problem) {
        logError("{}", problem.what());
        return false;
    }
    // After the engine exists, since `report` reaches for the host, and before the launch, so that
    // callbacks it sets off are not lost.
    setListening(true);
    return engine->launch(std::make_unique<AppDelegate>());
}

/// From pixels, y growing downwards, to window space.
Vec2 windowPoint(Vec2 pixel) {
    const Rect viewport = viewportFor(director().frameSize(), windowSize());
    // In a frame 1136 pixels high, a touch at y 100 becomes 1036 from the bottom. Then the
    // viewport's corner is taken off, and a window 640 wide in a viewport 320 wide would scale the
    // result by 2.
    const Vec2 inViewport = Vec2{pixel.x, director().frameSize().height - pixel.y} - viewport.origin();
    return inViewport * (windowSize().width / viewport.width);
}

} // namespace

extern "C" {

JNIEXPORT jboolean Java_com_quillmere_nivaro_Game_launch(JNIEnv* env, jclass, jobject classLoader, jstring packageName,
                                                         jstring packageFolder, jstring writableFolder,
                                                         jstring language, jint width, jint height) {
    endGame();
    return startGame({
        .frameSize = {width, height},
        .language = fromJava(*env, language),
        .seed = std::random_device()(),
        .packageFolder = fromJava(*env, packageFolder),
        .writableFolder = fromJava(*env, writableFolder),
        .host = std::make_unique<JavaHost>(*env, classLoader, fromJava(*env, packageName)),
        .audioDevice = openMixerDevice(),
        .httpTransport = sendOverNetwork,
    });
}

JNIEXPORT jboolean Java_com_quillmere_nivaro_Game_runFrame(JNIEnv*, jclass) {
    if (engine)
        engine->runFrame();
    // False without an engine as well as after a quit; the engine itself stays until `end` or the
    // next launch.
    return engine && !director().hasQuit();
}

JNIEXPORT void Java_com_quillmere_nivaro_Game_draw(JNIEnv*, jclass) {
    if (!engine)
        return;
    // `exchange` answers the old value, so the context is taken up once, in the first drawing
    // after a launch.
    if (!std::exchange(hasSurface, true))
        renderer().useCurrentContext();
    renderer().drawToWindow(director().frameSize());
}

JNIEXPORT void Java_com_quillmere_nivaro_Game_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    // The number comes from Java and is checked against the enumeration before the cast; other
    // phases are ignored.
    if (engine && phase >= 0 && phase <= static_cast<int>(TouchPhase::Cancelled))
        input().queueTouch(static_cast<TouchPhase>(phase), finger, windowPoint({x, y}));
}

JNIEXPORT void Java_com_quillmere_nivaro_Game_tilt(JNIEnv*, jclass, jfloat x, jfloat y, jfloat z) {
    if (engine)
        input().setAcceleration({x, y, z});
}

JNIEXPORT void Java_com_quillmere_nivaro_Game_setInBackground(JNIEnv*, jclass, jboolean inBackground) {
    if (engine)
        inBackground ? engine->enterBackground() : engine->enterForeground();
}

JNIEXPORT void Java_com_quillmere_nivaro_Game_end(JNIEnv*, jclass) {
    endGame();
}

JNIEXPORT void Java_com_quillmere_nivaro_Bridge_onAdPictureDownloaded(JNIEnv* env, jclass, jstring file, jstring link) {
    // `tell` runs on the calling thread, the one `env` belongs to, and the strings are converted
    // only when a game listens.
    report([&](HostListener& game) { game.onAdPictureDownloaded(fromJava(*env, file), fromJava(*env, link)); });
}

JNIEXPORT void Java_com_quillmere_nivaro_Bridge_onMicrophoneLevel(JNIEnv*, jclass, jfloat level) {
    report([&](HostListener& game) { game.onMicrophoneLevel(level); });
}

JNIEXPORT void Java_com_quillmere_nivaro_Bridge_onRatingDone(JNIEnv*, jclass) {
    report([](HostListener& game) { game.onRatingDone(); });
}

JNIEXPORT void Java_com_quillmere_nivaro_Bridge_onVideoFinished(JNIEnv*, jclass, jboolean completed) {
    report([&](HostListener& game) { game.onVideoFinished(completed == JNI_TRUE); });
}

JNIEXPORT void Java_com_quillmere_nivaro_Bridge_onBackPressed(JNIEnv*, jclass) {
    report([](HostListener& game) {
        game.onBackPressed();
        // The listener is told on the calling thread, but the key is handed to the main thread,
        // since this callback may come on another one.
        runOnMainThread([] { input().queueBackKey(); });
    });
}

JNIEXPORT void Java_com_quillmere_nivaro_ImagePicker_onPictureSaved(JNIEnv* env, jclass, jstring path) {
    report([&](HostListener& game) { game.onPictureSaved(fromJava(*env, path)); });
}

} // extern "C"

} // namespace nivaro
