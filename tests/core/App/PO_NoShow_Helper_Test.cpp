// No-show days of a booked spot: the checks in their order, the adding, the summary, the weekday
// check of a period, the state calendar and the legend's free look.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QImage>
#include <QStringList>
#include <memory>

#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Disegno/LegendaStato_Unit.h"
#include "App/NoShow_Calendario_Unit.h"
#include "App/PO_NoShow_Helper_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace PO_NoShow_Helper_Test_detail {

using namespace prenotazione_test;

// Our booking {B}: {A1} from 12 to 20 July (today is 10 July). Another booking holds {A1} on 15
// and 16 July.
std::unique_ptr<TPrenotazione> Nostra() { return Prenotazione(D(7, 12), D(7, 20)); }

// The id is replaced after building, so that this booking is a different one from {B} even when
// both hold the same cell.
std::unique_ptr<TPrenotazione> Altra(const QString& a_id, TDateTime a_da, TDateTime a_a, const char16_t* a_cella = u"{A1}") {
    auto b = Prenotazione(a_da, a_a, {a_cella});
    b->Id = a_id;
    return b;
}

// Takes over the bookings and builds a reading from 1 June to 31 October, both ends included,
// which covers the days used by the tests. The topology is set before the occupation is generated,
// so a cell it lacks, such as {ZZ}, has no state to look up.
std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Lettura(std::vector<std::unique_ptr<TPrenotazione>> a_po) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (auto& b : a_po) list->Add(std::move(b));
    TPeriodoDiOsservazione_PiuGiorni letto(D(6, 1), true, D(10, 31), true);
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
    r->SetTopologia(std::shared_ptr<const TTopologia>(TopologiaDiProva()));
    r->GeneraStatoOccupazione(&letto, 0);
    return r;
}

// Both bookings hold {A1} on 15 and 16 July. The days of {B} are in the reading too, so a check
// has to tell its own days from those of the other booking.
std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> LetturaDiProva() {
    std::vector<std::unique_ptr<TPrenotazione>> v;
    v.push_back(Nostra());
    v.push_back(Altra(u"{ALTRA}"_s, D(7, 15), D(7, 16)));
    return Lettura(std::move(v));
}

// Puts a one-day item straight into the list without the checks of Add, so a test can prepare
// states that Add would refuse, such as a day held by another booking. The list is created first
// because a booking starts without one.
void NoShow(TPrenotazione* a_b, const char16_t* a_cella, TDateTime a_giorno) {
    a_b->NoShowList_CreaSeNecessario();
    auto it = std::make_unique<TPrenotazione_NoShow_Item>();
    it->CellaId = S(a_cella);
    it->DataDa = a_giorno;
    it->DataA = a_giorno;
    a_b->NowShowList()->Add(std::move(it));
}

// A braced list cannot be passed directly to the test macros, because the preprocessor splits it
// at its commas; the parentheses of this call keep it together.
QList<TDateTime> Giorni(std::initializer_list<TDateTime> a) { return QList<TDateTime>(a); }

class NoShowTest : public PrenotazioneTest {};

