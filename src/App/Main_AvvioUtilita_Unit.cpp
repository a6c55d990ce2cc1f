/*
 * Serves the program's start in three ways: it unpacks zip archives into a folder, settles locale
 * and language, and takes the lock on a season folder. The zip entry points go from resource or
 * file to an open device and meet in ExtractZipStreamToFolder, which walks the entries and hands
 * files to EstraiVoce. The environment calls frame the making of the application object:
 * ImpostaDateDiSistemaItaliane before it, RipristinaAmbienteLocale after it, with the old values
 * passed between them. Prendi turns a refusal into an outcome and a message for the user.
 */
#include "App/Main_AvvioUtilita_Unit.h"

#include <zip.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSaveFile>
#include <QStringList>
#include <QTranslator>
#include <sys/stat.h>
#include <clocale>
#include <langinfo.h>

#include "Foundation/BloccoSuFile_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

void Log(QStringList* a_log, const QString& a_line) {
    if (a_log) a_log->append(a_line);
}

// True for a symbolic link recorded in the entry's Unix attributes.
bool IsSymlink(zip_t* a_zip, zip_uint64_t a_index) {
    // The attribute word depends on the system that wrote the entry. For Unix its high 16 bits are
    // the file mode: 0xA1FF0000 shifted by 16 is octal 120777, whose type bits are S_IFLNK.
    // Entries from other systems, or with unreadable attributes, count as no link.
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(a_zip, a_index, 0, &opsys, &attr) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return false;
    return ((attr >> 16) & S_IFMT) == S_IFLNK;
}

// Writes one entry; the reason in a_errore on failure.
bool EstraiVoce(zip_t* a_zip, zip_uint64_t a_index, const QString& a_nome, const QDir& a_dest, QString& a_errore) {
    // The checks on name and kind come before anything touches the disk, so a refused entry leaves
    // no folder behind.
    if (!TMain_AvvioUtilita::NomeVoceSicuro(a_nome)) {
        a_errore = u"Nome non consentito"_s;
        return false;
    }
    if (IsSymlink(a_zip, a_index)) {
        a_errore = u"Collegamento simbolico non consentito"_s;
        return false;
    }
    // Second check, on the resolved path. With the destination /tmp/x, "a/b.txt" becomes
    // /tmp/x/a/b.txt and passes, while "." passes NomeVoceSicuro but resolves to /tmp/x itself and
    // is refused. Without the slash at the end of root, /tmp/x2/f would pass as lying under
    // /tmp/x.
    const QString target = QDir::cleanPath(a_dest.absoluteFilePath(a_nome));
    const QString root = QDir::cleanPath(a_dest.absolutePath()) + u'/';
    if (!target.startsWith(root)) {
        a_errore = u"Nome non consentito"_s;
        return false;
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        a_errore = u"Impossibile creare la cartella"_s;
        return false;
    }
    // An existing link at the target would be written through: it is replaced instead.
    if (QFileInfo(target).isSymLink()) QFile::remove(target);
    zip_file_t* zf = zip_fopen_index(a_zip, a_index, 0);
    if (!zf) {
        a_errore = QString::fromUtf8(zip_strerror(a_zip));
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so an entry that
    // breaks off half way leaves a regular file already at the target as it was.
    QSaveFile out(target);
    bool ok = out.open(QIODevice::WriteOnly);
    char buf[16384];
    // When the open failed the loop is passed over, and the reason is taken from the device at the
    // end.
    while (ok) {
        const zip_int64_t n = zip_fread(zf, buf, sizeof buf);
        if (n < 0) {
            a_errore = QString::fromUtf8(zip_file_strerror(zf));
            ok = false;
            break;
        }
        if (n == 0) break;
        if (out.write(buf, n) != n) {
            a_errore = out.errorString();
            ok = false;
        }
    }
    zip_fclose(zf);
    if (ok && !out.commit()) {
        a_errore = out.errorString();
        ok = false;
    }
    if (!ok) {
        out.cancelWriting();
        if (a_errore.isEmpty()) a_errore = out.errorString();
    }
    return ok;
}

}  // namespace

