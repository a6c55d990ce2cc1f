/*
 * Paints a one-day date button and turns pointer and key presses into two callbacks: one asks the
 * owner for a date picker, the other reports a changed day or half day. FModel holds the day, its
 * halves and the press state; the widget hands it pointer positions with its own current size,
 * acts on the answers and repaints. A press can run two timers: at 800 ms the model may make it a
 * long press with a callout, and after 1600 ms without movement it is dropped. Setters change the
 * model first, then refresh, then notify if asked.
 */
#include "UI/Spiaggia/Frame_Data_SingoloGiorno_Unit.h"

#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

using namespace Qt::StringLiterals;
using TStato = TData_StatoPremuto_Enum;
using TPorzione = TSingoloGiorno_Porzione_Enum;

namespace Frame_Data_SingoloGiorno_Unit_detail {

// In the default rounding mode halves go to the even side: 56.5 gives 56, 57.5 gives 58. The row
// and bar positions in paintEvent depend on it.
int RoundEven(double a_value) { return int(std::nearbyint(a_value)); }
QColor C(uint32_t a_argb) { return QColor::fromRgba(a_argb); }

}  // namespace Frame_Data_SingoloGiorno_Unit_detail

namespace detail_fdsg = Frame_Data_SingoloGiorno_Unit_detail;

TFrame_Data_SingoloGiorno::TFrame_Data_SingoloGiorno(QWidget* AOwner) : QWidget(AOwner) {
    resize(233, 123);
    setCursor(Qt::PointingHandCursor);
    // A stop of Tab: Enter or Space ask for the date picker, as a short tap does.
    setFocusPolicy(Qt::TabFocus);
    // Both timers are single shot and owned by the widget. Movement restarts the second one, so a
    // finger that rests from the start loses its press at 1600 ms, 800 ms after the long press
    // could begin.
    TimerPremuto = new QTimer(this);
    TimerPremuto->setSingleShot(true);
    TimerPremuto->setInterval(800);
    TimerControllo = new QTimer(this);
    TimerControllo->setSingleShot(true);
    TimerControllo->setInterval(1600);
    connect(TimerPremuto, &QTimer::timeout, this, [this] {
        if (FModel.LongPressElapsed()) PopupMostra();
        update();
    });
    connect(TimerControllo, &QTimer::timeout, this, [this] { ResetPress(); });
    // The callout is a child of the owner when there is one, because a child of this widget would
    // be clipped at the button's edge and PopupMostra places it left of that edge.
    txtPopupInfo = new QLabel(AOwner ? AOwner : this);
    txtPopupInfo->setObjectName(u"crPopupInfo"_s);
    txtPopupInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtPopupInfo->setAlignment(Qt::AlignCenter);
    txtPopupInfo->setStyleSheet(
        u"#crPopupInfo{color:white;font-weight:bold;padding:4px 14px 4px 8px;border:1px solid #5F9EA0;border-radius:6px;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #D3EDED,stop:1 #5AC1D7);}"_s);
    txtPopupInfo->hide();
    Traduci();
}

TFrame_Data_SingoloGiorno::~TFrame_Data_SingoloGiorno() { PrimaDiChiamareFree(); }

void TFrame_Data_SingoloGiorno::Traduci() { setToolTip(u"Tocca per selezionare un giorno, un periodo, o stagionale"_s); }

// May run more than once, as the destructor calls it again. With the timers stopped and both
// callbacks emptied, Notifica can no longer reach the owner.
void TFrame_Data_SingoloGiorno::PrimaDiChiamareFree() {
    if (TimerPremuto) TimerPremuto->stop();
    if (TimerControllo) TimerControllo->stop();
    OnModificato = nullptr;
    OnRichiestaSelezionaData = nullptr;
}

void TFrame_Data_SingoloGiorno::SetModalita(TMostraGGConPorzione_ModalitaEnum a_modalita) {
    FModel.SetModalita(a_modalita);
    Aggiorna();
}

void TFrame_Data_SingoloGiorno::Notifica(const std::function<void()>& a_proc) {
    if (!a_proc) return;
    const std::function<void()> proc = a_proc;  // the owner may replace it from inside
    proc();
}

