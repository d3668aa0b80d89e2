/*
 * Runs a game of building burgers to order, in which the right tap drops the next layer, from the
 * bottom bun up. createOrder() fills `order`, whose front is the layer wanted now;
 * createFoodButton() takes it off and adds a record to `burger`, whose back is the layer the next
 * one rests on. Once `order` is empty, touches and clock are held while the top bun lands and
 * MoveToEnd(), checkFoodIsNull(), burgerOutAct() and burgerOutOver() follow one another to clear
 * the plate and open a new order. When the clock runs out, the game ends.
 */
#include "game/modes/action/match/Mode92.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Progress.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/CountdownBoard.h"
#include "game/modes/action/boards/TintedBurst.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* folder = "image/Mode92Burger/";
constexpr const char* actFolder = "image/Mode92Burger/burgerAct/";
/// By kind, from 1.
constexpr std::array<const char*, 5> armatures{"Burger_mianbao2", "Burger_rou", "Burger_shucai", "Burger_nailao",
                                               "Burger_mianbao1"};
constexpr std::array<const char*, 5> icons{"SP_Burger_ZhiShi01", "SP_Burger_ZhiShi03", "SP_Burger_ZhiShi05",
                                           "SP_Burger_ZhiShi04", "SP_Burger_ZhiShi02"};
// By kind like the icons, so both buns share one tint.
constexpr std::array<Color, 5> iconTints{Color{255, 140, 0}, Color{121, 26, 0}, Color{43, 177, 2}, Color{255, 255, 51},
                                         Color{255, 140, 0}};
constexpr Color doneTint{171, 134, 116};
constexpr Color flashTint{255, 130, 130};
// errorAct() looks for this tag, so that one flash ends before another begins.
constexpr int flashTag = 101;
// Units a second: a fall of 1200 takes 0.5 s.
constexpr float fallSpeed = 2400;
// How far beyond the right edge the cloth travels, to take the whole burger out of sight.
constexpr float clothAway = 410;
/// The burst of a finished burger: the colours, and the sizes at which they ring one inside the other, white at the
/// heart.
constexpr std::array<Color, 3> burstTints{Color{62, 150, 239}, colors::white, Color{231, 64, 78}};
constexpr std::array<float, 3> burstScales{1.9f, 0.9f, 1.4f};

/// Noted, so that the pictures are let go when the player leaves the game.
std::string inFolder(std::string_view name) {
    // The name is noted without its extension, which is added only to the returned path.
    const std::string picture = std::string(folder) + std::string(name);
    ModeBaseData::GetInstance().addPicInModesToVector(picture, false);
    return picture + ".png";
}

// Folder and file share the armature's name: kind 2 gives
// "image/Mode92Burger/burgerAct/Burger_rou/Burger_rou.ExportJson".
std::string exportOf(int kind) {
    const std::string name = armatures[static_cast<std::size_t>(kind - 1)];
    return actFolder + name + "/" + name + ".ExportJson";
}

} // namespace

// The rules

std::pair<int, int> BurgerRules::orderLength(int served) {
    // Lengths count both buns, so 4 means two fillings. The seventh order is the first to use the
    // longer range.
    if (served <= 6)
        return {4, 6};
    return served <= 12 ? std::pair{5, 7} : std::pair{5, 8};
}

// Listed from the bottom up, the order in which the layers are tapped and the icons stacked.
std::vector<int> BurgerRules::makeOrder(int served) {
    const auto [fewest, most] = orderLength(served);
    const int length = ModeBase::getRandomNumber(fewest, most + 1);
    std::vector<int> kinds{bottomBun};
    for (int filling = 0; filling < length - 2; ++filling)
        kinds.push_back(ModeBase::getRandomNumber(meat, cheese + 1));
    kinds.push_back(topBun);
    return kinds;
}

// Whole hundredths of the bar, cut towards zero: 3.9 becomes 3 and -3.9 becomes -3.
float BurgerRules::barShare(float seconds) {
    return std::trunc(seconds / barSeconds * 100);
}

float BurgerRules::gapOver(int kind, int below) {
    // Rows by the new layer, from the top bun; columns by the one below, from meat to the bottom bun.
    constexpr std::array<std::array<float, 4>, 4> gaps{{
        {45, 45, 45, 45},
        {39, 39, 25, 55},
        {35, 25, 33, 45},
        {30, 29, 22, 40},
    }};
    // The table has no row for a bottom bun and no column for a top bun, since nothing lies under
    // the one or over the other.
    if (kind < topBun || kind > cheese || below < meat || below > bottomBun)
        return 0;
    return gaps[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(below - meat)];
}

