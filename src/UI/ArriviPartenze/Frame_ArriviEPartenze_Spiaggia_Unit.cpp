/*
 * Shows a beach map with the spots of an arrivals group marked on it, under a header that slides
 * between a tall and a short form. Data comes in through Prepare, with explicit spot ids, or
 * Aggiorna, with a computed situation; both settle on a beach and call Mostra, which draws it, and
 * Marca, which selects the spots and leads to the texts. A beach picked from the popup list
 * repeats the drawing with the same data. The map view works on FEditorCS and FDisegnoInfo through
 * bare pointers, so both must outlive it. An overlay hides the map while there is no day to show
 * or data is being prepared.
 */
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Spiaggia_Unit.h"

#include <QColor>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPen>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
#include <atomic>

#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/TQBX_RoundedPath_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "UI/Kit/Frame_SelezionaSpiaggia_ListBox_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ArriviEPartenze_Spiaggia_Unit_detail {
// Numbers the frames so that each gets its own object name.
std::atomic<int> GAEPS_Numero{0};

constexpr int kAltezzaEspansa = 170, kAltezzaRidotta = 50, kAltezzaInfo = 50;
constexpr int kDurataIntestazioneMs = 300;

// The header: the date line and the sentence at the top, the bar of the short line and the two
// buttons at the bottom, over them; reduced to the bar's height, the bar's white ground covers
// what lies under it.
class TAEPS_Intestazione : public QWidget {
public:
    using QWidget::QWidget;
    // Set by the frame's constructor once the children exist; until then a resize finds them null
    // and skips them.
    QWidget* Totale = nullptr;
    QWidget* Info = nullptr;
    QWidget* Barra = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override {
        QWidget::resizeEvent(a_event);
        if (Totale) Totale->setGeometry(12, 0, width() - 24, 81);
        if (Info) Info->setGeometry(12, 81, width() - 24, 47);
        if (Barra) {
            // The bar hangs from the bottom edge. At the full height of 170 it starts at 120 and
            // overlaps the last 8 pixels of the sentence's area, which ends at 128; at 50 it
            // starts at 0 and covers everything.
            Barra->setGeometry(0, height() - kAltezzaInfo, width(), kAltezzaInfo);
            Barra->raise();
        }
    }
};

// The bar's two grounds: white, and light grey with a gold edge on top and at the sides and
// rounded top corners, a tab over the map.
class TAEPS_Sfondo : public QWidget {
public:
    TAEPS_Sfondo(QWidget* a_parent, bool a_scheda) : QWidget(a_parent), FScheda(a_scheda) {
        // The grounds are decoration only: clicks pass through them to the bar.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!FScheda) {
            p.fillRect(rect(), Qt::white);
            return;
        }
        // The half pixel puts the one-pixel pen on pixel centres, which keeps the line crisp with
        // antialiasing on. The bottom is not inset because no line is drawn there.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 0);
        QPainterPath forma = TQBX_RoundedPath::Make(r, 4, TQBX_RoundedPath::TopLeft | TQBX_RoundedPath::TopRight);
        p.fillPath(forma, QColor(0xE8, 0xE7, 0xE7));
        QPainterPath bordo;
        bordo.moveTo(r.bottomLeft());
        bordo.lineTo(r.left(), r.top() + 4);
        // Qt counts angles anticlockwise from three o'clock, so starting at 180 and turning by -90
        // goes from the left side up to the top. The 8-pixel square gives the same radius of 4 as
        // the filled shape, so edge and fill meet.
        bordo.arcTo(QRectF(r.left(), r.top(), 8, 8), 180, -90);
        bordo.lineTo(r.right() - 4, r.top());
        bordo.arcTo(QRectF(r.right() - 8, r.top(), 8, 8), 90, -90);
        // The path is left open at the bottom, so the tab runs into the map without a line between
        // them.
        bordo.lineTo(r.bottomRight());
        p.setPen(QPen(QColor(0xC4, 0xA6, 0x00), 1));
        p.drawPath(bordo);
    }

private:
    bool FScheda;
};