void TFrame_Data_SingoloGiorno::Aggiorna() {
    setToolTip(FModel.Hint());
    update();
}

// Cancels a press in progress together with the day. Clearing a button that showed no day is
// silent even when ANotify is true.
void TFrame_Data_SingoloGiorno::Clear(bool ANotify) {
    TimerPremuto->stop();
    TimerControllo->stop();
    txtPopupInfo->hide();
    const bool shown = FModel.Clear();
    Aggiorna();
    if (shown && ANotify) Notifica(OnModificato);
}

void TFrame_Data_SingoloGiorno::Imposta(const TPeriodoDiOsservazione_SingoloGiorno* a_periodo, bool ANotify) {
    if (!a_periodo) {
        Clear(ANotify);
        return;
    }
    Imposta(a_periodo->Data(), a_periodo->IncludeMattina(), a_periodo->IncludePomeriggio(), ANotify);
}

// Each flag is true unless the opposite half alone is asked for: SoloMattina gives (true, false),
// SoloPomeriggio (false, true), any other value (true, true).
void TFrame_Data_SingoloGiorno::Imposta(TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione, bool ANotify) {
    Imposta(a_date, a_porzione != TPorzione::SoloPomeriggio, a_porzione != TPorzione::SoloMattina, ANotify);
}

void TFrame_Data_SingoloGiorno::Imposta(TDateTime a_date, bool a_includeMattina, bool a_includePomeriggio, bool ANotify) {
    // A day of 0 clears: "changed" then tells whether a day was shown.
    const bool changed = FModel.Imposta(a_date, a_includeMattina, a_includePomeriggio);
    // A new day, or none, ends the press in progress. Setting the same day again leaves timers and
    // callout alone, so a refresh by the owner does not break a long press.
    if (changed || FModel.IsNull()) {
        TimerPremuto->stop();
        TimerControllo->stop();
        txtPopupInfo->hide();
    }
    setToolTip(FModel.Hint());
    if (!changed) return;
    update();
    if (ANotify) Notifica(OnModificato);
}

// Passes through Imposta, so the owner hears of it only if the model reports a change; the
// overload with two flags notifies whenever ANotify is true.
void TFrame_Data_SingoloGiorno::Modifica(TSingoloGiorno_Porzione_Enum a_porzione, bool ANotify) {
    Imposta(FModel.Date(), a_porzione, ANotify);
}

void TFrame_Data_SingoloGiorno::Modifica(bool a_includeMattina, bool a_includePomeriggio, bool ANotify) {
    FModel.Modifica(a_includeMattina, a_includePomeriggio);
    update();
    if (ANotify) Notifica(OnModificato);
}

void TFrame_Data_SingoloGiorno::ResetPress() {
    TimerPremuto->stop();
    TimerControllo->stop();
    FModel.ResetPress();
    txtPopupInfo->hide();
    update();
}

// The label is filled and sized before it is placed because its size enters the position: beside a
// button 123 px high, a 25 px label starts 49 px down. mapTo requires the host to be an ancestor
// of this widget.
void TFrame_Data_SingoloGiorno::PopupMostra() {
    txtPopupInfo->setText(TData_SingoloGiorno_Model::PorzioneDisplayText(FModel.MouseDownPorzione()));
    txtPopupInfo->adjustSize();
    QWidget* host = txtPopupInfo->parentWidget();
    const QPoint topLeft = host == this ? QPoint(0, 0) : mapTo(host, QPoint(0, 0));
    txtPopupInfo->move(topLeft.x() - txtPopupInfo->width(), topLeft.y() + (height() - txtPopupInfo->height()) / 2);
    txtPopupInfo->raise();
    txtPopupInfo->show();
}

void TFrame_Data_SingoloGiorno::mousePressEvent(QMouseEvent* a_event) {
    const QPointF p = a_event->position();
    TimerPremuto->stop();
    TimerControllo->stop();
    if (!FModel.Press(p.x(), p.y(), width(), height())) return;
    txtPopupInfo->hide();
    if (FModel.AccettaLongTap()) TimerPremuto->start();
    TimerControllo->start();
    update();  // the press highlight comes with the next ordinary repaint
}

