#pragma once

#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "game/festivals/drive/HillRow.h"
#include "game/modes/framework/GameText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class b2Body;
class b2World;

namespace nivaro {

/// A node that draws its triangles with a texture, when it has one; the hills draw into the plain node beside it.
class GroundDrawNode final : public DrawNode {
public:
    /// A polygon as a fan from its first corner, with an outline when `borderWidth` is above 0.
    void drawPolygon(const std::vector<Vec2>& corners, const std::vector<Vec2>& textureCoords, Color fill,
                     float borderWidth = 0, Color border = colors::clear);
    void updateTextureCoords() {}
};

/// A picture beside the road. Shown unscaled and upright, it is drawn on whole pixels, at most half a pixel from where
/// it stands, so that each texel is one pixel: software GL then need not filter it.
class RoadsideSprite : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;
    /// `toWorld` moved so that this point of the picture falls on a corner of the window's pixels, when the picture is
    /// shown a texel to a pixel; else as it is.
    static Matrix onWholePixels(const DrawList& list, const Matrix& toWorld, Vec2 corner);
};

/// A picture that stands in the ground, which is drawn after it: what the ground hides of it is left out. One that is
/// turned, flipped or on a plain block is drawn whole; it has no program of its own.
class GroundedSprite final : public RoadsideSprite {
public:
    using RoadsideSprite::RoadsideSprite;

    /// How high, in the parent's space, what is drawn after it hides all of it between two places of the parent's x;
    /// minus infinity where nothing does.
    void setCover(std::function<float(float from, float to)> below) { cover = std::move(below); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    std::function<float(float, float)> cover;
};

/// The ground from piece `first` to `end` of two lines with the same places of x, from left to right: the snow from 0
/// up to `seam` and the band from there up to `top`, as solid triangles with hard edges. With `overTheWindow` the
/// pieces reach over the whole window and their 0 is at or below its bottom, and the snow may reach beyond them.
std::vector<Vertex> solidGround(const std::vector<Vec2>& seam, const std::vector<Vec2>& top, std::size_t first,
                                std::size_t end, Color snow, Color band, bool overTheWindow = false);

/// What a pickup is: a gift box counts towards the diamonds, a fuel can refills the tank.
enum class COINTYPE { giftBox = 0, fuelCan = 1, star = 2 };

/// A pickup lying on the hills, with its picture in a holder.
class Coin final : public Node {
public:
    Coin(COINTYPE type, const std::string& folder);

    COINTYPE type;
    Node* holder = nullptr;
};

/// What the drive needs of the game that drives it.
struct DriveCar {
    std::function<Vec2()> chassisAt;
    std::function<bool()> isPlaying;
    std::function<void(float)> onFuel;
    std::function<void()> onEmptyTank;
    std::function<void()> onFuelCan;
    std::function<void()> onGiftBox;
    /// A pickup taken, for its sound.
    std::function<void()> onPickup;
};

/// The scenery beside the road: what stands there at the start and what is placed ahead as the car drives.
class Roadside {
public:
    virtual ~Roadside() = default;
    /// Around the ground point under the car at the start.
    virtual void addStart(Vec2 ground) = 0;
    /// Ahead of the car, at the front `x`, once a frame.
    virtual void addAhead(float front) = 0;
    /// Drops what has scrolled out of the window on the left.
    virtual void removeBehind(float cameraX) = 0;
};

/// The look of a drive: the folder of its pictures, its colours and its hint.
struct HillTheme {
    const char* folder;
    /// The band along the ground line, and the ground below it.
    Color band;
    Color snow;
    Color sky;
    Color scoreColor;
    SizedText hintEnglish;
    SizedText hintChinese;
    /// A flat stretch of the road starts at every key point whose index is a multiple of this; 0 for none.
    int flatEvery = 0;
    /// Where the wheels are made on the chassis, in metres, before the car is set on the road.
    float rearWheelX = -1.0f;
    float frontWheelX = 1.5f;
    float wheelY = 0.64375f;
    /// The pedals' pictures, in the folder.
    const char* gasPicture = "Car_Forward.png";
    const char* brakePicture = "Car_Brake.png";
    /// The rows of hills behind the road, and the tints of the near and the far ones.
    HillShapes hills{};
    Color nearMountains = colors::white;
    Color farMountains = colors::white;

    std::string file(const std::string& name) const { return folder + name; }
};

/// Endless hills of key points joined by cosine curves, shown as a band of snow and turned every frame into the
/// static ground of the car's world around the window; the pickups and the fuel ride along.
class CarTerrain {
public:
    static constexpr int keyPointCount = 100000;
    static constexpr float fullTank = 30;
    static constexpr float canFuel = 8;

    CarTerrain(Node& layer, b2World& world, DriveCar car, HillTheme theme);
    ~CarTerrain();

    /// The layer's x, which keeps the car at a place in the window.
    void SetOffset(float x) { offset = x; }
    void Update(float dt);
    /// The ground by straight lines between the key points; (0, 0) beyond them.
    Vec2 GetTerrainPosByX(float x) const;
    /// The first point of the curve at or right of `x`; a flat stretch answers the point at `x`. (0, 0) beyond the
    /// key points.
    Vec2 getTerrainYByX(float x) const;

    const std::vector<Vec2>& keyPoints() const { return points; }
    /// How high the drawn ground hides all that the layer draws before it, the lowest between two places of the
    /// layer's x; minus infinity unless it is drawn over all of that.
    float coveredBelow(float from, float to) const;
    float fuel() const { return fuel_; }
    void setFuel(float value) { fuel_ = value; }
    const std::vector<Coin*>& coins() const { return coins_; }
    void AddCoin(Vec2 position, COINTYPE type, bool bob, float rotation);
    void AddOil() { fuel_ = std::min(fuel_ + canFuel, fullTank); }
    void setRoadside(std::unique_ptr<Roadside> side) { roadside = std::move(side); }
    Roadside* getRoadside() const { return roadside.get(); }

private:
    void generateHills(float windowHeight);
    /// The segment from point `i - 1` to point `i` as straight pieces.
    std::vector<Vec2> samples(int i) const;
    int segmentOf(float x) const;
    /// Whether the key points around the window have changed.
    bool resetHillVertices();
    void resetBox2dBody();
    void DrawRange1();
    void OnCoinCollidTest();
    void OnCoinUpdate();
    void AddOilItem(float x);
    void AddCoinsWithoutOil(float x);
    void DelCoin(Coin* coin);
    void OnOilUpdate(float dt);

    Node* layer;
    b2World* world;
    DriveCar car;
    HillTheme theme;
    std::unique_ptr<Roadside> roadside;
    std::vector<Vec2> points;
    b2Body* ground = nullptr;
    class Ground;
    Ground* groundDraw = nullptr;
    /// The top of the drawn ground, from left to right.
    std::vector<Vec2> drawnTop;
    std::vector<Coin*> coins_;
    float offset = 0;
    int firstIndex = 0;
    int lastIndex = 0;
    float nextCoinX = 1000;
    float nextFuelX = 5000;
    float fuel_ = fullTank;
};

} // namespace nivaro
