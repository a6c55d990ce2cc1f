/*
 * Turns clicks and physical key presses into one amount held by the key list. Both end in
 * TastoPremuto, or in TastoOK for the host's confirmation. After each key AggiornaTasti asks the
 * list what may be typed next and enables or dims the keys; keyPressEvent reads that same state
 * back through TastoAbilitato. Two flags remember that an initial value is on show and still
 * untouched, so that the first digit starts a new amount. PrimaDiChiamareFree drops callbacks,
 * controllers and list, after which the editing methods return early.
 */
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QToolButton>

#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Keys sit at absolute coordinates: columns 8, 80 and 152 leave 7 pixels between them (80 - 8 -
// 65), and so do the rows (64 - 8 - 49). Another size needs new positions, OK height and frame
// size in the constructor.
constexpr int kTastieraT2_W = 65;
constexpr int kTastieraT2_H = 49;
// The style sheet of the plain keys below repeats these two colours as text; change both places
// together, or C and OK will differ from the digits when pressed.
constexpr uint32_t kTastieraT2_PressedBorder = 0xFF1E90FF;
constexpr uint32_t kTastieraT2_PressedFill = 0xFF87CEEB;

QToolButton* TastieraT2_Tasto(QWidget* a_parent, const QString& a_testo, int a_x, int a_y) {
    auto* b = new QToolButton(a_parent);
    b->setText(a_testo);
    b->setGeometry(a_x, a_y, kTastieraT2_W, kTastieraT2_H);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    b->setStyleSheet(
        u"QToolButton { background: #F4F5F7; border: 1px solid #D0D5DD; border-radius: 6px; color: #202020; font-size: 20px; }"
        "QToolButton:pressed { background: #87CEEB; border-color: #1E90FF; }"
        "QToolButton:disabled { color: #BBBBBB; }"_s);
    return b;
}

TKitRettangoloArrotondato* TastieraT2_Rettangolo(QWidget* a_parent, const QString& a_testo, uint32_t a_da, uint32_t a_a,
                                                 int a_x, int a_y, int a_h) {
    auto* r = new TKitRettangoloArrotondato(a_parent);
    r->setGeometry(a_x, a_y, kTastieraT2_W, a_h);
    r->SetRadius(6);
    QLinearGradient g(0, 0, 0, a_h);
    g.setColorAt(0, QColor::fromRgba(a_da));
    g.setColorAt(1, QColor::fromRgba(a_a));
    r->SetFill(QBrush(g));
    r->SetStrokeColor(0xFFB0B0B0);
    auto* lay = new QHBoxLayout(r);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(a_testo, r);
    // AggiornaTasti finds this label by its name to dim the C; a renamed label would keep the C
    // looking enabled.
    l->setObjectName(u"caption"_s);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPixelSize(22);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(u"color: white;"_s);
    lay->addWidget(l);
    return r;
}

TMainView_PulsanteGrandeController* TastieraT2_Controller(TKitRettangoloArrotondato* a_shape) {
    auto* c = new TMainView_PulsanteGrandeController(a_shape, -1, QString());
    c->SetPuoiInviareMessaggio(false);
    c->SetUsaClickQuandoMouseUp(true);
    c->SetSalvaBrushInMouseDown(true);
    c->SetColorePerimetro_MouseDown(kTastieraT2_PressedBorder);
    c->SetColoreSfondo_MouseDown(kTastieraT2_PressedFill);
    return c;
}

}  // namespace

