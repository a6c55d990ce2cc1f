/*
 * Finds which earlier season's files to use and writes the Italian texts that report on them.
 * Server mode takes the most recent year detected among downloaded files, otherwise the previous
 * season's year is used. Both factories go through that one year lookup and answer null when it
 * gives zero or less. The text builders accept that null, combine it with the outcome of an
 * import, and look on disk for the named files at the moment the text is made.
 */
#include "App/AddBooking_PrevSeason_Unit.h"

#include <QFileInfo>
#include <QStringList>

#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevServerVersionLocalJSONFileNames_Unit.h"

using namespace Qt::StringLiterals;

TPrevSeason_FileNames TPrevSeason_FileNames::Embedded(int32_t a_year) {
    TImportPrevEmbeddedVersionLocalJSONFileNames n(a_year);
    // The braces fill the members in declaration order (Year, Folder, DatiJSON, TopologiaJSON), so
    // reordering the struct's fields would silently swap the two paths here and in Server.
    return {a_year, n.GetFolderPathAndName(), n.GetFilePathAndName_DatiJSON(), n.GetFilePathAndName_TopologiaJSON()};
}

TPrevSeason_FileNames TPrevSeason_FileNames::Server(int32_t a_year) {
    TImportPrevServerVersionLocalJSONFileNames n(a_year);
    return {a_year, n.GetFolderPathAndName(), n.GetFilePathAndName_DatiJSON(), n.GetFilePathAndName_TopologiaJSON()};
}

namespace AddBooking_PrevSeason_Unit_detail {
// Zero stands for no known season, and callers test for year <= 0 instead of handling an error.
int32_t Anno(bool a_serverMode) {
    int32_t year = 0;
    if (a_serverMode) {
        const TDetectedPrevSeasonsFilesDownloadedFromServer d = TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles();
        // A detection error is reduced to 0, so a year is not taken from a failed scan.
        year = d.GetErrorExists() ? 0 : d.GetMostRecentYear();
    } else {
        year = TCurrentSeasonYearHelper::GetPrevSeasonYear();
    }
    return year;
}
}  // namespace AddBooking_PrevSeason_Unit_detail

// Looks the year up afresh, independently of any earlier Create, and needs the same a_serverMode
// to speak of the same variant.
std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> TPrevSeason_FileNames::CreateProvider(bool a_serverMode) {
    const int32_t year = AddBooking_PrevSeason_Unit_detail::Anno(a_serverMode);
    if (year <= 0) return nullptr;
    if (a_serverMode) return std::make_shared<TImportPrevServerVersionLocalJSONFileNames>(year);
    return std::make_shared<TImportPrevEmbeddedVersionLocalJSONFileNames>(year);
}

std::unique_ptr<TPrevSeason_FileNames> TPrevSeason_FileNames::Create(bool a_serverMode) {
    const int32_t year = AddBooking_PrevSeason_Unit_detail::Anno(a_serverMode);
    if (year <= 0) return nullptr;
    return std::make_unique<TPrevSeason_FileNames>(a_serverMode ? Server(year) : Embedded(year));
}

QString TAddBooking_PrevSeason_Texts::Disponibili() {
    return u"I dati della versione precedente sono disponibili su questo dispositivo."_s;
}

QString TAddBooking_PrevSeason_Texts::DaImportare() {
    return u"I dati della versione precedente devono essere importati. Riprovare."_s;
}

// Gives three lines when a_files is null and six otherwise, joined without a trailing newline so
// that callers can place the block inside a longer text.
QString TAddBooking_PrevSeason_Texts::RigheFile(const TPrevSeason_FileNames* a_files) {
    QStringList l;
    l << u"Percorso e nome del file contenente i dati della versione precedente:"_s;
    if (!a_files) {
        l << u"Stagione precedente: 0"_s << u"Nessuna stagione precedente individuata."_s;
        return l.join(u'\n');
    }
    l << u"Stagione precedente: %1"_s.arg(a_files->Year);
    l << u"Topologia: "_s + a_files->TopologiaJSON;
    l << (QFileInfo::exists(a_files->TopologiaJSON) ? u"Il file \"topologia\" esiste."_s : u"Il file \"topologia\" non esiste."_s);
    l << u"Prenotazioni: "_s + a_files->DatiJSON;
    l << (QFileInfo::exists(a_files->DatiJSON) ? u"Il file \"prenotazioni\" esiste."_s : u"Il file \"prenotazioni\" non esiste."_s);
    return l.join(u'\n');
}

QString TAddBooking_PrevSeason_Texts::DiagnosticaServer(const TPrevSeason_ServerImportResult& a_r,
                                                        const TPrevSeason_FileNames* a_files) {
    QStringList l;
    l << u"Si è verificato un errore. Riprovare."_s;
    l << u"Si rammenta che prima di utilizzare questa procedura è necessario importare i dati della versione precedente "
         u"utilizzando l'apposita procedura di importazione automatica presente nella App \"Calvexa Server\"."_s;
    l << QString() << u"Informazioni per il supporto tecnico:"_s;
    // DataExists and Year count only after a successful request; when RequestOk is false they are
    // ignored and the failure line is written instead.
    if (!a_r.RequestOk)
        l << u"Si è verificato un errore durante la richiesta di informazioni relative ai dati della versione precedente."_s;
    else if (a_r.DataExists)
        l << u"I dati della versione precedente (anno %1) sono stati importati."_s.arg(a_r.Year);
    else
        l << u"I dati della versione precedente non sono stati importati."_s;
    // The message is printed whenever it is not empty, whatever the flags say, so a note that came
    // with a successful request is shown too.
    if (!a_r.RequestMessage.isEmpty()) l << u"Messaggio di errore:"_s << a_r.RequestMessage;
    l << QString();
    l << (a_r.ReadOk ? u"La lettura dei dati della versione precedente è riuscita."_s
                     : u"La lettura dei dati della versione precedente non è riuscita o non è stata tentata."_s);
    if (!a_r.ReadMessage.isEmpty()) l << u"Messaggio di errore:"_s << a_r.ReadMessage;
    l << QString() << RigheFile(a_files);
    return l.join(u'\n');
}

QString TAddBooking_PrevSeason_Texts::DiagnosticaEmbedded(const TPrevSeason_EmbeddedImportResult& a_r,
                                                          const TPrevSeason_FileNames* a_files) {
    QStringList l;
    l << u"Si è verificato un errore. Riprovare."_s << QString() << u"Informazioni per il supporto tecnico:"_s;
    l << u"Anno precedente: %1."_s.arg(a_r.Year);
    l << (a_r.ImportOk ? u"I dati della versione precedente sono stati importati."_s
                       : u"I dati della versione precedente non sono stati importati."_s);
    // The null test comes first because a_files may be null, which counts as not found. Only the
    // bookings file decides this line; the topology file is reported by RigheFile below.
    const bool esiste = a_files && QFileInfo::exists(a_files->DatiJSON);
    l << (esiste ? u"I dati della versione precedente sono individuabili."_s
                 : u"I dati della versione precedente non sono individuabili."_s);
    l << QString() << RigheFile(a_files) << QString() << a_r.Description;
    return l.join(u'\n');
}
