/*
 * Checks the one object through which beach views share a reading of the bookings, the selected
 * spot move and the draw options of each beach. A reading is handed out against a token and is
 * replaced only once no token is open, so the tests close what they open and expect a use count of
 * zero. TRisultato stands in for a reading and logs its release and recompute calls, while TCodici
 * logs the codes of the change messages. Since the instance outlives each test, the last reading
 * of one test is still current when the next begins.
 */
#include <gtest/gtest.h>

#include <QtConcurrent>
#include <atomic>
#include <thread>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace BeachView_SharedState_Test_detail {
using MsgID = TBeachView_SharedState_MsgID;

// A result that counts how often it was released.
class TRisultato final : public TBeachView_ReadResult {
public:
    // Builds a successful reading whose bookings differ only in their Id. The spot list names {A1}
    // twice on purpose, so that GetSpotIds has a repetition to drop. Each id must be
    // zero-terminated, because fromUtf16 is called without a length.
    explicit TRisultato(std::atomic<int>* a_rilasci, std::initializer_list<const char16_t*> a_ids = {}) : FRilasci(a_rilasci) {
        FLetturaOK = true;
        FBookings = std::make_unique<TElencoDi_Prenotazione>();
        for (const char16_t* id : a_ids) {
            auto b = prenotazione_test::Prenotazione(prenotazione_test::D(7, 8), prenotazione_test::D(7, 12), {u"{A1}", u"{A1}", u"{A2}"});
            b->Id = QString::fromUtf16(id);
            FBookings->Add(std::move(b));
        }
    }
    void PrimaDiChiamareFree() override { ++*FRilasci; }
    // The three overrides compute nothing and only log their call, which lets a test check the
    // order in which the shared state drives a reading.
    void SostituisciPO(const QString& ABookingId) override { Passi.append(u"sostituisci "_s + ABookingId); }
    void GeneraStatoOccupazione(const TPeriodoDiOsservazione*) override { Passi.append(u"stato"_s); }
    void GeneraGiorniLiberiEOccupatiPerCiascunaCella() override { Passi.append(u"giorni"_s); }
    QStringList Passi;

private:
    // Not owned. The counter must outlive this object, which is why the tests pass a static one
    // and not a local.
    std::atomic<int>* FRilasci;
};

// Codes of the change message sent while the object lives.
class TCodici {
public:
    TCodici() {
        // The handler captures this, so the subscription has to end before the object does; the
        // destructor sees to that.
        FId = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
            [this](const void*, const TBeachView_SharedStateChangedMessage& m) { Codici.append(int(m.FMsgID)); });
    }
    ~TCodici() { TMessageManager::DefaultManager().Unsubscribe(FId); }
    QList<int> Codici;

private:
    int32_t FId = -1;
};

// The instance lives for the whole run: every test leaves it without a current use.
class SharedStateTest : public testing::Test {
protected:
    TBeachView_SharedState* S = TBeachView_SharedState::Instance();
};

TEST_F(SharedStateTest, ANewReadingWaitsUntilTheCurrentOneIsNoLongerUsed) {
    // Outlives the test: the instance may release this test's result during a later one.
    static std::atomic<int> rilasci;
    // A static keeps its value when the test is repeated in the same process, so the count starts
    // again here.
    rilasci = 0;
    auto primo = std::make_shared<TRisultato>(&rilasci, std::initializer_list<const char16_t*>{u"{P1}"});
    TCodici codici;
    // With true the change is announced, and the message has arrived by the time the call returns:
    // the next line reads the codes without running an event loop.
    S->DataFromRep_Set(primo, true);
    EXPECT_EQ(codici.Codici, QList<int>{int(MsgID::bvssmid_SharedData_AfterSet)});
    int32_t token = 0;
    auto inUso = S->DataFromRep_StartUse(u"vista"_s, token);
    ASSERT_EQ(inUso, primo);
    EXPECT_GT(token, 0);

    auto secondo = std::make_shared<TRisultato>(&rilasci);
    auto terzo = std::make_shared<TRisultato>(&rilasci);
    S->DataFromRep_Set(secondo, false);
    S->DataFromRep_Set(terzo, false);  // the waiting second one is released
    EXPECT_EQ(rilasci, 1);
    int32_t token2 = 0;
    EXPECT_EQ(S->DataFromRep_StartUse(u"altra"_s, token2), primo);  // still in use: no promotion
    S->DataFromRep_EndUse(token2);
    // The use count goes from 2 to 1 with token2 and to 0 here. The repeated end below must leave
    // it at 0, or a later use would be miscounted.
    S->DataFromRep_EndUse(token);
    S->DataFromRep_EndUse(token);  // a repeated end changes nothing
    EXPECT_EQ(S->DataFromRep_UseCount(), 0);
    // Nothing is in use any more, so this start hands out the waiting reading, and the release of
    // the first one takes the counter from 1 to 2.
    EXPECT_EQ(S->DataFromRep_StartUse(u"dopo"_s, token), terzo);
    EXPECT_EQ(rilasci, 2);  // the first one, once nobody used it
    // Tokens keep growing and are not handed out again, so an old token cannot end a later use.
    EXPECT_GT(token, token2);
    S->DataFromRep_EndUse(token);
    // Zero and negative numbers are no tokens, as the first one given was above 0; ending them is
    // ignored.
    S->DataFromRep_EndUse(0);
    S->DataFromRep_EndUse(-5);
    EXPECT_EQ(S->DataFromRep_UseCount(), 0);

    S->DataFromRep_Set(std::make_shared<TRisultato>(&rilasci), false);
    S->DataFromRep_Clear();  // the pending one goes, the current one stays
    EXPECT_EQ(rilasci, 3);
    EXPECT_EQ(S->DataFromRep_StartUse(u"x"_s, token), terzo);
    S->DataFromRep_EndUse(token);
    EXPECT_TRUE(S->DataFromRep_ExistsAndValid());
}

