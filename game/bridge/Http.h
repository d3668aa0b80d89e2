#pragma once

#include "game/data/PopularJson.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace nivaro {

class PushPromotion;
struct HttpRequest;
struct HttpResponse;
struct ServerReply;

/// The client of the game server, and the keeper of the network clock. One request is under way at a time; any other
/// that is asked for meanwhile is dropped.
class Http {
public:
    struct Server {
        /// With its port, if any. Without a host every request fails at once.
        std::string host;
        std::string signingKey;
    };

    static Http& getInstance();
    /// Talks to the server of the build's settings.
    Http();
    explicit Http(Server server);
    ~Http();

    // Each of these asks only until its answer has arrived.
    void requestPopularID();
    void requestPlayerNews();
    void requestOfficalNews();
    void requestCirclePlaying();
    void requestGameList();
    void SendToken(const std::string& token);

    /// Asks for other apps to promote, and shows one.
    void GetAppList();
    void GetDateTime();
    void requestCheckNetState();
    void sendModePlayNumbers(const std::string& json);
    static void SendModePlayNumbers_callback();
    void sendUserInfoMessage();

    bool isBusy() const { return busy; }
    bool isPopularReceived() const { return popularReceived; }
    bool isPlayerNewsReceived() const { return playerNewsReceived; }
    /// What the server named, by place.
    const std::map<int, PopularJsonData>& popularEntries() const { return popular; }
    /// Hands a changed popular list on to `PopularJson`, as seen.
    void savePopularID();

    // The network clock, in seconds since 1970. It starts from the device's time and counts the seconds of play.
    std::int64_t getCurTime() const { return clock; }
    std::int64_t resetCurTime();
    /// Adds one second.
    void updateCurTime();
    bool isClockRunning() const { return clockRuns; }
    /// A stopped clock waits for `GetDateTime` to set it from the server.
    void stopClock() { clockRuns = false; }

    /// Set once a promotion has been shown.
    bool getRunOver() const;
    void setRunOver(bool value);

private:
    using Handler = void (Http::*)(const HttpResponse&);

    /// The signed body of a request.
    std::string form(int id, const std::string& fields) const;
    std::string shortForm(int id) const;
    std::string longForm(int id) const;
    void post(std::string body, Handler handler);
    void send(HttpRequest request, Handler handler);
    void askTime(Handler handler);
    void getFile(const std::string& link, const std::string& fileName);

    void onGetPopularEvt(const HttpResponse& response);
    void onGetPlayerNewsEvt(const HttpResponse& response);
    void onGetOfficalNewsEvt(const HttpResponse& response);
    void onCirclePlayingEvt(const HttpResponse& response);
    void onGameListEvt(const HttpResponse& response);
    void onGetDateTimeEvt(const HttpResponse& response);
    void resolveHttpResult(const HttpResponse& response);
    void ackCheckNetState(const HttpResponse& response);
    void onSendPlayNumbersEvt(const HttpResponse& response);
    void onUserInforEvt(const HttpResponse& response);
    void onSendTokenEvt(const HttpResponse& response);
    void onDownFileCompleted(const HttpResponse& response);
    bool getPopularID_callback(const ServerReply& reply);
    bool getDateTime_callback(const ServerReply& reply);

    // The game has no use for what these replies hold. Each answers whether its reply counts as received.
    static bool getMail_callback() { return true; }
    static bool getCirclePlaying_callback() { return true; }
    static bool getGameList_callback() { return false; }
    static void getAwardVedioList_callback() {}
    static void getCirclePlayingFile() {}
    static void getGameListFile() {}
    static void onGetFileEvt(const HttpResponse&) {}

    Server server;
    std::unique_ptr<PushPromotion> promotion;
    std::map<int, PopularJsonData> popular;
    std::int64_t clock = 0;
    bool clockRuns = true;
    bool busy = false;
    bool popularReceived = false;
    bool playerNewsReceived = false;
    bool officialNewsReceived = false;
    bool circlePlayingReceived = false;
    bool gameListReceived = false;
};

} // namespace nivaro
