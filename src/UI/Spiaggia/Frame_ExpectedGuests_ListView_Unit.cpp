/*
 * Draws and drives a filterable list of bookings in which each row carries its own painted
 * buttons, flags and up to four spots. A refresh builds row view models in a job handed to the
 * base frame, then RigheArrivate stores them and LV_Update filters them into items, totals and the
 * placeholder. The delegate paints an item from fixed rectangles, and taps are resolved against
 * the same rectangles, so drawing and hit testing must change together. Two maps link booking ids
 * to row tags and are emptied together with the model. Selections and button taps leave through
 * FOnBookingCmd, and shared-state messages trigger a refresh of one row or of the whole list.
 */
#include "UI/Spiaggia/Frame_ExpectedGuests_ListView_Unit.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <atomic>
#include <cmath>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Spiaggia/ExpectedGuests_RowImages_Unit.h"

using namespace Qt::StringLiterals;
using MsgID = TBeachView_SharedState_MsgID;
using C = TBookingCmdId;

namespace Frame_ExpectedGuests_ListView_Unit_detail {

// Numbers the frames so that object names differ: the first is "TFrame_ExpectedGuests_ListView1",
// the next ends in 2. It counts frames created and does not go down when one is destroyed.
std::atomic<int> g_numeroFrame{0};
constexpr qreal kPadX = 11;  // the row's drawing objects start here in the 314-wide list

// The object table of a row: name, place and size.
struct TOggetto {
    // Nome points to a string literal, so the tables need no allocation. X is relative to kPadX,
    // while Y runs from the top of the row.
    const char16_t* Nome;
    qreal X, Y, W, H;
};
// The position in this table is the index into an item's Comandi: LV_AddOrUpdateItem puts the
// delete image at 0, drawn at Image16, and the check-in or check-out image at 5, drawn at Image11.
// lvItemClickEx maps the names back to commands, so a change of order has to be made in all three
// places.
const TOggetto kComandi[] = {
    {u"Image16", 0, 120, 42, 40}, {u"Image15", 46, 120, 42, 40}, {u"Image14", 92, 120, 42, 40},
    {u"Image13", 138, 120, 42, 40}, {u"Image12", 184, 120, 42, 40}, {u"Image11", 230, 120, 54, 40},
};
// Same order as an item's Attributi, laid out as two rows of two in the top right corner.
const TOggetto kAttributi[] = {
    {u"Image7", 236, 16, 25, 25}, {u"Image8", 262, 16, 25, 25}, {u"Image9", 236, 41, 25, 25}, {u"Image10", 262, 41, 25, 25}};
// Tops of the four spot lines, 48 apart. The three name tables that follow are indexed by the same
// spot number, 0 to 3.
const qreal kRigheSpot[] = {184, 232, 280, 328};
const char16_t* const kNomiCodice[] = {u"Text21", u"Text22", u"Text23", u"Text24"};
const char16_t* const kNomiIcona[] = {u"Image3", u"Image4", u"Image17", u"Image18"};
const char16_t* const kNomiTesto[] = {u"Text5", u"Text6", u"Text19", u"Text20"};

// Shifts a table entry by the left padding: Image11 at X 230 becomes a rectangle from 241 to 295.
QRectF Rett(const TOggetto& o) { return QRectF(o.X + kPadX, o.Y, o.W, o.H); }

}  // namespace Frame_ExpectedGuests_ListView_Unit_detail

namespace D = Frame_ExpectedGuests_ListView_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Items and their drawing

class TFrame_ExpectedGuests_ListView::TModello final : public QAbstractListModel {
public:
    // A flat model that owns the items. They are held by pointer, so an item keeps its address
    // while the vector grows.
    explicit TModello(QObject* a_parent) : QAbstractListModel(a_parent) {}
    // A valid parent means Qt is asking for children of a row, and rows in a flat list have none.
    int rowCount(const QModelIndex& a_parent = QModelIndex()) const override { return a_parent.isValid() ? 0 : int(FItems.size()); }
    QVariant data(const QModelIndex& a_index, int a_role) const override {
        if (!a_index.isValid() || a_index.row() >= int(FItems.size())) return {};
        const TExpectedGuests_LVItem& it = *FItems[size_t(a_index.row())];
        if (a_role == Qt::SizeHintRole) return QSize(314, it.Height);
        if (a_role == Qt::DisplayRole) return it.Text1;
        if (a_role == Qt::UserRole) return qlonglong(it.Tag);
        return {};
    }
    // The reset pair makes attached views drop their indexes and selection, so whoever needs the
    // selected row has to read it before this call.
    void Clear() {
        beginResetModel();
        FItems.clear();
        endResetModel();
    }
    // Takes ownership and appends at the end, returning the new index. The push must stay between
    // the begin and end calls, or the view's row count would disagree with the model.
    int Add(std::unique_ptr<TExpectedGuests_LVItem> a_item) {
        const int n = int(FItems.size());
        beginInsertRows(QModelIndex(), n, n);
        FItems.push_back(std::move(a_item));
        endInsertRows();
        return n;
    }
    // Linear search that gives -1 for an unknown tag; Item accepts that -1 and answers null, so
    // the two calls can be chained without a check.
    int IndexOfTag(int64_t a_tag) const {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i]->Tag == a_tag) return int(i);
        return -1;
    }
    // Null for any index out of range, including the -1 that SelectedIndex gives when nothing is
    // selected.
    TExpectedGuests_LVItem* Item(int a_i) const { return a_i >= 0 && a_i < int(FItems.size()) ? FItems[size_t(a_i)].get() : nullptr; }
    void Changed(int a_i) {
        const QModelIndex ix = index(a_i);
        Q_EMIT dataChanged(ix, ix);
    }
    // Sum of the item heights in pixels: rows of 200 and 248 give 448. lvMouseDown compares taps
    // with this sum.
    int TotalHeight() const {
        int h = 0;
        for (const auto& i : FItems) h += i->Height;
        return h;
    }

