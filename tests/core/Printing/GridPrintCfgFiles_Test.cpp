// The two configuration files of the grid printouts: the furnishings grid's print settings and
// the per-beach row and column titles. How each reads every kind of file, what a save writes,
// and that a file that does not read is kept before anything replaces it.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Cfg_JSON_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace GridPrintCfgFiles_Test_detail {

// The tests put raw bytes at the path the configuration code itself reports, call a load or a
// save, then look at the bytes left on disk.
class GridPrintCfgFiles : public ::testing::Test {
protected:
    // The clock is static state. Resetting it here also covers a test that an assertion ends
    // early.
    void TearDown() override { TClock::SetFixedNow(0); }
    // A failed assertion here returns from this helper only, and the test itself goes on.
    static void Write(const QString& a_path, const QByteArray& a_bytes) {
        QFile f(a_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(a_bytes);
    }
    // Gives empty bytes both for a missing file and for an empty one, so checks that must tell
    // them apart ask for the file's existence too.
    static QByteArray Read(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TTempDocumentsFolder FDocs;
};

// What one load of the furnishings grid settings gives, and what it leaves on disk.
TEST_F(GridPrintCfgFiles, FurnishingsGridLoadRules) {
    // A missing or unreadable file gives the first-file configuration and is replaced by it. A
    // readable one is used as it stands, with missing members read as zero or false. One member of
    // the wrong type, such as text for rows, makes the whole file unreadable.
    struct TCase {
        const char* Name;
        bool Exists;
        QByteArray Content;
        bool FixedPages;     // of the loaded configuration
        float CellWidth;
        bool HeaderVisible;
        bool Rewritten;      // the first-file configuration was written
        bool Bak;            // the old file kept beside it
    } cases[] = {
        {"no file", false, {}, true, 2.0f, true, true, false},
        // No writer leaves it empty: read as the cleared configuration, kept and told, never replaced.
        {"{}", true, "{}", false, 0.0f, false, false, true},
        {"empty file", true, "", false, 0.0f, false, false, true},
        {"garbage", true, "not json {", true, 2.0f, true, true, true},
        {"an array", true, "[1,2]", true, 2.0f, true, true, true},
        {"print_page_header", true, "{\"print_page_header\":true,\"pageHeader\":{}}", false, 0.0f, true, false, false},
        {"visible 2 is false", true, "{\"pageHeader\":{\"visible\":2}}", false, 0.0f, false, false, false},
        {"visible true", true, "{\"pageHeader\":{\"visible\":true},\"pageContent\":{\"cell_width_cm\":3}}", false, 3.0f, true, false, false},
        {"rows not a number", true, "{\"fixedPages\":{\"rows\":\"x\"}}", true, 2.0f, true, true, true},
    };
    const QString path = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FilePathAndName();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The backup goes too, since one left by an earlier case would pass for this case's own.
        QFile::remove(path);
        QFile::remove(path + u".bak"_s);
        if (c.Exists) Write(path, c.Content);
        // This one call reads and may also write, so the file is examined only after it.
        const TGrigliaArredi_Stampa_Cfg cfg = TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default();
        EXPECT_EQ(cfg.FUseFixedPages, c.FixedPages);
        EXPECT_FLOAT_EQ(cfg.FCellWidth_Cm, c.CellWidth);
        EXPECT_EQ(cfg.FHeaderVisible, c.HeaderVisible);
        const QByteArray now = Read(path);
        // Any difference from the bytes put there counts as a rewrite. For {} and the empty file
        // the bytes must be unchanged even though a backup is made.
        EXPECT_EQ(now != c.Content || !c.Exists, c.Rewritten) << now.constData();
        EXPECT_EQ(QFileInfo::exists(path + u".bak"_s), c.Bak);
        // The backup must equal the old file byte for byte, so that nothing of an unreadable file
        // is lost.
        if (c.Bak) EXPECT_EQ(Read(path + u".bak"_s), c.Content);
        // Whenever the file is replaced, the caller must get the same configuration that was
        // written, not a cleared one.
        if (c.Rewritten) {
            // The first file: one row of four sheets, landscape, 2.5/2.5/2/2, 2 x 2 cm cells 0.1 apart.
            EXPECT_EQ(cfg.FFixedPages_Rows, 1);
            EXPECT_EQ(cfg.FFixedPages_Columns, 4);
            EXPECT_EQ(cfg.FOrientation, TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape);
            EXPECT_FLOAT_EQ(cfg.FMargin.MarginLeft_cm, 2.5f);
            EXPECT_FLOAT_EQ(cfg.FMargin.MarginBottom_cm, 2.0f);
            EXPECT_FLOAT_EQ(cfg.FCell_HDistance_Cm, 0.1f);
            EXPECT_EQ(cfg.FCellContent_FontSize, Currency::FromInt64(10));
            EXPECT_TRUE(cfg.FShowPrintDialog);
            EXPECT_GT(cfg.FLastWriteDTUTC, 0);
        }
    }
}

TEST_F(GridPrintCfgFiles, FurnishingsGridWrittenMemberByMember) {
    TGrigliaArredi_Stampa_Cfg c;  // every flag false
    // Too large for a signed 32-bit number. The writer gives it as the decimal text 4278190080,
    // and the reader must bring back the same unsigned value.
    c.FHeaderFontColor = 0xFF000000u;
    c.FCellContent_FontSize = Currency::FromDouble(10.5);
    // A float cannot hold 0.1 exactly. Widened to a double it is written as 0.10000000149011612,
    // which is what the expected text contains.
    c.FCell_HDistance_Cm = 0.1f;
    c.FCellWidth_Cm = 2;
    const QString text = TGrigliaArredi_Stampa_Cfg_JSONWriter::Obj_to_String(&c);
    // The members and their order are fixed to the character. Flags that are false are left out
    // altogether, while zero numbers and empty strings are still written.
    EXPECT_EQ(text,
              u"{\"lastWriteDateTime\":\"\",\"printer\":{\"deviceName\":\"\"},\"pageLayout\":{\"printer_orientation\":2,"
              "\"margins\":{\"margin_left_cm\":0.0,\"margin_right_cm\":0.0,\"margin_top_cm\":0.0,\"margin_bottom_cm\":0.0}},"
              "\"pageHeader\":{\"margin_top_cm\":0.0,\"margin_left_cm\":0.0,\"font_size\":0.0,\"font_color\":\"4278190080\"},"
              "\"fixedPages\":{\"rows\":0,\"columns\":0},\"pageContent\":{\"cell_width_cm\":2.0,\"cell_height_cm\":0.0,"
              "\"cell_space_h_cm\":0.10000000149011612,\"cell_space_v_cm\":0.0},\"cellContent_FontSize\":10.5}"_s);
    const auto back = TGrigliaArredi_Stampa_Cfg_JSONReader::String_to_Obj(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FHeaderFontColor, 0xFF000000u);
    EXPECT_EQ(back->FCellContent_FontSize, Currency::FromDouble(10.5));
    // Reading a flag that is absent must give false, otherwise leaving it out on writing would
    // change the configuration.
    EXPECT_FALSE(back->FShowPrintDialog || back->FHeaderVisible || back->FHeaderMarginCustom || back->FUseFixedPages ||
                 back->FDrawCellBackground || back->FDrawColors);

    // Every flag on, and an amount of six decimals kept to four.
    c.FShowPrintDialog = c.FHeaderVisible = c.FHeaderMarginCustom = c.FUseFixedPages = c.FDrawCellBackground = c.FDrawColors = true;
    c.FFixedPages_Rows = c.FFixedPages_Columns = 1;  // the screen's fixed sheets count from 1
    c.FPrinterDeviceName = u"Ufficio è"_s;
    const QString on = TGrigliaArredi_Stampa_Cfg_JSONWriter::Obj_to_String(&c);
    // Flags that are on are written as the number 1, not as true. Case is ignored because the hex
    // digits of an escaped letter may be written either way.
    for (const char* m : {"\"alwaysShowPrintDialog\":1", "\"visible\":1", "\"margin_custom\":1", "\"useFixedPages\":1",
                          "\"draw_cell_background\":1", "\"draw_cell_colors\":1", "\"deviceName\":\"Ufficio \\u00e8\""})
        EXPECT_TRUE(on.contains(QString::fromUtf8(m), Qt::CaseInsensitive)) << m << " in " << on.toStdString();
    const auto all = TGrigliaArredi_Stampa_Cfg_JSONReader::String_to_Obj(on);
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->FShowPrintDialog && all->FHeaderVisible && all->FHeaderMarginCustom && all->FUseFixedPages &&
                all->FDrawCellBackground && all->FDrawColors);
    EXPECT_EQ(all->FPrinterDeviceName, u"Ufficio è"_s);
    // Text with a single member reads as well. The amount is rounded, not cut: 10.123456 becomes
    // 10.1235, where cutting would give 10.1234.
    const auto fine = TGrigliaArredi_Stampa_Cfg_JSONReader::String_to_Obj(u"{\"cellContent_FontSize\":10.123456}"_s);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->FCellContent_FontSize, Currency::FromDouble(10.1235));
}

