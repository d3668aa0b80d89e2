/*
 * Builds signed requests to the game server, sends them one at a time and hands each response to
 * the member function named with it, while also keeping a clock in seconds. A public call composes
 * a body from `form`, `shortForm` or `longForm`, and `send` holds `busy` until the response is in.
 * Handlers that need a particular answer check the reply against the request's number, and some
 * set a received flag that stops further asking. Others start a follow-up request, which works
 * because `busy` is cleared before they run.
 */
#include "game/bridge/Http.h"

#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "game/BuildSettings.h"
#include "game/bridge/BridgeAd.h"
#include "game/bridge/Md5.h"
#include "game/bridge/PushPromotion.h"
#include "game/bridge/ServerReply.h"
#include "game/data/ModeBaseData.h"
#include "game/data/SubmitData.h"
#include "game/shell/GlobalSchedule.h"
#include "game/shell/TimeTool.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

namespace request {
// A request's number goes into its body and its signature, and handlers pass the same number to
// `ServerReply::answers` to recognise the reply.
constexpr int pushPicture = 1000;
constexpr int pushList = 1001;
constexpr int playStatistics = 1003;
constexpr int serverTime = 1004;
constexpr int videoList = 1005;
constexpr int circlePlaying = 1006;
constexpr int gameList = 1007;
constexpr int popularModes = 1008;
constexpr int officialNews = 1009;
constexpr int playerNews = 1010;
constexpr int pushToken = 1011;
constexpr int userInfo = 1012;
} // namespace request

constexpr const char* phoneModel = "12345";
constexpr const char* tokenSentKey = "isFirst";

using ConnectState = TimeTool::ConnectState;

/// Lets the global tick send its next request without waiting.
bool goOnIf(bool received) {
    // A false `received` leaves the tick's flag as it was. The argument is returned so that a
    // handler can store it in its received flag in the same statement.
    if (received)
        GlobalSchedule::getInstance().setCanRequestMessage(true);
    return received;
}

} // namespace

Http& Http::getInstance() {
    return service<Http>();
}

Http::Http() : Http({std::string(buildSettings::serverHost), std::string(buildSettings::signingKey)}) {}

// The clock starts at the device's time and is already running, so it counts before the server has
// been asked for anything.
Http::Http(Server server)
    : server(std::move(server)), promotion(std::make_unique<PushPromotion>()), clock(wallClock().seconds()) {}

// Defined here because the header only declares `PushPromotion`, and `unique_ptr` needs the
// complete type to delete it.
Http::~Http() = default;

// Requests

std::string Http::form(int id, const std::string& fields) const {
    // The signature hashes the decimal digits of the number followed directly by the key, so
    // request 1004 hashes "1004" and then the key. The field name `reqestId` is sent as spelt
    // here.
    return fmt::format("reqestId={}&{}&sig={}", id, fields, MD5(std::to_string(id) + server.signingKey));
}

std::string Http::shortForm(int id) const {
    return form(id, fmt::format("phonemodel={}", phoneModel));
}

std::string Http::longForm(int id) const {
    return form(id, fmt::format("phonemodel={}&language={}", phoneModel, BridgeAd::languageWord())) +
           "&Type=" + localized("514", "258");
}

void Http::post(std::string body, Handler handler) {
    send({.url = "http://" + server.host + "/quillmere/Network.php",
          .method = HttpMethod::post,
          .body = std::move(body)},
         handler);
}

// A request made while another is under way is dropped, and its handler is never called. Callers
// that change state beforehand must check `busy` themselves, as `askTime` does.
void Http::send(HttpRequest request, Handler handler) {
    if (busy)
        return;
    // The handler runs before `send` returns, with a failed response, and `busy` stays false.
    if (server.host.empty())
        return (this->*handler)({.error = "no game server is set"});
    busy = true;
    httpClient().send(std::move(request), [this, handler](const HttpResponse& response) {
        // Must come before the handler: `resolveHttpResult` and `onSendPlayNumbersEvt` send again
        // from inside it, and those requests would be dropped if `busy` were still set.
        busy = false;
        (this->*handler)(response);
    });
}

