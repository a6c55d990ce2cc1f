#pragma once
// Epson receipt printers with the ePOS-Print service: print documents as ePOS-Print XML built
// element by element, wrapped in a SOAP envelope and posted over HTTP (or HTTPS) to the printer's
// "cgi-bin/epos/service.cgi"; the printer's answer read into a result, turned into Italian texts
// for the operator; and one call that does all of it (TePOS::PrintXML).
//
// Values cannot change the document or the address: text content, attribute values and SOAP
// header values are XML-escaped alike, the service address must be a host or an IP address with
// an optional port, and the query items are percent-encoded.
//
// The exchange blocks the calling thread (up to 5 s to connect, 30 s to read); on the main thread
// it runs on a pool thread while the caller waits, so no event of the interface is handled meanwhile.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"

class TPOSPrintersCfg_Item;

enum class TePOS_XMLAttr_NullableBoolean : uint8_t { nbNotSet, nbTrue, nbFalse };
enum class TePOS_Print_RequestParameters_JobId : uint8_t { epp_rq_jid_URL_and_Header, epp_rq_jid_URL_no_Header, epp_rq_jid_no_URL_Header };

inline constexpr char16_t kePOSPrint_Namespace[] = u"http://www.epson-pos.com/schemas/2011/03/epos-print";
inline constexpr char16_t kSOAP11_EnvelopeNamespace[] = u"http://schemas.xmlsoap.org/soap/envelope/";

class TePOS_Print_RequestParameters {
public:
    QString Address;
    bool SSL = false;
    QString DeviceId;
    QString PrintJobId;
    TePOS_Print_RequestParameters_JobId PrintJobId_SendMode = TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_and_Header;
    int32_t TimeoutMSec = 0;
    // The HTTP time-outs on this side (the Part's 5000 and 30000 ms), so tests can shorten them.
    int ConnectTimeoutMs = 5000;
    int ReadTimeoutMs = 30000;
};

class TePOS_PrintResult {
public:
    static constexpr int32_t kConnectTimeoutCode = -1234;

    bool ErrorCode_IsEqualTo(const QString& a_code) const;
    bool Error_OutOfPaperDuringPrinting() const { return !Success && ErrorCode == u"EPTR_REC_EMPTY"; }
    bool Error_OutOfBatteryDuringPrinting() const { return !Success && ErrorCode == u"EPTR_BATTERY_LOW"; }
    bool Is_ASB_NO_RESPONSE() const { return ASBStatus == 0 || (ASBStatus & 0x1u); }
    bool Is_ASB_PRINT_SUCCESS() const { return ASBStatus & (1u << 1); }
    bool Is_ASB_OFF_LINE() const { return ASBStatus & (1u << 3); }
    bool Is_ASB_COVER_OPEN() const { return ASBStatus & (1u << 5); }
    bool Is_PaperRollNearEnd() const { return ASBStatus & (1u << 17); }
    bool Is_PaperRollEnd() const { return ASBStatus & (1u << 19); }
    bool InSpooler() const;
    bool IsHttpErrConnectTimeout() const { return !ResultIsValid && HTTPErrorCode == kConnectTimeoutCode; }
    QString ASBStatus_toDebugString() const;

    bool ResultIsValid = false;
    int32_t HTTPErrorCode = 0;
    QString HTTPErrorText;
    bool Success = false;
    QString ErrorCode;
    uint32_t ASBStatus = 0;
    uint32_t BatteryStatus = 0;
    QString PrintJobId;
    QString Data;
    // Whether the request may have reached the printer (it was posted, or the answer was cut);
    // false only when it surely did not (no connection, refused address). A job is sent again
    // only when this is false or the printer answered that it did not print.
    bool RequestPosted = false;
    // Whether the answer held a response element (an unreadable answer holds none).
    bool ResponseFound = false;
};

struct TePOS_PrintResult_Factory {
    TePOS_PrintResult_Factory() = delete;
    static std::unique_ptr<TePOS_PrintResult> HTTPErr(int32_t a_code, const QString& a_text);
    static std::unique_ptr<TePOS_PrintResult> FromResponseStream(const QByteArray& a_body);
};

class TePOSPrint_StringBuilder {
public:
    using NB = TePOS_XMLAttr_NullableBoolean;

