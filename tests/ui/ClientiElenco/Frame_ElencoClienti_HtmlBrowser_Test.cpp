#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "../../core/Modelli/ElenchiDelGiorno_Fixture.h"
#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "UI/ClientiElenco/Frame_ElencoClienti_HtmlBrowser_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ElencoClienti_HtmlBrowser_Test_detail {

using M = TFrame_ElencoClienti_HtmlBrowser::TMostraEnum;
using prenotazione_test::D;

// Answers at once with the path set by the test; an empty path plays the user cancelling. It keeps
// the last settings and counts the openings, so a test can tell an ignored tap from a handled one.
class TDialogoFinto final : public ISaveFileDialog {
public:
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        FUltimo = a_settings;
        ++FAperture;
        a_path = FRisposta;
        return !FRisposta.isEmpty();
    }
    TSaveFileDialogSettings FUltimo;
    QString FRisposta;
    int FAperture = 0;
};

// Grid whose answers a test can change through its fields, even after the frame has received it.
// Printing always fails with a fixed reason, which gives the error message a known text.
class TGrigliaFinta final : public IElencoClienti_GrigliaArredi {
public:
    bool IsEmpty() const override { return FVuota; }
    QString SaveHtml(QString&) const override { return FFile; }
    // The sheet counts are filled in even when the result is false, so the caller has to go by the
    // result. With 2 and 3 the button is expected to announce 6 sheets.
    bool Cfg(bool& a_fissi, int32_t& a_giu, int32_t& a_attraverso) const override {
        a_fissi = true;
        a_giu = 2;
        a_attraverso = 3;
        return FCfg;
    }
    bool Print_UseCfg(bool, QString& a_errore) const override {
        a_errore = u"carta esaurita"_s;
        return false;
    }
    bool FVuota = false;
    bool FCfg = true;
    QString FFile;
};

// Saves a picture of the widget only when the environment variable names a folder, and creates
// that folder if needed.
void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