void Http::requestPopularID() {
    if (!popularReceived)
        post(longForm(request::popularModes), &Http::onGetPopularEvt);
}

void Http::requestPlayerNews() {
    if (!playerNewsReceived)
        post(longForm(request::playerNews), &Http::onGetPlayerNewsEvt);
}

void Http::requestOfficalNews() {
    if (!officialNewsReceived)
        post(longForm(request::officialNews), &Http::onGetOfficalNewsEvt);
}

void Http::requestCirclePlaying() {
    if (circlePlayingReceived)
        getCirclePlayingFile();
    else
        post(longForm(request::circlePlaying), &Http::onCirclePlayingEvt);
}

void Http::requestGameList() {
    if (gameListReceived)
        getGameListFile();
    else
        post(longForm(request::gameList), &Http::onGameListEvt);
}

void Http::GetAppList() {
    post(shortForm(request::pushList), &Http::resolveHttpResult);
}

void Http::GetDateTime() {
    // `clockRuns` starts true, so the server is asked only after `stopClock`, and no more once a
    // usable time has set the clock going.
    if (!clockRuns)
        askTime(&Http::onGetDateTimeEvt);
}

void Http::requestCheckNetState() {
    askTime(&Http::ackCheckNetState);
}

void Http::askTime(Handler handler) {
    // Checked here as well as in `send`, because a dropped request has no handler to move the
    // state on from `checking`.
    if (busy)
        return;
    TimeTool::GetInstance().ReSetIsConnect(ConnectState::checking);
    post(shortForm(request::serverTime), handler);
}

void Http::sendModePlayNumbers(const std::string& json) {
    post(form(request::playStatistics, fmt::format("phonemodel={}&aryJson={}", phoneModel, json)),
         &Http::onSendPlayNumbersEvt);
}

void Http::SendModePlayNumbers_callback() {
    SubmitData::getInstance().clear();
}

void Http::SendToken(const std::string& token) {
    // The mark is written to the settings only after a successful response, so a failed attempt is
    // repeated at the next call.
    if (settings().getBool(tokenSentKey))
        return;
    const std::string fields = fmt::format("phonemodel=123456&tokenId={}&LanguageType={}", token, localized("2", "1"));
    post(form(request::pushToken, fields), &Http::onSendTokenEvt);
}

void Http::sendUserInfoMessage() {
    const int diamonds = ModeBaseData::GetInstance().getCurCoinNum();
    post(form(request::userInfo, fmt::format("Diamonds={}&tokenId=", diamonds)), &Http::onUserInforEvt);
}

void Http::getFile(const std::string& link, const std::string& fileName) {
    send({.url = fmt::format("{}?filename={}&{}", link, fileName, shortForm(request::pushPicture))},
         &Http::onDownFileCompleted);
}

// Replies

void Http::onGetPopularEvt(const HttpResponse& response) {
    const ServerReply reply(response);
    // The callback runs only for a matching reply. If either test fails the flag stays false, and
    // the next `requestPopularID` asks again.
    popularReceived = goOnIf(reply.answers(request::popularModes) && getPopularID_callback(reply));
}

bool Http::getPopularID_callback(const ServerReply& reply) {
    popular.clear();
    for (int place = 0; place < static_cast<int>(reply.messages.size()); ++place) {
        const ServerReply::Entry& entry = reply.messages[place];
        // A skipped entry leaves a gap, since places are positions in the reply: if the second of
        // three entries has no "id", places 0 and 2 are filled.
        if (!entry.has("id"))
            continue;
        const std::optional<int> dataID = entry.number("game_id");
        // One entry without a readable "game_id" makes the whole reply count as not received.
        // Places read before it stay in `popular` until the next reply clears them.
        if (!dataID)
            return false;
        popular[place] = {place, *dataID, PopularJson::getInstance().comparePopularID(*dataID, place)};
    }
    return true;
}

void Http::savePopularID() {
    auto& stored = PopularJson::getInstance();
    // `isChanged` is cleared at the end, so a second call does nothing until `PopularJson` marks a
    // change again.
    if (!stored.isChanged)
        return;
    for (auto& [place, entry] : popular) {
        entry.isNew = false;
        stored.savePopularID(entry.gameID, place);
    }
    stored.isChanged = false;
    stored.newCount = 0;
}

