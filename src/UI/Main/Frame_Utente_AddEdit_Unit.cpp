/*
 * Builds the three-page editor of one user and configures the catalogue list that opens it.
 * ImpostaModello takes a working copy of the user and fills the controls from it; on confirmation
 * LeggiControlli gathers the controls into a plain value record, which TUtente_AddEdit_Logic
 * checks and then saves through the copy into the original. The original is held by a weak pointer
 * and the copy is owned, so edits stay away from the user until the save. Texts are applied
 * separately by Traduci, which finds many labels by object name.
 */
#include "UI/Main/Frame_Utente_AddEdit_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Catalogo/Catalogo_Intestazione_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Utente_AddEdit_Unit_detail {

// The label is created without text: Traduci later looks it up by a_name and fills it, so the name
// must be unique within the editor. The parent widget deletes it.
QLabel* Nota(QWidget* a_parent, const QString& a_name) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_name);
    l->setWordWrap(true);
    l->setStyleSheet(u"color: #808080; font-size: 12px;"_s);
    return l;
}

}  // namespace Frame_Utente_AddEdit_Unit_detail

namespace Frame_Utente_AddEdit_D = Frame_Utente_AddEdit_Unit_detail;

// -------------------------------------------------------------------------------------------------

TComboBoxController_Utente_Ruolo::TComboBoxController_Utente_Ruolo(QComboBox* a_comboBox, bool a_mostraRuolo_NonSpecificato,
                                                                   bool a_mostraRuolo_Amministratore)
    : TComboBoxController_SceltaBase(a_comboBox) {
    using E = TUtenteRoleEnum;
    // The two flags decide which optional roles are offered. The editor passes (false, true), so
    // its choices are Amministratore, LimiteA and LimiteB, and "not specified" cannot be picked.
    if (a_mostraRuolo_NonSpecificato) AggiungiScelta(E::ur_NonSpecificato, TUtenteRoleEnum_Helper::ToDisplayText(E::ur_NonSpecificato));
    if (a_mostraRuolo_Amministratore) AggiungiScelta(E::ur_Amministratore, TUtenteRoleEnum_Helper::ToDisplayText(E::ur_Amministratore));
    for (const E e : {E::ur_LimiteA, E::ur_LimiteB}) AggiungiScelta(e, TUtenteRoleEnum_Helper::ToDisplayText(e));
    // Comes after the last AggiungiScelta, when the set of choices is complete.
    RiempiEAssocia();
}

// -------------------------------------------------------------------------------------------------