class ElencoClientiBrowser : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // folder to write in.
        ASSERT_TRUE(FDir.isValid());
        FDialogo = std::make_shared<TDialogoFinto>();
        TFrame_ElencoClienti_HtmlBrowser::TDipendenze dip;
        dip.Dialogo = FDialogo;
        dip.Messaggio = [this](const QString& t) { FMessaggi << t; };
        dip.StampaPostiLiberi = [this](const QString& t, const QList<const TTabellaCelleLibereOccupate_Model_Item*>& i,
                                       QString& e) {
            FStampati = i.size();
            FTitoloStampa = t;
            // Keeps the identifiers rather than the item pointers, because the model that owns the
            // items may be gone by the time the test looks.
            for (const auto* it : i) FStampatiIds << it->CellaId;
            e = FErroreStampa;
            return FErroreStampa.isEmpty();
        };
        // The closing test waits 400 ms after the first close, longer than this delay, to see that
        // no second one follows.
        dip.AttesaChiusura_ms = 300;
        FFrame = std::make_unique<TFrame_ElencoClienti_HtmlBrowser>(dip, nullptr);
        FFrame->resize(1100, 760);
        FFrame->SetOnCloseProc([this] { ++FChiusure; });
        FFrame->show();
    }
    void TearDown() override {
        // The frame goes first, while the lists of the base class it was prepared from still
        // exist.
        FFrame.reset();
        ElenchiTest::TearDown();
    }
    // Builds everything the frame needs for the period and returns when the first page is on show.
    // It can be called again in the same test, and then replaces both the content of the frame and
    // FModello.
    void Prepara(TDateTime a_da, TDateTime a_a, std::shared_ptr<const IElencoClienti_GrigliaArredi> a_griglia = nullptr,
                 const QString& a_grigliaHtml = QString(), const QString& a_grigliaCSV = QString()) {
        // The occupancy object is built on the period, so the period is declared first and
        // destroyed last.
        std::unique_ptr<TPeriodoDiOsservazione> periodo;
        std::unique_ptr<TStatoOccupazioneCelle_Abstract> stato;
        // One day and several days use different period and occupancy classes. Equal dates select
        // the single-day pair, here for the whole day.
        if (a_da == a_a) {
            periodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(a_da, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
            stato = std::make_unique<TStatoOccupazioneCelle_GiornoOPorzione>(
                static_cast<TPeriodoDiOsservazione_SingoloGiorno*>(periodo.get()), &FList, 40, QString());
        } else {
            periodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_da, true, a_a, true);
            stato = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(periodo.get(), &FList, 40, QString());
        }
        TTabellaCelleLibereOccupate_Model_Factory tf;
        FModello = tf.CreateModel(a_da, a_a, &FList, Spiaggia(), stato.get());
        TGuestList_inObservedDate_Factory gf;
        FFrame->Prepara(a_da, a_a,
                        TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(a_da, a_a, &FList, nullptr, Spiaggia(),
                                                                                            nullptr, nullptr, nullptr),
                        gf.Genera(a_da, a_a, &FList, nullptr, nullptr, nullptr, nullptr, nullptr), FModello, QString(),
                        a_grigliaHtml, a_grigliaCSV, std::move(a_griglia));
        ASSERT_TRUE(Pronto());
    }
    bool Pronto() {
        // Both must be over: the pages may be ready while the browser is still loading the one to
        // show.
        return QTest::qWaitFor([&] { return !FFrame->PagineInPreparazione() && !FFrame->LoadInCorso(); },
                               calvexa_test::kHangMs);
    }
    void Mostra(M a_page) {
        // Taps that follow a page change too closely are ignored, so the previous change must have
        // ended first, or the page check below would fail.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !FFrame->CambioPaginaInCorso(); }, calvexa_test::kHangMs));
        // Buttons are numbered from 1 in the order offered, not by page value: page 2 is button 3
        // without grids but button 5 with them.
        FFrame->OptionButtonsClick(FFrame->ButtonNumber(a_page));
        ASSERT_EQ(FFrame->Mostra(), a_page);
        ASSERT_TRUE(Pronto());
    }
    // Writes a small real HTML file for the furniture page. The file is closed, and so flushed,
    // when the function returns; the folder lives as long as the fixture.
    std::shared_ptr<TGrigliaFinta> Griglia() {
        auto g = std::make_shared<TGrigliaFinta>();
        g->FFile = FDir.filePath(u"arredi.html"_s);
        QFile f(g->FFile);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><h3>Griglia arredi</h3></body></html>");
        return g;
    }

    QTemporaryDir FDir;
    std::shared_ptr<TDialogoFinto> FDialogo;
    std::unique_ptr<TFrame_ElencoClienti_HtmlBrowser> FFrame;
    std::shared_ptr<const TTabellaCelleLibereOccupate_Model> FModello;
    QStringList FMessaggi;
    int FChiusure = 0;
    // The starting value of -1 separates "never printed" from a print of zero spots.
    qsizetype FStampati = -1;
    QString FTitoloStampa;
    QStringList FStampatiIds;
    QString FErroreStampa;
};

