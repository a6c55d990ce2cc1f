/*
 * Shows one section of a booking code definition as a card and turns what the user does into
 * commands for the owner. Prepare loads the card; afterwards each edit finds the live section
 * again by its position, writes it together with FItemCopy and reports through FOnCmd. Move,
 * delete and serial number buttons change nothing here and only send a command. AggiornaCard draws
 * mainly from FItemCopy, so the copy has to follow the section. Since the position is the key, the
 * card needs a new Prepare whenever its section moves.
 */
#include "UI/Impostazioni/Frame_BookingCodeDefinition_SectionItem_Unit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>
#include <atomic>

#include "Modelli/Prenotazione/CaratteriNonConsentitiNeiCampi_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "UI/Impostazioni/BookingCodeDefinition_SectionKind_ComboBoxController_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/TEdit_StyleHelper_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_BookingCodeDefinition_SectionItem_Unit_detail {

// Shared by all cards and never lowered, so object names do not repeat: the first card ends in 1,
// the next in 2, even after the first is gone.
std::atomic<int32_t> GContatore{0};

QToolButton* Pulsante(QWidget* a_parent, const QString& a_nome, const QString& a_testo, const QString& a_hint) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setText(a_testo);
    b->setToolTip(a_hint);
    b->setMinimumSize(34, 30);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Kinds with values 6 to 12 may occur once in a definition. The test rests on the numeric order of
// the enum, so moving or inserting a value there changes which kinds are limited.
bool Unico(TBookingCode_Section a_kind) { return int(a_kind) >= 6 && int(a_kind) <= 12; }

}  // namespace Frame_BookingCodeDefinition_SectionItem_Unit_detail

namespace SectionItem_D = Frame_BookingCodeDefinition_SectionItem_Unit_detail;
using TCmd = TView_BookingCodeDefinition_SectionItem_Cmd;

