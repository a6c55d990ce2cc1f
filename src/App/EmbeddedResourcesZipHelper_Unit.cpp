/*
 * Lists or unpacks a zip archive held as a Qt resource. Both operations read the whole resource
 * into memory, open it with libzip over those bytes and walk the entries by index. The internal
 * helpers report trouble by throwing, and the two public methods turn that into their answers:
 * listing returns null, while extraction returns a result with a general error and the outcome of
 * each entry.
 */
#include "App/EmbeddedResourcesZipHelper_Unit.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>

#include "Foundation/Exception_Unit.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace EmbeddedResourcesZipHelper_Unit_detail {

// The part after the last separator, with backslashes counted as separators: "img\a.png" gives
// "a.png". A folder name ending in a slash gives an empty text.
QString NomeFile(const QString& a_name) {
    QString n = a_name;
    n.replace(u'\\', u'/');
    return n.section(u'/', -1);
}

// The resource's bytes; raises with the reason when it cannot be opened.
QByteArray LeggiRisorsa(const QString& a_resourceName) {
    const QString path = TEmbeddedResourceZipHelper::ResourcePath(a_resourceName);
    QFile f(path);
    // A blank name needs its own test, because ResourcePath would turn an empty one into ":/", the
    // resource root.
    if (a_resourceName.trimmed().isEmpty() || !f.exists())
        throw Exception(u"Resource "_s + a_resourceName + u" not found"_s);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(u"Resource "_s + a_resourceName + u": "_s + f.errorString());
    return f.readAll();
}

// A read-only archive over the bytes, which must outlive it.
struct TZipLettura {
    zip_t* Zip = nullptr;
    explicit TZipLettura(const QByteArray& a_bytes) {
        zip_error_t err;
        zip_error_init(&err);
        // The 0 tells libzip not to free the buffer; it only borrows it, so the QByteArray must
        // stay alive and unchanged.
        zip_source_t* src = zip_source_buffer_create(a_bytes.constData(), zip_uint64_t(a_bytes.size()), 0, &err);
        if (src) Zip = zip_open_from_source(src, ZIP_RDONLY, &err);
        if (!Zip) {
            // The text is copied before zip_error_fini, which releases the memory behind it.
            const QString msg = QString::fromUtf8(zip_error_strerror(&err));
            // The archive takes over the source only when opening succeeds; after a failure it
            // still has to be freed here.
            if (src) zip_source_free(src);
            zip_error_fini(&err);
            throw Exception(msg);
        }
        zip_error_fini(&err);
    }
    ~TZipLettura() {
        // Closes without writing anything back and also frees the source the archive took over.
        if (Zip) zip_discard(Zip);
    }
    // A copy would discard the same archive twice.
    TZipLettura(const TZipLettura&) = delete;
    TZipLettura& operator=(const TZipLettura&) = delete;
};

// Writes one entry under a_dest (its folders created); raises with the reason.
void EstraiVoce(zip_t* a_zip, zip_uint64_t a_index, const QString& a_nome, const QDir& a_dest) {
    if (!TMain_AvvioUtilita::NomeVoceSicuro(a_nome)) throw Exception(u"Nome non consentito"_s);
    const QString target = QDir::cleanPath(a_dest.absoluteFilePath(a_nome));
    // cleanPath has already resolved any ".." parts. The added slash makes the comparison end at a
    // folder boundary, so "/dati" does not accept "/dati2/x".
    if (!target.startsWith(QDir::cleanPath(a_dest.absolutePath()) + u'/')) throw Exception(u"Nome non consentito"_s);
    // A trailing slash marks a folder entry. The test uses a_nome because cleanPath has removed
    // the slash from target.
    if (a_nome.endsWith(u'/')) {
        if (!QDir().mkpath(target)) throw Exception(u"Impossibile creare la cartella "_s + target);
        return;
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        throw Exception(u"Impossibile creare la cartella "_s + QFileInfo(target).absolutePath());
    // QSaveFile would follow an existing link and write to the file it points to, so the link
    // itself is removed first.
    if (QFileInfo(target).isSymLink()) QFile::remove(target);
    zip_file_t* zf = zip_fopen_index(a_zip, a_index, 0);
    if (!zf) throw Exception(QString::fromUtf8(zip_strerror(a_zip)));
    // Writes to a temporary file that replaces the target only at commit, so a failure halfway
    // leaves an existing file intact.
    QSaveFile out(target);
    // From here errors are collected instead of thrown, so that zip_fclose is reached on every
    // path.
    QString errore;
    if (!out.open(QIODevice::WriteOnly)) errore = out.errorString();
    char buf[16384];
    while (errore.isEmpty()) {
        // A negative count is a read error, 0 is the end of the entry, and anything else is the
        // number of bytes to write.
        const zip_int64_t n = zip_fread(zf, buf, sizeof buf);
        if (n < 0) {
            errore = QString::fromUtf8(zip_file_strerror(zf));
            break;
        }
        if (n == 0) break;
        if (out.write(buf, n) != n) errore = out.errorString();
    }
    zip_fclose(zf);
    if (errore.isEmpty() && !out.commit()) errore = out.errorString();
    if (!errore.isEmpty()) {
        out.cancelWriting();
        throw Exception(errore);
    }
}

QString MessaggioDi(const std::exception& a_e) {
    if (const auto* e = dynamic_cast<const Exception*>(&a_e)) return e->Message();
    return QString::fromUtf8(a_e.what());
}

}  // namespace EmbeddedResourcesZipHelper_Unit_detail

