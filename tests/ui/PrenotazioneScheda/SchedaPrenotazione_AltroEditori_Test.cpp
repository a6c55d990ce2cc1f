// The editors the booking card opens over itself, walked offscreen against a controller in memory:
// from the "Altro" rows the guests (saved and stored, or left with back and nothing changes) and
// the purchases (shown only; its back button stores what the card still holds), a store that fails
// after an editor closed (told, the working copy kept); and the customer card opened from the guest
// box (saved into the working copy, stored only at the close). Grabs when CALVEXA_SCREENSHOT_DIR
// is set.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>
#include <memory>
#include <vector>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "AcquistiTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "SchedaPrenotazione_TestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "TestSupport.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_NumPersone_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoAcquisti_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/TQBX_AnimazioneView_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "UI/PrenotazioneScheda/TModalViewController_Cliente_Scheda_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"

using namespace Qt::StringLiterals;

namespace SchedaPrenotazione_AltroEditori_Test_detail {
namespace {

using prenotazione_test::D;
using scheda_test::TEsitoUpdate;

void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QTest::qWait(100);
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

std::unique_ptr<TPrenotazione> Prenotazione() {
    auto b = prenotazione_test::Prenotazione(D(7, 9), D(7, 12));
    b->Codice = u"24.7.B"_s;
    b->OspiteNome = u"Rossi Anna"_s;
    b->ClienteNellaPO()->NomeVisualizzato = u"Rossi Anna"_s;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Coppia;
    b->TotaleAdulti = 2;
    b->POS_Acquisti()->Add(acquisti_test::AcquistoOmbrellone(1, D(7, 9) + 10.0 / 24, 120));
    b->POS_Acquisti()->Add(acquisti_test::AcquistoOmbrellone(2, D(7, 10) + 9.0 / 24, 30));
    return b;
}

class SchedaAltroEditori : public scheda_test::TSchedaSulController {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(scheda_test::TSchedaSulController::SetUp());
        FCtrl->Memorizza(*Prenotazione());
    }
    TFrame_Prenotazione_Scheda_Phone* Apri() {
        CreaScheda();
        FCard->Aggiorna(u"{B}"_s, nullptr, u"{S1}"_s, false);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !FCard->Occupato() && FCard->ModelloInEditazione(); }, calvexa_test::kHangMs));
        FCard->tcPrincipale->setCurrentWidget(FCard->tiAltro);
        return FCard.get();
    }
    // A tap on the "Altro" row; the editor it opens, of the type asked.
    template <class T>
    T* ApriRiga(int32_t a_riga) {
        TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe* altro = FCard->TabAltro();
        if (altro->Righe() && altro->Righe()->Find_ByUserData(a_riga))
            altro->SelezionaRiga(a_riga);
        else
            altro->FOnRigaSelezionata(a_riga);  // a row the list does not show for this booking
        EXPECT_TRUE(QTest::qWaitFor([&] { return FCard->EditoreAltro() != nullptr; }, calvexa_test::kHangMs));
        EXPECT_EQ(FCard->EditoreAltro_Riga(), a_riga);
        AttendiScorrimento();
        return dynamic_cast<T*>(FCard->EditoreAltro());
    }
    // The editor's slide over the card has ended.
    void AttendiScorrimento() {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !FCard->AnimazionePagine() || !FCard->AnimazionePagine()->AnimazioneInCorso(); },
            calvexa_test::kHangMs));
    }
    // The editor gone and the card idle again (a store, when one was asked, has come back).
    void AttendiChiusuraEditore() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return FCard->EditoreAltro() == nullptr && !FCard->Occupato(); },
                                    calvexa_test::kHangMs));
        AttendiScorrimento();
        QTest::qWait(30);
    }
    static void Premi(QWidget* a_editore, TToolbar_BackSave_ButtonEnum a_pulsante) {
        auto* tb = a_editore->findChild<TFrame_Toolbar_BackSave*>();
        ASSERT_TRUE(tb);
        QToolButton* b = a_pulsante == TToolbar_BackSave_ButtonEnum::tbSalva ? tb->SbtnSalvaEChiudi() : tb->SbtnAnnullaEChiudi();
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The guests editor changed to a family of two adults more and one child.
    static void CambiaOspiti(TFrame_Prenotazione_Aggiungi_Phone_NumPersone* a_e) {
        QComboBox* tipo = a_e->ComboBoxOspiteTipo();
        tipo->setCurrentIndex(tipo->findText(TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum::OspiteTipo_Famiglia)));
        ASSERT_GE(tipo->currentIndex(), 0);
        QTest::mouseClick(a_e->Piu(0), Qt::LeftButton);
        QTest::mouseClick(a_e->Piu(0), Qt::LeftButton);
        QTest::mouseClick(a_e->Piu(2), Qt::LeftButton);
    }
};

