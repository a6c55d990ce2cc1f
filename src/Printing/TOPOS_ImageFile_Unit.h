#pragma once
// The records of the images a receipt can carry (logos, stamps and the user's own pictures),
// their list with its look-ups, and the texts under which image kinds, conversion formats and
// width modes are shown. The width-mode codes are those the ticket model's image element stores.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"

enum class TOPOS_ImageNameKind : uint8_t {
    ink_NotSpecified,
    ink_Custom,
    ink_logo,
    ink_logo2,
    ink_logo3,
    ink_logo4,
    ink_logo5,
    ink_stamp,
    ink_stamp2,
    ink_stamp3,
};

enum class TPOSPrinterImage_Format : uint8_t { ppif_NotSpecified, ppif_NoConversion, ppif_1BPP };

struct TOPOS_ImageNameKindHelper {
    TOPOS_ImageNameKindHelper() = delete;
    // A stamp shows as "firma" but is named "stamp"; both raise "Error Message" above ink_stamp3.
    static QString ImageNameKind_to_DisplayText(TOPOS_ImageNameKind a_kind);
    static QString ImageNameKind_to_ImageName(TOPOS_ImageNameKind a_kind);
};

struct TPOSPrinterImage_FormatHelper {
    TPOSPrinterImage_FormatHelper() = delete;
    static QString Format_to_DisplayText(TPOSPrinterImage_Format a_format);
};

struct TPOSPrinterImage_WidthModeHelper {
    TPOSPrinterImage_WidthModeHelper() = delete;
    // Codes 0 to 6 and 99; any other raises "Error Message".
    static QString WidthMode_to_DisplayText(TPOSPrinterImage_WidthMode a_code);
};

class TOPOS_ImageFile {
public:
    QString GetImageNameDisplayText() const;

    QString ID;
    TDateTime DataOraDiCreazione = 0;
    TOPOS_ImageNameKind ImageNameKind = TOPOS_ImageNameKind::ink_NotSpecified;
    QString ImageName;
    QString Description;
    QString DocumentKind;
    int32_t BitmapNumber = 0;
    QString Source_FilePathAndName;
    QString CacheOriginal_FilePathAndName;
    QString CacheBitmap_FilePathAndName;
    TPOSPrinterImage_Format Format = TPOSPrinterImage_Format::ppif_NotSpecified;
    TOPOS_ImageAlign Alignment = TOPOS_ImageAlign::ia_NotSpecified;
    TPOSPrinterImage_WidthMode WidthMode = 0;
    int32_t WidthValue = 0;
    QString Bitmap_AsBase64;
};

class TOPOS_ImageFile_List {
public:
    TOPOS_ImageFile_List();
    ~TOPOS_ImageFile_List();
    TOPOS_ImageFile_List(const TOPOS_ImageFile_List&) = delete;
    TOPOS_ImageFile_List& operator=(const TOPOS_ImageFile_List&) = delete;

    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    // The list owns the record from then on; a null record is ignored.
    void Add(std::unique_ptr<TOPOS_ImageFile> a_item);
    // The records in list order; the list keeps them.
    QList<TOPOS_ImageFile*> ToArray() const;
    TOPOS_ImageFile* Find(const QString& a_id) const;
    void Delete(const QString& a_id);
    // The first record of that kind, skipping the one whose id is a_ignoreId (when not empty).
    TOPOS_ImageFile* Find_byImageNameKind(TOPOS_ImageNameKind a_kind, const QString& a_ignoreId) const;
    bool ImageNameKind_Exists(TOPOS_ImageNameKind a_kind, const QString& a_ignoreId) const {
        return Find_byImageNameKind(a_kind, a_ignoreId) != nullptr;
    }
    // Without regard to case: a custom image of that name first, then a predefined kind's name.
    TOPOS_ImageFile* FindByName(const QString& a_imageName) const;
    // The first of logo .. logo5, stamp .. stamp3, custom not used yet; ink_NotSpecified when all
    // are. The document kind plays no part.
    TOPOS_ImageNameKind GetNextAvailableImageKind(const QString& a_documentKind) const;

private:
    std::vector<std::unique_ptr<TOPOS_ImageFile>> FItems;
};
