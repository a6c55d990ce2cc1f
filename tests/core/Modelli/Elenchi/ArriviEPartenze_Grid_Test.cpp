// The arrivals view without its widgets: the counts of each observed group agree with the
// situation, the summary's values, the bookings grid's cells ("n.a." without the right to see
// amounts), the detail of a booking holding two spots, and the grid's CSV byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"
#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"

using namespace Qt::StringLiterals;

namespace ArriviEPartenze_Grid_Test_detail {
namespace {

using prenotazione_test::C;
using prenotazione_test::D;
using Col = TArriviEPartenze_Grid_Column;
using V = TVista_Enum;

// Fixture for the arrivals view tests. It makes Italian the default locale, because the expected
// texts contain Italian day and month names, and offers a short way to build bookings.
class VistaArrivi : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // Builds a booking whose id, code and guest name are all a_id, so one letter identifies it in
    // any output. The caller owns the result and must keep it alive while a situation or item
    // prepared from its raw pointer is in use.
    static std::unique_ptr<TPrenotazione> Booking(const char16_t* a_id, TPOTipo_Enum a_stato, TDateTime a_da, TDateTime a_a,
                                                  std::initializer_list<const char16_t*> a_celle = {u"{A1}"}) {
        auto b = prenotazione_test::Prenotazione(a_da, a_a, a_celle);
        b->Id = QString::fromUtf16(a_id);
        b->Codice = QString::fromUtf16(a_id);
        b->OspiteNome = QString::fromUtf16(a_id);
        b->ImpostaStato_Force(a_stato);
        return b;
    }
};

TEST_F(VistaArrivi, TheGroupCountsFollowTheSituationsCounters) {
    TSituazioneArriviEPartenze s;
    s.FCount_Arrivi = 3;
    s.FCount_GiaArrivati = 2;
    s.FCount_Arrivi_Confirm = 1;
    s.FCount_Occupazione = 4;
    s.FCount_Partenze = 5;
    s.FCount_Partenze_StessoGiornoDiArrivo = 1;
    TSummary_Counts c;
    c.Fill(&s);
    // The counters add up as 4 + 5 + 2 = 11 for those already present, and 11 + 3 arrivals = 14
    // for the new presences. The same-day departure raises Departures to 5 + 1 = 6 but is not
    // added to the presences again.
    EXPECT_EQ(c.OldPrecences, 11);
    EXPECT_EQ(c.NewPresences, 14);
    EXPECT_EQ(c.Departures, 6);
    QStringList conti;
    for (TVista_Enum g : TArriviEPartenze_Summary::Groups()) conti << QString::number(c.GetCountForView(g));
    // Follows the order of Groups(). The first entry is 14 + 1 = 15 because it also takes in the
    // booking awaiting confirmation, and the sixth is 3 expected + 2 arrived = 5.
    EXPECT_EQ(conti, (QStringList{u"15"_s, u"14"_s, u"1"_s, u"3"_s, u"2"_s, u"5"_s, u"6"_s}));
    EXPECT_EQ(c.GetCountForView(V::vq_Presences_Existing), 11);
    EXPECT_EQ(c.GetCountForView(V::vq_Presences_All), 20);
    // A value outside the known views must throw instead of passing as a count of zero.
    EXPECT_THROW((void)c.GetCountForView(static_cast<V>(9)), Exception);
    // Without a situation the names stand alone and the values are empty.
    EXPECT_EQ(TArriviEPartenze_Summary::GroupEntries(nullptr).front().Text, u"Tutti"_s);
    EXPECT_TRUE(TArriviEPartenze_Summary::Texts(nullptr, true).Arrivals.isEmpty());

    s.FDateStart_Included = D(7, 10);
    // The flag decides whether the booking awaiting confirmation is added in: arrivals go from 3
    // to 4 and new presences from 14 to 15. Existing presences and departures, read with the flag
    // on, are still the plain 11 and 6.
    const auto senza = TArriviEPartenze_Summary::Texts(&s, false);
    const auto con = TArriviEPartenze_Summary::Texts(&s, true);
    EXPECT_EQ(senza.Arrivals, u"3"_s);
    EXPECT_EQ(con.Arrivals, u"4"_s);
    EXPECT_EQ(senza.NewPresences, u"14"_s);
    EXPECT_EQ(con.NewPresences, u"15"_s);
    EXPECT_EQ(con.ExistingPresences, u"11"_s);
    EXPECT_EQ(con.Departures, u"6"_s);
    EXPECT_EQ(con.NeedConfirm, u"1"_s);
    // The word "oggi" depends on the test's current day being 10 July 2024, as do "ieri" and
    // "domani" below. Only the start is compared, so the text may go on after the date.
    EXPECT_TRUE(con.Period.startsWith(u"oggi mercoledì 10 luglio 2024"_s)) << qPrintable(con.Period);
    EXPECT_EQ(TArriviEPartenze_Summary::PeriodText(D(7, 9), D(7, 11)),
              u"ieri martedì 9 luglio 2024 - domani giovedì 11 luglio 2024"_s);
}

// Each group's entry counts the bookings the grid lists for it: a one-day stay, among both the
// arrivals and the departures of the situation, counts once.
TEST_F(VistaArrivi, EachGroupsEntryCountsTheBookingsItLists) {
    auto arriva = Booking(u"A", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12));
    auto unGiorno = Booking(u"G", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 10), {u"{A4}"});
    auto arrivatoUnGiorno = Booking(u"H", TPOTipo_Enum::POTipo_Occupazione, D(7, 10), D(7, 10), {u"{A5}"});
    auto conferma = Booking(u"K", TPOTipo_Enum::POTipo_Prenotazione_InAttesa, D(7, 10), D(7, 11), {u"{A2}"});
    auto parte = Booking(u"P", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 10), {u"{A3}"});
    auto resta = Booking(u"R", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 14), {u"{A2}"});
    TSituazioneArriviEPartenze s;
    // The situation is given raw pointers, so the six bookings above stay owned by this test and
    // outlive its use of s.
    s.Prepara(D(7, 10), 0, QString(), true, true, false,
              {arriva.get(), unGiorno.get(), arrivatoUnGiorno.get(), conferma.get(), parte.get(), resta.get()});
    // G and H both arrive and leave on the 10th. If they were not recognised as one-day stays, the
    // counts below would not exercise the double counting this test is about.
    ASSERT_EQ(s.FCount_Partenze_StessoGiornoDiArrivo, 2);
    QStringList testi;
    for (const auto& e : TArriviEPartenze_Summary::GroupEntries(&s)) {
        testi << e.Text;
        const auto righe = s.GetBookings_forView(e.Group, TBookingsArrivalState_OrderBy::basob_None);
        // Compares the number in the label with the length of the list for the same group, so the
        // two cannot drift apart unnoticed.
        EXPECT_EQ(e.Text, TVista_EnumHelper::ToDisplayText(e.Group) + u" ("_s + QString::number(righe.size()) + u')');
    }
    // "Presenze" has 5 because K still awaits confirmation. "In partenza" has 3: P, which came
    // earlier, plus the one-day stays G and H. G is also among the two expected, and H is the one
    // already arrived.
    EXPECT_EQ(testi, (QStringList{u"Tutti (6)"_s, u"Presenze (5)"_s, u"Da confermare (1)"_s, u"Attesi (2)"_s,
                                  u"Arrivati (1)"_s, u"Attesi e arrivati (3)"_s, u"In partenza (3)"_s}));
}

