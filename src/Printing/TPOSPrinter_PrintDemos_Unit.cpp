/*
 * Builds short test prints and sends them to a configured receipt printer. PrintDemo checks the
 * configuration and picks the path by driver type: ESC/POS bytes go to port 9100 or a virtual
 * port, an ePOS-Print XML document goes to the printer's network address. Each path builds the
 * whole document before it sends anything, so a demo that cannot be built never reaches the
 * printer. Both document families share the size numbering 1 to 4, the line lengths and the ruler,
 * and the code page tables are generated once as ESC/POS bytes and embedded in the XML. Expected
 * failures come back as false with an Italian text; invalid arguments raise.
 */
#include "Printing/TPOSPrinter_PrintDemos_Unit.h"

#include <QImage>

#include "Foundation/Exception_Unit.h"
#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"
#include "Printing/TESCPOS_Graphics_GS_8_L_Unit.h"
#include "Printing/TESCPOS_ImageResources_Unit.h"
#include "Printing/TESCPOS_PrinterStatus_Unit.h"
#include "Printing/TPOSPrinter_TCP_9100_Unit.h"
#include "Printing/TPOSPrintersCfg_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"
#include "Printing/TVirtualPortSendReceiveHelper_Unit.h"
#include "Printing/TePOS_Print_Unit.h"

using namespace Qt::StringLiterals;

