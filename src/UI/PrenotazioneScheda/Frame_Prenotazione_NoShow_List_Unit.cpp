/*
 * Shows a booking's no-show days, the days on which the guest does not come and which are free for
 * others, as a list grouped by spot or by week beside a calendar picture of the selected spot.
 * Ricarica is the centre: it rebuilds the rows and the lookup maps from the booking's list,
 * selects the first data row and has the calendar drawn; adding, deleting and a saved editor lead
 * back to it. Most taps pass through Differito, which runs the work a little later and can drop
 * repeated taps. Readings of the beach are shared and counted, so each use is either scoped to a
 * block or held as a token until an editor closes. Deletions are decided on a pool thread from
 * copies and applied on the main thread.
 */
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "App/BeachView_Lettura_Unit.h"
#include "App/NoShow_Calendario_Unit.h"
#include "App/PO_NoShow_Helper_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_AddEdit_Unit.h"
#include "Modelli/Disegno/LegendaStato_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Prenotazione_NoShow_List_Unit_detail {

// Tooltip of the disabled pop-up buttons when the booking has no more than one day left to give
// up.
const QString kNonDisponibili = u"Non sono disponibili ulteriori giorni"_s;

// The resolved icon set is an output that is not needed here; only the spot's code is returned.
QString SpotText(const QString& a_spotId) {
    TIconeArea_Insieme_Enum insieme = 0;
    return SpotId_ResolveCode(a_spotId, insieme);
}

// The alpha byte is kept: 0xFF1E90FF becomes "#ff1e90ff", a form that style sheets accept.
QString Colore(uint32_t a) { return QColor::fromRgba(a).name(QColor::HexArgb); }

// The parent owns the button. An empty style leaves the button with the look it inherits.
QPushButton* Pulsante(const QString& a_testo, QWidget* a_parent, const QString& a_stile = QString()) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(34);
    if (!a_stile.isEmpty()) b->setStyleSheet(a_stile);
    return b;
}

// The beach view's reading in the counted use, or null.
TLetturaStatoSpiaggiaNelPeriodo_Risultato* LetturaDi(const std::shared_ptr<TBeachView_ReadResult>& a_r) {
    // A cast of a null pointer gives null, so an empty a_r and a result of another kind end the
    // same way. Callers keep their use of the reading alive for as long as they work with the
    // returned pointer.
    auto* l = dynamic_cast<TBeachView_ReadResult_Lettura*>(a_r.get());
    return l ? l->Lettura() : nullptr;
}

// Item data of a day's row besides its id (Qt::UserRole) and text (Qt::UserRole + 1).
constexpr int kRuoloEliminabile = Qt::UserRole + 2;
// Set when the user first ticks the row. A row without it gives an invalid variant, which reads as
// false.
constexpr int kRuoloSpuntato = Qt::UserRole + 3;
// The pixmap is stored ready made, so that painting a row loads nothing.
constexpr int kRuoloIcona = Qt::UserRole + 4;
constexpr int kLatoPulsante = 32;

// The rows are painted by one delegate, not built of widgets each: the check box in delete mode,
// the spot's icon, the text and the delete button of a free day.
class TRigaDelegate : public QStyledItemDelegate {
public:
    // The delegate reads the owner's flag through the pointer at each paint. Changing the flag
    // does not repaint by itself: whoever changes it must also update the list's viewport.
    TRigaDelegate(QObject* a_parent, const bool* a_modalitaElimina)
        : QStyledItemDelegate(a_parent), FModalitaElimina(a_modalitaElimina) {}
    // Used both to draw the button and to test a tap on it, so the two cannot drift apart. It
    // expects the full row rectangle, without padding: for a row at 0,0 of 300 x 48, right() is
    // 299, so the button starts at x = 299 - 4 - 32 = 263 and y = (48 - 32) / 2 = 8.
    static QRect RettangoloPulsante(const QRect& a_riga) {
        return QRect(a_riga.right() - 4 - kLatoPulsante, a_riga.top() + (a_riga.height() - kLatoPulsante) / 2, kLatoPulsante,
                     kLatoPulsante);
    }
    void paint(QPainter* a_p, const QStyleOptionViewItem& a_opt, const QModelIndex& a_i) const override {
        // Id 0 marks a group heading, which gets the standard painting with its bold font and grey
        // background.
        if (a_i.data(Qt::UserRole).toInt() == 0) {
            QStyledItemDelegate::paint(a_p, a_opt, a_i);
            return;
        }
        // Text and icon are blanked so that the style draws just the row's background and
        // selection. The content is then laid over it by hand.
        QStyleOptionViewItem opt(a_opt);
        initStyleOption(&opt, a_i);
        opt.text.clear();
        opt.icon = QIcon();
        const QWidget* w = opt.widget;
        QStyle* st = w ? w->style() : QApplication::style();
        st->drawControl(QStyle::CE_ItemViewItem, &opt, a_p, w);
        // From here r is the space still free, and each element drawn moves its left or right edge
        // inwards. Measured from the row's left edge, the text starts at 6 + 38 = 44, or at 6 + 24
        // + 38 = 68 when the check box is shown.
        QRect r = a_opt.rect.adjusted(6, 2, -4, -2);
        if (*FModalitaElimina) {
            QStyleOptionButton c;
            c.rect = QRect(r.left(), r.top() + (r.height() - 18) / 2, 18, 18);
            // The box is just a picture of the row's tick; the change itself is made by the
            // frame's eventFilter through ImpostaSpuntato.
            c.state = QStyle::State_Enabled | (a_i.data(kRuoloSpuntato).toBool() ? QStyle::State_On : QStyle::State_Off);
            st->drawPrimitive(QStyle::PE_IndicatorCheckBox, &c, a_p, w);
            r.setLeft(r.left() + 24);
        }
        const QPixmap icona = a_i.data(kRuoloIcona).value<QPixmap>();
        if (!icona.isNull()) a_p->drawPixmap(QRect(r.left(), r.top() + (r.height() - 32) / 2, 32, 32), icona);
        // The icon's width is reserved even when there is no icon, so the texts of all data rows
        // line up.
        r.setLeft(r.left() + 38);
        // The same two conditions guard the tap in eventFilter: the row must be deletable and
        // delete mode off. A change here needs the same change there.
        const bool pulsante = a_i.data(kRuoloEliminabile).toBool() && !*FModalitaElimina;
        if (pulsante) {
            // Takes the unpadded a_opt.rect, not r, because the tap test works on the row's whole
            // visual rectangle.
            const QRect b = RettangoloPulsante(a_opt.rect);
            QFont f = a_p->font();
            f.setPixelSize(16);
            // Font and pen are restored afterwards, since the painter is shared with the row's
            // text and with the rows painted next.
            a_p->save();
            a_p->setFont(f);
            a_p->setPen(QColor(0x1E, 0x90, 0xFF));
            a_p->drawText(b, Qt::AlignCenter, u"✏"_s);
            a_p->restore();
            r.setRight(b.left() - 4);
        }
        a_p->setPen(opt.palette.color(QPalette::Text));
        // When grouped by week the text holds a newline before the spot's code. Without
        // Qt::TextSingleLine among the flags it is drawn as two lines.
        a_p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, a_i.data(Qt::UserRole + 1).toString());
    }

private:
    const bool* FModalitaElimina;
};

}  // namespace Frame_Prenotazione_NoShow_List_Unit_detail

namespace NSL = Frame_Prenotazione_NoShow_List_Unit_detail;

// ---------------------------------------------------------------------------------------------
// The calendar column

