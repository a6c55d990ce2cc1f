/*
 * Turns image kinds, formats and width modes into Italian display texts, and keeps the list of
 * image records. The list owns its records; ToArray and the look-ups lend plain pointers that end
 * with Delete, Clear or the list itself. Look-ups go through the list in order, so the first match
 * wins when records share an id, a kind or a name.
 */
#include "Printing/TOPOS_ImageFile_Unit.h"

#include <algorithm>

#include "Printing/TESCPOS_BytesBuilder_Unit.h"

using namespace Qt::StringLiterals;

// For the screen only; look-ups by name use ImageNameKind_to_ImageName, whose stamp names differ.
QString TOPOS_ImageNameKindHelper::ImageNameKind_to_DisplayText(TOPOS_ImageNameKind a_kind) {
    switch (a_kind) {
        case TOPOS_ImageNameKind::ink_NotSpecified: return u"Non specificato"_s;
        case TOPOS_ImageNameKind::ink_Custom: return u"Personalizzato"_s;
        case TOPOS_ImageNameKind::ink_logo: return u"logo"_s;
        case TOPOS_ImageNameKind::ink_logo2: return u"logo2"_s;
        case TOPOS_ImageNameKind::ink_logo3: return u"logo3"_s;
        case TOPOS_ImageNameKind::ink_logo4: return u"logo4"_s;
        case TOPOS_ImageNameKind::ink_logo5: return u"logo5"_s;
        case TOPOS_ImageNameKind::ink_stamp: return u"firma"_s;
        case TOPOS_ImageNameKind::ink_stamp2: return u"firma2"_s;
        case TOPOS_ImageNameKind::ink_stamp3: return u"firma3"_s;
    }
    // Reached just by a value outside the enumeration, for example one cast from a stored number.
    ESCPOS_RaiseErrorMessage();
}

