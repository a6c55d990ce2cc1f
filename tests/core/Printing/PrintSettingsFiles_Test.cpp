// The four print settings files (the furnishings grid's, the beach picture's, the grid titles'
// and the receipt's) against what a person, a crash or another version may leave in them: every
// number is read within what its screen offers, and a file that does not read whole is told,
// kept as ".bak" and never written over without that copy.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <functional>
#include <limits>
#include <vector>

#include "../Foundation/PathsTestFolder.h"
#include "DialogoScriptato.h"
#include "Printing/GrigliaArredi_Stampa_Cfg_JSON_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"
#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintSettingsFiles_Test_detail {

// GoogleTest builds the fixture anew for each test, so the documents folder and the scripted
// dialog start fresh. What the operator would be told ends up in FDialogo->Messaggi, where the
// tests count and read it.
class PrintSettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
    }
    // Takes the dialog out of the service again, so that a finished test's dialog is not used by
    // the next one.
    void TearDown() override { TDialogService::Install(nullptr); }
    // ASSERT_TRUE needs a function that returns void and leaves only this one: a failed write is
    // recorded, but the calling test goes on.
    static void Scrivi(const QString& a_path, const QByteArray& a_bytes) { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(a_path, a_bytes)); }
    static QByteArray Leggi(const QString& a_path) { return TTempDocumentsFolder::ReadFile(a_path); }
    // Brings a settings file back to "never written", its copy included. A copy left from an
    // earlier case would pass for one made by the case that follows.
    static void Togli(const QString& a_path) {
        QFile::remove(a_path);
        // The copy's place can hold a file or, where a test blocks the copy, a folder. Each of
        // these two calls removes one kind and does nothing about the other.
        QDir(a_path + u".bak"_s).removeRecursively();
        QFile::remove(a_path + u".bak"_s);
    }

    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
};

// The paths are functions and not constants: the tables below store them and ask for the path
// while a test runs, when the fixture's folder exists.
QString Griglia() { return TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FilePathAndName(); }
QString Spiaggia() { return TPrintBeachAsBitmap_Cfg_Repository::GetFilePathAndName(); }
QString Titoli() { return TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName(); }
QString Ricevuta() { return TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName(); }

// The beach picture's file with one printer holding the member.
QByteArray UnaStampante(const char* a_member) {
    // The member's value is left as %1 for arg() to fill: "copies" gives a text with "copies":%1
    // in it. The only printer has the name given as lastPrinterName, so the entry under test
    // belongs to the last printer used.
    return QByteArray(R"({"printbb_cfg":{"lastPrinterName":"P","printers":[{"printerName":"P",")") + a_member + "\":%1}]}}";
}

// What the screens read: each file loaded the way its screen or print loads it.
double GrigliaLetta(float TGrigliaArredi_Stampa_Cfg::*a_campo) { return TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().*a_campo; }
// Loads the receipt's file and reads one value from the layout of a_mode.
double RicevutaLetta(TStampaRicevutaComeEnum a_mode, const std::function<double(const TCfgPrint_PageLayout&)>& a_campo) {
    const auto cfg = TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default();
    const TCfgPrint_PageLayout* l = cfg->FindLayout(a_mode);
    // No limit or default in the table is -999, so a layout lost in reading shows up as a failed
    // comparison and not as a null pointer followed.
    return l ? a_campo(*l) : -999;
}

// One row of the table of limits. The test puts a value in place of %1 in Modello, writes the
// result to File() and compares Letto() with the value itself or, for a refused one, with
// Predefinito.
struct TLimite {
    const char* Membro;
    std::function<QString()> File;
    QByteArray Modello;  // the file's text, %1 for the value
    // The values are texts, so the file gets them exactly as written here, and the message to the
    // operator can be searched for the same characters.
    std::vector<const char*> Ammessi;
    std::vector<const char*> Rifiutati;  // past either limit; 2,000,000,000, its negative and 1e39 are added
    double Predefinito;
    // Loads the file at each call, so it sees what was just written.
    std::function<double()> Letto;
};

