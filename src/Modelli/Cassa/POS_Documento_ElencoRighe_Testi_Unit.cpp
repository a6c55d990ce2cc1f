/*
 * Makes the texts of a purchase's row list and decides what a tap on a row means. TestoRiga puts
 * the name first and adds SecondaRiga below it when that is not empty; SecondaRiga takes its
 * amount from Importo for resources and spots. Rows are only read here, so the texts follow the
 * row's current state at each call.
 */
#include "Modelli/Cassa/POS_Documento_ElencoRighe_Testi_Unit.h"

#include <exception>

#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"

using namespace Qt::StringLiterals;

QString TPOS_Documento_ElencoRighe_Testi::TestoHeader(bool a_postoEsistente, bool a_postoScelto) {
    QString t = a_postoEsistente ? u"POSTO ESISTENTE"_s : u"POSTO"_s;
    if (a_postoScelto) t += u" (Aggiunge qui)"_s;
    return t;
}

// The stored total wins when it has priority. Otherwise the calculated amount is used, and the
// stored total returns as the fallback when the calculation is not valid or throws a standard
// exception.
Currency TPOS_Documento_ElencoRighe_Testi::Importo(const TAcquisti_RowModel& a_riga) {
    if (a_riga.PrioritaPrezzoTotale) return a_riga.PrezzoTotale;
    try {
        const TAcquisti_RowModel_CalcoloRisultato r = a_riga.CalcolaPrezzoTotaleDiRiga();
        if (r.RisultatoValido) return r.TotaleSenzaIVA_PrimaDelloSconto;
    } catch (const std::exception&) {
        // a row the totals cannot count either: its stored amount
    }
    return a_riga.PrezzoTotale;
}

QString TPOS_Documento_ElencoRighe_Testi::SecondaRiga(const TAcquisti_RowModel& a_riga) {
    const TModelType tipo = a_riga.ModelType;
    if (tipo == TModelTypes::Risorsa || tipo == TModelTypes::Posto) {
        // The amount the purchase's totals count for the row, so that the two always agree (also
        // when its days changed and its stored total did not).
        const Currency importo = Importo(a_riga);
        const int32_t gg = a_riga.TempoAcquistato.GetNumeroDiGiorni_AsInt();
        if (gg == 1) return Format(u"%m"_s, {importo});
        // With a unit price of 10, 3 days and an amount of 30 the line reads as 10 x 3 gg = 30.
        // When unit price and amount are equal, the product would look wrong, so only the amount
        // is shown.
        if (a_riga.PrezzoUnitario != importo) return Format(u"%m x %d gg = %m"_s, {a_riga.PrezzoUnitario, gg, importo});
        return Format(u"%m"_s, {importo});
    }
    // An empty text makes TestoRiga leave out the second line. Seasonal resources and spots never
    // get here, as they returned above.
    if (tipo == TModelTypes::Pacchetto || a_riga.IsStagionale || a_riga.PrezzoUnitario == Currency()) return QString();
    QString udm;
    switch (a_riga.PrezzoUnitario_UdM_Tempo) {
        case TPrezzoUdM_Enum::pudm_NonSpecificato:
        case TPrezzoUdM_Enum::pudm_Giorno: udm = u"al giorno"_s; break;
        case TPrezzoUdM_Enum::pudm_Pezzo: udm = u"prezzo fisso"_s; break;
        default: break;
    }
    return Format(u"%m %s"_s, {a_riga.PrezzoUnitario, udm});
}

QString TPOS_Documento_ElencoRighe_Testi::TestoRiga(const TAcquisti_RowModel& a_riga) {
    QString t = a_riga.Qta == 1 ? a_riga.Nome : Format(u"Qtà %d x  %s"_s, {a_riga.Qta, a_riga.Nome});
    const QString seconda = SecondaRiga(a_riga);
    if (!seconda.isEmpty()) t += u'\n' + seconda;
    return t;
}

TPOS_ElencoRighe_Tap_Enum TPOS_Documento_ElencoRighe_Testi::Tap(const TAcquisti_RowModel* a_riga, double a_x) {
    // No row comes first because the next test reads its type. A tap left of kLarghezzaSceltaPosto
    // chooses the spot on spot rows only; at exactly that width, or on other rows, it opens the
    // row.
    if (!a_riga) return TPOS_ElencoRighe_Tap_Enum::ert_Nulla;
    if (a_riga->ModelType == TModelTypes::Posto && a_x < kLarghezzaSceltaPosto)
        return TPOS_ElencoRighe_Tap_Enum::ert_ScegliPosto;
    return TPOS_ElencoRighe_Tap_Enum::ert_ApriRiga;
}