TEST_F(SchedaAltroEditori, TheGuestsRowSavesIntoTheStoredBookingAndBackChangesNothing) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    ASSERT_TRUE(card->TabAltro()->Righe()->Find_ByUserData(7));
    const QString ospitiPrima = card->TabAltro()->Righe()->Find_ByUserData(7)->Detail();

    // Back: the editor goes, nothing is stored, the working copy is as read.
    auto* e = ApriRiga<TFrame_Prenotazione_Aggiungi_Phone_NumPersone>(7);
    ASSERT_TRUE(e);
    EXPECT_FALSE(card->tcPrincipale->isVisible());
    EXPECT_EQ(e->ComboCount(0)->currentText(), u"2"_s);
    CambiaOspiti(e);
    Premi(e, TToolbar_BackSave_ButtonEnum::tbAnnulla);
    AttendiChiusuraEditore();
    EXPECT_TRUE(card->tcPrincipale->isVisible());
    EXPECT_EQ(FCtrl->Aggiornamenti, 0);
    EXPECT_TRUE(FSalvate.isEmpty());
    EXPECT_EQ(card->ModelloInEditazione()->TotaleAdulti, 2);
    EXPECT_EQ(card->ModelloInEditazione()->OspiteTipo, TOspiteTipo_Enum::OspiteTipo_Coppia);

    // The row takes a tap again; save stores the change at once and tells the host.
    e = ApriRiga<TFrame_Prenotazione_Aggiungi_Phone_NumPersone>(7);
    ASSERT_TRUE(e);
    CambiaOspiti(e);
    Grab(card, u"scheda_altro_ospiti"_s);
    Premi(e, TToolbar_BackSave_ButtonEnum::tbSalva);
    AttendiChiusuraEditore();
    EXPECT_EQ(FCtrl->Aggiornamenti, 1);
    EXPECT_EQ(FSalvate, QStringList{u"{B}"_s});
    std::unique_ptr<TPrenotazione> memorizzata = FCtrl->Memorizzata(u"{B}"_s);
    EXPECT_EQ(memorizzata->OspiteTipo, TOspiteTipo_Enum::OspiteTipo_Famiglia);
    EXPECT_EQ(memorizzata->TotaleAdulti, 4);
    EXPECT_EQ(memorizzata->TotaleBambini, 1);
    ASSERT_TRUE(card->ModelloSalvato());
    EXPECT_TRUE(card->ModelloInEditazione()->IsEqualTo(card->ModelloSalvato()));
    // The row's text follows the stored booking.
    const TListView_Row_ViewModel_Base* riga = card->TabAltro()->Righe()->Find_ByUserData(7);
    ASSERT_TRUE(riga);
    EXPECT_NE(riga->Detail(), ospitiPrima);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());

    // Nothing left to store at the close.
    card->PulsanteChiudi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.empty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FCtrl->Aggiornamenti, 1);
}

