// The two screens of an import from another computer's files: what each shows at each step,
// "Chiudi" handing the close to the owner once, and the commands without an action yet shown
// disabled, so that nothing can be started from them.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/Importa_DaV2019_AV2020/Frame_ImportFromClientZIPAndCxp_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_ImportFromOSX_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ImportFromOtherComputer_Test_detail {

using kit_test::AttendiFinche;

// Gathers the labels' texts, then the buttons', so the order is not the one on screen. isVisibleTo
// asks whether a widget would show with the page, which leaves out those hidden on their own.
QStringList TextsOf(QWidget* a_page) {
    QStringList texts;
    for (QLabel* l : a_page->findChildren<QLabel*>())
        if (l->isVisibleTo(a_page)) texts << l->text();
    for (QPushButton* b : a_page->findChildren<QPushButton*>())
        if (b->isVisibleTo(a_page)) texts << b->text();
    return texts;
}

// What sets one screen apart from the other. Make builds a new view at each call, so the table
// holds no widget and can exist before the application does.
struct TScreen {
    const char* Name;
    std::function<std::unique_ptr<TFrame_ImportFromFiles_Base>()> Make;
    QString Title;
    QStringList FirstStepTexts;
    int FileFields;
};

// Repeated texts count: the second screen has two file fields and therefore "Seleziona.." twice,
// while the first has one of each and no "Avanti".
const TScreen kScreens[] = {
    {"Mac OS", [] { return std::make_unique<TFrame_ImportFromOSX>(); }, u"Importa da Mac OS"_s,
     {u"Database Calvexa nel formato Mac OS:"_s, u"Trascinare qui il file da importare"_s, u"Seleziona.."_s}, 1},
    {"another client", [] { return std::make_unique<TFrame_ImportFromClientZIPAndCxp>(); },
     u"Importa da Mobile o altro Client"_s,
     {u"Database (file zip):"_s, u"Progetto (file cxp):"_s, u"Seleziona.."_s, u"Seleziona.."_s, u"Avanti"_s}, 2},
};

TEST(ImportFromOtherComputer, EachScreenShowsItsThreeStepsWithTheirTexts) {
    // Declared outside the loop, so the temporary documents folder outlives both views.
    TTempDocumentsFolder docs;
    for (const TScreen& s : kScreens) {
        SCOPED_TRACE(s.Name);
        std::unique_ptr<TFrame_ImportFromFiles_Base> view = s.Make();
        view->resize(800, 600);
        view->show();
        // A child counts as visible only once its window is shown, so the checks below need this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        EXPECT_EQ(view->Title()->text(), s.Title);
        kit_test::SalvaPng(view.get(), view->objectName());
        EXPECT_TRUE(view->ChiudiButton()->isVisible());
        EXPECT_EQ(view->ChiudiButton()->text(), u"Chiudi"_s);
        EXPECT_EQ(view->CurrentStep(), TFrame_ImportFromFiles_Base::TabItem_SelectFileOrFolder);
        EXPECT_FALSE(view->WaitCover()->isVisible());

        QWidget* first = view->StepPage(TFrame_ImportFromFiles_Base::TabItem_SelectFileOrFolder);
        EXPECT_TRUE(first->isVisible());
        QStringList shown = TextsOf(first), expected = s.FirstStepTexts;
        // Both lists are sorted because only the texts matter, not their order; a missing or extra
        // one still shows.
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(first->findChildren<QLineEdit*>().size(), s.FileFields);

        // The later steps stay hidden, yet their widgets already exist, so their texts can be read
        // without moving to them.
        QWidget* second = view->StepPage(TFrame_ImportFromFiles_Base::TabItem_SourceFiles);
        EXPECT_FALSE(second->isVisible());
        EXPECT_EQ(view->SourceFilesTitle()->text(), u"Verranno importati i seguenti file:"_s);
        QStringList columns;
        for (int c = 0; c < view->SourceFilesGrid()->columnCount(); ++c)
            columns << view->SourceFilesGrid()->horizontalHeaderItem(c)->text();
        EXPECT_EQ(columns, (QStringList{u"File da importare"_s, u"Trovato ?"_s, u"Descrizione"_s, u"Percorso"_s}));
        EXPECT_EQ(view->IndietroButton()->text(), u"Indietro"_s);
        EXPECT_EQ(view->ImportaButton()->text(), u"Importa"_s);
        EXPECT_EQ(view->ChiudiCalvexaButton()->text(), u"Chiudi Calvexa"_s);
        EXPECT_TRUE(view->ResultsMemo()->isReadOnly());
        // Called before the unique_ptr destroys the view at the end of the turn.
        view->PrimaDiChiamareFree();
    }
}

TEST(ImportFromOtherComputer, ChiudiHandsTheCloseToTheOwnerOnceAndNothingElseActs) {
    TTempDocumentsFolder docs;
    for (const TScreen& s : kScreens) {
        SCOPED_TRACE(s.Name);
        std::unique_ptr<TFrame_ImportFromFiles_Base> view = s.Make();
        int closes = 0;
        view->SetOnClose([&] { ++closes; });
        view->resize(800, 600);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));

        // The step commands have no action: they cannot be pressed, and nothing moves.
        for (QPushButton* b : view->findChildren<QPushButton*>()) {
            // "Chiudi" is not among these, being no QPushButton: it must be enabled for the
            // presses below. The click is sent all the same, to show that a disabled button does
            // not move the step.
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
        }
        EXPECT_EQ(view->CurrentStep(), TFrame_ImportFromFiles_Base::TabItem_SelectFileOrFolder);

        QTest::mouseClick(view->ChiudiButton(), Qt::LeftButton);
        // Sent before the event loop has run the first close, so the two presses must end in one
        // call to the owner.
        QTest::mouseClick(view->ChiudiButton(), Qt::LeftButton);
        ASSERT_TRUE(AttendiFinche([&] { return closes > 0; }));
        // A second close would come as late as the first: a later press of another screen's
        // button settles first.
        std::unique_ptr<TFrame_ImportFromFiles_Base> other = s.Make();
        bool otherClosed = false;
        other->SetOnClose([&] { otherClosed = true; });
        QTest::mouseClick(other->ChiudiButton(), Qt::LeftButton);
        // The other screen's close was asked for last. Once it has arrived, a second close of the
        // first view would have arrived too, so the count of 1 is final.
        ASSERT_TRUE(AttendiFinche([&] { return otherClosed; }));
        EXPECT_EQ(closes, 1);
        other->PrimaDiChiamareFree();
        view->PrimaDiChiamareFree();
    }
}

}  // namespace Frame_ImportFromOtherComputer_Test_detail