TFrame_Utente_AddEdit::TFrame_Utente_AddEdit(QWidget* a_owner)
    : TFrame_SchedaAddEdit_Base(a_owner, u"Frame_Utente_AddEdit"_s, u"rSfondoContenuto"_s, u"Utente"_s) {
    // "Controllo"
    QVBoxLayout* pl = nullptr;
    // CreaPagina hands the new page's layout back through pl. The same variable serves all three
    // pages, so everything meant for one page has to be added before the next call replaces it.
    QWidget* tiControllo = CreaPagina(tc, u"tiControllo"_s, pl);
    cbRuolo = new QComboBox(tiControllo);
    cbRuolo->setObjectName(u"cbRuolo"_s);
    cbRuolo->setMinimumHeight(34);
    // No pointer to this label is kept; its object name is the only way Traduci reaches it.
    pl->addWidget(CreaEtichetta(tiControllo, u"lblRuolo"_s));
    pl->addWidget(cbRuolo);
    pl->addSpacing(8);
    auto* lyAbilitato = new QHBoxLayout();
    FSwitchAbilitato = new QCheckBox(tiControllo);
    FSwitchAbilitato->setObjectName(u"SwitchAbilitato"_s);
    FSwitchAbilitato->setStyleSheet(u"QCheckBox::indicator { width: 22px; height: 22px; }"_s);
    txtAbilitatoInfo = new QLabel(tiControllo);
    txtAbilitatoInfo->setObjectName(u"txtAbilitatoInfo"_s);
    lyAbilitato->addWidget(FSwitchAbilitato);
    lyAbilitato->addWidget(txtAbilitatoInfo, 1);
    pl->addLayout(lyAbilitato);
    pl->addSpacing(8);
    edtDescrizione = CreaEdit(tiControllo, u"edtDescrizione"_s);
    pl->addWidget(edtDescrizione);
    pl->addWidget(Frame_Utente_AddEdit_D::Nota(tiControllo, u"txtNomeVisualizzatoInfo"_s));
    pl->addSpacing(8);
    edtCodicePrenotazione = CreaEdit(tiControllo, u"edtCodicePrenotazione"_s);
    pl->addWidget(edtCodicePrenotazione);
    pl->addWidget(Frame_Utente_AddEdit_D::Nota(tiControllo, u"txtCodicePrenotazioneInfo"_s));
    pl->addStretch(1);
    // The tab starts untitled. Traduci sets titles by index, so the order of the addTab calls (0
    // control, 1 access, 2 contacts) must match the indexes used there.
    tc->addTab(tiControllo, QString());

    // "Accesso"
    QWidget* tiAccesso = CreaPagina(tc, u"tiAccesso"_s, pl);
    FView_Intestazione_Nome = Catalogo_CreaIntestazione(tiAccesso);
    pl->addWidget(FView_Intestazione_Nome);
    pl->addWidget(CreaEtichetta(tiAccesso, u"lblUserName"_s));
    edtNome = CreaEdit(tiAccesso, u"edtNome"_s);
    // QLineEdit cuts typed or pasted text at this length, so a longer name never reaches the
    // checks from this field.
    edtNome->setMaxLength(kUtente_NomeMaxLength);
    pl->addWidget(edtNome);
    pl->addSpacing(6);
    pl->addWidget(CreaEtichetta(tiAccesso, u"lblPassword"_s));
    edtPassword = CreaEdit(tiAccesso, u"edtPassword"_s);
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPassword->setMaxLength(kUtente_PasswordMaxLength);
    pl->addWidget(edtPassword);
    pl->addWidget(Frame_Utente_AddEdit_D::Nota(tiAccesso, u"txtPasswordInfo"_s));
    pl->addStretch(1);
    tc->addTab(tiAccesso, QString());

    // "Informazioni"
    QWidget* tiUtente = CreaPagina(tc, u"tiUtente"_s, pl);
    FView_Intestazione_Quantita = Catalogo_CreaIntestazione(tiUtente);
    pl->addWidget(FView_Intestazione_Quantita);
    pl->addWidget(CreaEtichetta(tiUtente, u"lblTel"_s));
    edtTel = CreaEdit(tiUtente, u"edtTel"_s);
    pl->addWidget(edtTel);
    pl->addSpacing(6);
    pl->addWidget(CreaEtichetta(tiUtente, u"lblEmail"_s));
    edtEMail = CreaEdit(tiUtente, u"edtEMail"_s);
    pl->addWidget(edtEMail);
    pl->addStretch(1);
    tc->addTab(tiUtente, QString());

    // Needs cbRuolo to exist already, and must exist before ImpostaModello or LeggiControlli runs,
    // since both use it without a null check.
    FComboBoxController_UtenteRuolo = std::make_unique<TComboBoxController_Utente_Ruolo>(cbRuolo, false, true);
    // Has to follow the creation of all pages and named labels, because it dereferences most
    // findChild results directly.
    Traduci();

    // The signal fires only when the state really changes, which is why ImpostaModello also calls
    // AggiornaAbilitato itself.
    connect(FSwitchAbilitato, &QCheckBox::toggled, this, [this] { AggiornaAbilitato(); });
    // textEdited reports the user's typing but not setText, so loading a user does not mark the
    // editor as modified.
    connect(edtNome, &QLineEdit::textEdited, this, [this] { FModificato = true; });
    connect(edtNome, &QLineEdit::returnPressed, edtNome, [this] { edtNome->clearFocus(); });
}

// A virtual call in a destructor runs this class's own version. If the owner has already called
// PrimaDiChiamareFree, the LiberaUnaVolta guard turns this one into a no-op.
TFrame_Utente_AddEdit::~TFrame_Utente_AddEdit() { PrimaDiChiamareFree(); }

