#pragma once
// The report of the imports of earlier bookings, section by section: each section is one text
// appended to the report and written to the import log as one entry. The first steps of both
// imports (the earlier database found, connected and read) are shared here.

#include <QString>
#include <cstdint>
#include <memory>

class IImportFromPrevVersionLogController;
class IPrevEmbeddedDBReader;
class TElencoDi_Prenotazione;

class TImportPrevBookingsReport {
public:
    explicit TImportPrevBookingsReport(IImportFromPrevVersionLogController* a_log) : FLog(a_log) {}
    void Clear() { FText.clear(); }
    const QString& Text() const { return FText; }
    // Appends the section and writes it as one log entry.
    void Section(const QString& a_text);

    // "  Database: "%s" (%d caratteri)."
    static QString LineD(const QString& a_db);
    // "  Messaggio di errore:", the message, a blank line; nothing for an empty message.
    static QString BlockE(const QString& a_message);
    // A blank line and the two closing lines of a failure.
    static QString BlockF();
    // The local date and time: short date and long time of the locale.
    static QString LocalDateTimeText();

    // The shared steps: the earlier database checked, connected and read. Null (with the section
    // of the failure written) when a step failed; a_connected tells whether it was opened.
    std::unique_ptr<TElencoDi_Prenotazione> ReadEarlierBookings(IPrevEmbeddedDBReader& a_reader, const QString& a_db,
                                                               bool& a_connected);

private:
    IImportFromPrevVersionLogController* FLog;
    QString FText;
};
