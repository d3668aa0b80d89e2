/*
 * Scripts the server's replies at launch and checks in which second each request goes out, then
 * feeds frame times straight to the schedule to see how the network clock advances. The transport
 * decides by request id whether a reply succeeds and logs every request; the tests of requests
 * compare the whole log, so a surplus request fails them as surely as a missing one.
 */
#include "game/shell/GlobalSchedule.h"

#include "engine/core/Services.h"
#include "engine/io/HttpClient.h"
#include "game/bridge/Http.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GlobalScheduleTest : public GameTest {
protected:
    /// Launches against a server that gives good replies to the requests with these ids, and fails any other.
    void launchAnswering(Texts goodIds) {
        provide(std::make_unique<Http>(Http::Server{"game.test", "key"}));
        httpClient().setTransport([this, goodIds](const HttpRequest& request, const std::atomic<bool>&) {
            // The name must match the request's own spelling; it is 9 characters long, and the ids
            // have four digits.
            const std::string id = request.body.substr(request.body.find("reqestId=") + 9, 4);
            requests.emplace_back(id, static_cast<int>(director().frame() / 60));
            const bool good = std::ranges::count(goodIds, id) > 0;
            return HttpResponse{good, 200, R"({"ret":0,"id":)" + id + R"(,"msg":[{"id":1,"game_id":"45"}]})"};
        });
        launch();
    }

    /// Each one's id and the second in which it went out.
    std::vector<std::pair<std::string, int>> requests;
};

TEST_F(GlobalScheduleTest, GivesUpAfterFourTriesTenSecondsApart) {
    launchAnswering({});
    stepSeconds(55);
    EXPECT_THAT(requests, ElementsAre(Pair("1008", 0), Pair("1008", 10), Pair("1008", 20), Pair("1008", 30)));
}

TEST_F(GlobalScheduleTest, AGoodReplyBringsTheNextRequestAtOnceAndFreshTries) {
    launchAnswering({"1008"});
    stepSeconds(55);
    EXPECT_THAT(requests,
                ElementsAre(Pair("1008", 0), Pair("1010", 0), Pair("1010", 10), Pair("1010", 20), Pair("1010", 30)));
}

TEST_F(GlobalScheduleTest, StopsAskingOnceBothHaveArrivedButKeepsTheClockGoing) {
    launchAnswering({"1008", "1010"});
    const auto start = Http::getInstance().getCurTime();
    stepSeconds(25.5);
    EXPECT_THAT(requests, ElementsAre(Pair("1008", 0), Pair("1010", 0)));
    EXPECT_EQ(Http::getInstance().getCurTime() - start, 25);
}

TEST_F(GlobalScheduleTest, ALongFrameReachesTheClockASecondAtATime) {
    const auto start = Http::getInstance().getCurTime();
    std::vector<std::int64_t> seconds;
    // A call pays out at most one second, from what earlier calls left over: 2.5 shows 0 at first,
    // then 1 and 2, and the 0.5 left joins the new 0.5 as a third second, seen one call later.
    for (const float frame : {2.5f, 0.0f, 0.0f, 0.5f, 0.0f}) {
        GlobalSchedule::getInstance().globalUpdate(frame);
        seconds.push_back(Http::getInstance().getCurTime() - start);
    }
    EXPECT_THAT(seconds, ElementsAre(0, 1, 2, 2, 3));
}

} // namespace
} // namespace nivaro