TEST_F(ElencoClientiBrowser, PagesOfferedFollowThePeriodAndTheGrid) {
    Prepara(D(7, 10), D(7, 12));
    // Pages 0 and 1 are the guests by name and by spot, 2 the table of spots, 3 and 4 the two
    // grids. The table stays last in the bar even when the grids are added.
    EXPECT_EQ(FFrame->PagineOfferte(), (QList<M>{M(0), M(1), M(2)}));
    // Both end days count: 10, 11 and 12 July make 3 days.
    EXPECT_EQ(FFrame->Titolo(), u"mercoledì 10 luglio 2024 - venerdì 12 luglio 2024  (3 giorni)"_s);
    EXPECT_EQ(FFrame->OptionBar()->Button(1)->text(), u"Elenco Ospiti"_s);
    EXPECT_EQ(FFrame->OptionBar()->Button(3)->text(), u"Tabella posti"_s);

    Prepara(D(7, 10), D(7, 10), Griglia(), u"<html><body>griglia</body></html>"_s, u"a;b\n"_s);
    EXPECT_EQ(FFrame->PagineOfferte(), (QList<M>{M(0), M(1), M(3), M(4), M(2)}));
    EXPECT_EQ(FFrame->Titolo(), u"mercoledì 10 luglio 2024"_s);
    QStringList testi;
    for (int n = 1; n <= 5; ++n) testi << FFrame->OptionBar()->Button(n)->text();
    EXPECT_EQ(testi, (QStringList{u"Elenco Ospiti"_s, u"Elenco Posti occupati"_s, u"Griglia"_s, u"Arredi"_s, u"Tabella posti"_s}));

    // An empty grid, or none, on one day: three buttons again.
    auto vuota = Griglia();
    vuota->FVuota = true;
    Prepara(D(7, 10), D(7, 10), vuota);
    EXPECT_EQ(FFrame->PagineOfferte().size(), 3);
    Prepara(D(7, 10), D(7, 10));
    EXPECT_EQ(FFrame->PagineOfferte().size(), 3);
    // Page 0 is on show after every preparation, and its file is the guest list.
    EXPECT_EQ(FFrame->Mostra(), M(0));
    EXPECT_TRUE(FFrame->FileDiPagina(M(0)).endsWith(u"/Table.html"_s));
    EXPECT_TRUE(FFrame->Browser()->toPlainText().contains(u"Elenco Ospiti"_s));
    // The files are in the program's own folder, not the shared temporary folder itself.
    EXPECT_NE(QFileInfo(FFrame->FileDiPagina(M(0))).absolutePath(), QDir(QDir::tempPath()).absolutePath());
}

TEST_F(ElencoClientiBrowser, CommandButtonsFollowThePageOnShow) {
    auto g = Griglia();
    Prepara(D(7, 10), D(7, 10), g, u"<html><body>griglia</body></html>"_s, u"x;y\n"_s);
    // Expected state of the commands for one page: which of the three buttons are enabled, the
    // text of the list button, the page of the command area and the height of the information
    // strip.
    struct Riga {
        M page;
        bool html, csv, griglia;
        const char16_t* testoHtml;
        int tab;
        int strip;
    };
    const Riga righe[] = {
        {M(0), true, true, false, u"Stampa elenco clienti\nOrdinati per nome", 0, 1},
        {M(1), true, true, false, u"Stampa elenco clienti\nOrdinati per posto", 0, 1},
        {M(3), false, true, true, u"Comando non disponibile", 0, 100},
        {M(4), false, false, true, u"Comando non disponibile", 0, 100},
        {M(2), false, false, false, u"Comando non disponibile", 1, 1},
    };
    for (const Riga& r : righe) {
        SCOPED_TRACE(int(r.page));
        Mostra(r.page);
        EXPECT_EQ(FFrame->PulsanteStampaElenco()->isEnabled(), r.html);
        EXPECT_EQ(FFrame->PulsanteStampaElenco()->text(), QString::fromUtf16(r.testoHtml));
        EXPECT_EQ(FFrame->PulsanteCSV()->isEnabled(), r.csv);
        // The caption is checked only where the button is enabled.
        if (r.csv) EXPECT_EQ(FFrame->PulsanteCSV()->text(), u"Esporta\nnel formato CSV"_s);
        EXPECT_EQ(FFrame->PulsanteGriglia()->isEnabled(), r.griglia);
        EXPECT_EQ(FFrame->PaginaComandi(), r.tab);
        EXPECT_EQ(FFrame->StripInformazioni()->height(), r.strip);
        Grab(FFrame.get(), u"elenchi_giorno_pagina%1"_s.arg(int(r.page)));
    }
    Mostra(M(3));
    EXPECT_EQ(FFrame->PulsanteGriglia()->text(), u"Stampa griglia posti liberi\nUsa 6 fogli (2 x 3)"_s);
    Mostra(M(4));
    EXPECT_EQ(FFrame->PulsanteGriglia()->text(), u"Stampa griglia arredi\nUsa 6 fogli (2 x 3)"_s);
    EXPECT_TRUE(FFrame->Browser()->toPlainText().contains(u"Griglia arredi"_s));
    // A grid print that fails says why.
    FFrame->sbtnStampaPostiLiberiClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi.last(), u"Errore di stampa.\n\ncarta esaurita"_s);
    // The frame shares this object, so the change reaches it without a new preparation. Going to
    // another page makes the button text be worked out again.
    g->FCfg = false;
    Mostra(M(3));
    EXPECT_EQ(FFrame->PulsanteGriglia()->text(), u"Stampa griglia posti liberi\nCONFIGURAZIONE ASSENTE!"_s);

    // A period without grids.
    Prepara(D(7, 10), D(7, 12));
    for (M p : {M(0), M(1), M(2)}) {
        Mostra(p);
        Grab(FFrame.get(), u"elenchi_periodo_pagina%1"_s.arg(int(p)));
    }
}