QString TAppVersionRec::ToString_Short() const {
    // An invalid record gives an empty text rather than 0.0.0. With 3, 2, 1 and build 45 the short
    // form is 3.2.1 and the long one 3.2.1.45.
    if (!Valid) return QString();
    return Format(u"%d.%d.%d"_s, {Major, Minor, Release});
}

QString TAppVersionRec::ToString_Long() const {
    if (!Valid) return QString();
    return Format(u"%d.%d.%d.%d"_s, {Major, Minor, Release, Build});
}

QString TMain_AvvioUtilita::NomeRisorsaBundleZip() { return u":/BUNDLEZIP"_s; }

bool TMain_AvvioUtilita::ExtractBundleZip(QStringList* a_log) {
    return ExtractZipToFolder(NomeRisorsaBundleZip(), TCalvexaPathHelper::GetFolder_CartellaDestinazionePerBUNDLEZIP(),
                              a_log);
}

bool TMain_AvvioUtilita::ExtractZipToFolder(const QString& a_resourceName, const QString& a_destFolder,
                                            QStringList* a_log) {
    std::unique_ptr<QIODevice> stream = OpenResourceStream(a_resourceName);
    if (!stream) return false;
    return ExtractZipStreamToFolder(stream.get(), a_destFolder, a_log);
}

bool TMain_AvvioUtilita::ExtractZipFileToFolder(const QString& a_zipFile, const QString& a_destFolder,
                                                QStringList* a_log, int32_t* a_estratti, int32_t* a_errori) {
    // Cleared before the first check, so that after an early return the caller reads 0 and not an
    // older count.
    if (a_estratti) *a_estratti = 0;
    if (a_errori) *a_errori = 0;
    if (a_zipFile.isEmpty()) {
        Log(a_log, u"Argument is null: ZipFilePathAndName."_s);
        return false;
    }
    if (a_destFolder.isEmpty()) {
        Log(a_log, u"Argument is null: DestPath."_s);
        return false;
    }
    if (!QFileInfo::exists(a_zipFile)) {
        Log(a_log, Format(u"Il file \"%s\" non esiste."_s, {a_zipFile}));
        return false;
    }
    QFile f(a_zipFile);
    if (!f.open(QIODevice::ReadOnly)) {
        Log(a_log, Format(u"Il file \"%s\" non può essere letto."_s, {a_zipFile}));
        return false;
    }
    return ExtractZipStreamToFolder(&f, a_destFolder, a_log, a_estratti, a_errori);
}

bool TMain_AvvioUtilita::ExtractZipStreamToFolder(QIODevice* a_source, const QString& a_destFolder, QStringList* a_log,
                                                  int32_t* a_estratti, int32_t* a_errori) {
    int32_t estratti = 0;
    int32_t errori = 0;
    if (a_estratti) *a_estratti = 0;
    if (a_errori) *a_errori = 0;
    if (!a_source) {
        Log(a_log, u"Argument is null: Source Stream."_s);
        return false;
    }
    if (a_destFolder.isEmpty()) {
        Log(a_log, u"Argument is null: Dest Path."_s);
        return false;
    }
    QDir().mkpath(a_destFolder);
    const QDir dest(a_destFolder);
    // The whole archive is held in memory. The 0 passed to zip_source_buffer_create leaves the
    // bytes with this function, so they must outlive the zip handle.
    const QByteArray bytes = a_source->readAll();

    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zerr);
    zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY, &zerr) : nullptr;
    // A failed zip_open_from_source does not take over the source, so it is freed here; once
    // opened, the handle owns it. The error text is read before zip_error_fini clears it.
    if (!zip) {
        Log(a_log, Format(u"Errore: %s."_s, {QString::fromUtf8(zip_error_strerror(&zerr))}));
        if (src) zip_source_free(src);
        zip_error_fini(&zerr);
        return false;
    }
    zip_error_fini(&zerr);

    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* raw = zip_get_name(zip, zip_uint64_t(i), 0);
        const QString nome = raw ? QString::fromUtf8(raw) : QString();
        // Skipped without a count: neither an extracted file nor an error.
        if (IsThumbsDb(nome)) continue;
        // Folder entries are made but not counted as extracted. One whose name is refused falls
        // through to EstraiVoce, which turns it down, so it is counted and logged like a file. An
        // entry without a name goes the same way, as an empty text.
        if (nome.endsWith(u'/') && NomeVoceSicuro(nome)) {
            QDir().mkpath(dest.absoluteFilePath(nome));
            continue;
        }
        QString errore;
        if (EstraiVoce(zip, zip_uint64_t(i), nome, dest, errore)) {
            ++estratti;
        } else {
            ++errori;
            // The error number runs from 1 and the index from 0: if only the third entry fails,
            // the line says error 1, index 2.
            Log(a_log, Format(u"Errore numero: %d, File: \"%s\", Indice del file: %d. %s."_s,
                              {errori, nome, int32_t(i), errore}));
        }
    }
    zip_discard(zip);
    if (a_estratti) *a_estratti = estratti;
    if (a_errori) *a_errori = errori;
    return true;
}

