/*
 * Packs entries into a zip under a temporary name beside the destination and renames it into place
 * once complete. Write runs in fixed stages: load all bytes, deflate the large entries on several
 * threads, add a source for each entry, close the archive, rename. The sources only point into the
 * loaded and deflated buffers, and libzip reads them during the close, so both vectors must stay
 * alive and unresized until then. A failure before the rename removes the temporary file and
 * leaves the destination as it was.
 */
#include "App/ZipArchiveWriter_Unit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {
// Used for qCompress and for libzip alike, so large and small entries get the same level.
constexpr zip_uint32_t kDeflateLevel = 6;
QString ZipText(zip_t* a_z) { return QString::fromUtf8(zip_strerror(a_z)); }

// Entries from this size are deflated beforehand, several at once, and copied into the archive
// as they are; smaller ones are left to libzip.
constexpr qsizetype kDeflateBeforehandFrom = 64 * 1024;

// One entry's bytes deflated (raw, as a zip entry holds them) with their CRC.
struct TDeflated {
    QByteArray Data;
    uint32_t Crc = 0;
    // Length before compression; the compressed length is Data.size().
    zip_uint64_t Size = 0;
    bool Ok = false;
};

// The CRC-32 of zip entries (the reflected polynomial 0xEDB88320).
uint32_t Crc32(const QByteArray& a_bytes) {
    // Built once, on first use. The initialisation of a static local is thread-safe, which matters
    // because several workers may arrive here together.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Eight steps, one for each bit: shift right, and mix in the polynomial when the bit
            // shifted out was 1. For i = 128 seven plain shifts lead to 1 and the eighth step
            // gives 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The register starts with all bits set and is inverted at the end; empty input therefore
    // gives 0.
    uint32_t c = 0xFFFFFFFFu;
    for (const char ch : a_bytes) c = table[(c ^ uint8_t(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

TDeflated Deflate(const QByteArray& a_bytes) {
    TDeflated d;
    d.Size = zip_uint64_t(a_bytes.size());
    d.Crc = Crc32(a_bytes);
    // Qt's zlib stream: a 4-byte length, the 2-byte zlib head, the raw deflate data, the 4-byte
    // Adler-32; the zip entry holds the raw data alone.
    const QByteArray z = qCompress(a_bytes, int(kDeflateLevel));
    // Shorter than its head and tail together, the stream is no valid result; Ok stays false and
    // Write reports the entry.
    if (z.size() < 4 + 2 + 4) return d;
    // Skips 4 + 2 bytes in front and drops 4 at the end: of a 100-byte stream the 90 bytes from
    // offset 6 remain.
    d.Data = z.mid(6, z.size() - 10);
    d.Ok = true;
    return d;
}

// A source that hands libzip an entry already deflated: its stat names the method, the sizes
// and the CRC, so the bytes are copied as they are.
struct TDeflatedSource {
    // Borrowed from the vector in Write, not owned.
    const TDeflated* D = nullptr;
    zip_uint64_t Pos = 0;
    time_t MTime = 0;
    zip_error_t Error;
};

// libzip drives the source through these commands. OPEN rewinds, so the data can be read from the
// start again.
zip_int64_t DeflatedSourceCallback(void* a_user, void* a_data, zip_uint64_t a_len, zip_source_cmd_t a_cmd) {
    auto* s = static_cast<TDeflatedSource*>(a_user);
    switch (a_cmd) {
        case ZIP_SOURCE_OPEN: s->Pos = 0; return 0;
        case ZIP_SOURCE_READ: {
            // Never more than what is left, and 0 at the end, which tells libzip that the data is
            // over. With 10000 bytes and requests of 8192 the answers are 8192, 1808 and 0.
            const zip_uint64_t n = std::min<zip_uint64_t>(a_len, zip_uint64_t(s->D->Data.size()) - s->Pos);
            memcpy(a_data, s->D->Data.constData() + s->Pos, size_t(n));
            s->Pos += n;
            return zip_int64_t(n);
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(a_data);
            zip_stat_init(st);
            // Only fields whose bit is set here count for libzip, so a field filled below needs
            // its bit too.
            st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME |
                        ZIP_STAT_ENCRYPTION_METHOD;
            st->size = s->D->Size;
            st->comp_size = zip_uint64_t(s->D->Data.size());
            st->comp_method = ZIP_CM_DEFLATE;
            st->encryption_method = ZIP_EM_NONE;
            st->crc = s->D->Crc;
            st->mtime = s->MTime;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&s->Error, a_data, a_len);
        // The source owns its state: once it has been created, this is the place where the state
        // is deleted.
        case ZIP_SOURCE_FREE:
            zip_error_fini(&s->Error);
            delete s;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // Tells libzip what the source can do; -1 ends the list. A command newly handled in
            // the switch has to be named here as well.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: zip_error_set(&s->Error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
}
}  // namespace

bool TZipArchiveWriter::Write(const QString& a_destination, const QList<TZipArchiveWriter_Entry>& a_entries,
                              const QString& a_comment, QString& a_errorText) {
    a_errorText.clear();
    if (a_destination.isEmpty()) {
        a_errorText = u"Nessun file di destinazione."_s;
        return false;
    }
    const QFileInfo dest(a_destination);
    const QString folder = dest.absolutePath();
    if (!QDir(folder).exists()) {
        a_errorText = u"La cartella di destinazione \"%1\" non esiste."_s.arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // In the destination's own folder, because a rename works only within one file system. The
    // random part keeps parallel writes apart, and ZIP_EXCL refuses a name that already exists.
    const QString temp = folder + u"/."_s + dest.fileName() + u"."_s +
                         QUuid::createUuid().toString(QUuid::Id128).left(12) + u".tmp"_s;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!z) {
        // Without an archive handle there is nothing to ask for the error, so the text is made
        // from the code.
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        a_errorText = u"Impossibile creare l'archivio \"%1\": %2"_s.arg(QDir::toNativeSeparators(temp),
                                                                         QString::fromUtf8(zip_error_strerror(&e)));
        zip_error_fini(&e);
        return false;
    }
    // Usable only while z is open. Texts that ask z for its error are built as the argument,
    // before zip_discard frees it.
    auto fallisci = [&](const QString& a_text) {
        zip_discard(z);
        QFile::remove(temp);
        a_errorText = a_text;
        return false;
    };
    // The bytes stay alive until the archive is closed: libzip reads them then.
    std::vector<QByteArray> dati;
    dati.reserve(size_t(a_entries.size()));
    for (const TZipArchiveWriter_Entry& entry : a_entries) {
        QByteArray bytes = entry.Bytes;
        // A source file takes precedence over the bytes given in the entry.
        if (!entry.SourceFile.isEmpty()) {
            QFile f(entry.SourceFile);
            if (!f.open(QIODevice::ReadOnly))
                return fallisci(u"Impossibile leggere \"%1\" (%2): %3"_s.arg(entry.Name, QDir::toNativeSeparators(entry.SourceFile),
                                                                              f.errorString()));
            bytes = f.readAll();
            // readAll returns what it got even when reading breaks off; without this check a
            // shortened entry would be stored.
            if (f.error() != QFileDevice::NoError)
                return fallisci(u"Impossibile leggere \"%1\" (%2): %3"_s.arg(entry.Name, QDir::toNativeSeparators(entry.SourceFile),
                                                                              f.errorString()));
        }
        dati.push_back(std::move(bytes));
    }
    // The large entries deflated at once on threads of their own, the largest first.
    std::vector<TDeflated> deflated(dati.size());
    std::vector<size_t> large;
    for (size_t i = 0; i < dati.size(); ++i)
        if (dati[i].size() >= kDeflateBeforehandFrom) large.push_back(i);
    // A big entry started last would keep one thread busy while the others have run out of work.
    std::sort(large.begin(), large.end(), [&](size_t a, size_t b) { return dati[a].size() > dati[b].size(); });
    {
        // The counter hands out each position once, so every thread writes to its own element of
        // the presized vector and needs no lock.
        std::atomic<size_t> next{0};
        const auto work = [&] {
            for (size_t k = next++; k < large.size(); k = next++) deflated[large[k]] = Deflate(dati[large[k]]);
        };
        // hardware_concurrency may return 0, hence the minimum of 1. The calling thread works too:
        // 5 large entries on 4 cores make 3 extra threads.
        const size_t threads = std::min<size_t>(large.size(), std::max(1u, std::thread::hardware_concurrency()));
        std::vector<std::thread> pool;
        for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        // The results may be read only after all threads are joined; the threads also use locals
        // of this block.
        for (std::thread& t : pool) t.join();
    }
    // Entries are added in the caller's order, whatever order they were deflated in.
    for (size_t i = 0; i < dati.size(); ++i) {
        const TZipArchiveWriter_Entry& entry = a_entries[qsizetype(i)];
        const QByteArray& b = dati[i];
        // Must be the same test that filled the list of large entries, or an entry would be looked
        // up that was never deflated.
        const bool prima = b.size() >= kDeflateBeforehandFrom;
        if (prima && !deflated[i].Ok) return fallisci(u"Impossibile comprimere \"%1\"."_s.arg(entry.Name));
        zip_source_t* src = nullptr;
        if (prima) {
            auto* s = new TDeflatedSource;
            s->D = &deflated[i];
            s->MTime = time(nullptr);
            zip_error_init(&s->Error);
            zip_error_t e;
            zip_error_init(&e);
            src = zip_source_function_create(&DeflatedSourceCallback, s, &e);
            zip_error_fini(&e);
            // No source took over the state, so it is released by hand.
            if (!src) {
                zip_error_fini(&s->Error);
                delete s;
            }
        } else {
            // The final 0 tells libzip not to free the buffer, which belongs to the vector.
            src = zip_source_buffer(z, b.constData(), zip_uint64_t(b.size()), 0);
        }
        if (!src) return fallisci(u"Impossibile aggiungere \"%1\": %2"_s.arg(entry.Name, ZipText(z)));
        const zip_int64_t idx = zip_file_add(z, entry.Name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            // zip_file_add takes over the source only on success; after a failure it is still ours
            // to free.
            zip_source_free(src);
            return fallisci(u"Impossibile aggiungere \"%1\": %2"_s.arg(entry.Name, ZipText(z)));
        }
        // zlib's own default level, as the zip tool uses: libzip's default is the slowest (9),
        // which takes about three times as long for one hundredth less.
        if (!prima && zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_DEFLATE, kDeflateLevel) != 0)
            return fallisci(u"Impossibile comprimere \"%1\": %2"_s.arg(entry.Name, ZipText(z)));
    }
    if (!a_comment.isEmpty()) {
        const QByteArray c = a_comment.toUtf8();
        if (zip_set_archive_comment(z, c.constData(), zip_uint16_t(c.size())) != 0)
            return fallisci(u"Impossibile scrivere il commento dell'archivio: %1"_s.arg(ZipText(z)));
    }
    // The sources are read and the file is written here, so read and disk errors can surface this
    // late. After a failure z is still valid and must be discarded; after a success it is gone.
    if (zip_close(z) != 0) {
        const QString t = ZipText(z);
        return fallisci(u"Impossibile completare l'archivio \"%1\": %2"_s.arg(QDir::toNativeSeparators(a_destination), t));
    }
    // rename() replaces the destination in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(a_destination).constData()) != 0) {
        // The archive handle was released by zip_close, so the cleanup is done here and not
        // through fallisci.
        QFile::remove(temp);
        a_errorText = u"Impossibile registrare l'archivio in \"%1\"."_s.arg(QDir::toNativeSeparators(a_destination));
        return false;
    }
    return true;
}
