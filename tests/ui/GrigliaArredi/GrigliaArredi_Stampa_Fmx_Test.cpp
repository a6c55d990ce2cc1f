// The furnishings grid of a beach drawn with the grid editor: printed on the system's printer
// from the day's bookings, made for the day's lists browser, and the two grid pages the beach
// window's lists view offers for one day of such a beach.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <memory>

#include "../../core/Modelli/ElenchiDelGiorno_Fixture.h"
#include "../../core/Modelli/SpiaggiaGriglia_TestSupport.h"
#include "../../core/Printing/PdfTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/ClientiElenco/Frame_ElencoClienti_HtmlBrowser_Unit.h"
#include "UI/ClientiElenco/StatoSpiaggia_VistaElenchi_Unit.h"
#include "UI/GrigliaArredi/GrigliaArredi_Stampa_Fmx_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

using namespace Qt::StringLiterals;

namespace GrigliaArredi_Stampa_Fmx_Test_detail {

using M = TFrame_ElencoClienti_HtmlBrowser::TMostraEnum;
using prenotazione_test::D;

// Two guests of the grid beach on 10 July: Rossi Mario on G1 from the 9th to the 12th, Neri Ada
// on G5 that day only.
void OspitiDellaGriglia(TElencoDi_Prenotazione& a_list) {
    // Builds one booking through the shared fixture and moves it into a_list. The dates are both
    // days of stay, so a guest of one day passes the same date twice, as G-002 does.
    auto su = [&](const QString& a_codice, const QString& a_nome, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
        auto b = ElenchiDelGiorno_Fixture::Booking(a_codice, a_nome, a_da, a_a, {a_cella});
        // Beach and sector are written over what the fixture's builder left on each position,
        // because the grid looks its guests up by beach {G}. This has to happen before the booking
        // is handed over.
        for (const auto& p : b->PosizioniSullaSpiaggia()->List()) {
            p->SpiaggiaId = u"{G}"_s;
            p->SettoreCodice = u"G"_s;
        }
        // The list owns the booking from here on; b is empty after the move.
        a_list.Add(std::move(b));
    };
    // Both stays cover 10 July, the day the tests below ask for. G1 and G5 are then taken, while a
    // cell such as G2 stays free and can be looked for in the print of the free places.
    su(u"G-001"_s, u"Rossi Mario"_s, D(7, 9), D(7, 12), u"{G1}"_s);
    su(u"G-002"_s, u"Neri Ada"_s, D(7, 10), D(7, 10), u"{G5}"_s);
}

// A file that cannot be opened gives a null string instead of stopping the test. A check that a
// name is absent would pass on such a string, so it needs a check beside it that some other text
// is present.
QString Leggi(const QString& a_path) {
    QFile f(a_path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Pictures are kept only on request: with the variable unset or empty the result is null and the
// callers save nothing. Otherwise the folder is created, with its parents, before its path is
// returned.
QString CartellaSchermate() {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return QString();
    QDir().mkpath(QString::fromLocal8Bit(dir));
    return QString::fromLocal8Bit(dir);
}

// Adds the grid beach {G} to the project and its two guests to the inherited FList, next to the
// bookings of the other beach. The shared state of the beach view is a singleton, so it is emptied
// on both sides of each test and no reading passes from one test to the next.
class FurnishingsGridPrint : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test works on a project
        // that lacks the grid beach.
        ASSERT_TRUE(TCalvexa::Instance().GetTopologia()->Spiagge()->Add(spiaggia_griglia_test::SpiaggiaGriglia()));
        OspitiDellaGriglia(FList);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
    }
    void TearDown() override {
        // Emptied before the base class takes its own set-up down, so that the singleton lets go
        // of the reading first.
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        ElenchiTest::TearDown();
    }
};

TEST_F(FurnishingsGridPrint, TheDayFromTheBookingsGoesToThePrinterWithTheBeachAndTheDayAsTitle) {
    // The printed text can be read back only through pdftotext, so without it the whole test is
    // skipped.
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext is not installed";
    // Takes the printer's place while it is in scope and lists the PDF files that were printed.
    pdf_test::TPdfPrinter stampante;
    // Starts with some text so that the empty check after the call proves a successful print
    // clears the message, and not just that it left it alone.
    QString errore = u"x"_s;
    ASSERT_TRUE(TGrigliaArredi_Stampa_Fmx::Print_fromBookingList(u"{G}"_s, &FList, D(7, 10), errore)) << errore.toStdString();
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    // Has to be fatal, because constFirst may not be called on an empty list.
    ASSERT_FALSE(stampante.Files().isEmpty());
    const QString pdf = stampante.Files().constFirst();
    const QString testo = pdf_test::TPdfPrinter::Text(pdf);
    // The text reader may fold the title's double spaces into one.
    EXPECT_TRUE(testo.contains(u"Lido Griglia  |  mercoledì 10 luglio 2024"_s) || testo.contains(u"Lido Griglia | mercoledì 10 luglio 2024"_s))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Rossi Mario"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Neri Ada"_s)) << testo.toStdString();
    // The other beach's guests are not on this grid.
    EXPECT_FALSE(testo.contains(u"Bianchi Anna"_s)) << testo.toStdString();

    // The first sheet as it was printed.
    const QString dir = CartellaSchermate();
    // Runs only if a folder was asked for and pdftoppm is found. Pages 1 to 1 are drawn at 50 dpi,
    // and -singlefile leaves the page number out of the name, which gives
    // furnishings_grid_printed.png.
    if (!dir.isEmpty() && !QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty()) {
        QProcess p;
        p.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"50"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf,
                                dir + u"/furnishings_grid_printed"_s});
        EXPECT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
    }
}