TEST_F(SharedStateTest, BookingsOfTheCurrentResult) {
    // Outlives the test: the instance may release this test's result during a later one.
    static std::atomic<int> rilasci;
    rilasci = 0;
    S->DataFromRep_Set(std::make_shared<TRisultato>(&rilasci, std::initializer_list<const char16_t*>{u"{B1}", u"{B2}"}), false);
    auto copia = S->GetBooking_Copy(u"{B1}"_s);
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->Id, u"{B1}"_s);
    EXPECT_FALSE(S->GetBooking_Copy(u"{B9}"_s));
    int32_t errori = -1;
    // Of the three ids the empty one is skipped without being an error, {B2} is found and {B9} is
    // counted as missing. That gives one booking and one error, and the starting value of -1 is
    // overwritten.
    auto lista = S->GetBooking_Copy_List({QString(), u"{B2}"_s, u"{B9}"_s}, errori);
    EXPECT_EQ(lista->Count(), 1);
    EXPECT_EQ(errori, 1);
    std::unique_ptr<QStringList> posti = S->GetSpotIds(u"{B1}"_s, prenotazione_test::D(7, 10));
    ASSERT_TRUE(posti);
    EXPECT_EQ(*posti, (QStringList{u"{A1}"_s, u"{A2}"_s}));  // a repeated spot once
    // An unknown booking gives null, not an empty list.
    EXPECT_FALSE(S->GetSpotIds(u"{B9}"_s, prenotazione_test::D(7, 10)));

    // The copy now carries an id the reading does not hold, so the replace adds a booking and {B1}
    // is still there for the delete below.
    copia->Id = u"{B3}"_s;
    S->Booking_Replace(copia.get());
    EXPECT_TRUE(S->GetBooking_Copy(u"{B3}"_s));
    S->Booking_Delete(u"{B1}"_s);
    EXPECT_FALSE(S->GetBooking_Copy(u"{B1}"_s));
    // The calls above open and close their own use; a leftover one would keep the next reading
    // waiting.
    EXPECT_EQ(S->DataFromRep_UseCount(), 0);
    TDateTime da = 1, a = 1;
    // This reading was given no read dates: the call reports false and resets the output from 1 to
    // 0.
    EXPECT_FALSE(S->GetDbReadDates(da, a));
    EXPECT_EQ(da, 0);
}

