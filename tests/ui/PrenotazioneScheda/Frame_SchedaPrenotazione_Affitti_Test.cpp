// The rentals list with its popups, the date-change panels, the refund panel and the "Altro" tab
// with its manual amounts sheet, offscreen on a small project. Grabs when CALVEXA_SCREENSHOT_DIR
// is set.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"
#include "UI/PrenotazioneScheda/Frame_PrenotazioneScheda_ModificaDate_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_Unit.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace Frame_SchedaPrenotazione_Affitti_Test_detail {

using DateTimeCore::DateOf;
using TKind = TCX_Affitti_Elenco_RowVmKind_Enum;

// Does nothing unless the environment variable names a folder, so the calls can stay in the tests.
// When it does, the pause lets pending layout and painting finish, the folder is created if
// needed, and the picture is saved as name.png; a failed save does not fail the test.
void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QTest::qWait(100);
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

// Gives a day of July as the panels write it, so the expected texts follow the program's date
// format: G(8) is 8 July.
QString G(int a_d) { return DateToStr(D(7, a_d)); }
// Formats an amount through the program's own money format, so the tests compare M("40") and not a
// currency text written by hand.
QString M(const char* a_v) { return Format(u"%m"_s, {C(a_v)}); }

// Gives each test a new booking with two overlapping spots, one piece of equipment and amounts
// that add up, plus a scripted dialogue service that records messages and questions. Tests may
// replace FPO when they need another shape.
class SchedaAffitti : public PrenotazioneTest {
protected:
    void SetUp() override {
        // Comes first because widgets cannot be made without the application object.
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        // Set before any widget is made, since QLocale's default is picked up by the objects
        // created after it.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
        // 10 to 15 July on A1 with a sunbed of its own, 12 to 20 July on A3.
        FPO = Prenotazione(D(7, 10), D(7, 20), {});
        // A1 is added first and gets progressive number 1, the number by which the equipment below
        // and the lookups in the tests refer to it.
        FPO->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 10), D(7, 15)));
        FPO->PosizioniSullaSpiaggia()->Add(Posto(u"{A3}", D(7, 12), D(7, 20)));
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->PosizioneOrdinale = 1;
        r->RisorsaId = u"{SDR}"_s;
        // The equipment is tied to its spot twice, by cell and by the spot's progressive number;
        // both have to point to A1.
        r->CellaId = u"{A1}"_s;
        r->QtaTotale = 1;
        r->PostoNellaPrenotazione_NumeroProgressivo = 1;
        FPO->Risorse()->Add_JSONReader(std::move(r));
        // The three amounts agree, 100 to pay less 50 paid leaves 50, and the refund and manual
        // sheet tests start their sums from here.
        FPO->TotaleDaPagare = C("100");
        FPO->TotalePagato = C("50");
        FPO->TotaleResiduo = C("50");
    }
    void TearDown() override {
        // Must come before the service is removed, so that a late one-shot still finds the
        // scripted dialogue in place.
        QTest::qWait(150);  // pending one-shots
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }
    // With a_num 0 the first row of the kind is returned, otherwise the one belonging to that spot
    // number; null if there is none, so callers assert first. The pointer goes into the list's own
    // rows and should not be kept across a new Prepare.
    const TCX_Affitti_Elenco_Riga* Riga(const TFrame_CX_SchedaPrenotazione_Affitti_Elenco& a_l, TKind a_kind, int a_num = 0) {
        for (const auto& r : a_l.Righe())
            if (r.RowKind == a_kind && (a_num == 0 || r.PSS_NumeroProgressivo == a_num)) return &r;
        return nullptr;
    }

    // Shared with the dialogue service, which gets the same object in SetUp; that is how a test
    // can read what the widgets asked or told.
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::unique_ptr<TPrenotazione> FPO;
};

