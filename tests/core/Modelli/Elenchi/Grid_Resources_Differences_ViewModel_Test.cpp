// The differences of a day's equipment against yesterday: the kind of day of each booked spot
// (arrival, move, day n of m, departure), the two changed flags and their "(dati assenti)" when
// nothing before the day was read, a row per booking when two share a spot, the counters, and
// the CSV exactly as the desk's spreadsheet reads it.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_Resources_Differences_Test_detail {
namespace {

using prenotazione_test::D;
using K = TGrid_Resources_Differences_DateKind;
using B = TGrid_Resources_Differences_BoolUnknown;

// Builds stays on single spots and turns them into the list of differences for one day. Tests keep
// the bookings in their own unique_ptr and pass plain pointers to Lista, so the bookings must live
// at least until Lista returns.
class DifferenzeArredi : public prenotazione_test::PrenotazioneTest {
protected:
    // The base class is set up first, then the default locale becomes Italian, because expected
    // texts such as "10 lug 2024" depend on it. The default applies to the whole process.
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    std::unique_ptr<TPrenotazione> Su(const char16_t* a_spot, const char16_t* a_id, TDateTime a_da, TDateTime a_a,
                                      const QString& a_nome = u"Rossi"_s) {
        auto b = prenotazione_test::Prenotazione(a_da, a_a, {a_spot});
        b->Id = QString::fromUtf16(a_id);
        // Takes the two characters after the brace: "{B1}" gives the code "CB1", which the CSV
        // test expects.
        b->Codice = u"C"_s + QString::fromUtf16(a_id).mid(1, 2);
        b->OspiteNome = a_nome;
        b->SetOspiteTelefono(u"333 1"_s);
        b->SetOspiteEmail(u"r@x.it"_s);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        // The package of the only spot; the rows must show it as "Standard".
        b->PosizioniSullaSpiaggia()->ToArray().front()->PacchettoId = u"{PK}"_s;
        return b;
    }
    // Adds one {SDR} to the given spot for the given days, which may be fewer than the days of the
    // stay. A test can thus change the resources while the booking stays the same.
    static void Sdraio(TPrenotazione* a_po, const char16_t* a_spot, TDateTime a_da, TDateTime a_a) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->RisorsaId = u"{SDR}"_s;
        r->CellaId = QString::fromUtf16(a_spot);
        r->QtaTotale = 1;
        r->ImpostaDataDa_DataA(a_da, a_a);
        a_po->Risorse()->Add_JSONReader(std::move(r));
    }
    // Marks the spot as not used from a_da to a_a, both included. The list is created first
    // because a booking may not have one yet.
    static void NoShow(TPrenotazione* a_po, const char16_t* a_spot, TDateTime a_da, TDateTime a_a) {
        a_po->NoShowList_CreaSeNecessario();
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->CellaId = QString::fromUtf16(a_spot);
        ns->DataDa = a_da;
        ns->DataA = a_a;
        a_po->NowShowList()->Add(std::move(ns));
    }
    // The summary compares the day with its neighbours and the factory turns it into rows. The
    // summary is local and gone on return, so the rows cannot lean on it afterwards.
    static std::unique_ptr<TGrid_Resources_Differences_ViewModelList> Lista(TDateTime a_giorno,
                                                                            const QList<const TPrenotazione*>& a_po) {
        TSummary_All s;
        s.CreaRiepilogoDifferenze(a_giorno, a_po);
        return TGrid_Resources_Differences_ViewModel_Factory::CreateVM(s);
    }
    // Gives the first row of the spot, or null. When two bookings share a spot this cannot tell
    // them apart; FindItem, which also takes the booking, can.
    static const TGrid_Resources_Differences_ViewModelItem* Riga(const TGrid_Resources_Differences_ViewModelList& l,
                                                                 const char16_t* a_spot) {
        for (const auto& i : l.FItems)
            if (i->SpotId == QString::fromUtf16(a_spot)) return i.get();
        return nullptr;
    }
};