// The rows follow the order of the checks. Each refusal must leave the one no-show set beforehand
// as the only item, even when some of the requested days were free.
TEST_F(NoShowTest, AddChecksInItsOrderAndChangesNothingOnARefusal) {
    const auto lettura = LetturaDiProva();
    struct Caso {
        const char* Nome;
        bool SenzaPO;
        bool SenzaPosto;
        TDateTime Da;
        int32_t N;
        // Empty means success: the loop derives the expected result from it as well as the
        // expected message.
        QString Atteso;
    };
    // Examples: 2 days from the 20th end on the 21st, after the stay. 2 days from the 17th reach
    // the 18th, already set, so the 17th is not added either. 3 days from the 14th meet the other
    // booking on the 15th and 16th, and both days are listed.
    const QList<Caso> casi = {
        {"no booking", true, false, D(7, 12), 1, u"Modello prenotazione assente."_s},
        {"no spot", false, true, D(7, 12), 1, u"Selezionare il posto."_s},
        {"0 days", false, false, D(7, 13), 0, u"Il numero di giorni deve essere maggiore o uguale a 1."_s},
        {"before the first day", false, false, D(7, 11), 1, u"La data non può essere precedente a 12/07/2024."_s},
        {"after the last day", false, false, D(7, 21), 1, u"La data non può essere successiva a 20/07/2024."_s},
        {"end after the last day", false, false, D(7, 20), 2, u"La data finale non può essere successiva a 20/07/2024."_s},
        {"a day already a no-show", false, false, D(7, 17), 2,
         u"Non è possibile impostare il giorno 18/07/2024, posto A1 come no-show: Già impostato."_s},
        {"taken by another booking", false, false, D(7, 14), 3,
         u"Non è possibile modificare perché uno o più giorni sono già occupati.\n\n  15/07/2024\n  16/07/2024\n"_s},
        {"success", false, false, D(7, 12), 2, QString()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto b = Nostra();
        // Set on 18 July for every row on a fresh booking, so no row sees what an earlier one
        // added.
        NoShow(b.get(), u"{A1}", D(7, 18));
        const TPosizioneSullaSpiaggia* p = b->PosizioniSullaSpiaggia()->ToArray().front();
        // Starts with some text, so the success row proves that the message is cleared.
        QString err = u"prima"_s;
        const bool ok = TPO_NoShow_Helper::Add(false, c.SenzaPO ? nullptr : b.get(), c.SenzaPosto ? nullptr : p, lettura.get(),
                                               c.Da, c.N, err);
        EXPECT_EQ(ok, c.Atteso.isEmpty());
        EXPECT_EQ(err, c.Atteso);
        // The item set beforehand plus the 12th and 13th make 3.
        EXPECT_EQ(b->NowShowList()->Count(), ok ? 3 : 1);
    }
}

TEST_F(NoShowTest, AMissingSpotStateIsARefusalNotAnException) {
    const auto lettura = LetturaDiProva();
    auto b = Nostra();
    // Its days match the booking's and the requested day lies inside them, so the checks on dates
    // pass and the lookup of the spot's state is what fails.
    auto p = Posto(u"{ZZ}", D(7, 12), D(7, 20));  // a spot the topology does not hold
    QString err;
    EXPECT_FALSE(TPO_NoShow_Helper::Add(false, b.get(), p.get(), lettura.get(), D(7, 13), 1, err));
    EXPECT_EQ(err, Format(u"[NO-SHOW] [Add] Errore: Stato occupazione posto \"%s\"."_s, {SpotId_ResolveDisplayText(u"{ZZ}"_s)}));
    // The refusal comes before the list is created, so the booking does not even get an empty one.
    EXPECT_EQ(b->NowShowList(), nullptr);
}

TEST_F(NoShowTest, ASpotInheritingItsDaysUsesTheBookingsAndCheckOnlyCreatesNoList) {
    const auto lettura = LetturaDiProva();
    auto b = Nostra();
    TPosizioneSullaSpiaggia* p = b->PosizioniSullaSpiaggia()->ToArray().front();
    // A spot with both dates at zero takes the days of the booking, here 12 to 20 July.
    p->DataDa = 0;
    p->DataA = 0;
    QString err;
    // The first argument asks for the check alone: the answer is the same as for a real addition,
    // but the booking is left without a list.
    EXPECT_TRUE(TPO_NoShow_Helper::Add(true, b.get(), p, lettura.get(), D(7, 13), 2, err)) << err;
    EXPECT_EQ(b->NowShowList(), nullptr);
    // Two days from the 20th end on the 21st, so the limit comes from the inherited last day.
    EXPECT_FALSE(TPO_NoShow_Helper::Add(true, b.get(), p, lettura.get(), D(7, 20), 2, err));
    EXPECT_EQ(err, u"La data finale non può essere successiva a 20/07/2024."_s);
    // Inherited days in the weekday check too: the period is inside the booking's.
    QString e2;
    const QList<TDateTime> giorni = PO_NoShow_VerificaPeriodoEGiorni(b.get(), p, lettura.get(), true, true, true, D(7, 12), D(7, 14), e2);
    EXPECT_TRUE(e2.isEmpty()) << e2;
    EXPECT_EQ(giorni, Giorni({D(7, 12), D(7, 13), D(7, 14)}));
}

TEST_F(NoShowTest, ThreeDaysAddedAreThreeItemsWithConsecutiveIds) {
    const auto lettura = LetturaDiProva();
    auto b = Nostra();
    // An item on the 20th is already there, which gives the new ids something to continue from and
    // leaves the 17th to the 19th free.
    NoShow(b.get(), u"{A1}", D(7, 20));
    const TPosizioneSullaSpiaggia* p = b->PosizioniSullaSpiaggia()->ToArray().front();
    QString err;
    ASSERT_TRUE(TPO_NoShow_Helper::Add(false, b.get(), p, lettura.get(), D(7, 17), 3, err)) << err;
    // Sorted by position, so index 0 is the item set beforehand and 1 to 3 are the added days in
    // the order they were created.
    const auto items = b->NowShowList()->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobPosizioneOrdinale);
    ASSERT_EQ(items.size(), 4);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(items[i]->Id, items[0]->Id + i);
        // Index 1 is 17 July and index 3 is the 19th. Each day is its own item, with start and end
        // equal.
        EXPECT_EQ(items[i]->DataDa, D(7, 16 + i));
        EXPECT_EQ(items[i]->DataA, items[i]->DataDa);
        EXPECT_EQ(items[i]->CellaId, u"{A1}"_s);
        EXPECT_EQ(items[i]->PSS_ID, p->NumeroProgressivo);
    }
}

