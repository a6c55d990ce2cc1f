#pragma once
// A debugging aid for objects that are made and never destroyed: tracked classes report the
// start and end of their construction and destruction; the service numbers the objects per
// class name, keeps those still alive with their stage, traces every event and, on request,
// writes a report of what is alive. All text goes to TServizioLog.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <mutex>

class TDebugUniqueIdHelper {
public:
    // The next number of the key: 1 the first time, then 2, 3... (per key, exact text).
    static int32_t GetUniqueId(const QString& a_key);
    // Frees the singleton; numbering starts again at 1.
    static void DeleteInstance();

private:
    std::mutex FLock;
    QHash<QString, int32_t> FDict;
};

class TQBX_ServizioMemoryLeaks {
public:
    // Written as 0..3 in the report; never reorder.
    enum class TOggettoStato : uint8_t { sml_os_CreateBegin, sml_os_CreateEnd, sml_os_DestroyBegin, sml_os_DestroyEnd };

    struct TOggettoCreatoInfo {
        QString ObjClassName;
        int32_t UniqueId = 0;
        TOggettoStato State = TOggettoStato::sml_os_CreateBegin;
    };

    TQBX_ServizioMemoryLeaks();

    // Registers an object whose construction starts; answers its id.
    static int32_t OggettoCreazioneAvviata(const QString& a_className, const QString& a_header, const QString& a_text);
    // Registers an object whose construction is done; answers its id.
    static int32_t OggettoCreato(const QString& a_className, const QString& a_header, const QString& a_text);
    // Raises Exception "... Impossibile trovare oggetto ..." for an object never registered.
    static void OggettoCreazioneTerminata(const QString& a_className, int32_t a_id, const QString& a_header,
                                          const QString& a_text);
    // An unknown object is only traced.
    static void OggettoDistruzioneAvviata(const QString& a_className, int32_t a_id, const QString& a_header,
                                          const QString& a_text);
    // Counts a destruction (also of an unknown object, which is only traced) and removes the record.
    static void OggettoDistrutto(const QString& a_className, int32_t a_id, const QString& a_header,
                                 const QString& a_text);
    static void PrintReport();
    // PrintReport only when something happened since the last report.
    static void PrintReport_SeNecessario();
    static void DeleteInstance();

    // The report's text (as PrintReport hands it to the trace).
    static QString BuildReport();

private:
    int FindIndex(const QString& a_className, int32_t a_id) const;
    int32_t Register(const QString& a_className, const QString& a_header, const QString& a_text, TOggettoStato a_state);
    void Trace(const QString& a_className, int32_t a_id, const QString& a_header, const QString& a_word,
               const QString& a_text);
    QString NotFoundText(const QString& a_operation, const QString& a_className, int32_t a_id, const QString& a_header,
                         const QString& a_text) const;
    QString Report() const;

    std::recursive_mutex FLock;
    QList<TOggettoCreatoInfo> FList;
    int32_t FNumeroDiOggettiCreati = 0;
    int32_t FNumeroDiOggettiDistrutti = 0;
    bool FDeviStampareReport = false;
};
