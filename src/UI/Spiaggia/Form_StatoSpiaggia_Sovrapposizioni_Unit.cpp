// The beach window's light controls over the map: the drop-down menu under the top bar, the
// bottom command bar's fades and its show button, and the guided tour's callout over the cover.
#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

#include "Disegno/DisegnaInfo_Unit.h"
#include "Disegno/BeachView_Options_Cfg_Unit.h"
#include "Exception_Unit.h"
#include "Radice/IstruzioniTour_Unit.h"
#include "Topologia/SpiaggiaCfg_Feb2017_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Viste_Unit.h"
#include "UI/Spiaggia/TCalloutRettangolo_Unit.h"

using namespace Qt::StringLiterals;
using TL = TStatoSpiaggia_VistaLaterale_Tipo;

namespace Form_StatoSpiaggia_Sovrapposizioni_Unit_detail {

constexpr int kVociMenu = 9;
constexpr int kAltezzaVoce = 44;
constexpr int kMenuLarghezza = 225;
// Around the entries: the tab above them and the room below (413 high with eight entries).
constexpr int kMenuMargineAlto = 36, kMenuMargineBasso = 25;

// Calls back on every event of one type of the object it watches.
class TFiltroEvento : public QObject {
public:
    TFiltroEvento(QObject* a_o, QEvent::Type a_tipo, std::function<void()> a_fn) : QObject(a_o), FTipo(a_tipo), FFn(std::move(a_fn)) {
        a_o->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == FTipo) FFn();
        return false;
    }

private:
    QEvent::Type FTipo;
    std::function<void()> FFn;
};

// A fade of a widget's opacity over 200 ms through an effect that goes with it at the end, so
// the widget paints plainly the rest of the time.
void Dissolvenza(QWidget* a_w, double a_da, double a_a, std::function<void()> a_fine = {}) {
    auto* eff = new QGraphicsOpacityEffect(a_w);
    eff->setOpacity(a_da);
    a_w->setGraphicsEffect(eff);
    auto* anim = new QPropertyAnimation(eff, "opacity", eff);
    anim->setDuration(200);
    anim->setStartValue(a_da);
    anim->setEndValue(a_a);
    QObject::connect(anim, &QPropertyAnimation::finished, a_w, [a_w, eff, fine = std::move(a_fine)] {
        if (a_w->graphicsEffect() == eff) a_w->setGraphicsEffect(nullptr);
        if (fine) fine();
    });
    anim->start();
}

}  // namespace Form_StatoSpiaggia_Sovrapposizioni_Unit_detail

using namespace Form_StatoSpiaggia_Sovrapposizioni_Unit_detail;

struct TStatoSpiaggia_Sovrapposizioni {
    TCalloutRettangolo* crMenuADiscesa = nullptr;
    QToolButton* FMenuPulsanti[kVociMenu] = {};
    bool FPulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia = false;
    QWidget* rOpaqueScreen = nullptr;

    TCalloutRettangolo* crIstruzioniIniziali_Data = nullptr;
    QLabel* txtIstruzioniIniziali_Data_Testo = nullptr;
    QPushButton* sbtnIstruzioniIniziali_Data_NonMostrarePiu = nullptr;
    QVBoxLayout* FIstruzioni_LayoutTesto = nullptr;
    QHBoxLayout* FIstruzioni_LayoutPulsante = nullptr;
    std::unique_ptr<TIstruzioniTour_DatiPerPasso_FactoryBase> IstruzioniTour_Factory;
    bool IstruzioniTour_HaSuccessivo = false;
    TIstruzioniTour_DatiPerPasso FPasso;

    // A hiding's end step applies only to the hiding that started it.
    int32_t FBarraGenerazione = 0;
    bool FBarraInChiusura = false;
};

void TStatoSpiaggia_Sovrapposizioni_Deleter::operator()(TStatoSpiaggia_Sovrapposizioni* a_p) const { delete a_p; }

// ---------------------------------------------------------------------------------------------
// Creation and release