private:
    std::vector<std::unique_ptr<TExpectedGuests_LVItem>> FItems;
};

// Paints straight from the model's items rather than through data(), because a row needs images
// and several texts that no role carries.
class TFrame_ExpectedGuests_ListView::TDelegato final : public QStyledItemDelegate {
public:
    TDelegato(TModello* a_model, QObject* a_parent) : QStyledItemDelegate(a_parent), FModel(a_model) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& a_index) const override {
        const TExpectedGuests_LVItem* it = FModel->Item(a_index.row());
        return QSize(314, it ? it->Height : 200);
    }
    void paint(QPainter* p, const QStyleOptionViewItem& a_opt, const QModelIndex& a_index) const override {
        const TExpectedGuests_LVItem* it = FModel->Item(a_index.row());
        if (!it) return;
        // Save and restore bracket the translation, pens and fonts, since the view goes on to use
        // the same painter for the next row.
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QRect r = a_opt.rect;
        p->fillRect(r, (a_opt.state & QStyle::State_Selected) ? QColor(255, 255, 255, 150) : QColor(255, 255, 255, 90));
        p->setPen(QColor(0, 0, 0, 40));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        // From here on coordinates are local to the row, the same system that ObjectAt receives
        // from lvMouseUp.
        p->translate(r.topLeft());
        p->setPen(QColor(0x3A, 0x3F, 0x30));
        p->setFont(Carattere(13, true));
        p->drawText(QRectF(D::kPadX, 16, 220, 40), Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, it->Text1);
        p->setPen(QColor(0x30, 0x30, 0x30));
        p->setFont(Carattere(12.1));
        p->drawText(QRectF(D::kPadX, 58, 292, 60), Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, it->Text2);
        for (int i = 0; i < 4; ++i)
            if (it->Attributi[size_t(i)]) p->drawImage(D::Rett(D::kAttributi[i]), *it->Attributi[size_t(i)]);
        for (int i = 0; i < 6; ++i)
            if (const QImage* img = it->Comandi[size_t(i)]) {
                // Button images are centred at their own size, not stretched like the flag images:
                // a 30-wide image in Image16 (left 11, width 42) starts at 11 + (42 - 30) / 2 =
                // 17.
                const QRectF o = D::Rett(D::kComandi[i]);
                p->drawImage(QPointF(o.left() + (o.width() - img->width()) / 2, o.top() + (o.height() - img->height()) / 2), *img);
            }
        for (int s = 0; s < 4; ++s) {
            const qreal y = D::kRigheSpot[s];
            if (!it->SpotCode[size_t(s)].isEmpty()) {
                p->setPen(QColor(0x71, 0x71, 0x71));
                p->setFont(Carattere(11, true));
                p->drawText(QRectF(D::kPadX, y, 34, 41), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextWordWrap, it->SpotCode[size_t(s)]);
            }
            if (const QImage* icona = it->SpotIcon[size_t(s)]) p->drawImage(QRectF(D::kPadX + 32, y, 40, 40), *icona);
            if (!it->SpotText[size_t(s)].isEmpty()) {
                p->setPen(QColor(0x30, 0x30, 0x30));
                p->setFont(Carattere(12.1));
                p->drawText(QRectF(D::kPadX + 80, y, 212, 46), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextWordWrap,
                            it->SpotText[size_t(s)]);
            }
        }
        p->restore();
    }

private:
    TModello* FModel;
};

// Gives the name of the object under a row-local point, or an empty string between objects. Point
// (20, 130) lies in Image16, which spans 11 to 53 across and 120 to 160 down. The spot and text
// rectangles are written out again here and have to match those in paint.
QString TFrame_ExpectedGuests_ListView::ObjectAt(const TExpectedGuests_LVItem& a_item, QPointF a_localPoint) {
    for (const D::TOggetto& o : D::kComandi)
        if (D::Rett(o).contains(a_localPoint)) return QString::fromUtf16(o.Nome);
    for (const D::TOggetto& o : D::kAttributi)
        if (D::Rett(o).contains(a_localPoint)) return QString::fromUtf16(o.Nome);
    for (int s = 0; s < 4; ++s) {
        // An unused spot line has no objects, so a point there ends as an empty name.
        if (a_item.SpotCode[size_t(s)].isEmpty()) continue;
        const qreal y = D::kRigheSpot[s];
        if (QRectF(D::kPadX, y, 34, 41).contains(a_localPoint)) return QString::fromUtf16(D::kNomiCodice[s]);
        if (QRectF(D::kPadX + 32, y, 40, 40).contains(a_localPoint)) return QString::fromUtf16(D::kNomiIcona[s]);
        if (QRectF(D::kPadX + 80, y, 212, 46).contains(a_localPoint)) return QString::fromUtf16(D::kNomiTesto[s]);
    }
    if (QRectF(D::kPadX, 16, 220, 40).contains(a_localPoint)) return u"Text1"_s;
    if (QRectF(D::kPadX, 58, 292, 60).contains(a_localPoint)) return u"Text2"_s;
    return QString();
}

// The reverse of ObjectAt for buttons, flags, spot icons and Text1. An icon is found only with its
// own spot number: "Image4" with a_spot 1 gives (43, 232, 40, 40), while with 0 it gives an empty
// rectangle, as does any name not handled here.
QRectF TFrame_ExpectedGuests_ListView::ObjectRect(const QString& a_objectName, int a_spot) {
    for (const D::TOggetto& o : D::kComandi)
        if (a_objectName == QString::fromUtf16(o.Nome)) return D::Rett(o);
    for (const D::TOggetto& o : D::kAttributi)
        if (a_objectName == QString::fromUtf16(o.Nome)) return D::Rett(o);
    if (a_spot >= 0 && a_spot < 4 && a_objectName == QString::fromUtf16(D::kNomiIcona[a_spot]))
        return QRectF(D::kPadX + 32, D::kRigheSpot[a_spot], 40, 40);
    if (a_objectName == u"Text1"_s) return QRectF(D::kPadX, 16, 220, 40);
    return QRectF();
}