TEST_F(VistaArrivi, TheGridShowsMoneyOnlyToWhoMaySeeIt) {
    auto po = Booking(u"B", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 14));
    po->TotaleDaPagare = C("120");
    po->TotalePagato = C("0");
    po->TotaleResiduo = C("120");
    TRiepilogoTotaliPerCliente_Item L(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
    // The last two arguments are the first and last observed day, here the same one.
    L.PrepareBooking(po.get(), D(7, 10), D(7, 10));
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scTotPurchases, false), u"n.a."_s);
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scAmountDue, false), u"n.a."_s);
    // Nothing has been paid, yet the hidden cell still says "n.a.". The empty text for zero
    // appears only when amounts may be seen, so a hidden cell does not reveal a zero.
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scTotalPaid, false), u"n.a."_s);
    EXPECT_FALSE(TArriviEPartenze_Grid_Texts::Cell(L, Col::scTotPurchases, true).isEmpty());
    EXPECT_TRUE(TArriviEPartenze_Grid_Texts::Cell(L, Col::scTotalPaid, true).isEmpty());  // zero: empty
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scolTemporaleState, true), u"P"_s);
    // 14 - 10 = 4: the observed day itself is not added.
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scRemainingdays, true), u"4"_s);
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scChiuso, true), u"No"_s);
    EXPECT_TRUE(TArriviEPartenze_Grid_Texts::IsFirstDay(L));
    po->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    // The same item is prepared again after the booking's state changes, and the state text then
    // replaces the "P" seen before.
    L.PrepareBooking(po.get(), D(7, 10), D(7, 10));
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scolTemporaleState, true), u"DA CONFERMARE"_s);
    // Sort keys: "Tel." does not sort, "Ospite" does.
    EXPECT_FALSE(TArriviEPartenze_Grid_Texts::SortKey(Col::scGuestTel).has_value());
    EXPECT_EQ(*TArriviEPartenze_Grid_Texts::SortKey(Col::scGuestName), TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_OspiteNome);
    // An end date of 0 means a single day, which is written out in full. A real end date gives the
    // short form of both dates instead.
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::DayKindHeader(D(7, 10), 0), u"mercoledì 10 luglio 2024"_s);
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::DayKindHeader(D(7, 10), D(7, 11)), u"10/07/2024 - 11/07/2024"_s);
}