// Every number at its limits reads as written; one past them, 2,000,000,000, negative or 1e39
// reads as its default, and the file is told (name, member, value) and kept as ".bak", never
// rewritten by the reading.
TEST_F(PrintSettingsFiles, EveryNumberIsReadWithinWhatItsScreenOffers) {
    using M = TStampaRicevutaComeEnum;
    using G = TGrigliaArredi_Stampa_Cfg;
    // Turns a reader of one field into a function that loads the beach picture's settings and
    // applies it. The reader is captured by value because the function stays in the table after
    // this call has ended.
    auto spiaggia = [](auto a_campo) { return [a_campo] { return double(a_campo(*TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault())); }; };
    // For the font sizes 0 is accepted apart from the range, which starts at 7: 0 and 7 read as
    // written, while 6 and 6.99 are refused. A count of sheets must be whole, so 2.5 rows are
    // refused although they lie between 1 and 3. The texts for rows and columns turn fixed sheets
    // on, since with them off a 0 is left as it is.
    const TLimite limiti[] = {
        {"rows", Griglia, R"({"useFixedPages":1,"fixedPages":{"rows":%1,"columns":4}})", {"1", "3"}, {"0", "4", "-1", "2.5"}, 1,
         [] { return double(TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().FFixedPages_Rows); }},
        {"columns", Griglia, R"({"useFixedPages":1,"fixedPages":{"rows":1,"columns":%1}})", {"1", "4"}, {"5", "-1"}, 4,
         [] { return double(TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().FFixedPages_Columns); }},
        {"cellContent_FontSize", Griglia, R"({"cellContent_FontSize":%1})", {"0", "7", "40"}, {"6.99", "40.01", "-1"}, 10,
         [] { return TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().FCellContent_FontSize.ToDouble(); }},
        {"font_size", Griglia, R"({"pageHeader":{"font_size":%1}})", {"0", "7", "50"}, {"50.5", "-1"}, 0,
         [] { return TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().FHeaderFontSize.ToDouble(); }},
        {"margin_left_cm", Griglia, R"({"pageLayout":{"printer_orientation":2,"margins":{"margin_left_cm":%1}}})", {"0", "29.7"},
         {"29.71", "-0.01"}, 2.5, [] { return double(TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().FMargin.MarginLeft_cm); }},
        {"cell_height_cm", Griglia, R"({"pageLayout":{"printer_orientation":2},"pageContent":{"cell_height_cm":%1}})", {"0", "21"},
         {"21.01", "-1"}, 2, [] { return GrigliaLetta(&G::FCellHeight_Cm); }},
        {"printer_orientation", Griglia, R"({"pageLayout":{"printer_orientation":%1}})", {"0", "2"}, {"3", "-1"}, 2,
         [] { return double(TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default().FOrientation); }},

        {"copies", Spiaggia, UnaStampante("copies"), {"0", "99"}, {"100", "-1"}, 1, spiaggia([](const TPrintBitmap_Settings& s) { return s.Copies; })},
        {"pagesH", Spiaggia, UnaStampante("pagesH"), {"0", "2"}, {"3", "-1"}, 1, spiaggia([](const TPrintBitmap_Settings& s) { return s.PagesH; })},
        {"marginTop", Spiaggia, UnaStampante("marginTop"), {"0", "10"}, {"10.0001", "-1"}, 0,
         spiaggia([](const TPrintBitmap_Settings& s) { return s.MarginTop.ToDouble(); })},
        {"backgroundOpacity", Spiaggia, UnaStampante("backgroundOpacity"), {"0", "1"}, {"1.0001", "-0.1"}, 0.2,
         spiaggia([](const TPrintBitmap_Settings& s) { return s.BackgroundOpacity.ToDouble(); })},
        {"fontSize_perc_increment", Spiaggia, UnaStampante("fontSize_perc_increment"), {"0", "5"}, {"5.1", "-1"}, 1.5,
         spiaggia([](const TPrintBitmap_Settings& s) { return s.MultiplyToFontSize.ToDouble(); })},
        {"fontSize_increment", Spiaggia, UnaStampante("fontSize_increment"), {"-100", "100"}, {"100.5", "-101"}, 0,
         spiaggia([](const TPrintBitmap_Settings& s) { return s.AddToFontSize.ToDouble(); })},
        {"maxBitmapSize", Spiaggia, UnaStampante("maxBitmapSize"), {"0", "8"}, {"9", "-1"}, 5,
         spiaggia([](const TPrintBitmap_Settings& s) { return s.MaxBitmapSize; })},

        {"cellContent_FontSize", Titoli, R"({"printGridCfg":[{"beachId":"{A}","cellContent_FontSize":%1}]})", {"0", "7", "40"},
         {"41", "6", "-1"}, 10, [] {
             // l keeps the list alive while c points into it, so the size is taken out before the
             // function returns.
             const auto l = TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default();
             const TSpiaggia_StampaGriglia_Cfg* c = l->Find_SpiaggiaId(u"{A}"_s);
             // As with the receipt, -999 stands for an entry that was not found and matches no
             // expected value.
             return c ? c->FCellContent_FontSize.ToDouble() : -999;
         }},

        {"printAs", Ricevuta, R"({"printReceiptCfg":{"printAs":%1}})", {"0", "3"}, {"4", "-1"}, 1,
         [] { return double(TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default()->GetPrintAs()); }},
        {"content_font_size", Ricevuta, R"({"printReceiptCfg":{"printAs":1,"layouts":[{"mode":1,"content_font_size":%1}]}})",
         {"0", "7", "40"}, {"41", "6", "-1"}, 10,
         [] { return RicevutaLetta(M::src_UnaCopia_A4portrait, [](const TCfgPrint_PageLayout& l) { return l.FContent_FontSize; }); }},
        {"header_font_size", Ricevuta, R"({"printReceiptCfg":{"printAs":1,"layouts":[{"mode":1,"header_font_size":%1}]}})",
         {"0", "7", "50"}, {"51"}, 0,
         [] { return RicevutaLetta(M::src_UnaCopia_A4portrait, [](const TCfgPrint_PageLayout& l) { return l.FHeader_FontSize; }); }},
        // The band of an A5 copy, the bottom margin of an A5 sheet turned.
        {"band_height_cm", Ricevuta, R"({"printReceiptCfg":{"printAs":2,"layouts":[{"mode":2,"copy_b_offset_x_cm":14.85,"header":{"band_height_cm":%1}}]}})",
         {"0", "21"}, {"21.01", "-1"}, 3.5,
         [] {
             // The limit goes with the paper of the mode: 21 is the height of an A4 sheet lying
             // down, 14.8 in the next entry that of an A5 sheet lying down.
             return RicevutaLetta(M::src_DueCopie_A5portrait_In_A4landscape, [](const TCfgPrint_PageLayout& l) { return l.FImageBand.BandHeight_cm; });
         }},
        {"margin_bottom_cm", Ricevuta, R"({"printReceiptCfg":{"printAs":3,"layouts":[{"mode":3,"copy_a_margins":{"margin_bottom_cm":%1},"copy_b_offset_x_cm":10.5}]}})",
         {"0", "14.8"}, {"14.81", "-1"}, 1.0,
         [] {
             return RicevutaLetta(M::src_DueCopie_A6portrait_In_A5landscape, [](const TCfgPrint_PageLayout& l) { return l.FMarginA.MarginBottom_cm; });
         }},
    };
    for (const TLimite& c : limiti) {
        const QString path = c.File();
        std::vector<const char*> rifiutati = c.Rifiutati;
        // Added to each row: plus and minus 2000000000 still fit a 32-bit integer, so only a check
        // of the range can refuse them, while 1e39 is past the largest float, about 3.4e38, and
        // would be lost if it were narrowed before the check.
        rifiutati.insert(rifiutati.end(), {"2000000000", "-2000000000", "1e39"});
        for (const char* v : c.Ammessi) {
            SCOPED_TRACE(std::string(c.Membro) + " = " + v);
            // The copy and the messages of the value before have to go, or they would decide the
            // checks below.
            Togli(path);
            FDialogo->Messaggi.clear();
            Scrivi(path, QString::fromUtf8(c.Modello).arg(QString::fromLatin1(v)).toUtf8());
            // Letto is what loads the file, so it has to run before the messages and the copy are
            // looked at. The tolerance covers members kept as float: 29.7 comes back as about
            // 29.7000008.
            EXPECT_NEAR(c.Letto(), QByteArray(v).toDouble(), 1e-5);
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'\n');
            EXPECT_FALSE(QFileInfo::exists(path + u".bak"_s));
        }
        for (const char* v : rifiutati) {
            SCOPED_TRACE(std::string(c.Membro) + " = " + v);
            Togli(path);
            FDialogo->Messaggi.clear();
            const QByteArray testo = QString::fromUtf8(c.Modello).arg(QString::fromLatin1(v)).toUtf8();
            Scrivi(path, testo);
            EXPECT_NEAR(c.Letto(), c.Predefinito, 1e-5);
            // One refused member makes one message. The assertion also guards the index on the
            // next line.
            ASSERT_EQ(FDialogo->Messaggi.size(), 1);
            const QString detto = FDialogo->Messaggi[0];
            // The operator needs all four to act: which file, which member, the value as it stands
            // in the file and where the copy is.
            for (const QString& parte : {path, u"\""_s + QString::fromLatin1(c.Membro) + u"\""_s, QString::fromLatin1(v), path + u".bak"_s})
                EXPECT_TRUE(detto.contains(parte)) << detto << "\nwithout " << parte;
            EXPECT_EQ(Leggi(path + u".bak"_s), testo);
            // Reading must not correct the file: it still holds the refused value, byte for byte,
            // and only a save may replace it.
            EXPECT_EQ(Leggi(path), testo);
        }
    }
}

