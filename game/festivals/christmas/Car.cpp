/*
 * Furnishes the roadside of a hill drive and sets the drive's colours and texts. ChristmasRoadside
 * fills the first stretch in addStart(), adds things by chance near the front in addAhead(), and
 * takes away what has dropped behind in removeBehind(). Its three lists record what stands on the
 * stage; their sizes and last entries limit how much is added and how close together. Heights come
 * from the terrain's ground points, and a zero point means nothing is placed.
 */
#include "game/festivals/christmas/Car.h"

#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"

namespace nivaro {
namespace {

constexpr const char* folder = "HolidayRes/Christmas/DriveCar/";

std::string file(const char* name) {
    return std::string(folder) + name;
}

} // namespace

/// The Christmas roadside: trees, plants, ornaments and gifts in the snow.
class ChristmasRoadside final : public Roadside {
public:
    ChristmasRoadside(Node& stage, const CarTerrain& terrain) : stage(&stage), terrain(&terrain) {}

    // Places things by chance alone, without the spacing checks that addAhead() makes for trees.
    void addStart(Vec2 g) override {
        if (g == Vec2{})
            return;
        const float w = windowSize().width;
        for (int i = randomInt(2, 4); i > 0; --i)
            farTrees.push_back(&addTree({g.x + randomInt(-100, 600), g.y}, "Car_shu6.png", anchor::centre));
        for (int i = randomInt(2, 5); i > 0; --i) {
            const int k = randomInt(1, 4);
            Sprite& tree = addTree({g.x + randomInt(0, int(w)), g.y - randomInt(20, 40)}, numbered("Car_shu", k));
            // The scale lies between 0.8 and 1.2, so trees of one picture differ in size.
            tree.setScale(0.8f + 0.4f * randomReal());
            if (k == 4)
                tree.setOpacity(randomInt(200, 255));
            trees.push_back(&tree);
        }
        // Two draws in a row: about 41 starts in 100 get plants, and about a fifth of those get a
        // row instead of scattered ones.
        if (rand31() % 100 <= 40) {
            if (rand31() % 100 <= 20)
                plantRow(g);
            else
                for (int i = randomInt(3, 6); i > 0; --i)
                    decorate(plantAt({g.x + randomInt(0, int(w)), 0}, g, randomInt(1, 6)));
        }
        if (rand31() % 100 <= 50)
            ornament(g, randomInt(0, int(w)));
        if (rand31() % 100 <= 65)
            giftHeap(g, randomInt(0, int(w)));
        if (rand31() % 100 <= 80)
            for (int i = randomInt(3, 6); i > 0; --i)
                smallGifts(g, randomInt(0, int(w)));
    }

    void addAhead(float front) override {
        // The newest tree is last in the list, so comparing with back() keeps the gap: after a
        // tree at 1000, the next must stand beyond 1150. An empty list has no back(), hence the
        // test before it.
        if (farTrees.size() < 4 && rand31() % 100 <= 10) {
            const float p = front + randomReal() * randomInt(50, 100);
            const Vec2 g = terrain->GetTerrainPosByX(p);
            if (g != Vec2{} && (farTrees.empty() || p - farTrees.back()->x() > 150))
                farTrees.push_back(&addTree(g, "Car_shu6.png", anchor::centre));
        }
        if (trees.size() < 4 && rand31() % 100 <= 10) {
            const float p = front + randomReal() * randomInt(150, 300);
            const Vec2 g = terrain->GetTerrainPosByX(p);
            if (g != Vec2{} && (trees.empty() || p - trees.back()->x() > 150)) {
                const int k = rand31() % 100 <= 80 ? randomInt(3, 4) : randomInt(1, 2);
                Sprite& tree = addTree({g.x, g.y - 20}, numbered("Car_shu", k));
                tree.setScale(0.8f, 1.2f);
                if (k == 4)
                    tree.setOpacity(randomInt(200, 255));
                trees.push_back(&tree);
            }
        }
        // The limit is tested once, before adding. From 30, a row of six, an ornament, a heap and
        // small gifts can bring the list to 39.
        if (decorations.size() <= 30 && rand31() % 100 <= 50) {
            const Vec2 g = terrain->GetTerrainPosByX(front + randomReal() * randomInt(150, 300));
            // Leaving here skips nothing else, since the decorations are the last step; a new step
            // after them would be skipped too.
            if (g == Vec2{})
                return;
            if (rand31() % 100 <= 40) {
                if (rand31() % 100 <= 20) {
                    plantRow(g);
                } else {
                    int k = rand31() % 100 <= 70 ? randomInt(1, 3) : randomInt(4, 5);
                    if (rand31() % 100 <= 10)
                        k = 6;
                    const float x = g.x + randomInt(-50, 50);
                    // Kind 6 needs more than 150 units from the last one. With that at 1000, a
                    // draw at 1120 turns into one of kinds 1 to 5, and lastBigPlant stays at 1000.
                    if (k == 6 && x - lastBigPlant <= 150)
                        k = randomInt(1, 5);
                    else if (k == 6)
                        lastBigPlant = x;
                    Sprite& plant = plantAt({x, 0}, g, k);
                    if (k <= 3)
                        plant.setRotation(randomInt(-30, 30));
                    decorate(plant);
                }
            }
            if (rand31() % 100 <= 20)
                ornament(g, randomInt(-50, 50)).setRotation(randomInt(-30, 30));
            if (rand31() % 100 <= 65)
                giftHeap(g, randomInt(-50, 50));
            if (rand31() % 100 <= 80)
                smallGifts(g, randomInt(-50, 50));
        }
    }