TEST_F(FurnishingsGridPrint, APrintThatCannotBeMadeSaysWhyAndPrintsNothing) {
    // One failing print: the beach asked for, what the printer answers, and the exact message
    // expected.
    struct TCaso {
        const char16_t* Spiaggia;
        const char16_t* NessunaStampante;  // the printer provider's answer, or empty
        const char16_t* Errore;
    };
    // The first three cases fail on the beach or its grid, with a printer that is ready. The last
    // has a good grid and fails at the printer, whose own answer is added on a second line below
    // the general message.
    const TCaso casi[] = {
        {u"", u"", u"Errore: Parametro \"Spiaggia\" obbligatorio."},
        {u"{NONE}", u"", u"Errore: Modello \"Spiaggia\" non trovato."},
        {u"{L}", u"", u"Errore: Generazione griglia arredi non riusciuta."},  // no grid sector
        {u"{G}", u"Stampante non collegata", u"Errore: Stampa griglia arredi non riusciuta.\nStampante non collegata"},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.Spiaggia).toStdString());
        // A new printer for each case, so Files() holds only what this case printed.
        pdf_test::TPdfPrinter stampante(QString::fromUtf16(c.NessunaStampante));
        QString errore;
        EXPECT_FALSE(TGrigliaArredi_Stampa_Fmx::Print_fromBookingList(QString::fromUtf16(c.Spiaggia), &FList, D(7, 10), errore));
        EXPECT_EQ(errore, QString::fromUtf16(c.Errore));
        EXPECT_TRUE(stampante.Files().isEmpty());
    }
}

TEST_F(FurnishingsGridPrint, TheBrowsersGridIsMadeForAGridBeachAndPrintsItsFreePlaces) {
    QString errore;
    // {L} has no grid sector: the result is null and the reason is in errore, the same text the
    // printing call gives for that beach.
    EXPECT_EQ(TGrigliaArredi_ElencoClienti::Crea(u"{L}"_s, &FList, D(7, 10), errore), nullptr);
    EXPECT_EQ(errore, u"Errore: Generazione griglia arredi non riusciuta."_s);

    // Emptied so that a message shown by the checks below comes from the calls on {G}.
    errore.clear();
    const auto griglia = TGrigliaArredi_ElencoClienti::Crea(u"{G}"_s, &FList, D(7, 10), errore);
    ASSERT_NE(griglia, nullptr) << errore.toStdString();
    EXPECT_FALSE(griglia->IsEmpty());
    // SaveHtml returns the path of the page it wrote. If nothing can be read there, the page is
    // empty and the three checks fail, the first of them showing errore.
    const QString pagina = Leggi(griglia->SaveHtml(errore));
    EXPECT_TRUE(pagina.contains(u"Lido Griglia"_s)) << errore.toStdString();
    EXPECT_TRUE(pagina.contains(u"Rossi Mario"_s));
    EXPECT_TRUE(pagina.contains(u"Neri Ada"_s));
    // Cfg fills these three through its parameters. Nothing here has changed the configuration, so
    // the values must be those of the factory's default.
    bool fissi = true;
    int32_t giu = -1, attraverso = -1;
    EXPECT_TRUE(griglia->Cfg(fissi, giu, attraverso));
    const TGrigliaArredi_Stampa_Cfg base = TGrigliaArredi_Stampa_Cfg_Factory::Default();
    EXPECT_EQ(fissi, base.FUseFixedPages);
    EXPECT_EQ(giu, base.FFixedPages_Rows);
    EXPECT_EQ(attraverso, base.FFixedPages_Columns);

    // The checks on the page and the configuration need no tool and have already run when this
    // skip is taken.
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext is not installed";
    pdf_test::TPdfPrinter stampante;
    // With true the print holds the free places: G2 is listed, while the guests on G1 and G5,
    // present in the page above, are gone.
    ASSERT_TRUE(griglia->Print_UseCfg(true, errore)) << errore.toStdString();
    ASSERT_FALSE(stampante.Files().isEmpty());
    const QString liberi = pdf_test::TPdfPrinter::Text(stampante.Files().constFirst());
    EXPECT_TRUE(liberi.contains(u"G2"_s)) << liberi.toStdString();
    EXPECT_FALSE(liberi.contains(u"Rossi Mario"_s)) << liberi.toStdString();
    EXPECT_FALSE(liberi.contains(u"Neri Ada"_s)) << liberi.toStdString();
}

