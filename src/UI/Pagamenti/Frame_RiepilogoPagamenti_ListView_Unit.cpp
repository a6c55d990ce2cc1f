/*
 * Turns payment summary items into list rows and reports the tapped day to the owner. Aggiorna
 * copies the items and RebuildList recreates all rows from that copy, adding month headers on the
 * way. Each row's tag ties it to its item, and the click handler relies on it to tell days from
 * headers. A tap passes through two signals, the press that records its height and the item click
 * that uses it, and then through a short timer before FOnSelect is called.
 */
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_ListView_Unit.h"

#include <QStringList>
#include <QVBoxLayout>

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_RiepilogoPagamenti_ListView_Unit_detail {
const QString kPrezzo = u"lit_prezzo"_s;
const QString kDtl2 = u"lit_dtl2"_s;
constexpr int kItemClickDelayMs = 120;
}  // namespace Frame_RiepilogoPagamenti_ListView_Unit_detail

namespace RPLV_D = Frame_RiepilogoPagamenti_ListView_Unit_detail;

TFrame_RiepilogoPagamenti_ListView::TFrame_RiepilogoPagamenti_ListView(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_RiepilogoPagamenti_ListView"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    lvElenco = new TQBX_ListView(this);
    lvElenco->setObjectName(u"lvElenco"_s);
    lvElenco->SetItemHeight(64);
    root->addWidget(lvElenco);
    // ItemClick brings the item but not the position, so the height of the press is kept here for
    // lvElencoItemClick to check.
    connect(lvElenco, &TQBX_ListView::MouseDown, this,
            [this](QPointF a_p) { FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = a_p.y(); });
    connect(lvElenco, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        TUIExceptionGuard::Esegui(u"RiepilogoPagamenti_ListView.ItemClick"_s, [&] { lvElencoItemClick(a_item); });
    });
}

TFrame_RiepilogoPagamenti_ListView::~TFrame_RiepilogoPagamenti_ListView() { FOnSelect = nullptr; }

void TFrame_RiepilogoPagamenti_ListView::PrimaDiChiamareFree() {
    FOnSelect = nullptr;
    setParent(nullptr);
}

void TFrame_RiepilogoPagamenti_ListView::Aggiorna(const QList<TRiepilogoPagamenti_Item*>& a_items) {
    FRP_Array.clear();
    // Null entries are skipped. Since the items are copied by value, the list doesn't depend on
    // the caller's objects afterwards.
    for (const TRiepilogoPagamenti_Item* item : a_items)
        if (item) FRP_Array.append(*item);
    RebuildList();
}

void TFrame_RiepilogoPagamenti_ListView::Clear() {
    FRP_Array.clear();
    lvElenco->Items()->Clear();
}

void TFrame_RiepilogoPagamenti_ListView::DeselezionaRiga() { lvElenco->SetItemIndex(-1); }

QString TFrame_RiepilogoPagamenti_ListView::ItemText(const TRiepilogoPagamenti_Item& a_item) {
    return DateToStr(a_item.Date) + u' ' + Format(u"Pagamenti: %d"_s, {a_item.OperationCount}) + u' ' +
           Format(u"%m"_s, {a_item.Pos}) + u' ' + Format(u"%m"_s, {a_item.Neg}) + u' ';
}

QString TFrame_RiepilogoPagamenti_ListView::GroupsText(const TRiepilogoPagamenti_Item& a_item) {
    QStringList parts;
    // The loop needs the group values to run from 0 without gaps and rp_gpg_59gg_up to be the
    // last; a group added after it would be left out of the text.
    for (int g = 0; g <= int(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum::rp_gpg_59gg_up); ++g) {
        const auto group = TRiepilogoPagamenti_Gruppo_PerGiorni_Enum(g);
        const Currency sum = a_item.FGruppiPerGGPermanenza.GetSumPagamenti(group);
        // Groups with a zero sum are left out, so a day with two filled groups gives two parts
        // joined by a comma, and a day with none gives an empty text.
        if (sum != Currency())
            parts << TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::ToDisplayText(group) + u": "_s + Format(u"%m"_s, {sum});
    }
    return parts.join(u", "_s);
}

