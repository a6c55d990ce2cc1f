/*
 * Runs booking-sheet commands through the one entry point Esegui, which takes a command, a spot
 * number and an equipment ordinal, and checks three results: what the dialog was asked or told,
 * which commands were sent out, and what changed in the booking. The fixture connects a scripted
 * dialog and a recording callback to the handler. A test therefore sets the dialog's answer first,
 * runs a command, and then reads the recorded lists. Those lists grow across calls, so a test that
 * runs several commands clears them in between.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "Modelli/Scheda/PrenotazioneScheda_Affitti_Comandi_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace Affitti_Comandi_Test_detail {

using TCmd = TSchedaPrenotazione_ComandoEnum;
using TAff = TCX_Affitti_Cmd_Enum;

class AffittiComandi : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        // The handler asks and reports through this global service, so the scripted dialog must be
        // in place before a command runs. FDialogo shares ownership, which lets a test set
        // Risposta and read Domande and Messaggi afterwards.
        TDialogService::Install(FDialogo);
        // Two spots, numbered 1 and 2, because the last live spot cannot be deleted: with just
        // one, the deletion tests would get no question.
        FPO = Prenotazione(D(7, 10), D(7, 20), {u"{A1}", u"{A3}"});
        // The handler gets a plain pointer while FPO keeps ownership, so this call has to be
        // repeated whenever FPO is replaced.
        FCmd.ImpostaPO(FPO.get());
        FCmd.FOnCmd = [this](TCmd a_cmd, const TSchedaPrenotazione_ComandoOggetto& a_obj) {
            Inviati << int(a_cmd);
            Oggetti.push_back(a_obj);
            // Takes the history length at the moment the command arrives, which later shows
            // whether the event had been recorded before the send.
            if (a_cmd == TCmd::spc_RisorsaEliminata_Rimborsa || a_cmd == TCmd::spc_RisorsaNellaPO_Eliminata)
                StoriaAlComando << FPO->EventiAccaduti_Count();
        };
    }
    void TearDown() override {
        // Taken out again so that this test's dialog does not stay installed for the tests that
        // follow.
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }
    // A piece of equipment on a spot of the booking, numbered after the others.
    TPrenotazione_Risorsa* Attrezzatura(const QString& a_cella, int32_t a_posto, const QString& a_nome) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        // One above the highest ordinal in use; the first piece in an empty list gets 1, which the
        // tests use to look it up.
        r->PosizioneOrdinale = FPO->Risorse()->GetPosizioneOrdinaleMax() + 1;
        r->RisorsaId = u"{SDR}"_s;
        r->RisorsaNome = a_nome;
        r->CellaId = a_cella;
        r->QtaTotale = 1;
        r->PostoNellaPrenotazione_NumeroProgressivo = a_posto;
        FPO->Risorse()->Add_JSONReader(std::move(r));
        // Ownership has moved into the booking, so the pointer is read back from the end of its
        // list. It is borrowed and dies with FPO.
        return FPO->Risorse()->ReadOnlyList().back().get();
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TPrenotazione> FPO;
    // Declared after FPO and therefore destroyed before it, so the handler does not outlive the
    // booking it points to.
    TSchedaPrenotazione_Affitti_Comandi FCmd;
    QList<int> Inviati;
    std::vector<TSchedaPrenotazione_ComandoOggetto> Oggetti;
    QList<int> StoriaAlComando;
};

TEST_F(AffittiComandi, SpotDeletionQuestionNamesItsResources) {
    const QString posto = FPO->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->RisolviNome();
    struct Caso {
        int risorse;
        QString atteso;
    } casi[] = {
        {0, u"Si desidera eliminare il posto selezionato ?\n\nVerrà eliminato il posto "_s + posto + u"."_s},
        {1, u"Si desidera eliminare il posto selezionato e la risorsa associata ?\n\nVerrà eliminato il posto "_s + posto +
                u".\n\nVerrà eliminata 1 risorsa:\n  R1\n"_s},
        {2, u"Si desidera eliminare il posto selezionato e le risorse associate ?\n\nVerrà eliminato il posto "_s + posto +
                u".\n\nVerranno eliminate 2 risorse:\n1 di 2)  R1\n2 di 2)  R2\n"_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risorse);
        // A new booking for each case keeps equipment from adding up. The assignment destroys the
        // old one, so the handler is pointed at the new one before anything else.
        FPO = Prenotazione(D(7, 10), D(7, 20), {u"{A1}", u"{A3}"});
        FCmd.ImpostaPO(FPO.get());
        // Zero adds nothing, two adds R1 and R2, all bound to spot 1, the one about to be deleted.
        for (int i = 1; i <= c.risorse; ++i) Attrezzatura(u"{A1}"_s, 1, u"R%1"_s.arg(i));
        FDialogo->Domande.clear();
        FCmd.Esegui(TAff::cxacmd_PSS_EliminaPosto, 1, 0);
        ASSERT_EQ(FDialogo->Domande.size(), 1);
        EXPECT_EQ(FDialogo->Domande.first(), c.atteso);
        EXPECT_TRUE(Inviati.isEmpty());  // answered No
        EXPECT_FALSE(FPO->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->IsDeleted());
    }
}

TEST_F(AffittiComandi, SpotDeletionOnYesSendsTheDeletionThenItsRefund) {
    Attrezzatura(u"{A1}"_s, 1, u"Lettino extra"_s);
    FDialogo->Risposta = true;
    FCmd.Esegui(TAff::cxacmd_PSS_EliminaPosto, 1, 0);
    // Deleting marks the spot and leaves it in the list, so it can still be found by its number.
    // The equipment bound to it is marked along with it.
    EXPECT_TRUE(FPO->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->IsDeleted());
    EXPECT_TRUE(FPO->Risorse()->Find_byOrdinalPosition(1)->IsDeleted());
    ASSERT_EQ(Inviati, (QList<int>{int(TCmd::spc_OmbrelloneNellaPO_Eliminato), int(TCmd::spc_PostoEliminato_Rimborsa)}));
    // The first command carries the spot itself, the second a refund object that refers to the
    // same spot.
    EXPECT_EQ(Oggetti[0].Posto->NumeroProgressivo, 1);
    ASSERT_TRUE(Oggetti[1].RimborsoPosto);
    EXPECT_EQ(Oggetti[1].RimborsoPosto->FSpot->NumeroProgressivo, 1);

    // the last live spot stays: nothing is asked or sent
    Inviati.clear();
    FDialogo->Domande.clear();
    FCmd.Esegui(TAff::cxacmd_PSS_EliminaPosto, 2, 0);
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
    EXPECT_TRUE(Inviati.isEmpty());
    EXPECT_FALSE(FPO->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(2)->IsDeleted());
    // Messaggi was not cleared after the first deletion, so this count covers both runs: a single
    // message in all.
    EXPECT_EQ(FDialogo->Messaggi.size(), 1);
}

TEST_F(AffittiComandi, EquipmentDeletionRecordsThenSendsDeletionAndRefundInOrder) {
    TPrenotazione_Risorsa* r = Attrezzatura(u"{A1}"_s, 1, u"Sdraio blu"_s);
    FDialogo->Risposta = true;
    // Taken after the equipment is added, so that the difference measured later comes from the
    // deletion alone.
    const int prima = FPO->EventiAccaduti_Count();
    FCmd.Esegui(TAff::cxacmd_RISORSA_Elimina, 0, r->PosizioneOrdinale);
    EXPECT_TRUE(r->IsDeleted());
    const TPrenotazione_Storia_Item* e = FPO->EventiAccaduti()->ToArray().last();
    EXPECT_EQ(e->EventoTipo, TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_EliminaRisorsa);
    EXPECT_EQ(e->Descrizione, u"Eliminato Sdraio blu"_s);
    ASSERT_EQ(Inviati, (QList<int>{int(TCmd::spc_RisorsaNellaPO_Eliminata), int(TCmd::spc_RisorsaEliminata_Rimborsa)}));
    // Both commands find exactly one event more than before: with 4 events at the start, both
    // would read 5. The event is thus written before the first send, and none is added between the
    // two.
    EXPECT_EQ(StoriaAlComando, (QList<int>{prima + 1, prima + 1}));
    ASSERT_TRUE(Oggetti[1].RimborsoRisorsa);
    EXPECT_EQ(Oggetti[1].RimborsoRisorsa->FRNP->PosizioneOrdinale, r->PosizioneOrdinale);
}

TEST_F(AffittiComandi, FailedEquipmentRemovalIsShownAndSendsNothing) {
    TPrenotazione_Risorsa* r = Attrezzatura(u"{A1}"_s, 1, u"Sdraio"_s);
    FDialogo->Risposta = true;
    // The removal step is a replaceable function; throwing from it imitates a failure while
    // saving.
    FCmd.FEliminaRisorsa = [](TPrenotazione*, TPrenotazione_Risorsa*) { throw Exception(u"Disco pieno"_s); };
    // The exception does not leave Esegui. It ends up as a message, and neither the deletion nor
    // the refund is sent.
    FCmd.Esegui(TAff::cxacmd_RISORSA_Elimina, 0, r->PosizioneOrdinale);
    EXPECT_TRUE(Inviati.isEmpty());
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_TRUE(FDialogo->Messaggi.first().contains(u"Disco pieno"_s));
    // answering No leaves it alone
    FCmd.FEliminaRisorsa = &TSchedaPrenotazione_Affitti_Comandi::EliminaRisorsa_Default;
    // The replacement threw before marking anything, so r is still live here and the check below
    // really depends on the answer No.
    FDialogo->Risposta = false;
    FCmd.Esegui(TAff::cxacmd_RISORSA_Elimina, 0, r->PosizioneOrdinale);
    EXPECT_FALSE(r->IsDeleted());
    EXPECT_TRUE(Inviati.isEmpty());
}

TEST_F(AffittiComandi, SpotCommandsNameMissingSpots) {
    // Number 9 matches neither spot and must give a message without a command; numbers 1 and 2
    // exist and must give a command without a message.
    struct Caso {
        TAff cmd;
        int num;
        QString messaggio;
        int inviato;  // -1: none
    } casi[] = {
        {TAff::cxacmd_PSS_ModificaDate, 9, u"Nessun posto selezionato."_s, -1},
        {TAff::cxacmd_PSS_EliminaPosto, 9, u"Nessun posto selezionato."_s, -1},
        {TAff::cxacmd_PSS_Sposta, 9, u"Selezionare il posto da spostare."_s, -1},
        {TAff::cxacmd_PSS_ModificaDate, 1, QString(), int(TCmd::spc_ModificaDateOmbrelloneNellaPO)},
        {TAff::cxacmd_PSS_Sposta, 2, QString(), int(TCmd::spc_ElencoPosti_Sposta)},
    };
    for (const Caso& c : casi) {
        Inviati.clear();
        FDialogo->Messaggi.clear();
        FCmd.Esegui(c.cmd, c.num, 0);
        // On an empty list value(0) yields an empty string, which equals the QString() of the
        // cases that expect no message.
        EXPECT_EQ(FDialogo->Messaggi.value(0), c.messaggio);
        EXPECT_EQ(Inviati.value(0, -1), c.inviato);
    }
    // Without a booking the command is dropped and nothing is sent.
    FCmd.ImpostaPO(nullptr);
    Inviati.clear();
    FCmd.Esegui(TAff::cxacmd_PSS_Sposta, 1, 0);
    EXPECT_TRUE(Inviati.isEmpty());
}

}  // namespace Affitti_Comandi_Test_detail
