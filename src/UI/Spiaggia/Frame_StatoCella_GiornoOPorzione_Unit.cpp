/*
 * Builds the panel that shows one beach spot over an observed period: a header naming the spot, a
 * page of day squares and a page with its bookings. A refresh hands the same state object to the
 * header, the squares and the list page, and the list page throws its rows away and makes new
 * ones. Each row or card keeps the spot, date and part of day that its commands will need. A
 * command does not change a booking here: it sends a request message, in several cases after a
 * short delay that swallows repeated clicks and a yes/no question. Rows must be detached from the
 * page before they are destroyed, because both the Qt parent and a unique_ptr hold them.
 */
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/DisegnaCerchiHelper_Unit.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Frame_StatoCella_GiornoOPorzione_Unit_detail {
namespace {
using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;

// HexArgb writes the alpha first, as Qt style sheets expect in an eight-digit colour: 0xFF008000
// becomes "#ff008000".
QString Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb).name(QColor::HexArgb); }

// A size of 0 keeps the font size of a new label, so only positive sizes are applied. The
// transparent background lets the band or card behind the text show through.
QLabel* Testo(QWidget* a_parent, qreal a_size, uint32_t a_colore, bool a_bold = false) {
    auto* l = new QLabel(a_parent);
    QFont f = l->font();
    if (a_size > 0) f.setPointSizeF(a_size);
    f.setBold(a_bold);
    l->setFont(f);
    l->setStyleSheet(u"color:"_s + Colore(a_colore) + u";background:transparent;"_s);
    return l;
}

// A section of the card: an azure rounded band with a symbol and two lines.
QWidget* Sezione(QWidget* a_parent, const QString& a_simbolo1, QLabel*& a_riga1, const QString& a_simbolo2, QLabel*& a_riga2) {
    // Only the two text labels go back to the caller, through the reference parameters, since
    // their content changes with the booking. The symbols are set once and stay.
    auto* r = new TKitRettangoloArrotondato(a_parent);
    r->SetFillColor(0xFFF0FFFF);
    r->SetRadius(4);
    auto* g = new QGridLayout(r);
    g->setContentsMargins(8, 6, 8, 6);
    g->setHorizontalSpacing(8);
    auto simbolo = [&](const QString& s) {
        QLabel* l = Testo(r, 13, 0xFF5F5F5F);
        l->setText(s);
        // The fixed width gives the texts the same left edge in each section, however wide the
        // symbol's glyph is.
        l->setFixedWidth(20);
        return l;
    };
    a_riga1 = Testo(r, 0, 0xFF2F2F2F, true);
    a_riga2 = Testo(r, 0, 0xFF2F2F2F);
    // Wrapping makes a long guest name or period grow downwards instead of widening the card.
    a_riga1->setWordWrap(true);
    a_riga2->setWordWrap(true);
    g->addWidget(simbolo(a_simbolo1), 0, 0);
    g->addWidget(a_riga1, 0, 1);
    g->addWidget(simbolo(a_simbolo2), 1, 0);
    g->addWidget(a_riga2, 1, 1);
    return r;
}

// One command: a rounded shape with its symbol, its caption under it.
QWidget* Comando(QWidget* a_parent, uint32_t a_fill, uint32_t a_stroke, const QString& a_simbolo, uint32_t a_coloreTesto,
                 TKitRettangoloArrotondato*& a_rect, QLabel*& a_caption) {
    // Nothing is connected here. The caller gets the shape back to attach a click controller to
    // it, and the caption to give it its translated text. Shape and caption are siblings inside
    // the returned widget, so hiding one leaves the other visible.
    auto* w = new QWidget(a_parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    a_rect = new TKitRettangoloArrotondato(w);
    a_rect->SetFillColor(a_fill);
    a_rect->SetStrokeColor(a_stroke);
    a_rect->SetRadius(4);
    a_rect->setFixedHeight(42);
    a_rect->setCursor(Qt::PointingHandCursor);
    auto* h = new QHBoxLayout(a_rect);
    h->setContentsMargins(0, 0, 0, 0);
    QLabel* s = Testo(a_rect, 16, a_stroke, true);
    // The symbol fills the shape, so it lets mouse events through to the shape, which is the
    // widget the click controller works on.
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->setAlignment(Qt::AlignCenter);
    s->setText(a_simbolo);
    h->addWidget(s);
    a_caption = Testo(w, 0, a_coloreTesto);
    a_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    v->addWidget(a_rect);
    v->addWidget(a_caption);
    return w;
}

// A command whose symbol is one of our pictures.
QWidget* Comando_ConImmagine(QWidget* a_parent, uint32_t a_fill, uint32_t a_stroke, const QString& a_risorsa,
                             uint32_t a_coloreTesto, TKitRettangoloArrotondato*& a_rect, QLabel*& a_caption) {
    // The empty symbol still creates the label inside the shape, and the picture then goes into
    // that label.
    QWidget* w = Comando(a_parent, a_fill, a_stroke, QString(), a_coloreTesto, a_rect, a_caption);
    // The symbol is the only label directly under the shape; the caption belongs to the outer
    // widget and cannot be found by mistake. The pixmap is requested for the screen's ratio: at
    // ratio 2, 24x24 logical pixels are drawn with 48x48 real ones.
    if (auto* s = a_rect->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        s->setPixmap(QIcon(a_risorsa).pixmap(QSize(24, 24), s->devicePixelRatioF()));
    return w;
}

// The spot's kind: its own, its sector's for 0 and 1 (as the topology resolves it).
TIconeArea_Insieme_Enum TipoRisolto(const TSettore* a_settore, const TCellaNelSettore* a_cella) {
    // A cell of type 0 in a sector of type 5 gives 5, while a cell of type 7 gives 7 whatever its
    // sector. Without a sector the cell's own 0 or 1 comes back, and without a cell the result is
    // 0.
    if (!a_cella) return 0;
    if ((a_cella->TipoCella == 0 || a_cella->TipoCella == 1) && a_settore) return a_settore->TipoCella;
    return a_cella->TipoCella;
}

// These counters only grow, so that each card and each free row gets an object name of its own.
// The first one gets number 1, because the increment comes before the use.
std::atomic<int> s_contatoreCard{0};
std::atomic<int> s_contatoreLibero{0};
}  // namespace
}  // namespace Frame_StatoCella_GiornoOPorzione_Unit_detail

namespace SCGP = Frame_StatoCella_GiornoOPorzione_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Booking card

