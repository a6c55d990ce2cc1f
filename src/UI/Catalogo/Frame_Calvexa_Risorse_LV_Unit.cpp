/*
 * Keeps the chosen resources in an owned vector of rows and redraws a list widget from that
 * vector, so the vector is the truth and the list items are throwaway views. A row and its item
 * are tied only by the row's view-model id, stored as the item's tag. Changes of order or
 * membership go through the vector and then rebuild the whole list, while a quantity change
 * rewrites just one item's text. A rebuild destroys the items, so the pointer to the tapped item
 * is dropped first, and delayed work carries ids instead of item pointers.
 */
#include "UI/Catalogo/Frame_Calvexa_Risorse_LV_Unit.h"

#include <QCollator>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Calvexa_Risorse_LV_Unit_detail {

// Counts the frames created so far, so that each instance gets its own object name.
std::atomic<int> g_numero{0};

QToolButton* Pulsante(QWidget* a_parent, const QString& a_nome, const QString& a_testo) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setText(a_testo);
    b->setFixedSize(48, 36);
    b->setStyleSheet(u"QToolButton { font-size: 18px; font-weight: bold; color: #1452A2; border: 1px solid #C8C8C8; border-radius: 4px;"
                     u" background: white; }"_s);
    return b;
}

// The buttons arrive with another parent and are moved under the new band, which from then on owns
// them. The label takes the free width, pushing the buttons to the right edge.
QWidget* Banda(QWidget* a_parent, const QString& a_testo, QList<QToolButton*> a_pulsanti) {
    auto* w = new QWidget(a_parent);
    w->setAttribute(Qt::WA_StyledBackground, true);
    w->setStyleSheet(u"background: white; border-radius: 6px;"_s);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(10, 6, 10, 6);
    auto* t = new QLabel(a_testo, w);
    // The band's style has no selector and so reaches its children too; the label sets its own
    // background to override the white one.
    t->setStyleSheet(u"color: #303030; font-size: 14px; background: transparent;"_s);
    l->addWidget(t, 1);
    for (QToolButton* b : a_pulsanti) {
        b->setParent(w);
        l->addWidget(b);
    }
    return w;
}

}  // namespace Frame_Calvexa_Risorse_LV_Unit_detail

