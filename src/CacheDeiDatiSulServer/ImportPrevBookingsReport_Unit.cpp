/*
 * Builds the Italian text of a bookings import and mirrors each section to an optional log.
 * ReadEarlierBookings goes through the opening steps in a fixed order (path given, file present,
 * connection created, connection opened, bookings read) and stops at the first failure, after one
 * section that ends with BlockF. The static helpers only return fragments, so a caller joins them
 * and calls Section once to get one log entry.
 */
#include "CacheDeiDatiSulServer/ImportPrevBookingsReport_Unit.h"

#include <QFileInfo>
#include <QLocale>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CacheDeiDatiSulServer/IPrevEmbeddedDBReader_Unit.h"
#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

void TImportPrevBookingsReport::Section(const QString& a_text) {
    FText += a_text;
    if (FLog) FLog->WriteLine(a_text);
}

QString TImportPrevBookingsReport::LineD(const QString& a_db) {
    // The count is QString's size in UTF-16 units: an accented letter stored as one unit counts 1,
    // an emoji outside the basic plane counts 2.
    return Format(u"  Database: \"%s\" (%d caratteri)."_s, {a_db, int32_t(a_db.size())}) + u"\n"_s;
}

QString TImportPrevBookingsReport::BlockE(const QString& a_message) {
    if (a_message.isEmpty()) return QString();
    return u"  Messaggio di errore:\n  "_s + a_message + u"\n\n"_s;
}

QString TImportPrevBookingsReport::BlockF() {
    return u"\nLa procedura di importazione dei dati precedenti è terminata.\nI dati precedenti non sono stati importati.\n"_s;
}

QString TImportPrevBookingsReport::LocalDateTimeText() {
    int y, mo, d, h, mi, s, ms;
    // One clock reading supplies both date and time, so the pair cannot straddle midnight.
    DateTimeCore::DecodeDateTime(TClock::Now(), y, mo, d, h, mi, s, ms);
    const QLocale loc;
    return loc.toString(QDate(y, mo, d), QLocale::ShortFormat) + u' ' + loc.toString(QTime(h, mi, s), QLocale::LongFormat);
}

std::unique_ptr<TElencoDi_Prenotazione> TImportPrevBookingsReport::ReadEarlierBookings(IPrevEmbeddedDBReader& a_reader,
                                                                                     const QString& a_db, bool& a_connected) {
    // Cleared first so that each early return reports an unopened database. It turns true once the
    // connection is open and stays true if the reading then fails, which tells the caller that it
    // still has to disconnect.
    a_connected = false;
    if (a_db.isEmpty()) {
        Section(u"Errore: Il percorso e nome del database precedente non esiste.\n\n"_s + BlockF());
        return nullptr;
    }
    bool exists = false;
    try {
        exists = QFileInfo(a_db).isFile();
    } catch (const std::exception& e) {
        Section(u"Errore: Impossibile determinare se il database precedente esiste.\n"_s + LineD(a_db) +
                BlockE(QString::fromUtf8(e.what())) + BlockF());
        return nullptr;
    }
    if (!exists) {
        Section(u"Il database precedente non esiste.\n"_s + LineD(a_db) + BlockF());
        return nullptr;
    }
    QString error;
    if (!a_reader.CreatePrevDBConnection(a_db, error)) {
        Section(u"Errore: Impossibile creare la connessione di database per il database precedente.\n"_s + LineD(a_db) +
                BlockE(error) + BlockF());
        return nullptr;
    }
    if (!a_reader.ConnectToPrevDBConnection(error)) {
        Section(u"Errore: Impossibile aprire la connessione di database per il database precedente.\n"_s + LineD(a_db) +
                BlockE(error) + BlockF());
        return nullptr;
    }
    a_connected = true;
    int32_t readErrors = 0;
    std::unique_ptr<TElencoDi_Prenotazione> list = a_reader.SelectAllBookingsFromPrevDB(readErrors, error);
    if (!list) {
        QString t = u"Errore: La lettura delle prenotazioni dal database precedente non è riuscita.\n"_s;
        if (readErrors > 0) t += Format(u"  Errori di lettura: %d record(s)."_s, {readErrors}) + u"\n"_s;
        Section(t + BlockE(error) + BlockF());
        return nullptr;
    }
    // The reader's message is shown on success too, when it left one.
    Section(u"La lettura delle prenotazioni dal database precedente è riuscita.\n"_s +
            Format(u"  Numero di prenotazioni lette dal database precedente: %d."_s, {list->Count()}) + u"\n"_s + BlockE(error));
    return list;
}
