/*
 * Shows the rows of a purchase as a scrolling list, with a header above each spot row, and reports
 * the operator's taps to the host through callbacks. AggiornaIlListView is the one way to refresh:
 * it brings the view models up to date from FRowModelList, rebuilds every list item from them,
 * then measures the content for the scroll shadows. A tap arrives in two steps, the position in
 * lvMouseDown and the item in lvItemClick, and the callback runs 60 ms later under the
 * FGestioneRigaInCorso guard. Items carry only numbers as tags, a header number or a view model
 * id, which are looked up when needed.
 */
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "Foundation/Format_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Cassa/POS_Documento_ElencoRighe_Testi_Unit.h"
#include "Modelli/Cassa/TAcquisti_RowViewModel_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kElencoRighe_AltezzaRiga = 66;
// Serves both as the height of a shadow and as the scroll distance over which it goes from
// invisible to full opacity.
constexpr int kElencoRighe_AltezzaOmbra = 40;

// A scroll shadow: its picture drawn with the opacity the scroll position gives.
class TElencoRighe_Ombra : public QWidget {
public:
    TElencoRighe_Ombra(QWidget* a_parent, QImage a_img) : QWidget(a_parent), FImg(std::move(a_img)) {
        // The shadows lie over the first and last 40 points of the list, so without this they
        // would swallow the taps on the rows below them.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setFixedHeight(kElencoRighe_AltezzaOmbra);
    }
    void SetOpacita(qreal a_value) {
        // Callers pass a plain ratio that may exceed 1, such as 120 / 40 = 3 far down the list; it
        // is cut to 1 here.
        a_value = std::clamp<qreal>(a_value, 0, 1);
        // Scrolling calls this at every step, so an unchanged opacity must not cause a repaint.
        if (a_value == FOpacita) return;
        FOpacita = a_value;
        update();
    }
    qreal Opacita() const { return FOpacita; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (FOpacita <= 0 || FImg.isNull()) return;
        QPainter p(this);
        p.setOpacity(FOpacita);
        // The picture is stretched to the whole widget, whatever its own size.
        p.drawImage(rect(), FImg);
    }

private:
    QImage FImg;
    qreal FOpacita = 0;
};

// The list's row binder: the kit's, with nothing added.
class TDocElencoRighe_LVH : public TListView_Row_ViewModel_Helper {
public:
    using TListView_Row_ViewModel_Helper::TListView_Row_ViewModel_Helper;
};

}  // namespace

