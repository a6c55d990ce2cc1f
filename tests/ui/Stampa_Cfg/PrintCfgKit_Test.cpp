// The printer list that the print settings screens open over themselves: made once, centred and
// showing the chosen printer; a confirmed row becomes the chosen and active printer, a cancel
// keeps both, and each closing leaves the list emptied and hidden before the screen hears of it.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "PrintScreens_TestSupport.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "UI/Stampa_Cfg/PrintCfg_Kit_Unit.h"
#include "UI/Stampa_Cfg/Frame_Printer_SelectPrinter_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintCfgKit_Test_detail {

using print_screens_test::Stampante;

class PrintCfgKit : public print_screens_test::TPrintScreenTest {
protected:
    PrintCfgKit() : TPrintScreenTest({Stampante(u"PDF"_s, true), Stampante(u"Ufficio"_s)}) {}
    void SetUp() override {
        TPrintScreenTest::SetUp();
        FPrinter = TPrinter::Create();
        FHost.resize(800, 600);
        FHost.show();
    }
    void Apri() {
        PrintCfg_Kit::ApriSceltaStampante(&FHost, FView, FNome, [this] { return FPrinter.get(); }, [this](bool a_ok) {
            FChiusure << a_ok;
            FVisibileAllaChiusura = FView->isVisible();
            FRigheAllaChiusura = FView->sg->rowCount();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return FView && FView->isVisible(); }, calvexa_test::kHangMs));
    }
    std::unique_ptr<TPrinter> FPrinter;
    QWidget FHost;
    TFrame_Printer_SelectPrinter* FView = nullptr;
    QString FNome;
    QList<bool> FChiusure;
    bool FVisibileAllaChiusura = true;
    int FRigheAllaChiusura = -1;
};

TEST_F(PrintCfgKit, ConfirmedRowBecomesTheChosenAndActivePrinter) {
    ASSERT_TRUE(FPrinter);
    FPrinter->Refresh();
    Apri();
    EXPECT_EQ(FView->parentWidget(), &FHost);
    EXPECT_EQ(FView->geometry(), QRect(160, 40, 480, 520));
    ASSERT_EQ(FView->sg->rowCount(), 2);
    FView->sg->selectRow(1);
    FView->sbtnToolbarTop_SaveClick();
    EXPECT_EQ(FNome, u"Ufficio"_s);
    ASSERT_NE(FPrinter->ActivePrinter(), nullptr);
    EXPECT_EQ(FPrinter->ActivePrinter()->Device, u"Ufficio"_s);
    EXPECT_EQ(FChiusure, QList<bool>{true});
    EXPECT_FALSE(FVisibileAllaChiusura);
    EXPECT_EQ(FRigheAllaChiusura, 0);
    EXPECT_EQ(PrintCfg_Kit::NomeStampante(FNome), u"Ufficio"_s);
    EXPECT_EQ(PrintCfg_Kit::NomeStampante(QString()), u"Usa la stampante Default"_s);

    // Opened again: the same list, at once, on the chosen row; a cancel keeps the choice.
    TFrame_Printer_SelectPrinter* prima = FView;
    Apri();
    EXPECT_EQ(FView, prima);
    ASSERT_EQ(FView->sg->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(FView->sg->selectionModel()->selectedRows().first().row(), 1);
    FView->sbtnToolbarTop_CancelClick();
    EXPECT_EQ(FNome, u"Ufficio"_s);
    EXPECT_EQ(FChiusure, (QList<bool>{true, false}));
    EXPECT_FALSE(FView->isVisible());
}

TEST_F(PrintCfgKit, SmallScreenKeepsTheListInside) {
    FHost.resize(400, 300);
    Apri();
    EXPECT_EQ(FView->geometry(), QRect(20, 20, 360, 260));
}

}  // namespace PrintCfgKit_Test_detail
