/*
 * Replaces a project's season files with new ones in a way that survives a stop of the program.
 * StageSection checks each text and, through StageFile, writes it with its digest into a staging
 * folder; SwapIn then records the moves in a journal, renames the files into place and drops the
 * earlier copies. A start that finds a staging folder runs RecuperaSostituzioniInterrotte, which
 * reads the journal and finishes or undoes the swap from whatever mix of files it meets. Two locks
 * guard this: one in the cache folder admits a single restore or import at a time, the other marks
 * a staging folder as in use. The write controllers drive an import section by section and swap
 * only when no section failed. The last part keeps the local cache info and compares it with the
 * server record to tell which side is newer.
 */
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <functional>

#include "Foundation/BloccoSuFile_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONReader_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONWriter_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonWriter_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"
#include "Modelli/Listini/PriceList_Grid_JSON_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Radice/Utenti_JSONReader_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "RESTClient/TORM_Progetto_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

using Sec = TProgettoDati_IdentificatoreEnum;

namespace {
// A zero time stands for "no date" and gives an empty text instead of a formatted zero date.
QString LocalDateText(TDateTime a_utc) {
    return a_utc == 0 ? QString() : DateTimeToStr(DateTimeCore::UTCToLocal(a_utc));
}

// Where a section's items carry their pictures: the member of the id, of the picture (Base64)
// and of the picture file's name, and the file a picture of that id goes to.
struct TImageMembers {
    QString IdKey;
    QString BitmapKey;
    QString NameKey;
    std::function<QString(const QString&)> PathOf;
};

// Fills a_members and returns true for the sections whose items carry pictures; otherwise
// a_members stays as it was. StageSection uses the answer to choose between rewriting the parsed
// tree and writing the received text as it came.
bool ImageMembersOf(Sec a_id, TImageMembers& a_members) {
    switch (a_id) {
        case Sec::pd_i_Risorse:
            a_members = {u"risorsaId"_s, u"imageBmp"_s, u"imageName"_s, &TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Risorsa};
            return true;
        case Sec::pd_i_Pacchetti:
            a_members = {u"pacchettoId"_s, u"imageBmp"_s, u"imageName"_s,
                         &TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Pacchetto};
            return true;
        case Sec::pd_i_Topologia:  // a beach's background; sectors share "Id" but carry no picture
            a_members = {u"Id"_s, u"sfondoBitmap"_s, u"ImmagineDiSfondoPercorsoENome"_s,
                         &TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Spiaggia};
            return true;
        case Sec::pd_i_Stagioni:
            a_members = {u"stagioneId"_s, u"stagioneImageBmp"_s, u"stagioneImageName"_s,
                         &TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Stagione};
            return true;
        case Sec::pd_i_Convenzioni:
            a_members = {u"ConvenzioneId"_s, u"ConvenzioneImageBmp"_s, u"ConvenzioneImageName"_s,
                         &TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Convenzione};
            return true;
        default: return false;
    }
}

// The pictures a section carries inside its items become picture files named from the item's
// id; the item then names its file. An id that could leave the pictures folder fails the section.
bool ExpandImages(TJSONValue* a_value, const TImageMembers& a_members,
                  const std::function<bool(const QString&, const QByteArray&)>& a_stage, QString& a_errorText) {
    // The walk goes down through arrays and objects alike, so an item is found at whatever depth
    // it lies. A null value, a string or a number holds no item and counts as success.
    if (!a_value) return true;
    if (TJSONArray* array = a_value->AsArray()) {
        for (int i = 0; i < array->Count(); ++i)
            if (!ExpandImages(array->Items(i), a_members, a_stage, a_errorText)) return false;
        return true;
    }
    TJSONObject* jo = a_value->AsObject();
    if (!jo) return true;
    const QString base64 = TQBX_Json_ReaderBase::ReadString(jo, a_members.BitmapKey);
    const QString id = TQBX_Json_ReaderBase::ReadString(jo, a_members.IdKey);
    // A picture is taken out only when the item has both a non-empty bitmap and an id member; with
    // no id member the Base64 text stays in the JSON. An id member that is present but empty goes
    // on to the check below and fails the section, since no file name can be made from it.
    if (!base64.isEmpty() && jo->GetValue(a_members.IdKey)) {
        if (!IsSafeFileNamePart(id)) {
            a_errorText = Format(u"Identificativo non valido per il nome di un file: \"%s\"."_s, {id});
            return false;
        }
        const QString path = a_members.PathOf(id);
        const QByteArray bytes = TBitmapBase64Serializer::Base64StringToBytes(base64);
        // A missing path, Base64 text that decodes to nothing and a failed write all end the
        // section with the same message. The item is changed only after its picture has been
        // staged.
        if (path.isEmpty() || bytes.isEmpty() || !a_stage(path, bytes)) {
            a_errorText = Format(u"Impossibile salvare l'immagine di \"%s\"."_s, {id});
            return false;
        }
        (void)jo->RemovePair(a_members.BitmapKey);
        (void)jo->RemovePair(a_members.NameKey);
        // The file is named by a relative path, in the member that held the picture's name; the
        // Base64 member is already gone, so the section's JSON no longer carries the bytes.
        jo->AddPair(a_members.NameKey, TQBX_PathHelper::ToRelativePath(path));
    }
    // The item's own members are walked after its picture has been handled, with Count() read
    // again on each turn, so the pairs removed above do not shift the indexes. A sector nested in
    // a beach is reached here and passes through when it has no bitmap member.
    for (int i = 0; i < jo->Count(); ++i)
        if (!ExpandImages(jo->Pairs(i).JsonValue(), a_members, a_stage, a_errorText)) return false;
    return true;
}

// Whether the section's own reader accepts the text (a text that is JSON but not the section's
// model never reaches the live files).
bool SectionReads(Sec a_id, const QString& a_text, QString& a_errorText) {
    // What the reader builds is dropped at once; only whether it succeeded counts. A reader may
    // also throw, which StageSection catches. Sections with no case here are accepted.
    switch (a_id) {
        case Sec::pd_i_Azienda: return bool(TModelloAziendaSoggetto_JsonReader::ReadFromString(a_text));
        case Sec::pd_i_Topologia: return bool(TCalvexa_Topologia_JsonReader::LeggiTopologia(a_text));
        case Sec::pd_i_Stagioni: return bool(TCalvexa_Stagioni_JsonReader::Leggi(a_text));
        case Sec::pd_i_Risorse: return bool(TCalvexa_Risorse_JsonReader::Leggi(a_text));
        // The one reader here that explains its refusal: its text is passed on, with a fixed text
        // when it gives none. For the other sections a_errorText stays empty and StageSection puts
        // in its general message.
        case Sec::pd_i_Pacchetti: {
            QString error;
            if (TCalvexa_Pacchetti_JsonReader::CreaDaStringa(a_text, error)) return true;
            a_errorText = error.isEmpty() ? u"[Salva Pacchetti] JSON parse fallito."_s : error;
            return false;
        }
        case Sec::pd_i_Convenzioni: return bool(TCalvexa_Convenzioni_JsonReader::Leggi(a_text));
        case Sec::pd_i_Listino: return bool(TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(a_text));
        case Sec::pd_i_Utenti: return bool(TUtenti_JSONReader().String_to_Obj(a_text));  // staged for a restore only
        default: return true;
    }
}
}  // namespace

// The steps from 0 to 24 have consecutive text ids starting at 1866: step 3 gives 1869 and step 24
// gives 1890. The next id, 1891, is the text for a value out of range. A new step needs both the
// bound and the block of ids extended, because 1891 is taken.
QString TProjectLocalCacheImportStepDisplayTextHelper::ToDisplayText(TImportaProgetto_PassoEnum a_value) {
    const int v = int(a_value);
    if (v < 0 || v > 24) return TTraduci::Id(1891);
    return TTraduci::Id(1866 + v);
}

// Decides whether an id can be one component of a file name. Two dots in a row are refused
// wherever they stand, so "a..b" fails as ".." does, while "a.b" passes. Separators, the colon and
// control characters are refused because they could name another folder or drive or make an
// invalid name.
bool IsSafeFileNamePart(const QString& a_text) {
    if (a_text.isEmpty() || a_text == u"."_s || a_text.contains(u".."_s)) return false;
    for (QChar c : a_text) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    }
    return true;
}

// --- reading ---

QString TProgetto_CacheLocale_Leggi::SectionFilePathAndName(Sec a_id) {
    // A section without a file of its own gives an empty path, which StageSection reports as an
    // error for the sections that it does not skip beforehand.
    switch (a_id) {
        case Sec::pd_i_Azienda: return TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false);
        case Sec::pd_i_Topologia: return TCalvexaPathHelper::GetFilePathAndName_Topologia();
        case Sec::pd_i_Stagioni: return TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false);
        case Sec::pd_i_Risorse: return TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false);
        case Sec::pd_i_Pacchetti: return TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false);
        case Sec::pd_i_Convenzioni: return TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false);
        case Sec::pd_i_Listino: return TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(false);
        case Sec::pd_i_Utenti: return TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false);
        default: return {};
    }
}

// A failure that throws gives an empty text, so a caller cannot tell a file that could not be read
// from one that is empty.
QString TProgetto_CacheLocale_Leggi::Leggi(Sec a_id) const {
    try {
        return TIJSONFileReaderWriter().LoadJSONFromFile(SectionFilePathAndName(a_id));
    } catch (...) {
        return {};
    }
}

// Gives the text with U+FEFF in front when the file starts with a UTF-8 or UTF-16 byte-order mark.
// StageSection, when it writes a text as backed up, turns that character into the bytes EF BB BF
// through toUtf8(), so a file that had a mark gets one again.
QString TProgetto_CacheLocale_Leggi::LeggiComeNelFile(Sec a_id) const {
    const QString text = Leggi(a_id);
    if (text.isEmpty()) return text;
    QFile f(SectionFilePathAndName(a_id));
    // A second open that fails gives an empty text rather than one whose mark is unknown.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = f.read(3);
    const bool mark = head.startsWith("\xEF\xBB\xBF") || head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF");
    return mark ? QChar(0xFEFF) + text : text;
}

namespace {
// Shared by the readers that take a model. CaricaBitmap() runs on the model before the writer sees
// it, which is why they take a pointer to a model that can change, unlike LeggiListino. A null
// model and an exception from either step both give an empty text.
template <typename TModel, typename TWrite>
QString WriteLoaded(TModel* a_model, TWrite a_write) {
    if (!a_model) return {};
    try {
        a_model->CaricaBitmap();
        return a_write(a_model);
    } catch (...) {
        return {};
    }
}
}  // namespace

// This method and the five below write a model that the caller already holds in memory, where
// Leggi goes to the section's file. They differ only in the model and its writer; the error
// handling is that of WriteLoaded.
QString TProgetto_CacheLocale_Leggi::LeggiAzienda(TAziendeSoggetto* a_model) const {
    return WriteLoaded(a_model, [](const TAziendeSoggetto* m) { return TModelloAziendaSoggetto_JsonWriter::WriteToString(m); });
}
QString TProgetto_CacheLocale_Leggi::LeggiTopologia(TTopologia* a_model) const {
    return WriteLoaded(a_model, [](const TTopologia* m) { return TCalvexa_Topologia_JsonWriter::ScriviTopologia(m); });
}
QString TProgetto_CacheLocale_Leggi::LeggiStagioni(TStagioni* a_model) const {
    return WriteLoaded(a_model, [](const TStagioni* m) { return TCalvexa_Stagioni_JsonWriter::Scrivi(m); });
}
QString TProgetto_CacheLocale_Leggi::LeggiRisorse(TRisorse* a_model) const {
    return WriteLoaded(a_model, [](const TRisorse* m) { return TCalvexa_Risorse_JsonWriter::Scrivi(m); });
}
QString TProgetto_CacheLocale_Leggi::LeggiPacchetti(TElencoDi_Pacchetto* a_model) const {
    return WriteLoaded(a_model, [](const TElencoDi_Pacchetto* m) { return TCalvexa_Pacchetti_JsonWriter::Scrivi(m); });
}
QString TProgetto_CacheLocale_Leggi::LeggiConvenzioni(TConvenzioni* a_model) const {
    return WriteLoaded(a_model, [](const TConvenzioni* m) { return TCalvexa_Convenzioni_JsonWriter::Scrivi(m); });
}
// The writer fills text and tells by its return whether it succeeded; on false, whatever it had
// put in text is dropped, so a partial price list is not handed out.
QString TProgetto_CacheLocale_Leggi::LeggiListino(const TListino_Completo* a_model) const {
    if (!a_model) return {};
    try {
        QString text;
        return TListinoCompleto_JSONWriter::GetInstance()->ToJSON(a_model, text) ? text : QString();
    } catch (...) {
        return {};
    }
}

