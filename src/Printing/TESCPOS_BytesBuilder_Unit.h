#pragma once
// Every ESC/POS byte sent to a receipt printer is made here: a byte builder that encodes text
// through a printer code page, its command methods, the stateless helpers that return further
// commands, the real-time command switch (GS ( D) and fixed-width text fields.
//
// No control byte reaches the printer from a text: AddText writes a line feed as 0A and any
// other character below 0x20, and 0x7F, as a space; commands come only from the command methods.

#include <QByteArray>
#include <QList>
#include <QString>
#include <Qt>
#include <cstdint>
#include <initializer_list>
#include <memory>

class TEPSON_PageCode_SingleByte;
struct TESCPOS_GS_ASB_Status;

enum class TTextHAlign : uint8_t { tha_NotSet, tha_Left, tha_Center, tha_Right };
enum class TTextSizeMode : uint8_t { tsm_NotSet, tsm_Standard, tsm_DoubleWidht, tsm_DoubleHeight, tsm_DoubleWH };
enum class TPOSPrinter_NativeFont : uint8_t { ppnf_NotSpecified, ppnf_FontA, ppnf_FontB };
enum class TESCPOS_DLE_DC4_Pin : uint8_t { Pin0, Pin1, Pin2, Pin3, Pin4, Pin5 };
enum class TESCPOS_GS_I_n : uint8_t {
    gs_i_PrinterModelId,
    gs_i_TypeId,
    gs_i_ROMVersionId,
    gs_i_ColumnEmulationMode,
    gs_i_FirmwareVersion,
    gs_i_Manufactured,
    gs_i_PrinterName,
    gs_i_SerialNumber,
    gs_i_TypeOfModel,
};

class TESCPOS_Bytes_Builder {
public:
    TESCPOS_Bytes_Builder() = default;
    virtual ~TESCPOS_Bytes_Builder() = default;

    void AddOneByte(uint8_t a_value) { FBS.append(char(a_value)); }
    void AddBytes(const QByteArray& a_value) { FBS.append(a_value); }
    void AddBytes_Len(const QByteArray& a_value, int a_len);
    void AddArrayOfBytes(std::initializer_list<uint8_t> a_value);
    void AddLF() { FBS.append('\x0A'); }
    // One byte per UTF-16 code unit: a line feed as 0A, other control characters and 0x7F as a
    // space; with a map the byte that holds the character ("?" when none does), without one
    // 7-bit ASCII ("?" outside it).
    void AddText(const TEPSON_PageCode_SingleByte* a_printerCodePage, const QString& a_value);
    QByteArray ToBytes() const { return FBS; }
    int Size() const { return int(FBS.size()); }
    void Reserve(int a_bytes) { FBS.reserve(a_bytes); }

private:
    QByteArray FBS;
};

class TESCPOS_BytesBuilder : public TESCPOS_Bytes_Builder {
public:
    void InitializePrinter() { AddArrayOfBytes({0x1B, 0x40}); }
    void SelectCharacterCodeTable(int32_t a_codeTableNum) { AddArrayOfBytes({0x1B, 0x74, uint8_t(a_codeTableNum)}); }
    void ICS(int32_t a_icsNum);
    void SelectFontA() { AddArrayOfBytes({0x1B, 0x4D, 0x30}); }
    void SelectFontB() { AddArrayOfBytes({0x1B, 0x4D, 0x31}); }
    void SelectFont(TPOSPrinter_NativeFont a_font);
    void AlignLeft() { AddArrayOfBytes({0x1B, 0x61, 0x30}); }
    void AlignCenter() { AddArrayOfBytes({0x1B, 0x61, 0x31}); }
    void AlignRight() { AddArrayOfBytes({0x1B, 0x61, 0x32}); }
    void Align(TTextHAlign a_align);
    void BoldOn() { AddArrayOfBytes({0x1B, 0x45, 0x01}); }
    void BoldOff() { AddArrayOfBytes({0x1B, 0x45, 0x00}); }
    void NegativeOn() { AddArrayOfBytes({0x1D, 0x42, 0x01}); }
    void NegativeOff() { AddArrayOfBytes({0x1D, 0x42, 0x00}); }
    void SetTextSize_Standard() { AddArrayOfBytes({0x1B, 0x21, 0x00}); }
    void SetTextSize_DoubleHeight() { AddArrayOfBytes({0x1B, 0x21, 0x10}); }
    void SetTextSize_DoubleWidth() { AddArrayOfBytes({0x1B, 0x21, 0x20}); }
    void SetTextSize_DoubleWH() { AddArrayOfBytes({0x1B, 0x21, 0x30}); }
    void SetTextDouble_asSize(TTextSizeMode a_mode);
    void Pulse_pin2() { AddArrayOfBytes({0x1B, 0x70, 0x30, 0x50, 0x78}); }
    void Pulse_pin5() { AddArrayOfBytes({0x1B, 0x70, 0x31, 0x50, 0x78}); }
    void Pulse_pin(TESCPOS_DLE_DC4_Pin a_pin, int32_t a_onTimeMS);
    void Pulse_pin(TESCPOS_DLE_DC4_Pin a_pin, int32_t a_onTime_ms, int32_t a_offTime_ms);
    void FeedLines(int32_t a_lines) { AddArrayOfBytes({0x1B, 0x64, uint8_t(a_lines)}); }
    void PartialCut_Feed(int32_t a_n) { AddArrayOfBytes({0x1D, 0x56, 0x42, uint8_t(a_n)}); }
};

