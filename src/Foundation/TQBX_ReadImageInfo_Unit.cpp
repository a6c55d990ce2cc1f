/*
 * Does all its work in the constructor: it checks the path, decodes the image to learn its size
 * and composes the description. A missing or undecodable file is reported through the flags and
 * the description.
 */
#include "Foundation/TQBX_ReadImageInfo_Unit.h"

#include <QFileInfo>
#include <QImage>
#include <exception>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

TQBX_ReadImageInfo::TQBX_ReadImageInfo(const QString& a_percorsoENomeDelFile, bool a_conservaBitmap)
    : FFilePathAndName(a_percorsoENomeDelFile) {
    // A blank path keeps the defaults, so its description stays empty instead of showing an error.
    if (a_percorsoENomeDelFile.trimmed().isEmpty()) return;
    try {
        // A folder also counts as not existing, because isFile() is false for it.
        FFileExists = QFileInfo(a_percorsoENomeDelFile).isFile();
    } catch (const std::exception&) {
        FFileExists = false;
    }
    if (FFileExists) {
        try {
            auto image = std::make_unique<QImage>();
            if (image->load(a_percorsoENomeDelFile) && !image->isNull()) {
                FBitmapWidth = image->width();
                FBitmapHeight = image->height();
                FBitmapLoaded = true;
                // Otherwise the decoded image is freed at the end of this block and only its size
                // remains.
                if (a_conservaBitmap) FBitmap = std::move(image);
            }
        } catch (const std::exception&) {
            FBitmapLoaded = false;
        }
    }
    const qsizetype slash = std::max(a_percorsoENomeDelFile.lastIndexOf(QLatin1Char('/')),
                                     a_percorsoENomeDelFile.lastIndexOf(QLatin1Char('\\')));
    // Without a delimiter both searches give -1, so mid(0) takes the whole text.
    FNomeDelFile = a_percorsoENomeDelFile.mid(slash + 1);
    if (!FFileExists)
        FDescrizioneBreve = u"ERR! Not exists."_s;
    else if (!FBitmapLoaded)
        FDescrizioneBreve = u"ERR! Load."_s;
    else
        FDescrizioneBreve = Format(u"%d x %d"_s, {FBitmapWidth, FBitmapHeight});
}

// Defined here because destroying the unique_ptr needs the complete QImage, which the header only
// declares.
TQBX_ReadImageInfo::~TQBX_ReadImageInfo() = default;