TEST_F(DifferenzeArredi, EachBookedSpotOfTheDayTellsItsKindOfDayAndWhatChanged) {
    // One stay on A1 seen from 10 July, with the texts and flags expected for it. An empty Ieri
    // means that yesterday's text is not compared.
    struct TCaso {
        const char* Nome;
        TDateTime Da, A;
        bool Spostato;
        bool AltraPrimaDelGiorno;  // another stay on A2 since the 8th
        K Tipo;
        QString Testo;
        QString Ieri;
        B Prenotazione, Risorse;
    };
    // A stay from 9 to 11 is on day 2 of 3 and has changed nothing. A stay that begins on the 10th
    // counts as changed if something was read for the days before, otherwise the answer is
    // unknown. The displacement mark replaces the arrival, and the kind stays the same whether the
    // stay ends today or goes on; only the text differs.
    const std::vector<TCaso> casi = {
        {"SameBookingThreeDays", D(7, 9), D(7, 11), false, false, K::rddk_Day2_n, u"Giorno 2 di 3"_s, QString(),
         B::rdbool_False, B::rdbool_False},
        {"OneDayTodayAfterOtherStays", D(7, 10), D(7, 10), false, true, K::rddk_Arrival_and_Departure,
         u"Arrivo e Partenza"_s, u"(nessuna prenotazione)"_s, B::rdbool_True, B::rdbool_True},
        {"OneDayTodayNothingReadBefore", D(7, 10), D(7, 10), false, false, K::rddk_Arrival_and_Departure,
         u"Arrivo e Partenza"_s, u"(dati assenti)"_s, B::rdbool_Unknown, B::rdbool_Unknown},
        {"ArrivalForThreeDays", D(7, 10), D(7, 12), false, true, K::rddk_Arrival_TwoOrMoreDay,
         u"Arrivo (Giorno 1 di 3)"_s, u"(nessuna prenotazione)"_s, B::rdbool_True, B::rdbool_True},
        {"MovedHereEndsToday", D(7, 10), D(7, 10), true, true, K::rddk_Arrival_Displacement,
         u"Spostamento e Partenza"_s, u"(nessuna prenotazione)"_s, B::rdbool_True, B::rdbool_True},
        {"MovedHereForThreeDays", D(7, 10), D(7, 12), true, true, K::rddk_Arrival_Displacement,
         u"Spostamento (Giorno 1 di 3)"_s, u"(nessuna prenotazione)"_s, B::rdbool_True, B::rdbool_True},
        {"LastDay", D(7, 8), D(7, 10), false, false, K::rddk_Departure, u"Partenza"_s, QString(), B::rdbool_False,
         B::rdbool_False},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto b = Su(u"{A1}", u"{B1}", c.Da, c.A);
        if (c.Spostato) {
            // Both the flag and the spot of origin are set, so the stay counts as moved here from
            // {A3} and not as a new arrival.
            b->PosizioniSullaSpiaggia()->ToArray().front()->SpostamentoFlag = 1;
            b->PosizioniSullaSpiaggia()->ToArray().front()->SetSpostamentoDaId(u"{A3}"_s);
        }
        auto altra = Su(u"{A2}", u"{B2}", D(7, 8), D(7, 12));
        QList<const TPrenotazione*> po{b.get()};
        // The stay on A2 runs from 8 to 12. It leaves A1 empty on the 9th but proves that the 9th
        // was read, which turns "(dati assenti)" into "(nessuna prenotazione)".
        if (c.AltraPrimaDelGiorno) po << altra.get();
        const auto l = Lista(D(7, 10), po);
        EXPECT_EQ(l->FObservedDate, D(7, 10));
        EXPECT_EQ(l->FYesterdayDate, D(7, 9));
        EXPECT_EQ(l->FTomorrowDate, D(7, 11));
        const auto* r = Riga(*l, u"{A1}");
        ASSERT_TRUE(r);
        // Enumerations are compared as int so that a failure prints plain numbers.
        EXPECT_EQ(int(r->Today_DateKind_Enum), int(c.Tipo));
        EXPECT_EQ(r->Today_DateKind, c.Testo);
        if (!c.Ieri.isEmpty()) EXPECT_EQ(r->Yesterday_ResourcesText, c.Ieri);
        EXPECT_EQ(int(r->GetBookingChanged()), int(c.Prenotazione));
        EXPECT_EQ(int(r->GetEquipmentsChanged()), int(c.Risorse));
        // The text must agree with the flag, and its case matters: the yes is "SI" here, while the
        // presence column of the CSV writes "Si".
        const QString atteso = c.Prenotazione == B::rdbool_True    ? u"SI"_s
                               : c.Prenotazione == B::rdbool_False ? u"No"_s
                                                                   : u"(dati assenti)"_s;
        EXPECT_EQ(r->Today_Changed_Booking_Text, atteso);
        EXPECT_TRUE(r->Today_DataExists);
        EXPECT_EQ(r->PacchettoDisplayText, u"Standard"_s);
        EXPECT_EQ(r->Today_BookingInfo.FBookingId, u"{B1}"_s);
        EXPECT_EQ(r->Today_BookingInfo.FGuestName, u"Rossi"_s);
        EXPECT_EQ(r->Spot_BeachId, u"{S1}"_s);
        EXPECT_FALSE(r->SpotDisplayText.isEmpty());
    }
}

