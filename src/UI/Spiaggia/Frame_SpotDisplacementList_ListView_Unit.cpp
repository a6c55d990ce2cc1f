/*
 * Fills the side list with spot moves, paints its rows, and keeps the selected row in step with
 * the shared beach-view state. A refresh builds a view model in a job, ElencoArrivato stores it in
 * FListVM, and LV_Update turns it into rows for the current day and text filter. A move's row
 * carries its view-model id in the tag, and ItemVM uses that to get back from row to move for
 * painting and clicks. User actions mostly run after a short one-shot delay and reach the map or
 * the window through shared state and messages. The answers come back through
 * SharedState_MessageListener, which must touch the widgets on the main thread.
 */
#include "UI/Spiaggia/Frame_SpotDisplacementList_ListView_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"

using namespace Qt::StringLiterals;
using MsgID = TBeachView_SharedState_MsgID;
using DF = TSpotDisplacementList_DateFilter;

namespace Frame_SpotDisplacementList_ListView_Unit_detail {

// Incremented before use, so the first frame's object name ends in 1 and each later one gets a
// name of its own.
std::atomic<int> g_numeroFrame{0};
constexpr int kItemHeight = 100;
constexpr int kHeaderHeight = 30;
constexpr qreal kButtonWidth = 40;
// The top byte is alpha: 0x77 is 119 of 255, so the row's background shows through the selection
// fill.
constexpr uint32_t kSelezioneNormale = 0x770083ED;
constexpr uint32_t kSelezioneEseguito = 0x21F81CCA;

// At the top right, beside the guest's name, clear of the detail's long lines.
QRectF RettPulsante(const QRectF& a_riga) { return QRectF(a_riga.right() - kButtonWidth - 6, a_riga.top() + 6, kButtonWidth, 36); }

}  // namespace Frame_SpotDisplacementList_ListView_Unit_detail

namespace SD = Frame_SpotDisplacementList_ListView_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Item drawing: a picture 50 by 50, the guest, the move's detail below it and the "✓" button

