#include "UI/Kit/FrameTwoOptionButtons_Unit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <atomic>
#include <cmath>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::atomic<int32_t> g_contatoreIstanze{0};
constexpr int kAltezza = 37;
const char* const kSegmenti[TFrameTwoOptionButtons::kMaxButtons] = {"left", "right", "middle", "right", "right"};
const int kLarghezzeDisegno[TFrameTwoOptionButtons::kMaxButtons] = {115, 115, 51, 51, 51};

int32_t LarghezzaOppureDefault(int32_t a_w) { return a_w <= 0 ? TFrameTwoOptionButtons::kDefaultWidth : a_w; }
}  // namespace

TFrameTwoOptionButtons::TFrameTwoOptionButtons(QWidget* a_owner)
    : QWidget(a_owner), lyCenterButtons(nullptr), FGruppo(nullptr) {
    CheckMainThread();
    setObjectName(u"FrameTwoOptionButtons"_s + QString::number(++g_contatoreIstanze));
    auto* layout1 = new QHBoxLayout(this);
    layout1->setObjectName(u"Layout1"_s);
    layout1->setContentsMargins(0, 0, 0, 0);
    lyCenterButtons = new QWidget(this);
    lyCenterButtons->setObjectName(u"lyCenterButtons"_s);
    lyCenterButtons->setFixedHeight(kAltezza);
    lyCenterButtons->setStyleSheet(TKitStyle::FoglioDiStile_OpzioniSegmentate());
    layout1->addWidget(lyCenterButtons, 0, Qt::AlignCenter);
    auto* lc = new QHBoxLayout(lyCenterButtons);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);

    FGruppo = new QButtonGroup(this);
    // One GUID names the group, as every set of segmented buttons has its own.
    FGruppo->setObjectName(TQBX_GUIDHelper::NewGUID_AsString());
    FGruppo->setExclusive(true);
    for (int i = 0; i < kMaxButtons; ++i) {
        auto* b = new QToolButton(lyCenterButtons);
        b->setObjectName(u"sbtnOption"_s + QString::number(i + 1));
        b->setCheckable(true);
        b->setFixedHeight(kAltezza);
        b->setFixedWidth(kLarghezzeDisegno[i]);
        b->setProperty("segmento", QString::fromLatin1(kSegmenti[i]));
        TKitControlHelper::SetTag(b, i + 1);
        SetHandPointCursor(b);
        auto* line = new QWidget(b);
        line->setObjectName(u"lineOption"_s + QString::number(i + 1));
        line->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        line->setAttribute(Qt::WA_StyledBackground, true);
        line->setStyleSheet(u"background: %1;"_s.arg(TKitStyle::ColoreCss(TKitStyle::kDodgerBlue)));
        line->hide();
        TKitControlHelper::ImpostaAllineamento(line, TKitAllineamento::Bottom);
        line->setFixedHeight(2);
        line->setContentsMargins(2, 0, 2, 0);
        FButtons[size_t(i)] = b;
        FLines[size_t(i)] = line;
        FGruppo->addButton(b, i + 1);
        lc->addWidget(b);
        connect(b, &QToolButton::clicked, this,
                [this, b] { (void)TUIExceptionGuard::Esegui(objectName(), [this, b] { OptionButtonClick(b); }); });
    }
    RicalcolaLarghezzaCentro();
}

TFrameTwoOptionButtons::~TFrameTwoOptionButtons() { OnOptionButtonsClickProc = nullptr; }

QToolButton* TFrameTwoOptionButtons::Button(int32_t a_buttonNumberB1) const {
    return a_buttonNumberB1 >= 1 && a_buttonNumberB1 <= kMaxButtons ? FButtons[size_t(a_buttonNumberB1 - 1)] : nullptr;
}

QWidget* TFrameTwoOptionButtons::Line(int32_t a_buttonNumberB1) const {
    return a_buttonNumberB1 >= 1 && a_buttonNumberB1 <= kMaxButtons ? FLines[size_t(a_buttonNumberB1 - 1)] : nullptr;
}

