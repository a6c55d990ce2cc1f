/*
 * Builds the beach options panel, its zoom control and the controller that drops the panel down
 * over a form. Stored options flow into the widgets through quiet setters, while operator changes
 * go out as messages or as calls that update the options and then ask for a redraw. Disable
 * counters separate the two directions, because Qt signals fire for both. The controller creates
 * its scroll area on first use, refills the panel each time it is shown, and uses a generation
 * number to discard timers left from an earlier showing.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QSlider>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/BeachView_OpzioniPannello_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_OpzioniPopup_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_Opzioni_Unit_detail {

using OZ = TStatoSpiaggia_OpzioniZoom;

// The text of the table, or the program's own when the table has none.
QString Opzioni_Testo(int a_id, const QString& a_proprio) {
    // A table text that is empty or starts with '#' counts as missing, so a result such as "#522"
    // gives way to the caption passed in.
    const QString t = TTraduci::Id(a_id);
    return t.isEmpty() || t.startsWith(u'#') ? a_proprio : t;
}

// Drops the alpha byte and pads to six digits, since Qt style sheets expect #RRGGBB: 0xFF00000A
// becomes "#00000a", where an unpadded "#a" would not be a colour.
QString Opzioni_Colore(uint32_t a_argb) { return QStringLiteral("#%1").arg(a_argb & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

// A section title: grey text on a thin line.
QLabel* Opzioni_Intestazione(QWidget* a_parent) {
    auto* t = new QLabel(a_parent);
    t->setAlignment(Qt::AlignCenter);
    t->setFixedHeight(28);
    t->setStyleSheet(u"color:#555555;font-size:13px;border-bottom:1px solid #ECECEC;"_s);
    return t;
}

// A row of a text and its switch.
QCheckBox* Opzioni_Riga(QWidget* a_parent, QVBoxLayout* a_layout, const QString& a_testo, QLabel** a_label = nullptr) {
    // The caption is a separate label because a QCheckBox does not wrap its own text. The label
    // takes the stretch, which pushes the switch to the right edge. Callers that must change the
    // caption later receive the label through a_label.
    auto* riga = new QWidget(a_parent);
    riga->setMinimumHeight(48);
    auto* l = new QHBoxLayout(riga);
    l->setContentsMargins(12, 0, 12, 0);
    auto* t = new QLabel(a_testo, riga);
    t->setWordWrap(true);
    t->setStyleSheet(u"color:#2C2C2C;font-size:14px;"_s);
    auto* s = new QCheckBox(riga);
    l->addWidget(t, 1);
    l->addWidget(s);
    a_layout->addWidget(riga);
    if (a_label) *a_label = t;
    return s;
}

void Opzioni_Ridisegna() { TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kRidisegna); }

// Calls back when the watched widget changes size.
class TSeRidimensionato : public QObject {
public:
    // The owner is the QObject parent, so the filter goes away with it, and Qt then drops it from
    // the watched widget by itself.
    TSeRidimensionato(QWidget* a_osservato, QObject* a_owner, std::function<void()> a_fn) : QObject(a_owner), FFn(std::move(a_fn)) {
        a_osservato->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && FFn) FFn();
        // Returning false lets the watched widget still handle its own resize.
        return false;
    }

private:
    std::function<void()> FFn;
};

}  // namespace Frame_StatoSpiaggia_Opzioni_Unit_detail

using namespace Frame_StatoSpiaggia_Opzioni_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Zoom

TFrame_StatoSpiaggia_Opzioni_Zoom::TFrame_StatoSpiaggia_Opzioni_Zoom(QWidget* a_parent) : QWidget(a_parent) {
    // Held above zero while the controls are built and given their first values, so that none of
    // this counts as operator input.
    ++FUIDisableCount;
    setFixedHeight(104);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 4, 12, 4);
    auto* riga = new QHBoxLayout();
    const QString stile = u"QToolButton{background:white;border:1px solid #C8C8C8;border-radius:4px;font-size:18px;}"
                          u"QToolButton:disabled{color:#C8C8C8;}"_s;
    btnZoomMeno = new QToolButton(this);
    btnZoomMeno->setText(u"-"_s);
    btnZoomMeno->setObjectName(u"btnZoomMeno"_s);
    btnZoomPiu = new QToolButton(this);
    btnZoomPiu->setText(u"+"_s);
    btnZoomPiu->setObjectName(u"btnZoomPiu"_s);
    for (QToolButton* b : {btnZoomMeno, btnZoomPiu}) {
        b->setFixedSize(41, 32);
        // Holding the button down repeats clicked, and with it the zoom step.
        b->setAutoRepeat(true);
        b->setStyleSheet(stile);
    }
    trackBarScale = new QSlider(Qt::Horizontal, this);
    // The slider works in hundredths of the scale: 50 is 0.5 and 200 is 2.0.
    trackBarScale->setRange(50, 200);
    trackBarScale->setValue(50);
    riga->addWidget(btnZoomMeno);
    riga->addWidget(trackBarScale, 1);
    riga->addWidget(btnZoomPiu);
    v->addLayout(riga);
    auto* sotto = new QHBoxLayout();
    txtZoom = new QLabel(this);
    imgZoom100 = new QToolButton(this);
    imgZoom100->setObjectName(u"imgZoom100"_s);
    imgZoom100->setText(u"100%"_s);
    imgZoom100->setToolTip(u"Zoom: 100%"_s);
    imgZoom100->setFixedSize(41, 33);
    imgZoom100->setStyleSheet(u"QToolButton{color:orange;font-weight:bold;border:none;}"_s);
    sotto->addWidget(txtZoom, 1);
    sotto->addWidget(imgZoom100);
    v->addLayout(sotto);
    connect(btnZoomMeno, &QToolButton::clicked, this, [this] { btnZoomMenoClick(); });
    connect(btnZoomPiu, &QToolButton::clicked, this, [this] { btnZoomPiuClick(); });
    connect(imgZoom100, &QToolButton::clicked, this, [this] { imgZoom100Click(); });
    // The counter is tested at once, because a programmatic setValue has already lowered it again
    // by the time the delayed call runs. The scale is captured by value, so position 125 is
    // applied as 1.25 even if the slider has moved on meanwhile.
    connect(trackBarScale, &QSlider::valueChanged, this, [this](int a_v) {
        if (FUIDisableCount != 0) return;
        const float s = float(a_v) / 100.0f;
        TTimerOneShot::Start(40, this, [this, s] {
            Etichetta(OZ::Clamp(s));
            Set(s, true);
        });
    });
    Etichetta(1);
    --FUIDisableCount;
}

QString TFrame_StatoSpiaggia_Opzioni_Zoom::Testo() const { return txtZoom->text(); }

void TFrame_StatoSpiaggia_Opzioni_Zoom::Etichetta(float a_scale) {
    const OZ::TEtichetta e = OZ::Etichetta(a_scale);
    txtZoom->setText(e.Testo);
    txtZoom->setStyleSheet(u"font-size:14px;color:"_s + Opzioni_Colore(e.Colore) + u';');
    imgZoom100->setVisible(e.Mostra100);
}

// Common end point of the slider, the step buttons and the quiet setter. The label is refreshed
// even for an unchanged scale, but the buttons, the slider and the report are touched only on a
// real change. The scale is stored before the report, so the callback finds the control already up
// to date.
void TFrame_StatoSpiaggia_Opzioni_Zoom::Set(float a_scale, bool a_report) {
    a_scale = OZ::Clamp(a_scale);
    Etichetta(a_scale);
    if (a_scale == FBitmapScale) return;
    FBitmapScale = a_scale;
    btnZoomMeno->setEnabled(OZ::MenoAbilitato(a_scale));
    btnZoomPiu->setEnabled(OZ::PiuAbilitato(a_scale));
    ++FUIDisableCount;
    // Rounding matters here: 1.15 as a float times 100 is 114.999998, which plain truncation would
    // turn into 114. The counter is raised because the slider would otherwise echo its rounded
    // position: a scale of 1.234 would come back as 1.23 and be reported as the operator's change.
    trackBarScale->setValue(int(std::nearbyint(double(a_scale) * 100)));
    --FUIDisableCount;
    if (a_report && FOnModificato) FOnModificato(a_scale);
}

// Takes over a scale decided elsewhere, without reporting it back.
void TFrame_StatoSpiaggia_Opzioni_Zoom::ImpostaBitmapScale(float a_scale) {
    Etichetta(OZ::Clamp(a_scale));
    Set(a_scale, false);
}

// The state is tested twice because the control may be disabled between the tap and the delayed
// call. The new scale is worked out inside that call from the current FBitmapScale, so two quick
// taps add up instead of both starting from the same value. When OZ::Passo returns false nothing
// changes.
void TFrame_StatoSpiaggia_Opzioni_Zoom::Passo(bool a_piu) {
    if (FUIDisableCount != 0 || !isEnabled()) return;
    TTimerOneShot::Start(40, this, [this, a_piu] {
        if (FUIDisableCount != 0 || !isEnabled()) return;
        float s = 0;
        if (OZ::Passo(FBitmapScale, a_piu, s)) Set(s, true);
    });
}

void TFrame_StatoSpiaggia_Opzioni_Zoom::btnZoomMenoClick() {
    if (btnZoomMeno->isEnabled()) Passo(false);
}

void TFrame_StatoSpiaggia_Opzioni_Zoom::btnZoomPiuClick() {
    if (btnZoomPiu->isEnabled()) Passo(true);
}

// Set runs quietly and the report is sent here, because Set returns early when the scale is
// already 1. This way a tap is reported in that case too, and just once when the scale does
// change.
void TFrame_StatoSpiaggia_Opzioni_Zoom::imgZoom100Click() {
    Set(1, false);
    if (FOnModificato) FOnModificato(FBitmapScale);
}

// ---------------------------------------------------------------------------------------------
// The panel

TFrame_StatoSpiaggia_Opzioni::TFrame_StatoSpiaggia_Opzioni(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"FrameStatoSpiaggiaOpzioni"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#FrameStatoSpiaggiaOpzioni{background:white;}"_s);
    setFixedWidth(290);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* rTitolo = new QWidget(this);
    rTitolo->setObjectName(u"RectangleTitolo"_s);
    rTitolo->setAttribute(Qt::WA_StyledBackground);
    rTitolo->setStyleSheet(u"#RectangleTitolo{background:#F9F9F9;border-bottom:1px solid #ECECEC;}"_s);
    rTitolo->setFixedHeight(33);
    auto* lt = new QHBoxLayout(rTitolo);
    lt->setContentsMargins(0, 0, 0, 0);
    lblTitolo = new QLabel(rTitolo);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setStyleSheet(u"font-size:15px;font-weight:bold;color:#2C2C2C;"_s);
    lt->addWidget(lblTitolo);
    v->addWidget(rTitolo);
    v->addSpacing(16);
    FView_Zoom = new TFrame_StatoSpiaggia_Opzioni_Zoom(this);
    v->addWidget(FView_Zoom);
    SwitchVibrazione = Opzioni_Riga(this, v, QString(), &txtVibrazione);
    txtSezioneColori = Opzioni_Intestazione(this);
    v->addWidget(txtSezioneColori);
    FView_Colori = new TFrame_StatoSpiaggia_Opzioni_Colori(this);
    v->addWidget(FView_Colori, 0, Qt::AlignHCenter);
    txtHeader_DimensioneDelTesto = Opzioni_Intestazione(this);
    v->addWidget(txtHeader_DimensioneDelTesto);
    FView_FontSize = new TFrame_StatoSpiaggia_Opzioni_FontSize(this);
    v->addWidget(FView_FontSize, 0, Qt::AlignHCenter);
    QLabel* sfuma = nullptr;
    // This label has no member of its own; the object name set below is how Traduci finds it
    // again. The two rows after it have fixed captions that Traduci leaves alone.
    SwitchOpacizzaOccupati = Opzioni_Riga(this, v, QString(), &sfuma);
    sfuma->setObjectName(u"txtSfumaOccupati"_s);
    SwitchMostraSimboloPrenotazione = Opzioni_Riga(this, v, u"Simbolo Prenotazione"_s);
    SwitchArriviEPartenzeDueOPiuGG = Opzioni_Riga(this, v, u"Numero di Arrivi e Partenze (2 o più giorni)"_s);
    v->addSpacing(24);
    v->addStretch(1);

    // Zoom and colour are just announced by message, while the text size is first handed to the
    // options and then announced.
    FView_Zoom->FOnModificato = [](float a_scale) { TStatoSpiaggia_MessageFactory::SendMessage_SpiaggiaBitmapScaleChanged(a_scale); };
    FView_Colori->FOnColoreSpiaggiaModificatoProc = [](int32_t a_tema) {
        TStatoSpiaggia_MessageFactory::SendMessage_SpiaggiaColorChanged(a_tema);
    };
    // FModello is read when the operator acts, not when the callback is set, so the change goes to
    // the options loaded last.
    FView_FontSize->FOnModificato = [this](Currency a_size) {
        TStatoSpiaggia_Opzioni_Azioni::FontSize(FModello, a_size);
        TStatoSpiaggia_MessageFactory::SendMessage_FontSizeChanged(a_size);
    };
    // toggled also fires on setChecked, so the counter keeps ImpostaModello from saving the values
    // it has just loaded.
    for (QCheckBox* s : {SwitchVibrazione, SwitchOpacizzaOccupati, SwitchMostraSimboloPrenotazione, SwitchArriviEPartenzeDueOPiuGG})
        connect(s, &QCheckBox::toggled, this, [this, s] {
            if (FUIDisableCount == 0) Switch_Cambiato(s);
        });
    Traduci();
}

void TFrame_StatoSpiaggia_Opzioni::Traduci() {
    lblTitolo->setText(Opzioni_Testo(522, u"Opzioni"_s));
    txtSezioneColori->setText(Opzioni_Testo(523, u"Colori"_s));
    txtHeader_DimensioneDelTesto->setText(Opzioni_Testo(2527, u"Dimensione del testo"_s));
    txtVibrazione->setText(Opzioni_Testo(525, u"Vibrazione"_s));
    if (auto* t = findChild<QLabel*>(u"txtSfumaOccupati"_s)) t->setText(Opzioni_Testo(1521, u"Sfuma occupati"_s));
    FView_Colori->Traduci();
    FView_FontSize->Traduci();
}

// Null options are refused before anything changes, so the panel keeps its previous beach and
// options. The counter silences the four switches; the zoom, colour and text size views are filled
// through setters of their own.
void TFrame_StatoSpiaggia_Opzioni::ImpostaModello(const QString& a_beachId, TBeachView_Options_Cfg_Item* a_modello) {
    if (!a_modello) throw Exception(u"Error Message"_s);
    ++FUIDisableCount;
    // The guard lowers the counter on every way out. If a call below threw and left it raised, the
    // switches would stay deaf.
    const auto fine = qScopeGuard([this] { --FUIDisableCount; });
    Traduci();
    FBeachId = a_beachId;
    // Kept as a plain pointer and used by later operator changes, so the options must outlive
    // their use by this panel.
    FModello = a_modello;
    const TStatoSpiaggia_Opzioni_Valori v = TStatoSpiaggia_Opzioni_Valori::Da(*a_modello);
    FView_Zoom->ImpostaBitmapScale(v.Zoom);
    SwitchVibrazione->setChecked(v.Vibrazione);
    FView_Colori->ImpostaColore(v.Colore);
    FView_FontSize->Imposta(v.FontSizeModo, v.FontSize);
    SwitchOpacizzaOccupati->setChecked(v.SfumaOccupati);
    SwitchMostraSimboloPrenotazione->setChecked(v.SimboloPrenotazione);
    SwitchArriviEPartenzeDueOPiuGG->setChecked(v.ArriviEPartenze2oPiuGG);
}

void TFrame_StatoSpiaggia_Opzioni::ImpostaBitmapScale(float a_scale) { FView_Zoom->ImpostaBitmapScale(a_scale); }

// For the first three switches the action's result decides whether the map is redrawn. The fourth
// splits its work between the calling thread and a pool task.
void TFrame_StatoSpiaggia_Opzioni::Switch_Cambiato(QCheckBox* a_switch) {
    using A = TStatoSpiaggia_Opzioni_Azioni;
    const bool on = a_switch->isChecked();
    // This runs inside a Qt slot, and exceptions must not travel through Qt's signal delivery, so
    // they are recorded here.
    try {
        if (a_switch == SwitchVibrazione) {
            if (A::Vibrazione(FBeachId, FModello, on)) Opzioni_Ridisegna();
        } else if (a_switch == SwitchOpacizzaOccupati) {
            if (A::SfumaOccupati(FBeachId, FModello, on)) Opzioni_Ridisegna();
        } else if (a_switch == SwitchMostraSimboloPrenotazione) {
            if (A::SimboloPrenotazione(FBeachId, FModello, on)) Opzioni_Ridisegna();
        } else if (a_switch == SwitchArriviEPartenzeDueOPiuGG) {
            // The map's own options change here, on the main thread that draws them; the file is
            // written on a task, and the redraw comes back through the main thread's queue.
            A::ArriviEPartenze_Imposta(FModello, on);
            // The task gets copies of the beach id and the switch state and does not touch the
            // panel, which may be gone or show another beach by the time the file is written.
            const QString beach = FBeachId;
            QThreadPool::globalInstance()->start([beach, on] {
                // The outer try does not cover the pool thread, so the task needs its own. The
                // message text is extracted inside the catch because the exception object does not
                // live until the queued call runs.
                try {
                    A::ArriviEPartenze_Salva(beach, on);
                } catch (const std::exception& e) {
                    const QString testo = ExceptionMessageText(e);
                    QMetaObject::invokeMethod(qApp, [testo] { TUIExceptionGuard::Registra(u"[Opzioni]"_s, testo); },
                                              Qt::QueuedConnection);
                }
                // Posted after a failed save as well, since the options in memory have already
                // changed and the map has to show them. After a failure the error is queued first
                // and therefore recorded before the redraw.
                QMetaObject::invokeMethod(qApp, [] { Opzioni_Ridisegna(); }, Qt::QueuedConnection);
            });
        }
    } catch (const std::exception& e) {
        TUIExceptionGuard::Registra(u"[Opzioni]"_s, ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Under the drop-down

QWidget* TStatoSpiaggia_MenuADiscesaOpzioni::Contenitore() const { return FContenitore.data(); }

bool TStatoSpiaggia_MenuADiscesaOpzioni::IsVisible() const { return FContenitore && FContenitore->isVisible(); }

// Refuses a request while the entry phase of an earlier one is running. The container and panel
// are built once and reused, so later calls just load the new options, position and raise the
// container.
bool TStatoSpiaggia_MenuADiscesaOpzioni::Mostra(QWidget* a_form, const QString& a_beachId, TBeachView_Options_Cfg_Item* a_modello) {
    if (!a_form || a_beachId.isEmpty() || !a_modello || FAnimazioneInCorso) return false;
    FForm = a_form;
    if (!FContenitore) {
        FContenitore = new QScrollArea(a_form);
        FContenitore->setObjectName(u"crMenuADiscesaOpzioni"_s);
        FContenitore->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FContenitore->setFrameShape(QFrame::NoFrame);
        FContenitore->setStyleSheet(u"#crMenuADiscesaOpzioni{background:white;border:1px solid #BBBBBB;border-radius:4px;}"_s);
        FView = new TFrame_StatoSpiaggia_Opzioni(FContenitore);
        FContenitore->setWidget(FView);
        FContenitore->setWidgetResizable(true);
        FContenitore->hide();
        // Keeps the drop-down in its corner while the form is resized. A hidden one is skipped
        // because Mostra positions it again anyway.
        new TSeRidimensionato(a_form, FContenitore, [this] {
            if (IsVisible()) Posiziona();
        });
    }
    // Filled before Posiziona, whose height depends on the panel's size hint, and before the state
    // changes, so an exception here does not leave FAnimazioneInCorso set and block later calls.
    FView->ImpostaModello(a_beachId, a_modello);
    FAnimazioneInCorso = true;
    FStato = TMenuADiscesaStatoEnum::MenuADiscesaStato_IngressoInCorso;
    Posiziona();
    FContenitore->raise();
    FContenitore->show();
    // Ties the timer to this showing. If Mostra draws 5 and Nascondi then moves the number to 6,
    // the late timer finds 5 != 6 and leaves the state alone; otherwise it would mark a hidden
    // menu as displayed.
    const int32_t gen = ++FGenerazione;
    TTimerOneShot::Start(210, FContenitore, [this, gen] {
        if (gen != FGenerazione) return;
        FAnimazioneInCorso = false;
        FStato = TMenuADiscesaStatoEnum::MenuADiscesaStato_Visualizzato;
    });
    return true;
}

void TStatoSpiaggia_MenuADiscesaOpzioni::Posiziona() {
    if (!FContenitore || !FForm || !FView) return;
    // Anchored to the top-right corner under the top bar, as the drop-down; taller than the form
    // it scrolls.
    const int barra = FContenitore->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room for the vertical scroll bar is reserved in advance, as horizontal scrolling is off, and
    // the 2 covers the one-pixel border on both sides. With a bar of 16 the 290-pixel panel gives
    // 308, and a form 1000 wide puts the left edge at 1000 - 308 - 20 = 672.
    const int w = FView->width() + barra + 2;
    // A hint of 900 in a form 600 high gives min(902, 540) = 540, which from top 50 ends 10 pixels
    // above the form's bottom. A form 150 high would leave 90, so the minimum of 120 applies.
    const int h = std::max(120, std::min(FView->sizeHint().height() + 2, FForm->height() - 60));
    FContenitore->setGeometry(std::max(0, FForm->width() - w - 20), 50, w, h);
}

// The state is reset and pending timers are outdated even when nothing is visible, so a following
// Mostra is accepted at once. The result tells the caller whether a visible menu was really
// closed.
bool TStatoSpiaggia_MenuADiscesaOpzioni::Nascondi() {
    ++FGenerazione;
    FAnimazioneInCorso = false;
    FStato = TMenuADiscesaStatoEnum::MenuADiscesaStato_NonVisualizzato;
    if (!IsVisible()) return false;
    FContenitore->hide();
    return true;
}
