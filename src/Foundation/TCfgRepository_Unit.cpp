/*
 * Reads and writes the settings in cfg.ini. A reading method first gives its outputs their
 * defaults, then hands a lambda to Guarded, which turns an exception into a log line and False.
 * Inside the lambda ApriFile makes the folders and opens a new TIniFile, so no state is kept
 * between calls. The payments export options travel as text through LeggiOpzione and
 * ScriviOpzione, and dates and grouping are parsed strictly here, so a malformed text can be told
 * from a missing one. CaricaIndirizziProduttore checks the form of stored addresses before passing
 * them to TIndirizziProduttore.
 */
#include "Foundation/TCfgRepository_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QUrl>
#include <QtDebug>
#include <cmath>
#include <exception>
#include <memory>

#include "Foundation/Exception_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/IniFile_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Sections and keys of the file.
QString SezioneCfg() { return u"Cfg"_s; }
// These texts are the names on disk: after changing one, values stored under the old name read as
// missing.
QString ChiaveLinguaId() { return u"LinguaId"_s; }
QString SezioneAmministrazione() { return u"Amministrazione"_s; }
QString ChiaveEMailControllo() { return u"EMailControllo"_s; }
QString SezioneAddBookingView() { return u"AddBookingView"_s; }
QString ChiaveShowKeyboard() { return u"ShowKeyboard"_s; }
QString SezioneGraphics() { return u"Graphics"_s; }
QString ChiaveMaxSize() { return u"MaxSize"_s; }
QString ChiaveMaxSizeDescription() { return u"MaxSize_Description"_s; }
QString ChiaveMaxSizeValues() { return u"MaxSize_Values"_s; }
QString SezionePaymentsExportOptions() { return u"PaymentsExportOptions"_s; }
QString ChiaveDateStart() { return u"DateStart"_s; }
QString ChiaveDateEnd() { return u"DateEnd"_s; }
QString ChiaveIncludeCanceledReservations() { return u"IncludeCanceledReservations"_s; }
QString ChiaveGroupBy() { return u"GroupBy"_s; }
QString SezioneProduttore() { return u"Produttore"_s; }

QString TestoMaxSizeDescription() {
    return u"Aumenta la nitidezza della spiaggia quando è attiva l'opzione \"Alta qualità\". 4 default. >4 solo per "
           u"computer con scheda grafica avanzata."_s;
}
// Only a hint inside the file: Write_BeachBitmap_MaxSize stores its text without comparing it with
// this list, and rewrites the hint each time.
QString TestoMaxSizeValues() { return u"4, 5, 6, 7, 8, MAX (dove 4 = 4k)"_s; }

// Unix seconds of 0001-01-01 and of 9999-12-31 23:59:59: the dates a date-time can hold.
constexpr int64_t kUnixMin = -62135596800LL;
// 2932897 days of 86400 seconds lead from 1970-01-01 to 10000-01-01, that is 253402300800; the
// last second still allowed is one less.
constexpr int64_t kUnixMax = 253402300799LL;

void LogFailure(const char* a_operation, const QString& a_reason) {
    QString fileName;
    // Computing the name may be the very step that failed. LogFailure runs inside Guarded's catch
    // blocks, so a second exception from here would escape to the caller; the line is logged with
    // an empty name instead.
    try {
        fileName = TCfgRepository::GetFilePathAndName();
    } catch (...) {
    }
    // The arg call with three texts replaces the markers in a single pass, so a "%3" inside the
    // file name stays as it is.
    qWarning().noquote() << u"[TCfgRepository.%1] ERR! File \"%2\": %3"_s.arg(QLatin1String(a_operation), fileName,
                                                                              a_reason);
}

// Runs one operation on the file; a failure of any kind is logged and answers False.
template <typename F>
bool Guarded(const char* a_operation, F&& a_work) {
    // True means only that a_work ended without an exception. A "return" in the lambda leaves the
    // lambda alone and still counts as success, which is why LeggiData and the GroupBy reader
    // carry a separate "valid" flag.
    try {
        a_work();
        return true;
    } catch (const Exception& e) {
        LogFailure(a_operation, e.Message());
    } catch (const std::exception& e) {
        LogFailure(a_operation, QString::fromUtf8(e.what()));
    } catch (...) {
        LogFailure(a_operation, u"unknown error"_s);
    }
    return false;
}

