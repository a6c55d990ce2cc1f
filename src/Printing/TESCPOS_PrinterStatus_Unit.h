/*
 * Splits talking to a printer into building request bytes, decoding replies and wording the
 * outcome. A DLE EOT reply byte becomes one of four read-only status objects, which
 * TDLEEOT_PrinterStatus_All can bundle and the CanPrint overloads turn into a verdict with two
 * texts. Identification runs apart from this: TESCPOS_GI_I_Result takes each reply together with
 * the kind that was asked for and keeps a received state per kind. Replies do not name their
 * request, so the caller must remember what it asked and pick the matching parser.
 */
#pragma once
// What a receipt printer says about itself: the real-time status requests (DLE EOT, DLE ENQ,
// DLE DC4) and their replies, the automatic status back (GS a), the identification replies of
// GS I, whether the printer can print with an Italian reason and remedy, and the display texts
// of status words, drawers, pulse times and drawer pins.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_BytesBuilder_Unit.h"

enum class TESCPOS_DLE_EOT_Transmit : uint8_t {
    // Occupies value 0, so the four requests below number 1 to 4, the same as the n of DLE EOT n;
    // removing it would shift them to 0 to 3.
    necessario_type_info,
    TransmitPrinterStatus,
    TransmitOfflineStatus,
    TransmitErrorStatus,
    TransmitPaperRollSensorStatus,
};

struct TDLE_EOT_CommandGenerator {
    TDLE_EOT_CommandGenerator() = delete;
    static QByteArray DLE_EOT(TESCPOS_DLE_EOT_Transmit a_value);
    static QByteArray DLE_ENQ(bool a_restartPrinting);
    static QByteArray DLE_DC4(TESCPOS_DLE_DC4_Pin a_pin);
};

// In this enum and the similar ones below, NoData comes first and so is value 0: a
// value-initialised variable reads as "nothing known" and not as a real state.
enum class TDLEEOT_Pin3 : uint8_t { de1_pin3_NoData, de1_pin3_Pin3IsLOW, de1_pin3_Pin3IsHIGH };
enum class TDLEEOT_Online : uint8_t { de1_status_NoData, de1_status_Online, de1_status_Offline };
enum class TDLEEOT_Wait : uint8_t { de1_wait_NoData, de1_wait_NotWaiting, de1_wait_Waiting };
enum class TDLEEOT_Feed : uint8_t { de1_feed_NoData, de1_feed_NotPressed, de1_feed_Pressed };

class IDLEEOT_PrinterStatus {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface; the
    // three interfaces below do the same.
    virtual ~IDLEEOT_PrinterStatus() = default;
    virtual bool GetDrawerKickOutConnectorPin3IsLOW() const = 0;
    virtual bool GetDrawerKickOutConnectorPin3IsHIGH() const = 0;
    virtual bool GetOnline() const = 0;
    virtual bool GetOffline() const = 0;
    virtual bool WaitingForOnlineRecovery() const = 0;
    virtual bool PaperFeedButtonIsPressed() const = 0;
    // Carries the third state that the bool of WaitingForOnlineRecovery has no room for: a false
    // there cannot tell NotWaiting from NoData. GetPaperFeedButtonIsPressedValue does the same for
    // the button.
    virtual TDLEEOT_Wait GetWaitingForOnlineRecoveryValue() const = 0;
    virtual TDLEEOT_Feed GetPaperFeedButtonIsPressedValue() const = 0;
    virtual QString GetDisplayText() const = 0;
};

enum class TDLEEOT_Cover : uint8_t { de2_cover_NoData, de2_cover_CoverIsClosed, de2_cover_CoverIsOpen };
enum class TDLEEOT_FeedButton : uint8_t {
    de2_feed_NoData,
    de2_feed_PaperIsNotBeingFedByThePaperFeedButton,
    de2_feed_PaperIsBeingFedByThePaperFeedButton,
};
enum class TDLEEOT_PaperEnd : uint8_t { de2_end_NoData, de2_end_NoPaperEndStop, de2_end_PrintingStopsDueToAPaperEnd };
enum class TDLEEOT_Error : uint8_t { de2_error_NoData, de2_error_NoError, de2_error_ErrorOccured };

class IDLEEOT_OfflineCauseStatus {
public:
    virtual ~IDLEEOT_OfflineCauseStatus() = default;
    virtual bool GetIsCoverOpen() const = 0;
    virtual bool GetIsPaperEnd() const = 0;
    virtual bool GetErrorOccured() const = 0;
    // The four Value getters return enums that include NoData, so use them instead of the bools
    // when an absent answer must not pass for a closed cover or present paper.
    virtual TDLEEOT_Cover GetCoverValue() const = 0;
    virtual TDLEEOT_FeedButton GetPaperFeedButtonValue() const = 0;
    virtual TDLEEOT_PaperEnd GetPaperEndValue() const = 0;
    virtual TDLEEOT_Error GetErrorValue() const = 0;
    virtual QString GetDisplayText() const = 0;
};