TNoShow_ColonnaCalendario::TNoShow_ColonnaCalendario(QWidget* a_parent, const QString& a_titoloLegenda,
                                                     const QList<TVoceLegenda>& a_voci, const QString& a_nota,
                                                     int a_altezzaAperta)
    : QWidget(a_parent), FAltezzaAperta(a_altezzaAperta) {
    // The width is fixed, so in a row beside the list the list takes up every change in the
    // frame's width.
    setFixedWidth(225);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(4);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenuto = new QWidget(scroll);
    auto* cv = new QVBoxLayout(contenuto);
    cv->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout();
    lblIcona = new QLabel(contenuto);
    lblIcona->setFixedSize(32, 32);
    lblIcona->setScaledContents(true);
    lblHeader = new QLabel(contenuto);
    lblHeader->setWordWrap(true);
    lblHeader->setStyleSheet(u"font-weight:bold;"_s);
    header->addWidget(lblIcona);
    header->addWidget(lblHeader, 1);
    cv->addLayout(header);
    lblCalendario = new QLabel(contenuto);
    lblCalendario->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCalendario->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so presses and releases are caught in eventFilter.
    lblCalendario->installEventFilter(this);
    cv->addWidget(lblCalendario);
    lblVuoto = new QLabel(contenuto);
    lblVuoto->setWordWrap(true);
    lblVuoto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblVuoto->setStyleSheet(u"color:#707070;"_s);
    cv->addWidget(lblVuoto);
    cv->addStretch(1);
    scroll->setWidget(contenuto);
    v->addWidget(scroll, 1);
    // A child of the picture label and in no layout: Tap moves it with the label's own
    // coordinates, the same ones the mouse events carry.
    rCerchio = new QWidget(lblCalendario);
    rCerchio->setFixedSize(24, 24);
    // Lets a second tap on the same place reach the label while the circle is still showing.
    rCerchio->setAttribute(Qt::WA_TransparentForMouseEvents);
    rCerchio->setStyleSheet(u"background:rgba(30,144,255,90);border-radius:12px;"_s);
    rCerchio->hide();

    boxLegenda = new QWidget(this);
    boxLegenda->setObjectName(u"boxLegenda"_s);
    boxLegenda->setAttribute(Qt::WA_StyledBackground, true);
    // The selector by object name keeps the border and background off the labels inside the box.
    boxLegenda->setStyleSheet(u"#boxLegenda{background:#FFFFFF;border:1px solid #D0D0D0;}"_s);
    auto* lv = new QVBoxLayout(boxLegenda);
    lv->setContentsMargins(6, 2, 6, 2);
    lv->setSpacing(2);
    auto* lh = new QHBoxLayout();
    auto* titolo = new QLabel(a_titoloLegenda, boxLegenda);
    titolo->setStyleSheet(u"font-weight:bold;"_s);
    btnLegenda = new QToolButton(boxLegenda);
    btnLegenda->setText(u"▽"_s);
    btnLegenda->setCursor(Qt::PointingHandCursor);
    btnLegenda->setToolTip(u"Tocca per visualizzare o nascondere la legenda"_s);
    lh->addWidget(titolo, 1);
    lh->addWidget(btnLegenda);
    lv->addLayout(lh);
    for (const TVoceLegenda& voce : a_voci) {
        auto* riga = new QWidget(boxLegenda);
        auto* rh = new QHBoxLayout(riga);
        rh->setContentsMargins(0, 0, 0, 0);
        auto* sw = new QLabel(riga);
        sw->setFixedSize(18, 18);
        // A colour of 0 means none. The entry for today has fill 0 and border 0xFF1E90FF, so its
        // swatch is transparent with a 2px blue border; an entry with border 0 gets a thin grey
        // outline.
        sw->setStyleSheet(u"background:%1;border:%2;"_s.arg(voce.Riempimento ? NSL::Colore(voce.Riempimento) : u"transparent"_s,
                                                            voce.Bordo ? u"2px solid "_s + NSL::Colore(voce.Bordo) : u"1px solid #C0C0C0"_s));
        auto* t = new QLabel(voce.Testo, riga);
        t->setWordWrap(true);
        riga->setToolTip(voce.Hint);
        rh->addWidget(sw);
        rh->addWidget(t, 1);
        lv->addWidget(riga);
        // Collected so that ApplicaLegenda can show and hide everything below the title row. The
        // note is added to the same list.
        FRigheLegenda << riga;
    }
    if (!a_nota.isEmpty()) {
        auto* nota = new QLabel(a_nota, boxLegenda);
        nota->setWordWrap(true);
        nota->setStyleSheet(u"color:#606060;font-size:11px;"_s);
        lv->addWidget(nota);
        FRigheLegenda << nota;
    }
    v->addWidget(boxLegenda);
    connect(btnLegenda, &QToolButton::clicked, this, [this] { LegendaClick(); });
    // Sets the starting height and row visibility at once, without an animation while the column
    // is being built.
    ApplicaLegenda(false);
}

// Brings the box in line with FLegendaAperta, which the caller has already changed. The height
// goes to 33 when closed and to FAltezzaAperta when open.
void TNoShow_ColonnaCalendario::ApplicaLegenda(bool a_animata) {
    const int h = FLegendaAperta ? FAltezzaAperta : 33;
    // The rows change before the height moves: when closing they vanish first and the empty box
    // shrinks, when opening they are there to be uncovered.
    for (QWidget* r : FRigheLegenda) r->setVisible(FLegendaAperta);
    btnLegenda->setToolTip(FLegendaAperta ? u"Tocca per chiudere la legenda"_s : u"Tocca per aprire la legenda"_s);
    if (!a_animata) {
        boxLegenda->setFixedHeight(h);
        return;
    }
    auto* an = new QPropertyAnimation(boxLegenda, "maximumHeight", boxLegenda);
    // setFixedHeight had set the minimum equal to the maximum. With that minimum left in place,
    // lowering the maximum could not shrink the box.
    boxLegenda->setMinimumHeight(0);
    an->setDuration(200);
    an->setStartValue(boxLegenda->height());
    an->setEndValue(h);
    // Pins minimum and maximum again at the final height, so the layout cannot stretch or squeeze
    // the box afterwards.
    connect(an, &QPropertyAnimation::finished, boxLegenda, [this, h] { boxLegenda->setFixedHeight(h); });
    an->start(QAbstractAnimation::DeleteWhenStopped);
}

void TNoShow_ColonnaCalendario::LegendaClick() {
    // Clicks that arrive while one is waiting are dropped, otherwise a quick double click would
    // open the legend and close it again at once.
    if (FLegenda_TimerExecuting) return;
    FLegenda_TimerExecuting = true;
    TTimerOneShot::Start(60, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"NoShow Legenda"_s, [this] {
            FLegendaAperta = !FLegendaAperta;
            ApplicaLegenda(true);
        });
        // Cleared after the toggle has run, inside the same timer call, so the button works again
        // from the next event on.
        FLegenda_TimerExecuting = false;
    });
}

// The caller must first have drawn into Immagine() and filled Rettangoli(); this method puts that
// result on show. A height of zero or less, or a null image, counts as nothing drawn and empties
// the column.
void TNoShow_ColonnaCalendario::MostraCalendario(int32_t a_altezza, const QString& a_header) {
    if (a_altezza <= 0 || FImmagine.isNull()) {
        SvuotaCalendario();
        return;
    }
    lblHeader->setText(a_header);
    lblCalendario->setPixmap(QPixmap::fromImage(FImmagine));
    const qreal s = std::max<qreal>(1, FImmagine.devicePixelRatio());
    // The label is sized in logical units: an image 450 pixels wide with a ratio of 2 gives a
    // width of 225. The height is used as given, without dividing.
    lblCalendario->setFixedSize(int(FImmagine.width() / s), a_altezza);
    lblCalendario->show();
}

void TNoShow_ColonnaCalendario::SvuotaCalendario() {
    lblHeader->clear();
    lblIcona->clear();
    lblCalendario->clear();
    lblCalendario->setFixedSize(0, 0);
    // Image and day rectangles go together, so a later tap cannot find days of a picture that is
    // gone. The null image also tells MostraCalendarioSelezionato to draw again even if its key
    // has not changed.
    FImmagine = QImage();
    FRects.Clear();
}

void TNoShow_ColonnaCalendario::MostraTestoVuoto(const QString& a_testo) {
    lblVuoto->setText(a_testo);
    // An empty text hides the label, which is how the frame makes room for a calendar.
    lblVuoto->setVisible(!a_testo.isEmpty());
}

void TNoShow_ColonnaCalendario::ImpostaIcona(const QImage& a_icona) {
    if (a_icona.isNull()) lblIcona->clear();
    else lblIcona->setPixmap(QPixmap::fromImage(a_icona));
}

// Turns press and release on the picture into a tap. The events are not consumed: they go on to
// the base class.
bool TNoShow_ColonnaCalendario::eventFilter(QObject* a_obj, QEvent* a_ev) {
    if (a_obj == lblCalendario) {
        if (a_ev->type() == QEvent::MouseButtonPress) {
            // The press point, not the release point, is what Tap receives, so a small slip of the
            // finger does not move the tap to another day.
            FMouseDown = static_cast<QMouseEvent*>(a_ev)->position().toPoint();
            FStopWatch.restart();
        } else if (a_ev->type() == QEvent::MouseButtonRelease && FStopWatch.isValid()) {
            const QPoint su = static_cast<QMouseEvent*>(a_ev)->position().toPoint();
            // A tap lasts at most 300 ms and moves at most 5 units on each axis. From 40,60 to
            // 44,57 in 200 ms the moves are 4 and 3, so it counts; a release at 46,60 moves 6 and
            // is ignored.
            const bool tap = FStopWatch.elapsed() <= 300 && std::abs(su.x() - FMouseDown.x()) <= 5 &&
                             std::abs(su.y() - FMouseDown.y()) <= 5;
            // Stops the watch after each release, so a release without a press of its own is not
            // measured against an old one.
            FStopWatch.invalidate();
            if (tap) Tap(FMouseDown);
        }
    }
    return QWidget::eventFilter(a_obj, a_ev);
}

void TNoShow_ColonnaCalendario::Tap(QPoint a_punto) {
    // Half of the circle's 24 units is taken off to centre it on the tap.
    rCerchio->move(a_punto - QPoint(12, 12));
    rCerchio->show();
    rCerchio->raise();
    TTimerOneShot::Start(300, rCerchio, [c = rCerchio] { c->hide(); });
    QRectF r;
    // The value found is handed on as it is. The frame's CalendarioTap drops values of zero or
    // below, so no test is made here.
    const TDateTime giorno = FRects.GetDateFromPosXY(a_punto.x(), a_punto.y(), r);
    if (FOnTap) FOnTap(giorno);
}

// ---------------------------------------------------------------------------------------------
// The list

struct TFrame_Prenotazione_NoShow_List::TEsitoEliminazione {
    // Ids whose deletion was approved. The list may be shorter than the one asked for, and it is
    // emptied when the check ends in an exception.
    QList<int32_t> DaEliminare;
    // The refusals joined into one text, or the text of the exception. It can be filled while
    // DaEliminare is not empty, when just some items were refused.
    QString Messaggio;
    bool Eccezione = false;
};

