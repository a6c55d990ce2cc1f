/*
 * Shows the customer stored in a booking on six tabs of controls and writes the edited values back
 * into it. The constructor gives the edits and memos object names, and loading and saving find
 * them again by those names, so a name must match in all these places. The booking is only pointed
 * to: a non-null one is remembered first and read into the controls when the opening animation
 * ends. Save on the toolbar copies the controls into the booking before the owner hears of it,
 * while the other choice leaves the booking as it was. Either way the close is reported later from
 * a timer, through the owner's callback or, without one, a view close message.
 */
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/CaratteriNonConsentitiNeiCampi_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "UI/Kit/TEdit_StyleHelper_Unit.h"
#include "UI/Kit/TPulsanteFlagController_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Foundation/TPhoneHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit_detail {

// Counts the cards created so far and never goes down, so two cards alive together have different
// object names.
std::atomic<int32_t> GIstanze{0};

// Applied on saving to the texts that must lose the characters the booking fields do not allow.
QString N(const QString& a_t) { return TCharsNotUsedHelper::Normalize(a_t); }

// One edit of the card, named after its control, with its prompt and maximum length.
QLineEdit* Edt(QWidget* a_page, QVBoxLayout* a_l, const QString& a_name, const QString& a_prompt, int a_max) {
    auto* e = new QLineEdit(a_page);
    e->setObjectName(a_name);
    e->setPlaceholderText(a_prompt);
    e->setMaxLength(a_max);
    e->setMinimumHeight(32);
    // Adding to the layout also moves the edit under the page that owns the layout, so callers can
    // pass the tab widget as the first parent.
    a_l->addWidget(e);
    return e;
}

QLabel* Titolo(QWidget* a_page, QVBoxLayout* a_l, const QString& a_t) {
    auto* t = new QLabel(a_t, a_page);
    t->setStyleSheet(u"color: #4A4731; font-weight: bold; margin-top: 6px;"_s);
    a_l->addWidget(t);
    return t;
}

// Adds a tab that starts with the same italic line as the others and returns its layout, to which
// the caller appends the rows. The page widget itself is reached later only through that layout or
// its object name.
QVBoxLayout* Pagina(QTabWidget* a_tc, const QString& a_name, const QString& a_caption) {
    auto* p = new QWidget(a_tc);
    p->setObjectName(a_name);
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(16, 10, 16, 10);
    l->setSpacing(6);
    auto* opz = new QLabel(TTraduci::Id(1041), p);
    opz->setStyleSheet(u"color: #808080; font-style: italic;"_s);
    l->addWidget(opz);
    a_tc->addTab(p, a_caption);
    return l;
}

}  // namespace Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit_detail

namespace Cli_D = Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit_detail;