class TFrame_SpotDisplacementList_ListView::TDelegato final : public QStyledItemDelegate {
public:
    // The list view is passed as the Qt parent and so deletes the delegate; the frame pointer is
    // only borrowed.
    TDelegato(TFrame_SpotDisplacementList_ListView* a_frame, TQBX_ListView* a_lv)
        : QStyledItemDelegate(a_lv), FFrame(a_frame), FLv(a_lv) {}
    QSize sizeHint(const QStyleOptionViewItem& a_opt, const QModelIndex& a_index) const override {
        const TQBX_ListViewItem* it = FLv->Item(a_index.row());
        // Falls back to a width of 314 while the option has no width yet, and to the move height
        // when the row has no item.
        return QSize(a_opt.rect.width() > 0 ? a_opt.rect.width() : 314, it ? it->EffectiveHeight() : SD::kItemHeight);
    }
    void paint(QPainter* p, const QStyleOptionViewItem& a_opt, const QModelIndex& a_index) const override {
        TQBX_ListViewItem* it = FLv->Item(a_index.row());
        // Leaves before save(), so the painter's save and restore calls stay paired. The header
        // branch below must restore by itself for the same reason.
        if (!it) return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QRectF r = a_opt.rect;
        if (it->IsHeaderOrFooter()) {
            p->fillRect(r, QColor::fromRgba(0xFFEFFFCD));
            p->setPen(QColor(0x30, 0x50, 0x20));
            p->setFont(Carattere(13, true));
            p->drawText(r.adjusted(10, 0, -10, 0), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, it->Text());
            p->restore();
            return;
        }
        if (a_opt.state & QStyle::State_Selected) {
            // The colour is read from the frame at each paint, so changing FColoreSelezione takes
            // effect with a plain repaint of the viewport.
            p->fillRect(r, QColor::fromRgba(FFrame->FColoreSelezione));
            QColor bordo = QColor::fromRgba(FFrame->FColoreSelezione);
            bordo.setAlpha(255);
            p->setPen(QPen(bordo, 2));
            // The pen is 2 wide and centred on its line, so moving the rectangle in by 1 keeps the
            // whole border inside the row.
            p->drawRect(r.adjusted(1, 1, -1, -1));
        }
        p->setPen(QColor(255, 255, 255, 60));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        const bool eseguito = FFrame->Item_Eseguito(a_index.row());
        const bool pulsante = FFrame->Item_Pulsante(a_index.row());
        if (!it->Bitmap().isNull()) {
            const QImage& b = it->Bitmap();
            // Scales to fit and then centres in the 50 by 50 box: a 100 by 50 picture becomes 50
            // by 25 and is drawn 12.5 below the top of the box.
            const QSizeF fit = QSizeF(b.size()).scaled(QSizeF(50, 50), Qt::KeepAspectRatio);
            p->drawImage(QRectF(r.left() + 8 + (50 - fit.width()) / 2, r.top() + 10 + (50 - fit.height()) / 2, fit.width(), fit.height()), b);
        }
        const qreal x = r.left() + 66;
        // The name stops short of the button: in a row 314 wide w is 196, so the text ends at 262
        // while the button starts at 268. The detail gets 242 and ends at 308.
        const qreal w = r.width() - 66 - SD::kButtonWidth - 12;
        const qreal wDettaglio = r.width() - 66 - 6;
        QFont ft = Carattere(14, true);
        ft.setStrikeOut(eseguito);
        p->setFont(ft);
        p->setPen(QColor(Qt::white));
        p->drawText(QRectF(x, r.top() + 6, w, 20), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                    QFontMetricsF(ft).elidedText(it->Text(), Qt::ElideRight, w));
        QFont fd = Carattere(12);
        fd.setStrikeOut(eseguito);
        p->setFont(fd);
        p->setPen(QColor(0xE8, 0xFF, 0xE0));
        // No word wrap is asked for, so the detail breaks only where its text has line breaks.
        p->drawText(QRectF(x, r.top() + 28, wDettaglio, r.height() - 30), Qt::AlignLeading | Qt::AlignTop, it->Detail());
        TQBX_ListItemText* b = it->FindDrawable(u"B"_s);
        if (b) {
            // lvMouseUp tests clicks against this rectangle, so painting must keep it current. It
            // is emptied first, which leaves a row without a visible button nothing to hit.
            b->DrawnRect = QRectF();
            b->Visible = pulsante;
            if (pulsante) {
                const QRectF rb = SD::RettPulsante(r);
                b->DrawnRect = rb;
                p->setPen(QPen(QColor(0x1E, 0x90, 0xFF), 1));
                p->setBrush(QColor(255, 255, 255, 220));
                p->drawRoundedRect(rb.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
                p->setFont(Carattere(22, true));
                p->setPen(QColor(0x1E, 0x90, 0xFF));
                p->drawText(rb, Qt::AlignCenter, b->Text);
            }
        }
        p->restore();
    }

private:
    TFrame_SpotDisplacementList_ListView* FFrame;
    TQBX_ListView* FLv;
};

// ---------------------------------------------------------------------------------------------
// The frame

TFrame_SpotDisplacementList_ListView::TFrame_SpotDisplacementList_ListView(QWidget* a_owner)
    : TFrame_LeftBar_ListView_Base(a_owner, u"SpotDisplacementList"_s), FColoreSelezione(SD::kSelezioneNormale) {
    setObjectName(u"TFrame_SpotDisplacementList_ListView"_s + QString::number(++SD::g_numeroFrame));
    FInvio_TogliFuoco = true;
    // The default builder. It captures nothing from the frame, so it can run in the background job
    // without touching widgets.
    FCostruisciElenco = [](const TElencoDi_Prenotazione* a_b, TDateTime a_d) { return SpotDisplacementList_CreateFromBookingList(a_b, a_d); };
    // Without a dialog service the text isn't shown; sbtnLegendClick still keeps it in
    // FUltimoMessaggio.
    FMostraMessaggio = [](const QString& a_t) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(a_t);
    };
    // The widgets have to exist before Iscrivi, because the message listener uses lv and the
    // toolbar buttons at once.
    Costruisci();
    Iscrivi();
}

// Runs while this class's members are still alive; by the time the base destructor runs, FListVM
// is gone and the listener override is no longer reached.
TFrame_SpotDisplacementList_ListView::~TFrame_SpotDisplacementList_ListView() { Disiscrivi(); }

