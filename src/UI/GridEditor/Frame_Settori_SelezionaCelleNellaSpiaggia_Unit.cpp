/*
 * Edits the spots of one sector row on a drawing of its beach, inside a modal window. ModelToView
 * loads the row into the controller, and the controller's selection is then copied to the drawing.
 * Taps change the drawing, and a mode switch or Save reads them back into the controller, which on
 * Save writes the row. The frame ends through FOnChiudi, which the window turns into its own
 * result and the caller's callback. PrimaDiChiamareFree empties the frame, so handlers and delayed
 * calls test FLiberato or a cleared callback before they touch its members.
 */
#include "UI/GridEditor/Frame_Settori_SelezionaCelleNellaSpiaggia_Unit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/GridEditor/TSettori_SelezionaCelle_Controller_Unit.h"
#include "UI/Kit/TQBX_ViewHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Settori_SelezionaCelleNellaSpiaggia_Unit_detail {

// Null when the application has no topology controller. The shared pointer lets the editor state
// keep the topology it was given for as long as it holds it.
std::shared_ptr<const TTopologia> TopologiaInUso() {
    TControllerDelModelloTopologia* c = TCalvexa::Instance().ControllerDelModelloTopologia();
    return c ? c->TopologiaCondivisa() : nullptr;
}

// A QPointer turns null by itself when the window is destroyed, so ShowForm can open a new one
// without anybody resetting it.
QPointer<TForm_SettoriLogici_PosizioniSullaSpiaggia> s_istanza;

}  // namespace Frame_Settori_SelezionaCelleNellaSpiaggia_Unit_detail
namespace SSC_D = Frame_Settori_SelezionaCelleNellaSpiaggia_Unit_detail;

