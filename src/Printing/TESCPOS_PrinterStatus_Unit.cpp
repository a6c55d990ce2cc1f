#include "Printing/TESCPOS_PrinterStatus_Unit.h"

#include <QStringList>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace TESCPOS_PrinterStatus_Unit_detail {

bool Bit(uint8_t a_v, int a_bit) { return (a_v >> a_bit) & 1; }
QString YesNo(bool a_v) { return a_v ? u"Yes"_s : u"No"_s; }

class TPrinterStatus final : public IDLEEOT_PrinterStatus {
public:
    explicit TPrinterStatus(uint8_t v)
        : FPin3(Bit(v, 2) ? TDLEEOT_Pin3::de1_pin3_Pin3IsHIGH : TDLEEOT_Pin3::de1_pin3_Pin3IsLOW),
          FOnline(Bit(v, 3) ? TDLEEOT_Online::de1_status_Offline : TDLEEOT_Online::de1_status_Online),
          FWaiting(Bit(v, 5) ? TDLEEOT_Wait::de1_wait_Waiting : TDLEEOT_Wait::de1_wait_NotWaiting),
          FFeed(Bit(v, 6) ? TDLEEOT_Feed::de1_feed_Pressed : TDLEEOT_Feed::de1_feed_NotPressed) {}
    bool GetDrawerKickOutConnectorPin3IsLOW() const override { return FPin3 == TDLEEOT_Pin3::de1_pin3_Pin3IsLOW; }
    bool GetDrawerKickOutConnectorPin3IsHIGH() const override { return FPin3 == TDLEEOT_Pin3::de1_pin3_Pin3IsHIGH; }
    bool GetOnline() const override { return FOnline == TDLEEOT_Online::de1_status_Online; }
    bool GetOffline() const override { return FOnline == TDLEEOT_Online::de1_status_Offline; }
    bool WaitingForOnlineRecovery() const override { return FWaiting == TDLEEOT_Wait::de1_wait_Waiting; }
    bool PaperFeedButtonIsPressed() const override { return FFeed == TDLEEOT_Feed::de1_feed_Pressed; }
    TDLEEOT_Wait GetWaitingForOnlineRecoveryValue() const override { return FWaiting; }
    TDLEEOT_Feed GetPaperFeedButtonIsPressedValue() const override { return FFeed; }
    QString GetDisplayText() const override {
        const QString online = GetOnline() ? u"Yes"_s : GetOffline() ? u"No"_s : u"No data"_s;
        const QString pin = GetDrawerKickOutConnectorPin3IsLOW() ? u"LOW"_s : GetDrawerKickOutConnectorPin3IsHIGH() ? u"HIGH"_s : QString();
        return u"DLE PrinterStatus: IsOnline: "_s + online + u", DrawerPin3: "_s + pin + u"."_s;
    }

private:
    TDLEEOT_Pin3 FPin3;
    TDLEEOT_Online FOnline;
    TDLEEOT_Wait FWaiting;
    TDLEEOT_Feed FFeed;
};