// --- the journal of a swap ---
//
// A swap moves, for each live file, the live file to its earlier copy (".previous/<n>") and the
// staged file to the live name; each move is a rename, so a stop of the program leaves each file
// in one of three places, which the digests in the journal tell apart:
//   not started: the live file holds the earlier bytes, the staged file the new ones;
//   half done:   no live file, the staged file and the earlier copy are there;
//   done:        the live file holds the new bytes, its earlier copy is there (or, once the swap
//                is being concluded, already dropped).
// Finishing moves every file forward, undoing moves it back along the same road (the new bytes
// go back to the staged name), so both directions can start from any mix of these states.

namespace TProjectLocalCache_Unit_swap {

using Operazione = TProgetto_CacheLocale_Operazione;
using Esito = TProgetto_CacheLocale_Recupero::TEsito;

// These names are looked for inside each staging folder at the next start. Changing one makes
// folders left by an earlier run unrecognisable: an interrupted swap would then be taken for one
// without a journal.
const QString kGiornale = u"journal.json"_s;
const QString kBlocco = u"journal.lock"_s;
// Holds the earlier copies of the live files under plain numbers. The journal is the only record
// of which number belongs to which file, so copies found here without it cannot be put back.
const QString kPrecedenti = u".previous"_s;
// What a start that finished or undid the swap told, kept until the operator has been told.
const QString kAvviso = u"notice.json"_s;
// Checked before the note is read, so an oversized file is treated as unreadable instead of being
// loaded.
constexpr qint64 kMaxByteAvviso = 1024 * 1024;
// Written in both the journal and the note, and both readers accept exactly this number. Raising
// it makes a swap interrupted by a program with the previous number impossible to resume: its
// journal is reported as unreadable and the files are left as they are.
constexpr int32_t kVersione = 1;
// More files than the program ever stages at once (eight sections and their pictures).
constexpr int kMaxVoci = 100000;
constexpr qint64 kMaxByteGiornale = 64 * 1024 * 1024;
constexpr qsizetype kMaxOrigine = 4096;

// "" when the file is missing or cannot be read.
QByteArray Sha256DelFile(const QString& a_path) {
    // The digest is 64 lower-case hexadecimal characters, the same form that StageFile computes
    // from memory and the journal stores, so digests are compared as plain bytes. The empty result
    // of a failure cannot equal a recorded digest.
    if (!QFileInfo(a_path).isFile()) return {};
    QFile f(a_path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return h.result().toHex();
}

bool Esiste(const QString& a_path) { return QFileInfo::exists(a_path); }

// Runs the hook set through AfterSwapStep, if there is one, after a step of the swap has reached
// the disk. An exception from it leaves the swap at that point, which is one of the states that
// recovery knows.
void Passo() {
    if (const auto& f = TProgetto_CacheLocale_Scrivi::AfterSwapStep()) f();
}

// One rename of a swap, its folder made first.
bool Sposta(const QString& a_da, const QString& a_a, bool a_alPosto) {
    // The target's folder is made first because a rename does not create it. This matters for the
    // numbered copies, for a live file in a folder not yet there and for new bytes going back to
    // their staged name.
    if (!QDir().mkpath(QFileInfo(a_a).absolutePath())) return false;
    // Only the move of a staged file to its live name goes through the replaceable PutInPlace; the
    // other moves use QFile::rename directly. QFile::rename refuses a target that exists, so
    // callers must free the target name beforehand.
    if (!(a_alPosto ? TProgetto_CacheLocale_Scrivi::PutInPlace()(a_da, a_a) : QFile::rename(a_da, a_a))) return false;
    Passo();
    return true;
}

// One live file of the swap. Staged and Backup together tell the kind of change: both set for a
// replacement, Staged alone for a new file, Backup alone for a file that goes. Both empty would
// mean nothing to do; SwapIn does not add such an entry and Leggi refuses it.
struct TVoce {
    QString Live;    // absolute
    QString Staged;  // absolute; "" when the live file goes
    QString Backup;  // absolute; "" when there was no live file
    // Digests of the bytes behind Staged and Backup, each empty exactly when its path is empty.
    // Stato relies on them to tell the new bytes from the earlier ones under the same live name.
    QByteArray ShaNuovo;
    QByteArray ShaPrecedente;
};

// FattaSenzaCopia is a finished file whose earlier copy is already gone: it is fine when going
// forward and makes going back impossible. Conflitto is a mix that the swap's own moves do not
// explain or cannot continue from.
enum class TStato { NonIniziata, AMeta, Fatta, FattaSenzaCopia, Conflitto };

// A swap in memory, either built by SwapIn or read back from its journal. It keeps no progress of
// its own: Avanti and Indietro ask the disk through Stato, so the journal need not be rewritten
// after each move.
struct TScambio {
    QString Cartella;  // the staging folder
    QString Stagione;  // the season folder
    // Stored in the journal as its number, so the values of the enumeration are part of the file's
    // format and must not be renumbered.
    Operazione Tipo = Operazione::op_ImportazioneDalServer;
    QString Origine;
    // Set and written to the journal when the swap begins to undo itself. A recovery that finds it
    // true tries to go back first.
    bool Annulla = false;
    // Avanti walks these from the first to the last and Indietro from the last to the first, so an
    // undo retraces the moves in reverse.
    std::vector<TVoce> Voci;

    QString Giornale() const { return QDir(Cartella).filePath(kGiornale); }

    // Where a file stands for the direction a_avanti, Conflitto when that direction cannot move
    // it: each direction needs whole only the copies it moves (forward the new bytes, back the
    // earlier ones), so one changed byte in a copy of the other direction does not stop it.
    static TStato Stato(const TVoce& a_v, bool a_avanti) {
        // The state is read from the disk alone. A replacement starts with live and staged present
        // and no backup (NonIniziata); after the first rename live is gone and backup is there
        // (AMeta); after the second, staged is gone and live has the new digest (Fatta). Once the
        // backup is dropped, the same file reads as FattaSenzaCopia.
        const bool live = Esiste(a_v.Live);
        const bool staged = !a_v.Staged.isEmpty() && Esiste(a_v.Staged);
        const bool backup = !a_v.Backup.isEmpty() && Esiste(a_v.Backup);
        const auto liveE = [&](const QByteArray& a_sha) { return live && Sha256DelFile(a_v.Live) == a_sha; };
        const bool stagedIntegro = staged && Sha256DelFile(a_v.Staged) == a_v.ShaNuovo;
        const bool backupIntegro = backup && Sha256DelFile(a_v.Backup) == a_v.ShaPrecedente;
        TStato st = TStato::Conflitto;
        if (!a_v.Staged.isEmpty()) {
            if (staged) {  // the new bytes are not in place yet
                // A new file had no live file when the swap was prepared. If one is there while
                // the staged copy still waits, something else made it, and moving on would lose
                // it. In a replacement, the live file must still have the recorded earlier digest
                // for the same reason.
                if (a_v.Backup.isEmpty())
                    st = live ? TStato::Conflitto : TStato::NonIniziata;
                else if (live && !backup && liveE(a_v.ShaPrecedente))
                    st = TStato::NonIniziata;
                else if (!live && backup)
                    st = TStato::AMeta;
            } else if (liveE(a_v.ShaNuovo)) {
                // The new bytes are in place. A missing backup is normal for an entry that never
                // had one, which counts as fully done and can still be undone; for the others it
                // means that the copy has been dropped.
                st = backup || a_v.Backup.isEmpty() ? TStato::Fatta : TStato::FattaSenzaCopia;
            } else if (!a_avanti && live && (a_v.Backup.isEmpty() || backupIntegro)) {
                st = TStato::Fatta;  // the new bytes changed in place: the earlier ones come back
            }
        } else if (live) {  // the live file goes: its earlier copy is all there is to move
            // For a file that goes, a live file means not started, provided that it still has the
            // earlier digest and no copy exists yet. Both present at once is a conflict, because a
            // rename leaves only one of them.
            st = !backup && liveE(a_v.ShaPrecedente) ? TStato::NonIniziata : TStato::Conflitto;
        } else {
            st = backup ? TStato::Fatta : TStato::FattaSenzaCopia;
        }
        // Only the copies that the chosen direction would still move are checked for damage. With
        // a damaged staged file and the swap not started, going forward is a conflict, while going
        // back returns NonIniziata because there is nothing to move.
        const bool muoveNuovo = st == TStato::NonIniziata || st == TStato::AMeta;
        const bool muovePrecedente = st == TStato::AMeta || st == TStato::Fatta;
        if (a_avanti && muoveNuovo && staged && !stagedIntegro) return TStato::Conflitto;
        if (!a_avanti && muovePrecedente && backup && !backupIntegro) return TStato::Conflitto;
        return st;
    }

    // The first file whose state does not allow that direction, or "".
    QString Ostacolo(bool a_avanti) const {
        // Looks at every entry without moving anything, so that recovery does not begin a
        // direction that some file already rules out. A file can still fail later, when its rename
        // is refused.
        for (const TVoce& v : Voci) {
            const TStato st = Stato(v, a_avanti);
            if (st == TStato::Conflitto || (!a_avanti && st == TStato::FattaSenzaCopia)) return v.Live;
        }
        return {};
    }

    // Every file to its new bytes; false with the file that could not be moved.
    bool Avanti(QString& a_fallito) const {
        // Each state is read again just before its file is moved, so calling this after an
        // interrupted run continues where that one stopped. It stops at the first failure with the
        // earlier files already replaced; the caller has to undo them or leave the journal for the
        // next start.
        for (const TVoce& v : Voci) {
            bool ok = true;
            switch (Stato(v, true)) {
                // The live file goes to its backup first, which frees the name for the staged
                // file. If the second rename fails, the entry is left in the state AMeta, which
                // both directions can move on from.
                case TStato::NonIniziata:
                    if (!v.Backup.isEmpty()) ok = Sposta(v.Live, v.Backup, false);
                    if (ok && !v.Staged.isEmpty()) ok = Sposta(v.Staged, v.Live, true);
                    break;
                case TStato::AMeta: ok = Sposta(v.Staged, v.Live, true); break;
                case TStato::Fatta:
                case TStato::FattaSenzaCopia: break;
                case TStato::Conflitto: ok = false; break;
            }
            if (!ok) {
                a_fallito = v.Live;
                return false;
            }
        }
        return true;
    }

    // Every file back to its earlier bytes, the last first; the files that could not be put back
    // are named, the others are put back all the same.
    bool Indietro(QStringList& a_nonRimessi) const {
        // a_nonRimessi must come in empty, since the result is true only if it is still empty at
        // the end.
        for (auto it = Voci.rbegin(); it != Voci.rend(); ++it) {
            const TVoce& v = *it;
            bool ok = true;
            switch (Stato(v, false)) {
                // The new bytes go back to the staged name before the earlier ones return, so the
                // live name is free and the new bytes are not lost. A stop between the two renames
                // leaves AMeta, from which either direction can still run. For a file that had no
                // earlier copy, the first rename alone restores the state before the swap.
                case TStato::Fatta:
                    if (!v.Staged.isEmpty()) ok = Sposta(v.Live, v.Staged, false);
                    if (ok && !v.Backup.isEmpty()) ok = Sposta(v.Backup, v.Live, false);
                    break;
                case TStato::AMeta: ok = Sposta(v.Backup, v.Live, false); break;
                case TStato::NonIniziata: break;
                // With the earlier copy gone there is nothing to put back, so the file is named as
                // not restored and left untouched.
                case TStato::FattaSenzaCopia:
                case TStato::Conflitto: ok = false; break;
            }
            if (!ok) a_nonRimessi << v.Live;
        }
        return a_nonRimessi.isEmpty();
    }

    // Once every file is where the swap leaves it: the earlier copies go (after a finish), then
    // the journal, then the folder. With a_avviso (a start's recovery), what is to be told is
    // written first and stays alone in the folder until it has been told: true when it was kept.
    bool Concludi(bool a_dopoAvanti, TBloccoSuFile* a_blocco, const TProgetto_CacheLocale_Recupero* a_avviso = nullptr) const {
        // The earlier copies must go while the journal is still there: copies without a journal
        // read as a lost swap. A stop during this loop leaves some entries as FattaSenzaCopia,
        // which a later start accepts as done when it goes forward again. After an undo there is
        // nothing to remove, since the copies have moved back to their live names.
        if (a_dopoAvanti)
            for (const TVoce& v : Voci)
                if (!v.Backup.isEmpty() && Esiste(v.Backup) && QFile::remove(v.Backup)) Passo();
        // Written before the journal is removed, so a stop in between still leaves either the
        // journal or the note to tell the story from.
        const bool avviso = a_avviso && ScriviAvviso(Cartella, *a_avviso);
        if (avviso) Passo();
        // Once the journal is gone the swap counts as concluded and a later start no longer moves
        // files.
        if (QFile::remove(Giornale())) Passo();
        // The lock file lies in the folder that is about to be emptied, so it is released before
        // the removal.
        if (a_blocco) a_blocco->Rilascia();
        // Without a note the whole folder goes. That includes the case where the note could not be
        // written: the result is then false and the caller's message exists only in memory.
        if (!avviso) {
            QDir(Cartella).removeRecursively();
            return false;
        }
        const QDir cartella(Cartella);
        // Hidden and system entries are listed too, because the names used here include one that
        // starts with a dot. A link to a folder is removed as a link, so the folder it points to
        // is not emptied.
        for (const QFileInfo& fi : cartella.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (fi.fileName() == kAvviso) continue;
            if (fi.isDir() && !fi.isSymLink())
                QDir(fi.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(fi.absoluteFilePath());
        }
        return true;
    }

    // The note of a recovery, as LeggiAvviso reads it back.
    static bool ScriviAvviso(const QString& a_cartella, const TProgetto_CacheLocale_Recupero& a_r) {
        TJSONObject jo;
        jo.AddPair(u"versione"_s, kVersione);
        // The message is stored as finished wording, so a later start can show it without the
        // journal, which is gone by then. LeggiAvviso accepts only the outcomes Completata and
        // Annullata; other values make it report an unreadable note.
        jo.AddPair(u"esito"_s, int32_t(a_r.Esito));
        jo.AddPair(u"messaggio"_s, a_r.Messaggio);
        QString motivo;
        return TQBX_JsonRWBase::WriteFile_Atomically(QDir(a_cartella).filePath(kAvviso), jo.ToJSONBytes(), motivo);
    }

    // The whole journal is written each time, also when only Annulla has changed. Leggi checks
    // member by member what is written here, so a change to one needs the same change in the other
    // and a new kVersione.
    [[nodiscard]] bool Scrivi(QString& a_motivo) const {
        auto jo = std::make_unique<TJSONObject>();
        jo->AddPair(u"versione"_s, kVersione);
        jo->AddPair(u"operazione"_s, int32_t(Tipo));
        jo->AddPair(u"origine"_s, Origine);
        jo->AddPair(u"annulla"_s, int32_t(Annulla ? 1 : 0));
        auto voci = std::make_unique<TJSONArray>();
        // Live files are written relative to the season folder and copies relative to the staging
        // folder. An empty string marks an absent copy, and Leggi then requires the matching
        // digest to be empty as well.
        const QDir stagione(Stagione), cartella(Cartella);
        for (const TVoce& v : Voci) {
            auto o = std::make_unique<TJSONObject>();
            o->AddPair(u"file"_s, stagione.relativeFilePath(v.Live));
            o->AddPair(u"copia"_s, v.Staged.isEmpty() ? QString() : cartella.relativeFilePath(v.Staged));
            o->AddPair(u"precedente"_s, v.Backup.isEmpty() ? QString() : cartella.relativeFilePath(v.Backup));
            o->AddPair(u"sha256_copia"_s, QString::fromLatin1(v.ShaNuovo));
            o->AddPair(u"sha256_precedente"_s, QString::fromLatin1(v.ShaPrecedente));
            voci->Add(std::move(o));
        }
        jo->AddPair(u"voci"_s, std::move(voci));
        return TQBX_JsonRWBase::WriteFile_Atomically(Giornale(), jo->ToJSONBytes(), a_motivo);
    }

    // A path the journal names, relative to a_base: it must stay inside it.
    static bool Dentro(const QString& a_base, const QString& a_relativo, QString& a_assoluto) {
        // Cleans the path before judging it. With the base "/c/staging_1", the path "a/../b"
        // becomes "/c/staging_1/b" and is accepted, while "a/../../b" cleans to "../b" and is
        // refused. The slash added to the base in the last test keeps "/c/staging_10/b" from
        // passing as inside "/c/staging_1". Backslashes are refused because Windows reads them as
        // separators.
        if (a_relativo.isEmpty() || QDir::isAbsolutePath(a_relativo) || a_relativo.contains(u'\\')) return false;
        const QString pulito = QDir::cleanPath(a_relativo);
        if (pulito == u"."_s || pulito == u".."_s || pulito.startsWith(u"../"_s)) return false;
        a_assoluto = QDir::cleanPath(QDir(a_base).filePath(pulito));
        return a_assoluto.startsWith(QDir::cleanPath(a_base) + u'/');
    }

    // a_serve tells whether the entry has the file that this digest belongs to. If it has, the
    // text must be exactly the 64 lower-case hexadecimal characters that toHex() writes; if not,
    // it must be an empty string and a_sha stays untouched.
    static bool Sha(const TJSONObject* a_o, const QString& a_nome, bool a_serve, QByteArray& a_sha) {
        const TJSONValue* v = a_o->GetValue(a_nome);
        if (!v || !v->IsString()) return false;
        const QString t = v->Value();
        if (!a_serve) return t.isEmpty();
        if (t.size() != 64) return false;
        for (QChar c : t)
            if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
        a_sha = t.toLatin1();
        return true;
    }

    // A missing member and one that is not a string are both refused, while an empty string is
    // accepted: for a copy's path it means that there is no such copy.
    static bool Testo(const TJSONObject* a_o, const QString& a_nome, QString& a_testo) {
        const TJSONValue* v = a_o->GetValue(a_nome);
        if (!v || !v->IsString()) return false;
        a_testo = v->Value();
        return true;
    }

    // The bounds are inclusive, so passing kVersione as both accepts that single value. a_valore
    // may have been changed even when the result is false.
    static bool Intero(const TJSONObject* a_o, const QString& a_nome, int32_t a_min, int32_t a_max, int32_t& a_valore) {
        const TJSONValue* v = a_o->GetValue(a_nome);
        return v && v->AsNumber() && v->AsNumber()->TryAsInt(a_valore) && a_valore >= a_min && a_valore <= a_max;
    }

    // The journal of a_cartella as it was written; false with the reason for one the program
    // did not write (damaged, of another version, or naming files outside its folders).
    static bool Leggi(const QString& a_cartella, const QString& a_stagione, TScambio& a_s, QString& a_motivo) {
        // The two folders come from the caller and not from the journal, so a journal can only
        // name files relative to where it was found. They are set before anything can fail,
        // because the caller's error message uses Giornale().
        a_s = TScambio();
        a_s.Cartella = a_cartella;
        a_s.Stagione = a_stagione;
        QFile f(a_s.Giornale());
        if (!f.open(QIODevice::ReadOnly)) {
            a_motivo = f.errorString();
            return false;
        }
        if (f.size() > kMaxByteGiornale) {
            a_motivo = u"il file è più grande di quanto il programma ne scriva"_s;
            return false;
        }
        const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(f.readAll());
        if (!jo) {
            a_motivo = u"il testo non è JSON valido"_s;
            return false;
        }
        int32_t versione = 0, tipo = 0, annulla = 0;
        if (!Intero(jo.get(), u"versione"_s, kVersione, kVersione, versione)) {
            a_motivo = u"la versione del file non è quella che il programma scrive"_s;
            return false;
        }
        const TJSONArray* voci = jo->GetArray(u"voci"_s);
        // The two integers are bounded before being used, which keeps the cast to Operazione below
        // within the values written by Scrivi. An empty list is refused as well, since SwapIn does
        // not write a journal without entries.
        if (!Intero(jo.get(), u"operazione"_s, 0, 1, tipo) || !Intero(jo.get(), u"annulla"_s, 0, 1, annulla) ||
            !Testo(jo.get(), u"origine"_s, a_s.Origine) || a_s.Origine.size() > kMaxOrigine || !voci ||
            voci->Count() < 1 || voci->Count() > kMaxVoci) {
            a_motivo = u"il contenuto non è nella forma che il programma scrive"_s;
            return false;
        }
        a_s.Tipo = Operazione(tipo);
        a_s.Annulla = annulla == 1;
        // Live paths already seen. Two entries for the same file would each expect it in a
        // different state, so a repeated one makes the whole journal invalid.
        QSet<QString> visti;
        const QString giornale = a_s.Giornale(), blocco = QDir(a_cartella).filePath(kBlocco);
        const QString avviso = QDir(a_cartella).filePath(kAvviso);
        const QString precedenti = QDir(a_cartella).filePath(kPrecedenti) + u'/';
        for (int i = 0; i < voci->Count(); ++i) {
            const TJSONObject* o = voci->Items(i)->AsObject();
            TVoce v;
            QString file, copia, precedente;
            bool ok = o && Testo(o, u"file"_s, file) && Testo(o, u"copia"_s, copia) && Testo(o, u"precedente"_s, precedente) &&
                      Dentro(a_stagione, file, v.Live) && !(copia.isEmpty() && precedente.isEmpty());
            // The staged copy may not lie among the earlier copies, nor be the journal, the lock
            // or the note: moving one of those into the season folder would break the recovery
            // that is reading it. The earlier copy, in turn, must lie under ".previous".
            ok = ok && (copia.isEmpty() || (Dentro(a_cartella, copia, v.Staged) && !v.Staged.startsWith(precedenti) &&
                                            v.Staged != giornale && v.Staged != blocco && v.Staged != avviso));
            ok = ok && (precedente.isEmpty() || (Dentro(a_cartella, precedente, v.Backup) && v.Backup.startsWith(precedenti)));
            ok = ok && Sha(o, u"sha256_copia"_s, !copia.isEmpty(), v.ShaNuovo) &&
                 Sha(o, u"sha256_precedente"_s, !precedente.isEmpty(), v.ShaPrecedente) && !visti.contains(v.Live);
            if (!ok) {
                // Entries are counted from 1 in the message. Those already read stay in a_s.Voci,
                // so the caller must not use them after a false result.
                a_motivo = Format(u"la voce %d non è nella forma che il programma scrive"_s, {i + 1});
                return false;
            }
            visti.insert(v.Live);
            a_s.Voci.push_back(std::move(v));
        }
        return true;
    }
};

// What the operator is told of a swap found half done.
QString Testo(const TScambio& a_s, Esito a_esito, const QString& a_dettaglio) {
    // a_dettaglio is inserted differently for each outcome. For Annullata it is a whole sentence
    // with its leading space, or empty; for NonRiuscita it is a clause placed after a colon, with
    // no full stop of its own. Completata ignores it.
    if (a_s.Tipo == Operazione::op_ImportazioneDalServer) {
        const QString t = u"L'importazione del progetto dal server si era interrotta prima di terminare: il programma si è "
                          u"chiuso mentre ne sostituiva i file."_s;
        switch (a_esito) {
            case Esito::Completata:
                return t + u" L'importazione è stata portata a termine: i file del progetto sono ora tutti quelli ricevuti "
                           u"dal server."_s;
            case Esito::Annullata:
                return t + a_dettaglio +
                       u" L'importazione è stata annullata: i file del progetto sono di nuovo tutti quelli di prima "
                       u"dell'importazione."_s;
            case Esito::NonRiuscita:
                return t + Format(u" Non è stato possibile né portarla a termine né annullarla: %s. I file del progetto sono "
                                  u"stati lasciati come sono, in parte nuovi e in parte di prima; le copie dei file sono nella "
                                  u"cartella \"%s\". Non lavorare sul progetto prima di averlo ripristinato da una copia di "
                                  u"sicurezza."_s,
                                  {a_dettaglio, a_s.Cartella});
        }
    }
    const QString t = (a_s.Origine.isEmpty()
                           ? u"Il ripristino di una copia di sicurezza del progetto"_s
                           : Format(u"Il ripristino della copia di sicurezza del progetto \"%s\""_s, {a_s.Origine})) +
                      u" si era interrotto prima di terminare: il programma si è chiuso mentre ne sostituiva i file."_s;
    switch (a_esito) {
        case Esito::Completata:
            return t + u" Il ripristino è stato portato a termine: i file del progetto sono ora tutti quelli della copia di "
                       u"sicurezza."_s;
        case Esito::Annullata:
            return t + a_dettaglio +
                   u" Il ripristino è stato annullato: i file del progetto sono di nuovo tutti quelli di prima del "
                   u"ripristino."_s;
        // Leaves the switch for the text below it, which needs the detail and the staging folder.
        case Esito::NonRiuscita: break;
    }
    return t + Format(u" Non è stato possibile né portarlo a termine né annullarlo: %s. I file del progetto sono stati lasciati "
                      u"come sono, in parte nuovi e in parte di prima; le copie dei file sono nella cartella \"%s\". Non "
                      u"lavorare sul progetto prima di averlo ripristinato da una copia di sicurezza."_s,
                      {a_dettaglio, a_s.Cartella});
}

// Whether earlier copies of live files lie in the staging folder.
bool CopiePrecedenti(const QString& a_cartella) {
    // Stops at the first file found at whatever depth. A ".previous" folder left empty, as after a
    // complete undo, does not count as holding copies.
    QDirIterator it(QDir(a_cartella).filePath(kPrecedenti), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    return it.hasNext();
}

const QString kNonLavorare = u"Non lavorare sul progetto prima di averlo ripristinato da una copia di sicurezza."_s;

// The note a start left after it finished or undid a swap; false when there is none.
bool LeggiAvviso(const QString& a_cartella, TProgetto_CacheLocale_Recupero& a_r) {
    const QString file = QDir(a_cartella).filePath(kAvviso);
    if (!QFileInfo(file).isFile()) return false;
    // The result starts as a failure that already names the note's file, so an unreadable note is
    // also reported and can be marked as told afterwards through SegnaComeDetto.
    a_r = {Esito::NonRiuscita, QString(), file};
    QFile f(file);
    std::unique_ptr<TJSONObject> jo;
    if (f.size() <= kMaxByteAvviso && f.open(QIODevice::ReadOnly)) jo = TJSONObject::ParseJSONObject(f.readAll());
    const TJSONValue* versione = jo ? jo->GetValue(u"versione"_s) : nullptr;
    const TJSONValue* esito = jo ? jo->GetValue(u"esito"_s) : nullptr;
    const TJSONValue* messaggio = jo ? jo->GetValue(u"messaggio"_s) : nullptr;
    int32_t v = 0, e = -1;
    // The note counts only if the version matches, the outcome is one that a concluded recovery
    // writes and the message is not blank. The null checks come first in the chain, so a missing
    // member ends it before it is used.
    if (versione && versione->AsNumber() && versione->AsNumber()->TryAsInt(v) && v == kVersione && esito &&
        esito->AsNumber() && esito->AsNumber()->TryAsInt(e) && (e == int32_t(Esito::Completata) || e == int32_t(Esito::Annullata)) &&
        messaggio && messaggio->IsString() && !messaggio->Value().trimmed().isEmpty()) {
        a_r.Esito = Esito(e);
        a_r.Messaggio = messaggio->Value();
        return true;
    }
    // A note that cannot be read still means that an earlier start changed the project's files, so
    // the operator is told to check the data and the result is true.
    a_r.Messaggio = Format(u"Un ripristino o un'importazione del progetto rimasti a metà sono stati portati a termine o "
                           u"annullati da un avvio precedente, che si è chiuso prima di dirlo; il file \"%s\" che ne diceva "
                           u"l'esito non può essere letto. Controllare i dati del progetto."_s,
                           {file});
    return true;
}

// The swap of one staging folder; false when there was nothing to tell.
bool Recupera(const QString& a_cartella, const QString& a_stagione, TProgetto_CacheLocale_Recupero& a_esito) {
    const QString giornale = QDir(a_cartella).filePath(kGiornale);
    // A program still at work on this swap holds its lock; the lock of one that stopped went with it.
    TBloccoSuFile_Esito esitoBlocco = TBloccoSuFile_Esito::Errore;
    TBloccoSuFile_Titolare titolare;
    QString motivoBlocco;
    std::unique_ptr<TBloccoSuFile> blocco =
        TBloccoSuFile::Prendi(QDir(a_cartella).filePath(kBlocco), 0, esitoBlocco, titolare, motivoBlocco);
    if (!blocco) {
        // Worked out before the kind of failure is known: a folder that holds a journal, earlier
        // copies or a note has something to report even though its lock cannot be taken.
        const bool daDire = Esiste(giornale) || CopiePrecedenti(a_cartella) || Esiste(QDir(a_cartella).filePath(kAvviso));
        // Held elsewhere means that the swap may still be running, so nothing in the folder is
        // touched. FileAvviso stays empty because there is no note to mark as told.
        if (esitoBlocco == TBloccoSuFile_Esito::Tenuto) {
            a_esito = {Esito::NonRiuscita,
                       Format(u"Un ripristino o un'importazione del progetto sono in corso nella cartella \"%s\" in un altro "
                              u"Calvexa%s, che ne tiene il file \"%s\": sono stati lasciati come sono. Due programmi non "
                              u"devono lavorare sulla stessa stagione: chiudere l'altro Calvexa, poi riavviare il programma."_s,
                              {a_cartella, titolare.Descrizione(), QDir(a_cartella).filePath(kBlocco)}),
                       QString()};
            return true;
        }
        if (!daDire) return false;  // nothing changed there, and nothing can be done there
        a_esito = {Esito::NonRiuscita,
                   Format(u"Un ripristino o un'importazione del progetto rimasti a metà nella cartella \"%s\" non possono "
                          u"essere ripresi: %s. I file del progetto sono stati lasciati come sono e potrebbero essere in "
                          u"parte nuovi e in parte di prima. "_s,
                          {a_cartella, motivoBlocco}) +
                       kNonLavorare,
                   QString()};
        return true;
    }
    if (!Esiste(giornale)) {
        // Told by a start that stopped before the operator heard it.
        if (LeggiAvviso(a_cartella, a_esito)) return true;
        // Stopped before the first live file changed, or after the swap was concluded. Earlier
        // copies without a journal mean that it was lost while live files were changing.
        if (CopiePrecedenti(a_cartella)) {
            a_esito = {Esito::NonRiuscita,
                       Format(u"Nella cartella \"%s\" è rimasto a metà un ripristino o un'importazione del progetto senza il "
                              u"suo file \"%s\": le copie dei file di prima sono nella cartella \"%s\", ma non si sa più a "
                              u"quali file appartengano. I file del progetto sono stati lasciati come sono e potrebbero essere "
                              u"in parte nuovi e in parte di prima. "_s,
                              {a_cartella, kGiornale, QDir(a_cartella).filePath(kPrecedenti)}) +
                           kNonLavorare,
                       QString()};
            return true;
        }
        // Nothing in this folder concerns the live files any more, so it is removed without a
        // word. The lock is released first because its file lies inside.
        blocco->Rilascia();
        QDir(a_cartella).removeRecursively();
        return false;
    }
    TScambio s;
    QString motivo;
    // With an unreadable journal no file is moved in either direction. The folder is kept, so the
    // copies remain at hand and the same message comes back at the next start.
    if (!TScambio::Leggi(a_cartella, a_stagione, s, motivo)) {
        a_esito.Esito = Esito::NonRiuscita;
        a_esito.Messaggio =
            Format(u"Il file \"%s\" di un ripristino o di un'importazione del progetto rimasti a metà non può essere letto: "
                   u"%s. I file del progetto sono stati lasciati come sono e potrebbero essere in parte nuovi e in parte di "
                   u"prima; le copie dei file sono nella cartella \"%s\". "_s,
                   {s.Giornale(), motivo, a_cartella}) +
            kNonLavorare;
        return true;
    }
    // Asks Ostacolo about all the files before Avanti moves the first, so a single damaged copy
    // found beforehand leaves the swap exactly as it was and the other direction can still be
    // tried.
    const auto avanti = [&](QString& a_motivo) {
        const QString ostacolo = s.Ostacolo(true);
        if (!ostacolo.isEmpty()) {
            a_motivo = Format(u"la copia nuova del file \"%s\" manca o non è quella preparata"_s, {ostacolo});
            return false;
        }
        QString fallito;
        if (s.Avanti(fallito)) return true;
        a_motivo = Format(u"il file \"%s\" non può essere sostituito"_s, {fallito});
        return false;
    };
    const auto indietro = [&](QString& a_motivo) {
        const QString ostacolo = s.Ostacolo(false);
        if (!ostacolo.isEmpty()) {
            a_motivo = Format(u"la copia precedente del file \"%s\" manca o non è quella salvata"_s, {ostacolo});
            return false;
        }
        // The change of direction is written before the first file goes back. The result of the
        // write is ignored because the states on disk allow either direction to resume: without
        // the mark, the next start tries forward first.
        if (!s.Annulla) {
            s.Annulla = true;
            QString ignora;
            (void)s.Scrivi(ignora);  // a stop while undoing goes on undoing
        }
        QStringList nonRimessi;
        if (s.Indietro(nonRimessi)) return true;
        a_motivo = Format(u"non è stato possibile rimettere al loro posto %s"_s, {u"\""_s + nonRimessi.join(u"\", \""_s) + u"\""_s});
        return false;
    };
    // motivoAvanti also records whether going forward was tried. If it failed, its reason stands
    // here and the last branch below does not repeat it. If the journal already said to undo, it
    // is empty, and going forward is tried once after the undo has failed.
    QString motivoAvanti, motivoIndietro;
    // What is told is written down before the journal goes, and stays until it has been told.
    const auto concludi = [&](bool a_avanti, Esito a_e, const QString& a_perche) {
        // a_esito is filled before Concludi because Concludi writes it into the note. The file's
        // name is added only if the note was kept, since SegnaComeDetto does nothing for an empty
        // one.
        a_esito = {a_e, Testo(s, a_e, a_perche), QString()};
        if (s.Concludi(a_avanti, blocco.get(), &a_esito)) a_esito.FileAvviso = QDir(a_cartella).filePath(kAvviso);
    };
    // The reason for undoing is given only if going forward was tried in this start. It begins
    // with a space because Testo joins it directly to the preceding sentence.
    const auto annullata = [&] {
        concludi(false, Esito::Annullata,
                 motivoAvanti.isEmpty() ? QString()
                                        : Format(u" Non era possibile completare la sostituzione dei file: %s."_s, {motivoAvanti}));
    };
    const auto completata = [&] { concludi(true, Esito::Completata, QString()); };
    // The way the swap was going: forward, unless it had begun to undo itself.
    if (!s.Annulla && avanti(motivoAvanti))
        completata();
    else if (indietro(motivoIndietro))
        annullata();
    else if (s.Annulla && motivoAvanti.isEmpty() && avanti(motivoAvanti))
        completata();
    else
        a_esito = {Esito::NonRiuscita,
                   Testo(s, Esito::NonRiuscita,
                         motivoAvanti.isEmpty() ? motivoIndietro : motivoAvanti + u"; "_s + motivoIndietro),
                   QString()};
    return true;
}

}  // namespace TProjectLocalCache_Unit_swap

namespace PLC_S = TProjectLocalCache_Unit_swap;

// --- one restore or import at a time ---

namespace TProjectLocalCache_Unit_turno {

// Lies in the cache folder, beside the staging folders, so it covers all of them at once, while
// "journal.lock" covers a single one.
const QString kTurno = u"sostituzione.lock"_s;
// Beside the lock: the holder's process and what it runs, for the refusal of another.
const QString kCosa = u"sostituzione.txt"_s;
// Limits how much of the note is read; a longer description is cut there, which affects only the
// wording of a refusal.
constexpr qint64 kMaxByteCosa = 4096;

// The folder that holds the cache info file; the staging folders are made in the same one.
QString Cartella() { return QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath(); }

// What the holder wrote it runs; "" when the note is not its own (a holder that has not written
// it yet, or one left by a program that stopped).
QString CosaDelTitolare(int64_t a_pid) {
    // The note's first line is the holder's process number and the rest is the description, for
    // example "pid=4711", a line break, then the text. It is believed only if the number equals
    // a_pid, so a note left by process 4700 is not attributed to 4711.
    QFile f(QDir(Cartella()).filePath(kCosa));
    if (a_pid <= 0 || !f.open(QIODevice::ReadOnly)) return {};
    const QString testo = QString::fromUtf8(f.read(kMaxByteCosa));
    const qsizetype a = testo.indexOf(u'\n');
    if (a < 0 || testo.left(a) != u"pid="_s + QString::number(a_pid)) return {};
    return testo.mid(a + 1).trimmed();
}

}  // namespace TProjectLocalCache_Unit_turno

namespace PLC_T = TProjectLocalCache_Unit_turno;

TProgetto_CacheLocale_Turno::TProgetto_CacheLocale_Turno(std::unique_ptr<TBloccoSuFile> a_blocco) : FBlocco(std::move(a_blocco)) {}

// The note is removed while the lock is still held. In the other order, a new holder could take
// the turn and write its own note, which this removal would then delete.
TProgetto_CacheLocale_Turno::~TProgetto_CacheLocale_Turno() {
    if (!FBlocco) return;
    QFile::remove(QDir(PLC_T::Cartella()).filePath(PLC_T::kCosa));
    FBlocco->Rilascia();
}

QString TProgetto_CacheLocale_Turno::FileDelTurno() { return QDir(PLC_T::Cartella()).filePath(PLC_T::kTurno); }

// The text goes into the middle of a sentence, before "è già in corso", so it starts in lower case
// and has no full stop. It is also what another program reads from the note.
QString TProgetto_CacheLocale_Turno::Descrizione(TProgetto_CacheLocale_Operazione a_operazione, const QString& a_origine) {
    if (a_operazione == TProgetto_CacheLocale_Operazione::op_Ripristino)
        return a_origine.isEmpty() ? u"un ripristino del progetto da una copia di sicurezza"_s
                                   : Format(u"il ripristino del progetto dalla copia di sicurezza \"%s\""_s, {a_origine});
    return u"l'importazione del progetto dal server"_s;
}

// Returns null with the reason in a_errorText when the turn is not granted. The turn lasts as long
// as the returned object, whose destructor gives it up.
std::unique_ptr<TProgetto_CacheLocale_Turno> TProgetto_CacheLocale_Turno::Prendi(const QString& a_cosa, QString& a_errorText) {
    a_errorText.clear();
    const QString cartella = PLC_T::Cartella();
    if (!QDir().mkpath(cartella)) {
        a_errorText = Format(u"Il progetto non è stato modificato: la cartella \"%s\" non può essere creata."_s, {cartella});
        return nullptr;
    }
    TBloccoSuFile_Esito esito = TBloccoSuFile_Esito::Errore;
    TBloccoSuFile_Titolare titolare;
    QString motivo;
    std::unique_ptr<TBloccoSuFile> blocco = TBloccoSuFile::Prendi(FileDelTurno(), 0, esito, titolare, motivo);
    if (!blocco) {
        // A lock that failed for another reason gives its own cause; only one that is held leads
        // to the message about an operation in progress.
        if (esito != TBloccoSuFile_Esito::Tenuto) {
            a_errorText = Format(u"Il progetto non è stato modificato: %s"_s, {motivo});
            return nullptr;
        }
        // The note may be absent or belong to an earlier process, and then a general description
        // is used. The holder can also be this very program, for instance when another writer has
        // the turn, so the process numbers are compared to choose the wording.
        QString cosa = PLC_T::CosaDelTitolare(titolare.Pid);
        if (cosa.isEmpty()) cosa = u"un ripristino o un'importazione del progetto"_s;
        const QString dove = titolare.Pid == TBloccoSuFile_Titolare::QuestoProcesso().Pid
                                 ? u"in questo programma"_s
                                 : u"in un altro Calvexa"_s + titolare.Descrizione();
        a_errorText = Format(u"Il progetto non è stato modificato: %s è già in corso %s. Riprovare quando sarà terminato."_s,
                             {cosa, dove});
        return nullptr;
    }
    // Only for the messages of a refused one: a note that cannot be written leaves the turn taken.
    QString nonScritta;
    (void)TQBX_JsonRWBase::WriteFile_Atomically(
        QDir(cartella).filePath(PLC_T::kCosa),
        (u"pid="_s + QString::number(TBloccoSuFile_Titolare::QuestoProcesso().Pid) + u'\n' + a_cosa).toUtf8(), nonScritta);
    return std::unique_ptr<TProgetto_CacheLocale_Turno>(new TProgetto_CacheLocale_Turno(std::move(blocco)));
}

// --- staging and swapping ---

TProgetto_CacheLocale_Scrivi::TProgetto_CacheLocale_Scrivi() = default;
// A writer that is dropped without a swap removes what it staged; a folder kept for the next start
// stays, as Discard decides.
TProgetto_CacheLocale_Scrivi::~TProgetto_CacheLocale_Scrivi() { Discard(); }

// Runs once per swap, on first need: later calls return at once because FStagingFolder is set. It
// is set only after the folder and its lock both exist, so a failure leaves the writer as if no
// folder had been asked for.
bool TProgetto_CacheLocale_Scrivi::EnsureStagingFolder(QString& a_errorText) {
    if (!FStagingFolder.isEmpty()) return true;
    // Before anything of the swap is made: a second restore or import goes no further.
    if (!PrendiTurno(a_errorText)) return false;
    const QString cacheFolder = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
    // The first character of the generated identifier is skipped and the next eight are kept. The
    // prefix "staging_" must stay as it is, because the searches at the next start look for
    // "staging_*".
    const QString folder = QDir(cacheFolder).filePath(u"staging_"_s + TQBX_GUIDHelper::NewGUID_AsString().mid(1, 8));
    if (!QDir().mkpath(folder)) {
        a_errorText = Format(u"Impossibile creare la cartella \"%s\"."_s, {folder});
        return false;
    }
    // Held for the writer's life: a start of another program leaves this folder alone.
    TBloccoSuFile_Esito esito = TBloccoSuFile_Esito::Errore;
    TBloccoSuFile_Titolare titolare;
    QString motivo;
    FBlocco = TBloccoSuFile::Prendi(QDir(folder).filePath(PLC_S::kBlocco), 0, esito, titolare, motivo);
    if (!FBlocco) {
        QDir(folder).removeRecursively();
        // The cause, if there is one, is added as a sentence of its own: "disco pieno" becomes "
        // Disco pieno." after the first message.
        a_errorText = Format(u"Impossibile creare la cartella \"%s\"."_s, {folder}) +
                      (motivo.isEmpty() ? QString() : u" "_s + motivo.left(1).toUpper() + motivo.mid(1) + u"."_s);
        return false;
    }
    FStagingFolder = folder;
    return true;
}

// With FTurnoDato set, the turn is already covered and this writer takes none. A turn of its own
// is held in FTurnoProprio until SwapIn or Discard ends it. Calling again while one is held
// succeeds without taking another.
bool TProgetto_CacheLocale_Scrivi::PrendiTurno(QString& a_errorText) {
    if (FTurnoDato || FTurnoProprio) return true;
    FTurnoProprio = TProgetto_CacheLocale_Turno::Prendi(TProgetto_CacheLocale_Turno::Descrizione(FOperazione, FOrigine), a_errorText);
    return FTurnoProprio != nullptr;
}

// Checks a section and stages its files without touching the live ones. The order matters: skipped
// sections first, then the blank text, the JSON syntax and the section's own reader, and only then
// the staging folder, so a refused text does not create one.
bool TProgetto_CacheLocale_Scrivi::StageSection(Sec a_id, const QString& a_text, QString& a_errorText) {
    a_errorText.clear();
    // The device keeps its own operators, unless the texts are this device's own (a restore).
    const bool utentiPropri = a_id == Sec::pd_i_Utenti && FIncludeUsers;
    // These sections have no file to write here. Returning true lets an import that contains them
    // go on without counting an error.
    if (!utentiPropri) switch (a_id) {
        case Sec::pd_i_Utenti:
        case Sec::pd_i_Cfg:
        case Sec::pd_i_Collaboratori:
        case Sec::pd_i_NumeriUtili:
        case Sec::pd_i_Articoli:
        case Sec::pd_i_Menu:
        case Sec::pd_i_Altro1:
        case Sec::pd_i_Altro2:
        case Sec::pd_i_Altro3: return true;
        default: break;
    }
    const QString live = TProgetto_CacheLocale_Leggi::SectionFilePathAndName(a_id);
    if (live.isEmpty()) {
        a_errorText = u"Error Message"_s;
        return false;
    }
    // A blank price list is a valid state: its entry has no staged file, which SwapIn reads as
    // "the live file goes". For the other sections a blank text is an error, so an empty answer
    // does not wipe a file.
    if (a_text.trimmed().isEmpty()) {
        if (a_id == Sec::pd_i_Listino) {
            FStaged.push_back({live, QString(), QByteArray()});
            return true;
        }
        a_errorText = a_id == Sec::pd_i_Pacchetti ? u"[Salva Pacchetti] La stringa JSON è vuota."_s
                                                  : u"La stringa JSON è vuota."_s;
        return false;
    }
    // The tree is kept because ExpandImages changes it further down. A bare string or number is
    // valid JSON but cannot be a section, so the root must be an object or an array.
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    if (!jv || !(jv->IsObject() || jv->IsArray())) {
        a_errorText = a_id == Sec::pd_i_Pacchetti ? u"[Salva Pacchetti] JSON parse fallito."_s : u"JSON parse fallito."_s;
        return false;
    }
    bool reads = false;
    try {
        reads = SectionReads(a_id, a_text, a_errorText);
    } catch (const std::exception& e) {
        // An exception from the reader becomes the error text, and reads stays false, so it is
        // handled like an ordinary refusal.
        a_errorText = QString::fromUtf8(e.what());
    }
    if (!reads) {
        if (a_errorText.isEmpty()) a_errorText = u"JSON parse fallito."_s;
        return false;
    }
    if (!EnsureStagingFolder(a_errorText)) return false;
    // The text is written as it came, with no picture taken out and no mark added: U+FEFF in front
    // becomes EF BB BF through toUtf8().
    if (FWriteAsBackedUp) {
        // The text carries the file's byte-order mark, if it had one, as its first character.
        if (!StageFile(live, a_text.toUtf8())) {
            a_errorText = Format(u"Impossibile scrivere il file \"%s\"."_s, {live});
            return false;
        }
        return true;
    }
    QString text = a_text;
    if (TImageMembers members; ImageMembersOf(a_id, members)) {
        // Remembers where this section's entries begin. If a later picture fails, the entries of
        // the earlier ones are dropped, so they cannot be swapped in without the section that
        // names them; their files stay in the staging folder until it is removed.
        const size_t before = FStaged.size();
        const bool expanded = ExpandImages(
            jv.get(), members, [this](const QString& a_path, const QByteArray& a_bytes) { return StageFile(a_path, a_bytes); },
            a_errorText);
        if (!expanded) {
            FStaged.resize(before);
            return false;
        }
        // Taken from the tree after the pictures have become file names. Using a_text here would
        // write the Base64 data back into the live file.
        text = jv->ToJSON();
    }
    // The live file gets a UTF-8 byte-order mark, which the received text does not need to carry.
    if (!StageFile(live, QByteArray("\xEF\xBB\xBF") + text.toUtf8())) {
        a_errorText = Format(u"Impossibile scrivere il file \"%s\"."_s, {live});
        return false;
    }
    return true;
}

bool TProgetto_CacheLocale_Scrivi::StageFile(const QString& a_livePath, const QByteArray& a_bytes) {
    QString error;
    // The reason is lost here, so callers report the file that could not be written. StageSection
    // calls EnsureStagingFolder itself beforehand to keep the more precise message.
    if (!EnsureStagingFolder(error)) return false;
    const QString root = TCalvexaPathHelper::GetFolder_Documents_Calvexa();
    // The staged file keeps its place relative to the season folder: "Dati/x.json" there becomes
    // "Dati/x.json" in the staging folder. The test for an absolute result covers Windows, where a
    // file on another drive has no relative path.
    const QString relative = QDir(root).relativeFilePath(a_livePath);
    // Only files inside the season folder are ever staged.
    if (relative.isEmpty() || relative.startsWith(u".."_s) || QDir::isAbsolutePath(relative)) return false;
    const QString staged = QDir(FStagingFolder).filePath(relative);
    try {
        TQBX_JsonRWBase::WriteFile_Atomically(staged, a_bytes, true);
    } catch (...) {
        return false;
    }
    // The digest is taken from the bytes in memory, not from the file just written, so a staged
    // file that differs from them is found by Stato before it is moved. Staging the same live file
    // again adds a second entry, and SwapIn uses the last.
    FStaged.push_back({a_livePath, staged, QCryptographicHash::hash(a_bytes, QCryptographicHash::Sha256).toHex()});
    return true;
}

// Returns a reference to one function shared by the whole process, so assigning to it changes how
// each later swap puts its files in place, including a swap resumed by a start.
std::function<bool(const QString&, const QString&)>& TProgetto_CacheLocale_Scrivi::PutInPlace() {
    static std::function<bool(const QString&, const QString&)> fn = [](const QString& a_staged, const QString& a_live) {
        return QFile::rename(a_staged, a_live);
    };
    return fn;
}

// Empty unless a caller assigns it; Passo() tests it before each call. Like PutInPlace, it is
// shared by the whole process.
std::function<void()>& TProgetto_CacheLocale_Scrivi::AfterSwapStep() {
    static std::function<void()> fn;
    return fn;
}

// Moves the staged files over the live ones. On false, FLiveFilesChanged tells the two failures
// apart: false means that the live files are as before, true means that some could not be put back
// and the folder was kept for the next start.
bool TProgetto_CacheLocale_Scrivi::SwapIn(QString& a_errorText) {
    a_errorText.clear();
    FLiveFilesChanged = false;
    // The writer's own turn ends with its swap, however it ends.
    struct TFineDelTurno {
        // A reference to the writer's member, reset by the destructor, so the turn ends on each of
        // the return paths below without a call at every one.
        std::unique_ptr<TProgetto_CacheLocale_Turno>& Turno;
        ~TFineDelTurno() { Turno.reset(); }
    } fineDelTurno{FTurnoProprio};
    if (FStaged.empty()) {
        Discard();
        return true;
    }
    // Needed when the only change is a blank price list: StageSection records it without creating
    // the folder, and the journal and the earlier copy need one.
    if (!EnsureStagingFolder(a_errorText)) return false;
    PLC_S::TScambio s;
    s.Cartella = FStagingFolder;
    s.Stagione = TCalvexaPathHelper::GetFolder_Documents_Calvexa();
    s.Tipo = FOperazione;
    s.Origine = FOrigine;
    // One entry per live file, the last staging of it kept; a file that goes and is not there
    // needs nothing.
    QSet<QString> visti;
    // Walking backwards meets the last staging of a file first. With A, B and A again, the second
    // A and B are kept, and the reversal below puts them back in staging order: B, then A.
    for (auto it = FStaged.rbegin(); it != FStaged.rend(); ++it) {
        if (visti.contains(it->LivePath)) continue;
        visti.insert(it->LivePath);
        PLC_S::TVoce v{it->LivePath, it->StagedPath, QString(), it->Sha256, QByteArray()};
        if (PLC_S::Esiste(v.Live)) {
            // The earlier bytes are recorded before anything moves, as the proof that recovery
            // uses to recognise them. A live file that cannot be read stops the swap here, with
            // nothing changed.
            v.ShaPrecedente = PLC_S::Sha256DelFile(v.Live);
            if (v.ShaPrecedente.isEmpty()) {
                a_errorText = Format(u"Impossibile leggere il file \"%s\"."_s, {v.Live});
                return false;
            }
            // The number is the count of entries collected so far, so it follows the backward walk
            // and not the final order. That does no harm, because each entry carries its own path
            // into the journal.
            v.Backup = QDir(FStagingFolder).filePath(PLC_S::kPrecedenti + u'/' + QString::number(s.Voci.size()));
        } else if (v.Staged.isEmpty()) {
            continue;
        }
        s.Voci.push_back(std::move(v));
    }
    std::reverse(s.Voci.begin(), s.Voci.end());
    if (s.Voci.empty()) {
        Discard();
        return true;
    }
    PLC_S::Passo();  // every file staged, nothing changed yet
    QString motivo;
    // The journal must be on disk before the first live file moves. If it cannot be written the
    // swap ends with the live files untouched, and since the folder is not yet marked to be kept,
    // Discard removes it.
    if (!s.Scrivi(motivo)) {
        a_errorText = Format(u"Impossibile scrivere il file \"%s\": %s"_s, {s.Giornale(), motivo});
        return false;
    }
    // From here on the folder holds what a start needs to finish or undo the swap.
    FKeepStagingFolder = true;
    PLC_S::Passo();
    QString fallito;
    // Once all the files are in place the copies, the journal and the folder go. The members are
    // then emptied, so a later Discard has no folder to remove and the writer can stage again.
    if (s.Avanti(fallito)) {
        s.Concludi(true, FBlocco.get());
        FLiveFilesChanged = true;
        FStaged.clear();
        FStagingFolder.clear();
        FKeepStagingFolder = false;
        return true;
    }
    // Put back what was replaced; a stop meanwhile goes on undoing at the next start.
    a_errorText = Format(u"Impossibile sostituire il file \"%s\"."_s, {fallito});
    // Written before the first file goes back, so that a start after a stop keeps undoing instead
    // of going forward again.
    s.Annulla = true;
    (void)s.Scrivi(motivo);
    QStringList nonRimessi;
    if (s.Indietro(nonRimessi)) {
        s.Concludi(false, FBlocco.get());
        FStaged.clear();
        FStagingFolder.clear();
        FKeepStagingFolder = false;
        return false;
    }
    // FStagingFolder and FKeepStagingFolder keep their values on this path, so Discard leaves the
    // folder with its journal and earlier copies for RecuperaSostituzioniInterrotte.
    FLiveFilesChanged = true;
    a_errorText += Format(u" Non è stato possibile rimettere al loro posto %s: le copie precedenti sono nella cartella \"%s\"."_s,
                          {u"\""_s + nonRimessi.join(u"\", \""_s) + u"\""_s, QDir(FStagingFolder).filePath(PLC_S::kPrecedenti)}) +
                   u" Il programma proverà di nuovo al prossimo avvio."_s;
    return false;
}

// Can be called repeatedly and in whatever state the writer is. The lock is let go before the
// folder is removed, since its file lies there, and the turn comes last, so another restore or
// import cannot begin while this folder is still being cleared.
void TProgetto_CacheLocale_Scrivi::Discard() {
    FStaged.clear();
    // A swap's lock goes with it: a folder kept with its journal is for the next start.
    FBlocco.reset();
    if (!FStagingFolder.isEmpty() && !FKeepStagingFolder) QDir(FStagingFolder).removeRecursively();
    FStagingFolder.clear();
    FKeepStagingFolder = false;
    FTurnoProprio.reset();
}

// To be called once the operator has been told; until then the note stays and the next start tells
// the same outcome again. Outcomes without a note need nothing.
void TProgetto_CacheLocale_Scrivi::SegnaComeDetto(const TProgetto_CacheLocale_Recupero& a_recupero) {
    if (a_recupero.FileAvviso.isEmpty()) return;
    const QString cartella = QFileInfo(a_recupero.FileAvviso).absolutePath();
    // Only a folder left with nothing but the note goes with it.
    if (PLC_S::Esiste(QDir(cartella).filePath(PLC_S::kGiornale)) || PLC_S::CopiePrecedenti(cartella)) {
        QFile::remove(a_recupero.FileAvviso);
        return;
    }
    TBloccoSuFile_Esito esito = TBloccoSuFile_Esito::Errore;
    TBloccoSuFile_Titolare titolare;
    QString motivo;
    // The lock is tried before the folder goes, so a folder in use by another program is not
    // removed from under it; in that case only the note is deleted.
    auto blocco = TBloccoSuFile::Prendi(QDir(cartella).filePath(PLC_S::kBlocco), 0, esito, titolare, motivo);
    if (!blocco) {
        QFile::remove(a_recupero.FileAvviso);
        return;
    }
    blocco->Rilascia();
    QDir(cartella).removeRecursively();
}

// Only looks, without taking locks or changing files, so it is also true while a swap is running.
// A folder left with nothing but a note does not count, because its swap is already concluded.
bool TProgetto_CacheLocale_Scrivi::SostituzioneRimastaAMeta() {
    const QString cache = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
    const QStringList cartelle = QDir(cache).entryList({u"staging_*"_s}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& nome : cartelle) {
        const QString cartella = QDir(cache).filePath(nome);
        if (PLC_S::Esiste(QDir(cartella).filePath(PLC_S::kGiornale)) || PLC_S::CopiePrecedenti(cartella)) return true;
    }
    return false;
}

// Handles the staging folders in order of name and returns one outcome for each that has something
// to tell; an empty list means nothing to report. It must run before the project's files are used,
// since it can replace them.
std::vector<TProgetto_CacheLocale_Recupero> TProgetto_CacheLocale_Scrivi::RecuperaSostituzioniInterrotte() {
    std::vector<TProgetto_CacheLocale_Recupero> out;
    const QString cache = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
    const QString stagione = TCalvexaPathHelper::GetFolder_Documents_Calvexa();
    const QStringList cartelle = QDir(cache).entryList({u"staging_*"_s}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& nome : cartelle) {
        TProgetto_CacheLocale_Recupero r;
        try {
            if (PLC_S::Recupera(QDir(cache).filePath(nome), stagione, r)) out.push_back(std::move(r));
        } catch (const std::exception& e) {
            // An exception in one folder becomes a failed outcome of its own, and the folders
            // after it are still handled.
            out.push_back({TProgetto_CacheLocale_Recupero::TEsito::NonRiuscita,
                           Format(u"Errore nel recupero della cartella \"%s\": %s"_s, {QDir(cache).filePath(nome), QString::fromUtf8(e.what())}),
                           QString()});
        }
    }
    return out;
}

// --- the write controllers ---

TProjectLocalCacheWriteControllerBase::TProjectLocalCacheWriteControllerBase(std::shared_ptr<ILogFileController> a_logger)
    : FProjectLocalCacheWriter(std::make_unique<TProgetto_CacheLocale_Scrivi>()), FLogger(std::move(a_logger)) {}

TProjectLocalCacheWriteControllerBase::~TProjectLocalCacheWriteControllerBase() { FOnStepProc = nullptr; }

void TProjectLocalCacheWriteControllerBase::Log(const QString& a_text) const {
    if (FLogger) FLogger->WriteLine(u"["_s + ClassName() + u"] "_s + a_text);
}

// Tells the listener about a step between two log lines. An exception from the listener is logged
// and thrown on, so it can stop an import: RunImport catches it and discards what was staged.
void TProjectLocalCacheWriteControllerBase::ReportStep(TImportaProgetto_PassoEnum a_step) {
    Log(Format(u"Import step %d started.."_s, {int(a_step)}));
    if (FOnStepProc) {
        try {
            TImportaProgetto_ProgressParams p;
            p.Passo = a_step;
            FOnStepProc(p);
        } catch (const std::exception& e) {
            Log(Format(u"ERROR! Import step %d failed. "_s, {int(a_step)}) + QString::fromUtf8(e.what()));
            throw;
        }
    }
    Log(Format(u"Import step %d finished. "_s, {int(a_step)}));
}

// A section that cannot be staged is logged and counted but does not stop the others, so one run
// shows all the failing sections. The count is what later keeps RunImport from swapping.
void TProjectLocalCacheWriteControllerBase::WriteStep(TImportaProgetto_PassoEnum a_step, Sec a_section, const QString& a_name,
                                                      const QString& a_errorName, QString& a_text) {
    Log(Format(u"[Calvexa].Importazione SCL: %s (length: %d).."_s, {a_name, int(a_text.size())}));
    ReportStep(a_step);
    QString error;
    if (!FProjectLocalCacheWriter->StageSection(a_section, a_text, error)) {
        Log(a_section == Sec::pd_i_Pacchetti ? u"[Calvexa].Importazione SCL: Pacchetti ERR! "_s + error
                                             : Format(u"[Calvexa].Importazione SCL: %s ERR!"_s, {a_errorName}));
        if (a_section != Sec::pd_i_Pacchetti && !error.isEmpty()) Log(u"  "_s + error);
        ++FErrorsCount;
    }
    a_text.clear();  // frees the memory of a written section
}

// Goes through the sections in a fixed order, which is also the order in which the listener sees
// the steps. The texts are emptied as they are used, so the caller's a_texts cannot serve for a
// second run.
void TProjectLocalCacheWriteControllerBase::WriteSections(TProgetto_SectionTexts& a_texts) {
    using P = TImportaProgetto_PassoEnum;
    struct TPasso {
        P Passo;
        Sec Sezione;
        // Nome appears in the log when the section starts and NomeErrore when it fails; they
        // differ only for the three "Altro" sections. Both are empty for the users, whose row
        // never reaches WriteStep.
        QString Nome;
        QString NomeErrore;
    };
    // The users' text is dropped in its place: the local users file stays as it is.
    static const TPasso kPassi[] = {
        {P::ipp_Importa_Azienda, Sec::pd_i_Azienda, u"Azienda"_s, u"Azienda"_s},
        {P::ipp_Importa_Stagioni, Sec::pd_i_Stagioni, u"Stagioni"_s, u"Stagioni"_s},
        {P::ipp_Importa_Convenzioni, Sec::pd_i_Convenzioni, u"Convenzioni"_s, u"Convenzioni"_s},
        {P::ipp_Importa_Topologia, Sec::pd_i_Topologia, u"Topologia"_s, u"Topologia"_s},
        {P::ipp_Importa_Risorse, Sec::pd_i_Risorse, u"Risorse"_s, u"Risorse"_s},
        {P::ipp_Importa_Pacchetti, Sec::pd_i_Pacchetti, u"Pacchetti"_s, u"Pacchetti"_s},
        {P::ipp_Importa_Listino, Sec::pd_i_Listino, u"Listino"_s, u"Listino"_s},
        {P::ipp_Importa_Cfg, Sec::pd_i_Cfg, u"Cfg"_s, u"Cfg"_s},
        {P::ipp_Importa_Utenti, Sec::pd_i_Utenti, QString(), QString()},
        {P::ipp_Importa_Collaboratori, Sec::pd_i_Collaboratori, u"Collaboratori"_s, u"Collaboratori"_s},
        {P::ipp_Importa_NumeriUtili, Sec::pd_i_NumeriUtili, u"Numeri utili"_s, u"Numeri utili"_s},
        {P::ipp_Importa_Articoli, Sec::pd_i_Articoli, u"Articoli"_s, u"Articoli"_s},
        {P::ipp_Importa_Menu, Sec::pd_i_Menu, u"Menu"_s, u"Menu"_s},
        {P::ipp_Importa_Altro1, Sec::pd_i_Altro1, u"Altro 1"_s, u"Altro1"_s},
        {P::ipp_Importa_Altro2, Sec::pd_i_Altro2, u"Altro 2"_s, u"Altro2"_s},
        {P::ipp_Importa_Altro3, Sec::pd_i_Altro3, u"Altro 3"_s, u"Altro3"_s},
    };
    for (const TPasso& p : kPassi) {
        if (p.Sezione == Sec::pd_i_Utenti)
            a_texts[p.Sezione].clear();
        else
            WriteStep(p.Passo, p.Sezione, p.Nome, p.NomeErrore, a_texts[p.Sezione]);
    }
}

// Runs a whole import: takes the turn, stages the sections, and swaps them in only if none failed.
// FErrorsCount decides the result, and FExceptionMessage is filled only by a refused turn or an
// exception.
bool TProjectLocalCacheWriteControllerBase::RunImport() {
    FErrorsCount = 0;
    FExceptionMessage.clear();
    // Refused once, before any section, while another restore or import runs.
    if (QString rifiuto; !FProjectLocalCacheWriter->PrendiTurno(rifiuto)) {
        ++FErrorsCount;
        FExceptionMessage = rifiuto;
        Log(u"[Calvexa].Importazione SCL: "_s + rifiuto);
        // The import is already refused here, so an exception from the listener is swallowed
        // instead of replacing that outcome.
        try {
            ReportStep(TImportaProgetto_PassoEnum::ipp_Errore_ImportaDatiJSON);
        } catch (...) {
        }
        return false;
    }
    try {
        DoWriteSections();
        // A single failed section leaves all the live files alone, so the project does not end up
        // partly from the server. FBeforeSwapProc runs at the last moment before they change, and
        // an exception from it still stops the swap.
        if (FErrorsCount == 0) {
            if (FBeforeSwapProc) FBeforeSwapProc();
            QString error;
            if (!FProjectLocalCacheWriter->SwapIn(error)) {
                Log(u"[Calvexa].Importazione SCL: "_s + error);
                ++FErrorsCount;
            }
        }
        if (FErrorsCount == 0) {
            Log(u"[Calvexa].Importazione SCL: Terminato OK."_s);
            ReportStep(TImportaProgetto_PassoEnum::ipp_Importa_DatiJSONTerminato);
        } else {
            // Also reached after a failed swap. If files could not be put back, Discard keeps the
            // folder, so the copies needed by the next start are not lost.
            FProjectLocalCacheWriter->Discard();
            Log(Format(u"[Calvexa].Importazione Terminato ERR! Numero di errori: %d."_s, {FErrorsCount}));
            ReportStep(TImportaProgetto_PassoEnum::ipp_Errore_ImportaDatiJSON);
        }
    } catch (const std::exception& e) {
        FProjectLocalCacheWriter->Discard();
        ++FErrorsCount;
        FExceptionMessage = QString::fromUtf8(e.what());
        Log(Format(u"[Calvexa].Importazione SCL: EXP! %s."_s, {FExceptionMessage}));
        try {
            ReportStep(TImportaProgetto_PassoEnum::ipp_Errore_ImportaDatiJSON);
        } catch (...) {
        }
    }
    return FErrorsCount == 0;
}

// FRecord is borrowed for the length of the run and not owned. The run empties the section texts
// inside a_source, so the caller must load the record again to import it once more.
bool TProjectLocalCacheWriteController_mORMotDbRecord::Execute(TSQLRecordDefinizioneProgetto* a_source) {
    if (!a_source) {
        Log(u"Argument is null: Source."_s);
        throw Exception(u"Argument is null: Source."_s);
    }
    FRecord = a_source;
    const bool result = RunImport();
    FRecord = nullptr;
    return result;
}

void TProjectLocalCacheWriteController_mORMotDbRecord::DoWriteSections() { WriteSections(FRecord->JSON); }

// --- the cache info ---

namespace {
// Writes to the program's log file, while Append below writes to the text that the caller
// collects. Both do nothing when given null, so callers need not check.
void Log2(const std::shared_ptr<ILogFileController>& a_logger, const QString& a_text) {
    if (a_logger) a_logger->WriteLine(u"[LocalCache 2] "_s + a_text);
}
void Append(TThreadStringBuilder* a_log, const QString& a_text) {
    if (a_log) a_log->AppendLine(a_text);
}

// Brings the cache info up to date after a sync in either direction. An existing info keeps its
// creation time and both counters; a missing one is created now. Returns false without a record or
// when the file cannot be saved.
bool SaveAfterSync(const std::shared_ptr<ILogFileController>& a_logger, TThreadStringBuilder* a_log,
                   const TSQLRecordDefinizioneProgetto* a_record, bool a_download) {
    const QString direction = a_download ? u"Server->Client"_s : u"Client->Server"_s;
    Log2(a_logger, u"Save Project Local Cache Info for "_s + direction + u" direction.."_s);
    if (!a_record) return false;
    TServerCache_Info_LocalFileHelper helper(a_logger);
    bool exists = false;
    std::unique_ptr<TServerCache_Info> info = helper.LoadFromFile(exists);
    if (!info) {
        Log2(a_logger, u"Project Local Cache Info does not exist.."_s);
        info = std::make_unique<TServerCache_Info>();
        info->FCacheCreateTimeUTC = TClock::NowUTC();
        if (!a_download) Append(a_log, TTraduci::Id(1840));
    }
    // A completed sync ends the invalidation, and flag and time are cleared together:
    // DeterminaLatoPiuRecente treats a set flag without a time as an error.
    info->FInvalidate = false;
    info->FInvalidateUTC = 0;
    if (a_download)
        info->FSyncDestCount += 1;
    else
        info->FSyncSourceCount += 1;
    info->FLastSyncDateTimeUTC = TClock::NowUTC();
    info->FLastSyncDirection = a_download ? TSyncDirectionEnum::sde_DA_server_A_client : TSyncDirectionEnum::sde_DA_client_A_server;
    TCacheLocale_RecordProgetto_Helper::CopyFromRec(*info, *a_record);
    const bool ok = helper.SaveToFile(info.get());
    Log2(a_logger, ok ? u"Save Project Local Cache Info for "_s + direction + u" direction: Success."_s
                      : u"ERROR! Save Project Local Cache Info for "_s + direction + u" direction: failed."_s);
    return ok;
}

void InfoLines(TThreadStringBuilder* a_log, int64_t a_id, const QString& a_code, int64_t a_modTime, const QString& a_uid) {
    Append(a_log, Format(u"  Id: %d, Code: \"%s\";"_s, {a_id, a_code}));
    Append(a_log, Format(u"  Last write: %s;"_s, {TServerCache_Info::ModTime_to_LocalDateTime_asDisplayText(a_modTime)}));
    Append(a_log, Format(u"  UID: %s."_s, {a_uid}));
}
}  // namespace

bool TCacheLocale_RecordProgetto_Helper::Save_SCInfo_LocalFile_AggiornaConteggi(std::shared_ptr<ILogFileController> a_logger,
                                                                                const TSQLRecordDefinizioneProgetto* a_record) {
    return SaveAfterSync(a_logger, nullptr, a_record, true);
}

bool TCacheLocale_RecordProgetto_Helper::Save_SCInfo_LocalFile_DaClientAServer(std::shared_ptr<ILogFileController> a_logger,
                                                                               TThreadStringBuilder* a_log,
                                                                               const TSQLRecordDefinizioneProgetto* a_record) {
    return SaveAfterSync(a_logger, a_log, a_record, false);
}

// Takes over only what describes the server record and leaves the creation time, the counters and
// the invalidation alone. ModTime is kept as decimal text, so 1234 becomes "1234", the form that
// ComparaCampi builds again to compare.
void TCacheLocale_RecordProgetto_Helper::CopyFromRec(TServerCache_Info& a_info, const TSQLRecordDefinizioneProgetto& a_record) {
    a_info.FRecordId = a_record.ID;
    a_info.FRecordHash = QString::number(a_record.ModTime);
    a_info.FUID = a_record.UID;
    a_info.FCodice = a_record.Codice;
    a_info.FProjectName = a_record.Nome;
    a_info.FValidaDaUTC = a_record.ValidaDa;
    a_info.FValidaAUTC = a_record.ValidaA;
}

// Unlike CopyFromRec, this starts from a cleared info with a new creation time, so earlier
// counters and invalidation are not carried over.
void TCacheLocale_RecordProgetto_Helper::Rec_in_SCInfo(const TSQLRecordDefinizioneProgetto& a_record, TServerCache_Info& a_info) {
    a_info.Clear();
    a_info.FCacheCreateTimeUTC = TClock::NowUTC();
    a_info.FRecordId = a_record.ID;
    a_info.FRecordHash = QString::number(a_record.ModTime);
    a_info.FUID = a_record.UID;
    a_info.FCodice = a_record.Codice;
    a_info.FValidaDaUTC = a_record.ValidaDa;
    a_info.FValidaAUTC = a_record.ValidaA;
}

std::unique_ptr<TServerCache_Info> TCacheLocale_RecordProgetto_Helper::Rec_to_SCInfo(const TSQLRecordDefinizioneProgetto& a_record) {
    auto info = std::make_unique<TServerCache_Info>();
    Rec_in_SCInfo(a_record, *info);
    return info;
}

// The larger stamp is the more recent one: 100 against a server value of 200 means that the server
// is newer, 200 against 200 that the sides are equal. a_stamp must be on the same scale as the
// record's ModTime.
TLatoPiuRecente_Enum TCacheLocale_RecordProgetto_Helper::ComparaModTime(int64_t a_stamp, const TSQLRecordDefinizioneProgetto* a_record) {
    if (!a_record) return TLatoPiuRecente_Enum::lpr_NonDeterminato;
    if (a_stamp == a_record->ModTime) return TLatoPiuRecente_Enum::lpr_Uguali;
    return a_stamp < a_record->ModTime ? TLatoPiuRecente_Enum::lpr_ServerEPiuRecente : TLatoPiuRecente_Enum::lpr_ClientEPiuRecente;
}

// Equal means the same id, ModTime, UID, code and validity dates; the project's name takes no
// part. If either side is missing the result is false and nothing is logged.
bool TCacheLocale_RecordProgetto_Helper::ComparaCampi(TThreadStringBuilder* a_log, const TServerCache_Info* a_info,
                                                      const TSQLRecordDefinizioneProgetto* a_record) {
    const bool equal = a_info && a_record && a_info->FRecordId == a_record->ID &&
                       a_info->FRecordHash == QString::number(a_record->ModTime) && a_info->FUID == a_record->UID &&
                       a_info->FCodice == a_record->Codice && a_info->FValidaDaUTC == a_record->ValidaDa &&
                       a_info->FValidaAUTC == a_record->ValidaA;
    if (a_log && a_info && a_record) {
        if (equal) {
            Append(a_log, TTraduci::Id(1862));
            InfoLines(a_log, a_info->FRecordId, a_info->FCodice, a_info->RecordHash_to_ModTime(), a_info->FUID);
        } else {
            Append(a_log, TTraduci::Id(1863));
            Append(a_log, TTraduci::Id(1864));
            InfoLines(a_log, a_info->FRecordId, a_info->FCodice, a_info->RecordHash_to_ModTime(), a_info->FUID);
            Append(a_log, TTraduci::Id(1865));
            InfoLines(a_log, a_record->ID, a_record->Codice, a_record->ModTime, a_record->UID);
        }
    }
    return equal;
}

// The return value tells whether a comparison could be made, and a_uguale tells its result. A
// false return, for a missing id or a record not found, always comes with a_uguale false.
bool TCacheLocale_RecordProgetto_Helper::Compara_DatiNellaCacheLocale_con_DatiSulServer(TThreadStringBuilder* a_log,
                                                                                        const TServerCache_Info* a_info,
                                                                                        bool& a_uguale) {
    a_uguale = false;
    if (a_info && a_info->FRecordId > 0) {
        const std::unique_ptr<TSQLRecordDefinizioneProgetto> record = TORM_Progetto::Select_SenzaCLOB(a_log, a_info->FRecordId);
        if (record) {
            a_uguale = ComparaCampi(a_log, a_info, record.get());
            return true;
        }
        Append(a_log, TTraduci::Id(1850));
        return false;
    }
    Append(a_log, TTraduci::Id(1849));
    return false;
}

TLatoPiuRecente_Enum TCacheLocale_RecordProgetto_Helper::DeterminaLatoPiuRecente(TThreadStringBuilder* a_log,
                                                                                 const TServerCache_Info* a_info,
                                                                                 const TSQLRecordDefinizioneProgetto* a_record) {
    if (!a_info || !a_record) {
        Append(a_log, TTraduci::Id(1851) + TTraduci::Id(1856));
        Append(a_log, !a_info ? u"Project Cache Info"_s : u"Project Server Data"_s);
        return TLatoPiuRecente_Enum::lpr_NonDeterminato;
    }
    // Brings the time of the local invalidation to the scale of ModTime, so that ComparaModTime
    // can use it like a stored stamp; 0 means that there is none.
    const int64_t invalidationStamp = a_info->FInvalidateUTC > 0 ? TTimeLogHelper::FromDateTime(a_info->FInvalidateUTC) : 0;
    const int64_t stored = a_info->RecordHash_to_ModTime();
    // These comparisons only inform the log; the result is chosen below. Both can be listed even
    // though just one of them decides.
    if (a_log) {
        if (invalidationStamp > 0) {
            Append(a_log, TTraduci::Id(1857));
            Append(a_log, TLatoPiuRecente_Enum_Helper::ToDisplayText(ComparaModTime(invalidationStamp, a_record)));
        }
        if (stored > 0) {
            Append(a_log, TTraduci::Id(1858));
            Append(a_log, TLatoPiuRecente_Enum_Helper::ToDisplayText(ComparaModTime(stored, a_record)));
        }
    }
    // An invalidated cache is judged by the time of its invalidation, not by the stamp of the last
    // sync. With a stored stamp of 100, an invalidation at 150 and a server value of 100, the
    // client is newer; with a server value of 200, the server is.
    if (a_info->FInvalidate) {
        Append(a_log, Format(TTraduci::Id(1859), {LocalDateText(a_info->FInvalidateUTC)}));
        // A flag without a time cannot be placed before or after the server's change, so it
        // throws; the overload that loads its own data turns that into "not determined".
        if (a_info->FInvalidateUTC == 0) throw Exception(ErrorMessageText());
        return ComparaModTime(invalidationStamp, a_record);
    }
    Append(a_log, TTraduci::Id(1860));
    // Not invalidated, so the stamp of the last sync decides. A stamp that is not positive cannot
    // be compared and leaves the answer undetermined.
    if (stored > 0) return ComparaModTime(stored, a_record);
    Append(a_log, TTraduci::Id(1851) + TTraduci::Id(1861));
    return TLatoPiuRecente_Enum::lpr_NonDeterminato;
}

// Loads the local info, then the server record with the same id, and hands both to the overload
// above. Each failure, exceptions included, adds its reason to the log and gives
// lpr_NonDeterminato, so callers do not have to catch a lost connection.
TLatoPiuRecente_Enum TCacheLocale_RecordProgetto_Helper::DeterminaLatoPiuRecente(TThreadStringBuilder* a_log) {
    try {
        TServerCache_Info_LocalFileHelper helper;
        bool exists = false;
        const std::unique_ptr<TServerCache_Info> info = helper.LoadFromFile(exists);
        if (!info) {
            Append(a_log, TTraduci::Id(1851) + TTraduci::Id(1852));
            return TLatoPiuRecente_Enum::lpr_NonDeterminato;
        }
        if (info->FRecordId <= 0) {
            Append(a_log, TTraduci::Id(1851) + TTraduci::Id(1853));
            return TLatoPiuRecente_Enum::lpr_NonDeterminato;
        }
        const std::unique_ptr<TSQLRecordDefinizioneProgetto> record = TORM_Progetto::Select_SenzaCLOB(a_log, info->FRecordId);
        if (!record) {
            Append(a_log, TTraduci::Id(1851) + TTraduci::Id(1854));
            return TLatoPiuRecente_Enum::lpr_NonDeterminato;
        }
        return DeterminaLatoPiuRecente(a_log, info.get(), record.get());
    } catch (const std::exception& e) {
        Append(a_log, TTraduci::Id(1851) + TTraduci::Id(1855) + u" "_s + QString::fromUtf8(e.what()));
        return TLatoPiuRecente_Enum::lpr_NonDeterminato;
    }
}

// The answer is in a_uguale; the return value is false only when the server was asked and the
// comparison could not be made. a_progettoId is -1 when no info could be loaded.
bool TCacheLocale_RecordProgetto_Helper::PuoiUsareDatiNellaCacheLocale(TThreadStringBuilder* a_log, bool a_leggiServer,
                                                                       bool& a_uguale, int64_t& a_progettoId) {
    TServerCache_Info_LocalFileHelper helper;
    bool exists = false;
    const std::unique_ptr<TServerCache_Info> info = helper.LoadFromFile(exists);
    // The local conditions for using the cache: the info exists and was read, it has a record id,
    // and it has not been invalidated.
    a_uguale = exists && info && info->FRecordId > 0 && !info->FInvalidate;
    a_progettoId = info ? info->FRecordId : -1;
    if (!a_uguale && a_log) {
        QString reason;
        if (!exists)
            reason = TTraduci::Id(1842);
        else if (!info)
            reason = TTraduci::Id(1843);
        else if (info->FInvalidate) {
            // An invalidated info gives two reasons: when it was invalidated, and either its last
            // change and sync direction or, without a record id, that it has no project.
            reason = Format(TTraduci::Id(1844), {info->Get_InvalidateUTC_asDisplayText()}) + u"  "_s +
                     (info->FRecordId > 0 ? Format(TTraduci::Id(1845), {info->Get_UltimaModificaDelProgettoSulServer_LocalDateTime_asDisplayText(),
                                                                         info->Get_UltimaDirezioneSync_asDisplayText()})
                                          : TTraduci::Id(1846));
        } else
            reason = TTraduci::Id(1847);
        a_log->AppendLine(TTraduci::Id(1841));
        a_log->AppendLine(u"  "_s + reason);
    }
    // An unusable cache does not need the server's opinion, so the local answer stands and counts
    // as determined. If the caller did not ask for the server, a positive answer rests on the
    // local info alone.
    if (!a_uguale || !a_leggiServer) return true;
    bool same = false;
    const bool determined = Compara_DatiNellaCacheLocale_con_DatiSulServer(a_log, info.get(), same);
    // The server's comparison replaces the local answer, so a cache that looked usable becomes
    // unusable if the record has changed or could not be found.
    a_uguale = same;
    return determined;
}
