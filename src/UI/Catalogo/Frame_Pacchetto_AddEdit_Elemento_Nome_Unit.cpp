/*
 * Edits the basic data of a package through plain controls. ImpostaModello stores the package,
 * ModelloInView copies it into the controls once the opening animation has ended, and
 * SalvaViewNelModello copies the controls back after validation. Until then the controls hold the
 * only record of the edits, and Modificato finds changes by comparing them with the package. Both
 * buttons act from a delayed timer under one busy flag and finish in Chiudi.
 */
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Nome_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "App/Pacchetto_AddEdit_Logic_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Pacchetto_AddEdit_Elemento_Nome::TFrame_Pacchetto_AddEdit_Elemento_Nome(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Pacchetto_AddEdit_Elemento_Nome"_s);
    FValidazioneEditazione = std::make_unique<TValidazioneEditazione>();
    // Needed for a plain QWidget subclass to paint the background given in the style sheet.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Pacchetto_AddEdit_Elemento_Nome { background: #E6E6E6; }"
                  u"QLineEdit, QPlainTextEdit, QComboBox { border: 1px solid #C8C8C8; border-radius: 4px; padding: 2px 8px;"
                  u" font-size: 15px; background: white; }"
                  u"QLabel#txtDescrizione, QLabel#txtSpiaggia { color: #505050; font-size: 13px; font-weight: bold; }"_s);
    QVBoxLayout* lay = nullptr;
    // Assigns lay and both buttons through its reference parameters; the code below relies on
    // them.
    tbSuperiore = TKitToolbar::CreaInCima(this, 40, lay, sbtnIndietro, sbtnAnnulla);

    auto* rBack = new QWidget(this);
    rBack->setObjectName(u"rBack"_s);
    auto* bl = new QHBoxLayout(rBack);
    bl->setContentsMargins(0, 0, 0, 0);
    auto* lyCenter = new QWidget(rBack);
    lyCenter->setObjectName(u"lyCenter"_s);
    lyCenter->setMaximumWidth(600);
    bl->addWidget(lyCenter);
    auto* cl = new QVBoxLayout(lyCenter);
    cl->setContentsMargins(16, 16, 16, 16);
    cl->setSpacing(8);
    edtNome = new QLineEdit(lyCenter);
    edtNome->setObjectName(u"edtNome"_s);
    edtNome->setMinimumHeight(34);
    edtNome->setPlaceholderText(u"Nome"_s);
    cl->addWidget(edtNome);
    txtDescrizione = new QLabel(lyCenter);
    txtDescrizione->setObjectName(u"txtDescrizione"_s);
    cl->addWidget(txtDescrizione);
    memoDescrizione = new QPlainTextEdit(lyCenter);
    memoDescrizione->setObjectName(u"MemoDescrizione"_s);
    memoDescrizione->setFixedHeight(90);
    cl->addWidget(memoDescrizione);
    auto* riga = new QHBoxLayout();
    switchAbilitato = new QCheckBox(lyCenter);
    switchAbilitato->setObjectName(u"switchAbilitato"_s);
    riga->addWidget(switchAbilitato);
    txtAbilitatoInfo = new QLabel(lyCenter);
    txtAbilitatoInfo->setObjectName(u"txtAbilitatoInfo"_s);
    riga->addWidget(txtAbilitatoInfo, 1);
    cl->addLayout(riga);
    lySezioneSpiaggia = new QWidget(lyCenter);
    lySezioneSpiaggia->setObjectName(u"lySezioneSpiaggia"_s);
    auto* sl = new QVBoxLayout(lySezioneSpiaggia);
    sl->setContentsMargins(0, 8, 0, 0);
    txtSpiaggia = new QLabel(lySezioneSpiaggia);
    txtSpiaggia->setObjectName(u"txtSpiaggia"_s);
    sl->addWidget(txtSpiaggia);
    cmbSpiaggia = new QComboBox(lySezioneSpiaggia);
    cmbSpiaggia->setObjectName(u"cmbSpiaggia"_s);
    cmbSpiaggia->setMinimumHeight(34);
    sl->addWidget(cmbSpiaggia);
    cl->addWidget(lySezioneSpiaggia);
    cl->addStretch(1);
    lay->addWidget(rBack, 1);

    // The controller works on cmbSpiaggia, so it is created after the combo box. From here on the
    // beach is read and selected only through the controller.
    FComboBoxController_Spiaggia = std::make_unique<TComboBoxController_Spiagge>(cmbSpiaggia, false, false, false);
    sbtnIndietro->setText(u"Salva"_s);
    sbtnAnnulla->setText(u"Annulla"_s);
    tbSuperiore->Titolo()->setText(u"Nome"_s);
    txtDescrizione->setText(u"Descrizione"_s);
    txtSpiaggia->setText(u"Spiaggia"_s);
    // toggled is emitted only when the state really changes, so ModelloInView also calls
    // AggiornaTestoSwitch itself. On a fresh page with a disabled package, setChecked(false) emits
    // nothing and the label would otherwise stay empty.
    connect(switchAbilitato, &QCheckBox::toggled, this, [this] { AggiornaTestoSwitch(); });
    connect(sbtnIndietro, &QToolButton::clicked, this, [this] { sbtnIndietroClick(); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { sbtnAnnullaClick(); });
}