TFrame_StatoCella_GiornoOPorzione_Elemento_PO::TFrame_StatoCella_GiornoOPorzione_Elemento_PO(QWidget* a_owner) : QWidget(a_owner) {
    // The number makes the name unique, which the style sheet below relies on to address this card
    // alone.
    setObjectName(QStringLiteral("Frame_StatoCella_GiornoOPorzione_Elemento_PO%1").arg(++SCGP::s_contatoreCard));
    resize(316, 312);
    // A white card on the panel's azure, so that its azure sections stand out.
    setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps border and white background on the card itself; without a selector Qt
    // would apply them to the child widgets too.
    setStyleSheet(u"#"_s + objectName() + u"{background:white;border:1px solid #DDE3EC;border-radius:8px;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 8, 12, 10);
    v->setSpacing(8);
    txtDescrizione = SCGP::Testo(this, 13, 0xFF2F2F2F, true);
    v->addWidget(txtDescrizione);
    v->addWidget(SCGP::Sezione(this, u"\u263A"_s, lblOspiteValore, u"\u263B"_s, lblOspiteNumeroValore));
    v->addWidget(SCGP::Sezione(this, u"\u2637"_s, lblDataValore, u"\u25F7"_s, lblPermanenzaValore));
    auto* riga = new QHBoxLayout();
    riga->setSpacing(10);
    riga->addWidget(SCGP::Comando_ConImmagine(this, 0x28008000, 0xFF008000, u":/UI/Immagini/Spiaggia/img_menu_24px_008000.svg"_s,
                                              0xFF1E90FF, rApriSchedaPO, txtCmdApriScheda));
    riga->addWidget(SCGP::Comando(this, 0x281E90FF, 0xFF1E90FF, u"\u2794"_s, 0xFF1E90FF, rIngresso, txtCmdIngresso));
    riga->addWidget(SCGP::Comando(this, 0x28FF0000, 0xFFFF0000, u"\u2716"_s, 0xFFFF0000, rEliminaPrenotazione, txtCmdElimina));
    v->addLayout(riga);
    txtCmdApriScheda->setText(TTraduci::Id(1389));
    txtCmdIngresso->setText(TTraduci::Id(1390));
    txtCmdElimina->setText(TTraduci::Id(1391));
    // Makes the click controller for one shape. The callbacks capture the card, so no controller
    // may outlive it; the destructor and PrimaDiChiamareFree both release them.
    auto crea = [](TKitRettangoloArrotondato* a_r, std::function<void()> a_fn) {
        auto c = std::make_unique<TMainView_PulsanteGrandeController>(a_r, -1, QString());
        c->SetPuoiInviareMessaggio(false);
        c->OnClick = std::move(a_fn);
        return c;
    };
    // Go by the shape and not by the controller's name: FBtnCtrl_Cliente opens the booking,
    // FBtnCtrl_Persone turns it into an occupation and FBtnCtrl_Convenzione removes it.
    FBtnCtrl_Cliente = crea(rApriSchedaPO, [this] { Cmd_ApriScheda(); });
    FBtnCtrl_Persone = crea(rIngresso, [this] { Cmd_Ingresso(); });
    FBtnCtrl_Convenzione = crea(rEliminaPrenotazione, [this] { Cmd_Elimina(); });
}

// The shapes are child widgets, which Qt destroys only after this body, so the controllers let go
// of them while they still exist. If PrimaDiChiamareFree has already run, the pointers are null
// and the loop does nothing.
TFrame_StatoCella_GiornoOPorzione_Elemento_PO::~TFrame_StatoCella_GiornoOPorzione_Elemento_PO() {
    for (auto* c : {&FBtnCtrl_Cliente, &FBtnCtrl_Persone, &FBtnCtrl_Convenzione})
        if (*c) {
            (*c)->PrimaDiChiamareFree();
            c->reset();
        }
}

// Prepares the card for destruction: once the controllers are gone, its shapes no longer trigger
// commands. A second call finds null pointers and no parent, and has no effect.
void TFrame_StatoCella_GiornoOPorzione_Elemento_PO::PrimaDiChiamareFree() {
    for (auto* c : {&FBtnCtrl_Cliente, &FBtnCtrl_Persone, &FBtnCtrl_Convenzione})
        if (*c) {
            (*c)->PrimaDiChiamareFree();
            c->reset();
        }
    // Without a parent the card is no longer deleted along with the list's content, and its
    // unique_ptr is left as the sole owner.
    if (parentWidget()) setParent(nullptr);
}

// Fills the card from one booking and remembers the context its commands will send. The list page
// calls it once on each new card, before adding it to the layout.
void TFrame_StatoCella_GiornoOPorzione_Elemento_PO::Aggiorna(int32_t a_indexBase1, int32_t a_count, const TPrenotazione* a_po,
                                                             TSpiaggia* a_topologiaSpiaggia, const QString& a_cellaId,
                                                             TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione) {
    FIndexBase1 = a_indexBase1;
    FCount = a_count;
    // The card works on its own clone because clicks come later, when the list that supplied the
    // booking has already been released.
    FPO = a_po ? a_po->DeepClone() : nullptr;
    FTopologiaSpiaggia = a_topologiaSpiaggia;
    FCellaId = a_cellaId;
    FData = a_data;
    FPorzione = a_porzione;
    // With no booking the labels stay as they are, and the commands do nothing because each of
    // them tests FPO first.
    if (!FPO) return;
    const TPrenotazione& b = *FPO;
    lblOspiteValore->setText(b.OspiteNome.isEmpty() ? TTraduci::Id(1292) : b.OspiteNome);
    lblOspiteNumeroValore->setText(b.NumeroDiOspitiToString());
    // This count selects the wording of both date lines: zero or less gives the fallback text,
    // exactly one names the part of the day, and more than one gives a start and an end date.
    const int32_t gg = b.DeterminaNumeroDiGiorniPrenotati();
    const QString breveDa = FormatDateTime(u"ddddd"_s, b.DataOraDa());
    if (gg <= 0) {
        lblDataValore->setText(TTraduci::Id(401));
    } else if (gg == 1) {
        // A start that includes the morning and an end that includes the afternoon make a full
        // day, text 400. If the end leaves out the afternoon, text 398 is used; if the start
        // leaves out the morning, text 399. With neither half included the string stays empty.
        QString porzione;
        if (b.DataOraDa_IncludeMattina() && b.DataOraA_IncludePomeriggio()) porzione = TTraduci::Id(400);
        else if (b.DataOraDa_IncludeMattina()) porzione = TTraduci::Id(398);
        else if (b.DataOraA_IncludePomeriggio()) porzione = TTraduci::Id(399);
        const QString x = FormatDateTime(u"dddd"_s, b.DataOraDa()) + u" "_s + porzione + u" "_s + breveDa;
        lblDataValore->setText(Format(u"%s %s"_s, {TTraduci::Id(397), x}));
    } else {
        lblDataValore->setText(Format(TTraduci::Id(402), {breveDa, FormatDateTime(u"ddddd"_s, b.DataOraA())}));
    }
    if (gg <= 0) {
        lblPermanenzaValore->setText(TTraduci::Id(401));
    } else {
        double tot = 0;
        QString lungo;
        // A failure in the calculation falls back to the same text as a booking without days.
        // Letting the exception out would skip the lines below, and the check-in command would
        // keep the visibility it had before.
        try {
            lungo = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toTextLungo(b.DataOraDa(), b.DataOraDa_IncludeMattina(), b.DataOraA(),
                                                                                 b.DataOraA_IncludePomeriggio(), tot);
        } catch (const std::exception&) {
            lungo = TTraduci::Id(401);
        }
        lblPermanenzaValore->setText(Format(u"%s %s"_s, {TTraduci::Id(403), lungo}));
    }
    // Check-in makes sense only while the booking is still a reservation. Shape and caption are
    // hidden separately, because hiding the shape alone would leave its caption on the card.
    const bool prenotata = b.Stato() == TPOTipo_Enum::POTipo_Prenotazione;
    rIngresso->setVisible(prenotata);
    rIngresso->setEnabled(prenotata);
    txtCmdIngresso->setVisible(prenotata);
    txtDescrizione->setText(prenotata ? TTraduci::Id(1392) : TTraduci::Id(1393));
}

// Sends a command at once, with no delay and no question. The booking travels as its id, so the
// receiver does not depend on the card's clone. A request to occupy is dropped when the booking is
// already an occupation.
void TFrame_StatoCella_GiornoOPorzione_Elemento_PO::Invia(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione) {
    if (!FPO) return;
    if (a_azione == SCGP::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa && FPO->Stato() == TPOTipo_Enum::POTipo_Occupazione)
        return;
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(true, a_azione, FPO->Id, FCellaId, FData, -1, FPorzione);
}

// Goes straight through Invia, without the timer and the question that the other two commands of
// the card put in between.
void TFrame_StatoCella_GiornoOPorzione_Elemento_PO::Cmd_ApriScheda() { Invia(SCGP::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda); }

// Asks for confirmation, then requests that the reservation become an occupation. The flag stays
// set from the first click until the timer fires, so a double click leads to a single question.
void TFrame_StatoCella_GiornoOPorzione_Elemento_PO::Cmd_Ingresso() {
    if (FIngresso_InCorso) return;
    FIngresso_InCorso = true;
    TTimerOneShot::Start(TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::kRitardoMs, this, [this] {
        // Cleared before any of the exits below, so that the command works again whether the
        // booking has changed, the user answers no or the message is sent.
        FIngresso_InCorso = false;
        // The state is tested when the timer fires and not at the click, since the card may have
        // been filled again during the delay.
        if (!FPO || FPO->Stato() != TPOTipo_Enum::POTipo_Prenotazione) return;
        // The question may wait while the panel is made again: nothing of the card is read after it.
        const QString id = FPO->Id, cella = FCellaId;
        const TDateTime data = FData;
        const TSingoloGiorno_Porzione_Enum porzione = FPorzione;
        // If there is no dialog service the question counts as answered no and nothing is sent.
        // Cmd_Elimina follows the same rule.
        const auto dialog = TDialogService::Get();
        if (dialog && dialog->ChiediSiNo(TTraduci::Id(1394)))
            TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(true, SCGP::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa,
                                                                         id, cella, data, -1, porzione);
    });
}

// Uses the same delay and repeat-click flag as Cmd_Ingresso, but serves both occupations and
// reservations.
void TFrame_StatoCella_GiornoOPorzione_Elemento_PO::Cmd_Elimina() {
    if (FElimina_InCorso) return;
    FElimina_InCorso = true;
    TTimerOneShot::Start(TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::kRitardoMs, this, [this] {
        FElimina_InCorso = false;
        if (!FPO) return;
        // The state chooses the question, text 1097 for an occupation and text 1098 for a
        // reservation; a booking in some other state ends here without a question. The action sent
        // afterwards is the same for both.
        QString domanda;
        if (FPO->Stato() == TPOTipo_Enum::POTipo_Occupazione) domanda = TTraduci::Id(1097);
        else if (FPO->Stato() == TPOTipo_Enum::POTipo_Prenotazione) domanda = TTraduci::Id(1098);
        else return;
        const QString id = FPO->Id, cella = FCellaId;
        const TDateTime data = FData;
        const TSingoloGiorno_Porzione_Enum porzione = FPorzione;
        // The panel only asks and sends: the window frees the spot (check-out or delete). The
        // question may wait while the panel is made again: nothing of the card is read after it.
        const auto dialog = TDialogService::Get();
        if (dialog && dialog->ChiediSiNo(domanda))
            TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(true, SCGP::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina,
                                                                         id, cella, data, -1, porzione);
    });
}

// ---------------------------------------------------------------------------------------------
// Free row

TFrame_StatoCella_GiornoOPorzione_Libero::TFrame_StatoCella_GiornoOPorzione_Libero(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(QStringLiteral("Frame_StatoCella_GiornoOPorzione_Libero%1").arg(++SCGP::s_contatoreLibero));
    resize(320, 60);
    // The height is the 49 pixels of the coloured band plus the 11 of the bottom margin. The list
    // page passes the same 60 when it adds the row, so the three numbers have to change together.
    setFixedHeight(60);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 11);
    Rectangle1 = new QWidget(this);
    Rectangle1->setObjectName(u"Rectangle1"_s);
    Rectangle1->setAttribute(Qt::WA_StyledBackground);
    Rectangle1->setStyleSheet(u"#Rectangle1{background:#E9FFC8;}"_s);
    Rectangle1->setFixedHeight(49);
    v->addWidget(Rectangle1);
    auto* h = new QHBoxLayout(Rectangle1);
    h->setContentsMargins(16, 0, 8, 0);
    h->setSpacing(0);
    imgLibero = new QLabel(Rectangle1);
    imgLibero->setFixedSize(36, 36);
    // The picture is stretched to the fixed 36x36 square, whatever its own size.
    imgLibero->setScaledContents(true);
    h->addWidget(imgLibero);
    h->addSpacing(16);
    txtLibero = SCGP::Testo(Rectangle1, 14, 0xFF008000, true);
    h->addWidget(txtLibero, 1);
    sbtnAggiungi = new QToolButton(Rectangle1);
    sbtnAggiungi->setText(u"+"_s);
    sbtnAggiungi->setFixedSize(44, 36);
    sbtnAggiungi->setCursor(Qt::PointingHandCursor);
    sbtnAggiungi->setStyleSheet(
        u"QToolButton{color:white;background:#1E90FF;border:none;border-radius:6px;font-size:20px;font-weight:bold;}"_s);
    h->addSpacing(16);
    h->addWidget(sbtnAggiungi);
    QObject::connect(sbtnAggiungi, &QToolButton::clicked, this, [this] { sbtnAggiungiClick(); });
    FTestoLibero.clear();
    const QString img = TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum::inbStatoPO_LucchettoAperto);
    // If the picture is missing the label stays empty but keeps its fixed size, so the text does
    // not move.
    if (!img.isEmpty() && QFile::exists(img)) imgLibero->setPixmap(QPixmap(img));
    txtLibero->setText(TTraduci::Id(1102));
}

