/*
 * Turns receipt markup into the bytes of a printer job. The builder writes markup and encodes
 * texts that come from data; the conversion lets the parser take out initialise and image
 * elements, has a control code set swap the known tags for printer commands, and only then decodes
 * the data texts and maps characters to the code table. That order keeps a tag-like text in the
 * data from acting as a command. Builder and control code set draw their tags from one shared
 * table, so a tag changed there changes for both.
 */
#include "Printing/TPrinterControlCodes_Unit.h"

#include <array>

#include "Foundation/Exception_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"
#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrinterControlCodes_Unit_detail {

// Must equal the number of values in TPrinterControlCodes_Enum: the table is indexed by the enum
// value, and the setter below does not check the index.
constexpr int kCodes = 23;

const std::array<QString, kCodes>& TagTable() {
    // Built once before its first use; C++ makes the first use from two threads safe.
    static const std::array<QString, kCodes> table = [] {
        std::array<QString, kCodes> t;
        using E = TPrinterControlCodes_Enum;
        // Codes never set here (none, italic, image) keep an empty string, which callers read as
        // "has no tag".
        auto set = [&](E a_code, const QString& a_tag) { t[size_t(a_code)] = a_tag; };
        set(E::pcce_CenterAlignment, u"<alignCenter>"_s);
        set(E::pcce_RightAlignment, u"<alignRight>"_s);
        set(E::pcce_Bold, u"<bold>"_s);
        set(E::pcce_Underline, u"<underline>"_s);
        set(E::pcce_SingleHigh_and_SingleWide, u"<normalSize>"_s);
        set(E::pcce_DoubleWide, u"<doubleWidth>"_s);
        set(E::pcce_DoubleHigh, u"<doubleHigh>"_s);
        set(E::pcce_DoubleWide_DoubleHigh, u"<doubleHigh_doubleWide>"_s);
        set(E::pcce_SuperScript, u"<superscript>"_s);
        set(E::pcce_SubScript, u"<subscript>"_s);
        set(E::pcce_ReverseVideo, u"<reverseVideo>"_s);
        set(E::FeedLinesToPaperCut_FullPaperCut, u"<cut>"_s);
        set(E::pcce_RestoreNormal, u"<normal>"_s);
        set(E::pcce_InitPrinter, u"<initPrinter>"_s);
        set(E::pcce_Feed_05mm, u"<feed value=\"0.5\" uom=\"mm\">"_s);
        set(E::pcce_Feed_1mm, u"<feed value=\"1\" uom=\"mm\">"_s);
        set(E::pcce_Feed_2mm, u"<feed value=\"2\" uom=\"mm\">"_s);
        set(E::pcce_Feed_3mm, u"<feed value=\"3\" uom=\"mm\">"_s);
        set(E::pcce_Feed_4mm, u"<feed value=\"4\" uom=\"mm\">"_s);
        set(E::pcce_Feed_5mm, u"<feed value=\"5\" uom=\"mm\">"_s);
        return t;
    }();
    return table;
}


// Writes one attribute with a leading space, so calls can be chained after the element name: name
// widthMode and value 2 append a space and widthMode="2". The value is encoded, because a raw
// quote would end it early and a raw opening bracket would start a new tag in the parser.
void AppendAttribute(QString& a_out, const QString& a_name, const QString& a_value) {
    if (a_name.isEmpty()) ESCPOS_RaiseErrorMessage();
    a_out += u' ';
    a_out += a_name;
    a_out += u"=\""_s;
    a_out += TPOSPrinter_ElementNameHelper::TagAttributeValueEncode(a_value);
    a_out += u'"';
}

}  // namespace TPrinterControlCodes_Unit_detail

using namespace TPrinterControlCodes_Unit_detail;

// ---- tags

QString TPOSPrinter_ElementNameHelper::PrinterControlCode_to_ElementName(TPrinterControlCodes_Enum a_code) {
    const auto i = size_t(a_code);
    // The bounds test covers numbers cast to the enum from outside its range; they give an empty
    // string like a code without a tag.
    return i < TagTable().size() ? TagTable()[i] : QString();
}

TPrinterControlCodes_Enum TPOSPrinter_ElementNameHelper::ElementName_to_PrinterControlCode(const QString& a_tag) {
    if (a_tag == u"<initPrinter>"_s) return TPrinterControlCodes_Enum::pcce_InitPrinter;
    QString prefix, name, attributes;
    // The prefix is ignored, so an image element written with a namespace prefix is recognised as
    // well.
    if (Tag_Decode(a_tag, prefix, name, attributes) && name == u"image"_s) return TPrinterControlCodes_Enum::pcce_Image;
    return TPrinterControlCodes_Enum::pcce_None;
}

