#pragma once
// Spot ids turned into dense ordinals (0, 1, 2... in the order first met) for the hot loops of
// one build over a list of bookings. A reading names each spot by one shared text, so a text is
// looked up by its storage first (a hash of the pointer, no walk over its characters); a text
// met in another copy is looked up once by its content. The table keeps a reference to every
// storage it remembers: while it lives that storage can be neither freed nor changed in place
// (a change detaches the text's owner), so a pointer met again always holds the content first
// met there. Texts without a storage of their own (raw data, literals) go by content every time,
// and an id first met in one is kept as a copy of its characters.

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

class TCellaId_Ordinali {
public:
    explicit TCellaId_Ordinali(size_t a_attese = 0);

    // Which part of a_parti the id falls in, from its content (the same in every run).
    static uint32_t ParteDi(const QString& a_id, uint32_t a_parti);

    // The ordinal of the id, a new one (== Count() before the call) when first met.
    int32_t Ordinale(const QString& a_id);
    int32_t Count() const { return int32_t(FIds.size()); }
    // The id as first met.
    const QString& Id(int32_t a_ordinale) const { return FIds[size_t(a_ordinale)]; }

private:
    struct TPosto {
        const QChar* Dati = nullptr;
        int32_t Lunghezza = -1;  // -1: empty place
        int32_t Ordinale = -1;
    };
    static size_t HashDi(const QChar* a_dati);
    void Metti(const QChar* a_dati, int32_t a_lunghezza, int32_t a_ordinale);
    void Cresci();

    std::vector<TPosto> FPosti;  // open addressing, a power of two long
    size_t FUsati = 0;
    QHash<QString, int32_t> FPerTesto;
    std::vector<QString> FIds;
    std::vector<QString> FTenuti;  // the storages remembered by place that are not in FIds
};
