// The booking search window on bookings stored in the embedded database of the test: a search by
// name or code, with the box ticked also in the plates, an empty text that reads nothing, a failed
// reading that says so and empties the list, today's arrivals, and the road from a found booking
// into its card, through the card's no-show tab (a day added is stored) and back to the list.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Modelli/PrezziTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "App/PO_NoShow_Helper_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "StradaSullaMappa_TestSupport.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazioni_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Cerca_Test_detail {

using namespace DateTimeCore;

namespace {

// The stored bookings are placed around this day. The tests on today's arrivals and on the button
// for tomorrow hold only while the program's own "today" is 10 July 2024 as well.
const TDateTime kOggi = EncodeDate(2024, 7, 10);

// Saves a picture of a widget as a PNG, but only when one of two environment variables names a
// folder; the first one set wins. With neither set it returns before the wait, so a normal run
// loses no time here. The result of the save is not checked, so a picture that cannot be written
// fails no test.
void Grab(QWidget* a_w, const QString& a_nome) {
    QByteArray dir = qgetenv("CALVEXA_UI_PNG_DIR");
    if (dir.isEmpty()) dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    // The wait runs the event loop, so that layouts and repaints still pending are in the picture.
    QTest::qWait(100);
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

// The demo beach of the booking road; the window on the map is not opened here.
class CercaPrenotazioni : public strada_test::TStradaSullaMappa {
protected:
    // The base comes first because it provides the beach and the spots used below. If it fails
    // fatally the macro returns, and no booking is stored on a half-built base.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TStradaSullaMappa::SetUp());
        // Rossi from yesterday to the day after tomorrow; Bianchi arriving today with a plate;
        // Verdi next week.
        FRossi = Salva(u"24.7.R"_s, kOggi - 1, kOggi + 2, FOmbrelloni[5], u"Rossi Anna"_s);
        // The only booking with a plate, and the only one that arrives on kOggi: the plate search
        // and the list of arrivals both rest on this.
        FBianchi = Salva(u"24.7.B"_s, kOggi, kOggi + 3, FOmbrelloni[1], u"Bianchi Luca"_s, u"AB123CD"_s);
        // Its id is not kept, as no test opens it. It counts in the search by code, since its code
        // shares the "24.7" of the others, and its arrival on 17 July keeps it out of today's
        // lists.
        Salva(u"24.7.V"_s, kOggi + 7, kOggi + 8, FOmbrelloni[2], u"Verdi Carla"_s);
    }
    // Destroys the search window when the base wants the views closed. A test that never called
    // Apri has an empty pointer here, and the reset then does nothing.
    void ChiudiViste() override { FCerca.reset(); }
    // Builds a booking with one spot, stores it and returns the id it was given. The spot is tied
    // to the fixture's beach before storing; the plate is set only when one is passed.
    QString Salva(const QString& a_codice, TDateTime a_da, TDateTime a_a, const QString& a_cella, const QString& a_ospite,
                  const QString& a_targa = QString()) {
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella, a_ospite);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FSpiaggiaId;
        if (!a_targa.isEmpty()) b->ClienteNellaPO()->Targhe = a_targa;
        QString id;
        // The booking is moved away here, so everything must be set on it before this line, and
        // its id can come back only through the second argument.
        Memorizza(std::move(b), &id);
        return id;
    }
    // Opens the window by making the calls its host makes around the opening animation, without
    // the animation. The fixture keeps ownership: the returned pointer is good until FCerca is
    // reset.
    TFrame_Cerca* Apri() {
        FCerca = std::make_unique<TFrame_Cerca>();
        FCerca->resize(432, 700);
        FCerca->show();
        FCerca->PreparaPerAnimazioneDiIngresso();
        FCerca->AnimazioneDiAperturaTerminata();
        return FCerca.get();
    }
    // Types a_testo, sends it and waits for the reading it starts.
    void Cerca(const QString& a_testo) {
        // The count is taken before sending, so that a reading that ends quickly is still noticed.
        // The wait needs both conditions: the count tells that a new reading took place, the flag
        // that none is still running. An empty text starts no reading, so calling this with one
        // would wait until the limit and fail.
        const int32_t prima = FCerca->Letture();
        FCerca->edtCerca->setText(a_testo);
        FCerca->edtCercaInvio();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FCerca->Letture() > prima && !FCerca->RicercaInCorso(); },
                                    calvexa_test::kHangMs));
        // A little more of the event loop, for updates still queued when the reading ends, before
        // a test looks at the rows.
        QTest::qWait(30);
    }
    // The guest's name is the part of the row's first line before the separator: "Rossi Anna  |
    // x" followed by more lines gives "Rossi Anna". A first line without the separator is returned
    // whole.
    static QString Nome(const TPrenotazioni_ListView_Riga& a_r) { return a_r.Testo.section(u'\n', 0, 0).section(u"  |  "_s, 0, 0); }
    // The names on the booking rows.
    QStringList Nomi() const {
        QStringList out;
        // Headings are left out, so the size of the result is the number of bookings and not of
        // rows.
        for (const auto& r : FCerca->ListView()->Righe())
            if (!r.Intestazione) out << Nome(r);
        return out;
    }
    // The index counts the headings too, because TapRiga wants the position in the whole list. It
    // is -1 when no booking row has that name, and the first match when several do.
    int Riga(const QString& a_nome) const {
        const auto& righe = FCerca->ListView()->Righe();
        for (int i = 0; i < righe.size(); ++i)
            if (!righe[i].Intestazione && Nome(righe[i]) == a_nome) return i;
        return -1;
    }
    // Reads the booking again through a new controller, so that a check sees what was stored and
    // not the model open in the card. The error text is dropped; callers must test the pointer
    // before using it.
    std::unique_ptr<TPrenotazione> Memorizzata(const QString& a_id) const {
        QString err;
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(a_id, err);
    }

    QString FRossi, FBianchi;
    std::unique_ptr<TFrame_Cerca> FCerca;
};

}  // namespace

