/*
 * Counts, for many spots together, the free days in a row from the start of a span and, where the
 * first day is taken, the busy days in a row. Calcola narrows the span to the bookable days, walks
 * the booking list once to hand each spot its candidate bookings, and then asks
 * TOccupazioneCella_Regola day by day about those candidates. Days are whole numbers with both
 * ends included. The two result hashes are added to, not cleared, so entries for other spots stay.
 */
#include "Modelli/Occupazione/TGiorniLiberiPerCella_Unit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TOccupazioneCella_Regola_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

namespace {

int64_t TGiorniLiberiPerCella_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

}  // namespace

void TGiorniLiberiPerCella::Calcola(const TElencoDi_Prenotazione* a_poList, const QStringList& a_celle,
                                    const TPeriodoDiOsservazione* a_periodo, TDateTime a_dataDa, TDateTime a_dataA,
                                    const QString& a_noShow_ignorePOId, const QString& a_ignoraPOId,
                                    QHash<QString, int32_t>& a_liberi, QHash<QString, int32_t>& a_occupati) {
    a_liberi.reserve(a_liberi.size() + a_celle.size());
    int64_t primo = 0, ultimo = 0;
    // The days a period lets be booked, as the one-spot state reads them.
    if (!TStatoPO_UnaCella_PiuGiorni::GiorniDelPeriodo(a_periodo, primo, ultimo)) {
        // -1 says that there is no count, as distinct from 0 for a spot busy on the first day;
        // a_occupati is left as it was.
        for (const QString& id : a_celle)
            if (!id.isEmpty()) a_liberi.insert(id, -1);
        return;
    }
    int64_t lo = TGiorniLiberiPerCella_Giorno(a_dataDa), hi = TGiorniLiberiPerCella_Giorno(a_dataA);
    if (lo > hi) std::swap(lo, hi);
    // Only these days can be booked and counted.
    const int64_t daPrenotabile = std::max(lo, primo), aPrenotabile = std::min(hi, ultimo);

    QHash<QString, int32_t> indice;
    indice.reserve(a_celle.size());
    // The pointers lead into a_celle, which must stay unchanged while this runs; a repeated id
    // keeps its first number.
    std::vector<const QString*> celle;
    celle.reserve(size_t(a_celle.size()));
    for (const QString& id : a_celle)
        if (!id.isEmpty() && !indice.contains(id)) {
            indice.insert(id, int32_t(celle.size()));
            celle.push_back(&id);
        }

    // Each spot's bookings that can hold one of the days, each once, with whether one of its
    // positions there is still active (the booking's own test of the spot, read on the way).
    struct TCandidato {
        const TPrenotazione* PO;
        bool Riguarda;
    };
    std::vector<std::vector<TCandidato>> candidati(celle.size());
    if (a_poList && daPrenotabile <= aPrenotabile)
        for (const auto& po : a_poList->List()) {
            if (!po || !TOccupazioneCella_Regola::StatoCheOccupa(po.get())) continue;
            if (!a_ignoraPOId.isEmpty() && po->Id == a_ignoraPOId) continue;
            if (std::max(daPrenotabile, TGiorniLiberiPerCella_Giorno(po->DataOraDa())) >
                std::min(aPrenotabile, TGiorniLiberiPerCella_Giorno(po->DataOraA())))
                continue;
            for (const auto& p : po->PosizioniSullaSpiaggia()->List()) {
                if (!p) continue;
                const auto it = indice.constFind(p->CellaId);
                if (it == indice.constEnd()) continue;
                auto& v = candidati[size_t(it.value())];
                const bool attiva = p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato;
                // The positions of one booking come one after another, so comparing with the last
                // candidate is enough to keep it single; one active position among several makes
                // it count.
                if (v.empty() || v.back().PO != po.get()) v.push_back({po.get(), attiva});
                else v.back().Riguarda = v.back().Riguarda || attiva;
            }
        }

    const int64_t giorni = hi - lo + 1;
    std::vector<uint8_t> occupato;
    for (size_t i = 0; i < celle.size(); ++i) {
        const QString& cella = *celle[i];
        const auto& lista = candidati[i];
        const auto giorniDi = [&](const TPrenotazione* a_po, int64_t& a_da, int64_t& a_a) {
            a_da = std::max(daPrenotabile, TGiorniLiberiPerCella_Giorno(a_po->DataOraDa()));
            a_a = std::min(aPrenotabile, TGiorniLiberiPerCella_Giorno(a_po->DataOraA()));
        };
        const auto occupa = [&](const TPrenotazione* a_po, int64_t a_giorno) {
            // True lets a no-show free the day; it is false just for the booking named by
            // a_noShow_ignorePOId, whose no-show days stay booked.
            const bool noShow = a_noShow_ignorePOId.isEmpty() || a_po->Id != a_noShow_ignorePOId;
            bool m = false, p = false;
            return TOccupazioneCella_Regola::CellaOccupataNelGiorno(a_po, cella, TDateTime(a_giorno), noShow, m, p);
        };
        // The first booked day: a booking starting at or after the best so far cannot lower it.
        int64_t primoOccupato = hi + 1;
        for (const TCandidato& c : lista) {
            if (!c.Riguarda) continue;
            const TPrenotazione* po = c.PO;
            int64_t da = 0, a = 0;
            giorniDi(po, da, a);
            if (da >= primoOccupato) continue;
            // Days from the best so far onwards cannot improve it, so the rule is not asked about
            // them.
            a = std::min(a, primoOccupato - 1);
            for (int64_t d = da; d <= a; ++d)
                if (occupa(po, d)) {
                    primoOccupato = d;
                    break;
                }
        }
        // With lo 100 and hi 106, a first booked day of 103 gives 3; with none, primoOccupato is
        // still 107 and gives 7.
        const int32_t liberi = int32_t(primoOccupato - lo);
        a_liberi.insert(cella, liberi);
        if (liberi > 0) continue;
        // Booked on the first day: the busy days in a row, unless the span ends busy.
        occupato.assign(size_t(giorni), 0);
        for (const TCandidato& c : lista) {
            if (!c.Riguarda) continue;
            const TPrenotazione* po = c.PO;
            int64_t da = 0, a = 0;
            giorniDi(po, da, a);
            // The mark is read before the rule, so a day already taken by one booking is not
            // worked out again for the next.
            for (int64_t d = da; d <= a; ++d)
                if (!occupato[size_t(d - lo)] && occupa(po, d)) occupato[size_t(d - lo)] = 1;
        }
        int64_t n = 0;
        while (n < giorni && occupato[size_t(n)]) ++n;
        // Marks 1 1 0 1 give 2. Seven busy days out of seven give no entry, as the end of that run
        // is not known from the span.
        if (n > 0 && n < giorni) a_occupati.insert(cella, int32_t(n));
    }
}
