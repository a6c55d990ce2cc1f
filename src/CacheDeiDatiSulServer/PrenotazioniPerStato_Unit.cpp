#include "CacheDeiDatiSulServer/PrenotazioniPerStato_Unit.h"

#include "Modelli/Base/TPOTipo_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/IPrenotazione_Repository_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_ORM_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TPrenotazioniPerStato_Lettura TPrenotazioniPerStato_Lettura::Leggi() {
    TPrenotazioniPerStato_Lettura r;
    int32_t count = 0;
    r.FTotalCount_IsValid = TORM::Count(count);
    r.FTotalCount = r.FTotalCount_IsValid ? count : 0;
    std::unique_ptr<TPO_CountStato> perStato = TORM::Count_Stato();
    if (!perStato) perStato = std::make_unique<TPO_CountStato>();
    r.FGroupTotals = std::move(perStato);
    return r;
}

TCacheLocale_Righe TPrenotazioniPerStato_Lettura::Righe() const {
    TCacheLocale_Righe righe;
    righe << TCacheLocale_Riga::Item(TTraduci::Id(1928),
                                     FTotalCount_IsValid ? Format(u"%d"_s, {FTotalCount}) : TTraduci::Id(1929), u"tutte"_s);
    if (FGroupTotals) {
        righe << TCacheLocale_Riga::Header(TTraduci::Id(1930));
        const int32_t n = FGroupTotals->GetNumero(int32_t(TPOTipo_Enum::POTipo_Prenotazione));
        righe << TCacheLocale_Riga::Item(TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione),
                                         Format(u"%d"_s, {n < 0 ? 0 : n}), u"2"_s);
    }
    return righe;
}

TCacheLocale_Righe TPrenotazioniPerStato_Lettura::Righe_InAttesa() {
    TCacheLocale_Riga r = TCacheLocale_Riga::Item(TTraduci::Id(1928), TTraduci::Id(875), u"tutte"_s);
    r.InAttesa = true;
    return {r};
}
