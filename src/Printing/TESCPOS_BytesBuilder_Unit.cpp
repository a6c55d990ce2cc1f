#include "Printing/TESCPOS_BytesBuilder_Unit.h"

#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"

using namespace Qt::StringLiterals;

void ESCPOS_RaiseErrorMessage() { throw Exception(u"Error Message"_s); }

// ---- builders

void TESCPOS_Bytes_Builder::AddBytes_Len(const QByteArray& a_value, int a_len) {
    FBS.append(a_value.constData(), std::clamp(a_len, 0, int(a_value.size())));
}

void TESCPOS_Bytes_Builder::AddArrayOfBytes(std::initializer_list<uint8_t> a_value) {
    for (uint8_t b : a_value) FBS.append(char(b));
}

void TESCPOS_Bytes_Builder::AddText(const TEPSON_PageCode_SingleByte* a_printerCodePage, const QString& a_value) {
    const qsizetype start = FBS.size();
    FBS.resize(start + a_value.size());
    char* out = FBS.data() + start;
    for (const QChar qc : a_value) {
        const char16_t c = qc.unicode();
        uint8_t b;
        if (c == 0x0A)
            b = 0x0A;
        else if (c < 0x20 || c == 0x7F)
            b = 0x20;  // never a command from a text
        else if (a_printerCodePage) {
            b = a_printerCodePage->GetIndex(c);
            if (b == 0) b = 0x3F;
        } else
            b = c < 0x80 ? uint8_t(c) : 0x3F;
        *out++ = char(b);
    }
}

void TESCPOS_BytesBuilder::ICS(int32_t a_icsNum) {
    if (a_icsNum < 0) return;
    AddArrayOfBytes({0x1B, 0x52, uint8_t(a_icsNum)});
}

void TESCPOS_BytesBuilder::SelectFont(TPOSPrinter_NativeFont a_font) {
    switch (a_font) {
        case TPOSPrinter_NativeFont::ppnf_NotSpecified: return;
        case TPOSPrinter_NativeFont::ppnf_FontA: SelectFontA(); return;
        case TPOSPrinter_NativeFont::ppnf_FontB: SelectFontB(); return;
    }
    ESCPOS_RaiseErrorMessage();
}

void TESCPOS_BytesBuilder::Align(TTextHAlign a_align) {
    switch (a_align) {
        case TTextHAlign::tha_NotSet: return;
        case TTextHAlign::tha_Left: AlignLeft(); return;
        case TTextHAlign::tha_Center: AlignCenter(); return;
        case TTextHAlign::tha_Right: AlignRight(); return;
    }
}

void TESCPOS_BytesBuilder::SetTextDouble_asSize(TTextSizeMode a_mode) {
    switch (a_mode) {
        case TTextSizeMode::tsm_NotSet: return;
        case TTextSizeMode::tsm_Standard: SetTextSize_Standard(); return;
        case TTextSizeMode::tsm_DoubleWidht: SetTextSize_DoubleWidth(); return;
        case TTextSizeMode::tsm_DoubleHeight: SetTextSize_DoubleHeight(); return;
        case TTextSizeMode::tsm_DoubleWH: SetTextSize_DoubleWH(); return;
    }
    ESCPOS_RaiseErrorMessage();
}

namespace TESCPOS_BytesBuilder_Unit_detail {

uint8_t PinByte(TESCPOS_DLE_DC4_Pin a_pin) {
    if (a_pin == TESCPOS_DLE_DC4_Pin::Pin2) return 0x30;
    if (a_pin == TESCPOS_DLE_DC4_Pin::Pin5) return 0x31;
    ESCPOS_RaiseErrorMessage();
}

}  // namespace TESCPOS_BytesBuilder_Unit_detail

void TESCPOS_BytesBuilder::Pulse_pin(TESCPOS_DLE_DC4_Pin a_pin, int32_t a_onTimeMS) {
    AddArrayOfBytes({0x1B, 0x70});
    const uint8_t m = TESCPOS_BytesBuilder_Unit_detail::PinByte(a_pin);
    const uint8_t t = uint8_t(std::clamp(a_onTimeMS, 10, 500) / 2);
    AddArrayOfBytes({m, t, t});
}

