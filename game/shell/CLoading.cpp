#include "game/shell/CLoading.h"

#include "engine/audio/Audio.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/CollectJson.h"
#include "game/data/DataConfig.h"
#include "game/data/Date.h"
#include "game/data/GlobalData.h"
#include "game/data/KeyToneJson.h"
#include "game/data/MixerJson.h"
#include "game/data/Mode103Json.h"
#include "game/data/Mode113JsonManager.h"
#include "game/data/ModeConfig.h"
#include "game/data/PopularJson.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/MenuBackground.h"
#include "game/shell/WindowShape.h"
#include "game/themes/ThemeDataManager.h"

namespace nivaro {

namespace {

constexpr int jsonStepEnd = 23;
constexpr int framesPerTip = 50;
constexpr const char* sheetFiles[] = {"StartLayerResNew.plist", "action/gundanji/gundanji.plist"};
/// The first sheet's picture: the buttons and icons of most screens and games. It is decoded while loading and kept,
/// where it would otherwise leave GL behind two screens without buttons and cost the next one most of a frame.
constexpr const char* buttonPicture = "StartLayerResNew.png";
/// Every game shows its help with frames of this sheet, each a small picture of its own that is read when first shown.
constexpr const char* helpSheet = "image/spriteFrame/helpFingers.plist";
/// The programs of the 3D games' own models, by the name of their files before ".vert" and ".frag".
constexpr const char* modelPrograms[] = {"image/Shader/fog_1",     "image/Shader/fogHouse",  "image/Shader/fogRolling",
                                         "image/Shader/fogLength", "image/Shader/roadFloor", "image/Shader/roadBall"};

void loadMixesAndLevels() {
    MixerJson::getInstance().loadJson();
    Mode103Json::getInstance().loadJson();
}

/// By step, from 1. A step without a table still takes its frame.
constexpr std::pair<int, void (*)()> tableLoads[] = {
    {1, [] { Mode113JsonManager::getInstance().init(); }},
    {2, [] { CollectJson::getInstance(); }},
    {6, [] { ModeConfig::GetInstance(); }},
    {11, [] { Date::GetInstance(); }},
    {17, [] { PopularJson::getInstance().loadJson(); }},
    {19, [] { KeyToneJson::getInstance().loadJson(); }},
    {22, loadMixesAndLevels},
    {23, [] { ThemeDataManager::getInstance(); }},
};

void loadingJsonFile(int step) {
    for (const auto& [dueAt, load] : tableLoads)
        if (dueAt == step)
            load();
}

} // namespace

std::unique_ptr<Scene> CLoading::scene() {
    return Scene::with(std::make_unique<CLoading>());
}

const char* CLoading::picture(Size design) {
    return isTablet(design) ? "ui/loading/loadingIpad.png" : "ui/loading/loadingIp5.png";
}

CLoading::CLoading() {
    DataConfig::getInstance();
    add<Sprite>({.at = size().centre()}, picture());

    for (int step = 1; step <= jsonStepEnd; ++step)
        steps.emplace_back([step] { loadingJsonFile(step); });
    const GlobalData& global = GlobalData::getInstance();
    if (const std::string folder = GlobalData::getMusicPath(); !folder.empty()) {
        for (const std::string& sample : global.noteSamples)
            steps.emplace_back([file = folder + sample] { audio().keepEffect(file); });
    }
    for (const char* sheet : sheetFiles)
        steps.emplace_back([sheet] { frameCache().addSheet(sheet); });
    steps.emplace_back([] {
        if (const TexturePtr buttons = textureCache().find(buttonPicture)) {
            buttons->keepDrawn();
            renderer().prepare(buttons);
        }
        textureCache().load(menuBackgroundPicture);
    });
    steps.emplace_back([] {
        frameCache().addSheet(helpSheet);
        // So that no game's first frame waits for software GL to compile what it draws with.
        std::vector<std::shared_ptr<const Shader>> programs;
        for (const std::string name : modelPrograms)
            programs.push_back(Shader::load(name + ".vert", name + ".frag"));
        renderer().warmUp(std::move(programs));
    });

    BridgeAd::hideAds();
    scheduleUpdate();
}

void CLoading::update(float) {
    if (loadStep == steps.size()) {
        goTo(Screen::mainMenu, Slide::none);
        unscheduleUpdate();
    } else {
        steps[loadStep++]();
    }
    if (tipCounting && ++tipFrames > framesPerTip) {
        tipFrames = 0;
        tipCounting = false;
        ChangeTipStr();
    }
}

} // namespace nivaro
