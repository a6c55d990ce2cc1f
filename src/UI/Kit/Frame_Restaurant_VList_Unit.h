#pragma once
// A vertically scrolling box of small tile frames placed left to right in rows that wrap at the
// available width, with optional group breaks. Made for lists that are refilled often: a refill
// hides every tile and hands the hidden ones to the new items before new tiles are made, so the
// number of tiles is the largest number of items ever shown at once.
//
// The tiles take no pointer input: the box receives it, finds the tile under the pointer and tells
// the tile (IScrollableItem_ItemView) that it is pressed, no longer pressed or clicked. A press is
// a click only when released within 20 units over the same tile, before 400 ms and without the
// content scrolling by more than 20 units. The tiles take the focus from the keyboard: Tab
// reaches them, Enter or Space clicks the focused one, the box scrolls it into sight, and a refill
// gives the focus back to the tile at the same place. Main thread only.
//
// Filling: BeginAdd; for each item SetAvailableItem, or (when that answers false) a new tile given
// to Add2; NuovoGruppo between groups; EndAdd.

#include <QHash>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QScrollArea;
class QTimer;
class TItemList;
class TObject;
class THorizontalWrap_VerticalFlow_Layout;

class TFrame_Restaurant_VList : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TView_ScrollableList_OnItemClicProc = std::function<void(int32_t a_viewModelId)>;

    explicit TFrame_Restaurant_VList(QWidget* a_owner = nullptr);
    ~TFrame_Restaurant_VList() override;

    void PrimaDiChiamareFree() override;

    TView_ScrollableList_OnItemClicProc OnItemClick;

    void SetPadding(int32_t a_left, int32_t a_top, int32_t a_right, int32_t a_bottom);
    void SetDistances(int32_t a_h, int32_t a_v);
    // The scroll box's size less 24 units of width (room for the scroll bar).
    QSizeF GetAvailableSize() const;
    float GetAvailableWidth() const;

    void BeginAdd();
    // Shows the first hidden tile for the view model at the next place; false when none is hidden.
    [[nodiscard]] bool SetAvailableItem(float a_w, float a_h, TObject* a_vm);
    // A new tile (owned by the list from now on) at the next place, at its own size.
    void Add2(QWidget* a_control, int32_t a_viewModelId);
    void NuovoGruppo();
    void EndAdd();
    void HideAllItems();
    // Every tile, shown or hidden.
    QList<QWidget*> View_ToArray() const;
    // The tile that shows the view model in the current fill, or null.
    QWidget* ItemView(int32_t a_viewModelId) const;

    QScrollArea* ScrollBox() const { return sb; }
    // The widget the tiles are placed in (coordinates of the content).
    QWidget* Contenuto() const { return FContenuto; }
    THorizontalWrap_VerticalFlow_Layout* LayoutHelper() const { return FLayoutHelper.get(); }
    bool IsMouseDown() const { return FMouseDown; }

    // The pointer on the box, in the content's coordinates (the event filter calls them).
    void _vsbMouseDown(Qt::MouseButton a_button, const QPointF& a_pos);
    void _vsbMouseMove(const QPointF& a_pos);
    void _vsbMouseUp(Qt::MouseButton a_button, const QPointF& a_pos);
    void _vsbMouseLeave();
    void _vsbViewportPositionChange(const QPointF& a_new);
    // The focused tile pressed by the keyboard (Enter or Space): the click the mouse gives, the
    // tile drawn pressed first.
    void PremiDaTastiera(QWidget* a_tile);

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override;

private:
    void Libera(bool a_lasciaParent);
    void timerMouseDownTimer();
    void Annulla();
    void EseguiClick();
    QPointF ViewportPos() const;
    void Posiziona(QWidget* a_w, float a_w_, float a_h);
    void AggiornaDimensioneContenuto();

    QTimer* timerMouseDown;
    QScrollArea* sb;
    QWidget* FContenuto;
    std::unique_ptr<THorizontalWrap_VerticalFlow_Layout> FLayoutHelper;
    std::unique_ptr<TItemList> FList;
    QHash<int32_t, QPointer<QWidget>> FDict_ItemVmId_ItemView;
    bool FMouseDown = false;
    QPointF FMouseDown_VP;
    QPointF FMouseDown_AbsPos;
    QPointer<QWidget> FMouseDown_Control_Weak;
    bool FPrimaDiChiamareFreeEseguito = false;
    int FFuocoAlPosto = -1;  // the place of the tile that had the focus when a refill began
};
