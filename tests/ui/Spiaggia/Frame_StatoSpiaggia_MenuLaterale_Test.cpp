// The side menu of the beach window and its frames: the zoom and text-size frames, the text under
// the spots, the amount-due mark, the beach tiles, and the menu's messages (one per double tap,
// none while it prepares, a view setting saved before the redraw is asked); with grabs of its
// three tabs when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_OpzioniPopup_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_TestoInBasso_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_MenuLaterale_Test_detail {

using Q = TDisegno_TestoNellaCella_Quale_Enum2;

void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

class MenuLateraleTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TStatoSpiaggia_MenuLaterale_Message>(
            [this](const void*, const TStatoSpiaggia_MenuLaterale_Message& m) {
                FIds << m.MenuItemId();
                FSpiagge << m.FSpiaggiaIdSelezionata;
                FFontSize << m.FFontSizePerc;
            });
    }
    void TearDown() override { TMessageManager::DefaultManager().Unsubscribe(FSub); }
    int32_t FSub = -1;
    QList<int32_t> FIds;
    QStringList FSpiagge;
    QList<Currency> FFontSize;
};

// Zoom from 0.5 to 2: the ends disable their button, "-" from 0.55 gives 0.5, a dragged 1.37
// stays and the next "+" gives 1.5.
TEST_F(MenuLateraleTest, TheZoomFrameKeepsItsRangeAndStepsToOneDecimal) {
    TFrame_StatoSpiaggia_Opzioni_Zoom z(nullptr);
    QList<float> riportati;
    z.FOnModificato = [&](float s) { riportati << s; };
    z.ImpostaBitmapScale(2.0f);
    EXPECT_FALSE(z.btnZoomPiu->isEnabled());
    EXPECT_TRUE(z.btnZoomMeno->isEnabled());
    z.ImpostaBitmapScale(0.5f);
    EXPECT_FALSE(z.btnZoomMeno->isEnabled());
    EXPECT_EQ(z.Testo(), u"Zoom: 50%"_s);
    z.ImpostaBitmapScale(0.55f);
    z.btnZoomMenoClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !riportati.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_FLOAT_EQ(z.BitmapScale(), 0.5f);
    z.trackBarScale->setValue(137);
    ASSERT_TRUE(QTest::qWaitFor([&] { return riportati.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_NEAR(z.BitmapScale(), 1.37f, 1e-6);
    EXPECT_EQ(z.Testo(), u"Zoom: 137%"_s);
    z.btnZoomPiuClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return riportati.size() == 3; }, calvexa_test::kHangMs));
    EXPECT_NEAR(z.BitmapScale(), 1.5f, 1e-6);
    EXPECT_TRUE(riportati.size() == 3);
}

// The text-size frame shows the stored size; only a size below 0.5 (not set) reads as 100 %.
TEST_F(MenuLateraleTest, TheTextSizeFrameShowsTheStoredSize) {
    TFrame_StatoSpiaggia_Opzioni_FontSize f(nullptr);
    struct TCaso {
        Currency Size;
        Currency Mostrata;
        QString Testo;
    };
    const TCaso casi[] = {{Currency(1), Currency(1), u"100%"_s},
                          {Currency::FromRaw(12000), Currency::FromRaw(12000), u"120%"_s},
                          {Currency::FromRaw(5000), Currency::FromRaw(5000), u"50%"_s},
                          {Currency(0), Currency(1), u"100%"_s}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Testo.toStdString());
        f.Imposta(TFontSizeMode_Enum::fsm_Percentuale, c.Size);
        EXPECT_EQ(f.Size(), c.Mostrata);
        EXPECT_EQ(f.Testo(), c.Testo);
    }
}

