#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../../support/DialogoScriptato.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "TestSupport.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "../Kit/TestiInteri_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoCella_GiornoOPorzione_Test_detail {

using namespace DateTimeCore;

namespace {

using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
using P = TSingoloGiorno_Porzione_Enum;
const TDateTime kOggi = EncodeDate(2024, 7, 10);
const QString kOmbrellone = u"{U1}"_s;  // a shape kind (its sector's umbrella)
const QString kLettino = u"{L1}"_s;     // a picture kind

// With CALVEXA_SCREENSHOT_DIR set, the widget as the operator sees it.
void Foto(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// A question answered Yes after something happened meanwhile (a nested event loop would let the
// window make the panel again while the operator reads the question).
class TDialogoIntanto final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override {
        if (Intanto) Intanto();
        return true;
    }
    void MostraMessaggio(const QString&) override {}
    std::function<void()> Intanto;
};

class SpotPanelsTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.0 / 24);
        FSpiaggia = topologia_test::Spiaggia(u"{S1}"_s, u"S"_s, u"Spiaggia"_s);
        FSpiaggia->VersioneEditor = 1;
        auto st = topologia_test::Settore(u"{ST1}"_s, u"A"_s);
        st->SettoreNome = u"Prima fila"_s;
        st->SettoreColore = 0xFF2E8B57;
        st->TipoCella = 1;
        auto u = topologia_test::Cella(kOmbrellone, 1, 3);
        u->NumeroNelSettore = 7;
        u->FilaPerListino = 2;
        u->Codice = u"A7"_s;
        u->PostoNellaFila = 3;
        st->Add(std::move(u));
        auto l = topologia_test::Cella(kLettino, 2, 1);
        l->TipoCella = 401;
        l->NumeroNelSettore = 8;
        st->Add(std::move(l));
        FSpiaggia->Settori()->Add(std::move(st));
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione>(
            [this](const void*, const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& m) { FInviati.push_back(m); });
    }
    void TearDown() override {
        TMessageManager::DefaultManager().Unsubscribe(FSub);
        TDialogService::Install(nullptr);
        for (const QString& id : FInCache) GetBookingCacheInRAM().DeleteById(id);
        TClock::SetFixedNow(0);
    }

    // A booking of the spot for today; known to the bookings cache as the panels read them.
    void PO(const QString& a_id, const QString& a_cella, bool a_mattina, bool a_pomeriggio,
            TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione, TDateTime a_a = 0) {
        auto b = booking_db_test::Booking(a_id, kOggi, a_a > 0 ? a_a : kOggi, a_cella, u"Ospite "_s + a_id);
        b->Id = a_id;
        b->ImpostaPermanenza(kOggi, a_mattina, a_a > 0 ? a_a : kOggi, a_pomeriggio);
        b->ImpostaStato_Force(a_stato);
        GetBookingCacheInRAM().AddBooking_TakeOwnership(b->DeepClone());
        FInCache << a_id;
        FList.Add(std::move(b));
    }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> Stato(const QString& a_cella, const TPeriodoDiOsservazione* a_p = nullptr) {
        TPeriodoDiOsservazione_SingoloGiorno giorno(kOggi, P::TuttoIlGiorno);
        return TStatoPO_UnaCella_PiuGiorni::CreaStato(a_p ? a_p : &giorno, a_cella, &FList, FSpiaggia.get(), QString(), QString());
    }
    // The kinds of the list's elements, in order: "L" bookings list, "C" card, "F" free row.
    static QString Elementi(const TFrame_StatoCella_GiornoOPorzione& a_f) {
        QString s;
        auto* e = a_f.ViewStatoGiorno();
        for (int i = 0; i < e->SubViews_Count(); ++i) {
            QWidget* w = e->SubView(i);
            s += dynamic_cast<TFrame_ListView_UnPosto_PiuPO*>(w)                       ? u"L"_s
                 : dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Elemento_PO*>(w) ? u"C"_s
                 : dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Libero*>(w)      ? u"F"_s
                                                                                    : u"?"_s;
        }
        return s;
    }
    static TFrame_StatoCella_GiornoOPorzione_Elemento_PO* Card(const TFrame_StatoCella_GiornoOPorzione& a_f, int a_i) {
        return dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Elemento_PO*>(a_f.ViewStatoGiorno()->SubView(a_i));
    }
    bool Attendi(size_t a_n) {
        return QTest::qWaitFor([&] { return FInviati.size() >= a_n; }, calvexa_test::kHangMs);
    }

    std::unique_ptr<TSpiaggia> FSpiaggia;
    TElencoDi_Prenotazione FList;
    QStringList FInCache;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    int32_t FSub = 0;
    std::vector<TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione> FInviati;
};

}  // namespace