// Stricter than ExtractZipFileToFolder: a single failed entry makes the whole call fail. The
// folder is first deleted with all it holds, so the caller must name one with nothing worth
// keeping. After a failure the files already extracted stay there.
bool TMain_AvvioUtilita::ExtractZipFileToTempFolder(const QString& a_zipFile, const QString& a_tempFolder,
                                                    QString& a_errorText) {
    a_errorText.clear();
    QDir d(a_tempFolder);
    if (d.exists() && !d.removeRecursively()) {
        a_errorText = u"Si è verificato un errore durante il tentativo di pulizia di una cartella temporanea."_s;
        return false;
    }
    QDir().mkpath(a_tempFolder);
    if (!QFileInfo(a_tempFolder).isDir()) {
        a_errorText = u"Si è verificato un errore durante la creazione di una cartella temporanea."_s;
        return false;
    }
    QStringList log;
    int32_t errori = 0;
    if (!ExtractZipFileToFolder(a_zipFile, a_tempFolder, &log, nullptr, &errori) || errori > 0) {
        a_errorText = u"Si è verificato un errore durante l'estrazione del file ZIP."_s;
        if (!log.isEmpty()) a_errorText += u"\n\n"_s + log.join(u'\n');
        return false;
    }
    return true;
}

std::unique_ptr<QIODevice> TMain_AvvioUtilita::OpenResourceStream(const QString& a_resourceName) {
    auto f = std::make_unique<QFile>(a_resourceName);
    if (!f->open(QIODevice::ReadOnly)) return nullptr;
    return f;
}

// Only the last part of the name counts, in any case and with either slash: "img\Thumbs.db" is
// one, "thumbs.db/x.png" is not.
bool TMain_AvvioUtilita::IsThumbsDb(const QString& a_entryName) {
    if (a_entryName.isEmpty()) return false;
    QString nome = a_entryName;
    nome.replace(u'\\', u'/');
    return nome.section(u'/', -1).toLower() == u"thumbs.db"_s;
}

// Backslashes are read as separators on a copy, so "a\..\b" is refused as "a/../b" is. Only a part
// that is exactly ".." counts: "a..b/c" passes.
bool TMain_AvvioUtilita::NomeVoceSicuro(const QString& a_entryName) {
    if (a_entryName.isEmpty() || a_entryName.contains(QChar(0))) return false;
    QString nome = a_entryName;
    nome.replace(u'\\', u'/');
    if (nome.startsWith(u'/')) return false;
    if (nome.size() >= 2 && nome.at(1) == u':') return false;  // a drive letter
    const QStringList parti = nome.split(u'/', Qt::SkipEmptyParts);
    if (parti.isEmpty()) return false;
    for (const QString& p : parti)
        if (p == u".."_s) return false;
    return true;
}

QString TMain_AvvioUtilita::GetMainBundleInfoString() { return QCoreApplication::applicationVersion(); }

QString TMain_AvvioUtilita::PlatformLocale_GetCurrentLangID() { return QLocale::system().name(); }

bool TMain_AvvioUtilita::ImpostaLocaleItaliana(QString* a_errore) {
    if (a_errore) a_errore->clear();
    // Set before the check for the application object, so a call made without one still changes
    // the default locale though it answers false.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        if (a_errore) *a_errore = u"No application object."_s;
        return false;
    }
    // One translator for the whole run, owned by the application object.
    static QPointer<QTranslator> s_traduttore;
    // The QPointer goes null when the application object deletes its child translator, so a later
    // application object in the same process gets one of its own.
    if (s_traduttore) return true;
    auto* traduttore = new QTranslator(app);
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), u"qtbase"_s, u"_"_s, cartella)) {
        // As a child of the application object it would otherwise stay for the whole run, one more
        // for each failed call.
        delete traduttore;
        if (a_errore) *a_errore = Format(u"Traduzione \"qtbase_it.qm\" non trovata in \"%s\"."_s, {cartella});
        return false;
    }
    QCoreApplication::installTranslator(traduttore);
    s_traduttore = traduttore;
    return true;
}