    void AddTextLang(const QString& a_lang);
    void AddTextAlign(const QString& a_align);
    void AddTextAlign(TTextHAlign a_align);
    void AddTextRotate(bool a_rotate);
    void AddTextLineSpace(int32_t a_dots);
    void AddTextFont(const QString& a_font);
    void AddTextSmooth(bool a_smooth);
    void AddTextDouble(NB a_dw, NB a_dh);
    void AddTextDouble(bool a_dw, bool a_dh) { AddTextDouble(a_dw ? NB::nbTrue : NB::nbFalse, a_dh ? NB::nbTrue : NB::nbFalse); }
    void AddTextDouble_asSize(TTextSizeMode a_mode);
    void AddTextSize(int32_t a_width, int32_t a_height);
    void AddTextStyle(NB a_reverse, NB a_underline, NB a_bold, const QString& a_color);
    void AddTextStyle(bool a_reverse, bool a_underline, bool a_bold, const QString& a_color) {
        AddTextStyle(a_reverse ? NB::nbTrue : NB::nbFalse, a_underline ? NB::nbTrue : NB::nbFalse, a_bold ? NB::nbTrue : NB::nbFalse, a_color);
    }
    void AddTextPosition(int32_t a_x);
    void AddTextVPosition(int32_t a_y);
    void AddText(const QString& a_text);
    void ResetText_AlignLeft();
    void AddFeedUnit(int32_t a_dots);
    void AddFeedLine(int32_t a_lines);
    void AddFeedPosition(const QString& a_pos);
    void AddFeed();
    void AddImage(int32_t a_widthBytes, int32_t a_heightRows, const QByteArray& a_raster);
    void AddLogo(int32_t a_key1, int32_t a_key2, const QByteArray& a_bytes = QByteArray());
    void AddBarcode(const QString& a_data, const QString& a_type, const QString& a_hri, const QString& a_font, int32_t a_width, int32_t a_height);
    void AddSymbol(const QString& a_data, const QString& a_type, const QString& a_level, int32_t a_width, int32_t a_height, int32_t a_size);
    void AddHLine();
    void AddVLineBegin();
    void AddVLineEnd();
    void AddPageBegin();
    void AddPageEnd();
    void AddPageArea(int32_t a_x, int32_t a_y, int32_t a_width, int32_t a_height);
    void AddPageDirection(const QString& a_dir);
    void AddPagePosition(int32_t a_x, int32_t a_y);
    void AddCut(const QString& a_type);
    void AddPulse(const QString& a_drawer, const QString& a_time);
    void AddSound(const QString& a_pattern, int32_t a_repeat);
    void AddRecovery();
    void AddReset();
    void AddCommand(const QByteArray& a_bytes);
    void AddCommand(const QString& a_text);
    QString ToXmlString(bool a_force) const;

    bool InPageMode() const { return FInPageMode; }
    const QString& Body() const { return FSB; }

    // Backslash-t, -n and -r made TAB, LF and CR; then the XML entities of text content.
    static QString UndoEscapes(const QString& a_text);
    static QString XmlEscape(const QString& a_text);
    // The text without the characters XML 1.0 cannot carry in any form (attribute values).
    static QString XmlCharsOnly(const QString& a_text);
    static QString BarcodeEscape(const QString& a_text);

private:
    void OutsidePageMode(const char* a_element) const;
    void PageModeOnly(const char* a_element) const;
    void Attr(const char* a_name, const QString& a_value);
    void AttrIfNotEmpty(const char* a_name, const QString& a_value) {
        if (!a_value.isEmpty()) Attr(a_name, a_value);
    }
    void AttrBool(const char* a_name, NB a_value);
    void AttrNum(const char* a_name, int64_t a_value, int64_t a_min, int64_t a_max);

    QString FSB;
    bool FInPageMode = false;
};

struct TePOS_Print_SOAPRequestBuilder {
    TePOS_Print_SOAPRequestBuilder() = delete;
    static QString GetSOAPMessage(const TePOS_Print_RequestParameters& a_params, const QString& a_document);
};

struct TePOS_ServiceEndPointHelper {
    TePOS_ServiceEndPointHelper() = delete;
    // A host name or an IP address with an optional port; one trailing "/" is dropped. False with
    // the reason for a scheme, a path, a query, user information, blanks or an empty address.
    [[nodiscard]] static bool CheckAddress(const QString& a_address, QString& a_hostAndPort, QString& a_errorText);
    // An empty or refused address raises "Error Message".
    static QString ePOS_Print_EndPoint(bool a_useSSL, const QString& a_address, const QString& a_deviceId, int32_t a_timeoutMs);
};

