/*
 * Builds ePOS-Print XML documents, wraps them in a SOAP 1.1 envelope, posts them over HTTP or
 * HTTPS to a receipt printer's service address and turns the answer into a result and an Italian
 * text for the operator. A document grows in one string buffer, guarded by a page mode flag, and
 * is closed by ToXmlString. TePOS_Print::Print then checks the address, builds the URL and
 * envelope, and blocks until the exchange ends or times out. Transport failures and printer
 * answers share one result type; ResultIsValid tells them apart and decides which operator text
 * applies. TePOS::PrintXML runs this whole path for one document.
 */
#include "Printing/TePOS_Print_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>

#include "Foundation/Exception_Unit.h"
#include "Printing/TESCPOS_PrinterStatus_Unit.h"

using namespace Qt::StringLiterals;

// ---- results

bool TePOS_PrintResult::ErrorCode_IsEqualTo(const QString& a_code) const {
    // Spaces around the code and letter case do not count, so " eptr_cover_open" equals
    // "EPTR_COVER_OPEN".
    return ErrorCode.trimmed().toLower() == a_code.trimmed().toLower();
}

// True only for an answer without success, without an error code and with bits 1 and 31 both set
// in the status: 0x80000002 gives true, 0x80000000 gives false. PrintXML uses it to avoid
// reporting such a job as definitely not printed.
bool TePOS_PrintResult::InSpooler() const {
    if (Success || !ErrorCode.isEmpty() || !(ASBStatus & (1u << 1))) return false;
    return ASBStatus & (1u << 31);
}

QString TePOS_PrintResult::ASBStatus_toDebugString() const { return ASBStatus_ToDebugText(ASBStatus); }

// Result of an exchange that gave no usable printer answer. Callers in this unit pass the HTTP
// status when there is one, and -1 or the connect time-out code otherwise. RequestPosted is not
// touched here, so a caller that knows bytes went out must set it afterwards.
std::unique_ptr<TePOS_PrintResult> TePOS_PrintResult_Factory::HTTPErr(int32_t a_code, const QString& a_text) {
    auto r = std::make_unique<TePOS_PrintResult>();
    r->ResultIsValid = false;
    r->HTTPErrorCode = a_code;
    r->HTTPErrorText = a_text;
    return r;
}

// Reads the body in one forward pass into local variables and copies them to the result only after
// the whole body has parsed. A body that breaks off halfway therefore never leaves a mix of real
// and missing values. An empty body returns early, still valid and posted, but without a response
// element found.
std::unique_ptr<TePOS_PrintResult> TePOS_PrintResult_Factory::FromResponseStream(const QByteArray& a_body) {
    auto r = std::make_unique<TePOS_PrintResult>();
    r->ResultIsValid = true;
    r->RequestPosted = true;
    if (a_body.isEmpty()) return r;
    // Document order of the reader is the depth-first order; the first element of each name wins.
    QXmlStreamReader xml(a_body);
    bool haveResponse = false;
    bool havePrintJobId = false;
    QString success, code, status, battery;
    bool hasSuccess = false, hasCode = false, hasStatus = false, hasBattery = false;
    QString jobId;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        // The name is compared without its namespace prefix and without regard to case, so the
        // SOAP envelope around the element needs no special handling. Attribute names below are
        // compared exactly.
        if (!haveResponse && name.compare(u"response"_s, Qt::CaseInsensitive) == 0) {
            haveResponse = true;
            r->ResponseFound = true;
            const QXmlStreamAttributes attrs = xml.attributes();
            for (const QXmlStreamAttribute& a : attrs) {
                const QString an = a.name().toString();
                // The has flags keep the first value and also record presence: an absent attribute
                // leaves the result field at its initial value, while a present but empty one is
                // still evaluated.
                if (an == u"success"_s && !hasSuccess) hasSuccess = true, success = a.value().toString();
                else if (an == u"code"_s && !hasCode) hasCode = true, code = a.value().toString();
                else if (an == u"status"_s && !hasStatus) hasStatus = true, status = a.value().toString();
                else if (an == u"battery"_s && !hasBattery) hasBattery = true, battery = a.value().toString();
            }
        } else if (!havePrintJobId && name.compare(u"printjobid"_s, Qt::CaseInsensitive) == 0) {
            havePrintJobId = true;
            // Moves the reader to the end tag of the element, joining the text of nested elements
            // on the way. The loop then carries on from there, so a response element that follows
            // the job id is still found.
            jobId = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (xml.hasError()) break;
        }
    }
    // A body that does not parse gives the empty values.
    if (xml.hasError()) {
        r->ResponseFound = false;
        return r;
    }
    // Only "1" or "true" in any letter case is success; any other text that is present counts as
    // failure.
    if (hasSuccess) r->Success = success == u"1"_s || success.toLower() == u"true"_s;
    if (hasCode) r->ErrorCode = code;
    bool ok = false;
    if (hasStatus) {
        // The status is read as a decimal unsigned number. Text that is not a number, a negative
        // value or one above 4294967295 sets ok to false and leaves the field as it was.
        const uint v = status.toUInt(&ok);
        if (ok) r->ASBStatus = v;
    }
    if (hasBattery) {
        const uint v = battery.toUInt(&ok);
        if (ok) r->BatteryStatus = v;
    }
    if (havePrintJobId) r->PrintJobId = jobId;
    return r;
}

// ---- document builder

QString TePOSPrint_StringBuilder::UndoEscapes(const QString& a_text) {
    // Turns the two characters backslash and t, n or r into the real control character, so the
    // typed text A\nB becomes two lines. Other backslash sequences pass through unchanged. The
    // callers run this before XmlEscape, which then writes the control characters as references.
    QString s = a_text;
    s.replace(u"\\t"_s, u"\t"_s);
    s.replace(u"\\n"_s, u"\n"_s);
    s.replace(u"\\r"_s, u"\r"_s);
    return s;
}

// Works character by character in a single pass, so the ampersand of a reference just written is
// never escaped again. Tab, line feed and carriage return become numeric references because an XML
// parser would otherwise turn them into spaces inside attributes and normalise carriage returns in
// text.
QString TePOSPrint_StringBuilder::XmlEscape(const QString& a_text) {
    QString out;
    out.reserve(a_text.size());
    for (QChar c : a_text) {
        switch (c.unicode()) {
            case u'\t': out += u"&#9;"_s; break;
            case u'\n': out += u"&#10;"_s; break;
            case u'\r': out += u"&#13;"_s; break;
            case u'"': out += u"&quot;"_s; break;
            case u'&': out += u"&amp;"_s; break;
            case u'\'': out += u"&apos;"_s; break;
            case u'<': out += u"&lt;"_s; break;
            case u'>': out += u"&gt;"_s; break;
            default: out += c;
        }
    }
    return out;
}