TFrame_BookingCodeDefinition_SectionItem::TFrame_BookingCodeDefinition_SectionItem(QWidget* a_owner)
    : QWidget(a_owner), FItemCopy(std::make_unique<TBookingCode_SectionItem>()) {
    setObjectName(u"Frame_BookingCodeDefinition_SectionItem"_s + QString::number(++SectionItem_D::GContatore));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 4, 0, 4);
    FBack = new QWidget(this);
    FBack->setObjectName(u"rBack"_s);
    FBack->setAttribute(Qt::WA_StyledBackground, true);
    FBack->setStyleSheet(u"#rBack { background: white; border: 1px solid white; border-radius: 8px; }"_s);
    outer->addWidget(FBack);
    auto* l = new QVBoxLayout(FBack);
    l->setContentsMargins(10, 6, 10, 6);
    l->setSpacing(6);

    auto* riga = new QHBoxLayout();
    FPosition = new QLabel(FBack);
    FPosition->setObjectName(u"txtPosition"_s);
    FPosition->setMinimumWidth(30);
    FPosition->setStyleSheet(u"font-size: 20px; font-weight: bold; color: #4A4731;"_s);
    FPosition->setToolTip(u"Posizione di questa sezione.\nPer modificare la posizione della sezione, utilizzate i pulsanti posti al lato destro."_s);
    riga->addWidget(FPosition);
    FCombo = new TComboBox_NoMouseWheel(FBack);
    FCombo->setObjectName(u"cbSectionKind"_s);
    FCombo->setCursor(Qt::PointingHandCursor);
    FCombo->setToolTip(u"Tocca per modificare il tipo di sezione (ad esempio: Testo libero, anno, ecc...)"_s);
    FCombo->setMinimumWidth(260);
    riga->addWidget(FCombo, 1);
    FUp = SectionItem_D::Pulsante(FBack, u"sbtnUp"_s, u"▲"_s, u"Sposta questa sezione più in alto"_s);
    FDown = SectionItem_D::Pulsante(FBack, u"sbtnDown"_s, u"▼"_s, u"Sposta questa sezione più in basso"_s);
    FDelete = SectionItem_D::Pulsante(FBack, u"sbtnDelete"_s, u"✕"_s, u"Elimina questa sezione"_s);
    riga->addWidget(FUp);
    riga->addWidget(FDown);
    riga->addWidget(FDelete);
    l->addLayout(riga);

    // Free text
    FLyText = new QWidget(FBack);
    auto* lt = new QHBoxLayout(FLyText);
    lt->setContentsMargins(0, 0, 0, 0);
    FText = new QLineEdit(FLyText);
    FText->setObjectName(u"edtText"_s);
    // Qt applies the limit to text set by code as well, so a longer stored text would show its
    // first 30 characters only.
    FText->setMaxLength(30);
    FText->setPlaceholderText(u"Digitare qui"_s);
    lt->addWidget(FText);
    l->addWidget(FLyText);

    // Year format: each card's three buttons are a group of their own.
    FLyYear = new QWidget(FBack);
    auto* ly = new QHBoxLayout(FLyYear);
    ly->setContentsMargins(0, 0, 0, 0);
    FYearGroup = new QButtonGroup(this);
    FYearGroup->setObjectName(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    const TDateTime oggi = TClock::Today();
    // The captions are samples made from today's year: in 2026 the three buttons read 2026, 26 and
    // 6.
    const QString yy = FormatDateTime(u"yy"_s, oggi);
    FYear4 = SectionItem_D::Pulsante(FLyYear, u"sbtnYear4"_s, FormatDateTime(u"yyyy"_s, oggi), QString());
    FYear2 = SectionItem_D::Pulsante(FLyYear, u"sbtnYear2"_s, yy, QString());
    FYear1 = SectionItem_D::Pulsante(FLyYear, u"sbtnYear1"_s, yy.right(1), QString());
    for (QToolButton* b : {FYear4, FYear2, FYear1}) {
        b->setCheckable(true);
        b->setMinimumWidth(64);
        FYearGroup->addButton(b);
        ly->addWidget(b);
    }
    FYearGroup->setExclusive(true);
    ly->addStretch(1);
    l->addWidget(FLyYear);

    // Number of digits and the serial number editor
    FLyLength = new QWidget(FBack);
    auto* ll = new QHBoxLayout(FLyLength);
    ll->setContentsMargins(0, 0, 0, 0);
    FDec = SectionItem_D::Pulsante(FLyLength, u"sbtnLength_Dec"_s, u"−"_s, u"Tocca per diminuire la lunghezza"_s);
    FLength = new QLabel(FLyLength);
    FLength->setObjectName(u"txtLength"_s);
    FLength->setMinimumWidth(70);
    FLength->setAlignment(Qt::AlignCenter);
    FInc = SectionItem_D::Pulsante(FLyLength, u"sbtnLength_Inc"_s, u"+"_s, u"Tocca per aumentare la lunghezza"_s);
    FSerial = SectionItem_D::Pulsante(FLyLength, u"sbtn_EditSerialNumber"_s, u"Numero progressivo..."_s,
                                      u"Tocca per modificare il numero progressivo"_s);
    ll->addWidget(FDec);
    ll->addWidget(FLength);
    ll->addWidget(FInc);
    ll->addStretch(1);
    ll->addWidget(FSerial);
    l->addWidget(FLyLength);

    // This device's code
    FLyDevice = new QWidget(FBack);
    auto* ld = new QHBoxLayout(FLyDevice);
    ld->setContentsMargins(0, 0, 0, 0);
    FDevice = new QLineEdit(FLyDevice);
    FDevice->setObjectName(u"edtDeviceBookingCode"_s);
    FDevice->setReadOnly(true);
    ld->addWidget(FDevice);
    l->addWidget(FLyDevice);
    l->addStretch(1);

    // With false the combo box has no row for the unspecified kind; an empty card therefore clears
    // the selection, and TipoScelto falls back to free text.
    FSectionKindCBB = std::make_unique<TBookingCodeDefinition_SectionKind_ComboBoxController>(FCombo, false);
    FSectionKindCBB->OnUserSelect = [this](TBookingCode_Section a_k) { TipoScelto(a_k); };

    connect(FUp, &QToolButton::clicked, this, [this] { sbtnUpClick(); });
    connect(FDown, &QToolButton::clicked, this, [this] { sbtnDownClick(); });
    connect(FDelete, &QToolButton::clicked, this, [this] { sbtnDeleteClick(); });
    connect(FYear4, &QToolButton::clicked, this, [this] { sbtnYear4Click(); });
    connect(FYear2, &QToolButton::clicked, this, [this] { sbtnYear2Click(); });
    connect(FYear1, &QToolButton::clicked, this, [this] { sbtnYear1Click(); });
    connect(FDec, &QToolButton::clicked, this, [this] { sbtnLength_DecClick(); });
    connect(FInc, &QToolButton::clicked, this, [this] { sbtnLength_IncClick(); });
    connect(FSerial, &QToolButton::clicked, this, [this] { sbtn_EditSerialNumberClick(); });
    // textEdited is emitted for the user's typing and not for setText, so filling the field from
    // code does not come back as an edit.
    connect(FText, &QLineEdit::textEdited, this, [this] { edtTextChangeTracking(); });
}