TEST_F(DifferenzeArredi, ANoShowDayInTheMiddleCountsInTheLengthOfTheStay) {
    auto b = Su(u"{A1}", u"{B1}", D(7, 9), D(7, 12));
    // The stay from 9 to 12 keeps its length of 4 although the 11th is a no-show, so the 10th is
    // day 2 of 4 and not day 2 of 3.
    NoShow(b.get(), u"{A1}", D(7, 11), D(7, 11));
    const auto l = Lista(D(7, 10), {b.get()});
    const auto* r = Riga(*l, u"{A1}");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Today_DateKind, u"Giorno 2 di 4"_s);
    // Tomorrow is a no-show day: no entry, and stays go on after it.
    EXPECT_FALSE(r->Tomorrow_DataExists);
    EXPECT_EQ(r->Tomorrow_ResourcesText, u"(nessuna prenotazione)"_s);
}

TEST_F(DifferenzeArredi, AResourceAddedTodayChangesTheResourcesButNotTheBooking) {
    auto b = Su(u"{A1}", u"{B1}", D(7, 9), D(7, 11));
    // The stay already covers the 9th, so the booking is unchanged; the resource starts on the
    // 10th and is the single difference from yesterday.
    Sdraio(b.get(), u"{A1}", D(7, 10), D(7, 11));
    const auto l = Lista(D(7, 10), {b.get()});
    const auto* r = Riga(*l, u"{A1}");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Today_Changed_Booking_Text, u"No"_s);
    EXPECT_EQ(r->Today_Changed_Resources_Text, u"SI"_s);
    EXPECT_EQ(r->Today_ResourcesDiffCount, 1);
    // The expected name is read from the catalogue, so the check follows it if the name changes
    // there. The catalogue must contain {SDR}, because value() gives null for a missing key and
    // the call would go through it.
    const QString sdraio = TCalvexa::Instance().Risorse()->GetDict().value(u"{SDR}"_s)->GetOrCreate_ListShortName();
    EXPECT_TRUE(r->Today_ResourcesDiffText.contains(sdraio)) << qPrintable(r->Today_ResourcesDiffText);
    EXPECT_TRUE(r->Today_ResourcesText.startsWith(u'[')) << qPrintable(r->Today_ResourcesText);
}