class TOfflineCause final : public IDLEEOT_OfflineCauseStatus {
public:
    explicit TOfflineCause(uint8_t v)
        : FCover(Bit(v, 2) ? TDLEEOT_Cover::de2_cover_CoverIsOpen : TDLEEOT_Cover::de2_cover_CoverIsClosed),
          FFeed(Bit(v, 3) ? TDLEEOT_FeedButton::de2_feed_PaperIsBeingFedByThePaperFeedButton
                          : TDLEEOT_FeedButton::de2_feed_PaperIsNotBeingFedByThePaperFeedButton),
          FEnd(Bit(v, 5) ? TDLEEOT_PaperEnd::de2_end_PrintingStopsDueToAPaperEnd : TDLEEOT_PaperEnd::de2_end_NoPaperEndStop),
          FError(Bit(v, 6) ? TDLEEOT_Error::de2_error_ErrorOccured : TDLEEOT_Error::de2_error_NoError) {}
    bool GetIsCoverOpen() const override { return FCover == TDLEEOT_Cover::de2_cover_CoverIsOpen; }
    bool GetIsPaperEnd() const override { return FEnd == TDLEEOT_PaperEnd::de2_end_PrintingStopsDueToAPaperEnd; }
    bool GetErrorOccured() const override { return FError == TDLEEOT_Error::de2_error_ErrorOccured; }
    TDLEEOT_Cover GetCoverValue() const override { return FCover; }
    TDLEEOT_FeedButton GetPaperFeedButtonValue() const override { return FFeed; }
    TDLEEOT_PaperEnd GetPaperEndValue() const override { return FEnd; }
    TDLEEOT_Error GetErrorValue() const override { return FError; }
    QString GetDisplayText() const override {
        return u"DLE PrinterStatus: IsCoverOpen: "_s + YesNo(GetIsCoverOpen()) + u", FeedButtonInUse: "_s +
               YesNo(FFeed == TDLEEOT_FeedButton::de2_feed_PaperIsBeingFedByThePaperFeedButton) + u", PaperEndStop: "_s +
               YesNo(GetIsPaperEnd()) + u", ErrorOccurs: "_s + YesNo(GetErrorOccured()) + u"."_s;
    }

private:
    TDLEEOT_Cover FCover;
    TDLEEOT_FeedButton FFeed;
    TDLEEOT_PaperEnd FEnd;
    TDLEEOT_Error FError;
};

class TErrorCause final : public IDLEEOT_ErrorCauseStatus {
public:
    explicit TErrorCause(uint8_t v) : FRec(Bit(v, 2)), FCut(Bit(v, 3)), FUnrec(Bit(v, 5)), FAuto(Bit(v, 6)) {}
    bool RecoverableErrorOccured() const override { return FRec; }
    bool AutocutterErrorOccured() const override { return FCut; }
    bool UnrecoverableErrorOccured() const override { return FUnrec; }
    bool AutoRecoverableErrorOccured() const override { return FAuto; }
    QString GetDisplayText() const override {
        return u"DLE PrinterStatus: AutoCutterError: "_s + YesNo(FCut) + u", UnrecoverableError: "_s + YesNo(FUnrec) +
               u", AutoRecoverableError: "_s + YesNo(FAuto) + u"."_s;
    }

private:
    bool FRec, FCut, FUnrec, FAuto;
};

class TRollPaper final : public IDLEEOT_RollPaperSensorStatus {
public:
    explicit TRollPaper(uint8_t v) : FNear(Bit(v, 2) && Bit(v, 3)), FNot(Bit(v, 5) && Bit(v, 6)) {}
    bool PaperNearEnd() const override { return FNear; }
    bool PaperNotPresent() const override { return FNot; }
    QString GetDisplayText() const override {
        return u"DLE PrinterStatus: PaperNearEnd: "_s + YesNo(FNear) + u", PaperEnd: "_s + YesNo(FNot) + u"."_s;
    }

private:
    bool FNear, FNot;
};

QString TextUpToZero(const QByteArray& a_bytes, int a_start) {
    QString out;
    for (int i = a_start; i < a_bytes.size() && a_bytes[i] != 0; ++i) out.append(QChar(uint8_t(a_bytes[i]) < 0x80 ? char16_t(uint8_t(a_bytes[i])) : u'?'));
    return out;
}

}  // namespace TESCPOS_PrinterStatus_Unit_detail

using namespace TESCPOS_PrinterStatus_Unit_detail;

// ---- commands

QByteArray TDLE_EOT_CommandGenerator::DLE_EOT(TESCPOS_DLE_EOT_Transmit a_value) {
    const uint8_t n = uint8_t(a_value);
    if (n < 1 || n > 4) ESCPOS_RaiseErrorMessage();
    return QByteArray("\x10\x04", 2) + char(n);
}

QByteArray TDLE_EOT_CommandGenerator::DLE_ENQ(bool a_restartPrinting) {
    return QByteArray("\x10\x05", 2) + char(a_restartPrinting ? 1 : 2);
}