// Builds the day buttons, the list and the toolbar, then sets their first state. The last three
// calls need everything above them: they write to the day buttons and lines, lv and the toolbar
// buttons. No list has been loaded yet, so the day texts are made for date 0.
void TFrame_SpotDisplacementList_ListView::Costruisci() {
    Costruisci_Inizio(528, u"#rDays{background:#F8F8F8;}"_s
                           u"#rDays QToolButton{border:1px solid #1E90FF;background:white;color:#1E90FF;}"_s
                           u"#rDays QToolButton:checked{background:#1E90FF;color:white;}"_s
                           u"#rDays QWidget[linea=\"true\"]{background:#E7FFA7;}"_s
                           u"#rBack{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #165214,stop:1 #49D445);}"_s);
    txtTitle->setText(u"Spostamenti"_s);

    auto* rDays = new QWidget(lyContent);
    Costruisci_Riga(rDays, u"rDays"_s, 50);
    auto* hd = new QHBoxLayout(rDays);
    hd->setContentsMargins(10, 6, 10, 7);
    hd->setSpacing(0);
    hd->addStretch(1);
    FDayGroup = new QButtonGroup(this);
    FDayGroup->setExclusive(true);
    // Each list's buttons make a group of their own.
    FGroupName = TQBX_GUIDHelper::NewGUID_AsString();
    const char16_t* nomi[] = {u"sbtnDateFilter_All", u"sbtnDateFiler_Today", u"sbtnDateFilter_Tomorrow"};
    const char16_t* linee[] = {u"lineDateFilter_All", u"lineDateFilter_Today", u"lineDateFilter_Tomorrow"};
    // The index i serves as array position, button id and, through DF(i), filter value. The order
    // of the names must therefore follow the values of the enum, which DateFilter_Show turns back
    // into an index.
    for (int i = 0; i < 3; ++i) {
        auto* col = new QWidget(rDays);
        auto* vc = new QVBoxLayout(col);
        vc->setContentsMargins(0, 0, 0, 0);
        vc->setSpacing(0);
        auto* b = new QToolButton(col);
        b->setObjectName(QString::fromUtf16(nomi[i]));
        b->setCheckable(true);
        b->setFixedSize(81, 35);
        b->setCursor(Qt::PointingHandCursor);
        b->setProperty("GroupName", FGroupName);
        FDayGroup->addButton(b, i);
        auto* l = new QWidget(col);
        l->setObjectName(QString::fromUtf16(linee[i]));
        // Matches the style sheet selector QWidget[linea="true"], which gives the line its colour;
        // the attribute below lets a plain widget paint that background.
        l->setProperty("linea", true);
        l->setAttribute(Qt::WA_StyledBackground, true);
        l->setFixedSize(81, 2);
        vc->addWidget(b);
        vc->addWidget(l);
        hd->addWidget(col);
        FDayButtons[i] = b;
        FDayLines[i] = l;
        const DF f = DF(i);
        // Uses clicked and not toggled, because setChecked in DateFilter_Show doesn't emit clicked
        // and so can't start another filter change.
        connect(b, &QToolButton::clicked, this, [this, f] { DateFilter_Click(f); });
    }
    hd->addStretch(1);

    lv = new TQBX_ListView(rBack);
    lv->setObjectName(u"lv"_s);
    lv->setStyleSheet(u"QListView{background:transparent;}"_s);
    lv->SetItemHeight(SD::kItemHeight);
    lv->SetHeaderHeight(SD::kHeaderHeight);
    lv->SetImageSize(QSizeF(50, 50));
    lv->setMouseTracking(true);
    lv->setItemDelegate(new TDelegato(this, lv));
    TListView_UpdateObjects_Helper::ListViewHeader_RimuoviBordi(lv, 0xFFEFFFCD);
    Costruisci_Lista(lv);
    Costruisci_Barra({u"Deseleziona lo spostamento selezionato"_s, u"Seleziona lo spostamento precedente"_s,
                      u"Seleziona lo spostamento successivo"_s});
    Costruisci_Collega();
    DayButtons_Update();
    DateFilter_Show();
    UpdateToolbar();
}

void TFrame_SpotDisplacementList_ListView::Animation_In_Start() {
    Ombre_Aggiorna();
    // Each opening starts again from the filter for all days, whatever was chosen before.
    FDateFilter = DF::sdldf_All;
    DateFilter_Show();
    UpdateToolbar();
    ViewEmpty_Show(TSpotDisplacement_Placeholder::NotLoaded);
}

void TFrame_SpotDisplacementList_ListView::Animation_In_End() {
    // IsReady stays false until this flag is up, so clicks on the rows and most toolbar buttons
    // are ignored during the opening animation.
    FIsViewVisible = true;
    UpdateFromSharedData_Start();
}