namespace {
// The categories that "LC_ALL" stands for, beside "LC_TIME".
constexpr const char* kCategorieLocale[] = {"LC_CTYPE",   "LC_NUMERIC", "LC_COLLATE",     "LC_MONETARY",
                                            "LC_MESSAGES", "LC_PAPER",   "LC_NAME",        "LC_ADDRESS",
                                            "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
}  // namespace

TMain_AvvioUtilita::TAmbienteLocale TMain_AvvioUtilita::ImpostaDateDiSistemaItaliane() {
    TAmbienteLocale prima;
    // Called before a variable is changed. Empty and not set are kept apart, so that the way back
    // can unset what was not there.
    const auto ricorda = [&](const char* a_nome) {
        prima.Prima.append({QByteArray(a_nome), qEnvironmentVariableIsSet(a_nome) ? std::optional<QByteArray>(qgetenv(a_nome))
                                                                                 : std::nullopt});
    };
    const QByteArray tutte = qgetenv("LC_ALL");
    // The C library's own precedence: a non-empty LC_ALL, then LC_TIME, then LANG. If the time
    // locale is Italian already nothing is changed, and the empty list returned makes
    // RipristinaAmbienteLocale do nothing.
    const QByteArray tempo = !tutte.isEmpty() ? tutte : !qgetenv("LC_TIME").isEmpty() ? qgetenv("LC_TIME") : qgetenv("LANG");
    if (tempo.startsWith("it_") || tempo == "it" || tempo.startsWith("it.")) return prima;
    ricorda("LC_ALL");
    ricorda("LC_TIME");
    // With LC_ALL=en_US.UTF-8 the eleven categories take that value, LC_ALL is removed and LC_TIME
    // becomes it_IT.UTF-8; the answer then holds thirteen variables.
    if (!tutte.isEmpty()) {
        for (const char* c : kCategorieLocale) {
            ricorda(c);
            qputenv(c, tutte);
        }
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "it_IT.UTF-8");
    return prima;
}

void TMain_AvvioUtilita::RipristinaAmbienteLocale(const TAmbienteLocale& a_prima) {
    if (a_prima.Prima.isEmpty()) return;
    (void)QLocale::system();  // taken now, from the Italian time locale
    // The variables go back before setlocale, which reads them when given the empty name.
    for (const auto& [nome, valore] : a_prima.Prima) {
        if (valore)
            qputenv(nome.constData(), *valore);
        else
            qunsetenv(nome.constData());
    }
    // As the application object does: the system's locale, in UTF-8.
    if (!std::setlocale(LC_ALL, "")) return;
    // If the system's character set is not UTF-8, as under LANG=C, only LC_CTYPE is switched; the
    // other categories keep the system's setting.
    const QByteArray codifica = nl_langinfo(CODESET);
    if (codifica.compare("UTF-8", Qt::CaseInsensitive) != 0 && codifica.compare("utf8", Qt::CaseInsensitive) != 0)
        (void)std::setlocale(LC_CTYPE, "C.UTF-8");
}

int32_t TMain_AvvioUtilita::DeterminaLinguaId(int32_t a_linguaIdCfg, const QString& a_platformLangId) {
    // A configured id wins as it is: 3 gives 3. With 0 or -1, "it_IT" gives 1 and "en_GB" gives 2.
    if (a_linguaIdCfg > 0) return a_linguaIdCfg;
    const QString lang = a_platformLangId.toLower();
    return (lang == u"it"_s || lang.startsWith(u"it"_s)) ? 1 : 2;
}

TBloccoCartellaStagione::TBloccoCartellaStagione(QString a_cartella, std::unique_ptr<TBloccoSuFile> a_lock)
    : FCartella(std::move(a_cartella)), FLock(std::move(a_lock)) {}

// Defined here because the header only declares TBloccoSuFile, and the unique_ptr needs the full
// type to delete it. The lock object goes with this one, so the owner must keep it as long as the
// season is in use.
TBloccoCartellaStagione::~TBloccoCartellaStagione() = default;

QString TBloccoCartellaStagione::FilePathAndName() const { return QDir(FCartella).filePath(QString::fromUtf16(kNomeFile)); }

std::unique_ptr<TBloccoCartellaStagione> TBloccoCartellaStagione::Prendi(const QString& a_cartella,
                                                                         TBloccoCartellaStagione_Esito& a_esito,
                                                                         QString& a_messaggio) {
    a_esito = TBloccoCartellaStagione_Esito::NonScrivibile;
    a_messaggio.clear();
    const QString cartella = a_cartella.isEmpty() ? QString() : QDir::cleanPath(a_cartella);
    // Sets outcome and message together, so that every failure but a folder already in use is told
    // in the same form.
    const auto nonScrivibile = [&](const QString& a_motivo) {
        a_esito = TBloccoCartellaStagione_Esito::NonScrivibile;
        a_messaggio = Format(u"La cartella dei dati \"%s\" non può essere scritta: %s. Calvexa non può lavorare su questa "
                             u"stagione: controllare i permessi della cartella o lo spazio su disco, poi riavviare il "
                             u"programma."_s,
                             {cartella, a_motivo});
        return nullptr;
    };
    try {
        if (cartella.isEmpty()) return nonScrivibile(u"cartella non indicata"_s);
        if (!QFileInfo(cartella).isDir() && !QDir().mkpath(cartella))
            return nonScrivibile(QFileInfo::exists(cartella) ? u"non è una cartella"_s
                                                             : u"la cartella non c'è e non può essere creata"_s);
        const QString file = QDir(cartella).filePath(QString::fromUtf16(kNomeFile));
        TBloccoSuFile_Esito esito = TBloccoSuFile_Esito::Errore;
        TBloccoSuFile_Titolare titolare;
        QString motivo;
        // Refused at once: the other program may keep its season all day.
        auto lock = TBloccoSuFile::Prendi(file, 0, esito, titolare, motivo);
        if (lock) {
            a_esito = TBloccoCartellaStagione_Esito::Preso;
            return std::unique_ptr<TBloccoCartellaStagione>(new TBloccoCartellaStagione(cartella, std::move(lock)));
        }
        if (esito == TBloccoSuFile_Esito::Errore) {
            // A folder that takes no file at all is told as such; else what failed on the file.
            const QString perche = Cartella_MotivoNonScrivibile(cartella);
            return nonScrivibile(perche.isEmpty() ? motivo : perche);
        }
        a_esito = TBloccoCartellaStagione_Esito::GiaInUso;
        a_messaggio = Format(u"La cartella dei dati \"%s\" è già aperta da un altro Calvexa%s, che ne tiene il file \"%s\": "
                             u"due programmi sulla stessa stagione darebbero gli stessi numeri alle ricevute. Chiudere "
                             u"l'altro Calvexa, poi riavviare il programma."_s,
                             {cartella, titolare.Descrizione(), file});
        return nullptr;
    } catch (const std::exception& e) {
        return nonScrivibile(ExceptionMessageText(e));
    }
}

std::unique_ptr<TBloccoCartellaStagione> TBloccoCartellaStagione::PrendiCartellaStagione(
    TBloccoCartellaStagione_Esito& a_esito, QString& a_messaggio) {
    QString cartella;
    // A path helper that raises leaves the folder empty, which Prendi reports as NonScrivibile, so
    // the caller has a single way of failing to handle.
    try {
        cartella = TCalvexaPathHelper::GetFolder_Documents_Calvexa();
    } catch (const std::exception&) {
        cartella.clear();
    }
    return Prendi(cartella, a_esito, a_messaggio);
}

std::unique_ptr<TAppTetheringClientController>& TAppTetheringClientController::Slot() {
    static std::unique_ptr<TAppTetheringClientController> s;
    return s;
}

void TAppTetheringClientController::StaticDispose() { Slot().reset(); }

TAppTetheringClientController* TAppTetheringClientController::Instance() { return Slot().get(); }