TEST_F(VistaArrivi, ABookingHoldingTwoSpotsListsBothAndSendsTheEquipmentBelow) {
    auto po = Booking(u"B", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12), {u"{A1}", u"{A3}"});
    TRiepilogoTotaliPerCliente_Item L(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
    L.PrepareBooking(po.get(), D(7, 10), D(7, 10));
    const QString posti = TArriviEPartenze_Grid_Texts::Cell(L, Col::scBookingSpots, true);
    // Only the presence of both names is checked, so their order and separator in the cell are
    // left open.
    EXPECT_TRUE(posti.contains(u"A1"_s) && posti.contains(u"A3"_s)) << qPrintable(posti);
    // With two spots the equipment does not go into the one cell. The cell points to the detail
    // list, where Rows gives one row per spot.
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scResources, true), u"-Vedi elenco in basso-"_s);
    const auto righe = TArriviEPartenze_Detail::Rows(&L);
    // Fatal, because the lines below index righe[0].
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_TRUE(righe[0].Arrival);
    // The observed day is the 10th and the stay ends on the 12th, so the row is an arrival but not
    // a departure.
    EXPECT_FALSE(righe[0].Departure);
    EXPECT_EQ(righe[0].DateText, u"10/07/2024"_s);
    EXPECT_TRUE(righe[0].SlotText.endsWith(u"A1"_s)) << qPrintable(righe[0].SlotText);
    EXPECT_EQ(righe[0].PriceListRow, u"2"_s);
    // Several days observed: no day-by-day object.
    L.PrepareBooking(po.get(), D(7, 10), D(7, 11));
    EXPECT_EQ(TArriviEPartenze_Grid_Texts::Cell(L, Col::scBookingSpots, true), u"-Non disponibile-"_s);
    EXPECT_TRUE(TArriviEPartenze_Detail::Rows(&L).empty());
}