// Only sets texts and creates nothing, so it can be called again on a built editor.
void TFrame_Utente_AddEdit::Traduci() {
    sbtnIndietro->setText(TTraduci::Id(2));
    sbtnAnnulla->setText(u"Annulla"_s);
    tbSuperiore->Titolo()->setText(u"Utente"_s);
    tc->setTabText(0, TTraduci::Id(1601));
    tc->setTabText(1, TTraduci::Id(1602));
    tc->setTabText(2, TTraduci::Id(1603));
    if (auto* l = findChild<QLabel*>(u"lblRuolo"_s)) l->setText(u"Ruolo"_s);
    edtDescrizione->setPlaceholderText(TTraduci::Id(1583));
    // The name must match the one given in the constructor letter for letter; a mismatch makes
    // findChild return null, and this line would dereference it.
    findChild<QLabel*>(u"txtNomeVisualizzatoInfo"_s)->setText(TTraduci::Id(1584));
    edtCodicePrenotazione->setPlaceholderText(TTraduci::Id(1585));
    findChild<QLabel*>(u"txtCodicePrenotazioneInfo"_s)->setText(TTraduci::Id(1586));
    FView_Intestazione_Nome->Aggiorna(TTraduci::Id(1604));
    findChild<QLabel*>(u"lblUserName"_s)->setText(TTraduci::Id(1632));
    edtNome->setPlaceholderText(TTraduci::Id(1579));
    findChild<QLabel*>(u"lblPassword"_s)->setText(TTraduci::Id(1633));
    edtPassword->setPlaceholderText(TTraduci::Id(1580));
    findChild<QLabel*>(u"txtPasswordInfo"_s)->setText(TTraduci::Id(1634));
    FView_Intestazione_Quantita->Aggiorna(TTraduci::Id(1605));
    findChild<QLabel*>(u"lblTel"_s)->setText(TTraduci::Id(1635));
    edtTel->setPlaceholderText(TTraduci::Id(1581));
    findChild<QLabel*>(u"lblEmail"_s)->setText(TTraduci::Id(1636));
    edtEMail->setPlaceholderText(TTraduci::Id(1582));
}

// Keeps the text beside the switch in step with it: checked gives text 1587 in blue, unchecked
// gives text 1588 in orange-red.
void TFrame_Utente_AddEdit::AggiornaAbilitato() {
    const bool on = FSwitchAbilitato->isChecked();
    txtAbilitatoInfo->setText(TTraduci::Id(on ? 1587 : 1588));
    txtAbilitatoInfo->setStyleSheet(u"color: %1; font-size: 14px;"_s.arg(TKitStyle::ColoreCss(on ? 0xFF1E90FF : 0xFFFF4500)));
}

// Fills both model pointers from a_modello, then loads the controls from the copy, not from the
// original.
void TFrame_Utente_AddEdit::ImpostaModello(TObject* a_modello) {
    ImpostaCopiaDiLavoro(a_modello, FModel_Originale_Weak, FModel_Copia);
    // The stored password is never shown: the field is for a new one.
    edtPassword->clear();
    if (!FModel_Copia) {
        edtNome->clear();
        FModificato = false;
        return;
    }
    const TUtente_AddEdit_Valori v = TUtente_AddEdit_Logic::DaModello(FModel_Copia.get());
    FSwitchAbilitato->setChecked(v.Abilitato);
    // Needed when the loaded state equals the current one. A new check box is unchecked, so for a
    // disabled user setChecked(false) emits no signal and the text would stay empty.
    AggiornaAbilitato();
    edtDescrizione->setText(v.Descrizione);
    edtCodicePrenotazione->setText(v.CodicePrenotazione);
    // A user without a usable role clears the combo; otherwise the role of the previously loaded
    // user would still be showing and could be saved.
    if (v.RuoloSelezionato)
        (void)FComboBoxController_UtenteRuolo->Seleziona(v.Ruolo);
    else
        FComboBoxController_UtenteRuolo->Deseleziona();
    edtNome->setText(v.Nome);
    edtTel->setText(v.Tel);
    edtEMail->setText(v.Email);
    // Set last, so that a freshly loaded user counts as unmodified.
    FModificato = false;
}

TUtente_AddEdit_Valori TFrame_Utente_AddEdit::LeggiControlli() const {
    TUtente_AddEdit_Valori v;
    v.Abilitato = FSwitchAbilitato->isChecked();
    v.Descrizione = edtDescrizione->text();
    v.CodicePrenotazione = edtCodicePrenotazione->text();
    // Value-initialised so that v.Ruolo is defined even with no row selected; RuoloSelezionato
    // tells whether the role means anything.
    TUtenteRoleEnum ruolo{};
    v.RuoloSelezionato = FComboBoxController_UtenteRuolo->LeggiSelezionato(ruolo);
    v.Ruolo = ruolo;
    v.Nome = edtNome->text();
    v.Password = edtPassword->text();
    v.Tel = edtTel->text();
    v.Email = edtEMail->text();
    return v;
}