// Fixed sheets never cut a grid into more than the screen's 3 down by 4 across: at the file's
// largest value, past it (read as the first file's 1 x 4) and asked for in code.
TEST_F(PrintSettingsFiles, FixedSheetsCutAtMostTwelveSheets) {
    // Fogli follows from the counts in use: 3 x 4 = 12 at the limit, 1 x 4 = 4 when both counts in
    // the file are refused, and 12 again when 100000 x 100000 set in code is cut down to 3 x 4.
    struct TCase {
        const char* Nome;
        QByteArray Testo;  // empty: made in code
        // Used only when Testo is empty; the cases read from a file leave them at 0.
        int32_t Righe, Colonne;
        size_t Fogli;
    } casi[] = {
        {"largest in the file", R"({"useFixedPages":1,"fixedPages":{"rows":3,"columns":4}})", 0, 0, 12},
        {"100,000 x 100,000 in the file", R"({"useFixedPages":1,"fixedPages":{"rows":100000,"columns":100000}})", 0, 0, 4},
        {"100,000 x 100,000 in code", {}, 100000, 100000, 12},
    };
    for (const TCase& c : casi) {
        SCOPED_TRACE(c.Nome);
        TGrigliaArredi_Stampa_Cfg cfg;
        if (c.Testo.isEmpty()) {
            // Counts set in code do not pass through the file's reader and its limits, so the clip
            // has to hold them back by itself.
            cfg = TGrigliaArredi_Stampa_Cfg_Factory::Default();
            cfg.FFixedPages_Rows = c.Righe;
            cfg.FFixedPages_Columns = c.Colonne;
        } else {
            Togli(Griglia());
            Scrivi(Griglia(), c.Testo);
            cfg = TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default();
        }
        // The number of sheets below depends on fixed sheets being on, in the default
        // configuration as in the files.
        ASSERT_TRUE(cfg.FUseFixedPages);
        const TGrigliaArredi_Stampa_Clip clip(10, 30, cfg, 24.7, 17.0);
        EXPECT_EQ(clip.ToPageArray().size(), c.Fogli);
        // FNumeroDiPagine is kept beside the array and has to agree with its size.
        EXPECT_EQ(size_t(clip.FNumeroDiPagine), c.Fogli);
        int32_t celle = 0;
        // A sheet beyond the grid's end may have no cells. Holding each count at 0 keeps two
        // negative ones from multiplying into a positive share: -1 times -2 would add 2.
        for (const TGrigliaArredi_Stampa_Clip_Item& i : clip.ToPageArray()) celle += std::max(0, i.FCell_HCount) * std::max(0, i.FCell_VCount);
        EXPECT_EQ(celle, 10 * 30);  // every cell on one sheet
    }
}

