#pragma once
// Turns a line edit into an input for one kind of value (free text, amount, whole number,
// decimal number, percentage): filters the keys, cleans the text while the user types, shows a
// blue glow while focused and a red one while the text is not valid, shows the value in its
// display form once editing ends, puts back the text of the start of editing on Esc, and tells
// the screen about changes. The rules themselves are TQBX_EditControllerRules (core).

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TQBX_EditControllerRules_Unit.h"

class QLineEdit;
class TQBX_EditController;
class TQBX_GlowEffect_AttornoAControllo;

// The sender is the controller for a change of the text, null for the calls of
// InvocaOnChangeProcSempre.
using TQBX_OnChange_Proc = std::function<void(TQBX_EditController* a_sender)>;

enum class TQBX_EditController_Effetto_Enum { Nessuno, GlowFocus, GlowErrore };

class TQBX_EditController {
public:
    static constexpr uint32_t kColoreErrore = 0xFFFF0000;
    static constexpr int kSelectAllMs = 40;
    static constexpr int kCaretMs = 20;

    TQBX_EditController();
    ~TQBX_EditController();
    TQBX_EditController(const TQBX_EditController&) = delete;
    TQBX_EditController& operator=(const TQBX_EditController&) = delete;

    // The kind with its defaults ("Error Message" for a kind outside the enumeration), or with
    // the four values given.
    void Prepara(TQBX_EditController_ValoreTipo_Enum a_tipo);
    void Prepara(TQBX_EditController_ValoreTipo_Enum a_tipo, bool a_acceptsNull, TMinMaxValueRecord a_min,
                 TMinMaxValueRecord a_max);

    TQBX_EditController_ValoreTipo_Enum ValoreTipo() const { return FRegole.ValoreTipo; }
    void SetValoreTipo(TQBX_EditController_ValoreTipo_Enum a_value) { FRegole.ValoreTipo = a_value; }
    bool AcceptsNull() const { return FRegole.AcceptsNull; }
    void SetAcceptsNull(bool a_value) { FRegole.AcceptsNull = a_value; }
    TMinMaxValueRecord& MinValue() { return FRegole.MinValue; }
    TMinMaxValueRecord& MaxValue() { return FRegole.MaxValue; }
    TQBX_EditControllerRules& Regole() { return FRegole; }

    TQBX_OnChange_Proc OnChangeProc;
    // Also call OnChangeProc (with no sender) at every keystroke and when the box loses the focus.
    bool InvocaOnChangeProcSempre = false;
    bool UseFontBold_InEditMode = true;
    bool UseGlowEffect_WhenFocused = true;
    bool SelectAllText_OnEnter = true;

    // Unbinds a box bound before and takes over this one's events.
    void Associa(QLineEdit* a_edit);
    void Deassocia();
    void PrimaDiChiamareFree();
    QLineEdit* Edit() const;

    bool Enabled() const;
    void SetEnabled(bool a_value);

    QString GetText() const;
    // Without a box: not valid, only the kind filled in.
    TQBX_EditController_GetValueResult GetValue() const;
    TQBX_EditController_GetValueResult GetValue(const QString& a_text) const { return FRegole.GetValue(a_text); }
    Currency GetValueOrDefault(Currency a_default) const;
    // For an amount box only ("Error Message" otherwise).
    std::shared_ptr<IDataEntryParseResult<Currency>> ParseAndValidate_Currency() const;
    [[nodiscard]] bool GetDisplayText_NonInEditazione(const QString& a_text, QString& a_displayText) const {
        return FRegole.GetDisplayText_NonInEditazione(a_text, a_displayText);
    }

    // Writes a value into the bound box (nothing without one).
    void ImpostaValore(Currency a_value);
    void ImpostaValore(int32_t a_value);
    void ImpostaValore(bool a_hasValue, Currency a_value);
    // With a_validate false the commit of this write keeps the text as written.
    void ImpostaValore(const QString& a_text, bool a_validate);

    // The box's events (called by its hooks; public for tests of exact sequences).
    void Edit_OnEnter();
    void Edit_OnExit();
    void Edit_OnDblClick();
    // True when the key is swallowed.
    bool Edit_OnKeyDown(int a_key, const QString& a_text, bool a_modifier);
    void Edit_OnValidating();
    void Edit_OnTyping();
    void Edit_OnValidate();
    void Edit_OnChange();

    TQBX_EditController_Effetto_Enum Effetto() const { return FEffetto; }
    bool Focused() const { return FFocused; }
    const QString& SaveText() const { return FSaveText; }
    TQBX_GlowEffect_AttornoAControllo* GlowFocus() const { return FGlowEffect.get(); }
    TQBX_GlowEffect_AttornoAControllo* GlowErrore() const { return FValidationEffect.get(); }

private:
    class THooks;
    void AggiornaEffetti();
    void AvviaTimerSelectAll();

    TQBX_EditControllerRules FRegole;
    bool FIgnoraEvento_OnValidate = false;
    std::unique_ptr<THooks> FHooks;
    QString FTestoReadOnly;
    QString FSaveText;
    QString FLastValidatingText;
    int32_t FLastSelStart = -1;
    int32_t FLastSelLength = -1;
    bool FRestoreStyles = false;
    bool FSaveFontBold = false;
    std::unique_ptr<TQBX_GlowEffect_AttornoAControllo> FGlowEffect;
    std::unique_ptr<TQBX_GlowEffect_AttornoAControllo> FValidationEffect;
    bool FFocused = false;
    TQBX_EditController_SpostaCaretPositionDove_Enum FSpostaCaretPositionDove =
        TQBX_EditController_SpostaCaretPositionDove_Enum::scpd_NonSpostare;
    int32_t FSpostaCaretPositionDove_Posizione = 0;
    TQBX_EditController_Effetto_Enum FEffetto = TQBX_EditController_Effetto_Enum::Nessuno;
};