// Builds the whole interface once; a null a_stato falls back to the shared instance. The booking
// comes later through Prepare, so the reload at the end has to cope with having none.
TFrame_Prenotazione_NoShow_List::TFrame_Prenotazione_NoShow_List(QWidget* a_owner, TBeachView_SharedState* a_stato)
    : QWidget(a_owner), FStato(a_stato ? a_stato : TBeachView_SharedState::Instance()) {
    setObjectName(u"Frame_Prenotazione_NoShow_List"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    lblIstruzioni = new QLabel(this);
    lblIstruzioni->setWordWrap(true);
    lblIstruzioni->setStyleSheet(u"background:#E7FFA7;color:#577701;padding:6px;"_s);
    v->addWidget(lblIstruzioni);
    auto* barra = new QWidget(this);
    auto* bh = new QHBoxLayout(barra);
    bh->setContentsMargins(8, 4, 8, 4);
    btnPosti = NSL::Pulsante(u"Posti"_s, barra);
    btnDate = NSL::Pulsante(u"Date"_s, barra);
    for (QPushButton* b : {btnPosti, btnDate}) {
        b->setCheckable(true);
        b->setStyleSheet(u"QPushButton{border:1px solid #1E90FF;padding:4px 18px;background:#FFFFFF;}"
                         u"QPushButton:checked{background:#1E90FF;color:#FFFFFF;border-bottom:2px solid #E7FFA7;}"_s);
    }
    auto* gruppo = new QButtonGroup(this);
    gruppo->addButton(btnPosti);
    gruppo->addButton(btnDate);
    // Exactly one grouping stays checked. FGroupBy, not the buttons, is what Ricarica reads.
    gruppo->setExclusive(true);
    btnPosti->setToolTip(u"Visualizza i giorni no-show raggruppati per: Posto spiaggia"_s);
    btnDate->setToolTip(u"Visualizza i giorni no-show raggruppati per: Settimana"_s);
    bh->addStretch(1);
    bh->addWidget(btnPosti);
    bh->addWidget(btnDate);
    bh->addStretch(1);
    v->addWidget(barra);

    auto* centro = new QWidget(this);
    auto* ch = new QHBoxLayout(centro);
    ch->setContentsMargins(4, 0, 4, 0);
    lv = new QListWidget(centro);
    lv->setCursor(Qt::PointingHandCursor);
    lv->setToolTip(u"Tocca un rigo nell'elenco per visualizzare il giorno nel calendario.\nTocca il pulsante per eliminare il giorno no-show."_s);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setStyleSheet(u"QListWidget::item:selected{background:#DDEEFF;color:#000000;}"_s);
    // Passes the address of the flag, not its value, so that painting follows delete mode as it
    // changes.
    lv->setItemDelegate(new NSL::TRigaDelegate(lv, &FModalitaElimina));
    // Mouse events of an item view arrive at its viewport, so the filter has to sit there and not
    // on the list itself.
    lv->viewport()->installEventFilter(this);
    ch->addWidget(lv, 1);
    // In each legend entry the third value is the fill and the fourth the border, with 0 for none.
    // The last argument, 212, is the legend's height when open.
    FColonna = new TNoShow_ColonnaCalendario(
        centro, u"Legenda"_s,
        {{u"Presenza"_s, u"Giorni in cui il posto è occupato da questa prenotazione"_s, 0xFF1E90FF, 0},
         {u"No-Show"_s, u"Giorni in cui il cliente non si presenta"_s, 0xFFFFFF00, 0},
         {u"Occupati da altri"_s, u"Giorni occupati da altre prenotazioni"_s, 0xFFFF4600, 0},
         {u"Oggi"_s, u"Oggi è evidenziato da un bordo di colore blu"_s, 0, 0xFF1E90FF}},
        u"Nel calendario, tocca un giorno no-show per individuarlo nell'elenco"_s, 212);
    FColonna->lblCalendario->setToolTip(
        u"Tocca un giorno no-show (colore giallo) nel calendario per selezionare il rigo corrispondente nell'elenco dei giorni no-show.\n"
        u"Tocca un giorno prenotato (di colore blu) per indicare che in tale giorno l'ospite non si presenta."_s);
    FColonna->FOnTap = [this](TDateTime a_giorno) { CalendarioTap(a_giorno); };
    ch->addWidget(FColonna);
    v->addWidget(centro, 1);

    auto* tb = new QWidget(this);
    tb->setObjectName(u"tbInferiore"_s);
    tb->setAttribute(Qt::WA_StyledBackground, true);
    tb->setStyleSheet(u"#tbInferiore{background:#F7F7F7;border-top:1px solid #DDDDDD;}"_s);
    tb->setFixedHeight(52);
    auto* th = new QHBoxLayout(tb);
    th->setContentsMargins(8, 4, 8, 4);
    btnElimina = new QToolButton(tb);
    // Words, not a glyph: the fonts of the devices do not all draw the bin.
    btnElimina->setText(u"Elimina"_s);
    btnElimina->setCursor(Qt::PointingHandCursor);
    btnElimina->setFixedSize(72, 40);
    btnAggiungi = new QToolButton(tb);
    btnAggiungi->setText(u"+"_s);
    btnAggiungi->setCursor(Qt::PointingHandCursor);
    btnAggiungi->setFixedSize(54, 40);
    btnAggiungi->setStyleSheet(u"QToolButton{font-size:24px;font-weight:bold;color:#1E90FF;}"_s);
    btnAggiungi->setToolTip(u"Tocca per aggiungere uno o più giorni no-show"_s);
    th->addWidget(btnElimina);
    th->addStretch(1);
    th->addWidget(btnAggiungi);
    th->addStretch(1);
    th->addSpacing(44);
    // Child of the toolbar but in no layout, because it has to cover the normal buttons rather
    // than stand beside them. Its geometry is set in resizeEvent and again when delete mode
    // starts.
    barEliminazione = new QWidget(tb);
    barEliminazione->setObjectName(u"barEliminazione"_s);
    barEliminazione->setAttribute(Qt::WA_StyledBackground, true);
    barEliminazione->setStyleSheet(u"#barEliminazione{background:#FFE5E5;}"_s);
    auto* eh = new QHBoxLayout(barEliminazione);
    btnEliminaConferma = NSL::Pulsante(u"Elimina"_s, barEliminazione, u"color:#FFFFFF;background:#D00000;padding:4px 16px;"_s);
    btnEliminaAnnulla = NSL::Pulsante(u"Annulla"_s, barEliminazione, u"color:#FFFFFF;background:#1CA01C;padding:4px 16px;"_s);
    eh->addWidget(btnEliminaConferma);
    eh->addStretch(1);
    eh->addWidget(btnEliminaAnnulla);
    barEliminazione->hide();
    v->addWidget(tb);

    // Over the list, laid out by the list's own viewport: it follows the list's size.
    Placeholder = new QWidget(lv->viewport());
    auto* lvl = new QVBoxLayout(lv->viewport());
    lvl->setContentsMargins(0, 0, 0, 0);
    lvl->addWidget(Placeholder);
    Placeholder->setObjectName(u"Placeholder"_s);
    Placeholder->setAttribute(Qt::WA_StyledBackground, true);
    // Lets mouse events pass through to the viewport beneath.
    Placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    Placeholder->setStyleSheet(u"#Placeholder{background:transparent;}"_s);
    auto* pv = new QVBoxLayout(Placeholder);
    auto* pt = new QLabel(u"Elenco dei giorni no-show per questa prenotazione"_s, Placeholder);
    pt->setStyleSheet(u"font-weight:bold;font-size:15px;"_s);
    pt->setWordWrap(true);
    pt->setAlignment(Qt::AlignHCenter);
    auto* ps = new QLabel(u"L'elenco è vuoto.\nQuando verrà aggiunto un giorno no-show esso apparirà in questo elenco."_s, Placeholder);
    ps->setWordWrap(true);
    ps->setAlignment(Qt::AlignHCenter);
    ps->setStyleSheet(u"color:#707070;"_s);
    pv->addStretch(1);
    pv->addWidget(pt);
    pv->addWidget(ps);
    pv->addStretch(2);
    Placeholder->hide();

    // The waiting cover and the pop-up below are in no layout, so they can lie over everything
    // else. resizeEvent and the code that shows them give them the frame's rectangle.
    rAttesa = new QWidget(this);
    rAttesa->setObjectName(u"rAttesa"_s);
    rAttesa->setAttribute(Qt::WA_StyledBackground, true);
    rAttesa->setStyleSheet(u"#rAttesa{background:rgba(0,0,0,153);}"_s);
    auto* av = new QVBoxLayout(rAttesa);
    auto* box = new QLabel(u"Attendere"_s, rAttesa);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(160, 70);
    box->setStyleSheet(u"background:#FFFFFF;border-radius:8px;font-size:15px;"_s);
    av->addWidget(box, 0, Qt::AlignCenter);
    rAttesa->hide();

    rPopup = new QWidget(this);
    rPopup->setObjectName(u"rPopup"_s);
    rPopup->setAttribute(Qt::WA_StyledBackground, true);
    rPopup->setStyleSheet(u"#rPopup{background:rgba(0,0,0,51);}"_s);
    auto* popv = new QVBoxLayout(rPopup);
    auto* callout = new QWidget(rPopup);
    callout->setObjectName(u"callout"_s);
    callout->setAttribute(Qt::WA_StyledBackground, true);
    callout->setStyleSheet(u"#callout{background:#FFFFFF;border-radius:8px;}"_s);
    callout->setFixedWidth(240);
    auto* cov = new QVBoxLayout(callout);
    auto* ct = new QLabel(u"Il cliente non frequenta.."_s, callout);
    ct->setStyleSheet(u"font-weight:bold;"_s);
    cov->addWidget(ct, 0, Qt::AlignHCenter);
    btnOggi = NSL::Pulsante(u"Oggi"_s, callout);
    btnDomani = NSL::Pulsante(u"Domani"_s, callout);
    btnUnPeriodo = NSL::Pulsante(u"Un periodo"_s, callout);
    btnPiuPeriodi = NSL::Pulsante(u"Più periodi"_s, callout);
    for (QPushButton* b : {btnOggi, btnDomani, btnUnPeriodo, btnPiuPeriodi}) cov->addWidget(b);
    auto* sep = new QFrame(callout);
    sep->setFrameShape(QFrame::HLine);
    cov->addWidget(sep);
    btnPopupAnnulla = NSL::Pulsante(u"Annulla"_s, callout);
    cov->addWidget(btnPopupAnnulla);
    popv->addStretch(1);
    popv->addWidget(callout, 0, Qt::AlignHCenter);
    popv->addSpacing(56);
    rPopup->installEventFilter(this);
    rPopup->hide();

    connect(btnPosti, &QPushButton::clicked, this, [this] { btnPostiClick(); });
    connect(btnDate, &QPushButton::clicked, this, [this] { btnDateClick(); });
    connect(btnAggiungi, &QToolButton::clicked, this, [this] { btnAggiungiClick(); });
    connect(btnElimina, &QToolButton::clicked, this, [this] { btnEliminaClick(); });
    connect(btnEliminaConferma, &QPushButton::clicked, this, [this] { btnEliminaConfermaClick(); });
    connect(btnEliminaAnnulla, &QPushButton::clicked, this, [this] { btnEliminaAnnullaClick(); });
    connect(btnOggi, &QPushButton::clicked, this, [this] { PopupOggiClick(); });
    connect(btnDomani, &QPushButton::clicked, this, [this] { PopupDomaniClick(); });
    connect(btnUnPeriodo, &QPushButton::clicked, this, [this] { PopupUnPeriodoClick(); });
    connect(btnPiuPeriodi, &QPushButton::clicked, this, [this] { PopupPiuPeriodiClick(); });
    connect(btnPopupAnnulla, &QPushButton::clicked, this, [this] { PopupAnnullaClick(); });
    // Follows the list's current row, whether moved by mouse or keyboard. In delete mode a tap
    // ticks rows and must not move the calendar; a heading passes id 0, which SelezionaRiga turns
    // away.
    connect(lv, &QListWidget::currentRowChanged, this, [this](int a_row) {
        if (a_row < 0 || FModalitaElimina) return;
        if (QListWidgetItem* it = lv->item(a_row)) SelezionaRiga(it->data(Qt::UserRole).toInt());
    });
    PrepareLayout();
    Ricarica();
}

TFrame_Prenotazione_NoShow_List::~TFrame_Prenotazione_NoShow_List() { PrimaDiChiamareFree(); }

// May be called by the owner ahead of deletion and is called by the destructor as well; FLiberato
// makes the second call do nothing. The callbacks are dropped before the editors are destroyed, so
// their teardown cannot call out to the owner through them.
void TFrame_Prenotazione_NoShow_List::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FBooking_Weak = nullptr;
    FOnOpaqueScreen = nullptr;
    FOnNeedSaveToDb = nullptr;
    FParentForModalViews = nullptr;
    // A token of 0 or more is a use of the reading still held for an open editor. Each one must be
    // ended once, and -1 then marks it as not held.
    for (int32_t* uso : {&FUso_AddEdit, &FUso_Many}) {
        if (*uso >= 0 && FStato) FStato->DataFromRep_EndUse(*uso);
        *uso = -1;
    }
    // The editors are children of FParentForModalViews or of the window, not of this frame, so
    // deleting the frame would leave them behind.
    if (FView_AddEdit) {
        FView_AddEdit->PrimaDiChiamareFree();
        delete FView_AddEdit.data();
    }
    if (FView_AddEdit_Many) {
        FView_AddEdit_Many->PrimaDiChiamareFree();
        delete FView_AddEdit_Many.data();
    }
    FNoShow_LV_SpotState_List.clear();
    FLV_Dict_Tag_CanDelete.clear();
    FDict_NoShowItemId_RowIndex.clear();
    if (FColonna) FColonna->SvuotaCalendario();
}