void TFrame_SpotDisplacementList_ListView::Animation_Out_Start() {
    FIsViewVisible = false;
    TimerFilter->stop();
    edtFilter->clearFocus();
    clearFocus();
    lv->SetItemIndex(-1);
    // Forgetting both indices makes the next tap on the same row count as a new selection.
    FLastSelectedItemIndex = FLastSelected_byClick_ItemIndex = -1;
    UpdateToolbar();
    TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
}

void TFrame_SpotDisplacementList_ListView::Animation_Out_End() {
    // The rows are removed only when the closing animation has ended, so they stay on screen while
    // it runs. FListVM is kept.
    lv->Items()->Clear();
    FLV_Content_Height = 0;
    FLV_ItemsCount = 0;
    // With its signals blocked, clearing the field doesn't set off whatever listens to its text;
    // the clear button is therefore hidden by hand.
    const QSignalBlocker b(edtFilter);
    edtFilter->clear();
    ClearEditButtonSearch->hide();
}

// ---------------------------------------------------------------------------------------------
// Refresh

TFrame_LeftBar_ListView_Base::TAggiornamento TFrame_SpotDisplacementList_ListView::Aggiornamento_Prepara() {
    // A slot shared by the two steps: Lavoro writes the built list into it and Fine reads it. Both
    // hold a reference, so it lives until the later of them is released.
    auto elenco = std::make_shared<std::shared_ptr<TSpotDisplacement_List_ViewModel>>();
    TAggiornamento a;
    // The builder is captured by value, so the job doesn't reach into the frame. An empty builder
    // leaves the slot null, which is then handled as no list.
    a.Lavoro = [elenco, costruisci = FCostruisciElenco](const TElencoDi_Prenotazione* a_b, TDateTime a_d) {
        if (costruisci) *elenco = costruisci(a_b, a_d);
    };
    // On an error a null list is passed on, even if the slot was filled.
    a.Fine = [this, elenco](const QString& a_errore) { ElencoArrivato(a_errore.isEmpty() ? *elenco : nullptr, a_errore); };
    return a;
}

