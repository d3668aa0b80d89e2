#pragma once

#include "engine/scene/Layer.h"
#include "game/modes/framework/Move.h"

#include <array>
#include <set>

namespace nivaro {

class ColorManage;
class FrameAction;
class HelpPanel;
class Label;
class MusicManager;
class Scene;
class Sprite;
struct gameOverParam;

/// Which start hints go when play starts.
enum class StartHints { both = 0, finger = 1, tip = 2, none = 3 };

/// The frame around every game: background, score, help, hints, the continue offer and the hand-over to the result.
/// A game overrides `initBaseModeStruct` and `Wbody`, and `funcOK` if it can be continued; see docs/writing-a-game.md.
class ModeBase : public Layer {
public:
    /// What the result screen wants on the share picture.
    struct DataForShot {
        /// For a mix, its number.
        int shareGameId = 0;
        int shareModeId = 0;
        /// The picture shows the icons of the mixed games in place of the names.
        bool shareIsMix = false;
        std::string shareTitle;
        std::string shareSubTitle;
        std::string shareScoreText;
        std::string shareExtraText;
    };

    using Maker = std::unique_ptr<ModeBase> (*)();

    static constexpr int relivesPerGame = 2;
    static constexpr int scoreLabelTag = 901;
    static constexpr int scoreBgTag = 902;

    /// The scene of a game; null for ids that no game has.
    static std::unique_ptr<Scene> create(int gameID, int modeID);
    /// A scene around a new mode that is ready to play.
    static std::unique_ptr<Scene> scene(Maker maker, int gameID, int modeID);

    ModeBase();

    /// Replays through the router.
    virtual void onAgainGame();
    /// Whether the factory makes this class for its game and sub-mode; one that only its scene function opens
    /// cannot be replayed through the router.
    bool isMadeForItsID() const;
    /// What a good player would do now; no move while the game waits, while a question or the continue screen stands
    /// over it, or for a game that no bot plays.
    Move nextMove() const;
    /// A question or the continue screen stands over the game.
    bool isAsked() const;
    void setDataForShot(DataForShot data) { shotData = std::move(data); }
    /// Photographs the score and offers the picture to the host a second later.
    virtual void onShareGame();

    /// From `low` to `high` - 1.
    static int getRandomNumber(int low, int high);
    /// One of the items of an array or a vector, drawn in the same way.
    template <class Items>
    static auto anyOf(const Items& items) {
        return items[getRandomNumber(0, static_cast<int>(items.size()))];
    }
    /// Bright colour 1 to 4, or any of them for -1.
    static Color getColorRandom(int number = -1);

    int gameID = 0;
    /// The sub-mode, at least 1.
    int modeID = 0;
    /// Points or tiles; milliseconds once a timed game has ended.
    int score = 0;
    int best = 0;
    int relivesLeft = relivesPerGame;
    /// Tenths of a second since the first touch.
    int playTicks = 0;
    std::string bestKey;
    std::string scoreBoardId;

    bool gameStarted = false;
    /// From the decision to offer a continue until play goes on.
    bool reliveOffered = false;
    /// The game was continued and waits for a touch.
    bool resumePending = false;
    bool newBestShown = false;
    /// It steps a world of bodies of its own, beside the scene's.
    bool hasOwnBodies = false;

    // Effects.

    /// Shakes the whole game up and down for 0.4 s; the first jolt is ten times `strength`, in points.
    void CameraShockBig(float strength = 2.5f);
    /// The glow in which a hero comes back.
    static void addReliveAct(Node& parent, int z, Vec2 position, float scale);
    /// Pops a hero back in after a continue.
    void roleOut(Node& role, float size, std::function<void()> done, float delay = 0.1f);
    /// A burst of shapes: fine ones for kind 1, coarse ones for any other.
    static void monsterDieFunc(Node& parent, Vec2 position, int z, Color color, int kind);

protected:
    /// The move of `nextMove` while nothing stands over the game.
    virtual Move chooseMove() const { return {}; }

    // Set-up, in this order.

    /// Sets what the game is: its score-board id and its rules. Nothing of the game is on screen yet.
    virtual void initBaseModeStruct() {}
    /// Builds the score and the help panel.
    virtual void GameStartShow(int modeID, bool showBanner);
    /// Reads the best and builds the game.
    virtual void Wbody() = 0;

    /// This sub-mode's row of a table that starts with sub-mode 1; beyond the table, `otherwise` or the last row.
    template <class Row, std::size_t Count>
    Row forSubMode(const std::array<Row, Count>& rows, const std::type_identity_t<Row>& otherwise) const {
        return modeID <= static_cast<int>(Count) ? rows[modeID - 1] : otherwise;
    }
    template <class Row, std::size_t Count>
    Row forSubMode(const std::array<Row, Count>& rows) const {
        return forSubMode(rows, rows.back());
    }
    /// A key or an id that ends in a number.
    static std::string numbered(std::string_view stem, int number) {
        return std::string(stem) + std::to_string(number);
    }