TFrame_POS_Documento_ElencoRighe_v02feb2017::TFrame_POS_Documento_ElencoRighe_v02feb2017(QWidget* AOwner)
    : QWidget(AOwner), FRowsViewModel(std::make_unique<TAcquisti_RowsViewModel>()) {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    rTitle = new TKitRettangoloArrotondato(this);
    rTitle->SetFillColor(0xFF06326F);
    rTitle->setFixedHeight(36);
    auto* tl = new QHBoxLayout(rTitle);
    tl->setContentsMargins(20, 0, 8, 0);
    txtTitolo = new QLabel(rTitle);
    txtTitolo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtTitolo->setStyleSheet(u"color: white;"_s);
    tl->addWidget(txtTitolo);
    main->addWidget(rTitle);

    lyRighe2 = new QWidget(this);
    auto* lr = new QVBoxLayout(lyRighe2);
    lr->setContentsMargins(0, 0, 0, 0);
    lv = new TQBX_ListView(lyRighe2);
    lv->setFrameShape(QFrame::NoFrame);  // list coordinates are the rows' own: the 200-point rule
    lv->SetItemHeight(kElencoRighe_AltezzaRiga);
    lv->SetHeaderHeight(30);
    lr->addWidget(lv);
    main->addWidget(lyRighe2, 1);

    lyPhone_ToolbarBottom = new QWidget(this);
    lyPhone_ToolbarBottom->setFixedHeight(60);
    auto* tb = new QHBoxLayout(lyPhone_ToolbarBottom);
    CircleAdd = new TKitRettangoloArrotondato(lyPhone_ToolbarBottom);
    CircleAdd->setFixedSize(48, 48);
    // Half of the 48-point side, which turns the square into a circle.
    CircleAdd->SetRadius(24);
    CircleAdd->SetFillColor(0xFF1E88E5);
    auto* al = new QHBoxLayout(CircleAdd);
    al->setContentsMargins(0, 0, 0, 0);
    auto* plus = new QLabel(u"+"_s, CircleAdd);
    plus->setAlignment(Qt::AlignCenter);
    plus->setStyleSheet(u"color: white; font-size: 24pt; font-weight: bold;"_s);
    al->addWidget(plus);
    tb->addStretch(1);
    tb->addWidget(CircleAdd);
    main->addWidget(lyPhone_ToolbarBottom);
    lyPhone_ToolbarBottom->setVisible(false);
    lyPhone_ToolbarBottom->lower();

    const TFrame_Images2& imgs = TFrame_Images2::GetInstance();
    // Both shadows are children of lyRighe2 but stay out of its layout, since they must overlap
    // the list; AggiornaOmbre places them by hand.
    img_shadow_top = new TElencoRighe_Ombra(lyRighe2, imgs.Bitmap(u"img_shadow_top_500_80"_s));
    img_shadow_bottom = new TElencoRighe_Ombra(lyRighe2, imgs.Bitmap(u"img_shadow_bottom_500_80"_s));

    FListViewRowController = TListView_Row_ViewModel_Helper::Create<TDocElencoRighe_LVH>(lv);
    FListViewRowController->SetRowHeight_Default(kElencoRighe_AltezzaRiga);
    FUsaSchermoLargo = true;
    AggiornaTestoTitolo(u"Tocca per selezionare, a destra per modificare."_s);

    // The position has to be stored before ItemClick comes, because that signal brings only the
    // item and lvItemClick needs the x to tell which part of the row was tapped.
    QObject::connect(lv, &TQBX_ListView::MouseDown, this, [this](QPointF a_p) { lvMouseDown(a_p.x(), a_p.y()); });
    QObject::connect(lv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        (void)TUIExceptionGuard::Esegui(u"ElencoRighe"_s, [&] { lvItemClick(a_item); });
    });
    QObject::connect(lv->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { AggiornaOmbre(); });
    AggiornaOmbre();
}

TFrame_POS_Documento_ElencoRighe_v02feb2017::~TFrame_POS_Documento_ElencoRighe_v02feb2017() {
    PrimaDiChiamareFree();
}

// An empty text hides the whole title bar, and the layout gives its 36 points to the list.
void TFrame_POS_Documento_ElencoRighe_v02feb2017::AggiornaTestoTitolo(const QString& a_testo) {
    txtTitolo->setText(a_testo);
    rTitle->setVisible(!a_testo.isEmpty());
}

// Rebuilds the list from the purchase. Without a_mantieniPosizione the old scroll position is not
// put back. An exception from the refill is passed on to the caller after the list has been
// unlocked.
void TFrame_POS_Documento_ElencoRighe_v02feb2017::AggiornaIlListView(bool a_mantieniPosizione) {
    // A refresh also ends the tap in progress, so new taps are accepted at once; a callback
    // already waiting in RichiamaDopo still runs.
    FGestioneRigaInCorso = false;
    FLV_MouseDown_X = 0;
    FLV_MouseDown_Y = 0;
    const int scroll = lv->verticalScrollBar()->value();
    lv->BeginUpdate();
    try {
        lv->Items()->Clear();
        FLV_Content_Height = 0;
        TListView_UpdateObjects_Helper::ListViewHeader_RimuoviBordi(lv, 0xFF555555);
        FListViewRowController->SetImageHeight(40);
        lv->setProperty(TListView_StyleProps::SelectionText, QColor(Qt::black));
        // Must come before Riempi, which reads only the view models and never walks the purchase
        // itself.
        TPOS_DocEdit_RowViewModel_Factory::UpdateList(FRowModelList, FRowsViewModel.get());
        FIgnoraEventoListViewUpdateObjects = true;
        Riempi();
        FIgnoraEventoListViewUpdateObjects = false;
    } catch (...) {
        // BeginUpdate needs its EndUpdate on this path too, or the list would stay locked after a
        // failed refill.
        FIgnoraEventoListViewUpdateObjects = false;
        lv->EndUpdate();
        throw;
    }
    lv->EndUpdate();
    // Restored only after EndUpdate, when the new items are in place; the scroll bar itself limits
    // the value if the list has become shorter.
    if (a_mantieniPosizione) lv->verticalScrollBar()->setValue(scroll);
    FLV_Content_Height = ListView_TotalItemsHeight(lv);
    AggiornaOmbre();
}

