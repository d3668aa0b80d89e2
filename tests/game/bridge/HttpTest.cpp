/*
 * Runs the game's HTTP client against a local server and follows the replies into the lists, the
 * clock, the tuning values and the popup that promotes other games. A test starts a request, then
 * answer() plays the server, waits for the worker and runs the queued functions; that is when the
 * client sees the reply. The client has one request out at a time, so a reply has to free it, good
 * or damaged, before the next can be sent.
 */
#include "game/bridge/Http.h"

#include "engine/action/Actions.h"
#include "engine/core/MainThread.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Language.h"
#include "engine/scene/Layer.h"
#include "game/bridge/DataTest.h"
#include "game/bridge/Md5.h"
#include "game/bridge/PushPopup.h"
#include "game/bridge/PushPromotion.h"
#include "game/shell/GlobalSchedule.h"
#include "game/shell/TimeTool.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServer.h"

#include <future>

namespace nivaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Key;
using testing::StartsWith;

TEST(Md5Test, MatchesTheVectorsOfRfc1321) {
    // MD5 works in blocks of 64 bytes. The text of 62 characters leaves no room for the padding
    // and the length, and the one of 80 is longer than a block, so both need a second one.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(MD5(text), digest);
}

/// The client against a server on loopback, on an empty screen and with the global tick stopped.
class HttpTest : public GameTest {
protected:
    // The tick is stopped so that it sends no requests of its own, which would take the place of
    // the test's. The client is then rebuilt with the local server's address.
    HttpTest() {
        GlobalSchedule::stop();
        httpClient().setTransport(sendOverNetwork);
        relaunchClient();
    }

    static Http& http() { return Http::getInstance(); }
    // A new client forgets what the old one held in memory, while the settings and files stay.
    void relaunchClient() { provide(std::make_unique<Http>(Http::Server{server.host, "key"})); }
    // The signature covers the request's number followed by the key, so 1001 is signed as
    // MD5("1001key").
    static std::string sig(const std::string& id) { return "&sig=" + MD5(id + "key"); }

    /// Lets the reply reach the client, and returns the request.
    std::string answer(const std::string& body, int status = 200) {
        // The server answers on another thread because this one has to wait for the client's
        // worker. The reply is handled when the queue is run here, and get() then hands over what
        // the server read.
        auto request = std::async(std::launch::async, [&] { return server.answer(status, body); });
        waitForWorkers();
        runQueuedFunctions();
        return request.get();
    }

    Layer& screen = showAlone<Layer>();
    LocalServer server;
};

TEST_F(HttpTest, PostsSignedForms) {
    settings().setInt("coins", 75);
    const std::string english = "&phonemodel=12345&language=en";
    // Bodies are compared whole, so the order of the fields counts, including Type after the
    // signature. The last case switches the language and nothing switches it back, so cases that
    // expect en must come before it.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { http().GetAppList(); }, "1001&phonemodel=12345" + sig("1001")},
        {[] { http().sendModePlayNumbers("{\"1\":2}"); }, "1003&phonemodel=12345&aryJson={\"1\":2}" + sig("1003")},
        {[] { http().requestCheckNetState(); }, "1004&phonemodel=12345" + sig("1004")},
        {[] { http().requestCirclePlaying(); }, "1006" + english + sig("1006") + "&Type=514"},
        {[] { http().requestGameList(); }, "1007" + english + sig("1007") + "&Type=514"},
        {[] { http().requestPopularID(); }, "1008" + english + sig("1008") + "&Type=514"},
        {[] { http().requestOfficalNews(); }, "1009" + english + sig("1009") + "&Type=514"},
        {[] { http().SendToken("t"); }, "1011&phonemodel=123456&tokenId=t&LanguageType=2" + sig("1011")},
        {[] { http().sendUserInfoMessage(); }, "1012&Diamonds=75&tokenId=" + sig("1012")},
        {[] { setLanguage("zh"), http().requestPlayerNews(); },
         "1010&phonemodel=12345&language=cn" + sig("1010") + "&Type=258"},
    };
    for (const auto& [request, body] : cases) {
        request();
        // The empty 500 reply frees the client, so the next case can send.
        EXPECT_THAT(answer("", 500), AllOf(StartsWith("POST /quillmere/Network.php "), EndsWith("\nreqestId=" + body)));
    }
}

TEST_F(HttpTest, WithoutAHostNothingIsSent) {
    provide(std::make_unique<Http>(Http::Server{}));
    // Fails on the spot: the client isn't left busy, and the net state is already set to failed.
    http().requestCheckNetState();
    EXPECT_FALSE(http().isBusy());
    EXPECT_EQ(TimeTool::GetInstance().CheckNetState(), TimeTool::ConnectState::failed);
}

