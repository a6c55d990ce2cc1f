#pragma once
// Makes a row of checkable buttons behave as one segmented choice with a selected value, colours
// and an option-changed callback. A tap on another option presses it, blocks taps on the others
// while the change is delivered (after the keyboard's closing delay, at least 20 ms), then calls
// OnOptionChanged(previous, new) and, unless the owner ends transitions itself, TransizioneTerminata.
// Main thread only.

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QObject;

class TSegmentedButtonController {
public:
    class TItemStyle {
    public:
        uint32_t NotPressedBackgroundColor() const { return FNotPressedBackgroundColor; }
        void SetNotPressedBackgroundColor(uint32_t a_value) { FNotPressedBackgroundColor = a_value; }
        uint32_t NotPressedTextColor() const { return FNotPressedTextColor; }
        void SetNotPressedTextColor(uint32_t a_value) { FNotPressedTextColor = a_value; }
        uint32_t PressedBackgroundColor() const { return FPressedBackgroundColor; }
        void SetPressedBackgroundColor(uint32_t a_value) { FPressedBackgroundColor = a_value; }
        uint32_t PressedTextColor() const { return FPressedTextColor; }
        void SetPressedTextColor(uint32_t a_value) { FPressedTextColor = a_value; }

    private:
        uint32_t FNotPressedBackgroundColor = 0x00000000;  // transparent
        uint32_t FNotPressedTextColor = 0xFFDAA520;        // goldenrod
        uint32_t FPressedBackgroundColor = 0xFF1E90FF;     // dodger blue
        uint32_t FPressedTextColor = 0xFFFFFFFF;           // white
    };

    struct TItem {
        QPointer<QAbstractButton> Button;  // not owned
        int32_t Value = 0;
        bool UsaTintColorLocale = false;
        uint32_t TintColor_NonPremuto = 0;
        uint32_t TintColor_Premuto = 0;
        QMetaObject::Connection Connessione;
    };

    using TOnOptionChanged = std::function<void(int32_t a_previousValue, int32_t a_newValue)>;

    // An empty name gives a new GUID text.
    explicit TSegmentedButtonController(const QString& a_groupName = QString());
    ~TSegmentedButtonController();
    TSegmentedButtonController(const TSegmentedButtonController&) = delete;
    TSegmentedButtonController& operator=(const TSegmentedButtonController&) = delete;

    // Null is ignored. The button becomes checkable, its tag the value, its look the controller's.
    void Add(QAbstractButton* a_btn, int32_t a_value);
    void Add(QAbstractButton* a_btn, int32_t a_value, uint32_t a_coloreNonPremuto, uint32_t a_colorePremuto);
    // Selects the value and presses its button (the others released) without calling
    // OnOptionChanged; PreviousValue stays as it is.
    void SetIsPressed(int32_t a_value, bool a_raiseEvent);
    // Ends a change being delivered: every button takes taps again.
    void TransizioneTerminata();

    const QString& GroupName() const { return FGroupName; }
    TItemStyle* DefaultItemStyle() const { return FDefaultItemStyle.get(); }
    int32_t SelectedValue() const { return FSelectedValue; }
    int32_t PreviousValue() const { return FPreviousValue; }
    bool IsExecuting() const { return FExecuting; }
    bool CanVibrate() const { return FCanVibrate; }
    void SetCanVibrate(bool a_value) { FCanVibrate = a_value; }
    bool TerminaTransizioneAutomaticamente() const { return FTerminaTransizioneAutomaticamente; }
    void SetTerminaTransizioneAutomaticamente(bool a_value) { FTerminaTransizioneAutomaticamente = a_value; }
    const TOnOptionChanged& OnOptionChanged() const { return FOnOptionChanged; }
    void SetOnOptionChanged(TOnOptionChanged a_value) { FOnOptionChanged = std::move(a_value); }

private:
    void Aggiungi(QAbstractButton* a_btn, int32_t a_value, bool a_tint, uint32_t a_nonPremuto, uint32_t a_premuto);
    void Tap(QAbstractButton* a_btn);
    // Presses the item of the value and releases the others; a_impostaChecked also sets the
    // buttons' checked state.
    void ApplicaStato(int32_t a_value, bool a_impostaChecked);
    void ApplicaAspetto(const TItem& a_item, bool a_premuto, bool a_impostaChecked);

    QString FGroupName;
    bool FCanVibrate = false;
    bool FTerminaTransizioneAutomaticamente = true;
    std::unique_ptr<TItemStyle> FDefaultItemStyle;
    std::vector<std::unique_ptr<TItem>> FItems;
    bool FExecuting = false;
    bool FIgnoraEvento = false;
    int32_t FPreviousValue = -1;
    int32_t FSelectedValue = -1;
    TOnOptionChanged FOnOptionChanged;
    std::unique_ptr<QObject> FContesto;
};