TFrame_BookingCodeDefinition_SectionItem::~TFrame_BookingCodeDefinition_SectionItem() {
    // The combo box still exists at this point, as child widgets are destroyed later with the
    // QWidget base; the controller can let go of it first.
    if (FSectionKindCBB) FSectionKindCBB->PrimaDiChiamareFree();
}

QToolButton* TFrame_BookingCodeDefinition_SectionItem::sbtnYear(int a_len) const {
    // Any length other than 1 or 2 gives the four-digit button. AggiornaCard asks for every kind,
    // so a numeric section of length 8 lands here too.
    return a_len == 1 ? FYear1 : a_len == 2 ? FYear2 : FYear4;
}

// Looked up at every use instead of keeping a pointer, because sections can be moved or removed
// between two actions. The result is null for an empty card, so callers test it before writing.
TBookingCode_SectionItem* TFrame_BookingCodeDefinition_SectionItem::SezioneNelModello() const {
    if (!FDefinition_Weak || FSectionPosition <= 0) return nullptr;
    return FDefinition_Weak->Sections()->Find_byPosition(FSectionPosition);
}

void TFrame_BookingCodeDefinition_SectionItem::Prepare(TBookingCodeDefinition* a_definition,
                                                       const TBookingCode_SectionItem* a_section) {
    FDefinition_Weak = a_definition;
    if (a_section) {
        FLastValidKind = a_section->Section;
        FSectionPosition = a_section->Position;
        // The section is copied and its pointer is not kept, so the caller's object is not needed
        // after Prepare returns.
        FItemCopy->DeepCopy(a_section);
    } else {
        FLastValidKind = TBookingCode_Section::bcs_NotSpecified;
        FSectionPosition = 0;
        FItemCopy->Clear();
    }
    if (a_definition && a_section) {
        const int n = a_definition->Sections()->Count();
        // Positions count from 1. With three sections, position 1 can only go down, position 3
        // only up, and a single section can do neither.
        FUp->setEnabled(n >= 2 && FSectionPosition > 1);
        FDown->setEnabled(n >= 2 && FSectionPosition < n);
        FDelete->setEnabled(true);
    } else {
        FUp->setEnabled(false);
        FDown->setEnabled(false);
        FDelete->setEnabled(false);
    }
    TEdit_StyleHelper::SetStyle(FText, TEdit_StyleInfoKind::esik_GreenEmerald);
    TEdit_StyleHelper::SetStyle(FDevice, TEdit_StyleInfoKind::esik_GreenEmerald);
    AggiornaCard();
}

