#pragma once
// The holder of one model's picture, kept either as encoded image bytes (as read from a
// file or a JSON text) or as a decoded bitmap, and the Base64 form of pictures.
// The picture files of the screens are loaded by TQBX_BitmapLoaderHelper (LoadBitmapHelper_Unit).

#include <QByteArray>
#include <QString>
#include <memory>

class QImage;
class ILogFileController;

class IModelBitmapHelper {
public:
    virtual ~IModelBitmapHelper() = default;
    // Drops bitmap and bytes; not loaded any more.
    virtual void DisposeBitmap() = 0;
    // A picture is held, as bitmap or as bytes not decoded yet.
    virtual bool IsBitmapLoaded() const = 0;
    // The bitmap, decoded from the held bytes on first use; null when nothing is held or the
    // bytes are not an image (they are dropped then). The holder keeps ownership.
    virtual const QImage* GetBitmap() = 0;
    // Resolves the path macros and loads the image file. False for a blank name or one that
    // resolves to nothing (the picture is kept), or for a missing or unreadable file (the
    // picture is gone). Never raises.
    [[nodiscard]] virtual bool LoadBitmap(const QString& AFilePathAndName) = 0;
    // Replaces the picture by a copy of the bitmap; null or an empty bitmap disposes.
    virtual void CopyBitmapFrom(const QImage* ASource) = 0;
    // The held bytes when there are any, else the bitmap as PNG, else nothing.
    virtual QByteArray SerializeBitmapToBytes() = 0;
    // The Base64 text of those bytes (lines of 76 characters, CR LF), empty when none.
    virtual QString SerializeBitmapToBase64() = 0;
    // An empty text disposes; a text that decodes to bytes holds them; a text that is not
    // Base64 keeps the current picture.
    virtual void DeserializeFromBase64(const QString& ABase64String) = 0;
    // Disposes, then holds a copy of the bytes; loaded when there is at least one byte.
    virtual bool SetBitmapAsBytes(const QByteArray& ABytes) = 0;
};

class TModelBitmapHelper : public IModelBitmapHelper {
public:
    // A null logger is allowed; the holder writes no messages of its own.
    explicit TModelBitmapHelper(std::shared_ptr<ILogFileController> ALogger = nullptr);
    ~TModelBitmapHelper() override;
    TModelBitmapHelper(const TModelBitmapHelper&) = delete;
    TModelBitmapHelper& operator=(const TModelBitmapHelper&) = delete;

    void DisposeBitmap() override;
    bool IsBitmapLoaded() const override;
    const QImage* GetBitmap() override;
    [[nodiscard]] bool LoadBitmap(const QString& AFilePathAndName) override;
    // Whether the resolved file exists (false for a blank name or a path that resolves to nothing).
    bool FileExists(const QString& AFilePathAndName) const;
    void CopyBitmapFrom(const QImage* ASource) override;
    QByteArray SerializeBitmapToBytes() override;
    QString SerializeBitmapToBase64() override;
    void DeserializeFromBase64(const QString& ABase64String) override;
    bool SetBitmapAsBytes(const QByteArray& ABytes) override;

private:
    std::shared_ptr<ILogFileController> FLogger;
    std::unique_ptr<QImage> FBitmap;
    bool FBitmapLoaded = false;
    QByteArray FBytes;
};

struct TBitmapBase64Serializer {
    TBitmapBase64Serializer() = delete;
    // Empty for no or an empty bitmap; else the bitmap as PNG, followed by zero bytes up to the
    // next multiple of 8192 (the stored form of pictures).
    static QByteArray BitmapToBytes(const QImage* ABitmap);
    // Standard Base64 with padding, lines of 76 characters separated by CR LF; never raises.
    static QString BytesToBase64String(const QByteArray& ABytes);
    // The bytes of a Base64 text (line breaks allowed); nothing for an empty or malformed text.
    static QByteArray Base64StringToBytes(const QString& AText);
    // A null image for no bytes or bytes that are not an image (a zero tail after the image is
    // ignored).
    static QImage BytesToBitmap(const QByteArray& ABytes);
};

// The holder's bitmap when it holds one; otherwise, for a path that is not empty, the bitmap
// loaded from it; null for a null holder, an empty path or a failed load (logged).
const QImage* GetOrLoadModelBitmap(IModelBitmapHelper* AHelper, const QString& AImage);
inline const QImage* GetOrLoadModelBitmap(const std::shared_ptr<IModelBitmapHelper>& AHelper, const QString& AImage) {
    return GetOrLoadModelBitmap(AHelper.get(), AImage);
}

// Loads the file into a holder of its own and only then replaces the held picture: a file that
// does not load leaves the picture held as it was (its bytes may be the only copy of it).
// False then. Never raises.
[[nodiscard]] bool LoadModelBitmap_KeepingHeldOnFailure(IModelBitmapHelper* AHelper, const QString& AFilePathAndName);
// Gives the target a copy of the source's held picture as its encoded bytes (nothing is
// decoded); a source that holds none, or a null source, leaves the target with none.
void CopyModelBitmapBytes(IModelBitmapHelper* ATarget, IModelBitmapHelper* ASource);

// The log of the model pictures: the global service's, or the one set with
// SetModelBitmapLogger (tests; null goes back to the global service's).
std::shared_ptr<ILogFileController> GetModelBitmapLogger();
void SetModelBitmapLogger(std::shared_ptr<ILogFileController> ALogger);
