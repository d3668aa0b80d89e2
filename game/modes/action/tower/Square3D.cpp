#include "game/modes/action/tower/Square3D.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"

#include <cmath>

namespace nivaro {
namespace {

/// 90 degrees less half the top corner's angle.
const float axisSlope = (90 - Square3D::getMaxAngle() / 2) * std::numbers::pi_v<float> / 180;
const float axisCos = std::cos(axisSlope);
const float axisSin = std::sin(axisSlope);
/// The distance between two parallel edges of the rhombus per point of length along the other axis.
const float acrossPerLength = std::cos(20 * std::numbers::pi_v<float> / 180);
/// The strip that hides an edge reaches this far beyond it, and this much further along it than the face is long.
constexpr float edgeMargin = 4;
constexpr float stripReach = 1.5f;

constexpr const char* topPicture = "image/Mode91Res/stack_basic1.png";
constexpr int flashTag = 101;
constexpr int haloZ = 4;
constexpr float flashScale = 1.1f;
constexpr float fullFlashScale = 1.08f;

/// The four corners of a rectangle that hangs from `corner` (its top left, or its top right), turned clockwise.
std::vector<Vec2> hangingRect(Vec2 corner, float width, float height, float degrees, bool fromRight) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 across{std::cos(turn), -std::sin(turn)};
    const Vec2 down{-std::sin(turn), -std::cos(turn)};
    const Vec2 start = fromRight ? corner - across * width : corner;
    return {start, start + across * width, start + across * width + down * height, start + down * height};
}

/// Hides the strips of a full rhombus of edge `full` that lie beyond the lengths `left` and `right`.
void addStrips(Node& stencil, float full, float left, float right) {
    auto& shapes = stencil.add<DrawNode>();
    const float height = stripReach * full;
    if (full > left) {
        const Vec2 corner = Square3D::leftAxis() * full;
        shapes.drawPolygon(hangingRect(corner, (full - left) * acrossPerLength, height, -55, false), colors::white);
        shapes.drawPolygon(hangingRect(corner, edgeMargin, height, -55, true), colors::white);
    }
    if (full > right) {
        const Vec2 corner = Square3D::rightAxis() * full;
        shapes.drawPolygon(hangingRect(corner, (full - right) * acrossPerLength, height, 55, true), colors::white);
        shapes.drawPolygon(hangingRect(corner, edgeMargin, height, 55, false), colors::white);
    }
}

ClippingNode& addInvertedClip(Node& parent) {
    auto& clip = parent.add<ClippingNode>();
    clip.setInverted(true);
    return clip;
}

/// A face that shows whole needs no clipping, so that a full slab draws as cheaply as its pictures.
Node& addFaceHolder(Node& parent, bool hidesSome) {
    return hidesSome ? addInvertedClip(parent) : parent.add<Node>();
}

} // namespace

Vec2 Square3D::rightAxis() {
    return {axisCos, -axisSin};
}

Vec2 Square3D::leftAxis() {
    return {-axisCos, -axisSin};
}

Square3D::Square3D(const Square3DData& record) {
    data.rightLength = record.rightLength;
    data.leftLength = record.leftLength;
    data.topColor = record.topColor;
    data.leftColor = record.leftColor;
    data.rightColor = record.rightColor;
    Wbody();
}