TEST_F(DifferenzeArredi, TwoBookingsOnOneSpotGetARowEachWithTheirOwnBooking) {
    auto mattina = Su(u"{A1}", u"{B1}", D(7, 10), D(7, 10), u"Mattina"_s);
    auto pomeriggio = Su(u"{A1}", u"{B2}", D(7, 10), D(7, 10), u"Pomeriggio"_s);
    // The two stays share spot and day. Each must keep a row with its own guest, whatever the
    // order in which they are passed.
    const auto l = Lista(D(7, 10), {pomeriggio.get(), mattina.get()});
    ASSERT_EQ(l->FItems.size(), 2u);
    const auto* r1 = l->FindItem(u"{A1}"_s, u"{B1}"_s, D(7, 10));
    // Adding 0.5 means noon of the same day: the lookup goes by the date and ignores the time.
    const auto* r2 = l->FindItem(u"{A1}"_s, u"{B2}"_s, D(7, 10) + 0.5);
    ASSERT_TRUE(r1);
    ASSERT_TRUE(r2);
    EXPECT_NE(r1, r2);
    EXPECT_EQ(r1->Today_BookingInfo.FGuestName, u"Mattina"_s);
    EXPECT_EQ(r2->Today_BookingInfo.FGuestName, u"Pomeriggio"_s);
    EXPECT_EQ(l->Find(r2->FViewModelId), r2);
    // Lookups that find nothing return null and do not raise: an unknown row id, a day other than
    // the observed one, a date of 0 or an empty spot id.
    EXPECT_EQ(l->Find(-5), nullptr);
    EXPECT_EQ(l->FindItem(u"{A1}"_s, u"{B1}"_s, D(7, 11)), nullptr);
    EXPECT_EQ(l->FindItem(u"{A1}"_s, u"{B1}"_s, 0), nullptr);
    EXPECT_EQ(l->FindItem(QString(), u"{B1}"_s, D(7, 10)), nullptr);
    // An empty beach id counts all rows; an id that no row carries counts none.
    EXPECT_EQ(l->GetRowsCount(QString()), 2);
    EXPECT_EQ(l->GetRowsCount(u"{S1}"_s), 2);
    EXPECT_EQ(l->GetRowsCount(u"{ZZ}"_s), 0);
}

TEST_F(DifferenzeArredi, ASpotBookedOnlyYesterdayOrTomorrowHasNoRow) {
    // One stay ends on the 9th and the other begins on the 11th. Rows are made only for spots
    // booked on the observed day, so both spots stay out.
    auto ieri = Su(u"{A1}", u"{B1}", D(7, 8), D(7, 9));
    auto domani = Su(u"{A2}", u"{B2}", D(7, 11), D(7, 12));
    const auto l = Lista(D(7, 10), {ieri.get(), domani.get()});
    EXPECT_TRUE(l->FItems.empty());
    // The headers are filled even when the list has no rows, so a grid can still show its columns.
    EXPECT_EQ(l->FColumnHeaders.Today_DayKind, u"Tipo giorno"_s);
    EXPECT_EQ(l->FColumnHeaders.Today_Resources, FormatDateTime(u"ddddd"_s, D(7, 10)));
}

