#pragma once
// The numbers of a settings file read within the bounds that the file's own screen offers. A
// number outside them (a page count of 2,000,000,000, a font size of 1e39, a negative margin, a
// count that is not whole) takes the fallback the reader gives, and is noted with its member,
// its text and the bounds, so that the reader keeps the rest of the file and its caller can tell
// the operator and keep the file. A missing member is no damage: it reads as 0, as the readers'
// rules say. A member that is not a number at all (nor a string holding one, which the typed
// readers of QBX_JSON_Helper_Unit.h take) raises EConvertError naming it: the file then does not
// read.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "Currency_Unit.h"

class TJSONObject;

class TJSONNumeriNeiLimiti {
public:
    // A whole number from a_min to a_max.
    int64_t Intero(const TJSONObject* a_jo, const QString& a_name, int64_t a_min, int64_t a_max, int64_t a_ripiego);
    // A number from a_min to a_max, compared at single precision (as the screens hold it); with
    // a_ancheZero 0 (automatic) is allowed too.
    float Single(const TJSONObject* a_jo, const QString& a_name, float a_min, float a_max, float a_ripiego,
                 bool a_ancheZero = false);
    Currency Valuta(const TJSONObject* a_jo, const QString& a_name, Currency a_min, Currency a_max, Currency a_ripiego,
                    bool a_ancheZero = false);

    // A damage the reader finds itself (a_testo: the value as the file holds it).
    void Nota(const QString& a_name, const QString& a_testo, const QString& a_ammessi);

    bool Danneggiato() const { return !FMotivi.isEmpty(); }
    // Every value refused, in the order read: "il valore 100000 di "rows" non è ammesso (un
    // numero intero da 0 a 3); ...".
    QString Motivo() const { return FMotivi.join(QStringLiteral("; ")); }

    // The bounds as the operator reads them ("un numero da 0 a 29,7").
    static QString Ammessi(double a_min, double a_max, bool a_intero, bool a_ancheZero);

private:
    QStringList FMotivi;
};