QByteArray TDLE_EOT_CommandGenerator::DLE_DC4(TESCPOS_DLE_DC4_Pin a_pin) {
    if (a_pin != TESCPOS_DLE_DC4_Pin::Pin2 && a_pin != TESCPOS_DLE_DC4_Pin::Pin5) ESCPOS_RaiseErrorMessage();
    QByteArray out("\x10\x14\x01", 3);
    out.append(char(a_pin == TESCPOS_DLE_DC4_Pin::Pin2 ? 0 : 1)).append(char(1));
    return out;
}

// ---- DLE EOT replies

std::shared_ptr<IDLEEOT_PrinterStatus> TDLEEOTResponseParser::ParsePrinterStatus(uint8_t a_value) {
    return IsDLEEOTResponseByte(a_value) ? std::make_shared<TPrinterStatus>(a_value) : nullptr;
}
std::shared_ptr<IDLEEOT_OfflineCauseStatus> TDLEEOTResponseParser::ParseOfflineCauseStatus(uint8_t a_value) {
    return IsDLEEOTResponseByte(a_value) ? std::make_shared<TOfflineCause>(a_value) : nullptr;
}
std::shared_ptr<IDLEEOT_ErrorCauseStatus> TDLEEOTResponseParser::ParseErrorCauseStatus(uint8_t a_value) {
    return IsDLEEOTResponseByte(a_value) ? std::make_shared<TErrorCause>(a_value) : nullptr;
}
std::shared_ptr<IDLEEOT_RollPaperSensorStatus> TDLEEOTResponseParser::ParseRollPaperSensorStatus(uint8_t a_value) {
    return IsDLEEOTResponseByte(a_value) ? std::make_shared<TRollPaper>(a_value) : nullptr;
}

// ---- GS r and GS a replies

bool TESCPOS_GS_r::Parse_PaperSensorStatus(const QByteArray& a_reply, bool& a_nearEnd, bool& a_paperEnd) {
    a_nearEnd = a_paperEnd = false;
    if (a_reply.isEmpty()) return false;
    const uint8_t b = uint8_t(a_reply[0]);
    if (Bit(b, 4) || Bit(b, 7)) return false;
    a_nearEnd = Bit(b, 0) && Bit(b, 1);
    a_paperEnd = Bit(b, 2) && Bit(b, 3);
    return true;
}

bool TESCPOS_GS_r::Parse_DrawerKickOutConnectorStatusStatus(const QByteArray& a_reply, bool& a_pin3High) {
    a_pin3High = false;
    if (a_reply.isEmpty()) return false;
    const uint8_t b = uint8_t(a_reply[0]);
    if (Bit(b, 4) || Bit(b, 7)) return false;
    a_pin3High = Bit(b, 0);
    return true;
}

QString TESCPOS_GS_r::Bytes_to_String(const QByteArray& a_reply) { return BytesToDisplayString(a_reply, 0); }

QString BytesToDisplayString(const QByteArray& a_bytes, int a_start) {
    if (a_start < 0) ESCPOS_RaiseErrorMessage();
    return TextUpToZero(a_bytes, a_start);
}

std::unique_ptr<TESCPOS_GS_ASB_Status> TESCPOS_GS_ASB::ParseASB(const QByteArray& a_reply) {
    if (a_reply.size() < 4) return nullptr;
    const uint8_t b1 = uint8_t(a_reply[0]), b2 = uint8_t(a_reply[1]), b3 = uint8_t(a_reply[2]), b4 = uint8_t(a_reply[3]);
    if (Bit(b1, 0) || Bit(b1, 1) || Bit(b1, 7) || !Bit(b1, 4)) return nullptr;
    for (uint8_t b : {b2, b3, b4})
        if (Bit(b, 4) || Bit(b, 7)) return nullptr;
    auto s = std::make_unique<TESCPOS_GS_ASB_Status>();
    s->DrawerKickOutConnectorPin3IsHigh = Bit(b1, 2);
    s->Offline = Bit(b1, 3);
    s->CoverIsOpen = Bit(b1, 5);
    s->PaperIsBeingFedByFEEDButton = Bit(b1, 6);
    s->AutocutterErrorOccured = Bit(b2, 3);
    s->UnrecoverableErrorOccured = Bit(b2, 5);
    s->AutoRecoverableErrorOccured = Bit(b2, 6);
    s->PaperNearEnd = Bit(b3, 0) && Bit(b3, 1);
    s->PaperEnd = Bit(b3, 2) && Bit(b3, 3);
    return s;
}

