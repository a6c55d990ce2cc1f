/*
 * Builds two callouts as children of the window, the drop-down menu and the guided tour, and moves
 * them between a parked, hidden state and a place over the cover. Crea must run first, because the
 * other methods work on the widgets it makes. A menu choice travels from the entry's action to the
 * window as an entry number. The tour pulls one step at a time from its factory, lays the callout
 * out for it and ends when no valid step comes back or the last button is pressed. Only that
 * button and a confirmed early end record the tour as done.
 */
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Topologia/SpiaggiaCfg_Feb2017_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Kit/TCalloutRettangolo_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_Sovrapposizioni_Unit_detail {

// Serves both as each button's fixed height and in the menu's total height, so the two stay in
// step: nine entries give 36 + 25 + 9 * 44 = 457.
constexpr int kAltezzaVoce = 44;
// The menu is placed 245 from the window's right edge, so a width of 225 leaves a gap of 20 beside
// it.
constexpr int kMenuLarghezza = 225;
// Around the entries: the tab above them and the room below (413 high with eight entries).
constexpr int kMenuMargineAlto = 36, kMenuMargineBasso = 25;

// Widgets may be touched only on the thread of the application object, so a call from another
// thread throws before it changes anything.
void RichiedeMainThread(const char* a_where) {
    if (QThread::currentThread() != qApp->thread())
        throw Exception(u"Not UI Thread. "_s + QString::fromLatin1(a_where));
}

// Calls back on every event of one type of the object it watches.
class TFiltroEvento : public QObject {
public:
    // The watched object becomes the parent, so the filter is destroyed with it and nobody has to
    // keep or delete the pointer.
    TFiltroEvento(QObject* a_o, QEvent::Type a_tipo, std::function<void()> a_fn) : QObject(a_o), FTipo(a_tipo), FFn(std::move(a_fn)) {
        a_o->installEventFilter(this);
    }
    // Returning false lets the event go on to the watched object, which handles it after the
    // callback has run.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == FTipo) FFn();
        return false;
    }

private:
    QEvent::Type FTipo;
    std::function<void()> FFn;
};

}  // namespace StatoSpiaggia_Sovrapposizioni_Unit_detail

using StatoSpiaggia_Sovrapposizioni_Unit_detail::kAltezzaVoce;
using StatoSpiaggia_Sovrapposizioni_Unit_detail::kMenuLarghezza;
using StatoSpiaggia_Sovrapposizioni_Unit_detail::kMenuMargineAlto;
using StatoSpiaggia_Sovrapposizioni_Unit_detail::kMenuMargineBasso;
using TL = TStatoSpiaggia_VistaLaterale_Tipo;

// Makes no widget, Crea does that. The window interface is held by reference and must outlive this
// object.
TStatoSpiaggia_Sovrapposizioni::TStatoSpiaggia_Sovrapposizioni(IStatoSpiaggia_Sovrapposizioni_Finestra& a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra), FDip(std::move(a_dip)) {}

// The callouts belong to the window as its children; of the tour, only the factory is freed here.
TStatoSpiaggia_Sovrapposizioni::~TStatoSpiaggia_Sovrapposizioni() = default;

// ---------------------------------------------------------------------------------------------
// Creation and release

