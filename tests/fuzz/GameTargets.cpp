/*
 * Feeds bytes to the game in the place of something it reads: the data file, a table, a song
 * sheet, a server reply, the theme list or the stored settings. A run function puts the input
 * where the game looks for it, starts a Tour or a bare Engine, and has screens shown, played by a
 * Bot or touched by a Monkey. It answers whether the input left anything to use, and insist()
 * throws where a result contradicts itself. Packages made for a run are static and outlive it, so
 * each run has to replace what an earlier one put there.
 */
#include "apps/drive/Bot.h"
#include "apps/drive/Harness.h"
#include "apps/drive/Monkey.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "game/BuildSettings.h"
#include "game/audio/MusicFourOpern.h"
#include "game/audio/MusicManager.h"
#include "game/audio/MusicOpern.h"
#include "game/bridge/DataTest.h"
#include "game/bridge/Http.h"
#include "game/classic/DataManager.h"
#include "game/classic/JsonManager.h"
#include "game/classic/RowMaker.h"
#include "game/classic/SongChoice.h"
#include "game/data/AESFile.h"
#include "game/data/DataConfig.h"
#include "game/data/FestivalManager.h"
#include "game/data/GameIds.h"
#include "game/data/ItemTool.h"
#include "game/data/Mode103Json.h"
#include "game/data/Mode113JsonManager.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/modes/action/puzzle/BlockTray.h"
#include "game/modes/action/puzzle/FallingBlocks.h"
#include "game/modes/action/puzzle/HexBlockPuzzle.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/themes/ThemeDataManager.h"
#include "game/themes/collectTool.h"
#include "tests/fuzz/DataFileEdit.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ScratchPackage.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace nivaro {
namespace {

using Inputs = std::vector<std::string>;

// The folder names end in a slash because file names are appended to them directly.
const std::string sheetFolder = "Duskpad2Res/musicXML/";
const std::string jsonFolder = "Duskpad2Res/English_Json/";
constexpr int pairLevels = 300006;
constexpr int brickBreaker = 300008;
constexpr int hexBlocks = 300010;
constexpr int knifeDisc = 300034;

/// The whole game, with a player who looks round.
class Tour : public Harness {
public:
    using Harness::Harness;

    /// Shows a screen and touches it at random. False when the router does not build it.
    bool visit(Screen screen, int game = 0, int mode = 1) {
        constexpr int frames = 20;
        goTo({.type = screen, .transition = Slide::none, .gameID = game, .modeID = mode});
        // Looked at before the first step, while a scene that was built is still waiting to be
        // shown.
        if (!director().pendingScene())
            return false;
        step();
        drawWithoutGl();
        Monkey(*this, 1).play(frames);
        drawWithoutGl();
        return true;
    }

    /// A game and then its result.
    void visitGame(int game, int mode) {
        // A game that was not built leaves the last result untouched.
        if (!visit(Screen::game, game, mode))
            return;
        // Twenty frames need not bring a game to its end, so the result is filled in by hand
        // before its screen opens.
        ModeBaseData::GetInstance().lastGameOver = {.score = 50, .modeID = mode, .gameID = game};
        visit(Screen::gameOver);
    }