// ---- GS I replies

bool TESCPOS_GS_I_ResultParser::Parse_PrinterModelId(const QByteArray& a_reply, int32_t& a_value) {
    a_value = 0;
    if (a_reply.isEmpty()) return false;
    a_value = uint8_t(a_reply[0]);
    return true;
}

bool TESCPOS_GS_I_ResultParser::Parse_ROMVersionId(const QByteArray& a_reply, int32_t& a_value) {
    return Parse_PrinterModelId(a_reply, a_value);
}

bool TESCPOS_GS_I_ResultParser::Parse_TypeId(const QByteArray& a_reply, bool& a_wideChars, bool& a_autocutter) {
    a_wideChars = a_autocutter = false;
    if (a_reply.isEmpty()) return false;
    const uint8_t b = uint8_t(a_reply[0]);
    if (Bit(b, 2) || Bit(b, 3) || Bit(b, 4) || Bit(b, 7)) return false;
    a_wideChars = Bit(b, 0);
    a_autocutter = Bit(b, 1);
    return true;
}

bool TESCPOS_GS_I_ResultParser::Parse_ColumnEmulationMode(const QByteArray& a_reply,
                                                          TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse& a_value) {
    const QString t = TextUpToZero(a_reply, 0);
    using M = TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse;
    a_value = t == u"=#0"_s ? M::cempr_NormalMode : t == u"=#1"_s ? M::cempr_42ColumnMode : M::cempr_Error;
    return a_value != M::cempr_Error;
}

bool TESCPOS_GS_I_ResultParser::Parse_HeaderText(const QByteArray& a_reply, QString& a_value) {
    a_value.clear();
    if (a_reply.isEmpty() || uint8_t(a_reply[0]) != 0x5F) return false;
    a_value = TextUpToZero(a_reply, 1);
    return true;
}

bool TESCPOS_GI_I_Result::ResultReceived(TESCPOS_GS_I_n a_paramN, const QByteArray& a_data) {
    using N = TESCPOS_GS_I_n;
    using P = TESCPOS_GS_I_ResultParser;
    bool ok = false;
    switch (a_paramN) {
        case N::gs_i_PrinterModelId: ok = P::Parse_PrinterModelId(a_data, PrinterModelId); break;
        case N::gs_i_TypeId: ok = P::Parse_TypeId(a_data, TypeId_WideChars, TypeId_AutoCutter); break;
        case N::gs_i_ROMVersionId: ok = P::Parse_ROMVersionId(a_data, ROMVersionId); break;
        case N::gs_i_ColumnEmulationMode: ok = P::Parse_ColumnEmulationMode(a_data, ColumnEmulationMode); break;
        case N::gs_i_FirmwareVersion: ok = P::Parse_FirmwareVersion(a_data, FirmwareVersion); break;
        case N::gs_i_Manufactured: ok = P::Parse_Manufacturer(a_data, Manufacturer); break;
        case N::gs_i_PrinterName: ok = P::Parse_PrinterName(a_data, PrinterName); break;
        case N::gs_i_SerialNumber: ok = P::Parse_SerialNumber(a_data, SerialNumber); break;
        case N::gs_i_TypeOfModel: ok = P::Parse_AdditionalFonts(a_data, TypeOfModel); break;
        default: ESCPOS_RaiseErrorMessage();
    }
    FReceived[size_t(a_paramN)] = ok ? TESCPOS_GI_I_Result_ValueReceived::rvr_Yes_ParsedOK : TESCPOS_GI_I_Result_ValueReceived::rvr_Yes_ParsedErr;
    return ok;
}