struct TESCPOS_GS_r {
    TESCPOS_GS_r() = delete;
    static QByteArray Transmits_PaperSensorStatus();
    static QByteArray Transmits_DrawerKickOutConnectorStatusStatus();
    static QByteArray Request_TransmitsInkStatus();
    // Replies (status and identification decoding).
    [[nodiscard]] static bool Parse_PaperSensorStatus(const QByteArray& a_reply, bool& a_nearEnd, bool& a_paperEnd);
    [[nodiscard]] static bool Parse_DrawerKickOutConnectorStatusStatus(const QByteArray& a_reply, bool& a_pin3High);
    static QString Bytes_to_String(const QByteArray& a_reply);
};

struct TESCPOS_GS_I {
    TESCPOS_GS_I() = delete;
    static QByteArray ReadPrinterInfo(TESCPOS_GS_I_n a_n);
    // 1 for the three one-byte replies, -1 for the six ended by a zero byte.
    static int32_t GetResultBytesCount(TESCPOS_GS_I_n a_n);
};

struct TESCPOS_GS_ASB {
    TESCPOS_GS_ASB() = delete;
    static QByteArray EnableASB(uint8_t a_mask) { return QByteArray("\x1D\x61", 2) + char(a_mask); }
    static QByteArray EnableASB_All() { return EnableASB(0x0F); }
    static QByteArray DisableASB(uint8_t a_mask) { return QByteArray("\x1D\x61", 2) + char(0x0F & ~a_mask); }
    static QByteArray DisableASB_All() { return QByteArray("\x1D\x61\x00", 3); }
    // Null for fewer than 4 bytes or a byte whose fixed bits are wrong (bytes 2 to 4: bits 4
    // and 7 clear, as the other status bytes of this family are checked).
    static std::unique_ptr<TESCPOS_GS_ASB_Status> ParseASB(const QByteArray& a_reply);
};

struct TESPPOS_Sound {
    TESPPOS_Sound() = delete;
    static QByteArray EmitSound(int32_t a_pattern, int32_t a_count, int32_t a_durationMS);
    static QByteArray EmitSound_Fx97(int32_t a_pattern, int32_t a_count);
};

struct TESCPOSHelper_NVLogo {
    TESCPOSHelper_NVLogo() = delete;
    // GS ( L fn 69: the graphic stored under kc1 kc2 (32..126), scales 1 or 2; empty otherwise.
    static QByteArray GetBytes_PrintNVGraphics(int32_t a_kc1, int32_t a_kc2, int32_t a_x, int32_t a_y);
};

// GS ( D: real-time commands on or off.
struct TESCPOS_RealTimeCommand_EnableDisableHelper {
    TESCPOS_RealTimeCommand_EnableDisableHelper() = delete;
    static QList<int32_t> DLE_DC4_GetAllFunctionsNumber() { return {1, 2, 3, 7, 8}; }
    static void DLE_DC4_SetArray(const QList<int32_t>& a_functions, bool a_enable, TESCPOS_Bytes_Builder* a_builder);
    static void DLE_DC4_SetOne(int32_t a_function, bool a_enable, TESCPOS_Bytes_Builder* a_builder);
    static void DLE_DC4_Enable(int32_t a_function, TESCPOS_Bytes_Builder* a_builder) { DLE_DC4_SetOne(a_function, true, a_builder); }
    static void DLE_DC4_Disable(int32_t a_function, TESCPOS_Bytes_Builder* a_builder) { DLE_DC4_SetOne(a_function, false, a_builder); }
    static void DLE_DC4_EnbleAll(TESCPOS_Bytes_Builder* a_builder);
    static void DLE_DC4_DisableAll(TESCPOS_Bytes_Builder* a_builder);
};

// Fixed-width fields of receipt columns (widths in UTF-16 code units).
struct TESCPOS_StringUtils {
    TESCPOS_StringUtils() = delete;
    static QString Spaces(int a_n);
    static QString CreateString(const QString& a_s, int a_n);
    static QString Field_LeftAligh_NoWrap(const QString& a_text, int a_width);
    static QString Field_CenterAligh_NoWrap(const QString& a_text, int a_width);  // width <= 0 raises
    static QString Field_RightAligh_NoWrap(const QString& a_text, int a_width);   // width <= 0 raises
    static QString AlignHorizontallyInField_NoWrap(const QString& a_text, TTextHAlign a_align, int a_width);
};

struct TTextHAlign_Helper {
    TTextHAlign_Helper() = delete;
    // The interface's leading, centre or trailing alignment.
    static Qt::Alignment ToFMXTextAlign(TTextHAlign a_align);
};

// "Error Message", the text of the layer's internal guards.
[[noreturn]] void ESCPOS_RaiseErrorMessage();