TFrame_Prenotazione_Aggiungi_Phone_Cliente::TFrame_Prenotazione_Aggiungi_Phone_Cliente(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_Prenotazione_Aggiungi_Phone_Cliente"_s + QString::number(++Cli_D::GIstanze));
    // A plain QWidget subclass paints a style sheet background only with this attribute. The
    // selector below matches the class name, so the number in the object name does not disturb it.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Prenotazione_Aggiungi_Phone_Cliente { background: #F4F4F4; }"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FTc = new QTabWidget(this);
    FTc->setObjectName(u"tc"_s);
    root->addWidget(FTc, 1);

    // tiNome
    QVBoxLayout* l = Cli_D::Pagina(FTc, u"tiNome"_s, TTraduci::Id(1215));
    auto* flags = new QGridLayout();
    // This list, the enum array below and FFlags share one order, which Carica and
    // SalvaViewNelModello repeat as indexes 0 to 4. A flag moved here must move there too, or it
    // is stored under another one.
    const QStringList nomiFlag = {u"Leale"_s, u"Importante"_s, u"Disabilità"_s, u"Animali"_s, u"Segnalato"_s};
    const TPulsanteFlagController_QualeEnum quali[5] = {
        TPulsanteFlagController_QualeEnum::pfc_q_Leale, TPulsanteFlagController_QualeEnum::pfc_q_Importante,
        TPulsanteFlagController_QualeEnum::pfc_q_Disabile, TPulsanteFlagController_QualeEnum::pfc_q_Animali,
        TPulsanteFlagController_QualeEnum::pfc_q_Segnalato};
    for (int i = 0; i < 5; ++i) {
        // The labels start as children of the card; adding the grid to the page layout further
        // down moves them onto the page.
        auto* img = new QLabel(this);
        img->setObjectName(u"imgFlag"_s + QString::number(i));
        img->setFixedSize(40, 40);
        img->setScaledContents(true);
        img->setAlignment(Qt::AlignCenter);
        auto* txt = new QLabel(nomiFlag[i], this);
        txt->setAlignment(Qt::AlignCenter);
        flags->addWidget(img, 0, i, Qt::AlignCenter);
        flags->addWidget(txt, 1, i, Qt::AlignCenter);
        // The controllers are owned by the card and work on labels owned by Qt. Being members,
        // they are destroyed before the base class deletes the labels.
        FFlags[size_t(i)] = std::make_unique<TPulsanteFlagController>();
        FFlags[size_t(i)]->Imposta(img, txt, nullptr, quali[i]);
    }
    l->addLayout(flags);
    Cli_D::Titolo(FTc, l, u"Nome breve che identifica ospite e gruppo"_s);
    Cli_D::Edt(FTc, l, u"edtNome"_s, TTraduci::Id(1043), 60);
    Cli_D::Edt(FTc, l, u"edtEmail"_s, TTraduci::Id(427), 60);
    // The phone edit is built by hand because it shares its row with two buttons. Its object name
    // still matters, since loading, saving and calling look it up like the others.
    auto* rigaTel = new QHBoxLayout();
    auto* tel = new QLineEdit(this);
    tel->setObjectName(u"edtTelefono"_s);
    tel->setPlaceholderText(TTraduci::Id(1044));
    tel->setMaxLength(40);
    tel->setMinimumHeight(32);
    // Only a hint for the on-screen keyboard: pasted text or a hardware keyboard can still enter
    // other characters.
    tel->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    FWhatsApp = new QToolButton(this);
    FWhatsApp->setObjectName(u"sbtnWhatsApp"_s);
    FWhatsApp->setText(u"WhatsApp"_s);
    FWhatsApp->setCheckable(true);
    FTelefona = new QToolButton(this);
    FTelefona->setObjectName(u"sbtnTelefona"_s);
    FTelefona->setText(u"Chiama"_s);
    rigaTel->addWidget(tel, 1);
    rigaTel->addWidget(FWhatsApp);
    rigaTel->addWidget(FTelefona);
    l->addLayout(rigaTel);
    l->addStretch(1);

    // tiGroup
    l = Cli_D::Pagina(FTc, u"tiGroup"_s, u"Gruppo"_s);
    Cli_D::Titolo(FTc, l, u"Nomi degli altri membri del gruppo"_s);
    // Longer than the other edits because it takes a list of names. Plates and these names are
    // joined on saving, so with 60 and 255 characters at most the joined text stays within 316,
    // space included.
    Cli_D::Edt(FTc, l, u"edtAltriMembriDelGruppo"_s, u"Nomi"_s, 255);
    l->addWidget(new QLabel(u"Questo campo viene utilizzato per le ricerche."_s, FTc));
    Cli_D::Titolo(FTc, l, u"Veicoli"_s);
    Cli_D::Edt(FTc, l, u"edtTarga"_s, u"Targhe"_s, 60);
    l->addWidget(new QLabel(u"Questo campo viene utilizzato per le ricerche."_s, FTc));
    l->addStretch(1);

    // TabItem1 "Alloggio"
    l = Cli_D::Pagina(FTc, u"TabItem1"_s, u"Alloggio"_s);
    Cli_D::Titolo(FTc, l, u"Alloggia presso / Domicilio"_s);
    Cli_D::Edt(FTc, l, u"edtDomiciliatoAlbergo"_s, u"Alloggia presso"_s, 60);
    Cli_D::Edt(FTc, l, u"edtDomicilio_Row2"_s, QString(), 60);
    Cli_D::Edt(FTc, l, u"edtDomicilio_Tel"_s, u"Telefono"_s, 60);
    Cli_D::Titolo(FTc, l, u"Indirizzo locale"_s);
    Cli_D::Edt(FTc, l, u"edtLocalAddress_Row1"_s, u"  Stanza, "_s, 60);
    Cli_D::Edt(FTc, l, u"edtLocalAddress_Row2"_s, u"Via e numero"_s, 60);
    Cli_D::Edt(FTc, l, u"edtLocalAddress_Row3"_s, u"CAP, Città, Provincia"_s, 60);
    l->addStretch(1);

    // tiIdentificazione
    l = Cli_D::Pagina(FTc, u"tiIdentificazione"_s, u"Identificazione"_s);
    Cli_D::Titolo(FTc, l, u"Ospite di riferimento o pagante"_s);
    Cli_D::Edt(FTc, l, u"edtCustomerTitle"_s, u"Titolo"_s, 60);
    Cli_D::Edt(FTc, l, u"edtCustomerFirstName"_s, u"Nome"_s, 60);
    Cli_D::Edt(FTc, l, u"edtCustomerLastName"_s, u"Cognome"_s, 60);
    Cli_D::Titolo(FTc, l, u"Ulteriori dati identificativi"_s);
    Cli_D::Edt(FTc, l, u"edtCustomer_Documento"_s, u"Documento di riconoscimento"_s, 60);
    Cli_D::Edt(FTc, l, u"edtCustomer_Compleanno"_s, u"Data di nascita"_s, 60);
    Cli_D::Edt(FTc, l, u"edtCustomer_Professione"_s, u"Professione"_s, 60);
    Cli_D::Edt(FTc, l, u"edtCodiceFiscale"_s, TTraduci::Id(1381), 20);
    Cli_D::Edt(FTc, l, u"edtPartitaIVA"_s, TTraduci::Id(1382), 20);
    l->addStretch(1);

    // tiIndirizzo
    l = Cli_D::Pagina(FTc, u"tiIndirizzo"_s, TTraduci::Id(1216));
    Cli_D::Titolo(FTc, l, u"Indirizzo di casa"_s);
    Cli_D::Edt(FTc, l, u"edtIndirizzoRiga1"_s, TTraduci::Id(1221), 60);
    Cli_D::Edt(FTc, l, u"edtIndirizzoRiga2"_s, TTraduci::Id(1222), 60);
    Cli_D::Edt(FTc, l, u"edtIndirizzoRiga3"_s, TTraduci::Id(1223), 60);
    FSwitch = new QCheckBox(FTc);
    FSwitch->setObjectName(u"SwitchInviaPubblicita"_s);
    FSwitchText = new QLabel(FTc);
    FSwitchText->setObjectName(u"txtInviaPubblicitaSiNo"_s);
    auto* rigaSw = new QHBoxLayout();
    rigaSw->addWidget(FSwitch);
    rigaSw->addWidget(FSwitchText, 1);
    l->addLayout(rigaSw);
    l->addStretch(1);

    // tiNote
    l = Cli_D::Pagina(FTc, u"tiNote"_s, TTraduci::Id(1217));
    // Both memos get stretch 1, so they share the height of the page equally.
    for (const auto& [nome, prompt] : {std::pair{u"MemoNote"_s, u"Note"_s}, std::pair{u"MemoRichieste"_s, u"Richieste, Necessità"_s}}) {
        auto* m = new QPlainTextEdit(FTc);
        m->setObjectName(nome);
        m->setPlaceholderText(prompt);
        l->addWidget(m, 1);
    }

    // toggled also fires when code changes the switch, so Carica and Svuota update the text beside
    // it through this connection.
    connect(FSwitch, &QCheckBox::toggled, this, [this] { SwitchInviaPubblicitaSwitch(); });
    connect(FTelefona, &QToolButton::clicked, this, [this] {
        // Clicks in the 250 ms after an accepted one are dropped, so a double tap starts one call.
        // Name and number come from the edits, so a number not yet saved can be called.
        if (FAvviaTelefonata_InCorso) return;
        FAvviaTelefonata_InCorso = true;
        TTimerOneShot::Start(250, this, [this] { FAvviaTelefonata_InCorso = false; });
        (void)TPhoneHelper::Call_Or_ShowMessage(Edit(u"edtNome"_s)->text().trimmed(), Edit(u"edtTelefono"_s)->text().trimmed());
    });
    // The switch starts off without emitting toggled, so the first text and colour are set by
    // hand.
    SwitchInviaPubblicitaSwitch();
}

