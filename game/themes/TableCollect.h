#pragma once

#include "engine/ui/TableView.h"
#include "game/shell/BaseLayer.h"

#include <array>

namespace nivaro {

class Label;

/// The gallery's strip of thumbnails. The one in the middle is lifted out, and grows into a preview once it rests.
class TableCollect final : public BaseLayer, private TableViewSource {
public:
    struct Callbacks {
        std::function<void()> onThemeCentred;
        /// The preview of a theme that the player owns has sprung up.
        std::function<void()> onOwnedThemeShown;
    };

    /// Centred on that theme, or on the first if there is none such.
    static std::unique_ptr<TableCollect> createByHeight(int themeId, Callbacks callbacks);
    TableCollect(int themeId, Callbacks callbacks);

    /// Where the preview stands in the window.
    static Rect previewBox();

    int centredTheme() const { return entries[centred].id; }
    /// The theme before this one; the plain one before the first, and the last before an unknown one.
    int getLastIdByNowID(int themeId) const;

    /// How far the middle of a cell is to the left of the middle of the window; 0 within a point of it.
    float calculateTableCellOffsetByCellIdx(int index) const;

    /// Builds the thumbnails anew, as an unlock needs.
    void updateCellAndCurMidImage();
    /// Builds the preview of the centred theme anew.
    void updateCollectShow(bool animate);

private:
    struct collectTableData {
        int id = 0;
        std::string thumbnail;
        std::string bigPicture;
        std::string name;
        bool hasBadge = false;
    };
    /// A row of the little board that stands for the plain theme.
    struct BoardRow {
        Color color;
        int lane = 0;
    };

    void dealBoard();
    void listThemes();
    /// The number of entries when there is no such theme.
    int positionOf(int themeId) const;

    int numberOfCellsInTableView() const override;
    Size tableCellSizeForIndex(int) const override;
    std::unique_ptr<TableViewCell> tableCellAtIndex(int index) override;
    void updateCell(Node& cell, int position);
    /// Null while that entry is out of view.
    Node* thumbnailAt(int position) const;

    void updateCellPosition(float seconds);
    void scaleCell(int position);
    void lowerThumbnail();
    void liftThumbnail();
    void dropPreview();
    void checkShowCustomThemeHint();

    std::unique_ptr<Node> createPicture(const std::string& file, Size usualSize) const;
    std::unique_ptr<Node> createThumbnail(const collectTableData& entry) const;
    std::unique_ptr<Node> createNullPic(Size size) const;

    Callbacks callbacks;
    std::vector<collectTableData> entries;
    std::array<BoardRow, 4> board;
    TableView* table = nullptr;
    Label* nameLabel = nullptr;

    /// A position in `entries`.
    int centred = 0;
    Handle<Node> lifted;
    Handle<Node> preview;
    std::string previewFile;
    Vec2 lastOffset;
    float stillSeconds = 0;
};

} // namespace nivaro
