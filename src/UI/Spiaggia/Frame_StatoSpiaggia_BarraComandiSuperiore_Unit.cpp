/*
 * Builds the top command bar of the beach window in a two-row portrait and a one-row landscape
 * form, with a controller that puts one of the two in the window. A press leaves the bar as a UI
 * message that carries just the element, so a receiver reads the value back through the
 * controller. Values travel the other way through the controller's setters, which write to both
 * bars, while questions go to the one in view. Each bar holds a single-day and a from/to period
 * view in one area and exchanges them with a short animation. The controller needs its parent
 * first, then a choice of portrait or landscape.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QToolButton>

#include "App/BeachView_CmdParams_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Kit/Calvexa_StiliCondivisi_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Osserva_Unit.h"

using namespace Qt::StringLiterals;
using TBcs_Modalita = TModalitaDiSelezioneCelle_Enum;
using TBcs_Tipo = TPeriodoDiOsservazione_Tipo_Enum;
using TBcs_E = TStatoSpiaggia_UI_Element;
using TBcs_Vista = TStatoSpiaggia_BarraComandiSuperiore_ViewQuale;

namespace Frame_StatoSpiaggia_BarraComandiSuperiore_Unit_detail {

constexpr int kDurataAnimazioneMs = 200;
// Has to stay above kDurataAnimazioneMs: the closing step stops the animations and forces the
// final state, so a shorter time would cut the movement. The margin here is 20 ms.
constexpr int kFineScambioMs = 220;
// Holds the two further buttons of 44 px each, 88 in all, and leaves 12 px for the stretch in
// front of them.
constexpr int kLarghezzaComandiUlteriori = 100;

// Qt does not support exceptions that leave a slot or an event handler, and this runs from both
// button slots and timer callbacks. A std::exception from the send therefore ends here as a log
// line, and the caller carries on as if the message had gone out.
void Invia(TStatoSpiaggia_UI_Element a_element) {
    try {
        TStatoSpiaggia_UI_Message::Send(a_element);
    } catch (const std::exception& e) {
        StatoSpiaggia_Log_ScriviRisultato(u"[BeachView] Top bar ERROR "_s + ExceptionMessageText(e));
    }
}

// The fixed size keeps the row layouts from stretching or squeezing the button. Without focus, a
// press on the bar does not take the keyboard from the control that has it.
QToolButton* Pulsante(QWidget* a_parent, const QString& a_nome, int a_w, int a_h) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setFixedSize(a_w, a_h);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A thin line along an edge of a row.
QWidget* Linea(QWidget* a_riga, const QString& a_nome, const QString& a_colore) {
    auto* l = new QWidget(a_riga);
    l->setObjectName(a_nome);
    l->setAttribute(Qt::WA_StyledBackground, true);
    l->setStyleSheet(u"background:"_s + a_colore + u";"_s);
    l->setFixedHeight(1);
    return l;
}

// The picture already in the control over the button takes the button's place.
void Immagine_SulPulsante(QLabel* a_img, QToolButton* a_btn, double a_opacita) {
    // The effect belongs to the label once it is set, and setting another one deletes it, so
    // nobody has to free it. The button's text is cleared because it would show through and around
    // the picture.
    a_img->setScaledContents(true);
    auto* eff = new QGraphicsOpacityEffect(a_img);
    eff->setOpacity(a_opacita);
    a_img->setGraphicsEffect(eff);
    a_btn->setText(QString());
}

// The library's picture in the control over the button; the glyph on the button without it.
void Immagine(QLabel* a_img, TImmagineId a_iid, QToolButton* a_btn, const QString& a_glifo, double a_opacita) {
    // The label is a child of the button and lies over it. When the load fails it has to be
    // hidden, or it would still cover the place where the glyph is drawn.
    if (TImmagineId_Helper_Widgets::LoadImage(a_iid, a_img)) {
        Immagine_SulPulsante(a_img, a_btn, a_opacita);
    } else {
        a_img->hide();
        a_btn->setText(a_glifo);
    }
}

// One of our own pictures in the control over the button.
void Immagine_Risorsa(QLabel* a_img, const QString& a_risorsa, QToolButton* a_btn, double a_opacita) {
    // The label's pixel ratio goes into the request so that the drawing stays sharp on dense
    // screens: with a ratio of 2 the 24x24 picture is rendered with 48x48 pixels.
    a_img->setPixmap(QIcon(a_risorsa).pixmap(QSize(24, 24), a_img->devicePixelRatioF()));
    Immagine_SulPulsante(a_img, a_btn, a_opacita);
    a_img->show();
}

constexpr auto kImmagineMenuLaterale = u":/UI/Immagini/Spiaggia/img_menu_24px_1E90FF.svg";

// Rounds just the outer corners, left for the "1" button and right for the "2+" button, so that
// the two read as one control divided in the middle. The checked state swaps the blue and the
// white.
QString Stile_Segmento(bool a_sinistra) {
    const QString raggi = a_sinistra ? u"border-top-left-radius:5px;border-bottom-left-radius:5px;"_s
                                     : u"border-top-right-radius:5px;border-bottom-right-radius:5px;"_s;
    return u"QToolButton{border:1px solid #1E90FF;background:white;color:#1E90FF;font-size:15px;"_s + raggi +
           u"}QToolButton:checked{background:#1E90FF;color:white;}"_s;
}

}  // namespace Frame_StatoSpiaggia_BarraComandiSuperiore_Unit_detail

namespace detail_bcs = Frame_StatoSpiaggia_BarraComandiSuperiore_Unit_detail;

// The two animations of one period view during an exchange.
struct TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::TAnimazioneView {
    // Owned by the view, which takes over the effect set on it. This struct holds plain pointers,
    // so all three are dead once the view is deleted and the struct must then be dropped too.
    QGraphicsOpacityEffect* Opacita = nullptr;
    // Drives the "opacity" property of the effect above, not of the view itself. It is a child of
    // the view.
    QPropertyAnimation* Opacity = nullptr;
    // Animates the whole "pos" property, so start and end points need an x as well as a y.
    QPropertyAnimation* PositionY = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Shared part

TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::TFrame_StatoSpiaggia_BarraComandiSuperiore_Base(QWidget* AOwner)
    : QWidget(AOwner),
      FPeriodoDiOsservazione_Tipo_Visualizzato(TBcs_Tipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione),
      FPeriodoDiOsservazione_Tipo_Richiesto(TBcs_Tipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione) {
    // A QWidget subclass does not paint the background given by a style sheet unless this
    // attribute is set.
    setAttribute(Qt::WA_StyledBackground, true);
    // The bar never sets the window's width: whatever it holds is laid out inside the width given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(0);
}

// The child widgets still exist here, because QWidget's own destructor runs later. After an
// earlier explicit call the view pointers are null and the animation structs empty, so the second
// pass has nothing left to delete.
TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::~TFrame_StatoSpiaggia_BarraComandiSuperiore_Base() { PrimaDiChiamareFree(); }

// Makes the column and the filled period row but does not add the row to the column. The
// constructors do that, since each puts its own lines and rows around it in its own order.
QVBoxLayout* TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Colonna_ConRigaPeriodo() {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    lyPeriodoDiOsservazione_Portrait_Phone = new QWidget(this);
    lyPeriodoDiOsservazione_Portrait_Phone->setObjectName(u"lyPeriodoDiOsservazione_Portrait_Phone"_s);
    lyPeriodoDiOsservazione_Portrait_Phone->setFixedHeight(50);
    RigaPeriodo_Crea(lyPeriodoDiOsservazione_Portrait_Phone);
    return col;
}

// The row becomes 12, side menu, 16, period area, 16, btnCerca, 12. The landscape bar later
// inserts its own parts by index into this sequence, so a change of the items here must be matched
// there.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::RigaPeriodo_Crea(QWidget* a_riga) {
    auto* l = new QHBoxLayout(a_riga);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    sbtnMenuLaterale = detail_bcs::Pulsante(a_riga, u"sbtnMenuLaterale"_s, 44, 44);
    imgMenuLaterale = new QLabel(sbtnMenuLaterale);
    imgMenuLaterale->setObjectName(u"imgMenuLaterale"_s);
    imgMenuLaterale->setGeometry(10, 10, 24, 24);
    // The label covers part of the button. Without this attribute it would be the widget under the
    // mouse there, instead of the button.
    imgMenuLaterale->setAttribute(Qt::WA_TransparentForMouseEvents);
    lyPeriodoDiOsservazione_View = new QWidget(a_riga);
    lyPeriodoDiOsservazione_View->setObjectName(u"lyPeriodoDiOsservazione_View"_s);
    // The width a period view would like is ignored: the area takes what the fixed parts of the
    // row leave, through its stretch of 1.
    lyPeriodoDiOsservazione_View->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // The period views are placed by hand and not by a layout, so the area's resize events have to
    // be caught to fit them again.
    lyPeriodoDiOsservazione_View->installEventFilter(this);
    btnCerca = detail_bcs::Pulsante(a_riga, u"btnCerca"_s, 44, 44);
    imgMenuADiscesa = new QLabel(btnCerca);
    imgMenuADiscesa->setObjectName(u"imgMenuADiscesa"_s);
    imgMenuADiscesa->setGeometry(10, 10, 24, 24);
    imgMenuADiscesa->setAttribute(Qt::WA_TransparentForMouseEvents);
    btnCerca->setStyleSheet(u"QToolButton{font-size:20px;color:#1E90FF;}"_s);
    sbtnMenuLaterale->setStyleSheet(u"QToolButton{font-size:20px;color:#1E90FF;}"_s);
    l->addSpacing(12);
    l->addWidget(sbtnMenuLaterale, 0, Qt::AlignVCenter);
    l->addSpacing(16);
    l->addWidget(lyPeriodoDiOsservazione_View, 1);
    l->addSpacing(16);
    l->addWidget(btnCerca, 0, Qt::AlignVCenter);
    l->addSpacing(12);
    // The true makes both presses of this row count only while the UI is enabled.
    connect(sbtnMenuLaterale, &QToolButton::clicked, this, [this] { Invia(TBcs_E::ssuie_Pulsante_MostraNascondiMenuLaterale, true); });
    connect(btnCerca, &QToolButton::clicked, this, [this] { Invia(TBcs_E::ssuie_Pulsante_MenuADiscesa_AltoDestra, true); });
}

// The caller fixes the group's width. The contents take 57 + 56 - 1 + 62 + 44 + 44 = 262 px, so
// the portrait width of 326 leaves 64 px, 32 on each side of the count, and the landscape width of
// 302 leaves 40 px, 20 on each side. A wider button here eats into these gaps.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::GruppoComandi_Crea(QWidget* a_gruppo) {
    lyBarraSuperiore_CmdPrincipali = a_gruppo;
    a_gruppo->setObjectName(u"lyBarraSuperiore_CmdPrincipali"_s);
    a_gruppo->setFixedHeight(41);
    auto* l = new QHBoxLayout(a_gruppo);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    sbtnModalitaDiSelezioneCelle_Uno = detail_bcs::Pulsante(a_gruppo, u"sbtnModalitaDiSelezioneCelle_Uno"_s, 57, 37);
    sbtnModalitaDiSelezioneCelle_Uno->setText(u"1"_s);
    sbtnModalitaDiSelezioneCelle_Uno->setCheckable(true);
    sbtnModalitaDiSelezioneCelle_Uno->setAutoRaise(false);
    sbtnModalitaDiSelezioneCelle_Uno->setStyleSheet(detail_bcs::Stile_Segmento(true));
    sbtnModalitaDiSelezioneCelle_Piu = detail_bcs::Pulsante(a_gruppo, u"sbtnModalitaDiSelezioneCelle_Piu"_s, 56, 37);
    sbtnModalitaDiSelezioneCelle_Piu->setText(u"2+"_s);
    sbtnModalitaDiSelezioneCelle_Piu->setCheckable(true);
    sbtnModalitaDiSelezioneCelle_Piu->setAutoRaise(false);
    sbtnModalitaDiSelezioneCelle_Piu->setStyleSheet(detail_bcs::Stile_Segmento(false));
    // The count's box never changes its size: a longer text is elided.
    rectangleSelezione = new QWidget(a_gruppo);
    rectangleSelezione->setObjectName(u"rectangleSelezione"_s);
    rectangleSelezione->setAttribute(Qt::WA_StyledBackground, true);
    rectangleSelezione->setStyleSheet(u"#rectangleSelezione{background:white;border:1px solid #D0D0D0;border-radius:3px;}"_s);
    rectangleSelezione->setFixedSize(62, 34);
    rectangleSelezione->setCursor(Qt::PointingHandCursor);
    // A plain QWidget has no clicked signal, so a press on the count is recognised in eventFilter.
    rectangleSelezione->installEventFilter(this);
    txtSelezione = new QLabel(rectangleSelezione);
    txtSelezione->setObjectName(u"txtSelezione"_s);
    // The box is 62 px wide, and 2 px on each side stay free for its border: 62 - 4 = 58. This
    // width is also the limit at which the count is elided.
    txtSelezione->setGeometry(2, 0, 58, 34);
    txtSelezione->setAlignment(Qt::AlignCenter);
    txtSelezione->setWordWrap(false);
    txtSelezione->setStyleSheet(u"color:#1E90FF;font-size:15px;font-weight:bold;"_s);
    txtSelezione->setAttribute(Qt::WA_TransparentForMouseEvents);
    ColorAni_TextSelezione = new QPropertyAnimation(txtSelezione, "pos", txtSelezione);
    FloatAni_TextSelezione = new QPropertyAnimation(txtSelezione, "pos", txtSelezione);
    ColorAni_TextSelezione->setDuration(detail_bcs::kDurataAnimazioneMs);
    FloatAni_TextSelezione->setDuration(detail_bcs::kDurataAnimazioneMs);
    sbtnToolbarElimina = detail_bcs::Pulsante(a_gruppo, u"sbtnToolbarElimina"_s, 44, 41);
    sbtnToolbarElimina->setText(u"\u2715"_s);
    sbtnToolbarElimina->setStyleSheet(u"QToolButton{font-size:18px;color:#1E90FF;}QToolButton:disabled{color:#C0C0C0;}"_s);
    sbtnInfo = detail_bcs::Pulsante(a_gruppo, u"sbtnInfo"_s, 44, 41);
    sbtnInfo->setText(u"\u2139"_s);
    // Qt flips the checked state by itself on each press. ImpostaStatoPulsanteInfo later sets it
    // to what the callout really is.
    sbtnInfo->setCheckable(true);
    sbtnInfo->setStyleSheet(
        u"QToolButton{font-size:20px;color:#1E90FF;border-radius:5px;}QToolButton:checked{background:#D6E9FF;}"
        "QToolButton:disabled{color:#C0C0C0;}"_s);
    l->addWidget(sbtnModalitaDiSelezioneCelle_Uno, 0, Qt::AlignVCenter);
    // The negative spacing draws the second segment one pixel over the first, so that their two 1
    // px borders meet as a single line.
    l->addSpacing(-1);
    l->addWidget(sbtnModalitaDiSelezioneCelle_Piu, 0, Qt::AlignVCenter);
    l->addStretch(1);
    l->addWidget(rectangleSelezione, 0, Qt::AlignVCenter);
    l->addStretch(1);
    l->addWidget(sbtnToolbarElimina, 0, Qt::AlignVCenter);
    l->addWidget(sbtnInfo, 0, Qt::AlignVCenter);
    connect(sbtnModalitaDiSelezioneCelle_Uno, &QToolButton::clicked, this,
            [this] { ModalitaPulsante_Click(sbtnModalitaDiSelezioneCelle_Uno); });
    connect(sbtnModalitaDiSelezioneCelle_Piu, &QToolButton::clicked, this,
            [this] { ModalitaPulsante_Click(sbtnModalitaDiSelezioneCelle_Piu); });
    connect(sbtnToolbarElimina, &QToolButton::clicked, this, [this] { Invia(TBcs_E::ssuie_Pulsante_RimuoviSelezione, true); });
    connect(sbtnInfo, &QToolButton::clicked, this, [this] {
        // ImpostaStatoPulsanteInfo raises this flag while it changes the button, so that its own
        // changes do not count as a press by the user.
        if (!FPulsanteInfo_IgnoraClick) Invia(TBcs_E::ssuie_Pulsante_MostraNascondiCalloutSelezione, true);
    });
}

// With a_soloConUIAbilitata a message is dropped, not kept for later, while any disable is still
// open. Commands that must work even then, such as leaving the view, pass false.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Invia(TStatoSpiaggia_UI_Element a_element, bool a_soloConUIAbilitata) {
    if (a_soloConUIAbilitata && FUIDisableCount != 0) return;
    detail_bcs::Invia(a_element);
}

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::ModalitaPulsante_Click(QToolButton* a_premuto) {
    // The disable count is tested before the group is put in order, so a press made while the UI
    // is disabled sends no message.
    if (FUIDisableCount != 0) return;
    // One group: the button pressed stays pressed, the other goes up.
    ++FUIDisableCount;
    // Qt has already toggled the checkable button when the click arrives, so a press on the
    // segment that was down has lifted it. Setting it again keeps one of the two down.
    a_premuto->setChecked(true);
    (a_premuto == sbtnModalitaDiSelezioneCelle_Uno ? sbtnModalitaDiSelezioneCelle_Piu : sbtnModalitaDiSelezioneCelle_Uno)
        ->setChecked(false);
    // Has to come before the send: Invia is called with true and would drop the message while the
    // count is raised. The message also goes out when the mode was already the one pressed.
    --FUIDisableCount;
    Invia(ModalitaDiSelezioneCelle_DeterminaDaUI() == TBcs_Modalita::PiuCelle ? TBcs_E::ssuie_Pulsante_SelezionaPiu
                                                                          : TBcs_E::ssuie_Pulsante_SelezionaUno,
          true);
}

// Serves two watched widgets: the count box, where it makes a click out of mouse events, and the
// period area, where it follows the size. It passes on the base result, so the widgets still
// receive their events.
bool TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == rectangleSelezione && a_event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(a_event);
        // Qt sends the release to the widget that got the press, even when the mouse has moved
        // away. The test of the position lets the user cancel by releasing outside the box.
        if (me->button() == Qt::LeftButton && rectangleSelezione->rect().contains(me->position().toPoint()))
            Invia(TBcs_E::ssuie_Pulsante_NumeroDiCelleSelezionate, true);
    } else if (a_watched == lyPeriodoDiOsservazione_View && a_event->type() == QEvent::Resize) {
        Views_AdattaAllArea();
    }
    return QWidget::eventFilter(a_watched, a_event);
}

// Frees the two period views while the bar itself stays alive, so the later destructor can run it
// again. For each view the animations are stopped first, then it leaves its parent, does its own
// release and is deleted, which also deletes its effect and its animations.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::PrimaDiChiamareFree() {
    if (auto* v = FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View) {
        // Must run while the member still points to the view: Animazioni_Ferma compares the two
        // pointers to find the right animation struct.
        Animazioni_Ferma(v);
        v->setParent(nullptr);
        v->PrimaDiChiamareFree();
        delete v;
        FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View = nullptr;
    }
    if (auto* v = FPeriodoDiOsservazione_Seleziona_DaA_View) {
        Animazioni_Ferma(v);
        v->setParent(nullptr);
        v->PrimaDiChiamareFree();
        delete v;
        FPeriodoDiOsservazione_Seleziona_DaA_View = nullptr;
    }
    // The structs hold pointers that died with the views. Dropping them frees nothing twice and
    // lets Animazione build a new set if it is asked again.
    FAnimazione_GiornoOPorzione.reset();
    FAnimazione_DaA.reset();
    if (lyPeriodoDiOsservazione_View) lyPeriodoDiOsservazione_View->removeEventFilter(this);
}

// The "1" button is asked first, so it wins if both are down, and with neither down the answer is
// UnaCella as well. PiuCelle therefore needs "2+" down and "1" up.
TModalitaDiSelezioneCelle_Enum TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::ModalitaDiSelezioneCelle_DeterminaDaUI() const {
    if (sbtnModalitaDiSelezioneCelle_Uno->isChecked()) return TBcs_Modalita::UnaCella;
    if (sbtnModalitaDiSelezioneCelle_Piu->isChecked()) return TBcs_Modalita::PiuCelle;
    return TBcs_Modalita::UnaCella;
}

// A mode other than UnaCella and PiuCelle lifts both buttons, and reading the UI back then gives
// UnaCella. With a_generaEvento the message is built from the buttons after the change, not from
// the argument.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalitaDiSelezioneCelle_Enum a_modalita,
                                                                                              bool a_generaEvento) {
    ++FUIDisableCount;
    sbtnModalitaDiSelezioneCelle_Uno->setChecked(a_modalita == TBcs_Modalita::UnaCella);
    sbtnModalitaDiSelezioneCelle_Piu->setChecked(a_modalita == TBcs_Modalita::PiuCelle);
    // Lowered before the message below, which would otherwise be dropped as sent from a disabled
    // UI.
    --FUIDisableCount;
    if (a_generaEvento)
        Invia(ModalitaDiSelezioneCelle_DeterminaDaUI() == TBcs_Modalita::PiuCelle ? TBcs_E::ssuie_Pulsante_SelezionaPiu
                                                                              : TBcs_E::ssuie_Pulsante_SelezionaUno,
              true);
}

// Both bars give their period views the portrait look, the landscape one too. The null checks are
// needed because PeriodoDiOsservazione_Inizializza calls this before the from/to view exists.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::AggiornaUI_InFunzioneDiOrientamento() {
    if (lyPeriodoDiOsservazione_View) lyPeriodoDiOsservazione_View->raise();
    if (FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View) FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->ImpostaUI_Portrait();
    if (FPeriodoDiOsservazione_Seleziona_DaA_View) FPeriodoDiOsservazione_Seleziona_DaA_View->ImpostaUI_Portrait();
}

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::NumeroDiCelleSelezionate_FermaAnimazione() {
    FloatAni_TextSelezione->stop();
    ColorAni_TextSelezione->stop();
}

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::NumeroDiCelleSelezionate_Pulisci(bool a_usaAnimazione) {
    // An empty selection is shown as "0", not as an empty box.
    NumeroDiCelleSelezionate_Imposta(0, a_usaAnimazione);
}

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::NumeroDiCelleSelezionate_Imposta(int32_t a_count, bool a_usaAnimazione) {
    (void)a_usaAnimazione;
    FTestoNumeroDiCelleSelezionate_UltimoValore = a_count;
    const QString testo = QString::number(a_count);
    // The same number is not written again, which saves the measuring and the repaint. The second
    // test still lets the write through while the label is empty.
    if (testo == FTestoSelezione && !txtSelezione->text().isEmpty()) return;
    FTestoSelezione = testo;
    // The label is 58 px wide, and a number that does not fit ends in an ellipsis. The tooltip set
    // next keeps the full number.
    txtSelezione->setText(txtSelezione->fontMetrics().elidedText(testo, Qt::ElideRight, txtSelezione->width()));
    txtSelezione->setToolTip(testo);
}

// Sends no message: setChecked does not emit clicked, and the bar listens to nothing else on these
// buttons. Removing the selection is possible from one selected cell upwards.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::AggiornaStatoToolbar(TModalitaDiSelezioneCelle_Enum a_modalitaDiSelezioneCelle,
                                                                           int32_t a_numeroDiCelleSelezionate) {
    sbtnModalitaDiSelezioneCelle_Uno->setChecked(a_modalitaDiSelezioneCelle == TBcs_Modalita::UnaCella);
    sbtnModalitaDiSelezioneCelle_Piu->setChecked(a_modalitaDiSelezioneCelle == TBcs_Modalita::PiuCelle);
    sbtnToolbarElimina->setEnabled(a_numeroDiCelleSelezionate > 0);
}

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Nascondi(bool a_usaAnimazione) {
    (void)a_usaAnimazione;
    setVisible(false);
}

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Mostra(bool a_usaAnimazione) {
    (void)a_usaAnimazione;
    setVisible(true);
}

// A negative count means enabled but not pressed, whatever the callout does; zero means disabled;
// a positive count lets the button follow the callout. So (-1, true) gives an enabled button that
// is up, (0, true) a grey one, and (3, true) a pressed one.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::ImpostaStatoPulsanteInfo(int32_t a_numeroDiCelleSelezionate, bool a_isCalloutAperto) {
    FPulsanteInfo_IgnoraClick = true;
    // Enabling and checking would each ask for a repaint; with updates off the button is painted
    // once, in its final state.
    sbtnInfo->setUpdatesEnabled(false);
    if (a_numeroDiCelleSelezionate < 0) {
        sbtnInfo->setEnabled(true);
        sbtnInfo->setChecked(false);
    } else if (a_numeroDiCelleSelezionate == 0) {
        sbtnInfo->setEnabled(false);
        sbtnInfo->setChecked(false);
    } else {
        sbtnInfo->setEnabled(true);
        sbtnInfo->setChecked(a_isCalloutAperto);
    }
    sbtnInfo->setUpdatesEnabled(true);
    FPulsanteInfo_IgnoraClick = false;
}

// --- period views ---

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::EventoModificato_Invia(bool a_inCoda) {
    // The message leaves 10 ms after the change, so the period view can finish its own handler
    // first. With a_inCoda the timer itself is started from the event loop, and Qt discards that
    // queued call if the bar is destroyed in the meantime.
    auto invia = [this] {
        TTimerOneShot::Start(10, this, [] { detail_bcs::Invia(TBcs_E::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI); });
    };
    if (a_inCoda) QMetaObject::invokeMethod(this, invia, Qt::QueuedConnection);
    else invia();
}

// These callbacks use the free Invia and not the method, so a period change or a request for the
// calendar goes out even while the UI is disabled.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::View_Collega_GiornoOPorzione() {
    auto* v = FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View;
    v->OnModificato = [this] { EventoModificato_Invia(false); };
    v->OnRichiestaSelezionaData = [] { detail_bcs::Invia(TBcs_E::ssuie_Pulsante_SelezionaDataDaCalendario); };
}

// FDaA_EventiInCoda is read when a callback fires, not when it is attached, so a bar may set it
// after this call too.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::View_Collega_DaA() {
    auto* v = FPeriodoDiOsservazione_Seleziona_DaA_View;
    v->OnModificato = [this] { EventoModificato_Invia(FDaA_EventiInCoda); };
    v->OnRichiestaSelezionaData = [this] {
        // Queued, the view's handler returns before the calendar request is sent; otherwise the
        // request is sent from inside the handler.
        if (FDaA_EventiInCoda)
            QMetaObject::invokeMethod(
                this, [] { detail_bcs::Invia(TBcs_E::ssuie_Pulsante_SelezionaDataDaCalendario); }, Qt::QueuedConnection);
        else
            detail_bcs::Invia(TBcs_E::ssuie_Pulsante_SelezionaDataDaCalendario);
    };
}

// Runs once per bar, after the period row has been made, because the view is placed inside its
// area. The single-day kind is set directly in both fields: it is the starting state and no
// exchange is needed to reach it.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::PeriodoDiOsservazione_Inizializza() {
    FPeriodoDiOsservazione_Tipo_Visualizzato = TBcs_Tipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione;
    FPeriodoDiOsservazione_Tipo_Richiesto = FPeriodoDiOsservazione_Tipo_Visualizzato;
    FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View = new TFrame_StatoSpiaggia_Osserva_GiornoOPorzione(nullptr);
    FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->setObjectName(u"PeriodoDiOsservazione_GiornoOPorzione"_s);
    FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->setParent(lyPeriodoDiOsservazione_View);
    FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->setGeometry(lyPeriodoDiOsservazione_View->rect());
    FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->ImpostaUI_Portrait();
    FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->show();
    AggiornaUI_InFunzioneDiOrientamento();
    // The callbacks come last, so nothing done while the view is being set up is reported as a
    // change by the user.
    View_Collega_GiornoOPorzione();
}

// Calling it again does nothing. The view is made hidden, and a hidden view is not fitted to later
// resizes; the exchange gives it a fresh geometry when it comes in.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::PeriodoDiOsservazione_CreaViewDaA_SeNecessario() {
    if (FPeriodoDiOsservazione_Seleziona_DaA_View) return;
    FPeriodoDiOsservazione_Seleziona_DaA_View = new TFrame_StatoSpiaggia_Osserva_DaA(nullptr);
    FPeriodoDiOsservazione_Seleziona_DaA_View->setObjectName(u"PeriodoDiOsservazione_DaA"_s);
    FPeriodoDiOsservazione_Seleziona_DaA_View->setParent(lyPeriodoDiOsservazione_View);
    FPeriodoDiOsservazione_Seleziona_DaA_View->setGeometry(lyPeriodoDiOsservazione_View->rect());
    FPeriodoDiOsservazione_Seleziona_DaA_View->hide();
    FPeriodoDiOsservazione_Seleziona_DaA_View->ImpostaUI_Portrait();
    AggiornaUI_InFunzioneDiOrientamento();
    View_Collega_DaA();
}

// Fewer than two days go to the single-day view with the portion of the day; two or more go to the
// from/to view with the half-day flags of both ends. A period from the 5th to the 7th has three
// days and takes the second path. A null model leaves the bar as it is.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::PeriodoDiOsservazione_Imposta(const ISelezionaDataDaCalendarioModel* a_model,
                                                                                    bool a_puoiInvocareEventoModificato) {
    if (!a_model) return;
    if (a_model->GetNumeroDiGiorni() < 2) {
        PeriodoDiOsservazione_ImpostaTipoVisualizzato(TBcs_Tipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione);
        FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->ImpostaPeriodoDiOsservazione(
            a_model->GetDataDa(), a_model->GetPorzioneSingoloGiorno(), a_puoiInvocareEventoModificato);
        return;
    }
    // The switch may have to wait for a running exchange, and then it returns before making the
    // from/to view. The next statement still works because both bar constructors have already made
    // that view.
    PeriodoDiOsservazione_ImpostaTipoVisualizzato(TBcs_Tipo::PeriodoDiOsservazione_Tipo_PeriodoDaA);
    FPeriodoDiOsservazione_Seleziona_DaA_View->ImpostaPeriodoDiOsservazione(a_model->GetDataDa(), a_model->GetDataDaIncludeMattina(),
                                                                           a_model->GetDataA(), a_model->GetDataAIncludepomeriggio(),
                                                                           a_puoiInvocareEventoModificato);
}

// The view is told not to report the change. When a_aggiornaStatoPO asks for it, the message is
// sent from here instead, at once and without the 10 ms delay.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::ImpostaPeriodoDiOsservazione(TDateTime a_dataLocale,
                                                                                   TSingoloGiorno_Porzione_Enum a_porzione,
                                                                                   bool a_aggiornaStatoPO) {
    PeriodoDiOsservazione_ImpostaTipoVisualizzato(TBcs_Tipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione);
    FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->ImpostaPeriodoDiOsservazione(a_dataLocale, a_porzione, false);
    if (a_aggiornaStatoPO) detail_bcs::Invia(TBcs_E::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI);
}

std::unique_ptr<TPeriodoDiOsservazione> TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::PeriodoDiOsservazione_CreaDaUI() const {
    // The kind last asked for: during an exchange (and one waiting for it) the bar already holds
    // the period observed.
    if (FPeriodoDiOsservazione_Tipo_Richiesto == TBcs_Tipo::PeriodoDiOsservazione_Tipo_PeriodoDaA && FPeriodoDiOsservazione_Seleziona_DaA_View)
        return FPeriodoDiOsservazione_Seleziona_DaA_View->CreaPeriodoDiOsservazione();
    // Reached with no view once the period views have been released; the caller must then expect
    // null. Otherwise it gets a new object of its own.
    if (!FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View) return nullptr;
    return FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View->CreaPeriodoDiOsservazione();
}

// Keeps two kinds apart: the one last asked for and the one shown or coming in. If the from/to
// view is sliding in and the single day is asked for, just the request changes, and the end of the
// exchange starts the way back. Asking for the from/to view again before that end cancels the way
// back.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::PeriodoDiOsservazione_ImpostaTipoVisualizzato(TPeriodoDiOsservazione_Tipo_Enum a_tipo) {
    FPeriodoDiOsservazione_Tipo_Richiesto = a_tipo;
    // A switch asked now waits for the running exchange to end.
    if (FPeriodoDiOsservazione_AnimazioneInCorso || a_tipo == FPeriodoDiOsservazione_Tipo_Visualizzato) return;
    FPeriodoDiOsservazione_AnimazioneInCorso = true;
    // Changes at the start of the exchange, not at its end, so the field already names the view
    // that is coming in.
    FPeriodoDiOsservazione_Tipo_Visualizzato = a_tipo;
    // The direction goes with the kind: towards the single day both views move down, towards the
    // from/to period both move up.
    if (a_tipo == TBcs_Tipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione) {
        Internal_PeriodoDiOsservazione_AvviaAnimazione(FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View,
                                                       FPeriodoDiOsservazione_Seleziona_DaA_View, true);
    } else {
        PeriodoDiOsservazione_CreaViewDaA_SeNecessario();
        Internal_PeriodoDiOsservazione_AvviaAnimazione(FPeriodoDiOsservazione_Seleziona_DaA_View,
                                                       FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View, false);
    }
}

// Makes the effect and the animations on first use. A pointer that is not the single-day view is
// taken for the from/to view, so pass no other widget.
TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::TAnimazioneView& TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Animazione(QWidget* a_view) {
    std::unique_ptr<TAnimazioneView>& a =
        a_view == FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View ? FAnimazione_GiornoOPorzione : FAnimazione_DaA;
    if (!a) {
        a = std::make_unique<TAnimazioneView>();
        a->Opacita = new QGraphicsOpacityEffect(a_view);
        a->Opacita->setOpacity(1);
        // At rest the effect is off and the view is painted directly; an enabled opacity effect
        // would first render it into a picture.
        a->Opacita->setEnabled(false);
        a_view->setGraphicsEffect(a->Opacita);
        a->Opacity = new QPropertyAnimation(a->Opacita, "opacity", a_view);
        a->PositionY = new QPropertyAnimation(a_view, "pos", a_view);
        for (QPropertyAnimation* p : {a->Opacity, a->PositionY}) {
            p->setDuration(detail_bcs::kDurataAnimazioneMs);
            p->setEasingCurve(QEasingCurve::Linear);
        }
    }
    return *a;
}

// Accepts null and a view that has no animations yet, and creates nothing. Stopping leaves opacity
// and position at the values reached, so a caller that wants a final state sets it afterwards.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Animazioni_Ferma(QWidget* a_view) {
    if (!a_view) return;
    const std::unique_ptr<TAnimazioneView>& a =
        a_view == FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View ? FAnimazione_GiornoOPorzione : FAnimazione_DaA;
    if (!a) return;
    a->Opacity->stop();
    a->PositionY->stop();
}

// Sends one view out and brings the other in from the opposite side, then a timer puts both into
// their resting state. Callers set FPeriodoDiOsservazione_AnimazioneInCorso first; the timer
// clears it.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Internal_PeriodoDiOsservazione_AvviaAnimazione(QWidget* a_in, QWidget* a_out,
                                                                                                     bool a_versoIlBasso) {
    const QRect area = lyPeriodoDiOsservazione_View->rect();
    const int h = area.height();
    // One pixel more than the height puts a view fully outside the area. With a height of 50 and
    // movement downwards, the old view ends at 51 and the new one starts at -51.
    const int yUscita = a_versoIlBasso ? h + 1 : -(h + 1);
    const int yIngresso = a_versoIlBasso ? -(h + 1) : h + 1;
    if (a_out) {
        TAnimazioneView& o = Animazione(a_out);
        Animazioni_Ferma(a_out);
        o.Opacita->setEnabled(true);
        // Opacity and position start from where the view is now, so a view stopped halfway does
        // not jump.
        o.Opacity->setStartValue(o.Opacita->opacity());
        o.Opacity->setEndValue(0.0);
        o.PositionY->setStartValue(a_out->pos());
        o.PositionY->setEndValue(QPoint(a_out->x(), yUscita));
        o.Opacity->start();
        o.PositionY->start();
    }
    TAnimazioneView& i = Animazione(a_in);
    Animazioni_Ferma(a_in);
    // Transparent and outside the area before it is shown, so that the new view does not flash at
    // full strength in its final place.
    i.Opacita->setEnabled(true);
    i.Opacita->setOpacity(0);
    a_in->setGeometry(0, yIngresso, area.width(), h);
    a_in->show();
    a_in->raise();
    i.Opacity->setStartValue(0.0);
    i.Opacity->setEndValue(1.0);
    i.PositionY->setStartValue(QPoint(0, yIngresso));
    i.PositionY->setEndValue(QPoint(0, 0));
    i.Opacity->start();
    i.PositionY->start();
    // The views can be deleted before the timer fires, since PrimaDiChiamareFree may run during
    // the exchange. The QPointers then read as null and the matching part below is skipped.
    const QPointer<QWidget> in(a_in), out(a_out);
    TTimerOneShot::Start(detail_bcs::kFineScambioMs, this, [this, in, out] {
        if (out) {
            Animazioni_Ferma(out);
            out->hide();
            // The view that went out takes no more mouse events until it comes in again, when the
            // branch below lifts this.
            out->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            Animazione(out).Opacita->setOpacity(0);
            // Parked just above the area. The next exchange gives it a new geometry anyway.
            out->move(0, -out->height());
        }
        if (in) {
            Animazioni_Ferma(in);
            // Needed for a view that went out in an earlier exchange and was made deaf to the
            // mouse then.
            in->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            Animazione(in).Opacita->setOpacity(1);
            Animazione(in).Opacita->setEnabled(false);
            // Takes the area's size as it is now: resizes during the exchange are skipped by
            // Views_AdattaAllArea, and this makes up for them.
            in->setGeometry(lyPeriodoDiOsservazione_View->rect());
            in->show();
        }
        // Must be cleared before the waiting switch is started, which would otherwise see an
        // exchange in progress and return at once.
        FPeriodoDiOsservazione_AnimazioneInCorso = false;
        // The last switch asked meanwhile.
        if (FPeriodoDiOsservazione_Tipo_Richiesto != FPeriodoDiOsservazione_Tipo_Visualizzato)
            PeriodoDiOsservazione_ImpostaTipoVisualizzato(FPeriodoDiOsservazione_Tipo_Richiesto);
    });
}

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Views_AdattaAllArea() {
    // A new geometry now would fight with the position animation; the end of the exchange fits the
    // new view instead.
    if (FPeriodoDiOsservazione_AnimazioneInCorso) return;
    const QRect r = lyPeriodoDiOsservazione_View->rect();
    QWidget* views[2] = {FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View, FPeriodoDiOsservazione_Seleziona_DaA_View};
    // A hidden view is left alone, as it may be parked outside the area.
    for (QWidget* v : views)
        if (v && !v->isHidden()) v->setGeometry(r);
}

// ---------------------------------------------------------------------------------------------
// Portrait: two rows

TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Portrait::TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Portrait(QWidget* AOwner)
    : TFrame_StatoSpiaggia_BarraComandiSuperiore_Base(AOwner) {
    setObjectName(u"BarraComandiSuperiore_Phone_Portrait"_s);
    resize(428, 104);
    // The rows take 50 + 1 + 50 + 1 = 102 px, and the remaining 2 go to the stretch at the bottom.
    setFixedHeight(104);
    QVBoxLayout* col = Colonna_ConRigaPeriodo();
    Line3 = detail_bcs::Linea(this, u"Line3"_s, u"#F9F9FF"_s);
    lyBarraComandiPortrait = new QWidget(this);
    lyBarraComandiPortrait->setObjectName(u"lyBarraComandiPortrait"_s);
    lyBarraComandiPortrait->setFixedHeight(50);
    Line1 = detail_bcs::Linea(lyBarraComandiPortrait, u"Line1"_s, u"#EDEDED"_s);
    Line1->hide();
    auto* riga = new QHBoxLayout(lyBarraComandiPortrait);
    riga->setContentsMargins(0, 0, 0, 0);
    auto* gruppo = new QWidget(lyBarraComandiPortrait);
    // Gives 326 px, in which GruppoComandi_Crea spreads its buttons. The stretches on both sides
    // of the group keep it centred when the bar is wider.
    gruppo->setFixedWidth(350 - 24);
    GruppoComandi_Crea(gruppo);
    riga->addStretch(1);
    riga->addWidget(gruppo, 0, Qt::AlignVCenter);
    riga->addStretch(1);
    Line2 = detail_bcs::Linea(this, u"Line2"_s, u"#F9F9FF"_s);
    col->addWidget(lyPeriodoDiOsservazione_Portrait_Phone);
    col->addWidget(Line3);
    col->addWidget(lyBarraComandiPortrait);
    col->addWidget(Line2);
    col->addStretch(1);

    // Needs the period area made by Colonna_ConRigaPeriodo. The from/to view is made right after
    // it, so that a period can be written into it before the first exchange.
    PeriodoDiOsservazione_Inizializza();
    PeriodoDiOsservazione_CreaViewDaA_SeNecessario();
    NumeroDiCelleSelezionate_Pulisci(false);
    detail_bcs::Immagine_Risorsa(imgMenuLaterale, QString::fromUtf16(detail_bcs::kImmagineMenuLaterale), sbtnMenuLaterale, 0.6);
    detail_bcs::Immagine(imgMenuADiscesa, TImmagineId::iid_MenuLaterale_blue, btnCerca, u"\u22EE"_s, 1.0);
}

// ---------------------------------------------------------------------------------------------
// Landscape: one row

TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape::TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape(QWidget* AOwner)
    : TFrame_StatoSpiaggia_BarraComandiSuperiore_Base(AOwner) {
    setObjectName(u"BarraComandiSuperiore_Phone_Landscape"_s);
    // Makes the from/to view's messages go through the event loop first; the portrait bar leaves
    // the flag as it is.
    FDaA_EventiInCoda = true;
    resize(892, 52);
    setFixedHeight(52);
    QVBoxLayout* col = Colonna_ConRigaPeriodo();
    // The cast relies on RigaPeriodo_Crea, which gives this row a QHBoxLayout. Another kind of
    // layout there would make the inserts below invalid.
    auto* riga = static_cast<QHBoxLayout*>(lyPeriodoDiOsservazione_Portrait_Phone->layout());
    Line2 = detail_bcs::Linea(this, u"Line2"_s, u"#F9F9FF"_s);
    col->addWidget(lyPeriodoDiOsservazione_Portrait_Phone);
    col->addWidget(Line2);
    col->addStretch(1);

    // Leftmost: back to the main window, then the hidden period button.
    lyComandiASinistra1_Landscape_Tablet = new QWidget(lyPeriodoDiOsservazione_Portrait_Phone);
    lyComandiASinistra1_Landscape_Tablet->setObjectName(u"lyComandiASinistra1_Landscape_Tablet"_s);
    lyComandiASinistra1_Landscape_Tablet->setFixedWidth(100);
    auto* ls = new QHBoxLayout(lyComandiASinistra1_Landscape_Tablet);
    ls->setContentsMargins(0, 0, 0, 0);
    btnEsci_Landscape_Tablet = new QToolButton(lyComandiASinistra1_Landscape_Tablet);
    btnEsci_Landscape_Tablet->setObjectName(u"btnEsci_Landscape_Tablet"_s);
    btnEsci_Landscape_Tablet->setFocusPolicy(Qt::NoFocus);
    btnEsci_Landscape_Tablet->setAutoRaise(true);
    btnEsci_Landscape_Tablet->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    btnEsci_Landscape_Tablet->setText(u"\u2039 "_s + TTraduci::Id(2567));
    btnEsci_Landscape_Tablet->setStyleSheet(u"QToolButton{color:#1E90FF;font-size:15px;text-align:left;}"_s);
    ls->addWidget(btnEsci_Landscape_Tablet);
    lyComandiASinistra_Landscape_Tablet = new QWidget(lyPeriodoDiOsservazione_Portrait_Phone);
    lyComandiASinistra_Landscape_Tablet->setObjectName(u"lyComandiASinistra_Landscape_Tablet"_s);
    auto* lp = new QHBoxLayout(lyComandiASinistra_Landscape_Tablet);
    lp->setContentsMargins(0, 0, 0, 0);
    btnModificaPeriodoDiOsservazione = detail_bcs::Pulsante(lyComandiASinistra_Landscape_Tablet, u"btnModificaPeriodoDiOsservazione"_s, 44, 44);
    btnModificaPeriodoDiOsservazione->setText(u"+"_s);
    imageSelezionaPeriodo_GiornoOPorzione = new QLabel(lyComandiASinistra_Landscape_Tablet);
    imageSelezionaPeriodo_GiornoOPorzione->setObjectName(u"imageSelezionaPeriodo_GiornoOPorzione"_s);
    imageSelezionaPeriodo_GiornoOPorzione->setFixedSize(24, 24);
    imageSelezionaPeriodo_GiornoOPorzione->setScaledContents(true);
    lp->addWidget(imageSelezionaPeriodo_GiornoOPorzione);
    lp->addWidget(btnModificaPeriodoDiOsservazione);
    // Goes in front of the row's own 12 px margin, which thereby becomes the gap between these
    // parts and the side menu button. The two widgets take the indexes 1 and 2.
    riga->insertSpacing(0, 12);
    riga->insertWidget(1, lyComandiASinistra1_Landscape_Tablet);
    riga->insertWidget(2, lyComandiASinistra_Landscape_Tablet);

    // Right side, before the menu button: further commands, the command group, the options.
    FLayout_ComandiUlteriori = new QWidget(lyPeriodoDiOsservazione_Portrait_Phone);
    FLayout_ComandiUlteriori->setObjectName(u"Layout_ComandiUlteriori_"_s);
    FLayout_ComandiUlteriori->setFixedWidth(detail_bcs::kLarghezzaComandiUlteriori);
    auto* lu = new QHBoxLayout(FLayout_ComandiUlteriori);
    lu->setContentsMargins(0, 0, 0, 0);
    lu->setSpacing(0);
    // The picture of the image library when it has one, else our own drawing of it.
    auto ulteriore = [this, lu](const QString& a_nome, int a_hint, const QString& a_immagine, const QString& a_risorsa, QLabel*& a_img) {
        QToolButton* b = detail_bcs::Pulsante(FLayout_ComandiUlteriori, a_nome, 44, 44);
        b->setToolTip(TTraduci::Id(a_hint));
        b->setStyleSheet(u"QToolButton{font-size:20px;color:#555555;}"_s);
        a_img = new QLabel(b);
        a_img->setGeometry(10, 10, 24, 24);
        a_img->setAttribute(Qt::WA_TransparentForMouseEvents);
        QImage img;
        // The load must succeed and give a real picture, or the resource is used. The library
        // picture is dimmed to 0.6, while the resource drawing is shown as it is.
        if (TKitImageLibrary::LoadImage(a_immagine, img) && !img.isNull()) {
            a_img->setPixmap(QPixmap::fromImage(img));
            a_img->setScaledContents(true);
            auto* eff = new QGraphicsOpacityEffect(a_img);
            eff->setOpacity(0.6);
            a_img->setGraphicsEffect(eff);
        } else {
            a_img->setPixmap(QIcon(a_risorsa).pixmap(QSize(24, 24), a_img->devicePixelRatioF()));
            a_img->setScaledContents(true);
        }
        lu->addWidget(b);
        return b;
    };
    // Added before the buttons, so that they stand at the right end of their 100 px.
    lu->addStretch(1);
    FSbtn_ComandiUlteriori_Tabella = ulteriore(u"sbtnComandiUlteriori_Tabella"_s, 2672, u"imgTableau"_s,
                                               u":/UI/Immagini/Spiaggia/img_tableau_24px_555555.svg"_s,
                                               FSbtn_ComandiUlteriori_Tabella_Image);
    FSbtn_ComandiUlteriori_ECHtml = ulteriore(u"sbtnComandiUlteriori_ECHtml"_s, 2671, u"img_list_black_24dp"_s,
                                              u":/UI/Immagini/Spiaggia/img_list_24px_555555.svg"_s,
                                              FSbtn_ComandiUlteriori_ECHtml_Image);
    auto* gruppo = new QWidget(lyPeriodoDiOsservazione_Portrait_Phone);
    gruppo->setFixedWidth(302);
    GruppoComandi_Crea(gruppo);
    sbtnOpzioni = detail_bcs::Pulsante(lyPeriodoDiOsservazione_Portrait_Phone, u"sbtnOpzioni"_s, 44, 44);
    sbtnOpzioni->setCheckable(true);
    sbtnOpzioni->setText(u"\u2699"_s);
    // Row: [12][back][period button][side menu][16][period area][16][further][group][options][menu][12]
    const int iMenu = riga->indexOf(btnCerca);
    riga->insertWidget(iMenu - 1, FLayout_ComandiUlteriori);
    riga->insertWidget(iMenu, gruppo, 0, Qt::AlignVCenter);
    riga->insertWidget(iMenu + 1, sbtnOpzioni, 0, Qt::AlignVCenter);

    NumeroDiCelleSelezionate_Pulisci(false);
    PeriodoDiOsservazione_Inizializza();
    PeriodoDiOsservazione_CreaViewDaA_SeNecessario();
    try {
        const QString file = TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum::inbStatoSpiaggia_SelezionaPeriodo_GiornoOPorzione);
        QImage img;
        // The path may be empty, or the file absent or unreadable; in each case the label keeps no
        // picture and the constructor goes on.
        if (!file.isEmpty() && QFile::exists(file) && img.load(file))
            imageSelezionaPeriodo_GiornoOPorzione->setPixmap(QPixmap::fromImage(img));
    } catch (const std::exception&) {
        // A missing picture leaves the control empty.
    }
    sbtnOpzioni->hide();
    lyComandiASinistra1_Landscape_Tablet->setFixedWidth(100);
    // Layouts give no room to hidden widgets, so the side menu button moves up next to the back
    // button.
    lyComandiASinistra_Landscape_Tablet->hide();
    // The settings look: the picture until the bar is shown, then the text takes its place.
    detail_bcs::Immagine_Risorsa(imgMenuLaterale, QString::fromUtf16(detail_bcs::kImmagineMenuLaterale), sbtnMenuLaterale, 0.6);
    // Leaving the view and the options pass false and work while the UI is disabled; the two
    // further commands below pass true and do not.
    connect(btnEsci_Landscape_Tablet, &QToolButton::clicked, this, [this] { Invia(TBcs_E::ssuie_Pulsante_ChiudiViewStatoSpiaggia, false); });
    connect(sbtnOpzioni, &QToolButton::clicked, this, [this] { Invia(TBcs_E::ssuie_Pulsante_PopupOpzioni, false); });
    connect(FSbtn_ComandiUlteriori_Tabella, &QToolButton::clicked, this, [this] { Invia(TBcs_E::ssuie_Pulsante_Tableau, true); });
    connect(FSbtn_ComandiUlteriori_ECHtml, &QToolButton::clicked, this, [this] { Invia(TBcs_E::ssuie_Pulsante_ElencoClientiHtmlBrowser, true); });
    // With the single day in view the button asks for the calendar; with the from/to period in
    // view it goes back to the single day.
    connect(btnModificaPeriodoDiOsservazione, &QToolButton::clicked, this, [this] {
        if (PeriodoDiOsservazione_TipoVisualizzato() == TBcs_Tipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione)
            Invia(TBcs_E::ssuie_Pulsante_SelezionaDataDaCalendario, false);
        else
            PeriodoDiOsservazione_Inverti();
    });
    btnEsci_Landscape_Tablet->setToolTip(TTraduci::Id(2662));
    sbtnMenuLaterale->setToolTip(TTraduci::Id(2663));
    sbtnModalitaDiSelezioneCelle_Uno->setToolTip(TTraduci::Id(2664));
    sbtnModalitaDiSelezioneCelle_Piu->setToolTip(TTraduci::Id(2665));
    rectangleSelezione->setToolTip(TTraduci::Id(2666));
    sbtnToolbarElimina->setToolTip(TTraduci::Id(2667));
    sbtnInfo->setToolTip(TTraduci::Id(2668));
    btnCerca->setToolTip(TTraduci::Id(2670));
    Line2->hide();
    detail_bcs::Immagine(imgMenuADiscesa, TImmagineId::iid_MenuLaterale_blue, btnCerca, u"\u22EE"_s, 1.0);
    // Set by hand because a widget not yet shown gets its resize event later. The bar has been
    // sized to 892 px, above the limit, so the commands start out visible.
    FLayout_ComandiUlteriori->setVisible(width() > 700);
}

// The controller's switch between the bars uses plain show(), so the picture on the side menu
// button stays until this is called. Further calls set the same text and style again.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape::Mostra(bool a_usaAnimazione) {
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::Mostra(a_usaAnimazione);
    btnEsci_Landscape_Tablet->raise();
    imgMenuLaterale->hide();
    sbtnMenuLaterale->setText(u"MENU"_s);
    sbtnMenuLaterale->setStyleSheet(u"QToolButton{font-size:11px;font-weight:bold;color:#1E90FF;}"_s);
    sbtnMenuLaterale->update();
}

// Only the way back to the single day reports a changed period. The message comes after 100 ms,
// while the exchange may still run until 220 ms, and reading the period then already gives the
// single day, because PeriodoDiOsservazione_CreaDaUI goes by the kind asked for.
void TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape::PeriodoDiOsservazione_Inverti() {
    const bool eraDaA = PeriodoDiOsservazione_TipoVisualizzato() == TBcs_Tipo::PeriodoDiOsservazione_Tipo_PeriodoDaA;
    PeriodoDiOsservazione_ImpostaTipoVisualizzato(eraDaA ? TBcs_Tipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione
                                                         : TBcs_Tipo::PeriodoDiOsservazione_Tipo_PeriodoDaA);
    if (eraDaA)
        TTimerOneShot::Start(100, this, [] { detail_bcs::Invia(TBcs_E::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI); });
}

bool TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape::ComandiUlteriori_Visibili() const {
    // Asks for isHidden and not isVisible, so the answer is about this part alone and stays true
    // while the whole bar is out of view.
    return FLayout_ComandiUlteriori && !FLayout_ComandiUlteriori->isHidden();
}

void TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape::resizeEvent(QResizeEvent* a_event) {
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base::resizeEvent(a_event);
    // The limit itself does not count: at 700 px the further commands are hidden, at 701 they
    // show.
    if (FLayout_ComandiUlteriori) FLayout_ComandiUlteriori->setVisible(width() > 700);
}

// ---------------------------------------------------------------------------------------------
// Controller

TStatoSpiaggia_BarraComandiSuperiore_Controller::TStatoSpiaggia_BarraComandiSuperiore_Controller() = default;

TStatoSpiaggia_BarraComandiSuperiore_Controller::~TStatoSpiaggia_BarraComandiSuperiore_Controller() { PrimaDiChiamareFree(); }

// Qt may delete a bar together with its parent, and the pointer then reads as null, which keeps
// the bar from being deleted twice. A bar without a parent is freed by nobody else, so the owner
// has to let the controller run this.
void TStatoSpiaggia_BarraComandiSuperiore_Controller::PrimaDiChiamareFree() {
    if (FBarra_Phone_Portrait) {
        FBarra_Phone_Portrait->PrimaDiChiamareFree();
        delete FBarra_Phone_Portrait.data();
    }
    if (FBarra_Phone_Landscape) {
        FBarra_Phone_Landscape->PrimaDiChiamareFree();
        delete FBarra_Phone_Landscape.data();
    }
    FBarra_Phone_Portrait = nullptr;
    FBarra_Phone_Landscape = nullptr;
}

// Makes the bars that are missing, including one that went away with its parent, and leaves
// existing ones untouched. Each is hidden and closed to the mouse until Mostra_Barra brings it in.
void TStatoSpiaggia_BarraComandiSuperiore_Controller::Barre_CreaSeNecessario() {
    auto prepara = [this](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* a_b) {
        a_b->hide();
        a_b->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        if (FParent) {
            a_b->setParent(FParent);
            a_b->hide();
        }
    };
    if (!FBarra_Phone_Portrait) {
        FBarra_Phone_Portrait = new TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Portrait(nullptr);
        prepara(FBarra_Phone_Portrait);
    }
    if (!FBarra_Phone_Landscape) {
        FBarra_Phone_Landscape = new TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape(nullptr);
        prepara(FBarra_Phone_Landscape);
    }
}

// The layout is made only when the parent has none, because Mostra_Barra adds the bar to whatever
// layout it finds. With null the parent is forgotten and no bar is made. Bars that already exist
// stay where they are until the next switch.
void TStatoSpiaggia_BarraComandiSuperiore_Controller::ImpostaParent(QWidget* a_parent) {
    FParent = a_parent;
    if (!a_parent) return;
    if (!a_parent->layout()) {
        auto* l = new QVBoxLayout(a_parent);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    Barre_CreaSeNecessario();
}

// Takes the old bar out of the window and puts the new one in its layout. Call ImpostaParent
// before this: a bar without a parent would be shown as a window of its own.
void TStatoSpiaggia_BarraComandiSuperiore_Controller::Mostra_Barra(TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* a_mostra,
                                                                   TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* a_nascondi) {
    if (a_nascondi) {
        a_nascondi->hide();
        a_nascondi->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        a_nascondi->lower();
        // Leaving the parent also takes the bar out of the layout, so the new one does not share
        // the space with it. From here on the window no longer deletes this bar; the controller
        // does.
        a_nascondi->setParent(nullptr);
    }
    if (FParent) {
        a_mostra->setParent(FParent);
        if (QLayout* l = FParent->layout()) l->addWidget(a_mostra);
    }
    // Undoes what Barre_CreaSeNecessario or an earlier switch set; without it the visible bar
    // would take no clicks.
    a_mostra->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    a_mostra->show();
    a_mostra->raise();
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::ImpostaUI_Portrait() {
    // Asking for the orientation in use does nothing, so the caller may repeat it on every resize.
    if (FVista == TBcs_Vista::ss_bcs_v_Phone_Portrait) return;
    FVista = TBcs_Vista::ss_bcs_v_Phone_Portrait;
    Barre_CreaSeNecessario();
    Mostra_Barra(FBarra_Phone_Portrait, FBarra_Phone_Landscape);
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::ImpostaUI_Landscape() {
    if (FVista == TBcs_Vista::ss_bcs_v_Phone_Landscale) return;
    FVista = TBcs_Vista::ss_bcs_v_Phone_Landscale;
    Barre_CreaSeNecessario();
    Mostra_Barra(FBarra_Phone_Landscape, FBarra_Phone_Portrait);
}

// Null until an orientation has been chosen, and also when the chosen bar has been deleted, so
// each caller has to check it.
TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* TStatoSpiaggia_BarraComandiSuperiore_Controller::Barra() const {
    switch (FVista) {
        case TBcs_Vista::ss_bcs_v_Phone_Portrait: return FBarra_Phone_Portrait;
        case TBcs_Vista::ss_bcs_v_Phone_Landscale: return FBarra_Phone_Landscape;
        default: return nullptr;
    }
}

// Calls a_f for each existing bar, with true for the one in view. Writing to both keeps the bar
// out of view up to date, and so a change of orientation has no state to copy.
template <typename F>
void TStatoSpiaggia_BarraComandiSuperiore_Controller::PerOgniBarra(F a_f) const {
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* vista = Barra();
    for (TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b :
         {static_cast<TFrame_StatoSpiaggia_BarraComandiSuperiore_Base*>(FBarra_Phone_Portrait.data()),
          static_cast<TFrame_StatoSpiaggia_BarraComandiSuperiore_Base*>(FBarra_Phone_Landscape.data())})
        if (b) a_f(b, b == vista);
}

TModalitaDiSelezioneCelle_Enum TStatoSpiaggia_BarraComandiSuperiore_Controller::ModalitaDiSelezioneCelle_DeterminaDaUI() const {
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b = Barra();
    // With no bar in view the answer is that selecting is not allowed, unlike a bar with both
    // buttons up, which answers UnaCella.
    return b ? b->ModalitaDiSelezioneCelle_DeterminaDaUI() : TBcs_Modalita::SelezioneNonConsentita;
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalitaDiSelezioneCelle_Enum a_modalita) {
    // No message is asked for: the change comes from outside, and two bars would send it twice.
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool) { b->ModalitaDiSelezioneCelle_ImpostaNellaUI(a_modalita, false); });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::NumeroDiCelleSelezionate_FermaAnimazione() {
    PerOgniBarra([](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool) { b->NumeroDiCelleSelezionate_FermaAnimazione(); });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::NumeroDiCelleSelezionate_Pulisci(bool a_usaAnimazione) {
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool a_vista) {
        // The wish for an animation is passed on just to the bar in view; the other one gets the
        // value alone.
        b->NumeroDiCelleSelezionate_Pulisci(a_usaAnimazione && a_vista);
    });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::NumeroDiCelleSelezionate_Imposta(int32_t a_count, bool a_usaAnimazione) {
    // Widgets may be touched just from the GUI thread. A call from another thread fails here,
    // before a label is changed.
    if (!IsMainThread()) throw Exception(u"MAIN THREAD! TStatoSpiaggia_BarraComandiSuperiore_Controller.NumeroDiCelleSelezionate_Imposta()"_s);
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool a_vista) {
        b->NumeroDiCelleSelezionate_Imposta(a_count, a_usaAnimazione && a_vista);
    });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::AggiornaStatoToolbar(TModalitaDiSelezioneCelle_Enum a_modalitaDiSelezioneCelle,
                                                                           int32_t a_numeroDiCelleSelezionate) {
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool) {
        b->AggiornaStatoToolbar(a_modalitaDiSelezioneCelle, a_numeroDiCelleSelezionate);
    });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::Nascondi(bool a_usaAnimazione) {
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool a_vista) {
        // The hidden bar stays hidden in any case; only the one on show is told.
        if (a_vista) b->Nascondi(a_usaAnimazione);
    });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::Mostra(bool a_usaAnimazione) {
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool a_vista) {
        // The other bar must not be told: its Mostra would make it visible while it has no parent.
        if (a_vista) b->Mostra(a_usaAnimazione);
    });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::ImpostaStatoPulsanteInfo(int32_t a_numeroDiCelleSelezionate, bool a_isCalloutAperto) {
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool) {
        b->ImpostaStatoPulsanteInfo(a_numeroDiCelleSelezionate, a_isCalloutAperto);
    });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::PeriodoDiOsservazione_Imposta(const ISelezionaDataDaCalendarioModel* a_periodModel) {
    // With false, the period written here does not come back as a change made by the user.
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool) { b->PeriodoDiOsservazione_Imposta(a_periodModel, false); });
}

void TStatoSpiaggia_BarraComandiSuperiore_Controller::ImpostaPeriodoDiOsservazione(TDateTime a_dataLocale, TSingoloGiorno_Porzione_Enum a_porzione) {
    PerOgniBarra([&](TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b, bool) {
        // False again: the caller already knows the new period, and each bar would otherwise send
        // its own message.
        b->ImpostaPeriodoDiOsservazione(a_dataLocale, a_porzione, false);
    });
}

// Reads the bar in view alone, since a period the user has just changed is not in the other bar
// until it is written back through the setters. The caller owns the result and has to handle null.
std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_BarraComandiSuperiore_Controller::PeriodoDiOsservazione_CreaDaUI() const {
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b = Barra();
    return b ? b->PeriodoDiOsservazione_CreaDaUI() : nullptr;
}