void TFrame_RiepilogoPagamenti_ListView::RebuildList() {
    lvElenco->BeginUpdate();
    lvElenco->Items()->Clear();
    // The grouper is local, so no month is remembered from an earlier rebuild. It receives the
    // dates in the order of FRP_Array, which is the order the caller gave.
    TRaggruppaPer_Mese grouper;
    for (const TRiepilogoPagamenti_Item& item : FRP_Array) {
        QString month;
        if (grouper.CreaGruppo(item.Date, month)) {
            TQBX_ListViewItem* header = lvElenco->Items()->Add();
            header->BeginUpdate();
            header->SetPurpose(TQBX_ListItemPurpose::Header);
            // A negative tag marks the row as no day: lvElencoItemClick ignores tags of 0 or less.
            header->SetTag(-1);
            header->SetText(month);
            lvElencoUpdateObjects(header);
            header->EndUpdate();
        }
        TQBX_ListViewItem* row = lvElenco->Items()->Add();
        row->BeginUpdate();
        ItemFill(row, item);
        lvElencoUpdateObjects(row);
        row->EndUpdate();
    }
    lvElenco->EndUpdate();
}

void TFrame_RiepilogoPagamenti_ListView::ItemFill(TQBX_ListViewItem* a_lvi, const TRiepilogoPagamenti_Item& a_item) {
    // The id must be above 0 for the row to react to a tap.
    a_lvi->SetTag(a_item.FViewModelId);
    a_lvi->SetText(ItemText(a_item));
    a_lvi->SetDetail(GroupsText(a_item));
}

void TFrame_RiepilogoPagamenti_ListView::lvElencoUpdateObjects(TQBX_ListViewItem* a_lvi) {
    if (a_lvi->IsHeaderOrFooter()) {
        a_lvi->TextObject().Bold = true;
        return;
    }
    // The drawables are looked up by name before being added, so calling this again for the same
    // row doesn't add them twice.
    if (!a_lvi->FindDrawable(RPLV_D::kPrezzo)) {
        TQBX_ListItemText* price = a_lvi->AddTextDrawable(RPLV_D::kPrezzo);
        price->Width = 80;
        price->Align = Qt::AlignTrailing | Qt::AlignVCenter;
        price->Color = 0xFF00008B;
    }
    if (!a_lvi->FindDrawable(RPLV_D::kDtl2)) {
        TQBX_ListItemText* detail = a_lvi->AddTextDrawable(RPLV_D::kDtl2);
        detail->Color = 0xFF000000;
        detail->Align = Qt::AlignLeading | Qt::AlignBottom;
    }
}

void TFrame_RiepilogoPagamenti_ListView::lvElencoItemClick(TQBX_ListViewItem* a_lvi) {
    if (!a_lvi) return;
    // The list can report a click for a press that fell outside the item, in the empty area; the
    // recorded height tells the two apart.
    if (!ListView_IsClickInsideItem(lvElenco, a_lvi, FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY)) {
        DeselezionaRiga();
        return;
    }
    // While a tap waits for its timer, further taps are dropped, so two quick taps on days produce
    // one call.
    if (FLV_ClickInCorso || a_lvi->Tag() <= 0) return;
    FLV_ClickInCorso = true;
    // The timer captures the id and not the row, because a rebuild during the delay would delete
    // the row.
    const auto id = int32_t(a_lvi->Tag());
    TTimerOneShot::Start(RPLV_D::kItemClickDelayMs, this, [this, id] {
        // The flag is lowered before the callback, so an exception in FOnSelect can't leave the
        // list deaf to later taps.
        FLV_ClickInCorso = false;
        TUIExceptionGuard::Esegui(u"RiepilogoPagamenti_ListView.OnSelect"_s, [&] {
            if (FOnSelect) FOnSelect(id);
        });
    });
}
