/*
 * Dresses a hill-driving game for the New Year and furnishes the verges of its road. The game
 * passes its stage and terrain to makeRoadside, and the roadside puts up its first signs as it is
 * built. From then on addAhead tops up four sprite lists, and removeBehind takes out what has
 * scrolled away, which makes the room that the next addAhead fills. Signs are placed before houses
 * and back plants, because those are moved along until they stand clear of the signs. The signs'
 * places come from the terrain's key points, so the terrain must have its points before a sign can
 * stand.
 */
#include "game/festivals/newyear/NewYearCar.h"

#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr const char* folder = "HolidayRes/NewYear/DriveCar/";
// Used twice and must stay one value: the terrain is asked for a flat stretch this often, and
// nextSign moves on by the same number, which keeps the signs on the flats.
constexpr int keyPointsPerSign = 10;
/// What has scrolled this far past the window's left edge is taken away.
constexpr float gone = -300;

std::string file(const std::string& name) {
    return folder + name;
}

} // namespace

/// The city road: two signs ahead on the flat stretches, each with a road post before it, houses and plants behind
/// the road and plants on the land in front of it.
class NewYearRoadside final : public Roadside {
public:
    NewYearRoadside(Node& stage, const CarTerrain& terrain) : stage(&stage), terrain(&terrain) {
        for (const char* city : {"beijing", "guangzhou", "haerbing", "hainan", "neimenggu", "shanghai", "hangzhou"})
            cities.push_back(file(city));
        for (const char* city : {"beijing", "hainan", "neimenggu", "hangzhou"})
            hillCities.push_back(file(city));
        shuffle(cities);
        shuffle(hillCities);
        // Needs stage, terrain and the shuffled names, all set by now. If the terrain has too few
        // key points yet, no sign is placed and addAhead tries again.
        placeSign();
        cursor = 0;
        placeSign();
        cursor = 1;
    }

    void addStart(Vec2 /*ground*/) override {}

    // Signs go first, since refill tests new houses and plants against the signs already in the
    // list.
    void addAhead(float front) override {
        if (signs.size() <= 1)
            for (std::size_t n = 2 - signs.size(); n > 0; --n)
                placeSign();
        // Carries on from the last house, so the houses run on in rising x wherever the camera is.
        refill(homes, 5, lastX(homes),
               [&] { return file("ny_car_hou_10" + std::to_string(randomInt(0, 5)) + ".png"); });
        refill(backPlants, 5, lastX(backPlants),
               [&] { return file("ny_car_hou_0" + std::to_string(randomInt(1, 3)) + ".png"); });
        if (frontPlants.size() <= 14) {
            // Unlike the houses, later plants start from the front edge passed in, not from the
            // last plant, and then spread out by 50 to 200 a step.
            float x = frontPlants.empty() ? 100 : front;
            for (std::size_t n = 15 - frontPlants.size(); n > 0; --n) {
                x += static_cast<float>(randomInt(50, 200));
                const int y = static_cast<int>(terrain->getTerrainYByX(x).y);
                // The foot lies somewhere between 20 and 20 below the road. On low ground the
                // upper bound is held at 20: with y at 30 it would be 10, below the lower bound.
                frontPlants.push_back(
                    &stage->add<Sprite>({.at = {x, static_cast<float>(randomInt(20, std::max(20, y - 20)))},
                                         .anchor = anchor::bottom,
                                         .z = 8},
                                        file("ny_car_qian_0" + std::to_string(randomInt(1, 4)) + ".png")));
            }
        }
    }

    void removeBehind(float cameraX) override {
        for (std::vector<Sprite*>* list : {&signs, &homes, &backPlants, &frontPlants})
            std::erase_if(*list, [&](Sprite* sprite) {
                // The sum is the sprite's place on the window. A sprite at 1000 stays while
                // cameraX is -1200, giving -200, and goes when cameraX reaches -1300, giving -300.
                if (sprite->x() + cameraX > gone)
                    return false;
                // The sprite leaves the stage and its pointer leaves the list in the same pass, so
                // later passes don't touch a removed sprite.
                sprite->remove();
                return true;
            });
    }

    /// Whether `x` lies within the width of a sign.
    bool checkTouchTiBiao(float x) const {
        // Both edges count as touching: a sign at 1000 that is 200 wide covers 900 to 1100.
        return std::ranges::any_of(signs, [&](const Sprite* sign) {
            return sign->x() - sign->width() / 2 <= x && x <= sign->x() + sign->width() / 2;
        });
    }

private:
    // Works from the end, swapping each name with one at or before its place, so seven names take
    // six swaps. A list of one or none is left alone.
    static void shuffle(std::vector<std::string>& names) {
        for (std::size_t i = names.size(); i > 1; --i)
            std::swap(names[i - 1], names[static_cast<std::size_t>(rand31()) % i]);
    }

    // The last entry is also the furthest one, because refill appends in rising x. An empty list
    // starts from 100.
    static float lastX(const std::vector<Sprite*>& list) { return list.empty() ? 100 : list.back()->x(); }