// Not specified reads as the code; a text without a button shows none chosen; a choice reports
// its column and value and leaves the other column.
TEST_F(MenuLateraleTest, TheSpotTextFrameShowsAndReportsEachColumn) {
    TFrame_StatoSpiaggia_Opzioni_TestoInBasso t;
    QList<std::pair<bool, Q>> riportati;
    t.FOnModificato = [&](bool l, Q v) { riportati.push_back({l, v}); };
    t.ImpostaVista(Q::st_NotSpecified, Q::st_NotSpecified);
    EXPECT_TRUE(t.Scelto(t.Pulsante(true, Q::st_Codice)));
    EXPECT_TRUE(t.Scelto(t.Pulsante(false, Q::st_Codice)));
    t.ImpostaVista(Q::st_FilaListino, Q::st_Occupato_PostiCollegati);
    EXPECT_TRUE(t.Scelto(t.Pulsante(true, Q::st_FilaListino)));
    EXPECT_EQ(t.Pulsante(false, Q::st_Occupato_PostiCollegati), nullptr);
    for (Q v : {Q::st_Codice, Q::st_Codice_FilaListino, Q::st_FilaListino, Q::st_Occupato_GuestName})
        EXPECT_FALSE(t.Scelto(t.Pulsante(false, v)));
    EXPECT_TRUE(riportati.isEmpty());
    t.Pulsante(false, Q::st_Occupato_GuestName)->click();
    ASSERT_EQ(riportati.size(), 1);
    EXPECT_EQ(riportati[0], (std::pair<bool, Q>{false, Q::st_Occupato_GuestName}));
    EXPECT_EQ(t.Free_SelectedValue(), Q::st_FilaListino);
    EXPECT_TRUE(t.Scelto(t.Pulsante(false, Q::st_Occupato_GuestName)));
}

// WCAG contrast of two colours.
double Contrasto(QColor a, QColor b) {
    const auto lum = [](QColor c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between the most common colour of a picture (its background) and any
// other of its pixels (its caption).
double ContrastoDelTesto(const QImage& a_img) {
    QHash<QRgb, int> conta;
    for (int y = 0; y < a_img.height(); ++y)
        for (int x = 0; x < a_img.width(); ++x) ++conta[a_img.pixel(x, y)];
    QRgb fondo = 0;
    int max = -1;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() > max) max = it.value(), fondo = it.key();
    double best = 1;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it) best = std::max(best, Contrasto(QColor(fondo), QColor(it.key())));
    return best;
}

// The chosen text of a column reads on its fill: "Codice" chosen is not blue on blue.
TEST_F(MenuLateraleTest, TheChosenSpotTextCanBeRead) {
    TFrame_StatoSpiaggia_Opzioni_TestoInBasso t;
    t.ImpostaVista(Q::st_Codice, Q::st_Codice);
    t.resize(t.sizeHint());
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    QToolButton* scelto = t.Pulsante(true, Q::st_Codice);
    QToolButton* altro = t.Pulsante(true, Q::st_FilaListino);
    ASSERT_TRUE(t.Scelto(scelto));
    Grab(&t, u"menu_laterale_testo_scelto"_s);
    const QImage img = scelto->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The fill is the deep sky blue of a chosen button.
    EXPECT_EQ(QColor(img.pixel(img.width() / 2, 3)), QColor(0x00, 0xBF, 0xFF));
    EXPECT_GE(ContrastoDelTesto(img), 4.5);
    EXPECT_GE(ContrastoDelTesto(altro->grab().toImage().convertToFormat(QImage::Format_RGB32)), 4.5);
}

// The actions tab draws every command: the search has a picture (no glyph a font may lack), and
// the lists button bears the name of what it opens.
TEST_F(MenuLateraleTest, TheActionButtonsShowWhatTheyDo) {
    TFrame_StatoSpiaggia_MenuLaterale m(nullptr);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    EXPECT_FALSE(m.sbtnCerca->icon().isNull());
    for (QToolButton* b : {m.sbtnEsci, m.sbtnCerca, m.sbtnStatistiche, m.sbtnTableau, m.sbtnClientiHtml})
        for (QChar c : b->text()) EXPECT_FALSE(c.isSurrogate()) << b->text().toStdString();  // emoji: no desk font has them
    // Something is drawn inside the search button, away from its border.
    const QImage img = m.sbtnCerca->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int scuri = 0;
    for (int y = 10; y < img.height() - 10; ++y)
        for (int x = 10; x < img.width() - 10; ++x) scuri += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(scuri, 20);
    EXPECT_EQ(m.sbtnClientiHtml->text(), u"Elenchi"_s);
    Grab(&m, u"menu_laterale_comandi"_s);
}

