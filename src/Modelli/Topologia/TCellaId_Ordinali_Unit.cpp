#include "Modelli/Topologia/TCellaId_Ordinali_Unit.h"

#include <algorithm>
#include <bit>

TCellaId_Ordinali::TCellaId_Ordinali(size_t a_attese) {
    // Room for twice as many places as texts: short probes.
    FPosti.resize(std::bit_ceil(std::max<size_t>(64, a_attese * 2)));
    FPerTesto.reserve(qsizetype(a_attese));
    FIds.reserve(a_attese);
}

uint32_t TCellaId_Ordinali::ParteDi(const QString& a_id, uint32_t a_parti) {
    return a_parti > 1 ? uint32_t(qHash(a_id, size_t(0)) % a_parti) : 0;
}

size_t TCellaId_Ordinali::HashDi(const QChar* a_dati) {
    auto x = uint64_t(reinterpret_cast<uintptr_t>(a_dati));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return size_t(x);
}

void TCellaId_Ordinali::Metti(const QChar* a_dati, int32_t a_lunghezza, int32_t a_ordinale) {
    if ((FUsati + 1) * 2 > FPosti.size()) Cresci();
    const size_t mask = FPosti.size() - 1;
    for (size_t i = HashDi(a_dati) & mask;; i = (i + 1) & mask) {
        TPosto& p = FPosti[i];
        if (p.Lunghezza < 0) {
            p = {a_dati, a_lunghezza, a_ordinale};
            ++FUsati;
            return;
        }
        if (p.Dati == a_dati && p.Lunghezza == a_lunghezza) return;
    }
}

void TCellaId_Ordinali::Cresci() {
    std::vector<TPosto> vecchi(FPosti.size() * 2);
    vecchi.swap(FPosti);
    FUsati = 0;
    for (const TPosto& p : vecchi)
        if (p.Lunghezza >= 0) Metti(p.Dati, p.Lunghezza, p.Ordinale);
}

int32_t TCellaId_Ordinali::Ordinale(const QString& a_id) {
    const QChar* dati = a_id.constData();
    // Only a text with a storage of its own is looked up by place: the table can hold that
    // storage (raw data may be rewritten under the same pointer). A text too long for a place
    // goes by its content too.
    const bool perPosto = a_id.data_ptr().isMutable() && a_id.size() < 0x7FFFFFFF;
    const int32_t lunghezza = perPosto ? int32_t(a_id.size()) : -1;
    const size_t mask = FPosti.size() - 1;
    for (size_t i = HashDi(dati) & mask; lunghezza >= 0; i = (i + 1) & mask) {
        const TPosto& p = FPosti[i];
        if (p.Lunghezza < 0) break;
        if (p.Dati == dati && p.Lunghezza == lunghezza) return p.Ordinale;
    }
    // Storage not met yet: the content decides.
    const auto it = FPerTesto.constFind(a_id);
    int32_t ordinale;
    bool tenuto = false;  // the storage is held by FIds
    if (it != FPerTesto.cend()) {
        ordinale = *it;
    } else {
        ordinale = int32_t(FIds.size());
        // Kept as met, or as a copy of its characters when they are not its own.
        const QString id = a_id.data_ptr().isMutable() ? a_id : QString(a_id.constData(), a_id.size());
        FIds.push_back(id);
        FPerTesto.insert(id, ordinale);
        tenuto = true;
    }
    if (lunghezza >= 0) {
        // Held for the table's life, so that the pointer cannot come back with other content.
        if (!tenuto) FTenuti.push_back(a_id);
        Metti(dati, lunghezza, ordinale);
    }
    return ordinale;
}