// The bar of the short line and the buttons, its two grounds under them filling it.
class TAEPS_Barra : public QWidget {
public:
    using QWidget::QWidget;
    QList<QWidget*> Sfondi;

protected:
    void resizeEvent(QResizeEvent* a_event) override {
        QWidget::resizeEvent(a_event);
        for (QWidget* w : Sfondi) {
            w->setGeometry(rect());
            // Each call puts its widget below all its siblings, so the last in the list ends
            // lowest. With the order A, B the white ground lies under the tab, and both lie under
            // the label and the buttons.
            w->lower();
        }
    }
};

// The widget owns the effect, so the returned pointer is good only while the widget lives and is
// given no other effect.
QGraphicsOpacityEffect* Opacita(QWidget* a_w, qreal a_valore) {
    auto* e = new QGraphicsOpacityEffect(a_w);
    e->setOpacity(a_valore);
    a_w->setGraphicsEffect(e);
    return e;
}

}  // namespace Frame_ArriviEPartenze_Spiaggia_Unit_detail

namespace AEPS_D = Frame_ArriviEPartenze_Spiaggia_Unit_detail;

// Builds the header, the map view, the empty popup, the overlay and the slide. It picks a starting
// beach but draws nothing: the first drawing comes from Mostra or, failing that, from showEvent.
TFrame_ArriviEPartenze_Spiaggia::TFrame_ArriviEPartenze_Spiaggia(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_ArriviEPartenze_Spiaggia"_s + QString::number(++AEPS_D::GAEPS_Numero));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    txtTitle = new QLabel(this);
    txtTitle->setStyleSheet(u"background: #494949; color: white; font-size: 13pt; padding-left: 24px;"_s);
    txtTitle->setFixedHeight(33);
    v->addWidget(txtTitle);
    auto* intestazione = new AEPS_D::TAEPS_Intestazione(this);
    lySuperiore = intestazione;
    lySuperiore->setObjectName(u"lySuperiore"_s);
    txtTotale = new QLabel(lySuperiore);
    txtTotale->setStyleSheet(u"font-size: 16pt; color: #444444;"_s);
    txtSpiaggiaSelezionataInfo = new QLabel(lySuperiore);
    txtSpiaggiaSelezionataInfo->setStyleSheet(u"color: dodgerblue;"_s);
    txtSpiaggiaSelezionataInfo->setWordWrap(true);
    auto* barra = new AEPS_D::TAEPS_Barra(lySuperiore);
    lySpiaggiaInfo = barra;
    lySpiaggiaInfo->setObjectName(u"lySpiaggiaInfo"_s);
    // B is the white ground of the short header and A the tab of the tall one; a slide fades one
    // into the other.
    rIntestazioneSuperioreDisegno_B = new AEPS_D::TAEPS_Sfondo(lySpiaggiaInfo, false);
    rIntestazioneSuperioreDisegno_A = new AEPS_D::TAEPS_Sfondo(lySpiaggiaInfo, true);
    auto* info = new QHBoxLayout(lySpiaggiaInfo);
    info->setContentsMargins(12, 0, 4, 0);
    lblNumeroDiCelleSelezionareNellaSpiaggia = new QLabel(lySpiaggiaInfo);
    lblNumeroDiCelleSelezionareNellaSpiaggia->setStyleSheet(u"font-size: 16pt; color: dodgerblue;"_s);
    info->addWidget(lblNumeroDiCelleSelezionareNellaSpiaggia, 1);
    sbtnEspandi = new QPushButton(TTraduci::Id(1737), lySpiaggiaInfo);
    sbtnEspandi->setFixedWidth(80);
    sbtnSelezionaSpiaggia = new QPushButton(TTraduci::Id(1738), lySpiaggiaInfo);
    sbtnSelezionaSpiaggia->setFixedWidth(158);
    for (QPushButton* b : {sbtnEspandi, sbtnSelezionaSpiaggia}) {
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(u"QPushButton { color: goldenrod; border: none; background: transparent; font-size: 14px; }"
                         u"QPushButton:pressed { color: #8B6914; }"_s);
        info->addWidget(b);
    }
    intestazione->Totale = txtTotale;
    intestazione->Info = txtSpiaggiaSelezionataInfo;
    intestazione->Barra = lySpiaggiaInfo;
    barra->Sfondi = {rIntestazioneSuperioreDisegno_A, rIntestazioneSuperioreDisegno_B};
    // Expanded: the tab's ground over the map, the short line hidden.
    FOpacita_A = AEPS_D::Opacita(rIntestazioneSuperioreDisegno_A, 1);
    FOpacita_B = AEPS_D::Opacita(rIntestazioneSuperioreDisegno_B, 0);
    FOpacita_Riga = AEPS_D::Opacita(lblNumeroDiCelleSelezionareNellaSpiaggia, 0);
    // A fixed height sets both the minimum and the maximum, which is why the slide has to animate
    // the two properties together.
    lySuperiore->setFixedHeight(AEPS_D::kAltezzaEspansa);
    v->addWidget(lySuperiore);
    auto* lySpiaggia = new QWidget(this);
    auto* ls = new QVBoxLayout(lySpiaggia);
    ls->setContentsMargins(0, 0, 0, 0);
    v->addWidget(lySpiaggia, 1);

    FDisegnoInfo = std::make_unique<TDisegnaInfo>();
    FDisegnoInfo->FCelleSelezionate->Clear();
    FDisegnoInfo->FMostraGrigliaEditazione = false;
    FDisegnoInfo->FInModalitaEditazione = false;
    FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::PiuCelle;
    FDisegnoInfo->FDeselezionaCelleQuandoClickSuSfondo = false;
    FEditorCS = std::make_unique<TEditor_ControllerState>();
    FEditorCS->Clear();
    if (TControllerDelModelloTopologia* c = TCalvexa::Instance().ControllerDelModelloTopologia())
        FEditorCS->SetTopologia(c->TopologiaCondivisa());
    FViewSpiaggia = new TFrame_Layout_Disegno(lySpiaggia);
    ls->addWidget(FViewSpiaggia);
    // The user cannot select cells here; the selection is used only to mark the spots that Marca
    // puts into it.
    FViewSpiaggia->FPuoiSelezionareCelle = false;
    // The view gets bare pointers to both objects while this frame keeps the ownership, which
    // dictates the order of release in PrimaDiChiamareFree.
    FViewSpiaggia->SetEditorControllerState(FEditorCS.get());
    FViewSpiaggia->ImpostaDati(FDisegnoInfo.get());
    // Keeps the count in the texts in step with the view's selection. The lambda captures this
    // frame, so it is removed before the view is torn down.
    FViewSpiaggia->FOnInsiemeDiCelleSelezionateModificato = [this](int32_t n) { Testi(n); };
    // The topology must already be set in the state, since the starting beach is looked up in it.
    if (FEditorCS->FTopologiaModel)
        if (const TSpiaggia* sp = FEditorCS->FTopologiaModel->GetSpiaggiaDaSelezionareAllAvvio()) FEditorCS->SetSpiaggiaId(sp->Id);
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    // With one beach or none there is nothing to choose, so the button is hidden as well as
    // disabled.
    const bool piuSpiagge = t && t->Spiagge() && t->Spiagge()->Count() > 1;
    sbtnSelezionaSpiaggia->setVisible(piuSpiagge);
    sbtnSelezionaSpiaggia->setEnabled(piuSpiagge);

    // The popup stays empty until the first call of Mostra, which creates the list inside it.
    PopupSelectBeach = new QWidget(this, Qt::Popup);
    PopupSelectBeach->resize(241, 273);
    auto* lp = new QVBoxLayout(PopupSelectBeach);
    lp->setContentsMargins(0, 0, 0, 0);

    // Belongs to no layout, because it must lie over the other children; Overlay and resizeEvent
    // give it its size.
    rOpaque = new QLabel(this);
    rOpaque->setAlignment(Qt::AlignCenter);
    rOpaque->setStyleSheet(u"background: #2F2F2F; color: #E8E8E8; font-size: 24pt;"_s);
    rOpaque->hide();

    // The header's slide: its height and the three opacities together, 0.3 s.
    FAnimazioneIntestazione = new QParallelAnimationGroup(this);
    // Adding an animation hands it to the group, which runs all of them in parallel and deletes
    // them with itself.
    const auto anima = [this](QObject* a_target, const char* a_proprieta) {
        auto* a = new QPropertyAnimation(a_target, a_proprieta, FAnimazioneIntestazione);
        a->setDuration(AEPS_D::kDurataIntestazioneMs);
        FAnimazioneIntestazione->addAnimation(a);
        return a;
    };
    FAnima_AltezzaMin = anima(lySuperiore, "minimumHeight");
    FAnima_AltezzaMax = anima(lySuperiore, "maximumHeight");
    FAnima_A = anima(FOpacita_A, "opacity");
    FAnima_B = anima(FOpacita_B, "opacity");
    FAnima_Riga = anima(FOpacita_Riga, "opacity");
    connect(sbtnEspandi, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(60, this, [this] { TUIExceptionGuard::Esegui(u"ArriviSpiaggia.Espandi"_s, [this] { Comprimi_o_Espandi(); }); });
    });
    connect(sbtnSelezionaSpiaggia, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(60, this, [this] {
            // Centres the popup, 241 wide, under the button: with a width of 158 the shift is 79 -
            // 120 = -41, so it starts 41 pixels left of the button and hangs from its lower edge.
            PopupSelectBeach->move(sbtnSelezionaSpiaggia->mapToGlobal(QPoint(sbtnSelezionaSpiaggia->width() / 2 - 120, sbtnSelezionaSpiaggia->height())));
            PopupSelectBeach->show();
        });
    });
    Testi();
    SetTitle(QString());
}