// The text also becomes part of the job name of an ePOS-Print demo.
QString TPOSPrinter_PrintDemoId_Helper::ToDisplayText(TPOSPrinter_PrintDemoId a_id) {
    switch (a_id) {
        case TPOSPrinter_PrintDemoId::pppdid_CharactersPerLine: return u"Caratteri per linea"_s;
        case TPOSPrinter_PrintDemoId::pppdid_CodePage: return u"Tabella simboli"_s;
        case TPOSPrinter_PrintDemoId::pppdid_PulseDrawer: return u"Apri cassetto"_s;
        case TPOSPrinter_PrintDemoId::pppdid_Sound: return u"Emetti suono"_s;
        case TPOSPrinter_PrintDemoId::pppdid_NVLogo: return u"Logo"_s;
        case TPOSPrinter_PrintDemoId::pppdid_GraphicsGS: return u"Immagine"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

// The logo definition exists from construction on, and DeepCopy relies on that when it
// dereferences both sides.
TPOSPrinter_PrintDemo_Params::TPOSPrinter_PrintDemo_Params() : FNVLogoDefinition(std::make_unique<TPOSReceiptLayout_LVLogo>()) {}

// The logo is copied into this object's own definition, so the two parameter sets stay
// independent. A null source or the object itself leaves everything as it was.
void TPOSPrinter_PrintDemo_Params::DeepCopy(const TPOSPrinter_PrintDemo_Params* a_source) {
    if (!a_source || a_source == this) return;
    FNVLogoDefinition->DeepCopy(a_source->FNVLogoDefinition.get());
    DemoId = a_source->DemoId;
    ePOSLanguage = a_source->ePOSLanguage;
    CodePage_asESCPOSn = a_source->CodePage_asESCPOSn;
    ICS = a_source->ICS;
    ePOSPrint_Buzzer_Pattern = a_source->ePOSPrint_Buzzer_Pattern;
}

namespace {

// Sizes run from 1 to 4 so that the demos can loop over them; SizeName uses the same numbers and
// must be changed along with this.
TTextSizeMode SizeMode(int a_size) {
    switch (a_size) {
        case 1: return TTextSizeMode::tsm_Standard;
        case 2: return TTextSizeMode::tsm_DoubleWidht;
        case 3: return TTextSizeMode::tsm_DoubleHeight;
        case 4: return TTextSizeMode::tsm_DoubleWH;
    }
    ESCPOS_RaiseErrorMessage();
}

QString SizeName(int a_size) {
    switch (a_size) {
        case 1: return u"Normale"_s;
        case 2: return u"Doppia larghezza"_s;
        case 3: return u"Doppia altezza"_s;
        case 4: return u"Doppia larghezza e altezza"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

// Without a printer description the line lengths of a default-constructed one are used, so a demo
// can still be built.
int CharsPerLine(const TPrinterPhys* a_phys, bool a_fontB, int a_size) {
    TPrinterPhys empty;
    const TPrinterPhys* p = a_phys ? a_phys : &empty;
    return a_fontB ? p->GetCharactersPerLine_fontB(SizeMode(a_size)) : p->GetCharactersPerLine_fontA(SizeMode(a_size));
}

// Counts positions with their last digit: 12 gives 123456789012. A reader can thus see on paper
// where a line really ends.
QString Ruler(int a_n) {
    QString s;
    s.reserve(a_n);
    for (int i = 1; i <= a_n; ++i) s += QChar(u'0' + i % 10);
    return s;
}

// A negative set number means none was chosen and is sent as 0, so whatever set was active before
// is replaced.
void SelectCodePage(TESCPOS_BytesBuilder& a_bs, const TEPSON_PageCode_SingleByte& a_map) {
    a_bs.SelectCharacterCodeTable(a_map.ESC_t_n());
    a_bs.ICS(a_map.ICS_R_n() < 0 ? 0 : a_map.ICS_R_n());
}

// The common frame of the test prints: header, body, footer, code page selected around them.
template <typename Body>
QByteArray BuildDemoBytes(int32_t a_codePage, int32_t a_ics, Body&& a_body) {
    // A negative number asks for the default page of the current locale.
    const int32_t cp = a_codePage < 0 ? TPOSPrinter_CodePage_Helper::GetDefaultESCPOSn_forCurrentLocale() : a_codePage;
    // The map must outlive the body, which receives it as a plain pointer and encodes its texts
    // with it.
    const auto map = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(cp, a_ics);
    TESCPOS_BytesBuilder bs;
    bs.InitializePrinter();
    SelectCodePage(bs, *map);
    bs.AddText(map.get(), u"\n"_s);
    bs.AddText(map.get(), u"\n"_s);
    bs.SelectFontA();
    bs.SetTextSize_Standard();
    bs.AlignCenter();
    bs.AddText(map.get(), u"*** DEMO ***\n"_s);
    bs.AlignLeft();
    bs.AddText(map.get(), u"\n"_s);
    // Called once and at once, so the demos' lambdas may capture their arguments by reference.
    a_body(bs, map.get());
    // The body may have left another code page, font, size or alignment active. They are set again
    // here, or the footer with its accented letter could print wrongly.
    SelectCodePage(bs, *map);
    bs.AddText(map.get(), u"\n"_s);
    bs.AddText(map.get(), u"\n"_s);
    bs.SelectFontA();
    bs.SetTextSize_Standard();
    bs.AlignLeft();
    bs.AddText(map.get(), u"Questo non è un documento fiscale.\n"_s);
    bs.FeedLines(2);
    bs.PartialCut_Feed(0);
    return bs.ToBytes();
}

}  // namespace

// Prints a labelled ruler for both fonts in the four sizes, eight blocks in all. If a ruler fills
// exactly one paper line, the configured number of characters is right; if it wraps or stops
// short, it is not.
QByteArray TPOSPrinter_DemoGenerator_ESCPOS::CharactersPerLine(const TPrinterPhys* a_phys, int32_t a_codePage) {
    const auto map = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(a_codePage, -1);
    const TEPSON_PageCode_SingleByte* m = map.get();
    TESCPOS_BytesBuilder bs;
    bs.InitializePrinter();
    bs.AddText(m, u"\n"_s);
    bs.AlignCenter();
    bs.AddText(m, u"*** DEMO ***\n"_s);
    bs.AlignLeft();
    bs.AddText(m, u"\n"_s);
    for (int font = 1; font <= 2; ++font) {
        if (font == 2) {
            bs.AlignLeft();
            bs.AddText(m, u"\n\n"_s);
        }
        const auto native = font == 1 ? TPOSPrinter_NativeFont::ppnf_FontA : TPOSPrinter_NativeFont::ppnf_FontB;
        for (int size = 1; size <= 4; ++size) {
            const int n = CharsPerLine(a_phys, font == 2, size);
            const QString label = (font == 1 ? u"Font A"_s : u"Font B"_s) + u", "_s + SizeName(size);
            // The label is printed in font A at standard size, so it stays readable whatever font
            // and size the block tests.
            bs.SelectFontA();
            bs.SetTextSize_Standard();
            bs.AlignLeft();
            bs.AddText(m, label + u"\n"_s);
            bs.AlignLeft();
            bs.AddText(m, u"%1 caratteri per linea:\n"_s.arg(n));
            bs.SelectFont(native);
            bs.AlignLeft();
            bs.SetTextDouble_asSize(SizeMode(size));
            bs.SelectFont(native);
            bs.AddText(m, Ruler(n) + u"\n"_s);
            // The reset comes before the blank line, so the gap between blocks does not grow with
            // the tested size.
            bs.SelectFontA();
            bs.AlignLeft();
            bs.SetTextSize_Standard();
            bs.AddText(m, u"\n"_s);
        }
    }
    bs.FeedLines(1);
    bs.AlignLeft();
    bs.AddText(m, u"Questo non è un documento fiscale.\n"_s);
    bs.FeedLines(2);
    bs.PartialCut_Feed(0);
    return bs.ToBytes();
}

// The two -1 give the frame the locale's code page, while the requested page and set apply to the
// tables alone. The title and the footer therefore stay readable whichever page is being shown.
QByteArray TPOSPrinter_DemoGenerator_ESCPOS::CodePage(const TPrinterPhys* a_phys, int32_t a_codePageForTables, int32_t a_icsForTables) {
    return BuildDemoBytes(-1, -1, [&](TESCPOS_BytesBuilder& bs, const TEPSON_PageCode_SingleByte*) {
        TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper::CodePageTables_GenerateHeaderAndTables(a_phys, a_codePageForTables, a_icsForTables, &bs);
    });
}

QByteArray TPOSPrinter_DemoGenerator_ESCPOS::CacheDrawer(const TPrinterPhys*, int32_t a_codePage, const TPOSPrinter_Cfg_CacheDrawer* a_drawer) {
    // With no drawer configuration the pulse goes to pin 2.
    const TESCPOS_DLE_DC4_Pin pin = a_drawer ? a_drawer->DrawerNum_to_ESCPOSPin() : TESCPOS_DLE_DC4_Pin::Pin2;
    return BuildDemoBytes(a_codePage, -1, [&](TESCPOS_BytesBuilder& bs, const TEPSON_PageCode_SingleByte* m) {
        bs.AlignLeft();
        bs.AddText(m, u"\n"_s);
        bs.AlignLeft();
        bs.AddText(m, u"Invia impulso a\n"_s);
        bs.AddText(m, TESCPOS_DLE_DC4_Pin_Helper::ToDisplayText(pin) + u"\n"_s);
        // The text with the pin's name is queued before the pulse, so the paper tells which output
        // was meant to open.
        bs.Pulse_pin(pin, 200);
        bs.AddText(m, u"\n"_s);
    });
}

QByteArray TPOSPrinter_DemoGenerator_ESCPOS::EmitSound(const TPrinterPhys*, int32_t a_codePage, const TPOSPrinter_Cfg_BuzzerSound* a_buzzer) {
    if (!a_buzzer) ESCPOS_RaiseErrorMessage();
    const TESCPOS_Buzzer_FXId fx = a_buzzer->FFunctionId;
    // Checks the function id before any byte is built; an id outside this list raises.
    switch (fx) {
        case TESCPOS_Buzzer_FXId::epbfxid_NotSpecified:
        case TESCPOS_Buzzer_FXId::epbfxid_Fx48:
        case TESCPOS_Buzzer_FXId::epbfxid_Fx97:
        case TESCPOS_Buzzer_FXId::epbfxid_Fx98:
        case TESCPOS_Buzzer_FXId::epbfxid_Fx99:
        case TESCPOS_Buzzer_FXId::epbfxid_RealTime: break;
        default: ESCPOS_RaiseErrorMessage();
    }
    return BuildDemoBytes(a_codePage, -1, [&](TESCPOS_BytesBuilder& bs, const TEPSON_PageCode_SingleByte* m) {
        bs.AlignLeft();
        bs.AddText(m, u"\n"_s);
        bs.AlignLeft();
        bs.AddText(m, u"Emette suono\n"_s);
        // An unspecified function is treated like Fx48, the internal buzzer.
        if (fx == TESCPOS_Buzzer_FXId::epbfxid_NotSpecified || fx == TESCPOS_Buzzer_FXId::epbfxid_Fx48) {
            bs.AddText(m, u"Buzzer interno\n"_s);
            bs.AddBytes(TESPPOS_Sound::EmitSound(49, 1, 1000));
        } else if (fx == TESCPOS_Buzzer_FXId::epbfxid_Fx97) {
            bs.AddText(m, u"Buzzer esterno\n"_s);
            bs.AddBytes(TESPPOS_Sound::EmitSound_Fx97(1, 2));
        }
        bs.AddText(m, u"\n"_s);
    });
}

QByteArray TPOSPrinter_DemoGenerator_ESCPOS::NVLogo(const TPrinterPhys*, int32_t a_codePage, const TPOSReceiptLayout_LVLogo* a_logo) {
    if (!a_logo) ESCPOS_RaiseErrorMessage();
    const TPOSReceiptLayout_LVLogo logo = *a_logo;
    return BuildDemoBytes(a_codePage, -1, [&](TESCPOS_BytesBuilder& bs, const TEPSON_PageCode_SingleByte* m) {
        bs.AlignLeft();
        bs.AddText(m, u"\n"_s);
        bs.AlignLeft();
        bs.AddText(m, u"Stampa logo %1, %2:"_s.arg(logo.KC1).arg(logo.KC2) + u"\n"_s);
        // This alignment also holds for the text after the logo; the frame's footer goes back to
        // the left.
        bs.Align(logo.Align);
        // The numbers are cut to one byte each: a key of 300 would be sent as 44, while the line
        // above still prints 300.
        bs.AddBytes(TESCPOSHelper_NVLogo::GetBytes_PrintNVGraphics(logo.KC1 & 0xFF, logo.KC2 & 0xFF, logo.ScaleX & 0xFF, logo.ScaleY & 0xFF));
        bs.AddText(m, u"Testo dopo il logo\n"_s);
        bs.AddText(m, u"\n"_s);
        bs.AddText(m, u"\n"_s);
    });
}

QByteArray TPOSPrinter_DemoGenerator_ESCPOS::GraphicsGS(const TPrinterPhys*, int32_t a_codePage) {
    // The picture is the program's resource, readable from any thread.
    const QImage bitmap = TESCPOS_ImageResources::Load(u"img_round_close_black_48dp"_s);
    return BuildDemoBytes(a_codePage, -1, [&](TESCPOS_BytesBuilder& bs, const TEPSON_PageCode_SingleByte* m) {
        bs.AlignLeft();
        bs.AddText(m, u"\n"_s);
        QString err;
        (void)TESCPOS_Graphics_GS_8_L::PrintBitmap(&bitmap, &bs, err);  // a failed conversion leaves the picture out
        bs.AddText(m, u"Testo dopo immagine\n"_s);
    });
}

// Writes a heading, the two halves of a code page and a comparison line into the caller's builder.
// Initialising and cutting are left to the caller, so the same bytes fit inside an ESC/POS demo
// and inside an ePOS-Print command.
void TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper::CodePageTables_GenerateHeaderAndTables(const TPrinterPhys* a_phys, int32_t a_escTn,
                                                                                              int32_t a_icsRn, TESCPOS_BytesBuilder* a_bs) {
    if (!a_bs) ESCPOS_RaiseErrorMessage();
    TESCPOS_BytesBuilder& bs = *a_bs;
    // Headings are written with the locale's page, not with the page on show, whose letters may be
    // quite different.
    const int32_t labelTable = TPOSPrinter_CodePage_Helper::GetDefaultESCPOSn_forCurrentLocale();
    const auto label = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(labelTable, -1);
    bs.SelectCharacterCodeTable(labelTable);
    const int w = CharsPerLine(a_phys, false, 1);
    const QString A = u"Code Page: %1"_s.arg(a_escTn);
    const QString B = CharacterCodeTable_DisplayText(a_escTn);
    // A negative number means that no set was asked for, and the heading then leaves it out.
    const QString C = a_icsRn >= 0 ? u"ICS: %1\n"_s.arg(a_icsRn) : QString();
    QString L = A;
    if (!B.isEmpty()) L += u' ' + B;
    if (!C.isEmpty()) L += u", "_s + C;
    bs.SelectFontA();
    bs.AlignLeft();
    bs.SetTextSize_Standard();
    bs.BoldOn();
    // The heading goes on one line if it fits, otherwise each part gets its own. Page 16 without a
    // description or a set gives "Code Page: 16", 13 characters.
    if (L.size() <= w) {
        bs.AddText(label.get(), L + u"\n"_s);
    } else {
        bs.AddText(label.get(), A + u"\n"_s);
        if (!B.isEmpty()) bs.AddText(label.get(), B + u"\n"_s);
        if (!C.isEmpty()) bs.AddText(label.get(), C + u"\n"_s);
    }
    bs.AlignLeft();
    bs.BoldOff();
    bs.FeedLines(1);
    const auto table = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(a_escTn, a_icsRn);
    // Unlike SelectCodePage, this sends no set command for a negative number, so the printer keeps
    // the set it has.
    auto selectTable = [&](const TEPSON_PageCode_SingleByte& a_map) {
        bs.SelectCharacterCodeTable(a_map.ESC_t_n());
        if (a_map.ICS_R_n() >= 0) bs.ICS(a_map.ICS_R_n());
    };
    const QList<QByteArray> common = TSingleByteCharacterCodePageTableGenerator::CreateTable_8Columns_forCommonPage(w);
    const QList<QByteArray> upper = TSingleByteCharacterCodePageTableGenerator::CreateTable_8Columns_forCodePage(w);
    // Side by side the halves need 18 + 5 + 18 = 41 characters, the same figures the row loop
    // uses; narrower paper gets them one below the other. Change the limit together with those
    // widths.
    if (w >= 41) {
        // The loop reads both lists with one index, so a shorter second list would be read past
        // its end.
        if (common.size() != upper.size())
            throw Exception(u"[CodePageTables_Horizontal] Common Page length: %1, Code Page length: %2."_s.arg(common.size()).arg(upper.size()));
        bs.AddLF();
        bs.SelectFontA();
        bs.AlignLeft();
        bs.BoldOff();
        bs.NegativeOff();
        bs.SetTextSize_Standard();
        bs.BoldOn();
        // Both titles are 18 characters long with 5 spaces between them, so each stands exactly
        // above its half.
        bs.AddText(label.get(), u"Common Page 0..127     Code Page 128..255"_s);
        bs.BoldOff();
        bs.AddLF();
        // Switched after the heading and before the first row: the row bytes are sent raw, and the
        // printer's active table decides which characters they show.
        selectTable(*table);
        for (qsizetype i = 0; i < common.size(); ++i) {
            bs.AddBytes_Len(common[i], 18);
            bs.AddBytes(QByteArray(5, ' '));
            bs.AddBytes_Len(upper[i], 18);
            bs.AddOneByte(0x0A);
        }
    } else {
        bs.AddLF();
        bs.SelectFontA();
        bs.AlignLeft();
        bs.BoldOff();
        bs.NegativeOff();
        bs.SetTextSize_Standard();
        // On narrow paper the active table changes back and forth: the locale's page for each
        // title, the requested page for the rows below it.
        selectTable(*label);
        bs.AddText(label.get(), u"Common Page 0..127:\n"_s);
        selectTable(*table);
        bs.AddLF();
        for (const QByteArray& row : common) {
            bs.AddBytes(row);
            bs.AddOneByte(0x0A);
        }
        bs.FeedLines(2);
        selectTable(*label);
        bs.AddText(label.get(), u"Code Page 128..255:\n"_s);
        selectTable(*table);
        bs.AddLF();
        for (const QByteArray& row : upper) {
            bs.AddBytes(row);
            bs.AddOneByte(0x0A);
        }
        // What follows consists of bytes below 128, which the printer's code tables have in
        // common, so the change of table does not alter it.
        bs.SelectCharacterCodeTable(0);
    }
    // The same bytes are printed twice, first with the set now in force and then with set 0.
    // Characters that differ between the two lines are those the set replaces. The length is given
    // explicitly and must follow any change to the list.
    const QByteArray icsChars("\x23\x24\x25\x2A\x40\x5B\x5C\x5E\x5D\x60\x7B\x7C\x7D\x7E", 14);
    bs.SelectFontA();
    bs.AlignLeft();
    bs.SetTextSize_Standard();
    bs.BoldOff();
    bs.AddOneByte(0x0A);
    bs.AddText(label.get(), u"ICS  :  "_s);
    bs.AddBytes(icsChars);
    bs.AddBytes("\x0A\x0A");
    // Set 0 stays active afterwards, so a caller that needs another one must select it again, as
    // BuildDemoBytes does for its footer.
    bs.ICS(0);
    bs.AddText(label.get(), u"ICS 0:  "_s);
    bs.AddBytes(icsChars);
    bs.AddBytes("\x0A\x0A");
}

// A bare fragment without initialising or cutting, for embedding in an ePOS-Print document.
QByteArray TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper::CodePageTables_GenerateHeaderAndTables_ToBytes(const TPrinterPhys* a_phys, int32_t a_escTn,
                                                                                                             int32_t a_icsRn) {
    TESCPOS_BytesBuilder bs;
    CodePageTables_GenerateHeaderAndTables(a_phys, a_escTn, a_icsRn, &bs);
    return bs.ToBytes();
}

// ---- ePOS-Print documents

namespace {

// An empty language means the locale's default. Line ends in these documents are written as the
// two characters backslash and n, not as the line feed character the ESC/POS demos use; new texts
// should keep that form.
void DemoBegin(TePOSPrint_StringBuilder& b, const QString& a_lang) {
    b.AddTextLang(a_lang.isEmpty() ? TPOSPrinter_CodePage_Helper::GetDefault_ePOSPrintLanguage_forCurrentLocale() : a_lang);
    b.ResetText_AlignLeft();
    b.AddText(u"\\n"_s);
    b.AddTextAlign(u"center"_s);
    b.AddText(u"*** DEMO ***\\n"_s);
    b.AddTextAlign(u"left"_s);
    b.AddText(u"\\n"_s);
}

// Has to come last, since it adds the cut and turns everything collected so far into XML.
QString DemoEnd(TePOSPrint_StringBuilder& b) {
    b.AddCut(u"feed"_s);
    return b.ToXmlString(false);
}

// The common starting state for demo text, so that a body does not depend on what was set before
// it.
void FontA_Left(TePOSPrint_StringBuilder& b) {
    b.AddTextFont(u"font_a"_s);
    b.AddTextDouble(false, false);
    b.AddTextAlign(u"left"_s);
}

// The ePOS-Print counterpart of one font's pass in CharactersPerLine, with the same labels, line
// lengths and rulers, so both driver types can be compared on paper.
void FontBlock(TePOSPrint_StringBuilder& b, const TPrinterPhys* a_phys, const QString& a_font) {
    // Another name would otherwise be measured as font A but sent to the printer unchanged.
    if (a_font != u"font_a"_s && a_font != u"font_b"_s) ESCPOS_RaiseErrorMessage();
    for (int size = 1; size <= 4; ++size) {
        const QString label = (a_font == u"font_a"_s ? u"Font A"_s : u"Font B"_s) + u", "_s + SizeName(size);
        const int n = CharsPerLine(a_phys, a_font == u"font_b"_s, size);
        FontA_Left(b);
        b.AddText(label + u"\\n"_s);
        b.AddTextAlign(u"left"_s);
        b.AddText(u"%1 caratteri per linea:"_s.arg(n) + u"\\n"_s);
        b.AddTextFont(a_font);
        b.AddTextAlign(u"left"_s);
        b.AddTextDouble_asSize(SizeMode(size));
        b.AddText(Ruler(n) + u"\\n"_s);
        // Back to the standard size before the blank line, as in the ESC/POS version.
        b.AddTextFont(u"font_a"_s);
        b.AddTextAlign(u"left"_s);
        b.AddTextDouble_asSize(TTextSizeMode::tsm_Standard);
        b.AddText(u"\\n"_s);
    }
}

// The sentence is split over two lines, so it also suits narrow paper without breaking inside a
// word.
void NotFiscal(TePOSPrint_StringBuilder& b) {
    b.AddFeedLine(2);
    b.AddTextAlign(u"left"_s);
    b.AddText(u"Questo non è un\\n"_s);
    b.AddText(u"documento fiscale.\\n"_s);
    b.AddFeedLine(1);
}

}  // namespace

QString TePOS_Print_DocumentsDemoFactory::BuildTextPrintDocument_Demo_CharactersPerLine(const TPrinterPhys* a_phys, const QString& a_lang) {
    TePOSPrint_StringBuilder b;
    DemoBegin(b, a_lang);
    FontBlock(b, a_phys, u"font_a"_s);
    b.AddText(u"\\n\\n"_s);
    FontBlock(b, a_phys, u"font_b"_s);
    b.AddFeedLine(2);
    b.ResetText_AlignLeft();
    b.AddText(u"Questo non è un documento fiscale.\\n"_s);
    b.AddFeedLine(1);
    return DemoEnd(b);
}

// The tables travel as raw ESC/POS bytes inside the XML. The set number is fixed at -1 here, so
// the ICS parameter of the demo has no effect on this path.
QString TePOS_Print_DocumentsDemoFactory::BuildTextPrintDocument_Demo_CodePage(const TPrinterPhys* a_phys, const QString& a_lang, int32_t a_escTn) {
    TePOSPrint_StringBuilder b;
    DemoBegin(b, a_lang);
    FontA_Left(b);
    b.AddText(u"\\n"_s);
    b.AddCommand(TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper::CodePageTables_GenerateHeaderAndTables_ToBytes(a_phys, a_escTn, -1));
    b.AddFeedLine(3);
    return DemoEnd(b);
}

// Drawer and time are ePOS-Print names; the same values feed the printed description and the
// pulse, so the paper states what was sent.
QString TePOS_Print_DocumentsDemoFactory::BuildTextPrintDocument_Demo_Pulse(const TPrinterPhys*, const QString& a_lang, const QString& a_drawer,
                                                                           const QString& a_time) {
    TePOSPrint_StringBuilder b;
    DemoBegin(b, a_lang);
    FontA_Left(b);
    b.AddText(u"Invia impulso a:\\n"_s);
    b.AddText(TePOS_Const_DisplayText_Helper::PulseDrawer_to_DisplayText(a_drawer) + u"\\n"_s);
    b.AddText(u"per: "_s);
    b.AddText(TePOS_Const_DisplayText_Helper::PulseTime_to_DisplayText(a_time) + u"\\n"_s);
    b.AddPulse(a_drawer, a_time);
    b.AddFeedLine(3);
    return DemoEnd(b);
}

QString TePOS_Print_DocumentsDemoFactory::BuildTextPrintDocument_Demo_Sound(const TPrinterPhys*, const QString& a_lang, const QString& a_pattern) {
    TePOSPrint_StringBuilder b;
    DemoBegin(b, a_lang);
    FontA_Left(b);
    b.AddText(u"Emette suono\\n"_s);
    // Without a chosen pattern the sound still needs a name, so pattern_0 is used.
    b.AddSound(a_pattern.isEmpty() ? u"pattern_0"_s : a_pattern, 1);
    b.AddFeedLine(3);
    return DemoEnd(b);
}

QString TePOS_Print_DocumentsDemoFactory::BuildTextPrintDocument_Demo_NVLogo(const TPrinterPhys*, const QString& a_lang, const TPOSReceiptLayout_LVLogo& a_logo) {
    TePOSPrint_StringBuilder b;
    DemoBegin(b, a_lang);
    FontA_Left(b);
    b.AddText(u"Stampa logo %1, %2:"_s.arg(a_logo.KC1).arg(a_logo.KC2) + u"\\n"_s);
    b.AddTextAlign(a_logo.Align);
    // Cut to one byte each, as in the ESC/POS version, while the printed label shows the numbers
    // uncut.
    b.AddLogo(a_logo.KC1 & 0xFF, a_logo.KC2 & 0xFF);
    b.AddText(u"Testo dopo il logo.\\n"_s);
    NotFiscal(b);
    return DemoEnd(b);
}

QString TePOS_Print_DocumentsDemoFactory::BuildTextPrintDocument_Demo_GraphicsGS(const TPrinterPhys*, const QString& a_lang) {
    const QImage bitmap = TESCPOS_ImageResources::Load(u"img_round_close_black_48dp"_s);
    // The conversion fills the sizes and the data together, and AddImage must receive them as one
    // set.
    int32_t widthBytes = 0;
    int32_t rows = 0;
    QByteArray raster;
    (void)TESCPOS_Graphics_GS_8_L::Bitmap_to_BytesInRasterFormat(&bitmap, widthBytes, rows, raster);
    TePOSPrint_StringBuilder b;
    DemoBegin(b, a_lang);
    FontA_Left(b);
    b.AddText(u"Stampa immagine %1, %2:"_s.arg(bitmap.width()).arg(bitmap.height()) + u"\\n"_s);
    b.AddImage(widthBytes, rows, raster);
    b.AddText(u"Testo dopo il logo.\\n"_s);
    NotFiscal(b);
    return DemoEnd(b);
}

// A minimal document with an alignment and a cut, and no text.
QString TePOS_Print_DocumentsDemoFactory::BuildGraphicPrintDocument() {
    TePOSPrint_StringBuilder b;
    b.AddTextAlign(u"center"_s);
    b.AddCut(u"feed"_s);
    return b.ToXmlString(false);
}

QString TePOS_Print_DocumentsDemoFactory::BuildPageModeTextPrintDocument() {
    TePOSPrint_StringBuilder b;
    // Area, position, text style and text have to stand between the page's begin and end; the cut
    // follows once the page is closed.
    b.AddPageBegin();
    b.AddPageArea(100, 50, 200, 100);
    b.AddPagePosition(0, 42);
    b.AddTextLang(u"en"_s);
    b.AddTextSmooth(true);
    b.AddTextFont(u"font_a"_s);
    b.AddTextSize(4, 4);
    b.AddTextStyle(false, false, true, QString());
    b.AddText(u"Hello,\\tWorld!\\n"_s);
    b.AddPageEnd();
    b.AddCut(u"feed"_s);
    return b.ToXmlString(false);
}

// ---- sending

namespace {
// False, with the reason, when the configuration gives no network address to send to.
bool DemoHasNetworkAddress(const QString& a_address, QString& a_errorText) {
    if (!a_address.isEmpty()) return true;
    a_errorText = u"La configurazione della stampante POS non contiene l'indirizzo di rete della stampante."_s;
    return false;
}
}  // namespace

// Both outputs are emptied first, so bytes of an earlier demo cannot be sent by mistake. False
// means an unknown demo id. A generator that rejects its argument, such as EmitSound without a
// buzzer configuration, raises instead, and the exception passes through to the caller.
bool TPOSPrinter_PrintDemos_ESCPOS::CreateDemoDocument(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params, QByteArray& a_bytes,
                                                       QString& a_errorText) {
    a_bytes.clear();
    a_errorText.clear();
    const TPrinterPhys* p = &a_cfg.PrinterPhys();
    // Passed on as stored; the demos that use BuildDemoBytes replace a negative number there.
    const int32_t cp = a_params.CodePage_asESCPOSn;
    switch (a_params.DemoId) {
        case TPOSPrinter_PrintDemoId::pppdid_CharactersPerLine: a_bytes = TPOSPrinter_DemoGenerator_ESCPOS::CharactersPerLine(p, cp); return true;
        case TPOSPrinter_PrintDemoId::pppdid_CodePage: a_bytes = TPOSPrinter_DemoGenerator_ESCPOS::CodePage(p, cp, a_params.ICS); return true;
        case TPOSPrinter_PrintDemoId::pppdid_PulseDrawer: a_bytes = TPOSPrinter_DemoGenerator_ESCPOS::CacheDrawer(p, cp, &a_cfg.CacheDrawer()); return true;
        case TPOSPrinter_PrintDemoId::pppdid_Sound: a_bytes = TPOSPrinter_DemoGenerator_ESCPOS::EmitSound(p, cp, a_cfg.BuzzerSound()); return true;
        case TPOSPrinter_PrintDemoId::pppdid_NVLogo: a_bytes = TPOSPrinter_DemoGenerator_ESCPOS::NVLogo(p, cp, &a_params.NVLogoDefinition()); return true;
        case TPOSPrinter_PrintDemoId::pppdid_GraphicsGS: a_bytes = TPOSPrinter_DemoGenerator_ESCPOS::GraphicsGS(p, cp); return true;
    }
    a_errorText = u"Demo non implementato per ESC/POS."_s;
    return false;
}

bool TPOSPrinter_PrintDemos_ESCPOS::Print_Connection_Raw9100(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params,
                                                             QString& a_errorText) {
    a_errorText.clear();
    const auto& c = a_cfg.ConnectionParams_Raw9100();
    // Checked before the document is built, so a missing address is reported without any work or
    // connection.
    if (!DemoHasNetworkAddress(c.Address, a_errorText)) return false;
    QByteArray bytes;
    if (!CreateDemoDocument(a_cfg, a_params, bytes, a_errorText)) return false;
    // Receives what the printer answers; the demo does not evaluate it.
    QByteArray back;
    return TPOSPrinter_DirectPrint9100_TCPClient_Indy::Print(c.Address, c.Port, c.UseSSL, bytes, back, a_errorText);
}

bool TPOSPrinter_PrintDemos_ESCPOS::Print_Connection_VirtualPort(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params,
                                                                 QString& a_errorText) {
    a_errorText.clear();
    // The virtual port takes its name from the serial connection's parameters.
    const QString port = a_cfg.ConnectionParams_Serial().PortName;
    if (port.isEmpty()) {
        a_errorText = u"La configurazione della stampante POS non contiene il nome della porta virtuale."_s;
        return false;
    }
    QByteArray bytes;
    if (!CreateDemoDocument(a_cfg, a_params, bytes, a_errorText)) return false;
    TVirtualPortSendReceiveHelper helper;
    return helper.Send(port, bytes, a_errorText);
}

// Leaves a_errorText untouched on success, so the caller has to clear it first. The drawer and the
// pulse time are fixed here, and the sound pattern comes from the demo's parameters, whereas the
// ESC/POS path reads drawer and buzzer from the printer's configuration.
bool TPOSPrinter_PrintDemos_ePOSPrint::BuildDocument(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params, QString& a_document,
                                                     QString& a_errorText) {
    const TPrinterPhys* p = &a_cfg.PrinterPhys();
    const QString lang = a_params.ePOSLanguage;
    using F = TePOS_Print_DocumentsDemoFactory;
    switch (a_params.DemoId) {
        case TPOSPrinter_PrintDemoId::pppdid_CharactersPerLine: a_document = F::BuildTextPrintDocument_Demo_CharactersPerLine(p, lang); return true;
        case TPOSPrinter_PrintDemoId::pppdid_CodePage: a_document = F::BuildTextPrintDocument_Demo_CodePage(p, lang, a_params.CodePage_asESCPOSn); return true;
        case TPOSPrinter_PrintDemoId::pppdid_PulseDrawer: a_document = F::BuildTextPrintDocument_Demo_Pulse(p, lang, u"drawer_1"_s, u"pulse_400"_s); return true;
        case TPOSPrinter_PrintDemoId::pppdid_Sound: a_document = F::BuildTextPrintDocument_Demo_Sound(p, lang, a_params.ePOSPrint_Buzzer_Pattern); return true;
        case TPOSPrinter_PrintDemoId::pppdid_NVLogo: a_document = F::BuildTextPrintDocument_Demo_NVLogo(p, lang, a_params.NVLogoDefinition()); return true;
        case TPOSPrinter_PrintDemoId::pppdid_GraphicsGS: a_document = F::BuildTextPrintDocument_Demo_GraphicsGS(p, lang); return true;
    }
    a_errorText = u"Demo non implementato per ePOS-Print."_s;
    return false;
}

bool TPOSPrinter_PrintDemos_ePOSPrint::Print_ConnectionIPAddress(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params,
                                                                 QString& a_errorText) {
    a_errorText.clear();
    const auto& e = a_cfg.ConnectionParams_Ethernet();
    if (!DemoHasNetworkAddress(e.Address, a_errorText)) return false;
    QString doc;
    if (!BuildDocument(a_cfg, a_params, doc, a_errorText)) return false;
    // The job id and the retry hint are required by the call but dropped: a demo is sent once, and
    // the user can start it again.
    QString jobId;
    bool canRetry = false;
    // The printer's SSL setting is obeyed: HTTPS with certificate checks when it is on.
    return TePOS::PrintXML(a_cfg.FFriendlyName, u"Stampa demo: "_s + TPOSPrinter_PrintDemoId_Helper::ToDisplayText(a_params.DemoId), e.Address, e.UseSSL,
                           e.DeviceId, doc, jobId, a_errorText, canRetry);
}

// The entry point for a demo. Its checks run from general to specific, and the first one that
// fails sets the message, so the user sees one cause at a time.
bool TPOSPrinter_PrintDemos::PrintDemo(const TPOSPrintersCfg_Item* a_cfg, const TPOSPrinter_PrintDemo_Params* a_params, QString& a_errorText) {
    a_errorText.clear();
    if (!a_cfg) {
        a_errorText = u"La configurazione della stampante POS è assente."_s;
        return false;
    }
    // Zero and negative ids count as no printer model chosen.
    if (a_cfg->FKnownPrinterId <= 0) {
        a_errorText = u"La configurazione della stampante POS non indica il modello di stampante."_s;
        return false;
    }
    TPOSPrinter_PrintDemo_Params defaults;
    // Binds to one of two existing objects without copying, so defaults must be declared before it
    // and live until the print call returns.
    const TPOSPrinter_PrintDemo_Params& params = a_params ? *a_params : defaults;
    switch (a_cfg->FDriverType) {
        case TESCPOSPrinter_DriverType::epdt_NotSpecified:
            a_errorText = u"La configurazione della stampante POS non indica il tipo di connessione da usare."_s;
            return false;
        case TESCPOSPrinter_DriverType::epdt_ePOS_Print: return TPOSPrinter_PrintDemos_ePOSPrint::Print_ConnectionIPAddress(*a_cfg, params, a_errorText);
        case TESCPOSPrinter_DriverType::epdt_Port9100: return TPOSPrinter_PrintDemos_ESCPOS::Print_Connection_Raw9100(*a_cfg, params, a_errorText);
        case TESCPOSPrinter_DriverType::epdt_OPOS:
            a_errorText = u"La modalità di stampa OPOS è disponibile solo per il sistema operativo Windows."_s;
            return false;
        case TESCPOSPrinter_DriverType::epdt_VirtualPort: return TPOSPrinter_PrintDemos_ESCPOS::Print_Connection_VirtualPort(*a_cfg, params, a_errorText);
    }
    // Reached by a driver type outside the enumeration, since the listed ones return inside the
    // switch.
    a_errorText = u"Modalità di stampa non implementata."_s;
    return false;
}