// Builds the widgets, then the drawing with its two data objects, then the connections. No row is
// loaded yet: the title, the mode text and the permission to tap come with ModelToView.
TFrame_Settori_SelezionaCelleNellaSpiaggia::TFrame_Settori_SelezionaCelleNellaSpiaggia(QWidget* AOwner)
    : QWidget(AOwner), FController(std::make_unique<TSettori_SelezionaCelle_Controller>()) {
    setObjectName(u"Frame_Settori_SelezionaCelleNellaSpiaggia"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName(u"rToolbarTop"_s);
    top->setAttribute(Qt::WA_StyledBackground);
    top->setMinimumHeight(52);
    // The background rule finds the bar by its object name, so the two must change together. The
    // QPushButton rule applies to both toolbar buttons, which add their own colours.
    top->setStyleSheet(
        u"#rToolbarTop{background:#1452A2;} QPushButton{border:none; font-size:14px; padding:4px 12px;}"_s);
    auto* th = new QHBoxLayout(top);
    auto* save = new QPushButton(TTraduci::Id(91), top);
    save->setObjectName(u"sbtnToolbarSave"_s);
    save->setStyleSheet(u"color:white; font-weight:bold;"_s);
    lblToolbarTitle = new QLabel(top);
    lblToolbarTitle->setAlignment(Qt::AlignCenter);
    lblToolbarTitle->setStyleSheet(u"color:white; font-weight:bold; font-size:15px;"_s);
    auto* cancel = new QPushButton(TTraduci::Id(92), top);
    cancel->setObjectName(u"sbtnToolbarCancel"_s);
    cancel->setStyleSheet(u"color:black; background:#F3F3F3; border-radius:4px;"_s);
    // The title takes the room between the buttons: it has two lines.
    th->addWidget(save);
    th->addWidget(lblToolbarTitle, 1);
    th->addWidget(cancel);
    v->addWidget(top);

    // The upper panel: the mode and the buttons when expanded, the count alone when collapsed.
    lySuperiore = new QWidget(this);
    lySuperiore->setObjectName(u"lySuperiore"_s);
    lySuperiore->setAttribute(Qt::WA_StyledBackground);
    lySuperiore->setStyleSheet(u"#lySuperiore{background:#EEF3FA; border-bottom:1px solid #C8D4E6;}"_s);
    lySuperiore->setFixedHeight(kAltezzaEspansa);
    rIntestazioneSuperioreDisegno_A = new QWidget(lySuperiore);
    auto* va = new QVBoxLayout(rIntestazioneSuperioreDisegno_A);
    va->setContentsMargins(12, 6, 12, 6);
    auto* h1 = new QHBoxLayout();
    chkSwitchModo = new QCheckBox(u"Scelta manuale"_s, rIntestazioneSuperioreDisegno_A);
    chkSwitchModo->setObjectName(u"SwitchModo"_s);
    chkSwitchModo->setStyleSheet(u"font-weight:bold;"_s);
    sbtnEspandi = new QPushButton(TTraduci::Id(2334), lySuperiore);
    sbtnEspandi->setObjectName(u"sbtnEspandi"_s);
    h1->addWidget(chkSwitchModo);
    h1->addStretch(1);
    va->addLayout(h1);
    txtModo = new QLabel(rIntestazioneSuperioreDisegno_A);
    txtModo->setWordWrap(true);
    txtModo->setStyleSheet(u"color:#404040;"_s);
    va->addWidget(txtModo);
    auto* h2 = new QHBoxLayout();
    lblTotale = new QLabel(rIntestazioneSuperioreDisegno_A);
    lblTotale->setStyleSheet(u"font-weight:bold; color:#1452A2;"_s);
    sbtnCelle_SelezionaInBaseAFileNelLayout =
        new QPushButton(u"Seleziona in base alla fila"_s, rIntestazioneSuperioreDisegno_A);
    sbtnCelle_SelezionaInBaseAFileNelLayout->setObjectName(u"sbtnCelle_SelezionaInBaseAFileNelLayout"_s);
    sbtnCelle_EliminaTutte = new QPushButton(u"Deseleziona tutti"_s, rIntestazioneSuperioreDisegno_A);
    sbtnCelle_EliminaTutte->setObjectName(u"sbtnCelle_EliminaTutte"_s);
    h2->addWidget(lblTotale, 1);
    h2->addWidget(sbtnCelle_SelezionaInBaseAFileNelLayout);
    h2->addWidget(sbtnCelle_EliminaTutte);
    va->addLayout(h2);
    rIntestazioneSuperioreDisegno_B = new QWidget(lySuperiore);
    auto* hb = new QHBoxLayout(rIntestazioneSuperioreDisegno_B);
    hb->setContentsMargins(12, 0, 12, 0);
    lblTotaleRidotto = new QLabel(rIntestazioneSuperioreDisegno_B);
    lblTotaleRidotto->setStyleSheet(u"font-weight:bold; color:#1452A2;"_s);
    hb->addWidget(lblTotaleRidotto);
    hb->addStretch(1);
    // The starting opacities match FRidotto false: the full header at 1, the reduced one at 0 and
    // hidden. sbtnEspandiClick animates these two effects in opposite directions.
    FOpacitaA = new QGraphicsOpacityEffect(rIntestazioneSuperioreDisegno_A);
    FOpacitaA->setOpacity(1);
    rIntestazioneSuperioreDisegno_A->setGraphicsEffect(FOpacitaA);
    FOpacitaB = new QGraphicsOpacityEffect(rIntestazioneSuperioreDisegno_B);
    FOpacitaB->setOpacity(0);
    rIntestazioneSuperioreDisegno_B->setGraphicsEffect(FOpacitaB);
    rIntestazioneSuperioreDisegno_B->hide();
    // The two headers lie on top of each other; the expand button stays at the top right.
    auto* stack = new QGridLayout(lySuperiore);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(rIntestazioneSuperioreDisegno_A, 0, 0);
    stack->addWidget(rIntestazioneSuperioreDisegno_B, 0, 0);
    stack->addWidget(sbtnEspandi, 0, 0, Qt::AlignTop | Qt::AlignRight);
    v->addWidget(lySuperiore);

    lySpiaggia = new QWidget(this);
    auto* vs = new QVBoxLayout(lySpiaggia);
    vs->setContentsMargins(0, 0, 0, 0);
    v->addWidget(lySpiaggia, 1);

    // The drawing: several spots selectable, background taps keep the selection.
    FDisegnoInfo = std::make_unique<TDisegnaInfo>();
    FDisegnoInfo->FCelleSelezionate->Clear();
    FDisegnoInfo->FMostraGrigliaEditazione = false;
    FDisegnoInfo->FInModalitaEditazione = false;
    FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::PiuCelle;
    FDisegnoInfo->FDeselezionaCelleQuandoClickSuSfondo = false;
    FEditorCS = std::make_unique<TEditor_ControllerState>();
    FEditorCS->Clear();
    // Can be null when no topology is loaded, which is why the choice of a beach further down
    // tests the model first.
    FEditorCS->SetTopologia(SSC_D::TopologiaInUso());
    FViewSpiaggia = new TFrame_Layout_Disegno(lySpiaggia);
    vs->addWidget(FViewSpiaggia);
    // The drawing receives plain pointers to objects the frame owns, so it has to be deleted
    // before them. PrimaDiChiamareFree keeps that order.
    FViewSpiaggia->SetEditorControllerState(FEditorCS.get());
    FViewSpiaggia->ImpostaDati(FDisegnoInfo.get());
    // Tapping starts disabled. AggiornaTestoModo later copies the controller's answer here, at
    // each load and each change of mode.
    FViewSpiaggia->FPuoiSelezionareCelle = false;
    // The count arrives with the call, so the total and the buttons use it directly instead of
    // counting the drawing's selection again.
    FViewSpiaggia->FOnInsiemeDiCelleSelezionateModificato = [this](int32_t a_n) {
        AggiornaTotale(a_n);
        AggiornaPulsanti(a_n);
    };
    // Gives the first drawing a beach before any row is loaded. ModelToView replaces it with the
    // row's beach, or with none when the id is empty.
    if (FEditorCS->FTopologiaModel)
        if (const TSpiaggia* s = FEditorCS->FTopologiaModel->GetSpiaggiaDaSelezionareAllAvvio())
            FEditorCS->SetSpiaggiaId(s->Id);
    FViewSpiaggia->Disegna();
    AggiornaTotale();

    connect(save, &QPushButton::clicked, this, [this] { sbtnToolbarSaveClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { sbtnToolbarCancelClick(); });
    // toggled also fires when code changes the check, not just on a click, so ModelToView blocks
    // the signal while it sets the box. The guard is there because an exception must not travel
    // out of a slot into Qt's event loop.
    connect(chkSwitchModo, &QCheckBox::toggled, this,
            [this] { (void)TUIExceptionGuard::Esegui(u"SettoriLogici.Modo"_s, [this] { SwitchModoSwitch(); }); });
    connect(sbtnCelle_EliminaTutte, &QPushButton::clicked, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"SettoriLogici.EliminaTutte"_s, [this] { sbtnCelle_EliminaTutteClick(); });
    });
    connect(sbtnCelle_SelezionaInBaseAFileNelLayout, &QPushButton::clicked, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"SettoriLogici.SelezionaInBaseAFile"_s,
                                        [this] { sbtnCelle_SelezionaInBaseAFileNelLayoutClick(); });
    });
    connect(sbtnEspandi, &QPushButton::clicked, this, [this] { sbtnEspandiClick(); });
}

