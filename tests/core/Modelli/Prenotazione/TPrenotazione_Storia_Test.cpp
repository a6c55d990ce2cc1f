/*
 * Covers the event history of a booking, together with the display texts of kinds and states and
 * the summary of booked spots by their state in time. Events enter the history either through Add,
 * which stamps them from the clock, or ready made with their own time. The stored order is that of
 * insertion; sorting and comparing work on time order instead. Differences are written as text
 * into an optional buffer, using the one-line debug form of an event. The clock is fixed by the
 * tests, so stamps are exact.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrenotazione_Storia_Test_detail {
using namespace prenotazione_test;

using Storia = TPrenotazione_Storia_EventoTipo_Enum;

// Sets the local time and its UTC counterpart together, as Add does, so that ready-made events are
// consistent with stamped ones.
std::unique_ptr<TPrenotazione_Storia_Item> Evento(TDateTime a_local, const char16_t* a_text = u"") {
    auto e = std::make_unique<TPrenotazione_Storia_Item>();
    e->DataOra = a_local;
    e->CreateDateTimeUTC = TCalvexa_Date_Helper::Local_to_UCT(a_local);
    e->Descrizione = S(a_text);
    return e;
}

class StoriaDellaPrenotazione : public PrenotazioneTest {};

TEST_F(StoriaDellaPrenotazione, KindTextsAreFixedAndKindsWithoutTextShowTheirNumber) {
    EXPECT_EQ(TPrenotazione_Storia_EventoTipo_Enum_Helper::ToDisplayText(
                  Storia::Prenotazione_Storia_EventoTipo_ImpostatoNoShowPercheClienteAndatoViaPrima),
              u"Impostato posto libero"_s);
    // A kind without a text falls back to its number, and so does 200, a value passed by cast. No
    // exception is raised, unlike for the state texts below.
    EXPECT_EQ(TPrenotazione_Storia_EventoTipo_Enum_Helper::ToDisplayText(
                  Storia::Prenotazione_Storia_EventoTipo_Pagato_SetFalse),
              u"27"_s);
    EXPECT_EQ(TPrenotazione_Storia_EventoTipo_Enum_Helper::ToDisplayText(Storia(200)), u"200"_s);
    EXPECT_EQ(TPrenotazione_Storia_EventoTipo_Enum_Helper::ToDisplayText(
                  Storia::Prenotazione_Storia_EventoTipo_Pagamento_Modificato),
              u"Un pagamento esistente \u00e8 stato modificato"_s);
    EXPECT_EQ(TPrenotazione_Storia_EventoTipo_Enum_Helper::ToDisplayText(
                  Storia::Prenotazione_Storia_EventoTipo_NonSpecificato),
              u"Non specificato"_s);
}

TEST_F(StoriaDellaPrenotazione, StateTextsComeFromTheTextTable) {
    EXPECT_EQ(TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Occupazione), TTraduci::Id(596));
    EXPECT_EQ(TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione_InAttesa), TTraduci::Id(1347));
    // An unknown state has no numeric fallback and raises an exception.
    EXPECT_THROW(TPOTipo_Helper::ToDisplayText(TPOTipo_Enum(6)), Exception);
    EXPECT_EQ(TPrenotazioneStatoTemporale_Enum_Helper::ToDisplayText(TPrenotazioneStatoTemporale_Enum::pstAnnullato),
              TTraduci::Id(2881));
    EXPECT_THROW(TPrenotazioneStatoTemporale_Enum_Helper::ToDisplayText(TPrenotazioneStatoTemporale_Enum(7)),
                 Exception);
}

TEST_F(StoriaDellaPrenotazione, DebugLineOfAnEmptyEvent) {
    TPrenotazione_Storia_Item e;
    // A zero time and empty strings are written as null, without a character count.
    EXPECT_EQ(e.GetDebugDisplayTextOneLine(),
              u"DateTime: null, EventKind: 0, Description: null, GroupId: null, Data: null."_s);
}

TEST_F(StoriaDellaPrenotazione, DebugLineCountsCharactersBeforeEscapingLineBreaks) {
    TPrenotazione_Storia_Item e;
    e.DataOra = DT(7, 10, 10, 30);
    e.EventoTipo = Storia::Prenotazione_Storia_EventoTipo_ModificaDate;
    e.Descrizione = u"ab\r\nc"_s;
    e.GroupId = u"g\n1"_s;
    e.DataJSON = u"x\ry\n"_s;
    // The count is taken before escaping: a, b, CR, LF and c make 5, though the escaped text is
    // longer. Line breaks are escaped in the description and the data but not in the group id,
    // whose break is written as it is. The time is printed with a Z and no shift in hours.
    EXPECT_EQ(e.GetDebugDisplayTextOneLine(),
              u"DateTime: 2024-07-10T10:30:00.000Z, EventKind: 4, Description: 5 chars \"ab\\r\\nc\", "
              u"GroupId: 3 chars \"g\n1\", Data: 4 chars \"x\\ry\\n\"."_s);
}

TEST_F(StoriaDellaPrenotazione, AddStampsNowAndSortIsByFullTimeStampAndStable) {
    TPrenotazione_Storia_List list;
    TClock::SetFixedNow(DT(7, 10, 18, 0));
    list.Add(Storia::Prenotazione_Storia_EventoTipo_Altro, 2, u"late"_s, QString());
    // The clock is set back so that insertion order and time order disagree. Both events fall on
    // the same day, so sorting by date alone would leave "late" first.
    TClock::SetFixedNow(DT(7, 10, 9, 0));
    list.Add(Storia::Prenotazione_Storia_EventoTipo_Altro, 1, u"early"_s, QString());
    // It has the same 9:00 as the event before it, so only a stable sort keeps it second. Its own
    // time is kept, not replaced by the clock.
    list.AddFromDeserializer(Evento(DT(7, 10, 9, 0), u"early bis"));
    // A null event is dropped, which is why the count is 3.
    list.AddFromDeserializer(nullptr);
    ASSERT_EQ(list.Count(), 3);
    // ToArray keeps the insertion order, so the first element is the 18:00 event.
    const TPrenotazione_Storia_Item* first = list.ToArray().first();
    EXPECT_EQ(first->DataOra, DT(7, 10, 18, 0));
    EXPECT_EQ(first->CreateDateTimeUTC, TCalvexa_Date_Helper::Local_to_UCT(DT(7, 10, 18, 0)));
    // Add leaves the user and the group id empty; the group number it receives is a separate
    // value, the one whose maximum is asked for below.
    EXPECT_TRUE(first->CreatedByUserId.isEmpty());
    EXPECT_TRUE(first->GroupId.isEmpty());
    QStringList order;
    for (const auto* e : list.ToSortedArray()) order.append(e->Descrizione);
    EXPECT_EQ(order, (QStringList{u"early"_s, u"early bis"_s, u"late"_s}));
    EXPECT_EQ(list.GetMaxEventsGroupNumber(), 2);
}

TEST_F(StoriaDellaPrenotazione, ComparisonWritesTheCountDifferenceWithoutComparingEvents) {
    TPrenotazione_Storia_List a;
    TPrenotazione_Storia_List b;
    a.AddFromDeserializer(Evento(D(7, 1)));
    a.AddFromDeserializer(Evento(D(7, 2)));
    // The copy replaces the content of b with the two events of a; one more makes it 2 against 3.
    b.DeepCopyFrom(&a);
    b.AddFromDeserializer(Evento(D(7, 3)));
    QString sb;
    EXPECT_FALSE(a.UgualeA(&b, &sb));
    // When the counts differ the comparison stops there: both counts are written and no event
    // lines follow.
    EXPECT_EQ(sb, u"HistoryEvents: Diverso (Numero di elementi diverso.\n  HistoryEvents.Count A: 2, B: 3.\n"_s);
    sb.clear();
    EXPECT_FALSE(a.UgualeA(nullptr, &sb));
    EXPECT_EQ(sb, u"HistoryEvents: Non \u00e8 possibile comparare perch\u00e9 argomento assente.\n"_s);
    // The buffer is optional, and the result is the same without it.
    EXPECT_FALSE(a.UgualeA(&b, nullptr));
}

TEST_F(StoriaDellaPrenotazione, ComparisonInTimeOrderWritesEachDifferentEvent) {
    TPrenotazione_Storia_List a;
    TPrenotazione_Storia_List b;
    a.AddFromDeserializer(Evento(D(7, 2), u"x"));
    // The events go into a in reverse order of time, so comparing by insertion order would report
    // both as different.
    a.AddFromDeserializer(Evento(D(7, 1), u"same"));
    b.AddFromDeserializer(Evento(D(7, 1), u"same"));
    b.AddFromDeserializer(Evento(D(7, 2), u"y"));
    EXPECT_TRUE(a.UgualeA(&a, nullptr));
    QString sb;
    EXPECT_FALSE(a.UgualeA(&b, &sb));
    const QStringList lines = sb.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Once sorted, index 0 holds the equal events of 1 July and index 1 the pair x and y of 2
    // July. Only that pair is reported, as one heading and one line for each side.
    EXPECT_EQ(lines[0], u"HistoryEvents: Diverso (Elemento indice 1 diverso."_s);
    EXPECT_TRUE(lines[1].startsWith(u"  HistoryEventsA[1]: DateTime: 2024-07-02"_s));
    // Two full stops are expected: the debug form of the event ends with one and the comparison
    // adds another.
    EXPECT_TRUE(lines[2].endsWith(u"Description: 1 chars \"y\", GroupId: null, Data: null.."_s));
    const auto copy = a.DeepClone();
    EXPECT_TRUE(copy->UgualeA(&a, nullptr));
}

TEST_F(StoriaDellaPrenotazione, SummaryListsCurrentSpotsAndCountsFutureOnes) {
    auto b = Prenotazione(D(7, 1), D(7, 30), {});
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 8), D(7, 12)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A2}", D(7, 10), D(7, 10)));
    TBooking_PSS_Info_Result info;
    info.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_InCorso, 1);
    info.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_InCorso, 2);
    // Numbers 3 to 7 belong to no spot of this booking. That does no harm, since future spots are
    // only counted, here 5.
    for (int32_t n = 3; n <= 7; ++n) info.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Futuro, n);
    // A spot with no specified state appears neither in the counts nor in the text.
    info.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_NonSpecificato, 9);
    const QString text = info.GetText_Count(b.get());
    // Up to two current spots are listed with full kind name and dates. The check stops at the
    // bracket after 15, leaving open how a one-day stay is written.
    EXPECT_TRUE(text.startsWith(u"2 in corso: Ombrellone A1 (8/7 - 12/7), 15 ("_s));
    EXPECT_TRUE(text.endsWith(u"\n5 in futuro"_s));
    // Without a booking the numbers cannot be turned into names, so only the counts are left.
    EXPECT_EQ(info.GetText_Count(nullptr), u"2 in corso\n5 in futuro"_s);
    info.Clear();
    EXPECT_TRUE(info.GetText_Count(b.get()).isEmpty());
}

TEST_F(StoriaDellaPrenotazione, SameSpotAddedTwiceCountsTwiceButIsListedOnce) {
    TBooking_PSS_Info_Result info;
    info.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Terminato, 4);
    info.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Terminato, 4);
    // The count goes up on each call, while the list of numbers holds 4 once, so the two can
    // differ in size.
    EXPECT_EQ(info.PSS_Count_Terminato, 2);
    EXPECT_EQ(info.PSS_Terminato, QList<int32_t>{4});
    // Finished spots are counted but have no line in the text.
    EXPECT_TRUE(info.GetText_Count(nullptr).isEmpty());
}

TEST_F(StoriaDellaPrenotazione, MoreThanTwoSpotsAreListedByShortKindLabelWithoutDates) {
    auto b = Prenotazione(D(7, 8), D(7, 12), {u"{A1}", u"{A2}", u"{A3}"});
    TBooking_PSS_Info_Result info;
    for (int32_t n = 1; n <= 3; ++n) info.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_InCorso, n);
    info.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_InCorso, 8);  // no such spot
    // With the number 8 added the count is 4 and no names are written, not even those of the three
    // spots that exist.
    EXPECT_EQ(info.GetText_Count(b.get()), u"4 in corso"_s);
    TBooking_PSS_Info_Result three;
    for (int32_t n = 1; n <= 3; ++n) three.AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum::pss_st_InCorso, n);
    // Three spots switch to the short kind label and lose their dates. {A2} shows just 15, as its
    // name carries no label in either form.
    EXPECT_EQ(three.GetText_Count(b.get()), u"3 in corso: Ombre A1, 15, Letti A3"_s);
}

}  // namespace