// Dragging the amount reports once, 100 ms after the last movement; setting it reports nothing.
TEST_F(MenuLateraleTest, TheAmountDueReportsOnceAfterTheDrag) {
    TFrame_BeachCfg_SpotSymbol_AmountDue a;
    QList<std::pair<Currency, int32_t>> riportati;
    a.OnChangeProc = [&](Currency c, int32_t d) { riportati.push_back({c, d}); };
    EXPECT_EQ(a.txtValue->text(), u"Non usato"_s);
    for (int v : {50, 120, 300}) a.tbAmountDue->setValue(v);
    EXPECT_TRUE(a.txtValue->text().startsWith(u"Evidenzia gli ospiti che devono pagare ancora "_s));
    EXPECT_TRUE(a.txtValue->text().endsWith(u" o più"_s));
    EXPECT_TRUE(a.txtValue->text().contains(u"300"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !riportati.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(150);
    ASSERT_EQ(riportati.size(), 1);
    EXPECT_EQ(riportati[0].first, Currency(300));
    EXPECT_EQ(riportati[0].second, 0);
    a.SetValues(false, Currency(200), 3);
    EXPECT_EQ(a.tbAmountDue->value(), 0);
    EXPECT_EQ(a.txtValue->text(), u"Non usato"_s);
    QTest::qWait(150);
    EXPECT_EQ(riportati.size(), 1);
}

// A tile shows the code letter, the spots per kind, or for older beaches the groups and spots.
TEST_F(MenuLateraleTest, ABeachTileSummarisesItsBeach) {
    const std::unique_ptr<TTopologia> topo = TDatiDemo_Topologia::CreaTopologiaDEMO();
    ASSERT_TRUE(topo && topo->Spiagge()->Count() > 0);
    std::unique_ptr<TSpiaggia> s = topo->Spiagge()->List().front()->DeepClone();
    s->Nome = u"Spiaggia Nord"_s;
    TFrame_SelezionaSpiaggia_Item t;
    s->VersioneEditor = 2;
    s->Codice = u"Nord"_s;
    t.ModelToView(s.get(), true);
    EXPECT_FALSE(t.Circle1->isHidden());
    EXPECT_EQ(t.Circle1->text(), u"N"_s);
    EXPECT_TRUE(t.txtDettagli->isHidden());
    EXPECT_EQ(t.txtTitolo->text(), u"Spiaggia Nord"_s);
    EXPECT_TRUE(t.Selezionata());
    s->Codice.clear();
    t.ModelToView(s.get(), false);
    EXPECT_TRUE(t.Circle1->isHidden());
    EXPECT_TRUE(t.txtDettagli->text().contains(u" x "_s)) << t.txtDettagli->text().toStdString();
    // Older beaches: groups, then the visible spots.
    s->VersioneEditor = 1;
    const int32_t settori = s->Settori()->Count();
    const int32_t celle = s->Settori()->ContaCelle().TotaleCelle_Visibili;
    t.ModelToView(s.get(), false);
    const QString gruppi = settori == 1 ? u"1 gruppo"_s : QStringLiteral("%1 gruppi").arg(settori);
    const QString posti = celle == 1 ? u"1 posto"_s : QStringLiteral("%1 posti").arg(celle);
    EXPECT_EQ(t.txtDettagli->text(), gruppi + u'\n' + posti);
    TSpiaggia vuota;
    vuota.Id = u"{V}"_s;
    t.ModelToView(&vuota, false);
    EXPECT_EQ(t.txtDettagli->text(), u"VUOTO"_s);
    t.ModelToView(nullptr, true);
    EXPECT_TRUE(t.SpiaggiaId().isEmpty());
    EXPECT_FALSE(t.Selezionata());
}

// The tile texts exactly: twelve umbrellas "%d x %s"; older beaches their groups and "1 posto";
// no groups "VUOTO" alone; a code its first letter.
TEST_F(MenuLateraleTest, BeachTileTextsForEachKindOfBeach) {
    // a_settori sectors, the first with a_celle visible umbrellas (and an older beach one hidden
    // spot, left out of its count).
    auto spiaggia = [](int32_t a_versione, const QString& a_codice, int a_settori, int a_celle) {
        auto s = std::make_unique<TSpiaggia>();
        s->Id = u"{T}"_s;
        s->Nome = u"Tile"_s;
        s->Codice = a_codice;
        s->VersioneEditor = a_versione;
        for (int k = 0; k < a_settori; ++k) {
            auto st = std::make_unique<TSettore>();
            st->SettoreId = QStringLiteral("{ST%1}").arg(k);
            for (int i = 0; k == 0 && i < a_celle + (a_versione < 2 ? 1 : 0); ++i) {
                auto c = std::make_unique<TCellaNelSettore>();
                c->CellaId = QStringLiteral("{C%1}").arg(i);
                c->TipoCella = 11;
                c->Visibile = i < a_celle;
                st->Add(std::move(c));
            }
            s->Settori()->Add(std::move(st));
        }
        return s;
    };
    struct TCaso {
        int32_t Versione;
        QString Codice;
        int Settori, Celle;
        QString Dettagli;  // empty: the circle shows the code letter
        QString Lettera;
    };
    const TCaso casi[] = {
        {2, QString(), 1, 12, Format(u"%d x %s"_s, {12, TTraduci::Id(2653)}), QString()},
        {2, u"Ovest"_s, 1, 12, QString(), u"O"_s},
        {1, QString(), 3, 1, Format(TTraduci::Id(878), {3}) + u'\n' + TTraduci::Id(879), QString()},
        {1, QString(), 1, 4, TTraduci::Id(877) + u'\n' + Format(TTraduci::Id(880), {4}), QString()},
        {1, QString(), 2, 0, Format(TTraduci::Id(878), {2}), QString()},
        {1, u"Vecchia"_s, 0, 0, u"VUOTO"_s, QString()},
    };
    EXPECT_EQ(TTraduci::Id(879), u"1 posto"_s);
    EXPECT_EQ(Format(TTraduci::Id(878), {3}), u"3 gruppi"_s);
    for (const TCaso& c : casi) {
        SCOPED_TRACE((c.Dettagli + c.Lettera).toStdString());
        const auto s = spiaggia(c.Versione, c.Codice, c.Settori, c.Celle);
        TFrame_SelezionaSpiaggia_Item t;
        t.ModelToView(s.get(), false);
        EXPECT_EQ(t.txtTitolo->text(), u"Tile"_s);
        if (c.Lettera.isEmpty()) {
            EXPECT_TRUE(t.Circle1->isHidden());
            EXPECT_FALSE(t.txtDettagli->isHidden());
            EXPECT_EQ(t.txtDettagli->text(), c.Dettagli);
        } else {
            EXPECT_FALSE(t.Circle1->isHidden());
            EXPECT_TRUE(t.txtDettagli->isHidden());
            EXPECT_EQ(t.Circle1->text(), c.Lettera);
        }
    }
}

// The selector highlights the beach on show; a touched tile sends 8 with its beach.
TEST_F(MenuLateraleTest, ATouchedBeachTileSendsItsBeach) {
    const std::unique_ptr<TTopologia> topo = TDatiDemo_Topologia::CreaTopologiaDEMO();
    const QString id = topo->Spiagge()->List().front()->Id;
    TFrame_SelezionaSpiaggia sel;
    sel.Aggiorna(topo.get(), id);
    ASSERT_EQ(sel.Tiles().size(), size_t(topo->Spiagge()->Count()));
    EXPECT_TRUE(sel.Tiles().front()->Selezionata() || topo->Spiagge()->Count() > 1);
    EXPECT_GE(sel.GetElencoHeight(), 100);
    sel.Tiles().front()->Rectangle1Click();
    ASSERT_EQ(FIds, QList<int32_t>{8});
    EXPECT_EQ(FSpiagge.front(), sel.Tiles().front()->SpiaggiaId());
    EXPECT_TRUE(sel.Tiles().front()->Selezionata());
    sel.Aggiorna(nullptr, QString());
    EXPECT_TRUE(sel.Tiles().empty());
    EXPECT_EQ(sel.GetElencoHeight(), 100);
}

// The menu's commands: a double tap sends one message; preparing sends nothing; the busy spot
// text "Nome ospite" is saved for the beach on show, and then 9 asks for the redraw.
TEST_F(MenuLateraleTest, TheSideMenuSendsOncePerDoubleTapAndSavesBeforeTheRedraw) {
    TDisegnaInfo info;
    const QString beach = u"{SPIAGGIA-MENU}"_s;
    info.FCfg = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(beach);
    ASSERT_TRUE(info.FCfg);
    TFrame_StatoSpiaggia_MenuLaterale m;
    m.resize(320, 736);
    m.show();
    // The window's beaches: the demo beach and a second one with a code.
    const std::unique_ptr<TTopologia> topo = TDatiDemo_Topologia::CreaTopologiaDEMO();
    auto nord = std::make_unique<TSpiaggia>();
    nord->Id = u"{NORD}"_s;
    nord->Nome = u"Nord"_s;
    nord->Codice = u"N"_s;
    nord->VersioneEditor = 2;
    ASSERT_TRUE(topo->Spiagge()->Add(std::move(nord)));
    m.Prepara(u"Oggi"_s, u"{NORD}"_s, &info, 1.25f, topo.get());
    ASSERT_EQ(m.SelezionaSpiaggia()->Tiles().size(), size_t(topo->Spiagge()->Count()));
    for (const auto& t : m.SelezionaSpiaggia()->Tiles()) EXPECT_EQ(t->Selezionata(), t->SpiaggiaId() == u"{NORD}"_s);
    m.Prepara(u"Oggi"_s, beach, &info, 1.25f, topo.get());
    m.PreparaPrimaDiVisualizzare();
    QTest::qWait(100);
    EXPECT_TRUE(FIds.isEmpty());
    EXPECT_EQ(m.tc->currentWidget(), m.tiAzioni);
    Grab(&m, u"menu_laterale_azioni"_s);

    m.sbtnCerca->click();
    m.sbtnCerca->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FIds.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(80);
    EXPECT_EQ(FIds, QList<int32_t>{1});
    FIds.clear();

    m.tc->setCurrentWidget(m.tiVista);
    Grab(&m, u"menu_laterale_vista"_s);
    m.TestoInBasso()->Pulsante(false, Q::st_Occupato_GuestName)->click();
    // Saved before the message goes.
    EXPECT_EQ(TBeachView_SharedState::Instance()->DrawOptions_GetCopy(beach)->FSpotTextBusy, Q::st_Occupato_GuestName);
    EXPECT_EQ(info.FCfg->FSpotTextBusy, Q::st_Occupato_GuestName);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FIds.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FIds, QList<int32_t>{9});
    FIds.clear();

    m.tc->setCurrentWidget(m.tiOpzioni);
    Grab(&m, u"menu_laterale_opzioni"_s);
    for (auto [b, id] : {std::pair{m.sbtnStatistiche, 2}, std::pair{m.sbtnTableau, 3}, std::pair{m.sbtnEsci, 4},
                         std::pair{m.sbtnChiudi, 5}, std::pair{m.sbtnClientiHtml, 33}}) {
        b->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m.InvioInCorso(); }, calvexa_test::kHangMs));
        ASSERT_FALSE(FIds.isEmpty());
        EXPECT_EQ(FIds.back(), id);
    }
    EXPECT_TRUE(m.sbtnShareAction->isHidden());
}

// The option factory's messages carry their payload under their id.
TEST_F(MenuLateraleTest, TheFactoryMessagesCarryTheirPayload) {
    TStatoSpiaggia_MessageFactory::SendMessage_FontSizeChanged(Currency::FromRaw(12000));
    TStatoSpiaggia_MessageFactory::SendMessage_SpiaggiaSelezionata(u"{S}"_s);
    ASSERT_EQ(FIds, (QList<int32_t>{71, 8}));
    EXPECT_EQ(FFontSize[0], Currency::FromRaw(12000));
    EXPECT_EQ(FSpiagge[1], u"{S}"_s);
    EXPECT_EQ(FFontSize[1], Currency(0));
}

}  // namespace Frame_StatoSpiaggia_MenuLaterale_Test_detail