TEST_F(GridPrintCfgFiles, FurnishingsGridSaveStampsTheTimeAndNullDeletes) {
    // With the clock fixed, the time stamped by the save can be compared exactly with a later
    // reading of it.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2026, 7, 10, 9, 30, 0, 0));
    TGrigliaArredi_Stampa_Cfg c = TGrigliaArredi_Stampa_Cfg_Factory::CreateDefault();
    // The save puts the time into c itself as well as into the file, which is why c is not const.
    ASSERT_TRUE(TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(c));
    EXPECT_EQ(c.FLastWriteDTUTC, TClock::NowUTC());
    bool exists = false;
    const auto back = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::LoadFromFile(exists);
    ASSERT_TRUE(exists && back);
    // The stamp has been through text, so a small difference is allowed. With times counted in
    // days, 1e-8 is a little under a millisecond.
    EXPECT_NEAR(back->FLastWriteDTUTC, c.FLastWriteDTUTC, 1e-8);
    // This flag tells the two configurations apart: it is off in CreateDefault and on in the one
    // written when no file exists.
    EXPECT_FALSE(back->FUseFixedPages);
    // A saved configuration is never replaced by the load.
    EXPECT_FALSE(TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().FUseFixedPages);
    // Saving null removes the file and reports success.
    ASSERT_TRUE(TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveToFile(nullptr));
    EXPECT_FALSE(TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FileExists());
    // With the file gone, the load is back to the case of no file and gives the first-file
    // configuration again.
    EXPECT_TRUE(TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().FUseFixedPages);
}