TFrame_ArriviEPartenze_Spiaggia::~TFrame_ArriviEPartenze_Spiaggia() { PrimaDiChiamareFree(); }

// Takes the parts down in order of dependence: the animation is stopped, the callbacks into this
// frame are cut, the view is deleted, and only then are the two objects it points to released. The
// flag lets the owner call it early and the destructor call it again.
void TFrame_ArriviEPartenze_Spiaggia::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    if (FAnimazioneIntestazione) FAnimazioneIntestazione->stop();
    if (FView_SelezionaSpiaggia_ListBox) {
        FView_SelezionaSpiaggia_ListBox->FOnSpiaggiaSelezionata = nullptr;
        FView_SelezionaSpiaggia_ListBox->PrimaDiChiamareFree();
    }
    if (FViewSpiaggia) {
        FViewSpiaggia->FOnInsiemeDiCelleSelezionateModificato = nullptr;
        FViewSpiaggia->PrimaDiChiamareFree();
        // Deleted here and not left to Qt, which deletes child widgets in the base class
        // destructor, after this class's members have gone; the view would then outlive the state
        // it points to.
        delete FViewSpiaggia;
        FViewSpiaggia = nullptr;
    }
    if (FEditorCS) FEditorCS->PrimaDiChiamareFree();
    FEditorCS.reset();
    if (FDisegnoInfo) FDisegnoInfo->PrimaDiChiamareFree();
    FDisegnoInfo.reset();
}