void TStatoSpiaggia_Sovrapposizioni::Crea() {
    QWidget* w = FFinestra.Finestra();

    // The drop-down menu: grey at the bottom to white at the top, its tab towards the menu button.
    crMenuADiscesa = new TCalloutRettangolo(w);
    crMenuADiscesa->setObjectName(u"crMenuADiscesa"_s);
    crMenuADiscesa->ImpostaRiempimento(Qt::white, QColor::fromRgba(0xFFDDDDDD));
    crMenuADiscesa->ImpostaCallout(TCalloutRettangolo::TLato::Alto, 23, 11, 170);
    crMenuADiscesa->setStyleSheet(
        u"QToolButton{border:none;background:transparent;font-size:15px;color:#1E90FF;text-align:left;padding-left:16px;}"
        u"QToolButton:hover{background:rgba(30,144,255,30);}"
        u"QToolButton:disabled{color:#A0A0A0;}"_s);
    // The layout stays empty until MenuADiscesa_Prepara adds the entries.
    auto* l = new QVBoxLayout(crMenuADiscesa);
    l->setContentsMargins(4, kMenuMargineAlto, 4, kMenuMargineBasso);
    l->setSpacing(0);
    // Starts the menu in the same parked state that every later closing leaves it in.
    MenuADiscesa_Nascondi();

    // The tour's callout: white, its text and one button.
    crIstruzioniIniziali_Data = new TCalloutRettangolo(w);
    crIstruzioniIniziali_Data->setObjectName(u"crIstruzioniIniziali_Data"_s);
    crIstruzioniIniziali_Data->ImpostaRiempimento(Qt::white, Qt::white);
    auto* lt = new QVBoxLayout(crIstruzioniIniziali_Data);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->setSpacing(0);
    txtIstruzioniIniziali_Data_Testo = new QLabel(crIstruzioniIniziali_Data);
    txtIstruzioniIniziali_Data_Testo->setObjectName(u"txtIstruzioniIniziali_Data_Testo"_s);
    txtIstruzioniIniziali_Data_Testo->setWordWrap(true);
    txtIstruzioniIniziali_Data_Testo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtIstruzioniIniziali_Data_Testo->setStyleSheet(u"QLabel{font-size:16px;color:#222222;background:transparent;}"_s);
    txtIstruzioniIniziali_Data_Testo->setCursor(Qt::PointingHandCursor);
    // Kept in a member, like the button's layout below, because each step may move its margins to
    // make room for the tip.
    FIstruzioni_LayoutTesto = new QVBoxLayout();
    FIstruzioni_LayoutTesto->setContentsMargins(12, 36, 12, 24);
    FIstruzioni_LayoutTesto->addWidget(txtIstruzioniIniziali_Data_Testo);
    // The stretch gives the spare height to the text, so the button row stays at the bottom at its
    // own height.
    lt->addLayout(FIstruzioni_LayoutTesto, 1);
    FIstruzioni_LayoutPulsante = new QHBoxLayout();
    FIstruzioni_LayoutPulsante->setContentsMargins(12, 12, 12, 12);
    sbtnIstruzioniIniziali_Data_NonMostrarePiu = new QPushButton(u"Successivo"_s, crIstruzioniIniziali_Data);
    sbtnIstruzioniIniziali_Data_NonMostrarePiu->setObjectName(u"sbtnIstruzioniIniziali_Data_NonMostrarePiu"_s);
    sbtnIstruzioniIniziali_Data_NonMostrarePiu->setFixedHeight(44);
    sbtnIstruzioniIniziali_Data_NonMostrarePiu->setStyleSheet(
        u"QPushButton{background:#1E90FF;color:white;border:none;border-radius:4px;font-size:16px;}"
        u"QPushButton:focus{background:#1478D8;}"_s);
    FIstruzioni_LayoutPulsante->addWidget(sbtnIstruzioniIniziali_Data_NonMostrarePiu);
    lt->addLayout(FIstruzioni_LayoutPulsante);
    // A QLabel has no clicked signal, so the release of the mouse on it is caught by a filter.
    new StatoSpiaggia_Sovrapposizioni_Unit_detail::TFiltroEvento(txtIstruzioniIniziali_Data_Testo, QEvent::MouseButtonRelease, [this] { txtIstruzioniIniziali_Data_TestoClick(); });
    QObject::connect(sbtnIstruzioniIniziali_Data_NonMostrarePiu, &QPushButton::clicked, w,
            [this] { sbtnIstruzioniIniziali_Data_NonMostrarePiuClick(); });
    crIstruzioniIniziali_Data->OmbraAttiva(false);
    crIstruzioniIniziali_Data->setGeometry(-2, -2, 1, 1);
    crIstruzioniIniziali_Data->hide();

    // The menu stays anchored to the top-right corner.
    new StatoSpiaggia_Sovrapposizioni_Unit_detail::TFiltroEvento(w, QEvent::Resize, [this, w] {
        // A hidden menu is left parked. The offsets 245 and 50 are those of MenuADiscesa_Mostra
        // and must change with them; the window already has its new width when the resize event
        // arrives.
        if (MenuADiscesa_Visibile()) crMenuADiscesa->move(w->width() - 245, 50);
    });
}

void TStatoSpiaggia_Sovrapposizioni::PrimaDiChiamareFree() {
    // The factory's size callback holds the window's raw pointer, so it is dropped while the
    // window still exists.
    IstruzioniTour_Factory.reset();
}

// ---------------------------------------------------------------------------------------------
// Drop-down menu

