/*
 * Hands out the program's pictures in two separate ways. For drawn pictures, an id is turned into
 * a name, and the name is looked up in a map that has the picture drawn on its first request and
 * keeps it; that map is guarded by a lock. For icon files, the picture is loaded from disk and
 * appended to one list, and the caller gets its position, which two dictionaries remember by spot
 * kind and by path. The lock covers only the map of names, not the list or its dictionaries.
 */
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"

#include <QFileInfo>
#include <mutex>

#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Indexed by the ordinal of TImmagineId, so the order must follow the enum exactly; a name
// inserted in one place only shifts all the pictures after it. Too many entries fail to compile,
// but too few pass silently and leave null pointers at the end. Names stand without "iid_", which
// NomeImmagine adds.
const char* const kNomiId[kImmagineId_Count] = {
    "NonSpecificato",
    "Device_QUESTO_DEVICE",
    "Device_Phone_Android",
    "Device_Phone_iOS",
    "Device_Tablet_Android",
    "Device_Tablet_iOS",
    "Device_Desktop_PC",
    "Device_Desktop_MAC",
    "Cloud_Empty",
    "Cast",
    "Calendario_nero",
    "calendario_uno_verde",
    "Calendario_DateRange_nero",
    "Calendario_DateRange_bianco",
    "calendario_piu_verde",
    "Flag_OspiteFlag_NO",
    "Flag_OspiteFlag_SI",
    "Flag_OspiteStella_NO",
    "Flag_OspiteStella_SI",
    "Flag_OspiteCuore_NO",
    "Flag_OspiteCuore_SI",
    "Flag_OspiteDisabile_NO",
    "Flag_OspiteDisabile_SI",
    "Flag_OspiteAnimale_NO",
    "Flag_OspiteAnimale_SI",
    "Flag_Arrivo_NO",
    "Flag_Arrivo_SI",
    "MenuLateraleOpzioni_nero",
    "MenuLateraleOpzioniBlue",
    "MenuLaterale_nero",
    "MenuLaterale_blue",
    "Zoom100_nero",
    "Zoom100_blue",
    "Zoom100_orange",
    "ZoomFull_nero",
    "ZoomFull_blue",
    "stili_blue",
    "VisibilityOff_18pt_nero",
    "VisibilityOn_nero",
    "VisibilityOff_blue",
    "VisibilityOn_blue",
    "CompareArrows_18pt",
    "content_copy_black_24dp",
    "content_paste_black_24dp",
    "list_black_24dp",
    "settings_black_24dp",
    "delete_black_24dp",
    "account_circle_black_24dp_nero",
    "main_utente",
    "Twitter",
    "Facebook",
    "OnlineManual",
    "package",
    "packageDown",
    "packageUp",
    "ModalResult_Cancel_nero",
    "ModalResult_Cancel_verde",
    "ModalResult_DoubleOK_nero",
    "ModalResult_SingoloVisto_BIANCO",
    "ModalResult_Cancel_BIANCO",
    "ic_add_white_3x",
    "ic_print_3x",
    "popup_cliente_144",
    "popup_tel_144",
    "cliente_mail_144",
    "doppio_visto_144",
    "carta_di_credito",
    "carta_di_credito_bianca",
    "quattro_freeccie_grandi",
    "ic_lock_outline_3x",
    "ic_lock_open_3x",
    "ic_face_3x",
    "ic_group_3x",
    "UnaPersona",
    "ic_restaurant_3x",
    "ic_local_bar_3x",
    "ic_room_service_3x",
    "ic_store_3x",
    "ic_directions_walk_3x",
    "ic_format_shapes_3x",
    "ic_receipt_3x",
    "ic_remove_shopping_cart_3x",
    "ic_backspace_3x",
    "ic_card_membership_3x",
    "ic_euro_symbol_3x",
    "ic_euro_symbol_white_3x",
    "ic_monetization_on_3x",
    "ic_account_balance_wallet_3x",
    "ic_format_list_numbered_3x",
    "ic_keyboard_3x",
    "ic_keyboard_hide_3x",
    "ic_keyboard_white_3x",
    "ic_keyboard_hide_white_3x",
    "seat_type1",
    "seat_type2",
    "ic_shopping_basket_white_3x",
    "ic_add_circle_outline_white_3x",
    "ic_block_white_3x",
    "ic_pie_chart_outlined_3x",
    "QuadratiniGrandi_2x3",
    "ic_add_3x",
    "MapMarkerGreen",
    "DeleteForeverOrange",
    "Btn_Stagioni",
    "Btn_Layout",
    "Btn_FileESettori",
    "Btn_Risorse",
    "Btn_Pacchetti",
    "4_x_3",
    "Main_ArriviEPartenze",
    "Main_RiepilogoConvenzioni",
    "Main_Clienti",
    "Main_Azienda",
    "Main_Utenti",
    "Main_Statistiche",
    "Main_Music_C6FF00",
    "RiepilogoPagamenti",
    "FileESettori",
    "ModificaSpiaggia",
    "ImportaDatiPrecedenti",
    "OpzioniGrigliaArredi",
    "OpzioniGrigliaOccupanti",
    "OpzioniRicevutaFiscale",
    "Rete",
    "QrCode",
    "Grig_purple",
    "ViewEmpty_account_multiple_FFF59D",
    "ViewEmpty_filter_outline_FFF59D",
    "ViewEmpty_refresh_FFF59D",
    "map_marker_off_CE93D8",
    "purple_receipt_BA68C8",
    "HEADER_account_card_details_38x38_white",
    "CustomerList_Grid_Empty",
    "CustomerList_Detail_Empty",
    "table_large_48px_FF7043",
    "EPSON_ThermalPrinter_80mm",
    "MenuButton_ArriviEPartenze",
    "MenuButton_ChiusuraDiFineGiornata",
    "MenuButton_Esporta",
    "MenuButton_FormatoRicevutaFiscale",
    "MenuButton_ImportaDaMAC",
    "MenuButton_ListinoPrezzi",
    "MenuButton_OpzioniStampaImmagineSpiaggia",
    "MenuButton_TelevisoreAndroid",
};

}  // namespace

