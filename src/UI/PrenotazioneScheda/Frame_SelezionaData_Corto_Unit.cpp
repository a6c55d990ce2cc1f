/*
 * Draws a day card and a pair of such cards that shows the span of a booking. In
 * TFrame_SelezionaData_Corto the setters write to FModel, and AggiornaVista derives texts, bars
 * and marker from it, so the view has no date of its own. FOnModificato reports a changed value,
 * while a tap goes through Premi and Rilascia to FOnClick and leaves the date alone.
 * TFrame_Prenotazione_Scheda_DateGrandi maps a booking to captions, colours and half-day flags in
 * Aggiorna, and its Disponi then places one or two cards.
 */
#include "UI/PrenotazioneScheda/Frame_SelezionaData_Corto_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;
using TPorzione = TSingoloGiorno_Porzione_Enum;
using TModo = TMostraGGConPorzione_ModalitaEnum;
using TIndicatore = TMostraIndicatoreOrario_Enum;

namespace Frame_SelezionaData_Corto_Unit_detail {

// Numbers the cards so that their object names differ: the first gets the suffix 1.
std::atomic<int> GContatore{0};

QString Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb).name(QColor::HexArgb); }

// QColor::name() without a format drops the alpha, so 0xFF008000 becomes #008000.
void Barra(QWidget* a_w, uint32_t a_colore) {
    a_w->setStyleSheet(u"background:%1;border-radius:3px;"_s.arg(QColor::fromRgba(a_colore).name()));
}

}  // namespace Frame_SelezionaData_Corto_Unit_detail

using namespace Frame_SelezionaData_Corto_Unit_detail;