TEST_F(FurnishingsGridPrint, TheListsViewOffersTheGridPagesForOneDayOfAGridBeachOnly) {
    // The reading on show holds both beaches' bookings.
    auto prenotazioni = std::make_unique<TElencoDi_Prenotazione>();
    ElenchiDelGiorno_Fixture::Stagione(*prenotazioni);
    OspitiDellaGriglia(*prenotazioni);
    TPeriodoDiOsservazione_PiuGiorni letto(D(7, 1), true, D(7, 31), true);
    auto lettura = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(prenotazioni), nullptr);
    // The project's topology, kept alive by the reading: the shared state may hold it past this test.
    lettura->SetTopologia(TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa());
    // The drawn day lies inside the period read, 1 to 31 July. Occupation and free days are worked
    // out for it before the reading is shared.
    TPeriodoDiOsservazione_SingoloGiorno disegno(D(7, 10), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    lettura->GeneraStatoOccupazione(&disegno, 0);
    lettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&disegno);
    // Prepara below receives only a beach and a period, so the bookings must already be in the
    // shared state when it is called.
    TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(lettura, 0), false);

    struct TCaso {
        const char16_t* Spiaggia;
        TDateTime Da, A;
        bool Griglie;
    };
    // The first case meets both conditions, and each of the others breaks just one: the length of
    // the period or the kind of beach.
    const TCaso casi[] = {
        {u"{G}", D(7, 10), D(7, 10), true},
        {u"{G}", D(7, 10), D(7, 11), false},  // more than one day
        {u"{L}", D(7, 10), D(7, 10), false},  // drawn without the grid editor
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.Spiaggia).toStdString() + (c.Da == c.A ? " one day" : " two days"));
        QWidget finestra;
        finestra.resize(1100, 760);
        // Declared after its parent window, so it is destroyed before it at the end of each turn.
        std::unique_ptr<IStatoSpiaggia_VistaLaterale> vista = StatoSpiaggia_VistaElenchi_Crea(&finestra);
        auto* frame = qobject_cast<TFrame_ElencoClienti_HtmlBrowser*>(vista->Widget());
        ASSERT_NE(frame, nullptr);
        std::unique_ptr<TPeriodoDiOsservazione> periodo;
        // Equal dates make a single-day period, 10 July alone; 10 to 11 July makes one of several
        // days, and the grid pages must then be missing.
        if (c.Da == c.A)
            periodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(c.Da, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        else
            periodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(c.Da, true, c.A, true);
        vista->Prepara(QString::fromUtf16(c.Spiaggia), periodo.get());
        // The pages are prepared and loaded while the event loop runs, so the list of pages is
        // read only once both have ended.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->PagineInPreparazione() && !frame->LoadInCorso(); },
                                    calvexa_test::kHangMs));
        const QList<M> pagine = frame->PagineOfferte();
        EXPECT_EQ(pagine.contains(M::TabellaHtml_GrigliaConNomiDeiClienti), c.Griglie);
        EXPECT_EQ(pagine.contains(M::TabellaHtml_GrigliaConAssets), c.Griglie);
        // Offered in all three cases, which shows that a missing grid page is left out by choice
        // and not because no page was prepared.
        EXPECT_TRUE(pagine.contains(M::TabellaHtml_Clienti_OrdinatiPerPosto));
        if (c.Griglie) {
            const QString nomi = Leggi(frame->FileDiPagina(M::TabellaHtml_GrigliaConNomiDeiClienti));
            EXPECT_TRUE(nomi.contains(u"Rossi Mario"_s)) << nomi.toStdString();
            EXPECT_TRUE(nomi.contains(u"Neri Ada"_s));
            // She is in the same reading but on the other beach, so this checks that the page
            // keeps to {G}.
            EXPECT_FALSE(nomi.contains(u"Bianchi Anna"_s));
            const QString arredi = Leggi(frame->FileDiPagina(M::TabellaHtml_GrigliaConAssets));
            EXPECT_TRUE(arredi.contains(u"Lido Griglia"_s)) << arredi.toStdString();
            EXPECT_TRUE(arredi.contains(u"Rossi Mario"_s));

            // The furnishings grid page as the view shows it.
            finestra.show();
            frame->setGeometry(finestra.rect());
            frame->show();
            // A page change still under way has to end before the button is pressed. The press
            // then starts a load of its own, which is waited for below.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->CambioPaginaInCorso(); }, calvexa_test::kHangMs));
            frame->OptionButtonsClick(frame->ButtonNumber(M::TabellaHtml_GrigliaConAssets));
            EXPECT_EQ(frame->Mostra(), M::TabellaHtml_GrigliaConAssets);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->PagineInPreparazione() && !frame->LoadInCorso(); },
                                        calvexa_test::kHangMs));
            // Leaves the browser a moment to paint after the load, before the picture is taken.
            QTest::qWait(100);
            const QString dir = CartellaSchermate();
            if (!dir.isEmpty()) frame->grab().save(dir + u"/lists_view_furnishings_grid.png"_s);
        }
        // Comes before the unique_ptr destroys the view at the end of the turn.
        vista->PrimaDiChiamareFree();
    }
}

}  // namespace GrigliaArredi_Stampa_Fmx_Test_detail