// Creates the object on the first call, once even if several threads arrive together. The pointer
// stays owned here and must not be deleted by the caller.
TFrame_IMMAGINI* TFrame_IMMAGINI::GetInstance() {
    static std::once_flag once;
    static std::unique_ptr<TFrame_IMMAGINI> instance;
    std::call_once(once, [] { instance.reset(new TFrame_IMMAGINI()); });
    return instance.get();
}

TFrame_IMMAGINI::TFrame_IMMAGINI() = default;
TFrame_IMMAGINI::~TFrame_IMMAGINI() = default;

// An empty string means "no picture", and GetBitmap turns it into a null pointer. The "NO" flags
// listed here are blank by choice, yet they keep their entries in the table so that later
// positions hold.
QString TFrame_IMMAGINI::NomeImmagine(TImmagineId a_iid) {
    switch (a_iid) {
        case TImmagineId::iid_NonSpecificato:
        case TImmagineId::iid_Flag_OspiteDisabile_NO:
        case TImmagineId::iid_Flag_OspiteAnimale_NO:
        case TImmagineId::iid_Flag_Arrivo_NO:
            return QString();
        // Stands for whichever device the program runs on and is resolved by a second call. The
        // helper must return a concrete device id, as getting this same one back would recurse
        // without end.
        case TImmagineId::iid_Device_QUESTO_DEVICE:
            return NomeImmagine(TImmagineId_Helper::GetImageIID_ThisDevice());
        case TImmagineId::iid_CustomerList_Detail_Empty:
            return NomeImmagine(TImmagineId::iid_CustomerList_Grid_Empty);
        default:
            break;
    }
    const int ordinal = int(a_iid);
    // Guards the table against a number cast to the enum from outside its range.
    if (ordinal < 0 || ordinal >= kImmagineId_Count) return QString();
    // The entry "Zoom100_blue" becomes "iid_Zoom100_blue", which the drawing code recognises by
    // its start and colours by its ending.
    return u"iid_"_s + QLatin1StringView(kNomiId[ordinal]);
}

