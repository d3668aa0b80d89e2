#pragma once

#include "engine/ui/ScrollView.h"

namespace nivaro {

/// A scroll view that stacks its items by their sizes, from the top (or the left), each against the left (or top) edge.
///
///     auto& row = list.addItem<Layout>(Size{list.width(), 160});
class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    template <std::derived_from<Node> Kind, class... Arguments>
    Kind& addItem(Arguments&&... arguments) {
        return addItem(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    }
    template <std::derived_from<Node> Kind>
    Kind& addItem(std::unique_ptr<Kind> item) {
        Kind& added = content().add({}, std::move(item));
        append(added);
        return added;
    }
    /// Null when there is none at that index.
    Node* item(int index) const;
    int itemCount() const { return static_cast<int>(items.size()); }
    void removeItem(int index);
    void removeAllItems();

    /// The gap between items; 0 at first.
    void setItemMargin(float margin);
    float itemMargin() const { return margin; }

protected:
    void onEnter() override;
    void onFrame() override;

private:
    struct Item {
        Handle<Node> node;
        /// Its unscaled box about its position, as it was last arranged.
        Rect box;
    };

    void append(Node& item);
    bool hasLeft(const Item& item) const;
    void arrangeIfChanged();
    void arrange();

    std::vector<Item> items;
    float margin = 0;
};

} // namespace nivaro
