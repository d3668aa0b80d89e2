#include "game/modes/action/tower/Square3D.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawList.h"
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
/// The side faces' grey, which their tint darkens, and the lighter line along their upper edge, as wide as a stroke of
/// 2 points across the slant.
constexpr Color leftGrey{201, 201, 201}, leftLine{218, 218, 218};
constexpr Color rightGrey{164, 164, 164}, rightLine{180, 180, 180};
constexpr float lineWidth = 2;
/// The upright edge under the bottom corner, behind the faces, which closes the seam between them.
constexpr Color edgeGrey{182, 182, 182};
constexpr float frontEdgeWidth = 6;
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

/// A side face, hanging a slab's height under the edge that runs from `corner` down and across by `across` (negative to
/// the left) at the top face's slant. Software GL fills a plain shape far faster than it samples a picture.
DrawNode& addSideFace(Node& parent, Vec2 corner, float across, float slope, Color tint, Color grey, Color line) {
    auto& face = parent.add<DrawNode>({.color = tint});
    const Vec2 end = corner + Vec2{across, -std::abs(across) * slope};
    const Vec2 lineDepth{0, lineWidth / 2 * (1 + std::hypot(1.f, slope))};
    const Vec2 slab{0, Square3D::getHeight()};
    face.drawPolygon({corner - lineDepth, end - lineDepth, end - slab, corner - slab}, grey);
    face.drawPolygon({corner, end, end - lineDepth, corner - lineDepth}, line);
    return face;
}

/// The top face's picture as a plain rhombus: software GL shades it several times faster than it samples the
/// picture. The picture runs from white at its top and left corners to 16 steps darker at the others, evenly across
/// it, which the corners' colours give again.
class TopFace final : public Node {
public:
    explicit TopFace(Size size) { setSize(size); }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        const Size box = size();
        const Color tint = shownColor();
        const auto grey = [&](float shade) {
            const auto times = [&](std::uint8_t channel) {
                return static_cast<std::uint8_t>(std::lround(channel * shade / 255));
            };
            return Color{times(tint.r), times(tint.g), times(tint.b), tint.a};
        };
        const Color light = grey(topLight), dark = grey(topDark);
        const float down = inset * std::hypot(box.width, box.height) / box.width;
        const float in = inset * std::hypot(box.width, box.height) / box.height;
        const Vertex corners[] = {{.at = {box.width / 2, box.height - down}, .color = light},
                                  {.at = {box.width - in, box.height / 2}, .color = dark},
                                  {.at = {box.width / 2, down}, .color = dark},
                                  {.at = {in, box.height / 2}, .color = light}};
        list.polygon(toWorld, corners);
    }

private:
    /// Points inside the picture's edge, so that the rim is half covered there, as the picture's edge pixels were.
    static constexpr float inset = 0.5f;
    /// Its grey at the top and left corners, and at the right and bottom ones: the gradient from 255 to 239 runs across
    /// the middle seven tenths of the picture's diagonal, whose corners lie at 0.146 and 0.854 of it.
    static constexpr float topLight = 255 - 16 * 0.1464f, topDark = 255 - 16 * 0.8536f;
};

TopFace& addTopFace(Node& parent, const Place& place) {
    return parent.add<TopFace>(place, SpriteFrame::named(topPicture).size());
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
    data.topFace = &addTopFace(topHolder, {.at = Vec2{}, .anchor = anchor::top, .color = data.topColor});
    if (auto* clip = dynamic_cast<ClippingNode*>(&topHolder))
        addStrips(clip->stencil(), full, data.leftLength, data.rightLength);

    // Each side face ends at the bottom corner, at most a full length across, in whole points as the top face's
    // picture has its corners.
    const float halfWidth = std::round(full * axisCos), slope = std::round(full * axisSin) / halfWidth;
    data.leftFace = &addSideFace(*pictures, data.leftCorner, std::min(data.rightLength * axisCos, halfWidth), slope,
                                 data.leftColor, leftGrey, leftLine);
    data.rightFace = &addSideFace(*pictures, data.rightCorner, -std::min(data.leftLength * axisCos, halfWidth), slope,
                                  data.rightColor, rightGrey, rightLine);

    data.frontEdge =
        &pictures->add<ColorLayer>({.at = data.bottomCorner - Vec2{frontEdgeWidth / 2, getHeight()}, .z = -1},
                                   data.leftColor * edgeGrey, Size{frontEdgeWidth, getHeight()});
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
        addTopFace(
            plain,
            {.at = topCentre(), .anchor = anchor::centre, .tag = flashTag, .scale = fullFlashScale, .color = color});
        return plain;
    }
    const float enlarged = full * flashScale;
    const float right = data.rightLength + margin.x;
    const float left = data.leftLength + margin.y;
    const Vec2 centred{-(right - left) * axisCos / 2, (right + left) * axisSin / 2};
    ClippingNode& clip = addInvertedClip(*pictures);
    clip.setPosition(topCentre());
    addTopFace(clip, {.at = centred, .anchor = anchor::top, .tag = flashTag, .scale = flashScale, .color = color});
    Node& strips = clip.stencil().add<Node>({.at = centred});
    addStrips(strips, enlarged, left, right);
    return clip;
}

} // namespace nivaro