    /// Reads `best`, taking over what an earlier version stored under `olderKey`.
    void loadBest(std::string_view olderKey = {});
    /// The same for a time, which earlier versions stored in seconds.
    void loadBestTime(std::string_view olderKey = {});
    /// Takes effect at once, or when the help panel is built.
    void setHelpTextSize(int title, int line2, int line3);
    /// Faint clouds behind the game, on the default background only.
    void createCloud();
    void addClouds(int z, int opacity);

    // Play.

    /// Starts the play tick and clears the help away. Only the first call does anything.
    void gameRunCount(StartHints hintsToRemove = StartHints::both);
    void gameRunTimeCount() { ++playTicks; }
    int playSeconds() const { return playTicks / 10; }
    /// Changes the score and shows it.
    void addScore(int points = 1);
    void hideScore();
    /// While on, no touch reaches the game or its buttons.
    void shieldTouches(bool on);

    bool checkCanPalyMusic() const;
    /// Plays an effect, which stays loaded until the game is over.
    void playMusicByFile(const std::string& file);
    void stopCollectMusic();

    // Hints.

    /// A tapping finger, kept as `fingerHint` or else as `tipHint`; null when both exist.
    FrameAction* createStartTipAni(Node& parent, const Place& place);
    /// Pops the finger up at the centre of `target`.
    void fengerStartAct(Node& target, float rotation = 0, float scale = 1);
    void fengerAct(Node& target, float rotation, float scale);
    void removeFingerHint();

    // The new-best marker, which shows once a game.

    /// Whether the score has just passed a best that there was.
    bool isNewBestDue() const { return !newBestShown && best != 0 && score > best; }
    /// Shows the marker if it is due, flying inwards from that point of the game.
    void markNewBest(Vec2 position);
    void beyondBest(Vec2 position, Node& parent, bool toRight);
    void beyondBestDiy(Vec2 position, Node& parent, Vec2 target, float rotation);

    // The loss and the continue.

    /// What the continue screen says: how much is missing, or a motto in place of that.
    struct Shortfall {
        int gap = 1;
        bool showMotto = true;
    };

    /// Whether `progress` reaches the sub-mode's threshold for a continue.
    bool checkCanRelive(int progress) const;
    /// Diamonds. A game without a record of its own costs what the first game does.
    int relivePrice() const;
    /// Uses up a continue if one may be offered now. The caller goes on to `reliveOut`.
    bool claimRelive();
    /// The usual loss: the continue screen at once, or else `GameOver` after `delay` seconds.
    void offerReliveOrEnd(float delay = 0);
    /// Opens the continue screen, which leads to `funcOK` or `GameOver`.
    void reliveOut();
    /// What the threshold is compared with.
    virtual int reliveProgress() const { return score; }
    virtual Shortfall shortfall() const { return shortfallOf(score); }
    Shortfall shortfallOf(int result) const;
    /// The player has paid for a continue: make the game playable again.
    virtual void funcOK() {}

    // The end.

    /// Shows the result, with the diamonds of `earnedDiamonds`.
    virtual void GameOver();
    virtual int earnedDiamonds() const;
    /// Without `isSuccess` the game has no result, and so cannot set a record.
    virtual void GameOverShow(int diamonds, bool isSuccess, bool lowerIsBetter);
    void GameOverForBattle(bool player1Won, bool player2Won);
    /// Makes a time the result: `score`, `scoreText` and `bestText`.
    void setTimeResult(float seconds, int decimals = 2);
    /// The record of a single player's game as it stands.
    virtual gameOverParam makeResult(int diamonds, bool isSuccess, bool lowerIsBetter) const;
    /// Puts up the result screen, upright and in place however the game has turned or moved, and asks for the advert.
    void showResult(const gameOverParam& result, int z);
    /// Replays at once, without the router.
    void restart();

    // Adverts.

    void showAds();
    /// Asks for the banner once more, a second into the game.
    void showAdsAgainSoon();
    void hideAds();
    void showInterstritial(int kind);
    void cacheInterstritial() {}
    void InterstritialAds();

    Size winSize;
    bool isChinese = false;
    bool showsBanner = true;
    /// For the result screen; when empty it prints the plain numbers.
    std::string scoreText;
    std::string bestText;
    std::string unitText;

    MusicManager* musicManager = nullptr;
    ColorManage* colorManage = nullptr;
    Node* background = nullptr;
    Label* scoreLabel = nullptr;
    Sprite* scoreBg = nullptr;
    Handle<HelpPanel> helpPanel;
    Handle<FrameAction> fingerHint;
    Handle<FrameAction> tipHint;
    Handle<Node> newBestMarker;
    Handle<Node> touchShield;
    Handle<Node> gameOverLayer;

private:
    void init(int gameID, int modeID);
    void startSong();
    void addBackground();
    void showHelp();
    void removeTipHint();
    void clearForResult();
    void addNewBestMarker(Node& parent, const Place& place, Action flight);
    void PingFenON();
    bool screenshot();
    void shareScore();

    Maker maker = nullptr;
    /// Holds the result screen and what comes up over it.
    Node* resultStand = nullptr;
    int modeDataId = 0;
    /// Whole seconds from the end of the game to the advert.
    int adDelay = 0;
    std::array<int, 3> helpTextSizes{};
    std::set<std::string> playedEffects;
    DataForShot shotData;
};

} // namespace nivaro