// Today is 10 July, so the spot from the 1st to the 10th is still current on its last day.
TEST_F(NoShowTest, TheSummaryCountsBookedAndNoShowDaysOfCurrentSpots) {
    auto b = Prenotazione(D(7, 1), D(7, 10));
    NoShow(b.get(), u"{A1}", D(7, 3));
    NoShow(b.get(), u"{A1}", D(7, 4));
    auto s = TBooking_NoShow_Summary_Factory::CreateNoShowSummary(b.get());
    ASSERT_EQ(s->FItems.size(), 1u);
    // Both ends count, so 1 to 10 July are 10 days. Taking off the 2 no-shows leaves 8 available.
    EXPECT_EQ(s->FItems[0]->FDays, 10);
    EXPECT_EQ(s->FItems[0]->FNoShowDays, 2);
    EXPECT_EQ(TBooking_NoShowSummary_Helper::GetAvailableDays(b.get()), 8);
    // A spot over before today is left out.
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A2}", D(7, 1), D(7, 9)));
    EXPECT_EQ(TBooking_NoShow_Summary_Factory::CreateNoShowSummary(b.get())->FItems.size(), 1u);
    // No booking gives no summary at all, and the count of available days turns that into 0.
    EXPECT_EQ(TBooking_NoShow_Summary_Factory::CreateNoShowSummary(nullptr), nullptr);
    EXPECT_EQ(TBooking_NoShowSummary_Helper::GetAvailableDays(nullptr), 0);
}