QString TePOSPrint_StringBuilder::XmlCharsOnly(const QString& a_text) {
    // XML 1.0 has no form, not even a character reference, for the other control characters
    // (nor for U+FFFE, U+FFFF and half surrogate pairs): a printer refuses the whole request.
    QString out;
    out.reserve(a_text.size());
    for (qsizetype i = 0; i < a_text.size(); ++i) {
        const char16_t u = a_text[i].unicode();
        // A complete surrogate pair is tested first and copied as a unit, with the index moved
        // past its second half. Whatever surrogate reaches the test below is therefore a lone half
        // and is dropped.
        if (QChar::isHighSurrogate(u) && i + 1 < a_text.size() && QChar::isLowSurrogate(a_text[i + 1].unicode())) {
            out += a_text[i];
            out += a_text[++i];
            continue;
        }
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF || QChar::isSurrogate(u)) continue;
        out += a_text[i];
    }
    return out;
}

// Writes control characters and the codes 127 to 255 as \x and at least two hex digits: code 7
// becomes \x07 and é becomes \xe9. Characters above 255 are copied unchanged.
QString TePOSPrint_StringBuilder::BarcodeEscape(const QString& a_text) {
    QString out;
    for (QChar c : a_text) {
        const ushort u = c.unicode();
        if (u < 32 || (u >= 127 && u <= 255))
            out += u"\\x"_s + QString::number(u, 16).rightJustified(2, u'0');
        else
            out += c;
    }
    return out;
}

// Guard for elements that may not stand inside a page. The callers run it before they append
// anything, so a refused call leaves the document as it was and the builder can still be used.
void TePOSPrint_StringBuilder::OutsidePageMode(const char* a_element) const {
    if (FInPageMode) throw Exception(u"ePOS-Print %1 not allowed in Page Mode."_s.arg(QLatin1String(a_element)));
}

// Counterpart of OutsidePageMode for the elements that have a meaning only between AddPageBegin
// and AddPageEnd.
void TePOSPrint_StringBuilder::PageModeOnly(const char* a_element) const {
    if (!FInPageMode) throw Exception(u"ePOS-Print %1 only allowed in Page Mode."_s.arg(QLatin1String(a_element)));
}

// Appends one attribute to the start tag that is currently open in the buffer; the caller must
// have written the element name and must close the tag. Characters that XML cannot represent are
// removed without an error.
void TePOSPrint_StringBuilder::Attr(const char* a_name, const QString& a_value) {
    FSB += u' ' + QLatin1String(a_name) + u"=\""_s + XmlEscape(XmlCharsOnly(a_value)) + u'"';
}

// An unset value writes no attribute, which leaves that setting out of the element. A value
// outside the three known ones raises after the start tag has been written, so methods with
// several flags check them beforehand.
void TePOSPrint_StringBuilder::AttrBool(const char* a_name, NB a_value) {
    switch (a_value) {
        case NB::nbNotSet: return;
        case NB::nbTrue: Attr(a_name, u"true"_s); return;
        case NB::nbFalse: Attr(a_name, u"false"_s); return;
    }
    ESCPOS_RaiseErrorMessage();
}

// Both limits are inclusive. The check comes before the append, so a refused number adds no half
// attribute, but the element name the caller already wrote stays in the buffer. That is why the
// public methods check their ranges before opening the tag.
void TePOSPrint_StringBuilder::AttrNum(const char* a_name, int64_t a_value, int64_t a_min, int64_t a_max) {
    if (a_value < a_min || a_value > a_max) ESCPOS_RaiseErrorMessage();
    FSB += u' ' + QLatin1String(a_name) + u"=\""_s + QString::number(a_value) + u'"';
}

