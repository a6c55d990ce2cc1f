/*
 * Puts argument checks and the holder and guest rules in front of TClienteRepository, which does
 * the actual lookups. The lookups that take an id read the record through LeggiRecordCliente, so
 * an id of 0 or below raises there, while an unknown id comes back as null and each caller decides
 * what null means. Nothing is kept between calls: the records and their shared state live in the
 * repository.
 */
#include "Data/TClienteLL_Unit.h"

#include <QStringList>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/TClienteRepository_Unit.h"

using namespace Qt::StringLiterals;

namespace {
bool IsBlank(const QString& a_text) { return a_text.trimmed().isEmpty(); }
}  // namespace

ICliente_Ptr TClienteLL::LeggiRecordCliente(int32_t a_anagraficaId) {
    if (a_anagraficaId <= 0)
        throw Exception(Format(u"[%s].%s ERR! Parametro \"anagraficaId\" obbligatorio."_s,
                               {u"TClienteLL"_s, u"LeggiRecordCliente()"_s}));
    // Null here means a valid id with no record; callers that cannot go on without one use
    // LeggiRecordClienteOrThrow.
    return TClienteRepository::SelectByPrimaryKey(a_anagraficaId);
}

ICliente_Ptr TClienteLL::LeggiRecordClienteOrThrow(int32_t a_anagraficaId) {
    ICliente_Ptr record = LeggiRecordCliente(a_anagraficaId);
    if (!record)
        throw Exception(Format(u"[%s].%s ERR! Impossibile trovare il record anagraficaId: %d."_s,
                               {u"TClienteLL"_s, u"LeggiRecordClienteOrThrow()"_s, a_anagraficaId}));
    return record;
}

bool TClienteLL::IsIntestatario(const ICliente_Ptr& a_cliente) {
    if (!a_cliente)
        throw Exception(
            Format(u"[%s].%s ERR! Parametro \"cliente\" obbligatorio."_s, {u"TClienteLL"_s, u"IsIntestatario()"_s}));
    return TClienteRepository::ParentId(*a_cliente) <= 0;
}

// An unknown id reads as null, so it ends in the exception of the overload above and not in false.
bool TClienteLL::IsIntestatario(int32_t a_anagraficaId) { return IsIntestatario(LeggiRecordCliente(a_anagraficaId)); }

ICliente_Ptr TClienteLL::DeterminaIntestatario(int32_t a_anagraficaId) {
    ICliente_Ptr record = LeggiRecordCliente(a_anagraficaId);
    // The null test must come first, because IsIntestatario raises on a null record.
    if (!record || IsIntestatario(record)) return record;
    // Goes up one level only: record 7 with parent 3 gives record 3, whatever parent 3 itself has.
    // The result is null when the parent is not in the store.
    return TClienteRepository::SelectByPrimaryKey(TClienteRepository::ParentId(*record));
}

ICliente_Array TClienteLL::DeterminaOspitiDi(int32_t a_anagraficaId) {
    ICliente_Ptr record = LeggiRecordCliente(a_anagraficaId);
    // A guest has no guests of its own here, so it gives an empty array just as an unknown id
    // does.
    if (!record || !IsIntestatario(record)) return {};
    return TClienteRepository::SelectByClienteParentId(record->GetClienteId());
}

ICliente_Array TClienteLL::DeterminaOspitiDi(int32_t a_anagraficaId, TSQLiteConnection*, TSQLiteTransaction*) {
    return DeterminaOspitiDi(a_anagraficaId);
}

ICliente_Array TClienteLL::SelectAllClientiIntestatari() {
    try {
        return TClienteRepository::SelectAllIntestatari();
    } catch (...) {
        // Callers cannot tell a failed read from a store without holders.
        return {};
    }
}

bool TClienteLL::CodiceSchedaExists(const QString& a_codice, int32_t a_ignoraClienteId) {
    return TClienteRepository::CodiceSchedaExists(a_codice, a_ignoraClienteId);
}

QList<int32_t> TClienteLL::CreatePrimaryKeyArray(const ICliente_Array& a_clienti) {
    QList<int32_t> keys;
    for (const ICliente_Ptr& c : a_clienti) {
        if (!c) continue;
        if (c->GetClienteId() <= 0)
            throw Exception(
                Format(u"[%s].%s ERR! cliente.ClienteId < 0."_s, {u"TClienteLL"_s, u"CreatePrimaryKeyArray()"_s}));
        // Keeps the first occurrence: ids 4, null, 2, 4 give 4, 2. The search is linear, so the
        // cost grows with the square of the distinct ids.
        if (!keys.contains(c->GetClienteId())) keys << c->GetClienteId();
    }
    return keys;
}

QString TClienteLL::GetSingolaRigaAnagraficaText(const ICliente_Ptr& a_anagrafica) {
    if (!a_anagrafica) return QString();
    QStringList parts;
    for (const QString& p :
         {a_anagrafica->GetPersona_Cognome(), a_anagrafica->GetPersona_Nome(), a_anagrafica->GetCodice()})
        if (!IsBlank(p)) parts << p;
    QString line = parts.join(QLatin1Char(' '));
    if (!IsBlank(a_anagrafica->GetIntestatario())) line += u" -> "_s + a_anagrafica->GetIntestatario();
    return line;
}

QString TClienteLL::GetSingolaRigaAnagraficaText(int32_t a_anagraficaId) {
    return GetSingolaRigaAnagraficaText(LeggiRecordCliente(a_anagraficaId));
}
