#pragma once
// Receipt markup: lines of text separated by CR LF with formatting tags ("<bold>",
// "<alignCenter>") and image elements; the tag of each printer control code, the tag tests and
// decoding, the attribute-value encoding, the markup writer, the control code sets that replace
// tags with printer bytes, the receipt parser and the conversion of markup into a spooler job.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

enum class TPrinterControlCodes_Enum : uint8_t {
    pcce_None,
    pcce_CenterAlignment,
    pcce_RightAlignment,
    pcce_Bold,
    pcce_Underline,
    pcce_Italic,
    pcce_SingleHigh_and_SingleWide,
    pcce_DoubleWide,
    pcce_DoubleHigh,
    pcce_DoubleWide_DoubleHigh,
    pcce_SuperScript,
    pcce_SubScript,
    pcce_ReverseVideo,
    FeedLinesToPaperCut_FullPaperCut,
    pcce_InitPrinter,
    pcce_RestoreNormal,
    pcce_Image,
    pcce_Feed_05mm,
    pcce_Feed_1mm,
    pcce_Feed_2mm,
    pcce_Feed_3mm,
    pcce_Feed_4mm,
    pcce_Feed_5mm,
};

struct TPOSPrinter_ElementNameHelper {
    TPOSPrinter_ElementNameHelper() = delete;
    // The tag of the code; empty when it has none. The table is built once, safely for two threads.
    static QString PrinterControlCode_to_ElementName(TPrinterControlCodes_Enum a_code);
    // Only "<initPrinter>" and image elements are recognised; everything else is pcce_None.
    static TPrinterControlCodes_Enum ElementName_to_PrinterControlCode(const QString& a_tag);
    static bool Tag_StartsWith_TagStartChar(const QString& a_text) { return a_text.startsWith(u'<'); }
    // 2 for "/>", 3 for "\>", 1 for ">" otherwise, 0 for none.
    static int Tag_EndsWidth_TagEndChar(const QString& a_text);
    static QString Tag_RemoveStart(const QString& a_text);
    static QString Tag_RemoveEnd(const QString& a_text);
    [[nodiscard]] static bool Tag_Decode(const QString& a_tag, QString& a_prefix, QString& a_name, QString& a_attributes);
    // "&" "&amp", '"' "&quot", "'" "&apos", "<" "&lt", ">" "&gt" (no semicolons); Decode reverses it.
    static QString TagAttributeValueEncode(const QString& a_text);
    static QString TagAttributeValueDecode(const QString& a_text);
    // A text from data made safe for the markup: control characters (and 0x7F) as spaces, then
    // encoded as an attribute value, so that it can never form a tag nor stop the scan.
    static QString DataText(const QString& a_text);
};

class TPrinterControlCodesBuilder {
public:
    void Append(TPrinterControlCodes_Enum a_code);
    // The text unchanged (markup written by the caller).
    void Append(const QString& a_text);
    // A text from data, through DataText.
    void AppendData(const QString& a_text);
    void AppendImage(const QString& a_imageName, int32_t a_align, int32_t a_widthMode, int32_t a_widthValue);
    void Append_NewLine() { FSB += QStringLiteral("\r\n"); }
    QString ToString() const { return FSB; }
    void Reserve(int a_chars) { FSB.reserve(a_chars); }

private:
    QString FSB;
};

class TPrinterControlCodes_Base {
public:
    virtual ~TPrinterControlCodes_Base() = default;
    // Every registered tag replaced by its control string (characters below 256 standing for
    // bytes); tags without one stay as text. Prepares the set on the first call.
    QString ReplaceTags(const QString& a_text);
    bool IsPrepared() const { return FIsPrepared; }
    int Count() const { return int(FDict_EnumValue_EscCode.size()); }

protected:
    virtual void FillControlCodes() = 0;
    // Raises "Error Message" for a code registered twice; nothing for pcce_None.
    void AddControlCode(TPrinterControlCodes_Enum a_code, const QByteArray& a_controlString);

private:
    std::map<TPrinterControlCodes_Enum, QString> FDict_EnumValue_EscCode;
    bool FIsPrepared = false;
};

class TPrinterControlCodes_EPSON_OPOS final : public TPrinterControlCodes_Base {
protected:
    void FillControlCodes() override;
};

struct TPOSPrinter_PrinterInfo {
    int32_t Station = 0;
    bool StationExists = false;
    int32_t LineWidthmm = 0;
    int32_t LineChars = 0;
    int32_t LineSpacing = 0;
    int32_t LineHeight = 0;
    bool CanPrintBitmap = false;
};

struct TPOSPrinter_PrepareBitmapInfo {
    int32_t PrinterBitmapNumber = 0;
    QString FilePathAndName;
    int32_t ImageWidth = 0;
    int32_t ImageAlign = 0;
};

class TPOSPrinter_ReceiptParser {
public:
    // Removes "<initPrinter>" and image elements (their replacement is empty while bitmaps
    // cannot be printed); every other tag stays as text. Stops at a character 0.
    void Parse(int a_pass, const TPOSPrinter_PrinterInfo& a_info, const QString& a_markup);
    const QString& Text() const { return FText; }
    const QList<TPOSPrinter_PrepareBitmapInfo>& Bitmaps() const { return FBitmaps; }

private:
    QString FText;
    QHash<QString, int32_t> FDict_ImageId_PrinterBitmapNumber;
    QList<TPOSPrinter_PrepareBitmapInfo> FBitmaps;
};

struct TTicketPrinter_Protocolo_to_ESCPOS {
    TTicketPrinter_Protocolo_to_ESCPOS() = delete;
    // The spooler job of a markup: ESC @, ESC t 19, then each line with its tags replaced, the
    // entities of data texts decoded and CR LF at its end, the text encoded through code table
    // 19 (control strings pass as their bytes, a character the table lacks prints "?").
    // False with empty bytes when anything raises.
    [[nodiscard]] static bool Protocolo_to_ESCPOS(const QString& a_markup, QByteArray& a_bytes);
};
