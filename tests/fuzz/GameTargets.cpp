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
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/themes/ThemeDataManager.h"
#include "game/themes/collectTool.h"
#include "tests/fuzz/DataFileEdit.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ScratchPackage.h"

namespace nivaro {
namespace {

using Inputs = std::vector<std::string>;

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
        if (!visit(Screen::game, game, mode))
            return;
        ModeBaseData::GetInstance().lastGameOver = {.score = 50, .modeID = mode, .gameID = game};
        visit(Screen::gameOver);
    }

    void playSong(int songId) {
        constexpr int frames = 400;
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
    for (int tile = 0; tile < tiles; ++tile)
        tile % 2 ? music.playSongWithIdx(tile) : void(music.autoPlayMusicOne());
    music.playGameSong();
}

/// A festival's menu and its games, which it starts as screens of their own.
struct FestivalScreens {
    Festival festival;
    int firstGame;
    Screen menu;
    Screen game;
};

constexpr FestivalScreens festivals[] = {
    {Festival::halloween, games::firstHalloween, Screen::halloweenMenu, Screen::halloweenGame},
    {Festival::newYear, games::firstNewYear, Screen::newYearMenu, Screen::newYearGame},
    {Festival::christmas, games::firstChristmas, Screen::christmasMenu, Screen::christmasGame},
};

const FestivalScreens* festivalOf(int gameID) {
    for (const FestivalScreens& screens : festivals)
        if (gameID >= screens.firstGame)
            return &screens;
    return nullptr;
}

/// With its festival on, as the festival's own menu and results show it; other games are left alone.
void visitAsFestivalGame(Tour& game, int gameID, int mode) {
    const FestivalScreens* screens = festivalOf(gameID);
    if (!screens)
        return;
    FestivalManager::getInstance().curFestival = screens->festival;
    FestivalManager::getInstance().isFestivalOn = true;
    game.visit(screens->menu);
    if (game.visit(screens->game, gameID, mode)) {
        ModeBaseData::GetInstance().lastGameOver = {.score = 50, .modeID = mode, .gameID = gameID};
        game.visit(Screen::gameOver);
    }
    game.visit(Screen::festivalChooser);
}

void useTheme(Tour& game, int themeId) {
    ModeBaseData::GetInstance().setBgIDInCollect(themeId);
    game.visit(Screen::themeGallery);
    game.visit(Screen::game, games::arcade);
    director().runningScene()->add({}, collectTool::GetInstance().createThemeShare(themeId));
    drawWithoutGl();
}

// The data file

template <class Record>
Record rowOrBlank(const Table<Record>& table, std::size_t row) {
    return row < table.rows().size() ? table.rows()[row] : Record{};
}

void useEditedRow(Tour& game, const DataFileEdit& edit) {
    using enum DataFileEdit::Table;
    const DataConfig& tables = DataConfig::getInstance();
    switch (edit.table) {
    case themes:
    case items:
        collectTool::GetInstance().randLottory();
        game.visit(Screen::capsuleLottery);
        return useTheme(game, rowOrBlank(tables.themes, edit.row).id);
    case modeData: {
        const tagDataDate row = rowOrBlank(tables.modeData, edit.row);
        for (const int score : {0, 50, 100'000})
            DiamondCreate::GetInstance().getDiamondMunByDataID(row.id, score / 10, score, score, 3, score > 0);
        game.visitGame(row.gameID, row.modeID);
        return visitAsFestivalGame(game, row.gameID, row.modeID);
    }
    case modes: {
        const tagDataMod row = rowOrBlank(tables.modes, edit.row);
        game.visit(row.id < games::firstVip ? Screen::modeBrowser : Screen::vipModes);
        game.visitGame(row.id, 1);
        ModeConfig::GetInstance().getSearchList("A");
        game.visit(Screen::statistics);
        return visitAsFestivalGame(game, row.id, 1);
    }
    case hexagonCells:
        return game.visitGame(hexBlocks, 1);
    case knifeLevels:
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
    default:
        MusicManager::getInstance().playMusicRandom();
        Monkey(game, 1).play(20);
        return game.enterBackground();
    }
}

bool playWithEditedDataFile(std::string_view bytes) {
    static ScratchPackage package("");
    const DataFileEdit edit(bytes);
    package.put("qm.dat", edit.file());
    Tour game({.language = edit.inChinese ? "zh" : "en", .packageFolder = package.path()});
    game.boot();
    useEditedRow(game, edit);
    return DataConfig::getInstance().signGifts.size() > 0;
}

// The JSON tables

bool readJsonTables(std::string_view bytes) {
    static ScratchPackage package(sheetFolder);
    static const Inputs tables = packageFiles(jsonFolder);
    std::string scrambled = std::string(buildSettings::jsonKey) + std::string(bytes);
    DataConfig::XOR(scrambled, buildSettings::jsonKey);
    for (const std::string& table : tables)
        package.put(table, scrambled);
    package.put("Mode103.json", bytes);
    const std::string brickFolder = Mode113JsonManager::tableFolder;
    for (const char* table : {"KORVA.json", "KORVA_art.json", "KORVA_point.json", "KORVA_rate.json"})
        package.put(brickFolder + table, bytes);

    const Engine engine({.packageFolder = package.path()});
    insist(bytes.empty() || AESFile::getFileData(tables.front()) == bytes, "unscrambling gives the text back");
    DataManager::getInstance();
    const JsonManager& read = JsonManager::getInstance();
    if (!read.songs.empty())
        MusicFourOpern::getInstance().analyticalData(read.songs.begin()->first);
    const bool hasLevels = Mode103Json::getInstance().loadJson();
    Mode113JsonManager& brick = Mode113JsonManager::getInstance();
    brick.init();
    for (const auto& [id, level] : Mode103Json::getInstance().levels())
        insist(level.points.size() == level.pairIndex.size(), "every point of a level has its pair");
    return hasLevels || !brick.rateMap.empty() || !read.songs.empty() || !read.stages.empty() || !read.grades.empty() ||
           !read.texts.empty() || !read.heartShop.empty() || !read.clicks.empty();
}

Inputs jsonTables() {
    const ServiceScope scope;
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
    std::string file;
    int game;
    /// Whether the game found anything in it.
    bool (*read)();
};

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
    const std::size_t pick = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    const LevelTable& table = levelTables[pick % std::size(levelTables)];
    const int mode = 1 + static_cast<int>(pick / std::size(levelTables) % 2);
    // What an earlier input left in the other tables would make this one's run depend on it.
    for (const LevelTable& each : levelTables)
        package.link(each.file, each.file);
    package.put(table.file, bytes.substr(std::min<std::size_t>(1, bytes.size())));
    Tour game({.packageFolder = package.path()});
    game.boot();
    for (const auto& [id, level] : Mode103Json::getInstance().levels())
        insist(level.points.size() == level.pairIndex.size(), "every point of a level has its pair");
    if (!game.visit(Screen::game, table.game, mode))
        return false;
    Bot(game).play(frames);
    drawWithoutGl();
    Monkey(game, 1).play(frames / 10);
    drawWithoutGl();
    return table.read();
}

/// The shipped tables, unscrambled.
Inputs levelTableFiles() {
    const ServiceScope scope;
    Inputs files;
    for (std::size_t pick = 0; pick < std::size(levelTables); ++pick)
        files.push_back(static_cast<char>(pick) + AESFile::getFileData(levelTables[pick].file).value_or(""));
    return files;
}

// Song sheets

bool playSongSheet(std::string_view bytes) {
    // The first song is left as it is, since it stands in for one that cannot be played.
    constexpr int songId = 2;
    static ScratchPackage package("");
    Tour game({.packageFolder = package.path()});
    package.put(sheetFolder + DataConfig::getInstance().songs.find(songId)->sheet + ".xml", bytes);
    game.launch();
    game.step();
    previewSong(songId);
    MusicOpern::getInstance().analyticalData(songId);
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
        sheets.push_back(sheet.substr(0, sheet.rfind("<chapter", length)) + "</song>");
    }
    return sheets;
}

// Server replies

bool answerEveryRequest(std::string_view bytes) {
    static const std::string picture = packageFile("icon.png");
    Tour game;
    game.launch();
    httpClient().setTransport([reply = std::string(bytes)](const HttpRequest& request, const std::atomic<bool>&) {
        const bool wantsPicture = request.url.find("?filename=") != std::string::npos;
        return HttpResponse{.succeeded = true, .status = 200, .body = wantsPicture ? picture : reply};
    });
    Http& server = provide(std::make_unique<Http>(Http::Server{"server", "key"}));
    server.stopClock();
    DataTest::getInstance().requestConfigList("server");
    for (const auto request : {&Http::GetDateTime, &Http::requestPopularID, &Http::requestPlayerNews,
                               &Http::requestOfficalNews, &Http::requestCirclePlaying, &Http::requestGameList,
                               &Http::sendUserInfoMessage, &Http::GetAppList, &Http::GetAppList}) {
        (server.*request)();
        while (server.isBusy())
            game.step();
    }
    const bool promoted = server.getRunOver();
    if (promoted) {
        game.step(35);
        drawWithoutGl();
        game.tap({10, 10});
    }
    if (server.isPopularReceived() || server.isClockRunning()) {
        game.boot();
        ModeBaseData::GetInstance().getPresentCountDownTime();
        game.visit(server.isClockRunning() ? Screen::gameOver : Screen::modeBrowser);
        server.savePopularID();
        game.enterBackground();
    }
    return promoted || server.isPopularReceived() || server.isClockRunning() || server.isPlayerNewsReceived() ||
           DataTest::getInstance().MAX_SPEED != DataTest().MAX_SPEED;
}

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
    std::map<int, std::string> names;
    for (const auto& [id, theme] : ThemeDataManager::getInstance().themes())
        names[id] = theme->name.english;
    return names;
}

