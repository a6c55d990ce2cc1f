#pragma once
// Reads an image file once: whether it exists, its pixel size, a short description, and the
// decoded bitmap when asked to keep it.

#include <QString>
#include <cstdint>
#include <memory>

class QImage;

class TQBX_ReadImageInfo {
public:
    TQBX_ReadImageInfo(const QString& a_percorsoENomeDelFile, bool a_conservaBitmap);
    ~TQBX_ReadImageInfo();
    TQBX_ReadImageInfo(const TQBX_ReadImageInfo&) = delete;
    TQBX_ReadImageInfo& operator=(const TQBX_ReadImageInfo&) = delete;

    const QString& FilePathAndName() const { return FFilePathAndName; }
    bool FileExists() const { return FFileExists; }
    // The file-name part of the path (after the last path delimiter).
    const QString& NomeDelFile() const { return FNomeDelFile; }
    // "640 x 480", "ERR! Load." or "ERR! Not exists." (empty for an empty path).
    const QString& DescrizioneBreve() const { return FDescrizioneBreve; }
    bool BitmapLoaded() const { return FBitmapLoaded; }
    int32_t BitmapWidth() const { return FBitmapWidth; }
    int32_t BitmapHeight() const { return FBitmapHeight; }
    // The decoded bitmap when kept, else null.
    const QImage* Bitmap() const { return FBitmap.get(); }

private:
    QString FFilePathAndName;
    bool FFileExists = false;
    QString FNomeDelFile;
    QString FDescrizioneBreve;
    bool FBitmapLoaded = false;
    int32_t FBitmapWidth = 0;
    int32_t FBitmapHeight = 0;
    std::unique_ptr<QImage> FBitmap;
};