void TFrame_Prenotazione_NoShow_List::resizeEvent(QResizeEvent* a_ev) {
    QWidget::resizeEvent(a_ev);
    // On a narrow screen the calendar column goes below the list, which keeps the whole width.
    if (auto* ch = qobject_cast<QBoxLayout*>(FColonna->parentWidget()->layout())) {
        // At a width of 519 the calendar goes below the list, at 520 it stays beside it.
        const bool stretto = width() < 520;
        const QBoxLayout::Direction d = stretto ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        // The layout is touched just when the arrangement really changes, not at every step of a
        // resize.
        if (ch->direction() != d) {
            ch->setDirection(d);
            ch->setAlignment(FColonna, stretto ? Qt::AlignHCenter : Qt::Alignment());
            ch->setStretchFactor(FColonna, stretto ? 1 : 0);
        }
    }
    // These two, and the delete bar after them, are in no layout and would otherwise keep their
    // old size.
    for (QWidget* w : {rAttesa, rPopup}) w->setGeometry(rect());
    if (QWidget* tb = barEliminazione->parentWidget()) barEliminazione->setGeometry(tb->rect());
}

bool TFrame_Prenotazione_NoShow_List::eventFilter(QObject* a_obj, QEvent* a_ev) {
    // A tap on the backdrop closes the pop-up.
    if (a_obj == rPopup && a_ev->type() == QEvent::MouseButtonPress) PopupAnnullaClick();
    // A row's button, or its check box in delete mode: the rows are painted, not widgets.
    if (a_obj == lv->viewport() && a_ev->type() == QEvent::MouseButtonRelease) {
        // The point is in viewport coordinates, the same as those used by itemAt and
        // visualItemRect.
        const QPoint p = static_cast<QMouseEvent*>(a_ev)->position().toPoint();
        if (QListWidgetItem* it = lv->itemAt(p)) {
            const int32_t id = it->data(Qt::UserRole).toInt();
            if (id > 0 && FModalitaElimina) {
                // In delete mode a release anywhere on the row flips its tick, not just on the
                // painted box. Headings have id 0 and are passed over.
                ImpostaSpuntato(id, !it->data(NSL::kRuoloSpuntato).toBool());
            } else if (id > 0 && it->data(NSL::kRuoloEliminabile).toBool() &&
                       NSL::TRigaDelegate::RettangoloPulsante(lv->visualItemRect(it)).contains(p)) {
                RigaPulsanteClick(id);
            }
        }
    }
    // The event is not consumed, so the list still does its own selection handling.
    return QWidget::eventFilter(a_obj, a_ev);
}

void TFrame_Prenotazione_NoShow_List::Mostra(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// Runs a_fn after a_ms milliseconds. With a guard, a call that finds it set is dropped, and it
// stays set until a_fn has returned, including the time a question is open. Buttons that share a
// guard block one another: after a tap on the add button, a tap on Elimina within its 80 ms is
// ignored. The guard is written after the delay, so it must be a member, not a local.
void TFrame_Prenotazione_NoShow_List::Differito(int a_ms, bool* a_guardia, std::function<void()> a_fn) {
    if (a_guardia) {
        if (*a_guardia) return;
        *a_guardia = true;
    }
    // The function is moved into the timer's closure, so whatever it captures must still be valid
    // when the delay is over.
    TTimerOneShot::Start(uint32_t(a_ms), this, [this, a_guardia, a_fn = std::move(a_fn)] {
        (void)TUIExceptionGuard::Esegui(objectName(), a_fn);
        if (a_guardia) *a_guardia = false;
    });
}

void TFrame_Prenotazione_NoShow_List::PrepareLayout() {}

// Attaches a booking and returns the frame to its starting state: grouped by spot, pop-up closed,
// normal toolbar. FBooking_Weak must be set before Ricarica, which reads everything from it.
void TFrame_Prenotazione_NoShow_List::Prepare(TPrenotazione* a_booking) {
    FColonna->rCerchio->hide();
    rPopup->hide();
    PrepareLayout();
    FGroupBy = TNoShowList_GroupBy::nslgb_Slot;
    btnPosti->setChecked(true);
    FBooking_Weak = a_booking;
    lblIstruzioni->setText(u"Se l'ospite non frequenta alcuni giorni, aggiungere tali giorni nell'elenco No-Show per liberarli.\n"
                           u"Solo per le prenotazioni di due o più giorni."_s);
    // The icons are loaded once. A name without an image leaves the button with its text alone,
    // and the next Prepare tries again.
    if (btnUnPeriodo->icon().isNull()) {
        if (const QImage* i = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"imgCalendario_uno_verde"_s))
            btnUnPeriodo->setIcon(QPixmap::fromImage(*i));
        if (const QImage* i = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"img_calendario_piu_verde"_s))
            btnPiuPeriodi->setIcon(QPixmap::fromImage(*i));
    }
    // FNoShow_Count still belongs to the previous contents here; Ricarica below sets the delete
    // button again from the new count.
    ToolbarNormale();
    if (FOnOpaqueScreen) FOnOpaqueScreen(false);
    Ricarica();
}

// Lets go of the booking without rebuilding the list. The rows stay until the next Ricarica, but
// the row actions end early because the booking is null and the deletable map is empty.
void TFrame_Prenotazione_NoShow_List::DeassociaModello() {
    FBooking_Weak = nullptr;
    FNoShow_LV_SpotState_List.clear();
    FLV_Dict_Tag_CanDelete.clear();
    FSelectedSpotId.clear();
    FSelectedNoShowItemId = -1;
    MostraCalendarioSelezionato();
}

// The map keeps ownership, so the pointer lasts until the next Ricarica clears it. Null means that
// no state was found for the spot.
const TStatoPO_UnaCella_PiuGiorni* TFrame_Prenotazione_NoShow_List::StatoDi(const QString& a_spotId) const {
    const auto it = FNoShow_LV_SpotState_List.find(a_spotId);
    return it == FNoShow_LV_SpotState_List.end() ? nullptr : it->second.get();
}

// Needs a booking with a no-show list, which Ricarica checks before calling.
QString TFrame_Prenotazione_NoShow_List::SpotHeader(const QString& a_spotId) const {
    QString t = NSL::SpotText(a_spotId) + u"  "_s;
    int32_t n = 0, b = 0;
    const TStatoPO_UnaCella_PiuGiorni* stato = StatoDi(a_spotId);
    for (const TPrenotazione_NoShow_Item* it : FBooking_Weak->NowShowList()->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobNonSpecificato)) {
        if (!it || it->CellaId != a_spotId) continue;
        ++n;
        // n counts the spot's items and b those whose day is taken by another booking; the own
        // booking's Id is passed so that it does not count. Without a state b stays 0.
        if (stato && stato->IsGiornoOccupato_IgnoreBookingId(it->DataDa, FBooking_Weak->Id)) ++b;
    }
    if (n >= 1) {
        t += u"  ("_s + (n == 1 ? u"1 giorno no-show"_s : Format(u"%d giorni no-show"_s, {n}));
        // With n = 3 and b = 1 the heading ends in "(3 giorni no-show, 2 disponibili)". With b = 0
        // the second part is left out.
        if (b > 0) {
            const int32_t d = n - b;
            t += u", "_s + (d == 0 ? u"0 disponibili"_s : d == 1 ? u"1 disponibile"_s : Format(u"%d disponibili"_s, {d}));
        }
        t += u")"_s;
    }
    return t;
}