// Runs while the controller and the child widgets still exist: members are destroyed after this
// body, and the children later still, by the QWidget base.
TFrame_Pacchetto_AddEdit_Elemento_Nome::~TFrame_Pacchetto_AddEdit_Elemento_Nome() { PrimaDiChiamareFree(); }

// Stores the package without touching the controls, which change only when the opening animation
// ends. A null model or one of another type gives a null package, shown as an empty form. Old
// validation messages are cleared so they can't appear for the new package.
void TFrame_Pacchetto_AddEdit_Elemento_Nome::ImpostaModello(TObject* a_modello) {
    FPacchetto = dynamic_cast<TPacchetto*>(a_modello);
    FPulsanteIndietro_InCorso = false;
    FValidazioneEditazione->Clear();
}

// Copies the package into the controls, or empties them when there is none. The beach list is
// refreshed first, because a beach can be selected only among the items present.
void TFrame_Pacchetto_AddEdit_Elemento_Nome::ModelloInView() {
    FComboBoxController_Spiaggia->AggiornaContenuto();
    if (FPacchetto) {
        // An empty id skips the search; an id that the list does not contain makes Seleziona fail.
        // Both end with no beach selected, so a choice left from an earlier package does not
        // remain.
        if (FPacchetto->SpiaggiaId().isEmpty() ||
            !FComboBoxController_Spiaggia->Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_Spiaggia,
                                                     FPacchetto->SpiaggiaId()))
            FComboBoxController_Spiaggia->Deseleziona();
        edtNome->setText(FPacchetto->Nome());
        memoDescrizione->setPlainText(FPacchetto->Descrizione());
        switchAbilitato->setChecked(FPacchetto->Abilitato());
    } else {
        FComboBoxController_Spiaggia->Deseleziona();
        edtNome->clear();
        memoDescrizione->clear();
        switchAbilitato->setChecked(false);
    }
    AggiornaTestoSwitch();
}

void TFrame_Pacchetto_AddEdit_Elemento_Nome::AggiornaTestoSwitch() {
    const bool on = switchAbilitato->isChecked();
    txtAbilitatoInfo->setText(on ? u"Abilitato"_s : u"Non abilitato"_s);
    txtAbilitatoInfo->setStyleSheet(on ? u"color: #32CD32; font-size: 15px;"_s : u"color: #FF4500; font-size: 15px;"_s);
}

// Gives the id of the selected beach, or an empty string when nothing is selected or the selected
// item is of a kind other than a beach. PuoiSalvareViewNelModello, SalvaViewNelModello and
// Modificato all read the beach through here, so they agree on what counts as no beach.
QString TFrame_Pacchetto_AddEdit_Elemento_Nome::SpiaggiaScelta() const {
    QString id;
    TComboBoxSpiagge_SelezioneTipo_Enum tipo{};
    if (!FComboBoxController_Spiaggia->LeggiSelezionato(tipo, id) ||
        tipo != TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_Spiaggia)
        return QString();
    return id;
}

// Checks the current controls, not the package's stored values, and leaves the reasons for a
// refusal in FValidazioneEditazione. The description and the switch are not part of the check.
bool TFrame_Pacchetto_AddEdit_Elemento_Nome::PuoiSalvareViewNelModello() {
    return TPacchetto_AddEdit_Logic::PuoiSalvare_Nome(FPacchetto, edtNome->text(), SpiaggiaScelta(), *FValidazioneEditazione);
}