TEST_F(SharedStateTest, OneBookingReReadOrRemovedThenTheOccupancyRecomputed) {
    // Outlives the test: the instance may release this test's result during a later one.
    static std::atomic<int> rilasci;
    rilasci = 0;
    auto risultato = std::make_shared<TRisultato>(&rilasci, std::initializer_list<const char16_t*>{u"{B1}", u"{B2}"});
    S->DataFromRep_Set(risultato, false);
    QStringList cache;
    // Logs what a cache of bookings would be told: plus when a booking is passed, minus when the
    // pointer is null because the booking was removed.
    auto segna = [&](const QString& id, const TPrenotazione* b) { cache.append(id + (b ? u"+"_s : u"-"_s)); };
    EXPECT_TRUE(S->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, u"{B1}"_s, false, segna));
    EXPECT_TRUE(S->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, u"{B2}"_s, true, segna));
    // Without an id no booking is touched and the callback is not called, but the occupancy is
    // still recomputed. So the three calls log 3, 2 and 2 steps, and the cache hears of two.
    EXPECT_TRUE(S->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, QString(), false, segna));
    EXPECT_EQ(cache, (QStringList{u"{B1}+"_s, u"{B2}-"_s}));
    EXPECT_EQ(risultato->Passi, (QStringList{u"sostituisci {B1}"_s, u"stato"_s, u"giorni"_s, u"stato"_s, u"giorni"_s,
                                             u"stato"_s, u"giorni"_s}));
    EXPECT_FALSE(S->GetBooking_Copy(u"{B2}"_s));
    EXPECT_EQ(S->DataFromRep_UseCount(), 0);
    risultato->FLetturaOK = false;
    EXPECT_FALSE(S->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, u"{B1}"_s, false, segna));
    EXPECT_FALSE(S->DeterminaStato_DiTutteLeCelle_NellaPO(u"{B1}"_s));
    // The instance keeps this reading after the test, so the failure mark is taken back.
    risultato->FLetturaOK = true;
}

TEST_F(SharedStateTest, ReadersOnOtherThreadsWhileBookingsAreReplaced) {
    // Outlives the test: the instance may release this test's result during a later one.
    static std::atomic<int> rilasci;
    rilasci = 0;
    S->DataFromRep_Set(std::make_shared<TRisultato>(&rilasci, std::initializer_list<const char16_t*>{u"{B1}"}), false);
    std::atomic<bool> stop{false};
    std::atomic<int> letture{0};
    std::thread lettore([&] {
        while (!stop) {
            // Only copies that were found are counted, so a count above zero proves that the
            // reader really saw the booking.
            if (auto b = S->GetBooking_Copy(u"{B1}"_s)) ++letture;
        }
    });
    auto modello = prenotazione_test::Prenotazione(prenotazione_test::D(7, 1), prenotazione_test::D(7, 3));
    modello->Id = u"{B1}"_s;
    // At least until the reader had its turn: on a busy machine it may not run during 200 replaces.
    for (int i = 0; i < 200 || (letture.load() == 0 && i < 10000000); ++i) {
        // The same model is passed on every turn and stays owned by the test, so the replace must
        // not take it over.
        S->Booking_Replace(modello.get());
        // A whole new reading also arrives at turns 0, 50, 100 and 150, possibly while the reader
        // has a use open.
        if (i % 50 == 0) S->DataFromRep_Set(std::make_shared<TRisultato>(&rilasci, std::initializer_list<const char16_t*>{u"{B1}"}), false);
    }
    // The flag comes first, since the reader loops until it is set and the join would otherwise
    // never return.
    stop = true;
    lettore.join();
    EXPECT_GT(letture.load(), 0);
    EXPECT_EQ(S->DataFromRep_UseCount(), 0);
}

TEST_F(SharedStateTest, SelectedSpotMoveMessages) {
    // Clears a selection left from before, ahead of the subscription, so that its message is not
    // logged.
    S->SpotDisplacement_Deselect();
    TCodici codici;
    S->SpotDisplacement_Select(u"{B1}"_s, 2);
    S->SpotDisplacement_Select(u"{B1}"_s, 2);
    QString id;
    int32_t num = 0;
    EXPECT_TRUE(S->SpotDisplacement_GetSelected(id, num));
    EXPECT_EQ(num, 2);
    // An empty id works as a deselection. Of the four calls only two send a message: selecting the
    // same move again and deselecting when nothing is selected are silent.
    S->SpotDisplacement_Select(QString(), 0);
    S->SpotDisplacement_Deselect();
    EXPECT_EQ(codici.Codici, (QList<int>{int(MsgID::bvssmid_SpotDisplacement_Selected), int(MsgID::bvssmid_SpotDisplacement_Deselected)}));
    EXPECT_FALSE(S->SpotDisplacement_GetSelected(id, num));

    auto lista = std::make_unique<TSpotDisplacement_Draw_List>();
    auto item = std::make_unique<TSpotDisplacement_Draw_Item>();
    item->BookingId = u"{B1}"_s;
    item->SpotDispNum = 1;
    item->ArrowBitmapIndex = 3;
    item->StartSlotId = u"{A1}"_s;
    lista->Add(std::move(item));
    // A null entry must not disturb the lookups below.
    lista->Add(nullptr);
    S->SpotDisplacement_DrawInfo_Set(std::move(lista));
    EXPECT_EQ(codici.Codici.last(), int(MsgID::bvssmid_SpotDisplacement_DrawInfoAvailable));
    bool oggi = true;
    int32_t indice = 0;
    uint32_t colore = 1;
    float angolo = 1;
    EXPECT_TRUE(S->SpotDisplacement_DrawInfo_Get(u"{B1}"_s, 1, oggi, indice, colore, angolo));
    EXPECT_EQ(indice, 3);
    // Ids are compared with their case, so {b1} is not found and the index falls back to -1.
    EXPECT_FALSE(S->SpotDisplacement_DrawInfo_Get(u"{b1}"_s, 1, oggi, indice, colore, angolo));
    EXPECT_EQ(indice, -1);
    QString da, a;
    EXPECT_TRUE(S->SpotDisplacement_DrawInfo_GetStartSlot(u"{B1}"_s, 1, da, a));
    EXPECT_EQ(da, u"{A1}"_s);
}