class IDLEEOT_ErrorCauseStatus {
public:
    virtual ~IDLEEOT_ErrorCauseStatus() = default;
    virtual bool RecoverableErrorOccured() const = 0;
    virtual bool AutocutterErrorOccured() const = 0;
    virtual bool UnrecoverableErrorOccured() const = 0;
    virtual bool AutoRecoverableErrorOccured() const = 0;
    virtual QString GetDisplayText() const = 0;
};

class IDLEEOT_RollPaperSensorStatus {
public:
    virtual ~IDLEEOT_RollPaperSensorStatus() = default;
    virtual bool PaperNearEnd() const = 0;
    virtual bool PaperNotPresent() const = 0;
    virtual QString GetDisplayText() const = 0;
};

// Bundles the answers to the four DLE EOT requests. The parts are fixed at construction and shared
// with whoever else holds them. Any of them may be null, because the constructor stores what it
// gets without a check and a parser yields null for a foreign byte; test each one before use.
class TDLEEOT_PrinterStatus_All {
public:
    // Pointers come by value and are moved into the fields, so a caller that passes temporaries
    // pays for no extra reference counting.
    TDLEEOT_PrinterStatus_All(std::shared_ptr<IDLEEOT_PrinterStatus> a_printer, std::shared_ptr<IDLEEOT_OfflineCauseStatus> a_offline,
                              std::shared_ptr<IDLEEOT_ErrorCauseStatus> a_error,
                              std::shared_ptr<IDLEEOT_RollPaperSensorStatus> a_paper)
        : FPrinterStatus(std::move(a_printer)),
          FOfflineCauseStatus(std::move(a_offline)),
          FErrorCauseStatus(std::move(a_error)),
          FRollPaperSensorStatus(std::move(a_paper)) {}
    std::shared_ptr<IDLEEOT_PrinterStatus> PrinterStatus() const { return FPrinterStatus; }
    std::shared_ptr<IDLEEOT_OfflineCauseStatus> OfflineCauseStatus() const { return FOfflineCauseStatus; }
    std::shared_ptr<IDLEEOT_ErrorCauseStatus> ErrorCauseStatus() const { return FErrorCauseStatus; }
    std::shared_ptr<IDLEEOT_RollPaperSensorStatus> RollPaperSensorStatus() const { return FRollPaperSensorStatus; }

private:
    std::shared_ptr<IDLEEOT_PrinterStatus> FPrinterStatus;
    std::shared_ptr<IDLEEOT_OfflineCauseStatus> FOfflineCauseStatus;
    std::shared_ptr<IDLEEOT_ErrorCauseStatus> FErrorCauseStatus;
    std::shared_ptr<IDLEEOT_RollPaperSensorStatus> FRollPaperSensorStatus;
};

struct TDLEEOTResponseParser {
    TDLEEOTResponseParser() = delete;
    // Bits 1 and 4 set, bits 0 and 7 clear.
    static bool IsDLEEOTResponseByte(uint8_t a_value) { return (a_value & 0x93) == 0x12; }
    // Null for a byte that is not a DLE EOT reply.
    static std::shared_ptr<IDLEEOT_PrinterStatus> ParsePrinterStatus(uint8_t a_value);
    static std::shared_ptr<IDLEEOT_OfflineCauseStatus> ParseOfflineCauseStatus(uint8_t a_value);
    static std::shared_ptr<IDLEEOT_ErrorCauseStatus> ParseErrorCauseStatus(uint8_t a_value);
    static std::shared_ptr<IDLEEOT_RollPaperSensorStatus> ParseRollPaperSensorStatus(uint8_t a_value);
};

// The automatic-status-back reply.
struct TESCPOS_GS_ASB_Status {
    bool DrawerKickOutConnectorPin3IsHigh = false;
    bool Offline = false;
    bool CoverIsOpen = false;
    bool PaperIsBeingFedByFEEDButton = false;
    bool AutocutterErrorOccured = false;
    bool UnrecoverableErrorOccured = false;
    bool AutoRecoverableErrorOccured = false;
    bool PaperNearEnd = false;
    bool PaperEnd = false;
};

// The bytes from a_start up to the first zero byte, as ASCII; a negative start raises.
QString BytesToDisplayString(const QByteArray& a_bytes, int a_start);

enum class TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse : uint8_t { cempr_Error, cempr_NormalMode, cempr_42ColumnMode };

