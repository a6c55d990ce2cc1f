#pragma once
// The payments summary's days as a list: a header row at each new month, then one row per day
// with its date, number of payments, receipts and refunds, and under it the receipts of each
// group of booking length. A tap on a day hands its item id to the owner 120 ms later; a tap on
// the empty area under the list only clears the selection. Main thread only.

#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/IView_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"

class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_RiepilogoPagamenti_ListView : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_RiepilogoPagamenti_ListView(QWidget* a_owner = nullptr);
    ~TFrame_RiepilogoPagamenti_ListView() override;

    // Keeps a copy of the items (in the order given) and rebuilds the list.
    void Aggiorna(const QList<TRiepilogoPagamenti_Item*>& a_items);
    void Clear();
    void DeselezionaRiga();
    void PrimaDiChiamareFree() override;
    void Traduci() {}

    // Receives the FViewModelId of the day tapped.
    void SetOnSelect(std::function<void(int32_t a_itemId)> a_proc) { FOnSelect = std::move(a_proc); }

    // The texts of a day's row.
    static QString ItemText(const TRiepilogoPagamenti_Item& a_item);
    static QString GroupsText(const TRiepilogoPagamenti_Item& a_item);

    TQBX_ListView* ListView() const { return lvElenco; }
    bool ClickInCorso() const { return FLV_ClickInCorso; }

private:
    void RebuildList();
    void ItemFill(TQBX_ListViewItem* a_lvi, const TRiepilogoPagamenti_Item& a_item);
    void lvElencoUpdateObjects(TQBX_ListViewItem* a_lvi);
    void lvElencoItemClick(TQBX_ListViewItem* a_lvi);

    TQBX_ListView* lvElenco = nullptr;
    QList<TRiepilogoPagamenti_Item> FRP_Array;
    std::function<void(int32_t)> FOnSelect;
    bool FLV_ClickInCorso = false;
    qreal FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 0;
};
