#pragma once
// The picker of a fixed number of A4 sheets for the furnishings grid printout: twelve tiles in
// three rows of four; pointing at a tile highlights the sheets from the first one to it, a click
// chooses them and tells the opener once.

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

class TFrame_PrintGrid_Cfg_SelectPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRighe = 3, kColonne = 4;

    explicit TFrame_PrintGrid_Cfg_SelectPages(QWidget* AOwner);
    // Shows that choice (at most 3 down and 4 across); below 1 clears it.
    void Select(int ARowBase1, int AColumnBase1);
    void Deselect();
    void Timer1Timer();

    // The tile's events (tiles are tagged 1 to 12 row by row).
    void TileEnter(int a_tag);
    void TileLeave(int a_tag);
    void TileClick(int a_tag);

    int SelectedRowBase1() const { return FSelectedRowBase1; }
    int SelectedColumnBase1() const { return FSelectedColumnBase1; }
    int MouseHoverRowBase1() const { return FMouseHoverRowBase1; }
    int MouseHoverColumnBase1() const { return FMouseHoverColumnBase1; }
    QString InfoText() const;
    QWidget* Tile(int a_tag) const;
    // The fill of a tile as it is painted now.
    QColor TileFill(int a_tag) const;

    // (sheets down, sheets across)
    std::function<void(int, int)> FOnCloseProc;

private:
    void Aggiorna();
    int FSelectedRowBase1 = 0, FSelectedColumnBase1 = 0;
    int FMouseHoverRowBase1 = 0, FMouseHoverColumnBase1 = 0;
    bool FCloseTimerExecuting = false;
    QList<QWidget*> FTiles;
    QLabel* FInfo = nullptr;
    QTimer* FTimer1 = nullptr;
};