void TForm_StatoSpiaggia::Sovrapposizioni_Crea() {
    FSovrapposizioni.reset(new TStatoSpiaggia_Sovrapposizioni);
    auto& S = *FSovrapposizioni;
    S.rOpaqueScreen = findChild<QWidget*>(u"rOpaqueScreen"_s, Qt::FindDirectChildrenOnly);

    // The drop-down menu: grey at the bottom to white at the top, its tab towards the menu button.
    S.crMenuADiscesa = new TCalloutRettangolo(this);
    S.crMenuADiscesa->setObjectName(u"crMenuADiscesa"_s);
    S.crMenuADiscesa->ImpostaRiempimento(Qt::white, QColor::fromRgba(0xFFDDDDDD));
    S.crMenuADiscesa->ImpostaCallout(TCalloutRettangolo::TLato::Alto, 23, 11, 170);
    S.crMenuADiscesa->setStyleSheet(
        u"QToolButton{border:none;background:transparent;font-size:15px;color:#1E90FF;text-align:left;padding-left:16px;}"
        u"QToolButton:hover{background:rgba(30,144,255,30);}"
        u"QToolButton:disabled{color:#A0A0A0;}"_s);
    auto* l = new QVBoxLayout(S.crMenuADiscesa);
    l->setContentsMargins(4, kMenuMargineAlto, 4, kMenuMargineBasso);
    l->setSpacing(0);
    FMenuADiscesa = S.crMenuADiscesa;
    MenuADiscesa_Nascondi();

    // The tour's callout: white, its text and one button.
    S.crIstruzioniIniziali_Data = new TCalloutRettangolo(this);
    S.crIstruzioniIniziali_Data->setObjectName(u"crIstruzioniIniziali_Data"_s);
    S.crIstruzioniIniziali_Data->ImpostaRiempimento(Qt::white, Qt::white);
    auto* lt = new QVBoxLayout(S.crIstruzioniIniziali_Data);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->setSpacing(0);
    S.txtIstruzioniIniziali_Data_Testo = new QLabel(S.crIstruzioniIniziali_Data);
    S.txtIstruzioniIniziali_Data_Testo->setObjectName(u"txtIstruzioniIniziali_Data_Testo"_s);
    S.txtIstruzioniIniziali_Data_Testo->setWordWrap(true);
    S.txtIstruzioniIniziali_Data_Testo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    S.txtIstruzioniIniziali_Data_Testo->setStyleSheet(u"QLabel{font-size:16px;color:#222222;background:transparent;}"_s);
    S.txtIstruzioniIniziali_Data_Testo->setCursor(Qt::PointingHandCursor);
    S.FIstruzioni_LayoutTesto = new QVBoxLayout();
    S.FIstruzioni_LayoutTesto->setContentsMargins(12, 36, 12, 24);
    S.FIstruzioni_LayoutTesto->addWidget(S.txtIstruzioniIniziali_Data_Testo);
    lt->addLayout(S.FIstruzioni_LayoutTesto, 1);
    S.FIstruzioni_LayoutPulsante = new QHBoxLayout();
    S.FIstruzioni_LayoutPulsante->setContentsMargins(12, 12, 12, 12);
    S.sbtnIstruzioniIniziali_Data_NonMostrarePiu = new QPushButton(u"Successivo"_s, S.crIstruzioniIniziali_Data);
    S.sbtnIstruzioniIniziali_Data_NonMostrarePiu->setObjectName(u"sbtnIstruzioniIniziali_Data_NonMostrarePiu"_s);
    S.sbtnIstruzioniIniziali_Data_NonMostrarePiu->setFixedHeight(44);
    S.sbtnIstruzioniIniziali_Data_NonMostrarePiu->setStyleSheet(
        u"QPushButton{background:#1E90FF;color:white;border:none;border-radius:4px;font-size:16px;}"
        u"QPushButton:focus{background:#1478D8;}"_s);
    S.FIstruzioni_LayoutPulsante->addWidget(S.sbtnIstruzioniIniziali_Data_NonMostrarePiu);
    lt->addLayout(S.FIstruzioni_LayoutPulsante);
    new TFiltroEvento(S.txtIstruzioniIniziali_Data_Testo, QEvent::MouseButtonRelease, [this] { txtIstruzioniIniziali_Data_TestoClick(); });
    connect(S.sbtnIstruzioniIniziali_Data_NonMostrarePiu, &QPushButton::clicked, this,
            [this] { sbtnIstruzioniIniziali_Data_NonMostrarePiuClick(); });
    S.crIstruzioniIniziali_Data->OmbraAttiva(false);
    S.crIstruzioniIniziali_Data->setGeometry(-2, -2, 1, 1);
    S.crIstruzioniIniziali_Data->hide();

    // The menu stays anchored to the top-right corner, the cover over the whole window.
    new TFiltroEvento(this, QEvent::Resize, [this] {
        auto& W = *FSovrapposizioni;
        if (MenuADiscesa_Visibile()) W.crMenuADiscesa->move(width() - 245, 50);
        if (W.rOpaqueScreen && W.rOpaqueScreen->isVisible()) W.rOpaqueScreen->setGeometry(rect());
    });
}

