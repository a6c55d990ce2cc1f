#pragma once
// Storing the picture that the image-or-colour picker chose: copying or re-encoding a file,
// saving a bitmap (as a thumbnail when a size is given) and deleting a picture that is no longer
// used. Pictures are written and deleted only inside the season's data folder: a destination or a
// file to delete anywhere else is refused. Nothing raises; false reports any failure.

#include <QString>

class QImage;

// Whether the path lies inside the folder (both made absolute and cleaned first, letter case
// ignored, compared on whole folder names: "/a/Dati2" is not inside "/a/Dati").
[[nodiscard]] bool PathIsInsideFolder(const QString& a_path, const QString& a_folder);

// Deletes the file (when it exists) only when it lies inside the season's data folder. True.
bool ImageFile_DeleteIfInDataFolder(const QString& a_filePathAndName);

// With no source path and a non-empty bitmap: saves the bitmap to a_dest (result a_dest). With a
// source path: a missing file leaves the result empty (true); otherwise ImageFile_StoreInFolder.
// With neither: true, result empty.
[[nodiscard]] bool Image_SaveFromFileOrBitmap(const QString& a_sourcePath, const QImage* a_bitmap,
                                              const QString& a_dest, int a_thumbWidth, int a_thumbHeight,
                                              QString& a_result);

// Saves the bitmap to a_dest (format from its extension), creating its folders; when a size is
// given (a side of 0 takes the other's value) and the bitmap is larger, as a thumbnail that fits in
// it keeping the proportions.
[[nodiscard]] bool ImageBitmap_SaveToFile(const QImage& a_bitmap, const QString& a_dest, int a_thumbWidth,
                                          int a_thumbHeight);

// A source inside the bundle's images folder is not copied (result: the source). Otherwise the
// file is copied to a_dest (unless it is a_dest itself) and the result is a_dest.
[[nodiscard]] bool ImageFile_StoreInFolder(const QString& a_source, const QString& a_dest, int a_thumbWidth,
                                           int a_thumbHeight, QString& a_result);

// Copies the file to a_dest, replacing it; with a size given, the file is read as a picture and
// written again in the destination's format (not scaled).
[[nodiscard]] bool ImageFile_CopyToFile(const QString& a_source, const QString& a_dest, int a_thumbWidth,
                                        int a_thumbHeight);
