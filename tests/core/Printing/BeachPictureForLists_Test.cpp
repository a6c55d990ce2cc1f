// The beach picture that the free and occupied spots table asks for before the beach print:
// once the printing layer's renderer is installed, it is the white-paper picture held for the
// print (a one-byte marker on disk), drawn on a copy of the window's options, and it prints.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "../Modelli/ElenchiDelGiorno_Fixture.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Specifica_Unit.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Printing/DrawFourPageBitmap_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachPictureForLists_Test_detail {

class BeachPictureForLists : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    void SetUp() override {
        ElenchiTest::SetUp();
        TPrinterLayer_Printer pdf = TPrinterLayer_Pdf::DefaultPdfPrinter();
        pdf.Name = u"Ufficio"_s;
        pdf.Resolutions = {{150, 150}};
        FLayer = std::make_shared<TPrinterLayer_Pdf>(FDir.path(), QList<TPrinterLayer_Printer>{pdf});
        TPrinterLayer::Install(FLayer);
    }
    void TearDown() override {
        TDisegnaSpiaggia_PerStampa::InstallaPerIModelli(false);
        TPrinterLayer::Install(nullptr);
        TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
        ElenchiTest::TearDown();
    }
    static const TSpiaggia* Lido() { return TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{L}"_s); }
    QTemporaryDir FDir;
    std::shared_ptr<TPrinterLayer_Pdf> FLayer;
};

TEST_F(BeachPictureForLists, WithoutTheRendererTheModelsSaveAPicture) {
    ASSERT_FALSE(TDisegnaSpiaggia_Specifica::GeneratoreInstallato());
    QString path;
    ASSERT_TRUE(TabellaCelleLibereOccupate_CreaImmagineSpiaggia(&FList, Lido(), nullptr, nullptr, nullptr, path, prenotazione_test::D(7, 10), prenotazione_test::D(7, 10)));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_GT(QFileInfo(path).size(), 1);
    EXPECT_FALSE(TDisegnaSpiaggia_PerStampa::HaBitmapSpiaggiaPerStampa());
}

TEST_F(BeachPictureForLists, TheInstalledRendererHoldsThePaperPictureAndItPrints) {
    TDisegnaSpiaggia_PerStampa::InstallaPerIModelli(true);
    ASSERT_TRUE(TDisegnaSpiaggia_Specifica::GeneratoreInstallato());
    TDisegnaInfo finestra;
    finestra.FCfg->FAumentaDimensioneElementi = true;
    QString path;
    ASSERT_TRUE(TabellaCelleLibereOccupate_CreaImmagineSpiaggia(&FList, Lido(), &finestra, nullptr, nullptr, path, prenotazione_test::D(7, 10), prenotazione_test::D(7, 10)));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), 1);
    ASSERT_TRUE(TDisegnaSpiaggia_PerStampa::HaBitmapSpiaggiaPerStampa());
    // The window's own options are not touched by the print overrides.
    EXPECT_TRUE(finestra.FCfg->FAumentaDimensioneElementi);
    EXPECT_FALSE(finestra.FStaiDisegnandoPerStampare);

    TPrintBitmap_Settings s;
    s.SetDefaults();
    s.DeviceName = u"Ufficio"_s;
    s.PagesH = s.PagesV = 1;
    QString errore;
    ASSERT_TRUE(StampaSpiaggiaComeImmagine(path, &s, errore)) << errore.toStdString();
    ASSERT_EQ(FLayer->Jobs().size(), 1);
    EXPECT_TRUE(FLayer->Jobs()[0].Finished);
    EXPECT_FALSE(TDisegnaSpiaggia_PerStampa::HaBitmapSpiaggiaPerStampa());

    // Uninstalled, the models go back to their own picture.
    TDisegnaSpiaggia_PerStampa::InstallaPerIModelli(false);
    EXPECT_FALSE(TDisegnaSpiaggia_Specifica::GeneratoreInstallato());
}

}  // namespace BeachPictureForLists_Test_detail