void TForm_StatoSpiaggia::Sovrapposizioni_PrimaDiChiamareFree() {
    if (!FSovrapposizioni) return;
    FSovrapposizioni->IstruzioniTour_Factory.reset();
}

// ---------------------------------------------------------------------------------------------
// Drop-down menu

void TForm_StatoSpiaggia::MenuADiscesa_Prepara() {
    auto& S = *FSovrapposizioni;
    auto* l = static_cast<QVBoxLayout*>(S.crMenuADiscesa->layout());
    const QString voci[kVociMenu] = {u"Cerca"_s,   u"Statistiche"_s,     u"Situazione"_s,          u"Tableau"_s,
                                     u"Elenchi"_s, u"Tour istruzioni"_s, u"Stampa griglia arredi"_s, u"Stampa disegno spiaggia"_s,
                                     u"Opzioni"_s};
    for (int i = 0; i < kVociMenu; ++i) {
        if (S.FMenuPulsanti[i]) continue;
        auto* a = new QAction(voci[i], S.crMenuADiscesa);
        S.crMenuADiscesa->addAction(a);
        auto* b = new QToolButton(S.crMenuADiscesa);
        b->setDefaultAction(a);
        b->setObjectName(u"sbtnMenuADiscesa_%1"_s.arg(i));
        b->setFixedHeight(kAltezzaVoce);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        S.FMenuPulsanti[i] = b;
        l->addWidget(b);
        // The options panel opens at once over the cover; the commands wait as every button does.
        if (i == 8) connect(a, &QAction::triggered, this, [this, i] { MenuADiscesa_Esegui(i); });
        else connect(a, &QAction::triggered, this, [this, b, i] { ButtonClick(b, [this, i] { MenuADiscesa_Esegui(i); }); });
    }
    // Each entry waits for its view; the beach drawing's print waits for its print screen.
    const bool esiste[kVociMenu] = {Vista_Esiste(TL::Cerca), Vista_Esiste(TL::Statistiche), Vista_Esiste(TL::VisioneComplessiva),
                                    Vista_Esiste(TL::Tableau), Vista_Esiste(TL::ElencoClienti), true, true, false, true};
    for (int i = 0; i < kVociMenu; ++i) S.FMenuPulsanti[i]->defaultAction()->setEnabled(esiste[i]);
}

void TForm_StatoSpiaggia::MenuADiscesa_Mostra() {
    RichiedeMainThread("MenuADiscesa_Mostra");
    auto& S = *FSovrapposizioni;
    OpaqueScreen_AnimaIngresso();
    MenuADiscesa_Prepara();
    int voci = 0;
    for (QToolButton* b : S.FMenuPulsanti)
        if (!b->isHidden()) ++voci;
    S.crMenuADiscesa->setGeometry(width() - 245, 50, kMenuLarghezza, kMenuMargineAlto + kMenuMargineBasso + voci * kAltezzaVoce);
    S.crMenuADiscesa->OmbraAttiva(true);
    S.crMenuADiscesa->raise();
    S.crMenuADiscesa->show();
    S.crMenuADiscesa->update();
}