void TStatoSpiaggia_Sovrapposizioni::MenuADiscesa_Prepara() {
    // Can be called again at any time: buttons are made once, while their enabled state is worked
    // out anew. The cast relies on Crea having installed a QVBoxLayout.
    auto* l = static_cast<QVBoxLayout*>(crMenuADiscesa->layout());
    // The position in this list is the entry number given to MenuADiscesa_Esegui and must agree
    // with the table of existing views below: 0 is "Cerca", 8 is "Opzioni".
    const QString voci[kVociMenu] = {u"Cerca"_s,   u"Statistiche"_s,     u"Situazione"_s,          u"Tableau"_s,
                                     u"Elenchi"_s, u"Tour istruzioni"_s, u"Stampa griglia arredi"_s, u"Stampa disegno spiaggia"_s,
                                     u"Opzioni"_s};
    for (int i = 0; i < kVociMenu; ++i) {
        // An entry already built is kept, so opening the menu again adds no second row.
        if (FMenuPulsanti[i]) continue;
        auto* a = new QAction(voci[i], crMenuADiscesa);
        crMenuADiscesa->addAction(a);
        auto* b = new QToolButton(crMenuADiscesa);
        // The button takes its text and enabled state from the action, which is why enabling below
        // is done on the action alone.
        b->setDefaultAction(a);
        b->setObjectName(u"sbtnMenuADiscesa_%1"_s.arg(i));
        b->setFixedHeight(kAltezzaVoce);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        FMenuPulsanti[i] = b;
        l->addWidget(b);
        // The options panel opens at once over the cover; the commands wait as every button does.
        if (i == 8) QObject::connect(a, &QAction::triggered, FFinestra.Finestra(), [this, i] { FFinestra.MenuADiscesa_Esegui(i); });
        else
            QObject::connect(a, &QAction::triggered, FFinestra.Finestra(),
                             [this, b, i] { ButtonClick(b, [this, i] { FFinestra.MenuADiscesa_Esegui(i); }); });
    }
    // Each entry waits for its view; the beach drawing's print goes through the lists command.
    const bool esiste[kVociMenu] = {FFinestra.Vista_Esiste(TL::Cerca), FFinestra.Vista_Esiste(TL::Statistiche), FFinestra.Vista_Esiste(TL::VisioneComplessiva),
                                    FFinestra.Vista_Esiste(TL::Tableau), FFinestra.Vista_Esiste(TL::ElencoClienti), true, true,
                                    FFinestra.Vista_Esiste(TL::ElencoClienti), true};
    // Entries 5, 6 and 8 are always enabled. Entries 4 and 7 depend on the same view, so they are
    // enabled or greyed together.
    for (int i = 0; i < kVociMenu; ++i) FMenuPulsanti[i]->defaultAction()->setEnabled(esiste[i]);
}

void TStatoSpiaggia_Sovrapposizioni::MenuADiscesa_Mostra() {
    StatoSpiaggia_Sovrapposizioni_Unit_detail::RichiedeMainThread("MenuADiscesa_Mostra");
    // The cover comes first and the menu is raised afterwards, so that the menu ends up above it.
    FFinestra.OpaqueScreen_AnimaIngresso();
    MenuADiscesa_Prepara();
    int voci = 0;
    // The menu is normally still closed here, when isVisible would be false for every entry;
    // isHidden singles out those hidden on their own, which take no room in the layout.
    for (QToolButton* b : FMenuPulsanti)
        if (!b->isHidden()) ++voci;
    // In a window 1280 wide the menu starts at x 1035 and ends at 1260.
    crMenuADiscesa->setGeometry(FFinestra.Finestra()->width() - 245, 50, kMenuLarghezza, kMenuMargineAlto + kMenuMargineBasso + voci * kAltezzaVoce);
    crMenuADiscesa->OmbraAttiva(true);
    crMenuADiscesa->raise();
    crMenuADiscesa->show();
    crMenuADiscesa->update();
}

// Parks the menu as one unit outside the corner, beneath its siblings. The cover is not touched,
// so whoever closes the menu also has to deal with the cover.
void TStatoSpiaggia_Sovrapposizioni::MenuADiscesa_Nascondi() {
    crMenuADiscesa->OmbraAttiva(false);
    crMenuADiscesa->hide();
    crMenuADiscesa->lower();
    crMenuADiscesa->setGeometry(-2, -2, 1, 1);
}