TEST_F(CercaPrenotazioni, ASearchFindsByNameOrCodeAndWithTheBoxTickedAlsoByPlate) {
    TFrame_Cerca* w = Apri();
    EXPECT_EQ(w->Pagina(), TCercaPagina_Enum::CercaPagina_Cerca);
    Cerca(u"rossi"_s);
    EXPECT_EQ(Nomi(), QStringList{u"Rossi Anna"_s}) << w->ListView()->Testi().join(u'|').toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    // A piece of the code is enough: 24.7.R, 24.7.B and 24.7.V all contain it, hence three rows.
    Cerca(u"24.7"_s);
    EXPECT_EQ(Nomi().size(), 3) << w->ListView()->Testi().join(u'|').toStdString();
    Grab(w, u"cerca_risultati"_s);
    // A plate is found only with the box ticked.
    Cerca(u"ab123"_s);
    EXPECT_TRUE(Nomi().isEmpty()) << w->ListView()->Testi().join(u'|').toStdString();
    // Ticking the box starts a reading by itself with the text already in the field, so the count
    // has to be taken before the tick.
    const int32_t prima = w->Letture();
    w->chkCercaAncheInTarga->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Letture() > prima && !w->RicercaInCorso(); }, calvexa_test::kHangMs));
    QTest::qWait(30);
    EXPECT_EQ(Nomi(), QStringList{u"Bianchi Luca"_s}) << w->ListView()->Testi().join(u'|').toStdString();
    // An empty text reads nothing and empties the list.
    const int32_t letture = w->Letture();
    w->btnCercaClearClick();
    // When nothing should happen there is no event to wait for: this pause gives an unwanted
    // reading the time to show itself in the count.
    QTest::qWait(120);
    EXPECT_EQ(w->Letture(), letture);
    EXPECT_TRUE(w->ListView()->Righe().isEmpty());
    EXPECT_FALSE(w->RicercaInCorso());
    EXPECT_TRUE(w->edtCerca->isEnabled());
}