// Defined here and not in the header, because the unique_ptr members point to types the header
// only declares, and deleting them needs the full types. If the host has already called
// PrimaDiChiamareFree, this second call returns at once.
TFrame_Settori_SelezionaCelleNellaSpiaggia::~TFrame_Settori_SelezionaCelleNellaSpiaggia() { PrimaDiChiamareFree(); }

// The id is made at the first request and stays the same for the life of the frame.
QString TFrame_Settori_SelezionaCelleNellaSpiaggia::GetUniqueViewId() {
    if (FViewUniqueId.isEmpty()) FViewUniqueId = TQBX_GUIDHelper::NewGUID_AsString();
    return FViewUniqueId;
}

// Runs once; FLiberato is set first so that later handlers return early. Afterwards the controller
// and the drawing are null, ViewToModel gives false and SelezionatiNelDisegno gives an empty list.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    // A closing timer may still be pending; with the callback emptied it has nobody to call.
    FOnChiudi = nullptr;
    // The drawing goes first, since it holds plain pointers to FEditorCS and FDisegnoInfo. Its
    // selection callback is cut before that, so nothing it does while closing can reach the
    // frame's labels and buttons.
    if (FViewSpiaggia) {
        FViewSpiaggia->FOnInsiemeDiCelleSelezionateModificato = nullptr;
        FViewSpiaggia->PrimaDiChiamareFree();
        delete FViewSpiaggia;
        FViewSpiaggia = nullptr;
    }
    if (FEditorCS) FEditorCS->PrimaDiChiamareFree();
    FEditorCS.reset();
    if (FDisegnoInfo) FDisegnoInfo->PrimaDiChiamareFree();
    FDisegnoInfo.reset();
    FController.reset();
}