QString TESCPOS_GI_I_Result::ToSingleLineDisplayText(TESCPOS_GS_I_n a_n) const {
    using N = TESCPOS_GS_I_n;
    auto text = [](const QString& a_s) {
        return a_s.isEmpty() ? u"-testo vuoto-"_s : Format(u"\"%s\" (%d caratteri)"_s, {a_s, int32_t(a_s.size())});
    };
    switch (a_n) {
        case N::gs_i_PrinterModelId: return QString::number(PrinterModelId);
        case N::gs_i_TypeId: return TESCPOS_GS_I_ResponseDisplayTextHelper::TypeId_to_DisplayText(TypeId_WideChars, TypeId_AutoCutter);
        case N::gs_i_ROMVersionId: return QString::number(ROMVersionId);
        case N::gs_i_ColumnEmulationMode: return TESCPOS_GS_I_ResponseDisplayTextHelper::ColumnMode_to_DisplayText(ColumnEmulationMode);
        case N::gs_i_FirmwareVersion: return text(FirmwareVersion);
        case N::gs_i_Manufactured: return text(Manufacturer);
        case N::gs_i_PrinterName: return text(PrinterName);
        case N::gs_i_SerialNumber: return text(SerialNumber);
        case N::gs_i_TypeOfModel: return text(TypeOfModel);
    }
    ESCPOS_RaiseErrorMessage();
}

QString TESCPOS_GI_I_Result::ToString_Multiline() const {
    static const char16_t* const kLabels[9] = {u"Printer model ID", u"Type ID",      u"ROM Version ID", u"Column emulation", u"Firmware version",
                                               u"Manufacturer",     u"Printer name", u"Serial number",  u"Fonts"};
    QString out;
    for (int i = 0; i < 9; ++i) {
        if (FReceived[i] == TESCPOS_GI_I_Result_ValueReceived::rvr_No) continue;
        out += QString::fromUtf16(kLabels[i]) + u": "_s +
               (FReceived[i] == TESCPOS_GI_I_Result_ValueReceived::rvr_Yes_ParsedOK ? ToSingleLineDisplayText(TESCPOS_GS_I_n(i))
                                                                                    : u"Errore."_s) +
               u"\n"_s;
    }
    return out;
}

QString TESCPOS_GS_I_ResponseDisplayTextHelper::TypeId_to_DisplayText(bool a_wideChars, bool a_autocutter) {
    return u"Wide Char Supported: "_s + YesNo(a_wideChars) + u", Auto cutter: "_s + YesNo(a_autocutter) + u"."_s;
}