TEST_F(CercaPrenotazioni, AFailedReadingSaysSoAndNeverLeavesTheListOfTheSearchBefore) {
    TFrame_Cerca* w = Apri();
    Cerca(u"rossi"_s);
    ASSERT_EQ(Nomi().size(), 1);
    // Removing the table through a connection of the test makes the next reading fail. The search
    // before it has left one row on show, so an empty list afterwards proves that the failure
    // cleared it.
    db_test::Open(FDb.DbFile())->ExecSQL(u"DROP TABLE PO"_s);
    Cerca(u"bianchi"_s);
    EXPECT_TRUE(w->ListView()->Righe().isEmpty()) << w->ListView()->Testi().join(u'|').toStdString();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_TRUE(FDialogo->Messaggi[0].startsWith(u"Ricerca non riuscita.\n"_s)) << FDialogo->Messaggi[0].toStdString();
    // The message must go on after its fixed first line, with the cause. Only its presence is
    // checked, not its words.
    EXPECT_GT(FDialogo->Messaggi[0].size(), QStringLiteral("Ricerca non riuscita.\n").size());
    EXPECT_TRUE(w->edtCerca->isEnabled());
}

TEST_F(CercaPrenotazioni, TodaysArrivalsAreReadForTodayOnly) {
    TFrame_Cerca* w = Apri();
    const int32_t prima = w->Letture();
    // Tab 1 lists arrivals and tab 2 departures; changing tab starts a reading without any text
    // being sent.
    w->tcCerca->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Letture() > prima && !w->RicercaInCorso(); }, calvexa_test::kHangMs));
    QTest::qWait(30);
    EXPECT_EQ(w->Pagina(), TCercaPagina_Enum::CercaPagina_Arrivi);
    EXPECT_TRUE(w->Arrivi()->isVisible());
    EXPECT_FALSE(w->Partenze()->isVisible());
    // Rossi arrived on 9 July and Verdi comes on the 17th, so Bianchi alone arrives on the 10th.
    EXPECT_EQ(Nomi(), QStringList{u"Bianchi Luca"_s}) << w->ListView()->Testi().join(u'|').toStdString();
    ASSERT_FALSE(w->ListView()->Righe().isEmpty());
    EXPECT_TRUE(w->ListView()->Righe().first().Intestazione);
    EXPECT_EQ(w->ListView()->Righe().first().Testo, u"1 arrivo oggi mattina"_s);
    Grab(w, u"cerca_arrivi"_s);
    const int32_t dopo = w->Letture();
    w->tcCerca->setCurrentIndex(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Letture() > dopo && !w->RicercaInCorso(); }, calvexa_test::kHangMs));
    QTest::qWait(30);
    EXPECT_TRUE(w->Partenze()->isVisible());
    // Nobody leaves today: the stays end on 12, 13 and 18 July.
    EXPECT_TRUE(Nomi().isEmpty()) << w->ListView()->Testi().join(u'|').toStdString();
    Grab(w, u"cerca_partenze"_s);
}