TEST_F(SchedaAltroEditori, ThePurchasesRowShowsThemAndItsBackStoresWhatTheCardHolds) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    // Offered under the commercial heading with its summary; a click on its row opens the list.
    const TListView_Row_ViewModel_Base* riga = card->TabAltro()->Righe()->Find_ByUserData(13);
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->Text(), u"Acquisti"_s);
    EXPECT_TRUE(riga->Detail().endsWith(u"2 in totale"_s)) << riga->Detail().toStdString();
    QListWidget* lv = card->TabAltro()->lvRighe;
    QListWidgetItem* voce = nullptr;
    for (int i = 0; i < lv->count(); ++i)
        if (lv->item(i)->data(Qt::UserRole).toInt() == 13) voce = lv->item(i);
    ASSERT_TRUE(voce);
    lv->scrollToItem(voce);
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(voce).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->EditoreAltro() != nullptr; }, calvexa_test::kHangMs));
    EXPECT_EQ(card->EditoreAltro_Riga(), 13);
    AttendiScorrimento();
    auto* e = dynamic_cast<TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti*>(card->EditoreAltro());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->lvAcquisti->count(), 2);
    EXPECT_TRUE(e->lvAcquisti->item(0)->text().startsWith(u"num. 1,"_s));
    QTest::mouseClick(e->lvAcquisti->viewport(), Qt::LeftButton, {}, e->lvAcquisti->visualItemRect(e->lvAcquisti->item(1)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->RigheVisualizzate(); }, calvexa_test::kHangMs));
    EXPECT_EQ(e->lvRighe->count(), 1);
    Grab(card, u"scheda_altro_acquisti"_s);
    e->IndietroDaRighe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !e->RigheVisualizzate(); }, calvexa_test::kHangMs));

    // Only shown: closing stores nothing when the card holds no change.
    QPushButton* indietro = e->tc->widget(0)->findChild<QPushButton*>();
    ASSERT_TRUE(indietro);
    QTest::mouseClick(indietro, Qt::LeftButton);
    AttendiChiusuraEditore();
    EXPECT_EQ(FCtrl->Aggiornamenti, 0);
    EXPECT_TRUE(FSalvate.isEmpty());

    // A change made on another tab and not stored yet goes with the editor's close.
    card->ModelloInEditazione()->OspiteNome = u"Verdi Carla"_s;
    e = ApriRiga<TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti>(13);
    ASSERT_TRUE(e);
    QTest::mouseClick(e->tc->widget(0)->findChild<QPushButton*>(), Qt::LeftButton);
    AttendiChiusuraEditore();
    EXPECT_EQ(FCtrl->Aggiornamenti, 1);
    EXPECT_EQ(FSalvate, QStringList{u"{B}"_s});
    EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s)->OspiteNome, u"Verdi Carla"_s);
}

TEST_F(SchedaAltroEditori, AStoreThatFailsAfterAnEditorKeepsTheChangeAndTheCloseStoresItLater) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    FCtrl->ImpostaEsito(TEsitoUpdate::Eccezione, u"Connessione persa"_s);
    auto* e = ApriRiga<TFrame_Prenotazione_Aggiungi_Phone_NumPersone>(7);
    ASSERT_TRUE(e);
    CambiaOspiti(e);
    Premi(e, TToolbar_BackSave_ButtonEnum::tbSalva);
    AttendiChiusuraEditore();
    EXPECT_EQ(FCtrl->Aggiornamenti, 1);
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Errore: Salvataggio non riuscito.\nConnessione persa"_s});
    EXPECT_TRUE(FSalvate.isEmpty());
    // Not read again: the working copy keeps the guests typed.
    ASSERT_TRUE(card->ModelloInEditazione());
    EXPECT_EQ(card->ModelloInEditazione()->TotaleAdulti, 4);
    EXPECT_EQ(FCtrl->Letture, 1);
    EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s)->TotaleAdulti, 2);

    FCtrl->ImpostaEsito(TEsitoUpdate::Salvata);
    card->PulsanteChiudi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.empty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s)->TotaleAdulti, 4);
}

