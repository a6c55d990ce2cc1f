/*
 * Shows one price cell for editing: a visor, a twelve-key pad and, for a column covering several
 * days, a button that switches between price per day and total price. Prepare copies what it needs
 * from the cell and column, so it keeps no view model pointer. Keys from the pad and the keyboard
 * meet in KeyInput, which feeds FInput and redraws the visor. Save and cancel both hand a close
 * event to Report, which blocks further input and defers the answer until RispondiOra passes it to
 * FOnCloseProc. FRisposta_Numero ties a timer to its answer, so one already given or dropped is
 * not delivered again.
 */
#include "UI/Listino/Frame_PriceList_Grid_CellEdit_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Listino/PriceList_Keypad_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kCellEditDelayMs = 60;

}  // namespace

TFrame_PriceList_Grid_CellEdit::TFrame_PriceList_Grid_CellEdit(QWidget* a_owner) : QWidget(a_owner) {
    static int s_count = 0;
    setObjectName(u"Frame_PriceList_Grid_CellEdit"_s + QString::number(++s_count));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_PriceList_Grid_CellEdit{background:#F4F6F8;}"_s);
    // The pad's separator key and FInput both get this same character, so what the key shows is
    // what the input expects.
    FDotChar = QLocale().decimalPoint().at(0);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    auto* top = new QHBoxLayout;
    FCancel = new QPushButton(u"✕"_s, this);
    FCancel->setFixedSize(44, 44);
    FTitle = new QLabel(this);
    FTitle->setWordWrap(true);
    FSave = new QPushButton(u"SALVA"_s, this);
    QFont f = FSave->font();
    f.setPointSize(16);
    f.setBold(true);
    FSave->setFont(f);
    FSave->setStyleSheet(u"QPushButton{background:#1E90FF;color:white;border-radius:6px;padding:6px 14px;}"_s);
    top->addWidget(FCancel);
    top->addWidget(FTitle, 1);
    top->addWidget(FSave);
    root->addLayout(top);

    FHint = new QLabel(this);
    FHint->setAlignment(Qt::AlignCenter);
    root->addWidget(FHint);
    auto* visorRow = new QHBoxLayout;
    FVisor = new QLabel(this);
    FVisor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FVisor->setMinimumHeight(56);
    FVisor->setStyleSheet(u"QLabel{background:white;border:1px solid #B0B0B0;border-radius:6px;font-size:26pt;padding:4px 10px;}"_s);
    visorRow->addWidget(FVisor, 1);
    FTotalModeArea = new QWidget(this);
    auto* tm = new QHBoxLayout(FTotalModeArea);
    tm->setContentsMargins(0, 0, 0, 0);
    FTotalMode = new QPushButton(FTotalModeArea);
    FTotalMode->setCheckable(false);  // its state is shown by its colours and text
    FTotalMode->setFixedSize(84, 56);
    tm->addWidget(FTotalMode);
    visorRow->addWidget(FTotalModeArea);
    root->addLayout(visorRow);

    root->addLayout(TPriceList_Keypad::Build(this, FDotChar, 22, QSize(72, 60), FKeys, [this](int a_code) { KeyInput(a_code); }), 1);
    for (QPushButton* b : {FTotalMode, FSave, FCancel}) b->setCursor(Qt::PointingHandCursor);
    // Touch keys: a tap leaves the keyboard where it was (on the popup that holds the editor), so
    // an Enter typed after a tap saves instead of pressing the key tapped again.
    for (QPushButton* b : FKeys) b->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {FTotalMode, FSave, FCancel}) b->setFocusPolicy(Qt::NoFocus);
    connect(FCancel, &QPushButton::clicked, this, [this] { rClose_CancelClick(); });
    connect(FSave, &QPushButton::clicked, this, [this] { rClose_SaveClick(); });
    connect(FTotalMode, &QPushButton::clicked, this, [this] { sbtnUnValore_DividiAClick(); });
    resize(380, 520);
}

TFrame_PriceList_Grid_CellEdit::~TFrame_PriceList_Grid_CellEdit() = default;