// {A1} is added first but starts on the 14th, while {A3} starts on the 12th. The choice must
// therefore follow the start date and not the order in the list.
TEST_F(NoShowTest, OneDayGoesToTheEarliestSpotAndIsNeverRecordedTwice) {
    const auto lettura = LetturaDiProva();
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B}"_s;
    b->ImpostaPermanenza(D(7, 12), true, D(7, 20), true);
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 14), D(7, 20)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A3}", D(7, 12), D(7, 20)));
    int32_t primo = 0;
    EXPECT_EQ(TPO_NoShow_Helper::PSS_Count(b.get(), primo), 2);
    // This is the number of the chosen spot, not a count: {A3} was added second.
    EXPECT_EQ(primo, 2);
    QString err;
    ASSERT_TRUE(TPO_NoShow_Helper::Add_OneDay_SingleCell(false, b.get(), lettura.get(), D(7, 13), err)) << err;
    EXPECT_TRUE(b->NoShow_Exists_CellaId_Date(u"{A3}"_s, D(7, 13)));
    // The same day again goes to {A3} once more and is refused there; it does not fall over to
    // another spot, and the list keeps one item.
    EXPECT_FALSE(TPO_NoShow_Helper::Add_OneDay_SingleCell(false, b.get(), lettura.get(), D(7, 13), err));
    EXPECT_EQ(err, u"Non è possibile impostare il giorno 13/07/2024, posto A3 come no-show: Già impostato."_s);
    EXPECT_EQ(b->NowShowList()->Count(), 1);
    // A booking without spots is refused with a message of its own, before any date is looked at.
    auto vuota = std::make_unique<TPrenotazione>();
    EXPECT_FALSE(TPO_NoShow_Helper::Add_OneDay_SingleCell(true, vuota.get(), lettura.get(), D(7, 13), err));
    EXPECT_EQ(err, u"Nessun posto spiaggia individuato."_s);
}

