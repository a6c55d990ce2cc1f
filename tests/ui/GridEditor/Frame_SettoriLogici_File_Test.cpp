/*
 * Drives the window that splits a beach's rows into ranges, using its buttons, its click handlers
 * and hand-made mouse drags. The fixture loads a topology of two beaches and installs a scripted
 * dialog service before the frame is built, so a test sets Risposta before an action that asks and
 * reads Domande or Messaggi after it. FOnChiudi appends the result of a close to chiusure: false
 * for Cancel, true for Save. Edits stay in the frame until Save, so the tests compare Titoli with
 * the file at Path().
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/RootTestSupport.h"
#include "DialogoScriptato.h"
#include "UI/GridEditor/Frame_SettoriLogici_File_Unit.h"
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/GridEditor/TSettoriLogici_File_Controller_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_SettoriLogici_File_Test_detail {

using namespace root_test;

// Does nothing unless the environment variable is set. The result of save() is ignored, so a
// picture that cannot be written fails no test.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

class SettoriLogiciScreen : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        auto t = std::make_unique<TTopologia>();
        ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(u"{A}"_s, u"Levante"_s, 0)));
        auto b = Spiaggia(u"{B}"_s, u"Ponente"_s, 1);
        // Only {B} gets version 2. The first test expects the controller to pick {B} although {A}
        // comes first in the list.
        b->VersioneEditor = 2;
        ASSERT_TRUE(t->Spiagge()->Add(std::move(b)));
        ImpostaTopologiaDelProgetto(std::move(t));
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        // Read before Install replaces it, since TearDown puts this one back.
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
        frame = std::make_unique<TFrame_SettoriLogici_File>();
        frame->resize(610, 482);
        frame->FOnChiudi = [this](bool a_r) { chiusure << a_r; };
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->Aggiorna();
    }
    void TearDown() override {
        frame->PrimaDiChiamareFree();
        frame.reset();
        TDialogService::Install(previousDialog);
    }
    static QString Path() { return TListinoCompleto_Repository::GetLocalFilePathAndName(); }
    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
    std::unique_ptr<TFrame_SettoriLogici_File> frame;
    QList<bool> chiusure;
};

TEST_F(SettoriLogiciScreen, ShowsTheGridBeachRowsAndSteppersMoveTheBoundaries) {
    EXPECT_EQ(frame->Controller()->SpiaggiaId(), u"{B}"_s);
    // The ranges leave no gap: each starts one past the end of the row before, and the last is
    // open upwards.
    EXPECT_EQ(frame->Titoli(), (QStringList{u"File 1 - 2"_s, u"File 3 - 5"_s, u"File 6 - 10"_s, u"Fila 11 +"_s}));
    EXPECT_TRUE(frame->PulsanteAggiungi()->isVisible());
    // The last row never shows its steppers.
    EXPECT_TRUE(frame->Meno(0)->isVisible());
    EXPECT_FALSE(frame->Meno(3)->isVisible());
    EXPECT_FALSE(frame->Piu(3)->isVisible());
    Grab(frame.get(), u"settori_file"_s);
    // Moves one shared boundary: row 0 ends at 3 instead of 2, row 1 starts at 4 instead of 3 and
    // still ends at 5. Had the second click counted, the first title would end at 4.
    frame->Piu(0)->click();
    frame->Piu(0)->click();  // ignored while the first is handled
    QTest::qWait(300);
    EXPECT_EQ(frame->Titoli(), (QStringList{u"File 1 - 3"_s, u"File 4 - 5"_s, u"File 6 - 10"_s, u"Fila 11 +"_s}));
    // Adding closes the open row, 11 + becoming 11 - 12, and opens a new one at 13. Row 3 is then
    // no longer the last, so its steppers appear.
    frame->sbtnAggiungiClick();
    QTest::qWait(200);
    EXPECT_EQ(frame->Titoli().mid(3), (QStringList{u"File 11 - 12"_s, u"Fila 13 +"_s}));
    EXPECT_TRUE(frame->Meno(3)->isVisible());
}

TEST_F(SettoriLogiciScreen, DeletingAsksAndSaveWritesTheFileWhileCancelWritesNothing) {
    const int32_t seconda = frame->Controller()->File()->Row(1)->FViewModelId;
    dialog->Risposta = false;
    frame->ConfermaElimina(seconda);
    EXPECT_EQ(dialog->Domande, QStringList{u"Si desidera eliminare la riga File 3 - 5 ?"_s});
    EXPECT_EQ(frame->Titoli().size(), 4);
    dialog->Risposta = true;
    frame->ConfermaElimina(seconda);
    // The row before takes over the deleted range: 1 - 2 and 3 - 5 become 1 - 5.
    EXPECT_EQ(frame->Titoli(), (QStringList{u"File 1 - 5"_s, u"File 6 - 10"_s, u"Fila 11 +"_s}));

    frame->sbtnToolbarCancelClick();
    QTest::qWait(300);
    EXPECT_EQ(chiusure, QList<bool>{false});
    EXPECT_FALSE(QFileInfo::exists(Path()));

    // With no file written, Aggiorna brings back the four starting rows, the deleted one included.
    frame->Aggiorna();
    EXPECT_EQ(frame->Titoli().size(), 4) << "Cancel kept nothing";
    frame->Piu(0)->click();
    QTest::qWait(300);
    frame->sbtnToolbarSaveClick();
    QTest::qWait(300);
    EXPECT_EQ(chiusure, (QList<bool>{false, true}));
    ASSERT_TRUE(QFileInfo::exists(Path()));
    frame->Aggiorna();
    EXPECT_EQ(frame->Titoli().first(), u"File 1 - 3"_s);
}

TEST_F(SettoriLogiciScreen, ASaveThatCannotWriteTheFileSaysSoAndStaysOpen) {
    // A directory at the file's own path makes the write fail on every platform.
    ASSERT_TRUE(QDir().mkpath(Path()));  // a folder where the file should go
    frame->sbtnToolbarSaveClick();
    QTest::qWait(300);
    EXPECT_TRUE(chiusure.isEmpty());
    ASSERT_EQ(dialog->Messaggi.size(), 1);
    EXPECT_TRUE(dialog->Messaggi.first().contains(Path())) << dialog->Messaggi.first().toStdString();
    ASSERT_TRUE(QDir(Path()).removeRecursively());
}

TEST_F(SettoriLogiciScreen, ASwipeToTheLeftShowsTheRowsDeleteButtonAndOpensNothing) {
    int aperte = 0;
    // Stands in for the opening of a row, so the test only counts how often it is asked for.
    frame->FOnApriRiga = [&](const QString&, TFila_ViewModel*) { ++aperte; };
    QWidget* vp = frame->ListaFile()->viewport();
    const QRect r = frame->ListaFile()->visualItemRect(frame->ListaFile()->item(1));
    for (int i = 0; i < frame->ListaFile()->count(); ++i) EXPECT_TRUE(frame->Elimina(i)->isHidden()) << i;
    // One press, one move and one release. The move is built by hand to carry the left button as
    // held while naming no button as its cause, as a real drag does.
    auto trascina = [&](int a_dx) {
        const QPoint da(r.center().x() - 100, r.center().y());
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, da);
        QMouseEvent m(QEvent::MouseMove, QPointF(da + QPoint(a_dx, 3)), vp->mapToGlobal(QPointF(da + QPoint(a_dx, 3))),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &m);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, da + QPoint(a_dx, 3));
    };
    trascina(-80);
    EXPECT_FALSE(frame->Elimina(1)->isHidden());
    EXPECT_TRUE(frame->Elimina(0)->isHidden());
    Grab(frame.get(), u"settori_file_swipe"_s);
    dialog->Risposta = true;
    frame->Elimina(1)->click();
    QTest::qWait(450);
    EXPECT_EQ(dialog->Domande, QStringList{u"Si desidera eliminare la riga File 3 - 5 ?"_s});
    EXPECT_EQ(frame->Titoli(), (QStringList{u"File 1 - 5"_s, u"File 6 - 10"_s, u"Fila 11 +"_s}));
    // Position 1 now holds File 6 - 10, so the rectangle measured before the deletion still hits a
    // row.
    trascina(-80);
    trascina(80);  // back to the right: hidden again
    for (int i = 0; i < frame->ListaFile()->count(); ++i) EXPECT_TRUE(frame->Elimina(i)->isHidden()) << i;
    EXPECT_EQ(aperte, 0) << "a swipe is no tap";
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, QPoint(r.center().x() - 100, r.center().y()));
    EXPECT_EQ(aperte, 1) << "a tap opens the row";
    frame->SpeedButton1Click();
    EXPECT_EQ(dialog->Messaggi.last(), u"Per eliminare trascinare il rigo verso sinistra."_s);
}

}  // namespace Frame_SettoriLogici_File_Test_detail
