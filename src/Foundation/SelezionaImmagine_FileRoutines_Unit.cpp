/*
 * Stores and deletes picture files, refusing to write or delete outside the data folder.
 * Image_SaveFromFileOrBitmap picks the route: a bitmap goes to ImageBitmap_SaveToFile, a file to
 * ImageFile_StoreInFolder, which leaves the source in place or hands it to ImageFile_CopyToFile.
 * Both savers check the destination first and write through QSaveFile, so a picture already at
 * that path survives a failed write.
 */
#include "Foundation/SelezionaImmagine_FileRoutines_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <exception>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Works on the text of the path, so it also serves a destination that does not exist yet:
// "/a/Dati/../x.png" becomes "/a/x.png" before any comparison.
QString Pulito(const QString& a_path) { return QDir::cleanPath(QFileInfo(a_path).absoluteFilePath()); }

bool DestinazioneConsentita(const QString& a_dest) {
    return !a_dest.trimmed().isEmpty() &&
           PathIsInsideFolder(a_dest, TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati());
}

// The format handed to QImageWriter: "foto.JPG" gives "jpg", a name without suffix gives "png". A
// suffix Qt has no writer for makes the write fail, and the caller gets false.
QByteArray FormatoDi(const QString& a_dest) {
    const QString suffix = QFileInfo(a_dest).suffix().toLower();
    return suffix.isEmpty() ? QByteArray("png") : suffix.toLatin1();
}

bool ScriviImmagine(const QImage& a_image, const QString& a_dest) {
    // QSaveFile puts its temporary file in the destination's folder and does not create folders,
    // so this comes first.
    if (!TDOSHelper::CreateDirectory_HaveFilePathAndName(a_dest)) return false;
    QSaveFile file(a_dest);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, FormatoDi(a_dest));
    if (!writer.write(a_image)) {
        file.cancelWriting();
        return false;
    }
    // Only here does the new picture take the place of the old one.
    return file.commit();
}

}  // namespace

bool PathIsInsideFolder(const QString& a_path, const QString& a_folder) {
    if (a_path.trimmed().isEmpty() || a_folder.trimmed().isEmpty()) return false;
    const QString path = Pulito(a_path);
    QString folder = Pulito(a_folder);
    // The slash ends the prefix on a whole folder name. Cleaning removed any trailing one (except
    // from the root), so a folder does not count as inside itself.
    if (!folder.endsWith(u'/')) folder += u'/';
    return path.startsWith(folder, Qt::CaseInsensitive);
}

bool ImageFile_DeleteIfInDataFolder(const QString& a_filePathAndName) {
    try {
        if (PathIsInsideFolder(a_filePathAndName, TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati()) &&
            TDOSHelper::FileExists(a_filePathAndName))
            (void)TDOSHelper::DeleteFile(a_filePathAndName);
    } catch (const std::exception&) {
        // a picture that cannot be deleted stays; the record no longer refers to it
    }
    return true;
}

bool Image_SaveFromFileOrBitmap(const QString& a_sourcePath, const QImage* a_bitmap, const QString& a_dest,
                                int a_thumbWidth, int a_thumbHeight, QString& a_result) {
    a_result.clear();
    try {
        // A source path wins over a bitmap given with it.
        if (a_sourcePath.isEmpty()) {
            if (!a_bitmap || a_bitmap->isNull()) return true;
            if (!ImageBitmap_SaveToFile(*a_bitmap, a_dest, a_thumbWidth, a_thumbHeight)) return false;
            a_result = a_dest;
            return true;
        }
        // True with an empty result: the caller must look at a_result to know whether a picture
        // was stored.
        if (!QFileInfo::exists(a_sourcePath)) return true;
        return ImageFile_StoreInFolder(a_sourcePath, a_dest, a_thumbWidth, a_thumbHeight, a_result);
    } catch (const std::exception&) {
        a_result.clear();
        return false;
    }
}

bool ImageBitmap_SaveToFile(const QImage& a_bitmap, const QString& a_dest, int a_thumbWidth, int a_thumbHeight) {
    try {
        if (a_bitmap.isNull() || !DestinazioneConsentita(a_dest)) return false;
        if (a_thumbWidth > 0 || a_thumbHeight > 0) {
            // A size of 200 and 0 becomes a 200 x 200 box: an 800 x 600 bitmap is saved as 200 x
            // 150, while one of 150 x 100 is written as it is, never enlarged.
            const int w = a_thumbWidth > 0 ? a_thumbWidth : a_thumbHeight;
            const int h = a_thumbHeight > 0 ? a_thumbHeight : a_thumbWidth;
            if (a_bitmap.width() > w || a_bitmap.height() > h)
                return ScriviImmagine(a_bitmap.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation), a_dest);
        }
        return ScriviImmagine(a_bitmap, a_dest);
    } catch (const std::exception&) {
        return false;
    }
}

bool ImageFile_StoreInFolder(const QString& a_source, const QString& a_dest, int a_thumbWidth, int a_thumbHeight,
                             QString& a_result) {
    a_result.clear();
    try {
        if (PathIsInsideFolder(a_source, TCalvexaPathHelper::GetFolder_Bundle_Immagini())) {
            a_result = a_source;
            return true;
        }
        const QString destFolder = QFileInfo(a_dest).absolutePath();
        const bool giaNellaCartella = PathIsInsideFolder(a_source, destFolder);
        // When the source already is the destination the copy is skipped; with a size given it
        // would decode and encode the picture again over itself.
        const bool eLaDestinazione = Pulito(a_source).compare(Pulito(a_dest), Qt::CaseInsensitive) == 0;
        if (!(giaNellaCartella && eLaDestinazione)) {
            if (!ImageFile_CopyToFile(a_source, a_dest, a_thumbWidth, a_thumbHeight)) return false;
        }
        a_result = a_dest;
        return true;
    } catch (const std::exception&) {
        a_result.clear();
        return false;
    }
}

bool ImageFile_CopyToFile(const QString& a_source, const QString& a_dest, int a_thumbWidth, int a_thumbHeight) {
    try {
        if (!DestinazioneConsentita(a_dest)) return false;
        if (!TDOSHelper::CreateDirectory_HaveFilePathAndName(a_dest)) return false;
        // Here a size only selects re-encoding. Without one the bytes pass unchanged, so a PNG
        // copied to a ".jpg" name still holds PNG data.
        if (a_thumbWidth > 0 || a_thumbHeight > 0) {
            QImage image;
            if (!image.load(a_source)) return false;
            return ScriviImmagine(image, a_dest);
        }
        QFile source(a_source);
        if (!source.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = source.readAll();
        // readAll returns what it got before an error; without this test a truncated picture could
        // replace a whole one.
        if (source.error() != QFileDevice::NoError) return false;
        QSaveFile dest(a_dest);
        if (!dest.open(QIODevice::WriteOnly)) return false;
        if (dest.write(bytes) != bytes.size()) {
            dest.cancelWriting();
            return false;
        }
        return dest.commit();
    } catch (const std::exception&) {
        return false;
    }
}
