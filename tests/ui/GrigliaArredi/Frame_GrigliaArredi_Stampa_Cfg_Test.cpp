// The furnishings grid print configuration on screen: the saved configuration shown, the
// sheet-count preview following the edits (a refused edit, fixed sheets of 2 x 3), the cell
// size limited by the orientation, the fixed-sheets popup and "Salva" pressed twice saving and
// closing once.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "../../core/Modelli/ElenchiDelGiorno_Fixture.h"
#include "../../core/Modelli/SpiaggiaGriglia_TestSupport.h"
#include "../../core/Printing/PdfTestSupport.h"
#include "DialogoScriptato.h"
#include "Printing/GrigliaArredi_Stampa_Cfg_JSON_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_CellSize_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_PrintGrid_Cfg_SelectPages_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_GrigliaArredi_Stampa_Cfg_Test_detail {

void Grab(QWidget* a_w, const QString& a_name) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromUtf8(dir));
    a_w->grab().save(QString::fromUtf8(dir) + u"/"_s + a_name + u".png"_s);
}

using spiaggia_griglia_test::SpiaggiaGriglia;

class GridPrintCfgScreen : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        for (TSpiaggia* s : TCalvexa::Instance().GetTopologia()->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale))
            s->VersioneEditor = 1;
        ASSERT_TRUE(TCalvexa::Instance().GetTopologia()->Spiagge()->Add(SpiaggiaGriglia()));
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        TPrinterLayer::Install(nullptr);
        TDialogService::Install(nullptr);
        ElenchiTest::TearDown();
    }
    void Apri(TFrame_GrigliaArredi_Stampa_Cfg& f) {
        f.resize(1100, 720);
        f.AnimationIn_Begin();
        f.show();
        f.AnimationIn_End();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Caricata(); }, calvexa_test::kHangMs));
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
};

TEST_F(GridPrintCfgScreen, PreviewFollowsTheEditsAndFixedSheets) {
    TFrame_GrigliaArredi_Stampa_Cfg f(nullptr);
    Apri(f);
    // The first file: landscape, one row of four sheets.
    EXPECT_EQ(f.cbOrientamento->currentText(), u"Orizzontale"_s);
    EXPECT_EQ(f.cbSpiaggia->currentText(), u"Lido Griglia"_s);
    EXPECT_TRUE(f.TestoAnteprima().startsWith(
        u"Per stampare la \"Griglia arredi\" della spiaggia \"Lido Griglia\" verranno utilizzati 4 fogli A4."_s))
        << f.TestoAnteprima().toStdString();
    EXPECT_EQ(f.FixedPagesValueText(), u"1↓  x  4→ "_s);
    EXPECT_EQ(f.FixedPagesUnitText(), u"pagine"_s);
    for (int t = 0; t < f.tc->count(); ++t) {
        f.tc->setCurrentIndex(t);
        QTest::qWait(20);
        Grab(&f, u"grid_print_cfg_tab%1"_s.arg(t));
    }

    // Cell size by itself: a width past the turned sheet is refused in the preview.
    f.chkUseFixedPages->setChecked(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.FixedPagesValueText().isEmpty(); }, calvexa_test::kHangMs));
    f.View_CellSize()->edtWidth->setText(u"35"_s);
    EXPECT_EQ(f.TestoAnteprima(), u"Errore di lettura delle opzioni."_s);
    f.View_CellSize()->edtWidth->setText(u"2"_s);
    EXPECT_TRUE(f.TestoAnteprima().startsWith(u"Per stampare"_s)) << f.TestoAnteprima().toStdString();
    // A cell wider than the sheet's printable width: no sheets, no division by zero.
    f.View_CellSize()->edtWidth->setText(u"29"_s);
    EXPECT_EQ(f.TestoAnteprima(), u"Errore: Impossibile generare l'elenco delle pagine da stampare per la spiaggia \"Lido Griglia\"."_s);
    f.View_CellSize()->edtWidth->setText(u"2"_s);

    // The fixed-sheets popup: row 2, column 3.
    f.tc->setCurrentIndex(3);  // "Contenuto", where the button is
    f.sbtnSelezionaPagineClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.PopupVisibile(); }, calvexa_test::kHangMs));
    ASSERT_NE(f.View_SelectPages(), nullptr);
    f.View_SelectPages()->TileEnter(12);
    EXPECT_EQ(f.View_SelectPages()->InfoText(), u"Fai click per stampare 12 pagine"_s);
    Grab(&f, u"grid_print_cfg_popup"_s);
    f.View_SelectPages()->TileLeave(12);
    f.View_SelectPages()->TileClick(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.PopupVisibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(f.FixedPagesValueText(), u"2↓  x  3→ "_s);
    EXPECT_TRUE(f.TestoAnteprima().startsWith(
        u"Per stampare la \"Griglia arredi\" della spiaggia \"Lido Griglia\" verranno utilizzati 6 fogli A4.\nDimensione posto: "_s))
        << f.TestoAnteprima().toStdString();
    EXPECT_FALSE(f.View_CellSize()->isEnabled());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());  // the preview never shows a message
}

