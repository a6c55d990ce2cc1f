/*
 * Checks the ticket model, its JSON form and the two files that ticket printing keeps on disk: the
 * printer settings and the receipt template. The model tests write a model to JSON, read it back
 * and compare the texts, then try odd input and the helpers that lay out a line. The file tests
 * put chosen bytes at the real path, read them through the repository or loader, and check four
 * things together: the values obtained, the file afterwards, its .bak copy and the messages shown.
 * A scripted dialog collects those messages. Files and dialog are shared by the whole process, so
 * the tests clear them away when done.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include "DialogoScriptato.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Printing/TicketPrinter_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace TicketModel_Test_detail {

QString Json(const TPrintTicket_Model& a_m) {
    TJSONObject root;
    a_m.SerializeTo(&root);
    return root.ToJSON();
}

// The parsed object is gone when this returns, and the tests go on using the model, so the model
// must hold nothing that points into it.
std::unique_ptr<TPrintTicket_Model> Read(const QString& a_json) {
    auto jo = TJSONObject::ParseJSONObject(a_json);
    EXPECT_NE(jo, nullptr) << a_json;
    auto m = std::make_unique<TPrintTicket_Model>();
    m->DeserializeFrom(jo.get());
    return m;
}

// Takes the members of namedElements without their outer braces. An empty text gives an empty
// object, which is how a ticket with no totals key is made.
QString Wrap(const QString& a_namedElements) {
    return u"{\"ticket\":{\"model\":\"TicketModel\",\"version\":1,\"kind\":1,\"layout\":{\"namedElements\":{"_s + a_namedElements + u"}}}}"_s;
}

TEST(TicketModel, AFreshModelWritesEveryNamedElement) {
    TPrintTicket_Model m;
    const QString empty = u"{}"_s;
    const QString image = u"{\"imageName\":\"\",\"align\":0,\"widthMode\":0,\"widthValue\":0}"_s;
    // The six totals rows are printed by default in a fresh model. That differs from a model read
    // from JSON without a totals key, where they are not printed.
    const QString row = u"{\"visible\":true}"_s;
    const QString totals = u"{\"totalBeforeTax\":"_s + row + u",\"totalTax\":"_s + row + u",\"total\":"_s + row + u",\"payment\":"_s +
                           row + u",\"remainsToBePaid\":"_s + row + u",\"change\":"_s + row + u"}"_s;
    const QString expected =
        u"{\"ticket\":{\"model\":\"TicketModel\",\"version\":1,\"kind\":1,\"layout\":{\"namedElements\":{"
        u"\"image_beforeTitle\":"_s + image + u",\"vspace_beforeTitle\":{},\"title\":{},\"vspace_afterTitle\":{},\"image_afterTitle\":"_s +
        image +
        u",\"ticketIdentification\":{},\"vspace_afterTicketIdentification\":{},\"guestIdentification\":{},"
        u"\"vspace_afterGuestIdentification\":{},\"bookingIdentification\":{},\"vspace_afterBookingIdentification\":{},"
        u"\"columnsDefinition\":{},\"hline_beforeItemsHeaders\":{},\"hline_beforeItems\":{},\"itemsData\":{},"
        u"\"vspace_afterEachItemData\":{},\"hline_beforeSubTotals\":{},\"totals\":"_s +
        totals + u",\"vspace_afterTotals\":{},\"finalGreeting\":{},\"vspace_afterFinalGreeting\":{}}}}}"_s;
    // The whole text is compared, so the order of the members matters as well as their presence.
    // Elements with nothing set are still written, as empty objects.
    EXPECT_EQ(Json(m), expected);
    (void)empty;
}

TEST(TicketModel, AFullModelRoundTrips) {
    TPrintTicket_Model m;
    m.Description = u"Ricevuta è"_s;
    m.Title.SetRowText(1, u"Lido \"Sole\""_s);
    // Row 2 is left empty between two filled rows. It is not written, and the others keep their
    // numbers: the title holds row1 and row3.
    m.Title.SetRowText(3, u"Via Roma 1"_s);
    m.VSpace_AfterTitle.SetValueAsMM(1.5);
    m.Image_BeforeTitle.ImageId_or_ImageName = u"logo"_s;
    m.Image_BeforeTitle.Alignment = TOPOS_ImageAlign::ia_Center;
    m.Image_BeforeTitle.WidthMode = 99;
    m.Image_BeforeTitle.WidthValue = 40;
    m.TicketIdentification.TerminalCode_UserName = u"226.12"_s;
    m.GuestIdentification.GuestName = u"Niccolò"_s;
    m.GuestIdentification.GuestAdults = 2;
    m.BookingIdentification.BookingCode = u"24.1.M"_s;
    auto c = std::make_unique<TTicketColumn>();
    c->ColumnId = u"{C}"_s;
    c->ColumnKind = TTicketColumnKind::tck_ItemTotalPrice;
    c->Visible = true;
    c->OrdinalPosition = 4;
    c->WidthChars = 8;
    c->MarginRightChars = 1;
    c->HeaderText = u"totale"_s;
    c->HeaderAlignment = TTicketTextAlignment::tta_Right;
    c->HeaderBold = TPOSTicketModel_StyleElement_BoolValue::sebv_True;
    c->ValueAlignment = TTicketTextAlignment::tta_Right;
    c->ValueUnderline = TPOSTicketModel_StyleElement_BoolValue::sebv_False;
    m.Columns.Add(std::move(c));
    m.HLine_BeforeItems.Kind = TTicketHLineKind::thlk_RepeatChar;
    m.HLine_BeforeItems.Text = u"-="_s;
    m.HLine_BeforeItems.HeightDots = 3;
    auto i = std::make_unique<TTicketItem>();
    i->ItemText = u"Ombrellone\nda 01/lug/2024"_s;
    i->Days = 14;
    i->Quantity = 1;
    // Raw amounts count ten-thousandths: 125000 is 12.5, written without trailing zeros. The total
    // below is 175 plus 1234 ten-thousandths, written as 175.1234.
    i->UnitPrice = Currency::FromRaw(125000);
    i->TotalPrice = Currency::FromUnitsAndTenThousandths(175, 1234);
    // True is written as "daysHide":1 and read back as true. With it set, the days column gives an
    // empty text even though Days is 14, as checked below.
    i->DaysVisible = true;
    i->ItemText_IsBold = true;
    m.Items.Add(std::move(i));
    m.Totals.Total.Value = Currency(175);
    m.Totals.Total.DisplayText = u"TOTALE:"_s;
    // A row that is not printed is written as an empty object, so its value of 3 is lost on
    // purpose in the round trip: it comes back with Print false and a value of 0.
    m.Totals.Tax.Print = false;
    m.Totals.Tax.Value = Currency(3);
    m.ThankYou.SetRowText(1, u"Buona giornata"_s);

    const QString text = Json(m);
    // Either letter case is accepted for the hexadecimal digits of the escape.
    EXPECT_TRUE(text.contains(u"\"description\":\"Ricevuta \\u00e8\""_s) || text.contains(u"\"description\":\"Ricevuta \\u00E8\""_s)) << text;
    EXPECT_TRUE(text.contains(u"\"unitPriceValue\":\"12.5\",\"totalPriceValue\":\"175.1234\""_s)) << text;
    EXPECT_TRUE(text.contains(u"\"daysHide\":1,\"itemTextBold\":1"_s)) << text;
    EXPECT_TRUE(text.contains(u"\"title\":{\"row1\":\"Lido \\\"Sole\\\"\",\"row3\":\"Via Roma 1\"}"_s)) << text;
    EXPECT_TRUE(text.contains(u"\"totalTax\":{}"_s)) << text;
    // Letters beyond ASCII must leave as escapes, so the text does not depend on the encoding it
    // is stored in.
    for (QChar ch : text) EXPECT_LT(ch.unicode(), 128);

    const auto back = Read(text);
    // Comparing the second text with the first covers the written members at once. What is not
    // written, such as the value of the hidden tax row, has to be checked by field.
    EXPECT_EQ(Json(*back), text);
    EXPECT_EQ(back->Items.ToArray().front()->ItemText, u"Ombrellone\nda 01/lug/2024"_s);
    EXPECT_TRUE(back->Items.ToArray().front()->DaysVisible);
    EXPECT_EQ(back->Items.ToArray().front()->GetTextForColumn(TTicketColumnKind::tck_ItemDays), QString());
    EXPECT_FALSE(back->Totals.Tax.Print);
    EXPECT_EQ(back->Totals.Tax.Value, Currency());
    EXPECT_EQ(back->VSpace_AfterTitle.Value, 1.5);
    EXPECT_EQ(back->Columns.ToArray().front()->HeaderBold, TPOSTicketModel_StyleElement_BoolValue::sebv_True);

    // The clone is made from the model that was read, and it must write the same text again.
    const auto clone = back->DeepClone();
    EXPECT_EQ(Json(*clone), text);
}

TEST(TicketModel, ReadingEdgeCases) {
    struct Case {
        const char* Name;
        QString Named;
        std::function<void(const TPrintTicket_Model&)> Check;
    };
    // Each case gives just the members it is about and relies on the reader's defaults for the
    // rest. These inputs are tolerated: a value of the wrong kind is converted, skipped or read as
    // 0, and the reading goes on.
    const Case cases[] = {
        {"daysHide 2 is false", u"\"itemsData\":{\"items\":[{\"itemText\":\"x\",\"daysHide\":2}]}"_s,
         [](const TPrintTicket_Model& m) { EXPECT_FALSE(m.Items.ToArray().front()->DaysVisible); }},
        {"no totals key: six rows not printed", QString(),
         [](const TPrintTicket_Model& m) {
             EXPECT_FALSE(m.Totals.Total.Print);
             EXPECT_FALSE(m.Totals.Change.Print);
         }},
        {"line height as a string is skipped", u"\"hline_beforeItems\":{\"lineKind\":2,\"lineHeightDots\":\"3\"}"_s,
         [](const TPrintTicket_Model& m) {
             EXPECT_EQ(m.HLine_BeforeItems.Kind, TTicketHLineKind::thlk_RepeatChar);
             // The height keeps its default of 0 because the string is passed over, while the kind
             // beside it is still read.
             EXPECT_EQ(m.HLine_BeforeItems.HeightDots, 0);
         }},
        {"entries that are not objects are skipped", u"\"itemsData\":{\"items\":[1,{\"quantity\":2},\"x\"]}"_s,
         [](const TPrintTicket_Model& m) { EXPECT_EQ(m.Items.Count(), 1); }},
        {"a number read as a string", u"\"title\":{\"row1\":12}"_s,
         [](const TPrintTicket_Model& m) { EXPECT_EQ(m.Title.GetRowText(1), u"12"_s); }},
        {"an amount that does not convert is 0", u"\"itemsData\":{\"items\":[{\"totalPriceValue\":\"12,5\"}]}"_s,
         [](const TPrintTicket_Model& m) { EXPECT_EQ(m.Items.ToArray().front()->TotalPrice, Currency()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check(*Read(Wrap(c.Named)));
    }
    // Unlike the cases above, a JSON number that is not a plain 32-bit integer stops the reading
    // with an exception: 3.5 has a fraction, 1e2 is written with an exponent although it equals
    // 100, and 4294967296 is 2 to the 32nd.
    for (const char* bad : {"\"hline_beforeItems\":{\"lineHeightDots\":3.5}", "\"guestIdentification\":{\"numAdults\":1e2}",
                            "\"itemsData\":{\"items\":[{\"days\":4294967296}]}"}) {
        auto jo = TJSONObject::ParseJSONObject(Wrap(QString::fromLatin1(bad)));
        TPrintTicket_Model m;
        EXPECT_ANY_THROW(m.DeserializeFrom(jo.get())) << bad;
    }
}

TEST(TicketModel, PrintTestsAndTextHelpers) {
    TTicketTitle t;
    t.SetRowText(3, u"c"_s);
    // With only row 3 filled, rows 1 to 3 are to be printed: the empty rows above the last filled
    // one keep their place, and those after it are dropped. Row 11 is outside the title and throws
    // instead of answering false.
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(t.NeedPrintRow(r), r <= 3) << r;
    EXPECT_THROW(t.NeedPrintRow(11), Exception);
    EXPECT_THROW(TTicketThankYou().GetRowText(4), Exception);
    using F = TPrintTicket_FormattingHelper;
    // Three spaces are left to share out; the odd one goes to the left, so 2 before and 1 after.
    EXPECT_EQ(F::AlignTextInField(u"ab"_s, TTicketTextAlignment::tta_Center, 5), u"  ab "_s);
    // A text longer than its field comes back whole, neither cut nor padded.
    EXPECT_EQ(F::AlignTextInField(u"abcdef"_s, TTicketTextAlignment::tta_Right, 3), u"abcdef"_s);
    EXPECT_EQ(F::RepeatPattern(u"-="_s, 5), u"-=-=-"_s);
    // The gap fills the line: 10 - 3 - 4 = 3 spaces. In the next check the two texts need 10
    // characters on a line of 5, and they are joined with no space and no cut.
    EXPECT_EQ(F::MakePrintString(10, u"Tea"_s, u"2,00"_s), u"Tea   2,00"_s);
    EXPECT_EQ(F::MakePrintString(5, u"Coffee"_s, u"2,00"_s), u"Coffee2,00"_s);
    // The amounts below are formatted by the default locale, so it is set here to get the decimal
    // comma and the dot for thousands on any machine.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(F::Totals_FmtValue(Currency::FromRaw(25000)), u"EUR 2,50"_s);
    EXPECT_EQ(F::Item_FmtValue(Currency::FromUnitsAndTenThousandths(1234, 5000)), u"1.234,50"_s);
    TTicketColumn c;
    c.WidthChars = 3;
    c.HeaderText = u"totale"_s;
    c.HeaderAlignment = TTicketTextAlignment::tta_Right;
    // With -1 the column's own width of 3 applies and the header is cut to it. A width passed in
    // takes its place: 8 leaves two spaces before the six letters, as the header is aligned right.
    EXPECT_EQ(c.FmtHeader(-1), u"tot"_s);
    EXPECT_EQ(c.FmtHeader(8), u"  totale"_s);
    TTicketColumnList list;
    for (int pos : {3, 1, 2}) {
        auto col = std::make_unique<TTicketColumn>();
        col->OrdinalPosition = pos;
        // Position 2 is hidden, so two of the three columns are returned.
        col->Visible = pos != 2;
        list.Add(std::move(col));
    }
    const auto visible = list.ToArray_Sorted_Visible();
    ASSERT_EQ(visible.size(), 2);
    EXPECT_EQ(visible[0]->OrdinalPosition, 3);
    EXPECT_EQ(visible[1]->OrdinalPosition, 1);
    // A custom column has no text of its own in an item, so asking for one throws.
    EXPECT_THROW(TTicketItem().GetTextForColumn(TTicketColumnKind::tck_Custom), Exception);
}

// ---- the ticket printer configuration file

class TicketPrinterCfg : public testing::Test {
protected:
    // Removes the settings file and its copy, so each test starts as on a first run. TearDown does
    // the same, so that nothing is left for the tests after it.
    void SetUp() override {
        calvexa_test::EnsureApp();
        QFile::remove(Path());
        QFile::remove(TPrinterServer_ServerSide_Cfg_Repository::GetBackupFilePathAndName());
    }
    void TearDown() override { SetUp(); }
    static QString Path() { return TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName(); }
    // An absent file and an empty one both give empty bytes here.
    static QByteArray FileText() {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns nothing because ASSERT_TRUE needs a void function, and a failure there leaves just
    // this helper. The file is closed as the helper ends, so the bytes are on disk before the
    // caller reads them.
    static void Put(const QByteArray& a_text) {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(a_text);
    }
};

TEST_F(TicketPrinterCfg, WithoutAFileTheDefaultsAreWritten) {
    QString err;
    const auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    EXPECT_TRUE(err.isEmpty()) << err;
    // A GUID in braces: 36 characters plus 2.
    EXPECT_EQ(cfg->Id.size(), 38);
    EXPECT_EQ(cfg->PrintMode, 1);
    EXPECT_TRUE(cfg->MostraInformazioniNascondi && cfg->MostraInformazioniChiudi);
    EXPECT_NE(cfg->DataOraCreazioneUTC, 0);
    const auto jo = TJSONObject::ParseJSONObject(FileText());
    ASSERT_NE(jo, nullptr);
    const TJSONObject* inner = jo->GetObject(u"printer_service_cfg"_s);
    ASSERT_NE(inner, nullptr);
    QStringList keys;
    for (const auto& p : *inner) keys << p.Name();
    // The members come in this order, and values that are still empty, such as the modification
    // date and the column count, are not written.
    EXPECT_EQ(keys, (QStringList{u"id"_s, u"createDt"_s, u"showInfo_AppHide"_s, u"showInfo_AppClose"_s, u"printMode"_s}));
    EXPECT_EQ(inner->GetValue(u"printMode"_s)->Value(), u"1"_s);
    EXPECT_FALSE(FileText().startsWith("\xEF\xBB\xBF"));
}

TEST_F(TicketPrinterCfg, FilesAsTheyAreRead) {
    struct Case {
        const char* Name;
        QByteArray Text;
        int PrintMode;
        int Columns;
        bool Log;
        bool Rewritten;   // the file changed
        bool KeptAsBak;   // damaged: kept beside and reported
    };
    // Rewritten and KeptAsBak are independent. A name without a mode gets mode 1 and is saved
    // again with no copy. One unreadable number reads as 0 and leaves the file alone, but a copy
    // is kept. A file that cannot be used at all is copied and then replaced by the defaults,
    // hence mode 1. With neither name nor mode, the mode stays 0. The log flag is on for 1 or
    // true; 2 counts as off.
    const Case cases[] = {
        {"a printer name and no mode", R"({"printer_service_cfg":{"id":"{A}","logicalDeviceName":"TM T20"}})", 1, 0, false, true, false},
        {"neither name nor mode", R"({"printer_service_cfg":{"id":"{A}"}})", 0, 0, false, false, false},
        {"columns as a string", R"({"printer_service_cfg":{"id":"{A}","printMode":4,"columnCount":"42"}})", 4, 42, false, false, false},
        {"log flag 2", R"({"printer_service_cfg":{"id":"{A}","logIsEnabled":2}})", 0, 0, false, false, false},
        {"log flag true", R"({"printer_service_cfg":{"id":"{A}","logIsEnabled":true}})", 0, 0, true, false, false},
        // A number the screen never writes reads as its default; the rest of the file is kept.
        {"columns true", R"({"printer_service_cfg":{"id":"{A}","columnCount":true,"logIsEnabled":1}})", 0, 0, true, false, true},
        {"columns 4.5", R"({"printer_service_cfg":{"id":"{A}","printMode":4,"columnCount":4.5}})", 4, 0, false, false, true},
        {"not JSON", "{printer", 1, 0, false, true, true},
        {"no printer_service_cfg", R"({"other":{}})", 1, 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A copy left by the previous case would make the check for this one meaningless.
        QFile::remove(TPrinterServer_ServerSide_Cfg_Repository::GetBackupFilePathAndName());
        Put(c.Text);
        QString err;
        const auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
        EXPECT_EQ(cfg->PrintMode, c.PrintMode);
        EXPECT_EQ(cfg->PrinterColumnCount, c.Columns);
        EXPECT_EQ(cfg->Log_Enabled, c.Log);
        // Compared byte for byte with what was put there, so even a rewrite with the same values
        // in another layout counts as a change.
        EXPECT_EQ(FileText() != c.Text, c.Rewritten);
        QFile bak(TPrinterServer_ServerSide_Cfg_Repository::GetBackupFilePathAndName());
        EXPECT_EQ(bak.exists(), c.KeptAsBak);
        // An error text is expected exactly when a copy is kept: the silent rewrite that adds a
        // mode reports nothing.
        EXPECT_EQ(!err.isEmpty(), c.KeptAsBak) << err;
        if (c.KeptAsBak) {
            ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
            EXPECT_EQ(bak.readAll(), c.Text);
            EXPECT_TRUE(err.contains(u"ticketprinter_localcfg.json.bak"_s)) << err;
        }
    }
}

// Numbers the settings screen cannot write: told with the file's path, the member and the value,
// the file kept beside, and that number alone read as its default (no 200,000,000-character line);
// the printer and the rest of the file are kept, and the screen's next save writes a file that
// reads back whole.
TEST_F(TicketPrinterCfg, NumbersBeyondWhatTheScreenWritesFallBackToTheirDefaultAndAreToldAndKept) {
    // Collects the messages in a list instead of showing them, so their number and text can be
    // checked.
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    struct Case {
        QByteArray Member;
        QByteArray Value;
    };
    // Several values sit one step outside the bounds read at the end of this test: 161 columns
    // against 160, 11 retries against 10, port 65536 against 65535. A column count written as 0 is
    // refused too, although 0 is also the default it falls back to.
    const Case cases[] = {{"columnCount", "0"},   {"columnCount", "161"},    {"columnCount", "200000000"},
                          {"retryCount", "11"},   {"retryCount", "-1"},      {"retryCount", "2147483647"},
                          {"topLogoKey1", "300"}, {"topLogoKey2", "7"},      {"networkPort", "65536"},
                          {"columnCount", "-4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Member + " " + c.Value).toStdString());
        QFile::remove(TPrinterServer_ServerSide_Cfg_Repository::GetBackupFilePathAndName());
        dialog->Messaggi.clear();
        // A valid column count of 42 is added unless that is the member under test. This avoids a
        // duplicate key and shows that the number beside a refused one is kept.
        const QByteArray text = "{\"printer_service_cfg\":{\"id\":\"{A}\",\"logicalDeviceName\":\"TM\",\"printMode\":1,"
                                "\"euroSymbol_Enable\":1,\"" + c.Member + "\":" + c.Value +
                                (c.Member == "columnCount" ? "" : ",\"columnCount\":42") + "}}";
        Put(text);
        QString err;
        const auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
        EXPECT_EQ(cfg->LogicalDeviceName, u"TM"_s);
        EXPECT_TRUE(cfg->UsaSimboloEuro);
        EXPECT_EQ(cfg->PrintMode, 1);
        EXPECT_EQ(cfg->PrinterColumnCount, c.Member == "columnCount" ? 0 : 42);  // 0: the receipt keeps its normal width
        EXPECT_EQ(cfg->PrintRetryCount, 0);
        EXPECT_EQ(cfg->TopLogoKey1, 0);
        EXPECT_EQ(cfg->TopLogoKey2, 0);
        EXPECT_EQ(cfg->NetworkPort, 0);
        EXPECT_TRUE(err.startsWith(u"Il file delle impostazioni della stampante ESC/POS \""_s + Path() +
                                   u"\" contiene valori non ammessi, sostituiti da quelli predefiniti: "_s))
            << err;
        EXPECT_TRUE(err.contains(u"\""_s + QString::fromLatin1(c.Member) + u"\": valore "_s + QString::fromLatin1(c.Value) +
                                 u" fuori dai limiti"_s))
            << err;
        EXPECT_TRUE(err.endsWith(u"Il file è stato conservato come \""_s + Path() + u".bak\"."_s)) << err;
        QFile bak(TPrinterServer_ServerSide_Cfg_Repository::GetBackupFilePathAndName());
        ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
        EXPECT_EQ(bak.readAll(), text);
        // The text handed to the caller and the one shown to the operator are the same, and it is
        // shown once.
        EXPECT_EQ(dialog->Messaggi, QStringList{err});
        EXPECT_EQ(FileText(), text);  // nothing written at the reading

        // The screen's save, then its file read back whole.
        ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(cfg.get(), err)) << err;
        // The refused number is 0 in the record, and empty values are left out when saving, so
        // this second reading finds nothing outside the bounds.
        const auto back = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
        EXPECT_TRUE(err.isEmpty()) << err;
        EXPECT_EQ(back->LogicalDeviceName, u"TM"_s);
        EXPECT_EQ(back->PrintMode, 1);
        EXPECT_EQ(back->PrinterColumnCount, cfg->PrinterColumnCount);
        // Still the one message from the first reading: neither the save nor the reading after it
        // adds another.
        EXPECT_EQ(dialog->Messaggi.size(), 1);
    }
    // The bounds themselves are read.
    Put(R"({"printer_service_cfg":{"id":"{A}","printMode":4,"columnCount":160,"retryCount":10,"topLogoKey1":32,"topLogoKey2":126,)"
        R"("networkPort":65535}})");
    QString err;
    const auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    EXPECT_TRUE(err.isEmpty()) << err;
    EXPECT_EQ(cfg->PrintMode, 4);
    EXPECT_EQ(cfg->PrinterColumnCount, 160);
    EXPECT_EQ(cfg->PrintRetryCount, 10);
    EXPECT_EQ(cfg->TopLogoKey1, 32);
    EXPECT_EQ(cfg->TopLogoKey2, 126);
    EXPECT_EQ(cfg->NetworkPort, 65535);
    TDialogService::Install(nullptr);
}

// A file that does not read whole is written over only once its copy is kept: without it (a
// folder in the way) the save refuses and says why, and the file stays as it was.
TEST_F(TicketPrinterCfg, ASaveOverADamagedFileWaitsForItsCopy) {
    // The column count of 977 is above the limit of 160, which is what makes this file a damaged
    // one.
    const QByteArray text = R"({"printer_service_cfg":{"id":"{A}","printMode":1,"logicalDeviceName":"TM","columnCount":977}})";
    Put(text);
    const QString bak = TPrinterServer_ServerSide_Cfg_Repository::GetBackupFilePathAndName();
    // A folder with the name of the copy makes the copy impossible.
    ASSERT_TRUE(QDir().mkpath(bak));
    TPrinterServer_ServerSide_Cfg cfg;
    cfg.ImpostaDefault();
    QString err;
    EXPECT_FALSE(TPrinterServer_ServerSide_Cfg_Repository::Write(&cfg, err));
    EXPECT_TRUE(err.contains(Path()) && err.contains(u"Non è stato possibile conservarne una copia come \""_s + bak)) << err;
    EXPECT_EQ(FileText(), text);
    ASSERT_TRUE(QDir(bak).removeRecursively());
    // The same save goes through once the folder is gone, and it makes the copy first: the .bak
    // holds the old text, not the one just saved.
    ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&cfg, err)) << err;
    QFile copia(bak);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), text);
}

// A settings file that cannot be opened cannot be replaced by the defaults either, so every
// receipt reads it again (twice in one booking: the print mode, then the print): the operator is
// told once per damage.
TEST_F(TicketPrinterCfg, ASettingsFileThatCannotBeOpenedIsToldOncePerDamage) {
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    // Removes the folder however the test ends, also when an ASSERT leaves it early. The fixture's
    // QFile::remove does not delete a folder, so the next tests would find it in the way.
    struct TFolderGone {
        ~TFolderGone() { (void)QDir(Path()).removeRecursively(); }
    } gone;
    ASSERT_TRUE(QDir().mkpath(Path()));  // a folder in its place: it opens as no file
    // Each round reads the settings twice, once for the print mode and once directly: four
    // readings in all for a single message.
    for (int booking = 0; booking < 2; ++booking) {
        // Starts from 9 so that the 1 checked below must have been written by the call.
        uint8_t mode = 9;
        QString device;
        EXPECT_TRUE(TicketPrinter_GetPrintModeAndDevice(mode, device));
        EXPECT_EQ(mode, 1);  // the defaults
        QString err;
        (void)TPrinterServer_ServerSide_Cfg_Repository::Read(err);
        // The caller gets the error text at each reading, even when the operator is not told
        // again.
        EXPECT_TRUE(err.contains(Path())) << err;
    }
    ASSERT_EQ(dialog->Messaggi.size(), 1) << dialog->Messaggi.join(u"\n"_s);
    EXPECT_TRUE(dialog->Messaggi[0].startsWith(u"Il file delle impostazioni della stampante ESC/POS non può essere letto."_s))
        << dialog->Messaggi[0];
    EXPECT_TRUE(dialog->Messaggi[0].contains(Path())) << dialog->Messaggi[0];
    // Another damage is told again.
    ASSERT_TRUE(QDir(Path()).removeRecursively());
    Put(R"({"printer_service_cfg":{"id":"{A}","printMode":1,"columnCount":977}})");
    uint8_t mode = 9;
    QString device;
    EXPECT_TRUE(TicketPrinter_GetPrintModeAndDevice(mode, device));
    ASSERT_EQ(dialog->Messaggi.size(), 2);
    EXPECT_TRUE(dialog->Messaggi[1].contains(u"977"_s)) << dialog->Messaggi[1];
    TDialogService::Install(nullptr);
}

// The receipt template: a damaged file is kept beside, told once where it is used, and the
// receipt is printed with the default template; widths beyond a receipt line are refused.
TEST_F(TicketPrinterCfg, ADamagedReceiptTemplateIsKeptAndToldOnce) {
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_ModelJSON();
    auto model = std::make_unique<TPrintTicket_Model>();
    // A sound template is saved first, both to show that it loads without damage and to have real
    // text to cut in half below.
    ASSERT_TRUE(TicketModel_SaveToFile(model.get()));
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray good = whole.readAll();
    // Closed before the cases below open the same path for writing.
    whole.close();
    QString damage;
    EXPECT_TRUE(TicketModel_LoadFromFile_WithDamage(damage));
    EXPECT_TRUE(damage.isEmpty()) << damage;
    struct Case {
        const char* Name;
        QByteArray Text;
        QString Why;
    };
    // Each Why is a piece of the expected message, so every kind of damage must give its own
    // reason. The last case is well-formed JSON with a model in it, and is refused for one width
    // alone.
    const Case cases[] = {
        {"cut in half", good.left(good.size() / 2), u"non è JSON valido"_s},
        {"garbage", "\x01garbage", u"non è JSON valido"_s},
        {"empty", "", u"il file è vuoto"_s},
        {"no model", "{\"other\":1}", u"manca l'oggetto \"model\""_s},
        {"a margin of 200,000,000", "{\"model\":{\"ticket\":{\"layout\":{\"namedElements\":{\"columnsDefinition\":{\"columns\":[{\"marginLeftChars\":200000000}]}}}}}}", u"fuori dai limiti"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.Text);
        // Closed here so that the whole text is on disk before the loader reads it.
        f.close();
        // The copy found below must be the one made for this case.
        QFile::remove(path + u".bak"_s);
        damage.clear();
        // This form hands the damage to the caller as text; the one without an argument, called
        // further down, goes through the dialog.
        EXPECT_FALSE(TicketModel_LoadFromFile_WithDamage(damage));
        EXPECT_TRUE(damage.contains(u"\""_s + path + u"\" non si legge: "_s)) << damage;
        EXPECT_TRUE(damage.contains(c.Why)) << damage;
        EXPECT_TRUE(damage.contains(path + u".bak"_s)) << damage;
        QFile bak(path + u".bak"_s);
        ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
        EXPECT_EQ(bak.readAll(), c.Text);
        dialog->Messaggi.clear();
        EXPECT_FALSE(TicketModel_LoadFromFile());
        EXPECT_FALSE(TicketModel_LoadFromFile());
        EXPECT_LE(dialog->Messaggi.size(), 1);
    }
    // The fixture removes the printer settings but not the template, so the template and its copy
    // are deleted here.
    QFile::remove(path);
    QFile::remove(path + u".bak"_s);
    TDialogService::Install(nullptr);
}

TEST_F(TicketPrinterCfg, ARecordRoundTripsAndLeavesEmptyValuesOut) {
    TPrinterServer_ServerSide_Cfg cfg;
    cfg.Id = u"{ID}"_s;
    // The 250 milliseconds must survive: they are written as ".250Z" and read back to the same
    // instant.
    cfg.DataOraCreazioneUTC = DateTimeCore::EncodeDateTime(2024, 7, 1, 8, 30, 0, 250);
    cfg.DataOraUltimaModificaUTC = DateTimeCore::EncodeDateTime(2024, 7, 2, 9, 0, 0, 0);
    cfg.LogicalDeviceName = u"Stampante è"_s;
    cfg.PrintMode = 4;
    cfg.VirtualCOMPortName = u"/dev/ttyUSB0"_s;
    // The second logo key is set and the first left at 0: just the second appears in the file,
    // which shows that a 0 is left out.
    cfg.TopLogoKey2 = 48;
    cfg.PrinterColumnCount = 32;
    QString err;
    ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&cfg, err)) << err;
    // The exact bytes are fixed: the order of the members, dates in UTC with milliseconds, numbers
    // without quotes and the accented letter as an escape with capital digits.
    EXPECT_EQ(FileText(), QByteArray("{\"printer_service_cfg\":{\"id\":\"{ID}\",\"createDt\":\"2024-07-01T08:30:00.250Z\","
                                     "\"modifyDt\":\"2024-07-02T09:00:00.000Z\",\"logicalDeviceName\":\"Stampante \\u00E8\","
                                     "\"columnCount\":32,\"printMode\":4,\"virtualCOMPortName\":\"/dev/ttyUSB0\",\"topLogoKey2\":48}}"));
    const auto back = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    EXPECT_EQ(back->DataOraCreazioneUTC, cfg.DataOraCreazioneUTC);
    EXPECT_EQ(back->DataOraUltimaModificaUTC, cfg.DataOraUltimaModificaUTC);
    EXPECT_EQ(back->LogicalDeviceName, cfg.LogicalDeviceName);
    EXPECT_EQ(back->TopLogoKey2, 48);
}

}  // namespace TicketModel_Test_detail
