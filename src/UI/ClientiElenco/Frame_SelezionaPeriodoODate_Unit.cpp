/*
 * Lets the user pick a span by name from a combo box and unfolds two date fields when the choice
 * is kPeriodoDaA. Prepara fills the box through the controller, which stores each choice's number
 * as item data, and then sets the date section to match without animation. Later changes arrive
 * through currentIndexChanged, which animates the section. GetSelezionato turns the current choice
 * and the two dates into resolved dates. FUIDisableCount keeps the signal handler quiet while
 * Prepara refills the box.
 */
#include "UI/ClientiElenco/Frame_SelezionaPeriodoODate_Unit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

void TSelezionaDate_ComboBoxController::Aggiorna(const QList<int32_t>& a_scelte, int32_t a_selezionata,
                                                 const QString& a_nonSpecificataText) {
    // FCB is null once PrimaDiChiamareFree has run; the call then changes nothing, not even the
    // stored choice.
    if (!FCB) return;
    FSelezionata = a_selezionata;
    FNonSpecificataText = a_nonSpecificataText;
    // Clearing and refilling move the current index, so currentIndexChanged can fire for passing
    // values such as the first item added. Prepara holds FUIDisableCount above zero meanwhile, or
    // the date section would follow them.
    FCB->clear();
    for (int32_t q : a_scelte) {
        // Choice 0 takes the caller's wording if there is one: with choices 0 and 3 and the text
        // "Tutte", the first item reads "Tutte" and the second keeps its ToDisplayText.
        const QString text = (q == 0 && !a_nonSpecificataText.isEmpty()) ? a_nonSpecificataText
                                                                        : TSelezionaPeriodoODate_Quale_Helper::ToDisplayText(q);
        FCB->addItem(text, q);
    }
    (void)Seleziona(a_selezionata);
}

bool TSelezionaDate_ComboBoxController::Seleziona(int32_t a_quale) {
    if (!FCB) return false;
    // findData gives -1 for a choice that is not in the list, and setCurrentIndex(-1) then leaves
    // the box with nothing selected.
    const int i = FCB->findData(a_quale);
    FCB->setCurrentIndex(i);
    return i >= 0;
}

bool TSelezionaDate_ComboBoxController::Leggi(int32_t& a_quale) const {
    // Set before the checks, so callers that ignore the result read 0 when nothing is selected.
    a_quale = 0;
    if (!FCB || FCB->currentIndex() < 0) return false;
    a_quale = FCB->currentData().toInt();
    return true;
}

void TSelezionaDate_ComboBoxController::Clear() {
    if (FCB) FCB->clear();
}

TFrame_SelezionaPeriodoODate::TFrame_SelezionaPeriodoODate(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_SelezionaPeriodoODate"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 8, 12, 8);
    auto* legenda = new QLabel(TTraduci::Id(957), this);
    legenda->setObjectName(u"lblLegenda"_s);
    v->addWidget(legenda);
    cbPeriodo = new QComboBox(this);
    cbPeriodo->setObjectName(u"cbPeriodo"_s);
    v->addWidget(cbPeriodo);
    RectangleDaA = new QWidget(this);
    RectangleDaA->setObjectName(u"RectangleDaA"_s);
    RectangleDaA->setAttribute(Qt::WA_StyledBackground);
    RectangleDaA->setStyleSheet(u"#RectangleDaA { background: rgba(240, 254, 255, 51); }"_s);
    auto* g = new QGridLayout(RectangleDaA);
    g->addWidget(new QLabel(TTraduci::Id(70), RectangleDaA), 0, 0);
    g->addWidget(new QLabel(TTraduci::Id(71), RectangleDaA), 0, 1);
    dtDa = new QDateEdit(QDate::currentDate(), RectangleDaA);
    dtDa->setObjectName(u"dtDa"_s);
    dtDa->setCalendarPopup(true);
    dtA = new QDateEdit(QDate::currentDate(), RectangleDaA);
    dtA->setObjectName(u"dtA"_s);
    dtA->setCalendarPopup(true);
    // Today of the program's clock.
    dtDa->setDate(DateTimeCore::ToQDate(TClock::Today()));
    dtA->setDate(DateTimeCore::ToQDate(TClock::Today()));
    g->addWidget(dtDa, 1, 0);
    g->addWidget(dtA, 1, 1);
    auto* effect = new QGraphicsOpacityEffect(RectangleDaA);
    // The widget owns the effect. MostraSezioneDate casts graphicsEffect() to this type unchecked,
    // so an effect of another kind must not replace it.
    RectangleDaA->setGraphicsEffect(effect);
    v->addWidget(RectangleDaA);
    v->addStretch(1);
    // Needed before the connection below, whose handler dereferences it.
    FCBController = std::make_unique<TSelezionaDate_ComboBoxController>(cbPeriodo);
    connect(cbPeriodo, &QComboBox::currentIndexChanged, this, [this] {
        if (FUIDisableCount > 0) return;
        int32_t q = 0;
        (void)FCBController->Leggi(q);
        if (q != FUltimoPeriodoSelezionato) MostraSezioneDate(q, true);
    });
    MostraSezioneDate(0, false);
}