void TFrame_PriceList_Grid_CellEdit::Prepare(const QString& ARowText, const QString& AColumnText,
                                             const TPriceList_Grid_ColumnViewModel* AColumnVM,
                                             const TPriceList_Grid_CellViewModel* ACellVM) {
    // A new Prepare throws away an answer still on its way: raising the number makes the waiting
    // timer see a mismatch and do nothing, and clearing the flag lets keys in again.
    FChiusuraInCorso = false;
    ++FRisposta_Numero;
    // Without a cell the editor falls back to a null, absolute price of zero at position 0, 0.
    FCell_RowIndexB1 = ACellVM ? ACellVM->RowIndexBase1 : 0;
    FCell_ColumnIndexB1 = ACellVM ? ACellVM->ColumnIndexBase1 : 0;
    FCell_ValueMode = ACellVM ? ACellVM->ValueMode : TPriceList_Grid_CellValueMode::cvm_Abs;
    FCell_ValueIsNull = ACellVM ? ACellVM->ValueIsNull : true;
    FCell_Value = ACellVM ? ACellVM->Value : Currency();
    FTitle->setText(Format(u"Riga: %s"_s, {ARowText}) + u"\n"_s + Format(u"Colonna: %s"_s, {AColumnText}));
    // FInput is filled before the visor is drawn because the percentage branch below shows
    // FInput.Text().
    FInput.Prepare(TPriceList_CellEdit_Logic::EditText(FCell_Value), FDotChar);
    if (FCell_ValueMode == TPriceList_Grid_CellValueMode::cvm_Abs)
        SetVisorText(FCell_ValueIsNull || FCell_Value.IsZero() ? u"0"_s : Format(u"%m"_s, {FCell_Value}));
    else
        SetVisorText(FInput.Text().isEmpty() ? u"0"_s : FInput.Text() + u" %"_s);

    // A column with no day count hides the total button and keeps the divisor at 1. When
    // DaysOfColumn gives 7, the button reads "/7" and 7 is the divisor handed to Save.
    const int32_t days = AColumnVM ? TPriceList_CellEdit_Logic::DaysOfColumn(AColumnVM->ValueStart) : 0;
    FValoreDigitatoNellaCella_DividiPerGG = days > 0;
    FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG = days > 0 ? days : 1;
    FDisplayTextDivideByNumberOfDays = u"/"_s + QString::number(FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG);
    // Total mode starts on only when the column has days, the price is still zero and the last
    // choice was total. A cell that already holds a price opens per day, since that is the figure
    // stored in it.
    FPriceMode_ButtonIsPressed =
        FValoreDigitatoNellaCella_DividiPerGG && FCell_Value.IsZero() && TPriceList_CellEdit_Logic::LastTotalMode();
    FTotalModeArea->setVisible(FValoreDigitatoNellaCella_DividiPerGG);
    RedrawTotalMode();
}

// Hint, button text and colours all derive from the two mode flags, so a change of either flag
// needs a call here to keep the screen in step.
void TFrame_PriceList_Grid_CellEdit::RedrawTotalMode() {
    FHint->setText(!FValoreDigitatoNellaCella_DividiPerGG ? u"DIGITA IL PREZZO"_s
                   : FPriceMode_ButtonIsPressed        ? u"DIGITA IL PREZZO TOTALE"_s
                                                       : u"DIGITA IL PREZZO AL GIORNO"_s);
    const uint32_t bg = FPriceMode_ButtonIsPressed ? 0xFFFFDAB9 : 0xFF00088E;
    const uint32_t fg = FPriceMode_ButtonIsPressed ? 0xFF1E90FF : 0xFFFFFFFF;
    FTotalMode->setText(FPriceMode_ButtonIsPressed ? u"totale"_s : FDisplayTextDivideByNumberOfDays);
    FTotalMode->setStyleSheet(u"QPushButton{background:%1;color:%2;font-weight:%3;border-radius:6px;font-size:14pt;}"_s.arg(
        TKitStyle::ColoreCss(bg), TKitStyle::ColoreCss(fg), FPriceMode_ButtonIsPressed ? u"normal"_s : u"bold"_s));
}

void TFrame_PriceList_Grid_CellEdit::RedrawVisor() { SetVisorText(FInput.Text()); }

void TFrame_PriceList_Grid_CellEdit::SetVisorText(const QString& a_text) {
    // Eleven characters fit the visor in a smaller size.
    const int pt = a_text.size() <= 8 ? 26 : 18;
    // setStyleSheet replaces the whole sheet, so the full rule is written again for a change of
    // size. An eight-character text such as "12345,67" gets 26 points; one more character drops it
    // to 18.
    FVisor->setStyleSheet(
        u"QLabel{background:white;border:1px solid #B0B0B0;border-radius:6px;font-size:%1pt;padding:4px 10px;}"_s.arg(pt));
    FVisor->setText(a_text);
}

// Once Report has run, keys are dropped, so the visor cannot drift away from the answer already
// built.
void TFrame_PriceList_Grid_CellEdit::KeyInput(int a_code) {
    if (FChiusuraInCorso) return;
    FInput.Key(a_code);
    RedrawVisor();
}

// Escape and Enter take the same path as the two buttons, and a key that maps to no code is
// ignored.
void TFrame_PriceList_Grid_CellEdit::ParentForm_KeyUp(int AKey, QChar AKeyChar) {
    const int code = TPriceList_KeyCode::FromKey(AKey, AKeyChar);
    if (code == TPriceList_KeyCode::kEscape)
        rClose_CancelClick();
    else if (code == TPriceList_KeyCode::kEnter)
        rClose_SaveClick();
    else if (code != TPriceList_KeyCode::kNone)
        KeyInput(code);
}