QStringList TFrame_Settori_SelezionaCelleNellaSpiaggia::SelezionatiNelDisegno() const {
    return FDisegnoInfo ? FDisegnoInfo->FCelleSelezionate->ToArray() : QStringList();
}

// The controller must load the row before anything else, because the title, the mode, the
// permission to tap and the selection are all read from it. Clearing FChiusuraInCorso lets a frame
// that was already closed once be used for another row.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::ModelToView(const QString& a_spiaggiaId, TFila_ViewModel* a_row) {
    if (FLiberato) return;
    FChiusuraInCorso = false;
    // The topology of the project as it is now (the window may open after a reload).
    FEditorCS->SetTopologia(SSC_D::TopologiaInUso());
    FController->ModelToView(FEditorCS->FTopologiaModel.get(), a_spiaggiaId, a_row);
    lblToolbarTitle->setText(FController->Titolo());
    {
        // Without the blocker, setChecked could fire toggled and run SwitchModoSwitch, which would
        // read the spots still on the drawing from before into the controller that has just loaded
        // the new row.
        const QSignalBlocker b(chkSwitchModo);
        chkSwitchModo->setChecked(FController->IsManuale());
    }
    AggiornaTestoModo();
    if (!a_spiaggiaId.isEmpty()) {
        FDisegnoInfo->Clear();
        FEditorCS->SetSpiaggiaId(a_spiaggiaId);
        // The beach is drawn twice, first without a selection and then by MostraSelezione with the
        // row's spots. Hiding the view keeps the step in between off the screen.
        FViewSpiaggia->hide();
        FViewSpiaggia->Disegna();
        MostraSelezione();
        FViewSpiaggia->show();
    } else {
        // With no beach id the drawing is left without beach and selection, so nothing of a
        // previous row stays visible.
        FEditorCS->SetSpiaggiaId(QString());
        FDisegnoInfo->Clear();
        FViewSpiaggia->Disegna();
    }
    AggiornaPulsanti();
    AggiornaTotale();
}

// Writes what the controller holds and does not look at the drawing. Call LeggiSelezioneDalDisegno
// first, or the latest taps are not included. False once the frame has been released.
bool TFrame_Settori_SelezionaCelleNellaSpiaggia::ViewToModel() { return FController && FController->ViewToModel(); }

// Keeps the explanation and the permission to tap in step. It has to follow each change of mode in
// the controller.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::AggiornaTestoModo() {
    txtModo->setText(FController->TestoModo());
    FViewSpiaggia->FPuoiSelezionareCelle = FController->PuoiSelezionareCelle();
}