TEST_F(SpotPanelsTest, FiveMorningBookingsGiveThreeCards) {
    for (int i = 1; i <= 5; ++i) PO(QStringLiteral("M%1").arg(i), kOmbrellone, true, false);
    auto s = Stato(kOmbrellone);
    ASSERT_EQ(s->SoloMattinaCount(), 5);
    TFrame_StatoCella_GiornoOPorzione f;
    f.Aggiorna(s.get(), FSpiaggia.get());
    EXPECT_EQ(Elementi(f), u"CCC"_s);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Card(f, i)->IndexBase1(), i + 1);
        EXPECT_EQ(Card(f, i)->GroupCount(), 5);
        EXPECT_EQ(Card(f, i)->Porzione(), P::SoloMattina);
    }
    // The list page opens first.
    EXPECT_EQ(f.CurrentPageId(), TFrame_StatoCella_GiornoOPorzione::TPageId::pidGuests);
    EXPECT_EQ(f.TabControl1->currentWidget(), f.tiCelle);
    EXPECT_EQ(f.OptionButtons()->GetSelectedOptionButton(), 2);
}

TEST_F(SpotPanelsTest, AShapeKindWithAWholeDayAndAMorningBooking) {
    PO(u"T1"_s, kOmbrellone, true, true);
    PO(u"M1"_s, kOmbrellone, true, false);
    auto s = Stato(kOmbrellone);
    TFrame_StatoCella_GiornoOPorzione f;
    f.Aggiorna(s.get(), FSpiaggia.get());
    ASSERT_EQ(Elementi(f), u"LC"_s);
    f.resize(280, 760);
    f.show();
    Foto(&f, u"spotpanel_wholeday_and_morning"_s);
    auto* lista = static_cast<TFrame_ListView_UnPosto_PiuPO*>(f.ViewStatoGiorno()->SubView(0));
    EXPECT_EQ(lista->height(), 300);
    EXPECT_FALSE(lista->RowImageVisible());
    ASSERT_EQ(lista->ListView()->Count(), 2);  // "Oggi ..." and the whole-day booking
    EXPECT_EQ(lista->CurrentCellId(), kOmbrellone);
    EXPECT_EQ(Card(f, 1)->PO()->Id, u"M1"_s);
    EXPECT_EQ(Card(f, 1)->txtDescrizione->text(), u"Prenotato da"_s);
    EXPECT_EQ(Card(f, 1)->lblOspiteValore->text(), u"Ospite M1"_s);
    EXPECT_TRUE(Card(f, 1)->lblDataValore->text().startsWith(u"Data: mercoledì mattina "_s)) << Card(f, 1)->lblDataValore->text().toStdString();
    EXPECT_TRUE(Card(f, 1)->lblPermanenzaValore->text().startsWith(u"Periodo: "_s));
    // A row of the whole-day list opens its card at once, as a request of the whole day.
    lista->OnSelectRow(u"T1"_s, kOmbrellone);
    ASSERT_EQ(FInviati.size(), 1u);
    EXPECT_EQ(FInviati[0].FAzione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda);
    EXPECT_EQ(FInviati[0].FPOId, u"T1"_s);
    EXPECT_EQ(FInviati[0].FCellaId, kOmbrellone);
    EXPECT_EQ(FInviati[0].FData, 0);
    EXPECT_EQ(FInviati[0].FMassimoNumeroDiGG, -1);
}