// The result tells the kind of ending and is not a length: 3 stands for backslash and bracket,
// which are two characters. The two-character endings are tested first because they also end with
// the plain bracket.
int TPOSPrinter_ElementNameHelper::Tag_EndsWidth_TagEndChar(const QString& a_text) {
    if (a_text.endsWith(u"/>"_s)) return 2;
    if (a_text.endsWith(u"\\>"_s)) return 3;
    if (a_text.endsWith(u'>')) return 1;
    return 0;
}

QString TPOSPrinter_ElementNameHelper::Tag_RemoveStart(const QString& a_text) {
    return a_text.startsWith(u'<') ? a_text.mid(1) : a_text;
}

QString TPOSPrinter_ElementNameHelper::Tag_RemoveEnd(const QString& a_text) {
    switch (Tag_EndsWidth_TagEndChar(a_text)) {
        case 2:
        // Kinds 2 and 3 both stand for a two-character ending, hence the same cut.
        case 3: return a_text.left(a_text.size() - 2);
        case 1: return a_text.left(a_text.size() - 1);
        default: return a_text;
    }
}

// Splits an element into its parts: p:image name="x" in brackets gives prefix p, name image and
// attributes name="x". The outputs are emptied first, so they hold nothing from an earlier call
// when the result is false.
bool TPOSPrinter_ElementNameHelper::Tag_Decode(const QString& a_tag, QString& a_prefix, QString& a_name, QString& a_attributes) {
    a_prefix.clear();
    a_name.clear();
    a_attributes.clear();
    if (!Tag_StartsWith_TagStartChar(a_tag) || Tag_EndsWidth_TagEndChar(a_tag) == 0) return false;
    const QString inner = Tag_RemoveEnd(Tag_RemoveStart(a_tag));
    const qsizetype space = inner.indexOf(u' ');
    const QString element = space < 0 ? inner : inner.left(space);
    if (space >= 0) a_attributes = inner.mid(space + 1);
    // Searched only in the part before the first space, so a colon inside an attribute value is
    // not taken for a prefix.
    const qsizetype colon = element.indexOf(u':');
    if (colon >= 0) {
        a_prefix = element.left(colon);
        a_name = element.mid(colon + 1);
    } else {
        a_name = element;
    }
    return true;
}

QString TPOSPrinter_ElementNameHelper::TagAttributeValueEncode(const QString& a_text) {
    QString s = a_text;
    // The ampersand has to go first; done later it would encode the ampersands that the other
    // replacements have just written.
    s.replace(u"&"_s, u"&amp"_s);
    s.replace(u"\""_s, u"&quot"_s);
    s.replace(u"'"_s, u"&apos"_s);
    s.replace(u"<"_s, u"&lt"_s);
    s.replace(u">"_s, u"&gt"_s);
    return s;
}

QString TPOSPrinter_ElementNameHelper::TagAttributeValueDecode(const QString& a_text) {
    if (!a_text.contains(u'&')) return a_text;
    QString s = a_text;
    s.replace(u"&quot"_s, u"\""_s);
    s.replace(u"&apos"_s, u"'"_s);
    s.replace(u"&lt"_s, u"<"_s);
    s.replace(u"&gt"_s, u">"_s);
    // The ampersand comes last, mirroring the encoding. The literal text "&lt" is encoded as
    // "&amplt"; decoding finds no "&lt" in it and ends with "&lt" again, whereas restoring the
    // ampersand first would turn it into a bracket.
    s.replace(u"&amp"_s, u"&"_s);
    return s;
}

QString TPOSPrinter_ElementNameHelper::DataText(const QString& a_text) {
    QString s = a_text;
    // Line ends count as control characters, so a data text with a line break stays on one receipt
    // line, and a character 0 cannot cut the receipt short in Parse.
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    return TagAttributeValueEncode(s);
}

// ---- builder

void TPrinterControlCodesBuilder::Append(TPrinterControlCodes_Enum a_code) {
    // A code without a tag adds nothing; images therefore go through AppendImage.
    FSB += TPOSPrinter_ElementNameHelper::PrinterControlCode_to_ElementName(a_code);
}

void TPrinterControlCodesBuilder::Append(const QString& a_text) { FSB += a_text; }

void TPrinterControlCodesBuilder::AppendData(const QString& a_text) { FSB += TPOSPrinter_ElementNameHelper::DataText(a_text); }

// Writes an image element with only the attributes that matter: name "logo", alignment 2, width
// mode 0 and width value 300 give name and align, and the 300 is dropped. An empty name writes
// nothing.
void TPrinterControlCodesBuilder::AppendImage(const QString& a_imageName, int32_t a_align, int32_t a_widthMode, int32_t a_widthValue) {
    if (a_imageName.isEmpty()) return;
    QString e = u"<image"_s;
    AppendAttribute(e, u"name"_s, a_imageName);
    if (a_align != 0) AppendAttribute(e, u"align"_s, QString::number(a_align));
    if (a_widthMode != 0) {
        AppendAttribute(e, u"widthMode"_s, QString::number(a_widthMode));
        AppendAttribute(e, u"widthValue"_s, QString::number(a_widthValue));
    }
    e += u'>';
    FSB += e;
}