// ---------------------------------------------------------------------------------------------
// The frame

TFrame_ExpectedGuests_ListView::TFrame_ExpectedGuests_ListView(QWidget* a_owner)
    : TFrame_LeftBar_ListView_Base(a_owner, u"ExpectedGuests_ListView"_s) {
    setObjectName(u"TFrame_ExpectedGuests_ListView"_s + QString::number(++D::g_numeroFrame));
    FLVRowButtonImages = std::make_unique<TExpectedGuests_ListiView_CmdButtonsAsImage_Helper>();
    FLVRowFlagImages = std::make_unique<TBookingFlags_ImageCache>(25, 25);
    // Default builder of the rows, kept in a member so that it can be swapped.
    // Aggiornamento_Prepara copies it into the job.
    FCostruisciRighe = [](const TElencoDi_Prenotazione* a_b, TExpectedGuests_Mode a_m, TDateTime a_d) {
        return TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(a_b, a_m, a_d);
    };
    // The order matters: the widgets must exist before the totals section and Clear touch them,
    // and subscribing comes last so that no message reaches a half-built frame.
    Costruisci();
    SezioneTotali_Imposta(false, false);
    Clear();
    Iscrivi();
}

TFrame_ExpectedGuests_ListView::~TFrame_ExpectedGuests_ListView() {
    // Unsubscribes first, so that the rest of the destruction runs without new messages coming in.
    Disiscrivi();
    FOnBookingCmd = nullptr;
}

