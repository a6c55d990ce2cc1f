#include "Foundation/TDebugUniqueId_Unit.h"

#include <memory>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/TServizioLog_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The singletons are made on first use and freed at exit (or by DeleteInstance); each slot
// has its own lock so that DeleteInstance never races a first use.
std::mutex g_helperSlotLock;
std::unique_ptr<TDebugUniqueIdHelper> g_helper;

std::mutex g_leaksSlotLock;
std::unique_ptr<TQBX_ServizioMemoryLeaks> g_leaks;

TQBX_ServizioMemoryLeaks& Leaks() {
    std::lock_guard guard(g_leaksSlotLock);
    if (!g_leaks) g_leaks = std::make_unique<TQBX_ServizioMemoryLeaks>();
    return *g_leaks;
}
}  // namespace

// --- TDebugUniqueIdHelper ---

int32_t TDebugUniqueIdHelper::GetUniqueId(const QString& a_key) {
    TDebugUniqueIdHelper* helper = nullptr;
    {
        std::lock_guard guard(g_helperSlotLock);
        if (!g_helper) g_helper = std::make_unique<TDebugUniqueIdHelper>();
        helper = g_helper.get();
    }
    std::lock_guard guard(helper->FLock);
    return ++helper->FDict[a_key];
}

void TDebugUniqueIdHelper::DeleteInstance() {
    std::lock_guard guard(g_helperSlotLock);
    g_helper.reset();
}

// --- TQBX_ServizioMemoryLeaks ---

TQBX_ServizioMemoryLeaks::TQBX_ServizioMemoryLeaks() { FList.reserve(1000); }

int TQBX_ServizioMemoryLeaks::FindIndex(const QString& a_className, int32_t a_id) const {
    for (int i = 0; i < FList.size(); ++i)
        if (FList[i].UniqueId == a_id && FList[i].ObjClassName == a_className) return i;
    return -1;
}

void TQBX_ServizioMemoryLeaks::Trace(const QString& a_className, int32_t a_id, const QString& a_header,
                                     const QString& a_word, const QString& a_text) {
    QString line = Format(u"[%s][%d]"_s, {a_className, a_id});
    if (!a_header.isEmpty()) line += Format(u"[%s]"_s, {a_header});
    line += a_word;
    if (!a_text.isEmpty()) line += Format(u" %s"_s, {a_text});
    TServizioLog::Writeln(line);
}

QString TQBX_ServizioMemoryLeaks::NotFoundText(const QString& a_operation, const QString& a_className, int32_t a_id,
                                               const QString& a_header, const QString& a_text) const {
    return Format(u"[%s].%s Impossibile trovare oggetto \"%s\".%d header: \"%s\", text: \"%s\"."_s,
                  {u"TQBX_ServizioMemoryLeaks"_s, a_operation, a_className, a_id, a_header, a_text});
}

int32_t TQBX_ServizioMemoryLeaks::Register(const QString& a_className, const QString& a_header, const QString& a_text,
                                           TOggettoStato a_state) {
    std::lock_guard guard(FLock);
    ++FNumeroDiOggettiCreati;
    const int32_t id = TDebugUniqueIdHelper::GetUniqueId(a_className);
    FList.append(TOggettoCreatoInfo{a_className, id, a_state});
    FDeviStampareReport = true;
    if (a_state == TOggettoStato::sml_os_CreateBegin)
        Trace(a_className, id, a_header, u"Create.."_s, a_text);
    else  // the word carries the text itself
        Trace(a_className, id, a_header, a_text.isEmpty() ? u"Create."_s : Format(u"Create. %s"_s, {a_text}),
              QString());
    return id;
}

int32_t TQBX_ServizioMemoryLeaks::OggettoCreazioneAvviata(const QString& a_className, const QString& a_header,
                                                          const QString& a_text) {
    return Leaks().Register(a_className, a_header, a_text, TOggettoStato::sml_os_CreateBegin);
}

int32_t TQBX_ServizioMemoryLeaks::OggettoCreato(const QString& a_className, const QString& a_header,
                                                const QString& a_text) {
    return Leaks().Register(a_className, a_header, a_text, TOggettoStato::sml_os_CreateEnd);
}