// The titles of the daily grid, per beach.
TEST_F(GridPrintCfgFiles, TitlesLoadRules) {
    // Unlike the grid settings, the backup is looked for here after a save. One column number
    // given as text empties the whole list, not just that column.
    struct TCase {
        const char* Name;
        bool Exists;
        QByteArray Content;
        int Beaches;  // in the loaded list
        bool Bak;     // after the title screen saves its list
    } cases[] = {
        {"no file", false, {}, 0, false},
        {"{}", true, "{}", 0, true},
        {"empty file", true, "", 0, true},
        {"garbage", true, "<<", 0, true},
        {"idx not a number", true, "{\"printGridCfg\":[{\"beachId\":\"{A}\",\"columns\":[{\"idx\":\"due\",\"dt\":\"X\"}]}]}", 0, true},
        {"members missing read 0", true, "{\"printGridCfg\":[{},7,{\"beachId\":\"{B}\",\"rows\":[{}]}]}", 2, false},
    };
    const QString path = TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(path);
        QFile::remove(path + u".bak"_s);
        if (c.Exists) Write(path, c.Content);
        // Whatever the file holds, the load gives a list, never null. If the file cannot be read
        // the list is empty.
        auto list = TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Count(), c.Beaches);
        // Only the last case gives two beaches: the 7 between the two objects is skipped.
        if (c.Beaches == 2) {
            EXPECT_EQ(list->ToArray()[0]->FSpiaggiaId, QString());
            EXPECT_EQ(list->ToArray()[0]->FCellContent_FontSize, Currency());
            ASSERT_EQ(list->ToArray()[1]->FRighe.GetCount(), 1);
            // An empty object among the rows is kept as an entry, with number 0 and no title.
            EXPECT_EQ(list->ToArray()[1]->FRighe.ToArray()[0].FIndiceBase1, 0);
            EXPECT_EQ(list->ToArray()[1]->FRighe.ToArray()[0].FDisplayText, QString());
        }
        // Saves the list just as it was loaded. After an unreadable file that list is empty, so
        // the backup is then the only place where the old content remains.
        ASSERT_TRUE(TSpiaggia_StampaGriglia_Cfg_Factory::Save(list.get()));
        EXPECT_EQ(QFileInfo::exists(path + u".bak"_s), c.Bak);
        if (c.Bak) EXPECT_EQ(Read(path + u".bak"_s), c.Content);
    }
}

