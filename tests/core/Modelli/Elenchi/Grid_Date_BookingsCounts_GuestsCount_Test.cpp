/*
 * Checks the counts of bookings and guests per day and beach, built either from a list of bookings
 * or from the shared reading, and their CSV export. Tests put bookings into the fixture's list,
 * have the factory build the lines, and flatten the sorted lines to short strings, so that one
 * comparison covers which lines exist, their order and their four counts. The export tests save to
 * a temporary folder, parse the file with Python's csv module and then look at the raw bytes. The
 * shared-reading test goes through a process-wide instance and also checks that its use count
 * returns to zero.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include "../../../support/ReadOnlyFolder.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/Grid_Date_BookingsCounts_GuestsCount_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_Date_BookingsCounts_GuestsCount_Test_detail {
using namespace prenotazione_test;
using OB = TGrid_Date_BookingsCounts_GuestsCount_OrderBy;
using Export = TGrid_Date_BookingsCounts_GuestsCount_Export;

// Lets a separate CSV implementation judge the file: utf-8-sig drops the leading mark and
// newline='' leaves line ends to the csv reader. Each cell comes back as a string, numbers
// included. The checks are EXPECT because an ASSERT cannot be used in a function that returns a
// value; after a failure the array is normally empty and the caller's size check stops the test.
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

// FList owns the bookings, and the pointers that Add returns lead into it. A test fills the list,
// adjusts bookings through those pointers, and only then calls Lines.
class GuestsPerDate : public PrenotazioneTest {
protected:
    TPrenotazione* Add(const char16_t* a_id, TDateTime a_da, TDateTime a_a,
                       std::initializer_list<const char16_t*> a_celle, int a_adults, int a_minors, int a_children,
                       TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
        auto b = Prenotazione(a_da, a_a, a_celle);
        b->Id = S(a_id);
        b->TotaleAdulti = a_adults;
        b->TotaleMinori = a_minors;
        b->TotaleBambini = a_children;
        b->ImpostaStato_Force(a_stato);
        // The plain pointer is taken before the move, because b gives up the booking there. It
        // stays usable as long as the list keeps the booking.
        TPrenotazione* p = b.get();
        FList.Add(std::move(b));
        return p;
    }
    // With a_confirm true, bookings in the InAttesa state count too; with the default false they
    // are left out.
    std::unique_ptr<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> Lines(TDateTime a_from, TDateTime a_to,
                                                                           bool a_confirm = false) {
        return TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory().Create_fromBookingList(a_from, a_to, a_confirm,
                                                                                               {}, &FList);
    }
    // Writes a line as "day beach bookings/adults/minors/children", for example "10 {S1} 2/5/1/1".
    // Only the day of the month is kept, so dates in different months would look alike.
    static QStringList Text(const TGrid_Date_BookingsCounts_GuestsCount_Array& a_lines) {
        QStringList t;
        for (const auto* l : a_lines)
            t << u"%1 %2 %3/%4/%5/%6"_s.arg(DateTimeCore::ToQDate(l->Date).day())
                     .arg(l->BeachId)
                     .arg(l->BookingsCount)
                     .arg(l->AdultsCount)
                     .arg(l->MinorsCount)
                     .arg(l->ChildrenCount);
        return t;
    }
    TElencoDi_Prenotazione FList;
};

TEST_F(GuestsPerDate, ABookingCountsOncePerBeachAndDayWithAllItsGuests) {
    // B1 holds three spots on the 10th but counts once. With B2 that day has 2 bookings, 2+3
    // adults, 0+1 minors and 1+0 children; on the 11th B2 is alone, giving 1/3/1/0.
    Add(u"B1", D(7, 10), D(7, 10), {u"{A1}", u"{A2}", u"{A3}"}, 2, 0, 1);
    Add(u"B2", D(7, 10), D(7, 11), {u"{A1}"}, 3, 1, 0);
    auto lines = Lines(D(7, 9), D(7, 12));
    EXPECT_EQ(Text(lines->GetSortedArray(OB::gdbcgc_ob_ObservedDate, true)),
              (QStringList{u"10 {S1} 2/5/1/1"_s, u"11 {S1} 1/3/1/0"_s}));
    // The limits come from the days that have lines, 10 and 11, and not from the requested period
    // of 9 to 12.
    EXPECT_EQ(lines->MinDate(), D(7, 10));
    EXPECT_EQ(lines->MaxDate(), D(7, 11));
}

TEST_F(GuestsPerDate, TwoBeachesEachGetTheWholeBooking) {
    TPrenotazione* po = Add(u"B1", D(7, 10), D(7, 10), {u"{A1}", u"{A3}"}, 2, 0, 1);
    // Puts the second spot of the booking on another beach. Each beach then gets the full 2 adults
    // and 1 child, so adding up the beaches of a day counts such a booking more than once.
    po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(2)->SpiaggiaId = u"{S2}"_s;
    auto lines = Lines(D(7, 10), 0);
    EXPECT_EQ(Text(lines->GetSortedArray(OB::gdbcgc_ob_None, true)),
              (QStringList{u"10 {S1} 1/2/0/1"_s, u"10 {S2} 1/2/0/1"_s}));
}

TEST_F(GuestsPerDate, StatesNoShowsAndThePeriod) {
    Add(u"H", D(7, 10), D(7, 10), {u"{A1}"}, 1, 0, 0, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    Add(u"X", D(7, 10), D(7, 10), {u"{A1}"}, 1, 0, 0, TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    Add(u"T", D(7, 10), D(7, 10), {u"{A1}"}, 1, 0, 0, TPOTipo_Enum::POTipo_Occupazione_Terminata);
    TPrenotazione* absent = Add(u"N", D(7, 10), D(7, 11), {u"{A2}"}, 4, 0, 0);
    // The no-show list has to be created before NowShowList() is used to add to it.
    absent->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A2}"_s;
    // The absence covers the 10th only, so N still counts on the 11th, the second day of its stay.
    ns->DataDa = ns->DataA = D(7, 10);
    absent->NowShowList()->Add(std::move(ns));
    // H waits, X is cancelled, T is ended and N is absent on the 10th, so that day has no line at
    // all; the 11th shows N's 4 adults. The temporary returned by Lines lives until the whole
    // expression ends, so Text can still follow the pointers into it.
    EXPECT_EQ(Text(Lines(D(7, 10), D(7, 11))->GetSortedArray(OB::gdbcgc_ob_ObservedDate, true)),
              QStringList{u"11 {S1} 1/4/0/0"_s});
    // Confirming adds H and nothing else: one booking with one adult. X and T stay out whatever
    // the flag says.
    EXPECT_EQ(Text(Lines(D(7, 10), D(7, 10), true)->GetSortedArray(OB::gdbcgc_ob_None, true)),
              QStringList{u"10 {S1} 1/1/0/0"_s});
    // A start of 0 is refused here, unlike in Create_fromCache, where two zeros ask for the period
    // of the reading.
    EXPECT_THROW(Lines(0, D(7, 10)), Exception);
}

// Both dates 0: the period of the whole reading, whatever the states; the use is given back.
TEST_F(GuestsPerDate, TheSharedReadingGivesThePeriodAndIsGivenBack) {
    TBeachView_SharedState* shared = TBeachView_SharedState::Instance();
    auto r = std::make_shared<TBeachView_ReadResult>();
    r->FLetturaOK = true;
    r->FBookings = std::make_unique<TElencoDi_Prenotazione>();
    Add(u"B1", D(7, 10), D(7, 11), {u"{A1}"}, 2, 0, 0);
    Add(u"X", D(7, 1), D(7, 20), {u"{A2}"}, 9, 0, 0, TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    // TakeAll hands the bookings over to the reading, so the list must be filled before this loop
    // and no longer owns them after it.
    for (auto& b : FList.TakeAll()) r->FBookings->Add(std::move(b));
    shared->DataFromRep_Set(r, false);
    auto lines = TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory().Create_fromCache(0, 0, false, {});
    ASSERT_NE(lines, nullptr);
    // The cancelled X stretches the period to 1 to 20 July but adds no counts, so only B1's two
    // days have lines.
    EXPECT_EQ(Text(lines->GetSortedArray(OB::gdbcgc_ob_ObservedDate, true)),
              (QStringList{u"10 {S1} 1/2/0/0"_s, u"11 {S1} 1/2/0/0"_s}));
    auto rows = TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromCache(D(7, 11), 0, false, false, {}, {}, {}, nullptr);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Count(), 1);
    // Both results are still alive here, so neither of them may keep a use of the reading open.
    EXPECT_EQ(shared->DataFromRep_UseCount(), 0);

    shared->DataFromRep_Set(std::make_shared<TBeachView_ReadResult>(), false);  // a failed reading
    EXPECT_EQ(TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory().Create_fromCache(0, 0, false, {}), nullptr);
    EXPECT_EQ(TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromCache(D(7, 11), 0, false, false, {}, {}, {}, nullptr),
              nullptr);
    // The use must also be given back on the path that returns nullptr.
    EXPECT_EQ(shared->DataFromRep_UseCount(), 0);
}

TEST_F(GuestsPerDate, DescendingByAdultsAlsoReversesTheDates) {
    Add(u"B1", D(7, 10), D(7, 12), {u"{A1}"}, 2, 0, 0);
    Add(u"B2", D(7, 11), D(7, 11), {u"{A2}"}, 1, 0, 0);
    auto lines = Lines(D(7, 10), D(7, 12));
    // Adults per day are 2, 3 and 2, so the 11th comes first. The 12th and the 10th tie, and the
    // date that breaks the tie is reversed as well; reversing the adults alone would put the 10th
    // before the 12th.
    EXPECT_EQ(Text(lines->GetSortedArray(OB::gdsr_ob_AdultsCount, false)),
              (QStringList{u"11 {S1} 2/3/0/0"_s, u"12 {S1} 1/2/0/0"_s, u"10 {S1} 1/2/0/0"_s}));
}

TEST_F(GuestsPerDate, TheCsvReadsBackWithQuotesAndSemicolons) {
    auto topologia = TopologiaDiProva();
    topologia->Spiagge()->Find(u"{S1}"_s)->Nome = u"Lido \"Sole\"; Nord"_s;
    // The beach is renamed before this call because the model takes ownership and topologia is
    // empty afterwards. The export must show this name and not the beach id.
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
    Add(u"B1", D(7, 10), D(7, 10), {u"{A1}"}, 2, 1, 0);
    std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> lines = Lines(D(7, 10), D(7, 10));
    // The array holds pointers to lines that belong to the list above, so that list has to outlive
    // it.
    const auto shown = lines->GetSortedArray(OB::gdbcgc_ob_ObservedDate, true);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Elenco.csv"_s);
    QString error;
    ASSERT_TRUE(Export::SaveToFile(lines, shown, path, error)) << error.toStdString();
    const QJsonArray rows = ParseCSV(path);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toArray().toVariantList(),
              (QVariantList{u"Data"_s, u"Spiaggia"_s, u"Prenotazioni"_s, u"Adulti"_s, u"Minori"_s, u"Bambini"_s}));
    EXPECT_EQ(rows[1].toArray().toVariantList(),
              (QVariantList{DateToStr(D(7, 10)), u"Lido \"Sole\"; Nord"_s, u"1"_s, u"2"_s, u"1"_s, u"0"_s}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The parser hides the mark, the quotes and the line ends, so the bytes are checked directly:
    // each of these fields is quoted, numbers too, and the last line also ends with CR LF.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Data\";\"Spiaggia\""));
    EXPECT_TRUE(bytes.endsWith("\"0\"\r\n"));
}

TEST_F(GuestsPerDate, AnEmptyExportIsTheMarkAloneAndFailuresSayWhy) {
    // Without rows not even the header is written, only the three bytes of the UTF-8 mark.
    EXPECT_EQ(Export::Bytes({}), QByteArray("\xEF\xBB\xBF"));
    QTemporaryDir dir;
    QFile plain(dir.filePath(u"file"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QString error;
    // A path beneath an ordinary file cannot be opened by any user, so this failure does not
    // depend on permissions.
    const QString beneath = dir.filePath(u"file/Elenco.csv"_s);
    EXPECT_FALSE(Export::SaveToFile(nullptr, {}, beneath, error));
    EXPECT_TRUE(error.contains(beneath)) << error.toStdString();
    const test_support::TReadOnlyFolder ro(dir.filePath(u"ro"_s));
    // Some accounts, such as root, can write in spite of the folder's permissions; the check is
    // then left out because the save would succeed.
    if (!ro.Writable()) {
        error.clear();
        EXPECT_FALSE(Export::SaveToFile(nullptr, {}, ro.Path() + u"/Elenco.csv"_s, error));
        EXPECT_TRUE(error.contains(u"Elenco.csv"_s)) << error.toStdString();
        EXPECT_FALSE(QFile::exists(ro.Path() + u"/Elenco.csv"_s));
    }
}

}  // namespace Grid_Date_BookingsCounts_GuestsCount_Test_detail