namespace ERZ_D = EmbeddedResourcesZipHelper_Unit_detail;

TZIPFileInfo::TZIPFileInfo(QString AFileName, uint64_t AUncompressedSize)
    : FFileName(std::move(AFileName)), FUncompressedSize(AUncompressedSize) {}

bool TZIPFileInfo::FileNameEqual(const QString& AFileName) const {
    // Folders and letter case are ignored: "img/Logo.png" equals "LOGO.PNG".
    return ERZ_D::NomeFile(FFileName).compare(ERZ_D::NomeFile(AFileName), Qt::CaseInsensitive) == 0;
}

// The first match wins, so of two entries with the same name in different folders the earlier one
// is returned.
std::shared_ptr<const IZIPFileInfo> TZIPFilesInfo::Find(const QString& AFileName) const {
    for (const auto& f : FFiles)
        if (f && f->FileNameEqual(AFileName)) return f;
    return nullptr;
}

TEmbeddedResourceZipHelper::TEmbeddedResourceZipHelper() : FCreateDirectoryHelper(std::make_unique<TCreateDirectoryHelper>()) {}
TEmbeddedResourceZipHelper::~TEmbeddedResourceZipHelper() = default;

QString TEmbeddedResourceZipHelper::ResourcePath(const QString& AResourceName) {
    // A name that already starts with a colon is taken as a complete resource path.
    if (AResourceName.startsWith(u':')) return AResourceName;
    return u":/"_s + AResourceName;
}

std::shared_ptr<IZIPFilesInfo> TEmbeddedResourceZipHelper::GetFilesInfo(const QString& AResourceName) {
    QByteArray bytes;
    try {
        bytes = ERZ_D::LeggiRisorsa(AResourceName);
    } catch (const std::exception&) {
        return nullptr;
    }
    try {
        ERZ_D::TZipLettura z(bytes);
        QList<std::shared_ptr<const IZIPFileInfo>> files;
        const zip_int64_t n = zip_get_num_entries(z.Zip, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            // One entry that cannot be read abandons the whole listing, so a caller never gets a
            // partial one.
            if (zip_stat_index(z.Zip, zip_uint64_t(i), 0, &st) != 0) throw Exception(QString::fromUtf8(zip_strerror(z.Zip)));
            const QString nome = QString::fromUtf8(st.name);
            if (TMain_AvvioUtilita::IsThumbsDb(nome)) continue;
            // libzip flags which fields it could fill in; an unknown size is reported as 0.
            files.append(std::make_shared<TZIPFileInfo>(nome, (st.valid & ZIP_STAT_SIZE) ? uint64_t(st.size) : 0));
        }
        return std::make_shared<TZIPFilesInfo>(std::move(files));
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<IExtractZipResult> TEmbeddedResourceZipHelper::ExtractZipResource(const QString& AResourceName,
                                                                                  const QString& ADestPath) {
    TExtractZipResultBuilder b;
    QByteArray bytes;
    try {
        // The resource is read before the destination is looked at, so a missing resource is the
        // error reported when both are wrong, and no folder is created for it.
        bytes = ERZ_D::LeggiRisorsa(AResourceName);
    } catch (const std::exception& e) {
        b.SetDestPath(ADestPath);
        b.SetError(ERZ_D::MessaggioDi(e));
        return b.CreateZipResult();
    }
    if (ADestPath.trimmed().isEmpty()) {
        b.SetError(u"Argument is null: Dest Path."_s);
        return b.CreateZipResult();
    }
    b.SetDestPath(ADestPath);
    QString errore;
    try {
        // The helper can fail by returning false with a text or by throwing; both end as the
        // general error, before any entry is touched.
        if (!FCreateDirectoryHelper->CreateDirectory(ADestPath, errore)) {
            b.SetError(errore);
            return b.CreateZipResult();
        }
    } catch (const std::exception& e) {
        b.SetError(ERZ_D::MessaggioDi(e));
        return b.CreateZipResult();
    }
    try {
        // Declared after bytes and therefore destroyed before it, as the borrowed buffer requires.
        ERZ_D::TZipLettura z(bytes);
        const QDir dest(ADestPath);
        const zip_int64_t n = zip_get_num_entries(z.Zip, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            const char* raw = zip_get_name(z.Zip, zip_uint64_t(i), 0);
            const QString nome = raw ? QString::fromUtf8(raw) : QString();
            if (TMain_AvvioUtilita::IsThumbsDb(nome)) {
                b.AddFileIgnore(nome, int32_t(i));
                continue;
            }
            // Each entry has its own try, so a failing one is recorded and the rest are still
            // extracted. Files already written stay in place.
            try {
                // Thrown inside the inner try so that an unreadable name counts as an error of
                // this entry, recorded under an empty name and its index.
                if (!raw) throw Exception(QString::fromUtf8(zip_strerror(z.Zip)));
                ERZ_D::EstraiVoce(z.Zip, zip_uint64_t(i), nome, dest);
                b.AddFileSuccess(nome, int32_t(i));
            } catch (const std::exception& e) {
                b.AddFileError(nome, int32_t(i), ERZ_D::MessaggioDi(e));
            }
        }
    } catch (const std::exception& e) {
        b.SetError(ERZ_D::MessaggioDi(e));
    }
    return b.CreateZipResult();
}
