// Printing on a machine without printers: the PDF file, the default choice there, is asked for
// through the save dialog (on the main thread, also for a print made on a pool task) and every
// printout kind writes its pages into the file chosen, read back with pdftotext. A file that
// cannot be written is told with its path and reason, a cancelled choice prints nothing, a
// document with nothing drawn writes no file and says so, and a print that fails part-way leaves
// the file that was there.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QThread>
#include <QTemporaryDir>
#include <future>
#include <mutex>

#include "../../support/ReadOnlyFolder.h"
#include "../Foundation/PathsTestFolder.h"
#include "AcquistiTestSupport.h"
#include "App/Pagamenti/StampaElenchiPagamenti_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Printing/CelleLibereOccupate_PrintList_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Printing/DrawFourPageBitmap_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "PdfTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Printing/Prenotazione_HtmlRiepilogo_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintToPdfFile_Test_detail {

// The operator's answer in the save dialog, and what the dialog proposed and where it ran.
class TSalvaPdfFinto final : public ISaveFileDialog {
public:
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        std::lock_guard l(FLock);
        ++Volte;
        Proposto = a_settings.FileName;
        Estensione = a_settings.DefaultExt;
        SulThreadPrincipale = QThread::currentThread() == QCoreApplication::instance()->thread();
        a_path = Risposta;
        return !Risposta.isEmpty();
    }
    std::mutex FLock;
    QString Risposta;  // empty: the operator cancels
    int Volte = 0;
    QString Proposto;
    QString Estensione;
    bool SulThreadPrincipale = false;
};

std::unique_ptr<TPrenotazione> Prenotazione() {
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"PDF7"_s;
    b->DataOraDiCreazione = DateTimeCore::EncodeDateTime(2026, 7, 1, 8, 0, 0, 0);
    b->OspiteNome = u"Rossi Pdf"_s;
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = 1;
    a->DataDiCreazione = DateTimeCore::EncodeDateTime(2026, 7, 1, 10, 0, 0, 0);
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Risorsa;
    r->Nome = u"Lettino"_s;
    r->Qta = 1;
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = Currency(30);
    a->Add(std::move(r));
    b->POS_Acquisti()->Add(std::move(a));
    b->TotaleDaPagare = Currency(30);
    b->TotaleResiduo = Currency(30);
    return b;
}

class PrintToPdfFile : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FLingua = TTraduci::LinguaId();
        (void)TTraduci::CambiaLingua(kLinguaId_Italiano);
        // What the system layer lists on a machine without printers: the PDF file alone, as default.
        FLayer = std::make_shared<TPrinterLayer_Pdf>(FJobs.path(), QList<TPrinterLayer_Printer>{TPrinterLayer::PdfFilePrinter(true)});
        TPrinterLayer::Install(FLayer);
        TPrinterLayer::InstallPdfFileDialog(FSalva);
    }
    void TearDown() override {
        TPrinterLayer::InstallPdfFileDialog(nullptr);
        TPrinterLayer::Install(nullptr);
        TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
        (void)TTraduci::CambiaLingua(FLingua);
    }
    // The print run on a worker thread while the main thread turns its event loop, as a pool
    // task of the screens runs it.
    static std::pair<bool, QString> SuUnCompito(const std::function<bool(QString&)>& a_print) {
        auto done = std::async(std::launch::async, [&] {
            QString e;
            const bool ok = a_print(e);
            return std::make_pair(ok, e);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                    calvexa_test::kHangMs));
        return done.get();
    }
    static bool StampaPosti(const QString& a_title, QString& a_errore) {
        TTabellaCelleLibereOccupate_Model_Item libera;
        libera.CellaCodice = u"A1"_s;
        libera.IsFree = true;
        TCelleLibereOccupate_PrintList p;
        return p.Print(a_title, {&libera}, &a_errore);
    }

    int FLingua = 0;
    TTempDocumentsFolder FDocs;
    QTemporaryDir FJobs, FOut;
    std::shared_ptr<TPrinterLayer_Pdf> FLayer;
    std::shared_ptr<TSalvaPdfFinto> FSalva = std::make_shared<TSalvaPdfFinto>();
};

