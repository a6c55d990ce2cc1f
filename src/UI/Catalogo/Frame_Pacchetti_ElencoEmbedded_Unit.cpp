/*
 * Shows packages as list rows and turns a tap on one into a package id. Aggiorna and
 * AggiornaDaElenco set the packages, their order and the purchase, then Rebuild makes the view
 * models and one list row for each. A row's tag holds its view model id, which PacchettoIdDi
 * follows back to a package, so rows and FVMList must come from the same Rebuild. A tap arrives in
 * steps: the press stores its height, the release tests the "SPIEGA" button, and the click relies
 * on both. The package pointers are borrowed and must stay alive while listed.
 */
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"

#include <QFileInfo>
#include <QImageReader>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/QBX_ListView_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Scheda/Pacchetti_ViewModel_Factory_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Pacchetti_ElencoEmbedded_Unit_detail {
const QString kSpiega = u"spiega"_s;
const QString kBtnSpiega = u"btnSpiega"_s;
const QString kPrezzo = u"lit_prezzo"_s;
const QString kDtl2 = u"lit_dtl2"_s;

// A colour of 0 counts as "no colour" and gives a light grey square. Any other value is read as
// ARGB, alpha included, so 0x00FF0000 would come out fully transparent, not red.
QImage Quadrato(uint32_t a_colore) {
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor::fromRgba(a_colore ? a_colore : 0xFFC0C0C0));
    return img;
}
}  // namespace Frame_Pacchetti_ElencoEmbedded_Unit_detail

namespace PEE_D = Frame_Pacchetti_ElencoEmbedded_Unit_detail;

TFrame_Pacchetti_ElencoEmbedded::TFrame_Pacchetti_ElencoEmbedded(QWidget* a_owner)
    : QWidget(a_owner),
      FPacchettiArray_UltimoOrdinamento(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato) {
    setObjectName(u"Frame_Pacchetti_ElencoEmbedded"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FLv = new TQBX_ListView(this);
    FLv->setObjectName(u"lvElenco"_s);
    FLv->SetSearchVisible(true);
    FLv->SetItemHeight(90);
    FLv->SetImageSize(QSizeF(64, 56));
    root->addWidget(FLv);
    // ItemClick carries only the row, so the height of the press is kept here for the test in
    // lvElencoItemClick.
    connect(FLv, &TQBX_ListView::MouseDown, this, [this](QPointF a_p) { FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = a_p.y(); });
    connect(FLv, &TQBX_ListView::MouseUp, this, [this](QPointF a_p) {
        // A release on a row's "SPIEGA" button is the button's, not a choice.
        const QPoint vp = FLv->viewport()->mapFrom(FLv, a_p.toPoint());
        // indexAt expects viewport coordinates, and DrawnRect is compared with the same mapped
        // point. Using a_p directly would be off by whatever lies between the widget's corner and
        // its viewport.
        const QModelIndex idx = FLv->indexAt(vp);
        TQBX_ListViewItem* item = idx.isValid() ? FLv->Item(idx.row()) : nullptr;
        // The row's other texts may lie over the button: the button itself is asked.
        const TQBX_ListItemText* t = item ? item->FindDrawable(PEE_D::kBtnSpiega) : nullptr;
        // Worked out afresh at each release, so a flag left set by a release that brought no click
        // is not carried over to the next tap.
        FPremutoSpiega = t && t->Visible && t->IsButton && t->DrawnRect.contains(QPointF(vp));
        if (FPremutoSpiega) TUIExceptionGuard::Esegui(u"Pacchetti_ElencoEmbedded.Spiega"_s, [&] { lvElencoButtonClick(item); });
    });
    connect(FLv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        // Relies on MouseUp having come before ItemClick. The button's action has already run
        // there, so this click is swallowed once and the flag is cleared.
        if (FPremutoSpiega) {
            FPremutoSpiega = false;
            return;
        }
        TUIExceptionGuard::Esegui(u"Pacchetti_ElencoEmbedded.ItemClick"_s,
                                  [&] { lvElencoItemClick(a_item, FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY); });
    });
}

TFrame_Pacchetti_ElencoEmbedded::~TFrame_Pacchetti_ElencoEmbedded() { FOnItemClick = nullptr; }

// Drops the borrowed pointers and the callback, then leaves the parent. From here on the parent's
// destructor no longer deletes this widget, so whoever called this has to.
void TFrame_Pacchetti_ElencoEmbedded::PrimaDiChiamareFree() {
    FPacchettiArray.clear();
    FModelli_Weak = nullptr;
    FVMList.reset();
    FPurchase.reset();
    FOnItemClick = nullptr;
    setParent(nullptr);
}

