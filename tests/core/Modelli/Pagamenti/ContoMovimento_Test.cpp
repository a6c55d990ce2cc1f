/*
 * Checks payment movements from their making to their output. TPayments_Factory_Booking turns the
 * payments of a booking into a list of TContoMovimento, which can be sorted and filtered by
 * period. The same movements then go two ways: TPayments_ExportHelper writes them as CSV text and
 * saves it, and TPrintList_Payments_DataAdapter gives the cell texts for a print list whose
 * columns come from a description factory. The CSV is compared byte for byte and parsed again, and
 * the print list is rendered to PDF and read back as text. The period tests set a shared clock,
 * which has to be reset afterwards.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "../../Printing/PdfTestSupport.h"
#include "../FixedClockTestSupport.h"
#include "CSVTestParser.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Pagamenti/ContoMovimento_Unit.h"
#include "App/Pagamenti/Payments_ExportHelper_Unit.h"
#include "RiepilogoPagamentiTestSupport.h"

using namespace Qt::StringLiterals;

namespace ContoMovimento_Test_detail {

using namespace riepilogo_pagamenti_test;

// A file that cannot be opened gives an empty array, just as an empty file does, so callers
// compare the content or check the size.
QByteArray LeggiFile(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<const TContoMovimento*> Costanti(const QList<TContoMovimento*>& a_list) {
    QList<const TContoMovimento*> out;
    for (const TContoMovimento* m : a_list) out << m;
    return out;
}

class ContoMovimento : public RiepilogoPagamentiTest {};

TEST_F(ContoMovimento, ABookingGivesOnePaymentRowPerPaymentWithItsSign) {
    const auto season = Stagione();
    TPrenotazione* b2 = season->Find(u"{B2}"_s);
    b2->SetOspiteEmail(u"bianchi@example.it"_s);
    // Set before the list is built, because the rows take their data from the booking at that
    // point. It must come out as BookingPaymentInvoiceNum 7 on the second row.
    b2->GetPagamentiList()->FindBy_PosizioneOrdinale(2)->Sorgente_POSAcquisto_NumeroProgressivo = 7;
    const auto list = TPayments_Factory_Booking::FromBooking(b2);
    // Unsorted means the order of the payments in the booking, so index 2 is payment 3, the
    // refund.
    const QList<TContoMovimento*> rows = list->ToArray(TContoMovimentoOrderBy::plob_NotSorted);
    ASSERT_EQ(rows.size(), 3);
    const TContoMovimento& r = *rows[2];
    EXPECT_EQ(r.RowKind, TOperationKindEnum::ok_Pagamento);
    // The refund keeps its minus sign among the payments and is not moved over to the purchases,
    // which stay at zero.
    EXPECT_EQ(r.ValorePagamenti, C("-30"));
    EXPECT_EQ(r.ValoreAcquisti, Currency());
    EXPECT_EQ(r.OperationDateTime, DT(7, 9, 19, 0));
    EXPECT_EQ(r.DateTimeRegistrazione, DT(7, 9, 19, 0));
    EXPECT_EQ(r.BookingPaymentNum, 3);
    EXPECT_EQ(r.BookingPaymentId, u"{B2}-P3"_s);
    EXPECT_EQ(r.Causale, u"Rimborso"_s);
    EXPECT_EQ(r.BookingId, u"{B2}"_s);
    EXPECT_EQ(r.BookingCode, u"24.2"_s);
    EXPECT_EQ(r.CustomerName, u"Bianchi"_s);
    EXPECT_EQ(r.BookingGuestName, u"Bianchi"_s);
    EXPECT_EQ(r.BookingGuestTel, u"333 111"_s);
    EXPECT_EQ(r.BookingGuestEMail, u"bianchi@example.it"_s);
    // The guest's name fills CustomerName as well, but no customer id is made up to go with it.
    EXPECT_TRUE(r.CustomerId.isEmpty());
    EXPECT_EQ(rows[1]->BookingPaymentInvoiceNum, 7);
    // Newest first when sorted by date.
    QStringList order;
    for (const TContoMovimento* m : list->ToArray(TContoMovimentoOrderBy::plob_Date)) order << m->BookingPaymentId;
    EXPECT_EQ(order, (QStringList{u"{B2}-P3"_s, u"{B2}-P2"_s, u"{B2}-P1"_s}));
}

TEST_F(ContoMovimento, NoBookingOrNoPaymentsGivesAnEmptyList) {
    // A null booking gives an empty list and not a null pointer, unlike
    // TContoCorrente_Model_Factory::CreateCC.
    const auto none = TPayments_Factory_Booking::FromBooking(nullptr);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
    TPrenotazione empty;
    const auto list = TPayments_Factory_Booking::FromBooking(&empty);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
}

// One filter case. The bounds count only when Exists is true, and a bound of 0 is open on that
// side.
struct TCasoFiltro {
    bool Exists;
    TDateTime Start, End, When;
    bool Passes;
};

// The bounds are compared with their time of day. An end of 31 July at 00:00 shuts out a movement
// at 10:00 that day, so a caller who wants the whole last day must pass an end late in it.
TEST_F(ContoMovimento, ThePeriodFilterIsInclusiveOnFullDateTimes) {
    const TCasoFiltro casi[] = {
        {false, DT(7, 2, 0, 0), DT(7, 3, 0, 0), DT(7, 9, 0, 0), true},    // no filter
        {true, 0, 0, DT(7, 9, 0, 0), true},                               // both bounds open
        {true, DT(7, 9, 12, 0), 0, DT(7, 9, 12, 0), true},                // exactly at the start
        {true, DT(7, 9, 12, 0), 0, DT(7, 9, 11, 59), false},              // a minute before
        {true, 0, DT(7, 9, 12, 0), DT(7, 9, 12, 0), true},                // exactly at the end
        {true, 0, DT(7, 9, 12, 0), DT(7, 9, 12, 1), false},               // a minute after
        {true, DT(7, 1, 0, 0), DT(7, 31, 0, 0), DT(7, 31, 10, 0), false},  // same day, later time
    };
    for (const TCasoFiltro& c : casi) {
        TContoMovimentoFilter f;
        f.FilterPeriod_Exists = c.Exists;
        f.FilterPeriod_DateStartLocal = c.Start;
        f.FilterPeriod_DateEndLocal = c.End;
        TContoMovimento m;
        m.OperationDateTime = c.When;
        EXPECT_EQ(m.CheckFilter(f), c.Passes) << DateTimeToStr(c.When).toStdString();
    }
    TContoMovimentoFilter f;
    // The flag alone makes the filter count as set, even with both bounds open.
    f.FilterPeriod_Exists = true;
    EXPECT_FALSE(f.IsEmpty());
    f.Clear();
    EXPECT_TRUE(f.IsEmpty());

    const auto season = Stagione();
    const auto list = TPayments_Factory_Booking::FromBooking(season->Find(u"{B2}"_s));
    f.FilterPeriod_Exists = true;
    f.FilterPeriod_DateStartLocal = DT(7, 9, 0, 0);
    QStringList ids;
    for (const TContoMovimento* m : list->ToFilteredArray(f)) ids << m->BookingPaymentId;
    // Payment 1 lies before 9 July and drops out. The filtered array comes newest first, so
    // payment 3 precedes payment 2.
    EXPECT_EQ(ids, (QStringList{u"{B2}-P3"_s, u"{B2}-P2"_s}));
}

// One case: the clock's time, the kind asked for, whether that kind gives dates, and the expected
// start, which is 0 when it does not.
struct TCasoPeriodo {
    TDateTime Now;
    TFilterPeriodKindEnum Kind;
    bool Ok;
    TDateTime Start;
};

TEST(ContoMovimento_Periodi, KindsGiveTheirStartFromTheClock) {
    // Half past midnight makes the last hour begin on the day before, at 23:30 on 7 July. Being a
    // Monday, it is also the first day of its own week.
    const TDateTime monday0030 = DT(7, 8, 0, 30);
    // Weeks start on Monday, so this Sunday still belongs to the week of 8 July.
    const TDateTime sunday = DT(7, 14, 18, 0);
    const TCasoPeriodo casi[] = {
        {monday0030, TFilterPeriodKindEnum::fpk_LastHour, true, DT(7, 7, 23, 30)},
        {sunday, TFilterPeriodKindEnum::fpk_ThisWeek, true, D(7, 8)},
        {monday0030, TFilterPeriodKindEnum::fpk_ThisWeek, true, D(7, 8)},
        {sunday, TFilterPeriodKindEnum::fpk_Today, true, D(7, 14)},
        {sunday, TFilterPeriodKindEnum::fpk_ThisMonth, true, D(7, 1)},
        {sunday, TFilterPeriodKindEnum::fpk_NotPresent, false, 0},
        {sunday, TFilterPeriodKindEnum::fpk_LastWeek, false, 0},
        {sunday, TFilterPeriodKindEnum::fpk_LastMonth, false, 0},
    };
    for (const TCasoPeriodo& c : casi) {
        TClock::SetFixedNow(c.Now);
        // Starting from -1 shows that both results are written in each case: the end is set to 0,
        // and the start too when the kind is refused.
        TDateTime start = -1, end = -1;
        EXPECT_EQ(TFilterPeriodKind_Helper::FilterPeriod_Kind_to_Dates(c.Kind, start, end), c.Ok) << int(c.Kind);
        // Compared as milliseconds, so a tiny rounding difference in the date arithmetic does not
        // count.
        EXPECT_EQ(DateTimeCore::ToMSecs(start), DateTimeCore::ToMSecs(c.Start)) << int(c.Kind);
        EXPECT_EQ(end, 0);
    }
    TDateTime start = 0, end = 0;
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)TFilterPeriodKind_Helper::FilterPeriod_Kind_to_Dates(TFilterPeriodKindEnum(7), start, end); }),
              u"Error Message"_s);
    // The clock is shared and this test has no fixture of its own to restore it, so the fixed time
    // must be cleared here or it would reach later tests.
    TClock::SetFixedNow(0);
}

TEST_F(ContoMovimento, TheMovementsCSVByteForByte) {
    TContoMovimento m;
    m.RowKind = TOperationKindEnum::ok_Pagamento;
    m.BookingCode = u"24.2"_s;
    // The inner quotes must come out doubled in the CSV, in both the guest and the customer
    // column.
    m.BookingGuestName = u"Anna \"Nina\" Bianchi"_s;
    m.CustomerName = m.BookingGuestName;
    m.BookingGuestTel = u"333 111"_s;
    m.BookingGuestEMail = u"a@b.it"_s;
    m.DateTimeRegistrazione = DT(7, 9, 18, 5);
    // A date at midnight is written without a time, as "09/07/2024", while the registration time
    // beside it is written in full.
    m.OperationDateTime = D(7, 9);
    m.BookingPaymentNum = 2;
    m.BookingPaymentInvoiceNum = 0;
    m.Causale = u"Acconto"_s;
    m.ValorePagamenti = C("200");
    TPayments_ExportHelper h;
    EXPECT_EQ(TPayments_ExportHelper::SuggestFileName({&m}, nullptr), u"Pagamenti.csv"_s);
    h.CreateCSV({&m}, nullptr);
    // The first column numbers the rows from 1. Lines end with LF alone here, whereas the rows of
    // TCSV_Base end with CR LF.
    const QString expected =
        u"\"#\";\"Prenotazione_Codice\";\"Prenotazione_OspiteNome\";\"Prenotazione_OspiteTelefono\";\"Prenotazione_OspiteEMail\";"
        u"\"OperazioneDataOraRegistrazione\";\"OperazioneCliente\";\"OperazioneNumero\";\"OperazioneRiferimentoFattura\";"
        u"\"DataOraOperazione\";\"Causale\";\"ValoreAcquisti\";\"ValorePagamenti\"\n"
        u"\"1\";\"24.2\";\"Anna \"\"Nina\"\" Bianchi\";\"333 111\";\"a@b.it\";\"09/07/2024 18:05:00\";"
        u"\"Anna \"\"Nina\"\" Bianchi\";\"2\";\"0\";\"09/07/2024\";\"Acconto\";\"0,00 \u20AC\";\"200,00 \u20AC\"\n"_s;
    EXPECT_EQ(h.CSV(), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Pagamenti.csv"_s);
    QString errore;
    ASSERT_TRUE(h.SaveToFile(path, errore)) << errore;
    const QByteArray bytes = LeggiFile(path);
    ASSERT_GE(bytes.size(), 2);
    // FF FE is the byte order mark of UTF-16 little endian.
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    // QString counts UTF-16 units and each takes two bytes, so the size is the mark plus twice the
    // length. A line end widened to CR LF on saving would break this.
    EXPECT_EQ(bytes.size(), 2 + 2 * expected.size());
    const QString back = csv_test::DaUtf16Le(bytes.mid(2));
    EXPECT_EQ(back, expected);
    QList<QStringList> rows;
    // Reading the text with an independent parser shows that the quoting can be undone: 13 fields
    // a row, and the doubled quotes single again.
    ASSERT_TRUE(csv_test::Leggi(back, u';', rows));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].size(), 13);
    EXPECT_EQ(rows[1][2], u"Anna \"Nina\" Bianchi"_s);
    EXPECT_EQ(rows[1][12], u"200,00 \u20AC"_s);

    // No movement, no text.
    h.CreateCSV({}, nullptr);
    // The helper still held the earlier text, so this also shows that CreateCSV replaces it. Not
    // even the header row is left.
    EXPECT_TRUE(h.CSV().isEmpty());
}

TEST_F(ContoMovimento, AFolderThatCannotBeWrittenIsReportedAndTheOldFileStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Pagamenti.csv"_s);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    TContoMovimento m;
    m.Causale = u"x"_s;
    TPayments_ExportHelper h;
    h.CreateCSV({&m}, nullptr);
    QString folder = u"/proc"_s;  // not even root may create files here
    // Permission bits do not stop root, so a read-only folder proves something only for other
    // users; root uses /proc instead.
    if (geteuid() != 0) {
        folder = dir.filePath(u"ro"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QString errore;
    const QString denied = folder + u"/Pagamenti.csv"_s;
    EXPECT_FALSE(h.SaveToFile(denied, errore));
    EXPECT_TRUE(errore.startsWith(u"Impossibile scrivere il file \""_s + QDir::toNativeSeparators(denied) + u"\": "_s)) << errore;
    // The message must go on after the fixed beginning, so that the user also gets a reason.
    EXPECT_GT(errore.size(), (u"Impossibile scrivere il file \""_s + denied + u"\": "_s).size());
    EXPECT_EQ(LeggiFile(path), QByteArray("old"));
    if (geteuid() != 0) QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

struct TCasoCella {
    int32_t Id;
    QString Text;
};

TEST_F(ContoMovimento, PrintListCellsByColumnId) {
    TContoMovimento m;
    m.DateTimeRegistrazione = DT(7, 9, 18, 5);
    m.OperationDateTime = DT(7, 9, 19, 0);
    m.BookingCode = u"24.2"_s;
    m.BookingGuestName = u"Bianchi"_s;
    m.BookingGuestTel = u"333"_s;
    m.BookingGuestEMail = u"b@b.it"_s;
    m.Causale = u"Acconto"_s;
    m.ValorePagamenti = C("200");
    m.BookingPaymentNum = 2;
    TContoMovimento senzaNomi;
    // This movement has only a booking code, which shows what the cells fall back to when names
    // and dates are absent.
    senzaNomi.BookingCode = u"24.9"_s;
    TPrintList_Payments_DataAdapter a({&m, &senzaNomi, nullptr});
    // The null entry counts as a row; it raises only when its text is asked for.
    EXPECT_EQ(a.GetDataRowCount(), 3);
    EXPECT_EQ(a.GetDataRowType(0), TPrintList_RowType_Enum::prt_RigaDati);
    // Columns 8 and 17 show the same operation time, in full and as a date only. A zero amount is
    // a bare "0", while 200 gets decimals and the euro sign. Ids 0 and 18 give empty text.
    const TCasoCella casi[] = {
        {1, u"09/07/2024 18:05:00"_s}, {3, u"24.2"_s},      {4, u"Bianchi"_s},        {5, u"333"_s},
        {6, u"b@b.it"_s},              {8, u"09/07/2024 19:00:00"_s}, {9, u"Acconto"_s}, {10, u"0"_s},
        {11, u"200,00 \u20AC"_s},      {13, u"2"_s},        {14, QString()},          {15, u"Bianchi"_s},
        {16, u"Bianchi"_s},            {17, u"09/07/2024"_s}, {0, QString()},         {18, QString()},
    };
    for (const TCasoCella& c : casi) EXPECT_EQ(a.GetDataRowText(0, c.Id), c.Text) << c.Id;
    EXPECT_EQ(a.GetDataRowText(1, 16), u"24.9"_s);  // no customer nor guest: the booking code
    EXPECT_EQ(a.GetDataRowText(1, 1), QString());
    // These ids raise, unlike 0 and 18 above, so an unhandled column is not always just blank.
    for (int32_t id : {2, 7, 12}) EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)a.GetDataRowText(0, id); }), u"Error Message"_s) << id;
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)a.GetDataRowText(2, 3); }), u"Error Message"_s);
    // With three rows the last valid index is 2, so 3 is the first one past the end.
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)a.GetDataRowText(3, 3); }), u"Error Message"_s);
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)a.GetDataRowText(-1, 3); }), u"Error Message"_s);
}

TEST_F(ContoMovimento, ThePrintListOnPdfHasItsColumnsAndHeadersOnEveryPage) {
    const auto d = TPrintList_Payments_Description_Factory::CreateDescription();
    EXPECT_EQ(d->FPage.FOrientation, TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait);
    EXPECT_FLOAT_EQ(d->FPage.FMargin.MarginLeft_cm, 1.8f);
    EXPECT_FLOAT_EQ(d->FPage.FMargin.MarginRight_cm, 1.8f);
    EXPECT_FLOAT_EQ(d->FPage.FMargin.MarginTop_cm, 2.5f);
    EXPECT_FLOAT_EQ(d->FPage.FMargin.MarginBottom_cm, 2.5f);
    EXPECT_EQ(d->FHeaderMode, TPrintList_HeaderMode_Enum::pl_hm_AllPages);
    EXPECT_FLOAT_EQ(d->FHeaderHeight_cm, 1.2f);
    EXPECT_FLOAT_EQ(d->FRowHeight_cm, 1.0f);
    EXPECT_TRUE(d->FAlternateRowBackgroundColors);
    using H = TPrint_TextAlign_H_Enum;
    struct TCol {
        int32_t Id;
        QString Header;
        float Width;
        H Align;
    };
    // The columns in printed order, with the ids that GetDataRowText takes. The widths add up to
    // 17.4 cm; with the two side margins of 1.8 cm that makes 21 cm, the width of an A4 page.
    const TCol cols[] = {{16, u"Ospite"_s, 4.0f, H::pta_h_Left},     {3, u"Codice"_s, 3.3f, H::pta_h_Left},
                         {17, u"Data op."_s, 2.0f, H::pta_h_Center}, {9, u"Causale"_s, 3.3f, H::pta_h_Center},
                         {10, u"Acquisti"_s, 2.4f, H::pta_h_Right},  {11, u"Pagamenti"_s, 2.4f, H::pta_h_Right}};
    ASSERT_EQ(d->FColumns.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const TPrint_ColumnDefinition* c = d->FColumns.Item(i);
        EXPECT_EQ(c->FPosition_b0, i);
        EXPECT_EQ(c->FColumnId_b1, cols[i].Id);
        EXPECT_EQ(c->FHeader.FText, cols[i].Header);
        EXPECT_FLOAT_EQ(c->FWidth_cm, cols[i].Width);
        EXPECT_EQ(c->FTextSettings.FHAlign, cols[i].Align);
        EXPECT_EQ(c->FTextSettings.FVAlign, TPrint_TextAlign_V_Enum::pta_v_Middle);
        EXPECT_TRUE(c->FHeader.FTextSettings.FBold);
        EXPECT_EQ(c->FHeader.FTextSettings.FHAlign, H::pta_h_Center);
        EXPECT_EQ(c->FHeader.FTextSettings.FVAlign, TPrint_TextAlign_V_Enum::pta_v_Middle);
    }
    // Placed after the checks on the description, so those still run where pdftotext is not
    // installed and only the PDF part is skipped.
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    std::vector<std::unique_ptr<TContoMovimento>> rows;
    // The adapter gets plain pointers while rows owns the movements, so rows must live until
    // printing is done. Growth of the vector moves only the unique_ptrs, and the pointers stay
    // valid.
    QList<const TContoMovimento*> refs;
    // At 1 cm a row, 45 rows need 45 cm of height and so run over more than one page, which the
    // header check depends on.
    for (int i = 0; i < 45; ++i) {
        auto m = std::make_unique<TContoMovimento>();
        m->BookingCode = u"24.%1"_s.arg(i + 1);
        // Numbers are padded to two digits, so the first guest is "Ospite 01". The last row, i =
        // 44, has no name, to bring in the fallback to the code 24.45.
        m->CustomerName = i == 44 ? QString() : u"Ospite %1"_s.arg(i + 1, 2, 10, QLatin1Char('0'));
        // The day wraps after 28, so it stays valid for July: i = 28 gives 1 July again.
        m->OperationDateTime = DT(7, 1 + i % 28, 9, 0);
        m->Causale = u"Acconto"_s;
        m->ValorePagamenti = Currency(10 + i);
        refs << m.get();
        rows.push_back(std::move(m));
    }
    TPrintList_Payments_DataAdapter adapter(refs);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"list.pdf"_s);
    QString error;
    ASSERT_TRUE(pdf_test::StampaElenco(d.get(), &adapter, path, error)) << error;
    const QString text = pdf_test::TPdfPrinter::Text(path);
    // pdftotext ends a page with a form feed, so splitting on it gives one text per page; the
    // empty piece after the last is skipped.
    const QStringList pages = text.split(QChar(0x0C), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text;
    for (const QString& page : pages) {
        if (page.trimmed().isEmpty()) continue;
        const QString first = page.trimmed().section(u'\n', 0, 0);
        // The gaps between columns vary in the extracted text, so the header is matched with any
        // run of spaces.
        EXPECT_TRUE(first.contains(QRegularExpression(u"Ospite\\s+Codice\\s+Data op.\\s+Causale\\s+Acquisti\\s+Pagamenti"_s))) << first;
    }
    EXPECT_TRUE(text.contains(u"Ospite 01"_s));
    EXPECT_TRUE(text.contains(u"Ospite 44"_s));
    // The code has to appear twice in a row, once in the guest column and once in its own.
    EXPECT_TRUE(QRegularExpression(u"24\\.45\\s+24\\.45"_s).match(text).hasMatch()) << "no name: the code stands for the guest";
    // Amounts on the right: the payment ends its line, a purchase of 0 beside it.
    EXPECT_TRUE(QRegularExpression(u"Acconto\\s+0\\s+10,00 \u20AC\\s*\\n"_s).match(text).hasMatch()) << text.left(800);
}

}  // namespace ContoMovimento_Test_detail