struct TESCPOS_GS_I_ResultParser {
    TESCPOS_GS_I_ResultParser() = delete;
    // Success comes back as the bool and the value through the reference, so a reply that fails to
    // parse is not confused with a genuine 0. The nodiscard attribute makes the compiler warn when
    // the bool is ignored.
    [[nodiscard]] static bool Parse_PrinterModelId(const QByteArray& a_reply, int32_t& a_value);
    [[nodiscard]] static bool Parse_ROMVersionId(const QByteArray& a_reply, int32_t& a_value);
    [[nodiscard]] static bool Parse_TypeId(const QByteArray& a_reply, bool& a_wideChars, bool& a_autocutter);
    [[nodiscard]] static bool Parse_ColumnEmulationMode(const QByteArray& a_reply,
                                                        TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse& a_value);
    // The reply must start with 0x5F; the text after it up to the zero byte.
    [[nodiscard]] static bool Parse_HeaderText(const QByteArray& a_reply, QString& a_value);
    // This and the four wrappers below pass straight to Parse_HeaderText, so a change to its
    // framing rule alters all five kinds at once.
    [[nodiscard]] static bool Parse_FirmwareVersion(const QByteArray& r, QString& v) { return Parse_HeaderText(r, v); }
    [[nodiscard]] static bool Parse_Manufacturer(const QByteArray& r, QString& v) { return Parse_HeaderText(r, v); }
    [[nodiscard]] static bool Parse_PrinterName(const QByteArray& r, QString& v) { return Parse_HeaderText(r, v); }
    [[nodiscard]] static bool Parse_SerialNumber(const QByteArray& r, QString& v) { return Parse_HeaderText(r, v); }
    [[nodiscard]] static bool Parse_AdditionalFonts(const QByteArray& r, QString& v) { return Parse_HeaderText(r, v); }
};

// rvr_No must stay at value 0, since the zero-filled FReceived array relies on it to mean that no
// reply has come yet.
enum class TESCPOS_GI_I_Result_ValueReceived : uint8_t { rvr_No, rvr_Yes_ParsedOK, rvr_Yes_ParsedErr };

class TESCPOS_GI_I_Result {
public:
    // Parses the reply of that kind and keeps it; the parse's success.
    bool ResultReceived(TESCPOS_GS_I_n a_paramN, const QByteArray& a_data);
    QString ToString_Multiline() const;

    // Ask this before trusting a field: a PrinterModelId of 0 or a ColumnEmulationMode of
    // cempr_Error is also what a fresh object holds. The kind indexes the array directly, so its
    // numeric value must lie between 0 and 8.
    TESCPOS_GI_I_Result_ValueReceived Received(TESCPOS_GS_I_n a_n) const { return FReceived[size_t(a_n)]; }
    int32_t PrinterModelId = 0;
    bool TypeId_WideChars = false;
    bool TypeId_AutoCutter = false;
    int32_t ROMVersionId = 0;
    TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse ColumnEmulationMode =
        TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse::cempr_Error;
    QString FirmwareVersion;
    QString Manufacturer;
    QString PrinterName;
    QString SerialNumber;
    QString TypeOfModel;
    // The value's one-line text (as ToString_Multiline shows a parsed value).
    QString ToSingleLineDisplayText(TESCPOS_GS_I_n a_n) const;

private:
    // One slot per TESCPOS_GS_I_n value, indexed by its number; an enumerator numbered above 8
    // would need a longer array.
    TESCPOS_GI_I_Result_ValueReceived FReceived[9] = {};
};

struct TESCPOS_GS_I_ResponseDisplayTextHelper {
    TESCPOS_GS_I_ResponseDisplayTextHelper() = delete;
    static QString TypeId_to_DisplayText(bool a_wideChars, bool a_autocutter);
    static QString ColumnMode_to_DisplayText(TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse a_value);
    static QString Response_to_DebugString(const QByteArray& a_reply);
};

struct TEPSON_DLE_EOT_CannotPrintDisplayTextHelper {
    TEPSON_DLE_EOT_CannotPrintDisplayTextHelper() = delete;
    // The four single-status overloads are chosen by the pointer's static type, so a bare nullptr
    // is ambiguous and needs a typed pointer. The pointers are only borrowed; a caller holding
    // shared_ptr passes get() and keeps the owner alive during the call.
    static bool CanPrint(const IDLEEOT_PrinterStatus* a_s, QString& a_reason, QString& a_tips);
    static bool CanPrint(const IDLEEOT_OfflineCauseStatus* a_s, QString& a_reason, QString& a_tips);
    static bool CanPrint(const IDLEEOT_ErrorCauseStatus* a_s, QString& a_reason, QString& a_tips);
    static bool CanPrint(const IDLEEOT_RollPaperSensorStatus* a_s, QString& a_reason, QString& a_tips);
    // Takes all four statuses together but has one reason and one tips string for the whole
    // verdict.
    static bool CanPrint(const IDLEEOT_PrinterStatus* a_printer, const IDLEEOT_OfflineCauseStatus* a_offline,
                         const IDLEEOT_ErrorCauseStatus* a_error, const IDLEEOT_RollPaperSensorStatus* a_paper,
                         QString& a_reason, QString& a_tips);
};

// The Epson automatic-status-back word as lines of mask names.
QString ASBStatus_ToDebugText(uint32_t a_status);

struct TePOS_Const_DisplayText_Helper {
    TePOS_Const_DisplayText_Helper() = delete;
    static QString PulseDrawer_to_DisplayText(const QString& a_value);
    static QString PulseTime_to_DisplayText(const QString& a_value);
};

struct TESCPOS_DLE_DC4_Pin_Helper {
    TESCPOS_DLE_DC4_Pin_Helper() = delete;
    static QString ToDisplayText(TESCPOS_DLE_DC4_Pin a_pin);
};
