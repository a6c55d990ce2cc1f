// The no-show tab on its own: the rows by spot and by week, the add pop-up, both editors, the
// deletions decided off the main thread and applied in one step, and the counted uses of the
// beach data released on every path.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <memory>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_AddEdit_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Prenotazione_NoShow_List_Test_detail {

using namespace prenotazione_test;
using kit_test::AttendiFinche;

// Adds one no-show day for a spot: an item whose first and last day are the same. The list is
// created first because a booking may not have one yet, and the item then belongs to it. No id is
// set here; tests look it up with IdDel.
void NoShow(TPrenotazione* a_b, const char16_t* a_cella, TDateTime a_giorno) {
    a_b->NoShowList_CreaSeNecessario();
    auto it = std::make_unique<TPrenotazione_NoShow_Item>();
    it->CellaId = S(a_cella);
    it->DataDa = a_giorno;
    it->DataA = a_giorno;
    a_b->NowShowList()->Add(std::move(it));
}

// Puts the tab alone on a host widget, with the beach data built in memory and a save callback
// that only counts. The beach data lives in a shared instance that outlasts each test, so SetUp
// and TearDown must leave it as they found it.
class NoShowList : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        // Questions and messages go to this scripted dialog, which records them and answers with
        // Risposta; no test waits for a person.
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        // Ours: {A1} and {A3} from 12 to 20 July 2024; another booking holds {A1} on 15 July.
        FBooking = Prenotazione(D(7, 8), D(7, 28), {u"{A1}", u"{A3}"});
        auto altra = Prenotazione(D(7, 15), D(7, 15), {u"{A1}"});
        // Its own id makes it a different booking from ours, so that {A1} on 15 July counts as
        // taken by somebody else.
        altra->Id = u"{ALTRA}"_s;
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        // The reading gets a clone, so the days that tests add to FBooking do not change the
        // occupation it was built from.
        list->Add(FBooking->DeepClone());
        list->Add(std::move(altra));
        TPeriodoDiOsservazione_PiuGiorni letto(D(6, 1), true, D(9, 30), true);
        auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
        r->SetTopologia(std::shared_ptr<const TTopologia>(TopologiaDiProva()));
        // The occupation is worked out on the topology, so that is set first, and the finished
        // result is published only afterwards.
        r->GeneraStatoOccupazione(&letto, 0);
        Stato()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(r, 3), false);
        FHost = std::make_unique<QWidget>();
        FHost->resize(900, 640);
        // A plain pointer is right here: the host is the parent and destroys the frame with
        // itself.
        FFrame = new TFrame_Prenotazione_NoShow_List(FHost.get(), Stato());
        FFrame->setGeometry(0, 0, 900, 640);
        FFrame->FParentForModalViews = FHost.get();
        // Stands in for the card: counts the request and loads the same booking again, without
        // writing anywhere. Salvataggi therefore tells how many times the tab asked to store.
        FFrame->FOnNeedSaveToDb = [this] {
            ++Salvataggi;
            FFrame->Prepare(FBooking.get());
        };
        // Keeps the switches in the order they arrive, for the checks on how the sequence begins
        // and ends.
        FFrame->FOnOpaqueScreen = [this](bool a_si) { Opaco << a_si; };
        FHost->show();
    }
    void TearDown() override {
        // The frame is told before it is destroyed, and the count is read only after the host is
        // gone: a use of the beach data that some path did not release makes this check fail in
        // that test. The data is cleared last.
        FFrame->PrimaDiChiamareFree();
        FHost.reset();
        EXPECT_EQ(Stato()->DataFromRep_UseCount(), 0);
        Stato()->DataFromRep_Clear();
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }
    static TBeachView_SharedState* Stato() { return TBeachView_SharedState::Instance(); }
    // The id of the no-show item on that spot and day, or -1 when there is none, which also serves
    // to check that a day is gone or still there. The booking must already have its no-show list,
    // as it has after NoShow.
    int32_t IdDel(TDateTime a_giorno, const char16_t* a_cella = u"{A1}") const {
        const TPrenotazione_NoShow_Item* it = FBooking->NowShowList()->Find_CellaId_Date(S(a_cella), a_giorno);
        return it ? it->Id : -1;
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TPrenotazione> FBooking;
    std::unique_ptr<QWidget> FHost;
    TFrame_Prenotazione_NoShow_List* FFrame = nullptr;
    int Salvataggi = 0;
    QList<bool> Opaco;
};

