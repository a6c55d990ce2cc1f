#include "Modelli/Prenotazione/IBookingSpotsSortHelper_Unit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace IBookingSpotsSortHelper_detail {

// The keys of one spot, worked out once per sort.
struct TSpotsSort_Chiavi {
    TPosizioneSullaSpiaggia* Posto = nullptr;
    TDateTime DataDa = 0;
    int32_t Fila = 0;
    int32_t Riga = 0;
    int32_t Colonna = 0;
    int32_t OrdineTipo = 0;
    QString Etichetta;
};

TSpotsSort_Chiavi SpotsSort_Chiavi(TPosizioneSullaSpiaggia* a_pss, const TTopologia* a_topologia) {
    TSpotsSort_Chiavi k;
    k.Posto = a_pss;
    if (!a_pss) return k;
    const TCellaNelSettore* cella = a_topologia ? a_topologia->TrovaCella_SoloCella(a_pss->CellaId) : nullptr;
    k.DataDa = a_pss->DataDa;
    k.Fila = a_pss->FilaPerListino;
    if (k.Fila < 1 && cella) k.Fila = cella->FilaPerListino;
    k.Riga = a_pss->Riga;
    if (k.Riga < 1 && cella) k.Riga = cella->RigaFisica;
    k.Colonna = a_pss->Colonna;
    if (k.Colonna < 1 && cella) k.Colonna = cella->Colonna;
    QString spiaggiaId;
    TIconeArea_Insieme_Enum insieme = 0;
    TIconeArea_Insieme_TipoEnum tipo{};
    if (!SpotId_ResolveInfo(a_pss->CellaId, spiaggiaId, insieme, tipo)) tipo = TIconeArea_Insieme_TipoEnum{};
    k.OrdineTipo = IconeArea_TipoToOrder(tipo);
    k.Etichetta = SpotId_ToShortLabel(a_pss->CellaId);
    return k;
}

int SpotsSort_Confronta(const TSpotsSort_Chiavi& a, const TSpotsSort_Chiavi& b, const QCollator& a_collator) {
    if (a.DataDa < b.DataDa) return -1;
    if (a.DataDa > b.DataDa) return 1;
    const auto intero = [](int32_t x, int32_t y) {
        if (x < 1 || y < 1 || x == y) return 0;  // unknown on one side: skipped
        return x < y ? -1 : 1;
    };
    if (int c = intero(a.Fila, b.Fila)) return c;
    if (int c = intero(a.Riga, b.Riga)) return c;
    if (int c = intero(a.Colonna, b.Colonna)) return c;
    if (a.OrdineTipo != b.OrdineTipo) return a.OrdineTipo < b.OrdineTipo ? -1 : 1;
    const int c = a_collator.compare(a.Etichetta, b.Etichetta);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QCollator SpotsSort_Collator() {
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

}  // namespace IBookingSpotsSortHelper_detail

void TBookingSpotsSortHelper::SortBookingSpots(QList<TPosizioneSullaSpiaggia*>& a_spots) const {
    using namespace IBookingSpotsSortHelper_detail;
    if (a_spots.size() < 2) return;
    const TTopologia* topologia = Prenotazione_DatiDelProgetto::Topologia();
    std::vector<TSpotsSort_Chiavi> chiavi;
    chiavi.reserve(size_t(a_spots.size()));
    for (TPosizioneSullaSpiaggia* p : a_spots) chiavi.push_back(SpotsSort_Chiavi(p, topologia));
    const QCollator collator = SpotsSort_Collator();
    std::stable_sort(chiavi.begin(), chiavi.end(),
                     [&](const TSpotsSort_Chiavi& a, const TSpotsSort_Chiavi& b) { return SpotsSort_Confronta(a, b, collator) < 0; });
    for (qsizetype i = 0; i < a_spots.size(); ++i) a_spots[i] = chiavi[size_t(i)].Posto;
}

int TBookingSpotsSortHelper::Compare(const TPosizioneSullaSpiaggia* a, const TPosizioneSullaSpiaggia* b) {
    using namespace IBookingSpotsSortHelper_detail;
    const TTopologia* topologia = Prenotazione_DatiDelProgetto::Topologia();
    return SpotsSort_Confronta(SpotsSort_Chiavi(const_cast<TPosizioneSullaSpiaggia*>(a), topologia),
                     SpotsSort_Chiavi(const_cast<TPosizioneSullaSpiaggia*>(b), topologia), SpotsSort_Collator());
}