// Child widgets are created first, because SetColore and Disponi at the end use them without null
// checks. Disponi is called explicitly since a widget that is not yet shown receives no resize
// event from resize().
TFrame_SelezionaData_Corto::TFrame_SelezionaData_Corto(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_SelezionaData_Corto"_s + QString::number(++GContatore));
    resize(152, 104);
    setMinimumSize(120, 96);
    setCursor(Qt::PointingHandCursor);
    txtTesto = new QLabel(u"Check-In"_s, this);
    txtTesto->setStyleSheet(u"color:#555555;font-size:12px;"_s);
    // Parts lying over the card let the mouse through, so presses on them reach the card's own
    // handlers.
    txtTesto->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtGiorno = new QLabel(this);
    txtGiorno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtGiorno->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtGiornoDellaSettimana = new QLabel(this);
    txtMese = new QLabel(this);
    txtAnno = new QLabel(this);
    for (QLabel* l : {txtGiornoDellaSettimana, txtMese, txtAnno}) {
        l->setStyleSheet(u"color:#777788;font-size:12px;"_s);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    lineMattina = new QWidget(this);
    linePomeriggio = new QWidget(this);
    for (QWidget* w : {lineMattina, linePomeriggio}) {
        w->setAttribute(Qt::WA_StyledBackground, true);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->hide();
    }
    // The exit arrow of the stay's first or last half.
    imgOrarioPos = new QLabel(u"\u2794"_s, this);
    imgOrarioPos->setAlignment(Qt::AlignCenter);
    imgOrarioPos->setFixedSize(16, 16);
    imgOrarioPos->setStyleSheet(u"color:#555555;font-size:13px;font-weight:bold;"_s);
    imgOrarioPos->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgOrarioPos->hide();
    // The translucent highlight shown during a press; Premi sizes it and Rilascia or Lascia hides
    // it.
    rectangleClick = new QWidget(this);
    rectangleClick->setAttribute(Qt::WA_StyledBackground, true);
    rectangleClick->setAttribute(Qt::WA_TransparentForMouseEvents);
    rectangleClick->setStyleSheet(u"background:rgba(127,255,0,77);"_s);
    rectangleClick->hide();
    SetColore(FTextColor);
    Disponi();
}

TFrame_SelezionaData_Corto::~TFrame_SelezionaData_Corto() = default;

// Redraws before calling back, so a handler of FOnModificato already finds the card up to date.
void TFrame_SelezionaData_Corto::Notifica(bool a_notify) {
    AggiornaVista();
    if (a_notify && FOnModificato) FOnModificato();
}

// When the model reports no change, neither the redraw nor the callback takes place.
void TFrame_SelezionaData_Corto::Clear(bool a_notify) {
    if (!FModel.Clear()) return;
    imgOrarioPos->hide();
    Notifica(a_notify);
}

// A value with no day part, such as the bare time 0.5, is treated as a request to clear. Otherwise
// the model decides whether anything changed, and only then is the card redrawn and the change
// reported.
void TFrame_SelezionaData_Corto::Imposta(TDateTime a_date, bool a_includeMattina, bool a_includePomeriggio, bool a_notify) {
    if (DateOf(a_date) <= 0) {
        Clear(a_notify);
        return;
    }
    if (FModel.Imposta(a_date, a_includeMattina, a_includePomeriggio)) Notifica(a_notify);
}

// Turns the portion into two flags by exclusion: SoloMattina gives true and false, SoloPomeriggio
// false and true, and the whole day true for both.
void TFrame_SelezionaData_Corto::Imposta(TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione, bool a_notify) {
    Imposta(a_date, a_porzione != TPorzione::SoloPomeriggio, a_porzione != TPorzione::SoloMattina, a_notify);
}

void TFrame_SelezionaData_Corto::Imposta(const TPeriodoDiOsservazione_SingoloGiorno* a_periodo, bool a_notify) {
    if (!a_periodo) {
        Clear(a_notify);
        return;
    }
    Imposta(a_periodo->Data(), a_periodo->IncludeMattina(), a_periodo->IncludePomeriggio(), a_notify);
}

// Unlike Imposta, this does not ask the model whether anything changed, so a_notify set to true
// calls FOnModificato even for the same flags. A handler that calls it back with true would
// recurse.
void TFrame_SelezionaData_Corto::Modifica(bool a_includeMattina, bool a_includePomeriggio, bool a_notify) {
    FModel.Modifica(a_includeMattina, a_includePomeriggio);
    Notifica(a_notify);
}

void TFrame_SelezionaData_Corto::Modifica(TSingoloGiorno_Porzione_Enum a_porzione, bool a_notify) {
    Modifica(a_porzione != TPorzione::SoloPomeriggio, a_porzione != TPorzione::SoloMattina, a_notify);
}

bool TFrame_SelezionaData_Corto::Read(TDateTime& a_date, bool& a_includeMattina, bool& a_includePomeriggio) const {
    return FModel.Read(a_date, a_includeMattina, a_includePomeriggio);
}

std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> TFrame_SelezionaData_Corto::CreatePeriodoDiOsservazione() const {
    return FModel.CreatePeriodoDiOsservazione();
}

// The mode can change which half the model reports, so the view is refreshed. FOnModificato is not
// called.
void TFrame_SelezionaData_Corto::SetModoPorzione(TMostraGGConPorzione_ModalitaEnum a_modo) {
    FModel.SetModalita(a_modo);
    AggiornaVista();
}

void TFrame_SelezionaData_Corto::SetTitolo(const QString& a_testo) {
    FTesto = a_testo;
    txtTesto->setText(a_testo);
    txtTesto->setVisible(!a_testo.isEmpty());
}

// Hiding needs no recalculation; the other values go through AggiornaVista, which may still keep
// the marker hidden.
void TFrame_SelezionaData_Corto::SetMostraIndicatoreOrario(TMostraIndicatoreOrario_Enum a_modo) {
    FMostraIndicatoreOrario = a_modo;
    if (a_modo == TIndicatore::MostraIndicatoreOrario_NonMostrare)
        imgOrarioPos->hide();
    else
        AggiornaVista();
}

// The colour serves both the day number, through the style sheet, and the border drawn in
// paintEvent, hence the explicit update().
void TFrame_SelezionaData_Corto::SetColore(uint32_t a_colore) {
    FTextColor = a_colore;
    txtGiorno->setStyleSheet(u"color:%1;font-size:36pt;"_s.arg(QColor::fromRgba(a_colore).name()));
    update();
}

// Places the texts by hand: the number on the left and three equal rows on the right, with 30
// pixels kept free above and 22 below for the bars. At 152 by 104 the right column starts at x 82
// and its rows are 17 high, at y 32, 49 and 66. The bars depend on the size too, so AggiornaVista
// follows.
void TFrame_SelezionaData_Corto::Disponi() {
    const int w = width(), h = height();
    txtTesto->setGeometry(26, 6, w - 32, 20);
    txtGiorno->setGeometry(6, 30, w / 2 - 4, h - 30 - 22);
    const int colX = w / 2 + 6;
    const int col = (h - 30 - 22) / 3;
    txtGiornoDellaSettimana->setGeometry(colX, 32, w - colX - 4, col);
    txtMese->setGeometry(colX, 32 + col, w - colX - 4, col);
    txtAnno->setGeometry(colX, 32 + 2 * col, w - colX - 4, col);
    AggiornaVista();
}

// Recomputes everything visible from the model and the current size, so it can be called after any
// change and in any order with the setters.
void TFrame_SelezionaData_Corto::AggiornaVista() {
    // Bars along the bottom band, each half of the card's width less the margins.
    const int barW = int(std::lround(width() - 16.0));
    const int y = height() - 14;
    const int meta = int(std::lround(barW / 2.0));
    lineMattina->setGeometry(8, y, meta - 8, 8);
    linePomeriggio->setGeometry(meta, y, meta - 8, 8);

    const bool mostrato = !FModel.IsNull() && DateOf(FModel.Date()) > 0;
    if (mostrato) {
        const TDateTime d = FModel.Date();
        const TFormatSettings fs = TFormatSettings::Current();
        txtGiorno->setText(Format(u"%.2d"_s, {DateTimeCore::DayOf(d)}));
        // Weekday and month numbers count from 1 and the name arrays from 0, so month 3 reads
        // index 2.
        const QString giorno = fs.LongDayNames[size_t(DateTimeCore::DayOfWeek(d) - 1)];
        const QString mese = fs.LongMonthNames[size_t(DateTimeCore::MonthOf(d) - 1)];
        txtGiornoDellaSettimana->setText(FUseLargeText ? giorno
                                                       : fs.ShortDayNames[size_t(DateTimeCore::DayOfWeek(d) - 1)].toUpper());
        txtMese->setText(FUseLargeText ? mese : fs.ShortMonthNames[size_t(DateTimeCore::MonthOf(d) - 1)].toUpper());
        txtAnno->setText(Format(u"%d"_s, {DateTimeCore::YearOf(d)}));
    } else {
        txtGiorno->clear();
        txtGiornoDellaSettimana->clear();
        txtMese->clear();
        txtAnno->clear();
    }

    const TPorzione porzione = FModel.Intervallo();
    // Bars appear only when a single half is taken. Otherwise both recorded colours return to 0,
    // which the accessors give for bars not drawn.
    if (!mostrato || porzione == TPorzione::TuttoIlGiorno) {
        lineMattina->hide();
        linePomeriggio->hide();
        FColoreMattina = FColorePomeriggio = 0;
    } else {
        const bool mattina = porzione == TPorzione::SoloMattina;
        // The half taken is green and the other light grey.
        FColoreMattina = mattina ? 0xFF008000 : 0xFFD3D3D3;
        FColorePomeriggio = mattina ? 0xFFD3D3D3 : 0xFF008000;
        Barra(lineMattina, FColoreMattina);
        Barra(linePomeriggio, FColorePomeriggio);
        lineMattina->show();
        linePomeriggio->show();
    }

    // The marker at the start of the first included half, or the end of the last one.
    bool marker = mostrato && porzione != TPorzione::TuttoIlGiorno &&
                  FMostraIndicatoreOrario != TIndicatore::MostraIndicatoreOrario_NonMostrare;
    if (marker) {
        const QRect m = lineMattina->geometry(), p = linePomeriggio->geometry();
        const int cy = m.top() + m.height() / 2;
        int cx = 0;
        // The stored flags, as the half the stay really takes.
        const bool inclM = FModel.SoloMattina() || (!FModel.SoloPomeriggio() && FModel.IncludeMattina());
        // A half imposed by the model wins over the stored flags: with SoloMattina true the
        // afternoon does not count, even if its flag is still set.
        const bool inclP = FModel.SoloPomeriggio() || (!FModel.SoloMattina() && FModel.IncludePomeriggio());
        // An arrival is marked at the left edge of the first half taken, a departure at the right
        // edge of the last. On a 152 by 104 card the morning bar starts at x 8 and the afternoon
        // one ends at 128, so the 16 pixel arrow goes to x 0 or 120, with its top at y 86. With
        // neither half taken there is no marker.
        if (FMostraIndicatoreOrario == TIndicatore::MostraIndicatoreOrario_DataDa) {
            if (inclM) cx = m.left();
            else if (inclP) cx = p.left();
            else marker = false;
        } else {
            if (inclP) cx = p.left() + p.width();
            else if (inclM) cx = m.left() + m.width();
            else marker = false;
        }
        if (marker) {
            imgOrarioPos->move(int(std::lround(cx - imgOrarioPos->width() / 2.0)),
                               int(std::lround(cy - imgOrarioPos->height() / 2.0)));
            imgOrarioPos->raise();
        }
    }
    // Visibility is set here for every case, so a marker left from an earlier state disappears.
    imgOrarioPos->setVisible(marker);
    update();
}

// Starts a press and highlights the area touched, without changing the day or its halves. When the
// card is not editable or the point lies outside, FMouseDown stays unset and the following
// Rilascia reports no click.
void TFrame_SelezionaData_Corto::Premi(const QPointF& a_pos) {
    if (!FModificabile) return;
    const double x = a_pos.x(), y = a_pos.y();
    if (x < 0 || x >= width() || y < 0 || y >= height()) return;
    // The bottom 24 percent acts per half: on a card 104 high it begins at 79.04.
    // FModificabile_SoloGiornoIntero turns this off and the whole card lights up.
    if (!FModificabile_SoloGiornoIntero && y >= 0.76 * height()) {
        const int meta = width() / 2;
        if (x < meta)
            rectangleClick->setGeometry(0, 0, meta, height());
        else
            rectangleClick->setGeometry(meta, 0, width() - meta, height());
    } else {
        rectangleClick->setGeometry(rect());
    }
    rectangleClick->show();
    rectangleClick->raise();
    FMouseDown = true;
}

// The flag is copied and cleared before the callback, so the card is already back at rest if
// FOnClick opens a dialog or touches the card again. Without an accepted press there is no click.
void TFrame_SelezionaData_Corto::Rilascia() {
    const bool premuto = FMouseDown;
    FMouseDown = false;
    rectangleClick->hide();
    if (premuto && FOnClick) FOnClick();
}

// Abandons the press: the highlight goes and FOnClick is not called.
void TFrame_SelezionaData_Corto::Lascia() {
    FMouseDown = false;
    rectangleClick->hide();
}

void TFrame_SelezionaData_Corto::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Disponi();
}