// Fixed sheets in use count from 1: a file with 0 sheets down or across (or none given) reads them
// as 1, is told by member and kept as ".bak"; the screen's save afterwards writes a file that reads
// back whole. With fixed sheets off, 0 is no choice yet and reads as it is.
TEST_F(PrintSettingsFiles, FixedSheetsAtZeroAreToldAndReadAsOne) {
    // Detto is a piece of the message to look for. With both counts at 0 there is still one
    // message, and the case looks for the part on the columns, the second member. A member that is
    // not there is told in other words than one with a 0.
    const struct {
        const char* Testo;
        int32_t Righe, Colonne;
        const char* Detto;
    } casi[] = {
        {R"({"useFixedPages":1,"fixedPages":{"rows":0,"columns":4}})", 1, 4, "il valore 0 di \"rows\" non è ammesso (un numero intero da 1 a 3)"},
        {R"({"useFixedPages":1,"fixedPages":{"rows":2,"columns":0}})", 2, 1,
         "il valore 0 di \"columns\" non è ammesso (un numero intero da 1 a 4)"},
        {R"({"useFixedPages":1,"fixedPages":{"rows":0,"columns":0}})", 1, 1, "il valore 0 di \"columns\""},
        {R"({"useFixedPages":1})", 1, 1, "manca il valore di \"rows\" (un numero intero da 1 a 3)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Testo);
        Togli(Griglia());
        FDialogo->Messaggi.clear();
        Scrivi(Griglia(), c.Testo);
        TGrigliaArredi_Stampa_Cfg cfg = TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default();
        EXPECT_TRUE(cfg.FUseFixedPages);
        EXPECT_EQ(cfg.FFixedPages_Rows, c.Righe);
        EXPECT_EQ(cfg.FFixedPages_Columns, c.Colonne);
        // Two refused members of one file are told together, in a single message.
        ASSERT_EQ(FDialogo->Messaggi.size(), 1);
        for (const QString& parte : {Griglia(), QString::fromUtf8(c.Detto), Griglia() + u".bak"_s})
            EXPECT_TRUE(FDialogo->Messaggi[0].contains(parte)) << FDialogo->Messaggi[0] << "\nwithout " << parte;
        EXPECT_EQ(Leggi(Griglia() + u".bak"_s), QByteArray(c.Testo));
        EXPECT_EQ(Leggi(Griglia()), QByteArray(c.Testo));

        // The save comes after the checks on the untouched file, since it writes over it. cfg
        // holds the counts already brought to 1, which is why the writer accepts it.
        ASSERT_TRUE(TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(cfg));
        bool esiste = false;
        QString danno;
        // The helper hands back any damage as a text in danno, so the test can see that the saved
        // file reads without one and keeps the corrected counts.
        const auto letta = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::LoadFromFile(esiste, &danno);
        ASSERT_TRUE(letta);
        EXPECT_TRUE(danno.isEmpty()) << danno;
        EXPECT_EQ(letta->FFixedPages_Rows, c.Righe);
        EXPECT_EQ(letta->FFixedPages_Columns, c.Colonne);
    }
    Togli(Griglia());
    FDialogo->Messaggi.clear();
    // The text has no "useFixedPages", which leaves fixed sheets off.
    Scrivi(Griglia(), R"({"fixedPages":{"rows":0,"columns":0}})");
    const TGrigliaArredi_Stampa_Cfg spente = TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default();
    EXPECT_FALSE(spente.FUseFixedPages);
    EXPECT_EQ(spente.FFixedPages_Rows, 0);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'\n');
    // The screen's own road: fixed sheets on without a choice is not written.
    TGrigliaArredi_Stampa_Cfg zero = TGrigliaArredi_Stampa_Cfg_Factory::Default();
    // The default configuration has fixed sheets on and is accepted by a save, so this one 0 is
    // what makes it refused.
    zero.FFixedPages_Columns = 0;
    EXPECT_FALSE(TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(zero));
}