// Left on "Attesi" or "In uscita" with a text and rows, the window shown again starts on "Cerca"
// with an empty field, an empty list and the band closed, and reads nothing by itself.
TEST_F(CercaPrenotazioni, EachShowingStartsOnCercaWithAnEmptyFieldAndAnEmptyList) {
    TFrame_Cerca* w = Apri();
    // Both passes use the same window, so the second one also starts from a window that has
    // already been closed and shown again.
    for (const int tab : {1, 2}) {
        SCOPED_TRACE(tab);
        Cerca(u"rossi"_s);
        ASSERT_EQ(Nomi(), QStringList{u"Rossi Anna"_s});
        const int32_t prima = w->Letture();
        QTest::mouseClick(w->tcCerca, Qt::LeftButton, {}, w->tcCerca->tabRect(tab).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Letture() > prima && !w->RicercaInCorso(); }, calvexa_test::kHangMs));
        QTest::qWait(30);
        ASSERT_EQ(w->tcCerca->currentIndex(), tab);
        // Bianchi arrives on 10 July and so belongs to the rows of tab 1. On tab 2 the rows are
        // not checked; the search only leaves a text in the field for the reopening to clear.
        Cerca(u"bianchi"_s);
        if (tab == 1) ASSERT_EQ(Nomi(), QStringList{u"Bianchi Luca"_s}) << w->ListView()->Testi().join(u'|').toStdString();
        // Closed with its "Chiudi", as the host closes it; then shown again.
        bool chiusa = false;
        // The callback refers to the chiusa of this pass, so it has to be set again in each pass.
        w->SetOnClose([&] { chiusa = true; });
        QTest::mouseClick(w->btnIndietro, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chiusa; }, calvexa_test::kHangMs));
        w->hide();
        // Taken while the window is hidden, to prove further down that showing it again starts no
        // reading.
        const int32_t letture = w->Letture();
        w->PreparaPerAnimazioneDiIngresso();
        w->show();
        w->AnimazioneDiAperturaTerminata();
        QTest::qWait(100);
        EXPECT_EQ(w->tcCerca->currentIndex(), 0);
        EXPECT_EQ(w->Pagina(), TCercaPagina_Enum::CercaPagina_Cerca);
        EXPECT_TRUE(w->edtCerca->text().isEmpty());
        EXPECT_TRUE(w->ListView()->Righe().isEmpty()) << w->ListView()->Testi().join(u'|').toStdString();
        EXPECT_FALSE(w->Arrivi()->isVisible());
        EXPECT_FALSE(w->Partenze()->isVisible());
        EXPECT_LE(w->rectangleSuperiore->height(), 1);
        EXPECT_EQ(w->Letture(), letture);
        EXPECT_TRUE(w->btnIndietro->isEnabled());
        Grab(w, u"cerca_di_nuovo"_s);
        // "Chiudi" answers again.
        chiusa = false;
        QTest::mouseClick(w->btnIndietro, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chiusa; }, calvexa_test::kHangMs));
        // The window was closed but not hidden this time; preparing it again gives the next pass,
        // or the part after the loop, a freshly opened window.
        w->PreparaPerAnimazioneDiIngresso();
        w->AnimazioneDiAperturaTerminata();
    }
    // A reading asked before the window was shown again lists nothing in the new showing.
    const int32_t prima = w->Letture();
    w->edtCerca->setText(u"rossi"_s);
    w->edtCercaInvio();
    // Waits for the count alone and not for the end of the search, so that the window is prepared
    // again before the rows of this reading are known to be listed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Letture() > prima; }, calvexa_test::kHangMs));
    w->PreparaPerAnimazioneDiIngresso();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->RicercaInCorso(); }, calvexa_test::kHangMs));
    QTest::qWait(30);
    EXPECT_TRUE(w->ListView()->Righe().isEmpty()) << w->ListView()->Testi().join(u'|').toStdString();
    EXPECT_TRUE(w->edtCerca->text().isEmpty());
    // The next search lists again.
    Cerca(u"rossi"_s);
    EXPECT_EQ(Nomi(), QStringList{u"Rossi Anna"_s});
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