TEST_F(SchedaAffitti, TabSendsCommandsFromThePopups) {
    TFrame_Prenotazione_Scheda_Phone_TabAffitti tab;
    tab.resize(600, 700);
    QList<int> comandi;
    // Keeps just the command's number, in order of arrival, so a doubled command shows as a longer
    // list.
    tab.FOnCmd = [&](TSchedaPrenotazione_ComandoEnum a_cmd, const TSchedaPrenotazione_ComandoOggetto&) { comandi << int(a_cmd); };
    // The model goes in first and the end of the opening animation is signalled after it, the
    // order in which a card brings the tab up.
    tab.ImpostaDati(FPO.get(), nullptr, nullptr);
    tab.AnimazioneDiAperturaTerminata();
    tab.show();
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = tab.Elenco();
    EXPECT_EQ(tab.lblPacchettoValore->text(), u"Pacchetto non specificato"_s);
    const TCX_Affitti_Elenco_Riga* posto = Riga(*l, TKind::rvmk_PSS, 1);
    ASSERT_TRUE(posto);
    l->PremiAzioni(posto->ViewModelId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopup_Row_PSS->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(l->PopupPosto()->rPopup_Btn_Elimina->isEnabled());  // two live spots
    Grab(&tab, u"affitti_popup_posto"_s);
    l->PopupPosto()->rPopup_Btn_Sposta->click();
    l->PopupPosto()->rPopup_Btn_Sposta->click();  // a second tap does nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return !comandi.isEmpty(); }, calvexa_test::kHangMs));
    // The first command is already in; the wait gives one from the second tap time to arrive
    // before the list is compared.
    QTest::qWait(120);
    EXPECT_EQ(comandi, QList<int>{int(TSchedaPrenotazione_ComandoEnum::spc_ElencoPosti_Sposta)});
    EXPECT_FALSE(l->crPopup_Row_PSS->isVisible());

    // The equipment callout: deletion asks, and on No nothing goes out.
    comandi.clear();
    const TCX_Affitti_Elenco_Riga* sdraio = Riga(*l, TKind::rvmk_PR, 1);
    ASSERT_TRUE(sdraio);
    ASSERT_TRUE(sdraio->AzioniVisibili);
    l->PremiAzioni(sdraio->ViewModelId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopupRisorsa->isVisible(); }, calvexa_test::kHangMs));
    Grab(&tab, u"affitti_popup_risorsa"_s);
    l->sbtnResourceRow_Delete->click();
    // The question comes after the click, not during it, so it has to be awaited before its text
    // is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Domande.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Domande.first(), u"Si desidera elimina la risorsa selezionata?"_s);
    EXPECT_TRUE(comandi.isEmpty());

    // Two quick taps on the add button send one command.
    tab.sbtnAcquisti_Aggiungi->click();
    tab.sbtnAcquisti_Aggiungi->click();
    QTest::qWait(150);
    EXPECT_EQ(comandi, QList<int>{int(TSchedaPrenotazione_ComandoEnum::spc_AggiungiPosto_SelezionaUnPostoDaSpiaggia)});
    Grab(&tab, u"affitti_tab"_s);
}

TEST_F(SchedaAffitti, OneLiveSpotDisablesItsDeletionAndABadStateIsShown) {
    // Replaces the two-spot booking with one on A1 alone. The same button was enabled in the test
    // before with two live spots; with one it must be off, so a booking cannot lose its last spot
    // from here.
    FPO = Prenotazione(D(7, 5), D(7, 20), {u"{A1}"});
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco l;
    l.resize(500, 600);
    l.show();
    l.Prepare(FPO.get(), nullptr);
    const TCX_Affitti_Elenco_Riga* posto = Riga(l, TKind::rvmk_PSS);
    ASSERT_TRUE(posto);
    l.PremiAzioni(posto->ViewModelId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.crPopup_Row_PSS->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(l.PopupPosto()->rPopup_Btn_Elimina->isEnabled());

    // A state the rows cannot be made of: the message shows, the list stays usable.
    auto cattiva = FPO->DeepClone();
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    r->PosizioneOrdinale = 1;
    r->CellaId = u"{A1}"_s;
    cattiva->Risorse()->Add_JSONReader(std::move(r));
    // Forces a number outside the states the rows know; the same 7 must appear in the message, and
    // the rows must be empty, not left over from the booking shown before.
    cattiva->ImpostaStato_Force(TPOTipo_Enum(7));
    l.Prepare(cattiva.get(), nullptr);
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"BookingState 7 not implemented."_s});
    EXPECT_TRUE(l.Righe().empty());
    l.Prepare(FPO.get(), nullptr);
    EXPECT_FALSE(l.Righe().empty());
}