// Replaces the general text that the constructor puts in; the list page uses it for its own
// wording.
void TFrame_StatoCella_GiornoOPorzione_Libero::ImpostaTesto(const QString& a_testo) {
    FTestoLibero = a_testo;
    txtLibero->setText(a_testo);
}

// Stores what the add button will send and decides whether the button is offered at all. For a
// period of one day that is today, a full-day or morning row loses the button once mornings can no
// longer be booked. With two or more days, another date or an afternoon row, it stays.
void TFrame_StatoCella_GiornoOPorzione_Libero::ImpostaData(const QString& a_cellaId, TDateTime a_data, int32_t a_numeroDiGG,
                                                          TSingoloGiorno_Porzione_Enum a_porzione) {
    FCellaId = a_cellaId;
    FData = a_data;
    FPorzione = a_porzione;
    // Today's morning can no longer be booked once the administrative afternoon has begun.
    const bool nascondi = a_numeroDiGG < 2 &&
                          (a_porzione == TSingoloGiorno_Porzione_Enum::SoloMattina || a_porzione == TSingoloGiorno_Porzione_Enum::TuttoIlGiorno) &&
                          DateOf(a_data) == TClock::Today() && !TCalvexa_Date_Helper::PuoiPrenotareMattina();
    // Only the button disappears; the row and its text still say that the spot is free.
    sbtnAggiungi->setVisible(!nascondi);
}