// The setters run only once the check has passed, so a refused save leaves all four values of the
// package as they were.
bool TFrame_Pacchetto_AddEdit_Elemento_Nome::SalvaViewNelModello() {
    if (!PuoiSalvareViewNelModello()) return false;
    FPacchetto->SetSpiaggiaId(SpiaggiaScelta());
    FPacchetto->SetNome(edtNome->text());
    FPacchetto->SetDescrizione(memoDescrizione->toPlainText());
    FPacchetto->SetAbilitato(switchAbilitato->isChecked());
    return true;
}

// Compares values instead of tracking keystrokes: changing "Mare" to "Mare 2" counts as a change,
// and typing it back to "Mare" does not. Without a package there is nothing to lose, so the answer
// is false.
bool TFrame_Pacchetto_AddEdit_Elemento_Nome::Modificato() const {
    if (!FPacchetto) return false;
    return edtNome->text() != FPacchetto->Nome() || memoDescrizione->toPlainText() != FPacchetto->Descrizione() ||
           switchAbilitato->isChecked() != FPacchetto->Abilitato() || SpiaggiaScelta() != FPacchetto->SpiaggiaId();
}

void TFrame_Pacchetto_AddEdit_Elemento_Nome::sbtnIndietroClick() {
    if (FPulsanteIndietro_InCorso || FLiberato) return;
    // Taken at the click, so further clicks on either button are ignored during the 60 ms before
    // the action runs.
    FPulsanteIndietro_InCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        if (!TUIExceptionGuard::Esegui(u"Pacchetto.Nome.Salva"_s, [this] {
            // Focus leaves the editors before their contents are read by the save.
            TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
            TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
            if (SalvaViewNelModello()) {
                Chiudi(true);
                return;
            }
            // Released before the message is shown, so the user can correct the data and try
            // again. With no validation messages the page just stays open.
            FPulsanteIndietro_InCorso = false;
            if (FValidazioneEditazione->Count() > 0)
                if (auto d = TDialogService::Get()) d->MostraMessaggio(FValidazioneEditazione->GetShowMessageText());
            }))
            FPulsanteIndietro_InCorso = false;
    });
}

void TFrame_Pacchetto_AddEdit_Elemento_Nome::sbtnAnnullaClick() {
    if (FPulsanteIndietro_InCorso || FLiberato) return;
    FPulsanteIndietro_InCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        if (!TUIExceptionGuard::Esegui(u"Pacchetto.Nome.Annulla"_s, [this] {
            TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
            TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
            // An untouched form closes without a question. Otherwise a no, or a missing dialog
            // service, keeps the page open with the edits intact and the buttons free again.
            if (Modificato()) {
                auto d = TDialogService::Get();
                if (!d || !d->ChiediSiNo(TTraduci::Id(276))) {
                    FPulsanteIndietro_InCorso = false;
                    return;
                }
            }
            Chiudi(false);
            }))
            FPulsanteIndietro_InCorso = false;
    });
}

// Frees the buttons before the callback, so the page is ready for reuse whatever the callback
// does. The flag passed on tells the owner whether the package was written.
void TFrame_Pacchetto_AddEdit_Elemento_Nome::Chiudi(bool a_salvato) {
    FPulsanteIndietro_InCorso = false;
    if (FOnCloseProc) FOnCloseProc(0, a_salvato);
}

void TFrame_Pacchetto_AddEdit_Elemento_Nome::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FPulsanteIndietro_InCorso = false;
}

// Fills the controls only now, so ImpostaModello must have been called before the animation ends.
// An empty name, as in a new package, then gets the focus so the user can type at once.
void TFrame_Pacchetto_AddEdit_Elemento_Nome::AnimazioneDiAperturaTerminata() {
    ModelloInView();
    if (edtNome->text().isEmpty())
        TTimerOneShot::Start(100, this, [this] {
            // Checked when the 100 ms are over, because the page may have been hidden in the
            // meantime.
            if (edtNome->isVisible()) edtNome->setFocus();
        });
}

// Lets go of the callback, the package and the combo box controller. The destructor calls it too,
// and FLiberato makes any call after the first do nothing.
void TFrame_Pacchetto_AddEdit_Elemento_Nome::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnCloseProc = nullptr;
    FPacchetto = nullptr;
    if (FComboBoxController_Spiaggia) FComboBoxController_Spiaggia->PrimaDiChiamareFree();
}
