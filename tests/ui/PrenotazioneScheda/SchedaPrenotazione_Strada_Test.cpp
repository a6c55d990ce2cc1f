// The road of a booking card on the demo beach: a stored booking opened from the map by the
// window's open-card request, its arrival registered and the card closed; the map shows the spot
// taken from the update in memory, without a reading. Opened again, the history shows the last
// change; the booking cancelled and the card closed, the map shows the spot free, and a fresh
// reading agrees. Grabs of each tab when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"
#include "StradaSullaMappa_TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"

using namespace Qt::StringLiterals;

namespace SchedaPrenotazione_Strada_Test_detail {

using namespace DateTimeCore;

namespace {

using strada_test::Grab;
using strada_test::kOggi;

class SchedaPrenotazioneStrada : public strada_test::TSchedaSullaMappa {
protected:
    // The card's booking as the callout reads it (the booking cache first): 1 when it is there in
    // the state a_stato, 0 when the callout finds none.
    int InCache(TPOTipo_Enum a_stato) const {
        const std::unique_ptr<TPrenotazione> cached = GetBookingCacheInRAM().GetCopy_by_IdString(FId);
        int32_t mancanti = -1;
        const std::unique_ptr<TElencoDi_Prenotazione> copie = Callout_CopiePrenotazioni({FId}, mancanti);
        EXPECT_EQ(bool(cached), copie && copie->Count() == 1);
        if (!cached) return 0;
        EXPECT_EQ(mancanti, 0);
        EXPECT_EQ(cached->Stato(), a_stato);
        EXPECT_EQ(copie->List().front()->Stato(), a_stato);
        return 1;
    }
};

TEST_F(SchedaPrenotazioneStrada, AnArrivalAndACancelMadeInTheCardReachTheMapWithoutAReading) {
    TForm_StatoSpiaggia* w = Apri();
    Osserva(kOggi);
    ASSERT_TRUE(Occupato());

    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->POId(), FId);
    EXPECT_EQ(card->SpiaggiaId(), FSpiaggiaId);
    TFrame_Prenotazione_Scheda_Phone_TabStato* tab = card->TabStato();
    EXPECT_EQ(tab->txtNome->text(), u"Rossi Anna"_s);
    EXPECT_EQ(tab->txtTitolo->text(), u"Prenotazione"_s);
    EXPECT_FALSE(tab->sbtnComandoCheckIn->isHidden());
    EXPECT_FALSE(tab->sbtnTelefona->isHidden());
    // The state of the booking's spots, from the beach view's reading.
    EXPECT_TRUE(card->StatoCelleNellaPO());
    struct TScheda {
        QWidget* Pagina;
        const char16_t* Nome;
    };
    for (const TScheda& s : {TScheda{card->tiStato, u"scheda_ospite"}, TScheda{card->tiImporti, u"scheda_importi"},
                             TScheda{card->tiComandi, u"scheda_azioni"}, TScheda{card->tiHistory, u"scheda_storia"}}) {
        card->tcPrincipale->setCurrentWidget(s.Pagina);
        Grab(card, QString::fromUtf16(s.Nome));
    }
    card->tcPrincipale->setCurrentWidget(card->tiStato);

    // The arrival, agreed.
    FDialogo->Risposta = true;
    tab->sbtnComandoCheckIn->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return card->ModelloInEditazione()->Stato() == TPOTipo_Enum::POTipo_Occupazione; },
                        calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Domande, QStringList{u"Si desidera registrare l'ingresso ?"_s});
    EXPECT_EQ(tab->txtTitolo->text(), u"Ingresso eseguito"_s);
    EXPECT_TRUE(tab->sbtnComandoCheckIn->isHidden());
    EXPECT_FALSE(tab->sbtnComandoCheckOut->isHidden());
    Grab(card, u"scheda_ingresso"_s);
    // Nothing is stored before the close.
    EXPECT_EQ(Memorizzata()->Stato(), TPOTipo_Enum::POTipo_Prenotazione);

    const int64_t letture = w->Lettura().Letture();
    ChiudiScheda(card);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u'|').toStdString();
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(w->Lettura().Letture(), letture);
    EXPECT_TRUE(Occupato());
    std::unique_ptr<TPrenotazione> memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    EXPECT_EQ(memorizzata->Stato(), TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_EQ(memorizzata->ArrivatoDataOra, kOggi + 10.5 / 24);
    EXPECT_EQ(InCache(TPOTipo_Enum::POTipo_Occupazione), 1);
    Grab(w, u"scheda_mappa_dopo_ingresso"_s);

    // Opened again: the last change is in the history; then cancelled.
    FDialogo->Domande.clear();
    card = ApriScheda();
    ASSERT_TRUE(card);
    const QStringList storia = card->RigheStoria();
    ASSERT_FALSE(storia.isEmpty());
    EXPECT_TRUE(storia.first().endsWith(u"  |  Registrazione"_s)) << storia.join(u'|').toStdString();
    EXPECT_TRUE(storia.last().endsWith(u"  |  Ultima modifica"_s)) << storia.join(u'|').toStdString();
    EXPECT_EQ(card->TabStato()->txtTitolo->text(), u"Ingresso eseguito"_s);
    card->TabStato()->sbtnComandoAnnullaPrenotazione->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->TabStato()->PopupDeleteVisibile(); }, calvexa_test::kHangMs));
    Grab(card, u"scheda_popup_elimina"_s);
    card->TabStato()->sbtnPopup_Annulla->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return card->ModelloInEditazione()->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata; },
        calvexa_test::kHangMs));
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande[0].startsWith(u"Si desidera annullare la prenotazione 24.7.R ?"_s)) << FDialogo->Domande[0].toStdString();
    Grab(card, u"scheda_annullata"_s);
    const int64_t letture2 = w->Lettura().Letture();
    ChiudiScheda(card);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(w->Lettura().Letture(), letture2);
    EXPECT_FALSE(Occupato());
    EXPECT_EQ(Memorizzata()->Stato(), TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    EXPECT_EQ(InCache(TPOTipo_Enum::POTipo_Prenotazione_Annullata), 1);
    // A fresh reading agrees.
    Osserva(kOggi);
    EXPECT_FALSE(Occupato());
}

// The booking deleted from its card, agreed: the card closes, the spot is free on the map, and
// the booking cache holds nothing of it, so the callout finds none.
TEST_F(SchedaPrenotazioneStrada, ADeletionFromTheCardLeavesNothingOfTheBookingInTheCache) {
    Apri();
    Osserva(kOggi);
    ASSERT_TRUE(Occupato());
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda();
    ASSERT_TRUE(card);
    // Stored through the application's controller: the cache holds it from the store on.
    EXPECT_EQ(InCache(TPOTipo_Enum::POTipo_Prenotazione), 1);
    FDialogo->Risposta = true;
    card->TabStato()->sbtnComandoAnnullaPrenotazione->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->TabStato()->PopupDeleteVisibile(); }, calvexa_test::kHangMs));
    card->TabStato()->sbtnPopup_Delete->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FForm->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; },
                        calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|').toStdString();
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande[0].startsWith(u"Si desidera eliminare la prenotazione: 24.7.R"_s))
        << FDialogo->Domande[0].toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_FALSE(Memorizzata());
    EXPECT_FALSE(Occupato());
    EXPECT_EQ(InCache(TPOTipo_Enum::POTipo_Prenotazione), 0);
}

}  // namespace
}  // namespace SchedaPrenotazione_Strada_Test_detail
