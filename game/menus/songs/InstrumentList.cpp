/*
 * Builds a scrolling list of instrument buttons, each tagged with its instrument's number, and
 * reports a tap through the handler given to the constructor. A tap does not highlight by itself:
 * that takes a call to highlight, which finds the button by its tag and puts one picture behind it
 * and one in front.
 */
#include "game/menus/songs/InstrumentList.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/data/DataConfig.h"
#include "game/data/Fields.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {

namespace {

struct Offer {
    Instrument instrument;
    const char* icon;
};

// The order matters: names from the settings table are matched to these by position.
constexpr Offer offers[] = {
    {Instrument::piano, "gangqin.png"}, {Instrument::guitar, "jita.png"}, {Instrument::zither, "guzheng.png"},
    {Instrument::harp, "shuqin.png"},   {Instrument::drum, "gu.png"},     {Instrument::classic, "jingdian.png"},
};

/// The line of the settings table whose choices are the instruments' names.
constexpr int namesRecord = 4;
// Six offers, two to a row; this has to grow with the offers, or the fitted rows no longer fill
// the height exactly.
constexpr int rowCount = 3;
constexpr float fullRowHeight = 300;
constexpr Size buttonSize{197, 197};

/// One for each offer; empty where the table has none.
std::vector<std::string> instrumentNames() {
    const tagDataSetUp* record = DataConfig::getInstance().setUp.find(namesRecord);
    std::vector<std::string> names = splitList(record ? record->choices.local() : "");
    // Makes indexing by offer valid whatever the table holds: missing names become empty and
    // surplus ones are dropped.
    names.resize(std::size(offers));
    return names;
}

} // namespace

InstrumentList::InstrumentList(Size size, std::function<void(Instrument)> handler)
    : ListView(size), onTapped(std::move(handler)) {
    setBounce(true);
    setScrollBar(0);
    const std::vector<std::string> names = instrumentNames();
    // On a low window the rows close up, so that the last names are not hidden under the bar.
    const float rowHeight = std::min(fullRowHeight, size.height / rowCount);
    // At a height of 810 the rows are 270 high, and buttons and names sit 21 lower; from 900 up
    // nothing moves.
    const float drop = 0.7f * (fullRowHeight - rowHeight);
    const Vec2 places[] = {{0.25f * size.width, 170 - drop}, {0.75f * size.width, 174 - drop}};
    Layout* row = nullptr;
    for (std::size_t index = 0; index < std::size(offers); ++index) {
        const std::size_t column = index % std::size(places);
        // Even indices open a new row, so index 3 is the right-hand button of the second.
        if (column == 0)
            row = &addItem<Layout>(Size{size.width, rowHeight});
        const Offer& offer = offers[index];
        auto& button = row->add<Button>({.at = places[column], .z = 2, .tag = static_cast<int>(offer.instrument)},
                                        "image/universal/square_corner_25.png", buttonSize);
        button.add<Sprite>({.at = buttonSize.centre(), .opacity = 216}, offer.icon);
        // The reference stays good because offers has static storage.
        button.onTap([this, &offer] { onTapped(offer.instrument); });
        row->add<Label>({.at = {button.x(), 41 - drop}}, names[index], fonts::body, 35);
    }
}

void InstrumentList::highlight(Instrument instrument) {
    // The old pictures may hang on another row, so they go before the search.
    halo.discard();
    frame.discard();
    for (int index = 0; index < itemCount(); ++index) {
        Node& row = *item(index);
        if (const Node* button = row.child(static_cast<int>(instrument))) {
            // Orders 0 and 5 enclose the button's 2.
            halo = row.add<Sprite>({.at = button->position(), .z = 0}, "yueqi_xuanzhong_ty.png");
            frame = row.add<Sprite>({.at = button->position(), .z = 5}, "yueqi_xuanzhong.png");
        }
    }
}

} // namespace nivaro