// A writer never writes what its own reader would refuse: the save fails and the file stays.
TEST_F(PrintSettingsFiles, NoWriterWritesWhatItsReaderRefuses) {
    // A known content is put down before each save. A writer that opened the file first and
    // checked afterwards would leave something else there.
    const QByteArray prima = "{}";
    // The values lie just where the reading tests refuse them or further: 5 sheets down against 3,
    // 1000 copies against 99, a font of 100 against 40, print mode 4 against 3. Each case spoils
    // one value, so the refusal can be laid to that one.
    struct TCase {
        const char* Nome;
        std::function<QString()> File;
        std::function<bool()> Salva;
    } casi[] = {
        {"grid: 5 sheets down", Griglia,
         [] {
             TGrigliaArredi_Stampa_Cfg c = TGrigliaArredi_Stampa_Cfg_Factory::Default();
             c.FFixedPages_Rows = 5;
             return TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(c);
         }},
        {"beach picture: 1000 copies", Spiaggia,
         [] {
             TPrintBitmap_Settings s;
             // The defaults alone are accepted by SaveItem, so the copies set next are the only
             // reason to refuse.
             s.SetDefaults();
             s.Copies = 1000;
             return TPrintBeachAsBitmap_Cfg_Repository::SaveItem(s, true);
         }},
        {"titles: font of 100", Titoli,
         [] {
             TSpiaggia_StampaGriglia_Cfg_List l;
             auto c = std::make_unique<TSpiaggia_StampaGriglia_Cfg>();
             c->FCellContent_FontSize = Currency::FromInt64(100);
             l.Add(std::move(c));
             return TSpiaggia_StampaGriglia_Cfg_Factory::Save(&l);
         }},
        {"receipt: a font JSON cannot hold", Ricevuta,
         [] {
             TStampaRicevutaCome_Cfg cfg;
             cfg.SetPrintAs(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
             auto l = TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
             // JSON has no way to write infinity, so a writer that did not check would leave a
             // file without a usable number.
             l->FContent_FontSize = std::numeric_limits<float>::infinity();
             cfg.AddLayout(std::move(l));
             return TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(&cfg);
         }},
        {"receipt: print mode 4", Ricevuta,
         [] {
             TStampaRicevutaCome_Cfg cfg;
             // The cast makes a mode past the last one, 3; the reader refuses the same 4 in
             // "printAs".
             cfg.SetPrintAs(TStampaRicevutaComeEnum(4));
             return TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(&cfg);
         }},
    };
    for (const TCase& c : casi) {
        SCOPED_TRACE(c.Nome);
        Togli(c.File());
        Scrivi(c.File(), prima);
        EXPECT_FALSE(c.Salva());
        EXPECT_EQ(Leggi(c.File()), prima);
    }
    // At the limits the same writers write, and what they write reads back whole.
    TGrigliaArredi_Stampa_Cfg g = TGrigliaArredi_Stampa_Cfg_Factory::Default();
    // 3 is the largest count of rows the reader accepts, so this save stands exactly on the limit.
    g.FFixedPages_Rows = 3;
    ASSERT_TRUE(TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(g));
    bool esiste = false;
    QString danno;
    const auto letta = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::LoadFromFile(esiste, &danno);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->FFixedPages_Rows, 3);
    EXPECT_TRUE(danno.isEmpty()) << danno;
}