void Square3D::Wbody() {
    pictures = &add<Node>();
    const SpriteFrame top = SpriteFrame::named(topPicture);
    full = top.size().height * 0.5f / axisSin;
    if (data.rightLength < 0 || data.leftLength < 0)
        data.rightLength = data.leftLength = full;

    data.topCorner = {};
    data.rightCorner = rightAxis() * data.rightLength;
    data.leftCorner = leftAxis() * data.leftLength;
    data.bottomCorner = data.rightCorner + data.leftCorner;

    Node& topHolder = addFaceHolder(*pictures, full > data.leftLength || full > data.rightLength);
    data.topFace = &topHolder.add<Sprite>({.at = Vec2{}, .anchor = anchor::top, .color = data.topColor}, top);
    if (auto* clip = dynamic_cast<ClippingNode*>(&topHolder))
        addStrips(clip->stencil(), full, data.leftLength, data.rightLength);

    // What of a side face lies beyond the bottom corner is cut off its picture: all of it lies to that side of the
    // corner, so the cut is as exact as a stencil and draws as cheaply as the picture.
    const SpriteFrame left = SpriteFrame::named("image/Mode91Res/stack_basic2.png");
    const float leftShown = std::min(data.rightLength * axisCos, left.size().width);
    data.leftFace = &pictures->add<Sprite>({.at = data.leftCorner, .anchor = anchor::topLeft, .color = data.leftColor},
                                           left.part({0, 0, leftShown, left.size().height}));
    const SpriteFrame right = SpriteFrame::named("image/Mode91Res/stack_basic3.png");
    const float rightShown = std::min(data.leftLength * axisCos, right.size().width);
    data.rightFace =
        &pictures->add<Sprite>({.at = data.rightCorner, .anchor = anchor::topRight, .color = data.rightColor},
                               right.part({right.size().width - rightShown, 0, rightShown, right.size().height}));

    data.frontEdge =
        &pictures->add<Sprite>({.at = data.bottomCorner, .anchor = anchor::top, .z = -1, .color = data.leftColor},
                               "image/Mode91Res/stack_basic4.png");
}

Vec2 Square3D::topCentre() const {
    return {(data.rightCorner.x + data.leftCorner.x) / 2, (data.topCorner.y + data.bottomCorner.y) / 2};
}

void Square3D::squareOut(float seconds) {
    for (Node* face : {data.topFace, data.rightFace, data.leftFace})
        face->run(act::fadeTo(seconds, 0));
    data.frontEdge->run(act::fadeTo(seconds / 2, 0));
}

void Square3D::addTiJiAct(int combo) {
    // By the length of the run of perfect drops.
    constexpr std::array halos{0, 1, 2, 2};
    constexpr int firstHalo = 4;
    if (combo < firstHalo || combo >= firstHalo + static_cast<int>(halos.size()))
        return;
    auto& halo = pictures->add<Armature>({.at = topCentre(), .z = haloZ}, "tpl_guangquan");
    halo.setOnComplete([&halo] { halo.remove(); });
    halo.play(halos[combo - firstHalo]);
}

void Square3D::addPlistAct() {
    // Larger slabs burst wider.
    constexpr std::array<std::pair<float, float>, 3> scales{{{0.9f, 1.5f}, {0.8f, 1.3f}, {0.7f, 1.1f}}};
    const float longer = std::max(data.rightLength, data.leftLength);
    float scale = 1;
    for (const auto& [share, byShare] : scales)
        if (longer > share * full) {
            scale = byShare;
            break;
        }
    pictures->add<ParticleSystem>({.at = topCentre(), .scale = scale}, "image/Mode91Res/tpl_sui.plist");
}

void Square3D::getScoreAct(int) {
    constexpr float fade = 0.15f;
    Node& flash = CreateClippingNode(colors::white, {20, 20});
    auto* face = flash.child(flashTag);
    // It rises from nothing, so that a flash never starts at full white.
    face->setOpacity(0);
    face->run(act::sequence(act::fadeTo(fade, 150), act::delay(fade), act::fadeTo(fade, 0),
                            act::call([&flash](Node&) { flash.remove(); })));
}

Node& Square3D::CreateClippingNode(Color color, Vec2 margin) {
    if (data.rightLength == full && data.leftLength == full) {
        Node& plain = pictures->add<Node>();
        plain.add<Sprite>(
            {.at = topCentre(), .anchor = anchor::centre, .tag = flashTag, .scale = fullFlashScale, .color = color},
            topPicture);
        return plain;
    }
    const float enlarged = full * flashScale;
    const float right = data.rightLength + margin.x;
    const float left = data.leftLength + margin.y;
    const Vec2 centred{-(right - left) * axisCos / 2, (right + left) * axisSin / 2};
    ClippingNode& clip = addInvertedClip(*pictures);
    clip.setPosition(topCentre());
    clip.add<Sprite>({.at = centred, .anchor = anchor::top, .tag = flashTag, .scale = flashScale, .color = color},
                     topPicture);
    Node& strips = clip.stencil().add<Node>({.at = centred});
    addStrips(strips, enlarged, left, right);
    return clip;
}

} // namespace nivaro
