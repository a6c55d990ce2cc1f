/*
 * Holds one picture as a decoded image or as encoded bytes, and converts between image, PNG bytes
 * and Base64 text. Bytes are decoded only when GetBitmap is first called and are then dropped, so
 * between calls a holder has one form or the other, not both. FBitmapLoaded covers both forms and
 * can therefore be true for bytes that later prove undecodable. The free functions at the end work
 * through the holder interface to load, replace or copy a picture, and failures are reported
 * through a replaceable logger.
 */
#include "Foundation/ModelBitmapHelper_Unit.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <exception>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kStreamBlock = 8192;

QMutex g_loggerLock;
std::shared_ptr<ILogFileController> g_logger;  // set by SetModelBitmapLogger, else the global service's

// Catches standard exceptions from finding the logger as well as from writing to it.
void LogModelBitmap(const QString& a_text) {
    try {
        if (const auto logger = GetModelBitmapLogger()) logger->WriteLine(a_text);
    } catch (const std::exception&) {
        // A diagnostic line never changes the answer.
    }
}

std::unique_ptr<QImage> DecodeToBitmap(const QByteArray& a_bytes) {
    QImage image = TBitmapBase64Serializer::BytesToBitmap(a_bytes);
    if (image.isNull()) return nullptr;
    return std::make_unique<QImage>(std::move(image));
}

}  // namespace

// --- TModelBitmapHelper ---

TModelBitmapHelper::TModelBitmapHelper(std::shared_ptr<ILogFileController> ALogger) : FLogger(std::move(ALogger)) {}

TModelBitmapHelper::~TModelBitmapHelper() = default;

void TModelBitmapHelper::DisposeBitmap() {
    FBitmap.reset();
    FBytes.clear();
    FBitmapLoaded = false;
}

bool TModelBitmapHelper::IsBitmapLoaded() const { return FBitmapLoaded; }

// The pointer belongs to the holder and is invalid after the next load, copy, byte assignment or
// disposal.
const QImage* TModelBitmapHelper::GetBitmap() {
    if (!FBitmapLoaded) return nullptr;
    if (FBitmap) return FBitmap.get();
    if (FBytes.isEmpty()) {
        FBitmapLoaded = false;
        return nullptr;
    }
    // The bytes are dropped whether or not decoding worked. On failure the holder ends up empty,
    // so a second call returns null without trying again.
    FBitmap = DecodeToBitmap(FBytes);
    FBytes.clear();
    FBitmapLoaded = FBitmap != nullptr;
    return FBitmap.get();
}

bool TModelBitmapHelper::LoadBitmap(const QString& AFilePathAndName) {
    try {
        const QString name = AFilePathAndName.trimmed();
        if (name.isEmpty()) return false;
        const QString resolved = TQBX_PathHelper::RisolviPercorso(name);
        if (resolved.isEmpty()) return false;
        // Placed after the name checks: a blank or unresolved name keeps the present picture,
        // while a missing or unreadable file leaves the holder empty.
        DisposeBitmap();
        if (!TDOSHelper::FileExists(resolved)) return false;
        QImage image;
        if (!image.load(resolved)) return false;
        FBitmap = std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        FBitmapLoaded = true;
        return true;
    } catch (const std::exception&) {
        DisposeBitmap();
        return false;
    }
}

bool TModelBitmapHelper::FileExists(const QString& AFilePathAndName) const {
    const QString name = AFilePathAndName.trimmed();
    if (name.isEmpty()) return false;
    const QString resolved = TQBX_PathHelper::RisolviPercorso(name);
    return !resolved.isEmpty() && TDOSHelper::FileExists(resolved);
}

