#pragma once
// The application's picture library, addressed by picture id or by name, and the image list of
// pictures that lists address by index. The pictures are drawn by our own code on first use
// (see TFrame_IMMAGINI_Artwork_Unit.cpp), so the library needs no files and no screen.
// Main thread only, like every drawing.

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

// Ordinals 0 to 143; never reorder.
enum class TImmagineId : uint16_t {
    iid_NonSpecificato = 0,
    iid_Device_QUESTO_DEVICE = 1,
    iid_Device_Phone_Android = 2,
    iid_Device_Phone_iOS = 3,
    iid_Device_Tablet_Android = 4,
    iid_Device_Tablet_iOS = 5,
    iid_Device_Desktop_PC = 6,
    iid_Device_Desktop_MAC = 7,
    iid_Cloud_Empty = 8,
    iid_Cast = 9,
    iid_Calendario_nero = 10,
    iid_calendario_uno_verde = 11,
    iid_Calendario_DateRange_nero = 12,
    iid_Calendario_DateRange_bianco = 13,
    iid_calendario_piu_verde = 14,
    iid_Flag_OspiteFlag_NO = 15,
    iid_Flag_OspiteFlag_SI = 16,
    iid_Flag_OspiteStella_NO = 17,
    iid_Flag_OspiteStella_SI = 18,
    iid_Flag_OspiteCuore_NO = 19,
    iid_Flag_OspiteCuore_SI = 20,
    iid_Flag_OspiteDisabile_NO = 21,
    iid_Flag_OspiteDisabile_SI = 22,
    iid_Flag_OspiteAnimale_NO = 23,
    iid_Flag_OspiteAnimale_SI = 24,
    iid_Flag_Arrivo_NO = 25,
    iid_Flag_Arrivo_SI = 26,
    iid_MenuLateraleOpzioni_nero = 27,
    iid_MenuLateraleOpzioniBlue = 28,
    iid_MenuLaterale_nero = 29,
    iid_MenuLaterale_blue = 30,
    iid_Zoom100_nero = 31,
    iid_Zoom100_blue = 32,
    iid_Zoom100_orange = 33,
    iid_ZoomFull_nero = 34,
    iid_ZoomFull_blue = 35,
    iid_stili_blue = 36,
    iid_VisibilityOff_18pt_nero = 37,
    iid_VisibilityOn_nero = 38,
    iid_VisibilityOff_blue = 39,
    iid_VisibilityOn_blue = 40,
    iid_CompareArrows_18pt = 41,
    iid_content_copy_black_24dp = 42,
    iid_content_paste_black_24dp = 43,
    iid_list_black_24dp = 44,
    iid_settings_black_24dp = 45,
    iid_delete_black_24dp = 46,
    iid_account_circle_black_24dp_nero = 47,
    iid_main_utente = 48,
    iid_Twitter = 49,
    iid_Facebook = 50,
    iid_OnlineManual = 51,
    iid_package = 52,
    iid_packageDown = 53,
    iid_packageUp = 54,
    iid_ModalResult_Cancel_nero = 55,
    iid_ModalResult_Cancel_verde = 56,
    iid_ModalResult_DoubleOK_nero = 57,
    iid_ModalResult_SingoloVisto_BIANCO = 58,
    iid_ModalResult_Cancel_BIANCO = 59,
    iid_ic_add_white_3x = 60,
    iid_ic_print_3x = 61,
    iid_popup_cliente_144 = 62,
    iid_popup_tel_144 = 63,
    iid_cliente_mail_144 = 64,
    iid_doppio_visto_144 = 65,
    iid_carta_di_credito = 66,
    iid_carta_di_credito_bianca = 67,
    iid_quattro_freeccie_grandi = 68,
    iid_ic_lock_outline_3x = 69,
    iid_ic_lock_open_3x = 70,
    iid_ic_face_3x = 71,
    iid_ic_group_3x = 72,
    iid_UnaPersona = 73,
    iid_ic_restaurant_3x = 74,
    iid_ic_local_bar_3x = 75,
    iid_ic_room_service_3x = 76,
    iid_ic_store_3x = 77,
    iid_ic_directions_walk_3x = 78,
    iid_ic_format_shapes_3x = 79,
    iid_ic_receipt_3x = 80,
    iid_ic_remove_shopping_cart_3x = 81,
    iid_ic_backspace_3x = 82,
    iid_ic_card_membership_3x = 83,
    iid_ic_euro_symbol_3x = 84,
    iid_ic_euro_symbol_white_3x = 85,
    iid_ic_monetization_on_3x = 86,
    iid_ic_account_balance_wallet_3x = 87,
    iid_ic_format_list_numbered_3x = 88,
    iid_ic_keyboard_3x = 89,
    iid_ic_keyboard_hide_3x = 90,
    iid_ic_keyboard_white_3x = 91,
    iid_ic_keyboard_hide_white_3x = 92,
    iid_seat_type1 = 93,
    iid_seat_type2 = 94,
    iid_ic_shopping_basket_white_3x = 95,
    iid_ic_add_circle_outline_white_3x = 96,
    iid_ic_block_white_3x = 97,
    iid_ic_pie_chart_outlined_3x = 98,
    iid_QuadratiniGrandi_2x3 = 99,
    iid_ic_add_3x = 100,
    iid_MapMarkerGreen = 101,
    iid_DeleteForeverOrange = 102,
    iid_Btn_Stagioni = 103,
    iid_Btn_Layout = 104,
    iid_Btn_FileESettori = 105,
    iid_Btn_Risorse = 106,
    iid_Btn_Pacchetti = 107,
    iid_4_x_3 = 108,
    iid_Main_ArriviEPartenze = 109,
    iid_Main_RiepilogoConvenzioni = 110,
    iid_Main_Clienti = 111,
    iid_Main_Azienda = 112,
    iid_Main_Utenti = 113,
    iid_Main_Statistiche = 114,
    iid_Main_Music_C6FF00 = 115,
    iid_RiepilogoPagamenti = 116,
    iid_FileESettori = 117,
    iid_ModificaSpiaggia = 118,
    iid_ImportaDatiPrecedenti = 119,
    iid_OpzioniGrigliaArredi = 120,
    iid_OpzioniGrigliaOccupanti = 121,
    iid_OpzioniRicevutaFiscale = 122,
    iid_Rete = 123,
    iid_QrCode = 124,
    iid_Grig_purple = 125,
    iid_ViewEmpty_account_multiple_FFF59D = 126,
    iid_ViewEmpty_filter_outline_FFF59D = 127,
    iid_ViewEmpty_refresh_FFF59D = 128,
    iid_map_marker_off_CE93D8 = 129,
    iid_purple_receipt_BA68C8 = 130,
    iid_HEADER_account_card_details_38x38_white = 131,
    iid_CustomerList_Grid_Empty = 132,
    iid_CustomerList_Detail_Empty = 133,
    iid_table_large_48px_FF7043 = 134,
    iid_EPSON_ThermalPrinter_80mm = 135,
    iid_MenuButton_ArriviEPartenze = 136,
    iid_MenuButton_ChiusuraDiFineGiornata = 137,
    iid_MenuButton_Esporta = 138,
    iid_MenuButton_FormatoRicevutaFiscale = 139,
    iid_MenuButton_ImportaDaMAC = 140,
    iid_MenuButton_ListinoPrezzi = 141,
    iid_MenuButton_OpzioniStampaImmagineSpiaggia = 142,
    iid_MenuButton_TelevisoreAndroid = 143,
};
constexpr int kImmagineId_Count = 144;

