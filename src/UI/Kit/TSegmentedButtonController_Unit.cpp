/*
 * Keeps the buttons' checked state and style in step with FSelectedValue. A click reaches Tap,
 * which either restores the current look or records the new value, blocks the other buttons and
 * starts a timer; the timer calls the callback and then, unless told otherwise,
 * TransizioneTerminata. FExecuting spans that whole stretch and refuses further taps. Clicks and
 * timer both use FContesto as context, so they end with the controller.
 */
#include "UI/Kit/TSegmentedButtonController_Unit.h"

#include <QAbstractButton>
#include <QObject>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TSegmentedButtonController::TSegmentedButtonController(const QString& a_groupName)
    : FGroupName(a_groupName.isEmpty() ? TQBX_GUIDHelper::NewGUID_AsString() : a_groupName),
      FDefaultItemStyle(std::make_unique<TItemStyle>()),
      FContesto(std::make_unique<QObject>()) {}

TSegmentedButtonController::~TSegmentedButtonController() {
    FOnOptionChanged = nullptr;
    FContesto.reset();
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) QObject::disconnect((*it)->Connessione);
    FItems.clear();
}

void TSegmentedButtonController::Add(QAbstractButton* a_btn, int32_t a_value) { Aggiungi(a_btn, a_value, false, 0, 0); }

void TSegmentedButtonController::Add(QAbstractButton* a_btn, int32_t a_value, uint32_t a_coloreNonPremuto,
                                     uint32_t a_colorePremuto) {
    Aggiungi(a_btn, a_value, true, a_coloreNonPremuto, a_colorePremuto);
}

void TSegmentedButtonController::Aggiungi(QAbstractButton* a_btn, int32_t a_value, bool a_tint, uint32_t a_nonPremuto,
                                          uint32_t a_premuto) {
    if (!a_btn) return;
    auto item = std::make_unique<TItem>();
    item->Button = a_btn;
    item->Value = a_value;
    item->UsaTintColorLocale = a_tint;
    item->TintColor_NonPremuto = a_nonPremuto;
    item->TintColor_Premuto = a_premuto;
    a_btn->setCheckable(true);
    a_btn->setAutoExclusive(false);  // the controller decides which one is pressed
    TKitControlHelper::SetTag(a_btn, a_value);
    item->Connessione = QObject::connect(a_btn, &QAbstractButton::clicked, FContesto.get(), [this, a_btn] {
        (void)TUIExceptionGuard::Esegui(u"TSegmentedButtonController"_s, [&] { Tap(a_btn); });
    });
    // A value selected before its button was added is honoured here. As FSelectedValue starts at
    // -1, a button added with value -1 starts pressed.
    ApplicaAspetto(*item, a_value == FSelectedValue, true);
    FItems.push_back(std::move(item));
}

void TSegmentedButtonController::ApplicaAspetto(const TItem& a_item, bool a_premuto, bool a_impostaChecked) {
    QAbstractButton* b = a_item.Button.data();
    if (!b) return;
    if (a_impostaChecked) b->setChecked(a_premuto);
    const TItemStyle& s = *FDefaultItemStyle;
    // A local tint replaces only the background. For example, an item with its own colours shows
    // TintColor_Premuto when pressed, but its text colour still comes from the shared style.
    const uint32_t sfondo =
        a_premuto ? (a_item.UsaTintColorLocale ? a_item.TintColor_Premuto : s.PressedBackgroundColor())
                  : (a_item.UsaTintColorLocale ? a_item.TintColor_NonPremuto : s.NotPressedBackgroundColor());
    const uint32_t testo = a_premuto ? s.PressedTextColor() : s.NotPressedTextColor();
    b->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteSegmentato(sfondo, testo, a_premuto));
}

void TSegmentedButtonController::ApplicaStato(int32_t a_value, bool a_impostaChecked) {
    FIgnoraEvento = true;
    // Items sharing the value are all pressed, and a value that no item has releases them all.
    for (const auto& item : FItems) ApplicaAspetto(*item, item->Value == a_value, a_impostaChecked);
    FIgnoraEvento = false;
}

void TSegmentedButtonController::SetIsPressed(int32_t a_value, bool) {
    CheckMainThread();
    FSelectedValue = a_value;
    // Setting the checked state raises no click, so no tap can come from here.
    ApplicaStato(a_value, true);
}

void TSegmentedButtonController::Tap(QAbstractButton* a_btn) {
    if (FIgnoraEvento) return;
    const int32_t v = int32_t(TKitControlHelper::Tag(a_btn));
    if (FExecuting || v == FSelectedValue) {
        // The tap toggled the button: give every button back its state.
        ApplicaStato(FSelectedValue, true);
        return;
    }
    FExecuting = true;
    // The tapped button stays open to the mouse; a second tap on it is stopped by FExecuting.
    for (const auto& item : FItems)
        if (item->Button && item->Button != a_btn) item->Button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    ApplicaStato(v, true);
    // Saved before FSelectedValue is overwritten: going from 1 to 2 reports (1, 2).
    FPreviousValue = FSelectedValue;
    FSelectedValue = v;
    // (A vibration would be asked here; the desk has none.)
    QAbstractButton* primo = FItems.empty() ? nullptr : FItems.front()->Button.data();
    int d = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(primo);
    // With the keyboard closed the 100 ms become 20; with it open the 260 ms are kept.
    if (d <= 100) d = 20;
    TTimerOneShot::Start(uint32_t(d), FContesto.get(), [this, vivo = QPointer<QObject>(FContesto.get())] {
        if (FOnOptionChanged) {
            // A copy is called, since the callback may replace FOnOptionChanged or free the
            // controller while it runs. The values are read only now, so a SetIsPressed during the
            // delay changes the new value reported.
            const TOnOptionChanged cb = FOnOptionChanged;
            cb(FPreviousValue, FSelectedValue);
        }
        if (!vivo) return;  // the callback freed the controller
        // When this is off, FExecuting stays true and taps are undone until the owner calls
        // TransizioneTerminata.
        if (FTerminaTransizioneAutomaticamente) TransizioneTerminata();
    });
}

void TSegmentedButtonController::TransizioneTerminata() {
    if (!FExecuting) return;
    FExecuting = false;
    for (const auto& item : FItems)
        if (item->Button) item->Button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}