// The event is accepted even when Premi ignores it, so a press on a card that cannot be edited
// does not pass to the parent widget.
void TFrame_SelezionaData_Corto::mousePressEvent(QMouseEvent* a_event) {
    Premi(a_event->position());
    a_event->accept();
}

void TFrame_SelezionaData_Corto::mouseReleaseEvent(QMouseEvent* a_event) {
    a_event->accept();
    // Qt sends the release to the widget that received the press even when the pointer has moved
    // off it, so letting go outside counts as a cancel.
    if (!rect().contains(a_event->position().toPoint())) {
        Lascia();
        return;
    }
    Rilascia();
}

void TFrame_SelezionaData_Corto::leaveEvent(QEvent* a_event) {
    QWidget::leaveEvent(a_event);
    Lascia();
}

void TFrame_SelezionaData_Corto::paintEvent(QPaintEvent* a_event) {
    QWidget::paintEvent(a_event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset centres the one-pixel border on the pixels, which keeps it sharp under
    // antialiasing and inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.fillPath(path, QColor::fromRgba(0xFFFCFCFC));
    p.setPen(QPen(QColor::fromRgba(FTextColor), 1));
    p.drawPath(path);
    // The calendar icon and the thin line of the top band.
    p.setPen(QPen(QColor::fromRgba(0xFF777788), 1.2));
    // The icon ends at x 20, which is why Disponi starts the caption at 26.
    p.drawRoundedRect(QRectF(7, 8, 13, 12), 2, 2);
    p.drawLine(QPointF(7, 12), QPointF(20, 12));
    p.setPen(QPen(QColor::fromRgba(0xFFCACACA), 1));
    p.drawLine(QPointF(6, 30), QPointF(width() - 6, 30));
}

// ---------------------------------------------------------------------------------------------

TFrame_Prenotazione_Scheda_DateGrandi::TFrame_Prenotazione_Scheda_DateGrandi(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Prenotazione_Scheda_DateGrandi"_s);
    resize(336, 132);
    setMinimumHeight(104);
    lyDataDa = new QWidget(this);
    lyDataA = new QWidget(this);
    // Builds a card that fills its host widget through a layout without margins, so Disponi only
    // has to size the hosts. The inner callback reads FOnClick at the moment of the tap, so the
    // owner may assign it after construction.
    const auto crea = [this](QWidget* a_layout, TIndicatore a_indicatore) {
        auto* v = new TFrame_SelezionaData_Corto(a_layout);
        auto* l = new QVBoxLayout(a_layout);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(v);
        // Taps stay without effect until Aggiorna receives a booking and makes the cards editable.
        v->SetModificabile(false);
        v->SetMostraIndicatoreOrario(a_indicatore);
        v->FOnClick = [this] {
            if (FOnClick) FOnClick();
        };
        return v;
    };
    FViewDataDa = crea(lyDataDa, TIndicatore::MostraIndicatoreOrario_DataDa);
    FViewDataA = crea(lyDataA, TIndicatore::MostraIndicatoreOrario_DataA);
    Disponi();
}

TFrame_Prenotazione_Scheda_DateGrandi::~TFrame_Prenotazione_Scheda_DateGrandi() = default;

// Shows the booking's dates, or empties both cards silently when there is none. Each path ends in
// Disponi, because FSoloUnaDataVisibile decides the arrangement.
void TFrame_Prenotazione_Scheda_DateGrandi::Aggiorna(const TPrenotazione* a_po) {
    if (!a_po) {
        FViewDataDa->Clear(false);
        FViewDataA->Clear(false);
        Disponi();
        return;
    }
    FViewDataDa->SetModificabile(true);
    FViewDataA->SetModificabile(true);
    const bool mattina = a_po->DataOraDa_IncludeMattina(), pomeriggio = a_po->DataOraA_IncludePomeriggio();
    const TPOTipo_Enum stato = a_po->Stato();
    // Only the days are compared, so a booking that starts and ends on the same day at different
    // hours uses the single card.
    if (DateOf(a_po->DataOraDa()) != DateOf(a_po->DataOraA())) {
        FSoloUnaDataVisibile = false;
        FViewDataDa->FBackgroundColor = 0xFFE2F0FF;
        FViewDataDa->SetColore(0xFF1E90FF);
        FViewDataA->FBackgroundColor = 0xFFFFF2D9;
        FViewDataA->SetColore(0xFFFFA500);
        int titoloDa = 0, titoloA = 0;
        bool indicatori = true;
        // The planned dates are the default; a finished occupation replaces them below with the
        // recorded arrival and conclusion.
        TDateTime da = a_po->DataOraDa(), a = a_po->DataOraA();
        switch (stato) {
        case TPOTipo_Enum::POTipo_Prenotazione:
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: titoloDa = 802, titoloA = 803; break;
        case TPOTipo_Enum::POTipo_Occupazione: titoloDa = 804, titoloA = 807; break;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
            titoloDa = 804, titoloA = 805;
            indicatori = false;
            break;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata:
            titoloDa = 804, titoloA = 805;
            da = a_po->ArrivatoDataOra;
            a = a_po->ConclusoDataOra;
            break;
        default: break;
        }
        // A state not handled by the switch leaves titoloDa at 0, and captions, markers and dates
        // then stay as they were.
        if (titoloDa != 0) {
            FViewDataDa->SetTitolo(TTraduci::Id(titoloDa));
            FViewDataA->SetTitolo(TTraduci::Id(titoloA));
            FViewDataDa->SetMostraIndicatoreOrario(indicatori ? TIndicatore::MostraIndicatoreOrario_DataDa
                                                              : TIndicatore::MostraIndicatoreOrario_NonMostrare);
            FViewDataA->SetMostraIndicatoreOrario(indicatori ? TIndicatore::MostraIndicatoreOrario_DataA
                                                             : TIndicatore::MostraIndicatoreOrario_NonMostrare);
            // Recorded dates can fall on one day even when the planned ones do not, for example
            // planned from the 10th to the 14th but concluded on the 10th. Both cards then carry
            // both flags of the booking.
            if (DateOf(da) == DateOf(a)) {
                FViewDataDa->Imposta(da, mattina, pomeriggio, true);
                FViewDataA->Imposta(a, mattina, pomeriggio, true);
            } else {
                // Across different days the stay surely covers the afternoon of the first and the
                // morning of the last, so only the outer halves come from the booking. An arrival
                // without the morning passes false and true.
                FViewDataDa->Imposta(da, mattina, true, true);
                FViewDataA->Imposta(a, true, pomeriggio, true);
            }
        }
    } else {
        // Only the first card is filled here; Disponi hides the other, which keeps its previous
        // content.
        FSoloUnaDataVisibile = true;
        FViewDataDa->FBackgroundColor = 0xFFFCFCFC;
        FViewDataDa->SetColore(0xFFADD8E6);
        FViewDataDa->SetMostraIndicatoreOrario(TIndicatore::MostraIndicatoreOrario_NonMostrare);
        FViewDataDa->Imposta(a_po->DataOraDa(), mattina, pomeriggio, true);
        if (stato == TPOTipo_Enum::POTipo_Prenotazione)
            FViewDataDa->SetTitolo(TTraduci::Id(802));
        else if (stato == TPOTipo_Enum::POTipo_Prenotazione_Annullata)
            FViewDataDa->SetTitolo(QString());
    }
    Disponi();
}

// Places the two hosts, each centred in its half, or only the first centred in the full width. At
// width 336 the cards are 158 wide at x 5 and 173, and a single one sits at x 89. Below 332, which
// is two cards plus 16, they shrink: width 300 gives 142 each, at x 4 and 154.
void TFrame_Prenotazione_Scheda_DateGrandi::Disponi() {
    const int w = width(), h = height();
    if (FSoloUnaDataVisibile) {
        lyDataA->hide();
        const int g = std::min(158, w);
        lyDataDa->setGeometry(int(std::lround((w - g) / 2.0)), 0, g, h);
        return;
    }
    lyDataA->show();
    const int g = w < 332 ? int(std::lround((w - 16) / 2.0)) : 158;
    const int meta = w / 2;
    lyDataDa->setGeometry(int(std::lround((meta - g) / 2.0)), 0, g, h);
    lyDataA->setGeometry(meta + int(std::lround((meta - g) / 2.0)), 0, g, h);
}

void TFrame_Prenotazione_Scheda_DateGrandi::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Disponi();
}
