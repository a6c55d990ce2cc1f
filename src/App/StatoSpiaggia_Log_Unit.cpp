/*
 * Keeps one log writer for the whole process, opened lazily, and turns beach-state readings and
 * the messages announcing them into text. Setting the folder opens nothing: it drops the writer in
 * use, and the next written line makes a new one in the folder set by then. One mutex guards the
 * folder and the writer, while the writing itself goes on outside it through a shared copy of the
 * pointer. The two text factories touch none of that state, and the message one hands the part
 * about the result to the other.
 */
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <memory>
#include <mutex>

#include "Foundation/Format_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/TLogFileController_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::mutex g_lock;
QString g_folder;
std::shared_ptr<ILogFileController> g_writer;

// Makes the writer at the first call that finds a folder set and returns a shared copy, so that a
// caller halfway through a line keeps its writer alive when the folder changes meanwhile. Null as
// long as the folder is empty.
std::shared_ptr<ILogFileController> Writer() {
    std::lock_guard lock(g_lock);
    if (!g_writer && !g_folder.isEmpty()) {
        TLogFileControllerParamsBuilder builder;
        builder.SetCodeLength(8);
        builder.SetDateTimeForLogFileNameIsUTC(false);
        builder.SetLogFilesMaxCount(50);
        builder.SetLogFolderPath(g_folder);
        const QString program =
            QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() : QString();
        builder.SetFileNamePrefix(StatoSpiaggia_Log_Prefisso(program));
        g_writer = std::make_shared<TLogFileController>(builder.Build());
    }
    return g_writer;
}

QString Flag(bool a_value) { return a_value ? u"-1"_s : u"0"_s; }

// Resolves the period first: dates and halves are printed just for a valid result. The closing
// blank line is added in all three cases, so the next block starts apart.
void AppendPeriod(const QString& a_heading, const TPeriodoDiOsservazione* a_period, QString& a_sb) {
    a_sb += a_heading + u"\n"_s;
    if (!a_period) {
        a_sb += u"  Null.\n"_s;
    } else {
        const TPeriodoDiOsservazione_Risolvi_Result r = a_period->Risolvi();
        if (!r.Valido) {
            a_sb += u"  Not valid.\n"_s;
        } else {
            const QLocale l;
            const auto text = [&](TDateTime a_dt) {
                return l.toString(DateTimeCore::ToQDateTimeNaive(a_dt), QLocale::ShortFormat);
            };
            a_sb += Format(u"  Date start: %s (morning: %s);"_s, {text(r.DataOraDa), Flag(r.DataDaIncludeMattina)}) + u"\n"_s;
            a_sb += Format(u"  Date end: %s (afternoon: %s);"_s, {text(r.DataOraA), Flag(r.DataAIncludePomeriggio)}) + u"\n"_s;
            a_sb += Format(u"  Days: %d, shift: %d.;"_s, {r.NumeroDiGG_Intero, int(r.Porzione)}) + u"\n"_s;
        }
    }
    a_sb += u"\n"_s;
}
}  // namespace

void StatoSpiaggia_Log_Imposta(const QString& a_logFolder) {
    std::shared_ptr<ILogFileController> old;
    {
        std::lock_guard lock(g_lock);
        g_folder = a_logFolder;
        // Moving leaves g_writer null, which makes Writer() open a new one. The old writer is let
        // go when the function ends, after the mutex is released, so closing it holds nobody up.
        old = std::move(g_writer);
    }
}

void StatoSpiaggia_Log_ScriviRisultato(const QString& a_text) {
    const std::shared_ptr<ILogFileController> writer = Writer();
    if (!writer) return;
    if (a_text.isEmpty())
        writer->WriteEmptyLine();
    else
        writer->WriteLine(a_text);
}

// Drops spaces, dashes, underscores, dots and the letters a to z, then lowers the rest: "BeachDesk
// 2" keeps "BD2" and gives "bd2log", while "Beach" keeps a lone "B" and gives "log". Lowering has
// to come after the filter, which would otherwise drop the capitals too.
QString StatoSpiaggia_Log_Prefisso(const QString& a_programName) {
    QString kept;
    for (const QChar c : a_programName) {
        if (c == u' ' || c == u'-' || c == u'_' || c == u'.' || (c >= u'a' && c <= u'z')) continue;
        kept += c;
    }
    kept = kept.toLower();
    return kept.size() < 2 ? u"log"_s : kept + u"log"_s;
}

QString TStatoSpiaggia_LetturaDati_Risultato_LogTextFactory::GetLogText(
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AModel, bool AVerbose) const {
    QString sb;
    AppendLogText(AModel, AVerbose, sb);
    return sb;
}

void TStatoSpiaggia_LetturaDati_Risultato_LogTextFactory::AppendLogText(
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AModel, bool AVerbose, QString& ADest) const {
    if (AVerbose) ADest += u"Risultato \"Lettura dati dal server\".\n"_s;
    if (!AModel) {
        ADest += u"ERROR. ReadResult is null.\n"_s;
    } else {
        ADest += AModel->LetturaOK() ? u"OK. ReadResult succeded.\n"_s : u"ERROR. ReadResult failed.\n"_s;
        if (!AModel->MessaggioDiErrore().isEmpty())
            ADest += (AVerbose ? u"Server error: "_s : QString()) + AModel->MessaggioDiErrore() + u"\n"_s;
        if (AVerbose) {
            const QLocale l;
            const auto date = [&](TDateTime a_d) { return l.toString(DateTimeCore::ToQDate(a_d), QLocale::ShortFormat); };
            ADest += Format(u"  Date min: %s;"_s, {date(AModel->PeriodiDiOsservazione_GetMinDate())}) + u"\n"_s;
            ADest += Format(u"  Date max: %s;"_s, {date(AModel->PeriodiDiOsservazione_GetMaxDate())}) + u"\n"_s;
            AppendPeriod(u"  Period (Read): "_s, AModel->PeriodoDiOsservazione(), ADest);
            AppendPeriod(u"  Period (Draw): "_s, AModel->PeriodoDiOsservazioneDisegno(), ADest);
        }
        if (AModel->POList())
            ADest += Format(u"  BookingList count: %d;"_s, {AModel->POList()->Count()}) + u"\n"_s;
        else
            ADest += u"  ERROR. BookingList is null.\n"_s;
    }
    ADest += u"\n"_s;
}

QString TStatoSpiaggia_LetturaDati_Thread_DataReadyMessage_LogTextFactory::GetLogText(
    const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message* AMsg, bool AVerbose) const {
    QString sb = u"Ricevuto messaggio \"Lettura dati terminata\".\n"_s;
    // Without a message the heading alone is returned, with no line saying that it was null.
    if (!AMsg) return sb;
    sb += Format(u"  Message token: %s;"_s, {AMsg->GetToken()}) + u"\n"_s;
    if (AMsg->GetDataResultExists()) {
        TStatoSpiaggia_LetturaDati_Risultato_LogTextFactory().AppendLogText(AMsg->GetDataResultAsRef(), AVerbose, sb);
        sb += u"\n"_s;
    }
    return sb;
}