void TQBX_ServizioMemoryLeaks::OggettoCreazioneTerminata(const QString& a_className, int32_t a_id,
                                                         const QString& a_header, const QString& a_text) {
    TQBX_ServizioMemoryLeaks& s = Leaks();
    std::lock_guard guard(s.FLock);
    const int i = s.FindIndex(a_className, a_id);
    if (i < 0)
        throw Exception(s.NotFoundText(u"Internal_OggettoCreazioneTerminata()"_s, a_className, a_id, a_header, a_text));
    s.FList[i].State = TOggettoStato::sml_os_CreateEnd;
    s.FDeviStampareReport = true;
    s.Trace(a_className, a_id, a_header, u"Create END."_s, a_text);
}

void TQBX_ServizioMemoryLeaks::OggettoDistruzioneAvviata(const QString& a_className, int32_t a_id,
                                                         const QString& a_header, const QString& a_text) {
    TQBX_ServizioMemoryLeaks& s = Leaks();
    std::lock_guard guard(s.FLock);
    const int i = s.FindIndex(a_className, a_id);
    if (i < 0) {
        TServizioLog::Writeln(
            s.NotFoundText(u"Internal_OggettoDistruzioneAvviata()"_s, a_className, a_id, a_header, a_text));
        return;
    }
    s.FList[i].State = TOggettoStato::sml_os_DestroyBegin;
    s.FDeviStampareReport = true;
    s.Trace(a_className, a_id, a_header, u".Destroy.."_s, a_text);
}

void TQBX_ServizioMemoryLeaks::OggettoDistrutto(const QString& a_className, int32_t a_id, const QString& a_header,
                                                const QString& a_text) {
    TQBX_ServizioMemoryLeaks& s = Leaks();
    std::lock_guard guard(s.FLock);
    ++s.FNumeroDiOggettiDistrutti;
    const int i = s.FindIndex(a_className, a_id);
    if (i < 0) {
        TServizioLog::Writeln(s.NotFoundText(u"Internal_OggettoDistrutto()"_s, a_className, a_id, a_header, a_text));
        return;
    }
    const bool wasDestroying = s.FList[i].State == TOggettoStato::sml_os_DestroyBegin;
    s.FList.removeAt(i);
    s.FDeviStampareReport = true;
    s.Trace(a_className, a_id, a_header, wasDestroying ? u".Destroy END."_s : u".Destroy."_s, a_text);
}

QString TQBX_ServizioMemoryLeaks::Report() const {
    QString r;
    r += QLatin1Char('\n');
    r += Format(u"*** QBX MEMORY LEAKS REPORT *** Local: %s."_s, {TLogTextHelper::DefaultDateTimeText(TClock::Now())}) +
         QLatin1Char('\n');
    const bool ok = FNumeroDiOggettiCreati == FNumeroDiOggettiDistrutti && FList.isEmpty();
    r += (ok ? u"  OK. NESSUN ERRORE MEMORY LEAKS."_s : u"  ERR! *** QBX MEMORY LEAKS REPORT ERR ***"_s) +
         QLatin1Char('\n');
    r += Format(u"  Oggetti creati: %d, distrutti: %d, residui: %d."_s,
                {FNumeroDiOggettiCreati, FNumeroDiOggettiDistrutti, FList.size()}) +
         QLatin1Char('\n');
    for (int i = 0; i < FList.size(); ++i)
        r += Format(u"  Obj %d) ClassName: \"%s\", Id: %d, State: %d."_s,
                    {i + 1, FList[i].ObjClassName, FList[i].UniqueId, int(FList[i].State)}) +
             QLatin1Char('\n');
    r += u"  ... QBX MEMORY LEAKS REPORT terminato. ..."_s + QLatin1Char('\n');
    r += QLatin1Char('\n');
    return r;
}

QString TQBX_ServizioMemoryLeaks::BuildReport() {
    TQBX_ServizioMemoryLeaks& s = Leaks();
    std::lock_guard guard(s.FLock);
    return s.Report();
}

void TQBX_ServizioMemoryLeaks::PrintReport() {
    TQBX_ServizioMemoryLeaks& s = Leaks();
    std::lock_guard guard(s.FLock);
    TServizioLog::WriteMultiline(s.Report());
    s.FDeviStampareReport = false;
}

void TQBX_ServizioMemoryLeaks::PrintReport_SeNecessario() {
    TQBX_ServizioMemoryLeaks& s = Leaks();
    std::lock_guard guard(s.FLock);
    if (s.FDeviStampareReport) PrintReport();
}

void TQBX_ServizioMemoryLeaks::DeleteInstance() {
    std::lock_guard guard(g_leaksSlotLock);
    g_leaks.reset();
}