// The customer card from the guest box of the state tab: the panel over the card's window, on the
// working copy.
TEST_F(SchedaAltroEditori, TheCustomerCardSavesIntoTheWorkingCopyStoredAtTheCloseAndBackChangesNothing) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    card->tcPrincipale->setCurrentWidget(card->tiStato);
    TFrame_Prenotazione_Scheda_Phone_TabStato* stato = card->TabStato();
    const auto apri = [&]() -> TFrame_Prenotazione_Aggiungi_Phone_Cliente* {
        QWidget* box = stato->rOspite_SezioneSuperiore;
        QTest::mousePress(box, Qt::LeftButton, {}, box->rect().center());
        QTest::mouseRelease(box, Qt::LeftButton, {}, box->rect().center());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return card->SchedaClienteController() && card->SchedaClienteController()->View() &&
                       card->SchedaClienteController()->View()->isVisible();
            },
            calvexa_test::kHangMs));
        return card->SchedaClienteController() ? card->SchedaClienteController()->View() : nullptr;
    };
    const auto chiusa = [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !card->SchedaClienteController()->View(); }, calvexa_test::kHangMs));
        QTest::qWait(20);
    };

    TFrame_Prenotazione_Aggiungi_Phone_Cliente* c = apri();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parentWidget(), card->window());
    EXPECT_EQ(c->Edit(u"edtNome"_s)->text(), u"Rossi Anna"_s);
    QTest::keyClicks(c->Edit(u"edtNome"_s), u" e figli"_s);
    Premi(c, TToolbar_BackSave_ButtonEnum::tbAnnulla);
    chiusa();
    EXPECT_EQ(card->ModelloInEditazione()->OspiteNome, u"Rossi Anna"_s);

    c = apri();
    ASSERT_TRUE(c);
    c->Edit(u"edtNome"_s)->clear();
    QTest::keyClicks(c->Edit(u"edtNome"_s), u"Verdi Carla"_s);
    QTest::keyClicks(c->Edit(u"edtTelefono"_s), u"+39 333 1234567"_s);
    Grab(card, u"scheda_cliente"_s);
    Premi(c, TToolbar_BackSave_ButtonEnum::tbSalva);
    chiusa();
    // The state tab shows it; nothing is stored before the close.
    EXPECT_EQ(card->ModelloInEditazione()->OspiteNome, u"Verdi Carla"_s);
    EXPECT_TRUE(stato->txtNome->text().contains(u"Verdi Carla"_s)) << stato->txtNome->text().toStdString();
    EXPECT_EQ(FCtrl->Aggiornamenti, 0);
    EXPECT_TRUE(FSalvate.isEmpty());

    card->PulsanteChiudi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.empty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    EXPECT_EQ(FCtrl->Aggiornamenti, 1);
    std::unique_ptr<TPrenotazione> memorizzata = FCtrl->Memorizzata(u"{B}"_s);
    EXPECT_EQ(memorizzata->OspiteNome, u"Verdi Carla"_s);
    EXPECT_EQ(memorizzata->OspiteTelefono(), u"+39 333 1234567"_s);
    ASSERT_TRUE(memorizzata->ClienteNellaPO());
    EXPECT_EQ(memorizzata->ClienteNellaPO()->Telefono, u"+39 333 1234567"_s);
}

// A host that closes the card while the customer card is open: the panel goes with the working copy.
TEST_F(SchedaAltroEditori, TheCustomerCardGoesWhenTheHostFormClosesTheCard) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    card->EseguiComando(TSchedaPrenotazione_ComandoEnum::spc_MostraSchedaCliente);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return card->SchedaClienteController() && card->SchedaClienteController()->View(); },
                        calvexa_test::kHangMs));
    QPointer<TFrame_Prenotazione_Aggiungi_Phone_Cliente> c = card->SchedaClienteController()->View();
    card->PremutoPulsanteChiudiNellaFormParent();
    EXPECT_EQ(FChiusure, std::vector<bool>{false});
    EXPECT_FALSE(card->SchedaClienteController()->View());
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.isNull(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FCtrl->Aggiornamenti, 0);
}

// The host opens another booking on the card while an editor is open: the editor goes with the
// working copy it was given.
TEST_F(SchedaAltroEditori, OpeningTheCardAgainLetsTheOpenEditorsGo) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    QPointer<QWidget> e = ApriRiga<TFrame_Prenotazione_Aggiungi_Phone_NumPersone>(7);
    ASSERT_TRUE(e);
    card->EseguiComando(TSchedaPrenotazione_ComandoEnum::spc_MostraSchedaCliente);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return card->SchedaClienteController() && card->SchedaClienteController()->View(); },
                        calvexa_test::kHangMs));
    QPointer<QWidget> c = card->SchedaClienteController()->View();
    card->Aggiorna(u"{B}"_s, nullptr, u"{S1}"_s, false);
    EXPECT_FALSE(card->EditoreAltro());
    EXPECT_FALSE(card->SchedaClienteController()->View());
    EXPECT_TRUE(card->tcPrincipale->isVisible());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return e.isNull() && c.isNull() && !card->Occupato() && card->ModelloInEditazione(); },
                        calvexa_test::kHangMs));
    // The rows take a tap again.
    EXPECT_TRUE(ApriRiga<TFrame_Prenotazione_Aggiungi_Phone_NumPersone>(7));
}

}  // namespace
}  // namespace SchedaPrenotazione_AltroEditori_Test_detail