// One path for both checking and saving, so a save cannot skip the checks. A successful save
// consumes the working copy, and ImpostaModello must supply a new one before the next save.
bool TFrame_Utente_AddEdit::ValidaESalva(bool a_soloControllo) {
    const TUtente_AddEdit_Valori v = LeggiControlli();
    if (!TUtente_AddEdit_Logic::Valida(FModel_Copia.get(), v, *FValidazioneEditazione)) return false;
    if (a_soloControllo) return true;
    // Salva works on the raw pointer of the copy, so the copy can be released only afterwards.
    TUtente_AddEdit_Logic::Salva(FModel_Copia.get(), v, FModel_Originale_Weak);
    FModel_Copia.reset();
    // The typed password does not stay in the control once it has been saved.
    edtPassword->clear();
    return true;
}

// Stops after the checks: the copy survives and the original is not written.
bool TFrame_Utente_AddEdit::Valida() { return ValidaESalva(true); }

bool TFrame_Utente_AddEdit::ScriviNelModello() { return ValidaESalva(false); }

// While the opening animation runs, the background and the controls inside it ignore the mouse.
// AnimazioneDiAperturaTerminata has to follow, or the editor would stay deaf to clicks.
void TFrame_Utente_AddEdit::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FPulsanteIndietro_InCorso = false;
    FAnimazioneDiAperturaInCorso = true;
    FSfondo->show();
    FSfondo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TFrame_Utente_AddEdit::AnimazioneDiAperturaTerminata() {
    FAnimazioneDiAperturaInCorso = false;
    FSfondo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (edtNome->text().isEmpty())
        TTimerOneShot::Start(100, this, [this] {
            if (tc->currentIndex() == 0 && edtDescrizione->text().isEmpty()) edtNome->setFocus();
        });
}

// Runs its body once, whether reached from the owner or from the destructor. The weak pointer is
// dropped without a delete, since the original user belongs to someone else.
void TFrame_Utente_AddEdit::PrimaDiChiamareFree() {
    if (!LiberaUnaVolta()) return;
    FModel_Originale_Weak = nullptr;
    FModel_Copia.reset();
    // The controller is told to let go before it is destroyed, while the combo box still exists:
    // child widgets are deleted only later, by the QWidget destructor.
    if (FComboBoxController_UtenteRuolo) FComboBoxController_UtenteRuolo->PrimaDiChiamareFree();
    FComboBoxController_UtenteRuolo.reset();
    // The headings are only notified here and not deleted, because they are child widgets of their
    // pages.
    if (FView_Intestazione_Nome) FView_Intestazione_Nome->PrimaDiChiamareFree();
    if (FView_Intestazione_Quantita) FView_Intestazione_Quantita->PrimaDiChiamareFree();
}

// -------------------------------------------------------------------------------------------------

TFrame_ElencoBasePerAddEdit* TView_Utenti::CreateView(QWidget* a_owner) {
    auto* v = new TFrame_ElencoBasePerAddEdit(a_owner);
    v->setObjectName(u"View_Utenti"_s);
    // The list takes ownership of the repository and of both factories through the moved
    // unique_ptrs.
    v->SetRepository(std::make_unique<TUtenti_ViewRepository>());
    v->SetViewModelFactory(std::make_unique<TUtenti_ViewModel_Factory>());
    v->SetAddEditFactory(std::make_unique<TUtenti_AddEditView_Factory>());
    v->SetTitolo(TTraduci::Id(1575));
    v->SetPuoiAggiungere(true);
    v->SetPuoiEliminare(true);
    v->SetColoreToolbar(0xFF1452A2, 0xFFFFFFFF);
    // The row settings are skipped if the list has no row controller. A 58-high image in an
    // 80-high row leaves 22 for the space above and below it.
    if (TListView_Row_ViewModel_Helper* h = v->ListViewRowController()) {
        h->SetRowHeight_Default(80);
        h->SetTextOffsetY(-22);
        h->SetImageHeight(58);
        h->SetTextBold(true);
        h->SetImageIID_Default(int32_t(TImmagineId::iid_main_utente));
        // The list is sorted by name, so an edit can move a row as well as change its text;
        // redrawing a single row would not show that.
        h->SetAggiornaCompletamenteIlListViewDopoAddEdit(true);
    }
    return v;
}