void TFrameTwoOptionButtons::CheckNumero(int32_t a_buttonNumberB1) const {
    if (a_buttonNumberB1 < 1 || a_buttonNumberB1 > kMaxButtons)
        throw Exception(Format(u"Argument out of range. ButtonNumberB1: %d, range 1..%d."_s,
                               {a_buttonNumberB1, kMaxButtons}));
}

void TFrameTwoOptionButtons::paintEvent(QPaintEvent*) {
    if (!FSfondoVisibile) return;
    QPainter p(this);
    p.fillRect(rect(), TKitStyle::Colore(FColoreSfondo));
}

void TFrameTwoOptionButtons::BeginAddButtons() {
    CheckMainThread();
    if (FBeginAddButtonsCalled) throw Exception(u"Invalid operation."_s);
    FBeginAddButtonsCalled = true;
    FAddedButtonsCount = 0;
    FDictButtonNumberWidth.clear();
    FDictButtonNumberIsVisible.clear();
}

int32_t TFrameTwoOptionButtons::AddButton(const QString& a_text) {
    CheckMainThread();
    const int32_t numero = FAddedButtonsCount + 1;
    CheckNumero(numero);
    FAddedButtonsCount = numero;
    QToolButton* b = Button(numero);
    const int32_t w = LarghezzaOppureDefault(FSetButtonsWidthValue);
    b->setVisible(true);
    b->setEnabled(true);
    b->setText(a_text);
    b->setFixedWidth(w);
    FDictButtonNumberWidth.insert(numero, w);
    FDictButtonNumberIsVisible.insert(numero, true);
    return numero;
}

void TFrameTwoOptionButtons::EndAddButtons() {
    CheckMainThread();
    if (!FBeginAddButtonsCalled) throw Exception(u"Invalid operation."_s);
    for (int32_t n = FAddedButtonsCount + 1; n <= kMaxButtons; ++n) {
        Button(n)->setVisible(false);
        Button(n)->setEnabled(false);
        FDictButtonNumberIsVisible.insert(n, false);
    }
    FBeginAddButtonsCalled = false;
    RicalcolaLarghezzaCentro();
}

void TFrameTwoOptionButtons::SelectOptionButton(int32_t a_buttonNumberB1, bool a_fireEvent) {
    CheckMainThread();
    if (a_buttonNumberB1 > kMaxButtons)
        throw Exception(Format(u"Argument out of range. ButtonNumberB1: %d."_s, {a_buttonNumberB1}));
    FSelectedOptionButtonNumber = a_buttonNumberB1 <= 0 ? -1 : a_buttonNumberB1;
    ApplicaSelezione();
    if (a_fireEvent && OnOptionButtonsClickProc) {
        const auto proc = OnOptionButtonsClickProc;
        proc(FSelectedOptionButtonNumber);
    }
}

void TFrameTwoOptionButtons::ApplicaSelezione() {
    const int32_t sel = FSelectedOptionButtonNumber;
    // An exclusive group cannot have no button checked: it is relaxed while all are released.
    FGruppo->setExclusive(false);
    for (int32_t n = 1; n <= kMaxButtons; ++n) {
        QToolButton* b = Button(n);
        const bool premuto = n == sel;
        b->setChecked(premuto);
        QFont f = b->font();
        f.setWeight(premuto ? QFont::Medium : QFont::Normal);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        f.setStretch(QFont::Unstretched);
        b->setFont(f);
        Line(n)->setVisible(premuto);
        if (premuto) Line(n)->raise();
    }
    FGruppo->setExclusive(sel >= 1);
}

int32_t TFrameTwoOptionButtons::GetSelectedOptionButton() const { return FSelectedOptionButtonNumber; }

