#pragma once

#include "engine/ui/TableView.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/BaseLayer.h"

namespace nivaro {

class ImageView;

/// The player's favourites, three to a row, each above a heart that drops it or takes it back.
class TableFavourite final : public BaseLayer, private TableViewSource {
public:
    static std::unique_ptr<TableFavourite> createByHeight(float height);

    explicit TableFavourite(float height);

private:
    void listFavorites();
    void addFavorite(Node& row, int column, gameOverData favorite);
    void eventEnterGame(gameOverData favorite);
    void eventAddOrDeleteGame(ImageView& heart, gameOverData favorite);
    static void upateButtonByIDs(ImageView& heart, gameOverData favorite);

    int numberOfCellsInTableView() const override;
    Size tableCellSizeForIndex(int index) const override;
    std::unique_ptr<TableViewCell> tableCellAtIndex(int index) override;

    /// As they were when the table opened, so that a dropped one keeps its place.
    std::vector<gameOverData> favorites;
};

} // namespace nivaro