void TESCPOS_BytesBuilder::Pulse_pin(TESCPOS_DLE_DC4_Pin a_pin, int32_t a_onTime_ms, int32_t a_offTime_ms) {
    const uint8_t m = TESCPOS_BytesBuilder_Unit_detail::PinByte(a_pin);
    auto units = [](int32_t a_ms, uint8_t a_default) -> uint8_t {
        const int v = a_ms < 2 ? 0 : std::clamp(a_ms / 2, 0, 255);
        return v == 0 ? a_default : uint8_t(v);
    };
    AddArrayOfBytes({0x1B, 0x70, m, units(a_onTime_ms, 80), units(a_offTime_ms, 120)});
}

// ---- command helpers

QByteArray TESCPOS_GS_r::Transmits_PaperSensorStatus() { return QByteArray("\x1D\x72\x01", 3); }
QByteArray TESCPOS_GS_r::Transmits_DrawerKickOutConnectorStatusStatus() { return QByteArray("\x1D\x72\x02", 3); }
QByteArray TESCPOS_GS_r::Request_TransmitsInkStatus() { return QByteArray("\x1D\x72\x04", 3); }

QByteArray TESCPOS_GS_I::ReadPrinterInfo(TESCPOS_GS_I_n a_n) {
    static constexpr uint8_t kN[] = {1, 2, 3, 35, 65, 66, 67, 68, 69};
    const auto i = size_t(a_n);
    if (i >= std::size(kN)) ESCPOS_RaiseErrorMessage();
    return QByteArray("\x1D\x49", 2) + char(kN[i]);
}

int32_t TESCPOS_GS_I::GetResultBytesCount(TESCPOS_GS_I_n a_n) {
    if (uint8_t(a_n) > 8) ESCPOS_RaiseErrorMessage();
    return uint8_t(a_n) <= 2 ? 1 : -1;
}

QByteArray TESPPOS_Sound::EmitSound(int32_t a_pattern, int32_t a_count, int32_t a_durationMS) {
    int t = a_durationMS / 100;
    if (a_durationMS <= 0 || t == 0) t = 10;
    QByteArray out("\x1B\x28\x41\x04\x00\x30", 6);
    out.append(char(uint8_t(a_pattern))).append(char(uint8_t(a_count))).append(char(uint8_t(t)));
    return out;
}

QByteArray TESPPOS_Sound::EmitSound_Fx97(int32_t a_pattern, int32_t a_count) {
    if (a_pattern == 0 || a_pattern > 7) a_pattern = 1;
    if (a_count == 0) a_count = 2;
    QByteArray out("\x1B\x28\x41\x03\x00\x61", 6);
    out.append(char(uint8_t(a_pattern))).append(char(uint8_t(a_count)));
    return out;
}

QByteArray TESCPOSHelper_NVLogo::GetBytes_PrintNVGraphics(int32_t a_kc1, int32_t a_kc2, int32_t a_x, int32_t a_y) {
    if (a_kc1 < 32 || a_kc1 > 126 || a_kc2 < 32 || a_kc2 > 126) return QByteArray();
    if (a_x == 0 || a_x > 2) a_x = 1;
    if (a_y == 0 || a_y > 2) a_y = 1;
    QByteArray out("\x1D\x28\x4C\x06\x00\x30\x45", 7);
    out.append(char(a_kc1)).append(char(a_kc2)).append(char(uint8_t(a_x))).append(char(uint8_t(a_y)));
    return out;
}