// There is no question here. After the delay the message goes out with an empty booking id, since
// no booking exists yet. Spot, date and part of day are read when the timer fires, so the latest
// ImpostaData counts.
void TFrame_StatoCella_GiornoOPorzione_Libero::sbtnAggiungiClick() {
    if (FAggiungi_InCorso) return;
    FAggiungi_InCorso = true;
    TTimerOneShot::Start(TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::kRitardoMs, this, [this] {
        FAggiungi_InCorso = false;
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(true, SCGP::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi,
                                                                     QString(), FCellaId, FData, -1, FPorzione);
    });
}

// ---------------------------------------------------------------------------------------------
// List page

TFrame_StatoCella_GiornoOPorzione_ElencoElementi::TFrame_StatoCella_GiornoOPorzione_ElencoElementi(QWidget* a_owner) : QWidget(a_owner) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    vsbCentrale = new QScrollArea(this);
    vsbCentrale->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, which is why the horizontal bar can be
    // switched off.
    vsbCentrale->setWidgetResizable(true);
    vsbCentrale->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FContenuto = new QWidget();
    FContenuto->setObjectName(u"vsbCentrale_contenuto"_s);
    FContenuto->setStyleSheet(u"#vsbCentrale_contenuto{background:transparent;}"_s);
    FLayout = new QVBoxLayout(FContenuto);
    FLayout->setContentsMargins(0, 1, 0, 0);
    FLayout->setSpacing(1);
    // The stretch pushes the rows to the top and must remain the last item: Aggiungi inserts at
    // count() - 1, which is position 0 while the stretch is alone.
    FLayout->addStretch(1);
    vsbCentrale->setWidget(FContenuto);
    // The viewport is left unfilled and the content is transparent; otherwise they would cover the
    // panel's azure background.
    vsbCentrale->viewport()->setAutoFillBackground(false);
    l->addWidget(vsbCentrale);
}

// The rows are released here, while the layout and the content widget that RimuoviElementi touches
// still exist.
TFrame_StatoCella_GiornoOPorzione_ElencoElementi::~TFrame_StatoCella_GiornoOPorzione_ElencoElementi() { RimuoviElementi(); }

// Empties the page and takes it out of its parent but does not delete it; that remains with the
// caller, as the panel does right after this call.
void TFrame_StatoCella_GiornoOPorzione_ElencoElementi::PrimaDiChiamareFree() {
    RimuoviElementi();
    if (parentWidget()) setParent(nullptr);
}

// The page does not own the state object, so it forgets the pointer along with the rows made from
// it.
void TFrame_StatoCella_GiornoOPorzione_ElencoElementi::Clear() {
    FStatoUnaCella = nullptr;
    RimuoviElementi();
}

// Takes the rows down from last to first. Each one is prepared, removed from the layout and
// detached; only then does clearing the list destroy them all.
void TFrame_StatoCella_GiornoOPorzione_ElencoElementi::RimuoviElementi() {
    for (auto it = FSubViewsList.rbegin(); it != FSubViewsList.rend(); ++it) {
        QWidget* w = it->get();
        if (!w) continue;
        // The list holds plain widgets, so the cast finds those that need a step before
        // destruction; the others are just detached.
        if (auto* p = dynamic_cast<IPrimaDiChiamareFree*>(w)) p->PrimaDiChiamareFree();
        if (FLayout) FLayout->removeWidget(w);
        w->setParent(nullptr);
    }
    FSubViewsList.clear();
    // Count and height start again from zero, so that the next row goes to the top.
    FSubViews_Count = 0;
    FSubViews_PosY = 0;
}

