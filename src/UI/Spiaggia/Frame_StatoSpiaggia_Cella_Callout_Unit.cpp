/*
 * Draws and drives the callout that opens over a beach spot on the map: a header band, a day
 * section on the left, a booking column on the right and a second page that covers the left
 * column. CellaCallout_Show reads a state, fills the parts through their models, works out the
 * place and then shows the box, so the layout must follow the contents and the placement. A click
 * in a part goes out as a request message, as a callback to the callout, or both, mostly after a
 * short timer so that the click handler ends first. The callout lies over the viewer's viewport
 * and follows the content through an event filter. PrimaDiChiamareFree cuts the callbacks and
 * marks the object dead for work still queued.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Kit/TQBX_TextSizeHelper_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Topologia/SpiaggeEditorPrecedente_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// Builds the header's red warning for a spot whose price-list row can't be resolved. Both wordings
// end with the editor command's own name, so the text keeps in step with the menu. A null beach
// counts as one of the current editor: VersioneEditor 1 gives "Ridisegna la spiaggia in ...",
// while 2 or a null pointer gives "Usa ...".
QString Callout_AvvisoSenzaFilaListino(const TSpiaggia* a_spiaggia) {
    // The grid editor's command sets each spot's price-list row; a beach of the earlier editor
    // does not open there, so it has to be drawn there again.
    const bool precedente = a_spiaggia && a_spiaggia->VersioneEditor < 2;
    return (precedente ? u"MANCA FILA LISTINO!\nRidisegna la spiaggia in "_s : u"MANCA FILA LISTINO!\nUsa "_s) +
           TSpiaggeEditorPrecedente::ComandoEditor();
}

// Chooses the notice of the second page from the spot's bookings and the number of copied days; an
// empty string means no notice is needed. The bookings come first: with one future stay and 3 days
// copied, the text is still the one about the stay. A null list is allowed and leaves the choice
// to the copied days.
QString Callout_Pag2_Avviso(const TElencoDi_Prenotazione* a_prenotazioni, int32_t a_giorniCopiati) {
    // Stays not begun have no arrival, departure or no-show to record yet: what can be done with
    // them is said, with where.
    QList<const TPrenotazione*> future;
    // The raw pointers collected here borrow from the list and don't outlive this call.
    if (a_prenotazioni)
        for (const auto& b : a_prenotazioni->List())
            if (b && b->DeterminaStatoTemporale() == TPrenotazioneStatoTemporale_Enum::pstFuturo) future << b.get();
    // The notice holds only if the whole list is in the future. With two bookings, one of them
    // begun, future has 1 entry against a Count of 2, so the test fails and the copied days
    // decide. The isEmpty test keeps an empty list, where 0 equals 0, from passing and reaching
    // front() or the plural text.
    if (!future.isEmpty() && future.size() == a_prenotazioni->Count()) {
        const QString come =
            u"Si può annullare la prenotazione o cambiarne le date dalla sua scheda: tocca il nome a destra."_s;
        // The start date is named for a single stay; with several there is no one date to give, so
        // the plural text leaves it out.
        if (future.size() == 1)
            return u"Il soggiorno non è ancora iniziato: inizia il "_s + DateToStr(DateTimeCore::DateOf(future.front()->DataOraDa())) +
                   u".\n\n"_s + come;
        return u"I soggiorni non sono ancora iniziati.\n\n"_s + come;
    }
    // With copied days the page already has its number and buttons to show, so no notice is
    // returned.
    return a_giorniCopiati > 0 ? QString() : u"Nessuna data copiata."_s;
}

namespace Frame_StatoSpiaggia_Cella_Callout_Unit_detail {

using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
using C = TCellaCalloutAzioneEnum;

// The panel is two columns of kColonnaW, 2 x 217 = 434. The layout and the painted divider both
// rely on that split, so the widths have to change together.
constexpr int kPanelW = 434;
constexpr int kPanelH = 283;
constexpr int kColonnaW = 217;
// The base of the arrow along the panel's edge, with kArrowL as its length away from it. The body
// is painted shorter than the widget by kArrowL, because the arrow has to fit inside the widget's
// own rectangle.
constexpr int kArrowW = 23;
constexpr int kArrowL = 11;
constexpr int kHeaderH = 41;

// Guards the methods that touch widgets: Qt widgets may be used from the GUI thread alone, and
// that is the thread qApp lives in. It throws rather than returning a flag, so a wrong caller
// stops before the first widget is changed.
void RichiedeMainThread() {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread."_s);
}

// The parent owns the label, as with other Qt children, so callers keep the pointer without
// deleting it.
QLabel* Etichetta(QWidget* a_parent, const QString& a_style, const QString& a_testo = QString()) {
    auto* l = new QLabel(a_testo, a_parent);
    l->setStyleSheet(a_style);
    return l;
}

// An empty style leaves the look to a later setStyleSheet, as the half-day buttons do when their
// content is known. Text-only is the starting style; callers that set an icon must change it
// afterwards or the icon isn't drawn.
QToolButton* Pulsante(QWidget* a_parent, const QString& a_testo, const QString& a_style) {
    auto* b = new QToolButton(a_parent);
    b->setText(a_testo);
    b->setStyleSheet(a_style);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The two kinds of half-day button: add (free) and info (booked).
QString StilePulsanteMezzaGiornata(const QString& a_stile) {
    // Any name other than "addtoolbutton" gets the info look, an unset one included. The caller
    // picks the button's "+" or "i" by the same comparison, so the two have to agree.
    return a_stile == u"addtoolbutton"_s
               ? u"QToolButton{background:#1E90FF;color:white;border-radius:6px;font-size:20px;font-weight:bold;}"_s
               : u"QToolButton{background:white;color:#1E90FF;border:2px solid #1E90FF;border-radius:16px;"
                 u"font-size:16px;font-weight:bold;font-style:italic;}"_s;
}

// A click's work never lets an exception out into the event loop.
template <typename Fn>
auto Protetto(Fn a_fn) {
    // The callable is copied into the returned lambda, so it can be handed to connect and run long
    // after this call. A std::exception thrown by it is logged and the click ends there. Work that
    // the callable puts on a timer runs after the try block has been left.
    return [a_fn]() {
        try {
            a_fn();
        } catch (const std::exception& e) {
            qWarning("[Callout] %s", qPrintable(ExceptionMessageText(e)));
        }
    };
}

// Turns a 0xAARRGGBB colour into style sheet text, with the alpha as a fraction of two decimals,
// multiplied by the extra opacity. For example 0xFF008000 becomes rgba(0,128,0,1.00), and with an
// opacity of 0.7 it becomes rgba(0,128,0,0.70).
QString HexArgb(uint32_t c, float a_opacita = 1) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg((c >> 16) & 0xFF)
        .arg((c >> 8) & 0xFF)
        .arg(c & 0xFF)
        .arg(QString::number(double(((c >> 24) & 0xFF) / 255.0f * a_opacita), 'f', 2));
}

// The marks and pictures of the callout, drawn, for when the image library does not hold them:
// a font's glyph for them is not sure to be there.
enum class TDisegno { Croce, Puntini, Cliente, Telefono };
// Paints a mark at any size: every measure is a share of the shorter side l, taken around the
// centre c. The pixmap has twice the pixels and a ratio of 2, so the painter still works in the
// units of a_lato while the edges stay sharp on dense screens.
QPixmap Disegnata(TDisegno a_cosa, QSize a_lato, QColor a_colore) {
    QPixmap px(a_lato * 2);
    px.setDevicePixelRatio(2.0);
    // A new pixmap's content is undefined, so it must be cleared before anything is painted over
    // it.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = a_lato.width(), h = a_lato.height(), l = std::min(w, h);
    const QPointF c(w / 2, h / 2);
    QPen pen(a_colore, l * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (a_cosa) {
        case TDisegno::Croce:
            // At 16 x 16 the arms run 4.8 either way from the centre (8, 8), from 3.2 to 12.8,
            // which leaves room for the round caps of the 2.24 wide pen.
            p.setPen(pen);
            p.drawLine(c + QPointF(-l * 0.3, -l * 0.3), c + QPointF(l * 0.3, l * 0.3));
            p.drawLine(c + QPointF(-l * 0.3, l * 0.3), c + QPointF(l * 0.3, -l * 0.3));
            break;
        case TDisegno::Puntini:
            p.setPen(Qt::NoPen);
            p.setBrush(a_colore);
            // At 16 x 16 the three dots have their centres at x 2.88, 8 and 13.12, with a radius
            // of 1.6.
            for (int i = -1; i <= 1; ++i) p.drawEllipse(c + QPointF(i * l * 0.32, 0), l * 0.1, l * 0.1);
            break;
        case TDisegno::Cliente: {
            // A head over rounded shoulders.
            p.setPen(Qt::NoPen);
            p.setBrush(a_colore);
            p.drawEllipse(QPointF(c.x(), h * 0.32), l * 0.2, l * 0.2);
            QPainterPath spalle;
            // The rectangle only gives the curve its control points: the line leaves the base at
            // 0.9 of the height and is pulled towards r.top() without reaching it. At 36 x 36 the
            // base is at 32.4, the control points at 20.88 and the top of the shoulders at 23.76,
            // below the head that ends at 18.72.
            const QRectF r(c.x() - l * 0.36, h * 0.58, l * 0.72, l * 0.6);
            spalle.moveTo(r.left(), h * 0.9);
            spalle.cubicTo(r.left(), r.top(), r.right(), r.top(), r.right(), h * 0.9);
            spalle.closeSubpath();
            p.drawPath(spalle);
            break;
        }
        case TDisegno::Telefono: {
            // A mobile phone: its outline, the screen and the button.
            const QRectF corpo(c.x() - l * 0.26, h * 0.08, l * 0.52, h * 0.84);
            p.setPen(QPen(a_colore, l * 0.08));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(corpo, l * 0.08, l * 0.08);
            p.setPen(Qt::NoPen);
            p.setBrush(a_colore);
            p.drawEllipse(QPointF(c.x(), corpo.bottom() - l * 0.12), l * 0.05, l * 0.05);
            break;
        }
    }
    // The painter has to let go of the pixmap before it is returned, because a pixmap must not be
    // copied while it is being painted on.
    p.end();
    return px;
}

}  // namespace Frame_StatoSpiaggia_Cella_Callout_Unit_detail


// =============================================================================================
// Header band

TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::TFrame_StatoSpiaggia_Cella_Callout_SezioneCella(QWidget* a_parent)
    : QWidget(a_parent) {
    // Builds the labels once; later calls change only their text, picture and place. The band
    // itself handles the mouse, as two large halves rather than as small marks, so the two
    // pictures are just signs of what each half does.
    setObjectName(u"SezioneCella"_s);
    setFixedHeight(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kHeaderH);
    // Without tracking, moves would arrive only with a button held, and the hover tint and the
    // hint would not appear.
    setMouseTracking(true);
    txtCellaNumero = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(this, u"color:#444444;font-size:18px;"_s);
    txtDetails1 = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(this, u"color:grey;font-size:11px;"_s);
    txtDetails1->setWordWrap(true);
    imgNascondi = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(this, QString());
    imgApriPag2 = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(this, QString());
    imgIconaElemento = new QLabel(this);
    imgIconaElemento->hide();
    txtColumn2 = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(this, u"color:red;font-size:10px;"_s);
    txtColumn2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtColumn2->hide();
    // The children lie over the band and would take the presses and moves meant for it. Any label
    // added here needs the same attribute, or it leaves a dead patch in its half.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCellaNumero, txtDetails1, imgNascondi, imgApriPag2,
                                                      imgIconaElemento, txtColumn2})
        w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QImage img;
    using Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Disegnata;
    using Frame_StatoSpiaggia_Cella_Callout_Unit_detail::TDisegno;
    const QColor segno(0, 0, 0, 51);
    // img is read only in the branch where LoadImage has just filled it, so the same variable can
    // serve both pictures.
    imgNascondi->setPixmap(TKitImageLibrary::LoadImage(39, img) ? QPixmap::fromImage(img.scaled(16, 16))
                                                                : Disegnata(TDisegno::Croce, QSize(16, 16), segno));
    imgApriPag2->setPixmap(TKitImageLibrary::LoadImage(41, img) ? QPixmap::fromImage(img.scaled(16, 16))
                                                                : Disegnata(TDisegno::Puntini, QSize(16, 16), segno));
    Internal_PulisciInformazioniCella();
}

// Places the labels from the width and from FModello. It is also called by hand with a null event
// when the model changes, so the event must stay unused.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::resizeEvent(QResizeEvent*) {
    // The text starts after whatever is drawn on the left: at 10 + 30 + 4 = 44 after a set's icon,
    // or at 10 + 17 + 4 = 31 after the colour chip.
    const int x0 = FModello.IconaTipo > 0 ? 10 + 30 + 4 : 10 + 17 + 4;
    imgIconaElemento->setGeometry(10, 2, 30, 38);
    txtCellaNumero->setGeometry(x0, 4, 110, 33);
    // The width is what remains after the number's column and 50 at the right edge: in a band of
    // 434 with an icon, 434 - 44 - 112 - 50 = 228. The top margin comes from the model.
    txtDetails1->setGeometry(x0 + 112, 4 + int(FModello.Dettagli1_MargineSopra), width() - x0 - 112 - 50, 33);
    imgNascondi->setGeometry(45, 0, 16, 16);
    // Mirrors the hide mark, 45 from the other edge: in a band of 434 it starts at 373.
    imgApriPag2->setGeometry(int(std::lround(width() - 16 - 45)), 0, 16, 16);
    // Below the row of the two marks, so the warning does not run over the more-functions mark.
    txtColumn2->setGeometry(width() / 2, 14, width() / 2 - 8, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kHeaderH - 14);
}

// Paints what lies beneath the labels: the tint of the half being hovered or pressed, then the
// chip. The tint goes first so that the chip stays on top of it.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (FHighlightVisibile) {
        // Rounded on the callout's own corner only.
        const int half = width() / 2;
        const QRectF r = FSezione1_QualeSezione ? QRectF(half, 0, width() - half, height()) : QRectF(0, 0, half, height());
        QPainterPath path;
        path.addRoundedRect(r, 8, 8);
        p.setOpacity(FHighlightOpacita);
        p.fillPath(path, QColor::fromRgba(0xFF00BFFF));
        // Opacity belongs to the painter and not to the fill, so without this the chip would be
        // drawn as faint as the tint.
        p.setOpacity(1);
    }
    // The chip stands in for the icon and is drawn just for type 0, while the icon needs a type
    // above 0. A ColoreChip of 0 counts as unset and becomes grey, since as a colour it would be
    // fully transparent.
    if (FModello.IconaTipo == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(FModello.ColoreChip ? FModello.ColoreChip : 0xFFA9A9A9));
        p.drawRoundedRect(QRectF(10, 8, 17, 25), 4, 4);
    }
}

// Returns the band to the empty model when no spot can be resolved. The warning in txtColumn2 is
// left alone: it has its own setter, and CellaCallout_Show sets it before the band is updated.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::Internal_PulisciInformazioniCella() {
    FModello = TCallout_SezioneCella::Vuota();
    imgIconaElemento->hide();
    txtDetails1->clear();
    txtCellaNumero->clear();
    update();
}

// Fills the band from the touched spot. a_occupato only chooses between the busy and the free
// picture of the icon; the texts come from the model. The spot's sector and cell are looked up
// afresh, and if that fails the band is emptied rather than keeping the last spot's data.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::Internal_AggiornaInformazioniCella(
    const TStatoPO_UnaCella_PiuGiorni* a_statoPO_cella, bool a_occupato) {
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    if (!a_statoPO_cella || !a_statoPO_cella->GetTopologia(settore, cella)) {
        Internal_PulisciInformazioniCella();
        return;
    }
    FModello = TCallout_SezioneCella::Calcola(a_statoPO_cella->Spiaggia(), settore, cella);
    // Hidden before the lookup: if the cache or the picture is missing, the icon of the spot shown
    // earlier must not remain.
    imgIconaElemento->hide();
    if (FModello.IconaTipo > 0) {
        if (auto* cache = TCalvexa::Instance().IconaInsieme_BmpCache()) {
            const auto tipo = TIconeArea_Insieme_Enum(FModello.IconaTipo);
            // The pictures of a set are loaded on demand, so this has to come before GetBitmap is
            // asked for one.
            cache->CaricaImmaginiInsiemeSeNecessario(tipo);
            const QImage* b = cache->GetBitmap(tipo, a_occupato ? TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero
                                                                : TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
            if (b && !b->isNull()) {
                imgIconaElemento->setPixmap(QPixmap::fromImage(b->scaled(30, 38, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
                imgIconaElemento->show();
            }
        }
    }
    QFont f = txtCellaNumero->font();
    f.setWeight(FModello.Semibold ? QFont::DemiBold : QFont::Normal);
    txtCellaNumero->setFont(f);
    txtCellaNumero->setText(FModello.Numero);
    txtDetails1->setText(FModello.Dettagli1);
    // The band's size hasn't changed, so Qt sends no resize event, yet the left edge of the texts
    // and the top margin depend on the new model. Without this call they would keep the places of
    // the earlier spot.
    resizeEvent(nullptr);
    update();
}

// An empty text hides the label, so passing QString() is the way to remove a warning.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::ImpostaAvviso(const QString& a_testo) {
    txtColumn2->setText(a_testo);
    txtColumn2->setVisible(!a_testo.isEmpty());
}

QString TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::TestoNumero() const { return txtCellaNumero->text(); }
QString TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::TestoDettagli() const { return txtDetails1->text(); }
QString TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::Avviso() const { return txtColumn2->text(); }

// Called each time the callout opens. It drops a tint left from the last use and lets the band
// take the mouse again after PreparaPerNascondi.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::PreparaPerShow() {
    FHighlightVisibile = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    update();
}

void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::PreparaPerNascondi() {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

// Takes the warning away; the callout calls it once while being built.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::PreparaPerRaddopiaLarghezza() {
    txtColumn2->clear();
    txtColumn2->hide();
}

// Ends a hover or a press. FSezione1_QualeSezione keeps its last value: with MouseOver false the
// next move sets it again in any case, together with the tint and the hint.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::Reset() {
    FHighlightVisibile = false;
    FSezione1_MouseDown = false;
    FSezione1_MouseOver = false;
    update();
}

// The half is fixed at the press, with the full tint as feedback. Moves are ignored until the
// release, so the half pressed is the one that acts.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::mousePressEvent(QMouseEvent* e) {
    FSezione1_MouseDown = true;
    FSezione1_QualeSezione = MetaDestra(float(e->position().x()));
    FHighlightOpacita = 1;
    FHighlightVisibile = true;
    update();
}

void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::mouseMoveEvent(QMouseEvent* e) {
    // Keeps a drag from changing the chosen half or weakening the tint while the button is down.
    if (FSezione1_MouseDown) return;
    const bool destra = MetaDestra(float(e->position().x()));
    if (FSezione1_MouseOver && destra == FSezione1_QualeSezione) return;  // the same half: the hint stays
    FSezione1_MouseOver = true;
    FSezione1_QualeSezione = destra;
    FHighlightOpacita = 0.1f;
    FHighlightVisibile = true;
    setToolTip(FModello.Hint(destra));
    update();
}

// A click counts if the press began here and the release falls within the band, in either half:
// pressing on the right and letting go on the left still opens the other options. Letting go
// outside cancels it.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = FSezione1_MouseDown && rect().contains(e->position().toPoint());
    // Both answers are taken before Reset, which clears FSezione1_MouseDown. Reset in turn runs
    // before the callback, because the callback may hide the callout or switch its page, and the
    // band should be at rest by then.
    const bool destra = FSezione1_QualeSezione;
    Reset();
    if (click && FOnAzioneProc) FOnAzioneProc(destra ? Frame_StatoSpiaggia_Cella_Callout_Unit_detail::C::CellaCalloutAzione_AltreOpzioni : Frame_StatoSpiaggia_Cella_Callout_Unit_detail::C::CellaCalloutAzione_NascondiCallout);
}

void TFrame_StatoSpiaggia_Cella_Callout_SezioneCella::leaveEvent(QEvent*) { Reset(); }

// =============================================================================================
// Day section

TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno(QWidget* a_parent)
    : QWidget(a_parent) {
    // Builds three containers laid one over the other, one for each face of the day: two halves,
    // free, or several days and bookings. All the widgets exist from the start and MostraFaccia
    // shows the container that fits the model, so changing spot creates nothing.
    setObjectName(u"SezioneGiorno"_s);
    const QString tinta = u"QToolButton{background:#00FF7F;border-radius:6px;}"_s;
    (void)tinta;
    rectContenitore_MP = new QWidget(this);
    rectContenitore_MP->setObjectName(u"rectContenitore_MP"_s);
    rectContenitore_MP->setAttribute(Qt::WA_StyledBackground);
    rectContenitore_MP->setStyleSheet(u"#rectContenitore_MP{background:rgba(255,255,255,51);}"_s);
    rectangleMattina = new QWidget(rectContenitore_MP);
    rectanglePomeriggio = new QWidget(rectContenitore_MP);
    for (QWidget* w : {rectangleMattina, rectanglePomeriggio}) w->setAttribute(Qt::WA_StyledBackground);
    txtMattina = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(rectContenitore_MP, u"color:grey;"_s, TTraduci::Id(852));
    txtPomeriggio = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(rectContenitore_MP, u"color:grey;"_s, TTraduci::Id(853));
    for (QLabel* l : {txtMattina, txtPomeriggio}) l->setAlignment(Qt::AlignCenter);
    sbtnUnGiorno_Mattina = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(rectContenitore_MP, QString(), QString());
    sbtnUnGiorno_Pomeriggio = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(rectContenitore_MP, QString(), QString());

    lyContenitore_UnoOPiuGiorni_Libero = new QWidget(this);
    txt_GI_Libero_TuttoIlGiorno = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(lyContenitore_UnoOPiuGiorni_Libero, u"color:#8EAD63;font-size:14px;"_s);
    txt_GI_Libero_TuttoIlGiorno->setAlignment(Qt::AlignCenter);
    txt_GI_Libero_TuttoIlGiorno->setWordWrap(true);
    imgGI_Libero = new QLabel(lyContenitore_UnoOPiuGiorni_Libero);
    imgGI_Libero->setAlignment(Qt::AlignCenter);
    sbtnGI_Libero = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(lyContenitore_UnoOPiuGiorni_Libero, u"PROCEDI"_s,
                             u"QToolButton{background:white;color:#1E90FF;border:1px solid #C8D8E8;border-radius:8px;"
                             u"font-size:15px;font-weight:bold;}"_s);

    lyContenitore_PiuGG_PiuPO = new QWidget(this);
    txtPiuGGPiuPO_Titolo = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(lyContenitore_PiuGG_PiuPO, u"color:#8EAD63;font-size:14px;"_s);
    txtPiuGGPiuPO_Titolo->setAlignment(Qt::AlignCenter);
    imgPiuGG_PiuPO_Quadratini = new QLabel(lyContenitore_PiuGG_PiuPO);
    imgPiuGG_PiuPO_Quadratini->setAlignment(Qt::AlignCenter);
    sbtnPiuPO = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(lyContenitore_PiuGG_PiuPO, u"Scheda"_s,
                         u"QToolButton{background:white;color:#1E90FF;border:1px solid #C8D8E8;border-radius:8px;"
                         u"font-size:13px;font-weight:bold;}"_s);
    QImage cliente;
    // The picture is optional, so the person is drawn when the library has none; the button must
    // have an icon, because the style set below shows nothing else.
    sbtnPiuPO->setIcon(TKitImageLibrary::LoadImage(62, cliente)
                           ? QPixmap::fromImage(cliente)
                           : Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Disegnata(
                                 Frame_StatoSpiaggia_Cella_Callout_Unit_detail::TDisegno::Cliente, QSize(36, 36), QColor(0x1E, 0x90, 0xFF)));
    sbtnPiuPO->setIconSize(QSize(34, 34));
    // Replaces the text-only style given by Pulsante. The text remains on the button unseen, and
    // the tooltip carries the word.
    sbtnPiuPO->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sbtnPiuPO->setToolTip(u"Scheda"_s);
    txtPiuPO_Numero = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(lyContenitore_PiuGG_PiuPO, u"background:#ABC700;color:white;border-radius:13px;"_s);
    txtPiuPO_Numero->setAlignment(Qt::AlignCenter);
    // The badge overlaps the corner of the button below it; clicks on the badge have to reach that
    // button.
    txtPiuPO_Numero->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    sbtnPrenotaPrimoGGLibero = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(lyContenitore_PiuGG_PiuPO, QString(),
                                        u"QToolButton{background:white;color:#1E90FF;border:1px solid #C8D8E8;"
                                        u"border-radius:8px;font-size:11px;font-weight:bold;}"_s);

    // Named, so that a walk over the callout's commands can tell them apart.
    sbtnUnGiorno_Mattina->setObjectName(u"sbtnUnGiorno_Mattina"_s);
    sbtnUnGiorno_Pomeriggio->setObjectName(u"sbtnUnGiorno_Pomeriggio"_s);
    sbtnGI_Libero->setObjectName(u"sbtnGI_Libero"_s);
    sbtnPiuPO->setObjectName(u"sbtnPiuPO"_s);
    sbtnPrenotaPrimoGGLibero->setObjectName(u"sbtnPrenotaPrimoGGLibero"_s);
    // The three plain booking buttons go straight to Scelta and ask for the message to be sent
    // with a timer. The two on the face for several bookings run their own delay first, so they
    // pass false there.
    connect(sbtnUnGiorno_Mattina, &QToolButton::clicked, this, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { Scelta(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::C::CellaCalloutAzione_Aggiungi_UnGiorno_Mattina, true); }));
    connect(sbtnUnGiorno_Pomeriggio, &QToolButton::clicked, this,
            Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { Scelta(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::C::CellaCalloutAzione_Aggiungi_UnGiorno_Pomeriggio, true); }));
    connect(sbtnGI_Libero, &QToolButton::clicked, this, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { Scelta(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::C::CellaCalloutAzione_AggiungiIntero, true); }));
    connect(sbtnPiuPO, &QToolButton::clicked, this, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { sbtnPiuPOClick(); }));
    connect(sbtnPrenotaPrimoGGLibero, &QToolButton::clicked, this, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { sbtnPrenotaPrimoGGLiberoClick(); }));
    MostraFaccia();
}

void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::resizeEvent(QResizeEvent*) { Disponi(); }

// Places the widgets of all three faces, hidden ones included, so a change of face needs no layout
// of its own. It reads the free-days text from FModello, and therefore has to run again after the
// model changes.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::Disponi() {
    const int w = width(), h = height();
    for (QWidget* c : {rectContenitore_MP, lyContenitore_UnoOPiuGiorni_Libero, lyContenitore_PiuGG_PiuPO}) c->setGeometry(0, 0, w, h);
    // Each half of the day has half the width. At 217 a half is 108, so the 76 wide bars start at
    // 16 and 124 and the 65 wide buttons at 21 and 129.
    const int cella = w / 2;
    rectangleMattina->setGeometry((cella - 76) / 2, 14, 76, 9);
    rectanglePomeriggio->setGeometry(cella + (cella - 76) / 2, 14, 76, 9);
    txtMattina->setGeometry(0, 28, cella, 18);
    txtPomeriggio->setGeometry(cella, 28, cella, 18);
    sbtnUnGiorno_Mattina->setGeometry((cella - 65) / 2, 60, 65, 33);
    sbtnUnGiorno_Pomeriggio->setGeometry(cella + (cella - 65) / 2, 60, 65, 33);

    txt_GI_Libero_TuttoIlGiorno->setGeometry(4, 0, w - 8, 33);
    // The picture takes what the title (33) and the button's strip (52) leave: at a height of 185
    // it gets 100. The lower bound of 0 matters while the section is still too small for both.
    imgGI_Libero->setGeometry(0, 33, w, std::max(0, h - 33 - 52));
    sbtnGI_Libero->setGeometry((w - 181) / 2, h - 48, 181, 43);

    // The free-days button's text in lines at its blanks, the button as tall as they need (at
    // least its own 48), the day squares above it giving the room.
    const int primoL = std::max(0, w - (6 + 73 + 6) - 6);
    // The font size is set in the style sheet and reaches font() only once the widget is polished.
    // Measured earlier, the lines would be broken for another size.
    sbtnPrenotaPrimoGGLibero->ensurePolished();
    const QStringList righe = TQBX_TextSizeHelper::ACapo(sbtnPrenotaPrimoGGLibero->font(), FModello.PrenotaPrimoGGLibero_Testo,
                                                         std::max(0, primoL - 10));
    sbtnPrenotaPrimoGGLibero->setText(righe.join(u'\n'));
    // With four lines and a line spacing of 14 the height is 4 x 14 + 8 = 64; with two it would be
    // 36, so the minimum of 48 holds. The day squares are placed after this because their height
    // depends on it.
    const int primoH = std::max(48, int(righe.size()) * QFontMetrics(sbtnPrenotaPrimoGGLibero->font()).lineSpacing() + 8);
    txtPiuGGPiuPO_Titolo->setGeometry(4, 0, w - 8, 33);
    imgPiuGG_PiuPO_Quadratini->setGeometry(0, 33, w, std::max(0, h - 33 - (primoH + 4)));
    sbtnPiuPO->setGeometry(6, h - 50, 73, 48);
    // Keeps the width that Contenuto_Aggiorna gave the badge, 64 or 42, and only moves it over the
    // top right corner of the button.
    txtPiuPO_Numero->setGeometry(6 + 73 - 30, h - 50 - 8, txtPiuPO_Numero->width() > 0 ? txtPiuPO_Numero->width() : 42, 26);
    // The bottom edge stays 2 above the section's end and the button grows upwards, in line with
    // the icon button beside it.
    sbtnPrenotaPrimoGGLibero->setGeometry(6 + 73 + 6, h - primoH - 2, primoL, primoH);
}

// Clears both picture labels, whichever face is showing, so neither can keep the squares of an
// earlier reading.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::Quadratini_Svuota() {
    FQuadratini = QImage();
    imgGI_Libero->clear();
    imgPiuGG_PiuPO_Quadratini->clear();
}

// Draws the day squares for the state and fits them to the label, keeping their proportions. The
// label must have its size already, so Disponi goes first; 217 x 104 is used while it has none.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::Quadratini_Disegna(const TStatoPO_PiuCelle_UnGiorno* a_stato, QLabel* a_img) {
    TBitmapQuadratiniGiorni q;
    q.ImpostaDaStato(a_stato, true);
    q.Disegna(FQuadratini, 220, false);
    const QSize area = a_img->size().isEmpty() ? QSize(217, 104) : a_img->size();
    QPixmap pm = QPixmap::fromImage(FQuadratini);
    // Scaling works in real pixels while the label's size is in logical ones. With a ratio of 2 an
    // area of 217 x 104 allows 434 x 208 pixels, which the label then shows at the intended size.
    a_img->setPixmap(pm.scaled(area * pm.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The faces exclude one another because each is compared with the same value; Nessuna hides all
// three.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::MostraFaccia() {
    rectContenitore_MP->setVisible(FModello.Faccia == TSezioneGiorno_Faccia::MattinaPomeriggio);
    lyContenitore_UnoOPiuGiorni_Libero->setVisible(FModello.Faccia == TSezioneGiorno_Faccia::Libero);
    lyContenitore_PiuGG_PiuPO->setVisible(FModello.Faccia == TSezioneGiorno_Faccia::PiuGGPiuPO);
}

// Refills the section for a new reading: the model decides the face and the texts, and this method
// carries them to the widgets. a_nascondiParteSuperiore tells the callout whether its date title
// should give way to the section.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::Contenuto_Aggiorna(const TStatoPO_PiuCelle_UnGiorno* a_stato,
                                                                         const TPeriodoDiOsservazione* a_periodoDisegno,
                                                                         bool& a_nascondiParteSuperiore) {
    // New content frees the two guarded buttons, even if a click made on the earlier content
    // hasn't finished.
    FPulsanteInCorso_PiuGGPiuPO = false;
    Quadratini_Svuota();
    FModello.Contenuto_Aggiorna(a_stato, a_periodoDisegno);
    a_nascondiParteSuperiore = FModello.NascondiParteSuperiore;
    // Needed before the switch, since Quadratini_Disegna scales to the label's size, and that size
    // depends on the new free-days text.
    Disponi();
    switch (FModello.Faccia) {
        case TSezioneGiorno_Faccia::Libero:
            txt_GI_Libero_TuttoIlGiorno->setText(FModello.Libero_Titolo);
            // The free face can go without squares; the labels were emptied above, so nothing old
            // shows in their place.
            if (FModello.Libero_Quadratini) Quadratini_Disegna(a_stato, imgGI_Libero);
            break;
        case TSezioneGiorno_Faccia::PiuGGPiuPO: {
            txtPiuGGPiuPO_Titolo->setText(FModello.PiuGG_Titolo);
            Quadratini_Disegna(a_stato, imgPiuGG_PiuPO_Quadratini);
            const TCallout_Badge::TAspetto& b = FModello.Badge;
            txtPiuPO_Numero->setVisible(b.Visibile);
            txtPiuPO_Numero->setText(b.Testo);
            QFont f = txtPiuPO_Numero->font();
            f.setPixelSize(b.FontSize);
            f.setBold(true);
            txtPiuPO_Numero->setFont(f);
            // The size set here is the one Disponi reads back when it runs below, so this must
            // come first.
            txtPiuPO_Numero->resize(b.Rettangolo ? 64 : 42, 26);
            // Keeps the badge above the button it overlaps.
            txtPiuPO_Numero->raise();
            sbtnPiuPO->setVisible(FModello.PulsanteMostraPO_Visibile);
            sbtnPrenotaPrimoGGLibero->setVisible(FModello.PrenotaPrimoGGLibero_Visibile);
            Disponi();  // the free-days button's text, in lines that fit it
            break;
        }
        case TSezioneGiorno_Faccia::MattinaPomeriggio: {
            // A half held by a booking takes the busy colour, a half that can be booked the free one.
            auto imposta = [](QToolButton* a_b, QWidget* a_bar, QLabel* a_l, bool a_vis, const QString& a_stile,
                              Frame_StatoSpiaggia_Cella_Callout_Unit_detail::A a_tipo) {
                // Three looks come out of one action: to open a booking gives the busy colour,
                // another action the free colour, and none the free bar with a label in plain
                // green. The label uses the bar's colour at 0.7 so that it reads softer.
                const bool a_azione = a_tipo != Frame_StatoSpiaggia_Cella_Callout_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA;
                const bool occupato = a_tipo == Frame_StatoSpiaggia_Cella_Callout_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
                a_b->setVisible(a_vis);
                a_b->setEnabled(a_vis);
                // Removes a pressed look that may remain if the callout was hidden in the middle
                // of a click.
                a_b->setDown(false);
                a_b->setText(a_stile == u"addtoolbutton"_s ? u"+"_s : u"i"_s);
                a_b->setStyleSheet(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::StilePulsanteMezzaGiornata(a_stile));
                const uint32_t c = CalvexaStile_BusyFreeColour(occupato);
                a_bar->setStyleSheet(u"background:"_s + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::HexArgb(c) + u";border-radius:2px;"_s);
                a_l->setStyleSheet(u"color:"_s + (a_azione ? Frame_StatoSpiaggia_Cella_Callout_Unit_detail::HexArgb(c, 0.7f) : Frame_StatoSpiaggia_Cella_Callout_Unit_detail::HexArgb(0xFF008000)) + u";"_s);
            };
            imposta(sbtnUnGiorno_Mattina, rectangleMattina, txtMattina, FModello.Mattina_Visibile, FModello.Mattina_Stile,
                    FModello.FAzioneMattina.FAzione);
            imposta(sbtnUnGiorno_Pomeriggio, rectanglePomeriggio, txtPomeriggio, FModello.Pomeriggio_Visibile,
                    FModello.Pomeriggio_Stile, FModello.FAzionePomeriggio.FAzione);
            break;
        }
        case TSezioneGiorno_Faccia::Nessuna: break;
    }
    // Last, so that the face appears with its contents already in place.
    MostraFaccia();
}

// The common end of the section's buttons: it turns the action into a request message and then
// tells the callout. The message goes first, because the callout answers the callback by hiding.
// If the model has no request for the action, nothing is sent but the callback still runs.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::Scelta(TCellaCalloutAzioneEnum a_azione, bool a_usaTimer) {
    Quadratini_Svuota();
    TCallout_Richiesta r;
    if (FModello.Richiesta(a_azione, r)) r.Invia(a_usaTimer);
    if (FOnAzioneProc) FOnAzioneProc(a_azione);
}

// Opens the booking or bookings behind the icon button. The action is read from the model at the
// click and carried by the timer, so a refill during the 60 ms doesn't change what was asked. With
// no action the flag stays clear and the click does nothing.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::sbtnPiuPOClick() {
    if (FPulsanteInCorso_PiuGGPiuPO) return;
    TCellaCalloutAzioneEnum a;
    if (!FModello.AzionePiuPO(a)) return;
    // The flag is shared with sbtnPrenotaPrimoGGLiberoClick, so a double click, or a click on the
    // other button during the wait, doesn't send a second request.
    FPulsanteInCorso_PiuGGPiuPO = true;
    TTimerOneShot::Start(60, this, [this, a] {
        try {
            Scelta(a, false);
        } catch (...) {
            // Cleared on the failing path as well; otherwise one exception would leave both
            // buttons dead until the next refill.
            FPulsanteInCorso_PiuGGPiuPO = false;
            throw;
        }
        FPulsanteInCorso_PiuGGPiuPO = false;
    });
}

// Works as sbtnPiuPOClick does, with the same flag and delay, but with the model's action for
// booking from the first free day.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::sbtnPrenotaPrimoGGLiberoClick() {
    if (FPulsanteInCorso_PiuGGPiuPO) return;
    TCellaCalloutAzioneEnum a;
    if (!FModello.AzionePrenotaPrimoGGLibero(a)) return;
    FPulsanteInCorso_PiuGGPiuPO = true;
    TTimerOneShot::Start(60, this, [this, a] {
        try {
            Scelta(a, false);
        } catch (...) {
            FPulsanteInCorso_PiuGGPiuPO = false;
            throw;
        }
        FPulsanteInCorso_PiuGGPiuPO = false;
    });
}

// After this Scelta finds no callback, so the section no longer calls into its owner.
void TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno::PrimaDiChiamareFree() {
    FOnAzioneProc = nullptr;
    Quadratini_Svuota();
}

// =============================================================================================
// The callout

TFrame_StatoSpiaggia_Cella_Callout::TFrame_StatoSpiaggia_Cella_Callout(QWidget* a_parent) : QWidget(a_parent) {
    // Builds the parts hidden, at a fixed size, and taking no mouse until CellaCallout_Show. The
    // header and the day section report through callbacks that capture this, which is why
    // PrimaDiChiamareFree has to cut them before the callout goes.
    setObjectName(u"CalloutRectangle1"_s);
    setAttribute(Qt::WA_TranslucentBackground, true);
    resize(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kPanelW, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kPanelH);
    FSubView_SezioneCella = new TFrame_StatoSpiaggia_Cella_Callout_SezioneCella(this);
    FSubView_SezioneCella->SetOnAzione([this](TCellaCalloutAzioneEnum a) { AzioneSezioneCella(a); });
    FSubView_SezioneCella->PreparaPerRaddopiaLarghezza();
    txtData = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(this, u"color:#C0AF67;font-size:14px;"_s);
    txtData->setAlignment(Qt::AlignCenter);
    FSubView_SezioneMattinaPomeriggio = new TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno(this);
    FSubView_SezioneMattinaPomeriggio->SetOnAzione([this](TCellaCalloutAzioneEnum a) { CellaCallout_ClickSu(a); });

    rColonnaDue = new QWidget(this);
    rColonnaDue->setObjectName(u"rColonnaDue"_s);
    rColonnaDue->setAttribute(Qt::WA_StyledBackground);
    rColonnaDue->setStyleSheet(u"#rColonnaDue{background:rgba(255,255,255,68);border-bottom-right-radius:8px;}"_s);
    txtColonnaDue_Title = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(rColonnaDue, u"color:#9463AD;font-size:13px;font-weight:bold;"_s);
    Layout9 = new QWidget(rColonnaDue);
    static const char16_t* const kGlifi[5] = {u"\u2691", u"\u2665", u"\u2605", u"\u267F", u"\u2618"};
    for (int i = 0; i < 5; ++i) {
        FFlag[i] = new QLabel(QString::fromUtf16(kGlifi[i]), Layout9);
        FFlag[i]->setAlignment(Qt::AlignCenter);
        // The five marks start at x 8, 34, 60, 86 and 112 and are 25 wide; the last ends at 137,
        // short of the telephone at 144.
        FFlag[i]->setGeometry(8 + 26 * i, 3, 25, 25);
    }
    ImageMP_TuttoIlGiorno_Tel = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(Layout9, QString());
    ImageMP_TuttoIlGiorno_Tel->setAlignment(Qt::AlignCenter);
    ImageMP_TuttoIlGiorno_Tel->setGeometry(144, 3, 36, 25);
    QImage tel;
    ImageMP_TuttoIlGiorno_Tel->setPixmap(TKitImageLibrary::LoadImage(63, tel)
                                             ? QPixmap::fromImage(tel.scaled(36, 25, Qt::KeepAspectRatio))
                                             : Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Disegnata(
                                                   Frame_StatoSpiaggia_Cella_Callout_Unit_detail::TDisegno::Telefono, QSize(36, 25),
                                                   QColor(0x1E, 0x90, 0xFF)));
    txtColonnaDue_Testo1 = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(rColonnaDue, u"color:#643D78;font-size:11px;"_s);
    txtColonnaDue_Testo1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtColonnaDue_Testo1->setWordWrap(true);
    txtColonnaDue_Testo1->setCursor(Qt::PointingHandCursor);
    // A QLabel with plain text has no clicked signal, so the release of the mouse is caught in
    // eventFilter.
    txtColonnaDue_Testo1->installEventFilter(this);
    sbtnNoShow = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(rColonnaDue, QString(),
                          u"QToolButton{background:white;color:#C06401;border:1px solid #FF921E;border-radius:8px;"
                          u"font-size:11px;font-weight:bold;}"_s);
    txtColonnaDue_Testo1->setObjectName(u"txtColonnaDue_Testo1"_s);
    sbtnNoShow->setObjectName(u"sbtnNoShow"_s);
    connect(sbtnNoShow, &QToolButton::clicked, this, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { sbtnNoShowClick(); }));

    // The second page is a sibling laid over the left column, not a separate window, so the
    // booking column stays in view beside it.
    rPag2 = new QWidget(this);
    rPag2->setObjectName(u"rPag2"_s);
    rPag2->setAttribute(Qt::WA_StyledBackground);
    rPag2->setStyleSheet(u"#rPag2{background:white;border-bottom-left-radius:8px;border-bottom-right-radius:8px;}"_s);
    sbtnPag2_Indietro = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(rPag2, u"\u2039 Indietro"_s, u"QToolButton{color:#1E90FF;border:none;font-size:13px;}"_s);
    txtPag2_Copia_NumeroDiGG = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(rPag2, u"background:#F2F2F2;border:1px solid #1E90FF;border-radius:4px;"_s, u"12 gg"_s);
    txtPag2_Copia_NumeroDiGG->setAlignment(Qt::AlignCenter);
    sbtnPag2_CopiaDate_Elimina = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(rPag2, u"Svuota"_s, u"QToolButton{color:#C06401;border:none;font-size:12px;}"_s);
    sbtnPag2_CopiaDate_AggiungiPrenotazione = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Pulsante(rPag2, u"+"_s, u"QToolButton{color:#1E90FF;border:none;font-size:22px;}"_s);
    sbtnPag2_Indietro->setObjectName(u"sbtnPag2_Indietro"_s);
    sbtnPag2_CopiaDate_Elimina->setObjectName(u"sbtnPag2_CopiaDate_Elimina"_s);
    sbtnPag2_CopiaDate_AggiungiPrenotazione->setObjectName(u"sbtnPag2_CopiaDate_AggiungiPrenotazione"_s);
    txtPag2_Avviso = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Etichetta(rPag2, u"color:#555555;font-size:12px;"_s);
    txtPag2_Avviso->setObjectName(u"txtPag2_Avviso"_s);
    txtPag2_Avviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtPag2_Avviso->setWordWrap(true);
    connect(sbtnPag2_Indietro, &QToolButton::clicked, this, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { Pag2_Nascondi(); }));
    connect(sbtnPag2_CopiaDate_Elimina, &QToolButton::clicked, this, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { sbtnPag2_CopiaDate_EliminaClick(); }));
    connect(sbtnPag2_CopiaDate_AggiungiPrenotazione, &QToolButton::clicked, this,
            Frame_StatoSpiaggia_Cella_Callout_Unit_detail::Protetto([this] { sbtnPag2_CopiaDate_AggiungiPrenotazioneClick(); }));
    rPag2->hide();
    hide();
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Gives the children a first geometry, so that later measures, such as the width of the
    // column's title, have real numbers to work with.
    Disponi();
}

// The children are deleted by the base class destructor, after this body, so the two sections can
// still be called here.
TFrame_StatoSpiaggia_Cella_Callout::~TFrame_StatoSpiaggia_Cella_Callout() { PrimaDiChiamareFree(); }

// Lays out the parts for the side the arrow is on. It depends on FPosizionamento.Sopra, on whether
// the date title is hidden and on the column's flags, so it must run after these are settled.
void TFrame_StatoSpiaggia_Cella_Callout::Disponi() {
    // Sopra means that the box is above the spot, so the arrow points down from its bottom edge;
    // otherwise the arrow is on top and the contents start 16 lower.
    const bool frecciaSopra = !FPosizionamento.Sopra;
    const int top = frecciaSopra ? 16 : 0;
    // The contents end a few pixels above the white background's bottom edge (the panel's body
    // is drawn 4 short of the frame, and the arrow takes its length below when it points down):
    // the buttons along the bottom are not cut by the border.
    const int fondo = frecciaSopra ? Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kPanelH - 8
                                   : Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kPanelH - 14 - 4;
    FSubView_SezioneCella->setGeometry(0, top, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kPanelW, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kHeaderH);
    const int y0 = top + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kHeaderH;
    // With the arrow on top the contents run from 57 to 275, so h is 218; with the arrow below
    // they run from 41 to 265, so h is 224.
    const int h = fondo - y0;
    txtData->setGeometry(0, y0, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW, 33);
    // isHidden rather than isVisible: the callout itself is often still hidden at this point, and
    // then isVisible would be false for every child.
    const bool titolo = !txtData->isHidden();
    FSubView_SezioneMattinaPomeriggio->setGeometry(0, y0 + (titolo ? 33 : 0), Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW, h - (titolo ? 33 : 0));
    rColonnaDue->setGeometry(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW, y0, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kPanelW - Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW - 1, h - 1);
    txtColonnaDue_Title->setGeometry(8, 0, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW - 12, 31);
    Layout9->setGeometry(0, 31, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW, 32);
    // The text moves up into the marks' row when they aren't shown. With h at 218 it gets 218 - 63
    // - 50 = 105 with the marks and 137 without; the last 50 are kept for the quick button.
    const bool flag = FColonnaDue.FlagVisibili;
    txtColonnaDue_Testo1->setGeometry(8, flag ? 63 : 31, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW - 16, h - (flag ? 63 : 31) - 50);
    sbtnNoShow->setGeometry(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW - 167 - 6, h - 48 - 2, 167, 46);
    rPag2->setGeometry(0, y0, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW, h);
    sbtnPag2_Indietro->setGeometry(4, 2, 100, 30);
    txtPag2_Copia_NumeroDiGG->setGeometry(12, 50, 44, 24);
    sbtnPag2_CopiaDate_Elimina->setGeometry(62, 44, 56, 36);
    sbtnPag2_CopiaDate_AggiungiPrenotazione->setGeometry(122, 44, 36, 36);
    Pag2_DisponiAvviso();
}

// Paints the frame that the child widgets sit on: the shadow, the body joined with its arrow, the
// white content area and the line between the columns. The offsets repeat those of Disponi and
// have to change along with them.
void TFrame_StatoSpiaggia_Cella_Callout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool frecciaSopra = !FPosizionamento.Sopra;
    // The body is the same size in both cases and only moves: in a panel of 434 x 283 it is 430 x
    // 268, from y 11.5 to 279.5 with the arrow on top, or from 0.5 to 268.5 with it below.
    const QRectF corpo = frecciaSopra ? QRectF(1.5, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowL + 0.5, width() - 4, height() - Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowL - 4)
                                      : QRectF(1.5, 0.5, width() - 4, height() - Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowL - 4);
    // The arrow's left edge: centred, or moved to keep pointing at the spot.
    const qreal ax = FPosizionamento.ArrowOffset != 0 ? FPosizionamento.ArrowOffset : (width() - Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowW) / 2.0;
    QPainterPath path;
    path.addRoundedRect(corpo, 8, 8);
    QPainterPath freccia;
    if (frecciaSopra) {
        // The base lies 1 inside the body so that the two shapes overlap and united() gives a
        // single outline, with no line drawn across the foot of the arrow.
        freccia.moveTo(ax, corpo.top() + 1);
        freccia.lineTo(ax + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowW / 2.0, corpo.top() - Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowL);
        freccia.lineTo(ax + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowW, corpo.top() + 1);
    } else {
        freccia.moveTo(ax, corpo.bottom() - 1);
        freccia.lineTo(ax + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowW / 2.0, corpo.bottom() + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowL);
        freccia.lineTo(ax + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowW, corpo.bottom() - 1);
    }
    freccia.closeSubpath();
    path = path.united(freccia);
    // A soft shadow of the stroke's colour, down and right.
    p.setPen(Qt::NoPen);
    QColor ombra = QColor::fromRgba(0xFF8DA400);
    ombra.setAlphaF(0.25);
    p.setBrush(ombra);
    p.drawPath(path.translated(2, 2));
    p.setBrush(QColor::fromRgba(0xFFEFEFEF));
    p.setPen(QPen(QColor::fromRgba(0xFF8DA400), 1));
    p.drawPath(path);
    // The white content background under the header.
    const int top = frecciaSopra ? 16 : 0;
    // Ends where the arrow's side allows: in a panel of 283 the area runs from 57 to 278 with the
    // arrow on top, and from 41 to 268 with it below.
    const QRectF bianco(2, top + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kHeaderH, width() - 5, (frecciaSopra ? height() - 4 : height() - 14) - (top + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kHeaderH) - 1);
    QPainterPath b;
    b.addRoundedRect(bianco, 8, 8);
    p.fillPath(b, Qt::white);
    p.setPen(QPen(QColor::fromRgba(0xFFE0E0E0), 1));
    p.drawLine(QPointF(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW + 0.5, top + Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kHeaderH + 6), QPointF(Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kColonnaW + 0.5, bianco.bottom() - 6));
}

// Opens the callout on a spot, or refills it if it is open. The order matters: the contents come
// first, because the title's visibility enters the layout, then the placement, then the scrolling,
// and only then the move and the show. a_statoCella is required and is checked before anything is
// changed; the viewer, the selection, the drawing period and the captured data may each be null as
// far as this method's own tests go.
void TFrame_StatoSpiaggia_Cella_Callout::CellaCallout_Show(QScrollArea* a_imageViewer, const QRectF& a_cellaRect,
                                                           const TInformazioniTopologia_PiuCelle* a_celleSelezionate_Topologia,
                                                           const TStatoPO_PiuCelle_UnGiorno* a_statoCella,
                                                           const TPeriodoDiOsservazione* a_periodoOsservazioneDisegno,
                                                           const ISetNoShowCapturedData* ASetNoShowCapturedData) {
    Frame_StatoSpiaggia_Cella_Callout_Unit_detail::RichiedeMainThread();
    if (!a_statoCella) throw Exception(u"Argument is null: StatoCella."_s);
    // Drops what belonged to the last spot, so that the steps below may skip a part without
    // leaving its old column, warning or open second page behind.
    FColonnaDue = TCallout_ColonnaDue();
    FSubView_SezioneCella->ImpostaAvviso(QString());
    FPulsanteRapido = TCallout_PulsanteRapido::Da(ASetNoShowCapturedData);
    PulsanteRapido_Mostra();
    Pag2_Nascondi();

    // The contents: the touched spot's state.
    const TStatoPO_UnaCella_PiuGiorni* cella = nullptr;
    // With a single spot in the reading there is no choice to make; with more, the current one is
    // taken by its identifier, or the last one if none is marked.
    if (a_statoCella->Count() == 1) cella = a_statoCella->GetFirst();
    else if (!a_statoCella->CellaCorrenteId().isEmpty()) cella = a_statoCella->GetCellaId(a_statoCella->CellaCorrenteId());
    else cella = a_statoCella->GetLast();
    // An earlier reading or the second page may have hidden the title; the day section decides
    // below whether it stays.
    txtData->show();
    if (cella) {
        FCellaCallout_CellaId = cella->CellaId();
        TSettore* settore = nullptr;
        TCellaNelSettore* c = nullptr;
        // The row the price list prices the spot by: a spot of a kind other than the umbrella
        // is priced by row 1 without a row of its own.
        int32_t fila = 0;
        // The number found is not used here: what counts is whether a row could be resolved at
        // all. The warning survives the update on the next step, which doesn't touch that label.
        if (cella->GetTopologia(settore, c) && c && !c->FilaPerListino_Risolvi(fila, settore))
            FSubView_SezioneCella->ImpostaAvviso(Callout_AvvisoSenzaFilaListino(cella->Spiaggia()));
        FSubView_SezioneCella->Internal_AggiornaInformazioniCella(cella, cella->NumeroDiPO() > 0);
        // Column two: copies of the spot's bookings, never pointers into the reading.
        FBookingList.reset();
        if (!a_statoCella->CellaCorrenteId().isEmpty()) {
            int32_t mancanti = 0;
            FBookingList = Callout_CopiePrenotazioni(a_statoCella->GetPOIds(), mancanti);
        }
        FColonnaDue = TCallout_ColonnaDue::Calcola(a_statoCella, a_periodoOsservazioneDisegno, FBookingList.get(),
                                                   FColonnaDue_IconeVisibili);
        ColonnaDue_Mostra();
        if (a_statoCella->Periodo()) {
            FPeriodoDiOsservazione_Valido = true;
            // The period being drawn has priority over the state's own, so the title names the
            // days the map is showing.
            txtData->setText(Callout_TitoloData(a_periodoOsservazioneDisegno ? a_periodoOsservazioneDisegno : a_statoCella->Periodo()));
            bool nascondi = false;
            FSubView_SezioneMattinaPomeriggio->Contenuto_Aggiorna(a_statoCella, a_periodoOsservazioneDisegno, nascondi);
            // Done before Disponi, which gives the title's 33 to the day section when it is
            // hidden.
            txtData->setVisible(!nascondi);
        }
    }
    FSubView_SezioneCella->PreparaPerShow();
    FCellaCalloutState = a_cellaRect != FCellaCallout_CellaRect ? TCellaCalloutStateEnum::CellaCalloutState_Visibile_PulsantiNonVisibili
                                                                : TCellaCalloutStateEnum::CellaCalloutState_NonVisibile;
    FCellaCallout_CellaRect = a_cellaRect;

    // Where: the lower half of the beach always above the spot.
    TCallout_Posizionamento::TInput in;
    in.Cella = a_cellaRect;
    in.PanelW = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kPanelW;
    in.PanelH = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kPanelH;
    in.ArrowW = Frame_StatoSpiaggia_Cella_Callout_Unit_detail::kArrowW;
    // Finds out whether the first selected spot lies in the lower half of its beach. The touched
    // spot's own beach is tried first and the whole topology is searched only if it isn't there;
    // if neither knows it, MetaInferiore keeps its default.
    if (a_celleSelezionate_Topologia && a_celleSelezionate_Topologia->GetFirst()) {
        const QString id = a_celleSelezionate_Topologia->GetFirst()->CellaId();
        TSpiaggia* s = cella ? cella->Spiaggia() : nullptr;
        TSettore* st = nullptr;
        TCellaNelSettore* c = s ? s->TrovaCella_perId(id) : nullptr;
        if (!c) {
            // The search must set the beach together with the cell: comparing the cell's position
            // with the height of another beach would give a wrong half.
            s = nullptr;
            const TTopologia* topo = TCalvexa::Instance().GetTopologia();
            if (!topo || !topo->TrovaCella(id, s, st, c)) c = nullptr;
        }
        if (s && c) in.MetaInferiore = c->Layout_PosY > s->Altezza / 2;
    }
    QWidget* contenuto = a_imageViewer ? a_imageViewer->widget() : nullptr;
    if (a_imageViewer) {
        // The scroll position is the viewport's corner in content coordinates, the same system as
        // the spot's rectangle, so the two can be compared directly.
        in.VP = QPointF(a_imageViewer->horizontalScrollBar()->value(), a_imageViewer->verticalScrollBar()->value());
        in.ClientH = float(a_imageViewer->viewport()->height());
        in.ClientW = float(a_imageViewer->viewport()->width());
        in.ContentW = contenuto ? float(contenuto->width()) : 0;
        in.ContentH = contenuto ? float(contenuto->height()) : 0;
        // Over the viewport, not inside the content: a content shorter or narrower than the
        // viewer would cut it. It follows the content as that scrolls.
        if (parentWidget() != a_imageViewer->viewport()) setParent(a_imageViewer->viewport());
    }
    // One content is watched at a time. Without removing the filter first, the old content's moves
    // would go on reaching this object after the map has changed.
    if (FContenuto != contenuto) {
        if (FContenuto) FContenuto->removeEventFilter(this);
        FContenuto = contenuto;
        if (FContenuto) FContenuto->installEventFilter(this);
    }
    FPosizionamento = TCallout_Posizionamento::Calcola(in);
    // The scroll comes before SeguiContenuto, which reads the content's position and would
    // otherwise place the box by the old one.
    if (FPosizionamento.Scorri && a_imageViewer) a_imageViewer->verticalScrollBar()->setValue(int(FPosizionamento.ScorriVPY));
    // Only now is it known whether the arrow is on top or below, and the contents shift with it.
    Disponi();
    // Kept in content coordinates, so that the box can be placed again after each scroll without a
    // new calculation.
    FPosizioneNelContenuto = QPoint(int(FPosizionamento.Left), int(FPosizionamento.Top));
    SeguiContenuto();
    // Needed even if the callout was open: setParent hides a widget until it is shown again.
    show();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    raise();
    update();
}

// Carries FColonnaDue to the right column: title, text, the five guest marks and the telephone. It
// changes widgets only, so the model must have been calculated already.
void TFrame_StatoSpiaggia_Cella_Callout::ColonnaDue_Mostra() {
    // A title with a date ("Nessuna prenotazione il 06/07/2027") goes on two lines, a size smaller,
    // rather than being cut at the column's edge.
    {
        QLabel* t = txtColonnaDue_Title;
        QFont f = t->font();
        // The title is measured in the larger font, whatever the label has now. An earlier long
        // title may have left the label at 12, and measuring with that could let a title through
        // that is too wide at 13.
        f.setPixelSize(13);
        f.setBold(true);
        const bool lungo = QFontMetrics(f).horizontalAdvance(FColonnaDue.Titolo) > t->width();
        t->setWordWrap(lungo);
        t->setStyleSheet(lungo ? u"color:#9463AD;font-size:12px;font-weight:bold;"_s : u"color:#9463AD;font-size:13px;font-weight:bold;"_s);
    }
    txtColonnaDue_Title->setText(FColonnaDue.Titolo);
    txtColonnaDue_Testo1->setText(FColonnaDue.Testo);
    Layout9->setVisible(FColonnaDue.FlagVisibili);
    // The library's yes and no pictures when it has them, else a glyph.
    static const char16_t* const kImmagini[5][2] = {{u"iid_Flag_OspiteFlag_SI", u"iid_Flag_OspiteFlag_NO"},
                                                    {u"iid_Flag_OspiteCuore_SI", u"iid_Flag_OspiteCuore_NO"},
                                                    {u"iid_Flag_OspiteStella_SI", u"iid_Flag_OspiteStella_NO"},
                                                    {u"iid_Flag_OspiteDisabile_SI", u"iid_Flag_OspiteDisabile_SI"},
                                                    {u"iid_Flag_OspiteAnimale_SI", u"iid_Flag_OspiteAnimale_SI"}};
    for (int i = 0; i < 5; ++i) {
        const auto& f = FColonnaDue.Flag[i];
        const QString colore = i == 0 ? u"#FF4500"_s : u"#1E90FF"_s;
        QImage img;
        if (TKitImageLibrary::LoadImage(QString::fromUtf16(kImmagini[i][f.Si ? 0 : 1]), img) && !img.isNull()) {
            // The opacity is painted into a copy of the picture, since the text colour set below
            // fades a glyph but has no effect on a pixmap.
            QImage v(21, 21, QImage::Format_ARGB32_Premultiplied);
            v.fill(Qt::transparent);
            QPainter p(&v);
            p.setOpacity(f.Opacita);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRectF(0, 0, 21, 21), img);
            p.end();
            FFlag[i]->setPixmap(QPixmap::fromImage(v));
        }
        // Here the alpha is a whole number up to 255: an Opacita of 0.5 gives 127. The circle is
        // added only when the model asks for it.
        FFlag[i]->setStyleSheet(QStringLiteral("color:rgba(0,0,0,%1);font-size:14px;%2")
                                    .arg(int(f.Opacita * 255))
                                    .arg(f.Cerchio ? QStringLiteral("border:1px solid %1;border-radius:12px;").arg(colore) : QString()));
        FFlag[i]->setToolTip(f.Hint);
    }
    // Both conditions are needed, as the telephone lies in the same row as the marks.
    ImageMP_TuttoIlGiorno_Tel->setVisible(FColonnaDue.FlagVisibili && FColonnaDue.Telefono);
}

// Shows the quick button when FPulsanteRapido is enabled. Otherwise it is hidden, disabled,
// emptied and made transparent to the mouse, so no earlier offer can be read from it or clicked.
void TFrame_StatoSpiaggia_Cella_Callout::PulsanteRapido_Mostra() {
    Frame_StatoSpiaggia_Cella_Callout_Unit_detail::RichiedeMainThread();
    const bool on = FPulsanteRapido.Abilitato;
    sbtnNoShow->setVisible(on);
    sbtnNoShow->setEnabled(on);
    sbtnNoShow->setText(on ? FPulsanteRapido.Testo : QString());
    sbtnNoShow->setToolTip(on ? FPulsanteRapido.Spiegazione : QString());
    sbtnNoShow->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
    if (on) {
        QImage img;
        if (TKitImageLibrary::LoadImage(FPulsanteRapido.Immagine, img) && !img.isNull()) {
            sbtnNoShow->setIcon(QPixmap::fromImage(img));
            sbtnNoShow->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        } else {
            // Takes away the icon of an earlier offer, which would otherwise stay on the button
            // when the new one has no picture.
            sbtnNoShow->setIcon(QIcon());
            sbtnNoShow->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
    }
}

QString TFrame_StatoSpiaggia_Cella_Callout::TitoloData() const { return txtData->text(); }
// Tells whether the title has been hidden on purpose, not whether it is on screen, so the answer
// is the same with the callout closed.
bool TFrame_StatoSpiaggia_Cella_Callout::TitoloDataVisibile() const { return !txtData->isHidden(); }
QString TFrame_StatoSpiaggia_Cella_Callout::TestoPulsanteRapido() const { return sbtnNoShow->text(); }
bool TFrame_StatoSpiaggia_Cella_Callout::PulsanteRapidoVisibile() const { return !sbtnNoShow->isHidden(); }
QString TFrame_StatoSpiaggia_Cella_Callout::Pag2_NumeroDiGG() const { return txtPag2_Copia_NumeroDiGG->text(); }

// The contents stay as they are, since CellaCallout_Show fills them again. The argument isn't
// used.
void TFrame_StatoSpiaggia_Cella_Callout::CellaCallout_Hide(bool) {
    FCellaCalloutState = TCellaCalloutStateEnum::CellaCalloutState_NonVisibile;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    FSubView_SezioneCella->PreparaPerNascondi();
    hide();
}

// Handles the header's two actions and ignores the rest, which lets CellaCallout_ClickSu pass it
// any action. Hiding is asked for with a message and not done here, while the other options switch
// the second page on and off.
void TFrame_StatoSpiaggia_Cella_Callout::AzioneSezioneCella(TCellaCalloutAzioneEnum a_azione) {
    if (a_azione == Frame_StatoSpiaggia_Cella_Callout_Unit_detail::C::CellaCalloutAzione_NascondiCallout) {
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(
            true, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NascondiCalloutSullaCella, QString(), QString(), 0, -1,
            TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    } else if (a_azione == Frame_StatoSpiaggia_Cella_Callout_Unit_detail::C::CellaCalloutAzione_AltreOpzioni) {
        if (FPag2_Visibile) Pag2_Nascondi();
        else Pag2_Mostra();
    }
}

// Answers a choice made in the day section. The delay lets the button's own click handler return
// before the callout that holds it is hidden.
void TFrame_StatoSpiaggia_Cella_Callout::CellaCallout_ClickSu(TCellaCalloutAzioneEnum a_azione) {
    TTimerOneShot::Start(30, this, [this, a_azione] {
        CellaCallout_Hide(false);
        AzioneSezioneCella(a_azione);
        // Tested when the timer fires and not when it starts, because PrimaDiChiamareFree may have
        // cleared the callback in between.
        if (FOnAzione) FOnAzione(a_azione);
    });
}

bool TFrame_StatoSpiaggia_Cella_Callout::eventFilter(QObject* a_obj, QEvent* a_event) {
    // The release is consumed here, so the label and the widgets behind it don't act on it too.
    if (a_obj == txtColonnaDue_Testo1 && a_event->type() == QEvent::MouseButtonRelease) {
        txtColonnaDue_Testo1Click();
        return true;
    }
    // Scrolling shows itself as a move of the content widget. The event isn't consumed, so the
    // content goes on handling it as usual.
    if (a_obj == FContenuto && (a_event->type() == QEvent::Move || a_event->type() == QEvent::EnabledChange))
        SeguiContenuto();
    return QWidget::eventFilter(a_obj, a_event);
}

void TFrame_StatoSpiaggia_Cella_Callout::SeguiContenuto() {
    // Where the content lies in the viewport (minus the scroll), and taking no touch while the
    // map takes none (a reading under way).
    if (!FContenuto) {
        move(FPosizioneNelContenuto);
        return;
    }
    // A child of the content moves along with it and needs no correction. Over the viewport the
    // content's position is added: a box at (300, 900) in a content scrolled down by 700, whose
    // position is (0, -700), goes to (300, 200).
    if (parentWidget() == FContenuto) move(FPosizioneNelContenuto);
    else move(FPosizioneNelContenuto + FContenuto->pos());
    setEnabled(FContenuto->isEnabled());
}

// Opens the booking written in the column. One booking goes straight to its sheet by identifier;
// two or more ask for a choice, and the request carries no identifiers. With none, or with one
// lacking an identifier, the click does nothing.
void TFrame_StatoSpiaggia_Cella_Callout::txtColonnaDue_Testo1Click() {
    if (FColonnaDue.POCount == 1 && !FColonnaDue.POId.isEmpty())
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(true, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda,
                                                                      FColonnaDue.POId, QString(), 0, -1,
                                                                      TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    else if (FColonnaDue.POCount >= 2)
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(
            true, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda_SelezionaDaPOIds, QString(), QString(), 0, -1,
            TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
}

// Asks the window to set or change the no-show. The request leaves after 80 ms; the wait is spent
// in a pool thread, so the interface stays responsive, and the message itself is sent from the
// main thread.
void TFrame_StatoSpiaggia_Cella_Callout::sbtnNoShowClick() {
    Frame_StatoSpiaggia_Cella_Callout_Unit_detail::RichiedeMainThread();
    // The executing flag lets one request be under way at a time; further clicks during the wait
    // are dropped.
    if (!FPulsanteRapido.Abilitato || FPulsanteRapido.Azione == TFastSetNoShowActualAction::fsns_No ||
        FFastSetNoShowButtonClickExecuting)
        return;
    FFastSetNoShowButtonClickExecuting = true;
    // The window decides again from its own captured data: the request carries none.
    std::weak_ptr<bool> vivo = FVivo;
    // this may be gone before the wait ends, so the worker only carries the pointer along and
    // doesn't use it. The call is queued on qApp and not on the callout, because qApp is still
    // there when the callout isn't.
    QThreadPool::globalInstance()->start([this, vivo] {
        QThread::msleep(80);
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo] {
                // The pointer may be used only if the flag still exists and is true:
                // PrimaDiChiamareFree sets it to false, and with the callout gone the lock can
                // fail. Nothing that uses this may be moved above the test.
                const auto v = vivo.lock();
                if (!v || !*v) return;
                try {
                    Frame_StatoSpiaggia_Cella_Callout_Unit_detail::RichiedeMainThread();
                    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(
                        false, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ImpostaNoShow, QString(), QString(), 0, -1,
                        TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
                } catch (const std::exception& e) {
                    qWarning("%s", qPrintable(ExceptionMessageText(e)));
                }
                // Outside the try block, so the button works again after a logged failure too.
                FFastSetNoShowButtonClickExecuting = false;
            },
            Qt::QueuedConnection);
    });
}

// Refreshes the second page from the copied days, which are shared and can change while the
// callout is open. The text call also fills gg, so it has to come before the lines that read it.
void TFrame_StatoSpiaggia_Cella_Callout::Pag2_Aggiorna() {
    int32_t gg = 0;
    txtPag2_Copia_NumeroDiGG->setText(TCopia_Manager::Copia().TotaleGG_ToString_Short(gg));
    txtPag2_Copia_NumeroDiGG->setVisible(gg > 0);
    sbtnPag2_CopiaDate_Elimina->setVisible(gg > 0);
    sbtnPag2_CopiaDate_AggiungiPrenotazione->setVisible(gg > 0);
    // The page never shows only its back button: it tells what it has, or why nothing.
    const QString avviso = Callout_Pag2_Avviso(FBookingList.get(), gg);
    txtPag2_Avviso->setText(avviso);
    txtPag2_Avviso->setVisible(!avviso.isEmpty());
    // The notice's place depends on whether the number is hidden, which has just been decided
    // above.
    Pag2_DisponiAvviso();
}

void TFrame_StatoSpiaggia_Cella_Callout::Pag2_DisponiAvviso() {
    // Under the copied days when there are some, else under the back button.
    const int y = txtPag2_Copia_NumeroDiGG->isHidden() ? 38 : 86;
    txtPag2_Avviso->setGeometry(12, y, rPag2->width() - 24, std::max(0, rPag2->height() - y - 8));
}

QString TFrame_StatoSpiaggia_Cella_Callout::Pag2_Avviso() const { return txtPag2_Avviso->isHidden() ? QString() : txtPag2_Avviso->text(); }

// Filled before it is shown, so the page doesn't open with the days of an earlier visit. The day
// section is hidden and the page raised, since both take up the same column.
void TFrame_StatoSpiaggia_Cella_Callout::Pag2_Mostra() {
    Pag2_Aggiorna();
    FPag2_Visibile = true;
    FSubView_SezioneMattinaPomeriggio->hide();
    txtData->hide();
    rPag2->show();
    rPag2->raise();
}

void TFrame_StatoSpiaggia_Cella_Callout::Pag2_Nascondi() {
    FPag2_Visibile = false;
    rPag2->hide();
    FSubView_SezioneMattinaPomeriggio->show();
}

void TFrame_StatoSpiaggia_Cella_Callout::sbtnPag2_CopiaDate_EliminaClick() {
    TCopia_Manager::Copia().Clear();
    // The page stays open: with no days left, the number and its two buttons disappear and the
    // notice moves up.
    Pag2_Aggiorna();
}

void TFrame_StatoSpiaggia_Cella_Callout::sbtnPag2_CopiaDate_AggiungiPrenotazioneClick() {
    // The copied days are counted again at the click, because they may have been emptied since the
    // page was drawn.
    if (TCopia_Manager::Copia().GetTotaleGG() <= 0) return;
    Pag2_Nascondi();
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(
        true, Frame_StatoSpiaggia_Cella_Callout_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione, QString(), QString(), 0, -1,
        TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
}

// Detaches the callout from everything that could still call it. It runs from the destructor and
// may also be called earlier by the owner, so each step has to bear a second run.
void TFrame_StatoSpiaggia_Cella_Callout::PrimaDiChiamareFree() {
    // The flag is shared with the queued no-show request, which finds it false and stops before
    // using the object.
    if (FVivo) *FVivo = false;
    FOnAzione = nullptr;
    if (FContenuto) FContenuto->removeEventFilter(this);
    FContenuto = nullptr;
    // The sections' callbacks capture this callout, so they must be cut while both sides still
    // exist.
    FSubView_SezioneCella->PrimaDiChiamareFree();
    FSubView_SezioneMattinaPomeriggio->PrimaDiChiamareFree();
    FBookingList.reset();
}