void TFrameTwoOptionButtons::SetButtonsWidth(int32_t a_width) {
    CheckMainThread();
    const int32_t w = LarghezzaOppureDefault(a_width);
    FSetButtonsWidthValue = w;
    for (int32_t n = 1; n <= kMaxButtons; ++n) {
        Button(n)->setFixedWidth(w);
        FDictButtonNumberWidth.insert(n, w);
    }
    RicalcolaLarghezzaCentro();
}

void TFrameTwoOptionButtons::SetButtonWidth(int32_t a_buttonNumberB1, int32_t a_width) {
    CheckMainThread();
    CheckNumero(a_buttonNumberB1);
    const int32_t w = LarghezzaOppureDefault(a_width);
    Button(a_buttonNumberB1)->setFixedWidth(w);
    FDictButtonNumberWidth.insert(a_buttonNumberB1, w);
    if (!FBeginAddButtonsCalled) RicalcolaLarghezzaCentro();
}

void TFrameTwoOptionButtons::SetButtonVisible(int32_t a_buttonNumberB1, bool a_visible) {
    CheckMainThread();
    CheckNumero(a_buttonNumberB1);
    FDictButtonNumberIsVisible.insert(a_buttonNumberB1, a_visible);
    QToolButton* b = Button(a_buttonNumberB1);
    if (a_visible) {
        b->setVisible(true);
        b->setEnabled(true);
        b->setFixedWidth(LarghezzaOppureDefault(FDictButtonNumberWidth.value(a_buttonNumberB1, 0)));
    } else {
        b->setEnabled(false);
        b->setVisible(false);
    }
    if (!FBeginAddButtonsCalled) RicalcolaLarghezzaCentro();
}

void TFrameTwoOptionButtons::SetButtonsEnable(bool a_enable) {
    CheckMainThread();
    for (int32_t n = 1; n <= kMaxButtons; ++n) Button(n)->setEnabled(a_enable && !Button(n)->isHidden());
}

void TFrameTwoOptionButtons::SetButtonEnable(int32_t a_buttonNumberB1, bool a_enable) {
    CheckMainThread();
    CheckNumero(a_buttonNumberB1);
    QToolButton* b = Button(a_buttonNumberB1);
    b->setEnabled(a_enable && !b->isHidden());
}

bool TFrameTwoOptionButtons::GetIsButtonVisible(int32_t a_buttonNumberB1) const {
    CheckNumero(a_buttonNumberB1);
    return FDictButtonNumberIsVisible.value(a_buttonNumberB1, false);
}

void TFrameTwoOptionButtons::SetButtonHint(int32_t a_buttonNumberB1, const QString& a_text) {
    CheckMainThread();
    CheckNumero(a_buttonNumberB1);
    Button(a_buttonNumberB1)->setToolTip(a_text);
}

void TFrameTwoOptionButtons::HideBackground() {
    CheckMainThread();
    FSfondoVisibile = false;
    update();
}

void TFrameTwoOptionButtons::SetBackgroundColor(uint32_t a_color) {
    CheckMainThread();
    FColoreSfondo = a_color;
    update();
}

void TFrameTwoOptionButtons::RicalcolaLarghezzaCentro() {
    double somma = 0;
    for (auto it = FDictButtonNumberIsVisible.constBegin(); it != FDictButtonNumberIsVisible.constEnd(); ++it)
        if (it.value()) somma += FDictButtonNumberWidth.value(it.key(), 0);
    lyCenterButtons->setFixedWidth(int(std::trunc(somma)));
}

void TFrameTwoOptionButtons::OptionButtonClick(QObject* a_sender) {
    CheckMainThread();
    if (!a_sender) throw Exception(u"Argument is null: Sender."_s);
    auto* b = qobject_cast<QToolButton*>(a_sender);
    if (!b) throw Exception(Format(u"Button class: \"%s\"."_s, {QString::fromLatin1(a_sender->metaObject()->className())}));
    const int32_t numero = int32_t(TKitControlHelper::Tag(b));
    CheckNumero(numero);
    // The group has already pressed the button; the selection itself follows the guarded click.
    ButtonClick(b, [this, numero] { SelectOptionButton(numero, true); });
}