void TFrame_SpotDisplacementList_ListView::ElencoArrivato(std::shared_ptr<TSpotDisplacement_List_ViewModel> a_elenco,
                                                          const QString& a_errore) {
    try {
        // The list is replaced first, since the day buttons take their date from it and LV_Update
        // its rows. On an error it becomes null, so old moves don't stay on screen.
        FListVM = std::move(a_elenco);
        DayButtons_Update();
        LV_Update();
        // Must come after LV_Update, which shows a placeholder of its own that this message
        // replaces.
        if (!a_errore.isEmpty())
            ViewEmpty_Show(TSpotDisplacement_Placeholder::NotLoaded, u"Non è stato possibile preparare l'elenco:\n"_s + a_errore);
    } catch (const std::exception& e) {
        ViewEmpty_Show(TSpotDisplacement_Placeholder::NotLoaded, u"Non è stato possibile preparare l'elenco:\n"_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Day buttons

void TFrame_SpotDisplacementList_ListView::DayButtons_Update() {
    QString testi[3], hint[3];
    TSpotDisplacement_Testi::PulsantiGiorno(FListVM ? FListVM->FObservedDate : 0, testi, hint);
    for (int i = 0; i < 3; ++i) {
        FDayButtons[i]->setText(testi[i]);
        FDayButtons[i]->setToolTip(hint[i]);
    }
}

void TFrame_SpotDisplacementList_ListView::DateFilter_Show() {
    const int i = int(FDateFilter);
    // The group is exclusive, so checking this button unchecks the other two; the lines have no
    // such group and are set one by one.
    FDayButtons[i]->setChecked(true);
    for (int k = 0; k < 3; ++k) FDayLines[k]->setVisible(k == i);
}

bool TFrame_SpotDisplacementList_ListView::LineaGiorno_Visibile(int a_i) const {
    // isHidden tells the line's own state, whereas isVisible would also be false whenever the
    // frame itself isn't on screen.
    return a_i >= 0 && a_i < 3 && !FDayLines[a_i]->isHidden();
}

void TFrame_SpotDisplacementList_ListView::DateFilter_Click(TSpotDisplacementList_DateFilter a_filter) {
    // FDateFilter changes when the timer fires, so for those 60 ms the list still follows the
    // previous filter.
    TTimerOneShot::Start(60, this, [this, a_filter] {
        FDateFilter = a_filter;
        DateFilter_Show();
        LV_Update();
    });
}

// ---------------------------------------------------------------------------------------------
// Filling

TSpotDisplacement_Item_ViewModel* TFrame_SpotDisplacementList_ListView::ItemVM(int a_index) const {
    const TQBX_ListViewItem* it = lv->Item(a_index);
    if (!it || it->IsHeaderOrFooter() || it->Tag() <= 0 || !FListVM) return nullptr;
    return FListVM->Find_byViewModelId(int32_t(it->Tag()));
}

bool TFrame_SpotDisplacementList_ListView::Item_Eseguito(int a_index) const {
    const TSpotDisplacement_Item_ViewModel* vm = ItemVM(a_index);
    return vm && vm->Hide;
}

bool TFrame_SpotDisplacementList_ListView::Item_Pulsante(int a_index) const {
    const TSpotDisplacement_Item_ViewModel* vm = ItemVM(a_index);
    // A move can be marked done from here if it isn't done already and isn't flagged SpostaDomani.
    return vm && !vm->Hide && !vm->SpostaDomani;
}

// Rebuilds all rows from FListVM. The selection is dropped first, here and in the shared state,
// because the saved indices refer to the old rows. It also works with a null list, in which case
// the placeholder depends on that and on the filter text.
void TFrame_SpotDisplacementList_ListView::LV_Update() {
    Selezione_Colori(false);
    lv->SetItemIndex(-1);
    FLastSelectedItemIndex = FLastSelected_byClick_ItemIndex = -1;
    UpdateToolbar();
    TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
    // Case and outer spaces don't count: " Ros " is searched as "ros".
    const QString filtro = QLocale().toLower(edtFilter->text()).trimmed();
    lv->BeginUpdate();
    lv->Items()->Clear();
    lv->scrollToTop();
    FLV_Content_Height = 0;
    FLV_ItemsCount = 0;
    // Row of the first move, with headers passed over. For a header followed by two moves primo
    // ends as 1, FLV_ItemsCount as 2 and lv->Count() as 3.
    int primo = -1;
    for (const TSpotDisplacement_Riga& r : TSpotDisplacement_Testi::Righe(FListVM.get(), FDateFilter, filtro)) {
        TQBX_ListViewItem* it = lv->Items()->Add();
        it->BeginUpdate();
        if (r.Header) {
            it->SetPurpose(TQBX_ListItemPurpose::Header);
            it->SetTag(-1);
            it->SetText(r.Testo);
        } else {
            it->SetTag(r.Item->ViewModelId());
            it->SetText(r.Testo);
            it->SetDetail(r.Dettaglio);
            TQBX_ListItemText* b = it->AddTextDrawable(u"B"_s);
            b->IsButton = true;
            b->TagString = u"B"_s;
            b->Text = u"\u2713"_s;
            b->Visible = r.Pulsante;
            ++FLV_ItemsCount;
            if (primo < 0) primo = it->Index();
        }
        it->EndUpdate();
    }
    lv->EndUpdate();
    LV_DrawArrows();
    if (!filtro.isEmpty() && primo >= 0) {
        // The first match is shown on the map also when the list fills after a refresh.
        {
            // Keeps lvChange from running for this selection, since it would call LV_ItemClick
            // without a_sempre. The view's own reaction is blocked too, hence the explicit repaint
            // and toolbar update that follow.
            const QSignalBlocker b(lv->selectionModel());
            lv->SetItemIndex(primo);
        }
        lv->viewport()->update();
        UpdateToolbar();
        // a_sempre gets past the IsReady check, which may still be false because a refresh is
        // running.
        LV_ItemClick(primo, true);
    }
    // Measured once all rows are in; lvMouseDown uses it to recognise a press below the last row.
    FLV_Content_Height = ListView_TotalItemsHeight(lv);
    Ombre_Aggiorna();
    if (lv->Count() > 0) {
        ViewEmpty_Hide();
    } else {
        ViewEmpty_Show(TSpotDisplacement_Testi::Segnaposto(bool(FListVM), filtro));
    }
}

// Puts the rotated arrow on each move that has drawing data. It runs after filling and again when
// the data becomes available; rows without data are skipped and keep the picture they have. It
// changes neither rows nor selection.
void TFrame_SpotDisplacementList_ListView::LV_DrawArrows() {
    if (!FListVM) return;
    const TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    for (int i = 0; i < lv->Count(); ++i) {
        TQBX_ListViewItem* it = lv->Item(i);
        const TSpotDisplacement_Item_ViewModel* vm = ItemVM(i);
        if (!it || !vm) continue;
        bool oggi = false;
        int32_t indice = -1;
        uint32_t colore = 0;
        float angolo = 0;
        if (!ss->SpotDisplacement_DrawInfo_Get(vm->BookingId, vm->SpostamentoNum, oggi, indice, colore, angolo)) continue;
        try {
            const QImage* freccia = TSpotDisplacement_DrawHelper::GetBitmap(oggi, indice, colore);
            std::unique_ptr<QImage> girata = TSpotDisplacement_DrawHelper::RotateBitmap_AngleDeg(freccia, angolo);
            if (girata) it->SetBitmap(*girata);
        } catch (const std::exception& e) {
            qWarning("[SpotDisplacementList] %s", qPrintable(ExceptionMessageText(e)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Selection, taps, the done button

void TFrame_SpotDisplacementList_ListView::lvChange() {
    const int i = lv->ItemIndex();
    // An index of -1 means the selection was cleared; then only the toolbar needs updating.
    if (i >= 0) LV_ItemClick(i);
    UpdateToolbar();
}

void TFrame_SpotDisplacementList_ListView::LV_ItemClick(int a_index, bool a_sempre) {
    const TQBX_ListViewItem* it = lv->Item(a_index);
    // a_sempre overrides readiness alone: headers and missing rows are still refused.
    if (!it || it->Tag() <= 0 || !(IsReady() || a_sempre)) return;
    if (a_index == FLastSelectedItemIndex && a_index == FLastSelected_byClick_ItemIndex) return;
    if (a_index != FLastSelectedItemIndex) {
        FLastSelectedItemIndex = a_index;
        // The row is selected but not yet tapped to the end; the mouse release that follows
        // records the tap in lvItemClickEx.
        FLastSelected_byClick_ItemIndex = -1;
    }
    const TSpotDisplacement_Item_ViewModel* vm = ItemVM(a_index);
    if (!vm) return;
    // Copied before the delay, because a refresh may replace FListVM, and with it vm, before the
    // timer fires.
    const QString id = vm->BookingId;
    const int32_t num = vm->SpostamentoNum;
    TTimerOneShot::Start(20, this, [this, id, num] {
        TBeachView_SharedState::Instance()->SpotDisplacement_Select(id, num);
        UpdateToolbar();
    });
}

void TFrame_SpotDisplacementList_ListView::lvItemClickEx(int a_itemIndex, const QString& a_objectName) {
    // Setting both indices makes the row count as already selected and tapped, so pressing the
    // button doesn't deselect it.
    if (a_objectName == u"B"_s) {
        FLastSelectedItemIndex = a_itemIndex;
        FLastSelected_byClick_ItemIndex = a_itemIndex;
        return;
    }
    // A second tap on the same row deselects it. First tap on row 3: the selection change sets the
    // last index to 3 and the click index to -1, then the release sets the click index to 3. On
    // the next tap the release finds 3 equal to 3 and calls Deselect.
    if (a_itemIndex == FLastSelected_byClick_ItemIndex) Deselect();
    else FLastSelected_byClick_ItemIndex = a_itemIndex;
}

void TFrame_SpotDisplacementList_ListView::lvButtonClick(int a_itemIndex) {
    const TQBX_ListViewItem* it = lv->Item(a_itemIndex);
    if (!it || it->Tag() <= 0 || !IsReady()) return;
    const TSpotDisplacement_Item_ViewModel* vm = ItemVM(a_itemIndex);
    if (!vm) return;
    // Makes IsReady false for the 80 ms of the delay, so a second press in that time is ignored.
    FItemClick_TimerExecuting = true;
    const QString id = vm->BookingId;
    const int32_t num = vm->SpostamentoNum;
    TTimerOneShot::Start(80, this, [this, id, num] {
        // The colour changes before the message goes out, so that an answer arriving during Send
        // still leaves the normal colour in place.
        Selezione_Colori(true);
        FItemClick_TimerExecuting = false;
        TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_SpotDisplacement_Selected_SetDone_Confirm,
                                                   std::make_unique<TBeachView_MsgData_SpotDisplacement>(id, num));
    });
}

void TFrame_SpotDisplacementList_ListView::Selezione_Colori(bool a_eseguito) {
    FColoreSelezione = a_eseguito ? SD::kSelezioneEseguito : SD::kSelezioneNormale;
    lv->viewport()->update();
}

void TFrame_SpotDisplacementList_ListView::lvMouseDown(qreal a_contentY) {
    FListView_MouseDownY = a_contentY;
    // With a header of 30 and two moves of 100 the content ends at 230: a press at 240 deselects,
    // one at 230 doesn't.
    if (a_contentY > FLV_Content_Height) Deselect();
}

void TFrame_SpotDisplacementList_ListView::lvMouseUp(QMouseEvent* me) {
    const QModelIndex ix = lv->indexAt(me->position().toPoint());
    if (TQBX_ListViewItem* it = ix.isValid() ? lv->Item(ix.row()) : nullptr) {
        const TQBX_ListItemText* b = it->FindDrawable(u"B"_s);
        // DrawnRect was stored by the delegate in viewport coordinates, like the mouse position.
        // In a row 314 wide at the top of the view the button covers x 268 to 308 and y 6 to 42,
        // so a release at (280, 20) hits it.
        const bool suB = b && b->Visible && b->DrawnRect.contains(me->position());
        lvItemClickEx(ix.row(), suB ? u"B"_s : QString());
        // Comes after lvItemClickEx, which has by then marked the row as the tapped one.
        if (suB) lvButtonClick(ix.row());
    }
}

void TFrame_SpotDisplacementList_ListView::Deselect() {
    FLastSelectedItemIndex = FLastSelected_byClick_ItemIndex = -1;
    lv->SetItemIndex(-1);
    UpdateToolbar();
    TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
}

void TFrame_SpotDisplacementList_ListView::UpdateToolbar() {
    const int n = FLV_ItemsCount;
    const int i = lv->ItemIndex();
    // Up and down are enabled when there is a move above or below (headers are skipped).
    auto mossa = [this](int a_k) {
        const TQBX_ListViewItem* it = lv->Item(a_k);
        return it && !it->IsHeaderOrFooter();
    };
    // With rows header, move, move, header, move and row 1 selected, up is disabled and down
    // enabled; at row 2 both are enabled, as the search passes over header 3. Without a selection
    // both stay false.
    bool sopra = false, sotto = false;
    if (i >= 0) {
        for (int k = i - 1; k >= 0 && !sopra; --k) sopra = mossa(k);
        for (int k = i + 1; k < lv->Count() && !sotto; ++k) sotto = mossa(k);
    }
    sbtnDeselectRow->setEnabled(n > 0 && i >= 0);
    sbtnSelectedRow_Up->setEnabled(n > 0 && sopra);
    sbtnSelectedRow_Down->setEnabled(n > 0 && sotto);
    PulsanteDeseleziona_AggiornaIcona();
}

void TFrame_SpotDisplacementList_ListView::sbtnUpdateClick() {
    // FBtnClick_TimerExecuting is shared by the update, deselect, up and down buttons: while one
    // waits for its 60 ms, clicks on the others are dropped.
    if (!IsReady() || FBtnClick_TimerExecuting) return;
    FBtnClick_TimerExecuting = true;
    TTimerOneShot::Start(60, this, [this] {
        FBtnClick_TimerExecuting = false;
        UpdateFromSharedData_Start();
    });
}

void TFrame_SpotDisplacementList_ListView::sbtnDeselectRowClick() {
    if (!IsReady() || FBtnClick_TimerExecuting) return;
    FBtnClick_TimerExecuting = true;
    TTimerOneShot::Start(60, this, [this] {
        FBtnClick_TimerExecuting = false;
        Deselect();
    });
}

void TFrame_SpotDisplacementList_ListView::sbtnSelectedRow_UpClick() {
    if (!IsReady() || FBtnClick_TimerExecuting) return;
    FBtnClick_TimerExecuting = true;
    TTimerOneShot::Start(60, this, [this] {
        FBtnClick_TimerExecuting = false;
        for (int k = lv->ItemIndex() - 1; k >= 0; --k)
            if (const TQBX_ListViewItem* it = lv->Item(k); it && !it->IsHeaderOrFooter()) {
                // Moving the index leads to lvChange, which shows the move on the map. When there
                // is no move above, the loop ends and the selection stays as it was.
                lv->SetItemIndex(k);
                lv->ScrollTo(k);
                break;
            }
        UpdateToolbar();
    });
}

void TFrame_SpotDisplacementList_ListView::sbtnSelectedRow_DownClick() {
    if (!IsReady() || FBtnClick_TimerExecuting) return;
    FBtnClick_TimerExecuting = true;
    TTimerOneShot::Start(60, this, [this] {
        FBtnClick_TimerExecuting = false;
        // With nothing selected the index is -1 and the search starts from row 0, so a direct call
        // selects the first move, although the toolbar keeps the button disabled in that state.
        for (int k = lv->ItemIndex() + 1; k < lv->Count(); ++k)
            if (const TQBX_ListViewItem* it = lv->Item(k); it && !it->IsHeaderOrFooter()) {
                lv->SetItemIndex(k);
                lv->ScrollTo(k);
                break;
            }
        UpdateToolbar();
    });
}

void TFrame_SpotDisplacementList_ListView::sbtnLegendClick() {
    // Doesn't ask for IsReady, so the legend can also be opened during a refresh.
    TTimerOneShot::Start(60, this, [this] {
        FUltimoMessaggio = TSpotDisplacement_Testi::Legenda();
        if (FMostraMessaggio) FMostraMessaggio(FUltimoMessaggio);
    });
}

// ---------------------------------------------------------------------------------------------
// Placeholder and shadows

void TFrame_SpotDisplacementList_ListView::ViewEmpty_Show(TSpotDisplacement_Placeholder a_forma, const QString& a_sottotitolo) {
    ViewEmpty_Mostra(u"Spostamenti"_s, TSpotDisplacement_Testi::Segnaposto_IconaId(a_forma),
                     a_sottotitolo.isEmpty() ? TSpotDisplacement_Testi::Segnaposto_Sottotitolo(a_forma) : a_sottotitolo);
}

// ---------------------------------------------------------------------------------------------
// Shared-state messages

void TFrame_SpotDisplacementList_ListView::SharedState_MessageListener(const TBeachView_SharedStateChangedMessage& a_msg) {
    try {
        QString id;
        int32_t num = 0;
        // conMossa tells whether the message carries a move; id and num have a meaning only when
        // it is true.
        const bool conMossa = TBeachView_MsgData_SpotDisplacement::Resolve(a_msg.MsgData(), id, num);
        const MsgID code = a_msg.FMsgID;
        if (QThread::currentThread() != qApp->thread()) {
            // Handled on the main thread, with a copy of what it carries.
            Consegna()->Posta([this, code, id, num, conMossa] {
                const TBeachView_SharedStateChangedMessage m(
                    code, conMossa ? std::make_unique<TBeachView_MsgData_SpotDisplacement>(id, num) : nullptr);
                SharedState_MessageListener(m);
            });
            return;
        }
        switch (code) {
            case MsgID::bvssmid_SharedData_AfterSet:
            case MsgID::bvssmid_View_BookingEdit_Closed: UpdateFromSharedData_Start(); break;
            case MsgID::bvssmid_SpotDisplacement_Deselected:
                // Clears the list's side only. Calling Deselect here would send the request back
                // to the shared state that has just announced it.
                lv->SetItemIndex(-1);
                FLastSelectedItemIndex = FLastSelected_byClick_ItemIndex = -1;
                UpdateToolbar();
                break;
            case MsgID::bvssmid_SpotDisplacement_DrawInfoAvailable: LV_DrawArrows(); break;
            case MsgID::bvssmid_SpotDisplacement_SetDone_ConfirmCancel:
            // A refused or failed confirmation leaves the move as it was, with its button; just
            // the selection colour goes back.
            case MsgID::bvssmid_SpotDisplacement_SetDone_Failed: Selezione_Colori(false); break;
            case MsgID::bvssmid_SpotDisplacement_SetDone_OK: {
                Selezione_Colori(false);
                if (conMossa && FListVM)
                    if (TSpotDisplacement_Item_ViewModel* vm = FListVM->Find(id, num)) vm->Hide = true;
                lv->viewport()->update();
                UpdateToolbar();
                break;
            }
            default: break;
        }
    } catch (const std::exception& e) {
        qWarning("[SpotDisplacementList] %s", qPrintable(ExceptionMessageText(e)));
    }
}