QString TOPOS_ImageNameKindHelper::ImageNameKind_to_ImageName(TOPOS_ImageNameKind a_kind) {
    switch (a_kind) {
        // These two kinds have no fixed name. The empty result is what keeps them out of the
        // second pass of FindByName.
        case TOPOS_ImageNameKind::ink_NotSpecified:
        case TOPOS_ImageNameKind::ink_Custom: return QString();
        case TOPOS_ImageNameKind::ink_logo: return u"logo"_s;
        case TOPOS_ImageNameKind::ink_logo2: return u"logo2"_s;
        case TOPOS_ImageNameKind::ink_logo3: return u"logo3"_s;
        case TOPOS_ImageNameKind::ink_logo4: return u"logo4"_s;
        case TOPOS_ImageNameKind::ink_logo5: return u"logo5"_s;
        case TOPOS_ImageNameKind::ink_stamp: return u"stamp"_s;
        case TOPOS_ImageNameKind::ink_stamp2: return u"stamp2"_s;
        case TOPOS_ImageNameKind::ink_stamp3: return u"stamp3"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

QString TPOSPrinterImage_FormatHelper::Format_to_DisplayText(TPOSPrinterImage_Format a_format) {
    switch (a_format) {
        case TPOSPrinterImage_Format::ppif_NotSpecified: return u"Non specificato"_s;
        case TPOSPrinterImage_Format::ppif_NoConversion: return u"Nessuna conversione"_s;
        case TPOSPrinterImage_Format::ppif_1BPP: return u"Bianco e nero"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

// The codes are plain numbers with a gap between 6 and 99, so the default branch is needed to
// reject the rest.
QString TPOSPrinterImage_WidthModeHelper::WidthMode_to_DisplayText(TPOSPrinterImage_WidthMode a_code) {
    switch (a_code) {
        case 0: return u"Non specificato"_s;
        case 1: return u"100% larghezza della carta"_s;
        case 2: return u" 50% larghezza della carta"_s;
        case 3: return u"33% larghezza della carta"_s;
        case 4: return u"25% larghezza della carta"_s;
        case 5: return u"Personalizza percentuale"_s;
        case 6: return u"Personalizza mm"_s;
        case 99: return u"Nessuna trasformazione"_s;
        default: break;
    }
    ESCPOS_RaiseErrorMessage();
}

QString TOPOS_ImageFile::GetImageNameDisplayText() const {
    // A custom image shows the user's own name, or a placeholder in brackets when none was
    // entered; the other kinds show their fixed text.
    if (ImageNameKind == TOPOS_ImageNameKind::ink_Custom)
        return ImageName.isEmpty() ? u"(nome immagine non specificato)"_s : ImageName;
    return TOPOS_ImageNameKindHelper::ImageNameKind_to_DisplayText(ImageNameKind);
}

TOPOS_ImageFile_List::TOPOS_ImageFile_List() = default;
TOPOS_ImageFile_List::~TOPOS_ImageFile_List() = default;

void TOPOS_ImageFile_List::Add(std::unique_ptr<TOPOS_ImageFile> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

QList<TOPOS_ImageFile*> TOPOS_ImageFile_List::ToArray() const {
    QList<TOPOS_ImageFile*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& i : FItems) out.append(i.get());
    return out;
}

TOPOS_ImageFile* TOPOS_ImageFile_List::Find(const QString& a_id) const {
    for (const auto& i : FItems)
        if (i->ID == a_id) return i.get();
    return nullptr;
}

// An unknown id changes nothing. If two records share the id, just the first goes. Erasing
// compares addresses, so it removes exactly the record Find returned, and pointers to it held
// elsewhere become invalid.
void TOPOS_ImageFile_List::Delete(const QString& a_id) {
    const TOPOS_ImageFile* found = Find(a_id);
    if (!found) return;
    FItems.erase(std::find_if(FItems.begin(), FItems.end(), [found](const auto& i) { return i.get() == found; }));
}

// Passing a record's own id as a_ignoreId tells whether another record already uses its kind.
TOPOS_ImageFile* TOPOS_ImageFile_List::Find_byImageNameKind(TOPOS_ImageNameKind a_kind, const QString& a_ignoreId) const {
    for (const auto& i : FItems) {
        if (!a_ignoreId.isEmpty() && i->ID == a_ignoreId) continue;
        if (i->ImageNameKind == a_kind) return i.get();
    }
    return nullptr;
}

// The two passes give custom names priority over list order: a custom image named "Logo" is found
// for "logo" even when a record of kind ink_logo stands before it.
TOPOS_ImageFile* TOPOS_ImageFile_List::FindByName(const QString& a_imageName) const {
    if (a_imageName.isEmpty()) return nullptr;
    const QString name = a_imageName.toLower();
    for (const auto& i : FItems)
        if (i->ImageNameKind == TOPOS_ImageNameKind::ink_Custom && i->ImageName.toLower() == name) return i.get();
    for (const auto& i : FItems) {
        // A kind outside the enumeration has no name here, instead of stopping the search.
        if (uint8_t(i->ImageNameKind) > uint8_t(TOPOS_ImageNameKind::ink_stamp3)) continue;
        const QString kindName = TOPOS_ImageNameKindHelper::ImageNameKind_to_ImageName(i->ImageNameKind);
        if (!kindName.isEmpty() && kindName.toLower() == name) return i.get();
    }
    return nullptr;
}

// With logo and logo3 in the list the answer is logo2. Custom comes last, so it is offered once
// the eight fixed kinds are taken and no custom image exists.
TOPOS_ImageNameKind TOPOS_ImageFile_List::GetNextAvailableImageKind(const QString& a_documentKind) const {
    (void)a_documentKind;
    using K = TOPOS_ImageNameKind;
    for (K k : {K::ink_logo, K::ink_logo2, K::ink_logo3, K::ink_logo4, K::ink_logo5, K::ink_stamp, K::ink_stamp2,
                K::ink_stamp3, K::ink_Custom})
        if (!ImageNameKind_Exists(k, QString())) return k;
    return K::ink_NotSpecified;
}