TEST_F(VistaArrivi, TheCsvIsUtf8WithItsMarkAndNoAmounts) {
    // Empty: only the mark.
    EXPECT_EQ(TArriviEPartenze_Grid_Export::Bytes({}, true), QByteArray("\xEF\xBB\xBF"));
    auto po = Booking(u"B", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 10), {u"{A1}", u"{A3}"});
    // Quotes in the name make the export double them, as CSV requires inside a quoted field.
    po->OspiteNome = u"Bar \"Lido\""_s;
    // 77 is a marker: no other field of the exported line contains it, so finding it in the file
    // would mean an amount got out.
    po->TotaleResiduo = C("77");
    auto list = std::make_shared<TRiepilogoTotaliPerCliente_List>();
    TRiepilogoTotaliPerCliente_Filter f;
    f.SetObservedDateStart(D(7, 10));
    // As in DayKindHeader, 0 as the end date stands for one observed day.
    f.SetObservedDateEnd(0);
    f.SetObservedDayForSlots(D(7, 10));
    list->CreaRiepilogoPrenotazione({po.get()}, nullptr, &f, nullptr);
    // Fatal, because linee.front() below needs at least one item.
    ASSERT_EQ(list->Count(), 1);
    // These are plain pointers obtained from list, which stays alive until the end of the test.
    QList<const TRiepilogoTotaliPerCliente_Item*> linee;
    for (const auto* i : list->ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_OspiteNome, true)) linee << i;
    const TRiepilogoTotaliPerCliente_Item& L = *linee.front();

    const QByteArray senza = TArriviEPartenze_Grid_Export::Bytes(linee, false);
    ASSERT_TRUE(senza.startsWith("\xEF\xBB\xBF"));
    // mid(3) skips the three bytes of the mark. Each line ends with CR LF, including the last one,
    // so splitting two lines gives three parts.
    const QStringList righe = QString::fromUtf8(senza.mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(righe.size(), 3);  // header, one booking, the empty rest after the last CR LF
    EXPECT_EQ(righe[0],
              u"\"Ospite\";\"Telefono\";\"Email\";\"Codice\";\"Stato\";\"Data iniziale\";\"Data finale\";\"Totale giorni\";"
              "\"Totale giorni residui\";\"Giorno n di m\";\"Giorno tipo (rispetto alla data osservata)\""_s);
    // The derived texts are taken from the item itself, so this checks their place and quoting,
    // not how they are worked out. Missing phone and email remain as empty quoted fields, which
    // keeps the columns aligned.
    EXPECT_EQ(righe[1], u"\""_s + QString(L.Customer_Name).replace(u"\""_s, u"\"\""_s) +
                            u"\";\"\";\"\";\"B\";\"Prenotazione\";\"10/07/2024\";\"10/07/2024\";\""_s + L.PO_GG_asText +
                            u"\";\""_s + L.PO_GG_Remaining_asText + u"\";\""_s + L.Day_index_of_total + u"\";\""_s +
                            L.Day_Kind_DisplayText + u'"');
    EXPECT_TRUE(righe[2].isEmpty());
    EXPECT_FALSE(QString::fromUtf8(senza).contains(u"77"_s));

    // With the spots included, a booking takes one line per spot: header + 2 lines + the empty
    // rest = 4 parts.
    const QStringList conPosti = QString::fromUtf8(TArriviEPartenze_Grid_Export::Bytes(linee, true).mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(conPosti.size(), 4);  // header, two spots, the empty rest
    // Every field is quoted, so the sequence quote, semicolon, quote occurs once between two
    // fields. 22 parts therefore mean 22 fields, against 11 in the export without spots.
    auto campi = [](const QString& r) { return r.split(u"\";\""_s).size(); };
    EXPECT_EQ(campi(conPosti[0]), 22);
    EXPECT_EQ(campi(conPosti[1]), 22);
    EXPECT_EQ(campi(conPosti[2]), 22);
    // The booking's own columns stay blank on its second line, so its data is not repeated for
    // each spot.
    EXPECT_TRUE(conPosti[2].startsWith(u"\"\";\"\";"_s));  // the second spot under the spot headers
    EXPECT_TRUE(conPosti[1].contains(u"\"Si\";\"Si\""_s)) << qPrintable(conPosti[1]);  // one day: first and last

    // The directory is removed with its content when dir goes out of scope. The QFile below is
    // declared later, so it is destroyed and closed first.
    QTemporaryDir dir;
    QString err;
    const QString path = dir.filePath(u"Elenco.csv"_s);
    ASSERT_TRUE(TArriviEPartenze_Grid_Export::SaveToFile(list, linee, false, path, err)) << qPrintable(err);
    QFile file(path);
    // Opened without text mode, so the CR LF pairs reach the comparison with senza unchanged.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), senza);
    // The folder "no" does not exist in the fresh directory, so saving fails. The failure comes
    // back as false with the path in err, not as an exception.
    EXPECT_FALSE(TArriviEPartenze_Grid_Export::SaveToFile(list, linee, false, dir.filePath(u"no/x.csv"_s), err));
    EXPECT_TRUE(err.contains(u"no/x.csv"_s)) << qPrintable(err);
}

TEST_F(VistaArrivi, BeachNamesAreCachedUntilCleared) {
    TBeachNameCache c;
    EXPECT_EQ(c.GetBeachName(u"{S1}"_s), u"Lido"_s);
    EXPECT_TRUE(c.GetBeachName(u"{ZZ}"_s).isEmpty());
    EXPECT_TRUE(c.GetBeachName(QString()).isEmpty());
    // The project's data is emptied, yet the next lookup still finds "Lido" because the name was
    // cached by the first one. Only after Clear does the cache ask again and get nothing, so code
    // that changes the project's beaches has to clear it.
    prenotazione_test::SvuotaProgetto();
    EXPECT_EQ(c.GetBeachName(u"{S1}"_s), u"Lido"_s);
    c.Clear();
    EXPECT_TRUE(c.GetBeachName(u"{S1}"_s).isEmpty());
}


TEST_F(VistaArrivi, TheBeachFrameNamesTheBeachAndCountsTheGroupsSpots) {
    // The sentence changes with the count: plural for 2, singular for 1, and a wording of its own
    // for 0.
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::Info(u"{S1}"_s, V::vq_Arrivals, 2),
              u"Stai osservando la spiaggia \"Lido\".\n2 arrivi previsti in questa spiaggia."_s);
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::Info(u"{S1}"_s, V::vq_Departures, 1),
              u"Stai osservando la spiaggia \"Lido\".\n1 partenza prevista in questa spiaggia."_s);
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::Info(u"{S1}"_s, V::vq_Arrived, 0),
              u"Stai osservando la spiaggia \"Lido\".\nNessun ospite arrivato in questa spiaggia."_s);
    // Without a beach id the view and the count play no part in the text.
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::Info(QString(), V::vq_Arrivals, 0), u"Nessuna spiaggia selezionata"_s);
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::ShortLine(u"{S1}"_s, V::vq_Arrived, 3), u"Lido | 3 arrivati"_s);
    // This view has no wording of its own, so nothing follows the separator although the count is
    // 3.
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::ShortLine(u"{S1}"_s, V::vq_Presences_All, 3), u"Lido | "_s);
    // An unknown beach gets a visible fallback name here, whereas TBeachNameCache returns an empty
    // text for the same id.
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::BeachName(u"{ZZ}"_s), u"Spiaggia senza nome"_s);
    auto arriva = Booking(u"A", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12), {u"{A1}", u"{A3}"});
    auto parte = Booking(u"P", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 10), {u"{A2}"});
    TSituazioneArriviEPartenze s;
    s.Prepara(D(7, 10), 0, QString(), true, true, false, {arriva.get(), parte.get()});
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::DateLine(&s), u"Data: 10/07/2024"_s);
    QStringList arrivi = TArriviEPartenze_Spiaggia_Texts::MarkedSpots(&s, V::vq_Arrivals, u"{S1}"_s);
    // Sorted because the order of the spots is not part of the check. The single arriving booking
    // holds two spots and both are marked.
    arrivi.sort();
    EXPECT_EQ(arrivi, (QStringList{u"{A1}"_s, u"{A3}"_s}));
    EXPECT_EQ(TArriviEPartenze_Spiaggia_Texts::MarkedSpots(&s, V::vq_Departures, u"{S1}"_s), QStringList{u"{A2}"_s});
    // The same situation seen from another beach marks nothing, so the spots are filtered by beach
    // as well as by group.
    EXPECT_TRUE(TArriviEPartenze_Spiaggia_Texts::MarkedSpots(&s, V::vq_Arrivals, u"{ZZ}"_s).isEmpty());
    // There are bookings present on this beach, but this view marks no spots, in line with the
    // empty text it gets from ShortLine.
    EXPECT_TRUE(TArriviEPartenze_Spiaggia_Texts::MarkedSpots(&s, V::vq_Presences_All, u"{S1}"_s).isEmpty());
}

}  // namespace
}  // namespace ArriviEPartenze_Grid_Test_detail
