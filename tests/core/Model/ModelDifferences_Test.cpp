#include <gtest/gtest.h>

#include "../Modelli/PrenotazioneTestSupport.h"
#include "Calvexa_Differenze_Modelli_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;
using prenotazione_test::Posto;
using prenotazione_test::Prenotazione;

namespace {
TDateTime Day(int a_day) { return DateTimeCore::EncodeDate(2024, 7, a_day); }
}  // namespace

TEST(ModelDifferences, ASpotStartingAndEndingOnTheDayGivesTwoNumberedEvents) {
    TElencoDi_Prenotazione list;
    list.Add(Prenotazione(Day(10), Day(10), {u"{A1}"}));
    auto other = Prenotazione(Day(8), Day(12), {u"{A2}"});
    other->Id = u"{C}"_s;
    auto own = Posto(u"{A3}", 0, 0);  // without dates of its own: the booking's
    other->PosizioniSullaSpiaggia()->Add(std::move(own));
    list.Add(std::move(other));

    auto events = TEventList_Factory::CreateList(Day(10) + 0.3, &list);
    ASSERT_EQ(events->GetCount(), 2);
    const QList<TEvento*> a1 = events->SelectEvents_bySpotId(u"{A1}"_s, TEvent_OrderBy::eob_None);
    ASSERT_EQ(a1.size(), 2);
    EXPECT_EQ(a1[0]->EventId, 1);
    EXPECT_EQ(a1[1]->EventId, 2);
    EXPECT_TRUE(a1[0]->IsIn());
    EXPECT_TRUE(a1[1]->IsOut());
    EXPECT_EQ(a1[0]->PO_Id, u"{B}"_s);
    EXPECT_TRUE(events->SelectEvents_bySpotId(u"{A9}"_s, TEvent_OrderBy::eob_Date).isEmpty());
    EXPECT_EQ(events->FindEvent_byId(2), a1[1]);

    auto ends = TEventList_Factory::CreateList(Day(12), &list);
    EXPECT_EQ(ends->SelectEvents_bySpotId(u"{A2}"_s, TEvent_OrderBy::eob_None).size(), 1);
    EXPECT_EQ(ends->SelectEvents_bySpotId(u"{A3}"_s, TEvent_OrderBy::eob_None).size(), 1);
    EXPECT_EQ(TEventList_Factory::CreateList(Day(10), nullptr)->GetCount(), 0);
}

TEST(ModelDifferences, CancelledBookingsAndDeletedSpotsGiveNoEvents) {
    TElencoDi_Prenotazione list;
    auto cancelled = Prenotazione(Day(10), Day(10), {u"{A1}"});
    cancelled->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    list.Add(std::move(cancelled));
    auto deleted = Prenotazione(Day(10), Day(11), {u"{A2}"});
    deleted->Id = u"{D}"_s;
    deleted->PosizioniSullaSpiaggia()->List().front()->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
    list.Add(std::move(deleted));
    EXPECT_EQ(TEventList_Factory::CreateList(Day(10), &list)->GetCount(), 0);
    EXPECT_EQ(TTopologiaVarie::DeterminaTipoCella(QString()), 0);
    EXPECT_EQ(TTopologiaVarie::DeterminaTipoCella(u"{NO-SUCH-SPOT}"_s), 0);
}