// The list command saves rather than prints: it asks for a path and copies the file behind the
// current page, byte for byte. The suggested name follows the order of that page, here by spot.
TEST_F(ElencoClientiBrowser, SavingAsHtmlCopiesThePageOnShowAndReportsAFailure) {
    Prepara(D(7, 10), D(7, 10));
    Mostra(M(1));
    FDialogo->FRisposta = FDir.filePath(u"salvata.html"_s);
    FFrame->sbtnCmd_CustomerList_PrintClick();
    EXPECT_EQ(FDialogo->FUltimo.FileName, u"Tabella clienti ordinati per posto.html"_s);
    EXPECT_EQ(FDialogo->FUltimo.Title, u"Salva come html"_s);
    QFile a(FDialogo->FRisposta), b(FFrame->FileDiPagina(M(1)));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_TRUE(FMessaggi.isEmpty());

    // A destination that cannot be written: the reason is shown.
    FDialogo->FRisposta = FDialogo->FRisposta + u"/dentro.html"_s;
    FFrame->sbtnCmd_CustomerList_PrintClick();
    ASSERT_EQ(FMessaggi.size(), 1);
    EXPECT_TRUE(FMessaggi[0].startsWith(u"Non è stato possibile salvare la pagina in"_s)) << FMessaggi[0].toStdString();
    // A cancelled dialog does nothing.
    FDialogo->FRisposta.clear();
    FFrame->sbtnCmd_CustomerList_PrintClick();
    // Still the one message from the failed save: cancelling is not an error.
    EXPECT_EQ(FMessaggi.size(), 1);
}

TEST_F(ElencoClientiBrowser, TheFreeSpotsPrintKeepsItsModelAndShowsAFailure) {
    Prepara(D(7, 10), D(7, 10));
    Mostra(M(2));
    EXPECT_TRUE(FFrame->PulsanteStampaLiberi()->isVisible());
    // A weak pointer, so that the test does not itself keep the first model alive. The second
    // preparation also replaces the reference in FModello, which leaves the running print to hold
    // what it needs.
    std::weak_ptr<const TTabellaCelleLibereOccupate_Model> primo = FFrame->ModelloPosti();
    FErroreStampa = u"La stampante \"Ufficio\" non è disponibile."_s;
    FFrame->sbtn_TabellaPosti_StampaLiberiClick();
    // A new preparation at once: the print goes on with the model it started with.
    Prepara(D(7, 10), D(7, 12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi.last(), u"Errore di stampa.\n\nLa stampante \"Ufficio\" non è disponibile."_s);
    // The title still names the single day, although the frame has moved on to a three-day period.
    EXPECT_EQ(FTitoloStampa, u"Stato dei posti  |  mercoledì 10 luglio 2024"_s);
    QStringList attesi;
    for (const auto* it : primo.lock() ? primo.lock()->ToArray(TTabellaCelleLibereOccupate_Quale_Enum::tcloq_SoloLibere)
                                       : QList<const TTabellaCelleLibereOccupate_Model_Item*>())
        attesi << it->CellaId;
    // If the first model has already been released there is no list to compare with, and the two
    // checks below on known spots decide: A1 must be absent from the free ones and B2 present.
    EXPECT_TRUE(attesi.isEmpty() || FStampatiIds == attesi);
    EXPECT_FALSE(FStampatiIds.contains(u"{A1}"_s));
    EXPECT_TRUE(FStampatiIds.contains(u"{B2}"_s));
    EXPECT_NE(FFrame->ModelloPosti().get(), nullptr);
}

TEST_F(ElencoClientiBrowser, ExportingCSVWritesTheListOrSaysWhyNot) {
    Prepara(D(7, 10), D(7, 10));
    FDialogo->FRisposta = FDir.filePath(u"ospiti.csv"_s);
    FFrame->sbtnCmd_ExportAsCSVClick();
    FFrame->sbtnCmd_ExportAsCSVClick();  // the second tap is a no-op
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(FDialogo->FRisposta); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->FAperture, 1);
    EXPECT_EQ(FDialogo->FUltimo.FileName, u"Ospiti presenti e attesi.csv"_s);
    // Again a path below an ordinary file, so that the export must fail.
    FDialogo->FRisposta = FDir.filePath(u"ospiti.csv/no.csv"_s);
    // Taps are ignored for a while after the first one, so the click is repeated until the dialog
    // has opened a second time.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            FFrame->sbtnCmd_ExportAsCSVClick();
            return FDialogo->FAperture == 2;
        },
        calvexa_test::kHangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FMessaggi.last().startsWith(u"Si è verificato un errore: Esportazione non riuscita."_s));
}