void TFrame_POS_Documento_ElencoRighe_v02feb2017::Riempi() {
    lv->Items()->Clear();
    // Header tags are counted from the size of this map, so it is emptied together with the items.
    FDict_HeaderRowVmId_RowNumProgr.clear();
    for (const TAcquisti_RowViewModel* riga : FRowsViewModel->ToArray()) {
        if (!riga || riga->FIsDeleted) continue;
        // The header is added before its row so that it stands above it. Rows of other types get
        // no header and simply follow in the order of the view models.
        if (riga->FModelType == TModelTypes::Posto) Header_AggiungiORiusa(*riga);
        AggiungiRiga(*riga);
    }
    lv->viewport()->update();
}

// Finds the header already made for this insertion number or adds a new one. As Riempi starts from
// an empty list, a reuse happens only when two spot rows of the same fill share that number.
TQBX_ListViewItem* TFrame_POS_Documento_ElencoRighe_v02feb2017::Header_AggiungiORiusa(const TAcquisti_RowViewModel& a_riga) {
    TQBX_ListViewItem* item = nullptr;
    for (int i = 0; i < lv->Count() && !item; ++i) {
        TQBX_ListViewItem* it = lv->Item(i);
        if (!it->IsHeaderOrFooter()) continue;
        const auto f = FDict_HeaderRowVmId_RowNumProgr.constFind(int32_t(it->Tag()));
        if (f != FDict_HeaderRowVmId_RowNumProgr.constEnd() && f.value() == a_riga.FNumeroProgressivoDiInserimento)
            item = it;
    }
    if (!item) item = lv->Items()->Add();
    // Tags run 1, 2, 3 in the order of insertion. A reused header also takes a new one, and its
    // old entry stays in the map, so the size keeps growing and no tag is given twice.
    const int32_t tag = int32_t(FDict_HeaderRowVmId_RowNumProgr.size()) + 1;
    FDict_HeaderRowVmId_RowNumProgr.insert(tag, a_riga.FNumeroProgressivoDiInserimento);
    // A parent number of zero or less means that no spot is chosen, so no header is highlighted.
    const bool scelto = FPostoSelezionato_DallEsterno_Parent_NumProg > 0 &&
                        FPostoSelezionato_DallEsterno_Parent_NumProg == a_riga.FNumeroProgressivoDiInserimento;
    item->BeginUpdate();
    item->SetTag(tag);
    item->SetPurpose(TQBX_ListItemPurpose::Header);
    item->SetText(TPOS_Documento_ElencoRighe_Testi::TestoHeader(a_riga.FSOLO_IN_MEMORIA_PostoEsistenteDaEditare, scelto));
    StileHeader(item, scelto);
    item->EndUpdate();
    return item;
}

void TFrame_POS_Documento_ElencoRighe_v02feb2017::StileHeader(TQBX_ListViewItem* a_item, bool a_scelto) {
    TListView_UpdateObjects_Helper::ListViewHeader_SetTextColor(a_item, a_scelto ? 0xFFFFFF00 : 0xFFFFFFFF);
    TListView_UpdateObjects_Helper::ListViewHeader_SetBold(a_item, a_scelto);
    TListView_UpdateObjects_Helper::ListViewHeader_RemoveTextShadow(a_item);
}

