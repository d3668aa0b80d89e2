#pragma once

#include "engine/ui/ListView.h"

namespace nivaro {

/// A list whose rows slide out to the left when they are removed or given new content.
class CListView final : public ListView {
public:
    using ListView::ListView;

    /// False while a change is animating. The list never asks; its owner does, before starting another.
    bool canTouch() const { return idle; }
    void setIsCanTouch(bool value) { idle = value; }

    void actRemoveItemByIndex(int index);
    /// The row comes back from the right with `newContent` at its centre.
    void actChangeItemByIndex(int index, std::unique_ptr<Node> newContent);

private:
    void actOtherItemMove(int index);
    void newItemOut(int index, Handle<Node> newContent);
    void deleteItem();

    int removingIndex = -1;
    float savedX = 0;
    bool idle = true;
};

} // namespace nivaro