// The null test makes the question valid even before Crea.
bool TStatoSpiaggia_Sovrapposizioni::MenuADiscesa_Visibile() const { return crMenuADiscesa && crMenuADiscesa->isVisible(); }

QWidget* TStatoSpiaggia_Sovrapposizioni::MenuADiscesa() const { return crMenuADiscesa; }

QToolButton* TStatoSpiaggia_Sovrapposizioni::MenuADiscesa_Pulsante(int32_t a_voce) const {
    // Null for a number outside 0 to 8, and also for a valid one until MenuADiscesa_Prepara has
    // built the buttons.
    return a_voce >= 0 && a_voce < kVociMenu ? FMenuPulsanti[a_voce] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Guided tour

bool TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_DaMostrare() const {
    // Read again at each call, so a tour just recorded as done counts at once. Without a
    // configuration the tour is due.
    const std::unique_ptr<TSpiaggiaCfg_Feb2017> cfg = TSpiaggiaCfg_Feb2017_Repository::Read_or_Default();
    return !cfg || !cfg->FSpiaggia_IstruzioniInizialiVisualizzate;
}

void TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_DopoPrimaLettura() {
    try {
        // A tour still open is closed first, so one that is due starts over from its first step.
        if (IstruzioniIniziali_Visibile()) IstruzioniIniziali_Nascondi();
        // The option is tested first, so the configuration is not read when the tour is switched
        // off.
        if (FDip.IstruzioniIniziali_AllaPrimaLettura && IstruzioniIniziali_DaMostrare()) IstruzioniIniziali_Avvia();
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] Tour ERROR "_s + ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_Avvia() {
    // An existing factory is rewound instead of replaced. A new one gets a callback for the
    // window's size, so it can ask for the current size instead of keeping an old one.
    if (IstruzioniTour_Factory) IstruzioniTour_Factory->Clear();
    else
        IstruzioniTour_Factory = std::make_unique<TIstruzioniTour_DatiPerPasso_Factory_Spiaggia>(
            [w = FFinestra.Finestra()] { return QSizeF(w->contentsRect().size()); });
    IstruzioniTour_HaSuccessivo = false;
    TTimerOneShot::Start(120, FFinestra.Finestra(), [this] {
        // The timer runs this after the caller has returned, out of reach of the caller's own try
        // block, so errors must be caught here.
        try {
            IstruzioniIniziali_MostraPassoSuccessivo();
        } catch (const std::exception& e) {
            FFinestra.Log(u"[BeachView] Tour ERROR "_s + ExceptionMessageText(e));
        }
    });
}

void TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_MostraPassoSuccessivo() {
    StatoSpiaggia_Sovrapposizioni_Unit_detail::RichiedeMainThread("IstruzioniIniziali_MostraPassoSuccessivo");
    TIstruzioniTour_DatiPerPasso d;
    // With no factory the step keeps its default values.
    if (IstruzioniTour_Factory) d = IstruzioniTour_Factory->GetDatiPerPassoSuccessivo();
    // Running out of steps closes the tour without recording it as done.
    if (!d.PassoValido) {
        IstruzioniIniziali_Nascondi();
        return;
    }
    FPasso = d;
    IstruzioniTour_HaSuccessivo = d.HaSuccessivo;
    sbtnIstruzioniIniziali_Data_NonMostrarePiu->setText(d.HaSuccessivo ? u"Successivo"_s : u"Fine"_s);
    txtIstruzioniIniziali_Data_Testo->setText(d.Testo);
    const double scala = FFinestra.Finestra()->devicePixelRatioF();
    // Positions and sizes are computed as fractions, so they are aligned to the screen's physical
    // pixels at the window's scale before being rounded for setGeometry.
    auto snap = [scala](double v) { return TIstruzioniTour_Geometria::SnapToDevicePixels(v, scala); };
    const QRectF r(snap(d.PosX), snap(d.PosY), snap(d.Dimensioni.width()), snap(d.Dimensioni.height()));
    TCalloutRettangolo* c = crIstruzioniIniziali_Data;
    c->setGeometry(r.toRect());
    using L = TCalloutRettangolo::TLato;
    // Start from the margins in force, since the cases below replace only the top of the text and
    // the bottom of the button row, and some replace neither.
    QMargins testo = FIstruzioni_LayoutTesto->contentsMargins();
    QMargins pulsante = FIstruzioni_LayoutPulsante->contentsMargins();
    // The arrow code picks the side of the tip: 1 top, 2 bottom, 3 right, 4 left, while 0 gives it
    // no length. The wide margin of 36 follows the tip: code 2 sets 12 above the text and 36 below
    // the button.
    switch (d.Freccia) {
        case 0: c->ImpostaCallout(L::Basso, 0, 11); break;
        case 1:
            c->ImpostaCallout(L::Alto, 23, 11);
            testo.setTop(36);
            pulsante.setBottom(12);
            break;
        case 2:
            c->ImpostaCallout(L::Basso, 23, 11);
            testo.setTop(12);
            pulsante.setBottom(36);
            break;
        case 3: c->ImpostaCallout(L::Destra, 23, 11); break;
        case 4: c->ImpostaCallout(L::Sinistra, 23, 11); break;
        // An unknown code throws before the cover and the callout are brought up for this step.
        default: throw Exception(u"Error Message"_s);
    }
    FIstruzioni_LayoutTesto->setContentsMargins(testo);
    FIstruzioni_LayoutPulsante->setContentsMargins(pulsante);
    // Only a step that finds no cover fades it in; the following ones reuse it without repeating
    // the animation.
    if (!FFinestra.OpaqueScreen_IsVisible()) FFinestra.OpaqueScreen_AnimaIngresso();
    c->OmbraAttiva(true);
    c->raise();
    c->show();
    // With the focus on the button, the space bar can move the tour on.
    sbtnIstruzioniIniziali_Data_NonMostrarePiu->setFocus();
}

void TStatoSpiaggia_Sovrapposizioni::txtIstruzioniIniziali_Data_TestoClick() {
    // A tap on the text always asks for the next step, so after the last one it closes the tour
    // without recording it, unlike the button.
    ButtonClick(txtIstruzioniIniziali_Data_Testo, [this] { IstruzioniIniziali_MostraPassoSuccessivo(); });
}

void TStatoSpiaggia_Sovrapposizioni::sbtnIstruzioniIniziali_Data_NonMostrarePiuClick() {
    ButtonClick(sbtnIstruzioniIniziali_Data_NonMostrarePiu, [this] {
        // The flag belongs to the step on show: while another follows, the button advances, and on
        // the last, labelled "Fine", it records the tour as done and closes it.
        if (IstruzioniTour_HaSuccessivo) IstruzioniIniziali_MostraPassoSuccessivo();
        else IstruzioniIniziali_NonMostrarePiu();
    });
}

void TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_NonMostrarePiu() {
    // Written before hiding, so if the write throws the callout stays open.
    TSpiaggiaCfg_Feb2017_Repository::Write_Spiaggia_IstruzioniInizialiVisualizzate(true);
    IstruzioniIniziali_Nascondi();
}

void TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_Nascondi_Conferma() {
    // Asked from the event queue, never inside the tap's own handler.
    TTimerOneShot::Start(1, FFinestra.Finestra(), [this] {
        try {
            // With no confirmation function, or a refusal, the tour stays where it is. A yes
            // counts as completion, so the tour is no longer due at later readings.
            if (FDip.ChiediConferma && FDip.ChiediConferma(u"Termina il tour istruzioni ?"_s)) IstruzioniIniziali_NonMostrarePiu();
        } catch (const std::exception& e) {
            FFinestra.Log(u"[BeachView] Tour ERROR "_s + ExceptionMessageText(e));
        }
    });
}

// Also fades the cover out, but records nothing. The factory survives, ready to be rewound by the
// next start.
void TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_Nascondi() {
    TCalloutRettangolo* c = crIstruzioniIniziali_Data;
    c->hide();
    c->OmbraAttiva(false);
    c->setGeometry(-2, -2, 1, 1);
    FFinestra.OpaqueScreen_Nascondi(true);
}

bool TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_Visibile() const {
    return crIstruzioniIniziali_Data && crIstruzioniIniziali_Data->isVisible();
}

// This and the next two return null until Crea has run; the widgets remain the window's property.
QWidget* TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_Callout() const { return crIstruzioniIniziali_Data; }
QWidget* TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_Testo() const { return txtIstruzioniIniziali_Data_Testo; }
QAbstractButton* TStatoSpiaggia_Sovrapposizioni::IstruzioniIniziali_Pulsante() const {
    return sbtnIstruzioniIniziali_Data_NonMostrarePiu;
}