void TFrame_BookingCodeDefinition_SectionItem::AggiornaCard() {
    // Position 0 marks a card without a section: the fields are cleared, every editor is hidden
    // and the rest is skipped.
    if (FSectionPosition == 0) {
        FPosition->clear();
        FSectionKindCBB->Deseleziona();
        FFreeTextEditIgnoreChange = true;
        FText->clear();
        FFreeTextEditIgnoreChange = false;
        FLyText->hide();
        FLyYear->hide();
        FLyLength->hide();
        FLyDevice->hide();
        return;
    }
    FPosition->setText(QString::number(FItemCopy->Position));
    (void)FSectionKindCBB->ComboBoxOspiteTipo_Seleziona(FItemCopy->Section);
    // While the flag is set, edtTextChangeTracking returns at once, so loading the text can never
    // be taken for typing and written to the model.
    FFreeTextEditIgnoreChange = true;
    FText->setText(TCharsNotUsedHelper::Normalize(FItemCopy->Text));
    FFreeTextEditIgnoreChange = false;
    FLength->setText(u"%1 cifre"_s.arg(FItemCopy->Length));
    AggiornaPulsantiLunghezza();
    // Done for every kind, although the row shows for years alone. setChecked emits no clicked
    // signal, so no year command is sent.
    sbtnYear(FItemCopy->Length)->setChecked(true);
    using S = TBookingCode_Section;
    const S k = FItemCopy->Section;
    const bool lunghezza = k == S::bcs_SequentialNumber || k == S::bcs_RandomCode_Numerical ||
                           k == S::bcs_RandomCode_Alphabetical || k == S::bcs_RandomCode_Alphanumeric;
    // At most one editor row is visible, chosen by the kind. Month, date, time, operator and app
    // code have nothing to set and show none.
    FLyText->setVisible(k == S::bcs_Text);
    FLyYear->setVisible(k == S::bcs_Year);
    FLyLength->setVisible(lunghezza);
    FLyDevice->setVisible(k == S::bcs_DeviceCode);
    FSerial->setVisible(k == S::bcs_SequentialNumber);
    if (k == S::bcs_DeviceCode) {
        FDevice->clear();
        // Once a read succeeds, the code is kept for the life of the card. A failed read leaves
        // the flag unset, so the next redraw of a device section tries again.
        if (!FDeviceCodeLetto) {
            QString id;
            QString code;
            if (TBookingCode_ServerLink::ReadDeviceAuth(id, code)) {
                FDeviceBookingCode = code;
                FDeviceCodeLetto = true;
            }
        }
        FDevice->setText(TCharsNotUsedHelper::Normalize(FDeviceBookingCode));
    }
}

void TFrame_BookingCodeDefinition_SectionItem::AggiornaPulsantiLunghezza() {
    const TBookingCode_SectionItem* s = SezioneNelModello();
    // The length stays between 6 and 12: at 6 the minus button is off, at 12 the plus button.
    // Without a section both are off.
    FDec->setEnabled(s && s->Length > 6);
    FInc->setEnabled(s && s->Length < 12);
}

void TFrame_BookingCodeDefinition_SectionItem::DoSendCmd_Timer(const TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs& a_args) {
    // One timer at a time, with the flag shared with Length_UI_Diff_Timer: a command arriving
    // while another waits is dropped, not queued.
    if (FCmdTimerExecuting) return;
    FCmdTimerExecuting = true;
    // The arguments are captured by value because the callers' structures are locals, gone when
    // the timer fires.
    TTimerOneShot::Start(100, this, [this, a_args] {
        // Cleared before the callback, so a command sent from inside it is accepted.
        FCmdTimerExecuting = false;
        if (FOnCmd) FOnCmd(a_args);
    });
}

// The order of the sections is left to the owner, which learns from the position which one to
// move; the down button works the same way.
void TFrame_BookingCodeDefinition_SectionItem::sbtnUpClick() {
    TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs a;
    a.SectionPosition = FSectionPosition;
    a.Cmd = TCmd::vbcdsic_Up;
    DoSendCmd_Timer(a);
}

void TFrame_BookingCodeDefinition_SectionItem::sbtnDownClick() {
    TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs a;
    a.SectionPosition = FSectionPosition;
    a.Cmd = TCmd::vbcdsic_Down;
    DoSendCmd_Timer(a);
}

void TFrame_BookingCodeDefinition_SectionItem::sbtnDeleteClick() {
    TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs a;
    a.SectionPosition = FSectionPosition;
    a.Cmd = TCmd::vbcdsic_Delete;
    DoSendCmd_Timer(a);
}

void TFrame_BookingCodeDefinition_SectionItem::sbtn_EditSerialNumberClick() {
    TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs a;
    a.SectionPosition = FSectionPosition;
    a.Cmd = TCmd::vbcdsic_Button_SerialNumber;
    DoSendCmd_Timer(a);
}

void TFrame_BookingCodeDefinition_SectionItem::Anno(int32_t a_len) {
    // The new length goes into the section and the copy at once; the timer delays the report to
    // the owner and not the change.
    if (TBookingCode_SectionItem* s = SezioneNelModello()) s->Length = a_len;
    FItemCopy->Length = a_len;
    TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs a;
    a.SectionPosition = FSectionPosition;
    a.Cmd = TCmd::vbcdsic_Change_YearLength;
    a.NewLength = a_len;
    DoSendCmd_Timer(a);
}