// In the right box's width, a spot of a long name and a booking of two-digit days show whole:
// the name wraps in the panel's band, each line of the booking fits its row.
TEST_F(SpotPanelsTest, ALongSpotNameAndABookingsLinesFitTheRightBox) {
    FSpiaggia->VersioneEditor = 2;
    TCellaNelSettore* u = FSpiaggia->Settori()->ReadOnlyList().front()->Celle()->List().front().get();
    u->Codice = u"Ombrellone 12"_s;
    u->FilaPerListino = 3;
    PO(u"26.000012"_s, kOmbrellone, true, true, TPOTipo_Enum::POTipo_Occupazione, kOggi + 11);
    auto s = Stato(kOmbrellone);
    // The box beside the map, as the window makes it.
    QWidget box;
    box.setFixedSize(TStatoSpiaggia_RiquadroADestra::kLarghezza, 760);
    auto* l = new QVBoxLayout(&box);
    l->setContentsMargins(10, 10, 10, 0);
    auto* f = new TFrame_StatoCella_GiornoOPorzione(&box);
    l->addWidget(f);
    f->Aggiorna(s.get(), FSpiaggia.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    Foto(&box, u"spotpanel_long_name"_s);
    EXPECT_EQ(f->txtCellaNumero->text(), u"Ombrellone 12 @3"_s);
    QStringList tagli;
    for (const auto& t : testi_interi_test::TestiTagliati(&box)) tagli << testi_interi_test::Descrivi(t);
    EXPECT_TRUE(tagli.isEmpty()) << tagli.join(u"\n"_s).toStdString();
}

// Only afternoons: their cards, and the free morning is not offered here.
TEST_F(SpotPanelsTest, OnlyAfternoonBookingsShowTheirCardsAndNoFreeRow) {
    PO(u"P1"_s, kOmbrellone, false, true);
    auto s = Stato(kOmbrellone);
    TFrame_StatoCella_GiornoOPorzione f;
    f.Aggiorna(s.get(), FSpiaggia.get());
    EXPECT_EQ(Elementi(f), u"C"_s);
    EXPECT_EQ(Card(f, 0)->Porzione(), P::SoloPomeriggio);
}

TEST_F(SpotPanelsTest, APictureKindWithHalfDayBookingsOnlyShowsAnEmptyList) {
    PO(u"M1"_s, kLettino, true, false);
    PO(u"P1"_s, kLettino, false, true);
    auto s = Stato(kLettino);
    TFrame_StatoCella_GiornoOPorzione f;
    f.Aggiorna(s.get(), FSpiaggia.get());
    EXPECT_EQ(Elementi(f), QString());
    // Its header shows the spot's picture, not the sector's colour.
    EXPECT_FALSE(f.ImageSpot->isHidden());
    EXPECT_TRUE(f.rectangleSezioneColore->isHidden());
    // With no booking at all it shows the free row.
    FList.Clear();
    auto libero = Stato(kLettino);
    f.Aggiorna(libero.get(), FSpiaggia.get());
    EXPECT_EQ(Elementi(f), u"F"_s);
}

// Today once the administrative afternoon has begun the morning cannot be booked: the free row of
// a one-day observation hides its add button; the morning, a later day or two days show it.
TEST_F(SpotPanelsTest, TheFreeRowsAddButtonFollowsTheClock) {
    struct Caso {
        double Ora;
        TDateTime Giorno;
        int32_t Giorni;
        bool Visibile;
    };
    const Caso casi[] = {{10, kOggi, 1, true}, {15, kOggi, 1, false}, {15, kOggi + 1, 1, true}, {15, kOggi, 2, true}};
    for (const Caso& c : casi) {
        TClock::SetFixedNow(kOggi + c.Ora / 24);
        TFrame_StatoCella_GiornoOPorzione_Libero r;
        r.ImpostaData(kOmbrellone, c.Giorno, c.Giorni, P::TuttoIlGiorno);
        EXPECT_EQ(!r.sbtnAggiungi->isHidden(), c.Visibile) << c.Ora << " " << c.Giorno << " " << c.Giorni;
    }
    // Through the panel: after 14:00 today, and the press of a shown button asks for a booking.
    TClock::SetFixedNow(kOggi + 15.0 / 24);
    auto s = Stato(kOmbrellone);
    TFrame_StatoCella_GiornoOPorzione f;
    f.Aggiorna(s.get(), FSpiaggia.get());
    ASSERT_EQ(Elementi(f), u"F"_s);
    auto* libero = static_cast<TFrame_StatoCella_GiornoOPorzione_Libero*>(f.ViewStatoGiorno()->SubView(0));
    EXPECT_TRUE(libero->sbtnAggiungi->isHidden());
    EXPECT_EQ(libero->txtLibero->text(), u"Libero"_s);
    TPeriodoDiOsservazione_PiuGiorni dueGiorni(kOggi, true, kOggi + 1, true);
    auto s2 = Stato(kOmbrellone, &dueGiorni);
    f.Aggiorna(s2.get(), FSpiaggia.get());
    libero = static_cast<TFrame_StatoCella_GiornoOPorzione_Libero*>(f.ViewStatoGiorno()->SubView(0));
    EXPECT_FALSE(libero->sbtnAggiungi->isHidden());
    libero->sbtnAggiungi->click();
    libero->sbtnAggiungi->click();
    ASSERT_TRUE(Attendi(1));
    QTest::qWait(150);
    ASSERT_EQ(FInviati.size(), 1u);
    EXPECT_EQ(FInviati[0].FAzione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi);
    EXPECT_EQ(FInviati[0].FCellaId, kOmbrellone);
    EXPECT_EQ(FInviati[0].FData, kOggi);
}

TEST_F(SpotPanelsTest, EditorVersionOneAndTwoHeaders) {
    auto s = Stato(kOmbrellone);
    TFrame_StatoCella_GiornoOPorzione f;
    f.Aggiorna(s.get(), FSpiaggia.get());
    // Version 1: sector code, a blank, the number in the sector; row and column under the sector.
    EXPECT_EQ(f.txtCellaNumero->text(), u"A 7"_s);
    EXPECT_EQ(f.txtDetails1->text(), u"Prima fila"_s);
    EXPECT_FALSE(f.txtDetails2->text().isEmpty());
    EXPECT_TRUE(f.txtCellaNumero->toolTip().isEmpty());
    EXPECT_FALSE(f.rectangleSezioneColore->isHidden());
    EXPECT_EQ(TKitRettangoloArrotondato::ColoreDi(f.rectangleSezioneColore->Fill()), 0xFF2E8B57u);
    // Version 2: the code " @" the price-list row, the kind's name and a four-line hint.
    FSpiaggia->VersioneEditor = 2;
    f.Aggiorna(s.get(), FSpiaggia.get());
    EXPECT_EQ(f.txtCellaNumero->text(), u"A7 @2"_s);
    EXPECT_TRUE(f.txtDetails2->text().isEmpty());
    const QStringList hint = f.txtCellaNumero->toolTip().split(u'\n');
    ASSERT_EQ(hint.size(), 4);
    EXPECT_EQ(hint[1], u"Codice: A7"_s);
    EXPECT_EQ(hint[2], u"Numero: 7"_s);
    EXPECT_EQ(hint[3], u"Posto nella fila: 3"_s);
    // Without a code: the number; unknown parts read "non specificato".
    FSpiaggia->Settori()->ReadOnlyList().front()->Celle()->List().front()->Codice.clear();
    FSpiaggia->Settori()->ReadOnlyList().front()->Celle()->List().front()->PostoNellaFila = 0;
    f.Aggiorna(s.get(), FSpiaggia.get());
    EXPECT_EQ(f.txtCellaNumero->text(), u"7 @2"_s);
    EXPECT_EQ(f.txtCellaNumero->toolTip().split(u'\n').value(1), u"Codice: non specificato"_s);
    EXPECT_EQ(f.txtCellaNumero->toolTip().split(u'\n').value(3), u"Posto nella fila: non specificato"_s);
    // No state: the header is cleared.
    f.Aggiorna(nullptr, FSpiaggia.get());
    EXPECT_TRUE(f.txtCellaNumero->text().isEmpty());
    EXPECT_EQ(Elementi(f), QString());
}

// The card's commands: "Elimina" asks by the booking's state and only Yes sends; "Ingresso" only
// for a booking not yet arrived; taps in quick succession run once.
TEST_F(SpotPanelsTest, TheCardsCommandsAskAndSend) {
    PO(u"OCC"_s, kOmbrellone, true, false, TPOTipo_Enum::POTipo_Occupazione);
    PO(u"PRE"_s, kOmbrellone, false, true);
    auto s = Stato(kOmbrellone);
    TFrame_StatoCella_GiornoOPorzione f;
    f.resize(300, 900);
    f.show();
    f.Aggiorna(s.get(), FSpiaggia.get());
    ASSERT_EQ(Elementi(f), u"CC"_s);
    auto* occ = Card(f, 0);
    auto* pre = Card(f, 1);
    ASSERT_EQ(occ->PO()->Id, u"OCC"_s);
    EXPECT_EQ(occ->txtDescrizione->text(), u"Occupato da"_s);
    EXPECT_TRUE(occ->rIngresso->isHidden());
    EXPECT_FALSE(pre->rIngresso->isHidden());

    // No: nothing leaves.
    FDialogo->Risposta = false;
    QTest::mouseClick(occ->rEliminaPrenotazione, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDialogo->Domande.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Domande.back(), u"Si desidera liberare ?"_s);
    QTest::qWait(120);
    EXPECT_TRUE(FInviati.empty());

    // Yes: the request to free the spot, for the card's booking, spot, day and half.
    FDialogo->Risposta = true;
    occ->Cmd_Elimina();
    occ->Cmd_Elimina();
    ASSERT_TRUE(Attendi(1));
    QTest::qWait(120);
    ASSERT_EQ(FInviati.size(), 1u);
    EXPECT_EQ(FDialogo->Domande.size(), 2);
    EXPECT_EQ(FInviati[0].FAzione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina);
    EXPECT_EQ(FInviati[0].FPOId, u"OCC"_s);
    EXPECT_EQ(FInviati[0].FCellaId, kOmbrellone);
    EXPECT_EQ(FInviati[0].FData, kOggi);
    EXPECT_EQ(FInviati[0].FPorzione, P::SoloMattina);

    // The booking not yet arrived: its own question, then the guest's arrival.
    QTest::mouseClick(pre->rEliminaPrenotazione, Qt::LeftButton);
    ASSERT_TRUE(Attendi(2));
    EXPECT_EQ(FDialogo->Domande.back(), u"Si desidera eliminare la prenotazione ?"_s);
    QTest::mouseClick(pre->rIngresso, Qt::LeftButton);
    ASSERT_TRUE(Attendi(3));
    EXPECT_EQ(FDialogo->Domande.back(), u"Registrare l'ingresso del cliente ?"_s);
    EXPECT_EQ(FInviati[2].FAzione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa);
    EXPECT_EQ(FInviati[2].FPorzione, P::SoloPomeriggio);
    // An occupation's arrival is never sent; "Dettagli" opens the card.
    occ->Cmd_Ingresso();
    QTest::mouseClick(occ->rApriSchedaPO, Qt::LeftButton);
    ASSERT_TRUE(Attendi(4));
    QTest::qWait(120);
    ASSERT_EQ(FInviati.size(), 4u);
    EXPECT_EQ(FInviati[3].FAzione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda);
    EXPECT_EQ(FDialogo->Domande.size(), 4);
}

// The panel made again while "Elimina" asks: the card is gone, the request still leaves for its
// booking (AddressSanitizer watches that nothing of the freed card is read).
TEST_F(SpotPanelsTest, ThePanelRebuiltWhileTheQuestionWaits) {
    PO(u"OCC"_s, kOmbrellone, true, false, TPOTipo_Enum::POTipo_Occupazione);
    auto s = Stato(kOmbrellone);
    TFrame_StatoCella_GiornoOPorzione f;
    f.Aggiorna(s.get(), FSpiaggia.get());
    ASSERT_EQ(Elementi(f), u"C"_s);
    auto d = std::make_shared<TDialogoIntanto>();
    d->Intanto = [&] { f.Aggiorna(nullptr, FSpiaggia.get()); };
    TDialogService::Install(d);
    Card(f, 0)->Cmd_Elimina();
    ASSERT_TRUE(Attendi(1));
    EXPECT_EQ(Elementi(f), QString());
    EXPECT_EQ(FInviati[0].FAzione, A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina);
    EXPECT_EQ(FInviati[0].FPOId, u"OCC"_s);
    EXPECT_EQ(FInviati[0].FPorzione, P::SoloMattina);
}

// The option bar switches between the day squares and the list; a refresh opens the list again.
TEST_F(SpotPanelsTest, ThePagesAndTheCloseButton) {
    PO(u"T1"_s, kOmbrellone, true, true);
    auto s = Stato(kOmbrellone);
    TFrame_StatoCella_GiornoOPorzione f;
    f.ImpostaBordiArrotondati(false);
    EXPECT_TRUE(f.rectangleInferiore->isHidden());
    f.SetPulsanteChiudiVisibile(true);
    f.Aggiorna(s.get(), FSpiaggia.get());
    EXPECT_FALSE(f.sbtnChiudi->isHidden());
    f.OptionButtons()->SelectOptionButton(f.ShowStatusPageButtonNumber(), true);
    EXPECT_EQ(f.CurrentPageId(), TFrame_StatoCella_GiornoOPorzione::TPageId::pidCalendar);
    EXPECT_EQ(f.TabControl1->currentWidget(), f.tiStato);
    ASSERT_FALSE(f.imgQuadratini->pixmap().isNull());
    f.resize(280, 600);
    f.show();
    Foto(&f, u"spotpanel_statepage"_s);
    EXPECT_THROW(f.OptionButtonsClick(7), Exception);
    f.OptionButtonsClick(0);
    EXPECT_EQ(f.CurrentPageId(), TFrame_StatoCella_GiornoOPorzione::TPageId::pidCalendar);
    f.Aggiorna(s.get(), FSpiaggia.get());
    EXPECT_EQ(f.CurrentPageId(), TFrame_StatoCella_GiornoOPorzione::TPageId::pidGuests);
    int chiusure = 0;
    f.OnPulsanteChiudiPremuto = [&] { ++chiusure; };
    f.sbtnChiudi->click();
    EXPECT_EQ(chiusure, 1);
    f.PrimaDiChiamareFree();
    EXPECT_EQ(f.ViewStatoGiorno(), nullptr);
    f.show();
    ASSERT_FALSE(f.isHidden());
    f.sbtnChiudiClick();  // no callback any more: it fades out
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isHidden(); }, calvexa_test::kHangMs));
}

}  // namespace Frame_StatoCella_GiornoOPorzione_Test_detail