TEST_F(GridPrintCfgFiles, TitlesRoundTripAndFallBackToTheNumber) {
    TSpiaggia_StampaGriglia_Cfg_List list;
    auto c = std::make_unique<TSpiaggia_StampaGriglia_Cfg>();
    c->FSpiaggiaId = u"{A}"_s;
    c->FColonne.SetItem(2, u"Più \"mare\""_s);
    // An empty title is stored as an entry of its own and written as such, though it is not shown
    // as a title later.
    c->FColonne.SetItem(3, QString());
    c->FColonne.SetItem(2, u"Fronte mare"_s);  // the same number is replaced, not added
    c->FRighe.SetItem(1, u"Prima"_s);
    c->FCellContent_FontSize = Currency::FromDouble(12.5);
    // The list takes the configuration over, and c is null from here on.
    list.Add(std::move(c));
    const QString text = TSpiaggia_StampaGriglia_DisplayText_JsonWriter::Obj_to_String(&list);
    // Column 2 keeps its place before column 3 although its title was set again later. Rows come
    // before columns, whatever the order in which they were filled.
    EXPECT_EQ(text, u"{\"printGridCfg\":[{\"beachId\":\"{A}\",\"rows\":[{\"idx\":1,\"dt\":\"Prima\"}],"
                    "\"columns\":[{\"idx\":2,\"dt\":\"Fronte mare\"},{\"idx\":3,\"dt\":\"\"}],\"cellContent_FontSize\":12.5}]}"_s);
    const auto back = TSpiaggia_StampaGriglia_DisplayText_JsonReader::String_to_Obj(text);
    ASSERT_TRUE(back);
    // Points into the list just read, so it is valid only as long as back is.
    const TSpiaggia_StampaGriglia_Cfg* a = back->Find_SpiaggiaId(u"{A}"_s);
    ASSERT_TRUE(a);
    // The id is matched with regard to case, so {a} does not find {A}.
    EXPECT_EQ(back->Find_SpiaggiaId(u"{a}"_s), nullptr);
    // The second argument is the text used when there is no title, with %d standing for the
    // number. Column 2 has a title, column 3 an empty one and column 9 none, so the last two read
    // #3 and #9.
    EXPECT_EQ(a->FColonne.GetDisplayText(2, u"#%d"_s), u"Fronte mare"_s);
    EXPECT_EQ(a->FColonne.GetDisplayText(3, u"#%d"_s), u"#3"_s);
    EXPECT_EQ(a->FColonne.GetDisplayText(9, u"#%d"_s), u"#9"_s);
    EXPECT_EQ(a->FCellContent_FontSize, Currency::FromDouble(12.5));
    // No list: nothing written, and that is no failure.
    EXPECT_TRUE(TSpiaggia_StampaGriglia_Cfg_Factory::Save(nullptr));
    // The conversions to and from text above touch no file, so a file found here could only come
    // from the save of null.
    EXPECT_FALSE(TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FileExists());
}

}  // namespace GridPrintCfgFiles_Test_detail