// A negative a_n means "count the drawing", while 0 is a real count. With three spots selected, -1
// gives n = 3; a call with 0 gives n = 0 even if the drawing were not yet up to date.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::AggiornaPulsanti(int a_n) {
    const int n = a_n >= 0 ? a_n : FDisegnoInfo->FCelleSelezionate->Count();
    sbtnCelle_SelezionaInBaseAFileNelLayout->setEnabled(FController->SelezionaInBaseAFileAbilitato());
    sbtnCelle_EliminaTutte->setEnabled(FController->EliminaTutteAbilitato(n));
}

// Both headers get the same text, so the reduced one is already right when the panel collapses.
// Here a_n goes to the controller as it is, including the default -1.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::AggiornaTotale(int a_n) {
    const QString t = FController->TestoTotale(a_n);
    lblTotale->setText(t);
    lblTotaleRidotto->setText(t);
}

// From controller to drawing. The selection is cleared before the spots are added, so it is
// replaced and not merged, and any tap not yet read back is lost.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::MostraSelezione() {
    FDisegnoInfo->FCelleSelezionate->Clear();
    FDisegnoInfo->FCelleSelezionate->Add(FController->CelleSelezionate().ToArray());
    FViewSpiaggia->Disegna();
    AggiornaTotale();
}

// From drawing to controller, the opposite of MostraSelezione. The ids are first copied into a
// local list, which is what the controller receives.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::LeggiSelezioneDalDisegno() {
    TElencoDiIdStringa s;
    s.DeepCopyFrom(FDisegnoInfo->FCelleSelezionate->ToArray());
    FController->LeggiSelezioneDalDisegno(s);
}

// The order matters: ImpostaModo changes the mode the controller works in, and MostraSelezione
// overwrites the drawing. Reading the taps after either step would assign them to the wrong mode
// or lose them.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::SwitchModoSwitch() {
    if (FLiberato) return;
    // What was tapped in the mode being left, then the spots of the new mode.
    LeggiSelezioneDalDisegno();
    FController->ImpostaModo(chkSwitchModo->isChecked() ? TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale
                                                        : TSettoreLogico_Item_CelleModo_Enum::slicm_Automatico);
    AggiornaTestoModo();
    MostraSelezione();
    AggiornaPulsanti();
}

// The controller decides whether a question may start; when it refuses, nothing is asked. The
// buttons are refreshed right after it accepts, so they follow its state while the question is
// open.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::sbtnCelle_EliminaTutteClick() {
    if (FLiberato || !FController->AvviaConferma()) return;
    AggiornaPulsanti();
    // The frame can be destroyed while the operator is answering. The QPointer lives on the stack
    // and is tested before FLiberato, because reading a member of a destroyed frame would be
    // invalid.
    const QPointer<TFrame_Settori_SelezionaCelleNellaSpiaggia> vivo(this);
    const auto d = TDialogService::Get();
    // A missing dialog service counts as a no, so spots are never removed without an answer.
    const bool si = d && d->ChiediSiNo(TSettori_SelezionaCelle_Controller::DomandaEliminaTutte());
    if (!vivo || FLiberato) return;
    if (si) {
        FController->EliminaTutte();
        MostraSelezione();
    } else {
        FController->ConcludiConferma();
    }
    AggiornaPulsanti();
    AggiornaTotale();
}

// Follows the same steps as sbtnCelle_EliminaTutteClick, including the check that the frame
// survived the question.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::sbtnCelle_SelezionaInBaseAFileNelLayoutClick() {
    if (FLiberato || !FController->AvviaConferma()) return;
    AggiornaPulsanti();
    const QPointer<TFrame_Settori_SelezionaCelleNellaSpiaggia> vivo(this);
    const auto d = TDialogService::Get();
    const bool si = d && d->ChiediSiNo(TSettori_SelezionaCelle_Controller::DomandaSelezionaInBaseAFile());
    if (!vivo || FLiberato) return;
    if (si) {
        // The drawing is rebuilt only when the controller reports success; otherwise the selection
        // on show stays as it is.
        if (FController->SelezionaInBaseAFileNelLayout()) MostraSelezione();
    } else {
        FController->ConcludiConferma();
    }
    AggiornaPulsanti();
    AggiornaTotale();
}