TFrame_Restaurant_KeyboardT2::TFrame_Restaurant_KeyboardT2(QWidget* AOwner)
    : QWidget(AOwner), FKeyList(std::make_unique<TPOS_Key_List>()) {
    setObjectName(u"FrameKeyboardT2"_s);
    setFixedSize(301, 229);
    FKeyList->SetMostraDisplayTextQta(false);

    const std::array<int, 3> xs{8, 80, 152};
    const std::array<int, 4> ys{8, 64, 120, 176};
    // "7" "8" "9" / "4" "5" "6" / "1" "2" "3"
    for (int riga = 0; riga < 3; ++riga)
        for (int col = 0; col < 3; ++col) {
            // Row 0, column 0 gives 7; row 1, column 2 gives 7 - 3 + 2 = 6; row 2, column 0 gives
            // 7 - 6 + 0 = 1.
            const int n = 7 - riga * 3 + col;
            FNum[size_t(n)] = TastieraT2_Tasto(this, QString::number(n), xs[size_t(col)], ys[size_t(riga)]);
        }
    FNum[10] = TastieraT2_Tasto(this, u"00"_s, xs[0], ys[3]);
    FNum[0] = TastieraT2_Tasto(this, u"0"_s, xs[1], ys[3]);
    sbtnDecimalSeparator = TastieraT2_Tasto(this, QString(TPOS_Key_List::DecimalSeparator()), xs[2], ys[3]);
    for (size_t i = 0; i < FNum.size(); ++i) {
        // Indexes 0 to 9 are cast straight to the enum, so its digit keys must keep the values 0
        // to 9; slot 10 is mapped by hand.
        const auto key = i == 10 ? TPulsanteEnum::pos_key_Num00 : TPulsanteEnum(i);
        FNum[i]->setObjectName(u"sbtnNum"_s + (i == 10 ? u"00"_s : QString::number(i)));
        connect(FNum[i], &QToolButton::clicked, this, [this, key] { TastoPremuto(key); });
    }
    sbtnDecimalSeparator->setObjectName(u"sbtnDecimalSeparator"_s);
    connect(sbtnDecimalSeparator, &QToolButton::clicked, this,
            [this] { TastoPremuto(TPulsanteEnum::pos_key_DecimalSeparator); });

    rBtnClear = TastieraT2_Rettangolo(this, u"C"_s, 0xFFFFB74D, 0xFFF57C00, 232, 8, kTastieraT2_H);
    rBtnClear->setObjectName(u"rBtnClear"_s);
    // OK spans the two lower rows: 49 + 7 + 49 = 105 pixels, ending at 225 like the last row (176
    // + 49).
    rBtnOK = TastieraT2_Rettangolo(this, u"\u21B3"_s, 0xFF81C784, 0xFF388E3C, 232, 120, 105);
    rBtnOK->setObjectName(u"rBtnOK"_s);
    FRectangleAsButtonController_Clear.reset(TastieraT2_Controller(rBtnClear));
    FRectangleAsButtonController_Clear->OnClick = [this] { TastoPremuto(TPulsanteEnum::pos_key_Cancel); };
    FRectangleAsButtonController_OK.reset(TastieraT2_Controller(rBtnOK));
    FRectangleAsButtonController_OK->OnClick = [this] { TastoOK(); };

    AggiornaTasti();
    // The keys take no focus: a click on one leaves it on the keyboard, so typing goes on working.
    for (auto* b : FNum) b->setFocusPolicy(Qt::NoFocus);
    sbtnDecimalSeparator->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
}

void TFrame_Restaurant_KeyboardT2::showEvent(QShowEvent* a_event) {
    QWidget::showEvent(a_event);
    setFocus(Qt::OtherFocusReason);
}

void TFrame_Restaurant_KeyboardT2::keyPressEvent(QKeyEvent* a_event) {
    const int k = a_event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        TastoOK();
        return a_event->accept();
    }
    TPulsanteEnum key;
    // An unhandled key goes to the base class, which leaves it to the parent widget. The sign has
    // no key on this keyboard and is treated the same way.
    if (!TPulsanteEnum_Helper::DaTastiera(k, a_event->text(), key) || key == TPulsanteEnum::pos_key_Sign)
        return QWidget::keyPressEvent(a_event);
    // Only what the keys on show allow.
    if (key == TPulsanteEnum::pos_key_DecimalSeparator && !FIsDecimalSeparatorKeyVisibile) return QWidget::keyPressEvent(a_event);
    // Backspace has no button here, so TastoAbilitato would refuse it; it is let through and the
    // key list decides. A disabled key is swallowed and does not reach the parent.
    if (key != TPulsanteEnum::pos_key_Backspace && !TastoAbilitato(key)) return a_event->accept();
    TastoPremuto(key);
    a_event->accept();
}

TFrame_Restaurant_KeyboardT2::~TFrame_Restaurant_KeyboardT2() { PrimaDiChiamareFree(); }

void TFrame_Restaurant_KeyboardT2::SetIsDecimalSeparatorKeyVisibile(bool a_value) {
    FIsDecimalSeparatorKeyVisibile = a_value;
    ApplicaVisibilitaSeparatore();
}

void TFrame_Restaurant_KeyboardT2::ApplicaVisibilitaSeparatore() {
    if (!sbtnDecimalSeparator) return;
    sbtnDecimalSeparator->setVisible(FIsDecimalSeparatorKeyVisibile);
    sbtnDecimalSeparator->setAttribute(Qt::WA_TransparentForMouseEvents, !FIsDecimalSeparatorKeyVisibile);
}

// Zero and negative amounts leave the list empty, yet overwriting is armed all the same. The host
// is told last, when list and keys already agree.
void TFrame_Restaurant_KeyboardT2::ImpostaValore(Currency a_value) {
    FSovrascriviValoreIniziale = true;
    FSovrascriviValoreIniziale_Eseguito = false;
    if (!FKeyList) return;
    FKeyList->Clear();
    if (a_value > Currency()) FKeyList->ImpostaValore(a_value);
    ApplicaVisibilitaSeparatore();
    AggiornaTasti();
    if (FOnModificato) FOnModificato();
}

