#pragma once
// Discounts, and the text forms, parsing and accepted characters of amounts and percentages.
// Text forms follow the default locale (QLocale()): currency symbol, separators and currency
// decimals are read once, on first use, and kept for the run.
// The functions live in a namespace because another unit has its own, different TryTextToCurrency;
// the discount records are also visible without it.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

namespace POS_Calcoli_Helper {

// Ordinals are stored in files: never reorder.
enum class TScontoTipo_Enum { stNonUsato, stUsato_Percentuale, stUsato_Valore, stUsato_Funzione };

struct TSconto_Risultato {
    Currency Base;  // the amount before the discount
    bool ScontoApplicato = false;
    Currency ScontoPerc;      // the percentage applied, 0 for an amount discount
    Currency ScontoValore;    // the amount taken off
    Currency BaseMenoSconto;  // base minus discount

    void Clear();
};

struct TSconto_Descrizione_Rec {
    int32_t Causale = 0;  // the reason code chosen by the operator
    QString Descrizione;
    TScontoTipo_Enum Modo = TScontoTipo_Enum::stNonUsato;
    Currency Sconto;   // the percentage or the amount, by Modo
    QString ScontoFx;  // the function text of stUsato_Funzione

    void Clear();
    void DeepCopyFrom(const TSconto_Descrizione_Rec& a_source);
    bool IsEmpty() const { return Modo == TScontoTipo_Enum::stNonUsato; }
    void ImpostaPercentuale(Currency a_perc);
    void ImpostaValore(Currency a_valore);
    // Empty, "Sconto 10 %", the money text of the amount, or ScontoFx; "Error Message" for a
    // mode outside the four.
    QString ToDisplayText() const;
    // The discount applied to a base. For stUsato_Funzione only Base is set (the rest cleared):
    // the caller works the discount out from ScontoFx. EOverflow out of the currency range.
    TSconto_Risultato Calcola(Currency a_base) const;
};

// Whole: the integer ("12"); otherwise the shortest text with the locale's decimal separator,
// no thousands separator, no symbol ("12,5").
QString CurrencyToDisplayText(Currency a_value);
// "%m" of the value; for a whole value without the decimal separator and zeros ("12 €").
QString CurrencyToMoneyText(Currency a_value);
// "%d" of a whole value, "%f" otherwise ("12", "12,50").
QString CurrencyToNumberText(Currency a_value);
// "12 %", "12,50 %".
QString Percentuale_ToDisplayText(Currency a_value);
// "12%", "12,50%".
QString Percentuale_ToDisplayTextCompatto(Currency a_value);

// Without the locale's thousands separators and currency symbol, trimmed, read with the locale's
// decimal separator. False (value 0) for an empty or non-numeric text ("12%" too).
[[nodiscard]] bool TryTextToCurrency(const QString& a_text, Currency& a_value);
// Trimmed and read as is (no separator or symbol removed). False (value 0) when empty or not a number.
[[nodiscard]] bool TryTrimmedTextToCurrency(const QString& a_text, Currency& a_value);
// TryTextToCurrency, then true only from 0 to 100 inclusive.
[[nodiscard]] bool TryTextToPercentuale(const QString& a_text, Currency& a_value);
// As TryTextToPercentuale, but a text empty after the clean-up answers a_rispostaSeVuoto with 0.
[[nodiscard]] bool TryTextToPercentualeEx(const QString& a_text, bool a_rispostaSeVuoto, Currency& a_value);

// The characters amount and percentage edits accept.
QString CaratteriAmmessi_Valuta();       // " +-0123456789,." and the currency symbol
QString CaratteriAmmessi_Percentuale();  // " +-0123456789%" and the decimal separator

}  // namespace POS_Calcoli_Helper

using POS_Calcoli_Helper::TSconto_Descrizione_Rec;
using POS_Calcoli_Helper::TSconto_Risultato;
using POS_Calcoli_Helper::TScontoTipo_Enum;
