#pragma once
// The application's configuration files addressed by an id: their paths, and their whole
// text read and written as UTF-8 (written with a byte-order mark, replaced atomically).

#include <QString>
#include <cstdint>

// Ordinals are stored, never reorder.
enum class TAppFileEnum : uint8_t {
    af_NonSpecificato = 0,
    af_Cfg_DbLocationJSON = 1,
    af_ServerCache_InfoJSON = 2,
    af_StampaRicevutaCfg_JSON = 3,
    af_StampaRicevutaNumerazione_JSON = 4,
    af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON = 5,
    af_StampaGrigliaSpiaggiaCfg = 6,
    af_StampaGrigliaArrediCfg_JSON = 7,
    af_Cfg_AddBooking_PulsantiVeloci_JSON = 8,
    af_Cfg_ClientDeviceAuth_json = 9,
};

struct TAppFileHelper {
    TAppFileHelper() = delete;

    // The file's full path; when the file does not exist yet its folder is created first.
    // Raises Exception "[AppFileHelper].GetFilePathAndName file: %d." for an id outside 1..9.
    static QString GetFilePathAndName(TAppFileEnum a_file);
    // None of the following raises.
    [[nodiscard]] static bool Exists(TAppFileEnum a_file);
    // True when the file existed and is gone; a_createBackup makes no backup here.
    [[nodiscard]] static bool Delete(TAppFileEnum a_file, bool a_createBackup);
    // Writes a_text as the file's whole content; on failure false with the reason.
    [[nodiscard]] static bool SaveJSON(TAppFileEnum a_file, const QString& a_text, QString& AErrorMessage,
                                       bool a_createBackup);
    // Replaces the file in one step with a_text in UTF-8 after a byte-order mark; a failed write
    // leaves the old file whole. On failure false with the file system's reason. With
    // a_soloProprietario the file is readable and writable by its owner only (0600) from the
    // moment it appears, whatever mode an older file had.
    [[nodiscard]] static bool SaveUtf8BomText(const QString& a_filePathAndName, const QString& a_text,
                                              QString& AErrorMessage, bool a_soloProprietario = false);
    // The files that hold the device's grant or where and how to reach the server (the data
    // location, the device authorisation): written owner-only.
    [[nodiscard]] static bool SoloProprietario(TAppFileEnum a_file);
    // False, with a_text empty, when the file is missing, the id is unknown or reading fails.
    [[nodiscard]] static bool LoadJSON(TAppFileEnum a_file, QString& a_text);

    static QString GetFilePathAndName_Cfg_DbLocationJSON();
    static QString GetFilePathAndName_ServerCache_InfoJSON();
    static QString GetFilePathAndName_StampaRicevutaCfgJSON();
    static QString GetFilePathAndName_StampaRicevutaNumerazioneJSON();
    static QString GetFilePathAndName_PrintTicket_EpsonEscPOS_NumerazioneJSON();
    static QString GetFilePathAndName_StampaGrigliaSpiaggiaCfgJSON();
    static QString GetFilePathAndName_StampaGrigliaArrediCfgJSON();
    static QString GetFilePathAndName_PacchettoSelezioneVeloceCfgJSON();
    static QString GetFilePathAndName_Cfg_ClientDeviceAuthJSON();
};