// The file as it is now, its folders created first (a missing file reads as empty).
std::unique_ptr<TIniFile> ApriFile() {
    const QString fileName = TCfgRepository::GetFilePathAndName();
    // Reads pass here too, so even the first read of a setting creates the season folder.
    TCalvexaPathHelper::CreaCartelleSeNecessario_DaFilePathAndName(fileName);
    // The caller owns the file object. In "ApriFile()->ReadString(...)" it lives until the end of
    // that statement; methods that handle several keys hold it in "ini", so one opening serves
    // them all.
    return std::make_unique<TIniFile>(fileName);
}

void VerificaNomi(const QString& a_section, const QString& a_ident) {
    // Both checks come before ApriFile, so a wrong name touches no folder or file; Guarded turns
    // the exception into False.
    if (a_section.isEmpty()) throw Exception(u"Argument is null: Section."_s);
    if (a_ident.isEmpty()) throw Exception(u"Argument is null: Identifier."_s);
}

// The shared read and write steps of the payments export options.
QString LeggiOpzione(const QString& a_section, const QString& a_ident) {
    VerificaNomi(a_section, a_ident);
    return ApriFile()->ReadString(a_section, a_ident, QString());
}

void ScriviOpzione(const QString& a_section, const QString& a_ident, const QString& a_value) {
    VerificaNomi(a_section, a_ident);
    ApriFile()->WriteString(a_section, a_ident, a_value);
}

// A decimal integer with an optional sign and nothing else.
bool TryDecimale(const QString& a_text, int64_t& a_value) {
    if (a_text.isEmpty()) return false;
    for (qsizetype i = 0; i < a_text.size(); ++i) {
        const QChar c = a_text.at(i);
        // A sign counts only in first place and with something after it: "-5" passes, while "-"
        // alone and "5-" fail the digit test below.
        const bool sign = i == 0 && a_text.size() > 1 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!sign && (c < QLatin1Char('0') || c > QLatin1Char('9'))) return false;
    }
    bool ok = false;
    // toLongLong would also accept surrounding blanks, which the loop has already refused. What is
    // left for ok to catch is overflow, such as 9223372036854775808, one above the largest
    // int64_t.
    a_value = a_text.toLongLong(&ok, 10);
    return ok;
}

bool LeggiData(const char* a_operation, const QString& a_ident, TDateTime& AValue) {
    AValue = 0;
    bool valid = false;
    const bool read = Guarded(a_operation, [&] {
        const QString text = LeggiOpzione(SezionePaymentsExportOptions(), a_ident);
        // An empty text is how ScriviData stores "no date", so it is a valid answer with AValue
        // left at 0.
        if (text.isEmpty()) {
            valid = true;
            return;
        }
        int64_t seconds = 0;
        // The range is tested before the conversion. "12x" or 253402300800 leaves valid false: the
        // caller gets 0 and False, but no log line, since nothing was raised.
        if (TryDecimale(text, seconds) && seconds >= kUnixMin && seconds <= kUnixMax) {
            AValue = DateTimeCore::UnixToDateTime(seconds);
            valid = true;
        }
    });
    return read && valid;
}

bool ScriviData(const char* a_operation, const QString& a_ident, TDateTime AValue) {
    return Guarded(a_operation, [&] {
        // NaN and infinity have no Unix time. Raising before ScriviOpzione leaves the stored value
        // untouched.
        if (!std::isfinite(AValue)) throw Exception(u"Invalid date-time."_s);
        // Any value whose day part is 0 counts as no date, even with a time of day: 0.75 is
        // written as an empty text and reads back as 0 with True.
        const QString text =
            std::trunc(AValue) == 0 ? QString() : QString::number(DateTimeCore::DateTimeToUnix(AValue));
        ScriviOpzione(SezionePaymentsExportOptions(), a_ident, text);
    });
}

