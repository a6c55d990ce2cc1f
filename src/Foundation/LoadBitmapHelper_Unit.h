#pragma once
// Loading picture files (stored paths with macros) into bitmaps for the screens. Safe from any
// thread: a QImage is not tied to the main thread.

#include <QString>
#include <memory>

class QImage;

struct TQBX_BitmapLoaderHelper {
    TQBX_BitmapLoaderHelper() = delete;

    // False without a bitmap. A blank name, a path that does not resolve, a missing or unreadable
    // file empty the bitmap (0 by 0) and answer false; a readable file is loaded and answers true.
    [[nodiscard]] static bool LoadInBitmap(const QString& a_filePathAndName, QImage* a_bitmap);
    // A new bitmap from the file (the caller owns it), or null for no name, an unresolved path, a
    // missing or unreadable file.
    static std::unique_ptr<QImage> LoadLocalBitmap(const QString& AFilePathAndName);
};