// ---- control code sets

void TPrinterControlCodes_Base::AddControlCode(TPrinterControlCodes_Enum a_code, const QByteArray& a_controlString) {
    if (a_code == TPrinterControlCodes_Enum::pcce_None) return;
    if (FDict_EnumValue_EscCode.count(a_code)) ESCPOS_RaiseErrorMessage();
    QString s;
    // Each byte becomes one character from 0 to 255. The cast to uint8_t matters where char is
    // signed: 0x80 would otherwise be extended to 0xFF80.
    for (char b : a_controlString) s += QChar(char16_t(uint8_t(b)));
    FDict_EnumValue_EscCode.emplace(a_code, s);
}

QString TPrinterControlCodes_Base::ReplaceTags(const QString& a_text) {
    if (!FIsPrepared) {
        // Set before filling, so FillControlCodes runs once per object and the codes are not
        // registered twice, which would raise.
        FIsPrepared = true;
        FillControlCodes();
    }
    if (!a_text.contains(u'<')) return a_text;
    QString s = a_text;
    for (const auto& [code, control] : FDict_EnumValue_EscCode) {
        const QString tag = TPOSPrinter_ElementNameHelper::PrinterControlCode_to_ElementName(code);
        // An empty tag must be skipped, because QString::replace with an empty search text inserts
        // the replacement between all characters. The match is exact, so a feed tag with other
        // spacing or attribute order stays as text.
        if (!tag.isEmpty()) s.replace(tag, control);
    }
    return s;
}

// The lengths are given explicitly because the strings contain zero bytes, at which QByteArray
// would otherwise stop. Keep the bytes below 0x80: the conversion sends higher characters through
// the code table instead of passing them on.
void TPrinterControlCodes_EPSON_OPOS::FillControlCodes() {
    using E = TPrinterControlCodes_Enum;
    AddControlCode(E::pcce_InitPrinter, QByteArray("\x1B\x40\x22\x1B\x21\x00\x1B\x2D\x00\x1B\x45\x00\x1B\x4D\x00\x1B\x74\x12\x10", 19));
    AddControlCode(E::pcce_CenterAlignment, QByteArray("\x1B\x61\x01", 3));
    // Goes back to left alignment and normal print mode before aligning right, so a size tag has
    // to follow this tag, not precede it.
    AddControlCode(E::pcce_RightAlignment, QByteArray("\x1B\x61\x00\x1B\x21\x00\x1B\x61\x02", 9));
    AddControlCode(E::pcce_Bold, QByteArray("\x1B\x45\x01", 3));
    AddControlCode(E::pcce_DoubleHigh, QByteArray("\x1B\x21\x10", 3));
    // ESC ! sets the whole print mode at once: 0x30 is 0x10 (double height) plus 0x20 (double
    // width). Because emphasis is part of that mode, a bold tag belongs after a size tag.
    AddControlCode(E::pcce_DoubleWide_DoubleHigh, QByteArray("\x1B\x21\x30", 3));
    // This form of GS V first feeds the paper to the cutting position, so the last printed lines
    // end up above the cut.
    AddControlCode(E::FeedLinesToPaperCut_FullPaperCut, QByteArray("\x1D\x56\x42\x00", 4));
    AddControlCode(E::pcce_RestoreNormal,
                   QByteArray("\x1B\x61\x00\x1B\x45\x00\x1B\x21\x00\x1B\x21\x00\x1B\x2D\x00\x1B\x45\x00\x1B\x47\x00\x1B\x4D\x00", 24));
    for (E e : {E::pcce_Feed_05mm, E::pcce_Feed_1mm, E::pcce_Feed_2mm, E::pcce_Feed_3mm, E::pcce_Feed_4mm, E::pcce_Feed_5mm})
        AddControlCode(e, QByteArray("\x1B\x64\x01", 3));
}

// ---- parser