TEST_F(DifferenzeArredi, TheCountersAddEachRowToItsKind) {
    TGrid_Resources_Differences_SumHelper s;
    auto& k = *s.FToday->FDateKind;
    // Each kind is added once and Day2_n twice, which makes 7 in total. NotSpecified has its own
    // counter and is part of the total too.
    for (K v : {K::rddk_Arrival_and_Departure, K::rddk_Day2_n, K::rddk_Day2_n, K::rddk_Departure,
                K::rddk_Arrival_Displacement, K::rddk_Arrival_TwoOrMoreDay, K::rddk_NotSpecified})
        k.Add(v);
    EXPECT_EQ(k.FCount, 7);
    EXPECT_EQ(k.FCount_Day2_n, 2);
    EXPECT_EQ(k.FCount_Arrival_and_Departure, 1);
    EXPECT_EQ(k.FCount_Departure, 1);
    EXPECT_EQ(k.FCount_Arrival_Displacement, 1);
    EXPECT_EQ(k.FCount_Arrival_TwoOrMoreDay, 1);
    EXPECT_EQ(k.FCount_NotSpecified, 1);
    try {
        // 9 is no known kind, so Add must raise; ADD_FAILURE is reached only if it does not.
        k.Add(static_cast<K>(9));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    // The refused value must leave the total at 7, so Add may not count before it has recognised
    // the kind.
    EXPECT_EQ(k.FCount, 7);
}

// Adds nothing to the fixture; it only groups the export tests under a suite name of their own.
class DifferenzeCSV : public DifferenzeArredi {};

TEST_F(DifferenzeCSV, TheFileIsUtf16WithItsMarkAndOneLineFeedAfterEveryLine) {
    // The quotes in the name must be doubled inside the quoted field: "Bar ""Lido""".
    auto b = Su(u"{A1}", u"{B1}", D(7, 10), D(7, 10), u"Bar \"Lido\""_s);
    const auto l = Lista(D(7, 10), {b.get()});
    TGrid_Resources_Differences_ExportHelper e;
    // Default options export today's group alone, without yesterday or tomorrow.
    e.CreateCSV(l.get(), {});
    const QString t = FormatDateTime(u"ddddd"_s, D(7, 10));
    const auto& r = *l->FItems.front();
    // The resource texts are taken from the row because they depend on the catalogue; the rest is
    // written out. Both flags read "(dati assenti)" since the only stay begins today and nothing
    // was read before it.
    const QString atteso =
        u"\"#\";\"Posto\";\""_s + t + u" Dati presenti ?\";\""_s + t +
        u" La prenotazione è cambiata rispetto a ieri ?\";\""_s + t +
        u" Le risorse sono cambiate rispetto a ieri ?\";\""_s + t + u" (Giorno nella prenotazione)\";\""_s + t +
        u" (Risorse)\";\""_s + t + u" (Modifiche alle risorse)\";\""_s + t + u" (Numero di modifiche alle risorse)\";\""_s +
        t + u" (Codice della prenotazione)\";\""_s + t + u" (Ospite)\";\""_s + t + u" (Telefono)\";\""_s + t +
        u" (Email)\"\n"_s + u"\"1\";\""_s + r.SpotDisplayText + u"\";\"Si\";\"(dati assenti)\";\"(dati assenti)\";"_s +
        u"\"Arrivo e Partenza\";\""_s + r.Today_ResourcesText + u"\";\""_s + r.Today_ResourcesDiffText + u"\";\""_s +
        QString::number(r.Today_ResourcesDiffCount) + u"\";\"CB1\";\"Bar \"\"Lido\"\"\";\"333 1\";\"r@x.it\"\n"_s;
    EXPECT_EQ(e.FCSV, atteso);
    QTemporaryDir dir;
    const QString path = dir.filePath(TGrid_Resources_Differences_ExportHelper::SuggestFileName(*l));
    // The suggested name carries the observed day with the month in Italian, from the locale set
    // in SetUp.
    EXPECT_TRUE(path.endsWith(u"Situazione arredi il 10 lug 2024.csv"_s)) << qPrintable(path);
    e.SaveToFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // An ASSERT, because the decoding below skips two bytes and a shorter file would give a
    // negative length.
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    // Skips the mark and counts 16-bit units: 102 bytes would be (102 - 2) / 2 = 50. Without a
    // mark fromUtf16 uses the byte order of the machine, so this comparison expects a
    // little-endian one.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2), atteso);
    // A file that cannot be written raises with its reason and leaves nothing half written.
    EXPECT_THROW(e.SaveToFile(dir.filePath(u"no/such/folder/x.csv"_s)), Exception);
    // A null list gives no text at all, not even the header.
    TGrid_Resources_Differences_ExportHelper nulla;
    nulla.CreateCSV(nullptr, {});
    EXPECT_TRUE(nulla.FCSV.isEmpty());
}

TEST_F(DifferenzeCSV, SpreadsheetReadsEveryFlagCombinationWithItsFieldCount) {
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    // Without python3 the test is skipped and not failed, as the file format itself is already
    // checked byte by byte above.
    if (python.isEmpty()) GTEST_SKIP() << "python3 missing";
    // A1: booked yesterday and today, not tomorrow (a bare group); A2 booked all three days.
    auto a1 = Su(u"{A1}", u"{B1}", D(7, 9), D(7, 10), u"O'Hara \"Jr\""_s);
    auto a2 = Su(u"{A2}", u"{B2}", D(7, 8), D(7, 12), u"Bianchi"_s);
    const auto l = Lista(D(7, 10), {a1.get(), a2.get()});
    ASSERT_EQ(l->FItems.size(), 2u);
    struct TCaso {
        bool Ieri, Domani;
        int Campi;
    };
    // Today alone has 13 fields: number, spot and 11 for the day. Each neighbouring day adds 5,
    // giving 18 with one of them and 23 with both.
    for (const TCaso c : {TCaso{false, false, 13}, TCaso{true, false, 18}, TCaso{false, true, 18}, TCaso{true, true, 23}}) {
        SCOPED_TRACE(testing::Message() << c.Ieri << c.Domani);
        TGrid_Resources_Differences_ExportHelper e;
        TGrid_Resources_Differences_ExportOptions o;
        o.Export_Yesterday = c.Ieri;
        o.Export_Tomorrow = c.Domani;
        e.CreateCSV(l.get(), o);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"x.csv"_s);
        e.SaveToFile(path);
        QProcess p;
        // Prints the field count of each line, then one guest name, then the last field of both
        // data rows. The utf-16 codec takes the byte order from the mark and removes it.
        // Yesterday's five fields stand right after the spot, at 2 to 6, so the guest is read at 4
        // from that group when it is present and otherwise at 10 from today's.
        const QString script = u"import csv,sys\n"
                               "rows=list(csv.reader(open(sys.argv[1],encoding='utf-16',newline=''),delimiter=';'))\n"
                               "print('|'.join(str(len(r)) for r in rows))\n"
                               "print([r for r in rows if 'Jr' in ';'.join(r)][0][%1])\n"
                               "print(rows[1][-1]+'#'+rows[2][-1])\n"_s.arg(c.Ieri ? 4 : 10);
        p.start(python, {u"-c"_s, script, path});
        ASSERT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
        const QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
        // Three lines are needed because out[0] to out[2] are read below; on failure Python's own
        // error text is shown.
        ASSERT_GE(out.size(), 3) << qPrintable(QString::fromUtf8(p.readAllStandardError()));
        const QString n = QString::number(c.Campi);
        // The header and both data rows must have the same width, for example "18|18|18", even
        // where a spot has no booking on the neighbouring day.
        EXPECT_EQ(out[0], n + u'|' + n + u'|' + n);
        EXPECT_EQ(out[1], u"O'Hara \"Jr\""_s);
        // The last field of a line with tomorrow off is today's e-mail; on, A1's bare group is empty.
        EXPECT_EQ(out[2], c.Domani ? u"#r@x.it"_s : u"r@x.it#r@x.it"_s);
    }
    TGrid_Resources_Differences_ExportHelper e;
    TGrid_Resources_Differences_ExportOptions o;
    o.Export_Tomorrow = true;
    e.CreateCSV(l.get(), o);
    // A missing group is five bare separators, its last one dropped at the line's end.
    const QStringList righe = e.FCSV.split(u'\n');
    // A1 is not booked on the 11th. After the e-mail, its 13th field, five separators open five
    // empty fields without quotes, which again makes 18.
    EXPECT_TRUE(righe[1].endsWith(u"\"r@x.it\";;;;;"_s)) << qPrintable(righe[1]);
    // No row belongs to this beach, so only the header line remains. The helper is used a second
    // time, so the count of one line feed also shows that CreateCSV replaces the earlier text and
    // does not append to it.
    o.Filter_BeachId = u"{ZZ}"_s;
    e.CreateCSV(l.get(), o);
    EXPECT_EQ(e.FCSV.count(u'\n'), 1);
}

}  // namespace
}  // namespace Grid_Resources_Differences_Test_detail