// The purchase is cloned, so pricing never touches the caller's object, which may go away after
// the call. A null purchase is accepted and gives rows without the "SPIEGA" button. Sorting works
// on the member list, so the caller's list keeps its own order.
void TFrame_Pacchetti_ElencoEmbedded::Aggiorna(const TPOS_Acquisto* a_purchase, int32_t a_rowNum, const QList<TPacchetto*>& a_packages,
                                               TElencoDi_Pacchetto_OrderBy_Enum a_orderBy) {
    FPurchase = a_purchase ? a_purchase->DeepClone() : nullptr;
    FPurchase_RowNum = a_rowNum;
    FModelli_Weak = nullptr;
    FPacchettiArray = a_packages;
    TElencoDi_Pacchetto::Internal_SortArray(FPacchettiArray, a_orderBy);
    FPacchettiArray_UltimoOrdinamento = a_orderBy;
    Rebuild();
}

// Forgets any earlier purchase first, otherwise Rebuild would go on pricing for it. A null list
// leaves the view empty.
void TFrame_Pacchetti_ElencoEmbedded::AggiornaDaElenco(const TElencoDi_Pacchetto* a_list) {
    FPurchase.reset();
    FPurchase_RowNum = 0;
    FModelli_Weak = a_list;
    FPacchettiArray.clear();
    if (a_list) {
        FPacchettiArray = a_list->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ);
        FPacchettiArray_UltimoOrdinamento = TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ;
    }
    Rebuild();
}

void TFrame_Pacchetti_ElencoEmbedded::ClearView() {
    FLv->Items()->Clear();
    FPacchettiArray.clear();
    FPacchettiArray_UltimoOrdinamento = TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato;
}

void TFrame_Pacchetti_ElencoEmbedded::MostraPrimaRiga() { FLv->scrollToTop(); }

// The choice is also remembered in FTriangolo, because Rebuild makes new rows and sets their
// accessory again from it.
void TFrame_Pacchetti_ElencoEmbedded::MostraTriangoloADestra(bool a_show) {
    FTriangolo = a_show;
    for (int i = 0; i < FLv->Count(); ++i) FLv->Item(i)->SetAccessoryVisible(a_show);
}

void TFrame_Pacchetti_ElencoEmbedded::NascondiSearchBox() { FLv->SetSearchVisible(false); }

void TFrame_Pacchetti_ElencoEmbedded::Rebuild() {
    FVMList.reset();
    TPacchetti_ViewModel_Factory factory(FPurchase.get(), FPurchase_RowNum);
    FVMList = factory.ModelArray_to_ViewModelList(FPacchettiArray);
    // The button needs both a purchase and an insertion number above 0. After AggiornaDaElenco the
    // number is 0, so no row gets one.
    const bool conPrezzo = FPurchase && FPurchase_RowNum > 0;
    const bool inPrenotazione = FUsatoIn_AggiungiPrenotazione_Popup;
    FLv->Items()->Clear();
    FLv->BeginUpdate();
    for (TListView_Row_ViewModel_Base* base : FVMList->ToArray()) {
        auto* row = static_cast<TPacchetto_ViewModel*>(base);
        TQBX_ListViewItem* item = FLv->Items()->Add();
        item->BeginUpdate();
        item->SetTag(row->ViewModelId());
        item->SetText(row->Text());
        // Outside the booking step the detail shows only FDetail_Permanenza, on a single line. In
        // the booking step it is the view model's full detail, which may wrap.
        item->SetDetail(inPrenotazione ? row->Detail() : row->FDetail_Permanenza);
        item->TextObject().WordWrap = inPrenotazione;
        item->SetAccessory(TQBX_ListItemAccessory::More);
        item->SetAccessoryVisible(!inPrenotazione && FTriangolo);
        item->SetImageSize(QSizeF(64, 56));
        if (TQBX_ListItemText* d2 = item->AddTextDrawable(PEE_D::kDtl2)) d2->Text = row->FDetail_Posizione + u"     "_s + row->FDetail_Persone;
        if (TQBX_ListItemText* pr = item->AddTextDrawable(PEE_D::kPrezzo)) {
            pr->Text = row->FPrezzoAsDisplaText;
            pr->Align = Qt::AlignTrailing | Qt::AlignVCenter;
            pr->Width = 80;
            pr->OffsetX = -10;
            pr->Bold = true;
            pr->Color = 0xFF00BFFF;
        }
        if (conPrezzo) {
            TQBX_ListItemText* b = item->AddTextDrawable(PEE_D::kBtnSpiega);
            b->IsButton = true;
            b->TagString = PEE_D::kSpiega;
            b->Text = u"SPIEGA"_s;
            b->Align = Qt::AlignTrailing | Qt::AlignVCenter;
            b->Width = 80;
            b->Height = 32;
            b->OffsetX = -10;
            b->Color = 0xFF1E90FF;
            b->TintColor = 0xFFE0F0FF;
            b->PressedColor = 0xFF87CEEB;
        }
        // The picture of its file when there is one, else a square of the package's colour.
        QImage img;
        // Sources are tried in order: the image file, the view model's bitmap, the coloured
        // square. A missing or unreadable file leaves img null, so the next source gets its turn.
        // The square is only for rows with no image name.
        if (!row->ImageName().isEmpty()) {
            const QString path = TQBX_PathHelper::RisolviPercorso(row->ImageName());
            if (QFileInfo::exists(path)) img = QImageReader(path).read();
        }
        if (img.isNull() && row->BitmapWeak()) img = *row->BitmapWeak();
        if (img.isNull() && row->ImageName().isEmpty()) img = PEE_D::Quadrato(row->Color());
        if (!img.isNull()) item->SetBitmap(img);
        item->EndUpdate();
    }
    FLv->EndUpdate();
}