// Builds one item in two passes: the row controller fills in the common parts from a temporary
// view model, then the tag, the price and the arrow are added on top.
void TFrame_POS_Documento_ElencoRighe_v02feb2017::AggiungiRiga(const TAcquisti_RowViewModel& a_riga) {
    // May be null when the purchase no longer holds the row; the text then comes from the view
    // model and a spot's price takes the colour of a price not set by hand.
    const TAcquisti_RowModel* modello = FRowModelList ? FRowModelList->Trova(a_riga.FViewModelId) : nullptr;
    TListView_Row_ViewModel_Base vm;
    vm.SetText(modello ? TPOS_Documento_ElencoRighe_Testi::TestoRiga(*modello) : a_riga.FText);
    vm.SetDetail(a_riga.FDataDaA.isEmpty() ? a_riga.FDetail : a_riga.FDataDaA);
    vm.SetImageName(a_riga.FImageName);
    vm.SetColor(a_riga.FColore);
    // Leaves 200 points of the list's width to the other parts: a list 500 wide gives the detail
    // 300, and one narrower than 200 gives 0 instead of a negative width.
    vm.SetDetailTextWidth(std::max(0, lv->width() - 200));
    TQBX_ListViewItem* item = lv->Items()->Add();
    FListViewRowController->UpdateRow(item, &vm);
    item->BeginUpdate();
    item->SetTag(a_riga.FViewModelId);
    item->TextObject().WordWrap = true;
    TListView_UpdateObjects_Helper::ListView_Accessory_SetVisible(item, false);
    const bool esistente = a_riga.FModelType == TModelTypes::Posto && a_riga.FSOLO_IN_MEMORIA_PostoEsistenteDaEditare;
    TQBX_ListItemText* prezzo = item->AddTextDrawable(u"aa"_s);
    // A spot that belongs to a booking being edited shows no price, though its text drawable is
    // still created.
    prezzo->Text = esistente ? QString() : a_riga.FPrezzo;
    prezzo->Bold = true;
    prezzo->FontSize = lv->font().pointSizeF() * 1.2;
    prezzo->Width = 120;
    prezzo->Height = kElencoRighe_AltezzaRiga - 12;
    prezzo->Align = Qt::AlignRight | Qt::AlignVCenter;
    prezzo->OffsetX = -22;  // left of the arrow
    uint32_t colore = 0xFF000000;
    // Spot prices are dark blue when set by hand and light blue otherwise; every other kind of row
    // keeps black.
    if (a_riga.FModelType == TModelTypes::Posto)
        colore = modello && modello->PrezzoManuale ? 0xFF00008B : 0xFFADD8E6;
    prezzo->Color = colore;
    TQBX_ListItemText* freccia = item->AddTextDrawable(u"freccia"_s);
    freccia->Text = u"\u25BD"_s;
    freccia->Width = 20;
    freccia->Align = Qt::AlignRight | Qt::AlignVCenter;
    freccia->Color = 0xFF90EE90;
    item->EndUpdate();
}

void TFrame_POS_Documento_ElencoRighe_v02feb2017::SetCellaId_PostoSelezionato_DallEsterno(const QString& a_cellaId,
                                                                                          int32_t a_parentNumProg,
                                                                                          int32_t a_parentViewModelId) {
    FCellaId_PostoSelezionato_DallEsterno = a_cellaId;
    FPostoSelezionato_DallEsterno_Parent_NumProg = a_parentNumProg;
    FPostoSelezionato_DallEsterno_Parent_ViewModelId = a_parentViewModelId;
    // The choice changes the text, colour and weight of the headers, which are set only while
    // filling, so the list is rebuilt at the same scroll position.
    AggiornaIlListView(true);
}

void TFrame_POS_Documento_ElencoRighe_v02feb2017::RendiVisibileRiga_VmId(int32_t a_viewModelId) {
    for (int i = 0; i < lv->Count(); ++i) {
        TQBX_ListViewItem* it = lv->Item(i);
        // Headers are skipped because their tags are small counters that could equal a row's view
        // model id.
        if (it->IsHeaderOrFooter() || it->Tag() != a_viewModelId) continue;
        lv->SetItemIndex(i);
        lv->ScrollTo(i);
        // The selection is only a short flash to draw the eye to the row. An id that is not in the
        // list leaves the selection and the scroll as they were.
        TTimerOneShot::Start(160, this, [this] { DeselezionaRiga(); });
        return;
    }
}