void TESCPOS_RealTimeCommand_EnableDisableHelper::DLE_DC4_SetArray(const QList<int32_t>& a_functions, bool a_enable,
                                                                   TESCPOS_Bytes_Builder* a_builder) {
    if (a_functions.isEmpty() || !a_builder) return;
    const int p = 1 + 2 * int(a_functions.size());
    // m = 20 (0x14), the value the command defines; any other is ignored by the printer.
    a_builder->AddArrayOfBytes({0x1D, 0x28, 0x44, uint8_t(p & 0xFF), uint8_t(p >> 8), 0x14});
    for (int32_t f : a_functions) a_builder->AddArrayOfBytes({uint8_t(f), uint8_t(a_enable ? 1 : 0)});
}

void TESCPOS_RealTimeCommand_EnableDisableHelper::DLE_DC4_SetOne(int32_t a_function, bool a_enable,
                                                                 TESCPOS_Bytes_Builder* a_builder) {
    if (a_function > 0 && a_function < 256) DLE_DC4_SetArray({a_function}, a_enable, a_builder);
}

void TESCPOS_RealTimeCommand_EnableDisableHelper::DLE_DC4_EnbleAll(TESCPOS_Bytes_Builder* a_builder) {
    DLE_DC4_SetArray(DLE_DC4_GetAllFunctionsNumber(), true, a_builder);
}

void TESCPOS_RealTimeCommand_EnableDisableHelper::DLE_DC4_DisableAll(TESCPOS_Bytes_Builder* a_builder) {
    DLE_DC4_SetArray(DLE_DC4_GetAllFunctionsNumber(), false, a_builder);
}

// ---- text fields

QString TESCPOS_StringUtils::Spaces(int a_n) { return a_n <= 0 ? QString() : QString(a_n, u' '); }

QString TESCPOS_StringUtils::CreateString(const QString& a_s, int a_n) {
    if (a_n <= 0) return QString();
    if (a_s.isEmpty()) return Spaces(a_n);
    if (a_s.size() == 1) return QString(a_n, a_s[0]);
    QString out;
    out.reserve(a_n + a_s.size());
    while (out.size() < a_n) out += a_s;
    return out.left(a_n);
}

QString TESCPOS_StringUtils::Field_LeftAligh_NoWrap(const QString& a_text, int a_width) {
    if (a_width <= 0) return QString();
    if (a_text.size() >= a_width) return a_text.left(a_width);
    return a_text + Spaces(a_width - int(a_text.size()));
}

QString TESCPOS_StringUtils::Field_CenterAligh_NoWrap(const QString& a_text, int a_width) {
    if (a_width <= 0) ESCPOS_RaiseErrorMessage();
    if (a_text.size() >= a_width) return a_text.left(a_width);
    const int before = (a_width - int(a_text.size())) / 2;
    const QString s = Spaces(before) + a_text;
    return s + Spaces(a_width - int(s.size()));
}

QString TESCPOS_StringUtils::Field_RightAligh_NoWrap(const QString& a_text, int a_width) {
    if (a_width <= 0) ESCPOS_RaiseErrorMessage();
    if (a_text.size() >= a_width) return a_text.left(a_width);
    return Spaces(a_width - int(a_text.size())) + a_text;
}

QString TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(const QString& a_text, TTextHAlign a_align, int a_width) {
    switch (a_align) {
        case TTextHAlign::tha_NotSet:
        case TTextHAlign::tha_Left: return Field_LeftAligh_NoWrap(a_text, a_width);
        case TTextHAlign::tha_Center: return Field_CenterAligh_NoWrap(a_text, a_width);
        case TTextHAlign::tha_Right: return Field_RightAligh_NoWrap(a_text, a_width);
    }
    ESCPOS_RaiseErrorMessage();
}

Qt::Alignment TTextHAlign_Helper::ToFMXTextAlign(TTextHAlign a_align) {
    switch (a_align) {
        case TTextHAlign::tha_NotSet:
        case TTextHAlign::tha_Left: return Qt::AlignLeading;
        case TTextHAlign::tha_Center: return Qt::AlignHCenter;
        case TTextHAlign::tha_Right: return Qt::AlignTrailing;
    }
    ESCPOS_RaiseErrorMessage();
}