// Flips FRidotto first, and everything after it reads the new value. From the expanded state it
// becomes true: the height runs from 112 to 50, the full header fades from 1 to 0 and the reduced
// one from 0 to 1, all in 300 ms.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::sbtnEspandiClick() {
    if (FLiberato) return;
    QScrollArea* viewer = FViewSpiaggia->ImageViewer;
    const Qt::ScrollBarPolicy h = viewer ? viewer->horizontalScrollBarPolicy() : Qt::ScrollBarAsNeeded;
    const Qt::ScrollBarPolicy vp = viewer ? viewer->verticalScrollBarPolicy() : Qt::ScrollBarAsNeeded;
    // The drawing takes the height the panel gives up, so its viewport changes at each step. With
    // the scroll bars off they cannot appear and vanish during the movement.
    if (viewer) {
        viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    FRidotto = !FRidotto;
    const int da = lySuperiore->height();
    const int a = FRidotto ? kAltezzaRidotta : kAltezzaEspansa;
    auto* altezza = new QVariantAnimation(lySuperiore);
    altezza->setDuration(300);
    altezza->setEasingCurve(QEasingCurve::InOutQuad);
    altezza->setStartValue(da);
    altezza->setEndValue(a);
    QPointer<QWidget> pannello = lySuperiore;
    connect(altezza, &QVariantAnimation::valueChanged, lySuperiore, [pannello](const QVariant& a_v) {
        if (pannello) pannello->setFixedHeight(a_v.toInt());
    });
    altezza->start(QAbstractAnimation::DeleteWhenStopped);
    // Both headers must be visible during the cross-fade, since a hidden widget paints nothing
    // whatever its opacity.
    rIntestazioneSuperioreDisegno_A->setVisible(true);
    rIntestazioneSuperioreDisegno_B->setVisible(true);
    for (auto [effetto, valore] :
         {std::pair{FOpacitaA, FRidotto ? 0.0 : 1.0}, std::pair{FOpacitaB, FRidotto ? 1.0 : 0.0}}) {
        // No start value is set, so Qt starts from the effect's current opacity. The effect is
        // also the parent, so the animation cannot outlive what it changes.
        auto* anim = new QPropertyAnimation(effetto, "opacity", effetto);
        anim->setDuration(300);
        anim->setEndValue(valore);
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
    TTimerOneShot::Start(300, this, [this, h, vp] {
        if (FLiberato) return;
        // The hidden header takes no clicks.
        rIntestazioneSuperioreDisegno_A->setVisible(!FRidotto);
        rIntestazioneSuperioreDisegno_B->setVisible(FRidotto);
        // Sets the exact final height, whatever the last animation step delivered.
        lySuperiore->setFixedHeight(FRidotto ? kAltezzaRidotta : kAltezzaEspansa);
        if (QScrollArea* v = FViewSpiaggia ? FViewSpiaggia->ImageViewer : nullptr) {
            v->setHorizontalScrollBarPolicy(h);
            v->setVerticalScrollBarPolicy(vp);
        }
    });
}

void TFrame_Settori_SelezionaCelleNellaSpiaggia::sbtnToolbarSaveClick() { AvviaChiusura(true); }
void TFrame_Settori_SelezionaCelleNellaSpiaggia::sbtnToolbarCancelClick() { AvviaChiusura(false); }

// The first click decides: a second Save or Cancel during the delay is ignored until ModelToView
// loads a row again.
void TFrame_Settori_SelezionaCelleNellaSpiaggia::AvviaChiusura(bool a_salva) {
    if (FChiusuraInCorso || FLiberato) return;
    FChiusuraInCorso = true;
    if (a_salva) {
        // ViewToModel saves the controller's selection, so the taps have to reach the controller
        // before it runs. Cancel skips both steps, and the row keeps its values.
        LeggiSelezioneDalDisegno();
        FViewSpiaggia->DeallocaEPulisciImmagine();
        (void)ViewToModel();
    } else {
        FViewSpiaggia->DeallocaEPulisciImmagine();
    }
    // The host is told 200 ms later, not inside the click. If the frame is released in the
    // meantime, FOnChiudi is empty and nothing is called.
    TTimerOneShot::Start(200, this, [this, a_salva] {
        if (FOnChiudi) FOnChiudi(a_salva);
    });
}

// ----- host window -----

TForm_SettoriLogici_PosizioniSullaSpiaggia::TForm_SettoriLogici_PosizioniSullaSpiaggia(QWidget* a_owner)
    : QDialog(a_owner) {
    setWindowTitle(TTraduci::Id(2327));
    resize(610, 482);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
}

TForm_SettoriLogici_PosizioniSullaSpiaggia* TForm_SettoriLogici_PosizioniSullaSpiaggia::Istanza() {
    return SSC_D::s_istanza.data();
}

// Can be called again on the same window: the two closing flags are reset and the existing frame
// is reused for the new row.
void TForm_SettoriLogici_PosizioniSullaSpiaggia::Prepara(const QString& a_spiaggiaId, TFila_ViewModel* a_row) {
    FChiusuraFormInCorso = false;
    FPuoiChiudureView = false;
    if (!FView) {
        FView = new TFrame_Settori_SelezionaCelleNellaSpiaggia(this);
        layout()->addWidget(FView);
    }
    FView->FOnChiudi = [this](bool a_r) {
        // Opens the lock that closeEvent and reject check. Until the frame reports its end, both
        // refuse to close.
        FPuoiChiudureView = true;
        // The rest is queued, so the frame's own callback returns before the window starts to
        // close. Qt drops the queued call if the window is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, a_r] {
                if (FChiusuraFormInCorso) return;
                FChiusuraFormInCorso = true;
                // The callback is moved out and the member emptied before the call, so it cannot
                // run twice. It runs before done, while the window still exists.
                auto fine = std::move(FOnEndProc);
                FOnEndProc = nullptr;
                if (fine) fine(a_r);
                done(a_r ? QDialog::Accepted : QDialog::Rejected);
            },
            Qt::QueuedConnection);
    };
    FView->ModelToView(a_spiaggiaId, a_row);
}