// Sets the short header at once and for good: the button that would open it again is hidden. The
// opacities are those at which a slide to the short form ends.
void TFrame_ArriviEPartenze_Spiaggia::PreparaRidotto() {
    // A slide still running would go on overwriting the height and opacities set below.
    FAnimazioneIntestazione->stop();
    FRidotto = true;
    txtTotale->hide();
    txtSpiaggiaSelezionataInfo->hide();
    sbtnEspandi->hide();
    sbtnEspandi->setEnabled(false);
    FOpacita_Riga->setOpacity(1);
    lySuperiore->setFixedHeight(AEPS_D::kAltezzaRidotta);
    FOpacita_A->setOpacity(0);
    FOpacita_B->setOpacity(1);
}

void TFrame_ArriviEPartenze_Spiaggia::NascondiToolbarSelezioneSpiaggia() {
    lySpiaggiaInfo->hide();
    lySuperiore->hide();
}

// Turns the header to its other form. Each value starts from where it stands now, so a click in
// mid-slide turns back without a jump: stopped at a height of 110 on the way up, it goes from 110
// down to 50, again in 300 ms.
void TFrame_ArriviEPartenze_Spiaggia::Comprimi_o_Espandi() {
    // From wherever a slide under way has got to.
    FAnimazioneIntestazione->stop();
    FRidotto = !FRidotto;
    const int altezza = FRidotto ? AEPS_D::kAltezzaRidotta : AEPS_D::kAltezzaEspansa;
    const auto verso = [](QPropertyAnimation* a_a, const QVariant& a_da, const QVariant& a_a_valore) {
        a_a->setStartValue(a_da);
        a_a->setEndValue(a_a_valore);
    };
    verso(FAnima_AltezzaMin, lySuperiore->height(), altezza);
    verso(FAnima_AltezzaMax, lySuperiore->height(), altezza);
    // The tab fades out as the white ground and the short line fade in, and the other way round
    // when expanding.
    verso(FAnima_A, FOpacita_A->opacity(), FRidotto ? 0.0 : 1.0);
    verso(FAnima_B, FOpacita_B->opacity(), FRidotto ? 1.0 : 0.0);
    verso(FAnima_Riga, FOpacita_Riga->opacity(), FRidotto ? 1.0 : 0.0);
    FAnimazioneIntestazione->start();
}

