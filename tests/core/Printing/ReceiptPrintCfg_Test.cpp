/*
 * Tests how the receipt print configuration is read from its JSON file, replaced or backed up when
 * the content is damaged, and written back. The tests share a fixture that reads and writes the
 * raw bytes of the file, so expectations cover both the loaded object and what stays on disk. Most
 * go through the factory or the local file helper; the flag test feeds text straight to the JSON
 * reader, and another exercises the enum helpers and layout rules in memory. Clock and dialog
 * service are process-wide state: the first is reset by the fixture, the second is installed and
 * taken out by the one test that needs it.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "../Foundation/PathsTestFolder.h"
#include "DialogoScriptato.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace ReceiptPrintCfg_Test_detail {

class ReceiptPrintCfg : public ::testing::Test {
protected:
    // Runs after every test, so the instant fixed by the writing test does not carry over into the
    // next one.
    void TearDown() override { TClock::SetFixedNow(0); }
    static QString Path() { return TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName(); }
    // The function must return void because ASSERT_TRUE leaves by a plain return. That return ends
    // only this helper, not the test that called it.
    static void Write(const QByteArray& a_bytes) {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(a_bytes);
    }
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // look the same here; tests that must tell them apart use QFile::exists.
    static QByteArray Read(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TTempDocumentsFolder FDocs;
};

// Builds the smallest layout object: Layout(2) gives {"mode":2,"device_name":""}. The extra text
// is spliced in just before the closing brace, so it has to begin with its own comma.
QByteArray Layout(int a_mode, const char* a_extra = "") {
    return QByteArray("{\"mode\":") + QByteArray::number(a_mode) + ",\"device_name\":\"\"" + a_extra + "}";
}

// Each case puts one file content on disk, asks first whether printing is possible and then loads.
// The disk is inspected after both calls, so the expected rewrite and backup are their combined
// effect.
TEST_F(ReceiptPrintCfg, LoadRules) {
    struct TCase {
        const char* Name;
        bool Exists;
        QByteArray Content;
        TStampaRicevutaComeEnum Mode;  // of the loaded configuration
        int Layouts;
        bool Rewritten;  // replaced by the defaults
        // Whether a ".bak" file must exist afterwards; when it must, it has to hold the original
        // bytes.
        bool Bak;
        bool CanPrint;
    } cases[] = {
        {"no file", false, {}, TStampaRicevutaComeEnum::src_UnaCopia_A4portrait, 1, true, false, true},
        // No writer leaves it empty: "do not print" as the empty text reads, kept and told, never replaced.
        {"{}", true, "{}", TStampaRicevutaComeEnum::src_NonStampare, 0, false, true, false},
        {"empty file", true, "", TStampaRicevutaComeEnum::src_NonStampare, 0, false, true, false},
        {"garbage", true, "not json {", TStampaRicevutaComeEnum::src_UnaCopia_A4portrait, 1, true, true, true},
        {"two layouts of one mode", true, "{\"printReceiptCfg\":{\"printAs\":2,\"layouts\":[" + Layout(2) + "," + Layout(2) + "]}}",
         TStampaRicevutaComeEnum::src_UnaCopia_A4portrait, 1, true, true, true},
        {"mode 0 layout kept", true, "{\"printReceiptCfg\":{\"printAs\":2,\"layouts\":[" + Layout(0) + ",7]}}",
         TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape, 1, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both files go before each case, otherwise a backup left by the previous one would be
        // taken for this one's.
        QFile::remove(Path());
        QFile::remove(Path() + u".bak"_s);
        if (c.Exists) Write(c.Content);
        EXPECT_EQ(TStampaRicevuta_Cfg_Factory::AggiungiPO_PuoiStampare(), c.CanPrint);
        const auto cfg = TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default();
        ASSERT_TRUE(cfg);
        EXPECT_EQ(cfg->GetPrintAs(), c.Mode);
        EXPECT_EQ(cfg->GetLayouts().size(), c.Layouts);
        // Compares bytes to detect replacement. With no file the content is empty, so the defaults
        // written by the load differ from it and count as rewritten.
        EXPECT_EQ(Read(Path()) != c.Content, c.Rewritten);
        EXPECT_EQ(QFile::exists(Path() + u".bak"_s), c.Bak);
        if (c.Bak) EXPECT_EQ(Read(Path() + u".bak"_s), c.Content);
    }
    // The file written on the first load: mode 1 and its preset.
    QFile::remove(Path());
    const auto cfg = TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default();
    const TCfgPrint_PageLayout* l = cfg->FindLayout(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->FPrinterOrientation, TCfgPrint_PrinterOrientationEnum::cp_po_Portrait);
    EXPECT_EQ(l->FMarginA.MarginLeft_cm, 1.5f);
    EXPECT_EQ(l->FMarginA.MarginBottom_cm, 2.5f);
    EXPECT_EQ(l->FImageBand.BandHeight_cm, 5.0f);
    EXPECT_EQ(l->FIntestazioneDelDocumento, u"Ricevuta"_s);
    EXPECT_TRUE(l->FShowPrintDialog);
}

// Only the number 1 and the literal true switch a flag on. Another number such as 2, or the string
// "1", reads as false rather than as an error.
TEST_F(ReceiptPrintCfg, FlagsReadAsTrueOnlyForOneAndTrue) {
    struct TCase {
        const char* Value;
        bool Expected;
    } cases[] = {{"1", true}, {"true", true}, {"2", false}, {"\"1\"", false}, {"0", false}, {"false", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        // The reader gets the inner object, with "layouts" at the top level and no
        // "printReceiptCfg" wrapper around it as in the file. The temporary behind constData()
        // lives until the end of the full expression, long enough for Layout to copy it.
        const QString text = QString::fromLatin1("{\"layouts\":[" + Layout(1, (QByteArray(",\"alwaysShowPrintDialog\":") + c.Value).constData()) + "]}");
        const auto cfg = TStampaRicevuta_Cfg_JSONReader::String_to_Obj(text);
        ASSERT_TRUE(cfg);
        EXPECT_EQ(cfg->GetLayouts().value(0)->FShowPrintDialog, c.Expected);
    }
}

TEST_F(ReceiptPrintCfg, WrittenMemberByMemberWithTheStampOfTheClock) {
    // The encoded 10:30 is expected in the file as 08:30Z: the stamp is converted to UTC, two
    // hours behind on this date.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2026, 7, 1, 10, 30, 0, 0));
    TStampaRicevutaCome_Cfg cfg;
    cfg.SetPrintAs(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape);
    auto l = TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape);
    l->FDeviceName = u"Uff\u00e8cio"_s;
    l->FImageBand.ImagePathAndFileName = u"/x/logo.png"_s;
    cfg.AddLayout(std::move(l));
    ASSERT_TRUE(TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(&cfg));
    // The comparison is byte for byte, so member order, absence of spaces, flags written as 1 and
    // short numbers such as 14.85 are all part of the format being held.
    EXPECT_EQ(Read(Path()),
              QByteArray("{\"printReceiptCfg\":{\"lastWriteDateTime\":\"2026-07-01T08:30:00.000Z\",\"printAs\":2,\"layouts\":[{"
                         "\"mode\":2,\"device_name\":\"Uff\\u00E8cio\",\"printer_orientation\":0,\"alwaysShowPrintDialog\":1,"
                         "\"header_font_size\":0,\"content_font_size\":0,"
                         "\"copy_a_margins\":{\"margin_left_cm\":1,\"margin_right_cm\":1,\"margin_top_cm\":2.5,\"margin_bottom_cm\":2.5},"
                         "\"copy_b_offset_x_cm\":14.85,"
                         "\"copy_b_margins\":{\"margin_left_cm\":1,\"margin_right_cm\":1,\"margin_top_cm\":2.5,\"margin_bottom_cm\":2.5},"
                         "\"header\":{\"image_name\":\"/x/logo.png\",\"band_height_cm\":3.5,\"margin_left_cm\":0,\"margin_right_cm\":0,"
                         "\"margin_top_cm\":0,\"margin_bottom_cm\":0},"
                         "\"documentName\":\"Ricevuta\",\"documentName_payments\":\"Ricevuta\"}]}}"));
    // Read back: the same configuration.
    bool exists = false;
    const auto back = TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(exists);
    ASSERT_TRUE(back);
    const TCfgPrint_PageLayout* b = back->FindLayout(TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->FDeviceName, u"Uff\u00e8cio"_s);
    // 14.85 has no exact binary form; equality holds because the written digits read back to the
    // same float.
    EXPECT_EQ(b->FOffsetX_cm, 14.85f);
    EXPECT_TRUE(b->FShowPrintDialog);
    EXPECT_FALSE(b->FUseColors);
    // A missing configuration deletes the file.
    EXPECT_TRUE(TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(nullptr));
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(ReceiptPrintCfg, ModesLayoutsAndTexts) {
    using M = TStampaRicevutaComeEnum;
    EXPECT_EQ(TStampaRicevutaComeEnum_Helper::GetNumberOfCopiesPerPage(M::src_NonStampare), 0);
    EXPECT_EQ(TStampaRicevutaComeEnum_Helper::GetNumberOfCopiesPerPage(M::src_DueCopie_A6portrait_In_A5landscape), 2);
    // The paper size is that of the whole sheet, A5, not of the two A6 copies on it.
    EXPECT_EQ(TStampaRicevutaComeEnum_Helper::PrintAs_to_PaperSizeEnum(M::src_DueCopie_A6portrait_In_A5landscape),
              TPrinterPageSize::pps_A5);
    try {
        (void)TStampaRicevutaComeEnum_Helper::PrintAs_to_PaperSizeEnum(M(4));
        // Reached only if the call returns without throwing; it records a failure, since the catch
        // block alone would let that pass unnoticed.
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "[PrintReceiptAs_to_PaperSizeEnum] Not implemented. PrintReceiptAs: 4.");
    }
    // An orientation converted from 1 or 9 is shown as its bare number, without an exception,
    // unlike the paper size above.
    EXPECT_EQ(TCfgPrint_PrinterOrientationEnum_Helper::ToDisplayText(TCfgPrint_PrinterOrientationEnum(1)), u"1"_s);
    EXPECT_EQ(TCfgPrint_PrinterOrientationEnum_Helper::ToDisplayText(TCfgPrint_PrinterOrientationEnum(9)), u"9"_s);
    TStampaRicevutaCome_Cfg cfg;
    cfg.AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(M::src_UnaCopia_A4portrait));
    try {
        // A mode can appear once per configuration; the second layout of mode 1 is refused with an
        // exception naming that number.
        cfg.AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(M::src_UnaCopia_A4portrait));
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "[PrintReceiptCfg] Layout 1 already exists.");
    }
    TCfgPrint_PageLayout* l = cfg.FindLayout(M::src_UnaCopia_A4portrait);
    // Clearing empties the texts but keeps the mode, which is the key FindLayout searches by.
    l->Clear();
    EXPECT_EQ(l->FQuale, M::src_UnaCopia_A4portrait);
    EXPECT_TRUE(l->FIntestazioneDelDocumento.isEmpty());
    // This default differs from the one a load falls back to: here the mode is two A6 copies on
    // A5, while LoadRules expects one A4 copy when the file is missing.
    const auto d3 = TStampaRicevuta_Cfg_Factory::CreateDefault();
    EXPECT_EQ(d3->GetPrintAs(), M::src_DueCopie_A6portrait_In_A5landscape);
    // 10.5 cm is half the 21 cm width of a landscape A5 sheet, just as 14.85 is half the 29.7 cm
    // of a landscape A4.
    EXPECT_EQ(d3->FindLayout(M::src_DueCopie_A6portrait_In_A5landscape)->FOffsetX_cm, 10.5f);
}

// A layout of two copies without its divider (a file edited by hand or cut by another version):
// the divider reads as its mode's preset, the operator is told of the file, the member and the
// copy, the file is kept as ".bak", and a save afterwards writes a file that reads back whole.
TEST_F(ReceiptPrintCfg, ALayoutOfTwoCopiesWithoutItsDividerReadsItsPresetIsToldAndSavesAgain) {
    using M = TStampaRicevutaComeEnum;
    // The test keeps its own shared pointer so that it can read the messages collected while the
    // service uses the dialog.
    auto dialogo = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialogo);
    const struct {
        M Mode;
        float Preset;
    } cases[] = {{M::src_DueCopie_A5portrait_In_A4landscape, 14.85f}, {M::src_DueCopie_A6portrait_In_A5landscape, 10.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Mode));
        const QString bak = Path() + u".bak"_s;
        QFile::remove(bak);
        // Messages from the previous case must go, because exactly one is expected below.
        dialogo->Messaggi.clear();
        const QByteArray content = "{\"printReceiptCfg\":{\"printAs\":" + QByteArray::number(int(c.Mode)) + ",\"layouts\":[" +
                                   Layout(int(c.Mode), ",\"copy_a_margins\":{\"margin_left_cm\":1.5}") + "]}}";
        Write(content);

        const auto cfg = TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default();
        ASSERT_TRUE(cfg);
        EXPECT_EQ(cfg->GetPrintAs(), c.Mode);
        TCfgPrint_PageLayout* l = cfg->FindLayout(c.Mode);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->FOffsetX_cm, c.Preset);
        // The value given in the file survives; the preset fills in the divider without resetting
        // the margin to its default.
        EXPECT_EQ(l->FMarginA.MarginLeft_cm, 1.5f);
        // Fatal on purpose, as the next line indexes the first message.
        ASSERT_EQ(dialogo->Messaggi.size(), 1) << dialogo->Messaggi.join(u'\n').toStdString();
        const QString detto = dialogo->Messaggi[0];
        for (const QString& parte : {Path(), u"manca il valore di \"copy_b_offset_x_cm\""_s, bak})
            EXPECT_TRUE(detto.contains(parte)) << detto.toStdString() << "\nwithout " << parte.toStdString();
        EXPECT_EQ(Read(bak), content);
        // Loading repairs the object in memory only; the file on disk keeps its bytes until the
        // save below.
        EXPECT_EQ(Read(Path()), content);

        // The option screens save what they read: the writer takes it, and the file reads back whole.
        l->FMarginA.MarginRight_cm = 2.0f;
        ASSERT_TRUE(TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(cfg.get()));
        bool exists = false;
        QString danno;
        const auto back = TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(exists, &danno);
        ASSERT_TRUE(back);
        // An empty text means the reader found nothing to report, so the saved file now contains
        // the divider.
        EXPECT_TRUE(danno.isEmpty()) << danno.toStdString();
        ASSERT_TRUE(back->FindLayout(c.Mode));
        EXPECT_EQ(back->FindLayout(c.Mode)->FOffsetX_cm, c.Preset);
        EXPECT_EQ(back->FindLayout(c.Mode)->FMarginA.MarginRight_cm, 2.0f);
        // Neither the save nor the second load touches the backup, which still holds the content
        // from before the repair.
        EXPECT_EQ(Read(bak), content);
    }
    // A layout of one copy has no divider to miss.
    const QByteArray uno = "{\"printReceiptCfg\":{\"printAs\":1,\"layouts\":[" + Layout(1) + "]}}";
    Write(uno);
    bool exists = false;
    QString danno;
    ASSERT_TRUE(TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(exists, &danno));
    EXPECT_TRUE(danno.isEmpty()) << danno.toStdString();
    // The fixture does not undo the installation, so the test does it here.
    TDialogService::Install(nullptr);
}

}  // namespace ReceiptPrintCfg_Test_detail