// An address the program may open: http or https with a host.
bool IsIndirizzoWeb(const QString& a_text) {
    const QUrl url(a_text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

bool IsIndirizzoEMail(const QString& a_text) {
    const qsizetype at = a_text.indexOf(QLatin1Char('@'));
    // indexOf gives -1 without an "@" and 0 with a leading one, so "at <= 0" covers both. The
    // other tests refuse a second "@" and one in last place. No dot is required in the domain.
    if (at <= 0 || at != a_text.lastIndexOf(QLatin1Char('@')) || at == a_text.size() - 1) return false;
    // In a mailto link "?" starts the header fields and "&" separates them, so either one could
    // add a subject or further recipients to the address.
    for (const QChar c : a_text)
        if (c.isSpace() || c.category() == QChar::Other_Control || c == QLatin1Char('?') || c == QLatin1Char('&') ||
            c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>'))
            return false;
    return true;
}

}  // namespace

// Computed anew at each call, so it follows a change of CALVEXA_DOCUMENTS_DIR while the program
// runs. This method is not wrapped in Guarded, so an exception from the path helper reaches a
// direct caller.
QString TCfgRepository::GetFilePathAndName() {
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_Calvexa(), u"cfg.ini"_s);
}

bool TCfgRepository::ReadLinguaId(int32_t& a_linguaId) {
    // Stays -1 if the file cannot be read, the same value as for a missing key; only the returned
    // bool tells the two apart.
    a_linguaId = -1;
    return Guarded("ReadLinguaId", [&] { a_linguaId = ApriFile()->ReadInteger(SezioneCfg(), ChiaveLinguaId(), -1); });
}

bool TCfgRepository::WriteLinguaId(int32_t a_linguaId) {
    return Guarded("WriteLinguaId", [&] { ApriFile()->WriteInteger(SezioneCfg(), ChiaveLinguaId(), a_linguaId); });
}

bool TCfgRepository::Read_AdminEMail(QString& a_email) {
    a_email.clear();
    return Guarded("Read_AdminEMail", [&] {
        a_email = ApriFile()->ReadString(SezioneAmministrazione(), ChiaveEMailControllo(), QString());
    });
}

bool TCfgRepository::Write_AdminEMail(const QString& a_email) {
    return Guarded("Write_AdminEMail",
                   [&] { ApriFile()->WriteString(SezioneAmministrazione(), ChiaveEMailControllo(), a_email); });
}

bool TCfgRepository::Read_AddBooking_ShowKeyboard(bool& a_value) {
    a_value = false;
    return Guarded("Read_AddBooking_ShowKeyboard",
                   [&] { a_value = ApriFile()->ReadBool(SezioneAddBookingView(), ChiaveShowKeyboard(), false); });
}

bool TCfgRepository::Write_AddBooking_ShowKeyboard(bool a_value) {
    return Guarded("Write_AddBooking_ShowKeyboard",
                   [&] { ApriFile()->WriteBool(SezioneAddBookingView(), ChiaveShowKeyboard(), a_value); });
}

bool TCfgRepository::Read_MainWindow(int32_t& a_left, int32_t& a_top, int32_t& a_width, int32_t& a_height,
                                     bool& a_maximized, bool& a_exists) {
    a_left = a_top = a_width = a_height = 0;
    a_maximized = a_exists = false;
    return Guarded("Read_MainWindow", [&] {
        const auto ini = ApriFile();
        const QString s = u"MainWindow"_s;
        a_width = ini->ReadInteger(s, u"Width"_s, 0);
        a_height = ini->ReadInteger(s, u"Height"_s, 0);
        a_left = ini->ReadInteger(s, u"Left"_s, 0);
        a_top = ini->ReadInteger(s, u"Top"_s, 0);
        a_maximized = ini->ReadBool(s, u"Maximized"_s, false);
        // Set last, so an exception in one of the reads above leaves a_exists false even though
        // some numbers are already filled in. Both sizes must be positive: 800 by 0 counts as not
        // stored. Left and top are not tested, as they may be negative on a desktop with several
        // screens.
        a_exists = a_width > 0 && a_height > 0;
    });
}

bool TCfgRepository::Write_MainWindow(int32_t a_left, int32_t a_top, int32_t a_width, int32_t a_height, bool a_maximized) {
    return Guarded("Write_MainWindow", [&] {
        // One object serves the five writes. A width or height of 0 or less is stored as given,
        // and Read_MainWindow then reports a_exists false.
        const auto ini = ApriFile();
        const QString s = u"MainWindow"_s;
        ini->WriteInteger(s, u"Left"_s, a_left);
        ini->WriteInteger(s, u"Top"_s, a_top);
        ini->WriteInteger(s, u"Width"_s, a_width);
        ini->WriteInteger(s, u"Height"_s, a_height);
        ini->WriteBool(s, u"Maximized"_s, a_maximized);
    });
}

bool TCfgRepository::Read_BeachBitmap_MaxSize(QString& AValue) {
    AValue.clear();
    return Guarded("Read_BeachBitmap_MaxSize",
                   [&] { AValue = ApriFile()->ReadString(SezioneGraphics(), ChiaveMaxSize(), QString()); });
}

bool TCfgRepository::Write_BeachBitmap_MaxSize(const QString& AValue) {
    return Guarded("Write_BeachBitmap_MaxSize", [&] {
        const auto ini = ApriFile();
        ini->WriteString(SezioneGraphics(), ChiaveMaxSizeDescription(), TestoMaxSizeDescription());
        ini->WriteString(SezioneGraphics(), ChiaveMaxSizeValues(), TestoMaxSizeValues());
        ini->WriteString(SezioneGraphics(), ChiaveMaxSize(), AValue);
    });
}

bool TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(TDateTime& AValue) {
    return LeggiData("Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart", ChiaveDateStart(), AValue);
}

bool TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(TDateTime AValue) {
    return ScriviData("Write_ElencoPagamentiEsportaComeCSVOpzioni_DateStart", ChiaveDateStart(), AValue);
}

bool TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(TDateTime& AValue) {
    return LeggiData("Read_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd", ChiaveDateEnd(), AValue);
}

bool TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(TDateTime AValue) {
    return ScriviData("Write_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd", ChiaveDateEnd(), AValue);
}

bool TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(bool& AValue) {
    AValue = false;
    return Guarded("Read_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate", [&] {
        const QString text = LeggiOpzione(SezionePaymentsExportOptions(), ChiaveIncludeCanceledReservations());
        if (text.isEmpty()) return;
        const QString upper = text.toUpper();
        // Anything not listed means true, so "1", "yes" and even a mistyped word include the
        // cancelled reservations; "No" becomes "NO" and gives false.
        AValue = !(upper == u"0"_s || upper == u"FALSE"_s || upper == u"NO"_s);
    });
}

bool TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(bool AValue) {
    return Guarded("Write_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate", [&] {
        ScriviOpzione(SezionePaymentsExportOptions(), ChiaveIncludeCanceledReservations(),
                      AValue ? u"true"_s : u"false"_s);
    });
}

bool TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(int32_t& AValue) {
    AValue = 0;
    bool valid = false;
    const bool read = Guarded("Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy", [&] {
        const QString text = LeggiOpzione(SezionePaymentsExportOptions(), ChiaveGroupBy());
        if (text.isEmpty()) {
            valid = true;
            return;
        }
        int64_t value = 0;
        // TryDecimale accepts 64-bit numbers, so the bounds must be tested before the cast:
        // 3000000000 is above 2147483647 and gives 0 with the answer False instead of a wrapped
        // number.
        if (TryDecimale(text, value) && value >= INT32_MIN && value <= INT32_MAX) {
            AValue = int32_t(value);
            valid = true;
        }
    });
    return read && valid;
}

bool TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(int32_t AValue) {
    return Guarded("Write_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy",
                   [&] { ScriviOpzione(SezionePaymentsExportOptions(), ChiaveGroupBy(), QString::number(AValue)); });
}

bool TCfgRepository::CaricaIndirizziProduttore() {
    return Guarded("CaricaIndirizziProduttore", [&] {
        const auto ini = ApriFile();
        struct TIndirizzo {
            QString Chiave;
            bool EMail;
            // The setter for this address, called only with a value that passed the check chosen
            // by EMail.
            void (*Imposta)(const QString&);
        };
        const TIndirizzo indirizzi[] = {
            {u"SitoWeb"_s, false, &TIndirizziProduttore::SetSitoWeb},
            {u"EMailAssistenza"_s, true, &TIndirizziProduttore::SetEMailAssistenza},
            {u"GuidaInLinea"_s, false, &TIndirizziProduttore::SetGuidaInLinea},
            {u"ControlloAggiornamenti"_s, false, &TIndirizziProduttore::SetControlloAggiornamenti},
            {u"PaginaPrivacy"_s, false, &TIndirizziProduttore::SetPaginaPrivacy},
            {u"PaginaRichiestaSupporto"_s, false, &TIndirizziProduttore::SetPaginaRichiestaSupporto},
            {u"PaginaX"_s, false, &TIndirizziProduttore::SetPaginaX},
            {u"PaginaFacebook"_s, false, &TIndirizziProduttore::SetPaginaFacebook},
        };
        // Entries are independent: a refused value is logged and the loop goes on, so the method
        // still answers True. An exception while reading ends the loop, and addresses set before
        // it stay set.
        for (const TIndirizzo& indirizzo : indirizzi) {
            const QString value = ini->ReadString(SezioneProduttore(), indirizzo.Chiave, QString());
            if (value.isEmpty()) continue;
            // The program opens these addresses: only a web page or a plain e-mail address.
            if (indirizzo.EMail ? IsIndirizzoEMail(value) : IsIndirizzoWeb(value))
                indirizzo.Imposta(value);
            else
                LogFailure("CaricaIndirizziProduttore",
                           u"the value of \"%1\" is not an address that can be used, kept the one in use"_s.arg(
                               indirizzo.Chiave));
        }
    });
}