TEST_F(SchedaAffitti, SpotDatesPanelStepsSavesAndRefusesCalendarDays) {
    TAggiungiGG_Day_List giorni(u"{A1}"_s, D(7, 1), D(7, 31));
    // Marks 7 and 17 July as taken by others and 10 to 15 as the booking's own days on A1. Walking
    // out from those days, the first free stretch runs from 8 to 16, which gives the minimum and
    // maximum checked below.
    for (int g = 1; g <= 31; ++g)
        (g == 7 || g == 17 || (g >= 10 && g <= 15)) ? giorni.AddOccupaid(D(7, g), u"{A1}"_s) : giorni.AddFree(D(7, g), u"{A1}"_s);
    TFrame_PrenotazioneScheda_ModificaDateOmbrellone p;
    p.resize(984, 628);
    p.show();
    std::vector<TModificaDateOmbrellone_Risultato> esiti;
    p.FOnClose = [&](const TModificaDateOmbrellone_Risultato& a_e) { esiti.push_back(a_e); };
    TPosizioneSullaSpiaggia* a1 = FPO->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1);
    p.SetModel(FPO.get(), a1, &giorni);
    EXPECT_EQ(p.lblDataDa_Info->text(), u"minimo "_s + G(8));
    EXPECT_EQ(p.lblDataA_Info->text(), u"massimo "_s + G(16));
    // Both ends count: 10 to 15 July is 6 days.
    EXPECT_EQ(p.txtNumeroDiGG_Nuovo->text(), u"6 gg"_s);
    Grab(&p, u"affitti_date_posto"_s);

    // the calendar's four refusals, then a day taken
    struct Caso {
        // True for the end date, false for the start date; it picks which of the two calendars the
        // loop opens.
        bool fine;
        int giorno;
        QString messaggio;
    } casi[] = {
        {false, 7, u"La data non può essere precedente a "_s + G(8) + u"."_s},
        {true, 17, u"La data non può essere successiva a "_s + G(16) + u"."_s},
        {true, 9, u"La data non può essere precedente a "_s + G(10) + u" (data iniziale della prenotazione)."_s},
        {false, 16, u"La data non può essere successiva a "_s + G(15) + u" (data finale della prenotazione)."_s},
    };
    for (const Caso& c : casi) {
        // Emptied in each round, or the wait below would end at once on the message of the case
        // before.
        FDialogo->Messaggi.clear();
        c.fine ? p.TapDataA() : p.TapDataDa();
        ASSERT_TRUE(p.CalendarioVisibile());
        p.Calendar_SelectDate->setSelectedDate(QDate(2024, 7, c.giorno));
        p.sbtnSelectDateFromCalendar_OK->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
        EXPECT_EQ(FDialogo->Messaggi.first(), c.messaggio);
        // A refused day leaves the calendar open for another choice. It is then cancelled, so the
        // dates are still 10 to 15 July when the next case begins.
        EXPECT_TRUE(p.CalendarioVisibile());
        p.sbtnSelectDateFromCalendar_Cancel->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p.CalendarioVisibile(); }, calvexa_test::kHangMs));
    }
    p.TapDataA();
    Grab(&p, u"affitti_date_posto_calendario"_s);
    // The 16th is the maximum itself, so the limit is included. The booking runs to the 20th,
    // which is why the note does not yet speak of its dates changing.
    p.Calendar_SelectDate->setSelectedDate(QDate(2024, 7, 16));
    p.sbtnSelectDateFromCalendar_OK->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.CalendarioVisibile(); }, calvexa_test::kHangMs));
    // One day more: the note that the purchases keep their amounts.
    EXPECT_EQ(p.txtNumeroDiGG_Nuovo->text(), u"7 gg\nGli importi degli acquisti non vengono ricalcolati."_s);
    p.sbtnDataDa_Meno->click();
    p.sbtnDataDa_Meno->click();
    // From 10 July the first two taps reach the 9th and the 8th; the third finds the minimum and
    // changes nothing.
    p.sbtnDataDa_Meno->click();  // at 8 July
    EXPECT_EQ(p.Pannello().DataDa_Nuova(), D(7, 8));
    // 8 to 16 July is 9 days. The start now lies before the booking's own start on the 10th, hence
    // the extra line about the booking's dates.
    EXPECT_EQ(p.txtNumeroDiGG_Nuovo->text(),
              u"9 gg\nVerranno modificate le date della prenotazione.\nGli importi degli acquisti non vengono ricalcolati."_s);
    Grab(&p, u"affitti_date_posto_nota"_s);
    p.sbtnToolbarSave->click();
    p.sbtnToolbarSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !esiti.empty(); }, calvexa_test::kHangMs));
    QTest::qWait(150);
    ASSERT_EQ(esiti.size(), 1u);
    EXPECT_TRUE(esiti[0].Save);
    // Saving writes into the objects given to SetModel: the spot ends on the 16th and the
    // booking's start moves back to the 8th with it. DateOf drops the time of day before the
    // comparison.
    EXPECT_EQ(DateOf(a1->DataA), D(7, 16));
    EXPECT_EQ(DateOf(FPO->DataOraDa()), D(7, 8));
}