TFrame_Prenotazione_Aggiungi_Phone_Cliente::~TFrame_Prenotazione_Aggiungi_Phone_Cliente() { FOnModalButtonPressed = nullptr; }

// Searches the whole widget tree and returns null for an unknown name. Carica and
// SalvaViewNelModello use the result without a check, so renaming a control means changing its
// name there as well.
QLineEdit* TFrame_Prenotazione_Aggiungi_Phone_Cliente::Edit(const QString& a_name) const {
    return findChild<QLineEdit*>(a_name);
}

QPlainTextEdit* TFrame_Prenotazione_Aggiungi_Phone_Cliente::Memo(const QString& a_name) const {
    return findChild<QPlainTextEdit*>(a_name);
}

// Indexes follow the order of the constructor's list, 0 for Leale up to 4 for Segnalato; any other
// index gives null. The card keeps ownership.
TPulsanteFlagController* TFrame_Prenotazione_Aggiungi_Phone_Cliente::Flag(int a_index) const {
    return a_index >= 0 && a_index < 5 ? FFlags[size_t(a_index)].get() : nullptr;
}

// The id is made at the first request and then stays the same for the life of the card, so the one
// sent in the close message equals the one the owner read earlier.
QString TFrame_Prenotazione_Aggiungi_Phone_Cliente::GetUniqueViewId() {
    if (FUniqueViewId.isEmpty()) FUniqueViewId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return FUniqueViewId;
}

