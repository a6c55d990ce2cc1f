/*
 * Edits the code and the name of a beach under a toolbar with save and cancel. ImpostaModello
 * loads the fields, each edit runs the checks of TSchedaSpiaggia_Verifica again to colour the
 * borders, and Chiudi(true) has the same helper write the values or explain why not. Checks and
 * saving compare the text of the fields with the topology and beach pointers, so ImpostaModello
 * comes first. The owner learns the outcome from FOnClose and does the hiding.
 */
#include "UI/GridEditor/Frame_Layout_GridEditor_SchedaSpiaggia_Unit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Modelli/GridEditor/SchedaSpiaggia_Verifica_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Layout_GridEditor_SchedaSpiaggia::TFrame_Layout_GridEditor_SchedaSpiaggia(QWidget* AOwner)
    : QWidget(AOwner), FValidazioneEditazione(std::make_unique<TValidazioneEditazione>()) {
    setObjectName(u"Frame_Layout_GridEditor_SchedaSpiaggia"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#Frame_Layout_GridEditor_SchedaSpiaggia{background:#F0F0F0;}"_s);
    FValidazioneEditazione->SetAggiungiIntestazionePerUnoOPiuErrori(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"rToolbarSuperiore"_s);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(u"#rToolbarSuperiore{background:#1E90FF;} QLabel{color:white;font-weight:bold;}"
                       u"QPushButton{border:none;font-weight:bold;}"_s);
    bar->setFixedHeight(44);
    auto* h = new QHBoxLayout(bar);
    sbtnToolbarCancel = new QPushButton(TTraduci::Id(2687), bar);
    sbtnToolbarCancel->setStyleSheet(u"color:black;"_s);
    auto* title = new QLabel(TTraduci::Id(2673), bar);
    title->setAlignment(Qt::AlignCenter);
    sbtnToolbarSave = new QPushButton(TTraduci::Id(2686), bar);
    sbtnToolbarSave->setStyleSheet(u"color:#7CFC00;"_s);
    h->addWidget(sbtnToolbarCancel);
    h->addWidget(title, 1);
    h->addWidget(sbtnToolbarSave);
    v->addWidget(bar);

    lyContenuto = new QWidget(this);
    lyContenuto->setFixedWidth(320);
    auto* cv = new QVBoxLayout(lyContenuto);
    auto* header = new QLabel(TTraduci::Id(2674), lyContenuto);
    header->setStyleSheet(u"QLabel{color:#555;font-weight:bold;}"_s);
    cv->addWidget(header);
    auto* panel = new QWidget(lyContenuto);
    panel->setObjectName(u"pannello"_s);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(u"#pannello{background:white;border-radius:6px;}"_s);
    auto* form = new QFormLayout(panel);
    edtCodice = new QLineEdit(panel);
    edtCodice->setPlaceholderText(TTraduci::Id(211));
    edtCodice->setClearButtonEnabled(true);
    edtNome = new QLineEdit(panel);
    edtNome->setPlaceholderText(TTraduci::Id(213));
    edtNome->setClearButtonEnabled(true);
    form->addRow(TTraduci::Id(210), edtCodice);
    form->addRow(TTraduci::Id(212), edtNome);
    cv->addWidget(panel);
    cv->addStretch(1);
    auto* centre = new QHBoxLayout();
    centre->addStretch(1);
    centre->addWidget(lyContenuto);
    centre->addStretch(1);
    v->addLayout(centre, 1);
    // The fields stay hidden until AnimazioneDiApertureTerminata, so an opening animation shows
    // only the toolbar and the background.
    lyContenuto->hide();

    // textEdited comes only from typing, while textChanged also follows setText; that is why the
    // typed flags are set here and not below. The counter keeps both quiet while ImpostaModello
    // fills the fields.
    connect(edtCodice, &QLineEdit::textEdited, this, [this] {
        if (FUIDisableCount > 0) return;
        FUtenteHaDigitatoNelCampoCodice = true;
        AggiornaGlow();
    });
    connect(edtNome, &QLineEdit::textEdited, this, [this] {
        if (FUIDisableCount > 0) return;
        FUtenteHaDigitatoNelCampoNome = true;
        AggiornaGlow();
    });
    connect(edtCodice, &QLineEdit::textChanged, this, [this] {
        if (FUIDisableCount == 0) AggiornaGlow();
    });
    connect(edtNome, &QLineEdit::textChanged, this, [this] {
        if (FUIDisableCount == 0) AggiornaGlow();
    });
    connect(sbtnToolbarSave, &QPushButton::clicked, this, [this] { Chiudi(true); });
    connect(sbtnToolbarCancel, &QPushButton::clicked, this, [this] { Chiudi(false); });
}

TFrame_Layout_GridEditor_SchedaSpiaggia::~TFrame_Layout_GridEditor_SchedaSpiaggia() = default;

void TFrame_Layout_GridEditor_SchedaSpiaggia::PreparaPerAnimazioneDiIngresso() { lyContenuto->hide(); }
void TFrame_Layout_GridEditor_SchedaSpiaggia::AnimazioneDiApertureTerminata() { lyContenuto->show(); }
void TFrame_Layout_GridEditor_SchedaSpiaggia::AnimazioneDiUscitaTerminata() { lyContenuto->hide(); }

// Accepts null, and a parameter object without a beach: the fields are then emptied and both glows
// go off. Only the two pointers are copied out, so a_parametri may be a local of the caller, but
// the topology and the beach must stay alive while the card uses them.
void TFrame_Layout_GridEditor_SchedaSpiaggia::ImpostaModello(const TEditazioneSpiaggiaParametri* a_parametri) {
    FTopologiaModel = a_parametri ? a_parametri->TopologiaModel : nullptr;
    FSpiaggiaModel = a_parametri ? a_parametri->SpiaggiaModel : nullptr;
    FValidazioneEditazione->Clear();
    // setText would otherwise run the checks twice, the first time with the new code beside the
    // old name; one AggiornaGlow follows below when both fields are loaded.
    ++FUIDisableCount;
    edtCodice->setText(FSpiaggiaModel ? FSpiaggiaModel->Codice : QString());
    edtNome->setText(FSpiaggiaModel ? FSpiaggiaModel->Nome : QString());
    --FUIDisableCount;
    FUtenteHaDigitatoNelCampoCodice = false;
    FUtenteHaDigitatoNelCampoNome = false;
    if (FSpiaggiaModel) AggiornaGlow();
    else {
        ImpostaGlow(edtCodice, false);
        ImpostaGlow(edtNome, false);
        FGlowCodice = FGlowNome = false;
    }
}

void TFrame_Layout_GridEditor_SchedaSpiaggia::ImpostaGlow(QLineEdit* a_edit, bool a_on) {
    a_edit->setStyleSheet(a_on ? u"QLineEdit{border:2px solid #FF4500;border-radius:3px;}"_s : QString());
}

void TFrame_Layout_GridEditor_SchedaSpiaggia::AggiornaGlow() {
    // Each check returns a text that is empty when the value is fine, so a non-empty one lights
    // the glow of its field.
    FGlowCodice = !TSchedaSpiaggia_Verifica::VerificaCodice(FTopologiaModel, FSpiaggiaModel, edtCodice->text()).isEmpty();
    FGlowNome = !TSchedaSpiaggia_Verifica::VerificaNome(FTopologiaModel, FSpiaggiaModel, edtNome->text()).isEmpty();
    ImpostaGlow(edtCodice, FGlowCodice);
    ImpostaGlow(edtNome, FGlowNome);
}

bool TFrame_Layout_GridEditor_SchedaSpiaggia::PuoiSalvareViewNelModello() {
    return TSchedaSpiaggia_Verifica::PuoiSalvare(FTopologiaModel, FSpiaggiaModel, edtCodice->text(), edtNome->text(),
                                                 *FValidazioneEditazione);
}

bool TFrame_Layout_GridEditor_SchedaSpiaggia::SalvaViewNelModello() {
    return TSchedaSpiaggia_Verifica::Salva(FTopologiaModel, FSpiaggiaModel, edtCodice->text(), edtNome->text(),
                                           *FValidazioneEditazione);
}

// The flag drops a second click while a close is under way, for example Cancel within the 220 ms
// after Save. A failed save shows the collected messages, then clears the flag and leaves the card
// open with the typed text. Otherwise the timer clears it before FOnClose runs, so the card can be
// closed again at its next showing.
void TFrame_Layout_GridEditor_SchedaSpiaggia::Chiudi(bool a_salva) {
    if (FPulsanteIndietroInCorso) return;
    FPulsanteIndietroInCorso = true;
    edtCodice->clearFocus();
    edtNome->clearFocus();
    if (a_salva && !SalvaViewNelModello()) {
        TDialogService::Get()->MostraMessaggio(FValidazioneEditazione->GetShowMessageText());
        FPulsanteIndietroInCorso = false;
        return;
    }
    TTimerOneShot::Start(220, this, [this, a_salva] {
        FPulsanteIndietroInCorso = false;
        if (FOnClose) FOnClose(this, a_salva);
    });
}

// Without a callback, a close already waiting on its timer only clears the flag.
void TFrame_Layout_GridEditor_SchedaSpiaggia::PrimaDiChiamareFree() { FOnClose = nullptr; }