QAbstractAnimation* TFrame_ArriviEPartenze_Spiaggia::AnimazioneIntestazione() const { return FAnimazioneIntestazione; }
// Read from the live effect, so during a slide it gives the value in between and not the one it is
// heading for.
qreal TFrame_ArriviEPartenze_Spiaggia::Opacita_A() const { return FOpacita_A->opacity(); }
qreal TFrame_ArriviEPartenze_Spiaggia::Opacita_B() const { return FOpacita_B->opacity(); }
qreal TFrame_ArriviEPartenze_Spiaggia::Opacita_RigaBreve() const { return FOpacita_Riga->opacity(); }

void TFrame_ArriviEPartenze_Spiaggia::SetTitle(const QString& ATitle) {
    txtTitle->setText(ATitle);
    // A hidden label takes no room in the layout, so without a title its 33 pixels go to the rest
    // of the frame.
    txtTitle->setVisible(!ATitle.isEmpty());
}

// An empty text takes the cover away. Otherwise the size is set anew each time, since no layout
// keeps it up to date while hidden, and the cover is raised above the siblings.
void TFrame_ArriviEPartenze_Spiaggia::Overlay(const QString& a_text) {
    if (a_text.isEmpty()) {
        rOpaque->hide();
        rOpaque->clear();
        return;
    }
    rOpaque->setText(a_text);
    rOpaque->setGeometry(rect());
    rOpaque->raise();
    rOpaque->show();
}

void TFrame_ArriviEPartenze_Spiaggia::SetViewState_SelectADay() {
    FViewState = TViewState::vs_SelectADay;
    // The view is null once PrimaDiChiamareFree has run, hence the test here and in the other
    // state methods.
    if (FViewSpiaggia) FViewSpiaggia->hide();
    Overlay(u"Selezionare una data da osservare"_s);
}

void TFrame_ArriviEPartenze_Spiaggia::SetViewState_Preparing() {
    FViewState = TViewState::vs_Preparing;
    if (FViewSpiaggia) FViewSpiaggia->hide();
    Overlay(u"Preparazione in corso"_s);
}

void TFrame_ArriviEPartenze_Spiaggia::SetViewState_Prepared() {
    FViewState = TViewState::vs_Prepared;
    Overlay(QString());
    if (FViewSpiaggia) FViewSpiaggia->show();
}

void TFrame_ArriviEPartenze_Spiaggia::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // While hidden the overlay can keep an old size, because Overlay measures the frame again
    // before showing it.
    if (rOpaque->isVisible()) rOpaque->setGeometry(rect());
}

void TFrame_ArriviEPartenze_Spiaggia::showEvent(QShowEvent* a_event) {
    QWidget::showEvent(a_event);
    // The flag falls as soon as a beach is drawn or the frame is cleared, so showing the frame
    // again does not draw again.
    if (!FPrimoDisegnoInSospeso) return;
    // After the call that showed it: a beach given there is drawn instead.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested again because the call is queued: in the meantime Mostra may have drawn a
            // beach, Pulisci may have cleared the frame, or the view may have been released.
            if (!FPrimoDisegnoInSospeso || FLiberato || !FViewSpiaggia) return;
            FPrimoDisegnoInSospeso = false;
            TUIExceptionGuard::Esegui(u"ArriviSpiaggia.PrimoDisegno"_s, [this] { FViewSpiaggia->Disegna(); });
        },
        Qt::QueuedConnection);
}

