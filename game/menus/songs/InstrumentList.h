#pragma once

#include "engine/ui/ListView.h"
#include "game/data/Instrument.h"

namespace nivaro {

/// The six instruments, two to a row, of which one may be highlighted.
class InstrumentList final : public ListView {
public:
    InstrumentList(Size size, std::function<void(Instrument)> onTapped);

    /// An instrument that is not on offer leaves none highlighted.
    void highlight(Instrument instrument);

private:
    std::function<void(Instrument)> onTapped;
    Handle<Node> halo;
    Handle<Node> frame;
};

} // namespace nivaro