// July 2024: Friday 12, Saturday 13, Sunday 14, Friday 19, Saturday 20.
TEST_F(NoShowTest, WeekdaysOfAPeriodFollowTheChosenDays) {
    auto b = Prenotazione(D(7, 1), D(7, 31), {u"{A3}"});
    const TPosizioneSullaSpiaggia* p = b->PosizioniSullaSpiaggia()->ToArray().front();
    // A reading without bookings leaves every day free, so the results depend only on the weekdays
    // and the limits of the period.
    const auto lettura = Lettura(std::vector<std::unique_ptr<TPrenotazione>>());
    struct Caso {
        const char* Nome;
        // The chosen weekdays: Friday, Saturday and Sunday.
        bool V, S, Do;
        TDateTime Da, A;
        QList<TDateTime> Attesi;
        QString Errore;
    };
    // From Saturday 13 to Thursday 18 there is no Friday, which gives an empty list without an
    // error: finding no day is not a failure. The start must be strictly before the end, so a
    // period of a single day is refused even if its weekday is chosen.
    const QList<Caso> casi = {
        {"Friday and Sunday, no Saturday", true, false, true, D(7, 12), D(7, 14), Giorni({D(7, 12), D(7, 14)}), {}},
        {"all three up to a Saturday", true, true, true, D(7, 12), D(7, 20),
         Giorni({D(7, 12), D(7, 13), D(7, 14), D(7, 19), D(7, 20)}), {}},
        {"Saturday to Thursday with Friday only", true, false, false, D(7, 13), D(7, 18), {}, {}},
        {"no weekday", false, false, false, D(7, 12), D(7, 14), {},
         u"Selezionare almeno uno o più giorni (Venerdi, Sabato, Domenica)."_s},
        {"start equal to end", true, true, true, D(7, 12), D(7, 12), {},
         u"La data iniziale del periodo non può essere uguale o successiva alla data finale del periodo."_s},
        {"start before the spot", true, false, false, D(6, 28), D(7, 12), {},
         u"La data iniziale del periodo non può essere precedente a 01/07/2024."_s},
        {"end after the spot", true, false, false, D(7, 12), D(8, 2), {},
         u"La data finale del periodo non può essere successiva a 31/07/2024."_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        QString err;
        EXPECT_EQ(PO_NoShow_VerificaPeriodoEGiorni(b.get(), p, lettura.get(), c.V, c.S, c.Do, c.Da, c.A, err), c.Attesi);
        EXPECT_EQ(err, c.Errore);
    }
    QString err;
    // Without a spot the result is just an empty list.
    EXPECT_TRUE(PO_NoShow_VerificaPeriodoEGiorni(b.get(), nullptr, lettura.get(), true, true, true, D(7, 12), D(7, 14), err).isEmpty());
}

TEST_F(NoShowTest, TheWeekdayAdditionCoversTheWholePeriodSkippingDaysAlreadySet) {
    auto b = Prenotazione(D(6, 1), D(10, 28), {u"{A3}"});
    const TPosizioneSullaSpiaggia* p = b->PosizioniSullaSpiaggia()->ToArray().front();
    NoShow(b.get(), u"{A3}", D(6, 2));  // a Sunday already set
    std::vector<std::unique_ptr<TPrenotazione>> v;
    // Puts the other booking on Sunday 9 June only, so exactly one of the wanted days is refused.
    v.push_back(Altra(u"{ALTRA}"_s, D(6, 9), D(6, 9), u"{A3}"));  // another Sunday taken
    const auto lettura = Lettura(std::move(v));
    const TNoShow_AggiuntaPerGiorni_Esito r = NoShow_AggiungiPerGiorni(b.get(), p, lettura.get(), false, false, true, D(6, 1), D(10, 28));
    EXPECT_TRUE(r.Ok) << r.Messaggio;
    // 22 Sundays from 2 June to 27 October: one already set, one refused.
    EXPECT_EQ(r.Aggiunti, 20);
    // The day already set counts neither as added nor as refused. The refused day is counted but
    // does not stop the others.
    EXPECT_EQ(r.Rifiutati, 1);
    EXPECT_TRUE(r.Riepilogo.startsWith(u"Sono stati aggiunti 20 giorni no-show.\n\n"_s)) << r.Riepilogo;
    // The 20 added days and the one set beforehand.
    EXPECT_EQ(b->NowShowList()->Count(), 21);
    // 1 and 2 June are a Saturday and a Sunday, so asking for Fridays finds nothing. That still
    // counts as success, with a summary saying so.
    const TNoShow_AggiuntaPerGiorni_Esito n = NoShow_AggiungiPerGiorni(b.get(), p, lettura.get(), true, false, false, D(6, 1), D(6, 2));
    EXPECT_TRUE(n.Ok);
    EXPECT_EQ(n.Riepilogo, u"Nessun giorno no-show è stato aggiunto."_s);
    // The only Sunday here is the 9th, held by the other booking. When every day found is refused,
    // the outcome is a failure that carries the reason, unlike the long period above.
    const TNoShow_AggiuntaPerGiorni_Esito solo = NoShow_AggiungiPerGiorni(b.get(), p, lettura.get(), false, false, true, D(6, 8), D(6, 10));
    EXPECT_FALSE(solo.Ok);
    EXPECT_TRUE(solo.Messaggio.startsWith(u"Non è possibile modificare"_s)) << solo.Messaggio;
}

// Each line of the data file holds a date, its weekday number and its week number, separated by
// spaces.
TEST(NoShowDates, WeekdayAndWeekNumberOfTwoYearsMatchIsoCalendar) {
    QFile f(calvexa_test::TestDataDir() + u"/calendar/isocalendar_2024_2025.txt"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int n = 0;
    for (const QByteArray& riga : f.readAll().split('\n')) {
        // Splitting at line ends leaves an empty piece after a final newline.
        if (riga.isEmpty()) continue;
        const QList<QByteArray> p = riga.split(' ');
        ASSERT_EQ(p.size(), 3);
        const QList<QByteArray> ymd = p[0].split('-');
        const TDateTime d = DateTimeCore::EncodeDate(ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
        EXPECT_EQ(NoShow_GiornoDellaSettimana(d), p[1].toInt()) << riga.constData();
        EXPECT_EQ(NoShow_NumeroSettimana(d), p[2].toInt()) << riga.constData();
        ++n;
    }
    // 366 days of 2024 and 365 of 2025. Without this check a shortened file would pass, as the
    // loop would just compare fewer days.
    EXPECT_EQ(n, 731);
    // The time of day is dropped from the start, and three days from 30 July run over the end of
    // the month.
    EXPECT_EQ(ElencoDate_TraDueDate(3, D(7, 30) + 0.6), Giorni({D(7, 30), D(7, 31), D(8, 1)}));
    EXPECT_TRUE(ElencoDate_TraDueDate(0, D(7, 30)).isEmpty());
}

// The rectangles are in logical units, so the point is multiplied by the image's pixel ratio
// before reading. With a_bordo the point lies 1.5 units above the square, where an outline is
// drawn, instead of in its centre. An unknown date is reported as a failure, but the helper still
// goes on to return a colour.
QRgb Pixel(const QImage& a_img, const TCalendarSmall_DateRect_List& a_rects, TDateTime a_d, bool a_bordo = false) {
    QRectF r;
    EXPECT_TRUE(a_rects.Date_to_RectF(a_d, r));
    const qreal s = a_img.devicePixelRatio();
    const QPointF at = a_bordo ? QPointF(r.center().x(), r.top() - 1.5) : r.center();
    return a_img.pixel(int(at.x() * s), int(at.y() * s));
}

TEST_F(NoShowTest, TheSpotCalendarColoursOwnNoShowOtherChosenAndTodaysSquares) {
    // Moves today to the 13th, one of the booking's own days, so the outline of today can be
    // checked apart from the other states.
    TClock::SetFixedNow(DT(7, 13, 10, 0));
    const auto lettura = LetturaDiProva();
    auto b = Nostra();
    NoShow(b.get(), u"{A1}", D(7, 18));
    NoShow(b.get(), u"{A1}", D(7, 15));  // the other booking holds that day
    QImage img;
    TCalendarSmall_DateRect_List rects;
    QString caption;
    // The list holds the chosen days, here the 19th. The result is the height of the drawing, and
    // 0 means nothing was drawn.
    const int32_t h = Calendario_StatoPosto_Disegna(b.get(), u"{A1}"_s, lettura.get(), Giorni({D(7, 19)}), &rects, &img, caption);
    ASSERT_GT(h, 0);
    ASSERT_FALSE(img.isNull());
    // Keeps a copy to look at when the variable names a folder. Otherwise the path does not exist,
    // the save fails and its result is ignored.
    img.save(qEnvironmentVariable("CALVEXA_UI_PNG_DIR", u"/nonexistent"_s) + u"/noshow_calendario.png"_s);
    EXPECT_TRUE(caption.endsWith(u"\nStato del posto"_s)) << caption;
    EXPECT_EQ(Pixel(img, rects, D(7, 12)), 0xFF1E90FFu);  // own day
    EXPECT_EQ(Pixel(img, rects, D(7, 18)), 0xFFFFFF00u);  // no-show
    // This day is both a no-show of our booking and taken by the other one; the red shows that the
    // other booking wins. Green is only limited, so the exact shade may vary.
    const QRgb altra = Pixel(img, rects, D(7, 15));       // the other booking keeps its day
    EXPECT_EQ(qRed(altra), 255);
    EXPECT_LT(qGreen(altra), 0x50);
    EXPECT_EQ(qBlue(altra), 0);
    EXPECT_EQ(Pixel(img, rects, D(7, 19), true), 0xFF9400D3u);  // chosen: outlined violet
    QRectF oggi;
    ASSERT_TRUE(rects.Date_to_RectF(D(7, 13), oggi));
    const qreal s = img.devicePixelRatio();
    // Sampled 3 units above the square, outside its fill, because the outline has the same blue as
    // an own day and a point inside would prove nothing.
    EXPECT_EQ(img.pixel(int(oggi.center().x() * s), int((oggi.top() - 3) * s)), 0xFF1E90FFu);  // today outlined

    QString c2;
    // The image and the rectangles still hold the drawing made above, so this also shows that a
    // call without a reading empties both.
    EXPECT_EQ(Calendario_StatoPosto_Disegna(b.get(), u"{A1}"_s, nullptr, {}, &rects, &img, c2), 0);
    EXPECT_TRUE(img.isNull());
    EXPECT_EQ(rects.Count(), 0);
    EXPECT_EQ(Cella_TipoCella(u"{A3}"_s), 401);
    // A cell that is not known gives 0 and not an exception.
    EXPECT_EQ(Cella_TipoCella(u"{NESSUNA}"_s), 0);
}

}  // namespace PO_NoShow_Helper_Test_detail