void TFrame_Prenotazione_NoShow_List::AggiungiIntestazione(const QString& a_testo) {
    // Giving the list as parent appends the row at the end.
    auto* it = new QListWidgetItem(a_testo, lv);
    it->setData(Qt::UserRole, 0);
    // Enabled but not selectable, so a heading does not take the selection colour.
    it->setFlags(Qt::ItemIsEnabled);
    QFont f = it->font();
    f.setBold(true);
    it->setFont(f);
    it->setBackground(QColor(0xF0, 0xF0, 0xF0));
}

// Appends one data row and notes its position. The order of the calls decides the order on screen.
void TFrame_Prenotazione_NoShow_List::AggiungiRigaItem(int32_t a_id) {
    const TPrenotazione_NoShow_Item* item = FBooking_Weak->NowShowList()->Find_byId(a_id);
    if (!item) return;
    // The count before adding is the index the new row will have. FDict_NoShowItemId_RowIndex
    // holds as long as rows are just appended; inserting or removing one elsewhere would need a
    // full Ricarica.
    const int indice = lv->count();
    FDict_NoShowItemId_RowIndex.insert(a_id, indice);
    QString testo;
    bool eliminabile = false;
    const int32_t n = item->GetNumeroDiGiorni();
    // Deleting a no-show day gives the spot back to this booking for that day, so the row gets its
    // button only if nobody else has taken it. A missing state counts as not deletable.
    if (n == 1) {
        const TStatoPO_UnaCella_PiuGiorni* stato = StatoDi(item->CellaId);
        QString st;
        if (!stato) {
            st = u"Stato non determinato"_s;
        } else if (stato->IsGiornoOccupato_IgnoreBookingId(item->DataDa, FBooking_Weak->Id)) {
            st = u"Occupato"_s;
        } else {
            st = u"Libero"_s;
            eliminabile = true;
        }
        FLV_Dict_Tag_CanDelete.insert(a_id, eliminabile);
        testo = Format(u"%s (%s)"_s, {FormatDateTime(u"ddd dd/mm/yyyy"_s, item->DataDa), st});
    } else {
        // A period gets no entry in FLV_Dict_Tag_CanDelete, so the lookup below yields false and
        // the row has no button. It can still be ticked in delete mode, where Elimina checks each
        // of its days.
        testo = Format(u"%d giorni: %s - %s"_s,
                       {n, FormatDateTime(u"ddd dd/mm"_s, item->DataDa), FormatDateTime(u"ddd dd/mm"_s, item->DataA)});
    }
    // By spot the heading already names the place, so the code is added just when grouped by week.
    if (FGroupBy == TNoShowList_GroupBy::nslgb_Date) testo += u'\n' + NSL::SpotText(item->CellaId);
    if (FLV_FirstDataRow_Index < 0) FLV_FirstDataRow_Index = indice;

    auto* it = new QListWidgetItem(lv);
    it->setData(Qt::UserRole, a_id);
    it->setData(Qt::UserRole + 1, testo);
    it->setData(NSL::kRuoloEliminabile, FLV_Dict_Tag_CanDelete.value(a_id, false));
    it->setData(NSL::kRuoloIcona, Icona(item->CellaId, eliminabile));
    it->setSizeHint(QSize(100, 48));
    ++FNoShow_Count;
    // The first data row becomes the selection. It is also the row recorded in
    // FLV_FirstDataRow_Index, so list and calendar start on the same item.
    if (FSelectedNoShowItemId < 0) {
        FSelectedSpotId = item->CellaId;
        FSelectedNoShowItemId = a_id;
    }
}

// Rebuilds rows, maps, selection and calendar from the booking. Without a booking or a no-show
// list it leaves an empty list, the placeholder and a disabled delete button.
void TFrame_Prenotazione_NoShow_List::Ricarica() {
    FNoShow_LV_SpotState_List.clear();
    // Comes before the rows are cleared, because it walks them to take the ticks off.
    EsciDaModalitaElimina();
    FLV_Dict_Tag_CanDelete.clear();
    FDict_NoShowItemId_RowIndex.clear();
    FNoShow_Count = 0;
    FSelectedSpotId.clear();
    FSelectedNoShowItemId = -1;
    FLV_FirstDataRow_Index = -1;
    lv->setUpdatesEnabled(false);
    {
        // With signals on, the list would report row changes in the middle of the rebuild and
        // SelezionaRiga could work on half-filled maps. The same block below leaves the calendar
        // to be drawn once, at the end.
        const QSignalBlocker blocco(lv);
        lv->clear();
    }
    const TPrenotazione_NoShow_List* ns = FBooking_Weak ? FBooking_Weak->NowShowList() : nullptr;
    if (FBooking_Weak && ns) {
        {
            // The reading is in use just for this block. The states are moved into the map, which
            // owns them and outlives the use; a spot without a state simply has no entry. They
            // must be there before any heading or row is built.
            TBeachView_SharedState_Uso uso(FStato, u"NoShow LV_SpotState_Update"_s);
            if (const TLetturaStatoSpiaggiaNelPeriodo_Risultato* l = NSL::LetturaDi(uso.Condiviso()))
                for (const QString& spot : ns->ToSpotIdArray())
                    if (auto s = l->OttieniInformazioniSuCella_fromTopologyInRAM(spot, FBooking_Weak->Id))
                        FNoShow_LV_SpotState_List[spot] = std::move(s);
        }
        // Ordered by date and time, which the grouping by week depends on: items of one week have
        // to be next to each other.
        QList<TPrenotazione_NoShow_Item*> items = ns->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobDataOra);
        const QSignalBlocker blocco(lv);
        if (FGroupBy == TNoShowList_GroupBy::nslgb_Slot) {
            for (const QString& spot : ns->ToSpotIdArray()) {
                AggiungiIntestazione(SpotHeader(spot));
                for (const TPrenotazione_NoShow_Item* it : items)
                    if (it && it->CellaId == spot) AggiungiRigaItem(it->Id);
            }
        } else {
            // Starts at a value no week has, so the first item opens a heading. Items in weeks 27,
            // 27 and 28 give two headings, one before the first item and one before the third.
            int32_t settimana = -1;
            for (const TPrenotazione_NoShow_Item* it : items) {
                if (!it) continue;
                const int32_t w = NoShow_NumeroSettimana(it->DataDa);
                if (w != settimana) AggiungiIntestazione(Format(u"Settimana %d"_s, {w}));
                settimana = w;
                AggiungiRigaItem(it->Id);
            }
        }
        // A heading is normally row 0, so the first data row is chosen by its recorded index.
        if (FLV_FirstDataRow_Index >= 0) lv->setCurrentRow(FLV_FirstDataRow_Index);
    }
    lv->setUpdatesEnabled(true);
    btnElimina->setEnabled(FNoShow_Count > 0);
    Placeholder->setVisible(FNoShow_Count == 0);
    if (Placeholder->isVisible()) Placeholder->raise();
    MostraCalendarioSelezionato();
}