TFrame_Calvexa_Risorse_LV::TFrame_Calvexa_Risorse_LV(QWidget* AOwner) : QWidget(AOwner) {
    namespace D = Frame_Calvexa_Risorse_LV_Unit_detail;
    // The increment comes first, so the first frame is named with the suffix 1.
    setObjectName(u"Frame_Calvexa_Risorse_LV_%1"_s.arg(++D::g_numero));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lblIstruzioni = new QLabel(u"Tocca il rigo per modificare la quantità o eliminare."_s, this);
    lblIstruzioni->setObjectName(u"lblIstruzioni"_s);
    lblIstruzioni->setStyleSheet(u"background: #FFF8DC; color: #404040; font-size: 13px; padding: 6px 10px;"_s);
    lay->addWidget(lblIstruzioni);
    lv = new TQBX_ListView(this);
    lv->setObjectName(u"lv"_s);
    lv->SetItemHeight(48);
    lv->SetImageSize(QSizeF(40, 40));
    lv->setAlternatingRowColors(true);
    lay->addWidget(lv, 1);

    // The menu is a child of the frame but is left out of its layout, so it floats over the list
    // and is placed by hand at each tap.
    PopupSelectedRow = new QFrame(this);
    PopupSelectedRow->setObjectName(u"PopupSelectedRow"_s);
    PopupSelectedRow->setFixedSize(273, 200);
    // The selector limits this dark background to the menu itself; without it the children would
    // inherit the style.
    PopupSelectedRow->setStyleSheet(u"#PopupSelectedRow { background: #303030; border-radius: 10px; }"_s);
    auto* pl = new QVBoxLayout(PopupSelectedRow);
    pl->setContentsMargins(10, 10, 10, 10);
    pl->setSpacing(8);
    auto* meno = D::Pulsante(PopupSelectedRow, u"sbtnPopupRow_Qty_Decrease"_s, u"−"_s);
    auto* piu = D::Pulsante(PopupSelectedRow, u"sbtnPopupRow_Qty_Increase"_s, u"+"_s);
    auto* su = D::Pulsante(PopupSelectedRow, u"SpeedButton1"_s, u"▲"_s);
    auto* giu = D::Pulsante(PopupSelectedRow, u"SpeedButton2"_s, u"▼"_s);
    pl->addWidget(D::Banda(PopupSelectedRow, u"Quantità"_s, {meno, piu}));
    pl->addWidget(D::Banda(PopupSelectedRow, u"Posizione"_s, {su, giu}));
    auto* rimuovi = new QToolButton(PopupSelectedRow);
    rimuovi->setObjectName(u"sbtn_Popup_SelectedRow_DeleteRow"_s);
    rimuovi->setText(u"Rimuovi"_s);
    rimuovi->setMinimumHeight(40);
    rimuovi->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rimuovi->setStyleSheet(u"QToolButton { background: #E53935; color: white; font-size: 15px; font-weight: bold; border: none;"
                           u" border-radius: 6px; }"_s);
    pl->addWidget(rimuovi);
    PopupSelectedRow->hide();

    // Wraps a click handler so that it runs inside the exception guard under the given name. The
    // name is captured as a bare pointer, so it must be a string literal or otherwise outlive the
    // connection.
    const auto guard = [this](const char* a_nome, void (TFrame_Calvexa_Risorse_LV::*a_fn)()) {
        return [this, a_nome, a_fn] { TUIExceptionGuard::Esegui(QString::fromLatin1(a_nome), [&] { (this->*a_fn)(); }); };
    };
    connect(meno, &QToolButton::clicked, this, guard("Risorse_LV.Meno", &TFrame_Calvexa_Risorse_LV::sbtnPopupRow_Qty_DecreaseClick));
    connect(piu, &QToolButton::clicked, this, guard("Risorse_LV.Piu", &TFrame_Calvexa_Risorse_LV::sbtnPopupRow_Qty_IncreaseClick));
    connect(su, &QToolButton::clicked, this, guard("Risorse_LV.Su", &TFrame_Calvexa_Risorse_LV::SpeedButton1Click));
    connect(giu, &QToolButton::clicked, this, guard("Risorse_LV.Giu", &TFrame_Calvexa_Risorse_LV::SpeedButton2Click));
    connect(rimuovi, &QToolButton::clicked, this,
            guard("Risorse_LV.Rimuovi", &TFrame_Calvexa_Risorse_LV::sbtn_Popup_SelectedRow_DeleteRowClick));
    connect(lv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        // The pointer position is read at the moment of the click and converted to frame
        // coordinates, the ones used to place the menu.
        const QPoint at = mapFromGlobal(QCursor::pos());
        TUIExceptionGuard::Esegui(u"Risorse_LV.Tap"_s, [&] { lvItemClickEx(a_item, at); });
    });
}

// Repeats the cleanup for an owner that did not call it beforehand; a second call returns at once.
TFrame_Calvexa_Risorse_LV::~TFrame_Calvexa_Risorse_LV() { PrimaDiChiamareFree(); }

QString TFrame_Calvexa_Risorse_LV::TestoRiga(const TPacchetto_Risorsa* a_row) {
    return Format(u"%d x  %s"_s, {a_row->Qta(), a_row->RisolviNome()});
}

// Empties the rows, the list and both id maps together, since a leftover in one would point to
// nothing in the others. The selected item is forgotten before the items go away.
void TFrame_Calvexa_Risorse_LV::Clear() {
    FSelected_Row_Weak = nullptr;
    PopupSelectedRow->hide();
    lv->BeginUpdate();
    lv->Items()->Clear();
    lv->EndUpdate();
    FRisorseNelPacchetto.clear();
    FDict_ViewModelId_ModelId.clear();
    FDict_ModelId_ViewModelId.clear();
}

// Builds a row without adding it to the frame: the caller owns it. An empty id, no loaded
// resources or an unknown id give null.
std::unique_ptr<TPacchetto_Risorsa> TFrame_Calvexa_Risorse_LV::RisorsaId_to_SelectedResourcesRowViewModel(const QString& a_resourceId) const {
    if (a_resourceId.isEmpty()) return nullptr;
    const TRisorse* risorse = TCalvexa::Instance().Risorse();
    const TRisorsa* r = risorse ? risorse->Find(a_resourceId) : nullptr;
    if (!r) return nullptr;
    auto row = std::make_unique<TPacchetto_Risorsa>();
    row->SetRisorsaId(a_resourceId);
    row->SetRisorsaNome(r->Nome());
    row->SetQta(1);
    // The new place is one past the highest in use, not the row count: places 1, 2 and 5 give 6,
    // and an empty list gives 1.
    int32_t max = 0;
    for (const auto& e : FRisorseNelPacchetto) max = std::max(max, e->PosizioneOrdinale());
    row->SetPosizioneOrdinale(max + 1);
    return row;
}