void TForm_StatoSpiaggia::MenuADiscesa_Nascondi() {
    auto& S = *FSovrapposizioni;
    S.crMenuADiscesa->OmbraAttiva(false);
    S.crMenuADiscesa->hide();
    S.crMenuADiscesa->lower();
    S.crMenuADiscesa->setGeometry(-2, -2, 1, 1);
}

bool TForm_StatoSpiaggia::MenuADiscesa_Visibile() const { return FSovrapposizioni && FSovrapposizioni->crMenuADiscesa->isVisible(); }

QToolButton* TForm_StatoSpiaggia::MenuADiscesa_Pulsante(int32_t a_voce) const {
    return a_voce >= 0 && a_voce < kVociMenu ? FSovrapposizioni->FMenuPulsanti[a_voce] : nullptr;
}

bool TForm_StatoSpiaggia::Pulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia() const {
    return FSovrapposizioni->FPulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia;
}

void TForm_StatoSpiaggia::MenuADiscesa_StampaBitmapSpiaggia(bool a_stampa) {
    FSovrapposizioni->FPulsante_ElencoClientiHtmlBrowser_StampaBitmapSpiaggia = a_stampa;
}

// ---------------------------------------------------------------------------------------------
// Bottom bar

void TForm_StatoSpiaggia::BarraComandiInferiore_Crea() {
    if (FView_BarraComandiInferiore) return;
    FView_BarraComandiInferiore = new TFrame_StatoSpiaggia_BarraComandiInferiore(rComandiInferiore);
    if (FView_BarraComandiInferiore->UseSmallScreen()) rComandiInferiore->setFixedHeight(46);
    if (QLayout* l = rComandiInferiore->layout()) l->addWidget(FView_BarraComandiInferiore);
}

void TForm_StatoSpiaggia::BarraComandiInferiore_Davanti() {
    // In front of the map, but under a view that covers the window (the card after a payment,
    // the wizard, the lists, a cover): the first of them in stacking order, bottom up.
    QWidget* vista = nullptr;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == rComandiInferiore || w->isWindow() || w->isHidden()) continue;
        if (w->geometry() == rect()) {
            vista = w;
            break;
        }
    }
    if (vista) rComandiInferiore->stackUnder(vista);
    else rComandiInferiore->raise();
}

void TForm_StatoSpiaggia::BarraComandiInferiore_Show(bool a_animate) {
    auto& S = *FSovrapposizioni;
    BarraComandiInferiore_Crea();
    BarraComandiInferiore_AggiornaModello();
    ++S.FBarraGenerazione;  // a hiding still fading ends here
    S.FBarraInChiusura = false;
    lyBarraInferioreComandi_Mostra->hide();
    const bool eraNascosta = rComandiInferiore->isHidden();
    rComandiInferiore->show();
    BarraComandiInferiore_Davanti();
    if (a_animate && eraNascosta) Dissolvenza(rComandiInferiore, 0, 1);
    else if (a_animate) rComandiInferiore->setGraphicsEffect(nullptr);
    BarraInferioreComandi_Posiziona();
}

void TForm_StatoSpiaggia::BarraComandiInferiore_Hide(bool a_animate) {
    auto& S = *FSovrapposizioni;
    const int32_t gen = ++S.FBarraGenerazione;
    S.FBarraInChiusura = true;
    // The show button comes back at once, in front and taking taps.
    lyBarraInferioreComandi_Mostra->show();
    lyBarraInferioreComandi_Mostra->raise();
    sbtnBarraInferioreComandi_Mostra->setEnabled(true);
    sbtnBarraInferioreComandi_Mostra->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    BarraInferioreComandi_Posiziona();
    auto fine = [this, gen] {
        auto& W = *FSovrapposizioni;
        if (W.FBarraGenerazione != gen) return;
        rComandiInferiore->setGraphicsEffect(nullptr);
        rComandiInferiore->hide();
        rComandiInferiore->lower();
        W.FBarraInChiusura = false;
        BarraInferioreComandi_Posiziona();
    };
    if (!a_animate || rComandiInferiore->isHidden()) {
        fine();
        return;
    }
    Dissolvenza(rComandiInferiore, 1, 0);
    TTimerOneShot::Start(220, this, fine);
}

