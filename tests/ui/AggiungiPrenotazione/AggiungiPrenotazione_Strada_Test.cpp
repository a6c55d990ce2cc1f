// The road of a new booking on the demo beach: a free spot selected over three days, the wizard
// opened by the window's create-booking command, a guest typed, saved; the wizard closes saved,
// the map shows the spot booked on those days from the update in memory, and a fresh reading
// agrees. Grabs of the wizard and the map when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "StradaSullaMappa_TestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "UI/AggiungiPrenotazione/AggiungiPrenotazione_PassiCliente_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AddBooking_ClientiElenco_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_NumPersone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiungiPrenotazione_Strada_Test_detail {

using namespace DateTimeCore;

namespace {

using strada_test::Grab;
using strada_test::kOggi;
using strada_test::kPacchetto;

using AggiungiPrenotazioneStrada = strada_test::TAggiungiSullaMappa;

TEST_F(AggiungiPrenotazioneStrada, AFreeSpotOverThreeDaysIsBookedAndTheMapShowsItWithoutAReading) {
    TForm_StatoSpiaggia* w = Apri();
    const TDateTime da = kOggi + 1, a = kOggi + 3;
    Osserva(da, a);
    const QString cella = FOmbrelloni[5];
    ASSERT_FALSE(Occupato(cella));

    auto* wizard = ApriWizard(cella, da, 3);
    ASSERT_TRUE(wizard);
    ASSERT_TRUE(wizard->isVisible());
    EXPECT_EQ(TPOS_SharedViewController::OwnerId(), TPOS_SharedViewController::Owner_StatoSpiaggia);
    TPrenotazione_Aggiungi_Documento* doc = wizard->Documento();
    EXPECT_EQ(doc->Permanenza_DataDa, da);
    EXPECT_EQ(doc->Permanenza_NumeroDiGG, 3);
    ASSERT_TRUE(doc->Celle_InfoDaTopologia());

    // One spot row, priced from its default package for the three days; the package row is a
    // zero-priced marker under it.
    ASSERT_EQ(doc->POS_Acquisto()->Count_Cells_NotDeleted(), 1);
    const TAcquisti_RowModel* posto = nullptr;
    for (const TAcquisti_RowModel* r : doc->POS_Acquisto()->ToArray())
        if (r->ModelType == TModelTypes::Posto) posto = r;
    ASSERT_TRUE(posto);
    EXPECT_EQ(posto->ModelId, cella);
    EXPECT_EQ(posto->DataDa, da);
    EXPECT_EQ(posto->TempoAcquistato.Giorni, 3);
    EXPECT_TRUE(posto->PrezzoDeterminato);
    EXPECT_EQ(posto->PrezzoTotale, Currency(75));
    const TAcquisti_RowModel* pacchetto = doc->POS_Acquisto()->Find_Pacchetto_perPosto(posto->NumeroProgressivoDiInserimento);
    ASSERT_TRUE(pacchetto);
    EXPECT_EQ(pacchetto->ModelId, kPacchetto);
    EXPECT_EQ(pacchetto->PrezzoTotale, Currency(0));
    EXPECT_EQ(wizard->TotaleTesto(), Format(u"%m"_s, {Currency(75)}));
    // The rows list shows the spot's header, the spot and its package.
    ASSERT_TRUE(wizard->Righe());
    QStringList voci;
    for (int i = 0; i < wizard->Righe()->lv->Count(); ++i) voci << wizard->Righe()->lv->Item(i)->Text().section(u'\n', 0, 0);
    ASSERT_EQ(voci.size(), 3) << voci.join(u'|').toStdString();
    EXPECT_TRUE(voci[2].contains(u"Ombrellone + 2 lettini"_s)) << voci.join(u'|').toStdString();
    QTest::keyClicks(wizard->EdtGuestName(), u"Rossi Anna"_s);
    Grab(w, u"aggiungi_prenotazione_wizard"_s);

    const int64_t letture = w->Lettura().Letture();
    ASSERT_NO_FATAL_FAILURE(Salva(wizard));
    QTest::qWait(50);
    // The map shows it from the update in memory: no reading was made.
    EXPECT_EQ(w->Lettura().Letture(), letture);
    EXPECT_TRUE(Occupato(cella));
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(TPOS_SharedViewController::OwnerId(), TPOS_SharedViewController::Owner_Nessuno);
    Grab(w, u"aggiungi_prenotazione_mappa"_s);

    // A fresh reading agrees, on each of the three days and not the day after.
    for (TDateTime g = da; g <= a; g += 1) {
        Osserva(g, g);
        EXPECT_TRUE(Occupato(cella)) << FormatDateTime(u"dd/mm/yyyy"_s, g).toStdString();
    }
    Osserva(a + 1, a + 1);
    EXPECT_FALSE(Occupato(cella));
    // The stored booking: the guest, the stay and the spot.
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
    ASSERT_TRUE(uso.Valido());
    const TPrenotazione* salvata = nullptr;
    for (const auto& b : uso.Valido()->Bookings()->List())
        if (b->OspiteNome == u"Rossi Anna"_s) salvata = b.get();
    ASSERT_TRUE(salvata);
    EXPECT_EQ(DateOf(salvata->DataOraDa()), da);
    EXPECT_EQ(DateOf(salvata->DataOraA()), a);
    ASSERT_EQ(salvata->PosizioniSullaSpiaggia()->ToArray().size(), 1);
    EXPECT_EQ(salvata->PosizioniSullaSpiaggia()->ToArray().front()->CellaId, cella);
    EXPECT_EQ(salvata->Stato(), TPOTipo_Enum::POTipo_Prenotazione);
    EXPECT_EQ(salvata->TotaleDaPagare, Currency(75));
    // The save put it into the booking cache, which the callout asks first.
    const std::unique_ptr<TPrenotazione> cached = GetBookingCacheInRAM().GetCopy_by_IdString(salvata->Id);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->OspiteNome, u"Rossi Anna"_s);
    EXPECT_EQ(cached->TotaleDaPagare, Currency(75));
    int32_t mancanti = -1;
    const std::unique_ptr<TElencoDi_Prenotazione> copie = Callout_CopiePrenotazioni({salvata->Id}, mancanti);
    EXPECT_EQ(mancanti, 0);
    ASSERT_TRUE(copie);
    ASSERT_EQ(copie->Count(), 1);
    EXPECT_EQ(copie->List().front()->OspiteNome, u"Rossi Anna"_s);
}