// Cuts the links to the owner and the booking before the card is destroyed. From here on
// SalvaViewNelModello returns false and writes nothing.
void TFrame_Prenotazione_Aggiungi_Phone_Cliente::PrimaDiChiamareFree() {
    FOnModalButtonPressed = nullptr;
    FPO_Weak = nullptr;
}

void TFrame_Prenotazione_Aggiungi_Phone_Cliente::SwitchInviaPubblicitaSwitch() {
    if (FSwitch->isChecked()) {
        FSwitchText->setText(TTraduci::Id(1226));
        FSwitchText->setStyleSheet(u"color: #008000;"_s);
    } else {
        FSwitchText->setText(TTraduci::Id(1227));
        FSwitchText->setStyleSheet(u"color: #FF4500;"_s);
    }
}

// Keeps the pointer without owning it, so the booking must live until another one is set or
// PrimaDiChiamareFree runs. A null booking empties the controls at once; a real one leaves them as
// they are until AnimazioneDiAperturaTerminata loads it.
void TFrame_Prenotazione_Aggiungi_Phone_Cliente::ImpostaModello(TPrenotazione* a_po) {
    FPO_Weak = a_po;
    if (FView_Toolbar_BackSave) FView_Toolbar_BackSave->RipristinaPulsanti();
    if (!a_po) Svuota();
}

void TFrame_Prenotazione_Aggiungi_Phone_Cliente::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    for (QLineEdit* e : findChildren<QLineEdit*>()) TEdit_StyleHelper::SetStyle(e, TEdit_StyleInfoKind::esik_GreenEmerald);
}

// The point where the booking reaches the controls: a card reused for another booking shows the
// new data only after this call. It also goes back to the first tab and lets the call button work
// again.
void TFrame_Prenotazione_Aggiungi_Phone_Cliente::AnimazioneDiAperturaTerminata() {
    FTc->setCurrentIndex(0);
    FAvviaTelefonata_InCorso = false;
    Carica();
    if (FImpostaFocus_InAnimazioneDiApertura)
        TTimerOneShot::Start(100, this, [this] {
            // The user may have changed tab during the 100 ms, and then the focus must not go to
            // an edit on a hidden page.
            if (FTc->currentIndex() == 0) Edit(u"edtNome"_s)->setFocus();
        });
}

// Finds the edits and memos by type, so a newly added one is emptied without a change here;
// buttons, flags and switch are reset one by one.
void TFrame_Prenotazione_Aggiungi_Phone_Cliente::Svuota() {
    FTc->setCurrentIndex(0);
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
    for (QPlainTextEdit* m : findChildren<QPlainTextEdit*>()) m->clear();
    FWhatsApp->setChecked(false);
    for (auto& f : FFlags) f->SetIsPressed(false);
    FSwitch->setChecked(false);
}