void TFrame_POS_Documento_ElencoRighe_v02feb2017::DeselezionaRiga() { lv->SetItemIndex(-1); }

// Detaches the purchase without deleting it. The callbacks and the spot chosen from outside are
// kept, so the next fill highlights that spot again if its number is present.
void TFrame_POS_Documento_ElencoRighe_v02feb2017::Clear() {
    FRowModelList = nullptr;
    FRowsViewModel->Clear();
    FDict_HeaderRowVmId_RowNumProgr.clear();
    lv->Items()->Clear();
    FLV_Content_Height = 0;
    FLV_MouseDown_X = 0;
    FLV_MouseDown_Y = 0;
    FGestioneRigaInCorso = false;
    AggiornaOmbre();
}

// Asks nothing, so any question to the operator belongs to the caller. Ids of zero or less are
// skipped, and the list is refreshed even if nothing was deleted.
void TFrame_POS_Documento_ElencoRighe_v02feb2017::Elimina_SenzaConferma(const QList<int32_t>& a_viewModelIds) {
    if (FRowModelList)
        for (int32_t id : a_viewModelIds)
            if (id > 0) (void)FRowModelList->Delete(id);
    AggiornaIlListView(true);
}

// Gives the display copy of the row; changes meant for the purchase belong in the row model, from
// which the next refresh updates this one.
TAcquisti_RowViewModel* TFrame_POS_Documento_ElencoRighe_v02feb2017::GetRowViewModel(int32_t a_viewModelId) const {
    return FRowsViewModel->Trova(a_viewModelId);
}

QList<int32_t> TFrame_POS_Documento_ElencoRighe_v02feb2017::GetCheckedItemsArray_Tag() const {
    if (!lv->EditMode()) return {};
    return FListViewRowController->GetCheckedItemsArray_Tag();
}

// Height the list would need to show everything without scrolling, plus 10 points. Items with no
// height of their own count as the default: three such rows at 66 give 198 + 10 = 208.
int32_t TFrame_POS_Documento_ElencoRighe_v02feb2017::LV_SumRowsHeight() const {
    int32_t somma = 0;
    const int predefinita = lv->ItemHeight() > 0 ? lv->ItemHeight() : kElencoRighe_AltezzaRiga;
    for (int i = 0; i < lv->Count(); ++i) {
        const int h = lv->Item(i)->Height();
        somma += h > 0 ? h : predefinita;
    }
    return somma + 10;
}

void TFrame_POS_Documento_ElencoRighe_v02feb2017::lvMouseDown(double a_x, double a_y) {
    FLV_MouseDown_X = a_x;
    FLV_MouseDown_Y = a_y;
}

// Lets the list finish its own click handling before the host acts, since the host may refill the
// list and so remove the tapped item. The caller must already have raised FGestioneRigaInCorso; it
// is lowered here.
void TFrame_POS_Documento_ElencoRighe_v02feb2017::RichiamaDopo(std::function<void()> a_proc) {
    TTimerOneShot::Start(60, this, [this, a_proc] {
        // The guard goes down also when the host's procedure raises.
        (void)TUIExceptionGuard::Esegui(u"ElencoRighe"_s, a_proc);
        FGestioneRigaInCorso = false;
    });
}