// Returns immediately, and the outcome arrives through a_onEndProc. If a window is already on
// show, the call does nothing and its a_onEndProc is not called.
void TForm_SettoriLogici_PosizioniSullaSpiaggia::ShowForm(QWidget* a_callingForm, const QString& a_spiaggiaId,
                                                          TFila_ViewModel* a_row,
                                                          std::function<void(bool)> a_onEndProc) {
    if (SSC_D::s_istanza) return;
    QWidget* owner = a_callingForm ? a_callingForm->window() : nullptr;
    auto* f = new TForm_SettoriLogici_PosizioniSullaSpiaggia(owner);
    // Nobody keeps an owning pointer to the window: it deletes itself on closing, which also
    // empties s_istanza.
    f->setAttribute(Qt::WA_DeleteOnClose);
    SSC_D::s_istanza = f;
    if (owner) Form_CopyBounds(owner, f);
    f->FOnEndProc = std::move(a_onEndProc);
    f->Prepara(a_spiaggiaId, a_row);
    // Centres the window on its owner. For a window of 610 by 482, rect().center() is (304, 240),
    // so an owner centred at (800, 500) puts the top left corner at (496, 260).
    if (owner) f->move(owner->geometry().center() - f->rect().center());
    f->open();
}

void TForm_SettoriLogici_PosizioniSullaSpiaggia::closeEvent(QCloseEvent* a_event) {
    // Only Save or Cancel close the window.
    if (!FPuoiChiudureView) {
        a_event->ignore();
        return;
    }
    QDialog::closeEvent(a_event);
}

// Escape in a QDialog arrives here and not in closeEvent, so it needs the same lock. The normal
// end calls done directly and does not pass through this method.
void TForm_SettoriLogici_PosizioniSullaSpiaggia::reject() {
    if (FPuoiChiudureView) QDialog::reject();
}
