// A reading's number changes with every change of what it answers, and no two readings share
// one: the renderer keeps each spot's answers while the number holds.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <set>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace LetturaStatoSpiaggia_Generazione_Test_detail {
namespace {

using prenotazione_test::D;
using TResult = TLetturaStatoSpiaggiaNelPeriodo_Risultato;

// The id is set after the helper has built the booking, because the tests below find, replace and
// delete bookings by ids such as {B1}.
std::unique_ptr<TPrenotazione> Booking(const QString& a_id, const char16_t* a_spot, int a_from, int a_to) {
    auto b = prenotazione_test::Prenotazione(D(7, a_from), D(7, a_to), {a_spot});
    b->Id = a_id;
    return b;
}

// Builds a reading that covers the whole of July and is drawn for the 5th, a day both bookings
// hold (3 to 6 and 5 to 9). Occupancy and free days are both generated here, so each change below
// starts from a complete reading.
std::shared_ptr<TResult> Reading() {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Booking(u"{B1}"_s, u"{A1}", 3, 6));
    list->Add(Booking(u"{B2}"_s, u"{A2}", 5, 9));
    TPeriodoDiOsservazione_PiuGiorni season(D(7, 1), true, D(7, 31), true);
    auto r = std::make_shared<TResult>(true, QString(), &season, std::move(list), nullptr);
    TPeriodoDiOsservazione_SingoloGiorno day(D(7, 5), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    r->GeneraStatoOccupazione(&day, 10);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&day);
    return r;
}

// The numbers before and after each of the nine changes go into one set, 18 insertions that must
// all be new. A number therefore has to be unique across readings, not merely differ from the one
// the same reading had a moment ago.
TEST(LetturaStatoSpiaggiaGenerazione, EveryChangeGivesANumberNoStateHadBefore) {
    // Captured by reference in the first two changes, so it has to outlive the loop. It differs
    // from the period Reading() draws, the whole of the 5th.
    TPeriodoDiOsservazione_SingoloGiorno day(D(7, 6), TSingoloGiorno_Porzione_Enum::SoloMattina);
    struct TChange {
        const char* Name;
        std::function<void(TResult&)> Do;
    };
    const TChange changes[] = {
        {"occupancy made again", [&](TResult& r) { r.GeneraStatoOccupazione(&day, 10); }},
        {"free days made again", [&](TResult& r) { r.GeneraGiorniLiberiEOccupatiPerCiascunaCella(&day); }},
        {"after a change of the list", [](TResult& r) { r.EseguiCalcoliDopoCheElencoPOModificato(); }},
        {"booking added", [](TResult& r) { (void)r.AggiungiPO_e_AggiornaStatoOccupazione(Booking(u"{B3}"_s, u"{A3}", 4, 8)); }},
        {"booking replaced", [](TResult& r) { (void)r.Replace_TakeOwnership(Booking(u"{B1}"_s, u"{A4}", 3, 6), true); }},
        {"booking deleted", [](TResult& r) { r.EliminaPO(u"{B2}"_s); }},
        {"booking changed in place",
         [](TResult& r) {
             // Must equal the period Reading() drew, since AggiornaPO_InPosto returns false for
             // another one. The result is dropped, so a refusal would show up just as a number
             // that did not move.
             TPeriodoDiOsservazione_SingoloGiorno same(D(7, 5), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
             (void)r.AggiornaPO_InPosto(Booking(u"{B2}"_s, u"{A5}", 5, 9), u"{B2}"_s, &same);
         }},
        {"chairs of a booking counted", [](TResult& r) { r.RisorseOccupate_AggiuntaPrenotazione(r.POList()->Find(u"{B1}"_s)); }},
        {"freed", [](TResult& r) { r.PrimaDiChiamareFree(); }},
    };
    std::set<uint64_t> seen;
    for (const TChange& c : changes) {
        SCOPED_TRACE(c.Name);
        // A new reading per change keeps them apart: the deletion of {B2} must not take away the
        // booking that the in-place change works on.
        const auto r = Reading();
        const uint64_t before = r->Generazione();
        EXPECT_NE(before, 0u);
        EXPECT_TRUE(seen.insert(before).second);
        c.Do(*r);
        EXPECT_NE(r->Generazione(), before);
        EXPECT_TRUE(seen.insert(r->Generazione()).second);
    }
}

TEST(LetturaStatoSpiaggiaGenerazione, QuestionsLeaveTheNumberAsItIs) {
    const auto r = Reading();
    const uint64_t before = r->Generazione();
    // Handed to the query together with end; the answers are not checked, just that asking does
    // not move the number.
    QHash<QString, int32_t> busy;
    TDateTime end = 0;
    (void)r->GeneraDictNumeroDiGGLiberiConsecutiviPerCiascunaCella(QString(), D(7, 4), D(7, 20), QString(), busy, end);
    (void)r->GetBookingId_InPeriod(r->PeriodoDiOsservazione(), false, false);
    int32_t chairs = 0, beds = 0;
    (void)r->GetRisorseOccupateInData(D(7, 5), chairs, beds);
    EXPECT_EQ(r->Generazione(), before);
}

}  // namespace
}  // namespace LetturaStatoSpiaggia_Generazione_Test_detail