int BurgerRules::diamonds(int score) {
    // A score of 10 gives 3; a score of 0 still gives 1, and from 304 on it stays at 100.
    return std::clamp(static_cast<int>(static_cast<float>(score) * 0.33f), 1, 100);
}

// The board

void Mode92::buildBoard() {
    // Loaded up front, because createFoodByType() builds armatures by name in the middle of play.
    // removeRemoveFileMode91() lets the same set go.
    for (int kind = BurgerRules::topBun; kind <= BurgerRules::bottomBun; ++kind)
        armatureCache().add(exportOf(kind));
    // Both places have to be set before createCloth() and createOrder(), which read them.
    clothPlace = {410, 0.6f * winSize.height + 20 - 200};
    cardPlace = {110, 0.6f * winSize.height + 20};
    playNode = &add<Node>({});
    playNode->setSize(winSize * 0.5f);
    createCloth();
    createProcessBar({winSize.width / 2, scoreBg->y() - 90});
    createDownLayer();
    currentCard = &createOrder(2);
    // The first card is put straight in its place; later ones slide in through orderAct().
    currentCard->setPosition(cardPlace);
    for (std::size_t k = 0; k < burstTints.size(); ++k)
        bursts.push_back(&playNode->add<TintedBurst>({.z = 8, .scale = burstScales[k]}));

    GestureHint& hint = showWrittenHint(winSize.at({0.5f, 0.65f}));
    hintLabel =
        &addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Tap To Jump", 35}, {"点击屏幕来跳跃", 38});
}

void Mode92::createCloth() {
    cloth = &playNode->add<Sprite>({.at = clothPlace, .z = 1}, inFolder("SP_Burger_BG01"));
    // Invisible until the bottom bun lands on it. The layers are its children, so they travel with
    // the cloth when the burger is served.
    plate = &cloth->add<Sprite>({.at = cloth->size().centre() + Vec2{0, 45}, .opacity = 0}, inFolder("SP_Burger_BG02"));
}

void Mode92::createProcessBar(Vec2 at) {
    playNode->add<Sprite>({.at = at}, inFolder("SP_Burger_JinDu01"));
    playNode->add<Sprite>({.at = at}, inFolder("SP_Burger_JinDu02"));
    bar = &addTimeBar(*playNode, inFolder("SP_Burger_JinDu03"), at);
    // Only the first sub-mode runs against the clock; in the others the bar stays as it is, and only wrong taps can
    // empty it.
    const bool drains = modeID == 1;
    // The bar starts half full. Without a drain, `full` is set beyond reach, so right taps are not
    // held to 100.
    clock = &add<CountdownBoard>({}, Countdown::Rules{.start = 50,
                                                      .drain = drains ? 100 / BurgerRules::barSeconds : 0,
                                                      .full = drains ? 100 : std::numeric_limits<float>::max(),
                                                      .check = Countdown::Check::beforeDrain});
    if (drains)
        clock->onShow = [this](const Countdown& time) { showPercentage(*bar, time); };
    clock->onOut = [this] {
        musicManager->overSound();
        CameraShockBig(2.5f);
        scheduleOnce("end", 0.5f, [this] { GameOver(); });
    };
    bar->setPercentage(50);
}

void Mode92::createDownLayer() {
    // These two sprites are built only to measure the rows.
    const Sprite beef(inFolder("BT_Burger_beef"));
    const Sprite bread(inFolder("BT_Burger_bread"));
    const Size size{winSize.width, 2 * beef.height() + 175};
    auto& panel = playNode->add<ColorLayer>({.z = 5, .opacity = 60}, colors::black, size);
    const float beefY = size.height - 40 - beef.height() / 2;
    const float breadY = beefY - bread.height() - 10;
    const struct {
        const char* picture;
        int kind;
        Vec2 at;
    } rows[] = {
        {"BT_Burger_beef", BurgerRules::meat, {winSize.width / 4 + 15, beefY}},
        {"BT_Burger_food", BurgerRules::vegetables, {3 * winSize.width / 4 - 15, beefY}},
        {"BT_Burger_bread", BurgerRules::topBun, {winSize.width / 4 + 15, breadY}},
        {"BT_Burger_cheese", BurgerRules::cheese, {3 * winSize.width / 4 - 15, breadY}},
    };
    for (const auto& row : rows) {
        // The tag is the kind, by which buttonFor() finds the button again. There is no button for
        // the bottom bun: the bread one stands for both.
        auto& button = panel.add<Button>({.at = row.at, .tag = row.kind}, inFolder(row.picture));
        // It keeps the opacity of its own picture, not the panel's.
        button.setCascadeOpacity(false);
        button.onPress([this, kind = row.kind] { createFoodButton(kind); });
        buttons.push_back(&button);
    }
}

// The order card