void TFrame_ExpectedGuests_ListView::Costruisci() {
    Costruisci_Inizio(728,
                      u"#rBack{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #8DF079,stop:1 #4CA715);}"_s
                      u"#rSums{background:#9F07AF;}"_s
                      u"#rSumsHeader{background:#33000000;border-bottom:1px solid #66FFFFFF;}"_s
                      u"#rSums QLabel{color:white;}"_s
                      u"#rSum_ToggleShowHide{background:#33FFFFFF;border:none;border-radius:3px;color:white;}"_s);
    lv = new QListView(rBack);
    lv->setObjectName(u"lv"_s);
    lv->setFrameShape(QFrame::NoFrame);
    lv->setStyleSheet(u"QListView{background:transparent;}"_s);
    lv->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setMouseTracking(true);
    // The model and the delegate get the list as parent because setModel and setItemDelegate do
    // not take ownership; without a parent both would leak.
    FModello = new TModello(lv);
    lv->setModel(FModello);
    lv->setItemDelegate(new TDelegato(FModello, lv));
    Costruisci_Lista(lv);

    rSums = new QWidget(lyContent);
    // 162 is also the open height in SezioneTotali_Imposta; the two values have to stay equal.
    Costruisci_Riga(rSums, u"rSums"_s, 162);
    auto* vs = new QVBoxLayout(rSums);
    vs->setContentsMargins(0, 0, 0, 0);
    vs->setSpacing(0);
    auto* header = new QWidget(rSums);
    header->setObjectName(u"rSumsHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setFixedHeight(33);
    auto* hh = new QHBoxLayout(header);
    hh->setContentsMargins(12, 0, 8, 0);
    // Both titles share the header with equal stretch. SezioneTotali_Imposta shows one and hides
    // the other, so the visible one takes the free width.
    txtSums_Title_Open = new QLabel(header);
    txtSums_Title_Open->setObjectName(u"txtSums_Title_Open"_s);
    txtSums_Title_Close = new QLabel(u"Totali"_s, header);
    txtSums_Title_Close->setObjectName(u"txtSums_Title_Close"_s);
    rSum_ToggleShowHide = new QToolButton(header);
    rSum_ToggleShowHide->setObjectName(u"rSum_ToggleShowHide"_s);
    rSum_ToggleShowHide->setFixedSize(50, 25);
    rSum_ToggleShowHide->setToolTip(u"Tocca per visualizzare o nascondere i totali"_s);
    hh->addWidget(txtSums_Title_Open, 1);
    hh->addWidget(txtSums_Title_Close, 1);
    hh->addWidget(rSum_ToggleShowHide);
    vs->addWidget(header);
    // Builds one totals line, a symbol followed by a value, and returns just the value label,
    // since the symbol never changes afterwards. It captures locals by reference and so must not
    // outlive this function.
    auto riga = [&](const QString& a_nome, const QString& a_simbolo) {
        auto* w = new QWidget(rSums);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(16, 4, 12, 4);
        h->addWidget(new QLabel(a_simbolo, w));
        auto* t = new QLabel(w);
        t->setObjectName(a_nome);
        h->addWidget(t, 1);
        vs->addWidget(w);
        return t;
    };
    txtSum_ReservationsCount = riga(u"txtSum_ReservationsCount"_s, u"\u25A4"_s);
    txtSum_SpotsCount = riga(u"txtSum_SpotsCount"_s, u"\u2602"_s);
    txtSum_AdultCount = riga(u"txtSum_AdultCount"_s, u"\u263A"_s);
    vs->addStretch(1);

    Costruisci_Barra({u"Deseleziona la prenotazione selezionata"_s, u"Seleziona la prenotazione precedente"_s,
                      u"Seleziona la prenotazione successiva"_s});
    Costruisci_Collega();
    connect(rSum_ToggleShowHide, &QToolButton::clicked, this, [this] { rSum_ToggleShowHideClick(); });
}

void TFrame_ExpectedGuests_ListView::Prepare(TExpectedGuests_Mode AMode) {
    // The mode is set before the placeholder is shown, because ViewEmpty_Show takes its title and
    // subtitle from FMode.
    FMode = AMode;
    txtTitle->setText(TExpectedGuests_Testi::Titolo(AMode));
    ViewEmpty_Show(TExpectedGuests_Placeholder::NotLoaded);
}

// Puts the view back to its unloaded look. The model and both maps are emptied together: new tags
// come from the map size, so a leftover row could otherwise share its tag with a new one.
void TFrame_ExpectedGuests_ListView::Clear() {
    FModello->Clear();
    FDict_BookingId_LVRowTag.clear();
    FDict_LVRowTag_BookingId.clear();
    {
        // Emptying the edit with its signals blocked keeps textChanged from reaching whoever
        // listens to it. Nothing reacts to the change then, which is why the clear button is
        // hidden by hand below.
        const QSignalBlocker b(edtFilter);
        edtFilter->clear();
    }
    ClearEditButtonSearch->hide();
    txtSum_ReservationsCount->setText(u"Dati non disponibili"_s);
    txtSum_SpotsCount->setText(u"Dati non disponibili"_s);
    txtSum_AdultCount->setText(u"Dati non disponibili"_s);
    FListSumHelper.Clear();
    FLV_Content_Height = 0;
    UpdateToolbar();
    Ombre_Aggiorna();
}

// Forgets the last tapped row, so that the first tap after the view opens is not taken for a
// second tap on the same row.
void TFrame_ExpectedGuests_ListView::Animation_In_Start() { FLastSelected_byClick_ItemIndex = -1; }

void TFrame_ExpectedGuests_ListView::Animation_In_End() {
    // Loading waits for the end of the opening animation. The flag also lets sbtnUpdateClick
    // through.
    FIsViewVisible = true;
    UpdateFromSharedData_Start();
}

void TFrame_ExpectedGuests_ListView::Animation_Out_Start() {
    // The flag drops first, so the update button is ignored while the view slides out. The pending
    // filter is stopped, and Deselect tells the handler if a row was selected.
    FIsViewVisible = false;
    TimerFilter->stop();
    edtFilter->clearFocus();
    clearFocus();
    Deselect();
}

// The rows stay in place until the closing animation is over, so the list does not go blank while
// still on screen.
void TFrame_ExpectedGuests_ListView::Animation_Out_End() { Clear(); }

// ---------------------------------------------------------------------------------------------
// Refresh

TFrame_LeftBar_ListView_Base::TAggiornamento TFrame_ExpectedGuests_ListView::Aggiornamento_Prepara() {
    // A shared slot between the two lambdas: Lavoro writes the rows into it and Fine reads them.
    // Both hold the outer pointer, so the slot lives as long as either does.
    auto righe = std::make_shared<std::shared_ptr<TExpectedGuests_ListView_ViewModel>>();
    TAggiornamento a;
    // Captures copies of the builder and the mode and not the frame itself, so the work does not
    // depend on members that may change in the meantime.
    a.Lavoro = [righe, costruisci = FCostruisciRighe, mode = FMode](const TElencoDi_Prenotazione* a_b, TDateTime a_d) {
        if (costruisci) *righe = costruisci(a_b, mode, a_d);
    };
    // On an error whatever the job left in the slot is ignored and null is passed on, which
    // empties the list.
    a.Fine = [this, righe](const QString& a_errore) { RigheArrivate(a_errore.isEmpty() ? *righe : nullptr, a_errore); };
    return a;
}

void TFrame_ExpectedGuests_ListView::RigheArrivate(std::shared_ptr<TExpectedGuests_ListView_ViewModel> a_righe, const QString& a_errore) {
    try {
        FRowVMList = std::move(a_righe);
        // Set before the title and the rows, as both the totals title and later commands use this
        // date; 0 stands for no rows loaded.
        FObservedDate = FRowVMList ? FRowVMList->ObservedDate() : 0;
        TitoloTotali_Aggiorna();
        LV_Update();
        // Has to come after LV_Update, which puts up its own placeholder for an empty list and
        // would overwrite the error text.
        if (!a_errore.isEmpty())
            ViewEmpty_Show(TExpectedGuests_Placeholder::NotLoaded, u"Non è stato possibile preparare l'elenco:\n"_s + a_errore);
    } catch (const std::exception& e) {
        ViewEmpty_Show(TExpectedGuests_Placeholder::NotLoaded, u"Non è stato possibile preparare l'elenco:\n"_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Filling

void TFrame_ExpectedGuests_ListView::LV_Update() {
    // The legend hides the content, so it is closed before the list is filled again.
    if (Legenda_Visibile()) Legend_Close();
    const QString filtro = TExpectedGuests_Testi::Filtro(edtFilter->text());
    // Must come before the model is cleared: it reads the selected row to decide whether to report
    // bcid_Deselect, and a reset model has no selection left to read.
    Deselect();
    // Holds back repainting while rows are removed and added one by one; it is switched on again
    // after the loop.
    lv->setUpdatesEnabled(false);
    FModello->Clear();
    txtSum_ReservationsCount->setText(u"Dati non disponibili"_s);
    txtSum_SpotsCount->setText(u"Dati non disponibili"_s);
    txtSum_AdultCount->setText(u"Dati non disponibili"_s);
    lv->scrollToTop();
    FLV_Content_Height = 0;
    FDict_BookingId_LVRowTag.clear();
    FDict_LVRowTag_BookingId.clear();
    FListSumHelper.Clear();
    // Rows that fail the filter get neither an item nor a share in the totals, so the sums
    // describe what is listed and not the whole day.
    if (FRowVMList)
        for (const TExpectedGuests_ListView_RowViewModel* row : FRowVMList->ToArray()) {
            if (!TExpectedGuests_Testi::RigaCorrisponde(*row, filtro)) continue;
            LV_AddOrUpdateItem(*row);
            FListSumHelper.Add(row->GetSpotsCount(), row->AdultsCount(), row->MinorsCount(), row->ChildrenCount());
        }
    lv->setUpdatesEnabled(true);
    UpdateToolbar();
    Totali_Aggiorna();
    ContentHeight_Aggiorna();
    Ombre_Aggiorna();
    if (FModello->rowCount() > 0) {
        ViewEmpty_Hide();
    } else {
        // Missing rows count as 0, but Segnaposto is also told whether rows were loaded at all, so
        // it can tell not loaded, empty and filtered out apart.
        const int righe = FRowVMList ? FRowVMList->Count() : 0;
        ViewEmpty_Show(TExpectedGuests_Testi::Segnaposto(bool(FRowVMList), righe, filtro));
    }
}

// Fills the item of a booking, creating it if the booking has none. A new item is kept aside until
// all its fields are set and then inserted, so the view first sees it complete; an existing one is
// changed in place and then announced.
void TFrame_ExpectedGuests_ListView::LV_AddOrUpdateItem(const TExpectedGuests_ListView_RowViewModel& a_row) {
    int index = -1;
    const auto found = FDict_BookingId_LVRowTag.find(a_row.BookingId());
    if (found != FDict_BookingId_LVRowTag.end()) index = FModello->IndexOfTag(found->second);
    TExpectedGuests_LVItem* it = FModello->Item(index);
    std::unique_ptr<TExpectedGuests_LVItem> nuovo;
    if (!it) {
        // Tags start at 1 and stay unique because the maps grow by one entry at a time and are
        // emptied as a whole: with two rows listed the next tag is 3.
        const int64_t tag = int64_t(FDict_BookingId_LVRowTag.size()) + 1;
        FDict_BookingId_LVRowTag[a_row.BookingId()] = tag;
        FDict_LVRowTag_BookingId[tag] = a_row.BookingId();
        nuovo = std::make_unique<TExpectedGuests_LVItem>();
        nuovo->Tag = tag;
        it = nuovo.get();
    }
    it->Text1 = a_row.Text_2Lines();
    it->Text2 = a_row.Detail_3Lines();
    auto& icone = ExpectedGuests_RowImages_Unit::TBitmapCache::Default_BeachIcons();
    // GetSpot_bySpotIndexB1 counts from 1, the item arrays from 0. Lines without a spot are
    // written as blank too, so a booking updated from three spots to two does not keep the old
    // third line.
    for (int s = 0; s < 4; ++s) {
        const TExpectedGuests_ListView_RowSpotViewModel* spot = a_row.GetSpot_bySpotIndexB1(s + 1);
        it->SpotCode[size_t(s)] = spot ? spot->SpotCode : QString();
        it->SpotIcon[size_t(s)] = spot ? icone.Get_byFilePathAndName(spot->ImagePathAndName) : nullptr;
        it->SpotText[size_t(s)] = spot ? spot->Text_2Lines : QString();
    }
    it->Height = TExpectedGuests_Testi::AltezzaRiga(a_row.GetSpotsCount());
    TBookingFlags_ImageCache& flags = *FLVRowFlagImages;
    it->Attributi[0] = flags.BookingFlagId_GetOrCreateBitmap(TBookingFlagId::bfid_Importante, a_row.Flag_VIP());
    it->Attributi[1] = flags.BookingFlagId_GetOrCreateBitmap(TBookingFlagId::bfid_Leale, a_row.Flag_Loyal());
    it->Attributi[2] = flags.BookingFlagId_GetOrCreateBitmap(TBookingFlagId::bfid_Disabile, a_row.Flag_Disabled());
    it->Attributi[3] = flags.BookingFlagId_GetOrCreateBitmap(TBookingFlagId::bfid_Animali, a_row.Flag_Animals());
    const TBookingCmdId check = TExpectedGuests_Testi::ComandoCheck(FMode, a_row);
    // Items hold plain pointers to the button images, so the helper has to keep an image alive for
    // as long as a row shows it.
    TExpectedGuests_ListiView_CmdButtonsAsImage_Helper& cmd = *FLVRowButtonImages;
    it->Comandi[0] = cmd.GetBtnBitmapForBookingCmdId(C::bcid_Delete, a_row.CanDelete());
    it->Comandi[1] = cmd.GetBtnBitmapForBookingCmdId(C::bcid_CheckIn_PrintPosition, a_row.HasSpots());
    it->Comandi[2] = cmd.GetBtnBitmapForBookingCmdId(C::bcid_Tel, a_row.CanTel());
    it->Comandi[3] = cmd.GetBtnBitmapForBookingCmdId(C::bcid_Email, a_row.CanEmail());
    it->Comandi[4] = cmd.GetBtnBitmapForBookingCmdId(C::bcid_Open, a_row.CanShow());
    // The enabled state follows the command chosen for this row: check-in asks CanCheckIn,
    // check-out asks CanCheckOut, and any other id gives false.
    it->Comandi[5] = cmd.GetBtnBitmapForBookingCmdId(
        check, check == C::bcid_CheckIn ? a_row.CanCheckIn() : check == C::bcid_CheckOut ? a_row.CanCheckOut() : false);
    // Remembered because the command behind Image11 varies by row; lvItemClickEx casts it back
    // when that button is tapped.
    it->ButtonCheck_Id_asInt = int32_t(check);
    if (nuovo)
        FModello->Add(std::move(nuovo));
    else
        FModello->Changed(index);
}

void TFrame_ExpectedGuests_ListView::ContentHeight_Aggiorna() { FLV_Content_Height = FModello->TotalHeight(); }

void TFrame_ExpectedGuests_ListView::Totali_Aggiorna() {
    txtSum_ReservationsCount->setText(TExpectedGuests_Testi::Totale_Prenotazioni(FListSumHelper.FBookingsCount));
    txtSum_SpotsCount->setText(TExpectedGuests_Testi::Totale_Posti(FListSumHelper.FSpotsCount));
    txtSum_AdultCount->setText(TExpectedGuests_Testi::Totale_Persone(FListSumHelper.FAdultsCount, FListSumHelper.FMinorsCount,
                                                                     FListSumHelper.FChildrenCount));
}

void TFrame_ExpectedGuests_ListView::TitoloTotali_Aggiorna() {
    txtSums_Title_Open->setText(TExpectedGuests_Testi::TitoloTotali(FMode, FObservedDate));
}

QString TFrame_ExpectedGuests_ListView::TitoloTotali() const { return txtSums_Title_Open->text(); }

QStringList TFrame_ExpectedGuests_ListView::TestiTotali() const {
    return {txtSum_ReservationsCount->text(), txtSum_SpotsCount->text(), txtSum_AdultCount->text()};
}

// ---------------------------------------------------------------------------------------------
// Selection and taps

int TFrame_ExpectedGuests_ListView::ItemsCount() const { return FModello->rowCount(); }
const TExpectedGuests_LVItem* TFrame_ExpectedGuests_ListView::Item(int a_index) const { return FModello->Item(a_index); }

int TFrame_ExpectedGuests_ListView::SelectedIndex() const {
    // With single selection the list holds at most one index, so the first one is the selected
    // row.
    const QModelIndexList sel = lv->selectionModel()->selectedIndexes();
    return sel.isEmpty() ? -1 : sel.first().row();
}

void TFrame_ExpectedGuests_ListView::SelectIndex(int a_index) {
    const QModelIndex ix = FModello->index(a_index);
    // An index out of range, such as the -1 of an unknown tag, leaves the selection as it is.
    if (!ix.isValid()) return;
    lv->selectionModel()->setCurrentIndex(ix, QItemSelectionModel::ClearAndSelect);
}

void TFrame_ExpectedGuests_ListView::lvChange() {
    UpdateToolbar();
    const int i = SelectedIndex();
    const TExpectedGuests_LVItem* it = FModello->Item(i);
    if (!it) return;
    const auto found = FDict_LVRowTag_BookingId.find(it->Tag);
    if (found == FDict_LVRowTag_BookingId.end()) return;
    // Copied by value, since the maps and the date may belong to another load by the time the
    // timer fires.
    const QString id = found->second;
    const TDateTime giorno = FObservedDate;
    // The report goes out 10 ms later, after the selection change has been fully handled, so the
    // handler may safely change the list.
    TTimerOneShot::Start(10, this, [this, giorno, id] {
        if (FOnBookingCmd) FOnBookingCmd(giorno, id, C::bcid_Selected, QPoint());
    });
}

// A tap on a button becomes a command; a tap elsewhere takes part in the toggle. With nothing
// remembered (-1), a tap on the text of row 2 stores 2, and a second one there deselects and
// stores -1 again.
void TFrame_ExpectedGuests_ListView::lvItemClickEx(int a_itemIndex, QPointF a_localPoint, const QString& a_objectName, QPoint a_windowPoint) {
    (void)a_localPoint;
    const TExpectedGuests_LVItem* it = FModello->Item(a_itemIndex);
    TBookingCmdId cmd = C::bcid_None;
    if (a_objectName == u"Image16"_s) cmd = C::bcid_Delete;
    else if (a_objectName == u"Image15"_s) cmd = C::bcid_CheckIn_PrintPosition;
    else if (a_objectName == u"Image14"_s) cmd = C::bcid_Tel;
    else if (a_objectName == u"Image13"_s) cmd = C::bcid_Email;
    else if (a_objectName == u"Image12"_s) cmd = C::bcid_Open;
    else if (a_objectName == u"Image11"_s) cmd = it ? TBookingCmdId(it->ButtonCheck_Id_asInt) : C::bcid_None;
    if (cmd == C::bcid_None) {
        if (a_itemIndex == FLastSelected_byClick_ItemIndex) Deselect();
        else FLastSelected_byClick_ItemIndex = a_itemIndex;
        return;
    }
    // Button taps are remembered as well, even if the command is dropped below, so a text tap that
    // follows on the same row deselects it.
    FLastSelected_byClick_ItemIndex = a_itemIndex;
    // While one command waits for its timer further button taps are dropped, so a double tap sends
    // the command once.
    if (!FRowVMList || FRowVMList->Count() == 0 || !it || FItemClick_TimerExecuting) return;
    const auto found = FDict_LVRowTag_BookingId.find(it->Tag);
    if (found == FDict_LVRowTag_BookingId.end()) return;
    FItemClick_TimerExecuting = true;
    const QString id = found->second;
    const TDateTime giorno = FObservedDate;
    TTimerOneShot::Start(60, this, [this, giorno, id, cmd, a_windowPoint] {
        // Cleared before the handler runs, so taps are accepted again even if the handler opens
        // something that keeps running.
        FItemClick_TimerExecuting = false;
        if (FOnBookingCmd) FOnBookingCmd(giorno, id, cmd, a_windowPoint);
    });
}

void TFrame_ExpectedGuests_ListView::lvMouseDown(qreal a_contentY) {
    // Below the last row there is no item to tap. With 448 pixels of rows, a press at 500
    // deselects and one at 448 does not.
    if (a_contentY > FLV_Content_Height) Deselect();
}

void TFrame_ExpectedGuests_ListView::lvMouseUp(QMouseEvent* me) {
    const QModelIndex ix = lv->indexAt(me->position().toPoint());
    if (const TExpectedGuests_LVItem* it = ix.isValid() ? FModello->Item(ix.row()) : nullptr) {
        // visualRect already accounts for scrolling, so subtracting its corner gives row-local
        // coordinates. The last argument is the same point in window coordinates, which is passed
        // on with the command.
        const QPointF local = me->position() - QPointF(lv->visualRect(ix).topLeft());
        lvItemClickEx(ix.row(), local, ObjectAt(*it, local), lv->viewport()->mapTo(window(), me->position().toPoint()));
    }
}

void TFrame_ExpectedGuests_ListView::Deselect() {
    FLastSelected_byClick_ItemIndex = -1;
    // Read before clearing: the handler hears of a deselection just when a row was selected, so
    // repeated calls stay silent.
    const bool selezionato = SelectedIndex() >= 0;
    lv->selectionModel()->clearSelection();
    // clearSelection leaves the current index in place, so it is reset separately; NoUpdate keeps
    // this from selecting anything.
    lv->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    UpdateToolbar();
    if (selezionato && FOnBookingCmd) FOnBookingCmd(FObservedDate, QString(), C::bcid_Deselect, QPoint());
}

void TFrame_ExpectedGuests_ListView::UpdateToolbar() {
    const int n = FModello->rowCount();
    const int i = SelectedIndex();
    sbtnDeselectRow->setEnabled(n > 0 && i >= 0);
    sbtnSelectedRow_Up->setEnabled(n > 0 && i > 0);
    // Without a selection i is -1, so the down button is enabled as soon as there is one row, and
    // pressing it selects row 0. The up button needs a row above the selected one.
    sbtnSelectedRow_Down->setEnabled(n > 0 && i < n - 1);
    PulsanteDeseleziona_AggiornaIcona();
}

void TFrame_ExpectedGuests_ListView::sbtnDeselectRowClick() {
    TTimerOneShot::Start(60, this, [this] { Deselect(); });
}

void TFrame_ExpectedGuests_ListView::sbtnSelectedRow_UpClick() {
    TTimerOneShot::Start(60, this, [this] {
        // The index is read when the timer fires and not at the click, because the selection or
        // the rows may change in those 60 ms.
        const int i = SelectedIndex();
        if (i > 0) {
            SelectIndex(i - 1);
            // For the first row the list goes to its very top, while other rows are scrolled just
            // far enough to be seen.
            if (i - 1 == 0) lv->scrollToTop();
            else lv->scrollTo(FModello->index(i - 1));
        }
        UpdateToolbar();
    });
}

void TFrame_ExpectedGuests_ListView::sbtnSelectedRow_DownClick() {
    TTimerOneShot::Start(60, this, [this] {
        const int i = SelectedIndex(), n = FModello->rowCount();
        // Covers the empty list too: there i is -1 and n - 1 is -1, so nothing is selected.
        if (i < n - 1) {
            SelectIndex(i + 1);
            lv->scrollTo(FModello->index(i + 1));
        }
        UpdateToolbar();
    });
}

void TFrame_ExpectedGuests_ListView::sbtnUpdateClick() {
    // Clicks are ignored while the view is not fully in, and while an earlier click is still
    // waiting for its timer.
    if (!FIsViewVisible || FBtnClick_TimerExecuting) return;
    FBtnClick_TimerExecuting = true;
    TTimerOneShot::Start(60, this, [this] {
        FBtnClick_TimerExecuting = false;
        UpdateFromSharedData_Start();
    });
}

void TFrame_ExpectedGuests_ListView::sbtnLegendClick() {
    TTimerOneShot::Start(60, this, [this] { Legend_Show(); });
}

// ---------------------------------------------------------------------------------------------
// Placeholder, legend, totals section, shadows

void TFrame_ExpectedGuests_ListView::ViewEmpty_Show(TExpectedGuests_Placeholder a_forma, const QString& a_sottotitolo) {
    const int righe = FRowVMList ? FRowVMList->Count() : 0;
    // A given subtitle, such as an error text, wins over the standard one for the placeholder's
    // form.
    ViewEmpty_Mostra(TExpectedGuests_Testi::Titolo(FMode), TExpectedGuests_Testi::Segnaposto_IconaId(a_forma),
                     a_sottotitolo.isEmpty() ? TExpectedGuests_Testi::Segnaposto_Sottotitolo(FMode, a_forma, righe) : a_sottotitolo);
}

void TFrame_ExpectedGuests_ListView::Legend_Show() {
    // Created at first use and kept; later calls reuse it. The frame is its parent and frees it.
    if (!FView_Legend) {
        FView_Legend = new TFrame_ExcpectedGuests_ListView_Legend(this);
        FView_Legend->hide();
        FView_Legend->FOnCloseProc = [this] { Legend_Close(); };
    }
    lyContent->hide();
    lyContent->lower();
    FView_Legend->setGeometry(rect());
    FView_Legend->raise();
    FView_Legend->show();
    // Gets the same image helpers that the rows use, so the legend shows the very pictures found
    // in the list.
    FView_Legend->Prepare(FLVRowButtonImages.get(), FLVRowFlagImages.get());
}

void TFrame_ExpectedGuests_ListView::Legend_Close() {
    // The legend may never have been opened, in which case the content was never hidden either.
    if (!FView_Legend) return;
    FView_Legend->hide();
    FView_Legend->Clear();
    FView_Legend->lower();
    lyContent->show();
    lyContent->raise();
}

bool TFrame_ExpectedGuests_ListView::Legenda_Visibile() const { return FView_Legend && FView_Legend->isVisible(); }

void TFrame_ExpectedGuests_ListView::rSum_ToggleShowHideClick() {
    // The state is negated when the timer fires, so two quick clicks toggle twice and end where
    // they began.
    TTimerOneShot::Start(60, this, [this] { SezioneTotali_Imposta(!FSectionSum_IsVisible, true); });
}

void TFrame_ExpectedGuests_ListView::SezioneTotali_Imposta(bool a_aperta, bool a_animato) {
    FSectionSum_IsVisible = a_aperta;
    // The title is refreshed just for opening, since it is hidden while the section is closed.
    if (a_aperta) TitoloTotali_Aggiorna();
    txtSums_Title_Open->setVisible(a_aperta);
    txtSums_Title_Close->setVisible(!a_aperta);
    rSum_ToggleShowHide->setText(a_aperta ? u"\u25BC"_s : u"\u25B2"_s);
    // A running animation is stopped first, or it would go on writing heights against the new
    // target.
    if (FSumsAnim) FSumsAnim->stop();
    const int fine = a_aperta ? 162 : 32;
    if (!a_animato) {
        rSums->setFixedHeight(fine);
        Ombre_Aggiorna();
        return;
    }
    if (!FSumsAnim) {
        FSumsAnim = new QVariantAnimation(this);
        FSumsAnim->setDuration(200);
        connect(FSumsAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { rSums->setFixedHeight(v.toInt()); });
    }
    // Starts from the present height, so a section reversed halfway, say at 100, moves on from 100
    // without a jump.
    FSumsAnim->setStartValue(rSums->height());
    FSumsAnim->setEndValue(fine);
    FSumsAnim->start();
    // The delay is 10 ms longer than the 200 ms animation, so the shadows are worked out from the
    // final list height.
    if (!a_aperta) TTimerOneShot::Start(210, this, [this] { Ombre_Aggiorna(); });
}

void TFrame_ExpectedGuests_ListView::resizeEvent(QResizeEvent* a_event) {
    TFrame_LeftBar_ListView_Base::resizeEvent(a_event);
    // The legend is placed by hand over the whole frame, so it must follow a resize. A hidden one
    // gets its geometry in Legend_Show.
    if (FView_Legend && FView_Legend->isVisible()) FView_Legend->setGeometry(rect());
}

// ---------------------------------------------------------------------------------------------
// Shared-state messages

void TFrame_ExpectedGuests_ListView::SharedState_MessageListener(const TBeachView_SharedStateChangedMessage& a_msg) {
    try {
        QString id;
        // Says whether the message carries a booking id; messages without one skip the single-row
        // refresh.
        const bool conId = TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id);
        const MsgID code = a_msg.FMsgID;
        if (QThread::currentThread() != qApp->thread()) {
            // Handled on the main thread, with a copy of what it carries.
            Consegna()->Posta([this, code, id, conId] {
                // The sender's message may be gone when this runs, so a new one is made from the
                // code and the copied id. The second call then finds itself on the main thread and
                // goes on to the switch.
                const TBeachView_SharedStateChangedMessage m(code, conId ? std::make_unique<TBeachView_MsgData_BookingEdit>(id) : nullptr);
                SharedState_MessageListener(m);
            });
            return;
        }
        switch (code) {
            case MsgID::bvssmid_View_BookingEdit_Closed:
            case MsgID::bvssmid_Booking_AfterModified:
            case MsgID::bvssmid_AggiuntoBookingASharedData:
            case MsgID::bvssmid_SostituitoBookingInSharedData:
                if (conId) RefreshOneRow(id);
                break;
            case MsgID::bvssmid_EliminatoBookingDaSharedData:
            // These rebuild the whole list, since a deleted booking cannot be refreshed in place.
            case MsgID::bvssmid_DetailView_UpdateNowFromSharedData: UpdateFromSharedData_Start(); break;
            case MsgID::bvssmid_Booking_CheckOut_ConfirmCancel: Deselect(); break;
            default: break;
        }
    } catch (const std::exception& e) {
        // Errors are logged here and do not travel back into the sender of the message.
        qWarning("[ExpectedGuests] %s", qPrintable(ExceptionMessageText(e)));
    }
}

// Rebuilds one booking's row from the shared data without reloading the list, then selects it. A
// booking that is not among the loaded rows is left alone.
void TFrame_ExpectedGuests_ListView::RefreshOneRow(const QString& a_bookingId) {
    if (!FRowVMList || FRowVMList->Count() == 0 || !FRowVMList->Find_byBookingId(a_bookingId)) return;
    const std::unique_ptr<TPrenotazione> copia = TBeachView_SharedState::Instance()->GetBooking_Copy(a_bookingId);
    if (!copia) return;
    auto riga = TExpectedGuests_ListView_ViewModel_Factory::Internal_Create_RowVM(copia.get(), FObservedDate);
    if (!riga) return;
    // Taken before the move, as riga is null afterwards. On success the list owns the object and
    // the pointer stays valid; on failure the function returns before using it.
    const TExpectedGuests_ListView_RowViewModel* r = riga.get();
    if (!FRowVMList->Replace(std::move(riga))) return;
    const QString filtro = TExpectedGuests_Testi::Filtro(edtFilter->text());
    if (!TExpectedGuests_Testi::RigaCorrisponde(*r, filtro)) return;
    LV_AddOrUpdateItem(*r);
    // The tag exists by now because LV_AddOrUpdateItem has just found or created it, so the map
    // lookup does not add an entry.
    const int index = FModello->IndexOfTag(FDict_BookingId_LVRowTag[a_bookingId]);
    if (index >= 0) {
        SelectIndex(index);
        lv->scrollTo(FModello->index(index));
    }
    // The sums are rebuilt rather than adjusted: the old figures of this booking are already
    // replaced, and adding the new ones on top would count it twice.
    FListSumHelper.Clear();
    // The rows the list shows are those with an item.
    for (const TExpectedGuests_ListView_RowViewModel* rr : FRowVMList->ToArray())
        if (FDict_BookingId_LVRowTag.count(rr->BookingId()))
            FListSumHelper.Add(rr->GetSpotsCount(), rr->AdultsCount(), rr->MinorsCount(), rr->ChildrenCount());
    Totali_Aggiorna();
    // A changed number of spots changes the row height, and lvMouseDown relies on the total.
    ContentHeight_Aggiorna();
    Ombre_Aggiorna();
    UpdateToolbar();
    ViewEmpty_Hide();
}
