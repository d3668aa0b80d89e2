/*
 * Drives a DesktopHost frame by frame and checks what it reports to its listener and what its
 * panels say. The fixture is that listener and gathers videos, pictures and microphone levels in
 * lists. Outside programs are stood in for by shell scripts that install writes into the test's
 * own folder, which becomes the whole PATH; as they run in real time, tests wait for them with
 * advanceUntil.
 */
#include "apps/player/DesktopHost.h"

#include "apps/drive/Inspection.h"
#include "engine/draw/Image.h"
#include "engine/io/Files.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The only programs on the path are those that a test installs.
class DesktopHostTest : public Stage, HostListener {
protected:
    DesktopHostTest() {
        desktop.setListener(this);
        files().addSearchPath("fonts");
        // A file that is looked for in vain fails the test, even when the host carries on without
        // it.
        files().setMissingObserver([](const std::string& name) { ADD_FAILURE() << name << " is missing"; });
        setenv("PATH", folder.c_str(), 1);
        // The dummy driver lets audio open on a machine without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise search the
    // folder of this one.
    ~DesktopHostTest() override { setenv("PATH", usualPath.c_str(), 1); }

    // The script sets the usual path again for itself, since it inherits the narrowed one and
    // could not find ordinary commands. The mode 0700 makes it executable.
    void install(const std::string& program, const std::string& script) {
        files().write(program, "#!/bin/sh\nPATH=" + usualPath + "\n" + script + "\n");
        chmod((folder + program).c_str(), 0700);
    }

    void advance(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            desktop.advance();
    }

    // Gives up after 2000 waits of 5 ms, about ten seconds, without failing, so the caller must
    // check the result itself.
    void advanceUntil(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 2000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            advance(1);
        }
    }

    // Runs one frame first, so that the panels show what the last call brought about.
    std::string shownText() {
        advance(1);
        std::string text;
        for (Node* panel : desktop.panels())
            for (const Node* node : visibleNodes(panel))
                text += node->shownText();
        return text;
    }

    // Read while the members are initialised, before the constructor's body replaces PATH.
    const std::string usualPath = std::getenv("PATH");
    const std::string folder = files().writablePath();
    DesktopHost desktop;
    std::vector<bool> videos;
    std::vector<std::string> pictures;
    std::vector<float> levels;

private:
    void onVideoFinished(bool completed) override { videos.push_back(completed); }
    void onPictureSaved(const std::string& path) override { pictures.push_back(path); }
    void onMicrophoneLevel(float level) override { levels.push_back(level); }
};

TEST_F(DesktopHostTest, AVideoFinishesOnceWhetherWatchedOrClosed) {
    desktop.showVideo();
    advance(179);
    // A press in the middle of the picture must not close the video.
    desktop.pressVideo(windowSize().centre());
    EXPECT_THAT(videos, IsEmpty());
    advance(200);
    // Closing a video that has already finished must not report it a second time.
    desktop.closeVideo();
    EXPECT_THAT(videos, ElementsAre(true));

    desktop.showVideo();
    advance(30);
    // The last visible node of the panel is the one that closes it. The 200 frames after it show
    // that no later finish is reported.
    desktop.pressVideo(visibleNodes(desktop.panels().at(0)).back()->worldBox().centre());
    advance(200);
    EXPECT_THAT(videos, ElementsAre(true, false));
}

TEST_F(DesktopHostTest, OnlyWebLinksAreOpenedAndNeverThroughAShell) {
    // Writes each argument on a line of its own, so a link split at its space would show as two
    // lines.
    install("xdg-open", "printf '%s\\n' \"$@\" >> " + folder + "opened");
    for (const char* refused : {"file:///etc/passwd", "--help", "/bin/sh", "httpx://a", "market://details?id=x"})
        desktop.gotoLink(refused);
    EXPECT_THAT(shownText(), HasSubstr("no store page"));

    // The space, the semicolon and the $( ) would all be changed or run if a shell read the link.
    const std::string link = "https://example.org/a b;$(echo c)";
    desktop.gotoLink(link);
    // The file can exist before its line is complete, so the wait is for the line's end.
    advanceUntil([&] { return files().read(folder + "opened").value_or("").ends_with('\n'); });
    // The file holds this one line, which also proves that none of the refused links reached the
    // program.
    EXPECT_EQ(files().read(folder + "opened"), link + "\n");
}

TEST_F(DesktopHostTest, AChosenOrDroppedPictureArrivesAsACopy) {
    ASSERT_TRUE(Image(30, 20, colors::red).save("my photo.png"));
    const std::string photo = folder + "my photo.png";
    desktop.openCamera();
    EXPECT_THAT(shownText(), HasSubstr("Drop a picture"));
    files().write("letter.png", "not a picture");
    // This is a real picture, refused for its size and not for its contents.
    ASSERT_TRUE(Image(4000, 4001, colors::red).save("poster.png"));
    for (const char* refused : {"letter.png", "poster.png"}) {
        desktop.takeDroppedFile(folder + refused);
        EXPECT_THAT(shownText(), HasSubstr("cannot be opened")) << refused;
    }
    desktop.takeDroppedFile(photo);
    EXPECT_EQ(pictures.size(), 1u);
    step();
    EXPECT_THAT(shownText(), HasSubstr("theme gallery")) << "no screen has taken the picture";

    // The answer comes with a newline after it and has a space in the name, and the picture must
    // still be found.
    install("zenity", "echo '" + photo + "'");
    desktop.openPhoto();
    advanceUntil([&] { return pictures.size() == 2; });
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures.back(), photo);
    EXPECT_EQ(Image::load(pictures.back()).size(), Size(30, 20));
}

TEST_F(DesktopHostTest, SharingSaysWhereThePictureIsAndTheNoticeGoesAway) {
    files().write("share.jpg", "a picture");
    desktop.share("en", 0);
    EXPECT_THAT(shownText(), HasSubstr(folder + "share.jpg"));
    advance(600);
    EXPECT_THAT(desktop.panels(), IsEmpty());
}

TEST_F(DesktopHostTest, KeysSpeakOrShoutWhileTheMicrophoneIsOpen) {
    using enum DesktopHost::Voice;
    desktop.advance(shouting);
    desktop.openMicrophone();
    // Three levels are expected from five frames with a voice, because those before opening and
    // after closing report nothing.
    for (const auto voice : {silent, speaking, shouting})
        desktop.advance(voice);
    desktop.closeMicrophone();
    desktop.advance(shouting);
    // A voice game runs at 70 to 78 and jumps high above 78.8.
    EXPECT_THAT(levels, ElementsAre(0, testing::AllOf(testing::Gt(70), testing::Lt(78)), testing::Gt(78.8)));

    // The wave swings by 1000 about a mean of 5000, and 20 log10(1000) is 60. With the offset left
    // in, the level would be about 74.
    const std::int16_t offsetSquareWave[] = {6000, 4000, 6000, 4000};
    EXPECT_NEAR(Microphone::levelOf(offsetSquareWave), 60, 0.01);
}

} // namespace
} // namespace nivaro
