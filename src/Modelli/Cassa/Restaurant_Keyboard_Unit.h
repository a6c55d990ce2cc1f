#pragma once
// What is typed on a point-of-sale keypad: the key rules (digits, "00", separator, back-space,
// cancel, sign, quantity-times-price), the display text and the typed numbers as amounts.
// The separator and the currency text are those of the default locale. No screen here.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

// Ordinals are the keys' tags on screen: never reorder.
enum class TPulsanteEnum : uint8_t {
    pos_key_Num0 = 0,
    pos_key_Num1,
    pos_key_Num2,
    pos_key_Num3,
    pos_key_Num4,
    pos_key_Num5,
    pos_key_Num6,
    pos_key_Num7,
    pos_key_Num8,
    pos_key_Num9,
    pos_key_Num00 = 10,
    pos_key_DecimalSeparator = 11,
    pos_key_Backspace = 12,
    pos_key_Cancel = 13,
    pos_key_Qta_X_Prezzo = 14,
    pos_key_Sign = 15,
};

struct TPulsanteEnum_Helper {
    TPulsanteEnum_Helper() = delete;
    // The ten digits and "00".
    static bool IsNumber(TPulsanteEnum a_key);
    // "0" ... "9", "00"; empty for the other keys.
    static QString Number_to_String(TPulsanteEnum a_key);
    // The keypad key that a key of the physical keyboard stands for (a Qt::Key and its text):
    // the digits, "," or "." for the separator, back-space, Delete for clear, "-" or "+" for the
    // sign. False for any other key.
    [[nodiscard]] static bool DaTastiera(int a_qtKey, const QString& a_testo, TPulsanteEnum& a_key);
};

class TPOS_Key_List {
public:
    TPOS_Key_List() = default;

    void Clear();
    // Applies a key; true when it changed something.
    [[nodiscard]] bool Add(TPulsanteEnum a_key);

    bool CanCancel() const { return !FSB_Qta.isEmpty() || !FSB_Prezzo.isEmpty(); }
    bool CanBackSpace() const { return !Corrente().isEmpty() || FXDigitata; }
    bool CanInsertDecimalSeparator() const;
    bool CanInsertSign() const { return !Corrente().contains(QLatin1Char('-')); }
    bool CanInsertX() const { return !FXDigitata; }
    bool CanAddNumber() const;

    void AlternatePlusMinus();
    // Cleared, then the value typed key by key (whole amounts without decimals).
    void ImpostaValore(Currency a_value);
    // Zero and false first; each non-empty number read with the locale's separator.
    void GetValues(Currency& a_qta, bool& a_qtaValida, Currency& a_prezzo, bool& a_prezzoValido) const;
    QString ToDisplayText() const;

    bool MostraDisplayTextQta() const { return FMostraDisplayTextQta; }
    void SetMostraDisplayTextQta(bool a_value) { FMostraDisplayTextQta = a_value; }
    bool XDigitata() const { return FXDigitata; }
    const QString& TestoQta() const { return FSB_Qta; }
    const QString& TestoPrezzo() const { return FSB_Prezzo; }

    // The locale's decimal separator (one character).
    static QChar DecimalSeparator();

private:
    QString& Corrente() { return FXDigitata ? FSB_Prezzo : FSB_Qta; }
    const QString& Corrente() const { return FXDigitata ? FSB_Prezzo : FSB_Qta; }

    QString FSB_Qta;
    QString FSB_Prezzo;
    bool FXDigitata = false;
    bool FMostraDisplayTextQta = true;
};