// The guest of an earlier booking chosen in the customer list, completed on the customer and the
// guests steps, and stored with the new booking: read back from the database, the booking
// carries the chosen guest with the changes made on both steps.
TEST_F(AggiungiPrenotazioneStrada, AGuestChosenFromAnEarlierBookingAndCompletedIsStoredWithTheBooking) {
    const QString spiaggia = FTopologia->Spiagge()->List().front()->Id;
    const auto salva = [&](const QString& a_codice, const QString& a_cella, const QString& a_nome, TDateTime a_da) {
        auto b = booking_db_test::Booking(a_codice, a_da, a_da + 2, a_cella, a_nome);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = spiaggia;
        return b;
    };
    auto ctrl = AppServices().CreateBookingRepositoryController();
    QString idPrecedente;
    {
        auto b = salva(u"P-OLD"_s, FOmbrelloni[1], u"Bianchi Carla"_s, EncodeDate(2024, 6, 3));
        b->SetOspiteTelefono(u"333 444"_s);
        b->SetOspiteEmail(u"carla@example.it"_s);
        b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Famiglia;
        b->OspiteFlag = 4;
        TCliente_NellaPrenotazione* k = b->ClienteNellaPO();
        k->NomeVisualizzato = u"Bianchi Carla"_s;
        k->Nome = u"Carla"_s;
        k->Cognome = u"Bianchi"_s;
        k->Telefono = u"333 444"_s;
        k->Email = u"carla@example.it"_s;
        k->IndirizzoR1 = u"Via del Mare 3"_s;
        k->FlagImportante = true;  // the flags mask (4) is read back from the customer's flags
        ASSERT_NO_FATAL_FAILURE(Memorizza(std::move(b), &idPrecedente));
        ASSERT_NO_FATAL_FAILURE(Memorizza(salva(u"P-ALT"_s, FOmbrelloni[2], u"Rossi Mario"_s, EncodeDate(2024, 6, 10))));
    }

    TForm_StatoSpiaggia* w = Apri();
    const TDateTime da = kOggi + 1;
    Osserva(da, da + 2);
    const QString cella = FOmbrelloni[5];
    auto* wizard = ApriWizard(cella, da, 3);
    ASSERT_TRUE(wizard && wizard->isVisible());
    TAggiungiPrenotazione_PassiCliente* passi = wizard->PassiCliente();
    ASSERT_TRUE(passi);

    // "Elenco clienti": the search finds the earlier guest; the choice fills the guest's name.
    ASSERT_TRUE(wizard->BtnElencoClienti()->isEnabled());
    wizard->BtnElencoClienti()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return passi->ViewElencoClienti() && passi->ViewElencoClienti()->isVisible(); },
                                calvexa_test::kHangMs));
    TFrame_AddBooking_ClientiElenco* elenco = passi->ViewElencoClienti();
    EXPECT_EQ(wizard->PaginaVisualizzata(), TPaginaQualeEnum::pqElencoClienti);
    elenco->edtCerca()->setText(u"bianchi"_s);
    elenco->edtCercaReturn();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !elenco->RicercaInCorso() && elenco->lv()->Count() == 1; }, calvexa_test::kHangMs))
        << elenco->lv()->Count();
    EXPECT_TRUE(elenco->lv()->Item(0)->Text().startsWith(u"Bianchi Carla"_s)) << elenco->lv()->Item(0)->Text().toStdString();
    elenco->lvItemClick(elenco->lv()->Item(0));
    ASSERT_TRUE(elenco->sbtnSelectBooking_CopySelected()->isEnabled());
    Grab(w, u"aggiungi_prenotazione_elenco_clienti"_s);
    elenco->sbtnSelectBooking_CopySelectedClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !elenco->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(wizard->EdtGuestName()->text(), u"Bianchi Carla"_s);
    EXPECT_EQ(wizard->PaginaVisualizzata(), TPaginaQualeEnum::pqMain);
    EXPECT_FALSE(wizard->SfondoOpacoVisibile());

    // The customer step shows the chosen guest; the operator changes the e-mail and adds a plate.
    wizard->Schede()->setCurrentWidget(wizard->PaginaCliente());
    ASSERT_TRUE(QTest::qWaitFor([&] { return passi->ViewCliente() && passi->ViewCliente()->isVisible(); },
                                calvexa_test::kHangMs));
    QTest::qWait(30);
    TFrame_Prenotazione_Aggiungi_Phone_Cliente* cliente = passi->ViewCliente();
    EXPECT_EQ(cliente->Edit(u"edtNome"_s)->text(), u"Bianchi Carla"_s);
    EXPECT_EQ(cliente->Edit(u"edtTelefono"_s)->text(), u"333 444"_s);
    EXPECT_EQ(cliente->Edit(u"edtIndirizzoRiga1"_s)->text(), u"Via del Mare 3"_s);
    cliente->Edit(u"edtEmail"_s)->setText(u"carla.bianchi@example.it"_s);
    cliente->Edit(u"edtTarga"_s)->setText(u"FG456HI"_s);
    Grab(w, u"aggiungi_prenotazione_passo_cliente"_s);

    // The guests step: three adults and a child; the save starts from this step.
    wizard->Schede()->setCurrentWidget(wizard->PaginaNumeroPersone());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return passi->ViewNumeroDiPersone() && passi->ViewNumeroDiPersone()->isVisible(); },
                        calvexa_test::kHangMs));
    QTest::qWait(30);
    TFrame_Prenotazione_Aggiungi_Phone_NumPersone* persone = passi->ViewNumeroDiPersone();
    EXPECT_EQ(persone->ComboBoxOspiteTipo()->currentText(), u"Famiglia"_s);
    persone->Passo(0, +3);
    persone->Passo(2, +1);
    Grab(w, u"aggiungi_prenotazione_passo_ospiti"_s);
    ASSERT_NO_FATAL_FAILURE(Salva(wizard));

    // Read back from the database.
    QString id;
    {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
        ASSERT_TRUE(uso.Valido());
        for (const auto& b : uso.Valido()->Bookings()->List())
            if (b->OspiteNome == u"Bianchi Carla"_s && b->Id != idPrecedente) id = b->Id;
    }
    ASSERT_FALSE(id.isEmpty());
    QString errore;
    const auto salvata = ctrl->LeggiPODalRepository_Copia(id, errore);
    ASSERT_TRUE(salvata) << errore.toStdString();
    EXPECT_EQ(salvata->PosizioniSullaSpiaggia()->ToArray().front()->CellaId, cella);
    EXPECT_EQ(salvata->OspiteNome, u"Bianchi Carla"_s);
    EXPECT_EQ(salvata->OspiteTelefono(), u"333 444"_s);
    EXPECT_EQ(salvata->OspiteEmail(), u"carla.bianchi@example.it"_s);
    EXPECT_EQ(salvata->OspiteTipo, TOspiteTipo_Enum::OspiteTipo_Famiglia);
    EXPECT_EQ(salvata->OspiteFlag, 4);
    EXPECT_EQ(salvata->TotaleAdulti, 3);
    EXPECT_EQ(salvata->TotaleBambini, 1);
    const TCliente_NellaPrenotazione* k = salvata->ClienteNellaPO();
    EXPECT_EQ(k->NomeVisualizzato, u"Bianchi Carla"_s);
    EXPECT_EQ(k->Nome, u"Carla"_s);
    EXPECT_EQ(k->Cognome, u"Bianchi"_s);
    EXPECT_EQ(k->IndirizzoR1, u"Via del Mare 3"_s);
    EXPECT_TRUE(k->FlagImportante);
    EXPECT_TRUE(k->Targhe.startsWith(u"FG456HI"_s)) << k->Targhe.toStdString();
    // The earlier booking is untouched.
    const auto precedente = ctrl->LeggiPODalRepository_Copia(idPrecedente, errore);
    ASSERT_TRUE(precedente);
    EXPECT_EQ(precedente->OspiteEmail(), u"carla@example.it"_s);
}

}  // namespace
}  // namespace AggiungiPrenotazione_Strada_Test_detail