// The booking is loaded without a no-show list at all, not with an empty one.
TEST_F(NoShowList, WithoutNoShowDaysThePlaceholderAndTheCalendarTextShow) {
    FFrame->Prepare(FBooking.get());
    EXPECT_TRUE(FFrame->Righe().isEmpty());
    EXPECT_FALSE(FFrame->Placeholder->isHidden());
    EXPECT_FALSE(FFrame->btnElimina->isEnabled());
    EXPECT_EQ(FFrame->Colonna()->lblVuoto->text(), u"Il calendario dei giorni no-show verrà visualizzato qui."_s);
}

TEST_F(NoShowList, RowsBySpotShowStateAndCountsAndOnlyFreeDaysCanBeDeleted) {
    NoShow(FBooking.get(), u"{A1}", D(7, 16));
    NoShow(FBooking.get(), u"{A1}", D(7, 15));
    NoShow(FBooking.get(), u"{A3}", D(7, 20));
    NoShow(FBooking.get(), u"{A1}", D(7, 17));
    FFrame->Prepare(FBooking.get());
    // The days were added out of order and come out by spot and then by date. The 15th is held by
    // the other booking, so {A1} shows 3 days with 2 available; the heading of {A3}, whose only
    // day is free, has no such part.
    EXPECT_EQ(FFrame->Righe(), (QStringList{u"# Ombrellone A1    (3 giorni no-show, 2 disponibili)"_s, u"lun 15/07/2024 (Occupato)"_s,
                                            u"mar 16/07/2024 (Libero)"_s, u"mer 17/07/2024 (Libero)"_s,
                                            u"# Lettino A3    (1 giorno no-show)"_s, u"sab 20/07/2024 (Libero)"_s}))
        << FFrame->Righe().join(u" | "_s);
    // Four days in six rows: the two headings are not counted.
    EXPECT_EQ(FFrame->NoShowCount(), 4);
    EXPECT_FALSE(FFrame->RigaEliminabile(IdDel(D(7, 15))));
    EXPECT_TRUE(FFrame->RigaEliminabile(IdDel(D(7, 16))));
    // After loading, the first day listed is the selected one, even if it cannot be deleted.
    EXPECT_EQ(FFrame->SelectedNoShowItemId(), IdDel(D(7, 15)));
    EXPECT_FALSE(FFrame->Colonna()->Immagine().isNull());
    kit_test::SalvaPng(FHost.get(), u"noshow_elenco_posti"_s);
}

TEST_F(NoShowList, ByWeekHeadersFollowTheIsoWeekNumberOnly) {
    // Replacing the booking destroys the one before it, while the frame works on a plain pointer:
    // Prepare must follow before anything else is asked of the frame. The same holds wherever
    // FBooking is assigned again.
    FBooking = Prenotazione(D(12, 20, 2024), D(1, 10, 2026), {u"{A1}"});
    NoShow(FBooking.get(), u"{A1}", D(12, 27, 2024));  // week 52
    NoShow(FBooking.get(), u"{A1}", D(1, 2, 2025));    // week 1
    NoShow(FBooking.get(), u"{A1}", D(1, 8, 2025));    // week 2
    NoShow(FBooking.get(), u"{A1}", D(12, 28, 2025));  // week 52 of the next year
    NoShow(FBooking.get(), u"{A1}", D(12, 24, 2025));  // week 52, a year after the first
    FFrame->Prepare(FBooking.get());
    FFrame->btnDateClick();
    // The click only starts the change of grouping; the rows are right to read once the new
    // grouping is in force.
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->GroupBy() == TNoShowList_GroupBy::nslgb_Date; }));
    QStringList intestazioni;
    for (const QString& r : FFrame->Righe())
        if (r.startsWith(u"# "_s)) intestazioni << r;
    // Five days give four headings. In order of date the weeks are 52, 1, 2, 52, 52: a heading
    // opens when the number differs from the row before, so 24 and 28 December 2025 share one, and
    // the 52 of 2024 stays apart because weeks 1 and 2 lie between.
    EXPECT_EQ(intestazioni, (QStringList{u"# Settimana 52"_s, u"# Settimana 1"_s, u"# Settimana 2"_s, u"# Settimana 52"_s}));
    // Under a week the heading no longer names the spot, so each row carries it on a second line.
    // Index 1 is the first day, just below its heading.
    EXPECT_TRUE(FFrame->Righe()[1].endsWith(u"\nOmbrellone A1"_s));
    kit_test::SalvaPng(FHost.get(), u"noshow_elenco_settimane"_s);
}

