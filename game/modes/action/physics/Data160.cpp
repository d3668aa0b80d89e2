/*
 * Lets the members of a KnifeLevel be changed by hand through a loaded layout. `table` ties each
 * row to a member and a step; a tap goes through step(), which changes `values`, and showValues()
 * then writes the rows afresh. The owner's callback runs after the panel has moved away and finds
 * the result in `values`. Rows count from 1 in the tags and from 0 in the arrays, hence the `row -
 * 1` throughout.
 */
#include "game/modes/action/physics/Data160.h"

#include "engine/animation/AnimatedLayout.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"

#include <cstdio>
#include <variant>

namespace nivaro {
namespace {

// `table` and `chineseCaptions` need exactly this many entries, in the same order. The compiler
// refuses too many, but fills up a short list with null pointers.
constexpr int rows = 14;
constexpr int shadeTag = 110;
constexpr int shadeOpacity = 180;
/// The layout is drawn for a window of this size, and stands in the middle of any other.
constexpr Size layoutSize{640, 1024};

/// A row's value in the record, the step of its minus and plus, and how it is shown.
struct Row {
    std::variant<int KnifeLevel::*, float KnifeLevel::*> value;
    // Cast to int for whole-number members, so their step must be whole as well: 0.1 would become
    // 0.
    float step;
};

const std::array<Row, rows> table{{
    {&KnifeLevel::knifeCount, 1},
    {&KnifeLevel::stoneCount, 1},
    {&KnifeLevel::stoneScale, 0.1f},
    {&KnifeLevel::stoneInset, 1},
    {&KnifeLevel::coinCount, 1},
    {&KnifeLevel::spinMode, 1},
    {&KnifeLevel::spinEase1, 1},
    {&KnifeLevel::spinTime1, 0.1f},
    {&KnifeLevel::spinAngle1, 10},
    {&KnifeLevel::spinPause1, 0.1f},
    {&KnifeLevel::spinEase2, 1},
    {&KnifeLevel::spinTime2, 0.1f},
    {&KnifeLevel::spinAngle2, 10},
    {&KnifeLevel::spinPause2, 0.1f},
}};

/// The layout's captions are English; these take their place in Chinese.
constexpr std::array<const char*, rows> chineseCaptions{"飞刀数",   "石头数", "石头大小", "石头内缩", "金币数",
                                                        "旋转方式", "缓动1",  "时长1",    "角度1",    "停顿1",
                                                        "缓动2",    "时长2",  "角度2",    "停顿2"};

std::string shown(const KnifeLevel& level, const Row& row) {
    if (const auto* whole = std::get_if<int KnifeLevel::*>(&row.value))
        return std::to_string(level.*(*whole));
    char text[32];
    // One decimal matches the step of 0.1 and hides the small error that repeated float additions
    // build up.
    std::snprintf(text, sizeof text, "%.1f", level.*std::get<float KnifeLevel::*>(row.value));
    return text;
}

} // namespace

Data160::Data160(std::function<void()> apply) : apply(std::move(apply)) {
    auto& shade = add<Layout>({.tag = shadeTag}, winSize, colors::black.withAlpha(shadeOpacity));
    shade.setTouchEnabled(true);
    // In a window of 768 x 1024 the offset is (64, 0). A window 960 high gives -32, so the layout
    // reaches 32 points past both ends.
    layoutRoot = &add<AnimatedLayout>(
        {.at = {(winSize.width - layoutSize.width) / 2, (winSize.height - layoutSize.height) / 2}}, "Layer.csb");
    if (isChinese)
        translateCaptions();
    showValues();
    // `this->apply` is the member; the parameter of the same name hides it and has already been
    // moved from.
    onTap(applyTag, [this] {
        moveAway();
        this->apply();
    });
    onTap(closeTag, [this] { moveAway(); });
    for (int row = 1; row <= rows; ++row) {
        // Row 3 has its minus at tag 3001 and its plus at 3003. Row tags start at 1001, well clear
        // of applyTag and closeTag.
        onTap(tagOf(row, 1), [this, row] { step(row, -1); });
        onTap(tagOf(row, 3), [this, row] { step(row, 1); });
    }
}

void Data160::showValues() {
    for (int row = 1; row <= rows; ++row)
        if (Node* holder = layoutRoot->child<Node>(tagOf(row, 2)))
            if (auto* text = holder->child<Label>(KeyframeNode::skinTag))
                text->setText(shown(values, table[row - 1]));
}

void Data160::translateCaptions() {
    // Named parts are reached through KeyframeNode, so layoutRoot must be assigned before this
    // runs.
    auto& layout = static_cast<KeyframeNode&>(*layoutRoot);
    for (int row = 1; row <= rows; ++row)
        if (auto* caption = layout.part<Label>("caption" + std::to_string(row)))
            caption->setText(chineseCaptions[row - 1]);
    for (const auto& [name, text] : {std::pair{"applyText", "应用"}, {"closeText", "关闭"}})
        if (auto* caption = layout.part<Label>(name))
            caption->setText(text);
}

Node* Data160::part(int tag) const {
    return layoutRoot->child<Node>(tag);
}

void Data160::onTap(int tag, std::function<void()> handler) {
    Node* button = layoutRoot->child<Node>(tag);
    const Sprite* face = button ? button->child<Sprite>(KeyframeNode::skinTag) : nullptr;
    // A missing button, or one without a picture, is logged and left without a handler, and the
    // rest of the panel still works.
    if (!face) {
        logError("the tuning panel has no button {}", tag);
        return;
    }
    // The layout's buttons are pictures; a clear area of their size takes the touch.
    auto& area = button->add<Layout>({.anchor = anchor::centre}, face->size());
    area.setTouchEnabled(true);
    area.onTap(std::move(handler));
}

// The sign is -1 or 1. Plus on row 9 takes table[8] and adds 10 to spinAngle1.
void Data160::step(int row, int sign) {
    const Row& entry = table[row - 1];
    if (const auto* whole = std::get_if<int KnifeLevel::*>(&entry.value))
        values.*(*whole) += sign * static_cast<int>(entry.step);
    else
        values.*std::get<float KnifeLevel::*>(entry.value) += static_cast<float>(sign) * entry.step;
    showValues();
}

} // namespace nivaro