void TFrame_Restaurant_KeyboardT2::Clear() {
    // Unlike ImpostaValore, this turns overwriting off: the list is empty and there is no shown
    // amount to replace.
    FSovrascriviValoreIniziale = false;
    FSovrascriviValoreIniziale_Eseguito = false;
    if (!FKeyList) return;
    FKeyList->Clear();
    ApplicaVisibilitaSeparatore();
    AggiornaTasti();
    if (FOnModificato) FOnModificato();
}

// With 12 on show, a first 3 empties the list and leaves just the 3. If backspace comes first, it
// acts on the 12 and uses up the overwriting, so later digits add to what remains.
void TFrame_Restaurant_KeyboardT2::TastoPremuto(TPulsanteEnum a_key) {
    if (!FKeyList) return;
    if (FSovrascriviValoreIniziale && !FSovrascriviValoreIniziale_Eseguito) {
        // A digit, "00" or the separator starts a new amount; clear works on the value shown.
        if (uint8_t(a_key) <= uint8_t(TPulsanteEnum::pos_key_DecimalSeparator)) FKeyList->Clear();
        FSovrascriviValoreIniziale_Eseguito = true;
    }
    const bool accettato = FKeyList->Add(a_key);
    // Refreshed even when the list refuses the key, since the list may have been emptied just
    // above.
    AggiornaTasti();
    if (accettato && FOnModificato) FOnModificato();
}

void TFrame_Restaurant_KeyboardT2::TastoOK() {
    if (FOnBtnOK) FOnBtnOK();
}

bool TFrame_Restaurant_KeyboardT2::Valore(Currency& a_valore) const {
    if (!FKeyList) return false;
    Currency prezzo;
    bool valido = false, prezzoValido = false;
    FKeyList->GetValues(a_valore, valido, prezzo, prezzoValido);
    return valido;
}

void TFrame_Restaurant_KeyboardT2::AggiornaTasti() {
    if (!FKeyList) return;
    // Kept in a field because C is not a QToolButton whose isEnabled TastoAbilitato could ask.
    FClearAbilitato = FKeyList->CanCancel();
    if (FRectangleAsButtonController_Clear) FRectangleAsButtonController_Clear->SetEnabled(FClearAbilitato);
    if (auto* l = rBtnClear->findChild<QLabel*>(u"caption"_s))
        l->setStyleSheet(FClearAbilitato ? u"color: white;"_s : u"color: rgba(255,255,255,110);"_s);
    // While an untouched initial value is on show, the separator empties the list first, so what
    // the old amount allows does not matter and the key stays enabled.
    const bool gestito = !FSovrascriviValoreIniziale || FSovrascriviValoreIniziale_Eseguito;
    sbtnDecimalSeparator->setEnabled(gestito ? FKeyList->CanInsertDecimalSeparator() : true);
    const bool num = FKeyList->CanAddNumber();
    for (auto* b : FNum) b->setEnabled(num);
}

QToolButton* TFrame_Restaurant_KeyboardT2::Tasto(TPulsanteEnum a_key) const {
    if (uint8_t(a_key) <= 9) return FNum[uint8_t(a_key)];
    if (a_key == TPulsanteEnum::pos_key_Num00) return FNum[10];
    if (a_key == TPulsanteEnum::pos_key_DecimalSeparator) return sbtnDecimalSeparator;
    return nullptr;
}

bool TFrame_Restaurant_KeyboardT2::TastoAbilitato(TPulsanteEnum a_key) const {
    if (a_key == TPulsanteEnum::pos_key_Cancel) return FClearAbilitato;
    const auto* b = Tasto(a_key);
    return b && b->isEnabled();
}

// The callbacks go first, so nothing called during the teardown reaches the host. The controllers
// are notified and deleted while their shapes still exist, since the QWidget destructor removes
// those children later. The null checks let the destructor repeat the call.
void TFrame_Restaurant_KeyboardT2::PrimaDiChiamareFree() {
    FOnModificato = nullptr;
    FOnBtnOK = nullptr;
    if (FRectangleAsButtonController_Clear) FRectangleAsButtonController_Clear->PrimaDiChiamareFree();
    if (FRectangleAsButtonController_OK) FRectangleAsButtonController_OK->PrimaDiChiamareFree();
    FRectangleAsButtonController_Clear.reset();
    FRectangleAsButtonController_OK.reset();
    FKeyList.reset();
    // Detaching from the owner is the caller's: the frame is a child widget and goes with it.
}
