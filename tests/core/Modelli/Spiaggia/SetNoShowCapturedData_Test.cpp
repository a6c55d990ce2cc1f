/*
 * Checks how a selection of spots on one observed day is captured, and which quick action the
 * captured data then allows: a no-show, a departure or nothing. Bookings go into a list and, as
 * clones, into the in-memory cache; a spot state is built over the list, the factory captures from
 * it, and the helper turns the capture into an action and an Italian explanation. The outcome also
 * depends on the clock, which the fixture controls, and on the application's seasons.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace SetNoShowCapturedData_Test_detail {

using namespace prenotazione_test;

namespace {

using A = TFastSetNoShowActualAction;

// Answers the selection's questions from an occupancy computed once, in the constructor. It keeps
// references to the period and the list, so both must outlive it.
class TStatoLetto : public IStatoSpiaggia_PerSelezione {
public:
    TStatoLetto(const TPeriodoDiOsservazione& a_periodo, const TElencoDi_Prenotazione& a_list)
        : FPeriodo(a_periodo), FList(a_list), FOcc(&a_periodo, &a_list, 0, QString()) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return &FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return &FList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_s,
                                                                            const QString& a_ns) const override {
        return FOcc.OttieniInformazioniSuCella(a_cellaId, &FList, a_s, a_ns);
    }

private:
    const TPeriodoDiOsservazione& FPeriodo;
    const TElencoDi_Prenotazione& FList;
    TStatoOccupazioneCelle_PiuGiorni FOcc;
};

// The booking is created without spots, then gets one position per cell, each for the whole stay.
// One call can thus give a single booking on several spots, which the selection tests need.
std::unique_ptr<TPrenotazione> Su(const QString& a_id, TDateTime a_da, TDateTime a_a, QList<const char16_t*> a_celle,
                                  TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
    auto b = Prenotazione(a_da, a_a, {});
    for (const char16_t* c : a_celle) b->PosizioniSullaSpiaggia()->Add(Posto(c, a_da, a_a));
    b->Id = a_id;
    b->Codice = a_id + u"-COD"_s;
    b->OspiteNome = u"Bianchi"_s;
    b->ImpostaStato_Force(a_stato);
    return b;
}

// The bookings are in the in-memory cache, as the beach window leaves them.
class QuickNoShowTest : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        // The cache is global, so it is emptied before and after each test; otherwise bookings
        // with the same ids could pass from one test to the next.
        GetBookingCacheInRAM().Clear();
    }
    void TearDown() override {
        GetBookingCacheInRAM().Clear();
        PrenotazioneTest::TearDown();
    }
    void Aggiungi(std::unique_ptr<TPrenotazione> a_b) {
        // The cache owns a clone and the list owns the original. The clone must be made before the
        // move, and a booking changed after this call would differ from its cached copy.
        GetBookingCacheInRAM().AddBooking_TakeOwnership(a_b->DeepClone());
        FList.Add(std::move(a_b));
    }
    // The capture for the selected spots, observing a_giorno.
    std::shared_ptr<const ISetNoShowCapturedData> Cattura(TDateTime a_giorno, const QStringList& a_celle) {
        // What has been read is fixed at 1 to 31 July, so a_giorno should fall in that month. The
        // period, the state and the selection are all locals that end with this call, so the
        // returned capture has to stand without them.
        const TPeriodoDiOsservazione_PiuGiorni letto(D(7, 1), true, D(7, 31), true);
        const TStatoLetto stato(letto, FList);
        const TPeriodoDiOsservazione_SingoloGiorno giorno(a_giorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        TStatoPO_PiuCelle_UnGiorno perGiorno;
        perGiorno.Crea_PerBarraGiorniLiberiSuCella(&giorno, a_celle, &stato, nullptr, nullptr);
        return TSetNoShowCapturedDataFactory().CaptureData(&giorno, &perGiorno);
    }
    static A Azione(const ISetNoShowCapturedData* d, QString* a_testo = nullptr) {
        // Starts from a value other than fsns_No, so that where a test expects fsns_No, an output
        // left unwritten makes it fail.
        A a = A::fsns_CheckOut_LastDay;
        QString t;
        (void)TSetNoShowCapturedDataHelper::CanSetNoShowFast(d, a, t);
        if (a_testo) *a_testo = t;
        return a;
    }

    TElencoDi_Prenotazione FList;
};

}  // namespace

// Each row fails at a different check, though the spot state is null in all of them. The period's
// errors therefore come before the missing state, which is reported only in the last row, where
// the period is valid.
TEST_F(QuickNoShowTest, OnlyAOneDayObservationCanBeCaptured) {
    struct TCaso {
        const char* Nome;
        std::unique_ptr<TPeriodoDiOsservazione> Periodo;
        QString Errore;
    };
    TCaso casi[] = {
        {"no period", nullptr, u"Il parametro Data è assente."_s},
        {"two days", std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(D(7, 10), true, D(7, 11), true),
         u"Questa procedura può essere utilizzata quando si osserva un singolo giorno."_s},
        {"no date", std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(0, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno),
         u"La procedura è abilitata solo quando il periodo di osservazione è 1 giorno."_s},
        {"the season, without seasons",
         std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 10), TSingoloGiorno_Porzione_Enum::Stagionale),
         u"Il periodo di osservazione non è valido."_s},
        {"no spots", std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 10), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno),
         u"Parametro assente: Informazioni sui posti selezionati."_s},
    };
    TStagioniApplicazione::SetAccessor(nullptr);
    for (TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto d = TSetNoShowCapturedDataFactory().CaptureData(c.Periodo.get(), nullptr);
        // A failed capture is still an object that carries its error text, not a null pointer.
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->ErrorExists());
        EXPECT_EQ(d->GetErrorMessage(), c.Errore);
        EXPECT_FALSE(d->CanExecuteSetNoShow());
        EXPECT_EQ(Azione(d.get()), A::fsns_No);
    }
}

TEST_F(QuickNoShowTest, TheBookingsOfTheSelectionDecideTheQuickAction) {
    Aggiungi(Su(u"LUNGA"_s, D(7, 8), D(7, 12), {u"{A1}", u"{A2}"}));    // one booking on two spots
    Aggiungi(Su(u"GIORNO"_s, D(7, 10), D(7, 10), {u"{A3}"}));           // a one-day booking
    Aggiungi(Su(u"FINE"_s, D(7, 20), D(7, 22), {u"{A3}"}));             // ends on the 22nd
    // This booking and the next lie on 25 and 26 July, days that no case below observes, so they
    // must not affect the results.
    Aggiungi(Su(u"ANN"_s, D(7, 25), D(7, 26), {u"{A1}"}, TPOTipo_Enum::POTipo_Prenotazione_Annullata));
    Aggiungi(Su(u"TERM"_s, D(7, 25), D(7, 26), {u"{A2}"}, TPOTipo_Enum::POTipo_Occupazione_Terminata));
    struct TCaso {
        const char* Nome;
        TDateTime Giorno;
        QStringList Celle;
        QString Errore;
        A Azione;
        int32_t Posti;
    };
    // Spots are counted for the one booking found, and any error brings the count to 0. On 10 July
    // {A1} and {A3} belong to LUNGA and GIORNO, which is one booking too many; on 22 July FINE is
    // at its last day, but the clock stands at the 10th, so it stays a no-show.
    const TCaso casi[] = {
        {"one booking on two selected spots", D(7, 10), {u"{A1}"_s, u"{A2}"_s}, QString(), A::fsns_NoShow, 2},
        {"two bookings", D(7, 10), {u"{A1}"_s, u"{A3}"_s}, u"Selezionare una sola prenotazione."_s, A::fsns_No, 0},
        {"a free spot", D(7, 15), {u"{A1}"_s}, u"Nessuna prenotazione selezionata."_s, A::fsns_No, 0},
        {"one-day booking", D(7, 10), {u"{A3}"_s}, QString(), A::fsns_CheckOut_SingleDay, 1},
        {"last day, not today", D(7, 22), {u"{A3}"_s}, QString(), A::fsns_NoShow, 1},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto d = Cattura(c.Giorno, c.Celle);
        EXPECT_EQ(d->GetErrorMessage(), c.Errore);
        EXPECT_EQ(Azione(d.get()), c.Azione);
        EXPECT_EQ(d->GetBookingSpotsCount(), c.Posti);
        if (c.Errore.isEmpty()) {
            EXPECT_EQ(d->GetObservedDate(), c.Giorno);
        }
    }
    // Selecting {A1} alone still captures both spots of LUNGA: the capture follows the booking,
    // not the selection. Its days are counted with both ends, 8 to 12 July making 5.
    auto d = Cattura(D(7, 10), {u"{A1}"_s});
    EXPECT_EQ(d->GetBookingID(), u"LUNGA"_s);
    EXPECT_EQ(d->GetBookingCode(), u"LUNGA-COD"_s);
    EXPECT_EQ(d->GetBookingSpotsIDs(), (QStringList{u"{A1}"_s, u"{A2}"_s}));
    EXPECT_EQ(d->GetBookingTotalDays(), 5);
    EXPECT_FALSE(d->GetBookingIsLastDay());
    // Two captures of the same selection are told apart by their ids.
    EXPECT_NE(d->GetID(), Cattura(D(7, 10), {u"{A1}"_s})->GetID());
}

TEST_F(QuickNoShowTest, CancelledEndedAndConcludedBookingsAreNotCompatible) {
    Aggiungi(Su(u"ANN"_s, D(7, 10), D(7, 12), {u"{A1}"}, TPOTipo_Enum::POTipo_Prenotazione_Annullata));
    Aggiungi(Su(u"TERM"_s, D(7, 10), D(7, 12), {u"{A2}"}, TPOTipo_Enum::POTipo_Occupazione_Terminata));
    auto concl = Su(u"CONCL"_s, D(7, 10), D(7, 12), {u"{A3}"});
    // Here the booking's own state stays normal and the position is the one concluded. It is set
    // before Aggiungi so that the cached clone has it too.
    concl->PosizioniSullaSpiaggia()->ToArray().front()->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
    Aggiungi(std::move(concl));
    // The spot states are made straight from the bookings, whatever their state.
    const TPeriodoDiOsservazione_SingoloGiorno giorno(D(7, 11), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    for (const char16_t* cella : {u"{A1}", u"{A2}", u"{A3}"}) {
        SCOPED_TRACE(QString::fromUtf16(cella).toStdString());
        TStatoPO_PiuCelle_UnGiorno sel;
        QList<TPrenotazione*> tutte = FList.ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
        const TStatoOccupazioneCelle_PiuGiorni occ(&giorno, &FList, 0, QString());
        sel.Crea_SenzaDate(D(7, 11), D(7, 11), {QString::fromUtf16(cella)}, tutte, &occ, nullptr);
        auto d = TSetNoShowCapturedDataFactory().CaptureData(&giorno, &sel);
        // Two outcomes are accepted: the selection may have dropped the booking already, or it may
        // hold one that the capture then refuses. Either way no quick action may come out.
        if (sel.GetPOIds().isEmpty()) {
            EXPECT_EQ(d->GetErrorMessage(), u"Nessuna prenotazione selezionata."_s);
        } else {
            EXPECT_EQ(d->GetErrorMessage(), u"Prenotazione selezionata non è compatibile."_s);
        }
        EXPECT_EQ(Azione(d.get()), A::fsns_No);
    }
}

TEST_F(QuickNoShowTest, TheLastDayIsADepartureOnlyWhenItIsToday) {
    Aggiungi(Su(u"TRE"_s, D(7, 8), D(7, 10), {u"{A1}"}));  // today (10 July) is its last day
    QString testo;
    auto oggi = Cattura(D(7, 10), {u"{A1}"_s});
    // Whether it is the last day belongs to the capture, while whether that day is today is judged
    // when the action is asked for. The same capture therefore gives a departure on 10 July and a
    // no-show once the clock is moved back to the 5th.
    EXPECT_TRUE(oggi->GetBookingIsLastDay());
    EXPECT_EQ(Azione(oggi.get(), &testo), A::fsns_CheckOut_LastDay);
    EXPECT_EQ(testo, u"In luogo del No-Show, verrà impostato Partenza perché il giorno osservato (10/07/2024) è "
                     u"l'ultimo giorno della prenotazione.\nOspite: Bianchi."_s);
    TClock::SetFixedNow(DT(7, 5, 9, 0));  // looking ahead at the same last day
    EXPECT_EQ(Azione(oggi.get(), &testo), A::fsns_NoShow);
    EXPECT_EQ(testo, u"Il giorno osservato (10/07/2024) verrà impostato No-Show.\nOspite: Bianchi."_s);
}

TEST_F(QuickNoShowTest, ABlankGuestNameIsNamedInTheExplanationAndShownRawInTheDiagnostic) {
    auto b = Su(u"UNO"_s, D(7, 10), D(7, 10), {u"{A1}"});
    // A name made of spaces counts as missing, so the explanation puts a fixed text in its place.
    b->OspiteNome = u"   "_s;
    Aggiungi(std::move(b));
    QString testo;
    auto d = Cattura(D(7, 10), {u"{A1}"_s});
    EXPECT_EQ(Azione(d.get(), &testo), A::fsns_CheckOut_SingleDay);
    EXPECT_EQ(testo, u"In luogo del No-Show, verrà impostato Partenza perché si tratta di una prenotazione giornaliera."
                     u"\nOspite: Nome ospite non specificato."_s);
    // Unusable data: the diagnostic shows the raw name.
    const TSetNoShowCapturedData vuoto(false, QString(), D(7, 10), true, true, nullptr, {u"{A1}"_s}, 0, false);
    TFastSetNoShowActualAction a;
    // This capture carries no error, but it has no booking and 0 total days, so it cannot be
    // executed. The helper then lists the captured values, with the guest as an empty quoted text
    // because there is no booking to take it from.
    EXPECT_FALSE(TSetNoShowCapturedDataHelper::CanSetNoShowFast(&vuoto, a, testo));
    EXPECT_EQ(a, A::fsns_No);
    EXPECT_EQ(testo, u"La procedura No-Show non può essere eseguita.\n\nInformazioni per il supporto tecnico:\n"
                     u"  Può eseguire no-show: False;\n  Data: 10/07/2024;\n  Posti occupati nella data: 1;\n"
                     u"  Ospite: \"\";\n  Totale giorni: 0;\n  La data è l'ultimo giorno: False."_s);
    // Null data has its own shorter message, since there are no values to list.
    EXPECT_FALSE(TSetNoShowCapturedDataHelper::CanSetNoShowFast(nullptr, a, testo));
    EXPECT_EQ(testo, u"La procedura No-Show non può essere eseguita perché i dati sono assenti."_s);
}

}  // namespace SetNoShowCapturedData_Test_detail