// Brings the calendar column in line with the selection. It ends in one of three ways: a hint when
// no spot is selected, an empty column when booking or reading is missing, or the spot's calendar.
void TFrame_Prenotazione_NoShow_List::MostraCalendarioSelezionato() {
    if (FSelectedSpotId.isEmpty()) {
        FCalendario_Chiave.clear();
        FColonna->SvuotaCalendario();
        FColonna->MostraTestoVuoto(FNoShow_Count == 0 ? u"Il calendario dei giorni no-show verrà visualizzato qui."_s
                                                      : u"Qui verrà visualizzato lo stato no-show per il posto selezionato.\n\nNessun posto è selezionato."_s);
        return;
    }
    FColonna->MostraTestoVuoto(QString());
    // Must live until the drawing below is done, because l is the reading held by this use.
    TBeachView_SharedState_Uso uso(FStato, u"NoShow ViewCalendar_Draw"_s);
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* l = NSL::LetturaDi(uso.Condiviso());
    if (!FBooking_Weak || !l) {
        FCalendario_Chiave.clear();
        FColonna->SvuotaCalendario();
        return;
    }
    // The map holds one-day items only, so a selected period leaves the icon as it is.
    if (FLV_Dict_Tag_CanDelete.contains(FSelectedNoShowItemId))
        FColonna->lblIcona->setPixmap(Icona(FSelectedSpotId, FLV_Dict_Tag_CanDelete.value(FSelectedNoShowItemId)));
    QList<TDateTime> evidenziati;
    const TPrenotazione_NoShow_Item* sel =
        FSelectedNoShowItemId > 0 && FBooking_Weak->NowShowList() ? FBooking_Weak->NowShowList()->Find_byId(FSelectedNoShowItemId) : nullptr;
    if (sel) evidenziati << sel->DataDa;
    // The picture's inputs: the reading, the booking's days and spot days, the spot's no-show
    // days, the chosen days and today. The same as the picture on show: nothing to draw.
    QString chiave = QString::number(quintptr(uso.Condiviso().get())) + u'|' + FBooking_Weak->Id + u'|' + FSelectedSpotId + u'|' +
                     QString::number(FBooking_Weak->DataOraDa(), 'g', 17) + u'|' + QString::number(FBooking_Weak->DataOraA(), 'g', 17) +
                     u'|' + QString::number(TClock::Today(), 'g', 17) + u"|p"_s;
    // Numbers are written with 17 significant digits, enough to tell any two doubles apart, so
    // even a change in the time of day alters the key.
    for (const TPosizioneSullaSpiaggia* p : FBooking_Weak->PosizioniSullaSpiaggia()->ToArray())
        if (p && p->CellaId == FSelectedSpotId)
            chiave += QString::number(p->DataDa, 'g', 17) + u'-' + QString::number(p->DataA, 'g', 17) + u',';
    // The letter markers keep the lists apart: the same dates moved from one list to another give
    // a different key.
    chiave += u"|n"_s;
    if (const TPrenotazione_NoShow_List* ns = FBooking_Weak->NowShowList())
        for (const TPrenotazione_NoShow_Item* it : ns->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobNonSpecificato))
            if (it && it->CellaId == FSelectedSpotId)
                chiave += QString::number(it->DataDa, 'g', 17) + u'-' + QString::number(it->DataA, 'g', 17) + u',';
    chiave += u"|h"_s;
    for (TDateTime d : evidenziati) chiave += QString::number(d, 'g', 17) + u',';
    // The spot's days of every booking, as this reload found them: the reading on show can be
    // brought up to date in place by a store.
    if (const TStatoPO_UnaCella_PiuGiorni* st = StatoDi(FSelectedSpotId)) {
        // Each item is mixed into the running hash, so a change in a day, in either half of it or
        // in the booking that holds it leads to a new drawing.
        size_t h = 0;
        for (const TStatoPO_UnaCella_PiuGiorni::TItem* it : st->Items())
            h = qHashMulti(h, it->FData, it->FMattina, it->FPomeriggio, it->FPOId);
        chiave += u"|s"_s + QString::number(quint64(h));
    }
    // The key alone is not enough: SvuotaCalendario drops the picture while the key stays, for
    // instance when an editor is opened. The null test makes the calendar come back after that.
    if (chiave == FCalendario_Chiave && !FColonna->Immagine().isNull()) return;
    FCalendario_Chiave = chiave;
    QString caption;
    // Fills the column's rectangles and image in place and returns the height. A height of zero or
    // less makes MostraCalendario empty the column.
    const int32_t h = Calendario_StatoPosto_Disegna(FBooking_Weak, FSelectedSpotId, l, evidenziati, FColonna->Rettangoli(),
                                                    &FColonna->Immagine(), caption);
    FColonna->MostraCalendario(h, caption);
}

// Reached from the list's row change and from a tap on the calendar. Headings, unknown ids and
// delete mode are turned away before anything changes.
void TFrame_Prenotazione_NoShow_List::SelezionaRiga(int32_t a_itemId) {
    if (FModalitaElimina || a_itemId <= 0 || !FBooking_Weak || !FBooking_Weak->NowShowList()) return;
    const TPrenotazione_NoShow_Item* it = FBooking_Weak->NowShowList()->Find_byId(a_itemId);
    if (!it) return;
    FSelectedSpotId = it->CellaId;
    FSelectedNoShowItemId = a_itemId;
    const int riga = FDict_NoShowItemId_RowIndex.value(a_itemId, -1);
    // Moves the list along when the choice came from the calendar. The blocker stops
    // currentRowChanged from calling this method again.
    if (riga >= 0 && lv->currentRow() != riga) {
        const QSignalBlocker b(lv);
        lv->setCurrentRow(riga);
    }
    MostraCalendarioSelezionato();
}

// A tap on a no-show day selects its row; a tap on another day of the booking opens the period
// editor for that spot and day.
void TFrame_Prenotazione_NoShow_List::CalendarioTap(TDateTime a_giorno) {
    if (a_giorno <= 0 || !FBooking_Weak || !FBooking_Weak->NowShowList()) return;
    const TDateTime g = std::floor(a_giorno);
    // Whole days are compared. For a booking that starts at 45000.5 the tapped day 45000 is
    // inside, while without the rounding it would fall before the start.
    if (g < std::floor(FBooking_Weak->DataOraDa()) || g > std::floor(FBooking_Weak->DataOraA())) return;
    if (FSelectedSpotId.isEmpty()) return;
    if (const TPrenotazione_NoShow_Item* it = FBooking_Weak->NowShowList()->Find_CellaId_Date(FSelectedSpotId, g)) {
        SelezionaRiga(it->Id);
        return;
    }
    // Copied before the delay, since the selected spot can change until the timer fires.
    const QString spot = FSelectedSpotId;
    TTimerOneShot::Start(60, this, [this, spot, g] {
        (void)TUIExceptionGuard::Esegui(objectName(), [&] { ApriEditorPeriodo(spot, g); });
    });
}

// Answers for the row on screen with the conditions used to paint the button: marked deletable and
// delete mode off. An id without a row gives false.
bool TFrame_Prenotazione_NoShow_List::RigaEliminabile(int32_t a_itemId) const {
    const int riga = FDict_NoShowItemId_RowIndex.value(a_itemId, -1);
    const QListWidgetItem* it = riga >= 0 ? lv->item(riga) : nullptr;
    return it && it->data(NSL::kRuoloEliminabile).toBool() && !FModalitaElimina;
}

QPixmap TFrame_Prenotazione_NoShow_List::Icona(const QString& a_spotId, bool a_libero) {
    // The last character is the free or taken flag, so a spot has up to two cached icons.
    const QString chiave = a_spotId + (a_libero ? u'1' : u'0');
    if (const auto it = FIcone.constFind(chiave); it != FIcone.constEnd()) return *it;
    QImage icona;
    LegendaStato_CaricaImmagine(a_spotId, a_libero, &icona);
    const QPixmap p = icona.isNull() ? QPixmap() : QPixmap::fromImage(icona);
    // A failed load is cached too, as a null pixmap, and is not tried again by this frame.
    FIcone.insert(chiave, p);
    return p;
}

// The visible contents as plain text, top to bottom, with headings marked by "# ".
QStringList TFrame_Prenotazione_NoShow_List::Righe() const {
    QStringList out;
    for (int i = 0; i < lv->count(); ++i) {
        const QListWidgetItem* it = lv->item(i);
        out << (it->data(Qt::UserRole).toInt() == 0 ? u"# "_s + it->text() : it->data(Qt::UserRole + 1).toString());
    }
    return out;
}

TFrame_Prenotazione_NoShow_List_AddEdit* TFrame_Prenotazione_NoShow_List::EditorPeriodo() const { return FView_AddEdit.data(); }
TFrame_Prenotazione_NoShow_List_AddEdit_Many* TFrame_Prenotazione_NoShow_List::EditorGiorni() const { return FView_AddEdit_Many.data(); }

// isHidden reports the widget's own state. isVisible would also be false while the frame itself is
// not on screen.
bool TFrame_Prenotazione_NoShow_List::AttesaVisibile() const { return !rAttesa->isHidden(); }
bool TFrame_Prenotazione_NoShow_List::PopupVisibile() const { return !rPopup->isHidden(); }

void TFrame_Prenotazione_NoShow_List::MostraAttesa(bool a_si) {
    // The frame may have changed size since the cover was last placed, so it is fitted each time.
    rAttesa->setGeometry(rect());
    rAttesa->setVisible(a_si);
    if (a_si) rAttesa->raise();
}

// --- grouping ---

void TFrame_Prenotazione_NoShow_List::btnPostiClick() {
    // No guard here: repeated taps simply reload again, with the same result.
    Differito(60, nullptr, [this] {
        FGroupBy = TNoShowList_GroupBy::nslgb_Slot;
        btnPosti->setChecked(true);
        Ricarica();
    });
}

void TFrame_Prenotazione_NoShow_List::btnDateClick() {
    Differito(60, nullptr, [this] {
        FGroupBy = TNoShowList_GroupBy::nslgb_Date;
        btnDate->setChecked(true);
        Ricarica();
    });
}

// --- delete mode ---

void TFrame_Prenotazione_NoShow_List::ToolbarNormale() {
    // The confirmation bar goes first, and its buttons are disabled so that they cannot act before
    // btnEliminaClick enables them again.
    barEliminazione->hide();
    btnEliminaConferma->setEnabled(false);
    btnEliminaAnnulla->setEnabled(false);
    btnElimina->setVisible(true);
    btnAggiungi->setVisible(true);
    btnElimina->setEnabled(FNoShow_Count > 0);
    btnAggiungi->setEnabled(true);
}

// Switches the flag off and removes the ticks, so the next round starts with none. It leaves the
// toolbar alone, which is why callers pair it with ToolbarNormale.
void TFrame_Prenotazione_NoShow_List::EsciDaModalitaElimina() {
    FModalitaElimina = false;
    for (int i = 0; i < lv->count(); ++i)
        if (QListWidgetItem* it = lv->item(i); it->data(NSL::kRuoloSpuntato).toBool()) it->setData(NSL::kRuoloSpuntato, false);
    // The delegate looks at the flag while painting, so the check boxes go away with this repaint.
    lv->viewport()->update();
}

void TFrame_Prenotazione_NoShow_List::btnEliminaClick() {
    if (FModalitaElimina) return;
    Differito(100, &FButtonClick_TimerExecuting, [this] {
        // Set before the repaint that shows the check boxes, and from now on taps on rows tick
        // them.
        FModalitaElimina = true;
        lv->viewport()->update();
        btnElimina->hide();
        btnAggiungi->hide();
        btnElimina->setEnabled(false);
        btnAggiungi->setEnabled(false);
        // The bar is in no layout, so it is fitted to the toolbar each time it is shown.
        barEliminazione->setGeometry(barEliminazione->parentWidget()->rect());
        barEliminazione->show();
        barEliminazione->raise();
        btnEliminaConferma->setEnabled(true);
        btnEliminaAnnulla->setEnabled(true);
    });
}