QString TFrame_ArriviEPartenze_Spiaggia::BeachId() const { return FEditorCS ? FEditorCS->FSpiaggiaId : QString(); }

QStringList TFrame_ArriviEPartenze_Spiaggia::SelectedSpots() const {
    return FDisegnoInfo ? FDisegnoInfo->FCelleSelezionate->ToArray() : QStringList();
}

// Marks exactly the spots given, without a situation. When no beach is named, the first spot
// decides it, so spots lying on other beaches do not influence the choice.
void TFrame_ArriviEPartenze_Spiaggia::Prepare(TVista_Enum AObservedGroup, const QStringList& ASlotIds, const QString& ABeachId) {
    SetViewState_Prepared();
    FVistaQuale = AObservedGroup;
    FSituazione.reset();
    FSlotIds = ASlotIds;
    // Tells an empty list of spots, which marks nothing, from no list at all, in which case Marca
    // takes the spots from the situation.
    FHasSlotIds = true;
    QString b = ABeachId;
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    if (b.isEmpty() && !ASlotIds.isEmpty() && t) b = t->CellaId_to_SpiaggiaId(ASlotIds.front());
    Mostra(b);
}

// The counterpart of Prepare: the situation decides the spots and any explicit list is dropped.
// The beach is the situation's own or, when that is empty, the first of its beaches; with neither,
// Mostra gets an empty id.
void TFrame_ArriviEPartenze_Spiaggia::Aggiorna(TVista_Enum AObservedGroup, std::shared_ptr<const TSituazioneArriviEPartenze> ASituazione) {
    SetViewState_Prepared();
    FVistaQuale = AObservedGroup;
    FSituazione = std::move(ASituazione);
    FSlotIds.clear();
    FHasSlotIds = false;
    QString b = FSituazione && !FSituazione->FSpiaggiaId.isEmpty() ? FSituazione->FSpiaggiaId : QString();
    if (b.isEmpty() && FSituazione && !FSituazione->FSpiagge.isEmpty()) b = FSituazione->FSpiagge.front();
    Mostra(b);
}

// Shows one beach, or the drawing without a beach for an empty id, and brings the popup list up to
// date. FSituazione, FSlotIds and FVistaQuale must be set before, because Marca and the texts read
// them.
void TFrame_ArriviEPartenze_Spiaggia::Mostra(const QString& a_beachId) {
    FPrimoDisegnoInSospeso = false;
    // The project's topology as it is now: a beach saved in the editor since is offered in the
    // list below and drawn when chosen.
    if (TControllerDelModelloTopologia* c = TCalvexa::Instance().ControllerDelModelloTopologia())
        if (std::shared_ptr<const TTopologia> t = c->TopologiaCondivisa(); t && t != FEditorCS->FTopologiaModel) {
            const bool piuSpiagge = t->Spiagge() && t->Spiagge()->Count() > 1;
            // The new topology goes in before the beach id is set below, so the id is resolved
            // against the current beaches. The pointers are compared, so an unchanged topology is
            // not set again.
            FEditorCS->SetTopologia(std::move(t));
            sbtnSelezionaSpiaggia->setVisible(piuSpiagge);
            sbtnSelezionaSpiaggia->setEnabled(piuSpiagge);
        }
    if (!FView_SelezionaSpiaggia_ListBox) {
        FView_SelezionaSpiaggia_ListBox = new TFrame_SelezionaSpiaggia_ListBox(PopupSelectBeach);
        PopupSelectBeach->layout()->addWidget(FView_SelezionaSpiaggia_ListBox);
        FView_SelezionaSpiaggia_ListBox->FOnSpiaggiaSelezionata = [this](bool a_scelta, const QString& a_id) {
            PopupSelectBeach->hide();
            // When nothing was chosen the popup just closes and the beach on show stays.
            if (a_scelta) UtenteHaSelezionaSpiaggiaNellElenco(a_id);
        };
    }
    if (!a_beachId.isEmpty()) {
        FDisegnoInfo->Clear();
        FEditorCS->SetSpiaggiaId(a_beachId);
        // Hidden while it is drawn twice, first the beach and then the marks through Marca, so the
        // unmarked stage is not seen.
        FViewSpiaggia->hide();
        FViewSpiaggia->Disegna();
        Marca();
        FViewSpiaggia->show();
    } else {
        FEditorCS->SetSpiaggiaId(QString());
        // Marks left from the previous beach are removed, and the texts are given a count of 0.
        FDisegnoInfo->FCelleSelezionate->Clear();
        FViewSpiaggia->Disegna();
        Testi(0);
    }
    if (const TTopologia* t = TCalvexa::Instance().GetTopologia(); t && t->Spiagge())
        FView_SelezionaSpiaggia_ListBox->AggiornaElenco(t->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia));
    // After the list has been filled, so that the entry to highlight is there.
    FView_SelezionaSpiaggia_ListBox->SetSelezionatoId(BeachId());
    FViewSpiaggia->ZoomFit();
}