struct TePOS_Service_HttpHelper_Indy {
    TePOS_Service_HttpHelper_Indy() = delete;
    // An empty URL or message raises "Error Message".
    static std::unique_ptr<TePOS_PrintResult> Print(const QString& a_url, const QString& a_soapMessage, int a_connectTimeoutMs = 5000,
                                                    int a_readTimeoutMs = 30000);
    // Never null and never raises for a transport failure.
    static std::unique_ptr<TePOS_PrintResult> SendXML(const QString& a_url, const QByteArray& a_xml, int a_connectTimeoutMs = 5000,
                                                      int a_readTimeoutMs = 30000);
    static QByteArray UserAgent();
};

struct TePOS_JobIdHelper {
    TePOS_JobIdHelper() = delete;
    static QString NewPrintJobId(const QString& a_deviceName, const QString& a_operatorName);
    static QString NewDisplayJobId(const QString& a_deviceName, const QString& a_operatorName);
    static QString DisplayJobId_for_PrintJobId(const QString& a_printJobId, int32_t a_count);
};

struct TePOS_Platform {
    TePOS_Platform() = delete;
    static TDateTime GetUTCDT();
};

struct TPOSPrinter_ePOSPrint_RequestFactory {
    TPOSPrinter_ePOSPrint_RequestFactory() = delete;
    static std::unique_ptr<TePOS_Print_RequestParameters> CreatePrintRequest(const QString& a_address, bool a_ssl, const QString& a_deviceId);
};

struct TePOS_Print {
    TePOS_Print() = delete;
    // Null parameters or a send mode outside the three raise "Error Message".
    static std::unique_ptr<TePOS_PrintResult> Print(const TePOS_Print_RequestParameters* a_params, const QString& a_document);
    static std::unique_ptr<TePOS_PrintResult> GetPrinterStatus(const QString& a_address, bool a_ssl, const QString& a_deviceId);
    static std::unique_ptr<TePOS_PrintResult> GetPrintJobStatus(const QString& a_address, bool a_ssl, const QString& a_deviceId,
                                                                const QString& a_printJobId);
    static std::unique_ptr<TePOS_PrintResult> OpenDrawer(const QString& a_address, bool a_ssl, const QString& a_deviceId, bool a_force);
    static std::unique_ptr<TePOS_PrintResult> Recover(const QString& a_address, bool a_ssl, const QString& a_deviceId, bool a_force);
    static std::unique_ptr<TePOS_PrintResult> Reset(const QString& a_address, bool a_ssl, const QString& a_deviceId, bool a_force);
};

struct TePOSPrint_Result_SimplifiedDisplayText {
    TePOSPrint_Result_SimplifiedDisplayText() = delete;
    [[nodiscard]] static bool Check_ePOSPrint_Result(const QString& a_printerName, const QString& a_documentName, const TePOS_PrintResult* a_result,
                                                     bool& a_canRetry, QString& a_printJobId, QString& a_displayText);
    // Raise "Error Message" for the wrong kind of result.
    static QString NotPrintedText(const QString& a_printerName, const QString& a_documentName, const TePOS_PrintResult& a_result);
    static QString HelpText(const QString& a_printerName, const QString& a_documentName, const TePOS_PrintResult& a_result);
};

struct TePOS {
    TePOS() = delete;
    // Sends an ePOS-Print document to the printer: true when it printed; otherwise false with
    // the operator's text. a_requestPosted tells whether the document may have reached the
    // printer (see TePOS_PrintResult::RequestPosted); a_notPrintedAnswer whether the printer
    // answered that it did not print (and the job is not in its spooler).
    [[nodiscard]] static bool PrintXML(const QString& a_printerName, const QString& a_documentName, const QString& a_address, bool a_ssl,
                                       const QString& a_deviceId, const QString& a_document, QString& a_printJobId, QString& a_errorText,
                                       bool& a_canRetry);
    [[nodiscard]] static bool PrintXML(const QString& a_printerName, const QString& a_documentName, const QString& a_address, bool a_ssl,
                                       const QString& a_deviceId, const QString& a_document, QString& a_printJobId, QString& a_errorText,
                                       bool& a_canRetry, bool& a_requestPosted, bool& a_notPrintedAnswer, int a_connectTimeoutMs = 5000,
                                       int a_readTimeoutMs = 30000);
};