QString TESCPOS_GS_I_ResponseDisplayTextHelper::ColumnMode_to_DisplayText(TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse a_value) {
    switch (a_value) {
        case TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse::cempr_Error: return u"Error"_s;
        case TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse::cempr_NormalMode: return u"Normal mode"_s;
        case TESCPOS_GS_I_ColumnEmulationMode_ParsedResponse::cempr_42ColumnMode: return u"42 column mode"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

QString TESCPOS_GS_I_ResponseDisplayTextHelper::Response_to_DebugString(const QByteArray& a_reply) {
    if (a_reply.isEmpty()) return u"[Debug] Non è stata ricevuta la risposta."_s;
    QStringList idx, val, hex, chr;
    for (int i = 0; i < a_reply.size(); ++i) {
        const uint8_t b = uint8_t(a_reply[i]);
        idx << Format(u"%3d"_s, {i});
        val << Format(u"%3d"_s, {int32_t(b)});
        hex << u" "_s + Format(u"%.2X"_s, {int32_t(b)});
        chr << (b == 0x20 ? u"SPC"_s : (b < 32 || b == 255) ? u"..."_s : u"  "_s + QChar(char16_t(b)));
    }
    QString out = u"[Debug] Risposta ricevuta.\n"_s;
    out += a_reply.size() == 1 ? u"1 byte.\n"_s : Format(u"%d bytes.\n"_s, {int32_t(a_reply.size())});
    out += idx.join(u' ') + u"\n"_s + val.join(u' ') + u"\n"_s + hex.join(u' ') + u"\n"_s + chr.join(u' ') + u"\n"_s;
    return out;
}

// ---- can print

bool TEPSON_DLE_EOT_CannotPrintDisplayTextHelper::CanPrint(const IDLEEOT_PrinterStatus* a_s, QString& a_reason, QString& a_tips) {
    a_reason.clear();
    a_tips.clear();
    if (!a_s) {
        a_reason = u"Nessuna informazione."_s;
        return false;
    }
    if (a_s->GetOffline()) {
        a_reason = u"La stampante è spenta o non pronta."_s;
        a_tips = u"Accendere la stampante."_s;
        return false;
    }
    if (a_s->WaitingForOnlineRecovery()) {
        a_reason = u"La stampante non è pronta."_s;
        a_tips = u"Attendere 10 secondi, se la stampante non diventa pronta, accendere e spegnere la stampante."_s;
        return false;
    }
    return true;
}

bool TEPSON_DLE_EOT_CannotPrintDisplayTextHelper::CanPrint(const IDLEEOT_OfflineCauseStatus* a_s, QString& a_reason, QString& a_tips) {
    a_reason.clear();
    a_tips.clear();
    if (!a_s) {
        a_reason = u"Nessuna informazione."_s;
        return false;
    }
    if (a_s->GetIsCoverOpen()) {
        a_reason = u"Lo sportello carta della stampante è aperto."_s;
        a_tips = u"Chiudere lo sportello carta della stampante."_s;
        return false;
    }
    if (a_s->GetIsPaperEnd()) {
        a_reason = u"La carta nella stampante è terminata."_s;
        a_tips = u"Sostituire il rotolo carta nella stampante."_s;
        return false;
    }
    if (a_s->GetErrorOccured()) {
        a_reason = u"Errore generico."_s;
        return false;
    }
    return true;
}

bool TEPSON_DLE_EOT_CannotPrintDisplayTextHelper::CanPrint(const IDLEEOT_ErrorCauseStatus* a_s, QString& a_reason, QString& a_tips) {
    a_reason.clear();
    a_tips.clear();
    if (!a_s) a_reason = u"Nessuna informazione."_s;
    else if (a_s->RecoverableErrorOccured()) a_reason = u"Errore recuperabile."_s;
    else if (a_s->AutocutterErrorOccured()) a_reason = u"Errore Autocutter."_s;
    else if (a_s->UnrecoverableErrorOccured()) a_reason = u"Errore Unrecoverable: Spegnere e riaccendere la stampante."_s;
    else if (a_s->AutoRecoverableErrorOccured()) a_reason = u"Errore AutoRecoverable: Spegnere e riaccendere la stampante."_s;
    else return true;
    return false;
}

bool TEPSON_DLE_EOT_CannotPrintDisplayTextHelper::CanPrint(const IDLEEOT_RollPaperSensorStatus* a_s, QString& a_reason, QString& a_tips) {
    a_reason.clear();
    a_tips.clear();
    if (!a_s) {
        a_reason = u"Nessuna informazione."_s;
        return false;
    }
    if (a_s->PaperNearEnd()) {
        a_reason = u"Carta quasi terminata."_s;
        a_tips = u"Sostituire il rotolo carta nella stampante."_s;
        return false;
    }
    if (!a_s->PaperNotPresent()) return true;
    a_reason = u"Carta assente."_s;
    a_tips = u"Sostituire il rotolo carta nella stampante."_s;
    return false;
}

bool TEPSON_DLE_EOT_CannotPrintDisplayTextHelper::CanPrint(const IDLEEOT_PrinterStatus* a_printer,
                                                          const IDLEEOT_OfflineCauseStatus* a_offline,
                                                          const IDLEEOT_ErrorCauseStatus* a_error,
                                                          const IDLEEOT_RollPaperSensorStatus* a_paper, QString& a_reason,
                                                          QString& a_tips) {
    a_reason.clear();
    a_tips.clear();
    if (!a_printer || !a_printer->GetOnline() || a_printer->WaitingForOnlineRecovery()) return CanPrint(a_printer, a_reason, a_tips);
    if (a_offline && !a_offline->GetIsCoverOpen() && !a_offline->GetIsPaperEnd() && !a_offline->GetErrorOccured()) {
        if (a_paper && a_paper->PaperNotPresent()) {
            (void)CanPrint(a_paper, a_reason, a_tips);
            return false;
        }
        return true;
    }
    if (a_offline && a_offline->GetErrorOccured() && a_error)
        (void)CanPrint(a_error, a_reason, a_tips);
    else
        (void)CanPrint(a_offline, a_reason, a_tips);
    return false;
}

// ---- display texts

QString ASBStatus_ToDebugText(uint32_t a_status) {
    struct Row {
        uint32_t Mask;
        const char16_t* Name;
    };
    static const Row kRows[] = {
        {0x00000001, u"ASB_NO_RESPONSE"},      {0x00000002, u"ASB_PRINT_SUCCESS"},    {0x00000004, u"ASB_DRAWER_KICK"},
        {0x00000004, u"ASB_BATTERY_OFFLINE"},  {0x00000008, u"ASB_OFF_LINE"},         {0x00000020, u"ASB_COVER_OPEN"},
        {0x00000040, u"ASB_PAPER_FEED"},       {0x00000100, u"ASB_WAIT_ON_LINE"},     {0x00000200, u"ASB_PANEL_SWITCH"},
        {0x00000400, u"ASB_MECHANICAL_ERR"},   {0x00000800, u"ASB_AUTOCUTTER_ERR"},   {0x00002000, u"ASB_UNRECOVER_ERR"},
        {0x00004000, u"ASB_AUTORECOVER_ERR"},  {0x00020000, u"ASB_RECEIPT_NEAR_END"}, {0x00080000, u"ASB_RECEIPT_END"},
        {0x01000000, u"ASB_BUZZER"},           {0x01000000, u"ASB_WAIT_REMOVE_LABEL"}, {0x04000000, u"ASB_NO_LABEL"},
        {0x80000000, u"ASB_SPOOLER_IS_STOPPED"},
    };
    QString out = Format(u"ASB Status for %.8X:"_s, {int64_t(a_status)}) + u"\n"_s;
    QList<uint32_t> handled;
    for (const Row& r : kRows) {
        if (handled.contains(r.Mask) || (a_status & r.Mask) != r.Mask) continue;
        handled.append(r.Mask);
        QStringList names;
        for (const Row& n : kRows)
            if (n.Mask == r.Mask) names << QString::fromUtf16(n.Name);
        out += u"  "_s + Format(u"%.8X "_s, {int64_t(r.Mask)}) + names.join(u", "_s) + u"\n"_s;
    }
    if (handled.isEmpty()) out += u"  Empty\n"_s;
    return out;
}

QString TePOS_Const_DisplayText_Helper::PulseDrawer_to_DisplayText(const QString& a_value) {
    if (a_value == u"drawer_1"_s) return u"Cassetto 1"_s;
    if (a_value == u"drawer_2"_s) return u"Cassetto 2"_s;
    if (a_value.isEmpty()) return u"Cassetto non specificato"_s;
    return u"Cassetto non supportato"_s;
}

QString TePOS_Const_DisplayText_Helper::PulseTime_to_DisplayText(const QString& a_value) {
    for (int ms = 100; ms <= 500; ms += 100)
        if (a_value == u"pulse_%1"_s.arg(ms)) return u"%1ms"_s.arg(ms);
    if (a_value.isEmpty()) return u"non specificato"_s;
    return a_value;
}

QString TESCPOS_DLE_DC4_Pin_Helper::ToDisplayText(TESCPOS_DLE_DC4_Pin a_pin) {
    if (a_pin == TESCPOS_DLE_DC4_Pin::Pin2) return u"Pin 2"_s;
    if (a_pin == TESCPOS_DLE_DC4_Pin::Pin5) return u"Pin 5"_s;
    ESCPOS_RaiseErrorMessage();
}
