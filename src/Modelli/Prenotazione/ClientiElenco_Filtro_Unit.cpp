#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"

#include <QLocale>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

QString TClientiElenco_OrderBy_Enum_Helper::ToDisplayText(TClientiElenco_OrderBy_Enum a_value) {
    switch (a_value) {
        case TClientiElenco_OrderBy_Enum::ce_ob_NonSpecificato: return u"Nessuno"_s;
        case TClientiElenco_OrderBy_Enum::ce_ob_Nome: return u"Nome"_s;
        case TClientiElenco_OrderBy_Enum::ce_ob_DataPrenotazione: return u"Data prenotazione"_s;
        case TClientiElenco_OrderBy_Enum::ce_ob_TotaleAcquisti: return u"Acquisti"_s;
        case TClientiElenco_OrderBy_Enum::ce_ob_TotaleDaPagare: return u"Residuo"_s;
    }
    return QString();
}

bool TClientiElenco_Filtro::IsGiornaliero(const TPrenotazione* a_po) {
    if (!a_po) return false;
    if (a_po->Id == QStringView(kClientiElenco_OspitiGenerici_Id)) return true;
    return a_po->OspiteNome.isEmpty() && a_po->DeterminaNumeroDiGiorniPrenotati() == 1;
}

bool TClientiElenco_Filtro::PuoiMostrare(const TPrenotazione* a_po) const {
    if (!a_po) return false;
    if (!MostraAncheGiornalieri && IsGiornaliero(a_po)) return false;
    if (!Testo.isEmpty()) {
        const QLocale locale;
        if (!locale.toLower(a_po->OspiteNome).contains(locale.toLower(Testo))) return false;
    }
    if (Acquisti > Currency() && a_po->TotaleDaPagare < Acquisti) return false;
    if (DaPagare > Currency() && a_po->TotaleResiduo < DaPagare) return false;
    if (Giorni > 0 && a_po->DeterminaNumeroDiGiorniPrenotati() < Giorni) return false;
    int32_t required = 0;
    if (FlagSegnalato) required |= 1;
    if (FlagLeale) required |= 2;
    if (FlagImportante) required |= 4;
    if (FlagDisabile) required |= 8;
    if (FlagAnimali) required |= 16;
    return (a_po->OspiteFlag & required) == required;
}
