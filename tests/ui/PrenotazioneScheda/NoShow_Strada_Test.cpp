// The road of a no-show day on the demo beach: a booking of three days from today made with the
// wizard on the map, its card opened from the map, today marked as a no-show from the no-show
// tab's pop-up and stored; closed, the map shows the spot free today from the update in memory,
// and fresh readings agree (free today, still taken tomorrow).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "StradaSullaMappa_TestSupport.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"

using namespace Qt::StringLiterals;

namespace NoShow_Strada_Test_detail {

namespace {

using strada_test::Grab;
using strada_test::kOggi;

class NoShowStrada : public strada_test::TAggiungiSullaMappa {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TAggiungiSullaMappa::SetUp());
        TFrame_Prenotazione_Scheda_Phone::Registra();
    }
    void ChiudiViste() override {
        TAggiungiSullaMappa::ChiudiViste();
        TFrame_Prenotazione_Scheda_Phone::Registra(false);
    }
    // The id of the booking of that guest in the reading on show.
    static QString IdDi(const QString& a_ospite) {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
        if (!uso.Valido()) return QString();
        for (const auto& b : uso.Valido()->Bookings()->List())
            if (b->OspiteNome == a_ospite) return b->Id;
        return QString();
    }
    // The card opened from the map on the booking, read.
    TFrame_Prenotazione_Scheda_Phone* ApriScheda(const QString& a_id, const QString& a_cella) {
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
        m.FPOId = a_id;
        m.FCellaId = a_cella;
        m.FData = kOggi;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
        EXPECT_TRUE(FQueue.Tick());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return FForm->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneScheda; },
            calvexa_test::kHangMs));
        TFrame_Prenotazione_Scheda_Phone* card = nullptr;
        for (QWidget* w : FForm->findChildren<QWidget*>())
            if (!card) card = dynamic_cast<TFrame_Prenotazione_Scheda_Phone*>(w);
        EXPECT_TRUE(card);
        if (!card) return nullptr;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return card->ModelloInEditazione() && !card->Occupato(); }, calvexa_test::kHangMs));
        QTest::qWait(50);
        return card;
    }
};

TEST_F(NoShowStrada, TodayMarkedAsANoShowInTheCardOfAWizardsBookingFreesTheSpotOnTheMapToday) {
    TForm_StatoSpiaggia* w = Apri();
    const QString cella = FOmbrelloni[5];
    Osserva(kOggi, kOggi + 2);
    ASSERT_FALSE(Occupato(cella));

    // The booking of three days from today, made with the wizard.
    auto* wizard = ApriWizard(cella, kOggi, 3);
    ASSERT_TRUE(wizard && wizard->isVisible());
    QTest::keyClicks(wizard->EdtGuestName(), u"Neri Paolo"_s);
    ASSERT_NO_FATAL_FAILURE(Salva(wizard));
    Osserva(kOggi);
    ASSERT_TRUE(Occupato(cella));
    const QString id = IdDi(u"Neri Paolo"_s);
    ASSERT_FALSE(id.isEmpty());

    // Its card, the no-show tab: today from the pop-up, stored at once.
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda(id, cella);
    ASSERT_TRUE(card);
    card->tcPrincipale->setCurrentWidget(card->tiNoShow);
    TFrame_Prenotazione_NoShow_List* ns = card->TabNoShow();
    ASSERT_TRUE(ns);
    QTest::qWait(50);
    EXPECT_EQ(ns->NoShowCount(), 0);
    ns->btnAggiungi->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ns->PopupVisibile(); }, calvexa_test::kHangMs));
    ASSERT_TRUE(ns->btnOggi->isEnabled()) << ns->btnOggi->toolTip().toStdString();
    Grab(card, u"strada_noshow_popup"_s);
    ns->btnOggi->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ns->NoShowCount() == 1 && !card->Occupato(); }, calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|').toStdString();
    QTest::qWait(100);
    EXPECT_FALSE(ns->PopupVisibile());
    EXPECT_TRUE(ns->Righe().join(u'|').contains(u"10/07/2024"_s)) << ns->Righe().join(u'|').toStdString();
    Grab(card, u"strada_noshow_oggi"_s);
    {
        QString err;
        const auto memorizzata = AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(id, err);
        ASSERT_TRUE(memorizzata) << err.toStdString();
        EXPECT_TRUE(memorizzata->NoShow_Exists_CellaId_Date(cella, kOggi));
    }

    // Closed: the map shows the spot free today, without a reading.
    const int64_t letture = w->Lettura().Letture();
    card->sbtnIndietro->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FForm->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; },
                        calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|').toStdString();
    // The close puts the booking back on show on its own turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Occupato(cella); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(w->Lettura().Letture(), letture);
    Grab(w, u"strada_noshow_mappa"_s);
    // Fresh readings agree: taken tomorrow, free today.
    Osserva(kOggi + 1);
    EXPECT_TRUE(Occupato(cella));
    Osserva(kOggi);
    EXPECT_FALSE(Occupato(cella));
}

}  // namespace
}  // namespace NoShow_Strada_Test_detail