void TModelBitmapHelper::CopyBitmapFrom(const QImage* ASource) {
    // Copy first: the source may be this holder's own bitmap.
    if (!ASource || ASource->isNull()) {
        DisposeBitmap();
        return;
    }
    auto copy = std::make_unique<QImage>(ASource->convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Also drops undecoded bytes, which SerializeBitmapToBytes would otherwise return in place of
    // the new image.
    DisposeBitmap();
    FBitmap = std::move(copy);
    FBitmapLoaded = true;
}

QByteArray TModelBitmapHelper::SerializeBitmapToBytes() {
    // Bytes not yet decoded are returned exactly as they were set; after GetBitmap has decoded
    // them, the image is encoded as PNG anew and may give different bytes.
    if (!FBytes.isEmpty()) return FBytes;
    return TBitmapBase64Serializer::BitmapToBytes(FBitmap.get());
}

QString TModelBitmapHelper::SerializeBitmapToBase64() {
    const QByteArray bytes = SerializeBitmapToBytes();
    if (bytes.isEmpty()) return QString();
    return TBitmapBase64Serializer::BytesToBase64String(bytes);
}

void TModelBitmapHelper::DeserializeFromBase64(const QString& ABase64String) {
    if (ABase64String.isEmpty()) {
        DisposeBitmap();
        return;
    }
    const QByteArray bytes = TBitmapBase64Serializer::Base64StringToBytes(ABase64String);
    // Empty text clears the holder, but text that does not decode leaves the present picture in
    // place.
    if (!bytes.isEmpty()) (void)SetBitmapAsBytes(bytes);
}

// True means only that there are bytes; whether they form a picture shows at the first GetBitmap.
bool TModelBitmapHelper::SetBitmapAsBytes(const QByteArray& ABytes) {
    // QByteArray shares its data, so this is cheap, yet it keeps the content when DisposeBitmap
    // clears FBytes.
    const QByteArray copy = ABytes;  // the argument may be this holder's own bytes
    DisposeBitmap();
    FBytes = copy;
    FBitmapLoaded = !FBytes.isEmpty();
    return FBitmapLoaded;
}

// --- TBitmapBase64Serializer ---

QByteArray TBitmapBase64Serializer::BitmapToBytes(const QImage* ABitmap) {
    if (!ABitmap || ABitmap->isNull()) return QByteArray();
    try {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (buffer.open(QIODevice::WriteOnly) && ABitmap->save(&buffer, "PNG")) {
            // The stored form is the whole stream buffer: the image, then zeros up to the next
            // multiple of 8192 bytes. Readers ignore the tail.
            const qsizetype padded = (bytes.size() + kStreamBlock - 1) / kStreamBlock * kStreamBlock;
            // For 10000 bytes, (10000 + 8191) / 8192 is 2, so padded is 16384 and 6384 zeros are
            // added. A size of exactly 8192 gets none.
            bytes.append(QByteArray(padded - bytes.size(), '\0'));
            return bytes;
        }
    } catch (const std::exception&) {
    }
    LogModelBitmap(u"[SerializeBitmapToBytes] ERROR!"_s);
    return QByteArray();
}

QString TBitmapBase64Serializer::BytesToBase64String(const QByteArray& ABytes) {
    if (ABytes.isEmpty()) return QString();
    try {
        const QByteArray encoded = ABytes.toBase64();
        QString text;
        // Room for a line break after every full line. 200 characters become lines of 76, 76 and
        // 48 with two breaks, 204 in all; at an exact multiple of 76 the last break is not used.
        text.reserve(encoded.size() + encoded.size() / 76 * 2);
        for (qsizetype at = 0; at < encoded.size(); at += 76) {
            // The break goes before each line but the first, so the text does not end with one.
            if (at > 0) text.append(u"\r\n"_s);
            text.append(QString::fromLatin1(encoded.mid(at, 76)));
        }
        return text;
    } catch (const std::exception&) {
        LogModelBitmap(
            Format(u"[SerializeBitmapBytesToBase64String] ERROR! Bytes.Length: %d."_s, {qlonglong(ABytes.size())}));
        return QString();
    }
}

QByteArray TBitmapBase64Serializer::Base64StringToBytes(const QString& AText) {
    if (AText.isEmpty()) return QByteArray();
    try {
        QByteArray compact;
        compact.reserve(AText.size());
        bool foreign = false;
        for (const QChar c : AText) {
            // Line breaks must go before decoding, because the strict option below treats them as
            // errors.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
            // The cast to char below would cut the code to its low byte: U+0141 would become 0x41,
            // a valid "A", and pass unnoticed.
            if (c.unicode() > 0x7F) {
                foreign = true;
                break;
            }
            compact.append(char(c.unicode()));
        }
        if (!foreign) {
            // With this option any other stray character, a space included, makes the whole text
            // fail instead of being skipped.
            auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
            if (decoded) return *std::move(decoded);
        }
    } catch (const std::exception&) {
    }
    LogModelBitmap(
        Format(u"[DeserializeBitmapBase64StringToBytes] ERROR! Base64String.Length: %d."_s, {qlonglong(AText.size())}));
    return QByteArray();
}

QImage TBitmapBase64Serializer::BytesToBitmap(const QByteArray& ABytes) {
    if (ABytes.isEmpty()) return QImage();
    QImage image;
    if (!image.loadFromData(ABytes)) return QImage();
    // The same pixel format that LoadBitmap and CopyBitmapFrom store, so a picture has one format
    // whichever way it came in.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// --- shared loader ---

const QImage* GetOrLoadModelBitmap(IModelBitmapHelper* AHelper, const QString& AImage) {
    if (!AHelper) return nullptr;
    if (AHelper->IsBitmapLoaded()) {
        // A holder can report loaded and still give null when its bytes do not decode; the file is
        // then tried.
        if (const QImage* bitmap = AHelper->GetBitmap()) return bitmap;
    }
    if (AImage.isEmpty()) return nullptr;
    if (AHelper->LoadBitmap(AImage)) {
        if (const QImage* bitmap = AHelper->GetBitmap()) return bitmap;
    }
    LogModelBitmap(Format(u"[GetOrLoadModelBitmap] Image: \"%s\"."_s, {AImage}));
    return nullptr;
}

bool LoadModelBitmap_KeepingHeldOnFailure(IModelBitmapHelper* AHelper, const QString& AFilePathAndName) {
    if (!AHelper) return false;
    // LoadBitmap empties its own holder when the file is missing or unreadable, so the attempt is
    // made on a temporary one and AHelper changes only on success.
    TModelBitmapHelper loaded;
    if (!loaded.LoadBitmap(AFilePathAndName)) return false;
    AHelper->CopyBitmapFrom(loaded.GetBitmap());
    return true;
}

void CopyModelBitmapBytes(IModelBitmapHelper* ATarget, IModelBitmapHelper* ASource) {
    if (!ATarget) return;
    if (ASource && ASource->IsBitmapLoaded()) {
        // A source that still holds undecoded bytes passes them on without decoding, and the
        // target will decode them on its first GetBitmap.
        const QByteArray bytes = ASource->SerializeBitmapToBytes();
        if (!bytes.isEmpty()) {
            (void)ATarget->SetBitmapAsBytes(bytes);
            return;
        }
    }
    // Reached when the source is null, empty or cannot be serialized: the target is emptied
    // instead of keeping its old picture.
    ATarget->DisposeBitmap();
}

std::shared_ptr<ILogFileController> GetModelBitmapLogger() {
    {
        // The lock covers only the read of g_logger and is released before the global service is
        // called. The returned shared_ptr keeps the logger alive if another thread replaces it.
        QMutexLocker lock(&g_loggerLock);
        if (g_logger) return g_logger;
    }
    return GetGlobalService()->GetModelBitmapLogger();
}

// Passing null goes back to the global service's logger.
void SetModelBitmapLogger(std::shared_ptr<ILogFileController> ALogger) {
    QMutexLocker lock(&g_loggerLock);
    g_logger = std::move(ALogger);
}