void TFrame_Prenotazione_Aggiungi_Phone_Cliente::Carica() {
    // A booking without a customer is shown like no booking at all: everything empty.
    if (!FPO_Weak || !FPO_Weak->ClienteNellaPO()) {
        Svuota();
        return;
    }
    const TCliente_NellaPrenotazione* c = FPO_Weak->ClienteNellaPO();
    // Takes plain UTF-16 literals and turns them into the object name; a name that matches no edit
    // would dereference null.
    auto set = [this](const char16_t* a_n, const QString& a_v) { Edit(QString::fromUtf16(a_n))->setText(a_v); };
    set(u"edtNome", c->NomeVisualizzato);
    set(u"edtTelefono", c->Telefono);
    set(u"edtEmail", c->Email);
    set(u"edtDomiciliatoAlbergo", c->DomiciliatoPresso);
    set(u"edtDomicilio_Row2", c->DomiciliatoPresso_Row2);
    set(u"edtDomicilio_Tel", c->DomiciliatoPresso_Tel);
    set(u"edtLocalAddress_Row1", c->IndirizzoLocaleR1);
    set(u"edtLocalAddress_Row2", c->IndirizzoLocaleR2);
    set(u"edtLocalAddress_Row3", c->IndirizzoLocaleR3);
    set(u"edtIndirizzoRiga1", c->IndirizzoR1);
    set(u"edtIndirizzoRiga2", c->IndirizzoR2);
    set(u"edtIndirizzoRiga3", c->IndirizzoR3);
    set(u"edtTarga", c->Targhe2);
    set(u"edtAltriMembriDelGruppo", c->AltriNomiNelGruppo);
    set(u"edtCustomerTitle", c->Titolo);
    set(u"edtCustomerFirstName", c->Cognome);  // prompted "Nome"
    set(u"edtCustomerLastName", c->Nome);      // prompted "Cognome"
    set(u"edtCodiceFiscale", c->CodiceFiscale);
    set(u"edtPartitaIVA", c->PartitaIVA);
    set(u"edtCustomer_Documento", c->Documento);
    set(u"edtCustomer_Compleanno", c->Compleanni);
    set(u"edtCustomer_Professione", c->Professione);
    FWhatsApp->setChecked(c->WhatsApp);
    // The same index order as in the constructor and in SalvaViewNelModello.
    FFlags[0]->SetIsPressed(c->FlagLeale);
    FFlags[1]->SetIsPressed(c->FlagImportante);
    FFlags[2]->SetIsPressed(c->FlagDisabile);
    FFlags[3]->SetIsPressed(c->FlagAnimali);
    FFlags[4]->SetIsPressed(c->FlagSegnalato);
    FSwitch->setChecked(c->ContattaPerPubblicita);
    // toggled fires only when the value changes, so the text is refreshed here for an unchanged
    // value too.
    SwitchInviaPubblicitaSwitch();
    Memo(u"MemoNote"_s)->setPlainText(c->Note);
    Memo(u"MemoRichieste"_s)->setPlainText(c->Richieste);
}