TEST_F(NoShowList, ADayTakenByAnotherBookingIsNotDeletedFromItsRow) {
    NoShow(FBooking.get(), u"{A1}", D(7, 15));
    NoShow(FBooking.get(), u"{A1}", D(7, 16));
    FFrame->Prepare(FBooking.get());
    FDialogo->Risposta = true;
    FFrame->RigaPulsanteClick(IdDel(D(7, 15)));  // no button: nothing
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
    FFrame->RigaPulsanteClick(IdDel(D(7, 16)));
    // The deletion finishes later than the call, so the test waits for the request to store before
    // it counts the items.
    ASSERT_TRUE(AttendiFinche([&] { return Salvataggi == 1; }));
    EXPECT_EQ(FDialogo->Domande, QStringList{u"Eliminare il giorno no-show selezionato ?\nData: 16/07/2024, Posto: Ombrellone A1"_s});
    EXPECT_EQ(FBooking->NowShowList()->Count(), 1);
    // The callback of the fixture stores nothing, so the list is still marked as changed and a
    // real save would find it so.
    EXPECT_TRUE(FBooking->NowShowList()->ElencoModificato());
}

TEST_F(NoShowList, ABulkDeletionRemovesThoseFreeShowsOneBlockAndStoresAfterTheMainThreadApplies) {
    NoShow(FBooking.get(), u"{A1}", D(7, 15));
    NoShow(FBooking.get(), u"{A1}", D(7, 16));
    NoShow(FBooking.get(), u"{A3}", D(7, 18));
    FFrame->Prepare(FBooking.get());
    // Two semaphores stop the deletion at a known point: the task signals nelTask when it gets
    // there, then waits on rilascia until the test lets it go on.
    QSemaphore nelTask, rilascia;
    std::atomic<int> contati{-1};
    // This runs in the task and not on the main thread, so it must not touch widgets or the
    // booking.
    FFrame->FDuranteEliminazione_Test = [&] {
        nelTask.release();
        rilascia.acquire();
    };
    FFrame->btnEliminaClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->ModalitaElimina() && !FFrame->InCorso(); }));
    // The ticks are set directly, so the taken 15th can be included, and the refusal is then left
    // to the deletion itself.
    for (TDateTime d : {D(7, 15), D(7, 16)}) FFrame->ImpostaSpuntato(IdDel(d), true);
    FFrame->ImpostaSpuntato(IdDel(D(7, 18), u"{A3}"), true);
    kit_test::SalvaPng(FHost.get(), u"noshow_elimina"_s);
    FDialogo->Risposta = true;
    FFrame->btnEliminaConfermaClick();
    // tryAcquire returns at once, so the main thread keeps polling; a plain acquire would stop it.
    ASSERT_TRUE(AttendiFinche([&] { return nelTask.tryAcquire(); }));
    // The task has decided; the working copy is untouched until the main thread applies.
    contati = FBooking->NowShowList()->Count();
    EXPECT_EQ(contati.load(), 3);
    EXPECT_TRUE(FFrame->AttesaVisibile());
    rilascia.release();
    ASSERT_TRUE(AttendiFinche([&] { return Salvataggi == 1; }));
    // The question counts what is ticked, the blocked day too: 3 asked, 2 removed, 1 left.
    EXPECT_EQ(FDialogo->Domande.last(), u"Eliminare 3 elementi selezionati ?"_s);
    EXPECT_EQ(FBooking->NowShowList()->Count(), 1);
    EXPECT_NE(IdDel(D(7, 15)), -1);
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    // The expected text is taken from the item that stayed in the list, so it can be built only
    // after the deletion has been applied.
    const QString testo = FBooking->NowShowList()->Find_byId(IdDel(D(7, 15)))->GetDisplayText_Cella_Date_Long();
    EXPECT_EQ(FDialogo->Messaggi[0],
              u"Errore: Non è possibile eliminare\n"_s + testo + u"\nperché il giorno 15/07/2024 è già occupato.\n\n"_s);
    EXPECT_FALSE(FFrame->AttesaVisibile());
    EXPECT_FALSE(FFrame->ModalitaElimina());
}