TEST_F(SharedStateTest, PayloadsAreResolvedByTheirOwnClass) {
    TBeachView_MsgData_BookingEdit edit(u"{B}"_s);
    TBeachView_MsgData_SpotDisplacement mossa(u"{B}"_s, 4);
    QString id = u"x"_s;
    int32_t num = 9;
    EXPECT_TRUE(TBeachView_MsgData_BookingEdit::Resolve(&edit, id));
    EXPECT_EQ(id, u"{B}"_s);
    // A payload of another class is refused and the output is emptied, so no id from the earlier
    // call survives.
    EXPECT_FALSE(TBeachView_MsgData_BookingEdit::Resolve(&mossa, id));
    EXPECT_TRUE(id.isEmpty());
    EXPECT_TRUE(TBeachView_MsgData_SpotDisplacement::Resolve(&mossa, id, num));
    EXPECT_EQ(num, 4);
    EXPECT_FALSE(TBeachView_MsgData_SpotDisplacement::Resolve(nullptr, id, num));
    EXPECT_EQ(num, 0);
    TCodici codici;
    QString preso;
    const int32_t sub = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
        [&](const void*, const TBeachView_SharedStateChangedMessage& m) {
            // Takes the payload out of the message. The other subscriber, TCodici, reads only the
            // code, so the order in which the two are called does not matter.
            std::unique_ptr<TObject> dati = m.GetMsgData_TakeOwnership();
            (void)TBeachView_MsgData_BookingEdit::Resolve(dati.get(), preso);
        });
    TBeachView_SharedStateChangedMessageFactory::Send_Booking_AfterSave(u"{B7}"_s);
    TMessageManager::DefaultManager().Unsubscribe(sub);
    EXPECT_EQ(preso, u"{B7}"_s);
    EXPECT_EQ(codici.Codici, QList<int>{int(MsgID::bvssmid_Booking_AfterModified)});
}

TEST_F(SharedStateTest, OptionsPerBeachAreLoadedOnceAndSaved) {
    topologia_test::TCartellaDocumenti docs;
    TCodici codici;
    auto nuova = S->DrawOptions_GetCopy(u"{MAI-VISTA}"_s);
    EXPECT_EQ(nuova->FBeachId, u"{MAI-VISTA}"_s);
    EXPECT_EQ(nuova->FColori, 1);
    nuova->FColori = 3;
    // With false the options are written to the file but nobody is told; with true, below, the
    // change message follows.
    S->DrawOptions_Save(nuova.get(), false);
    EXPECT_TRUE(codici.Codici.isEmpty());
    const QString path = TBeachView_Options_Cfg_LocalFileRepository::GetFilePathAndName();
    EXPECT_TRUE(topologia_test::LeggiFile(path).contains("{MAI-VISTA}"));
    S->DrawOptions_Save(nuova.get(), true);
    EXPECT_EQ(codici.Codici, QList<int>{int(MsgID::bvssmid_BeachView_DrawBeach_CfgChanged)});
    TBeachView_Options_Cfg_Item dest;
    S->DrawOptions_CopyIn(u"{MAI-VISTA}"_s, &dest);
    EXPECT_EQ(dest.FColori, 3);
    S->DrawOptions_Save_LastBeachId(u"{MAI-VISTA}"_s);
    EXPECT_EQ(S->DrawOptions_Load_LastBeachId(), u"{MAI-VISTA}"_s);
}

TEST_F(SharedStateTest, InstanceIsCreatedOnceFromManyThreads) {
    QList<QFuture<TBeachView_SharedState*>> futures;
    for (int i = 0; i < 8; ++i) futures.append(QtConcurrent::run([] { return TBeachView_SharedState::Instance(); }));
    // Asking for the result waits for the task, so none is still running when the test ends.
    for (auto& f : futures) EXPECT_EQ(f.result(), S);
}

}  // namespace
