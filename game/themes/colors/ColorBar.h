#pragma once

#include "engine/draw/Texture.h"
#include "engine/ui/TableView.h"

namespace nivaro {

class Sprite;

/// A scrolling row of swatches, with a tick on the one that the player has chosen.
class ColorBar : public Node, private TableViewSource {
public:
    /// Takes what `ColorManage` calls the mode and the number.
    using ChoiceHandler = std::function<void(int mode, int number)>;

    /// Shows the tick where the stored choice is, and nowhere else.
    void markChoice();

protected:
    struct Shape {
        int colorMode = 0;
        int cells = 0;
        float cellWidth = 0;
        float y = 0;
    };

    ColorBar(Shape shape, ChoiceHandler onChoice);
    /// The constructor of a bar ends with this, since the cells are built by its own operations.
    void fill();
    SpriteFrame swatch(std::string_view name) const;

    virtual int numberOf(int cell) const = 0;
    virtual std::unique_ptr<Sprite> createSwatch(int cell) const = 0;

private:
    int numberOfCellsInTableView() const override { return shape.cells; }
    Size tableCellSizeForIndex(int) const override;
    std::unique_ptr<TableViewCell> tableCellAtIndex(int index) override;
    void tableCellTouched(TableViewCell& cell) override;
    bool isChosen(int cell) const;

    Shape shape;
    ChoiceHandler onChoice;
    std::vector<SpriteFrame> swatches;
    TableView* table = nullptr;
};

/// The bar of palettes, from which each tile draws a colour of its own.
class TableViewLayer final : public ColorBar {
public:
    explicit TableViewLayer(ChoiceHandler onChoice);

private:
    int numberOf(int cell) const override { return cell; }
    std::unique_ptr<Sprite> createSwatch(int cell) const override;
};

/// The bar of single colours: a random one, the default one, and then all the fixed ones.
class TableViewLayer2 final : public ColorBar {
public:
    explicit TableViewLayer2(ChoiceHandler onChoice);

private:
    int numberOf(int cell) const override;
    std::unique_ptr<Sprite> createSwatch(int cell) const override;
    SpriteFrame fixedSwatch(int color) const;
};

} // namespace nivaro
