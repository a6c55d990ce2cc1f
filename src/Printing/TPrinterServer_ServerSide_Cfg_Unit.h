#pragma once
// The ticket printer's local settings, "ticketprinter_localcfg.json" of the season's "Cfg"
// folder: how the printer is reached (a spooler printer or a virtual port), the characters per
// line, the key codes of the logo stored in the printer and a few stored flags; its JSON
// document "printer_service_cfg", and the repository that supplies defaults.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;

using TPrintMode = uint8_t;  // 0 not chosen, 1 the system print spooler, 4 a virtual port

// The print modes, one per way the ticket printer is reached; stored as numbers, never renumber.
namespace TPrintModes {
constexpr TPrintMode kNone = 0;
constexpr TPrintMode kSpooler = 1;      // a printer of the system print spooler (LogicalDeviceName)
constexpr TPrintMode kRawTCP = 2;       // raw ESC/POS on a TCP port (NetworkAddress, NetworkPort)
constexpr TPrintMode kEPOSPrint = 3;    // Epson ePOS-Print over HTTP (NetworkAddress, EPOSDeviceId)
constexpr TPrintMode kVirtualPort = 4;  // a device file (VirtualCOMPortName)
// Never stored: a file's print mode that no screen offers and that is not a number from 5 to
// 254; it prints nothing, as every mode above kVirtualPort.
constexpr TPrintMode kSconosciuta = 255;
}  // namespace TPrintModes

class TPrinterServer_ServerSide_Cfg {
public:
    void CreaPrimaryKey_SeNecessario();
    void ImpostaDataOraDiCreazione();
    void ImpostaDataOraDiUltimaModifica();
    // Id and creation time when missing, both information flags on, euro symbol off, print
    // mode 1, no port and no logo; the rest kept.
    void ImpostaDefault();
    std::unique_ptr<TPrinterServer_ServerSide_Cfg> DeepClone() const { return std::make_unique<TPrinterServer_ServerSide_Cfg>(*this); }
    void DeepCopyFrom(const TPrinterServer_ServerSide_Cfg* a_source) {
        if (a_source) *this = *a_source;
    }

    QString Id;
    TDateTime DataOraCreazioneUTC = 0;
    TDateTime DataOraUltimaModificaUTC = 0;
    QString LogicalDeviceName;
    int32_t PrintRetryCount = 0;  // 0 to kMaxRetryCount
    static constexpr int32_t kMaxRetryCount = 10;
    int32_t PrinterColumnCount = 0;
    QString TicketData;  // memory only
    bool Log_Enabled = false;
    bool MostraInformazioniNascondi = false;
    bool MostraInformazioniChiudi = false;
    bool EmbeddedHttpServer_Enable = false;
    bool UsaSimboloEuro = false;
    TPrintMode PrintMode = 0;
    QString VirtualCOMPortName;
    int32_t TopLogoKey1 = 0;
    int32_t TopLogoKey2 = 0;
    // Network printers (print modes 2 and 3): the host name or IP address (for ePOS-Print with
    // an optional ":port"), the raw TCP port (0: 9100) and the ePOS-Print device id (empty:
    // "local_printer").
    QString NetworkAddress;
    int32_t NetworkPort = 0;
    QString EPOSDeviceId;
    // The receipt copies printed from the booking card and the payments go to the system
    // printer even though this ticket printer is set.
    bool ReceiptCopies_SystemPrinter = false;

    // The raw TCP port to use: NetworkPort, or 9100 when it is 0.
    int32_t NetworkPort_or_Default() const { return NetworkPort > 0 ? NetworkPort : 9100; }
    QString EPOSDeviceId_or_Default() const { return EPOSDeviceId.isEmpty() ? QStringLiteral("local_printer") : EPOSDeviceId; }
};

class TPrinterServer_ServerSide_Cfg_JSONReader : public TQBX_Json_ReaderBase {
public:
    static TPrinterServer_ServerSide_Cfg_JSONReader& GetInstance();
    // Raises for a value that cannot be read (see the file's rules). With a_danni, a number the
    // settings screen never writes (a column count outside 1..160, a retry count outside 0..10,
    // a logo key outside 32..126, a port above 65535, or one of another kind) is noted there, one
    // sentence each, and reads as the member left out does (0), the rest of the file kept. A
    // print mode other than 0 to 4 is noted too but never reads as 0 (with a printer named, the
    // spooler): it keeps the file's number where that fits 5..254, else kSconosciuta, and prints
    // nothing.
    void Read_Utente_InModel(const TJSONObject* a_jo, TPrinterServer_ServerSide_Cfg* a_model, QStringList* a_danni = nullptr) const;
    // Raises when "printer_service_cfg" is missing or not an object.
    void Read_Utenti_InModel(const TJSONObject* a_jo, TPrinterServer_ServerSide_Cfg* a_model, QStringList* a_danni = nullptr) const;
    // Null on any failure, with the reason in a_errorText.
    std::unique_ptr<TPrinterServer_ServerSide_Cfg> Read_Utenti_CreateModel(const TJSONObject* a_jo, QString& a_errorText,
                                                                           QStringList* a_danni = nullptr) const;
    std::unique_ptr<TPrinterServer_ServerSide_Cfg> String_to_Obj(const QString& a_text) const;
    // Null for an empty path or a missing file (no text); for a file that is not JSON or does not
    // read, null with the reason.
    std::unique_ptr<TPrinterServer_ServerSide_Cfg> LoadFromFile(const QString& a_filePathAndName, QString& a_errorText,
                                                                QStringList* a_danni = nullptr) const;
    // The network printer's keys ("networkAddress", "networkPort", "eposDeviceId",
    // "receiptCopies_SystemPrinter"); a port outside 0..65535 raises (is noted, with a_danni), as
    // any unreadable value.
    static void Read_NetworkPrinter_InModel(const TJSONObject* a_jo, TPrinterServer_ServerSide_Cfg* a_model,
                                            QStringList* a_danni = nullptr);
};