void TFrame_Calvexa_Risorse_LV::SelectedResources_AddRow_Select(const QString& a_resourceId) {
    std::unique_ptr<TPacchetto_Risorsa> row = RisorsaId_to_SelectedResourcesRowViewModel(a_resourceId);
    if (!row) return;
    FRisorseNelPacchetto.push_back(std::move(row));
    // The list must be rebuilt before scrolling, because the scroll looks for an item that exists
    // only after the rebuild.
    LVUpdate();
    (void)SelectedResources_ScrollTo_ResourceId(a_resourceId);
}

// The pointers are borrowed from the frame's rows and stay valid until the row is removed or the
// frame cleared. Rows with the same place are ordered by name, and with the same name too they
// keep their insertion order.
QList<TPacchetto_Risorsa*> TFrame_Calvexa_Risorse_LV::Ordinate() const {
    QList<TPacchetto_Risorsa*> out;
    for (const auto& e : FRisorseNelPacchetto) out << e.get();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(out.begin(), out.end(), [&](const TPacchetto_Risorsa* a, const TPacchetto_Risorsa* b) {
        if (a->PosizioneOrdinale() != b->PosizioneOrdinale()) return a->PosizioneOrdinale() < b->PosizioneOrdinale();
        return collator.compare(a->RisolviNome(), b->RisolviNome()) < 0;
    });
    return out;
}

// Rebuilds every item from the rows in sorted order, refilling both id maps along the way. Item
// pointers taken before this call must not be used after it.
void TFrame_Calvexa_Risorse_LV::LVUpdate() {
    FSelected_Row_Weak = nullptr;
    lv->BeginUpdate();
    try {
        lv->Items()->Clear();
        FDict_ViewModelId_ModelId.clear();
        FDict_ModelId_ViewModelId.clear();
        const TRisorse* risorse = TCalvexa::Instance().Risorse();
        for (TPacchetto_Risorsa* row : Ordinate()) {
            TQBX_ListViewItem* it = lv->Items()->Add();
            FDict_ViewModelId_ModelId.insert(row->ViewModelId(), row->RisorsaId());
            // If two rows hold the same resource, the later one in sorted order replaces the
            // earlier one here, whereas the other map keeps both.
            FDict_ModelId_ViewModelId.insert(row->RisorsaId(), row->ViewModelId());
            // The tag is the only link from an item back to its row; every lookup from the screen
            // relies on it.
            it->SetTag(row->ViewModelId());
            it->SetText(TestoRiga(row));
            const TRisorsa* r = risorse ? risorse->Find(row->RisorsaId()) : nullptr;
            const QString file = r ? r->RisolviImageName() : QString();
            // The image stays null when the resource or its file is missing, and the item is still
            // added with its text.
            QImage img;
            if (!file.isEmpty() && QFileInfo::exists(file)) img.load(file);
            it->SetBitmap(img);
        }
    } catch (...) {
        // Closes the update begun above before passing the exception on, so the begin and end
        // calls stay paired.
        lv->EndUpdate();
        throw;
    }
    lv->EndUpdate();
}

// Returns the first match in insertion order, or null; with duplicate resources the later rows are
// reached only by view-model id.
TPacchetto_Risorsa* TFrame_Calvexa_Risorse_LV::FindRowViewModel_byModelId(const QString& a_modelId) const {
    for (const auto& e : FRisorseNelPacchetto)
        if (e->RisorsaId() == a_modelId) return e.get();
    return nullptr;
}

TPacchetto_Risorsa* TFrame_Calvexa_Risorse_LV::FindRowViewModel_byViewModelId(int32_t a_viewModelId) const {
    for (const auto& e : FRisorseNelPacchetto)
        if (e->ViewModelId() == a_viewModelId) return e.get();
    return nullptr;
}

TQBX_ListViewItem* TFrame_Calvexa_Risorse_LV::FindRow_byViewModelId(int32_t a_viewModelId) const {
    for (int i = 0; i < lv->Count(); ++i)
        if (lv->Item(i)->Tag() == a_viewModelId) return lv->Item(i);
    return nullptr;
}

// Goes from resource to row and then from row to item, so it needs the list to have been rebuilt
// since the row was added.
TQBX_ListViewItem* TFrame_Calvexa_Risorse_LV::FindRow_byModelId(const QString& a_modelId) const {
    const TPacchetto_Risorsa* row = FindRowViewModel_byModelId(a_modelId);
    return row ? FindRow_byViewModelId(row->ViewModelId()) : nullptr;
}