void TFrame_Prenotazione_NoShow_List::btnEliminaAnnullaClick() {
    Differito(100, &FButtonClick_TimerExecuting, [this] {
        EsciDaModalitaElimina();
        ToolbarNormale();
    });
}

// Works by item id, not by row. Outside delete mode, or for an id that has no row, nothing
// happens.
void TFrame_Prenotazione_NoShow_List::ImpostaSpuntato(int32_t a_itemId, bool a_si) {
    if (!FModalitaElimina) return;
    const int riga = FDict_NoShowItemId_RowIndex.value(a_itemId, -1);
    if (QListWidgetItem* it = riga >= 0 ? lv->item(riga) : nullptr) it->setData(NSL::kRuoloSpuntato, a_si);
}

void TFrame_Prenotazione_NoShow_List::btnEliminaConfermaClick() {
    Differito(100, &FButtonClick_TimerExecuting, [this] {
        QList<int32_t> ids;
        for (int i = 0; i < lv->count(); ++i) {
            const QListWidgetItem* it = lv->item(i);
            // Headings have id 0 and are left out.
            if (const int32_t id = it->data(Qt::UserRole).toInt(); id > 0 && it->data(NSL::kRuoloSpuntato).toBool()) ids << id;
        }
        std::sort(ids.begin(), ids.end());
        // With nothing ticked, delete mode stays on and no question is asked.
        if (ids.isEmpty()) return;
        auto d = TDialogService::Get();
        const QString domanda = ids.size() == 1 ? u"Eliminare l'elemento selezionato ?"_s
                                                : Format(u"Eliminare %d elementi selezionati ?"_s, {int(ids.size())});
        // A missing dialog service counts as a no, so nothing is deleted without an answer.
        if (!d || !d->ChiediSiNo(domanda)) {
            EsciDaModalitaElimina();
            ToolbarNormale();
            return;
        }
        // Delete mode is not left here: EliminazioneDecisa does it once the outcome is known.
        Elimina(ids, false);
    });
}

void TFrame_Prenotazione_NoShow_List::RigaPulsanteClick(int32_t a_itemId) {
    if (FModalitaElimina || !FLV_Dict_Tag_CanDelete.value(a_itemId, false)) return;
    Differito(60, &FRowButton_TimerExecuting, [this, a_itemId] {
        // Looked up again after the delay, because the item may have gone or the booking may have
        // been detached meanwhile.
        const TPrenotazione_NoShow_Item* it =
            FBooking_Weak && FBooking_Weak->NowShowList() ? FBooking_Weak->NowShowList()->Find_byId(a_itemId) : nullptr;
        if (!it) return;
        auto d = TDialogService::Get();
        if (!d || !d->ChiediSiNo(Format(u"Eliminare il giorno no-show selezionato ?\nData: %s, Posto: %s"_s,
                                        {DateToStr(it->DataDa), NSL::SpotText(it->CellaId)})))
            return;
        Elimina({a_itemId}, true);
    });
}

// Decided on a pool task from copies of the items and of the spots' states; the working copy is
// changed only here on the main thread, all at once.
void TFrame_Prenotazione_NoShow_List::Elimina(const QList<int32_t>& a_ids, bool a_singolo) {
    // One deletion at a time: the flag is set before the task starts and cleared in
    // EliminazioneDecisa.
    if (!FBooking_Weak || !FBooking_Weak->NowShowList() || FEliminazioneInCorso) return;
    // Holds values and a shared constant state, so the pool task does not touch the booking or its
    // items, which belong to the main thread.
    struct TCopia {
        int32_t Id;
        QString Testo;
        TDateTime Da, A;
        std::shared_ptr<const TStatoPO_UnaCella_PiuGiorni> Stato;
    };
    auto copie = std::make_shared<std::vector<TCopia>>();
    {
        TBeachView_SharedState_Uso uso(FStato, u"NowShow Cella stato"_s);
        const TLetturaStatoSpiaggiaNelPeriodo_Risultato* l = NSL::LetturaDi(uso.Condiviso());
        // One state per spot, shared by all its items in this request. Without a reading the state
        // is null and the task refuses the item.
        QHash<QString, std::shared_ptr<const TStatoPO_UnaCella_PiuGiorni>> stati;
        for (int32_t id : a_ids) {
            const TPrenotazione_NoShow_Item* it = FBooking_Weak->NowShowList()->Find_byId(id);
            if (!it) continue;
            if (!stati.contains(it->CellaId))
                stati.insert(it->CellaId, l ? std::shared_ptr<const TStatoPO_UnaCella_PiuGiorni>(
                                                  l->OttieniInformazioniSuCella_fromTopologyInRAM(it->CellaId, FBooking_Weak->Id))
                                            : nullptr);
            // Rounded down to whole days, so the task can step through them one by one.
            copie->push_back({id, it->GetDisplayText_Cella_Date_Long(), std::floor(it->DataDa), std::floor(it->DataA), stati.value(it->CellaId)});
        }
    }
    const QString bookingId = FBooking_Weak->Id;
    std::function<void()> duranteTest = FDuranteEliminazione_Test;
    FEliminazioneInCorso = true;
    MostraAttesa(true);
    // Copied into the task but tested and used on the main thread only, where the frame is
    // destroyed.
    const QPointer<TFrame_Prenotazione_NoShow_List> self(this);
    QThreadPool::globalInstance()->start([self, copie, bookingId, duranteTest, a_singolo] {
        TEsitoEliminazione e;
        try {
            for (const TCopia& c : *copie) {
                QString rifiuto;
                if (!c.Stato) {
                    rifiuto = u"Lo stato del posto non è disponibile."_s;
                } else {
                    // Both ends are included: from 45000 to 45002 the days 45000, 45001 and 45002
                    // are tested. The first occupied day refuses the whole item, so a period is
                    // not deleted in part.
                    for (TDateTime d = c.Da; d <= c.A; d += 1)
                        if (c.Stato->IsGiornoOccupato_IgnoreBookingId(d, bookingId)) {
                            rifiuto = u"Errore: Non è possibile eliminare\n"_s + c.Testo + u'\n' +
                                      Format(u"perché il giorno %s è già occupato."_s, {DateToStr(d)});
                            break;
                        }
                }
                // Items are judged one by one. Of three ids with one refused, two are deleted and
                // the message explains the third. Blank lines part the refusals when several rows
                // were asked for.
                if (rifiuto.isEmpty()) e.DaEliminare << c.Id;
                else e.Messaggio += rifiuto + (a_singolo ? QString() : u"\n\n"_s);
            }
            if (duranteTest) duranteTest();
        } catch (const std::exception& ex) {
            e.Eccezione = true;
            // After an exception nothing is deleted, not even the items already approved, and the
            // error text replaces the refusals.
            e.DaEliminare.clear();
            e.Messaggio = u"Si è verificato un errore.\n\n"_s + QString::fromUtf8(ex.what());
        }
        // Queued on the application object, so the result is handled in the main thread's event
        // loop. The frame may be gone by then, and self is null in that case.
        QMetaObject::invokeMethod(
            qApp, [self, e, a_singolo] {
                if (self) self->EliminazioneDecisa(e, a_singolo);
            },
            Qt::QueuedConnection);
    });
}

// Applies the decision on the main thread. The guard and the waiting cover are released first,
// whatever the outcome.
void TFrame_Prenotazione_NoShow_List::EliminazioneDecisa(const TEsitoEliminazione& a_esito, bool a_singolo) {
    FEliminazioneInCorso = false;
    MostraAttesa(false);
    // Read again, because the booking may have been detached while the task was running.
    TPrenotazione_NoShow_List* ns = FBooking_Weak ? FBooking_Weak->NowShowList() : nullptr;
    if (ns)
        for (int32_t id : a_esito.DaEliminare) ns->Delete(id);
    // Marked once after all deletions, and before FOnNeedSaveToDb asks for the list to be stored.
    if (ns && !a_esito.DaEliminare.isEmpty()) ns->SetElencoModificato(true);
    EsciDaModalitaElimina();
    ToolbarNormale();
    if (a_singolo) {
        if (!a_esito.Messaggio.isEmpty()) Mostra(u"Non riuscito.\n\n"_s + a_esito.Messaggio);
    } else if (!a_esito.Messaggio.isEmpty()) {
        Mostra(a_esito.Messaggio);
    }
    if (!a_esito.DaEliminare.isEmpty() && ns) {
        // The rows are rebuilt before the owner is told to save. When everything was refused
        // neither step is needed.
        Ricarica();
        if (FOnNeedSaveToDb) FOnNeedSaveToDb();
    }
}

// --- add pop-up ---

bool TFrame_Prenotazione_NoShow_List::CheckAddOne(TDateTime a_giorno, const QString& a_uso, QString& a_msg) {
    // With true as first argument the helper just tests whether the day could be added;
    // AggiungiGiorno passes false to add it. On a refusal a_msg holds the reason, shown as a
    // tooltip.
    TBeachView_SharedState_Uso uso(FStato, a_uso);
    return TPO_NoShow_Helper::Add_OneDay_SingleCell(true, FBooking_Weak, NSL::LetturaDi(uso.Condiviso()), a_giorno, a_msg);
}