TFrame_SelezionaPeriodoODate::~TFrame_SelezionaPeriodoODate() = default;

void TFrame_SelezionaPeriodoODate::MostraSezioneDate(int32_t a_quale, bool a_animato) {
    FUltimoPeriodoSelezionato = a_quale;
    const bool on = a_quale == TSelezionaPeriodoODate_Quale_Helper::kPeriodoDaA;
    // Folded, the section still takes one pixel of the layout, so the mouse passes through it and
    // the disabled fields cannot take the focus.
    RectangleDaA->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
    dtDa->setEnabled(on);
    dtA->setEnabled(on);
    auto* effect = static_cast<QGraphicsOpacityEffect*>(RectangleDaA->graphicsEffect());
    const int h = on ? 70 : 1;
    if (!a_animato) {
        // setFixedHeight sets the minimum and the maximum height together; that is why the
        // animated path has to drive both properties.
        RectangleDaA->setFixedHeight(h);
        effect->setOpacity(on ? 1 : 0);
        return;
    }
    auto* group = new QParallelAnimationGroup(this);
    for (const QByteArray& prop : {QByteArray("minimumHeight"), QByteArray("maximumHeight")}) {
        auto* a = new QPropertyAnimation(RectangleDaA, prop);
        a->setDuration(200);
        a->setEasingCurve(QEasingCurve::InOutQuart);
        // With no start value set, each animation starts from the property's value at that moment.
        a->setEndValue(h);
        group->addAnimation(a);
    }
    auto* o = new QPropertyAnimation(effect, "opacity");
    o->setDuration(200);
    o->setEasingCurve(QEasingCurve::InOutQuart);
    o->setEndValue(on ? 1.0 : 0.0);
    group->addAnimation(o);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFrame_SelezionaPeriodoODate::Prepara(const QList<int32_t>& a_scelte, int32_t a_selezionata, const QString& a_nonSpecificataText) {
    ++FUIDisableCount;
    FCBController->Aggiorna(a_scelte, a_selezionata, a_nonSpecificataText);
    int32_t q = 0;
    (void)FCBController->Leggi(q);
    // If a_selezionata was not among the choices, q is 0 here and the section is folded.
    MostraSezioneDate(q, false);
    --FUIDisableCount;
}

TSelezionaPeriodoODate_DateRisolte TFrame_SelezionaPeriodoODate::GetSelezionato() const {
    int32_t q = 0;
    // Nothing selected, or the box already let go: the caller gets a default result.
    if (!FCBController->Leggi(q)) return {};
    return TSelezionaPeriodoODate_Quale_Helper::RisolviDate(q, DateTimeCore::FromQDate(dtDa->date()),
                                                           DateTimeCore::FromQDate(dtA->date()));
}

void TFrame_SelezionaPeriodoODate::Clear() { FCBController->Clear(); }

void TFrame_SelezionaPeriodoODate::PrimaDiChiamareFree() { FCBController->PrimaDiChiamareFree(); }