// Returns false when the resource has no row on screen, which lets callers use it to test for an
// existing row.
bool TFrame_Calvexa_Risorse_LV::SelectedResources_ScrollTo_ResourceId(const QString& a_resourceId) {
    if (a_resourceId.isEmpty()) return false;
    TQBX_ListViewItem* it = FindRow_byModelId(a_resourceId);
    if (!it) return false;
    const int index = it->Index();
    lv->ScrollTo(index);
    lv->SetItemIndex(index);
    // The selection is only a short highlight. It is removed after the delay only if the same
    // index is still selected, so a selection moved elsewhere meanwhile is left alone.
    TTimerOneShot::Start(kDeselezionaDopoMs, this, [this, index] {
        if (lv->ItemIndex() == index) lv->SetItemIndex(-1);
    });
    return true;
}

// Gives the rows places 1, 2, 3 and so on, following the items on screen.
void TFrame_Calvexa_Risorse_LV::RinumeraDaSchermo() {
    int32_t pos = 0;
    for (int i = 0; i < lv->Count(); ++i) {
        TQBX_ListViewItem* it = lv->Item(i);
        if (it->IsHeaderOrFooter()) continue;
        // The number advances only when a row is found, so headers, footers and items whose row is
        // already erased leave no gap.
        if (TPacchetto_Risorsa* row = FindRowViewModel_byViewModelId(int32_t(it->Tag()))) row->SetPosizioneOrdinale(++pos);
    }
}

// Not a pure read: the places stored in the rows are rewritten before sorting.
QList<TPacchetto_Risorsa*> TFrame_Calvexa_Risorse_LV::GetModel_SortedByOrdinalPosition() {
    RinumeraDaSchermo();
    return Ordinate();
}

void TFrame_Calvexa_Risorse_LV::Set_Quantity_Diff(const QString& a_resourceId, int32_t a_diff) {
    TPacchetto_Risorsa* row = FindRowViewModel_byModelId(a_resourceId);
    if (!row) return;
    int32_t q = row->Qta() + a_diff;
    // The lowest quantity is 1, so minus on a quantity of 1 gives 0, returns to 1 and changes
    // nothing; removal has its own button.
    if (q <= 0) q = 1;
    // With the default limit, 999 plus 1 is brought back to 999. A limit of zero or less turns the
    // cap off.
    if (FMaxQuantity > 0 && q > FMaxQuantity) q = FMaxQuantity;
    if (q == row->Qta()) return;
    row->SetQta(q);
    // Only the text is replaced, so the item survives and the open menu can be used again for the
    // same row.
    if (TQBX_ListViewItem* it = FindRow_byViewModelId(row->ViewModelId())) it->SetText(TestoRiga(row));
}

// --- the menu of a row ---

bool TFrame_Calvexa_Risorse_LV::PopupAperto() const { return PopupSelectedRow->isVisible(); }

void TFrame_Calvexa_Risorse_LV::lvItemClickEx(TQBX_ListViewItem* a_item, const QPoint& a_at) {
    if (!a_item || a_item->Index() < 0) return;
    FSelected_Row_Weak = a_item;
    // The menu opens on a later pass of the event loop, after the click has been handled.
    QMetaObject::invokeMethod(
        this,
        [this, a_at] {
            // The selection may have been dropped by a rebuild or a clear between the tap and this
            // call; the menu then stays closed.
            if (!FSelected_Row_Weak) return;
            // Centres the menu on the tap and keeps it inside the frame: in a frame 400 wide, a
            // tap at 350 asks for 214 and gets 127. The inner maximum keeps the upper bound from
            // going below zero in a frame narrower than the menu, which std::clamp does not allow.
            const int x = std::clamp(a_at.x() - PopupSelectedRow->width() / 2, 0, std::max(0, width() - PopupSelectedRow->width()));
            const int y = std::clamp(a_at.y(), 0, std::max(0, height() - PopupSelectedRow->height()));
            PopupSelectedRow->move(x, y);
            PopupSelectedRow->raise();
            PopupSelectedRow->show();
        },
        Qt::QueuedConnection);
}

void TFrame_Calvexa_Risorse_LV::PopupSelectedRowClosePopup() {
    PopupSelectedRow->hide();
    FSelected_Row_Weak = nullptr;
}

void TFrame_Calvexa_Risorse_LV::sbtnPopupRow_Qty_DecreaseClick() {
    if (!FSelected_Row_Weak) return;
    // The resource id is resolved now, so the queued change does not depend on the item still
    // being selected.
    const QString id = ViewModelId_to_ModelId(int32_t(FSelected_Row_Weak->Tag()));
    QMetaObject::invokeMethod(this, [this, id] { Set_Quantity_Diff(id, -1); }, Qt::QueuedConnection);
}