class TFrame_IMMAGINI {
public:
    static TFrame_IMMAGINI* GetInstance();
    ~TFrame_IMMAGINI();
    TFrame_IMMAGINI(const TFrame_IMMAGINI&) = delete;
    TFrame_IMMAGINI& operator=(const TFrame_IMMAGINI&) = delete;

    // Owned by the library; null for an id without picture.
    const QImage* GetBitmap(TImmagineId a_iid);
    // A picture by its name ("imgSand", "img_EUR_Red", ...); null when there is none.
    const QImage* GetBitmapByName(const QString& a_name);
    // Copies the picture into a_bmp (true), or clears a_bmp to transparent (false).
    [[nodiscard]] bool AssignImage(TImmagineId a_iid, QImage* a_bmp);
    // Index in the image list of the busy picture of an icon set, or -1 (nothing cached then).
    int32_t GetImageIndex(TIconeArea_Insieme_Enum ASpotKind);
    int32_t GetImageIndex_FromFilePathAndName(const QString& AFilePathAndName);
    const QList<QImage>& ImageList() const { return FImageList; }

    // The name of the picture an id stands for; empty for ids without one.
    static QString NomeImmagine(TImmagineId a_iid);

private:
    TFrame_IMMAGINI();
    // The threads that draw the map's bands ask for pictures by name too.
    std::mutex FPerNomeLock;
    QHash<QString, std::shared_ptr<QImage>> FPerNome;  // null entries: known, no picture
    QList<QImage> FImageList;
    QHash<TIconeArea_Insieme_Enum, int32_t> FDict_SpotKind_ImageIndex;
    QHash<QString, int32_t> FDict_FilePathAndName_ImageIndex;
};

struct TImmagineId_Helper {
    TImmagineId_Helper() = delete;
    static TImmagineId GetImageIID_ThisDevice() { return TImmagineId::iid_Device_Desktop_MAC; }
    [[nodiscard]] static bool LoadImage(TImmagineId a_iid, QImage* a_bmp);
};

// Draws the picture of a name; a null image for names the artwork does not know.
QImage TFrame_IMMAGINI_DisegnaImmagine(const QString& a_name);
