/*
 * Provides two pop-up panels, one for drawing options and one for text options, the colour and
 * size controls used by the second, and the controller that creates, places, shows and hides a
 * panel. The controller's Show makes the panel on first use and then calls its ImpostaModello,
 * which fills the controls with FUIDisableCount raised so that loading does not count as a user's
 * change. A real change is written into the configuration object lent by the caller and announced
 * by a message; the drawing options are also saved under the beach id. The close cross leads
 * through FOnCloseProc back to the controller's Hide. The panels keep the configuration pointer
 * without owning it, so it must stay alive while they can use it.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_OpzioniPopup_Unit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Spiaggia/BeachView_DrawOptionsCfgHelper_Unit.h"
#include "Modelli/Spiaggia/BeachView_OpzioniPannello_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_OpzioniPopup_Unit_detail {

// The text of the table, or the program's own when the table has none.
QString Testo(int a_id, const QString& a_proprio) {
    const QString t = TTraduci::Id(a_id);
    // The condition of the choice is the whole "or", so a text that starts with # counts as
    // missing too: an answer like "#2675" gives the words passed in.
    return t.isEmpty() || t.startsWith(u'#') ? a_proprio : t;
}

// The close cross, drawn: a font's glyph may be missing or sit off centre.
QIcon IconaChiudi() {
    // 36 pixels at a ratio of 2 make 18 logical units, the icon size used in Intestazione. The
    // strokes run from 4 to 14, which leaves 4 on each side and puts the cross in the centre.
    QPixmap pm(QSize(36, 36));
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(4, 14));
    p.end();
    return QIcon(pm);
}

// Returns the title strip and hands its label back through a_label, so the caller can name it or
// change its text later.
QWidget* Intestazione(QWidget* a_parent, const QString& a_titolo, QLabel*& a_label, std::function<void()> a_chiudi) {
    auto* h = new QWidget(a_parent);
    h->setFixedHeight(50);
    auto* l = new QHBoxLayout(h);
    l->setContentsMargins(12, 0, 6, 0);
    a_label = new QLabel(a_titolo, h);
    a_label->setStyleSheet(u"color:white;font-size:16px;font-weight:bold;"_s);
    auto* x = new QToolButton(h);
    x->setObjectName(u"sbtnClose"_s);
    x->setIcon(IconaChiudi());
    x->setIconSize(QSize(18, 18));
    x->setFixedSize(36, 36);
    x->setToolTip(u"Chiudi"_s);
    x->setStyleSheet(u"QToolButton{border:none;}"_s);
    l->addWidget(a_label, 1);
    l->addWidget(x);
    // The callback runs from a timer and not inside the click, so the button has finished handling
    // the click before the panel that holds it is hidden. The strip is passed as the timer's
    // context, and an empty callback is allowed.
    QObject::connect(x, &QToolButton::clicked, h, [h, a_chiudi] {
        TTimerOneShot::Start(60, h, [a_chiudi] {
            if (a_chiudi) a_chiudi();
        });
    });
    return h;
}

QWidget* Sezione(QWidget* a_parent, const QString& a_titolo) {
    auto* t = new QLabel(a_titolo, a_parent);
    t->setAlignment(Qt::AlignCenter);
    t->setStyleSheet(u"color:#FFFFFF;font-size:13px;border-top:1px solid #ECECEC;padding-top:4px;"_s);
    return t;
}

// The rule selects by object name, so it works only for a widget named crPopup, and does not reach
// the widgets inside it. Both panels take that name and add their own rules, if any, after this
// text.
const char* kStilePannello = "#crPopup{background:#A3A3A3;border:1px solid silver;border-radius:4px;}";

}  // namespace Frame_StatoSpiaggia_OpzioniPopup_Unit_detail

using namespace Frame_StatoSpiaggia_OpzioniPopup_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Colours

TFrame_StatoSpiaggia_Opzioni_Colori::TFrame_StatoSpiaggia_Opzioni_Colori(QWidget* a_parent) : QWidget(a_parent) {
    setFixedSize(276, 104);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    // The order is that of the colour values: position 0 is value 1 (light), 1 is value 2 (dark)
    // and 2 is value 3 (sepia). The captions in Traduci follow the same order.
    const char* fondi[3] = {"qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #FFFFFF,stop:1 #ECECEC)",
                            "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #000000,stop:1 #ECECEC)",
                            "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #FFFFFF,stop:1 #E59E00)"};
    for (int i = 0; i < 3; ++i) {
        // A choice: the circle of its colours and its caption below.
        auto* scelta = new QWidget(this);
        scelta->setFixedSize(81, 73);
        auto* v = new QVBoxLayout(scelta);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        auto* b = new QToolButton(scelta);
        b->setFixedSize(41, 49);
        // Kept on the button because Mostra replaces the whole style sheet each time and needs the
        // background again, long after this array is gone.
        b->setProperty("fondo", QString::fromLatin1(fondi[i]));
        auto* t = new QLabel(scelta);
        t->setAlignment(Qt::AlignCenter);
        v->addWidget(b, 0, Qt::AlignHCenter);
        v->addWidget(t);
        l->addWidget(scelta);
        FScelte[i] = b;
        FDidascalie[i] = t;
        connect(b, &QToolButton::clicked, this, [this, i] { Tap(i + 1); });
    }
    Traduci();
    Mostra();
}

void TFrame_StatoSpiaggia_Opzioni_Colori::Traduci() {
    FDidascalie[0]->setText(Testo(526, u"Chiaro"_s));
    FDidascalie[1]->setText(Testo(527, u"Scuro"_s));
    FDidascalie[2]->setText(Testo(528, u"Seppia"_s));
}

void TFrame_StatoSpiaggia_Opzioni_Colori::ImpostaModalitaSfondoScuro() {
    // Changes only the caption colours; the styles are already set by the constructor, hence the
    // new call to Mostra.
    FModalitaSfondoScuro = true;
    Mostra();
}

// Shows a colour without reporting it to FOnColoreSpiaggiaModificatoProc. Values 1 to 3 match a
// choice; with another one, such as 0, none is marked.
void TFrame_StatoSpiaggia_Opzioni_Colori::ImpostaColore(int32_t a_valore) {
    ++FUIDisableCount;
    FColore = a_valore;
    Mostra();
    --FUIDisableCount;
}

// State and styles are changed before the callback, so the owner finds the control already up to
// date. A tap on the colour already chosen is reported again.
void TFrame_StatoSpiaggia_Opzioni_Colori::Tap(int32_t a_valore) {
    if (FUIDisableCount != 0 || !isEnabled()) return;
    FColore = a_valore;
    Mostra();
    if (FOnColoreSpiaggiaModificatoProc) FOnColoreSpiaggiaModificatoProc(a_valore);
}

// Redoes all three choices each time, so the former one loses its mark without being remembered.
// With FColore at 2, the second circle gets the 3 px blue border and a bold caption, and the other
// two get 1 px grey and normal weight.
void TFrame_StatoSpiaggia_Opzioni_Colori::Mostra() {
    for (int i = 0; i < 3; ++i) {
        const bool scelto = FColore == i + 1;
        const QString testo = scelto ? (FModalitaSfondoScuro ? u"#FFFFFF"_s : u"#1E90FF"_s)
                                     : (FModalitaSfondoScuro ? u"#1A1A1A"_s : u"#444444"_s);
        FScelte[i]->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:%2px solid %3;border-radius:20px;}")
                                      .arg(FScelte[i]->property("fondo").toString())
                                      .arg(scelto ? 3 : 1)
                                      .arg(scelto ? u"#1E90FF"_s : u"#D3D3D3"_s));
        FDidascalie[i]->setStyleSheet(
            QStringLiteral("color:%1;font-weight:%2;font-size:13px;").arg(testo, scelto ? u"bold"_s : u"normal"_s));
    }
}

// ---------------------------------------------------------------------------------------------
// Text size

TFrame_StatoSpiaggia_Opzioni_FontSize::TFrame_StatoSpiaggia_Opzioni_FontSize(QWidget* a_parent) : QWidget(a_parent) {
    setFixedSize(260, 104);
    // Held up during the building, so no slider movement made here can reach Set.
    ++FUIDisableCount;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 4, 12, 4);
    auto* riga = new QHBoxLayout();
    btnZoomMeno = new QToolButton(this);
    btnZoomMeno->setObjectName(u"btnZoomMeno"_s);
    btnZoomMeno->setText(u"-"_s);
    btnZoomMeno->setFixedSize(41, 32);
    btnZoomPiu = new QToolButton(this);
    btnZoomPiu->setObjectName(u"btnZoomPiu"_s);
    btnZoomPiu->setText(u"+"_s);
    btnZoomPiu->setFixedSize(41, 32);
    trackBarScale = new QSlider(Qt::Horizontal, this);
    // The slider counts whole percents, and its ends match the limits 0.5 and 2.5 that Set
    // enforces; the two pairs must change together.
    trackBarScale->setRange(50, 250);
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
    imgZoom100->setFixedSize(41, 33);
    sotto->addWidget(txtZoom, 1);
    sotto->addWidget(imgZoom100);
    v->addLayout(sotto);
    connect(btnZoomMeno, &QToolButton::clicked, this, [this] { btnZoomMenoClick(); });
    connect(btnZoomPiu, &QToolButton::clicked, this, [this] { btnZoomPiuClick(); });
    connect(imgZoom100, &QToolButton::clicked, this, [this] { imgZoom100Click(); });
    connect(trackBarScale, &QSlider::valueChanged, this, [this](int a_v) {
        // A Currency holds ten-thousandths, so one percent is 100 raw units: position 130 gives
        // 13000, which is 1.3.
        if (FUIDisableCount == 0) Set(Currency::FromRaw(int64_t(a_v) * 100), true);
    });
    --FUIDisableCount;
}

void TFrame_StatoSpiaggia_Opzioni_FontSize::ImpostaModalitaSfondoScuro() {
    // Set reads this to choose the colour of the percentage, which therefore changes at the next
    // Set and not here.
    FSfondoScuro = true;
    // On the grey pop-up light text on the buttons' light face is hardly seen: dark text on
    // white, greyed when the size is at its end.
    for (QToolButton* b : {btnZoomMeno, btnZoomPiu})
        b->setStyleSheet(u"QToolButton{background:#FFFFFF;color:#0A5AA8;border:1px solid #6E6E6E;border-radius:6px;"
                         u"font-size:22px;font-weight:bold;}"
                         u"QToolButton:pressed{background:#D6E9FF;}"
                         u"QToolButton:disabled{background:#E4E4E4;color:#9C9C9C;border-color:#9C9C9C;}"_s);
    imgZoom100->setStyleSheet(u"QToolButton{background:#FFFFFF;color:#A34700;border:1px solid #6E6E6E;border-radius:6px;"
                              u"font-weight:bold;}"_s);
}

// Inside this class the name hides the free function Testo that looks up a text by id.
QString TFrame_StatoSpiaggia_Opzioni_FontSize::Testo() const { return txtZoom->text(); }

void TFrame_StatoSpiaggia_Opzioni_FontSize::Imposta(TFontSizeMode_Enum, Currency a_size) {
    // Only a size below the smallest offered (0: not set) reads as 100 %.
    if (a_size < Currency::FromRaw(5000)) a_size = Currency(1);
    // Reports nothing, since the value comes from the program. A size that is too large is not
    // caught above but is cut to 2.5 by Set.
    Set(a_size, false);
}

// The single way in for a new size, from the slider, the buttons or the model. The text, its
// colour and the 100% button are refreshed even when the size is the same; the rest is done only
// for a new one.
void TFrame_StatoSpiaggia_Opzioni_FontSize::Set(Currency a_valore, bool a_report) {
    const Currency minimo = Currency::FromRaw(5000), massimo = Currency::FromRaw(25000);
    // Out of range values are moved to the nearer limit and not refused: 3 becomes 2.5.
    if (a_valore < minimo) a_valore = minimo;
    if (a_valore > massimo) a_valore = massimo;
    // Rounded and not cut, because a product of doubles can fall just short: 1.15 * 100 gives
    // 114.999..., which a plain cast would turn into 114.
    const int perc = int(std::lround(a_valore.ToDouble() * 100));
    txtZoom->setText(a_valore == Currency(1) ? u"100%"_s : Format(u"%d%%"_s, {perc}));
    if (FSfondoScuro) txtZoom->setStyleSheet(a_valore == Currency(1) ? u"color:#0A4F9E;"_s : u"color:#7A3300;"_s);
    else txtZoom->setStyleSheet(a_valore == Currency(1) ? u"color:#1E90FF;"_s : u"color:#FFA500;"_s);
    imgZoom100->setVisible(a_valore != Currency(1));
    // An unchanged size stops here, so it is not reported a second time.
    if (a_valore == FBitmapScale) return;
    FBitmapScale = a_valore;
    btnZoomMeno->setEnabled(a_valore > minimo);
    btnZoomPiu->setEnabled(a_valore < massimo);
    // Moving the slider fires valueChanged, which would call Set again with whole percents. For
    // 1.234 the slider goes to 123, and without the counter 1.23 would replace the exact size and
    // be reported.
    ++FUIDisableCount;
    trackBarScale->setValue(perc);
    --FUIDisableCount;
    if (a_report && FOnModificato) FOnModificato(a_valore);
}

namespace Frame_StatoSpiaggia_OpzioniPopup_Unit_detail {
// One decimal: (s × 10) to the nearest whole number, divided by 10.
Currency UnDecimale(double a_s) { return Currency::FromRaw(int64_t(std::nearbyint(a_s * 10)) * 1000); }
}  // namespace Frame_StatoSpiaggia_OpzioniPopup_Unit_detail

// Steps land on whole tenths: from 1.23, taking 0.1 away gives 1.13, and UnDecimale makes it 1.1.
// Near the bottom Set corrects the result: 0.53 leads to 0.4, which is raised to 0.5.
void TFrame_StatoSpiaggia_Opzioni_FontSize::btnZoomMenoClick() {
    if (FUIDisableCount != 0 || !btnZoomMeno->isEnabled()) return;
    const double s = FBitmapScale.ToDouble() - 0.1;
    if (s > 0) Set(UnDecimale(s), true);
}

void TFrame_StatoSpiaggia_Opzioni_FontSize::btnZoomPiuClick() {
    if (FUIDisableCount != 0 || !btnZoomPiu->isEnabled()) return;
    // The upper end works alike: 2.48 leads to 2.6, and Set brings it back to 2.5.
    Set(UnDecimale(FBitmapScale.ToDouble() + 0.1), true);
}

void TFrame_StatoSpiaggia_Opzioni_FontSize::imgZoom100Click() {
    // Imposta never reports, so the callback is called here by hand.
    Imposta(TFontSizeMode_Enum::fsm_NonUsato, Currency(1));
    if (FOnModificato) FOnModificato(Currency(1));
}

// ---------------------------------------------------------------------------------------------
// Drawing options

TFrame_Calvexa_DrawOptions::TFrame_Calvexa_DrawOptions(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"crPopup"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kStilePannello) + u"QCheckBox{color:white;font-size:14px;min-height:48px;}"_s);
    resize(395, 395);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 12);
    QLabel* titolo = nullptr;
    // The lambda looks at FOnCloseProc only when the cross is used, so the controller can set it
    // after the panel is built.
    v->addWidget(Intestazione(this, QString(), titolo, [this] {
        if (FOnCloseProc) FOnCloseProc();
    }));
    // Traduci finds the title by this name, so it must be given before the call at the end of the
    // constructor.
    titolo->setObjectName(u"txtOpzioniDiVisualizzazione"_s);
    for (int i = 0; i < 5; ++i) {
        FSwitch[i] = new QCheckBox(this);
        // Puts the box on the right of its text.
        FSwitch[i]->setLayoutDirection(Qt::RightToLeft);
        v->addWidget(FSwitch[i]);
        connect(FSwitch[i], &QCheckBox::toggled, this, [this, i] {
            // The counter is tested while the signal is being handled. Inside the timer it would
            // be too late: ImpostaModello has by then brought it back to 0, and loading a model
            // would save its own values.
            if (FUIDisableCount != 0) return;
            TTimerOneShot::Start(60, this, [this, i] { Cambiato(i); });
        });
    }
    v->addStretch(1);
    Traduci();
}

TFrame_Calvexa_DrawOptions::~TFrame_Calvexa_DrawOptions() { FOnCloseProc = nullptr; }

void TFrame_Calvexa_DrawOptions::Traduci() {
    if (auto* t = findChild<QLabel*>(u"txtOpzioniDiVisualizzazione"_s)) t->setText(Testo(2675, u"Opzioni di visualizzazione"_s));
    // The row number is the only link between a switch and its option: this order, the one of
    // valori in ImpostaModello and the cases of Cambiato must stay the same.
    FSwitch[0]->setText(Testo(2676, u"Alta qualità"_s));
    FSwitch[1]->setText(Testo(2677, u"Aumenta dimensione di ciascun elemento"_s));
    FSwitch[2]->setText(Testo(1521, u"Sfuma occupati"_s));
    FSwitch[3]->setText(Testo(2871, u"Barra giorni liberi/occupati"_s));
    FSwitch[4]->setText(Testo(2872, u"Evidenzia stagionali e lunga durata"_s));
}

// A null model leaves the five switches off and disabled. A null beach gives an empty id, which
// keeps Cambiato from copying the options into the shared state's call.
void TFrame_Calvexa_DrawOptions::ImpostaModello(const TSpiaggia* a_spiaggia, TBeachView_Options_Cfg_Item* a_modello) {
    ++FUIDisableCount;
    Traduci();
    FBeachId = a_spiaggia ? a_spiaggia->Id : QString();
    FModello = a_modello;
    const bool valori[5] = {a_modello && a_modello->FAltaQualita, a_modello && a_modello->FAumentaDimensioneElementi,
                            a_modello && a_modello->FSfumaOccupati, a_modello && a_modello->FCella_MostraBarraGiorniLiberi,
                            a_modello && a_modello->FCella_EvidenziaStagionali};
    for (int i = 0; i < 5; ++i) {
        FSwitch[i]->setEnabled(a_modello != nullptr);
        FSwitch[i]->setChecked(valori[i]);
    }
    --FUIDisableCount;
}

void TFrame_Calvexa_DrawOptions::Cambiato(int a_riga) {
    using H = TBeachView_SharedState_DrawOptionsCfgHelper;
    // Reads the switch as it stands when the timer fires, not as it was at the signal; after two
    // quick taps both calls see the final state.
    const bool on = FSwitch[a_riga]->isChecked();
    try {
        switch (a_riga) {
            case 0:
                H::Save_Boolean(FBeachId, TBeachDrawOption::bdo_AltaQualita, on);
                if (FModello) FModello->FAltaQualita = on;
                break;
            case 1:
                H::Save_Boolean(FBeachId, TBeachDrawOption::bdo_AumentaDimensioneCelle, on);
                if (FModello) FModello->FAumentaDimensioneElementi = on;
                break;
            case 2: {
                // 3000 raw units are an opacity of 0.3 for the occupied spots; switched off, they
                // return to full opacity, 1. Flag and opacity are written together so that they
                // cannot disagree.
                const Currency opacita = on ? Currency::FromRaw(3000) : Currency(1);
                if (FModello) {
                    FModello->FCella_Occupata_NonSelezionata_Opacity = opacita;
                    FModello->FSfumaOccupati = on;
                }
                H::Save_SfumaOccupati(FBeachId, on, opacita);
                break;
            }
            case 3:
                if (FModello) FModello->FCella_MostraBarraGiorniLiberi = on;
                H::Save_Boolean(FBeachId, TBeachDrawOption::bdo_MostraBarraGiorniLiberiOccupatiInCiascunaCella, on);
                break;
            case 4:
                if (FModello) FModello->FCella_EvidenziaStagionali = on;
                H::Save_Boolean(FBeachId, TBeachDrawOption::bdo_EvidenziaStagionaliELungaDurata, on);
                break;
            default: break;
        }
        // Reached only if the save did not raise; it needs both the id and the model.
        if (!FBeachId.isEmpty() && FModello) TBeachView_SharedState::Instance()->DrawOptions_CopyIn(FBeachId, FModello);
    } catch (const std::exception& e) {
        // The exception ends here with an entry of its text, and does not reach the timer that
        // called this method.
        TUIExceptionGuard::Registra(u"[DrawOptions]"_s, ExceptionMessageText(e));
    }
    // Stands outside the try block, so the redraw is asked for even after a failed save.
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kRidisegna);
}

// ---------------------------------------------------------------------------------------------
// Text options

TFrame_Calvexa_FontOptions::TFrame_Calvexa_FontOptions(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"crPopup"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kStilePannello));
    resize(364, 420);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 12);
    QLabel* titolo = nullptr;
    v->addWidget(Intestazione(this, u"Opzioni testo"_s, titolo, [this] {
        if (FOnCloseProc) FOnCloseProc();
    }));
    v->addWidget(Sezione(this, Testo(523, u"Colori"_s)));
    FView_Colori = new TFrame_StatoSpiaggia_Opzioni_Colori(this);
    // Chosen before any model is loaded, so the first size set by ImpostaModello already has the
    // colours meant for the grey panel.
    FView_Colori->ImpostaModalitaSfondoScuro();
    v->addWidget(FView_Colori, 0, Qt::AlignHCenter);
    v->addWidget(Sezione(this, Testo(2527, u"Dimensione del testo"_s)));
    FView_FontSize = new TFrame_StatoSpiaggia_Opzioni_FontSize(this);
    FView_FontSize->ImpostaModalitaSfondoScuro();
    v->addWidget(FView_FontSize, 0, Qt::AlignHCenter);
    v->addStretch(1);
    // The model takes the colour at once, while the message follows from a timer. The message
    // carries its own copy of the value, so it does not depend on the model still being there.
    // Nothing happens without a beach id.
    FView_Colori->FOnColoreSpiaggiaModificatoProc = [this](int32_t a_tema) {
        if (FUIDisableCount != 0 || FBeachId.isEmpty()) return;
        if (FModello) FModello->FColori = a_tema;
        TTimerOneShot::Start(40, this, [a_tema] {
            TStatoSpiaggia_MessageFactory::SendMessage_SpiaggiaColorChanged(a_tema);
        });
    };
    // Follows the same path as the colour, with the change of the model left to the action class.
    // A slider being dragged comes here for each new percent.
    FView_FontSize->FOnModificato = [this](Currency a_size) {
        if (FUIDisableCount != 0 || FBeachId.isEmpty()) return;
        TStatoSpiaggia_Opzioni_Azioni::FontSize(FModello, a_size);
        TTimerOneShot::Start(40, this, [a_size] {
            TStatoSpiaggia_MessageFactory::SendMessage_FontSizeChanged(a_size);
        });
    };
}

TFrame_Calvexa_FontOptions::~TFrame_Calvexa_FontOptions() { FOnCloseProc = nullptr; }

void TFrame_Calvexa_FontOptions::ImpostaModello(const TSpiaggia* a_spiaggia, TBeachView_Options_Cfg_Item* a_modello) {
    ++FUIDisableCount;
    FBeachId = a_spiaggia ? a_spiaggia->Id : QString();
    FModello = a_modello;
    // Without a model the two controls are greyed and keep showing their last values.
    FView_Colori->setEnabled(a_modello != nullptr);
    FView_FontSize->setEnabled(a_modello != nullptr);
    if (a_modello) {
        FView_Colori->ImpostaColore(a_modello->FColori);
        // A stored size of 0 is shown as 100%, by the rule in Imposta.
        FView_FontSize->Imposta(a_modello->FTestoInBasso_FontSize_Modo, a_modello->FTestoInBasso_FontSize);
    }
    --FUIDisableCount;
}

// ---------------------------------------------------------------------------------------------
// Pop-up controllers

template <class TView, int kAltezzaMassima>
void TOptions_PopupController<TView, kAltezzaMassima>::SetParentForm(QWidget* a_form) {
    // A null form raises, and the form set earlier stays in place.
    if (!a_form) throw Exception(u"Error Message"_s);
    FForm = a_form;
}

template <class TView, int kAltezzaMassima>
bool TOptions_PopupController<TView, kAltezzaMassima>::OpaqueScreenClicked() {
    // The result tells the caller whether the click closed a pop-up: false means none was open and
    // nothing was done.
    if (!IsVisible()) return false;
    Hide();
    return true;
}

template <class TView, int kAltezzaMassima>
bool TOptions_PopupController<TView, kAltezzaMassima>::Show(QWidget* a_anchor, const TSpiaggia* a_spiaggia,
                                                           TBeachView_Options_Cfg_Item* a_modello) {
    // On false nothing has been created, shown or sent.
    if (!a_spiaggia || !a_modello || !FForm) return false;
    if (!FView) {
        // Made at the first Show and reused afterwards. The form is its Qt parent and deletes it.
        // The close callback captures the controller, which must therefore be alive whenever the
        // cross can be used.
        FView = new TView(FForm);
        FView->hide();
        FView->FOnCloseProc = [this] { Hide(); };
    }
    // Sent before raise(), so whatever the receivers bring to the front during the call ends up
    // below the panel.
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuIdViste::kOpaqueScreen_Mostra);
    if (a_anchor) {
        int h = FView->height();
        // The height is the screen's usable height, but at most kAltezzaMassima: with a limit of
        // 390, a usable height of 1040 gives 390 and one of 360 gives 360. If there is no screen
        // the present height stays.
        if (const QScreen* s = QGuiApplication::primaryScreen()) h = std::min(s->availableGeometry().height(), kAltezzaMassima);
        FView->resize(FView->width(), h);
        // mapTo requires the form to be an ancestor of the anchor.
        const QPoint a = a_anchor->mapTo(FForm, QPoint(0, 0));
        // Centres the panel over the anchor without passing the left edge. For a panel 395 wide
        // and an anchor 40 wide, x = 300 gives 300 + 20 - 197 = 123, while x = 100 would give -77
        // and becomes 0.
        const int left = std::max(0, a.x() + a_anchor->width() / 2 - FView->width() / 2);
        // The panel stands above the anchor with a gap of 10: an anchor at 700 and a height of 390
        // give 300.
        const int top = a.y() - FView->height() - 10;
        FView->move(left, top);
    } else {
        // With no anchor the panel covers the whole form.
        FView->setGeometry(FForm->rect());
    }
    FView->raise();
    FView->show();
    FView->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Done at each Show and not only at creation, so the controls reflect the beach and the
    // options of this moment.
    FView->ImpostaModello(a_spiaggia, a_modello);
    return true;
}

template <class TView, int kAltezzaMassima>
void TOptions_PopupController<TView, kAltezzaMassima>::Hide() {
    // The panel is only hidden and stays ready for the next Show. The message below goes out even
    // if no panel was ever made.
    if (FView) {
        FView->hide();
        FView->lower();
    }
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuIdViste::kOpaqueScreen_Nascondi);
}

// The template's bodies are in this source file, so the pairs used elsewhere must be instantiated
// here or the program will not link. The number is the greatest height that Show allows.
template class TOptions_PopupController<TFrame_Calvexa_DrawOptions, 390>;
template class TOptions_PopupController<TFrame_Calvexa_FontOptions, 422>;