TEST_F(SchedaAffitti, ResourceDatesPanelShowsItsLimits) {
    TFrame_PrenotazioneScheda_ModificaDateRisorsa p;
    p.resize(984, 628);
    p.show();
    std::vector<bool> esiti;
    p.FOnClose = [&](bool a_s) { esiti.push_back(a_s); };
    TPrenotazione_Risorsa* r = FPO->Risorse()->Find_byOrdinalPosition(1);
    p.Imposta(FPO.get(), r);
    // The limits are the booking's dates, 10 and 20 July, and not those of the spot A1, which ends
    // on the 15th.
    EXPECT_EQ(p.lblDataDa_Info->text(), u"fino a "_s + G(10));
    EXPECT_EQ(p.lblDataA_Info->text(), u"fino a "_s + G(20));
    Grab(&p, u"affitti_date_risorsa"_s);
    // More taps than the period can have days: 10 to 20 July is 11 days, so 10 taps reach the
    // shortest one and the rest must leave it at 1 day and not go to zero.
    for (int i = 0; i < 12; ++i) p.sbtnDataA_Meno->click();
    EXPECT_EQ(p.txtNumeroDiGG_Nuovo->text(), u"1 g"_s);
    p.sbtnToolbarSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !esiti.empty(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(esiti[0]);
    EXPECT_EQ(r->TempoGG, 1);
}

TEST_F(SchedaAffitti, RefundPanelAppliesTheTypedAmountOnce) {
    TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa p;
    p.resize(468, 628);
    p.show();
    std::vector<bool> esiti;
    p.FOnClose = [&](bool a_s) { esiti.push_back(a_s); };
    TPrenotazione_Risorsa* r = FPO->Risorse()->Find_byOrdinalPosition(1);
    // Starts from a proposed refund of 12 for 3 days; the typed amount will take its place.
    p.Imposta(FPO.get(), std::make_shared<TParametro_per_RisorsaEliminata_Rimborsa>(r, 3, C("12")), nullptr);
    EXPECT_EQ(p.txtPrezzo->text(), u"Totale: "_s + M("12"));
    ASSERT_EQ(p.lv->count(), 1);
    EXPECT_TRUE(p.lv->item(0)->text().contains(u"3 giorni da rimborsare"_s));
    Grab(&p, u"affitti_rimborso"_s);
    p.MostraCalcolatrice();
    Grab(&p, u"affitti_rimborso_calcolatrice"_s);
    // One cent over a million is refused with a message; the next amount is then taken normally,
    // so a refusal does not block the panel.
    p.RisultatoCalcolatrice(true, C("1000000.01"));
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Il valore digitato è troppo grande."_s});
    p.RisultatoCalcolatrice(true, C("10"));
    // A typed amount is shown bare, while the proposed one had "Totale: " before it.
    EXPECT_EQ(p.txtPrezzo->text(), M("10"));
    p.sbtnToolbarSave->click();
    p.sbtnToolbarSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !esiti.empty(); }, calvexa_test::kHangMs));
    QTest::qWait(150);
    EXPECT_EQ(esiti, std::vector<bool>{true});
    // 50 less the refund of 10 leaves 40. Had the second tap applied it again, 30 would be left
    // and the refunds would be 20.
    EXPECT_EQ(FPO->TotaleResiduo, C("40"));
    EXPECT_EQ(FPO->TotaleRimborsi, C("10"));
}

