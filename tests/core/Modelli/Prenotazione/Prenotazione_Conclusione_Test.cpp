// Whether a stay may be concluded today (the clock on 10 July 2024): a stay whose first day is
// after today is refused with a text that names it; one that has begun, today included, is not.
#include <gtest/gtest.h>

#include <vector>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Prenotazione_Conclusione_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Conclusione_Test_detail {
using prenotazione_test::D;
using prenotazione_test::Posto;

struct TPostoCaso {
    const char16_t* Cella;
    TDateTime Da, A;
    bool Eliminato;
};

class PrenotazioneConclusione : public prenotazione_test::PrenotazioneTest {};

TEST_F(PrenotazioneConclusione, AStayIsRefusedExactlyWhenItsFirstHeldDayIsAfterToday) {
    struct TCaso {
        const char* Nome;
        TDateTime Da, A;
        std::vector<TPostoCaso> Posti;
        TDateTime PrimoGiorno;
        bool Rifiutata;
    };
    const std::vector<TCaso> casi = {
        {"BeginsTomorrow", D(7, 11), D(7, 14), {{u"{A1}", D(7, 11), D(7, 14), false}}, D(7, 11), true},
        {"BeginsInAMonth", D(8, 10), D(8, 12), {{u"{A1}", D(8, 10), D(8, 12), false}}, D(8, 10), true},
        {"BeginsToday", D(7, 10), D(7, 14), {{u"{A1}", D(7, 10), D(7, 14), false}}, D(7, 10), false},
        {"TodayInside", D(7, 5), D(7, 14), {{u"{A1}", D(7, 5), D(7, 14), false}}, D(7, 5), false},
        {"EndedYesterday", D(7, 1), D(7, 9), {{u"{A1}", D(7, 1), D(7, 9), false}}, D(7, 1), false},
        // The spot held before a move to a later one counts: the stay has begun.
        {"MovedToALaterSpot", D(7, 8), D(7, 14), {{u"{A1}", D(7, 8), D(7, 9), false}, {u"{A2}", D(7, 10), D(7, 14), false}},
         D(7, 8), false},
        // A deleted spot does not: what is left begins tomorrow.
        {"OnlyADeletedSpotBeforeToday", D(7, 11), D(7, 14),
         {{u"{A1}", D(7, 1), D(7, 3), true}, {u"{A2}", D(7, 11), D(7, 14), false}}, D(7, 11), true},
        // The spots decide over the stay's own start.
        {"SpotsLaterThanTheStay", D(7, 1), D(7, 14), {{u"{A1}", D(7, 12), D(7, 14), false}}, D(7, 12), true},
        // A spot without dates holds every day.
        {"ASpotWithoutDates", D(7, 11), D(7, 14), {{u"{A1}", 0, 0, false}}, 0, false},
        {"NoSpotStartsTomorrow", D(7, 11), D(7, 14), {}, D(7, 11), true},
        {"NoDatesAtAll", 0, 0, {}, 0, false},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TPrenotazione po;
        if (c.Da > 0) po.ImpostaPermanenza(c.Da, true, c.A, true);
        for (const TPostoCaso& p : c.Posti) {
            auto posto = Posto(p.Cella, p.Da, p.A);
            if (p.Eliminato) posto->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
            po.PosizioniSullaSpiaggia()->Add(std::move(posto));
        }
        EXPECT_DOUBLE_EQ(TPrenotazione_Conclusione::PrimoGiorno(po), c.PrimoGiorno);
        EXPECT_EQ(TPrenotazione_Conclusione::NonAncoraIniziata(po), c.Rifiutata);
        EXPECT_EQ(TPrenotazione_Conclusione::Rifiuto(po).isEmpty(), !c.Rifiutata);
    }
}

TEST_F(PrenotazioneConclusione, TheRefusalNamesTheBookingItsGuestItsSpotsAndItsFirstDayAndSaysToCancel) {
    auto po = prenotazione_test::Prenotazione(D(7, 11), D(7, 14), {u"{A1}", u"{A3}", u"{A1}"});
    po->Codice = u"24.7.B"_s;
    po->OspiteNome = u" Rossi Anna "_s;
    EXPECT_EQ(TPrenotazione_Conclusione::Rifiuto(*po),
              u"La prenotazione 24.7.B (ospite: Rossi Anna; posti: Ombrellone A1, Lettino A3) comincia il 11/07/2024, "
              u"dopo oggi: non può essere conclusa prima di cominciare.\nPer liberare i posti, annullare la prenotazione."_s);

    // No guest name and spots the project does not know.
    auto ignota = prenotazione_test::Prenotazione(D(7, 12), D(7, 14), {u"{ZZ}"});
    EXPECT_EQ(TPrenotazione_Conclusione::Rifiuto(*ignota),
              u"La prenotazione (ospite: nome non specificato) comincia il 12/07/2024, dopo oggi: non può essere "
              u"conclusa prima di cominciare.\nPer liberare i posti, annullare la prenotazione."_s);
}

TEST_F(PrenotazioneConclusione, TheRuleFollowsTheClock) {
    auto po = prenotazione_test::Prenotazione(D(7, 11), D(7, 14));
    EXPECT_TRUE(TPrenotazione_Conclusione::NonAncoraIniziata(*po));
    // Late on the day before is still before; the first day itself, from midnight, is not.
    TClock::SetFixedNow(prenotazione_test::DT(7, 10, 23, 59));
    EXPECT_TRUE(TPrenotazione_Conclusione::NonAncoraIniziata(*po));
    TClock::SetFixedNow(D(7, 11));
    EXPECT_FALSE(TPrenotazione_Conclusione::NonAncoraIniziata(*po));
    EXPECT_TRUE(TPrenotazione_Conclusione::Rifiuto(*po).isEmpty());
}

}  // namespace Prenotazione_Conclusione_Test_detail