void TFrame_BookingCodeDefinition_SectionItem::Length_UI_Diff_Timer(int32_t a_step) {
    if (FCmdTimerExecuting) return;
    FCmdTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, a_step] {
        FCmdTimerExecuting = false;
        // Looked up after the wait, since the section may have gone since the click; in that case
        // nothing is changed or reported.
        TBookingCode_SectionItem* s = SezioneNelModello();
        if (!s) return;
        int32_t nuova = s->Length + a_step;
        // Steps are brought back into the range: 6 - 1 = 5 becomes 6 and 12 + 1 = 13 becomes 12,
        // both equal to the old length and so not reported. A length of 4 stepped up gives 5, is
        // raised to 6 and is reported.
        if (nuova <= 5) nuova = 6;
        if (nuova > 12) nuova = 12;
        if (nuova == s->Length) return;
        s->Length = nuova;
        FItemCopy->Length = nuova;
        FLength->setText(u"%1 cifre"_s.arg(nuova));
        // Must follow the write to the section, as the buttons are set from the section's length
        // and not from the copy.
        AggiornaPulsantiLunghezza();
        TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs a;
        a.SectionPosition = FSectionPosition;
        a.Cmd = TCmd::vbcdsic_Change_Length;
        a.NewLength = nuova;
        if (FOnCmd) FOnCmd(a);
    });
}

void TFrame_BookingCodeDefinition_SectionItem::edtTextChangeTracking() {
    if (FFreeTextEditIgnoreChange) return;
    TBookingCode_SectionItem* s = SezioneNelModello();
    if (!s) return;
    // The normalised text is what gets compared, stored and reported; the field itself goes on
    // showing what was typed. If normalising gives back the stored text, the owner hears nothing.
    const QString testo = TCharsNotUsedHelper::Normalize(FText->text());
    if (testo == s->Text) return;
    s->Text = testo;
    FItemCopy->Text = testo;
    TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs a;
    a.SectionPosition = FSectionPosition;
    a.Cmd = TCmd::vbcdsic_Change_FreeText;
    a.NewText = testo;
    // Sent without a timer: the shared timer would drop changes typed in quick succession.
    if (FOnCmd) FOnCmd(a);
}

void TFrame_BookingCodeDefinition_SectionItem::TipoScelto(TBookingCode_Section a_kind) {
    // Puts the combo box back on the last accepted kind, which changes only once a new choice has
    // passed all the checks below.
    auto ripristina = [this] {
        const TBookingCode_Section k =
            FLastValidKind == TBookingCode_Section::bcs_NotSpecified ? TBookingCode_Section::bcs_Text : FLastValidKind;
        (void)FSectionKindCBB->ComboBoxOspiteTipo_Seleziona(k);
    };
    // Checked before anything is written, so a refused kind leaves the section, the copy and
    // FLastValidKind untouched.
    if (FDefinition_Weak && SectionItem_D::Unico(a_kind) && FDefinition_Weak->Sections()->Kind_Exists(a_kind)) {
        TImpostazioni_Ui::Messaggio(u"Una sezione di tipo \"%1\" è già presente.\nE' ammessa solo una sezione di tale tipo."_s.arg(
            TBookingCode_SectionHelper::ToDisplayText(a_kind)));
        // The selection is put back a moment later, after this handler has returned to the combo
        // box's controller.
        TTimerOneShot::Start(50, this, ripristina);
        return;
    }
    TBookingCode_SectionItem* s = SezioneNelModello();
    if (!s) {
        ripristina();
        return;
    }
    if (s->Section == a_kind) return;
    FLastValidKind = a_kind;
    // Only the kind is written; Length and Text keep their values, so the card may show a length
    // set under the former kind.
    s->Section = a_kind;
    FItemCopy->Section = a_kind;
    // Reads the kind from FItemCopy, so it has to come after the copy is updated. The owner is
    // told last, when section, copy and card agree.
    AggiornaCard();
    TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs a;
    a.SectionPosition = FSectionPosition;
    a.Cmd = TCmd::vbcdsic_Change_Section;
    a.NewSection = a_kind;
    if (FOnCmd) FOnCmd(a);
}