void TFrame_Calvexa_Risorse_LV::sbtnPopupRow_Qty_IncreaseClick() {
    if (!FSelected_Row_Weak) return;
    const QString id = ViewModelId_to_ModelId(int32_t(FSelected_Row_Weak->Tag()));
    QMetaObject::invokeMethod(this, [this, id] { Set_Quantity_Diff(id, +1); }, Qt::QueuedConnection);
}

void TFrame_Calvexa_Risorse_LV::SpeedButton1Click() { Sposta(-1); }
void TFrame_Calvexa_Risorse_LV::SpeedButton2Click() { Sposta(+1); }

// Moves the selected row by swapping places with its neighbour, in two delayed steps: first the
// swap and the closing of the menu, then the redraw. Further moves are ignored until both are
// done.
void TFrame_Calvexa_Risorse_LV::Sposta(int32_t a_delta) {
    if (!FSelected_Row_Weak || FCmdInCorso) return;
    const int32_t vmId = int32_t(FSelected_Row_Weak->Tag());
    FCmdInCorso = true;
    TTimerOneShot::Start(kRitardoSpostaMs, this, [this, vmId, a_delta] {
        // Tells whether the redraw was scheduled, and so which of the two timers must release the
        // busy flag.
        bool attesa = false;
        TUIExceptionGuard::Esegui(u"Risorse_LV.Sposta"_s, [&] {
            TPacchetto_Risorsa* row = FindRowViewModel_byViewModelId(vmId);
            // The row may have been removed during the delay, and a row at place 1 cannot go up.
            if (!row || (a_delta < 0 && row->PosizioneOrdinale() < 2)) return;
            TPacchetto_Risorsa* altro = nullptr;
            // The neighbour is the row at exactly the next place, so this relies on places without
            // gaps. Moving place 3 up looks for place 2 and swaps the two; the last row moving
            // down finds none and stays.
            for (const auto& e : FRisorseNelPacchetto)
                if (e->PosizioneOrdinale() == row->PosizioneOrdinale() + a_delta) altro = e.get();
            if (!altro) return;
            const int32_t p = row->PosizioneOrdinale();
            row->SetPosizioneOrdinale(altro->PosizioneOrdinale());
            altro->SetPosizioneOrdinale(p);
            const QString id = row->RisorsaId();
            attesa = true;
            TTimerOneShot::Start(kRitardoRidisegnoMs, this, [this, id] {
                TUIExceptionGuard::Esegui(u"Risorse_LV.Ridisegna"_s, [&] {
                    LVUpdate();
                    (void)SelectedResources_ScrollTo_ResourceId(id);
                });
                FCmdInCorso = false;
            });
        });
        // Nothing was swapped, so no redraw will come to release the flag.
        if (!attesa) FCmdInCorso = false;
        PopupSelectedRowClosePopup();
    });
}

void TFrame_Calvexa_Risorse_LV::sbtn_Popup_SelectedRow_DeleteRowClick() {
    if (!FSelected_Row_Weak) return;
    const int32_t vmId = int32_t(FSelected_Row_Weak->Tag());
    // The row is looked up again by id when the timer fires, as it may be gone by then.
    TTimerOneShot::Start(kRitardoSpostaMs, this, [this, vmId] {
        TUIExceptionGuard::Esegui(u"Risorse_LV.Rimuovi"_s, [&] {
            const auto it = std::find_if(FRisorseNelPacchetto.begin(), FRisorseNelPacchetto.end(),
                                         [vmId](const auto& e) { return e->ViewModelId() == vmId; });
            if (it == FRisorseNelPacchetto.end()) return;
            FRisorseNelPacchetto.erase(it);
            // Must come before the rebuild: the old items still show the order, and the erased
            // row's item is skipped. Removing place 2 from 1, 2, 3 leaves 1, 2; a gap would stop
            // later moves from finding their neighbour.
            RinumeraDaSchermo();
            LVUpdate();
        });
        // The menu closes even when the row was no longer there.
        PopupSelectedRowClosePopup();
    });
}

// Releases the rows and id maps once. The widgets are not touched here, since Qt deletes them as
// children of the frame.
void TFrame_Calvexa_Risorse_LV::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FSelected_Row_Weak = nullptr;
    FDict_ViewModelId_ModelId.clear();
    FDict_ModelId_ViewModelId.clear();
    FRisorseNelPacchetto.clear();
}
