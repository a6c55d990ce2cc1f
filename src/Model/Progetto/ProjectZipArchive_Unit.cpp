/*
 * Saves a project as a zip archive, reads it back, checks the saved copy against the project in
 * memory, and manages time-stamped backup files. Saving serializes the record and its selected
 * parts, builds the zip in a temporary folder, copies it over the target and then, if a validator
 * was given, loads the target again and compares. Loading recognises the archive by its comment,
 * locates and measures the entries, and then reads them in the shared order of parts. The helpers
 * in the detail namespace throw; the public methods turn those exceptions into an error text,
 * while null or empty arguments still raise. The backup functions keep their state in file names:
 * the stamp written there is parsed back to list, sort and prune.
 */
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Model/TProgettoModel_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ProjectZipArchive_Unit_detail {

// Load() compares this text exactly, so changing it makes archives written before the change
// unrecognised.
const QString kComment = u"Calvexa Project Archive v.1"_s;
const QString kMetaEntry = u"Progetto"_s;

// Closes the archive unless it was handed on.
struct TZipHandle {
    // zip_discard() frees the handle without writing pending changes, which suits both a write
    // that failed halfway and an archive opened for reading.
    zip_t* Z = nullptr;
    ~TZipHandle() {
        if (Z) zip_discard(Z);
    }
};

// When zip_open() fails there is no zip_t to ask, just a code, so a temporary zip_error_t is built
// from it. The text is copied before zip_error_fini() because it may live inside that object.
QString ZipErrorText(int a_code) {
    zip_error_t e;
    zip_error_init_with_code(&e, a_code);
    const QString t = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return t;
}

// Writes the archive to a_path; raises with the reason.
void WriteArchive(const QString& a_path, const QByteArray& a_meta, const std::vector<std::pair<QString, QByteArray>>& a_entries) {
    int err = 0;
    TZipHandle h;
    h.Z = zip_open(QFile::encodeName(a_path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!h.Z) throw Exception(ZipErrorText(err));
    const QByteArray comment = kComment.toUtf8();
    // The zip format stores the comment length in 16 bits, hence the cast; the comment here is 27
    // bytes.
    if (zip_set_archive_comment(h.Z, comment.constData(), zip_uint16_t(comment.size())) != 0)
        throw Exception(QString::fromUtf8(zip_strerror(h.Z)));
    // The final 0 tells libzip not to take over the buffer, and the data is read as late as
    // zip_close(). Whatever is passed in must therefore outlive this lambda, which is why the
    // bytes come from WriteArchive()'s own arguments.
    auto add = [&](const QString& a_name, const QByteArray& a_bytes) {
        zip_source_t* src = zip_source_buffer(h.Z, a_bytes.constData(), zip_uint64_t(a_bytes.size()), 0);
        if (!src) throw Exception(QString::fromUtf8(zip_strerror(h.Z)));
        const zip_int64_t idx = zip_file_add(h.Z, a_name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        // A successful zip_file_add() takes ownership of the source. After a failure it is still
        // ours and has to be freed here; freeing it in the success case would be a double free.
        if (idx < 0) {
            zip_source_free(src);
            throw Exception(QString::fromUtf8(zip_strerror(h.Z)));
        }
        zip_set_file_compression(h.Z, zip_uint64_t(idx), ZIP_CM_DEFLATE, 0);
    };
    add(kMetaEntry, a_meta);
    for (const auto& [name, bytes] : a_entries) add(name, bytes);
    // The buffers above stay alive until here: libzip reads them while closing.
    if (zip_close(h.Z) != 0) throw Exception(QString::fromUtf8(zip_strerror(h.Z)));
    // A successful zip_close() has already freed the handle, so it is cleared to keep the
    // destructor from discarding it again. After a failed close the handle is still valid, and the
    // destructor releases it.
    h.Z = nullptr;
}

// The largest entry the program writes of each kind, with room to spare: the record without its
// documents is a few kilobytes; a document a few megabytes, more where pictures travel inside
// it. A larger entry is refused from the size the archive declares, before it is inflated.
zip_uint64_t MaxEntryBytes(const QString& a_name) {
    // Limits are counted in binary megabytes: "Listino" may hold 8 * 1,048,576 = 8,388,608 bytes.
    constexpr zip_uint64_t kMiB = 1024 * 1024;
    using Sec = TProgettoDati_IdentificatoreEnum;
    for (Sec s : TProgetto_Dati::PartsInDeclarationOrder()) {
        if (TProgetto_Dati::PartName(s) != a_name) continue;
        switch (s) {
            case Sec::pd_i_Azienda:
            case Sec::pd_i_Topologia:
            case Sec::pd_i_Risorse:
            case Sec::pd_i_Stagioni:
            case Sec::pd_i_Pacchetti:
            case Sec::pd_i_Convenzioni: return 32 * kMiB;
            case Sec::pd_i_Listino:
            case Sec::pd_i_Utenti: return 8 * kMiB;
            // Also the limit for a part added later. If its document can exceed 1 MiB it needs a
            // case above, because the writer does not apply these limits and the entry would be
            // refused on reading.
            default: return kMiB;  // the spare parts: every backup writes them empty
        }
    }
    return kMiB;  // "Progetto"
}

// Where an entry is and how large it says it is; -1 when the archive has no such entry. Of
// entries sharing the name, the last one counts, as other zip tools take it. Raises, naming the
// entry, for one larger than the program writes.
zip_int64_t LocateEntry(zip_t* a_zip, const QString& a_archive, const QString& a_name, zip_uint64_t& a_size) {
    a_size = 0;
    // Names are compared as UTF-8 bytes, so the match is case-sensitive.
    const QByteArray name = a_name.toUtf8();
    zip_int64_t idx = -1;
    // Walks from the end and stops at the first hit, which gives the last of several equal names:
    // with "Progetto", "Azienda", "Azienda" a search for "Azienda" returns index 2.
    for (zip_int64_t i = zip_get_num_entries(a_zip, 0) - 1; i >= 0 && idx < 0; --i) {
        const char* n = zip_get_name(a_zip, zip_uint64_t(i), 0);
        if (n && name == n) idx = i;
    }
    if (idx < 0) return -1;
    zip_stat_t st;
    zip_stat_init(&st);
    // Without the size flag the limit below could not be applied, so an entry of unknown size is
    // treated as unreadable.
    if (zip_stat_index(a_zip, zip_uint64_t(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw Exception(Format(u"La voce \"%s\" del file \"%s\" non può essere letta: %s"_s,
                               {a_name, a_archive, QString::fromUtf8(zip_strerror(a_zip))}));
    const zip_uint64_t max = MaxEntryBytes(a_name);
    // An entry of exactly the maximum size is accepted.
    if (st.size > max)
        throw Exception(Format(u"La voce \"%s\" del file \"%s\" è di %u byte, più di quanti il programma ne scriva (al massimo %u)."_s,
                               {a_name, a_archive, static_cast<unsigned long long>(st.size), static_cast<unsigned long long>(max)}));
    a_size = st.size;
    return idx;
}

// Reads an entry located by LocateEntry; never more than the size it declared.
QByteArray ReadEntry(zip_t* a_zip, const QString& a_archive, const QString& a_name, zip_int64_t a_index, zip_uint64_t a_size) {
    QByteArray bytes;
    // a_size has already passed LocateEntry()'s limit, so this reserves at most 32 MiB.
    bytes.reserve(qsizetype(a_size));
    zip_file_t* f = zip_fopen_index(a_zip, zip_uint64_t(a_index), 0);
    if (!f)
        throw Exception(Format(u"La voce \"%s\" del file \"%s\" non può essere letta: %s"_s,
                               {a_name, a_archive, QString::fromUtf8(zip_strerror(a_zip))}));
    char buf[65536];
    zip_int64_t n = 0;
    bool tooLong = false;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
        // Checked before appending, so the buffer never grows past the declared size. With 100,000
        // bytes declared, a first block of 65,536 leaves room for 34,464 more; one byte beyond
        // that ends the read.
        if (zip_uint64_t(bytes.size()) + zip_uint64_t(n) > a_size) {
            tooLong = true;
            break;
        }
        bytes.append(buf, qsizetype(n));
    }
    // The error text has to be fetched before zip_fclose() frees f. n is negative when reading
    // failed and 0 at the normal end.
    const QString err = tooLong ? u"è più lunga di quanto dichiari"_s : n < 0 ? QString::fromUtf8(zip_file_strerror(f)) : QString();
    zip_fclose(f);
    if (!err.isEmpty())
        throw Exception(Format(u"La voce \"%s\" del file \"%s\" non può essere letta: %s"_s, {a_name, a_archive, err}));
    return bytes;
}

// The entry's text, a leading byte-order mark kept as U+FEFF (a backup carries the file's mark
// there). With a_exact the bytes must be UTF-8 as they are, so that the text written back is the
// same bytes.
QString EntryText(const QByteArray& a_bytes, const QString& a_archive, const QString& a_name, bool a_exact) {
    // Without ConvertInitialBom the decoder would drop a leading mark, and writing the text back
    // would give three bytes fewer. The entry is decoded in a single call, so no state has to be
    // carried over.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // decode() returns a proxy that converts when it is assigned to a QString. The declared type
    // matters: with auto, hasError() below would be asked before any decoding had happened.
    QString text = decoder.decode(a_bytes);
    // In the lenient mode malformed bytes are left as the replacement characters the decoder puts
    // in.
    if (!a_exact) return text;
    if (decoder.hasError())
        throw Exception(Format(u"La voce \"%s\" del file \"%s\" non è testo UTF-8 valido."_s, {a_name, a_archive}));
    return text;
}

// The archive's record. With a_whole every entry the program writes must be there (the first
// one missing is named) and be exact UTF-8; without it a missing entry reads as empty, as the
// archive of a selection of parts holds only those. Sizes are checked for every entry before
// the first one is inflated.
std::unique_ptr<TProgetto_Dati> Load(const QString& a_path, bool a_whole, QString& a_errorMessage) {
    // An empty path raises before the try block, so it reaches the caller as an exception; a
    // failure inside the block becomes a_errorMessage and null.
    a_errorMessage.clear();
    if (a_path.isEmpty()) throw Exception(u"Argument is null: FilePathAndNameZIP."_s);
    if (!QFileInfo(a_path).isFile()) {
        a_errorMessage = Format(u"Il file \"%s\" non esiste."_s, {a_path});
        return nullptr;
    }
    try {
        int err = 0;
        TZipHandle h;
        h.Z = zip_open(QFile::encodeName(a_path).constData(), ZIP_RDONLY, &err);
        if (!h.Z) throw Exception(ZipErrorText(err));
        int len = 0;
        // The raw flag returns the stored bytes without any guess at their encoding. An archive
        // without a comment gives null, which becomes an empty text and fails the comparison.
        const char* c = zip_get_archive_comment(h.Z, &len, ZIP_FL_ENC_RAW);
        const QString comment = c ? QString::fromUtf8(c, len) : QString();
        if (comment != kComment) {
            a_errorMessage = Format(u"Il file \"%s\" non è stato riconosciuto come progetto."_s, {a_path});
            return nullptr;
        }
        // Index stays -1 for an entry the archive lacks, and Size then stays 0.
        struct TEntry {
            QString Name;
            zip_int64_t Index = -1;
            zip_uint64_t Size = 0;
        };
        // The record comes first and the parts follow in declaration order; the loop that fills
        // the documents counts on exactly this layout.
        std::vector<TEntry> entries{{kMetaEntry}};
        for (TProgettoDati_IdentificatoreEnum s : TProgetto_Dati::PartsInDeclarationOrder())
            entries.push_back({TProgetto_Dati::PartName(s)});
        // A separate pass, so an oversized or missing entry stops the load before anything is
        // decompressed. Together the limits allow 6 * 32 + 2 * 8 + 8 * 1 MiB for the parts and 1
        // MiB for the record, 217 MiB in all.
        for (TEntry& e : entries) {
            e.Index = LocateEntry(h.Z, a_path, e.Name, e.Size);
            if (e.Index < 0 && a_whole) {
                a_errorMessage = Format(u"Il file \"%s\" non contiene la voce \"%s\": non è una copia completa del progetto."_s,
                                        {a_path, e.Name});
                return nullptr;
            }
        }
        // Reads through the open handle, so it can be called just while h is alive.
        auto text = [&](const TEntry& a_e) {
            if (a_e.Index < 0) return QString();  // a missing entry reads as empty
            return EntryText(ReadEntry(h.Z, a_path, a_e.Name, a_e.Index, a_e.Size), a_path, a_e.Name, a_whole);
        };
        // The documents are not expected from this text: they have entries of their own and are
        // set below.
        std::unique_ptr<TProgetto_Dati> m = TProgetto_Dati_JSONReader::STATIC_String_to_Model(text(entries.front()), nullptr);
        if (!m) {
            a_errorMessage = u"La deserializzazione dei metadati del progetto non è riuscita."_s;
            return nullptr;
        }
        size_t i = 1;
        // Index 0 was the record, so i starts at 1 and entries[i] is the part at position i - 1 of
        // the same order.
        for (TProgettoDati_IdentificatoreEnum s : TProgetto_Dati::PartsInDeclarationOrder()) m->SetJSON(s, text(entries[i++]));
        return m;
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return nullptr;
    }
}

}  // namespace ProjectZipArchive_Unit_detail

namespace PZA_D = ProjectZipArchive_Unit_detail;

// --- loader ---

QString TProjectLoadFromZIPFileController::ArchiveComment() { return PZA_D::kComment; }

std::unique_ptr<TProgetto_Dati> TProjectLoadFromZIPFileController::LoadFromZipFile(const QString& AFilePathAndNameZIP,
                                                                                   QString& AErrorMessage) {
    return PZA_D::Load(AFilePathAndNameZIP, false, AErrorMessage);
}

// Static and outside the loader interface, so an injected loader does not replace it. It suits
// archives saved without a selection, since a deselected part has no entry and is reported here as
// missing.
std::unique_ptr<TProgetto_Dati> TProjectLoadFromZIPFileController::LoadWholeArchive(const QString& AFilePathAndNameZIP,
                                                                                    QString& AErrorMessage) {
    return PZA_D::Load(AFilePathAndNameZIP, true, AErrorMessage);
}

// --- validator ---

TProjectZipFileValidator::TProjectZipFileValidator(std::shared_ptr<IProjectLoadFromZIPFileController> a_loader)
    : FProjectLoadFromZIPFileController(std::move(a_loader)) {
    // Tests the member, because a_loader was emptied by the move in the initializer list.
    if (!FProjectLoadFromZIPFileController) throw Exception(u"Argument is null: ProjectLoadFromZIPFileController."_s);
}

// Loads the archive through the injected loader and compares the result with the project in
// memory. The lenient load is needed here: an archive of a selection lacks the other parts, and
// AExportParameters keeps those out of the comparison.
bool TProjectZipFileValidator::Compare(const QString& AFilePathAndNameZIP, const TProgetto_Dati* AProject,
                                       const TProgetto_Dati_SiNo* AExportParameters, QString& AErrorMessage) {
    AErrorMessage.clear();
    if (AFilePathAndNameZIP.isEmpty()) throw Exception(u"Argument is null: FilePathAndNameZIP."_s);
    if (!AProject) throw Exception(u"Argument is null: Project."_s);
    try {
        const std::unique_ptr<TProgetto_Dati> loaded = FProjectLoadFromZIPFileController->LoadFromZipFile(AFilePathAndNameZIP, AErrorMessage);
        // The loader has already put its reason into AErrorMessage.
        if (!loaded) return false;
        QString text;
        if (!loaded->Compare_EsportatoViaZipHelper(AProject, AExportParameters, text)) {
            AErrorMessage = u"[ZIP] [COMPARE] ERR! Compare() failed()."_s + text;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        AErrorMessage = QString::fromUtf8(e.what());
        return false;
    }
}

// --- writer ---

TProjectSaveToZIPFileController::TProjectSaveToZIPFileController(std::shared_ptr<IProjectZipFileValidator> a_validator)
    : FProjectZipFileValidator(std::move(a_validator)) {}

bool TProjectSaveToZIPFileController::SaveToZipFile(const TProgetto_Dati* AProject, const QString& AFilePathAndNameZIP,
                                                    QString& AErrorMessage) {
    // A null selection means all parts.
    return SaveToZipFile(AProject, nullptr, AFilePathAndNameZIP, AErrorMessage);
}

bool TProjectSaveToZIPFileController::SaveToZipFile(const TProgetto_Dati* AProject, const TProgetto_Dati_SiNo* AExportParameters,
                                                    const QString& AFilePathAndNameZIP, QString& AErrorMessage) {
    AErrorMessage.clear();
    if (!AProject) throw Exception(u"Argument is null: Project."_s);
    if (AFilePathAndNameZIP.isEmpty()) throw Exception(u"Argument is null: FilePathAndNameZIP."_s);

    QString meta;
    // Left at its default, which keeps the documents out of the record's JSON.
    TProgetto_Dati_JSONWriter_Parametri noDocs;
    if (!TProgetto_Dati_JSONWriter::STATIC_Model_to_String(AProject, &noDocs, meta)) {
        AErrorMessage = u"Errore: La serializzazione dei metadati del progetto non è riuscita."_s;
        return false;
    }
    std::vector<std::pair<QString, QByteArray>> entries;
    for (TProgettoDati_IdentificatoreEnum s : TProgetto_Dati::PartsInDeclarationOrder()) {
        // A deselected part gets no entry at all, whereas a selected part with an empty document
        // gets an entry of zero bytes. LoadWholeArchive() depends on that difference.
        if (AExportParameters && !AExportParameters->GetValue(s)) continue;
        entries.emplace_back(TProgetto_Dati::PartName(s), AProject->GetJSON(s).toUtf8());
    }

    // A private temporary file first; the target is replaced in one rename only when the whole
    // archive was written, so a failure leaves an earlier file as it was.
    QTemporaryDir tmp;
    // The folder and the archive in it are removed when tmp goes out of scope, on every return
    // below.
    if (!tmp.isValid()) {
        AErrorMessage = u"[CopyFile] Error! "_s + tmp.errorString();
        return false;
    }
    const QString tmpFile = tmp.filePath(u"project.zip"_s);
    try {
        // The temporary from toUtf8() lives until this call has returned, so it covers the closing
        // of the zip, when libzip reads it.
        PZA_D::WriteArchive(tmpFile, meta.toUtf8(), entries);
    } catch (const std::exception& e) {
        AErrorMessage = QString::fromUtf8(e.what());
        return false;
    }
    AErrorMessage.clear();
    {
        // The block closes both files before the target is looked at again below.
        QFile in(tmpFile);
        QSaveFile out(AFilePathAndNameZIP);
        // The order matters: commit() comes last and is reached after a successful open, read and
        // write. Without it QSaveFile discards its own temporary file and leaves the target
        // untouched.
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit()) {
            AErrorMessage = u"[CopyFile] Error! "_s + (out.errorString().isEmpty() ? in.errorString() : out.errorString());
            return false;
        }
    }
    if (!QFileInfo(AFilePathAndNameZIP).isFile()) return false;
    // Reads the target itself, after the replacement, so when this returns false the new file is
    // already in place.
    if (FProjectZipFileValidator) return FProjectZipFileValidator->Compare(AFilePathAndNameZIP, AProject, AExportParameters, AErrorMessage);
    return true;
}

// --- backups ---

std::atomic<int32_t> TProgetto_BackupInfo::sCounter{0};

// The counter is incremented before use, so ids start at 1. It is atomic, so objects created on
// different threads get different ids. Listing the same folder again gives its files new ids.
TProgetto_BackupInfo::TProgetto_BackupInfo(QString a_pathAndName, TDateTime a_bakDT, int64_t a_size)
    : FViewModelId(++sCounter), FFullPathAndNameBak(std::move(a_pathAndName)), FDateTime(a_bakDT), FSize(a_size) {}

QString TProgetto_BackupInfo_Risultato::GetDisplayText_RigaNelListView() const {
    if (NumeroDiBackupDisponibili <= 0) return TTraduci::Id(2511);
    // A zero date is shown as empty text instead of being formatted as a real day.
    return Format(TTraduci::Id(2512), {PiuRecente_DT == 0 ? QString() : DateTimeToStr(PiuRecente_DT)});
}

QString TProgetto_BackupName_Utils::GetCommonDBBACKPath() {
    // Builds the path without creating the folder; listing the backups therefore leaves the disk
    // as it is.
    return QDir(TCalvexaPathHelper::GetFolder_Documents_Calvexa()).filePath(u"ProjectBackup"_s);
}

QString TProgetto_BackupName_Utils::BackupNameFor(const QString& a_sourceNameAndExt, TDateTime a_local) {
    // completeBaseName() and suffix() split at the last dot: "Casa.v2.cxp" gives "Casa.v2" and
    // "cxp", so dots inside the name survive.
    const QFileInfo fi(a_sourceNameAndExt.isEmpty() ? u"Project.cxp"_s : a_sourceNameAndExt);
    int y, mo, d, h, mi, s, ms;
    DateTimeCore::DecodeDateTime(a_local, y, mo, d, h, mi, s, ms);
    // Padding to two digits gives the stamp a fixed shape; month 3 is written as 03. Milliseconds
    // are dropped.
    const QString stamp = Format(u"%d-%.2d-%.2d_%.2d-%.2d-%.2d"_s, {y, mo, d, h, mi, s});
    return Format(u"%s_(BK%s).%s"_s, {fi.completeBaseName(), stamp, fi.suffix()});
}

namespace {
// Names carry the time to the second: a second copy within the same second takes the next free
// second instead of replacing the first.
QString FreeBackupPath(const QString& a_folder, const QString& a_sourceNameAndExt) {
    TDateTime when = TClock::Now();
    QString path = QDir(a_folder).filePath(TProgetto_BackupName_Utils::BackupNameFor(a_sourceNameAndExt, when));
    // Tries at most 3600 further seconds, so a stamp can run up to an hour ahead of the clock when
    // names are taken.
    for (int n = 0; n < 3600 && QFileInfo::exists(path); ++n) {
        // TDateTime counts in days, so one second is 1/86400.
        when += 1.0 / 86400.0;
        path = QDir(a_folder).filePath(TProgetto_BackupName_Utils::BackupNameFor(a_sourceNameAndExt, when));
    }
    return path;
}
}  // namespace

QString TProgetto_BackupName_Utils::GetCommonDBBACKPathAndName(const QString& a_sourceNameAndExt) {
    const QString folder = GetCommonDBBACKPath();
    QDir().mkpath(folder);
    // fileName() strips any folder from the source, so the backup lands in the common folder even
    // when a full path is passed.
    return FreeBackupPath(folder, QFileInfo(a_sourceNameAndExt).fileName());
}

QString TProgetto_BackupName_Utils::GetDBBACKPathAndName(const QString& a_sourcePathAndNameAndExt) {
    // Here the backup folder sits beside the source file, not in the common place.
    const QFileInfo fi(a_sourcePathAndNameAndExt);
    const QString folder = QDir(fi.absolutePath()).filePath(u"ProjectBackup"_s);
    QDir().mkpath(folder);
    return FreeBackupPath(folder, fi.fileName());
}

bool TProgetto_BackupName_Utils::ParseBackupFileNameAndExt(const QString& a_nameAndExt, QString& a_sourceNameAndExt, TDateTime& a_dt) {
    a_sourceNameAndExt.clear();
    a_dt = 0;
    const qsizetype open = a_nameAndExt.indexOf(u"_(BK"_s);
    const qsizetype close = a_nameAndExt.indexOf(u")."_s);
    // 4 is the length of "_(BK"; the last test rejects a name whose ")." comes before the stamp
    // could start.
    if (open < 0 || close < 0 || close < open + 4) return false;
    const QString source = a_nameAndExt.left(open);
    // For "Casa_(BKx).cxp" open is 4 and close is 9: the stamp starts at 8 and is 9 - 4 - 4 = 1
    // character long, and the extension from index 10 keeps its dot.
    const QString stamp = a_nameAndExt.mid(open + 4, close - open - 4);
    const QString ext = a_nameAndExt.mid(close + 1);
    const QStringList halves = stamp.split(u'_');
    if (halves.size() != 2) return false;
    int n[6];
    for (int half = 0; half < 2; ++half) {
        const QStringList nums = halves[half].split(u'-');
        if (nums.size() != 3) return false;
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            // Date and time share one array: the minutes are half 1, position 1, and land in n[4].
            n[half * 3 + i] = nums[i].toInt(&ok);
            if (!ok) return false;
        }
    }
    a_dt = DateTimeCore::EncodeDateTime(n[0], n[1], n[2], n[3], n[4], n[5], 0);  // raises for a month 13
    // Set after the date has been accepted, so an exception leaves the name empty and a_dt at 0.
    a_sourceNameAndExt = Format(u"%s%s"_s, {source, ext});
    return true;
}

std::unique_ptr<TProgetto_BackupInfo_List> TProgetto_BackupName_Utils::GetBackups_For(const QString& a_folder) {
    try {
        auto list = std::make_unique<TProgetto_BackupInfo_List>();
        // Looks at the files directly in the folder, hidden ones included. A folder that does not
        // exist gives an empty list, not null.
        const QFileInfoList files = QDir(a_folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QFileInfo& fi : files) {
            QString source;
            TDateTime dt = 0;
            bool ok = false;
            try {
                ok = ParseBackupFileNameAndExt(fi.fileName(), source, dt);
            } catch (const std::exception&) {
                ok = false;  // one stray file does not hide the others
            }
            if (ok) list->push_back(std::make_unique<TProgetto_BackupInfo>(fi.absoluteFilePath(), dt, fi.size()));
        }
        // GetInfoPiuRecente() and the pruning depend on this order. Files with equal stamps keep
        // the order in which the folder listing gave them.
        std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a->DateTime() > b->DateTime(); });
        return list;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<TProgetto_BackupInfo_List> TProgetto_BackupName_Utils::GetCommonDBBACK_For() {
    return GetBackups_For(GetCommonDBBACKPath());
}

TProgetto_BackupInfo_Risultato TProgetto_BackupName_Utils::GetInfoPiuRecente() {
    TProgetto_BackupInfo_Risultato r;
    const auto list = GetCommonDBBACK_For();
    // A failed listing and an empty folder both leave the result at its defaults: count 0 and no
    // date.
    if (list && !list->empty()) {
        r.NumeroDiBackupDisponibili = int32_t(list->size());
        r.PiuRecente_DT = list->front()->DateTime();
        r.PiuRecente_FileName = list->front()->FullPathAndNameBak();
    }
    return r;
}

// The result still belongs to a_list. Since each listing assigns new ids, an id must be looked up
// in the list it came from.
TProgetto_BackupInfo* TProgetto_BackupName_Utils::FindViewModelId(const TProgetto_BackupInfo_List* a_list, int32_t a_vmId) {
    if (!a_list) return nullptr;
    for (const auto& i : *a_list)
        if (i->ViewModelId() == a_vmId) return i.get();
    return nullptr;
}

// Deletes the file but not the entry, so a list passed to the functions below still names files
// that are gone.
void TProgetto_BackupName_Utils::Elimina(const TProgetto_BackupInfo* a_info) {
    if (a_info && !a_info->FullPathAndNameBak().isEmpty()) QFile::remove(a_info->FullPathAndNameBak());
}

void TProgetto_BackupName_Utils::EliminaTutti(const TProgetto_BackupInfo_List* a_list) {
    if (!a_list) return;
    for (const auto& i : *a_list) Elimina(i.get());
}

void TProgetto_BackupName_Utils::EliminaTutti_TranneUltimi(const TProgetto_BackupInfo_List* a_list) {
    if (!a_list) return;
    // Assumes the newest-first order of GetBackups_For(). With 53 backups, indexes 51 and 52 are
    // deleted; with 51 or fewer the loop does not run.
    for (size_t i = kBackupsKept; i < a_list->size(); ++i) Elimina((*a_list)[i].get());
}

bool TProgetto_BackupName_Utils::EliminaTutti_TranneUltimi(QString& a_errorText) {
    a_errorText.clear();
    try {
        // Lists the common folder afresh, so backups added since an earlier listing count among
        // those kept.
        const auto list = GetCommonDBBACK_For();
        EliminaTutti_TranneUltimi(list.get());
        return true;
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return false;
    }
}