TEST_F(HttpTest, ThePopularListKeepsItsPlacesAndIsAskedForOnce) {
    http().requestPopularID();
    // Dropped, because the first request is still out; one answer therefore leaves the client
    // idle.
    http().requestPlayerNews();
    // Keys are positions in the array counted from 0, not the id fields. Entry 0 has no id and
    // entry 2 is no object, so 1 and 3 remain, with their gap. The text "12x" is read as 12.
    answer(R"({"ret":0,"id":"1008","msg":[{"game_id":"3"},{"id":1,"game_id":"9045"},7,{"id":2,"game_id":"12x"}]})");
    EXPECT_FALSE(http().isBusy());
    ASSERT_THAT(http().popularEntries(), ElementsAre(Key(1), Key(3)));
    EXPECT_EQ(http().popularEntries().at(3).gameID, 12);
    EXPECT_TRUE(http().popularEntries().at(1).isNew);

    // The list has been received, so asking again sends nothing.
    http().requestPopularID();
    EXPECT_FALSE(http().isBusy());
    http().savePopularID();
    EXPECT_FALSE(http().popularEntries().at(1).isNew);
    EXPECT_FALSE(PopularJson::getInstance().isChanged);
    // A new PopularJson reads back what was saved; the same game in the same place no longer
    // differs.
    EXPECT_TRUE(provide(std::make_unique<PopularJson>()).loadJson());
    EXPECT_FALSE(PopularJson::getInstance().comparePopularID(9045, 1));
}

TEST_F(HttpTest, ADamagedReplyOnlyFreesTheClient) {
    // The deep nesting tries the parser's limits. 4294968304 is 2^32 + 1008 and would pass for
    // 1008 if it were cut to 32 bits. The reply with 1010 belongs to another question.
    const std::string replies[] = {
        "",
        "[]",
        std::string(200000, '['),
        R"({"id":1008,"msg":[{"id":1,"game_)",
        R"({"ret":1,"id":1008,"msg":[]})",
        R"({"ret":"no","id":1008,"msg":[]})",
        R"({"id":1010,"msg":[]})",
        R"({"id":4294968304,"msg":[]})",
        R"({"id":[1008],"msg":[]})",
        R"({"id":1008,"msg":{}})",
        R"({"id":1008,"msg":[{"id":1}]})",
        R"({"id":1008,"msg":[{"id":1,"game_id":null}]})",
    };
    for (const std::string& reply : replies) {
        http().requestPopularID();
        answer(reply);
        EXPECT_FALSE(http().isPopularReceived() || http().isBusy()) << reply.substr(0, 60);
    }
    // After all the damaged replies the same client still works, and an empty list counts as
    // received.
    http().requestPopularID();
    answer(R"({"id":1008,"msg":[]})");
    EXPECT_TRUE(http().isPopularReceived());
}

TEST_F(HttpTest, AGoodReplyLetsTheTickAskItsNextQuestionAtOnce) {
    auto& tick = GlobalSchedule::getInstance();
    // No time passes between the two ticks, so the second question can't be owed to a timer: the
    // good reply itself lets it go out.
    tick.globalUpdate(0);
    answer(R"({"id":1008,"msg":[]})");
    tick.globalUpdate(0);
    answer(R"({"id":1010,"msg":[]})");
    EXPECT_TRUE(http().isPlayerNewsReceived());
}

TEST_F(HttpTest, OnlyAStoppedClockIsSetFromTheServer) {
    http().GetDateTime();
    EXPECT_FALSE(http().isBusy());
    http().stopClock();
    // The check at the top of a round shows that the reply before it was refused: first a time
    // given as text, then the largest 64-bit number, to which no second could be added. The last
    // value is taken, though it exceeds 32 bits, and one update makes it 5000000001.
    for (const std::string time : {"\"5\"", "9223372036854775807", "5000000000"}) {
        EXPECT_FALSE(http().isClockRunning());
        http().GetDateTime();
        answer(R"({"ret":0,"id":1004,"msg":[{"time":)" + time + "}]}");
    }
    http().updateCurTime();
    EXPECT_EQ(http().getCurTime(), 5000000001);
    EXPECT_EQ(TimeTool::GetInstance().CheckNetState(), TimeTool::ConnectState::reachable);
}