TEST_F(NoShowList, WithoutASpotStateTheDeletionIsRefused) {
    NoShow(FBooking.get(), u"{A1}", D(7, 16));
    FFrame->Prepare(FBooking.get());
    // Proves that the row had its button under the good state. The frame is not loaded again after
    // the state is replaced, so the refusal comes from the deletion and not from a missing button.
    ASSERT_TRUE(FFrame->RigaEliminabile(IdDel(D(7, 16))));
    Stato()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult>(), false);  // the state can no longer be built
    FDialogo->Risposta = true;
    FFrame->RigaPulsanteClick(IdDel(D(7, 16)));
    // The wait is for the message, since a refused deletion never asks to store.
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_EQ(FDialogo->Messaggi[0], u"Non riuscito.\n\nLo stato del posto non è disponibile."_s);
    EXPECT_EQ(FBooking->NowShowList()->Count(), 1);
    EXPECT_EQ(Salvataggi, 0);
}

TEST_F(NoShowList, ThePopUpAddsTodayAndDisablesWhatCannotBeAdded) {
    FFrame->Prepare(FBooking.get());
    FFrame->btnAggiungiClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->PopupVisibile(); }));
    kit_test::SalvaPng(FHost.get(), u"noshow_popup"_s);
    EXPECT_TRUE(FFrame->btnOggi->isEnabled());
    EXPECT_TRUE(FFrame->btnDomani->isEnabled());
    FFrame->PopupOggiClick();
    ASSERT_TRUE(AttendiFinche([&] { return Salvataggi == 1; }));
    EXPECT_FALSE(FFrame->PopupVisibile());
    // The booking has two spots and the pop-up asked for none: today, 10 July, goes on {A1}, the
    // first of them.
    EXPECT_TRUE(FBooking->NoShow_Exists_CellaId_Date(u"{A1}"_s, D(7, 10)));
    // One heading and one day.
    EXPECT_EQ(FFrame->Righe().size(), 2);
    // Today again: refused with its reason.
    FFrame->btnAggiungiClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->PopupVisibile(); }));
    EXPECT_FALSE(FFrame->btnOggi->isEnabled());
    EXPECT_EQ(FFrame->btnOggi->toolTip(), u"Non è possibile impostare il giorno 10/07/2024, posto A1 come no-show: Già impostato."_s);
    FFrame->PopupAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FFrame->PopupVisibile(); }));

    // A booking of one day: nothing more can be added.
    FBooking = Prenotazione(D(7, 10), D(7, 10), {u"{A3}"});
    FFrame->Prepare(FBooking.get());
    FFrame->btnAggiungiClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->PopupVisibile(); }));
    for (QPushButton* b : {FFrame->btnOggi, FFrame->btnDomani, FFrame->btnUnPeriodo, FFrame->btnPiuPeriodi}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->toolTip(), u"Non sono disponibili ulteriori giorni"_s);
    }
    FFrame->PopupAnnullaClick();
}

