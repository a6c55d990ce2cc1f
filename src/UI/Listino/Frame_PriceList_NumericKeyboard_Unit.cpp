/*
 * Shows a titled keypad on which an amount or a percentage is typed, with its sign chosen by two
 * mode buttons. The owner calls Prepare to load a value; after that, clicks and forwarded key
 * releases change the typed text in FInput or the sign flag, and Redraw brings both to the screen.
 * Saving joins text and sign into one Currency for FOnCloseProc, and cancelling reports through
 * the same callback. Both run from a short one-shot timer, not inside the click.
 */
#include "UI/Listino/Frame_PriceList_NumericKeyboard_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "UI/Listino/PriceList_Keypad_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kNumericKeyboardDelayMs = 60;
}  // namespace

TFrame_PriceList_NumericKeyboard::TFrame_PriceList_NumericKeyboard(QWidget* a_owner) : QWidget(a_owner) {
    static int s_count = 0;
    setObjectName(u"Frame_PriceList_NumericKeyboard"_s + QString::number(++s_count));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_PriceList_NumericKeyboard{background:#F4F6F8;}"
                  "QPushButton#mode{background:#E0E0E0;border-radius:6px;padding:6px;font-size:13pt;}"
                  "QPushButton#mode:checked{background:#1E90FF;color:white;font-weight:bold;}"_s);
    // The keypad and, through Prepare, FInput get this same character, so both follow the default
    // locale's decimal separator.
    FDotChar = QLocale().decimalPoint().at(0);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    FTitle = new QLabel(this);
    FTitle->setAlignment(Qt::AlignCenter);
    QFont tf = FTitle->font();
    tf.setBold(true);
    tf.setPointSize(13);
    FTitle->setFont(tf);
    root->addWidget(FTitle);
    auto* modes = new QHBoxLayout;
    FAdd = new QPushButton(u"Aggiungi"_s, this);
    FSub = new QPushButton(u"Sottrai"_s, this);
    for (QPushButton* b : {FAdd, FSub}) {
        b->setObjectName(u"mode"_s);
        b->setCheckable(true);
        modes->addWidget(b);
    }
    root->addLayout(modes);
    FVisor = new QLabel(this);
    FVisor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FVisor->setMinimumHeight(52);
    FVisor->setStyleSheet(u"QLabel{background:white;border:1px solid #B0B0B0;border-radius:6px;font-size:24pt;padding:4px 10px;}"_s);
    root->addWidget(FVisor);
    root->addLayout(TPriceList_Keypad::Build(this, FDotChar, 20, QSize(64, 52), FKeys, [this](int a_code) { KeyInput(a_code); }), 1);
    auto* bottom = new QHBoxLayout;
    FCancel = new QPushButton(u"Annulla"_s, this);
    FOk = new QPushButton(u"OK"_s, this);
    FOk->setStyleSheet(u"QPushButton{background:#1E90FF;color:white;border-radius:6px;padding:8px;font-weight:bold;}"_s);
    bottom->addWidget(FCancel);
    bottom->addWidget(FOk);
    root->addLayout(bottom);
    connect(FAdd, &QPushButton::clicked, this, [this] { sbtnMode_AddClick(); });
    connect(FSub, &QPushButton::clicked, this, [this] { sbtnMode_SubClick(); });
    connect(FOk, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(FCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    resize(340, 480);
}

// Zero counts as positive: a value of 0 opens with "Aggiungi" checked, -5 with "Sottrai". From
// here on the sign is held in FIsPositiveNumber, apart from the typed text.
void TFrame_PriceList_NumericKeyboard::Prepare(int AUserTag, const QString& ATitle, Currency AValue, bool AIsPercent) {
    FUserTag = AUserTag;
    FInput_Value = AValue;
    FInput_IsPercent = AIsPercent;
    FIsPositiveNumber = AValue >= Currency();
    FInput.Prepare(TPriceList_NumericKeyboard_Logic::EditText(AValue), FDotChar);
    FTitle->setText(ATitle);
    Redraw();
}

// The mode buttons are checkable but not exclusive, so a second click on the active one would
// uncheck it. Setting both from the flag keeps exactly one checked.
void TFrame_PriceList_NumericKeyboard::Redraw() {
    FAdd->setChecked(FIsPositiveNumber);
    FSub->setChecked(!FIsPositiveNumber);
    FVisor->setText(TPriceList_NumericKeyboard_Logic::Visor(FInput.Text(), FIsPositiveNumber, FInput_IsPercent));
}

void TFrame_PriceList_NumericKeyboard::sbtnMode_AddClick() {
    FIsPositiveNumber = true;
    Redraw();
}

void TFrame_PriceList_NumericKeyboard::sbtnMode_SubClick() {
    FIsPositiveNumber = false;
    Redraw();
}

void TFrame_PriceList_NumericKeyboard::KeyInput(int a_code) {
    FInput.Key(a_code);
    Redraw();
}

// Enter and Escape take the same path as the OK and "Annulla" buttons, delay included. A key that
// maps to kNone is ignored.
void TFrame_PriceList_NumericKeyboard::ParentForm_KeyUp(int AKey, QChar AKeyChar) {
    const int code = TPriceList_KeyCode::FromKey(AKey, AKeyChar);
    if (code == TPriceList_KeyCode::kEscape)
        CancelClick();
    else if (code == TPriceList_KeyCode::kEnter)
        SaveClick();
    else if (code != TPriceList_KeyCode::kNone)
        KeyInput(code);
}

// If Save refuses the text, the message is shown and the callback is not called, so the typed text
// stays for correction. The message is captured by value because this method has returned when the
// timer fires.
void TFrame_PriceList_NumericKeyboard::SaveClick() {
    Currency v;
    QString message;
    if (!TPriceList_NumericKeyboard_Logic::Save(FInput.Text(), FIsPositiveNumber, v, message)) {
        TTimerOneShot::Start(kNumericKeyboardDelayMs, this, [message] { TDialogService::Get()->MostraMessaggio(message); });
        return;
    }
    TTimerOneShot::Start(kNumericKeyboardDelayMs, this, [this, v] {
        // FOnCloseProc is tested when the timer fires, not at the click, so a callback removed in
        // between is not called.
        if (FOnCloseProc) FOnCloseProc(true, v);
    });
}

// The value passed here is just a default Currency; the receiver must look at the false flag
// first.
void TFrame_PriceList_NumericKeyboard::CancelClick() {
    TTimerOneShot::Start(kNumericKeyboardDelayMs, this, [this] {
        if (FOnCloseProc) FOnCloseProc(false, Currency());
    });
}

QString TFrame_PriceList_NumericKeyboard::VisorText() const { return FVisor->text(); }
QString TFrame_PriceList_NumericKeyboard::TitleText() const { return FTitle->text(); }

QPushButton* TFrame_PriceList_NumericKeyboard::Key(int a_code) const {
    return TPriceList_Keypad::KeyOfCode(FKeys, a_code);
}