TEST_F(PrintToPdfFile, EveryPrintoutKindWritesTheFileChosen) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    const auto prenotazione = Prenotazione();
    TGrigliaArredi_Model_List griglia(u"Lido Blu | 10/07/2026"_s, 46213, u"{B}"_s, u"Lido Blu"_s, 1, 2);
    griglia.AddFreeSlot(0, 0, u"A1"_s);
    griglia.AddFreeSlot(0, 1, u"A2"_s);
    auto cliente = std::make_unique<TRiepilogoTotaliPerCliente_Item>(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
    cliente->Customer_Name = u"Bianchi Totali"_s;
    cliente->TotaleAcquistato = Currency(100);

    struct TCase {
        const char* Kind;
        bool Worker;  // printed from a pool task in the program
        QString Proposed;
        QString Expected;
        std::function<bool(QString&)> Print;
    } cases[] = {
        {"beach picture", false, u"Calvexa Situazione Spiaggia.pdf"_s, u"Pagina 1 | Calvexa"_s,
         [](QString& e) {
             auto img = std::make_unique<QImage>(400, 300, QImage::Format_ARGB32_Premultiplied);
             img->fill(QColor(0xFF1E90FF));
             TDisegnaSpiaggia_PerStampa::ImpostaBitmapSpiaggiaPerStampa(std::move(img));
             TPrintBitmap_Settings s;
             s.SetDefaults();
             return StampaSpiaggiaComeImmagine(u"spiaggia.png"_s, &s, e);
         }},
        {"furnishings grid", false, u"Lido Blu 10 07 2026.pdf"_s, u"Lido Blu | 10/07/2026"_s,
         [&](QString& e) {
             TGrigliaArredi_Stampa_Cfg cfg = TGrigliaArredi_Stampa_Cfg_Factory::CreateDefault();
             cfg.FShowPrintDialog = false;
             TPrinter printer(FLayer);
             return TGrigliaArredi_Stampa::Print(&printer, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, &griglia, e);
         }},
        {"spots list", true, u"Posti liberi.pdf"_s, u"Libera"_s, [](QString& e) { return StampaPosti(u"Posti liberi"_s, e); }},
        {"totals per customer", true, u"Calvexa - Riepilogo totali per cliente.pdf"_s, u"Bianchi Totali"_s,
         [&](QString& e) {
             return TRiepilogoTotaliPerCliente_Stampa_Elenco_Fmx::Print({cliente.get()}, u"Calvexa - Riepilogo totali per cliente"_s, e);
         }},
        {"booking receipt", true, u"Ricevuta.pdf"_s, u"Prenotazione PDF7 del"_s,
         [&](QString& e) {
             TStampaRicevutaCome_Cfg cfg;
             cfg.SetPrintAs(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
             cfg.AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait));
             return TStampaRicevuta::Instance().Stampa(&cfg, prenotazione.get(), -1, false, true, e);
         }},
        {"booking summary", true, u"Riepilogo prenotazione.pdf"_s, u"Rossi Pdf"_s,
         [&](QString& e) {
             return TPrenotazione_HtmlRiepilogo::StampaSullaStampante(TPrenotazione_HtmlRiepilogo::Html(prenotazione.get()), e);
         }},
    };
    int volte = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        const QString path = FOut.filePath(QString::fromLatin1(c.Kind).replace(u' ', u'_'));  // ".pdf" is added
        FSalva->Risposta = path;
        const auto [ok, errore] = c.Worker ? SuUnCompito(c.Print) : [&] {
            QString e;
            const bool r = c.Print(e);
            return std::make_pair(r, e);
        }();
        EXPECT_TRUE(ok) << errore.toStdString();
        EXPECT_EQ(FSalva->Volte, ++volte);
        EXPECT_EQ(FSalva->Proposto, c.Proposed);
        EXPECT_EQ(FSalva->Estensione, u"pdf"_s);
        EXPECT_TRUE(FSalva->SulThreadPrincipale);
        const QString testo = pdf_test::TPdfPrinter::Text(path + u".pdf"_s);
        EXPECT_TRUE(testo.contains(c.Expected)) << testo.toStdString();
    }
    // The files went where they were chosen; the system's printers got nothing.
    EXPECT_TRUE(FLayer->Jobs().isEmpty());
}

TEST_F(PrintToPdfFile, AFileThatCannotBeWrittenIsToldACancelOrAnEmptyPrintWritesNothingAndAFailureKeepsTheOldFile) {
    // A folder in which nothing can be created: the path and the reason.
    test_support::TReadOnlyFolder chiusa(FOut.filePath(u"chiusa"_s));
    if (chiusa.Writable()) GTEST_SKIP() << "this machine cannot close a folder";
    FSalva->Risposta = chiusa.Path() + u"/posti.pdf"_s;
    QString errore;
    EXPECT_FALSE(StampaPosti(u"Posti"_s, errore));
    EXPECT_TRUE(errore.startsWith(u"Non è possibile scrivere il file \""_s + chiusa.Path() + u"/posti.pdf\": la cartella \""_s))
        << errore.toStdString();
    EXPECT_TRUE(errore.contains(u"non è possibile crearvi file ("_s)) << errore.toStdString();
    EXPECT_FALSE(QFile::exists(FSalva->Risposta));

    // The operator closes the save dialog.
    FSalva->Risposta.clear();
    EXPECT_FALSE(StampaPosti(u"Posti"_s, errore));
    EXPECT_EQ(errore, TPrinterLayer::CancelledText());

    // A document begun and ended with nothing drawn writes no file, and says so.
    FSalva->Risposta = FOut.filePath(u"vuoto.pdf"_s);
    {
        TPrinter vuota(FLayer);
        ASSERT_TRUE(TPrinterHelper::SelectDefaultPrinter(&vuota, errore));
        ASSERT_NE(vuota.BeginDocOnDevice(errore), nullptr) << errore.toStdString();
        EXPECT_FALSE(vuota.EndDoc(&errore));
        EXPECT_EQ(errore, u"La stampa non ha scritto niente nel file \""_s + FSalva->Risposta + u"\"."_s);
        EXPECT_FALSE(QFile::exists(FSalva->Risposta));
    }

    // A list with a row taller than the page ends part-way: the file chosen keeps what it held.
    const QString vecchio = FOut.filePath(u"vecchio.pdf"_s);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(vecchio, "prima"));
    FSalva->Risposta = vecchio;
    auto model = CelleLibereOccupate_PrintList_Description_Factory_Unit::TArrivi_PrintList_Description_Factory::CreateDescription();
    model->FRowHeight_cm = 40;
    TTabellaCelleLibereOccupate_Model_Item libera;
    libera.CellaCodice = u"A1"_s;
    TCelleLibereOccupate_PrintList_DataAdapter adapter({&libera});
    TPrinter printer(FLayer);
    ASSERT_TRUE(TPrinterHelper::SelectDefaultPrinter(&printer, errore));
    TPrintList_Fmx_Printer lista;
    EXPECT_FALSE(lista.DrawList(&printer, model.get(), &adapter, &errore));
    QFile f(vecchio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("prima"));
    EXPECT_EQ(QFileInfo(vecchio).dir().entryList(QDir::Files), QStringList{u"vecchio.pdf"_s});
}

}  // namespace PrintToPdfFile_Test_detail