class TPrinterServer_ServerSide_Cfg_JSONWriter : public TQBX_JsonWriterBase {
public:
    TPrinterServer_ServerSide_Cfg_JSONWriter();  // empty values left out
    static TPrinterServer_ServerSide_Cfg_JSONWriter& GetInstance();
    void Write_Utente(TJSONObject* a_jo, const TPrinterServer_ServerSide_Cfg* a_model) const;
    void Write_Utenti(TJSONObject* a_jo, const TPrinterServer_ServerSide_Cfg* a_model) const;
    void Write_NetworkPrinter(TJSONObject* a_jo, const TPrinterServer_ServerSide_Cfg* a_model) const;
    std::unique_ptr<TJSONObject> ToJSONObject(const TPrinterServer_ServerSide_Cfg* a_model) const;
    bool ToJSON(const TPrinterServer_ServerSide_Cfg* a_model, QString& a_text) const;
    // ASCII JSON in UTF-8 without byte-order mark, the file replaced in one step.
    [[nodiscard]] bool WriteToFile(const QString& a_filePathAndName, const TPrinterServer_ServerSide_Cfg* a_model,
                                   QString& a_errorText);
};

struct TPrinterServer_ServerSide_Cfg_Repository {
    TPrinterServer_ServerSide_Cfg_Repository() = delete;
    static QString GetLocalFilePathAndName();
    static QString GetBackupFilePathAndName();  // "ticketprinter_localcfg.json.bak" beside it
    static bool FileExists();
    // Always a configuration. A missing file is created with the defaults. A file that cannot
    // be read is first kept beside it as ".bak" (replacing an earlier copy), then replaced by
    // the defaults, and a_errorText tells why. A file with a number the screen never writes is
    // read with that number's default and the rest kept; it is kept as ".bak" and a_errorText
    // tells which member and value (both kinds are shown to the operator once per damage). A
    // print mode 0 with a printer name becomes 1 and is written back; a print mode no screen
    // offers stays as read (see the reader), so that nothing is printed until one is chosen.
    static std::unique_ptr<TPrinterServer_ServerSide_Cfg> Read(QString& a_errorText);
    // Replaces the file; one there that does not read whole only once its ".bak" is kept (false
    // and why, when it cannot be). A configuration with a number its reader does not take (a
    // print mode above 4, ...) is not written: false with "Valori non validi: ..." and the members.
    [[nodiscard]] static bool Write(const TPrinterServer_ServerSide_Cfg* a_cfg, QString& a_errorText);
    static QString Read_Printer_LogicalName();
    static bool Read_EmbeddedHttpServer_Enable();
    [[nodiscard]] static bool Write_EmbeddedHttpServer_Enable(bool a_newValue);
};

// The folders of a printer service under the user's documents; nothing uses them yet.
struct TPrinterServer_ServerSide_PathHelper {
    TPrinterServer_ServerSide_PathHelper() = delete;
    // Each folder is created when missing; "Error Message" when it still does not exist.
    static QString GetFolderPath_Documents_PrinterServer();
    static QString GetFolderPath_Documents_PrinterServer_Data();
    static QString GetFolderPath_Documents_PrinterServer_Log();
    static QString GetFolderPath_Documents_PrinterServer_Cfg();
    static QString GetFolderPath_Documents_PrinterServer_ImageCache_Original();
    static QString GetFolderPath_Documents_PrinterServer_ImageCache_Raster();
    static QString GetFolderPath_Documents_PrinterServer_Temp();
    static QString GetFilePathAndName_Documents_PrinterServer_Data_TicketState();
    static QString GetFilePathAndName_Documents_PrinterServer_Data_TicketData();
    static QString GetFilePathAndName_Documents_PrinterServer_Cfg_CfgJSON();
    static QString GetFilePathAndName_Documents_PrinterServer_Cfg_ImagesJSON();
};
