/*
 * Turns the texts typed for one grid column into checked numbers and, in a second step, stores
 * them. Controlla reads the texts through ParseValore, asks the grid whether the column may take
 * the values and returns the outcome; Registra takes that outcome and refuses it unless OK is set.
 * Nothing is kept between calls, so a result reflects the grid as it was when checked.
 */
#include "PriceList_ColumnEdit_Logic_Unit.h"

#include "TListino_GrigliaPrezzi_Unit.h"

using namespace Qt::StringLiterals;

bool TPriceList_ColumnEdit_Logic::ParseValore(const QString& a_text, bool& a_vuoto, int32_t& a_valore) {
    const QString t = a_text.trimmed();
    a_valore = 0;
    a_vuoto = t.isEmpty();
    if (a_vuoto) return true;
    bool ok = false;
    // Fails on other characters and on numbers beyond int. A sign is accepted, so "-3" parses and
    // is turned down by the range checks in Controlla.
    const int v = t.toInt(&ok, 10);
    if (!ok) return false;
    a_valore = v;
    return true;
}

TPriceList_ColumnEdit_Controllo TPriceList_ColumnEdit_Logic::Controlla(const TListino_GrigliaPrezzi* a_griglia,
                                                                       int32_t a_colonna, bool a_dueValori,
                                                                       const QString& a_testoA, const QString& a_testoB,
                                                                       const QString& a_testoUnico) {
    TPriceList_ColumnEdit_Controllo c;
    c.DueValori = a_dueValori;
    bool vuoto = false;
    if (a_dueValori) {
        const bool okA = ParseValore(a_testoA, vuoto, c.ValoreA) && !vuoto && c.ValoreA > 0;
        c.ErroreA = !okA;
        if (!okA) {
            c.Messaggio = u"Il valore \"min\" non è valido."_s;
            return c;
        }
        const bool numeroB = ParseValore(a_testoB, vuoto, c.ValoreB) && !vuoto && c.ValoreB >= 1;
        if (!numeroB) {
            c.ErroreB = true;
            c.Messaggio = u"Il valore \"max\" non è valido."_s;
            return c;
        }
        // Equal ends are refused too: 7 and 7 stops here, 7 and 8 goes on to the grid.
        if (c.ValoreB <= c.ValoreA) {
            c.ErroreB = true;
            c.Messaggio = u"Il valore \"max\" deve essere maggiore del valore \"min\"."_s;
            return c;
        }
        // With no grid to ask, OK stays false although no edit is flagged and no message is set.
        if (!a_griglia) return c;
        c.OK = a_griglia->PuoiRegistrareColonna_DueValori(a_colonna, c.ValoreA, c.ValoreB, c.Messaggio);
        return c;
    }
    const bool ok = ParseValore(a_testoUnico, vuoto, c.ValoreA) && !vuoto && c.ValoreA > 0;
    c.ValoreB = 0;
    c.ErroreUnico = !ok;
    // An unusable single value sets its flag but no message, so MessaggioNonSalvabile then gives
    // its fixed text alone.
    if (!ok || !a_griglia) return c;
    c.OK = a_griglia->PuoiRegistrareColonna(a_colonna, c.ValoreA, c.Messaggio);
    return c;
}

bool TPriceList_ColumnEdit_Logic::Registra(TListino_GrigliaPrezzi* a_griglia, int32_t a_colonna,
                                           const TPriceList_ColumnEdit_Controllo& a_controllo) {
    if (!a_griglia || !a_controllo.OK || a_colonna < 0 || a_colonna >= a_griglia->Colonne_Numero()) return false;
    a_griglia->ImpostaColonna_RINOMINA(a_colonna, a_controllo.ValoreA, a_controllo.DueValori ? a_controllo.ValoreB : 0,
                                       QString());
    return true;
}

QString TPriceList_ColumnEdit_Logic::MessaggioNonSalvabile(const TPriceList_ColumnEdit_Controllo& a_controllo) {
    QString m = u"Non è possibile salvare. Controllare i valori digitati."_s;
    if (!a_controllo.Messaggio.isEmpty()) m += u"\n"_s + a_controllo.Messaggio;
    return m;
}