    void playSong(int songId) {
        constexpr int frames = 400;
        // The song is not an argument of the game; it is chosen through this setting, which must
        // be written before the game opens.
        settings().setInt(chosenSongKey, songId);
        goToGame(games::classicSong, 1, Slide::none);
        Bot(*this).play(frames);
        drawWithoutGl();
    }
};

void previewSong(int songId) {
    constexpr int tiles = 30;
    MusicManager& music = MusicManager::getInstance();
    music.changeMusic(songId);
    // Even tiles take the automatic next note and odd ones ask for a note by its index, fifteen of
    // each. The cast to void gives both branches of the conditional the same type.
    for (int tile = 0; tile < tiles; ++tile)
        tile % 2 ? music.playSongWithIdx(tile) : void(music.autoPlayMusicOne());
    music.playGameSong();
}

/// A festival's menu and its games, which it starts as screens of their own.
struct FestivalScreens {
    Festival festival;
    // The lowest id that belongs to the festival; festivalOf() compares against it.
    int firstGame;
    Screen menu;
    Screen game;
};

// The rows must run from the highest firstGame down, because festivalOf() takes the first row
// whose firstGame is not above the id. With a lower one in front, the rows after it would not be
// reached.
constexpr FestivalScreens festivals[] = {
    {Festival::halloween, games::firstHalloween, Screen::halloweenMenu, Screen::halloweenGame},
    {Festival::newYear, games::firstNewYear, Screen::newYearMenu, Screen::newYearGame},
    {Festival::christmas, games::firstChristmas, Screen::christmasMenu, Screen::christmasGame},
};

const FestivalScreens* festivalOf(int gameID) {
    for (const FestivalScreens& screens : festivals)
        if (gameID >= screens.firstGame)
            return &screens;
    // An id below the first game of each festival is an ordinary game.
    return nullptr;
}

/// With its festival on, as the festival's own menu and results show it; other games are left alone.
void visitAsFestivalGame(Tour& game, int gameID, int mode) {
    const FestivalScreens* screens = festivalOf(gameID);
    if (!screens)
        return;
    // The festival is chosen and switched on before its menu opens, and both stay set when the
    // function returns.
    FestivalManager::getInstance().curFestival = screens->festival;
    FestivalManager::getInstance().isFestivalOn = true;
    game.visit(screens->menu);
    // The result is shown only for a game that opened; the chooser is visited either way.
    if (game.visit(screens->game, gameID, mode)) {
        ModeBaseData::GetInstance().lastGameOver = {.score = 50, .modeID = mode, .gameID = gameID};
        game.visit(Screen::gameOver);
    }
    game.visit(Screen::festivalChooser);
}

void useTheme(Tour& game, int themeId) {
    // The theme is selected before the gallery and the arcade game open, so both are built with
    // it.
    ModeBaseData::GetInstance().setBgIDInCollect(themeId);
    game.visit(Screen::themeGallery);
    game.visit(Screen::game, games::arcade);
    // The share picture is put into the scene that is running, so that the next draw list takes it
    // in as well.
    director().runningScene()->add({}, collectTool::GetInstance().createThemeShare(themeId));
    drawWithoutGl();
}

// The data file

template <class Record>
Record rowOrBlank(const Table<Record>& table, std::size_t row) {
    // The table may have fewer rows than the edit supposes, or none. With 12 rows, row 11 is the
    // last real one and row 12 gives a record with default values, whose id is then used like
    // another.
    return row < table.rows().size() ? table.rows()[row] : Record{};
}

// Leads the game to the places that use the edited table. The ids come from the table as the game
// loaded it, not from the edit, so an odd id travels on into the screens.
void useEditedRow(Tour& game, const DataFileEdit& edit) {
    using enum DataFileEdit::Table;
    const DataConfig& tables = DataConfig::getInstance();
    switch (edit.table) {
    case themes:
    case items:
        collectTool::GetInstance().randLottory();
        game.visit(Screen::capsuleLottery);
        // An edit of the items comes here too; its row number then merely picks a theme.
        return useTheme(game, rowOrBlank(tables.themes, edit.row).id);
    case modeData: {
        const tagDataDate row = rowOrBlank(tables.modeData, edit.row);
        // Covers no score, a modest one and a huge one. A score of 50 is passed on with 50 / 10 =
        // 5, and the last argument is false for 0 alone.
        for (const int score : {0, 50, 100'000})
            DiamondCreate::GetInstance().getDiamondMunByDataID(row.id, score / 10, score, score, 3, score > 0);
        game.visitGame(row.gameID, row.modeID);
        return visitAsFestivalGame(game, row.gameID, row.modeID);
    }
    case modes: {
        const tagDataMod row = rowOrBlank(tables.modes, edit.row);
        // Ordinary games and VIP games are listed on different screens, divided at firstVip.
        game.visit(row.id < games::firstVip ? Screen::modeBrowser : Screen::vipModes);
        game.visitGame(row.id, 1);
        ModeConfig::GetInstance().getSearchList("A");
        game.visit(Screen::statistics);
        return visitAsFestivalGame(game, row.id, 1);
    }
    case hexagonCells:
        return game.visitGame(hexBlocks, 1);
    case knifeLevels:
        // The game takes its level from the settings, so the edited level is stored before the
        // visit.
        settings().setInt("MODE160_LEVEL", rowOrBlank(tables.knifeLevels, edit.row).id);
        return game.visitGame(knifeDisc, 1);
    case songs:
        game.visit(Screen::songChooser);
        previewSong(rowOrBlank(tables.songs, edit.row).id);
        return game.playSong(rowOrBlank(tables.songs, edit.row).id);
    case mixers:
        game.visit(Screen::modeBrowser);
        game.visit(Screen::mixGame, rowOrBlank(tables.mixers, edit.row).id);
        return;
    case popularSlots:
        game.visit(Screen::modeBrowser);
        return;
    case presents:
        ModeBaseData::GetInstance().getPresentCountDownTime();
        return game.visitGame(games::arcade, 1);
    case setUp:
        game.visit(Screen::settings);
        return;
    // Tables without a case of their own get random music, random touches and a trip into the
    // background.
    default:
        MusicManager::getInstance().playMusicRandom();
        Monkey(game, 1).play(20);
        return game.enterBackground();
    }
}

bool playWithEditedDataFile(std::string_view bytes) {
    // The links to the shipped files are made once and kept for later calls; only qm.dat is
    // replaced on each.
    static ScratchPackage package("");
    const DataFileEdit edit(bytes);
    package.put("qm.dat", edit.file());
    // The language comes from the edit, so one input can reach either the Chinese or the English
    // texts.
    Tour game({.language = edit.inChinese ? "zh" : "en", .packageFolder = package.path()});
    game.boot();
    useEditedRow(game, edit);
    // Judged by the gifts whichever table was edited: rows in them show that the data file was
    // read.
    return DataConfig::getInstance().signGifts.size() > 0;
}

// The JSON tables

bool readJsonTables(std::string_view bytes) {
    // Only the song sheets are linked. The tables in question are written below, so none of them
    // comes from the shipped package.
    static ScratchPackage package(sheetFolder);
    static const Inputs tables = packageFiles(jsonFolder);
    // A scrambled table holds the key in front of its text, and the whole is then XORed with the
    // key. getFileData() has to undo both steps, which the check below relies on.
    std::string scrambled = std::string(buildSettings::jsonKey) + std::string(bytes);
    DataConfig::XOR(scrambled, buildSettings::jsonKey);
    for (const std::string& table : tables)
        package.put(table, scrambled);
    package.put("Mode103.json", bytes);
    // The tables of this folder take the bytes as they are, like Mode103.json and unlike those of
    // jsonFolder.
    const std::string brickFolder = Mode113JsonManager::tableFolder;
    for (const char* table : {"KORVA.json", "KORVA_art.json", "KORVA_point.json", "KORVA_rate.json"})
        package.put(brickFolder + table, bytes);

    // The readers need no scenes, so an Engine is enough. It is made after the files are in place.
    const Engine engine({.packageFolder = package.path()});
    // One table speaks for them all, since each holds the same scrambled bytes. The empty input is
    // left out of the promise.
    insist(bytes.empty() || AESFile::getFileData(tables.front()) == bytes, "unscrambling gives the text back");
    DataManager::getInstance();
    const JsonManager& read = JsonManager::getInstance();
    // The first song, if there is one, is taken apart too, so that its contents are used and not
    // just its entry.
    if (!read.songs.empty())
        MusicFourOpern::getInstance().analyticalData(read.songs.begin()->first);
    const bool hasLevels = Mode103Json::getInstance().loadJson();
    Mode113JsonManager& brick = Mode113JsonManager::getInstance();
    brick.init();
    for (const auto& [id, level] : Mode103Json::getInstance().levels())
        insist(level.points.size() == level.pairIndex.size(), "every point of a level has its pair");
    // One reader that found something is enough, because the same bytes stand in for tables of
    // different shapes and seldom suit them all.
    return hasLevels || !brick.rateMap.empty() || !read.songs.empty() || !read.stages.empty() || !read.grades.empty() ||
           !read.texts.empty() || !read.heartShop.empty() || !read.clicks.empty();
}

Inputs jsonTables() {
    // Has to outlive the reads below, which go through the file services.
    const ServiceScope scope;
    // A small level written by hand comes first, with two filled points and one given as the word
    // "null".
    Inputs texts{R"([{"id":1,"type":5,"score":10,"point1":"1|2","point2":"3|4","point3":"null"}])"};
    for (const std::string& table : packageFiles(jsonFolder))
        texts.push_back(*AESFile::getFileData(table));
    for (const std::string& table : packageFiles(Mode113JsonManager::tableFolder))
        texts.push_back(*files().read(table));
    return texts;
}

// Level tables

/// A table of levels and the game that plays them.
struct LevelTable {
    // The path within the package, which is both where the input is put and where the shipped
    // table is linked from.
    std::string file;
    int game;
    /// Whether the game found anything in it.
    bool (*read)();
};

// The order is part of the input format: the first byte of an input selects by position. Moving or
// inserting a row changes what saved inputs mean.
const LevelTable levelTables[] = {
    {"tables/Mode103.json", pairLevels, [] { return !Mode103Json::getInstance().levels().empty(); }},
    {std::string(Mode113JsonManager::tableFolder) + "KORVA.json", brickBreaker,
     [] { return !Mode113JsonManager::getInstance().colorMap.empty(); }},
    {std::string(Mode113JsonManager::tableFolder) + "KORVA_art.json", brickBreaker,
     [] { return !Mode113JsonManager::getInstance().artMap.empty(); }},
    {std::string(Mode113JsonManager::tableFolder) + "KORVA_point.json", brickBreaker,
     [] { return !Mode113JsonManager::getInstance().ballMap.empty(); }},
    {std::string(Mode113JsonManager::tableFolder) + "KORVA_rate.json", brickBreaker,
     [] { return !Mode113JsonManager::getInstance().rateMap.empty(); }},
};

/// The first byte picks the table and the sub-mode; the rest stands in for the table.
bool playLevelTable(std::string_view bytes) {
    constexpr int frames = 300;
    static ScratchPackage package("");
    // The cast keeps a byte above 127 from turning negative, and then into a huge index. The empty
    // input picks table 0.
    const std::size_t pick = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    // With five tables, a first byte of 7 picks 7 % 5 = 2, KORVA_art.json, and 7 / 5 % 2 = 1 makes
    // it sub-mode 2.
    const LevelTable& table = levelTables[pick % std::size(levelTables)];
    const int mode = 1 + static_cast<int>(pick / std::size(levelTables) % 2);
    // What an earlier input left in the other tables would make this one's run depend on it.
    for (const LevelTable& each : levelTables)
        package.link(each.file, each.file);
    package.put(table.file, bytes.substr(std::min<std::size_t>(1, bytes.size())));
    // Made only now, when the package holds the input and the shipped tables beside it.
    Tour game({.packageFolder = package.path()});
    game.boot();
    for (const auto& [id, level] : Mode103Json::getInstance().levels())
        insist(level.points.size() == level.pairIndex.size(), "every point of a level has its pair");
    // A screen that was not built leaves nothing to play, so the input counts as unused.
    if (!game.visit(Screen::game, table.game, mode))
        return false;
    Bot(game).play(frames);
    drawWithoutGl();
    Monkey(game, 1).play(frames / 10);
    drawWithoutGl();
    // Asked after the play, so it tells what the game itself has loaded from the table.
    return table.read();
}

/// The shipped tables, unscrambled.
Inputs levelTableFiles() {
    const ServiceScope scope;
    Inputs files;
    // The index becomes the first byte of the seed, so that playLevelTable() puts each text back
    // into its own table, in sub-mode 1. A table that cannot be read leaves a seed of that one
    // byte.
    for (std::size_t pick = 0; pick < std::size(levelTables); ++pick)
        files.push_back(static_cast<char>(pick) + AESFile::getFileData(levelTables[pick].file).value_or(""));
    return files;
}

// Song sheets

bool playSongSheet(std::string_view bytes) {
    // The first song is left as it is, since it stands in for one that cannot be played.
    constexpr int songId = 2;
    static ScratchPackage package("");
    // The order matters: the Tour comes first because the name of the sheet is looked up in its
    // data, and the launch comes after the sheet is written. Song 2 must be in the songs table, as
    // the result of the lookup is used unchecked.
    Tour game({.packageFolder = package.path()});
    package.put(sheetFolder + DataConfig::getInstance().songs.find(songId)->sheet + ".xml", bytes);
    game.launch();
    game.step();
    // The preview and the reader get the sheet even when it proves too short for the game below.
    previewSong(songId);
    MusicOpern::getInstance().analyticalData(songId);
    // The rows of the game need at least fewestGroups groups of tiles; a sheet with fewer is not
    // played.
    if (bytes.empty() || MusicOpern::getInstance().tileGroups().size() < RowMaker::fewestGroups)
        return false;
    game.playSong(songId);
    return true;
}

/// The openings of the songs, which are short enough to be played round.
Inputs songOpenings() {
    constexpr std::size_t length = 1500;
    Inputs sheets;
    for (const std::string& file : packageFiles(sheetFolder)) {
        const std::string sheet = packageFile(file);
        // Cuts before the last chapter that starts no later than character 1500 and closes the
        // song again, so that no chapter is cut in half. With chapters at 40, 900 and 1700, the
        // first 900 characters remain.
        sheets.push_back(sheet.substr(0, sheet.rfind("<chapter", length)) + "</song>");
    }
    return sheets;
}

// Server replies

bool answerEveryRequest(std::string_view bytes) {
    static const std::string picture = packageFile("icon.png");
    Tour game;
    game.launch();
    // The reply is copied into the function, which is kept by the client. The picture is static
    // and needs no capture.
    httpClient().setTransport([reply = std::string(bytes)](const HttpRequest& request, const std::atomic<bool>&) {
        // A download gets a real picture, so that the code behind a finished download is reached;
        // other requests get the input.
        const bool wantsPicture = request.url.find("?filename=") != std::string::npos;
        return HttpResponse{.succeeded = true, .status = 200, .body = wantsPicture ? picture : reply};
    });
    Http& server = provide(std::make_unique<Http>(Http::Server{"server", "key"}));
    // Stopped beforehand, so that a clock found running further down was started by a reply.
    server.stopClock();
    DataTest::getInstance().requestConfigList("server");
    // GetAppList stands twice, so its second call meets what the first one left behind.
    for (const auto request : {&Http::GetDateTime, &Http::requestPopularID, &Http::requestPlayerNews,
                               &Http::requestOfficalNews, &Http::requestCirclePlaying, &Http::requestGameList,
                               &Http::sendUserInfoMessage, &Http::GetAppList, &Http::GetAppList}) {
        (server.*request)();
        // Each request is waited out before the next is sent. The game has to be stepped meanwhile
        // for the request to come to its end.
        while (server.isBusy())
            game.step();
    }
    // Asked once and kept, since the answer is needed again at the end.
    const bool promoted = server.getRunOver();
    if (promoted) {
        game.step(35);
        drawWithoutGl();
        game.tap({10, 10});
    }
    // The game is booted fully only when a reply brought something that its screens can show.
    if (server.isPopularReceived() || server.isClockRunning()) {
        game.boot();
        ModeBaseData::GetInstance().getPresentCountDownTime();
        // A running clock leads to the result screen, a list of popular games alone to the mode
        // browser.
        game.visit(server.isClockRunning() ? Screen::gameOver : Screen::modeBrowser);
        server.savePopularID();
        game.enterBackground();
    }
    // A settings reply shows by a top speed that differs from that of a fresh DataTest; one that
    // repeats the default does not count.
    return promoted || server.isPopularReceived() || server.isClockRunning() || server.isPlayerNewsReceived() ||
           DataTest::getInstance().MAX_SPEED != DataTest().MAX_SPEED;
}

// Ids and numbers appear both bare and in quotes, so that the readers meet either form from the
// start.
Inputs serverReplies() {
    return {R"({"ret":0,"id":"1008","msg":[{"id":1,"game_id":"3"},{"id":2,"game_id":12}]})",
            R"({"ret":0,"id":1004,"msg":[{"time":1767268800}]})", //
            R"({"id":1010,"msg":[]})",
            R"({"msg":[{"MAX_SPEED":"3000","ADD_V_RATE":"2.0","DELAY_ADD_V_TIME":"0.2","TOUCH_ENABLE_TIME":"1"}]})",
            R"({"id":1001,"msg":[{"id":"1","imgName":"push/a.png","appName":"com.example.a",)"
            R"("link_ios":"https://example.com/a","downFileLink":"http://server/get"},{"imgName":"b.png"}]})"};
}

// The theme list

std::map<int, std::string> themeNames() {
    // A copy of ids and English names, which later changes to the list do not touch. Being ordered
    // by id, two of them can be compared whole.
    std::map<int, std::string> names;
    for (const auto& [id, theme] : ThemeDataManager::getInstance().themes())
        names[id] = theme->name.english;
    return names;
}

bool useThemeList(std::string_view bytes) {
    static const std::string photo = packageFile("firework_star.png");
    Tour game;
    // The list is written before the manager is asked for here, so that its first answer already
    // comes from the input.
    files().write(ThemeDataManager::folder() + "mtm.jpg", bytes);
    ThemeDataManager& list = ThemeDataManager::getInstance();
    const auto listed = themeNames();
    // Only the first theme is given pictures and shown. It is then deleted, so the addition below
    // works on a list that has already changed.
    if (!listed.empty()) {
        const int first = listed.begin()->first;
        files().write(ThemeDataManager::folder() + ThemeDataManager::getBigPicFileName(first), photo);
        files().write(ThemeDataManager::folder() + ThemeDataManager::getThumbPicFileName(first), photo);
        game.boot();
        useTheme(game, first);
        list.deleteCustomTheme(first);
    }

    const std::size_t before = list.themes().size();
    const bool added = list.addNewThemeData("new");
    // The bool counts as 0 or 1: from 3 themes the list must grow to 4 when the addition succeeds
    // and stay at 3 when it is refused.
    insist(list.themes().size() == before + added, "a theme that was added is in the list");
    // Taken before the restart, so that what was kept is compared with what the running game had,
    // deletion and addition included.
    const auto expected = themeNames();
    game.restart();
    insist(themeNames() == expected, "the next launch finds the same themes");
    // Counts the themes found at first, not those left after the deletion.
    return !listed.empty();
}

Inputs themeLists() {
    // The literals join into a single seed of two rows, one with a name outside ASCII.
    return {"10000|10000|Beach|custom_big_pic_10000.jpg|custom_thumb_pic_10000.jpg|10000|\r\n"
            "10001|10001|海边|custom_big_pic_10001.jpg|custom_thumb_pic_10001.jpg|10001|\r\n"};
}

// Stored values

/// A game that keeps its state, or the level it reached, between visits, and the keys that it reads back.
struct KeptGame {
    int game;
    // Sub-modes run from 1 to this number. It must not be 0, because playOnStoredValues() divides
    // by it.
    int subModes;
    // The order counts: "#N" in an input selects by position, and keptStores() treats the first
    // two in a special way.
    std::vector<std::string> keys;
};

using Keys = std::vector<std::string>;

/// Each name with each suffix.
Keys eachWith(const Keys& names, const Keys& suffixes) {
    // All suffixes of one name come before the next name: a and b with 0 and 1 give a0, a1, b0,
    // b1.
    Keys keys;
    for (const std::string& name : names)
        for (const std::string& suffix : suffixes)
            keys.push_back(name + suffix);
    return keys;
}

// The left list is taken by value, so it can be extended and returned without changing the
// caller's.
Keys operator+(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

/// The cells of a board of blocks, "0piece0" and on: column, then row.
Keys boardCells(int columns, int rows) {
    // A board of 2 columns and 3 rows starts 0piece0, 0piece1, 0piece2, 1piece0.
    Keys cells;
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            cells.push_back(fmt::format("{}piece{}", x, y));
    return cells;
}

// Counts from 0: a count of 3 gives the endings 0, 1 and 2.
Keys numbered(std::string_view prefix, int count) {
    Keys keys;
    for (int n = 0; n < count; ++n)
        keys.push_back(fmt::format("{}{}", prefix, n));
    return keys;
}

const Keys trayOfPieces{"_MonsterType", "_MonsterExist", "_MonsterColor"};

/// With the keys that every game reads as it opens.
std::vector<KeptGame> withEveryGamesKeys(std::vector<KeptGame> games) {
    for (KeptGame& kept : games)
        kept.keys.emplace_back("adsPopUpTime");
    return games;
}

const std::vector<KeptGame>& keptGames() {
    constexpr int blockBoardSide = 10;
    constexpr int mergeBoardSide = 5;
    // The cells of a board of 4 by 4. Those of the first line have a single digit, so they run 0
    // to 3, then 10 to 13, and so on up to 33.
    const Keys twoThousand = Keys{"GAME_2048_SCORE", "GAME_2048_FRISTGAME"} +
                             eachWith({"GAME_2048_ARRAY_"}, {"0", "1", "2", "3", "10", "11", "12", "13", "20", "21",
                                                             "22", "23", "30", "31", "32", "33"});
    const Keys pipes{"Mode103Level", "Mode103Score"};
    // Built once and kept, so the references that keptGame() hands out stay valid.
    static const std::vector<KeptGame> games = withEveryGamesKeys({
        {20004, 2,
         Keys{"mode_88_cur_Level", "mode_88_cur_goal", "mode_88_cur_score", "CurMove_88MonsterType",
              "CurMove_88MonsterExist", "CurMove_88MonsterColor", "CurMove_88MonsterPosition"} +
             eachWith(numbered("Mode88_Position_", FallingBlocks::queueLength),
                      {"mode88_MonsterType", "mode88_MonsterExist", "mode88_MonsterColor"}) +
             eachWith(boardCells(FallingBlocks::columns, FallingBlocks::maxRows), {"mode88_Isfull", "mode88_Color"})},
        {pairLevels, 2, pipes},
        {20006, 2, pipes},
        {knifeDisc, 1, {"MODE160_LEVEL", "MODE_160_PASS"}},
        {10075, 1, {"mode80_max_number_2"}},
        {10081, 2, {"mode_87_level"}},
        {10069, 2, {"mode75_max_number", "Mode75b_max_number"}},
        {10070, 1, {"mode76_level"}},
        {10067, 1, {"modeNumMask"}},
        {10068, 2, {"modeNumMode71"}},
        {20005, 1,
         Keys{"mode_95_cur_score", "mode95_Square_num", "Mode95_set_rush_num"} +
             eachWith(numbered("Mode95_Position_", 2), {"mode95_MonsterType"}) +
             eachWith(boardCells(mergeBoardSide, mergeBoardSide), {"mode95_Isfull", "mode95_Type", "mode95_Color"})},
        {20001, 1,
         Keys{"mode_86_cur_score"} + eachWith(numbered("Mode86_Position_", BlockTray::slots), trayOfPieces) +
             eachWith(boardCells(blockBoardSide, blockBoardSide), {"_Isfull", "_Color"})},
        {games::firstChristmas + 1, 1, eachWith(numbered("ChristmasMode2_Position_", BlockTray::slots), trayOfPieces)},
        {hexBlocks, 1,
         Keys{"Mode111Blocks_Record", "Mode111Blocks_Score"} +
             numbered("Mode111Blocks_Block_", HexBlockPuzzle::cellCount) +
             numbered("Mode111Blocks_BlockColor_", HexBlockPuzzle::cellCount) +
             numbered("Mode111Blocks_Shape_", HexBlockPuzzle::traySize) +
             numbered("Mode111Blocks_ShapeColor_", HexBlockPuzzle::traySize)},
        {10047, 2, twoThousand},
        {games::firstNewYear + 1, 2, twoThousand},
    });
    return games;
}

const KeptGame& keptGame(int id) {
    const std::vector<KeptGame>& games = keptGames();
    const auto found = std::ranges::find(games, id, &KeptGame::game);
    // An id that is not listed still leads to a game. With 16 games, -18 gives the remainder -2
    // and so index 2. Taking the remainder before abs() avoids the one int whose absolute value
    // does not fit.
    return found != games.end() ? *found : games[static_cast<std::size_t>(std::abs(id % std::ssize(games)))];
}

/// Opens the game as the player would, a festival's on its own screen.
bool visitKeptGame(Tour& game, int id, int mode) {
    const FestivalScreens* screens = festivalOf(id);
    if (!screens)
        return game.visit(Screen::game, id, mode);
    // The festival must be on before its game's screen is asked for.
    FestivalManager::getInstance().curFestival = screens->festival;
    FestivalManager::getInstance().isFestivalOn = true;
    return game.visit(screens->game, id, mode);
}

/// A visit that the player cuts short: into the background and back, and out to the menu.
void visitAndLeave(Tour& game, int id, int mode) {
    constexpr int frames = 60;
    if (!visitKeptGame(game, id, mode))
        return;
    Bot(game).play(frames);
    drawWithoutGl();
    game.enterBackground();
    // A step after each change lets the game act on it before the next one comes.
    game.step();
    game.enterForeground();
    game.step();
    game.visit(Screen::modeBrowser);
}

std::string_view trimmed(std::string_view text) {
    // isspace() is undefined for negative values, hence the cast. The result is a view into the
    // same text and lives no longer than it.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

/// "true" and "false", a whole int, a number with a point or an exponent (beyond an int it stays one, which the
/// store reads as the nearest int), or else the text itself, with its quotes taken off when it has them.
SettingValue storedValue(std::string_view text) {
    if (text == "true" || text == "false")
        return text == "true";
    int whole = 0;
    // Both conditions are needed: "12a" reads as 12 but leaves a rest, and 99999999999 is read to
    // its end but does not fit. Either goes on to the next attempt.
    if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        error == std::errc() && end == text.data() + text.size())
        return whole;
    // strtof() needs a terminated string, which a view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const float number = std::strtof(copy.c_str(), &end);
    // An empty text would otherwise pass as the number 0, since nothing read is also everything
    // read. Forms such as "inf" and "0x10" count as numbers here.
    if (!copy.empty() && end == copy.c_str() + copy.size())
        return number;
    // The length is checked so that a lone quote is not taken for both ends. Quotes let a text
    // such as "5" stay a text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

/// The first line names a game that keeps its state, and its sub-mode: "20004 1" (another number picks one of them).
/// Each further line stores a value under a key, "KEY=VALUE", where a key "#N" is the game's N-th. The game is then
/// opened on that store, played and touched a little, left, and opened once more on what it kept.
bool playOnStoredValues(std::string_view bytes) {
    // Without a line break, the whole input is the first line and nothing is stored.
    const std::size_t firstEnd = std::min(bytes.find('\n'), bytes.size());
    const std::string_view first = bytes.substr(0, firstEnd);
    int id = 0;
    int mode = 1;
    // When no number can be read, id stays 0, which keptGame() turns into the first game.
    const auto [idEnd, idError] = std::from_chars(first.data(), first.data() + first.size(), id);
    const std::string_view rest = trimmed(first.substr(static_cast<std::size_t>(idEnd - first.data())));
    std::from_chars(rest.data(), rest.data() + rest.size(), mode);
    const KeptGame& kept = keptGame(id);
    // Brings any number into 1 to subModes: with two sub-modes, 1 and 3 give 1, while 0 and 2 give
    // 2. Taking the remainder first keeps the sum from overflowing, and adding subModes makes up
    // for a negative one.
    mode = 1 + (mode % kept.subModes + kept.subModes - 1) % kept.subModes;
    const Keys& keys = kept.keys;

    Tour game;
    game.boot();
    std::size_t stored = 0;
    // Here "at" stands on the line break before the line to read, so each round moves on by at
    // least one character. A break at the very end gives one empty line, which is skipped.
    for (std::size_t at = firstEnd; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at + 1), bytes.size());
        const std::string_view line = bytes.substr(at + 1, end - std::min(end, at + 1));
        at = end;
        // Only the first "=" divides the line, so a value may hold more of them.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string_view key = trimmed(line.substr(0, equals));
        std::size_t index = 0;
        if (key.starts_with('#') && !keys.empty() &&
            std::from_chars(key.data() + 1, key.data() + key.size(), index).ec == std::errc())
            key = keys[index % keys.size()];
        if (key.empty())
            continue;
        settings().set(key, storedValue(trimmed(line.substr(equals + 1))));
        ++stored;
    }
    // The first visit opens the game on the values from the input, the second on what the game
    // itself made of them.
    visitAndLeave(game, kept.game, mode);
    if (visitKeptGame(game, kept.game, mode))
        Monkey(game, 1).play(20);
    drawWithoutGl();
    // Counts the stored lines, whether or not the game opened.
    return stored > 0;
}

// The counterpart of storedValue(): each kind of value is written so that reading it back gives
// the same kind.
std::string storedValueText(const SettingValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_same_v<Held, std::string>)
                return '"' + held + '"';
            else if constexpr (std::is_same_v<Held, float>) {
                // Nine significant digits are enough to restore a float exactly.
                const std::string text = fmt::format("{:.9g}", held);
                // A float of 3 prints as "3" and would come back as an int, so it becomes "3.0".
                // The "e" finds an exponent, the "n" finds nan and inf, and these are left alone.
                return text.find_first_of(".en") == std::string::npos ? text + ".0" : text;
            } else
                return std::to_string(held);
        },
        value);
}

/// What each game keeps after a short visit in each of its sub-modes.
Inputs keptStores() {
    Inputs stores;
    for (const KeptGame& kept : keptGames())
        for (int mode = 1; mode <= kept.subModes; ++mode) {
            // Made anew for each sub-mode, so that the settings read below belong to this visit.
            Tour game;
            game.boot();
            visitAndLeave(game, kept.game, mode);
            // The first line of the format that playOnStoredValues() reads.
            std::string text = fmt::format("{} {}\n", kept.game, mode);
            // The level and the score lead each list; a short visit may leave them unwritten.
            constexpr std::size_t leading = 2;
            for (std::size_t n = 0; n < kept.keys.size(); ++n) {
                const std::string& key = kept.keys[n];
                if (const auto value = settings().find(key))
                    text += key + '=' + storedValueText(*value) + '\n';
                else if (n < leading)
                    text += key + "=3\n";
            }
            stores.push_back(text);
        }
    return stores;
}

// The names must match the folders of saved cases.
constexpr FuzzTarget targets[] = {
    {"data-file", playWithEditedDataFile, DataFileEdit::harmlessEdits},
    {"song-sheet", playSongSheet, songOpenings},
    {"server-reply", answerEveryRequest, serverReplies},
    {"theme-list", useThemeList, themeLists},
    {"json-table", readJsonTables, jsonTables},
    {"level-table", playLevelTable, levelTableFiles},
    {"stored-values", playOnStoredValues, keptStores},
};

} // namespace

std::span<const FuzzTarget> gameFuzzTargets() {
    // The span refers to a constant array that lasts as long as the program.
    return targets;
}

} // namespace nivaro