// Takes ownership of the row and also makes it a child of the content widget, a double hold that
// RimuoviElementi undoes. A height of 0 keeps the row's natural size, as for the cards, while a
// positive one is fixed, as for the list with 300 and the free row with 60.
void TFrame_StatoCella_GiornoOPorzione_ElencoElementi::Aggiungi(std::unique_ptr<QWidget> a_view, int a_altezza) {
    QWidget* w = a_view.get();
    w->setParent(FContenuto);
    if (a_altezza > 0) w->setFixedHeight(a_altezza);
    // FSubViews_PosY is the sum of the heights added so far: after a list of 300 the next row is
    // first placed at 301. The layout then sets the final geometry. For rows of natural height the
    // size hint is added to the sum.
    w->move(0, FSubViews_PosY + 1);
    // Stacked at the running height, before the closing stretch.
    FLayout->insertWidget(FLayout->count() - 1, w);
    w->show();
    FSubViewsList.push_back(std::move(a_view));
    ++FSubViews_Count;
    FSubViews_PosY += int(std::lround(a_altezza > 0 ? a_altezza : w->sizeHint().height()));
}

// Rebuilds the page from the three counts of the state. Two full-day bookings and one in the
// morning give the list plus one card; no bookings at all give the free row; a single morning
// booking gives just its card. Full-day bookings appear for every kind of spot, the cards only for
// those not drawn as a picture.
void TFrame_StatoCella_GiornoOPorzione_ElencoElementi::Aggiorna(const TStatoPO_UnaCella_PiuGiorni* a_statoCella,
                                                                TSpiaggia* a_topologiaSpiaggia) {
    RimuoviElementi();
    FStatoUnaCella = a_statoCella;
    // Without a state or a period the page simply stays empty, because the old rows are already
    // gone.
    if (!a_statoCella || !a_statoCella->Periodo()) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = a_statoCella->Periodo()->Risolvi();
    const int32_t n = r.NumeroDiGG_Intero;
    // Only the date is kept, since the part of the day travels beside it as a separate value.
    const TDateTime d = DateOf(r.DataOraDa);
    const QString cellaId = a_statoCella->CellaId();

    // Half days show unless the spot is drawn as a picture.
    bool bitmap = false;
    if (!cellaId.isEmpty()) {
        TSettore* s = nullptr;
        TCellaNelSettore* c = nullptr;
        // The topology carried by the state comes first; the loaded one is asked by cell id only
        // when the state cannot supply the cell. A resolved type above 2 means a picture, the same
        // boundary that Intestazione draws with k < 3, so the two have to stay in step.
        if (a_statoCella->GetTopologia(s, c) && c) {
            bitmap = SCGP::TipoRisolto(s, c) > 2;
        } else if (TControllerDelModelloTopologia* ct = TCalvexa::Instance().ControllerDelModelloTopologia()) {
            if (const TTopologia* t = ct->Topologia()) bitmap = t->Is_TipoCella_Bitmap(cellaId);
        }
    }

    if (a_statoCella->TuttoIlGiornoCount() > 0) {
        // The list object stays in scope until the view has been filled from the array taken out
        // of it.
        if (std::unique_ptr<TElencoDi_Prenotazione> tutto = a_statoCella->GetTuttoIlGiorno()) {
            QList<TPrenotazione*> array = tutto->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
            TElencoDi_Prenotazione::Sort_Data(array);
            auto lista = std::make_unique<TFrame_ListView_UnPosto_PiuPO>();
            lista->Row_HideImage_HideAccessory();
            // Captures nothing, because the booking and the spot arrive as arguments. The message
            // carries 0 as its date, so the id is what identifies the booking to open.
            lista->OnSelectRow = [](const QString& a_poId, const QString& a_cella) {
                TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(
                    false, SCGP::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda, a_poId, a_cella, 0, -1,
                    TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
            };
            lista->Aggiorna2(array, cellaId);
            Aggiungi(std::move(lista), 300);
        }
    } else if (a_statoCella->SoloMattinaCount() == 0 && a_statoCella->SoloPomeriggioCount() == 0) {
        // Reached only when all three counts are zero. The number of days goes along because
        // ImpostaData needs it to decide whether today can still be booked.
        auto libero = std::make_unique<TFrame_StatoCella_GiornoOPorzione_Libero>();
        libero->ImpostaTesto(TTraduci::Id(854));
        libero->ImpostaData(cellaId, d, n, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        Aggiungi(std::move(libero), 60);
    }

    if (!bitmap) {
        // Adds the cards of one half day. It takes over the list and holds it until it returns, by
        // which time each card has cloned its booking.
        const auto gruppo = [&](int32_t a_count, std::unique_ptr<TElencoDi_Prenotazione> a_list, TSingoloGiorno_Porzione_Enum a_porzione) {
            if (a_count <= 0 || !a_list) return;
            QList<TPrenotazione*> array = a_list->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
            TElencoDi_Prenotazione::Sort_Data(array);
            // A booking that turns up more than once gets a single card: ids A, A, B give card 1
            // for A and card 2 for B. Repeats do not count towards the limit of cards either.
            QSet<QString> mostrate;
            int32_t numero = 0;
            for (const TPrenotazione* po : array) {
                if (!po || mostrate.contains(po->Id)) continue;
                mostrate.insert(po->Id);
                auto card = std::make_unique<TFrame_StatoCella_GiornoOPorzione_Elemento_PO>();
                card->Aggiorna(++numero, a_count, po, a_topologiaSpiaggia, cellaId, d, a_porzione);
                Aggiungi(std::move(card), 0);
                // At most three cards a half day.
                if (numero >= 3) break;
            }
        };
        if (a_statoCella->SoloMattinaCount() > 0)
            gruppo(a_statoCella->SoloMattinaCount(), a_statoCella->GetSoloMattina(), TSingoloGiorno_Porzione_Enum::SoloMattina);
        if (a_statoCella->SoloPomeriggioCount() > 0)
            gruppo(a_statoCella->SoloPomeriggioCount(), a_statoCella->GetSoloPomeriggio(), TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    }
    // The scroll area is reused from spot to spot, so without this a new spot could open halfway
    // down its list.
    vsbCentrale->verticalScrollBar()->setValue(0);
    vsbCentrale->horizontalScrollBar()->setValue(0);
}

// ---------------------------------------------------------------------------------------------
// Panel

TFrame_StatoCella_GiornoOPorzione::TFrame_StatoCella_GiornoOPorzione(QWidget* a_owner) : QWidget(a_owner) {
    resize(260, 516);
    setObjectName(u"Frame_StatoCella_GiornoOPorzione"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    rectangleSuperiore = new QWidget(this);
    rectangleSuperiore->setObjectName(u"rectangleSuperiore"_s);
    rectangleSuperiore->setAttribute(Qt::WA_StyledBackground);
    // Taller when the spot's name takes two lines.
    rectangleSuperiore->setMinimumHeight(50);
    auto* h = new QHBoxLayout(rectangleSuperiore);
    h->setContentsMargins(0, 0, 4, 1);
    h->setSpacing(4);
    auto* lySpot = new QWidget(rectangleSuperiore);
    lySpot->setFixedWidth(50);
    // The picture and the coloured bar share this box and are placed by hand, both centred on the
    // same point: 8 + 33/2 and 16 + 17/2 are each 24.5. Intestazione shows one and hides the
    // other.
    ImageSpot = new QLabel(lySpot);
    ImageSpot->setGeometry(8, 8, 33, 33);
    ImageSpot->setScaledContents(true);
    rectangleSezioneColore = new TKitRettangoloArrotondato(lySpot);
    rectangleSezioneColore->setGeometry(16, 8, 17, 33);
    rectangleSezioneColore->SetRadius(4);
    rectangleSezioneColore->SetStroke(QBrush(Qt::NoBrush));
    h->addWidget(lySpot);
    txtCellaNumero = SCGP::Testo(rectangleSuperiore, 18, 0xFF2F2F2F, true);
    // A long name ("Ombrellone 12 @3") goes on two lines rather than being cut.
    txtCellaNumero->setWordWrap(true);
    h->addWidget(txtCellaNumero, 1);
    lySpotRowAndSectorCenter = new QWidget(rectangleSuperiore);
    lySpotRowAndSectorCenter->setFixedWidth(96);
    auto* det = new QVBoxLayout(lySpotRowAndSectorCenter);
    det->setContentsMargins(0, 0, 0, 0);
    det->setSpacing(0);
    txtDetails1 = SCGP::Testo(lySpotRowAndSectorCenter, 0, 0xFF808080);
    txtDetails2 = SCGP::Testo(lySpotRowAndSectorCenter, 0, 0xFF5F5F5F);
    // The fixed heights let Intestazione work out the height of the block by adding them, normally
    // 17 + 17 = 34.
    for (QLabel* t : {txtDetails1, txtDetails2}) {
        t->setFixedHeight(17);
        t->setWordWrap(false);
        det->addWidget(t);
    }
    h->addWidget(lySpotRowAndSectorCenter, 0, Qt::AlignVCenter);
    sbtnChiudi = new QToolButton(rectangleSuperiore);
    sbtnChiudi->setText(u"\u2715"_s);
    sbtnChiudi->setFixedWidth(28);
    sbtnChiudi->setAutoRaise(true);
    // The handler may run code supplied by the owner, and an exception must not travel up through
    // Qt's signal delivery, so it runs inside the guard.
    QObject::connect(sbtnChiudi, &QToolButton::clicked, this,
                     [this] { (void)TUIExceptionGuard::Esegui(u"TFrame_StatoCella_GiornoOPorzione.sbtnChiudiClick"_s, [this] { sbtnChiudiClick(); }); });
    h->addWidget(sbtnChiudi);
    v->addWidget(rectangleSuperiore);

    auto* rectangleCentrale = new QWidget(this);
    rectangleCentrale->setObjectName(u"rectangleCentrale"_s);
    rectangleCentrale->setAttribute(Qt::WA_StyledBackground);
    rectangleCentrale->setStyleSheet(u"#rectangleCentrale{background:#F0FFFF;}"_s);
    auto* c = new QVBoxLayout(rectangleCentrale);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(0);
    auto* lySectionOptionButtons = new QWidget(rectangleCentrale);
    lySectionOptionButtons->setFixedHeight(57);
    auto* lo = new QVBoxLayout(lySectionOptionButtons);
    lo->setContentsMargins(0, 0, 0, 0);
    c->addWidget(lySectionOptionButtons);
    // SelezionaPagina switches by page widget and not by index, so the order of the pages in the
    // stack does not matter.
    TabControl1 = new QStackedWidget(rectangleCentrale);
    tiStato = new QWidget();
    tiCelle = new QWidget();
    TabControl1->addWidget(tiStato);
    TabControl1->addWidget(tiCelle);
    c->addWidget(TabControl1, 1);
    v->addWidget(rectangleCentrale, 1);

    // Page "Stato": the day squares and the hint under them.
    auto* ls = new QVBoxLayout(tiStato);
    ls->setContentsMargins(0, 0, 0, 0);
    vsbImgQuadratini = new QScrollArea(tiStato);
    vsbImgQuadratini->setFrameShape(QFrame::NoFrame);
    vsbImgQuadratini->setWidgetResizable(true);
    auto* contenuto = new QWidget();
    contenuto->setObjectName(u"lyImgQuadratini"_s);
    contenuto->setStyleSheet(u"#lyImgQuadratini{background:transparent;}"_s);
    auto* lq = new QVBoxLayout(contenuto);
    lq->setContentsMargins(12, 20, 12, 24);
    imgQuadratini = new QLabel(contenuto);
    imgQuadratini->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lq->addWidget(imgQuadratini, 0, Qt::AlignHCenter);
    txtApriCalendario = SCGP::Testo(contenuto, 0, 0xFF4DA6FC);
    txtApriCalendario->setWordWrap(true);
    // The hint has no action of its own and lets mouse events through to the content under it.
    txtApriCalendario->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtApriCalendario->setText(u"Per visualizzare altri giorni, selezionare il periodo di osservazione della spiaggia."_s);
    lq->addSpacing(8);
    lq->addWidget(txtApriCalendario);
    lq->addStretch(1);
    vsbImgQuadratini->setWidget(contenuto);
    vsbImgQuadratini->viewport()->setAutoFillBackground(false);
    ls->addWidget(vsbImgQuadratini);

    rectangleInferiore = new QWidget(this);
    rectangleInferiore->setObjectName(u"rectangleInferiore"_s);
    rectangleInferiore->setAttribute(Qt::WA_StyledBackground);
    rectangleInferiore->setFixedHeight(25);
    v->addWidget(rectangleInferiore);

    // Creation, in the order of the panel: the option bar with its two pages, then the list.
    FViewOptionButtons = new TFrameTwoOptionButtons(lySectionOptionButtons);
    lo->addWidget(FViewOptionButtons);
    FViewOptionButtons->HideBackground();
    FViewOptionButtons->BeginAddButtons();
    // The returned numbers are kept for OptionButtonsClick to compare with. The order of the two
    // calls matters as well: SelezionaPagina selects button 1 for the day squares and 2 for the
    // bookings.
    FShowStatusPageButtonNumber = FViewOptionButtons->AddButton(TTraduci::Id(2642));
    FShowGuestsPageButtonNumber = FViewOptionButtons->AddButton(TTraduci::Id(2883));
    FViewOptionButtons->EndAddButtons();
    FViewOptionButtons->OnOptionButtonsClickProc = [this](int32_t n) { OptionButtonsClick(n); };
    auto* lc = new QVBoxLayout(tiCelle);
    lc->setContentsMargins(0, 0, 0, 0);
    // Owned by its parent page, but PrimaDiChiamareFree may delete it earlier and set the pointer
    // to null. That is why the other methods test it before use.
    FViewStatoGiorno = new TFrame_StatoCella_GiornoOPorzione_ElencoElementi(tiCelle);
    lc->addWidget(FViewStatoGiorno);
    // These two calls come last because they touch the header, the footer, the squares and the
    // list, all of which must exist by now.
    Stili_Aggiorna();
    Clear();
}

// Drops the owner's callback and empties the list while the child widgets are still alive; Qt
// deletes them after this body.
TFrame_StatoCella_GiornoOPorzione::~TFrame_StatoCella_GiornoOPorzione() {
    OnPulsanteChiudiPremuto = nullptr;
    if (FViewStatoGiorno) FViewStatoGiorno->Clear();
}

// Releases the list page ahead of the panel itself. Afterwards Clear and Aggiorna still work on
// the header and the squares and skip the list.
void TFrame_StatoCella_GiornoOPorzione::PrimaDiChiamareFree() {
    OnPulsanteChiudiPremuto = nullptr;
    if (FViewStatoGiorno) {
        FViewStatoGiorno->PrimaDiChiamareFree();
        delete FViewStatoGiorno;
        FViewStatoGiorno = nullptr;
    }
    if (parentWidget()) setParent(nullptr);
}

// The top corners belong to the header and the bottom ones to the footer, so both sheets are
// rewritten with the same radius. Each is composed whole because setStyleSheet replaces the
// previous one.
void TFrame_StatoCella_GiornoOPorzione::Stili_Aggiorna() {
    const QString r = FBordiArrotondati ? u"20px"_s : u"0px"_s;
    rectangleSuperiore->setStyleSheet(u"#rectangleSuperiore{background:white;border-bottom:1px solid #A9A9A9;border-top-left-radius:"_s + r +
                                      u";border-top-right-radius:"_s + r + u";}"_s);
    rectangleInferiore->setStyleSheet(u"#rectangleInferiore{background:white;border-top:1px solid #A9A9A9;border-bottom-left-radius:"_s + r +
                                      u";border-bottom-right-radius:"_s + r + u";}"_s);
}

// The footer is shown only with rounded corners, as it is the part that draws the bottom pair.
// With square corners it is hidden and the central area reaches the lower edge.
void TFrame_StatoCella_GiornoOPorzione::ImpostaBordiArrotondati(bool a_usaBordiArrotondati) {
    FBordiArrotondati = a_usaBordiArrotondati;
    Stili_Aggiorna();
    rectangleInferiore->setVisible(a_usaBordiArrotondati);
}

// Puts the panel in its empty state: grey bar, no texts, no squares, no rows. The selected page is
// left as it was.
void TFrame_StatoCella_GiornoOPorzione::Clear() {
    Intestazione(nullptr);
    imgQuadratini->clear();
    if (FViewStatoGiorno) FViewStatoGiorno->Clear();
}

// Refreshes the panel for a spot and returns to the bookings page, even if the day squares were
// showing before. A null state is accepted: each of the three parts then empties itself.
void TFrame_StatoCella_GiornoOPorzione::Aggiorna(const TStatoPO_UnaCella_PiuGiorni* a_statoCella, TSpiaggia* a_topologiaSpiaggia) {
    sbtnChiudi->setVisible(FPulsanteChiudiVisibile);
    sbtnChiudi->setEnabled(FPulsanteChiudiVisibile);
    rectangleInferiore->setFixedHeight(25);
    SelezionaPagina(TPageId::pidGuests);
    Intestazione(a_statoCella);
    Quadratini(a_statoCella);
    if (FViewStatoGiorno) FViewStatoGiorno->Aggiorna(a_statoCella, a_topologiaSpiaggia);
}

// Fills the header. GetTopologia returns the sector and the cell through s and c, and either may
// be null even when it succeeds, so they are handled one after the other.
void TFrame_StatoCella_GiornoOPorzione::Intestazione(const TStatoPO_UnaCella_PiuGiorni* a_stato) {
    TSettore* s = nullptr;
    TCellaNelSettore* c = nullptr;
    // The tooltip and the height of the second line may be left over from the previous spot, so
    // both are reset before any branch can return.
    txtCellaNumero->setToolTip(QString());
    txtDetails2->setFixedHeight(17);
    if (!a_stato || !a_stato->GetTopologia(s, c)) {
        rectangleSezioneColore->SetFillColor(0xFFA9A9A9);
        rectangleSezioneColore->show();
        txtDetails1->clear();
        txtCellaNumero->clear();
        txtDetails2->clear();
        // A fixed height does not follow the labels by itself, so it is worked out again here and
        // at the end of the method.
        lySpotRowAndSectorCenter->setFixedHeight(txtDetails1->height() + txtDetails2->height());
        ImageSpot->hide();
        return;
    }
    const TSpiaggia* b = a_stato->Spiaggia();
    if (s) {
        rectangleSezioneColore->SetFillColor(s->SettoreColore);
        txtDetails1->setText(s->SettoreNome);
    } else {
        // Colour 0 has an alpha of zero, so without a sector the bar is invisible instead of
        // keeping the previous sector's colour.
        rectangleSezioneColore->SetFillColor(0);
        txtDetails1->clear();
    }
    if (!c) {
        txtCellaNumero->clear();
        txtDetails2->clear();
        return;
    }
    // Types below 3 are shown as a bar in the sector's colour, the others as a picture that hides
    // the bar.
    const TIconeArea_Insieme_Enum k = SCGP::TipoRisolto(s, c);
    if (k < 3) {
        rectangleSezioneColore->show();
        ImageSpot->hide();
    } else {
        // One booking anywhere in the period is enough to choose the occupied picture; the kind of
        // spot decides which one is loaded.
        const bool ok = a_stato->NumeroDiPO() > 0 ? TDisegnaCerchiHelper::CaricaImg_Occupato(ImageSpot, k)
                                                  : TDisegnaCerchiHelper::CaricaImg_Libero(ImageSpot, k);
        (void)ok;
        rectangleSezioneColore->hide();
        ImageSpot->show();
    }
    // Here the name is the code, or the number if there is no code, followed by the row after "@".
    // Code "A7" in row 3 gives "A7 @3"; with no code, number 12 gives "12 @3". The first detail
    // line then shows the kind of spot in place of the sector's name set above.
    if (b && b->VersioneEditor > 1) {
        // Stands in the tooltip for an empty code and for a number or place of zero or less.
        const QString nd = u"non specificato"_s;
        txtCellaNumero->setToolTip(ElementoSpiaggia_KindToText(k) + u"\n"_s + u"Codice: "_s + (c->Codice.isEmpty() ? nd : c->Codice) +
                                   u"\n"_s + u"Numero: "_s + (c->NumeroNelSettore > 0 ? QString::number(c->NumeroNelSettore) : nd) +
                                   u"\n"_s + u"Posto nella fila: "_s + (c->PostoNellaFila > 0 ? QString::number(c->PostoNellaFila) : nd));
        txtCellaNumero->setText(c->Codice.isEmpty() ? Format(u"%d @%d"_s, {c->NumeroNelSettore, c->FilaPerListino})
                                                    : Format(u"%s @%d"_s, {c->Codice, c->FilaPerListino}));
        txtDetails1->setText(TIconeAreaHelper::Insieme_to_TipoDisplayText(k));
        txtDetails2->clear();
        // The empty line shrinks to 1 pixel, so the block measures 17 + 1 = 18 and the remaining
        // line sits centred beside the name.
        txtDetails2->setFixedHeight(1);
    } else {
        // The name is the sector's code followed by the number, such as "B 12". With no sector, or
        // with a code made only of spaces, the number stands alone.
        txtCellaNumero->setText(!s || s->SettoreCodice.trimmed().isEmpty() ? Format(u"%d"_s, {c->NumeroNelSettore})
                                                                            : Format(u"%s %d"_s, {s->SettoreCodice, c->NumeroNelSettore}));
        txtDetails2->setText(c->Riga_e_Colonna_ToString(b, s, false));
    }
    lySpotRowAndSectorCenter->setFixedHeight(txtDetails1->height() + txtDetails2->height());
}

// Draws the days of the period as a picture. The old picture is cleared first, so each early
// return leaves the label empty and not showing another spot.
void TFrame_StatoCella_GiornoOPorzione::Quadratini(const TStatoPO_UnaCella_PiuGiorni* a_stato) {
    imgQuadratini->clear();
    if (!a_stato || !a_stato->Periodo()) return;
    TBitmapQuadratiniGiorni q;
    q.FColoreSfondo = 0;
    q.ImpostaDaStato2(a_stato);
    QImage img;
    // The width follows the panel, but never goes below 220: a panel of 260 gives 260 - 24 - 16 =
    // 220 and one of 400 gives 360.
    const int32_t larghezza = std::max(220, width() - 24 - 16);
    const int32_t altezza = q.Disegna(img, larghezza, true, nullptr);
    if (img.isNull() || altezza <= 0) return;
    QPixmap pm = QPixmap::fromImage(img);
    // The image may hold more pixels than the width asked for. An image 440 wide for a width of
    // 220 gets ratio 2 and is shown at 220, sharp on dense screens; without this it would appear
    // twice as large and be cut by the fixed size.
    pm.setDevicePixelRatio(qreal(img.width()) / qreal(larghezza));
    imgQuadratini->setPixmap(pm);
    imgQuadratini->setFixedSize(larghezza, altezza);
}

// Turns the number of the clicked button into a page. Zero and negative numbers are ignored, while
// a positive number that matches neither button raises an exception, so a button added without a
// page shows up at once.
void TFrame_StatoCella_GiornoOPorzione::OptionButtonsClick(int32_t a_buttonNumber) {
    if (a_buttonNumber <= 0) return;
    if (a_buttonNumber == FShowStatusPageButtonNumber) SelezionaPagina(TPageId::pidCalendar);
    else if (a_buttonNumber == FShowGuestsPageButtonNumber) SelezionaPagina(TPageId::pidGuests);
    else throw Exception(Format(u"Not implemented. ButtonNumberB1: %d."_s, {a_buttonNumber}));
}

// Keeps the stored page id, the visible page and the selected button in step. Page and button are
// touched only when they differ, so a click that has already selected its button does not select
// it again.
void TFrame_StatoCella_GiornoOPorzione::SelezionaPagina(TPageId a_page) {
    FCurrentPageId = a_page;
    QWidget* pagina = a_page == TPageId::pidCalendar ? tiStato : tiCelle;
    if (TabControl1->currentWidget() != pagina) TabControl1->setCurrentWidget(pagina);
    const int32_t voluto = a_page == TPageId::pidCalendar ? 1 : 2;
    if (FViewOptionButtons->GetSelectedOptionButton() != voluto) FViewOptionButtons->SelectOptionButton(voluto, false);
}

// When the owner has set a callback, closing is left entirely to it and the panel does not hide
// itself. The fade below is used only without one.
void TFrame_StatoCella_GiornoOPorzione::sbtnChiudiClick() {
    if (OnPulsanteChiudiPremuto) {
        OnPulsanteChiudiPremuto();
        return;
    }
    // Faded out and hidden, not freed.
    auto* eff = new QGraphicsOpacityEffect(this);
    eff->setOpacity(1);
    // The panel takes ownership of the effect, so removing it later also deletes it.
    setGraphicsEffect(eff);
    auto* a = new QPropertyAnimation(eff, "opacity", this);
    a->setDuration(500);
    a->setStartValue(1.0);
    a->setEndValue(0.0);
    a->start(QAbstractAnimation::DeleteWhenStopped);
    // The 520 ms leave the 500 ms animation time to finish before its target is deleted. Hiding
    // comes before removing the effect; in the opposite order the panel could flash back at full
    // opacity.
    TTimerOneShot::Start(520, this, [this] {
        hide();
        setGraphicsEffect(nullptr);
    });
}