TEST_F(CercaPrenotazioni, AFoundBookingOpensItsCardWhoseNoShowTabStoresADayAndClosingReturnsToTheList) {
    TFrame_Cerca* w = Apri();
    Cerca(u"rossi"_s);
    const int riga = Riga(u"Rossi Anna"_s);
    ASSERT_GE(riga, 0);
    w->ListView()->TapRiga(riga);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->SchedaAperta(); }, calvexa_test::kHangMs));
    TFrame_Prenotazione_Scheda_Phone* card = w->Scheda();
    ASSERT_TRUE(card);
    // The card opens before its booking is ready: touching its tabs is right only once it has a
    // model and is no longer busy.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return card->ModelloInEditazione() && !card->Occupato(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->POId(), FRossi);
    EXPECT_EQ(card->geometry(), w->rect());

    // The no-show tab: no day yet, then tomorrow through the add pop-up, stored at once.
    card->tcPrincipale->setCurrentWidget(card->tiNoShow);
    TFrame_Prenotazione_NoShow_List* ns = card->TabNoShow();
    ASSERT_TRUE(ns);
    QTest::qWait(50);
    EXPECT_EQ(ns->NoShowCount(), 0);
    EXPECT_TRUE(ns->Placeholder->isVisible());
    Grab(card, u"cerca_scheda_noshow_vuota"_s);
    ns->btnAggiungi->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ns->PopupVisibile(); }, calvexa_test::kHangMs));
    Grab(card, u"cerca_scheda_noshow_popup"_s);
    // Tomorrow is 11 July, inside Rossi's stay of 9 to 12 July, so the day can be added.
    ns->btnDomani->click();
    // The row appearing is not enough: the card must also have finished its work before the
    // database is read again below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ns->NoShowCount() == 1 && !card->Occupato(); }, calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|').toStdString();
    QTest::qWait(100);
    EXPECT_FALSE(ns->PopupVisibile());
    Grab(card, u"cerca_scheda_noshow_un_giorno"_s);
    std::unique_ptr<TPrenotazione> memorizzata = Memorizzata(FRossi);
    ASSERT_TRUE(memorizzata);
    // The stay from 9 to 12 July has four days; with the 11th stored as no-show, three are left.
    EXPECT_EQ(TBooking_NoShowSummary_Helper::GetAvailableDays(memorizzata.get()), 3);
    QStringList righe = ns->Righe();
    EXPECT_TRUE(righe.join(u'|').contains(u"11/07/2024"_s)) << righe.join(u'|').toStdString();

    // Closed: the list is there again, the same rows.
    const int32_t letture = w->Letture();
    card->sbtnIndietro->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->SchedaAperta(); }, calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(w->ListView()->isVisible());
    EXPECT_EQ(Nomi(), QStringList{u"Rossi Anna"_s});
    EXPECT_EQ(w->Letture(), letture);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    Grab(w, u"cerca_dopo_scheda"_s);
}

TEST_F(CercaPrenotazioni, DaysStoredFromTheCardReachTheDayListsOfTheSearchsBookings) {
    TFrame_Cerca* w = Apri();
    Cerca(u"rossi"_s);
    // Builds the list of departures anew at each call from the bookings the window holds, so a
    // change in those bookings shows without a new search. The codes are copied out before the
    // list is destroyed.
    const auto partenzeDiOggi = [&] {
        QStringList codici;
        const auto l = TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(
            w->Prenotazioni(), TExpectedGuests_Mode::egm_InPartenza, kOggi);
        for (const TExpectedGuests_ListView_RowViewModel* r : l->ToArray()) codici << r->BookingCode();
        return codici;
    };
    ASSERT_TRUE(w->Prenotazioni());
    // Made before the change, as a list on show has it.
    ASSERT_TRUE(partenzeDiOggi().isEmpty());
    const int riga = Riga(u"Rossi Anna"_s);
    ASSERT_GE(riga, 0);
    w->ListView()->TapRiga(riga);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->SchedaAperta(); }, calvexa_test::kHangMs));
    TFrame_Prenotazione_Scheda_Phone* card = w->Scheda();
    ASSERT_TRUE(card);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return card->ModelloInEditazione() && !card->Occupato(); }, calvexa_test::kHangMs));

    // Rossi now leaves today: the spot's last day, and the stay after it, stored at the close.
    TPrenotazione* inEditazione = card->ModelloInEditazione();
    // The card's working model is changed directly, without its editors. The index 0 passed next
    // is that of the spot changed here.
    inEditazione->PosizioniSullaSpiaggia()->ToArray().front()->DataA = kOggi;
    inEditazione->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(0);
    card->sbtnIndietro->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->SchedaAperta(); }, calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|').toStdString();
    std::unique_ptr<TPrenotazione> memorizzata = Memorizzata(FRossi);
    ASSERT_TRUE(memorizzata);
    // DateOf takes off the time of day, which DataOraA carries too. This check comes before the
    // last one, so that a failed store is not mistaken for a list that was not updated.
    ASSERT_EQ(DateOf(memorizzata->DataOraA()), kOggi) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(partenzeDiOggi(), QStringList{u"24.7.R"_s});
}

}  // namespace Frame_Cerca_Test_detail