// Goes from tag to view model to model id, then looks for that id among the listed packages and,
// failing that, in the source list. The id comes back only if a package still carries it; a null
// item, an unknown tag or a vanished package gives "".
QString TFrame_Pacchetti_ElencoEmbedded::PacchettoIdDi(const TQBX_ListViewItem* a_item) const {
    if (!a_item || !FVMList) return QString();
    const TListView_Row_ViewModel_Base* row = FVMList->Find_ByViewModelId(int32_t(a_item->Tag()));
    if (!row) return QString();
    for (const TPacchetto* p : FPacchettiArray)
        if (p && p->GetModelId() == row->ModelId()) return p->GetModelId();
    if (FModelli_Weak)
        if (const TPacchetto* p = FModelli_Weak->Find(row->ModelId())) return p->GetModelId();
    return QString();
}

QStringList TFrame_Pacchetti_ElencoEmbedded::IdsVisibili() const {
    QStringList ids;
    // The search box hides rows without removing them, so Count still includes them and each row
    // has to be asked.
    for (int i = 0; i < FLv->Count(); ++i)
        if (!FLv->isRowHidden(i)) ids << PacchettoIdDi(FLv->Item(i));
    return ids;
}

QString TFrame_Pacchetti_ElencoEmbedded::DettaglioTesto(const QString& a_pacchettoId) const {
    for (int i = 0; i < FLv->Count(); ++i) {
        TQBX_ListViewItem* item = FLv->Item(i);
        if (PacchettoIdDi(item) == a_pacchettoId) return item->Detail();
    }
    return QString();
}

void TFrame_Pacchetti_ElencoEmbedded::lvElencoItemClick(TQBX_ListViewItem* a_item, qreal a_mouseDownY) {
    if (!a_item || a_item->IsHeaderOrFooter()) return;
    // A press outside the row, such as on the empty space below the last one, clears the selection
    // and reports nothing.
    if (!ListView_IsClickInsideItem(FLv, a_item, a_mouseDownY)) {
        FLv->SetItemIndex(-1);
        return;
    }
    if (!FOnItemClick) return;
    const QString id = PacchettoIdDi(a_item);
    // An empty id must not reach the callback, where it stands for the "SPIEGA" button; a row that
    // leads to no package is therefore an error.
    if (id.isEmpty()) throw Exception(u"Error Message"_s);
    FOnItemClick(this, id);
}

void TFrame_Pacchetti_ElencoEmbedded::lvElencoButtonClick(TQBX_ListViewItem* a_item) {
    if (!a_item) return;
    FLv->SetItemIndex(-1);
    const TListView_Row_ViewModel_Base* row = FVMList ? FVMList->Find_ByViewModelId(int32_t(a_item->Tag())) : nullptr;
    if (!row) return;
    // The text is copied before the delay, since a Rebuild within those 20 ms would destroy the
    // view model that row points to.
    const QString spiegazione = row->TestoAllineatoADestra();
    TTimerOneShot::Start(20, this, [this, spiegazione] {
        // The host hears of the button first, through an empty id, and the message is shown after
        // it returns. FOnItemClick is tested when the timer fires because it may have been cleared
        // meanwhile.
        if (FOnItemClick) FOnItemClick(this, QString());
        if (auto d = TDialogService::Get()) d->MostraMessaggio(spiegazione);
    });
}