    /// A sign in the middle of the next flat stretch; one standing high on the window names a hill city.
    void placeSign() {
        const std::vector<Vec2>& points = terrain->keyPoints();
        // A stretch needs both of its end points. When the terrain doesn't reach that far,
        // nextSign is left as it is, so a later call tries the same stretch again.
        if (nextSign + 1 >= static_cast<int>(points.size()))
            return;
        const float i = (points[nextSign].x + points[nextSign + 1].x) / 2;
        const float j = terrain->getTerrainYByX(i).y;
        const float height = windowSize().height;
        std::string name;
        // The foot of the sign is compared with a share of the window: 681.6 on a window 1136
        // high, 480 on one 960 high.
        if (j + 28 >= (height == 1136 ? 0.6f : 0.5f) * height) {
            name = hillCities[static_cast<std::size_t>(rand31()) % hillCities.size()];
        } else {
            // The cursor moves on before it is used and then wraps, so with seven cities index 6
            // is followed by 0. Hill cities are drawn at random and leave the cursor alone.
            if (++cursor > static_cast<int>(cities.size()) - 1)
                cursor = 0;
            name = cities[static_cast<std::size_t>(cursor)];
        }
        Sprite& sign = stage->add<Sprite>({.at = {i, j + 28}, .anchor = anchor::bottom, .z = 0}, name + ".png");
        signs.push_back(&sign);
        nextSign += keyPointsPerSign;
        // The post comes well before its sign: for a sign at 3000 that is 200 wide, it stands at
        // 1800.
        const float postX = i - sign.width() - 1000;
        Sprite& post =
            stage->add<Sprite>({.at = {postX, terrain->getTerrainYByX(postX).y + 15}, .anchor = anchor::bottom, .z = 1},
                               file("ny_lupai.png"));
        // The board hangs on the post as its child and shows the same city as the sign, from the
        // picture with the _1 ending.
        post.add<Sprite>({.at = {73, 132}}, name + "_1.png");
    }

    /// Tops `list` up to `count` from `x`, each a step further on and clear of the signs.
    template <class Name>
    void refill(std::vector<Sprite*>& list, std::size_t count, float x, Name name) {
        // Besides saving work, this keeps the unsigned subtraction below from wrapping round when
        // the list is already full.
        if (list.size() > count - 1)
            return;
        for (std::size_t n = count - list.size(); n > 0; --n) {
            x += static_cast<float>(randomInt(200, 600));
            // One step may land on the sign again or on another, so it keeps stepping until x is
            // clear.
            while (checkTouchTiBiao(x))
                x += static_cast<float>(randomInt(150, 300));
            // The ground, drawn after them, hides their feet.
            auto& sprite = stage->add<GroundedSprite>(
                {.at = {x, terrain->getTerrainYByX(x).y}, .anchor = anchor::bottom, .z = 0}, name());
            // The cover reads the terrain through this roadside, which therefore has to outlive
            // any call of it.
            sprite.setCover([this](float from, float to) { return terrain->coveredBelow(from, to); });
            list.push_back(&sprite);
        }
    }

    Node* stage;
    const CarTerrain* terrain;
    std::vector<std::string> cities, hillCities;
    int cursor = 0;
    int nextSign = keyPointsPerSign;
    // Plain pointers to sprites that were added to the stage; dropping one from a list doesn't
    // take its sprite away.
    std::vector<Sprite*> signs, homes, backPlants, frontPlants;
};

NewYearCar::NewYearCar()
    : NewYearModeBase({.folder = folder,
                       .band = {72, 103, 122},
                       .snow = {92, 192, 97},
                       .sky = {157, 221, 247},
                       .scoreColor = colors::white,
                       .hintEnglish = {"Help Chicken to drive his car", 27},
                       .hintChinese = {"帮吉祥鸡开小车吧", 32},
                       .flatEvery = keyPointsPerSign,
                       .rearWheelX = -1.5f,
                       .frontWheelX = 1.5f,
                       .wheelY = 0.54375f,
                       .gasPicture = "ny_car_qianjin.png",
                       .brakePicture = "ny_car_houtui.png",
                       // Pale grey, tinted below.
                       .hills = driveHills({Color{242, 242, 242}, Color{237, 237, 237}, Color{247, 247, 247},
                                            Color{255, 255, 255}, Color{244, 244, 244}, Color{250, 250, 250}},
                                           false),
                       .nearMountains = {60, 147, 153},
                       .farMountains = {127, 203, 215}}) {
    // Without this the restart button would do nothing once confirmed, as resetGame skips an empty
    // callback. The IDs are read when it runs, so the same sub-mode comes back.
    resetCallback = [this] {
        goTo({.type = Screen::newYearGame, .transition = Slide::none, .gameID = gameID, .modeID = modeID});
    };
}

std::unique_ptr<Roadside> NewYearCar::makeRoadside(Node& stage, const CarTerrain& terrain) {
    return std::make_unique<NewYearRoadside>(stage, terrain);
}

Label& NewYearCar::addDistanceLabel(Node& holder) {
    // The buttons go into the holder of the score rather than into the game itself.
    addTopButton(&holder);
    // Without a score background the plate and the number sit 115 below the top, at 1021 on a
    // window 1136 high.
    const float y = scoreBg ? scoreBg->y() : winSize.height - 115;
    holder.add<Sprite>({.at = {winSize.width / 2, y}, .z = 7}, "HolidayRes/NewYear/2048/0-4.png");
    return holder.add<Label>({.at = {winSize.width / 2, y}, .z = 7, .tag = 10, .color = colors::white}, "0",
                             fonts::bold, 60);
}

} // namespace nivaro