TEST_F(NoShowList, ThePeriodEditorAddsARunAndHoldsTheBeachDataWhileOpen) {
    NoShow(FBooking.get(), u"{A3}", D(7, 22));
    FFrame->Prepare(FBooking.get());
    FFrame->btnAggiungiClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->PopupVisibile(); }));
    FFrame->PopupUnPeriodoClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->EditorPeriodo() && FFrame->EditorPeriodo()->isVisible(); }));
    TFrame_Prenotazione_NoShow_List_AddEdit* e = FFrame->EditorPeriodo();
    // The open editor holds one counted use of the beach data, so that the data stays in place
    // while it works on it.
    EXPECT_EQ(Stato()->DataFromRep_UseCount(), 1);
    // Two spots: none chosen yet.
    EXPECT_EQ(e->cbPosto->count(), 2);
    EXPECT_EQ(e->PosizioneSelezionata(), nullptr);
    EXPECT_FALSE(e->btnSalva->isEnabled());
    EXPECT_TRUE(e->lblInfo->text().isEmpty());
    // The argument is the position in the list of spots, where {A3} is second.
    e->SelezionaPosto(1);  // {A3}
    ASSERT_TRUE(AttendiFinche([&] { return e->btnSalva->isEnabled(); }));
    // 8 to 28 July with both ends counted is 21 days. The no-show day of the 22nd does not shorten
    // this text.
    EXPECT_EQ(e->lblInfo->text(), u"Lettino A3\nlun 08/07/24 - dom 28/07/24 (21 giorni)"_s);
    e->ImpostaData(D(7, 19));
    ASSERT_TRUE(AttendiFinche([&] { return e->DataInizio() == D(7, 19); }));
    // Four more days from the 19th would go past the 22nd, which is already a no-show day. The
    // period stops at 19, 20 and 21 July, three days.
    for (int i = 0; i < 4; ++i) e->PiuClick();
    ASSERT_TRUE(AttendiFinche([&] { return e->NumeroDiGG() == 3; }));
    // Three could be a value passed through on the way up: the pause lets late clicks take effect
    // before it is checked again.
    kit_test::Attendi(150);
    EXPECT_EQ(e->NumeroDiGG(), 3);  // stops before the no-show day of 22 July
    kit_test::SalvaPng(FHost.get(), u"noshow_editor_periodo"_s);
    e->SalvaClick();
    ASSERT_TRUE(AttendiFinche([&] { return Salvataggi == 1; }));
    for (int g : {19, 20, 21}) EXPECT_TRUE(FBooking->NoShow_Exists_CellaId_Date(u"{A3}"_s, D(7, g)));
    EXPECT_EQ(Stato()->DataFromRep_UseCount(), 0);
    ASSERT_TRUE(AttendiFinche([&] { return !FFrame->EditorPeriodo(); }));
    // Only the beginning, the end and one switch on in between are fixed, not the number of calls.
    // Ending on false matters most: the screen must not be left opaque after the editor is gone.
    EXPECT_EQ(Opaco.first(), false);
    EXPECT_TRUE(Opaco.contains(true));
    EXPECT_EQ(Opaco.last(), false);
}

TEST_F(NoShowList, ATapOnABookedDayOfTheCalendarOpensTheEditorOnThatSpotAndDay) {
    NoShow(FBooking.get(), u"{A1}", D(7, 16));
    FFrame->Prepare(FBooking.get());
    // The stay ends on 28 July, so the 30th is outside it and neither selects a row nor opens an
    // editor.
    FFrame->CalendarioTap(D(7, 30));  // after the stay: nothing
    FFrame->CalendarioTap(D(7, 16));  // a no-show day: its row
    EXPECT_EQ(FFrame->SelectedNoShowItemId(), IdDel(D(7, 16)));
    // A day of the stay that is not yet no-show opens the editor. The spot is that of the selected
    // row, {A1}, so none has to be chosen, and as the 28th is the last day the period has one day.
    FFrame->CalendarioTap(D(7, 28));
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->EditorPeriodo() && FFrame->EditorPeriodo()->isVisible(); }));
    TFrame_Prenotazione_NoShow_List_AddEdit* e = FFrame->EditorPeriodo();
    ASSERT_NE(e->PosizioneSelezionata(), nullptr);
    EXPECT_EQ(e->PosizioneSelezionata()->CellaId, u"{A1}"_s);
    EXPECT_EQ(e->DataInizio(), D(7, 28));
    EXPECT_EQ(e->NumeroDiGG(), 1);
    // Leaving without saving must give back the use of the beach data just as saving does.
    e->AnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FFrame->EditorPeriodo(); }));
    EXPECT_EQ(Salvataggi, 0);
    EXPECT_EQ(Stato()->DataFromRep_UseCount(), 0);
}

