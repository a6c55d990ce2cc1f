// The road of the rentals tab of a booking card on the demo beach: from the tab the operator
// lengthens the booking's spot by a day (the map shows the added day), moves it with "Sposta" to
// another spot on the picker (the map shows it there), then removes its sunbed with a refund and
// sees the new totals; "Altro" opens the manual amounts sheet. Grabs of each panel when
// CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "Foundation/Currency_Unit.h"
#include "Foundation/Format_Unit.h"
#include "StradaSullaMappa_TestSupport.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/PrenotazioneScheda/Frame_PrenotazioneScheda_ModificaDate_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"

using namespace Qt::StringLiterals;

namespace SchedaPrenotazione_AffittiStrada_Test_detail {

using namespace DateTimeCore;

namespace {

using strada_test::Grab;
using strada_test::kOggi;

// The card's booking carries a sunbed on its spot and a total of 100 still to pay.
class SchedaPrenotazioneAffittiStrada : public strada_test::TSchedaSullaMappa {
protected:
    void CompletaPrenotazione(TPrenotazione& a_b) override {
        a_b.TotaleDaPagare = Currency(100);
        a_b.TotaleResiduo = Currency(100);
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->PosizioneOrdinale = 1;
        r->RisorsaNome = u"Sdraio"_s;
        r->CellaId = FCella;
        r->QtaTotale = 1;
        r->PostoNellaPrenotazione_NumeroProgressivo = 1;
        a_b.Risorse()->Add_JSONReader(std::move(r));
    }
    // The action button of the first row of that kind (and spot number) in the rentals list.
    static bool Azioni(TFrame_CX_SchedaPrenotazione_Affitti_Elenco* a_l, TCX_Affitti_Elenco_RowVmKind_Enum a_kind) {
        for (const auto& r : a_l->Righe())
            if (r.RowKind == a_kind && r.AzioniVisibili) {
                a_l->PremiAzioni(r.ViewModelId);
                return true;
            }
        return false;
    }
};

void Tap(QWidget* a_w, QPointF a_p) {
    QMouseEvent press(QEvent::MouseButtonPress, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &release);
}

using TKindRiga = TCX_Affitti_Elenco_RowVmKind_Enum;

TEST_F(SchedaPrenotazioneAffittiStrada, LengthenMoveAndRefundFromTheRentalsTab) {
    Apri();
    Osserva(kOggi - 3, kOggi + 10);

    // Lengthen the spot by one day.
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->DayList());
    card->tcPrincipale->setCurrentWidget(card->tiAffitti);
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = card->TabAffitti()->Elenco();
    Grab(card, u"strada_affitti_tab"_s);
    ASSERT_TRUE(Azioni(l, TKindRiga::rvmk_PSS));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopup_Row_PSS->isVisible(); }, calvexa_test::kHangMs));
    Grab(card, u"strada_affitti_popup_posto"_s);
    l->PopupPosto()->rPopup_Btn_ModificaDate->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->PannelloDatePosto() && card->PannelloDatePosto()->isVisible(); },
                                calvexa_test::kHangMs));
    TFrame_PrenotazioneScheda_ModificaDateOmbrellone* date = card->PannelloDatePosto();
    EXPECT_GT(DateOf(date->Pannello().Limiti().FDataEsternaMax), kOggi + 2) << date->lblDataA_Info->text().toStdString();
    date->sbtnDataA_Piu->click();
    Grab(card, u"strada_affitti_date_posto"_s);
    date->sbtnToolbarSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !date->isVisible() && !card->Occupato(); }, calvexa_test::kHangMs));
    QTest::qWait(100);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    std::unique_ptr<TPrenotazione> memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    EXPECT_EQ(DateOf(memorizzata->DataOraA()), kOggi + 3);
    ChiudiScheda(card);
    Osserva(kOggi + 3);
    EXPECT_TRUE(Occupato(FCella));

    // Move it with "Sposta" to the eighth spot.
    Osserva(kOggi - 3, kOggi + 10);
    card = ApriScheda();
    ASSERT_TRUE(card);
    card->tcPrincipale->setCurrentWidget(card->tiAffitti);
    l = card->TabAffitti()->Elenco();
    ASSERT_TRUE(Azioni(l, TKindRiga::rvmk_PSS));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopup_Row_PSS->isVisible(); }, calvexa_test::kHangMs));
    l->PopupPosto()->rPopup_Btn_Sposta->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->SelezionaPosto() && card->SelezionaPosto()->isVisible(); },
                                calvexa_test::kHangMs));
    TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* picker = card->SelezionaPosto();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return picker->GGLiberi() && !picker->ComputazioneInCorso() && !picker->CoperturaVisibile(); },
        calvexa_test::kHangMs));
    const QString nuova = FOmbrelloni[7];
    QPointF p;
    ASSERT_TRUE(picker->Mappa()->CentroCellaNelViewer(nuova, p));
    Tap(picker->Mappa()->Viewport(), p);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return picker->Pannello() && picker->Pannello()->isVisible(); }, calvexa_test::kHangMs));
    Grab(card, u"strada_affitti_sposta"_s);
    picker->Pannello()->btnSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->isVisible() && !card->Occupato(); }, calvexa_test::kHangMs));
    QTest::qWait(100);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    EXPECT_TRUE(memorizzata->PosizioniSullaSpiaggia()->Find_CellaId_NonEliminata(nuova));
    ChiudiScheda(card);
    Osserva(kOggi + 3);
    EXPECT_TRUE(Occupato(nuova));

    // Remove the sunbed with a refund of 10.
    Osserva(kOggi - 3, kOggi + 10);
    card = ApriScheda();
    ASSERT_TRUE(card);
    card->tcPrincipale->setCurrentWidget(card->tiAffitti);
    l = card->TabAffitti()->Elenco();
    ASSERT_TRUE(Azioni(l, TKindRiga::rvmk_PR));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopupRisorsa->isVisible(); }, calvexa_test::kHangMs));
    FDialogo->Risposta = true;
    l->sbtnResourceRow_Delete->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->PannelloRimborso() && card->PannelloRimborso()->isVisible(); },
                                calvexa_test::kHangMs));
    TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa* rimborso = card->PannelloRimborso();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card->Occupato(); }, calvexa_test::kHangMs));
    rimborso->RisultatoCalcolatrice(true, Currency(10));
    Grab(card, u"strada_affitti_rimborso"_s);
    rimborso->sbtnToolbarSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rimborso->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(card->ModelloInEditazione()->TotaleRimborsi, Currency(10));
    EXPECT_EQ(card->ModelloInEditazione()->TotaleResiduo, Currency(90));
    // The amounts tab shows the new totals (shown here whatever the operator's right).
    EXPECT_EQ(card->TabImporti()->lblTotaleRimborsi_Valore->text(), Format(u"%m"_s, {Currency(10)}));
    EXPECT_EQ(card->TabImporti()->lblTotaleResiduo_Valore->text(), Format(u"%m"_s, {Currency(90)}));
    card->tcPrincipale->setTabVisible(card->tcPrincipale->indexOf(card->tiImporti), true);
    card->tcPrincipale->setCurrentWidget(card->tiImporti);
    Grab(card, u"strada_affitti_importi"_s);

    // "Altro" without an operator who may see amounts has no commercial rows.
    card->tcPrincipale->setCurrentWidget(card->tiAltro);
    Grab(card, u"strada_affitti_altro"_s);
    ASSERT_TRUE(card->TabAltro()->Righe());
    EXPECT_FALSE(card->TabAltro()->Righe()->Find_ByUserData(10));
    EXPECT_TRUE(card->TabAltro()->Righe()->Find_ByUserData(7));
    ChiudiScheda(card);
    memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    EXPECT_EQ(memorizzata->TotaleRimborsi, Currency(10));
    EXPECT_EQ(memorizzata->TotaleResiduo, Currency(90));
    // the sunbed that moved with the spot is the one removed
    bool rimossa = false, ancoraInUso = false;
    for (const auto& r : memorizzata->Risorse()->ReadOnlyList())
        if (r->CellaId == nuova) (r->IsDeleted() ? rimossa : ancoraInUso) = true;
    EXPECT_TRUE(rimossa);
    EXPECT_FALSE(ancoraInUso);
}