bool useThemeList(std::string_view bytes) {
    static const std::string photo = packageFile("firework_star.png");
    Tour game;
    files().write(ThemeDataManager::folder() + "mtm.jpg", bytes);
    ThemeDataManager& list = ThemeDataManager::getInstance();
    const auto listed = themeNames();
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
    insist(list.themes().size() == before + added, "a theme that was added is in the list");
    const auto expected = themeNames();
    game.restart();
    insist(themeNames() == expected, "the next launch finds the same themes");
    return !listed.empty();
}

Inputs themeLists() {
    return {"10000|10000|Beach|custom_big_pic_10000.jpg|custom_thumb_pic_10000.jpg|10000|\r\n"
            "10001|10001|海边|custom_big_pic_10001.jpg|custom_thumb_pic_10001.jpg|10001|\r\n"};
}

constexpr FuzzTarget targets[] = {
    {"data-file", playWithEditedDataFile, DataFileEdit::harmlessEdits},
    {"song-sheet", playSongSheet, songOpenings},
    {"server-reply", answerEveryRequest, serverReplies},
    {"theme-list", useThemeList, themeLists},
    {"json-table", readJsonTables, jsonTables},
    {"level-table", playLevelTable, levelTableFiles},
};

} // namespace

std::span<const FuzzTarget> gameFuzzTargets() {
    return targets;
}

} // namespace nivaro