// What each print configuration does with a file that does not read: the operator is told the
// file, the reason and the copy; the copy holds the damaged bytes; the screen's next save writes
// over the file only with that copy there, and never when no copy can be made.
TEST_F(PrintSettingsFiles, ADamagedFileIsToldKeptAndNeverOverwrittenWithoutItsCopy) {
    using M = TStampaRicevutaComeEnum;
    // Describes one settings screen by its file, a good content, what reads it and what saves it,
    // so that the same damage can be tried on all four. The last two texts differ because a screen
    // may treat an unreadable file and an empty one in different ways.
    struct TFile {
        const char* Nome;
        std::function<QString()> File;
        QByteArray Buono;                     // a file its screen writes
        std::function<void()> Apri;           // what its screen or its print reads
        std::function<bool()> Salva;          // its screen's save
        const char* SeIlleggibile;            // what is done instead, for a file that does not read
        const char* SeVuoto;                  // and for an empty one
    } files[] = {
        {"furnishings grid", Griglia, R"({"printer":{"deviceName":"Ufficio"},"useFixedPages":1,"fixedPages":{"rows":2,"columns":3}})",
         [] { (void)TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default(); },
         [] {
             TGrigliaArredi_Stampa_Cfg c = TGrigliaArredi_Stampa_Cfg_Factory::Default();
             return TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(c);
         },
         "Al suo posto è stata scritta la configurazione predefinita.", "La configurazione resta vuota finché non la si salva"},
        {"beach picture", Spiaggia, R"({"printbb_cfg":{"lastPrinterName":"P","printers":[{"printerName":"P","copies":2}]}})",
         [] { (void)TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault(); },
         [] {
             TPrintBitmap_Settings s;
             s.SetDefaults();
             // The settings are saved under a device name, as the file keeps one entry for each
             // printer.
             s.DeviceName = u"Ufficio"_s;
             return TPrintBeachAsBitmap_Cfg_Repository::SaveItem(s, true);
         },
         "Si usano le impostazioni predefinite", "Si usano le impostazioni predefinite"},
        {"grid titles", Titoli, R"({"printGridCfg":[{"beachId":"{A}","columns":[{"idx":2,"dt":"Mare"}],"cellContent_FontSize":12}]})",
         [] { (void)TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default(); },
         [] {
             // This save reads the file again before it writes, and the test still expects a
             // single message afterwards: the same damage must not be told twice.
             const auto l = TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default();
             return TSpiaggia_StampaGriglia_Cfg_Factory::Save(l.get());
         },
         "Si usano i titoli predefiniti", "Si usano i titoli predefiniti"},
        {"receipt", Ricevuta, R"({"printReceiptCfg":{"printAs":2,"layouts":[{"mode":2,"device_name":"Ufficio","copy_b_offset_x_cm":14.85}]}})",
         [] { (void)TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default(); },
         [] {
             TStampaRicevutaCome_Cfg cfg;
             cfg.SetPrintAs(M::src_DueCopie_A5portrait_In_A4landscape);
             cfg.AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(M::src_DueCopie_A5portrait_In_A4landscape));
             return TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(&cfg);
         },
         "Al suo posto è stata scritta la configurazione predefinita", "La ricevuta non si stampa finché non si sceglie il formato"},
    };
    for (const TFile& f : files) {
        const QString path = f.File();
        const QString bak = path + u".bak"_s;
        // Half of a good file leaves its first brace open, so it fails as JSON just like plain
        // words. A file with no bytes and one with {} both count as empty and are followed by the
        // other consequence, SeVuoto.
        const struct {
            const char* Nome;
            QByteArray Testo;
            QString Motivo;
            const char* Poi;
        } danni[] = {
            {"not JSON", "not json {", u"il testo non è JSON valido"_s, f.SeIlleggibile},
            {"cut short", f.Buono.left(f.Buono.size() / 2), u"il testo non è JSON valido"_s, f.SeIlleggibile},
            {"empty", "", u"il file è vuoto"_s, f.SeVuoto},
            {"{}", "{}", u"il file è vuoto"_s, f.SeVuoto},
        };
        for (const auto& d : danni) {
            SCOPED_TRACE(std::string(f.Nome) + ", " + d.Nome);
            Togli(path);
            FDialogo->Messaggi.clear();
            Scrivi(path, d.Testo);
            f.Apri();
            // Exactly one message for each damaged file; on failure the messages are printed
            // joined, to show what else was told.
            ASSERT_EQ(FDialogo->Messaggi.size(), 1) << FDialogo->Messaggi.join(u'\n');
            const QString detto = FDialogo->Messaggi[0];
            for (const QString& parte : {path, d.Motivo, u"conservato come \""_s + bak + u"\""_s, QString::fromUtf8(d.Poi)})
                EXPECT_TRUE(detto.contains(parte)) << detto << "\nwithout " << parte;
            // Only the copy is compared here and not the file: for an unreadable file the grid and
            // the receipt say that the defaults were written in its place, so path may already
            // hold something else.
            EXPECT_EQ(Leggi(bak), d.Testo);
            // The screen's save writes the file anew, the damaged one still beside it.
            ASSERT_TRUE(f.Salva());
            EXPECT_NE(Leggi(path), d.Testo);
            // The save must not renew the copy: it still holds the damaged bytes and not the file
            // just written.
            EXPECT_EQ(Leggi(bak), d.Testo);
            f.Apri();
            // The messages are not cleared after the first opening, so a count that stays at 1
            // means that neither the save nor this second reading told anything.
            EXPECT_EQ(FDialogo->Messaggi.size(), 1) << "the saved file reads whole";
        }

        // No copy can be made (a folder where it goes): told so, and the damaged file stays as it is.
        SCOPED_TRACE(std::string(f.Nome) + ", no copy");
        Togli(path);
        FDialogo->Messaggi.clear();
        // The brace is never closed, so this does not read as JSON and would normally be copied
        // aside.
        Scrivi(path, "{\"rotto\"");
        // A folder with the copy's name stands in its way, so no file can be written there.
        ASSERT_TRUE(QDir().mkpath(bak));
        f.Apri();
        ASSERT_FALSE(FDialogo->Messaggi.isEmpty());
        // Only the first message is looked at, and it must own up to the missing copy instead of
        // naming one.
        EXPECT_TRUE(FDialogo->Messaggi[0].contains(u"Non è stato possibile conservarne una copia come \""_s + bak + u"\""_s))
            << FDialogo->Messaggi[0];
        // Even where the defaults would normally be written in its place, the damaged file stays,
        // being the only trace of what was in it.
        EXPECT_EQ(Leggi(path), "{\"rotto\"");
        // The save refuses for as long as the copy is missing; the line after shows that it left
        // the file untouched.
        EXPECT_FALSE(f.Salva());
        EXPECT_EQ(Leggi(path), "{\"rotto\"");
        // The folder goes only after the save was refused: removed sooner, it would let the copy
        // be made.
        ASSERT_TRUE(QDir(bak).removeRecursively());
    }
}