void TFrame_Data_SingoloGiorno::mouseMoveEvent(QMouseEvent* a_event) {
    if (FModel.StatoPremuto() == TStato::dspNonPremuto) return;
    const QPointF p = a_event->position();
    if (FModel.Move(p.x(), p.y(), width(), height())) {
        if (FModel.StatoPremuto() == TStato::dspPremuto_Parte) PopupMostra();
        update();
    }
    // Restarted even when the model reports nothing new: a move 1000 ms after the press puts the
    // expiry at 2600 ms.
    TimerControllo->start();
}

void TFrame_Data_SingoloGiorno::mouseReleaseEvent(QMouseEvent*) {
    TimerPremuto->stop();
    TimerControllo->stop();
    txtPopupInfo->hide();
    // The timers, the callout and the model's press are dealt with before the owner is called,
    // since its callback may keep control for long, for instance with a dialog.
    const TData_SingoloGiorno_Rilascio_Enum r = FModel.Release();
    update();
    // Qt does not support exceptions leaving an event handler, so standard ones from the callback
    // end in the log.
    try {
        if (r == TData_SingoloGiorno_Rilascio_Enum::RichiestaSelezionaData)
            Notifica(OnRichiestaSelezionaData);
        else if (r == TData_SingoloGiorno_Rilascio_Enum::Modificato)
            Notifica(OnModificato);
    } catch (const std::exception& e) {
        StatoSpiaggia_Log_ScriviRisultato(u"[BeachView] "_s + ExceptionMessageText(e));
    }
}

void TFrame_Data_SingoloGiorno::keyPressEvent(QKeyEvent* a_event) {
    if (!TKitTastiera::TastoCheLoPreme(a_event)) {
        QWidget::keyPressEvent(a_event);
        return;
    }
    a_event->accept();
    // Repeats of a held key are accepted but do nothing, so the picker is asked for once and the
    // parent does not receive them.
    if (a_event->isAutoRepeat()) return;
    try {
        Notifica(OnRichiestaSelezionaData);
    } catch (const std::exception& e) {
        StatoSpiaggia_Log_ScriviRisultato(u"[BeachView] "_s + ExceptionMessageText(e));
    }
}

void TFrame_Data_SingoloGiorno::leaveEvent(QEvent*) {
    if (FModel.StatoPremuto() != TStato::dspNonPremuto) ResetPress();
}

// Tries sizes from the largest down. If even 11 px is too wide, that size is returned and the
// elision in paintEvent shortens the text.
QFont TFrame_Data_SingoloGiorno::FontPerTesto(const QString& a_testo, int a_larghezza) const {
    // 16 px as designed; a text that would not fit (a weekday with its half day) gets a smaller
    // size, down to 11 px, rather than being cut.
    QFont f = font();
    for (int px = 16; px >= 11; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(a_testo) <= a_larghezza) break;
    }
    return f;
}

int TFrame_Data_SingoloGiorno::LarghezzaMinimaPerITesti() const {
    QFont f = font();
    const TFormatSettings fs = TFormatSettings::Current();
    const QString mezzi[] = {TTraduci::Id(541).toLower(), TTraduci::Id(542).toLower()};
    // Asked at every layout of the bars that hold the box: the same font and texts measure once.
    static QHash<QString, int> s_misurate;
    // The key joins the font with all the words measured, so a change of font or language is
    // measured anew. The cache is static, hence shared by all the buttons.
    QString chiave = f.key();
    for (const QString& t : fs.LongMonthNames) chiave += u'|' + t;
    for (const QString& t : fs.LongDayNames) chiave += u'|' + t;
    for (const QString& t : mezzi) chiave += u'|' + t;
    if (const auto it = s_misurate.constFind(chiave); it != s_misurate.cend()) return it.value();
    f.setPixelSize(16);
    const QFontMetrics fm16(f);
    f.setPixelSize(12);
    const QFontMetrics fm12(f);
    int piuLargo = 0;
    for (const QString& m : fs.LongMonthNames) piuLargo = std::max(piuLargo, fm16.horizontalAdvance(m.toLower() + u" 0000"_s));
    for (const QString& g : fs.LongDayNames) piuLargo = std::max(piuLargo, fm16.horizontalAdvance(g));
    for (const QString& g : fs.LongDayNames)
        for (const QString& m : mezzi) piuLargo = std::max(piuLargo, fm12.horizontalAdvance(g + u' ' + m));
    // The texts start after the day number (a quarter of the width) and stop before the 30 px
    // of the drop-down mark: three quarters of the width less 30 must hold them.
    const int larghezza = int(std::ceil((piuLargo + 32) / 0.75)) + 1;
    s_misurate.insert(chiave, larghezza);
    return larghezza;
}