TEST_F(HttpTest, TuningValuesAreReplacedByTheLastTextThatNamesThem) {
    auto& values = DataTest::getInstance();
    values.requestConfigList(server.host);
    EXPECT_THAT(
        answer(R"({"msg":[{"MAX_SPEED":"3000"},4,{"MAX_SPEED":"2500","ADD_V_RATE":"2.0","TOUCH_ENABLE_TIME":9}]})"),
        StartsWith("GET /config/get_config.php?key=basket "));
    // The later 2500 wins over 3000. The 9 is a number, not text, so TOUCH_ENABLE_TIME keeps its
    // 1.
    EXPECT_EQ(values.MAX_SPEED, 2500);
    EXPECT_EQ(values.ADD_V_RATE, 2);
    EXPECT_EQ(values.TOUCH_ENABLE_TIME, 1);
}

class PushTest : public HttpTest {
protected:
    std::string app(const std::string& imgName, const std::string& package = "other") const {
        return R"({"imgName":")" + imgName + R"(","appName":")" + package + R"(","link_ios":"store:)" + imgName +
               R"(","downFileLink":"http://)" + server.host + "/get\"}";
    }

    void push(const std::string& apps) {
        http().GetAppList();
        answer(R"({"id":1001,"msg":[)" + apps + "]}");
    }

    // A real image from the game's files, served as the download or written to disk as if already
    // fetched.
    const std::string picture = *files().read("ui/Http/buttonYes.png");
};

TEST_F(PushTest, FetchesThePictureThenAsksOverTheFrozenScene) {
    // Would move the screen by 60 in a second; it stays at 0 while the popup is open and reaches
    // 60 after it closes.
    screen.run(act::moveBy(1, {60, 0}));
    push(app("push/abc.png"));
    // This body isn't accepted as a picture, so no popup opens. The empty list that follows makes
    // the client try the remembered app again, and push/abc.png is asked for as abc_en.png.
    answer("too short");
    EXPECT_EQ(find<PushPopup>(), nullptr);
    push("");
    forgetEvents();
    EXPECT_THAT(answer(picture),
                StartsWith("GET /get?filename=abc_en.png&reqestId=1000&phonemodel=12345" + sig("1000")));
    EXPECT_EQ(settings().getInt("curImgId"), -1);

    // Ignored, as the popup is still opening. The second tap and the yes button open the link, and
    // the popup stays; no closes it, and the tap after that is ignored too.
    tap({20, 20});
    step(35);
    tap({20, 20});
    tapPicture("buttonYes.png");
    EXPECT_EQ(screen.x(), 0);
    tapPicture("buttonNo.png");
    tap({20, 20});
    step(100);
    EXPECT_THAT(hostCalls(),
                ElementsAre("hideAds", "gotoLink(store:push/abc.png)", "gotoLink(store:push/abc.png)", "showAds"));
    EXPECT_EQ(find<PushPopup>(), nullptr);
    EXPECT_EQ(screen.x(), 60);
}

TEST_F(PushTest, TakesTurnsSkippingItselfAndStartsOverEachDay) {
    const auto shownAfter = [&](const std::string& apps) {
        push(apps);
        step(35);
        EXPECT_EQ(findAll<PushPopup>().size(), 1u);
        return pictures().at(0).substr(files().writablePath().size());
    };
    // With the pictures on disk nothing has to be downloaded, so the popup opens without another
    // answer. The entry for b carries the game's own package name and is passed over, giving a, c,
    // a.
    for (const char* name : {"a_en.png", "c_en.png"})
        files().write(name, picture);
    const std::string apps = app("a.png") + "," + app("b.png", host().getPackageName()) + "," + app("c.png");
    EXPECT_EQ(shownAfter(apps), "a_en.png");
    EXPECT_EQ(shownAfter(""), "c_en.png");
    EXPECT_EQ(shownAfter(""), "a_en.png");

    showAlone<Layer>();
    // The next in turn would be c; getting a shows that a new day starts the list over.
    manualClock().advanceSeconds(24 * 60 * 60);
    relaunchClient();
    director().replaceScene(std::make_unique<Scene>());
    EXPECT_EQ(shownAfter(apps), "a_en.png");
}

TEST_F(PushTest, DropsNamesThatWouldLeaveTheWritableFolder) {
    // A leading push/ is taken off, but a slash, a backslash or a zero character left in the name
    // rules the entry out. No download starts, so the client stays idle.
    push(app("x.png/../../evil") + "," + app("push/a/b.png") + "," + app("a\\\\b.png") + "," + app("a\\u0000.png"));
    EXPECT_FALSE(http().isBusy());
    // Without an extension the name still gets the language and a dot.
    EXPECT_EQ(PushPromotion::getName("plain"), "plain_en.");
}

} // namespace
} // namespace nivaro