// Replaces the selection with the spots to mark on the current beach and redraws. The beach must
// be set first, since MarkedSpots is asked for that beach only.
void TFrame_ArriviEPartenze_Spiaggia::Marca() {
    FDisegnoInfo->FCelleSelezionate->Clear();
    if (FHasSlotIds)
        FDisegnoInfo->FCelleSelezionate->Add(FSlotIds);
    else
        FDisegnoInfo->FCelleSelezionate->Add(TArriviEPartenze_Spiaggia_Texts::MarkedSpots(FSituazione.get(), FVistaQuale, BeachId()));
    FViewSpiaggia->Disegna();
    Testi(FDisegnoInfo->FCelleSelezionate->Count());
}

// Writes the three header texts for the current beach. A count of 0 or more is taken as given; a
// negative one means that it is read from the selection, or is 0 when no beach is set. With 7
// cells selected, -1 gives 7 and 0 gives 0.
void TFrame_ArriviEPartenze_Spiaggia::Testi(int32_t a_count) {
    const QString b = BeachId();
    const int32_t n = a_count >= 0 ? a_count : (FDisegnoInfo && !b.isEmpty() ? FDisegnoInfo->FCelleSelezionate->Count() : 0);
    txtSpiaggiaSelezionataInfo->setText(TArriviEPartenze_Spiaggia_Texts::Info(b, FVistaQuale, n));
    lblNumeroDiCelleSelezionareNellaSpiaggia->setText(TArriviEPartenze_Spiaggia_Texts::ShortLine(b, FVistaQuale, n));
    txtTotale->setText(TArriviEPartenze_Spiaggia_Texts::DateLine(FSituazione.get()));
}

// Draws another beach with the data already held, so the same group and spots, or the same
// situation, are marked there. Unlike Mostra it leaves the popup list and the zoom alone.
void TFrame_ArriviEPartenze_Spiaggia::UtenteHaSelezionaSpiaggiaNellElenco(const QString& a_beachId) {
    // Both buttons stay off during the delay and the drawing, so no second choice or slide can
    // start from them meanwhile.
    sbtnEspandi->setEnabled(false);
    sbtnSelezionaSpiaggia->setEnabled(false);
    TTimerOneShot::Start(100, this, [this, a_beachId] {
        TUIExceptionGuard::Esegui(u"ArriviSpiaggia.Beach"_s, [this, a_beachId] {
            FDisegnoInfo->Clear();
            FEditorCS->SetSpiaggiaId(a_beachId);
            FViewSpiaggia->hide();
            FViewSpiaggia->Disegna();
            Marca();
            FViewSpiaggia->show();
        });
        // Outside the guarded body, as the buttons have to come back once the attempt to draw is
        // over.
        sbtnEspandi->setEnabled(true);
        sbtnSelezionaSpiaggia->setEnabled(true);
    });
}

// Frees the map's image and forgets the data, but keeps the view and the chosen beach, so a later
// Prepare or Aggiorna can fill the frame again.
void TFrame_ArriviEPartenze_Spiaggia::Pulisci() {
    // Otherwise a first drawing still queued would paint the beach again after the clearing.
    FPrimoDisegnoInSospeso = false;
    if (FViewSpiaggia) FViewSpiaggia->DeallocaEPulisciImmagine();
    FSlotIds.clear();
    FHasSlotIds = false;
    FSituazione.reset();
    SetTitle(QString());
}