// Copies every control into the customer, then the summary into the booking. With no booking or no
// customer it returns false before the first write. It must follow Carica: until then the controls
// hold empty or earlier values, and these would replace the stored ones.
bool TFrame_Prenotazione_Aggiungi_Phone_Cliente::SalvaViewNelModello() {
    if (!FPO_Weak || !FPO_Weak->ClienteNellaPO()) return false;
    TCliente_NellaPrenotazione* c = FPO_Weak->ClienteNellaPO();
    auto get = [this](const char16_t* a_n) { return Edit(QString::fromUtf16(a_n))->text(); };
    c->NomeVisualizzato = Cli_D::N(get(u"edtNome"));
    c->FlagLeale = FFlags[0]->IsPressed();
    c->FlagImportante = FFlags[1]->IsPressed();
    c->FlagDisabile = FFlags[2]->IsPressed();
    c->FlagAnimali = FFlags[3]->IsPressed();
    c->FlagSegnalato = FFlags[4]->IsPressed();
    c->Telefono = Cli_D::N(get(u"edtTelefono"));
    c->Email = Cli_D::N(get(u"edtEmail"));
    c->WhatsApp = FWhatsApp->isChecked();
    // The lodging, local address and home address rows are stored exactly as typed, without the
    // normalisation used for the other texts.
    c->DomiciliatoPresso = get(u"edtDomiciliatoAlbergo");
    c->DomiciliatoPresso_Row2 = get(u"edtDomicilio_Row2");
    c->DomiciliatoPresso_Tel = get(u"edtDomicilio_Tel");
    c->IndirizzoLocaleR1 = get(u"edtLocalAddress_Row1");
    c->IndirizzoLocaleR2 = get(u"edtLocalAddress_Row2");
    c->IndirizzoLocaleR3 = get(u"edtLocalAddress_Row3");
    c->IndirizzoR1 = get(u"edtIndirizzoRiga1");
    c->IndirizzoR2 = get(u"edtIndirizzoRiga2");
    c->IndirizzoR3 = get(u"edtIndirizzoRiga3");
    c->ContattaPerPubblicita = FSwitch->isChecked();
    c->Note = Cli_D::N(Memo(u"MemoNote"_s)->toPlainText());
    c->Richieste = Cli_D::N(Memo(u"MemoRichieste"_s)->toPlainText());
    // Saved on their own so that Carica can show them separately, then joined with a space for
    // searching: "X1" and "Y" become "X1 Y", and two empty texts become a single space.
    c->Targhe2 = Cli_D::N(get(u"edtTarga"));
    c->AltriNomiNelGruppo = Cli_D::N(get(u"edtAltriMembriDelGruppo"));
    c->Titolo = Cli_D::N(get(u"edtCustomerTitle"));
    // The same crossing as in Carica. Both sides must change together, or the two names would swap
    // places at each load and save.
    c->Cognome = Cli_D::N(get(u"edtCustomerFirstName"));
    c->Nome = Cli_D::N(get(u"edtCustomerLastName"));
    c->CodiceFiscale = Cli_D::N(get(u"edtCodiceFiscale"));
    c->PartitaIVA = Cli_D::N(get(u"edtPartitaIVA"));
    c->Documento = Cli_D::N(get(u"edtCustomer_Documento"));
    c->Compleanni = Cli_D::N(get(u"edtCustomer_Compleanno"));
    c->Professione = Cli_D::N(get(u"edtCustomer_Professione"));
    // The searched text of plates and group names.
    c->Targhe = c->Targhe2 + u" "_s + c->AltriNomiNelGruppo;
    // The booking keeps its own copy of name, phone, email and flag mask. They are taken from the
    // customer, so this part has to stay after the assignments above.
    FPO_Weak->OspiteNome = Cli_D::N(c->NomeVisualizzato);
    FPO_Weak->SetOspiteTelefono(Cli_D::N(c->Telefono));
    FPO_Weak->SetOspiteEmail(Cli_D::N(c->Email));
    FPO_Weak->OspiteFlag = c->Flags_to_Mask();
    return true;
}

void TFrame_Prenotazione_Aggiungi_Phone_Cliente::MostraToolbarBackSave(const TToolbar_BackSave_Params& a_params) {
    // The toolbar and its handler are created once, above the tabs; later calls only set new
    // parameters. The cast relies on the constructor having installed a QVBoxLayout.
    if (!FView_Toolbar_BackSave) {
        FView_Toolbar_BackSave = new TFrame_Toolbar_BackSave(this);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, FView_Toolbar_BackSave);
        FView_Toolbar_BackSave->OnButtonClick = [this](TToolbar_BackSave_ButtonEnum a_b) {
            const bool salva = a_b == TToolbar_BackSave_ButtonEnum::tbSalva;
            // When nothing could be saved the buttons are restored and the card stays open, with
            // no message to the owner.
            if (salva && !SalvaViewNelModello()) {
                FView_Toolbar_BackSave->RipristinaPulsanti();
                return;
            }
            // Gives the virtual keyboard time to close first. The lower bound of 1 matters for the
            // unsigned conversion below: a delay of -1 would otherwise become 4294967295 ms.
            const int ritardo = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(this);
            TTimerOneShot::Start(uint32_t(std::max(1, ritardo)), this, [this, salva] {
                // The callback is looked up when the timer fires, not at the click, so the one set
                // at that moment is used. By then a save is already in the booking, and salva only
                // tells the owner which button was pressed.
                if (FOnModalButtonPressed)
                    FOnModalButtonPressed(salva);
                else
                    SendViewCloseMessage(GetUniqueViewId(), salva);
            });
        };
    }
    // Works on a copy because the caller's parameters are const; only an empty title is replaced.
    TToolbar_BackSave_Params p = a_params;
    if (p.Title.isEmpty()) p.Title = TTraduci::Id(2649);
    FView_Toolbar_BackSave->SetParams(p);
}