void TFrame_Prenotazione_NoShow_List::btnAggiungiClick() {
    Differito(80, &FButtonClick_TimerExecuting, [this] {
        rPopup->hide();
        btnAggiungi->clearFocus();
        if (!FBooking_Weak) return;
        // One day of the booking has to remain, so adding is possible from two available days up.
        // With just one left, all four buttons are disabled with the same hint; ApriEditorPeriodo
        // applies the same limit.
        const bool altri = TBooking_NoShowSummary_Helper::GetAvailableDays(FBooking_Weak) > 1;
        // Set at each opening, because choosing an editor switches it off.
        FPopupAdd_WhenClose_HideOpaqueScreen = true;
        const auto imposta = [&](QPushButton* a_b, bool a_ok, const QString& a_hint) {
            a_b->setEnabled(a_ok);
            a_b->setToolTip(a_ok ? QString() : a_hint);
        };
        QString msg;
        // msg is used again for tomorrow, so the hint for today has to be applied before the next
        // check.
        const bool oggi = CheckAddOne(TClock::Today(), u"NoShow Add_OneDay_SingleCell"_s, msg);
        imposta(btnOggi, oggi && altri, altri ? msg : NSL::kNonDisponibili);
        // Adding 1 and rounding down gives tomorrow's date: 45000.75 becomes 45001.
        const bool domani = CheckAddOne(std::floor(TClock::Now() + 1), u"NoShow CanAddNowShow_Tomorrow"_s, msg);
        imposta(btnDomani, domani && altri, altri ? msg : NSL::kNonDisponibili);
        imposta(btnUnPeriodo, altri, NSL::kNonDisponibili);
        imposta(btnPiuPeriodi, altri, NSL::kNonDisponibili);
        rPopup->setGeometry(rect());
        rPopup->raise();
        rPopup->show();
    });
}

void TFrame_Prenotazione_NoShow_List::ChiudiPopup() {
    rPopup->hide();
    // The owner's dark screen is lifted unless an editor follows, which needs it itself.
    if (FPopupAdd_WhenClose_HideOpaqueScreen && FOnOpaqueScreen) FOnOpaqueScreen(false);
}

void TFrame_Prenotazione_NoShow_List::AggiungiGiorno(TDateTime a_giorno, const QString& a_uso) {
    ChiudiPopup();
    QString msg;
    bool ok = false;
    {
        // The use of the reading ends with this block, before the save or the reload starts a use
        // of its own.
        TBeachView_SharedState_Uso uso(FStato, a_uso);
        ok = TPO_NoShow_Helper::Add_OneDay_SingleCell(false, FBooking_Weak, NSL::LetturaDi(uso.Condiviso()), a_giorno, msg);
    }
    if (ok) {
        // With a save callback set, refreshing the list is left to what follows from it; without
        // one the list is reloaded here.
        if (FOnNeedSaveToDb) FOnNeedSaveToDb();
        else Ricarica();
    } else {
        Mostra(u"Non riuscito\n\n"_s + msg);
    }
}

void TFrame_Prenotazione_NoShow_List::PopupOggiClick() {
    btnOggi->clearFocus();
    // The day is worked out when the timer fires, not when the button is pressed.
    Differito(60, &FPopupButton_TimerExecuting, [this] { AggiungiGiorno(TClock::Today(), u"NoShow AddNowShow_Today"_s); });
}

void TFrame_Prenotazione_NoShow_List::PopupDomaniClick() {
    btnDomani->clearFocus();
    Differito(60, &FPopupButton_TimerExecuting,
              [this] { AggiungiGiorno(std::floor(TClock::Now() + 1), u"NoShow AddNowShow_Tomorrow"_s); });
}

void TFrame_Prenotazione_NoShow_List::PopupUnPeriodoClick() {
    Differito(60, &FPopupButton_TimerExecuting, [this] {
        // Must come before ChiudiPopup, which would otherwise lift the dark screen just before the
        // editor asks for it.
        FPopupAdd_WhenClose_HideOpaqueScreen = false;
        ChiudiPopup();
        // The empty spot selects the plain preparation in the editor; the day 0 is then not used.
        ApriEditorPeriodo(QString(), 0);
    });
}

void TFrame_Prenotazione_NoShow_List::PopupPiuPeriodiClick() {
    Differito(60, &FPopupButton_TimerExecuting, [this] {
        FPopupAdd_WhenClose_HideOpaqueScreen = false;
        ChiudiPopup();
        ApriEditorGiorni();
    });
}

void TFrame_Prenotazione_NoShow_List::PopupAnnullaClick() {
    Differito(60, &FPopupButton_TimerExecuting, [this] { ChiudiPopup(); });
}

// --- editors ---

void TFrame_Prenotazione_NoShow_List::ApriEditorPeriodo(const QString& a_spotId, TDateTime a_giorno) {
    // A held token means that this editor is already in use, so a second request is ignored.
    if (!FBooking_Weak || FUso_AddEdit >= 0) return;
    if (TBooking_NoShowSummary_Helper::GetAvailableDays(FBooking_Weak) <= 1) {
        Mostra(u"Non è possibile aggiungere ulteriori giorni no-show."_s);
        return;
    }
    int32_t token = -1;
    // The use is started by hand rather than scoped, because the editor works with the reading
    // long after this method returns. The token is given back in EditorChiuso or, at teardown, in
    // PrimaDiChiamareFree.
    const std::shared_ptr<TBeachView_ReadResult> r = FStato->DataFromRep_StartUse(u"NoShow View_AddEdit_Show"_s, token);
    TLetturaStatoSpiaggiaNelPeriodo_Risultato* l = NSL::LetturaDi(r);
    if (!l || !l->LetturaOK()) {
        // Without a usable reading the use just started is ended at once, and FUso_AddEdit stays
        // at -1.
        FStato->DataFromRep_EndUse(token);
        return;
    }
    FUso_AddEdit = token;
    // EditorChiuso draws the calendar again when the editor closes.
    FColonna->SvuotaCalendario();
    if (FOnOpaqueScreen) FOnOpaqueScreen(true);
    QWidget* parent = FParentForModalViews ? FParentForModalViews : window();
    if (!FView_AddEdit) {
        FView_AddEdit = new TFrame_Prenotazione_NoShow_List_AddEdit(parent);
        FView_AddEdit->FOnCloseProc = [this](bool a_salvato) { EditorChiuso(false, a_salvato); };
    }
    FView_AddEdit->PrepareLayout();
    FView_AddEdit->adjustSize();
    // Limited to the parent's size, then centred. An editor of 360 x 800 in a parent of 400 x 700
    // becomes 360 x 700 and is placed at 20,0.
    const QSize s = FView_AddEdit->size().boundedTo(parent->size());
    FView_AddEdit->setGeometry(QRect(QPoint((parent->width() - s.width()) / 2, (parent->height() - s.height()) / 2), s));
    FView_AddEdit->raise();
    FView_AddEdit->show();
    // A tap on the calendar brings a spot and a day to start from; the pop-up brings neither.
    if (!a_spotId.isEmpty()) FView_AddEdit->Prepare_AddNew_SpotIdDate(l, FBooking_Weak, a_spotId, a_giorno);
    else FView_AddEdit->Prepare_AddNew(l, FBooking_Weak);
}

void TFrame_Prenotazione_NoShow_List::ApriEditorGiorni() {
    // This editor has a token of its own, separate from that of the period editor.
    if (!FBooking_Weak || FUso_Many >= 0) return;
    int32_t token = -1;
    const std::shared_ptr<TBeachView_ReadResult> r = FStato->DataFromRep_StartUse(u"NoShow View_Add_Many_Show"_s, token);
    TLetturaStatoSpiaggiaNelPeriodo_Risultato* l = NSL::LetturaDi(r);
    if (!l || !l->LetturaOK()) {
        FStato->DataFromRep_EndUse(token);
        return;
    }
    // Kept from here on, past the failure exit, so FUso_Many is set only for a reading that the
    // editor really uses.
    FUso_Many = token;
    FColonna->SvuotaCalendario();
    if (FOnOpaqueScreen) FOnOpaqueScreen(true);
    QWidget* parent = FParentForModalViews ? FParentForModalViews : window();
    if (!FView_AddEdit_Many) {
        FView_AddEdit_Many = new TFrame_Prenotazione_NoShow_List_AddEdit_Many(parent);
        FView_AddEdit_Many->FOnCloseProc = [this](bool a_salvato) { EditorChiuso(true, a_salvato); };
    }
    FView_AddEdit_Many->PrepareLayout();
    FView_AddEdit_Many->adjustSize();
    const QSize s = FView_AddEdit_Many->size().boundedTo(parent->size());
    FView_AddEdit_Many->setGeometry(QRect(QPoint((parent->width() - s.width()) / 2, (parent->height() - s.height()) / 2), s));
    FView_AddEdit_Many->raise();
    FView_AddEdit_Many->show();
    // Comes after the editor has its size and is on screen, with the reading held by FUso_Many.
    FView_AddEdit_Many->Prepare(l, FBooking_Weak);
}

// Called from inside the editor's own closing, for both kinds: a_many picks the editor and the
// token to give back. Hiding comes first, so the editor is off the screen before the list is
// reloaded.
void TFrame_Prenotazione_NoShow_List::EditorChiuso(bool a_many, bool a_salvato) {
    QWidget* editor = a_many ? static_cast<QWidget*>(FView_AddEdit_Many.data()) : static_cast<QWidget*>(FView_AddEdit.data());
    if (editor) editor->hide();
    if (FOnOpaqueScreen) FOnOpaqueScreen(false);
    // A reference, so the reset below reaches the member and the editor can be opened again.
    int32_t& uso = a_many ? FUso_Many : FUso_AddEdit;
    if (uso >= 0) FStato->DataFromRep_EndUse(uso);
    uso = -1;
    if (a_salvato) {
        Ricarica();
        if (FOnNeedSaveToDb) FOnNeedSaveToDb();
    }
    // The column was emptied on opening, so it is drawn again even when nothing was saved. After a
    // reload the key usually matches and this call costs little.
    MostraCalendarioSelezionato();
    // Freed a little later, out of its own close procedure.
    const QPointer<QWidget> e(editor);
    TTimerOneShot::Start(60, this, [this, e, a_many] {
        // Null when the editor was already destroyed during the delay, for example by
        // PrimaDiChiamareFree.
        if (!e) return;
        if (a_many) {
            FView_AddEdit_Many->PrimaDiChiamareFree();
            delete FView_AddEdit_Many.data();
        } else {
            FView_AddEdit->PrimaDiChiamareFree();
            delete FView_AddEdit.data();
        }
    });
}
