#pragma once
// The numbers of a settings file read within the bounds that the file's own screen offers. A
// number outside them (a page count of 2,000,000,000, a font size of 1e39, a negative margin, a
// count that is not whole) takes the fallback the reader gives, and is noted with its member,
// its text and the bounds, so that the reader keeps the rest of the file and its caller can tell
// the operator and keep the file. A missing member is no damage where 0 is within the bounds: it
// reads as 0, as the readers' rules say; where 0 is not (a divider that lies in the middle of the
// sheet), it takes the fallback and is noted as missing. A member that is not a number at all
// (nor a string holding one, which the typed readers of QBX_JSON_Helper_Unit.h take) raises
// EConvertError naming it (the file then does not read), or, in the second form below, is noted
// too and takes its fallback.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

class TJSONObject;

// How the refused values are worded; each file keeps the words its messages have always had.
enum class TJSONNumeriNeiLimiti_Forma : uint8_t {
    // "il valore 100000 di "rows" non è ammesso (un numero intero da 0 a 3)", joined by "; "; a
    // member that is not a number raises.
    NonAmmesso,
    // ""marginTop": valore 2000 fuori dai limiti (da 0 a 1000).", joined by a blank; a member
    // that is not a number is noted as ""marginTop": valore non valido (tanto)." and the rest of
    // the file still reads.
    FuoriDaiLimiti,
};

class TJSONNumeriNeiLimiti {
public:
    explicit TJSONNumeriNeiLimiti(TJSONNumeriNeiLimiti_Forma a_forma = TJSONNumeriNeiLimiti_Forma::NonAmmesso)
        : FForma(a_forma) {}

    // A whole number from a_min to a_max.
    int64_t Intero(const TJSONObject* a_jo, const QString& a_name, int64_t a_min, int64_t a_max, int64_t a_ripiego);
    // A number from a_min to a_max, compared at single precision (as the screens hold it); with
    // a_ancheZero 0 (automatic) is allowed too.
    float Single(const TJSONObject* a_jo, const QString& a_name, float a_min, float a_max, float a_ripiego,
                 bool a_ancheZero = false);
    Currency Valuta(const TJSONObject* a_jo, const QString& a_name, Currency a_min, Currency a_max, Currency a_ripiego,
                    bool a_ancheZero = false);

    // A damage the reader finds itself (a_testo: the value as the file holds it), in the first
    // form.
    void Nota(const QString& a_name, const QString& a_testo, const QString& a_ammessi);
    // A damage the reader words itself (FuoriDaiLimiti(), NonValido()), in the order read.
    void Nota(const QString& a_motivo) { FMotivi << a_motivo; }

    bool Danneggiato() const { return !FMotivi.isEmpty(); }
    // Every value refused, in the order read, joined as the form joins them: "il valore 100000
    // di "rows" non è ammesso (un numero intero da 0 a 3); ...".
    QString Motivo() const;
    const QStringList& Motivi() const { return FMotivi; }

    // The bounds as the operator reads them ("un numero da 0 a 29,7").
    static QString Ammessi(double a_min, double a_max, bool a_intero, bool a_ancheZero);
    // The second form's words: ""<name>": valore <testo> fuori dai limiti (da <min> a <max>)."
    // and ""<name>": valore non valido (<testo>)."
    static QString FuoriDaiLimiti(const QString& a_name, const QString& a_testo, const QString& a_min, const QString& a_max);
    static QString NonValido(const QString& a_name, const QString& a_testo);

private:
    enum class TLetto : uint8_t { Manca, Numero, NonNumero };  // NonNumero: noted, in the second form only
    TLetto Leggi(const TJSONObject* a_jo, const QString& a_name, double& a_valore, QString& a_testo);
    void Rifiuta(const QString& a_name, const QString& a_testo, double a_min, double a_max, bool a_intero, bool a_ancheZero);
    // "manca il valore di "<name>" (<bounds>)", or in the second form ""<name>": valore mancante
    // (da <min> a <max>)."
    void Manca(const QString& a_name, double a_min, double a_max, bool a_intero, bool a_ancheZero);
    // The member's value when a_entro takes the number read (an optional of T); otherwise the
    // value is noted with its bounds and a_ripiego given.
    template <typename T, typename F>
    T Limitato(const TJSONObject* a_jo, const QString& a_name, T a_ripiego, double a_min, double a_max, bool a_intero,
               bool a_ancheZero, F a_entro);

    TJSONNumeriNeiLimiti_Forma FForma;
    QStringList FMotivi;
};