TEST_F(NoShowList, TheWeekdayEditorPreviewsAHundredAndOneDaysAndAddsTheWholePeriod) {
    // 1 June to 28 October is 30 + 31 + 31 + 30 + 28 = 150 days, longer than the preview reaches.
    // With one spot only, the editor has it chosen from the start.
    FBooking = Prenotazione(D(6, 1), D(10, 28), {u"{A3}"});
    FFrame->Prepare(FBooking.get());
    FFrame->btnAggiungiClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->PopupVisibile(); }));
    FFrame->PopupPiuPeriodiClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->EditorGiorni() && FFrame->EditorGiorni()->isVisible(); }));
    TFrame_Prenotazione_NoShow_List_AddEdit_Many* e = FFrame->EditorGiorni();
    ASSERT_NE(e->PosizioneSelezionata(), nullptr);  // the only spot
    EXPECT_EQ(e->dtDa->date(), QDate(2024, 6, 1));
    EXPECT_EQ(e->dtA->date(), QDate(2024, 10, 28));
    e->ImpostaPeriodo(D(6, 1), D(10, 28));  // 150 days
    // Of the three choices only the last is on, and the days that come out are the Sundays.
    e->ImpostaGiorni(false, false, true);
    ASSERT_TRUE(AttendiFinche([&] { return !e->GiorniAnteprima().isEmpty(); }));
    kit_test::Attendi(150);
    // 1 June + 100 days = 9 September: the Sundays from 2 June to 8 September.
    EXPECT_EQ(e->GiorniAnteprima().size(), 15);
    // From 2 June, fourteen weeks on is 8 September, the fifteenth Sunday; the next, the 15th, is
    // past the end of the preview.
    EXPECT_EQ(e->GiorniAnteprima().last(), D(9, 8));
    kit_test::SalvaPng(FHost.get(), u"noshow_editor_giorni"_s);
    e->SalvaClick();
    ASSERT_TRUE(AttendiFinche([&] { return Salvataggi == 1; }));
    // Saving is not cut to the preview: the Sundays from 2 June to 27 October are 22, and all are
    // added.
    EXPECT_EQ(FBooking->NowShowList()->Count(), 22);
    EXPECT_EQ(Stato()->DataFromRep_UseCount(), 0);
}

// The rows are painted: a tap on a free day's button asks to delete it, a tap on a taken day's
// button place does nothing, and in delete mode a tap on a row ticks and unticks it.
TEST_F(NoShowList, TapsOnThePaintedRowsDeleteFromTheButtonAndTickInDeleteMode) {
    NoShow(FBooking.get(), u"{A1}", D(7, 15));
    NoShow(FBooking.get(), u"{A1}", D(7, 16));
    FFrame->Prepare(FBooking.get());
    QTest::qWait(30);
    // The button is painted and not a widget, so its place is worked out from the row: its centre
    // is taken 4 + 16 pixels in from the right edge. This must agree with where the row paints and
    // tests it. Row 0 is the heading, so 1 is the 15th and 2 the 16th.
    const auto centroPulsante = [&](int a_riga) {
        const QRect r = FFrame->lv->visualItemRect(FFrame->lv->item(a_riga));
        return QPoint(r.right() - 4 - 16, r.center().y());
    };
    // With the answer no, the question is proof enough that the button was hit, and both days are
    // still there for the second half.
    FDialogo->Risposta = false;
    QTest::mouseClick(FFrame->lv->viewport(), Qt::LeftButton, {}, centroPulsante(1));  // 15 July, taken
    // No question is expected, so there is nothing to wait for but time.
    QTest::qWait(150);
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
    QTest::mouseClick(FFrame->lv->viewport(), Qt::LeftButton, {}, centroPulsante(2));  // 16 July, free
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Domande.isEmpty(); }));
    EXPECT_EQ(FDialogo->Domande.last(), u"Eliminare il giorno no-show selezionato ?\nData: 16/07/2024, Posto: Ombrellone A1"_s);
    EXPECT_EQ(FBooking->NowShowList()->Count(), 2);

    FFrame->btnEliminaClick();
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->ModalitaElimina() && !FFrame->InCorso(); }));
    // In delete mode even a free day has no button of its own; a tap there ticks the row.
    EXPECT_FALSE(FFrame->RigaEliminabile(IdDel(D(7, 16))));
    const QPoint centro = FFrame->lv->visualItemRect(FFrame->lv->item(2)).center();
    // The 16th is ticked once; the 15th is ticked and then unticked by the two taps that follow.
    // One day is left ticked, which is why the question below is in the singular.
    QTest::mouseClick(FFrame->lv->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseClick(FFrame->lv->viewport(), Qt::LeftButton, {}, FFrame->lv->visualItemRect(FFrame->lv->item(1)).center());
    QTest::mouseClick(FFrame->lv->viewport(), Qt::LeftButton, {}, FFrame->lv->visualItemRect(FFrame->lv->item(1)).center());
    FDialogo->Risposta = true;
    FFrame->btnEliminaConfermaClick();
    ASSERT_TRUE(AttendiFinche([&] { return Salvataggi == 1; }));
    EXPECT_EQ(FDialogo->Domande.last(), u"Eliminare l'elemento selezionato ?"_s);
    EXPECT_EQ(FBooking->NowShowList()->Count(), 1);
    EXPECT_NE(IdDel(D(7, 15)), -1);
}