TEST_F(GridPrintCfgScreen, CellWidthByOrientationAndSaveOnce) {
    TFrame_GrigliaArredi_Stampa_Cfg f(nullptr);
    int chiusure = 0;
    bool salvato = false;
    f.SetOnClose([&](QWidget*, bool a_saved) {
        ++chiusure;
        salvato = a_saved;
    });
    Apri(f);
    f.chkUseFixedPages->setChecked(false);
    QTest::qWait(120);
    f.cbOrientamento->setCurrentIndex(0);  // "Verticale"
    QTest::qWait(120);
    f.View_CellSize()->edtWidth->setText(u"35"_s);
    f.sbtnSalvaClick();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi[0], u"Il valore \"Larghezza\" eccede i limiti.\nMinimo: 0,00, massimo: 21,00."_s);
    f.View_CellSize()->edtWidth->setText(u"3"_s);
    f.View_CellSize()->edtHeight->setText(u"25"_s);  // fits the upright sheet
    f.sbtnContent_FontSize_IncClick();
    f.sbtnSalvaClick();
    f.sbtnSalvaClick();
    QTest::qWait(300);
    EXPECT_EQ(chiusure, 1);
    EXPECT_TRUE(salvato);
    const TGrigliaArredi_Stampa_Cfg letta = TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default();
    EXPECT_EQ(letta.FOrientation, TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait);
    EXPECT_FLOAT_EQ(letta.FCellWidth_Cm, 3);
    EXPECT_FLOAT_EQ(letta.FCellHeight_Cm, 25);
    EXPECT_FALSE(letta.FUseFixedPages);
    EXPECT_EQ(letta.FCellContent_FontSize, Currency(11));
}

TEST_F(GridPrintCfgScreen, NoGridEditorBeachMeansNoTrialPrint) {
    for (TSpiaggia* s : TCalvexa::Instance().GetTopologia()->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale))
        s->VersioneEditor = 1;
    TFrame_GrigliaArredi_Stampa_Cfg f(nullptr);
    Apri(f);
    // The beaches left out are named, with where to draw them so that the grid takes them.
    const QString motivo = u"con l'editor precedente, e la griglia arredi vale solo per le spiagge disegnate con la griglia. "_s;
    EXPECT_TRUE(f.TestoAnteprima().startsWith(u"Non è stata identificata una spiaggia compatibile.\nLe spiagge \""_s))
        << f.TestoAnteprima().toStdString();
    EXPECT_TRUE(f.TestoAnteprima().contains(motivo)) << f.TestoAnteprima().toStdString();
    f.sbtnProvaStampaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Nessuna spiaggia compatibile.\n"_s)) << FDialogo->Messaggi.last().toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.last().contains(motivo));
}

