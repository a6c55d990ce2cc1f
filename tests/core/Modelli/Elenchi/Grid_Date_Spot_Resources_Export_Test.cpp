/*
 * Checks the CSV export of the rows per day, booking and spot. One test takes a booking through
 * the row factory, the sort and SaveToFile, then parses the file with Python's csv module and
 * compares cells by position. The other covers input without data rows, a value outside its
 * enumeration and a path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_Export_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_Date_Spot_Resources_Export_Test_detail {
using namespace prenotazione_test;
using Export = TGrid_Date_Spot_Resources_Export;

// Returns an array of lines, each an array of strings, as Python's csv reader sees them. It needs
// python3 on the path; when the process fails, the EXPECT checks report it and the caller's size
// check stops the test.
QJsonArray ParseCSV(const QString& a_path) {
    QProcess p;
    p.start(u"python3"_s, {u"-c"_s,
                           u"import csv,json,sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                           "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"_s,
                           a_path});
    EXPECT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
    EXPECT_EQ(p.exitCode(), 0) << QString::fromUtf8(p.readAllStandardError()).toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

class SpotResourcesCsv : public PrenotazioneTest {};

TEST_F(SpotResourcesCsv, ReadsBackWithAQuotedGuest) {
    TElencoDi_Prenotazione list;
    auto b = Prenotazione(D(7, 10), D(7, 12));
    b->Id = u"B1"_s;
    b->Codice = u"C-1"_s;
    b->OspiteNome = u"Rossi \"Gino\"; jr"_s;
    list.Add(std::move(b));
    std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> rows =
        TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromBookingList(D(7, 10), D(7, 10), false, false, {}, {}, {},
                                                                         nullptr, &list);
    const auto shown = rows->GetSortedArray({}, TGrid_Date_Spot_Resources_OrderBy::gdsr_ob_ObservedDate, true);
    ASSERT_EQ(shown.size(), 1);
    // The sorted array hands out const pointers, hence the cast. The row is changed before the
    // save because cell 23 must show the text for missing differences.
    const_cast<TGrid_Date_Spot_Resources_RowVM*>(shown.front())->SetEquipmentDifferences_NoDataAvailable();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Allestimenti.csv"_s);
    QString error;
    ASSERT_TRUE(Export::SaveToFile(rows, shown, path, error)) << error.toStdString();
    const QJsonArray csv = ParseCSV(path);
    ASSERT_EQ(csv.size(), 2);
    const QJsonArray header = csv[0].toArray();
    const QJsonArray line = csv[1].toArray();
    // The cells below are found by position, so a column that is added or moved shifts the indexes
    // that follow it.
    ASSERT_EQ(header.size(), 28);
    ASSERT_EQ(line.size(), 28);
    EXPECT_EQ(header[0].toString(), u"Data"_s);
    EXPECT_EQ(header[27].toString(), u"Cambia Prenotazione?"_s);
    EXPECT_EQ(line[0].toString(), FormatDateTime(u"dddd d mmmm yyyy"_s, D(7, 10)));
    EXPECT_EQ(line[1].toString(), u"Lido"_s);
    EXPECT_EQ(line[4].toString(), u"A1"_s);
    EXPECT_EQ(line[5].toString(), u"2"_s);
    EXPECT_EQ(line[9].toString(), u"C-1"_s);
    EXPECT_EQ(line[11].toString(), u"Rossi \"Gino\"; jr"_s);
    EXPECT_EQ(line[17].toString(), u"3"_s);
    // The stay runs from 10 to 12 and the row is for the 10th, its first day.
    EXPECT_EQ(line[22].toString(), u"Primo giorno"_s);
    EXPECT_EQ(line[23].toString(), u"Dati non disponibili"_s);
}

TEST_F(SpotResourcesCsv, EmptyAndUnwritable) {
    EXPECT_EQ(Export::Bytes({}), QByteArray("\xEF\xBB\xBF"));
    TGrid_Date_Spot_Resources_RowVM empty;
    // A row of kind Empty is skipped and does not count as data: the result is the mark alone,
    // without a header, just as for no rows.
    empty.RowKind = TGrid_Date_Spot_Resources_RowKind::gdsrrk_Empty;
    EXPECT_EQ(Export::Bytes({&empty}), QByteArray("\xEF\xBB\xBF"));
    TGrid_Date_Spot_Resources_RowVM bad;
    // 9 lies outside the enumeration; the export must raise instead of writing some text for it.
    bad.ObservedDayKind = static_cast<TBooking_Slot_DayKind>(9);
    EXPECT_THROW(Export::Bytes({&bad}), Exception);

    QTemporaryDir dir;
    QFile plain(dir.filePath(u"file"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QString error;
    // The parent of this path is an ordinary file, so opening must fail, and the error has to name
    // the full path.
    const QString beneath = dir.filePath(u"file/Allestimenti.csv"_s);
    EXPECT_FALSE(Export::SaveToFile(nullptr, {}, beneath, error));
    EXPECT_TRUE(error.contains(beneath)) << error.toStdString();
}

}  // namespace Grid_Date_Spot_Resources_Export_Test_detail