Sprite& Mode92::createOrder(int z) {
    // The records point at icons of the previous card, so they go before that card is removed.
    order.clear();
    auto& card = playNode->add<Sprite>({.z = z}, inFolder("SP_Burger_ZhiShiBG"));
    card.setPosition({-card.width(), cardPlace.y});
    card.add<Label>({.at = {card.width() / 2, 394}}, "ORDER", fonts::rounded, 30);
    // Each record has to be in `order` before the next icon is made, because the new icon is
    // placed on top of the last one.
    for (const int kind : BurgerRules::makeOrder(served))
        order.push_back({kind, &createOrderChildByType(card, kind)});
    orderChildRunAct(*order.front().icon);
    return card;
}

Sprite& Mode92::createOrderChildByType(Sprite& card, int kind) {
    const auto index = static_cast<std::size_t>(kind - 1);
    auto& icon = card.add<Sprite>({.color = iconTints[index]}, inFolder(icons[index]));
    if (order.empty())
        icon.setPosition({card.width() / 2, 55});
    else {
        const Sprite& previous = *order.back().icon;
        // The layer on the bottom bun and the top bun itself get 12 units of extra room.
        const bool raised = order.size() == 1 || kind == BurgerRules::topBun;
        icon.setPosition({previous.x(), previous.y() + icon.height() + (raised ? 12.0f : 0.0f)});
    }
    return icon;
}

// Pulses without end, so whoever is done with the icon has to stop its actions before setting a
// scale.
void Mode92::orderChildRunAct(Sprite& icon) {
    icon.run(act::forever(act::sequence(act::scaleTo(0.1f, 0.85f), act::scaleTo(0.2f, 1.2f))));
}

// The old card stays until the new one has arrived. `currentCard` changes only then, while `order`
// holds the new layers from the start.
void Mode92::orderAct(Sprite& card) {
    card.run(act::sequence(act::sineInOut(act::moveTo(0.25f, cardPlace)), [this, &card] {
        if (currentCard)
            currentCard->remove();
        currentCard = &card;
    }));
}

void Mode92::errorAct() {
    // A second wrong tap within the 0.6 s of the double flash starts no other, so the tints do not
    // overlap.
    if (!currentCard || currentCard->hasAction(flashTag))
        return;
    const auto flash = [] {
        return act::sequence(act::tintTo(0.1f, flashTint), act::delay(0.1f), act::tintTo(0.1f, colors::white));
    };
    currentCard->run(act::sequence(flash(), flash()), flashTag);
}

// Taps and time

void Mode92::createFoodButton(int button) {
    // The first tap both starts the game and counts as a tap on its button; the clock runs from
    // the next frame.
    if (!started) {
        musicManager->autoPlayMusic();
        start();
        scheduleOnce("gameStart", 0, [this] { gameStart(); });
        helpFinger->dismiss();
        hintLabel->run(act::fadeOut(0.5f));
    }
    musicManager->autoPlayMusic();
    if (order.empty())
        return;
    // The number of layers left is passed along because the bread button means the bottom bun at
    // one end of the order and the top bun at the other.
    const int kind = BurgerRules::kindOfButton(button, order.size());
    if (kind != order.front().type) {
        // A wrong tap costs time but leaves the order as it is, so the same layer is still wanted.
        errorAct();
        return timeChange(BurgerRules::wrongTapSeconds);
    }
    addScore();
    timeChange(BurgerRules::rightTapSeconds);
    Armature& food = createFoodByType(kind);
    // The sprite belongs to the card, so the reference outlives the record erased below.
    Sprite& done = *order.front().icon;
    done.stopAllActions();
    done.setScale(0.7f);
    done.setColor(doneTint);
    order.erase(order.begin());
    if (!order.empty())
        orderChildRunAct(*order.front().icon);
    else {
        // The last layer is in the air: no tap may come before burgerOutOver() has a new order
        // ready, and the clock rests so that serving costs no time.
        shieldTouches(true);
        serving = true;
        ++served;
        clock->stop();
    }
    // Taken before the new record is added, as getPositionByType() reads the back of `burger` as
    // the layer underneath.
    const Vec2 target = getPositionByType(kind);
    // Start and target share the same x, so the layer falls straight down.
    food.setX(target.x);
    burger.push_back({kind, &food, burger.empty() ? nullptr : burger.back().node, target});
    createAction(burger.back());
}

void Mode92::gameStart() {
    clock->run();
}

void Mode92::timeChange(float seconds) {
    clock->add(BurgerRules::barShare(seconds));
}

float Mode92::time() const {
    return clock->remaining();
}

// The stack