// Without a beach of the earlier editor the screen says only that none is compatible.
TEST_F(GridPrintCfgScreen, WithoutAnyBeachOnlyNoneCompatibleIsSaid) {
    while (TCalvexa::Instance().GetTopologia()->Spiagge()->Count() > 0)
        (void)TCalvexa::Instance().GetTopologia()->Spiagge()->Delete(
            TCalvexa::Instance().GetTopologia()->Spiagge()->List().front()->Id);
    TFrame_GrigliaArredi_Stampa_Cfg f(nullptr);
    Apri(f);
    EXPECT_EQ(f.TestoAnteprima(), u"Non è stata identificata una spiaggia compatibile."_s);
}

// A write that fails says so and keeps the screen open; the next "Salva" that writes closes it.
TEST_F(GridPrintCfgScreen, AFailedWriteKeepsTheScreen) {
    TFrame_GrigliaArredi_Stampa_Cfg f(nullptr);
    int chiusure = 0;
    f.SetOnClose([&](QWidget*, bool) { ++chiusure; });
    Apri(f);
    const QString file = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FilePathAndName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file goes
    f.sbtnSalvaClick();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi[0], u"Errore: Configurazione non salvata."_s);
    QTest::qWait(250);
    EXPECT_EQ(chiusure, 0);
    ASSERT_TRUE(QDir(file).removeRecursively());
    f.sbtnSalvaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chiusure == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(QFile::exists(file));
}

// The trial print takes the first grid-editor beach, not the one of the preview, and goes to the
// printer; a cell that no sheet can hold answers with the print's reason and prints nothing.
TEST_F(GridPrintCfgScreen, TrialPrintTakesTheFirstGridBeachAndACellThatDoesNotFitPrintsNothing) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir pdf;
    TPrinterLayer_Printer stampante;
    stampante.Name = u"PDF"_s;
    stampante.IsDefault = true;
    stampante.Resolutions = {{300, 300}};
    auto layer = std::make_shared<TPrinterLayer_Pdf>(pdf.path(), QList<TPrinterLayer_Printer>{stampante});
    TPrinterLayer::Install(layer);
    // "Lido Primo" comes before "Lido Griglia" among the grid-editor beaches.
    ASSERT_TRUE(TCalvexa::Instance().GetTopologia()->Spiagge()->Add(SpiaggiaGriglia(u"{P}"_s, u"Lido Primo"_s, u"LP"_s, -1)));
    ASSERT_EQ(TGrigliaArredi_Stampa_DemoHelper::GetSpiaggiaPerStampaDemo()->Id, u"{P}"_s);

    TFrame_GrigliaArredi_Stampa_Cfg f(nullptr);
    Apri(f);
    f.cbSpiaggia->setCurrentIndex(f.cbSpiaggia->findText(u"Lido Griglia"_s));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.TestoAnteprima().contains(u"\"Lido Griglia\""_s); }, calvexa_test::kHangMs))
        << f.TestoAnteprima().toStdString();
    f.sbtnProvaStampaClick();
    f.sbtnProvaStampaClick();  // pressed twice: one print
    ASSERT_TRUE(QTest::qWaitFor([&] { return !layer->Jobs().isEmpty() && layer->Jobs().last().Finished; },
                                calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|').toStdString();
    QTest::qWait(150);
    EXPECT_EQ(layer->Jobs().size(), 1);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    const QString testo = pdf_test::TPdfPrinter::Text(layer->Jobs().last().FilePath);
    EXPECT_TRUE(testo.contains(u"Lido Primo"_s)) << testo.toStdString();
    EXPECT_FALSE(testo.contains(u"Lido Griglia"_s)) << testo.toStdString();

    // Cell size by itself, wider than the 24,7 cm the turned sheet's margins leave.
    f.chkUseFixedPages->setChecked(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.FixedPagesValueText().isEmpty(); }, calvexa_test::kHangMs));
    f.View_CellSize()->edtWidth->setText(u"29"_s);
    const auto lavori = layer->Jobs().size();
    f.sbtnProvaStampaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FDialogo->Messaggi.last().contains(u"non entra nell'area stampabile"_s)) << FDialogo->Messaggi.last().toStdString();
    EXPECT_EQ(layer->Jobs().size(), lavori);
}

}  // namespace Frame_GrigliaArredi_Stampa_Cfg_Test_detail