const QImage* TFrame_IMMAGINI::GetBitmap(TImmagineId a_iid) {
    const QString name = NomeImmagine(a_iid);
    return name.isEmpty() ? nullptr : GetBitmapByName(name);
}

// The returned pointer belongs to the cache. The image sits behind a shared pointer, so it stays
// put when the map grows, and callers must neither delete it nor keep it beyond this object.
const QImage* TFrame_IMMAGINI::GetBitmapByName(const QString& a_name) {
    if (a_name.isEmpty()) return nullptr;
    // Held during the drawing as well, so two threads asking for the same new name don't both draw
    // it.
    std::lock_guard guard(FPerNomeLock);
    auto it = FPerNome.find(a_name);
    if (it == FPerNome.end()) {
        QImage image = TFrame_IMMAGINI_DisegnaImmagine(a_name);
        // A name without a picture is stored too, as a null pointer, so the next request for it is
        // answered without trying to draw again.
        it = FPerNome.insert(a_name, image.isNull() ? nullptr : std::make_shared<QImage>(std::move(image)));
    }
    return it.value().get();
}

// Gives the caller a deep copy that can be painted on without touching the cached picture.
bool TFrame_IMMAGINI::AssignImage(TImmagineId a_iid, QImage* a_bmp) {
    if (!a_bmp) return false;
    if (const QImage* image = GetBitmap(a_iid)) {
        *a_bmp = image->copy();
        return true;
    }
    // Without a picture the target keeps its size and is wiped, so no earlier image remains in it;
    // the false result tells the two cases apart.
    a_bmp->fill(Qt::transparent);
    return false;
}

// Returns a position in FImageList, or -1 when there is no usable file. Positions are handed out
// and remembered, so the list may only grow at its end: removing or reordering entries would make
// old indexes point to other pictures.
int32_t TFrame_IMMAGINI::GetImageIndex(TIconeArea_Insieme_Enum ASpotKind) {
    if (auto it = FDict_SpotKind_ImageIndex.constFind(ASpotKind); it != FDict_SpotKind_ImageIndex.constEnd())
        return it.value();
    const QString path = TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(ASpotKind, true);
    // Failures are not remembered, unlike in GetBitmapByName: a file that turns up later is found
    // on the next call, at the price of a disk check each time.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return -1;
    QImage image;
    if (!image.load(path) || image.isNull()) return -1;
    // One pixel format for the whole list, whatever the file held, the same one the drawn pictures
    // use.
    FImageList.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const int32_t index = int32_t(FImageList.size() - 1);
    FDict_SpotKind_ImageIndex.insert(ASpotKind, index);
    return index;
}

// Works like GetImageIndex and shares its list, but remembers by path. The key is the text as
// given, so two spellings of one path, or a file also loaded by spot kind, take separate entries.
int32_t TFrame_IMMAGINI::GetImageIndex_FromFilePathAndName(const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty()) return -1;
    if (auto it = FDict_FilePathAndName_ImageIndex.constFind(AFilePathAndName);
        it != FDict_FilePathAndName_ImageIndex.constEnd())
        return it.value();
    if (!QFileInfo(AFilePathAndName).isFile()) return -1;
    QImage image;
    if (!image.load(AFilePathAndName) || image.isNull()) return -1;
    FImageList.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const int32_t index = int32_t(FImageList.size() - 1);
    FDict_FilePathAndName_ImageIndex.insert(AFilePathAndName, index);
    return index;
}

// Shortcut to the shared instance, with the same result as AssignImage: false for a null target or
// an id without a picture.
bool TImmagineId_Helper::LoadImage(TImmagineId a_iid, QImage* a_bmp) {
    return TFrame_IMMAGINI::GetInstance()->AssignImage(a_iid, a_bmp);
}