void TePOSPrint_StringBuilder::AddTextLang(const QString& a_lang) {
    FSB += u"<text"_s;
    Attr("lang", a_lang);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddTextAlign(const QString& a_align) {
    OutsidePageMode("TextAlign");
    FSB += u"<text"_s;
    Attr("align", a_align);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddTextAlign(TTextHAlign a_align) {
    switch (a_align) {
        case TTextHAlign::tha_Left: AddTextAlign(u"left"_s); return;
        case TTextHAlign::tha_Center: AddTextAlign(u"center"_s); return;
        case TTextHAlign::tha_Right: AddTextAlign(u"right"_s); return;
        // No alignment given writes nothing, yet the page mode rule still applies, so the call
        // behaves alike for every value of the enumeration.
        case TTextHAlign::tha_NotSet: OutsidePageMode("TextAlign"); return;
    }
    ESCPOS_RaiseErrorMessage();
}

void TePOSPrint_StringBuilder::AddTextRotate(bool a_rotate) {
    OutsidePageMode("TextRotate");
    FSB += u"<text"_s;
    AttrBool("rotate", a_rotate ? NB::nbTrue : NB::nbFalse);
    FSB += u"/>"_s;
}

// A negative value means that no line spacing was given and is ignored. Values from 0 to 255 are
// written; 256 raises.
void TePOSPrint_StringBuilder::AddTextLineSpace(int32_t a_dots) {
    if (a_dots < 0) return;
    // The range is tested by AttrNum only after the start tag is in the buffer. Restoring the copy
    // removes that open tag, so a caller that catches the exception still holds a well-formed
    // document.
    const QString before = FSB;
    FSB += u"<text"_s;
    try {
        AttrNum("linespc", a_dots, 0, 255);
    } catch (...) {
        FSB = before;
        throw;
    }
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddTextFont(const QString& a_font) {
    FSB += u"<text"_s;
    Attr("font", a_font);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddTextSmooth(bool a_smooth) {
    FSB += u"<text"_s;
    AttrBool("smooth", a_smooth ? NB::nbTrue : NB::nbFalse);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddTextDouble(NB a_dw, NB a_dh) {
    // Both flags are checked before the tag is opened, because AttrBool would raise in the middle
    // of the element. With both unset the method writes nothing; with one set, only that attribute
    // appears.
    auto valid = [](NB v) { return v == NB::nbNotSet || v == NB::nbTrue || v == NB::nbFalse; };
    if (!valid(a_dw) || !valid(a_dh)) ESCPOS_RaiseErrorMessage();
    if (a_dw == NB::nbNotSet && a_dh == NB::nbNotSet) return;
    FSB += u"<text"_s;
    AttrBool("dw", a_dw);
    AttrBool("dh", a_dh);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddTextDouble_asSize(TTextSizeMode a_mode) {
    switch (a_mode) {
        case TTextSizeMode::tsm_DoubleWidht: AddTextDouble(true, false); return;
        case TTextSizeMode::tsm_DoubleHeight: AddTextDouble(false, true); return;
        case TTextSizeMode::tsm_DoubleWH: AddTextDouble(true, true); return;
        // Standard and unset sizes write both attributes as false instead of skipping the element,
        // so a double size chosen earlier in the document is switched off.
        case TTextSizeMode::tsm_NotSet:
        case TTextSizeMode::tsm_Standard: AddTextDouble(false, false); return;
    }
    ESCPOS_RaiseErrorMessage();
}

// A width or height of zero or less means not given and is left out: (0, 2) writes only
// height="2", and (0, 0) writes no element. Given values run from 1 to 8.
void TePOSPrint_StringBuilder::AddTextSize(int32_t a_width, int32_t a_height) {
    if (a_width <= 0 && a_height <= 0) return;
    if ((a_width > 0 && a_width > 8) || (a_height > 0 && a_height > 8)) ESCPOS_RaiseErrorMessage();
    FSB += u"<text"_s;
    if (a_width > 0) AttrNum("width", a_width, 1, 8);
    if (a_height > 0) AttrNum("height", a_height, 1, 8);
    FSB += u"/>"_s;
}

// Only the attributes that were given are written, and nothing at all when the three flags are
// unset and the colour is empty. As in AddTextDouble, the flags are checked before the buffer
// changes.
void TePOSPrint_StringBuilder::AddTextStyle(NB a_reverse, NB a_underline, NB a_bold, const QString& a_color) {
    auto valid = [](NB v) { return v == NB::nbNotSet || v == NB::nbTrue || v == NB::nbFalse; };
    if (!valid(a_reverse) || !valid(a_underline) || !valid(a_bold)) ESCPOS_RaiseErrorMessage();
    if (a_reverse == NB::nbNotSet && a_underline == NB::nbNotSet && a_bold == NB::nbNotSet && a_color.isEmpty()) return;
    FSB += u"<text"_s;
    AttrBool("reverse", a_reverse);
    AttrBool("ul", a_underline);
    AttrBool("em", a_bold);
    AttrIfNotEmpty("color", a_color);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddTextPosition(int32_t a_x) {
    if (a_x < 0 || a_x > 65535) ESCPOS_RaiseErrorMessage();
    FSB += u"<text"_s;
    AttrNum("x", a_x, 0, 65535);
    FSB += u"/>"_s;
}

// The vertical position belongs to a page, unlike the horizontal one in AddTextPosition, which is
// accepted in both modes. The mode is checked before the range, so outside a page the error names
// the mode.
void TePOSPrint_StringBuilder::AddTextVPosition(int32_t a_y) {
    PageModeOnly("TextVPosition");
    if (a_y < 0 || a_y > 65535) ESCPOS_RaiseErrorMessage();
    FSB += u"<text"_s;
    AttrNum("y", a_y, 0, 65535);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddText(const QString& a_text) {
    if (a_text.isEmpty()) return;
    // The order matters: the typed escapes must become real characters first, so that XmlEscape
    // can write them as references. A typed \n thus reaches the XML as &#10; and not as a raw line
    // break.
    FSB += u"<text>"_s + XmlEscape(UndoEscapes(a_text)) + u"</text>"_s;
}

// Writes every setting explicitly, so the following text does not depend on what came before.
// AddTextAlign runs first and refuses page mode, so a call inside a page throws before any of the
// settings has been written.
void TePOSPrint_StringBuilder::ResetText_AlignLeft() {
    AddTextAlign(u"left"_s);
    AddTextFont(u"font_a"_s);
    AddTextSmooth(false);
    AddTextRotate(false);
    AddTextDouble(false, false);
    AddTextSize(1, 1);
    AddTextStyle(false, false, false, u"color_1"_s);
}

void TePOSPrint_StringBuilder::AddFeedUnit(int32_t a_dots) {
    if (a_dots < 0 || a_dots > 255) ESCPOS_RaiseErrorMessage();
    FSB += u"<feed"_s;
    AttrNum("unit", a_dots, 0, 255);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddFeedLine(int32_t a_lines) {
    if (a_lines < 0 || a_lines > 255) ESCPOS_RaiseErrorMessage();
    FSB += u"<feed"_s;
    AttrNum("line", a_lines, 0, 255);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddFeedPosition(const QString& a_pos) {
    OutsidePageMode("FeedPosition");
    FSB += u"<feed"_s;
    Attr("pos", a_pos);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddFeed() {
    OutsidePageMode("Feed");
    FSB += u"<feed/>"_s;
}

// Writes a raster given as bytes per row and number of rows. An empty image is skipped without an
// error.
void TePOSPrint_StringBuilder::AddImage(int32_t a_widthBytes, int32_t a_heightRows, const QByteArray& a_raster) {
    if (a_widthBytes <= 0 || a_heightRows <= 0 || a_raster.isEmpty()) return;
    // The attribute counts dots, eight to a byte. The product is made in 64 bits so that a huge
    // byte count cannot overflow before the limit test: 8191 bytes give 65528 dots and pass, 8192
    // give 65536 and raise.
    const int64_t width = int64_t(a_widthBytes) * 8;
    if (width > 65535 || a_heightRows > 65535) ESCPOS_RaiseErrorMessage();
    FSB += u"<image"_s;
    AttrNum("width", width, 0, 65535);
    AttrNum("height", a_heightRows, 0, 65535);
    Attr("align", u"left"_s);
    FSB += u'>';
    const QByteArray b64 = a_raster.toBase64();
    // The base64 text is cut into lines of 76 characters, with a line break after each full line.
    // 100 bytes give 136 characters, that is a line of 76, a break and a line of 60; 57 bytes give
    // exactly 76 characters and the break still follows.
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        FSB += QString::fromLatin1(b64.mid(i, 76));
        if (i + 76 <= b64.size()) FSB += u"\r\n"_s;
    }
    FSB += u"</image>"_s;
}

void TePOSPrint_StringBuilder::AddLogo(int32_t a_key1, int32_t a_key2, const QByteArray&) {
    FSB += u"<logo"_s;
    FSB += u" key1=\""_s + QString::number(a_key1) + u"\" key2=\""_s + QString::number(a_key2) + u'"';
    FSB += u"/>"_s;
}

// Width and height of zero or less are left out of the element, as are an empty hri and font.
// Sizes above 65535 raise before anything is written.
void TePOSPrint_StringBuilder::AddBarcode(const QString& a_data, const QString& a_type, const QString& a_hri, const QString& a_font,
                                          int32_t a_width, int32_t a_height) {
    if ((a_width > 0 && a_width > 65535) || (a_height > 0 && a_height > 65535)) ESCPOS_RaiseErrorMessage();
    FSB += u"<barcode"_s;
    Attr("type", a_type);
    AttrIfNotEmpty("hri", a_hri);
    AttrIfNotEmpty("font", a_font);
    if (a_width > 0) AttrNum("width", a_width, 0, 65535);
    if (a_height > 0) AttrNum("height", a_height, 0, 65535);
    // Applied from the inside out: typed escapes become characters, XML escaping follows, and the
    // remaining control and high characters get the \x form last. Tab, line feed and carriage
    // return are already numeric references by then, so BarcodeEscape no longer sees them.
    FSB += u'>' + BarcodeEscape(XmlEscape(UndoEscapes(a_data))) + u"</barcode>"_s;
}

// Follows the same pattern as AddBarcode for two-dimensional codes: type is always written, while
// level and the three sizes appear only when given, and the data goes through the same three
// steps.
void TePOSPrint_StringBuilder::AddSymbol(const QString& a_data, const QString& a_type, const QString& a_level, int32_t a_width,
                                         int32_t a_height, int32_t a_size) {
    if ((a_width > 0 && a_width > 65535) || (a_height > 0 && a_height > 65535) || (a_size > 0 && a_size > 65535)) ESCPOS_RaiseErrorMessage();
    FSB += u"<symbol"_s;
    Attr("type", a_type);
    AttrIfNotEmpty("level", a_level);
    if (a_width > 0) AttrNum("width", a_width, 0, 65535);
    if (a_height > 0) AttrNum("height", a_height, 0, 65535);
    if (a_size > 0) AttrNum("size", a_size, 0, 65535);
    FSB += u'>' + BarcodeEscape(XmlEscape(UndoEscapes(a_data))) + u"</symbol>"_s;
}

void TePOSPrint_StringBuilder::AddHLine() { OutsidePageMode("HLine"); }
void TePOSPrint_StringBuilder::AddVLineBegin() { OutsidePageMode("VLineBegin"); }
void TePOSPrint_StringBuilder::AddVLineEnd() { OutsidePageMode("VLineEnd"); }

// Pages cannot be nested, because the guard refuses a second begin. From here until AddPageEnd the
// flag turns on the page elements and blocks those reserved for standard mode, including
// ToXmlString.
void TePOSPrint_StringBuilder::AddPageBegin() {
    OutsidePageMode("PageBegin");
    FSB += u"<page>"_s;
    FInPageMode = true;
}

void TePOSPrint_StringBuilder::AddPageEnd() {
    PageModeOnly("PageEnd");
    FSB += u"</page>"_s;
    FInPageMode = false;
}

// All four values are checked before the tag is opened, each from 0 to 65535, so one bad value
// leaves no unfinished element behind.
void TePOSPrint_StringBuilder::AddPageArea(int32_t a_x, int32_t a_y, int32_t a_width, int32_t a_height) {
    PageModeOnly("PageArea");
    for (int32_t v : {a_x, a_y, a_width, a_height})
        if (v < 0 || v > 65535) ESCPOS_RaiseErrorMessage();
    FSB += u"<area"_s;
    AttrNum("x", a_x, 0, 65535);
    AttrNum("y", a_y, 0, 65535);
    AttrNum("width", a_width, 0, 65535);
    AttrNum("height", a_height, 0, 65535);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddPageDirection(const QString& a_dir) {
    PageModeOnly("PageDirection");
    FSB += u"<direction"_s;
    AttrIfNotEmpty("dir", a_dir);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddPagePosition(int32_t a_x, int32_t a_y) {
    PageModeOnly("PagePosition");
    if (a_x < 0 || a_x > 65535 || a_y < 0 || a_y > 65535) ESCPOS_RaiseErrorMessage();
    FSB += u"<position"_s;
    AttrNum("x", a_x, 0, 65535);
    AttrNum("y", a_y, 0, 65535);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddCut(const QString& a_type) {
    FSB += u"<cut"_s;
    AttrIfNotEmpty("type", a_type);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddPulse(const QString& a_drawer, const QString& a_time) {
    OutsidePageMode("Pulse");
    FSB += u"<pulse"_s;
    AttrIfNotEmpty("drawer", a_drawer);
    AttrIfNotEmpty("time", a_time);
    FSB += u"/>"_s;
}

// The repeat count is written on every call, zero included, whereas an empty pattern is left out.
void TePOSPrint_StringBuilder::AddSound(const QString& a_pattern, int32_t a_repeat) {
    OutsidePageMode("Sound");
    if (a_repeat < 0 || a_repeat > 255) ESCPOS_RaiseErrorMessage();
    FSB += u"<sound"_s;
    AttrIfNotEmpty("pattern", a_pattern);
    AttrNum("repeat", a_repeat, 0, 255);
    FSB += u"/>"_s;
}

void TePOSPrint_StringBuilder::AddRecovery() {
    OutsidePageMode("Recovery");
    FSB += u"<recovery/>"_s;
}

void TePOSPrint_StringBuilder::AddReset() {
    OutsidePageMode("Reset");
    FSB += u"<reset/>"_s;
}

// Passes raw printer bytes through as upper-case hex without separators: the bytes 27 and 64
// become 1B40. No bytes means no element.
void TePOSPrint_StringBuilder::AddCommand(const QByteArray& a_bytes) {
    if (a_bytes.isEmpty()) return;
    FSB += u"<command>"_s + QString::fromLatin1(a_bytes.toHex().toUpper()) + u"</command>"_s;
}

void TePOSPrint_StringBuilder::AddCommand(const QString& a_text) {
    if (a_text.isEmpty()) return;
    const QString s = UndoEscapes(a_text);
    QString hex;
    hex.reserve(s.size() * 2);
    // Each UTF-16 unit is written as its code in hex, padded to two digits, so a typed \n, already
    // turned into a line feed, becomes 0A.
    for (QChar c : s) hex += QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    FSB += u"<command>"_s + hex + u"</command>"_s;
}

// Wraps the buffer in the root element without changing the builder, so it can be called again
// after more elements are added. A page still open makes it throw, since its missing end tag would
// make the XML malformed.
QString TePOSPrint_StringBuilder::ToXmlString(bool a_force) const {
    OutsidePageMode("ToXmlString");
    QString out = u"<epos-print xmlns=\""_s + QString::fromUtf16(kePOSPrint_Namespace) + u'"';
    if (a_force) out += u" force=\"true\""_s;
    return out + u'>' + FSB + u"</epos-print>"_s;
}

// ---- SOAP

QString TePOS_Print_SOAPRequestBuilder::GetSOAPMessage(const TePOS_Print_RequestParameters& a_params, const QString& a_document) {
    using M = TePOS_Print_RequestParameters_JobId;
    const QString jobId = a_params.PrintJobId_SendMode == M::epp_rq_jid_URL_no_Header ? QString() : a_params.PrintJobId;
    QString s = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"_s;
    s += u"<s:Envelope xmlns:s=\""_s + QString::fromUtf16(kSOAP11_EnvelopeNamespace) + u"\">"_s;
    // The header block is written only if at least one of its three values is present, so no empty
    // parameter element is sent.
    if (!a_params.DeviceId.isEmpty() || a_params.TimeoutMSec > 0 || !jobId.isEmpty()) {
        s += u"<s:Header><parameter xmlns=\""_s + QString::fromUtf16(kePOSPrint_Namespace) + u"\">"_s;
        if (!a_params.DeviceId.isEmpty()) s += u"<devid>"_s + TePOSPrint_StringBuilder::XmlEscape(a_params.DeviceId) + u"</devid>"_s;
        if (a_params.TimeoutMSec > 0) s += u"<timeout>"_s + QString::number(a_params.TimeoutMSec) + u"</timeout>"_s;
        if (!jobId.isEmpty()) s += u"<printjobid>"_s + TePOSPrint_StringBuilder::XmlEscape(jobId) + u"</printjobid>"_s;
        s += u"</parameter></s:Header>"_s;
    }
    s += u"<s:Body>"_s;
    // A document from ToXmlString already carries its root element and is inserted as it is, while
    // bare elements get the root added here. An empty document becomes an empty epos-print
    // element, which is what the status requests send.
    if (a_document.isEmpty() || !a_document.startsWith(u"<epos-print"_s))
        s += u"<epos-print xmlns=\""_s + QString::fromUtf16(kePOSPrint_Namespace) + u"\">"_s;
    s += a_document;
    if (a_document.isEmpty() || !a_document.endsWith(u"</epos-print>"_s)) s += u"</epos-print>"_s;
    s += u"</s:Body></s:Envelope>"_s;
    return s;
}

// ---- endpoint

bool TePOS_ServiceEndPointHelper::CheckAddress(const QString& a_address, QString& a_hostAndPort, QString& a_errorText) {
    a_hostAndPort.clear();
    a_errorText.clear();
    QString a = a_address;
    if (a.endsWith(u'/')) a.chop(1);
    auto refuse = [&](const QString& a_why) {
        // Both texts are filled in by a single arg call, so a percent sequence typed in the
        // address is shown as it is and not taken for the second placeholder.
        a_errorText = u"L'indirizzo della stampante \"%1\" non è valido: %2. Indicare solo il nome o l'indirizzo IP della stampante, "
                      u"con la porta se serve (ad esempio 192.168.1.50 o 192.168.1.50:8008)."_s.arg(a_address, a_why);
        return false;
    };
    if (a.isEmpty()) return refuse(u"è vuoto"_s);
    for (QChar c : a)
        if (c.isSpace() || c.unicode() < 32) return refuse(u"contiene spazi"_s);
    if (a.contains(u"://"_s)) return refuse(u"contiene il protocollo"_s);
    if (a.contains(u'@')) return refuse(u"contiene dati di accesso"_s);
    if (a.contains(u'/') || a.contains(u'\\')) return refuse(u"contiene un percorso"_s);
    if (a.contains(u'?') || a.contains(u'#')) return refuse(u"contiene una richiesta"_s);
    // A trial URL shows whether the text is purely a host and port: any part that QUrl would read
    // as user data, path, query or fragment means refusal.
    const QUrl url(u"http://"_s + a + u'/', QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.path() != u"/"_s || url.hasQuery() || url.hasFragment())
        return refuse(u"non è un nome o un indirizzo IP"_s);
    // A colon that is not inside a closing IPv6 bracket must introduce a port. A missing number
    // makes port() return -1 and a zero returns 0, so "stampante:" and "stampante:0" are both
    // refused.
    const qsizetype colon = a.lastIndexOf(u':');
    if (colon >= 0 && !a.endsWith(u']') && url.port() < 1) return refuse(u"la porta non è valida"_s);
    a_hostAndPort = a;
    return true;
}

// Throws when the address is refused; TePOS_Print::Print checks it beforehand and so reports a
// result instead.
QString TePOS_ServiceEndPointHelper::ePOS_Print_EndPoint(bool a_useSSL, const QString& a_address, const QString& a_deviceId, int32_t a_timeoutMs) {
    if (a_address.isEmpty()) ESCPOS_RaiseErrorMessage();
    QString host;
    QString err;
    if (!CheckAddress(a_address, host, err)) throw Exception(err);
    QString s = (a_useSSL ? u"https://"_s : u"http://"_s) + host + u"/cgi-bin/epos/service.cgi"_s;
    QStringList items;
    // Percent encoding keeps a device id such as a&b from splitting the query in two. With
    // local_printer and 300000 ms the query is ?devid=local_printer&timeout=300000; an empty id or
    // a time-out of zero or less is left out.
    if (!a_deviceId.isEmpty()) items << u"devid="_s + QString::fromLatin1(QUrl::toPercentEncoding(a_deviceId));
    if (a_timeoutMs > 0) items << u"timeout="_s + QString::number(a_timeoutMs);
    if (!items.isEmpty()) s += u'?' + items.join(u'&');
    // The query is made of encoded values only, so QUrl keeps it as it is.
    return QUrl(s, QUrl::StrictMode).toString(QUrl::FullyEncoded);
}

// ---- HTTP

QByteArray TePOS_Service_HttpHelper_Indy::UserAgent() {
    return "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/68.0.3440.84 Safari/537.36";
}

std::unique_ptr<TePOS_PrintResult> TePOS_Service_HttpHelper_Indy::Print(const QString& a_url, const QString& a_soapMessage, int a_connectTimeoutMs,
                                                                        int a_readTimeoutMs) {
    if (a_url.isEmpty() || a_soapMessage.isEmpty()) ESCPOS_RaiseErrorMessage();
    return SendXML(a_url, a_soapMessage.toUtf8(), a_connectTimeoutMs, a_readTimeoutMs);
}

namespace {

// Runs one POST to its end on the calling thread with a local event loop and two timers. The
// connect timer covers the time until the first bytes are sent, the read timer the time after
// that. Standard exceptions are turned into a result with code -1.
std::unique_ptr<TePOS_PrintResult> SendXML_OnThisThread(const QString& a_url, const QByteArray& a_xml, int a_connectTimeoutMs, int a_readTimeoutMs) {
    try {
        QNetworkAccessManager nam;
        nam.setCookieJar(nullptr);
        // A redirect is not followed: its status comes back as an HTTP error, so the document is
        // not posted to another address.
        nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        QNetworkRequest req{QUrl(a_url, QUrl::StrictMode)};
        if (a_url.startsWith(u"https:"_s)) {
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            ssl.setProtocol(QSsl::AnyProtocol);
            req.setSslConfiguration(ssl);
        }
        req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        req.setHeader(QNetworkRequest::UserAgentHeader, TePOS_Service_HttpHelper_Indy::UserAgent());
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml; charset=utf-8"));
        req.setRawHeader("If-Modified-Since", "Thu, 01 Jan 1970 00:00:00 GMT");
        // SOAP 1.1 over HTTP requires this header; a pair of quotes is its empty value.
        req.setRawHeader("SOAPAction", "\"\"");
        QNetworkReply* reply = nam.post(req, a_xml);
        QEventLoop loop;
        bool connected = false;
        bool timedOutConnect = false;
        bool timedOutRead = false;
        QTimer connectTimer;
        connectTimer.setSingleShot(true);
        QTimer readTimer;
        readTimer.setSingleShot(true);
        // The loop is the context object of these connections, and it is destroyed before the
        // network manager that owns the reply. Signals emitted while the reply is torn down
        // therefore cannot reach lambdas whose captured variables no longer exist.
        QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] {
            if (connected) return;
            timedOutConnect = true;
            reply->abort();
        });
        QObject::connect(&readTimer, &QTimer::timeout, &loop, [&] {
            timedOutRead = true;
            reply->abort();
        });
        // Once the request is on its way, the read time-out counts.
        auto onSent = [&] {
            if (connected) return;
            connected = true;
            connectTimer.stop();
            readTimer.start(a_readTimeoutMs);
        };
        QObject::connect(reply, &QNetworkReply::requestSent, &loop, onSent);
        QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64 a_sent, qint64) {
            if (a_sent > 0) onSent();
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 a_received, qint64) {
            if (a_received <= 0) return;  // also emitted when a failed request ends
            onSent();
            // Each received piece restarts the timer, so the limit applies to a silence and not to
            // the whole reply. With 10000 ms, a reply arriving in pieces 8 seconds apart is still
            // read to its end.
            readTimer.start(a_readTimeoutMs);
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connectTimer.start(a_connectTimeoutMs);
        loop.exec();
        const QByteArray body = reply->readAll();
        // Without any HTTP answer the attribute is empty and converts to 0, so a status above 0
        // below means that the printer's server did answer.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        const QNetworkReply::NetworkError err = reply->error();
        const QString errText = reply->errorString();
        // The reply also belongs to the local network manager, which is destroyed on return, so it
        // is freed even on a pool thread that has no event loop left to carry out the deferred
        // deletion.
        reply->deleteLater();
        const QString where = QUrl(a_url).host() + u':' + QString::number(QUrl(a_url).port(a_url.startsWith(u"https:"_s) ? 443 : 80));
        // The two flags are tested before the network error, because abort() leaves an error of
        // its own that would hide the real cause. On a connect time-out no byte was seen going
        // out, so RequestPosted is not set.
        if (timedOutConnect) {
            auto r = TePOS_PrintResult_Factory::HTTPErr(TePOS_PrintResult::kConnectTimeoutCode,
                                                        u"Nessuna connessione con la stampante %1 entro %2 ms."_s.arg(where).arg(a_connectTimeoutMs));
            return r;
        }
        if (timedOutRead) {
            auto r = TePOS_PrintResult_Factory::HTTPErr(-1, u"Nessuna risposta dalla stampante %1 entro %2 ms."_s.arg(where).arg(a_readTimeoutMs));
            // The request had started to go out, so the printer may have received and printed it
            // although no answer came. The flag tells the caller that a new attempt could print
            // twice.
            r->RequestPosted = true;
            return r;
        }
        // Only a complete 200 answer is parsed. A 200 whose transfer then failed falls into the
        // next branch and is reported as an error with that status, still marked as posted.
        if (status == 200 && err == QNetworkReply::NoError) return TePOS_PrintResult_Factory::FromResponseStream(body);
        if (status > 0) {
            auto r = TePOS_PrintResult_Factory::HTTPErr(status, statusText);
            r->RequestPosted = true;
            return r;
        }
        auto r = TePOS_PrintResult_Factory::HTTPErr(-1, u"%1 (%2)"_s.arg(errText, where));
        // Only a request of which no byte was written surely did not reach the printer.
        r->RequestPosted = connected;
        return r;
    } catch (const std::exception& e) {
        return TePOS_PrintResult_Factory::HTTPErr(-1, QString::fromUtf8(e.what()));
    }
}

}  // namespace

std::unique_ptr<TePOS_PrintResult> TePOS_Service_HttpHelper_Indy::SendXML(const QString& a_url, const QByteArray& a_xml, int a_connectTimeoutMs,
                                                                          int a_readTimeoutMs) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        // Never a nested event loop on the main thread: the exchange runs on a pool thread.
        auto future = QtConcurrent::run([=] { return SendXML_OnThisThread(a_url, a_xml, a_connectTimeoutMs, a_readTimeoutMs).release(); });
        return std::unique_ptr<TePOS_PrintResult>(future.result());
    }
    return SendXML_OnThisThread(a_url, a_xml, a_connectTimeoutMs, a_readTimeoutMs);
}

// ---- job ids

namespace {

QString NewJobId(const QString& a_prefix, const QString& a_device, const QString& a_operator) {
    QString id = a_prefix;
    if (!a_device.isEmpty()) id += u'_' + a_device + u'_';
    if (!a_operator.isEmpty()) {
        // A device has already left an underscore at the end; without one the separator is still
        // missing.
        if (!id.endsWith(u'_')) id += u'_';
        id += a_operator + u'_';
    }
    const QTime t = DateTimeCore::ToQDateTimeNaive(TePOS_Platform::GetUTCDT()).time();
    id += t.toString(u"HHmmsszzz"_s);
    return id;
}

}  // namespace

QString TePOS_JobIdHelper::NewPrintJobId(const QString& a_deviceName, const QString& a_operatorName) {
    return NewJobId(u"EPJID"_s, a_deviceName, a_operatorName);
}

QString TePOS_JobIdHelper::NewDisplayJobId(const QString& a_deviceName, const QString& a_operatorName) {
    return NewJobId(u"EDJID"_s, a_deviceName, a_operatorName);
}

// Derives the display id from the print id, so the two can be matched: a count of 0 adds -D, a
// count of 2 adds -D2. An empty print id raises.
QString TePOS_JobIdHelper::DisplayJobId_for_PrintJobId(const QString& a_printJobId, int32_t a_count) {
    if (a_printJobId.isEmpty()) ESCPOS_RaiseErrorMessage();
    QString s = a_printJobId + u"-D"_s;
    if (a_count != 0) s += QString::number(a_count);
    return s;
}

TDateTime TePOS_Platform::GetUTCDT() { return TClock::NowUTC(); }

std::unique_ptr<TePOS_Print_RequestParameters> TPOSPrinter_ePOSPrint_RequestFactory::CreatePrintRequest(const QString& a_address, bool a_ssl,
                                                                                                       const QString& a_deviceId) {
    auto p = std::make_unique<TePOS_Print_RequestParameters>();
    p->Address = a_address;
    p->SSL = a_ssl;
    // Print jobs always name a device, falling back to local_printer. The helper requests further
    // down pass an empty id on as it is, and then neither the URL nor the header mentions a
    // device.
    p->DeviceId = a_deviceId.isEmpty() ? u"local_printer"_s : a_deviceId;
    p->PrintJobId = TePOS_JobIdHelper::NewPrintJobId(QString(), QString());
    p->PrintJobId_SendMode = TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_and_Header;
    // This time-out is sent to the printer in the URL and in the header. It is separate from the
    // connect and read limits of the HTTP exchange, which PrintXML sets on its own.
    p->TimeoutMSec = 300000;
    return p;
}

// ---- requests

std::unique_ptr<TePOS_PrintResult> TePOS_Print::Print(const TePOS_Print_RequestParameters* a_params, const QString& a_document) {
    if (!a_params) ESCPOS_RaiseErrorMessage();
    using M = TePOS_Print_RequestParameters_JobId;
    if (a_params->PrintJobId_SendMode != M::epp_rq_jid_URL_and_Header && a_params->PrintJobId_SendMode != M::epp_rq_jid_URL_no_Header &&
        a_params->PrintJobId_SendMode != M::epp_rq_jid_no_URL_Header)
        ESCPOS_RaiseErrorMessage();
    if (a_params->Address.isEmpty()) ESCPOS_RaiseErrorMessage();
    QString host;
    QString err;
    // A refused address sends nothing: the result says why.
    if (!TePOS_ServiceEndPointHelper::CheckAddress(a_params->Address, host, err)) return TePOS_PrintResult_Factory::HTTPErr(-1, err);
    const QString url = TePOS_ServiceEndPointHelper::ePOS_Print_EndPoint(a_params->SSL, a_params->Address, a_params->DeviceId, a_params->TimeoutMSec);
    const QString message = TePOS_Print_SOAPRequestBuilder::GetSOAPMessage(*a_params, a_document);
    return TePOS_Service_HttpHelper_Indy::Print(url, message, a_params->ConnectTimeoutMs, a_params->ReadTimeoutMs);
}

namespace {

// Shared path of the small requests, with a time-out of 10000 ms for the printer. The parameters
// can live on the stack because Print blocks until it has its result.
std::unique_ptr<TePOS_PrintResult> Send(const QString& a_address, bool a_ssl, const QString& a_deviceId, const QString& a_jobId,
                                        TePOS_Print_RequestParameters_JobId a_mode, const QString& a_document) {
    TePOS_Print_RequestParameters p;
    p.Address = a_address;
    p.SSL = a_ssl;
    p.DeviceId = a_deviceId;
    p.PrintJobId = a_jobId;
    p.PrintJobId_SendMode = a_mode;
    p.TimeoutMSec = 10000;
    return TePOS_Print::Print(&p, a_document);
}

}  // namespace

// An empty document makes the envelope carry an empty epos-print element, so nothing is printed
// and the answer brings the current status.
std::unique_ptr<TePOS_PrintResult> TePOS_Print::GetPrinterStatus(const QString& a_address, bool a_ssl, const QString& a_deviceId) {
    return Send(a_address, a_ssl, a_deviceId, QString(), TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_no_Header, QString());
}

std::unique_ptr<TePOS_PrintResult> TePOS_Print::GetPrintJobStatus(const QString& a_address, bool a_ssl, const QString& a_deviceId,
                                                                  const QString& a_printJobId) {
    return Send(a_address, a_ssl, a_deviceId, a_printJobId, TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_no_Header, QString());
}

// Sends a document that holds a single pulse. The builder is new and thus outside page mode, so
// neither AddPulse nor ToXmlString can refuse it. The job id is empty, so no printjobid element is
// written.
std::unique_ptr<TePOS_PrintResult> TePOS_Print::OpenDrawer(const QString& a_address, bool a_ssl, const QString& a_deviceId, bool a_force) {
    TePOSPrint_StringBuilder b;
    b.AddPulse(u"drawer_1"_s, u"pulse_200"_s);
    return Send(a_address, a_ssl, a_deviceId, QString(), TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_and_Header, b.ToXmlString(a_force));
}

std::unique_ptr<TePOS_PrintResult> TePOS_Print::Recover(const QString& a_address, bool a_ssl, const QString& a_deviceId, bool a_force) {
    TePOSPrint_StringBuilder b;
    b.AddRecovery();
    return Send(a_address, a_ssl, a_deviceId, QString(), TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_and_Header, b.ToXmlString(a_force));
}

std::unique_ptr<TePOS_PrintResult> TePOS_Print::Reset(const QString& a_address, bool a_ssl, const QString& a_deviceId, bool a_force) {
    TePOSPrint_StringBuilder b;
    b.AddReset();
    return Send(a_address, a_ssl, a_deviceId, QString(), TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_and_Header, b.ToXmlString(a_force));
}

// ---- operator texts

namespace {

QString AttemptText(const QString& a_printerName, const QString& a_documentName) {
    const QDateTime now = DateTimeCore::ToQDateTimeNaive(TClock::Now());
    const QLocale loc;
    const QString when = loc.toString(now.date(), QLocale::ShortFormat) + u' ' + loc.toString(now.time(), QLocale::LongFormat);
    // The three values go in with one arg call, so a percent sign followed by a digit in a
    // document name is not replaced by the date or the printer name.
    return u"Il tentativo di stampa del documento \"%1\"\neseguito in data: %2\nverso la stampante: %3 \nnon è riuscito."_s.arg(a_documentName, when,
                                                                                                                               a_printerName);
}

}  // namespace

QString TePOSPrint_Result_SimplifiedDisplayText::NotPrintedText(const QString& a_printerName, const QString& a_documentName,
                                                                const TePOS_PrintResult& r) {
    // Meant only for a parsed answer without success; HelpText covers exchanges that gave no
    // answer to parse. Calling the wrong one of the two raises.
    if (!r.ResultIsValid || r.Success) ESCPOS_RaiseErrorMessage();
    const QString nl = u"\n"_s;
    QString s = u"Il documento non è stato stampato."_s + nl;
    if (!a_documentName.isEmpty()) s += u"Documento: \"%1\"."_s.arg(a_documentName) + nl;
    s += u"*** NON STAMPATO ***"_s + nl;
    s += AttemptText(a_printerName, a_documentName) + nl + nl;
    s += u"Per risolvere:"_s + nl;
    // The first matching cause wins, so the order sets the priority: an open cover hides a paper
    // message, and offline comes last among the known causes because it says least about what to
    // do. Each test accepts the error code, the status bits or both.
    if (r.ErrorCode_IsEqualTo(u"EPTR_COVER_OPEN"_s) || r.Is_ASB_COVER_OPEN()) {
        s += u"Il cassetto della carta della stampante è aperto."_s + nl;
        s += u"Chiudere il cassetto della carta della stampante e riprovare a stampare."_s + nl + nl;
    } else if (r.ErrorCode_IsEqualTo(u"EPTR_REC_EMPTY"_s) || r.Error_OutOfPaperDuringPrinting() || r.Is_PaperRollEnd() || r.Is_PaperRollNearEnd()) {
        s += u"Carta terminata."_s + nl;
        s += u"Sostituire il rotolo di carta della stampante e riprovare a stampare."_s + nl + nl;
    } else if (r.ErrorCode_IsEqualTo(u"EPTR_CUTTER"_s) || r.ErrorCode_IsEqualTo(u"EPTR_MECHANICAL"_s) || r.ErrorCode_IsEqualTo(u"EPTR_UNRECOVERABLE"_s)) {
        s += u"Stampante bloccata."_s + nl;
        s += u"Rimuovere manualmente la carta bloccata nella stampante. Potrebbe essere necessario spegnere e riaccendere la stampante."_s + nl + nl;
    } else if (r.Is_ASB_OFF_LINE()) {
        s += u"Stampante non pronta."_s + nl;
        s += u"Attendere e riprovare a stampare."_s + nl + nl;
    } else {
        s += u"Nessuna informazione disponibile."_s + nl;
    }
    s += nl + nl + u"Le seguenti informazioni consentono di diagnosticare il problema:"_s + nl;
    if (!r.ErrorCode.isEmpty()) s += r.ErrorCode + u", "_s;
    // The status is shown as eight upper-case hex digits with leading zeros, so 32 appears as
    // 00000020 and the bit positions can be compared between reports.
    s += u"ASB: "_s + QString::number(r.ASBStatus, 16).toUpper().rightJustified(8, u'0') + nl;
    if (r.HTTPErrorCode > 0) {
        s += u"HTTP Error: "_s + QString::number(r.HTTPErrorCode);
        if (!r.HTTPErrorText.isEmpty()) s += u", "_s + r.HTTPErrorText;
    } else if (!r.HTTPErrorText.isEmpty()) {
        s += u"HTTP Error: "_s + r.HTTPErrorText;
    }
    return s;
}

QString TePOSPrint_Result_SimplifiedDisplayText::HelpText(const QString& a_printerName, const QString& a_documentName, const TePOS_PrintResult& r) {
    // Requires a result without a parsed printer answer, the opposite of NotPrintedText. The
    // advice is general, since nothing is known about the state of the printer itself.
    if (r.ResultIsValid) ESCPOS_RaiseErrorMessage();
    const QString nl = u"\n"_s;
    QString s = u"*** NON STAMPATO ***"_s + nl;
    s += AttemptText(a_printerName, a_documentName) + nl + nl;
    s += u"Per risolvere:"_s + nl;
    s += u"1) Accertarsi che la stampante sia accesa, la carta presente e il cassetto carta chiuso."_s + nl;
    s += u"2) Controllare se l'indirizzo IP della stampante impostato nella configurazione è corretto."_s + nl;
    s += u"3) Accertarsi che la stampante sia sulla stessa rete del dispositivo e dotata di indirizzo IP fisso (altrimenti il router potrebbe aver "
         u"assegnato un diverso indirizzo alla stampante)."_s +
         nl;
    s += nl;
    s += u"In alcune condizioni può accadere che la stampante rifiuti temporaneamente il documento: questo accade quando il numero di dispositivi che "
         u"tentano di utilizzare contemporaneamente la stessa stampante è molto elevato."_s +
         nl + u"In questo caso, semplicemente attendere il completamento delle stampe degli altri dispositivi e riprovare a stampare."_s + nl +
         u"Non collegare più di 3/6 dispositivi per ciascuna stampante."_s + nl;
    if (r.HTTPErrorCode != 0 || !r.HTTPErrorText.isEmpty()) {
        s += nl + nl + u"Le seguenti informazioni consentono di diagnosticare il problema:"_s + nl;
        if (r.IsHttpErrConnectTimeout()) {
            s += u"Http Connect Timeout."_s;
        } else {
            // Codes of zero or less are internal and are not shown as an HTTP code; the text alone
            // then explains the failure, for example a read time-out.
            if (r.HTTPErrorCode > 0) s += u"Codice di errore HTTP: "_s + QString::number(r.HTTPErrorCode);
            if (!r.HTTPErrorText.isEmpty()) s += u' ' + r.HTTPErrorText;
        }
    }
    return s;
}

// Turns a result into a yes or no with the operator text, choosing between the two texts by
// ResultIsValid. The retry flag is set to true in every case, success included. The job id is
// filled from any parsed answer, also when printing failed, and stays empty otherwise.
bool TePOSPrint_Result_SimplifiedDisplayText::Check_ePOSPrint_Result(const QString& a_printerName, const QString& a_documentName,
                                                                     const TePOS_PrintResult* a_result, bool& a_canRetry, QString& a_printJobId,
                                                                     QString& a_displayText) {
    a_canRetry = true;
    a_printJobId.clear();
    a_displayText.clear();
    if (!a_result) {
        a_displayText = u"Nessuna risposta dalla stampante."_s;
        return false;
    }
    if (a_result->ResultIsValid) {
        a_printJobId = a_result->PrintJobId;
        if (a_result->Success) return true;
        a_displayText = NotPrintedText(a_printerName, a_documentName, *a_result);
        return false;
    }
    a_displayText = HelpText(a_printerName, a_documentName, *a_result);
    return false;
}

// For callers that need only the outcome: it runs the full version with the default time limits
// and drops the two details about what reached the printer.
bool TePOS::PrintXML(const QString& a_printerName, const QString& a_documentName, const QString& a_address, bool a_ssl, const QString& a_deviceId,
                     const QString& a_document, QString& a_printJobId, QString& a_errorText, bool& a_canRetry) {
    bool posted = false;
    bool notPrinted = false;
    return PrintXML(a_printerName, a_documentName, a_address, a_ssl, a_deviceId, a_document, a_printJobId, a_errorText, a_canRetry, posted,
                    notPrinted);
}

bool TePOS::PrintXML(const QString& a_printerName, const QString& a_documentName, const QString& a_address, bool a_ssl, const QString& a_deviceId,
                     const QString& a_document, QString& a_printJobId, QString& a_errorText, bool& a_canRetry, bool& a_requestPosted,
                     bool& a_notPrintedAnswer, int a_connectTimeoutMs, int a_readTimeoutMs) {
    // The outputs are reset before the first return, so old values in the caller's variables
    // cannot be taken for an answer. A refused address leaves the retry flag false, since the same
    // address would be refused again.
    a_printJobId.clear();
    a_errorText.clear();
    a_canRetry = false;
    a_requestPosted = false;
    a_notPrintedAnswer = false;
    QString host;
    QString err;
    if (!TePOS_ServiceEndPointHelper::CheckAddress(a_address, host, err)) {
        a_errorText = err;
        return false;
    }
    // A new job id is created on every call, so a repeated print of the same document goes out
    // under a different id.
    auto params = TPOSPrinter_ePOSPrint_RequestFactory::CreatePrintRequest(a_address, a_ssl, a_deviceId);
    params->ConnectTimeoutMs = a_connectTimeoutMs;
    params->ReadTimeoutMs = a_readTimeoutMs;
    const auto result = TePOS_Print::Print(params.get(), a_document);
    a_requestPosted = result->RequestPosted;
    // True only when the printer really answered with a response element that denies success and
    // does not look like a job still in the spooler. If the function returns false with
    // a_requestPosted true and this flag false, the outcome is unknown and the document may have
    // been printed.
    a_notPrintedAnswer = result->ResultIsValid && result->ResponseFound && !result->Success && !result->InSpooler();
    return TePOSPrint_Result_SimplifiedDisplayText::Check_ePOSPrint_Result(a_printerName, a_documentName, result.get(), a_canRetry, a_printJobId,
                                                                           a_errorText);
}