// The calendar picture is drawn again only when what it shows changes.
TEST_F(NoShowList, AReloadKeepsTheCalendarPictureUntilWhatItShowsChanges) {
    NoShow(FBooking.get(), u"{A1}", D(7, 16));
    FFrame->Prepare(FBooking.get());
    // The key changes when a picture is replaced or drawn on, so an equal key after a reload means
    // that nothing was drawn again.
    const qint64 prima = FFrame->Colonna()->Immagine().cacheKey();
    ASSERT_FALSE(FFrame->Colonna()->Immagine().isNull());
    FFrame->Prepare(FBooking.get());
    EXPECT_EQ(FFrame->Colonna()->Immagine().cacheKey(), prima);
    // A new no-show day on the spot shown changes the picture, so the next load must draw it
    // again.
    NoShow(FBooking.get(), u"{A1}", D(7, 18));
    FFrame->Prepare(FBooking.get());
    EXPECT_NE(FFrame->Colonna()->Immagine().cacheKey(), prima);
    qint64 dopo = FFrame->Colonna()->Immagine().cacheKey();
    // Another booking stored on the spot's 18 July, into the reading on show in place.
    {
        auto terza = Prenotazione(D(7, 18), D(7, 18), {u"{A1}"});
        terza->Id = u"{TERZA}"_s;
        // A counted use held for this block only: its release at the closing brace is what lets
        // TearDown find no use left.
        TBeachView_SharedState_Uso uso(Stato(), u"test"_s);
        ASSERT_TRUE(uso.Valido());
        // The booking goes into the reading already published, which stays the same object. The
        // frame has to notice the changed occupation and cannot rely on a new reading arriving.
        uso.Valido()->AggiungiOSostituisci(terza.get());
    }
    FFrame->Prepare(FBooking.get());
    EXPECT_NE(FFrame->Colonna()->Immagine().cacheKey(), dopo);
    // The same day was free until the third booking took it, so the row has followed the
    // occupation as well as the picture.
    EXPECT_TRUE(FFrame->Righe().contains(u"gio 18/07/2024 (Occupato)"_s)) << FFrame->Righe().join(u" | "_s).toStdString();
    dopo = FFrame->Colonna()->Immagine().cacheKey();
    // Another spot chosen: drawn for it.
    NoShow(FBooking.get(), u"{A3}", D(7, 19));
    // The load comes first because the row of {A3} must exist before it can be selected. Selecting
    // it makes {A3} the spot of the calendar, which is then drawn for it without another load.
    FFrame->Prepare(FBooking.get());
    FFrame->SelezionaRiga(IdDel(D(7, 19), u"{A3}"));
    EXPECT_EQ(FFrame->SelectedSpotId(), u"{A3}"_s);
    EXPECT_NE(FFrame->Colonna()->Immagine().cacheKey(), dopo);
    EXPECT_TRUE(FFrame->Colonna()->lblHeader->text().startsWith(u"Lettino A3"_s)) << FFrame->Colonna()->lblHeader->text().toStdString();
}

}  // namespace Frame_Prenotazione_NoShow_List_Test_detail