void TFrame_POS_Documento_ElencoRighe_v02feb2017::lvItemClick(TQBX_ListViewItem* a_item) {
    if (!a_item || FGestioneRigaInCorso) return;
    // From here every path must lower the guard again, either directly or through RichiamaDopo, or
    // the list would ignore all later taps until a refresh or a Clear.
    FGestioneRigaInCorso = true;
    if (a_item->IsHeaderOrFooter()) {
        const auto f = FDict_HeaderRowVmId_RowNumProgr.constFind(int32_t(a_item->Tag()));
        if (f == FDict_HeaderRowVmId_RowNumProgr.constEnd() || !FOnClickSuRowHeader) {
            FGestioneRigaInCorso = false;
            return;
        }
        const int32_t numProgr = f.value();
        // Captures the number and not the item, which may be gone after 60 ms. The callback is
        // tested again inside because PrimaDiChiamareFree may have dropped it in the meantime.
        RichiamaDopo([this, numProgr] {
            if (FOnClickSuRowHeader) FOnClickSuRowHeader(numProgr);
        });
        return;
    }
    const int64_t tag = a_item->Tag();
    TAcquisti_RowModel* riga = (tag > 0 && FRowModelList) ? FRowModelList->Trova(int32_t(tag)) : nullptr;
    // The row and the x of the last press decide the action. The first two cases use riga without
    // a null test, so they rely on Tap answering ert_Nulla for a missing row.
    switch (TPOS_Documento_ElencoRighe_Testi::Tap(riga, FLV_MouseDown_X)) {
        case TPOS_ElencoRighe_Tap_Enum::ert_ScegliPosto: {
            if (!FOnClickSuRowHeader) break;
            const int32_t numProgr = riga->NumeroProgressivoDiInserimento;
            RichiamaDopo([this, numProgr] {
                if (FOnClickSuRowHeader) FOnClickSuRowHeader(numProgr);
            });
            return;
        }
        case TPOS_ElencoRighe_Tap_Enum::ert_ApriRiga: {
            if (!FOnClickSuRiga) break;
            const int32_t vmId = riga->ViewModelId();
            RichiamaDopo([this, vmId] {
                // Looked up again: the purchase may have changed in the meantime.
                TAcquisti_RowModel* r = FRowModelList ? FRowModelList->Trova(vmId) : nullptr;
                if (r && FOnClickSuRiga) FOnClickSuRiga(r);
            });
            return;
        }
        case TPOS_ElencoRighe_Tap_Enum::ert_Nulla: break;
    }
    // Reached only when no callback was scheduled; the paths that scheduled one have returned and
    // leave the guard to the timer.
    FGestioneRigaInCorso = false;
}

// Runs after each scroll, resize, refill and Clear, as position, size and content height all
// affect the shadows.
void TFrame_POS_Documento_ElencoRighe_v02feb2017::AggiornaOmbre() {
    const int w = lyRighe2->width();
    img_shadow_top->setGeometry(0, 0, w, kElencoRighe_AltezzaOmbra);
    img_shadow_bottom->setGeometry(0, std::max(0, lyRighe2->height() - kElencoRighe_AltezzaOmbra), w,
                                   kElencoRighe_AltezzaOmbra);
    // Sibling widgets are drawn in stacking order, so the shadows are brought above the list.
    img_shadow_top->raise();
    img_shadow_bottom->raise();
    const qreal scroll = lv->verticalScrollBar()->value();
    // Scrolled by 10 the top shadow has opacity 10 / 40 = 0.25; from 40 on it is full, and at the
    // top of the list it vanishes.
    static_cast<TElencoRighe_Ombra*>(img_shadow_top)->SetOpacita(scroll / kElencoRighe_AltezzaOmbra);
    // Content still hidden below the view. With 660 of content, a scroll of 240 and a view of 400,
    // 20 remain and the bottom shadow gets 0.5; at the end of the list it is 0.
    const qreal resto = FLV_Content_Height - scroll - lv->height();
    static_cast<TElencoRighe_Ombra*>(img_shadow_bottom)->SetOpacita(resto > 0 ? resto / kElencoRighe_AltezzaOmbra : 0);
}

void TFrame_POS_Documento_ElencoRighe_v02feb2017::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    AggiornaOmbre();
}

// Can run twice, once from the owner and again from the destructor, hence the null test on the
// controller. The list must not be refilled afterwards, because AggiornaIlListView uses the
// controller without testing it.
void TFrame_POS_Documento_ElencoRighe_v02feb2017::PrimaDiChiamareFree() {
    // Dropping the callbacks makes a tap still waiting in RichiamaDopo end without reaching the
    // host.
    FOnClickSuRiga = nullptr;
    FOnClickSuRowHeader = nullptr;
    FOnPulsanteAddClickProc = nullptr;
    FDict_HeaderRowVmId_RowNumProgr.clear();
    if (FListViewRowController) FListViewRowController->PrimaDiChiamareFree();
    FListViewRowController.reset();
    FRowModelList = nullptr;
}
