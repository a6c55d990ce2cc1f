#pragma once
// The rules of the numeric edit boxes without any widget: the kinds of value, reading a text
// into a typed result checked against the box's limits, the text shown outside editing, the
// characters each kind accepts and the clean-up of the text while the user types.
// The widget controller (TQBX_EditController, UI kit) applies them to a line edit.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/CurrencyTextParser_Unit.h"
#include "Foundation/Currency_Unit.h"

enum class TQBX_EditController_ValoreTipo_Enum {
    ect_TuttiICaratteri,
    ect_ImportoInValuta,
    ect_NumeroIntero,
    ect_NumeroFloat,
    ect_NumeroPercentuale
};

enum class TQBX_EditController_SpostaCaretPositionDove_Enum { scpd_NonSpostare, scpd_AllaPosizione, scpd_AllaFine };

enum class TQBX_ParseCurrencyState_Enum {
    pcsNonSpecificato,
    pcsNumber,
    pcsSpace,
    pcsThousandSeparator,
    pcsDecimalSeparator
};

// A limit of the box: a number, or none.
struct TMinMaxValueRecord {
    long double FValue = 0;
    bool FHasValue = false;

    void SetNull() {
        FValue = 0;
        FHasValue = false;
    }
    void SetValue(long double a_value) {
        FValue = a_value;
        FHasValue = true;
    }
    static TMinMaxValueRecord Null() { return {}; }
    static TMinMaxValueRecord Of(long double a_value) {
        TMinMaxValueRecord r;
        r.SetValue(a_value);
        return r;
    }
};

struct TQBX_EditController_GetValueResult {
    TQBX_EditController_ValoreTipo_Enum ValoreTipo = TQBX_EditController_ValoreTipo_Enum::ect_TuttiICaratteri;
    QString Testo;
    bool ValoreValido = false;
    bool IsNegativo = false;
    bool IsPositivo = false;
    bool IsZero = false;
    bool IsNull = false;  // the text was empty
    Currency ValueAsCurrency;
    int32_t ValueAsInteger = 0;
    long double ValueAsExtended = 0;

    void Pulisci() { *this = TQBX_EditController_GetValueResult(); }
};

// The outcome of checking one field typed by the operator.
class IDataEntryChkResult {
public:
    virtual ~IDataEntryChkResult() = default;
    virtual bool IsValid() const = 0;
    virtual int32_t FieldId() const = 0;
    virtual QString FieldName() const = 0;
    virtual QString ErrorMessage() const = 0;
};

template <class T>
class IDataEntryParseResult : public IDataEntryChkResult {
public:
    // The value when valid.
    virtual bool HasValue() const = 0;
    virtual T Value() const = 0;
};

template <class T>
class TDataEntryParseResult final : public IDataEntryParseResult<T> {
public:
    static std::shared_ptr<IDataEntryParseResult<T>> OK(T a_value, int32_t a_fieldId = -1,
                                                        const QString& a_fieldName = QString()) {
        auto r = std::make_shared<TDataEntryParseResult<T>>();
        r->FIsValid = true;
        r->FValue = a_value;
        r->FHasValue = true;
        r->FFieldId = a_fieldId;
        r->FFieldName = a_fieldName;
        return r;
    }
    static std::shared_ptr<IDataEntryParseResult<T>> OK(T a_value, const QString& a_fieldName) {
        return OK(a_value, -1, a_fieldName);
    }
    static std::shared_ptr<IDataEntryParseResult<T>> Err(const QString& a_message, int32_t a_fieldId = -1,
                                                         const QString& a_fieldName = QString()) {
        auto r = std::make_shared<TDataEntryParseResult<T>>();
        r->FErrorMessage = a_message;
        r->FFieldId = a_fieldId;
        r->FFieldName = a_fieldName;
        return r;
    }
    static std::shared_ptr<IDataEntryParseResult<T>> Err(const QString& a_message, const QString& a_fieldName) {
        return Err(a_message, -1, a_fieldName);
    }