void Http::onGetPlayerNewsEvt(const HttpResponse& response) {
    // The news itself is not read; a matching reply is enough to stop the asking and let the tick
    // go on.
    playerNewsReceived = goOnIf(ServerReply(response).answers(request::playerNews) && getMail_callback());
}

void Http::onGetOfficalNewsEvt(const HttpResponse& response) {
    officialNewsReceived = goOnIf(ServerReply(response).answers(request::officialNews) && getMail_callback());
}

void Http::onCirclePlayingEvt(const HttpResponse& response) {
    circlePlayingReceived = ServerReply(response).answers(request::circlePlaying) && getCirclePlaying_callback();
}

void Http::onGameListEvt(const HttpResponse& response) {
    gameListReceived = ServerReply(response).answers(request::gameList) && getGameList_callback();
}

void Http::onGetDateTimeEvt(const HttpResponse& response) {
    const ServerReply reply(response);
    if (reply.answers(request::serverTime)) {
        // The server counts as reachable as soon as it answers, even if the time in the answer is
        // refused and the clock stays stopped.
        TimeTool::GetInstance().ReSetIsConnect(ConnectState::reachable);
        goOnIf(getDateTime_callback(reply));
    } else if (!reply.isObject || reply.root.has("ret")) {
        TimeTool::GetInstance().ReSetIsConnect(ConnectState::failed);
    }
}

bool Http::getDateTime_callback(const ServerReply& reply) {
    const auto time = reply.messages.empty() ? std::nullopt : reply.messages.front().integer("time");
    // Far beyond any real date, and far below where arithmetic on it would overflow.
    constexpr std::int64_t latest = std::int64_t{1} << 40;
    // A time in milliseconds such as 1,700,000,000,000 exceeds 2^40, which is 1,099,511,627,776,
    // and is refused, while 1,700,000,000 seconds passes. A refusal leaves the clock as it was.
    if (!time || *time < -latest || *time > latest)
        return false;
    clock = *time;
    clockRuns = true;
    return true;
}

void Http::ackCheckNetState(const HttpResponse& response) {
    // Only the success of the transfer matters here; the reply's contents are not looked at.
    TimeTool::GetInstance().ReSetIsConnect(response.succeeded ? ConnectState::reachable : ConnectState::failed);
}

void Http::onSendPlayNumbersEvt(const HttpResponse& response) {
    if (response.succeeded && TimeTool::GetInstance().checkCanSendUserInfoMessage())
        sendUserInfoMessage();
}

void Http::onUserInforEvt(const HttpResponse&) {
    // The time is noted whether or not the request succeeded, and it is the network clock's time,
    // not the device's.
    TimeTool::GetInstance().setUserInfoSendTime(clock);
}

void Http::onSendTokenEvt(const HttpResponse& response) {
    if (response.succeeded)
        settings().setBool(tokenSentKey, true);
}

void Http::resolveHttpResult(const HttpResponse& response) {
    const ServerReply reply(response);
    if (reply.answers(request::videoList))
        getAwardVedioList_callback();
    if (!reply.answers(request::pushList))
        return;
    // `showPush` may hand back a download. Its picture comes through the same one-at-a-time `send`
    // and ends in `onDownFileCompleted`.
    if (const auto download = promotion->showPush(reply))
        getFile(download->link, download->fileName);
}

void Http::onDownFileCompleted(const HttpResponse& response) {
    if (response.succeeded)
        promotion->takePicture(response.body);
}

bool Http::getRunOver() const {
    return promotion->runOver;
}

void Http::setRunOver(bool value) {
    promotion->runOver = value;
}

// The network clock

std::int64_t Http::resetCurTime() {
    // Sets the clock from the device but leaves `clockRuns` alone, so a stopped clock stays
    // stopped at the new time.
    return clock = wallClock().seconds();
}

void Http::updateCurTime() {
    // While the clock is stopped, ticks are ignored and not made up for later.
    if (clockRuns)
        ++clock;
}

} // namespace nivaro