// Only the meaning of the typed number changes: its digits stay, and the division is left to
// rClose_SaveClick. The choice is remembered in TPriceList_CellEdit_Logic, where the next Prepare
// on a zero price reads it.
void TFrame_PriceList_Grid_CellEdit::sbtnUnValore_DividiAClick() {
    FPriceMode_ButtonIsPressed = !FPriceMode_ButtonIsPressed;
    TPriceList_CellEdit_Logic::SetLastTotalMode(FPriceMode_ButtonIsPressed);
    RedrawTotalMode();
}

// Accept keeps its default of false, so the receiver learns which cell was left but gets no new
// value.
void TFrame_PriceList_Grid_CellEdit::rClose_CancelClick() {
    if (FChiusuraInCorso) return;
    TView_PriceList_Grid_CellEdit_CloseEventArgs a;
    a.RowIndexB1 = FCell_RowIndexB1;
    a.ColumnIndexB1 = FCell_ColumnIndexB1;
    Report(a);
}

void TFrame_PriceList_Grid_CellEdit::rClose_SaveClick() {
    if (FChiusuraInCorso) return;
    Currency value;
    QString message;
    const bool total = FValoreDigitatoNellaCella_DividiPerGG && FPriceMode_ButtonIsPressed;
    // A refused text leaves the editor open with its mode and cell unchanged and only shows the
    // message; nothing is reported, so typing can go on.
    if (!TPriceList_CellEdit_Logic::Save(FInput.Text(), total, FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG, value,
                                         message)) {
        ShowMessage(message);
        return;
    }
    TView_PriceList_Grid_CellEdit_CloseEventArgs a;
    a.Accept = true;
    a.RowIndexB1 = FCell_RowIndexB1;
    a.ColumnIndexB1 = FCell_ColumnIndexB1;
    // The mode goes back as it came in, so a percentage cell stays one, while an accepted save
    // ends the null state.
    a.ValueMode = FCell_ValueMode;
    a.ValueIsNull = false;
    a.Value = value;
    Report(a);
}

void TFrame_PriceList_Grid_CellEdit::Rinvia(uint32_t a_ms, std::function<void()> a_proc, const QString& a_etichetta) {
    if (FRinvio)
        FRinvio(a_ms, this, std::move(a_proc));
    else
        TTimerOneShot::Start(a_ms, this, std::move(a_proc), a_etichetta);
}

void TFrame_PriceList_Grid_CellEdit::Report(const TView_PriceList_Grid_CellEdit_CloseEventArgs& a_args) {
    // Flag and answer are stored before the host is told, so the host finds ChiusuraInCorso()
    // already true inside its callback.
    FChiusuraInCorso = true;
    FRisposta = a_args;
    const uint32_t numero = ++FRisposta_Numero;
    if (FOnChiusuraAvviata) FOnChiusuraAvviata();
    Rinvia(kCellEditDelayMs, [this, numero] {
        if (numero == FRisposta_Numero) RispondiOra();
    }, u"CellEdit.Close"_s);
}

// Runs from the timer, or directly from a host that cannot wait. The flag is cleared and the
// number raised before the callback, which may therefore Prepare the editor for another cell at
// once; the local copy keeps its argument stable if FRisposta is overwritten meanwhile.
void TFrame_PriceList_Grid_CellEdit::RispondiOra() {
    if (!FChiusuraInCorso) return;
    FChiusuraInCorso = false;
    ++FRisposta_Numero;
    const TView_PriceList_Grid_CellEdit_CloseEventArgs a = FRisposta;
    if (FOnCloseProc) FOnCloseProc(a);
}

// The text is captured by value because the deferred call outlives this method; with no dialog
// service the message is dropped.
void TFrame_PriceList_Grid_CellEdit::ShowMessage(const QString& a_text) {
    Rinvia(kCellEditDelayMs, [a_text] {
        if (const auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
    }, u"CellEdit.Msg"_s);
}

QString TFrame_PriceList_Grid_CellEdit::TitleText() const { return FTitle->text(); }
QString TFrame_PriceList_Grid_CellEdit::VisorText() const { return FVisor->text(); }
QString TFrame_PriceList_Grid_CellEdit::HintText() const { return FHint->text(); }
// isHidden() reads the area's own flag, so the result holds even while the editor itself is not on
// show, when isVisible() would be false.
bool TFrame_PriceList_Grid_CellEdit::TotalModeVisible() const { return !FTotalModeArea->isHidden(); }
QString TFrame_PriceList_Grid_CellEdit::TotalModeButtonText() const { return FTotalMode->text(); }

QPushButton* TFrame_PriceList_Grid_CellEdit::Key(int a_code) const {
    return TPriceList_Keypad::KeyOfCode(FKeys, a_code);
}