bool TForm_StatoSpiaggia::BarraComandiInferiore_Visibile() const {
    return !rComandiInferiore->isHidden() && !(FSovrapposizioni && FSovrapposizioni->FBarraInChiusura);
}

void TForm_StatoSpiaggia::sbtnBarraInferioreComandi_MostraClick() {
    if (FBarraInferioreComandi_MostraClick_InCorso) return;
    FBarraInferioreComandi_MostraClick_InCorso = true;
    sbtnBarraInferioreComandi_Mostra->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // The options file is written off the main thread; the bar comes back once it is stored.
    const QString spiaggiaId = FSpiaggiaId;
    const auto salva = FDip.SalvaBarraInferioreVisibile;
    std::weak_ptr<bool> vivo = FVivo;
    QThreadPool::globalInstance()->start([this, spiaggiaId, salva, vivo] {
        try {
            if (salva) salva(spiaggiaId);
        } catch (const std::exception&) {
            // The bar is shown all the same; only its remembered state is lost.
        }
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                if (FDisegnoInfo && FDisegnoInfo->FCfg) FDisegnoInfo->FCfg->FBarraInBassoVisibile = true;
                BarraComandiInferiore_Show(true);
                FBarraInferioreComandi_MostraClick_InCorso = false;
            },
            Qt::QueuedConnection);
    });
}

// ---------------------------------------------------------------------------------------------
// Guided tour

bool TForm_StatoSpiaggia::IstruzioniIniziali_DaMostrare() const {
    const std::unique_ptr<TSpiaggiaCfg_Feb2017> cfg = TSpiaggiaCfg_Feb2017_Repository::Read_or_Default();
    return !cfg || !cfg->FSpiaggia_IstruzioniInizialiVisualizzate;
}

void TForm_StatoSpiaggia::IstruzioniIniziali_DopoPrimaLettura() {
    try {
        if (IstruzioniIniziali_Visibile()) IstruzioniIniziali_Nascondi();
        if (FDip.IstruzioniIniziali_AllaPrimaLettura && IstruzioniIniziali_DaMostrare()) IstruzioniIniziali_Avvia();
    } catch (const std::exception& e) {
        Log(u"[BeachView] Tour ERROR "_s + ExceptionMessageText(e));
    }
}

void TForm_StatoSpiaggia::IstruzioniIniziali_Avvia() {
    auto& S = *FSovrapposizioni;
    if (S.IstruzioniTour_Factory) S.IstruzioniTour_Factory->Clear();
    else
        S.IstruzioniTour_Factory = std::make_unique<TIstruzioniTour_DatiPerPasso_Factory_Spiaggia>(
            [this] { return QSizeF(contentsRect().size()); });
    S.IstruzioniTour_HaSuccessivo = false;
    TTimerOneShot::Start(120, this, [this] {
        try {
            IstruzioniIniziali_MostraPassoSuccessivo();
        } catch (const std::exception& e) {
            Log(u"[BeachView] Tour ERROR "_s + ExceptionMessageText(e));
        }
    });
}