TEST_F(ElencoClientiBrowser, CloseAskedWhileAPageLoadsDoesNothing) {
    Prepara(D(7, 10), D(7, 10));
    // A page change starts a load that ends at the next turn of the event loop.
    FFrame->OptionButtonsClick(FFrame->ButtonNumber(M(1)));
    ASSERT_TRUE(FFrame->LoadInCorso());
    // A close asked during a load is dropped, not postponed: after the load ends and another 50 ms
    // pass, the count of closings is still 0.
    FFrame->sbtnToolbarCancelClick();
    EXPECT_FALSE(FFrame->ChiusuraInCorso());
    // A second tap within 400 ms is ignored.
    FFrame->OptionButtonsClick(FFrame->ButtonNumber(M(2)));
    EXPECT_EQ(FFrame->Mostra(), M(1));
    ASSERT_TRUE(Pronto());
    QTest::qWait(50);
    EXPECT_EQ(FChiusure, 0);
    // Once loaded, the close runs once, through the blank page.
    FFrame->PremutoPulsanteChiudiNellaFormParent();
    FFrame->sbtnToolbarCancelClick();
    EXPECT_TRUE(FFrame->ChiusuraInCorso());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FChiusure > 0; }, calvexa_test::kHangMs));
    QTest::qWait(400);
    EXPECT_EQ(FChiusure, 1);
    // Closing also empties the frame: title, model and browser text are gone, and only a new
    // preparation fills them again.
    EXPECT_TRUE(FFrame->Titolo().isEmpty());
    EXPECT_EQ(FFrame->ModelloPosti(), nullptr);
    EXPECT_TRUE(FFrame->Browser()->toPlainText().isEmpty());
    // The next preparation opens the frame again.
    Prepara(D(7, 10), D(7, 10));
    EXPECT_FALSE(FFrame->ChiusuraInCorso());
}

// This period offers three buttons. Number 0 is ignored without a word, while 5, beyond the last
// one, produces a message that repeats the number.
TEST_F(ElencoClientiBrowser, AnUnknownOptionButtonIsReported) {
    Prepara(D(7, 10), D(7, 12));
    FFrame->OptionButtonsClick(0);
    EXPECT_TRUE(FMessaggi.isEmpty());
    FFrame->OptionButtonsClick(5);
    ASSERT_EQ(FMessaggi.size(), 1);
    EXPECT_EQ(FMessaggi[0], u"Not implemented. ButtonNumberB1: 5."_s);
}

}  // namespace Frame_ElencoClienti_HtmlBrowser_Test_detail