    bool IsValid() const override { return FIsValid; }
    int32_t FieldId() const override { return FFieldId; }
    QString FieldName() const override { return FFieldName; }
    QString ErrorMessage() const override { return FErrorMessage; }
    bool HasValue() const override { return FHasValue; }
    T Value() const override { return FValue; }

private:
    bool FIsValid = false;
    int32_t FFieldId = -1;
    QString FFieldName;
    QString FErrorMessage;
    T FValue{};
    bool FHasValue = false;
};

// The text the typing clean-up made, and where the caret is to go.
struct TQBX_EditController_TestoNormalizzato {
    QString Testo;
    TQBX_EditController_SpostaCaretPositionDove_Enum Dove =
        TQBX_EditController_SpostaCaretPositionDove_Enum::scpd_NonSpostare;
    int32_t Posizione = 0;  // 0-based caret position for scpd_AllaPosizione
};

class TQBX_EditControllerRules {
public:
    static constexpr int kMaxCifreIntere = 15;
    static constexpr int kMaxCifreDecimali = 7;

    // The separators and currency form of the default locale at creation.
    TQBX_EditControllerRules();
    explicit TQBX_EditControllerRules(const CurrencyTextParser::TCurrencyFormatSettings& a_fs);

    TQBX_EditController_ValoreTipo_Enum ValoreTipo = TQBX_EditController_ValoreTipo_Enum::ect_TuttiICaratteri;
    bool AcceptsNull = true;
    TMinMaxValueRecord MinValue;
    TMinMaxValueRecord MaxValue;

    const CurrencyTextParser::TCurrencyFormatSettings& FormatSettings() const { return FFormatSettings; }
    void SetFormatSettings(const CurrencyTextParser::TCurrencyFormatSettings& a_fs) { FFormatSettings = a_fs; }

    // The kind with its defaults: empty text accepted; no limits for free text and decimal numbers,
    // minimum 0 for amounts and whole numbers, 0 to 100 for percentages. "Error Message" for a
    // kind outside the enumeration.
    void Prepara(TQBX_EditController_ValoreTipo_Enum a_tipo);
    void Prepara(TQBX_EditController_ValoreTipo_Enum a_tipo, bool a_acceptsNull, TMinMaxValueRecord a_min,
                 TMinMaxValueRecord a_max);

    // Reads a text of the box. Every numeric kind is checked against the limits; an empty text
    // is valid (as 0) for free text, amounts and whole numbers when empty text is accepted.
    TQBX_EditController_GetValueResult GetValue(const QString& a_text) const;

    // The text shown once editing ends; false and empty when the text is not valid.
    [[nodiscard]] bool GetDisplayText_NonInEditazione(const QString& a_text, QString& a_displayText) const;

    // The text ImpostaValore writes for a value: "%m" for free text and amounts, "%d" of the
    // rounded value for whole numbers, "%f" for decimal numbers and percentages.
    QString TestoDelValore(Currency a_value) const;

    // For an amount box: OK with the amount when valid, else Err with the text as message.
    // "Error Message" for any other kind.
    std::shared_ptr<IDataEntryParseResult<Currency>> ParseAndValidate_Currency(const QString& a_text) const;

    // Whether the kind accepts the typed character. "Error Message" for a kind outside the enumeration.
    bool AccettaCarattere(QChar a_char) const;
    static bool AccettaCarattere(TQBX_EditController_ValoreTipo_Enum a_tipo, QChar a_char,
                                 const CurrencyTextParser::TCurrencyFormatSettings& a_fs);

    // The typing clean-up of the numeric kinds: leading spaces dropped, doubled separators
    // collapsed, refused characters dropped, at most 15 integer and 7 decimal digits, one
    // decimal separator, "0" followed by a digit gets the decimal separator in between.
    // Free text comes back unchanged.
    TQBX_EditController_TestoNormalizzato NormalizzaTesto(const QString& a_text) const;

    static bool IsNumerico(TQBX_EditController_ValoreTipo_Enum a_tipo);

private:
    bool NeiLimiti(long double a_value) const;
    void LeggiDecimale(QString a_text, TQBX_EditController_GetValueResult& a_r) const;

    CurrencyTextParser::TCurrencyFormatSettings FFormatSettings;
};
