/*
 * Converts the summary's items into seven parallel series of points. An item adds one point to
 * each series and a null item adds none, so the same position means the same day in all of them.
 */
#include "Modelli/Pagamenti/RiepilogoPagamenti_Chart_Model_Unit.h"

#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"

using namespace Qt::StringLiterals;

// Serie() has its seven entries from the start, even before the first Aggiorna.
TRiepilogoPagamenti_Chart_Model::TRiepilogoPagamenti_Chart_Model() { Clear(); }

void TRiepilogoPagamenti_Chart_Model::Clear() {
    FSerie.clear();
    for (int s = 0; s < 7; ++s) {
        TRiepilogoPagamenti_Chart_Serie serie;
        serie.Barre = s == 0;
        // Only series 5 and 6 have a colour of their own.
        serie.Colore = s == 5 ? 0xFFCC1F00u : (s == 6 ? 0xFFCC8933u : 0u);
        FSerie.append(serie);
    }
}

void TRiepilogoPagamenti_Chart_Model::Aggiorna(const QList<TRiepilogoPagamenti_Item*>& a_items) {
    Clear();
    FSerie[0].Titolo = u"Totali"_s;
    // Group numbers serve directly as series indexes; group 0 is not drawn, as index 0 holds the
    // totals.
    for (int g = 1; g <= 6; ++g)
        FSerie[g].Titolo = TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::ToDisplayText(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum(g));
    for (const TRiepilogoPagamenti_Item* i : a_items) {
        if (!i) continue;
        FSerie[0].Punti.append({i->Date, i->Pos.ToDouble()});
        for (int g = 1; g <= 6; ++g)
            FSerie[g].Punti.append(
                {i->Date, i->FGruppiPerGGPermanenza.GetSumPagamenti(TRiepilogoPagamenti_Gruppo_PerGiorni_Enum(g)).ToDouble()});
    }
}