void TFrame_Data_SingoloGiorno::paintEvent(QPaintEvent*) {
    using detail_fdsg::C;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 1.5, -0.5, -1.5);  // top and bottom margins 1
    const TStato stato = FModel.StatoPremuto();
    uint32_t bordo = FModel.ColoreBordo(), testi = FModel.ColoreTesti();
    if (stato == TStato::dspPremuto) {
        bordo = 0xFFADD8E6;
        testi = 0xFFADD8E6;
    } else if (stato == TStato::dspPremuto_Parte) {
        bordo = 0xFFFF0000;
        testi = 0xFF808080;
    }
    p.setPen(QPen(C(bordo), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 3, 3);
    if (stato != TStato::dspNonPremuto) {
        QRectF click = box;
        const TPorzione parte = FModel.MouseDownPorzione();
        if (stato == TStato::dspPremuto_Parte && parte == TPorzione::SoloMattina) click.setWidth(box.width() / 2);
        if (stato == TStato::dspPremuto_Parte && parte == TPorzione::SoloPomeriggio) click.setLeft(box.center().x());
        p.setPen(Qt::NoPen);
        p.setOpacity(0.3);
        p.setBrush(C(stato == TStato::dspPremuto ? 0xFF00BFFF : 0xFF7FFFD4));
        p.drawRoundedRect(click, 3, 3);
        p.setOpacity(1);
    }

    // At 233 x 123 this gives c = 58, K = 113, w = 175 and k = 56: the texts get 145 px, and their
    // rows start at y 4 and 60.
    const double W = width(), H = height();
    const int c = detail_fdsg::RoundEven(W * 0.25), K = detail_fdsg::RoundEven(H - 10);
    const int w = detail_fdsg::RoundEven(W - c), k = detail_fdsg::RoundEven(K / 2.0);
    p.setPen(C(testi));
    QFont f = font();
    f.setPixelSize(24);
    p.setFont(f);
    p.drawText(QRectF(8, 4, c, K), Qt::AlignCenter | Qt::TextSingleLine, FModel.TestoGiorno());
    const int textWidth = std::max(0, w - 30);
    const auto riga = [&](const QString& a_testo, int a_y) {
        const QFont f = FontPerTesto(a_testo, textWidth);
        p.setFont(f);
        p.drawText(QRectF(c + 8, a_y, textWidth, k), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QFontMetrics(f).elidedText(a_testo, Qt::ElideRight, textWidth));
    };
    riga(FModel.TestoMeseAnno(), 4);
    riga(FModel.TestoGiornoDellaSettimana(), k + 4);

    if (FModel.BarreVisibili()) {
        const int h = detail_fdsg::RoundEven(W / 2);
        // At 233 x 123, h is 116: the morning bar runs from x 8 to 116 and the afternoon bar from
        // 116 to 224, both centred on y 119. Flat caps keep them from overlapping where they meet.
        p.setPen(QPen(C(FModel.ColoreBarraMattina()), 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(8, K + 3 + 3), QPointF(8 + h - 8, K + 3 + 3));
        p.setPen(QPen(C(FModel.ColoreBarraPomeriggio()), 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(h, K + 3 + 3), QPointF(h + h - 8, K + 3 + 3));
    }
    p.setPen(C(FModel.ColoreDropDown()));
    // The text rows left their fitted font in the painter, so the mark needs the widget's own font
    // set again.
    p.setFont(font());
    p.drawText(QRectF(W - 30, 0, 30, H), Qt::AlignCenter, u"▽"_s);
}

std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> TFrame_Data_SingoloGiorno::CreatePeriodoDiOsservazione() const {
    return FModel.CreatePeriodoDiOsservazione();
}