Armature& Mode92::createFoodByType(int kind) {
    auto& food = plate->add<Armature>({}, armatures[static_cast<std::size_t>(kind - 1)]);
    // In the plate's coordinates, high enough for the layer to start above the screen.
    food.setPosition({plate->width() / 2, winSize.height - clothPlace.y + food.height() + plate->height() / 2});
    return food;
}

Vec2 Mode92::getPositionByType(int kind) const {
    const Vec2 base{plate->width() / 2, plate->height() / 2 + 60};
    if (kind == BurgerRules::bottomBun || burger.empty())
        return base;
    // Heights build on the target of the layer below, not on its node, which may still be falling.
    // Meat on the bottom bun lies 55 above the base, and a top bun on that meat 45 higher, at 100.
    // The sideways scatter is taken from the middle of the plate, so it does not add up from layer
    // to layer.
    const Mode92BurgerFood& last = burger.back();
    return {base.x + static_cast<float>(getRandomNumber(-20, 21)),
            last.target.y + BurgerRules::gapOver(kind, last.type)};
}

void Mode92::createAction(const Mode92BurgerFood& record) {
    Armature& food = *record.node;
    food.play(record.type == BurgerRules::topBun ? 1 : 2);
    // Speed is fixed and time follows from the distance, so layers higher in the stack land a
    // little sooner.
    const float seconds = (food.y() - record.target.y) / fallSpeed;
    // Kind and lower layer are copied into the callback, because `burger` can move its records
    // when the next tap adds one.
    food.run(act::sequence(act::moveTo(seconds, record.target),
                           [this, &food, below = record.below, kind = record.type] { MoveToEnd(food, below, kind); }));
}

void Mode92::MoveToEnd(Armature& node, Armature* below, int kind) {
    node.stop();
    node.play(0);
    node.setOnComplete([this, &node, kind] {
        node.stop();
        // Only the top bun leads on to serving, 0.3 s after its landing animation has ended.
        if (kind == BurgerRules::topBun)
            scheduleOnce("serve", 0.3f, [this] { checkFoodIsNull(); });
    });
    if (kind == BurgerRules::bottomBun)
        plate->setOpacity(255);
    // The layer underneath reacts to the hit; the bottom bun has none below it.
    if (below) {
        below->stop();
        below->play(1);
    }
    if (kind == BurgerRules::topBun)
        for (std::size_t k = 0; k < bursts.size(); ++k)
            bursts[k]->burstAt(playNode->toLocal(node.toWorld({})), burstTints[k]);
}

void Mode92::checkFoodIsNull() {
    if (order.empty())
        burgerOutAct();
}

void Mode92::burgerOutAct() {
    cloth->run(
        act::sequence(act::moveTo(0.15f, {winSize.width + clothAway, clothPlace.y}), [this] { burgerOutOver(); }));
}

void Mode92::burgerOutOver() {
    // The records hold plain pointers to the plate's children, so they are dropped before the
    // nodes are.
    burger.clear();
    plate->removeAllChildren();
    cloth->setPosition(clothPlace);
    plate->setOpacity(0);
    // `order` is filled again here, before touches are let through and the clock goes on.
    orderAct(createOrder(3));
    shieldTouches(false);
    serving = false;
    clock->run();
}

// The end

void Mode92::GameOver() {
    // Pairs with the loading in buildBoard(); the shield that follows keeps taps from asking for
    // another layer.
    removeRemoveFileMode91();
    shieldTouches(true);
    if (helpPanel)
        helpPanel->setVisible(false);
    ActionMode::GameOver();
}

void Mode92::removeRemoveFileMode91() {
    for (int kind = BurgerRules::topBun; kind <= BurgerRules::bottomBun; ++kind)
        armatureCache().remove(exportOf(kind));
}

// The bots

const Button* Mode92::buttonFor(int kind) const {
    // Both buns share the button tagged as the top bun.
    const int button = kind == BurgerRules::bottomBun ? BurgerRules::topBun : kind;
    const auto found = std::ranges::find(buttons, button, &Node::tag);
    return found == buttons.end() ? nullptr : *found;
}

Move Mode92::moveOnBoard() const {
    // No tap while a burger is being served: the shield is up and `order` is empty.
    if (!isTouchEnabled() || touchShield || clock->isOut() || order.empty())
        return {};
    return Move{{buttonFor(expected())->worldBox().centre()}};
}

Move Mode92::wrongMove() const {
    if (!isTouchEnabled() || touchShield || order.empty())
        return {};
    // Meat is wrong for whatever is wanted except meat itself, where cheese takes its place.
    const int wrong = expected() == BurgerRules::meat ? BurgerRules::cheese : BurgerRules::meat;
    return Move{{buttonFor(wrong)->worldBox().centre()}};
}

} // namespace nivaro