// A good file of each screen reads whole: nothing is told and nothing is kept.
TEST_F(PrintSettingsFiles, AFileItsScreenWroteIsNeverTakenForDamage) {
    // The three files are written first and loaded only afterwards, so each load meets a file made
    // by its own writer. The receipt has none yet at that point.
    TGrigliaArredi_Stampa_Cfg g = TGrigliaArredi_Stampa_Cfg_Factory::Default();
    ASSERT_TRUE(TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(g));
    TPrintBitmap_Settings s;
    s.SetDefaults();
    ASSERT_TRUE(TPrintBeachAsBitmap_Cfg_Repository::SaveItem(s, true));
    TSpiaggia_StampaGriglia_Cfg_List t;
    auto c = std::make_unique<TSpiaggia_StampaGriglia_Cfg>();
    c->FColonne.SetItem(3, u"Fronte mare"_s);
    // 40 is the largest content size that reads as written, so the limit itself must pass both the
    // writer and the reader.
    c->FCellContent_FontSize = Currency::FromInt64(40);
    t.Add(std::move(c));
    ASSERT_TRUE(TSpiaggia_StampaGriglia_Cfg_Factory::Save(&t));
    (void)TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default();
    (void)TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault();
    (void)TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default();
    // The receipt file the first load writes, and the presets of every mode.
    auto r = TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default();
    // These three modes are added to the layout the first load already brought, which makes the 4
    // counted below. The A4 single copy is not in the list.
    for (auto m : {TStampaRicevutaComeEnum::src_NonStampare, TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape,
                   TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape})
        r->AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(m));
    // Written with all the presets in it, so that a default layout of any of these modes is also
    // checked against the reader's limits.
    ASSERT_TRUE(TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(r.get()));
    EXPECT_EQ(TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default()->GetLayouts().size(), 4);
    EXPECT_TRUE(TStampaRicevuta_Cfg_Factory::AggiungiPO_PuoiStampare());
    // Looked at only after all the loads, so that a message from any of them shows up here; the
    // same goes for the copies on the next line.
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'\n');
    for (const QString& p : {Griglia(), Spiaggia(), Titoli(), Ricevuta()}) EXPECT_FALSE(QFileInfo::exists(p + u".bak"_s)) << p;
}

}  // namespace PrintSettingsFiles_Test_detail