// The card's booking holds a second spot on the same days.
class SchedaDueSpot : public strada_test::TSchedaSullaMappa {
protected:
    void CompletaPrenotazione(TPrenotazione& a_b) override {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = FOmbrelloni[4];
        p->SpiaggiaId = FSpiaggiaId;
        p->DataDa = kOggi - 1;
        p->DataA = kOggi + 2;
        a_b.PosizioniSullaSpiaggia()->Add(std::move(p));
    }
};

// Moving one of two spots: the picker offers the other spot busy on the booking's days, and the
// move chosen on it is stored without the booking holding one spot twice on a day.
TEST_F(SchedaDueSpot, MovingOneOfTwoSpotsNeverBooksTheOtherTwice) {
    Apri();
    Osserva(kOggi - 3, kOggi + 10);
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda();
    ASSERT_TRUE(card);
    card->tcPrincipale->setCurrentWidget(card->tiAffitti);
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = card->TabAffitti()->Elenco();
    bool aperta = false;
    for (const auto& r : l->Righe())
        if (!aperta && r.RowKind == TKindRiga::rvmk_PSS && r.AzioniVisibili) {
            l->PremiAzioni(r.ViewModelId);
            aperta = true;
        }
    ASSERT_TRUE(aperta);
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopup_Row_PSS->isVisible(); }, calvexa_test::kHangMs));
    l->PopupPosto()->rPopup_Btn_Sposta->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->SelezionaPosto() && card->SelezionaPosto()->isVisible(); },
                                calvexa_test::kHangMs));
    TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* picker = card->SelezionaPosto();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return picker->GGLiberi() && !picker->ComputazioneInCorso() && !picker->CoperturaVisibile(); },
        calvexa_test::kHangMs));
    // One of the two moves (its days are free), the other stays busy from today to the end.
    const int32_t a = picker->GGLiberi()->value(FCella, -1), b = picker->GGLiberi()->value(FOmbrelloni[4], -1);
    EXPECT_EQ(std::min(a, b), 0);
    EXPECT_GT(std::max(a, b), 3);
    const QString altro = a == 0 ? FCella : FOmbrelloni[4];
    EXPECT_EQ(picker->GGOccupati()->value(altro), 3);  // today to the last day
    QPointF p;
    ASSERT_TRUE(picker->Mappa()->CentroCellaNelViewer(altro, p));
    Tap(picker->Mappa()->Viewport(), p);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return picker->Pannello() && picker->Pannello()->isVisible(); }, calvexa_test::kHangMs));
    picker->Pannello()->btnSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->isVisible() && !card->Occupato(); }, calvexa_test::kHangMs));
    QTest::qWait(100);
    const std::unique_ptr<TPrenotazione> memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    for (TDateTime g = kOggi - 1; g <= kOggi + 10; g += 1) {
        QStringList tenuti;
        for (const TPosizioneSullaSpiaggia* pos : memorizzata->PosizioniSullaSpiaggia()->ToArray())
            if (!pos->IsDeleted() && pos->ContieneData(g)) tenuti << pos->CellaId;
        tenuti.sort();
        EXPECT_EQ(tenuti.removeDuplicates(), 0) << g;
    }
    ChiudiScheda(card);
}

}  // namespace
}  // namespace SchedaPrenotazione_AffittiStrada_Test_detail
