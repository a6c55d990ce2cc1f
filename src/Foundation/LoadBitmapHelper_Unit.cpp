/*
 * Turns a stored picture path into a premultiplied ARGB image, either in a QImage supplied by the
 * caller or in a new one. Both entry points resolve the path through the same local function,
 * where an empty result stands for every reason not to load. They hold no state between calls, and
 * standard exceptions end in the ordinary failure answer.
 */
#include "Foundation/LoadBitmapHelper_Unit.h"

#include <QFileInfo>
#include <QImage>
#include <exception>

#include "Foundation/TQBX_PathHelper_Unit.h"

namespace {

// The resolved file name, or empty for a blank name, an unresolved path or a missing file.
QString FileDaCaricare(const QString& a_filePathAndName) {
    const QString name = a_filePathAndName.trimmed();
    if (name.isEmpty()) return QString();
    const QString resolved = TQBX_PathHelper::RisolviPercorso(name);
    // A directory exists as a path but fails isFile, so it is refused here too.
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile()) return QString();
    return resolved;
}

}  // namespace

bool TQBX_BitmapLoaderHelper::LoadInBitmap(const QString& a_filePathAndName, QImage* a_bitmap) {
    if (!a_bitmap) return false;
    try {
        const QString file = FileDaCaricare(a_filePathAndName);
        // The picture is decoded into a local image, so the caller's bitmap is not touched until
        // the outcome is known.
        QImage image;
        if (!file.isEmpty() && image.load(file)) {
            *a_bitmap = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            return true;
        }
    } catch (const std::exception&) {
    }
    *a_bitmap = QImage();
    return false;
}

std::unique_ptr<QImage> TQBX_BitmapLoaderHelper::LoadLocalBitmap(const QString& AFilePathAndName) {
    try {
        const QString file = FileDaCaricare(AFilePathAndName);
        if (file.isEmpty()) return nullptr;
        QImage image;
        if (!image.load(file)) return nullptr;
        return std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    } catch (const std::exception&) {
        return nullptr;
    }
}
