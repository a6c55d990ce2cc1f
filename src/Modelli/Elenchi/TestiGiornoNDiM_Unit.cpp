/*
 * Builds the texts of a day pair on first request and keeps them in a per-thread table, which
 * needs no locking.
 */
#include "Modelli/Elenchi/TestiGiornoNDiM_Unit.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace TestiGiornoNDiM_Unit_detail {
void Fai(TTestiGiornoNDiM& a_out, int32_t a_n, int32_t a_m) {
    a_out.Breve = QString::number(a_n) + u" di "_s + QString::number(a_m);
    a_out.Intero = u"Giorno "_s + a_out.Breve;
}
}  // namespace TestiGiornoNDiM_Unit_detail

const TTestiGiornoNDiM& TestiGiornoNDiM(int32_t a_n, int32_t a_m) {
    using TestiGiornoNDiM_Unit_detail::Fai;
    constexpr int32_t kLato = 512;
    if (a_n < 0 || a_m < 0 || a_n >= kLato || a_m >= kLato) {
        // Pairs outside the table share one slot, rewritten at each such call.
        thread_local TTestiGiornoNDiM fuori;
        Fai(fuori, a_n, a_m);
        return fuori;
    }
    thread_local QHash<int32_t, TTestiGiornoNDiM> fatti;
    // Unique because a_m stays below 512: day 3 of 10 gives 1546.
    const int32_t chiave = a_n * kLato + a_m;
    auto it = fatti.find(chiave);
    if (it == fatti.end()) {
        it = fatti.insert(chiave, TTestiGiornoNDiM{});
        Fai(it.value(), a_n, a_m);
    }
    return it.value();
}