TEST_F(SchedaAffitti, AltroRowsAndTheManualSheet) {
    FPO->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
    TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe righe;
    righe.resize(500, 500);
    righe.show();
    QList<int> scelte;
    righe.FOnRigaSelezionata = [&](int32_t a_id) { scelte << a_id; };
    // The second argument decides whether the purchase rows are included: 7 items with it, 4
    // without it further down.
    righe.AssociaModello(FPO.get(), true);
    // Headings and rows, the purchases after the totals.
    ASSERT_EQ(righe.lvRighe->count(), 7);
    // Each row carries its id in UserRole, and the same ids go to SelezionaRiga and come out of
    // FOnRigaSelezionata; the last row's is 13.
    EXPECT_EQ(righe.lvRighe->item(6)->data(Qt::UserRole).toInt(), 13);
    Grab(&righe, u"affitti_altro"_s);
    righe.SelezionaRiga(10);
    righe.SelezionaRiga(7);  // ignored until the sheet is done
    EXPECT_EQ(scelte, QList<int>{10});
    // Opens the list to choices again. A host that shows a sheet for a row has to call this when
    // the sheet is done, or every later choice is ignored.
    righe.GestioneRigaSelezionataTerminato();
    righe.SelezionaRiga(7);
    EXPECT_EQ(scelte, (QList<int>{10, 7}));
    righe.AssociaModello(FPO.get(), false);
    EXPECT_EQ(righe.lvRighe->count(), 4);

    // Brings in a refund and keeps the sums right: 100 less 10 refunded less 50 paid is 40, the
    // remainder the sheet must show at first.
    FPO->TotaleRimborsi = C("10");
    FPO->TotaleResiduo = C("40");
    TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale s;
    s.resize(340, 424);
    s.show();
    std::vector<bool> esiti;
    s.FOnClose = [&](bool a_m) { esiti.push_back(a_m); };
    s.ImpostaModello(FPO.get());
    s.AnimazioneDiAperturaTerminata();
    EXPECT_EQ(s.edtTotaleResiduo->text(), M("40"));
    // Selects the old amount so that the typed digits replace it; without this they would be added
    // to the text already there.
    s.edtTotalePagato->selectAll();
    // No Enter and no change of focus follows, so the remainder has to keep up with the typing
    // itself.
    QTest::keyClicks(s.edtTotalePagato, u"30"_s);
    EXPECT_EQ(s.edtTotaleResiduo->text(), M("60"));  // 100 - 10 refunded - 30
    Grab(&s, u"affitti_importi_manuali"_s);
    s.btnChiudiView_Annulla->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !esiti.empty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(esiti, std::vector<bool>{false});
    EXPECT_EQ(FPO->TotalePagato, C("50"));  // the trash button keeps the booking as it was
}

}  // namespace Frame_SchedaPrenotazione_Affitti_Test_detail