void TForm_StatoSpiaggia::IstruzioniIniziali_MostraPassoSuccessivo() {
    RichiedeMainThread("IstruzioniIniziali_MostraPassoSuccessivo");
    auto& S = *FSovrapposizioni;
    TIstruzioniTour_DatiPerPasso d;
    if (S.IstruzioniTour_Factory) d = S.IstruzioniTour_Factory->GetDatiPerPassoSuccessivo();
    if (!d.PassoValido) {
        IstruzioniIniziali_Nascondi();
        return;
    }
    S.FPasso = d;
    S.IstruzioniTour_HaSuccessivo = d.HaSuccessivo;
    S.sbtnIstruzioniIniziali_Data_NonMostrarePiu->setText(d.HaSuccessivo ? u"Successivo"_s : u"Fine"_s);
    S.txtIstruzioniIniziali_Data_Testo->setText(d.Testo);
    const double scala = devicePixelRatioF();
    auto snap = [scala](double v) { return TIstruzioniTour_Geometria::SnapToDevicePixels(v, scala); };
    const QRectF r(snap(d.PosX), snap(d.PosY), snap(d.Dimensioni.width()), snap(d.Dimensioni.height()));
    TCalloutRettangolo* c = S.crIstruzioniIniziali_Data;
    c->setGeometry(r.toRect());
    using L = TCalloutRettangolo::TLato;
    QMargins testo = S.FIstruzioni_LayoutTesto->contentsMargins();
    QMargins pulsante = S.FIstruzioni_LayoutPulsante->contentsMargins();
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
        default: throw Exception(u"Error Message"_s);
    }
    S.FIstruzioni_LayoutTesto->setContentsMargins(testo);
    S.FIstruzioni_LayoutPulsante->setContentsMargins(pulsante);
    if (!OpaqueScreen_IsVisible()) OpaqueScreen_AnimaIngresso();
    c->OmbraAttiva(true);
    c->raise();
    c->show();
    S.sbtnIstruzioniIniziali_Data_NonMostrarePiu->setFocus();
}

void TForm_StatoSpiaggia::txtIstruzioniIniziali_Data_TestoClick() {
    ButtonClick(FSovrapposizioni->txtIstruzioniIniziali_Data_Testo, [this] { IstruzioniIniziali_MostraPassoSuccessivo(); });
}

void TForm_StatoSpiaggia::sbtnIstruzioniIniziali_Data_NonMostrarePiuClick() {
    ButtonClick(FSovrapposizioni->sbtnIstruzioniIniziali_Data_NonMostrarePiu, [this] {
        if (FSovrapposizioni->IstruzioniTour_HaSuccessivo) IstruzioniIniziali_MostraPassoSuccessivo();
        else IstruzioniIniziali_NonMostrarePiu();
    });
}

void TForm_StatoSpiaggia::IstruzioniIniziali_NonMostrarePiu() {
    TSpiaggiaCfg_Feb2017_Repository::Write_Spiaggia_IstruzioniInizialiVisualizzate(true);
    IstruzioniIniziali_Nascondi();
}

void TForm_StatoSpiaggia::IstruzioniIniziali_Nascondi_Conferma() {
    // Asked from the event queue, never inside the tap's own handler.
    TTimerOneShot::Start(1, this, [this] {
        try {
            if (FDip.ChiediConferma && FDip.ChiediConferma(u"Termina il tour istruzioni ?"_s)) IstruzioniIniziali_NonMostrarePiu();
        } catch (const std::exception& e) {
            Log(u"[BeachView] Tour ERROR "_s + ExceptionMessageText(e));
        }
    });
}

void TForm_StatoSpiaggia::IstruzioniIniziali_Nascondi() {
    auto& S = *FSovrapposizioni;
    TCalloutRettangolo* c = S.crIstruzioniIniziali_Data;
    c->hide();
    c->OmbraAttiva(false);
    c->setGeometry(-2, -2, 1, 1);
    OpaqueScreen_Nascondi(true);
}

bool TForm_StatoSpiaggia::IstruzioniIniziali_Visibile() const {
    return FSovrapposizioni && FSovrapposizioni->crIstruzioniIniziali_Data->isVisible();
}

QWidget* TForm_StatoSpiaggia::IstruzioniIniziali_Callout() const { return FSovrapposizioni->crIstruzioniIniziali_Data; }
QWidget* TForm_StatoSpiaggia::IstruzioniIniziali_Testo() const { return FSovrapposizioni->txtIstruzioniIniziali_Data_Testo; }
QAbstractButton* TForm_StatoSpiaggia::IstruzioniIniziali_Pulsante() const {
    return FSovrapposizioni->sbtnIstruzioniIniziali_Data_NonMostrarePiu;
}
const TIstruzioniTour_DatiPerPasso& TForm_StatoSpiaggia::IstruzioniIniziali_Passo() const { return FSovrapposizioni->FPasso; }