    void removeBehind(float cameraX) override {
        // The lists hold plain pointers to sprites on the stage, so a sprite must leave its list
        // as it is removed; otherwise a later back()->x() would read a dead pointer.
        for (std::vector<Sprite*>* list : {&farTrees, &trees, &decorations})
            std::erase_if(*list, [&](Sprite* sprite) {
                // cameraX is added to the sprite's x, so it shifts against it: at x 1000 with
                // cameraX -1200 the sum is -200, and the sprite goes.
                if (sprite->x() + cameraX > -150)
                    return false;
                sprite->remove();
                return true;
            });
    }

private:
    Sprite& add(Vec2 at, const std::string& name, int z, Vec2 anchor = anchor::bottom) {
        return stage->add<RoadsideSprite>({.at = at, .anchor = anchor, .z = z}, file(name.c_str()));
    }
    /// A tree behind the ground, which hides its foot.
    Sprite& addTree(Vec2 at, const std::string& name, Vec2 anchor = anchor::bottom) {
        auto& tree = stage->add<GroundedSprite>({.at = at, .anchor = anchor, .z = 0}, file(name.c_str()));
        // The callback captures this roadside, which therefore has to outlive the tree's use of
        // it.
        tree.setCover([this](float from, float to) { return terrain->coveredBelow(from, to); });
        return tree;
    }
    static std::string numbered(const char* stem, int k) { return stem + std::to_string(k) + ".png"; }
    /// Somewhere down the snow below the ground point.
    static float below(Vec2 g) { return g.y - static_cast<float>(randomInt(50, std::max(50, int(g.y) - 50))); }
    void decorate(Sprite& sprite) { decorations.push_back(&sprite); }

    // Only at.x counts; the height comes from below(). For a ground height of 300 it falls between
    // 50 and 250; at 100 or less the plant stands exactly 50 under the ground.
    Sprite& plantAt(Vec2 at, Vec2 g, int k) { return add({at.x, below(g)}, numbered("Car_zhiwu_0", k), 8); }

    // Sets three to six plants 20 to 50 units apart, of kinds 4 to 6. A row can stretch 250 units,
    // more than the 150 gap, so hasBig is needed as well to hold it to one plant of kind 6.
    void plantRow(Vec2 g) {
        float x = g.x + randomInt(-50, 50);
        bool hasBig = false;
        for (int i = randomInt(3, 6); i > 0; --i) {
            const int r = rand31() % 100;
            int k = r <= 30 ? 4 : r <= 80 ? 5 : 6;
            if (k == 6 && (hasBig || x - lastBigPlant <= 150))
                k = randomInt(4, 5);
            if (k == 6) {
                hasBig = true;
                lastBigPlant = x;
            }
            decorate(plantAt({x, 0}, g, k));
            x += randomInt(20, 50);
        }
    }

    Sprite& ornament(Vec2 g, int dx) {
        const int k = randomInt(1, 3);
        // Kind 1 goes to a random depth like the plants. The others lie deeper with their number:
        // 100 to 200 under the ground for kind 2, 150 to 300 for kind 3.
        const float e = k == 1 ? g.y - below(g) : static_cast<float>(randomInt(50, 100) * k);
        Sprite& ornament = add({g.x + dx, g.y - e}, numbered("Car_zhuangshi_0", k), 8);
        decorate(ornament);
        return ornament;
    }

    // The heaps stand in the snow like the other gifts, where they can be seen.
    void giftHeap(Vec2 g, int dx) { decorate(add({g.x + dx, below(g)}, "Car_liwuhe1.png", 8)); }

    void smallGifts(Vec2 g, int dx) {
        // Drawn at 7, behind the plants, ornaments and heaps at 8.
        Sprite& gifts = add({g.x + dx, below(g)}, "Car_liwuhe2.png", 7);
        gifts.setScale(0.5f + 0.5f * randomReal());
        decorate(gifts);
    }

    Node* stage;
    const CarTerrain* terrain;
    std::vector<Sprite*> farTrees, trees, decorations;
    // Where the last spaced plant of kind 6 stands; plantRow() and addAhead() share it, so the gap
    // also holds between a row and a single plant.
    float lastBigPlant = 0;
};

Car::Car()
    : HillDriveMode({.folder = folder,
                     .band = {187, 209, 220},
                     .snow = colors::white,
                     .sky = {129, 184, 236},
                     .scoreColor = {154, 90, 226},
                     .hintEnglish = {"Help Santa to drive his car", 29},
                     .hintChinese = {"帮圣诞老人开小车吧", 32},
                     .hills = driveHills({Color{125, 169, 214}, Color{134, 178, 220}, Color{119, 159, 203},
                                          Color{167, 200, 234}, Color{175, 205, 236}, Color{162, 195, 230}},
                                         true)}) {}

// The roadside keeps pointers to both arguments, so the stage and the terrain must outlive it.
std::unique_ptr<Roadside> Car::makeRoadside(Node& stage, const CarTerrain& terrain) {
    return std::make_unique<ChristmasRoadside>(stage, terrain);
}

} // namespace nivaro