void TPOSPrinter_ReceiptParser::Parse(int a_pass, const TPOSPrinter_PrinterInfo& a_info, const QString& a_markup) {
    (void)a_pass;
    // Each call starts from nothing, so a parser can be reused and a second pass does not add to
    // the first.
    FDict_ImageId_PrinterBitmapNumber.clear();
    FBitmaps.clear();
    QString out, tag, attrName, attrValue;
    QHash<QString, QString> attributes;
    bool inTag = false, inQuotes = false;
    auto code = TPrinterControlCodes_Enum::pcce_None;
    out.reserve(a_markup.size());
    // Tests the tag collected so far. At a space or closing bracket the bracket itself is not yet
    // in it, so one is added to make it decodable.
    auto recognise = [&] {
        QString t = tag.trimmed();
        if (TPOSPrinter_ElementNameHelper::Tag_EndsWidth_TagEndChar(t) == 0) t += u'>';
        code = TPOSPrinter_ElementNameHelper::ElementName_to_PrinterControlCode(t);
        return code != TPrinterControlCodes_Enum::pcce_None;
    };
    // Bitmaps cannot be printed here, so a recognised element's replacement is empty.
    auto replacement = [&]() -> QString {
        if (code == TPrinterControlCodes_Enum::pcce_Image && a_info.CanPrintBitmap) return QString();
        return QString();
    };
    for (const QChar ch : a_markup) {
        if (ch.unicode() == 0) break;
        // Tested before the quote cases, so an opening bracket starts a new tag even inside a
        // quoted value; an unfinished tag before it is put out as text.
        if (ch == u'<') {
            if (inTag) out += tag;
            inTag = true;
            inQuotes = false;
            tag = u"<"_s;
            attrName.clear();
            attrValue.clear();
            attributes.clear();
            code = TPrinterControlCodes_Enum::pcce_None;
        } else if (inTag && !inQuotes && ch == u' ') {
            // Once the element is recognised, spaces only separate attributes and are dropped.
            if (code != TPrinterControlCodes_Enum::pcce_None) continue;
            if (recognise()) continue;
            // An unknown element is released as text at its first space and the rest follows as
            // ordinary characters. A feed tag thus leaves the parser unchanged, quotes included,
            // as ReplaceTags needs it for its exact match.
            inTag = false;
            out += tag;
            out += ch;
            tag.clear();
        } else if (inTag && !inQuotes && ch == u'>') {
            inTag = false;
            if (code == TPrinterControlCodes_Enum::pcce_None && !recognise()) {
                out += tag;
                out += u'>';
                tag.clear();
            } else {
                out += replacement();
                tag.clear();
            }
        } else if (inTag && !inQuotes && ch == u'"') {
            inQuotes = true;
            attrValue.clear();
        } else if (inTag && inQuotes && ch == u'"') {
            inQuotes = false;
            attributes.insert(attrName, attrValue);
            attrName.clear();
            attrValue.clear();
        } else if (inTag && inQuotes) {
            attrValue += ch;
        } else if (inTag && code != TPrinterControlCodes_Enum::pcce_None) {
            attrName += ch;
        } else if (!inTag) {
            out += ch;
        } else {
            tag += ch;
        }
    }
    FText = out;  // a tag still open at the end is dropped
}

// ---- conversion

bool TTicketPrinter_Protocolo_to_ESCPOS::Protocolo_to_ESCPOS(const QString& a_markup, QByteArray& a_bytes) {
    a_bytes.clear();
    try {
        TPOSPrinter_PrinterInfo info;
        TPrinterControlCodes_EPSON_OPOS codes;
        QString text;
        {
            TPOSPrinter_ReceiptParser parser;
            parser.Parse(1, info, a_markup);
            parser.Parse(2, info, a_markup);
            text = parser.Text();
        }
        // The 19 here and the 0x13 in the ESC t command below are the same table number and have
        // to change together, or the printer shows other characters than the ones encoded.
        const auto map = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(19, -1);
        QByteArray out;
        out.reserve(text.size() + 64);
        out.append("\x1B\x40\x1B\x74\x13", 5);
        QStringList lines = text.split(u"\r\n"_s);
        // "A" and "B", each with a line end, split into three parts, the last one empty; keeping
        // it would print an extra blank line. The size test keeps the single empty part of an
        // empty text, which yields one blank line.
        if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();  // the text's own last line end
        for (const QString& raw : lines) {
            // Tags first, entities second: a data text that spells out the cut tag is still
            // encoded while tags are replaced, so it is printed and does not cut the paper.
            QString line = TPOSPrinter_ElementNameHelper::TagAttributeValueDecode(codes.ReplaceTags(raw));
            if (!line.endsWith(u'\n')) line += u"\r\n"_s;
            for (const QChar qc : line) {
                const char16_t c = qc.unicode();
                if (c < 0x80) {
                    out.append(char(c));
                } else {
                    const uint8_t b = map->GetIndex(c);
                    // Index 0 means that the table has no such character; 0x3F is the question
                    // mark.
                    out.append(char(b ? b : 0x3F));
                }
            }
        }
        // Handed over only when the whole job is complete, so the caller never receives part of
        // one.
        a_bytes = out;
        return true;
    } catch (...) {
        a_bytes.clear();
        return false;
    }
}
