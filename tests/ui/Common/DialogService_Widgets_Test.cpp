// The operator's questions and messages on screen: each box belongs to the window in use (not to
// the main window behind it, nor to no window at all), and once it is answered that window is in
// front and active again. The box's button is pressed as the operator presses it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "../Kit/KitUiTestSupport.h"
#include "TestSupport.h"
#include "UI/Common/DialogService_Widgets_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

using namespace Qt::StringLiterals;

namespace DialogService_Widgets_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Presses a_pulsante on the message box once it is on show and active, writing down its text and
// its parent.
class TRispondi {
public:
    explicit TRispondi(QMessageBox::StandardButton a_pulsante) : FPulsante(a_pulsante) {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (Premuto || !box || !box->isVisible()) return;
            QAbstractButton* b = box->button(FPulsante);
            // Pressed once it is in front and active, as the operator sees it.
            if (!b || !b->isVisible() || QApplication::activeWindow() != box) return;
            Testo = box->text();
            Genitore = box->parentWidget();
            Premuto = true;
            QTest::mouseClick(b, Qt::LeftButton);
        });
        FTimer.start();
    }
    bool Premuto = false;
    QString Testo;
    QPointer<QWidget> Genitore;

private:
    QMessageBox::StandardButton FPulsante;
    QTimer FTimer;
};

class DialogServiceWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        FProprietario = std::make_unique<QObject>();
        TKitTastiera::Installa(FProprietario.get());
        // The main window, and over it the window the operator works in.
        FPrincipale = std::make_unique<QMainWindow>();
        FPrincipale->setCentralWidget(new QWidget(FPrincipale.get()));
        FPrincipale->resize(800, 600);
        Mostra(FPrincipale.get());
        FInUso = std::make_unique<QWidget>(nullptr, Qt::Window);
        FInUso->resize(600, 400);
        FInUso->move(50, 50);
        Mostra(FInUso.get());
    }
    void TearDown() override {
        FInUso.reset();
        FPrincipale.reset();
        FProprietario.reset();
    }
    static void Mostra(QWidget* a_w) {
        a_w->show();
        a_w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(a_w));
    }

    std::unique_ptr<QObject> FProprietario;
    std::unique_ptr<QMainWindow> FPrincipale;
    std::unique_ptr<QWidget> FInUso;
};

struct TCaso {
    const char* Nome;
    bool Domanda;  // a yes/no question, else a message
    QMessageBox::StandardButton Pulsante;
};

class DialogServiceWidgetsRisposte : public DialogServiceWidgets, public testing::WithParamInterface<TCaso> {};

std::string NomeCaso(const testing::TestParamInfo<TCaso>& a_i) { return a_i.param.Nome; }

TEST_P(DialogServiceWidgetsRisposte, TheBoxBelongsToTheWindowInUseWhichIsActiveAgainOnceItIsAnswered) {
    const TCaso& c = GetParam();
    // Its service knows only the main window, as the program installs it.
    TDialogService_Widgets servizio(FPrincipale.get());
    TRispondi risposta(c.Pulsante);
    bool si = false;
    if (c.Domanda)
        si = servizio.ChiediSiNo(u"Termina il tour istruzioni ?"_s);
    else
        servizio.MostraMessaggio(u"Tocca il posto per modificare le date di permanenza."_s);
    ASSERT_TRUE(risposta.Premuto);
    EXPECT_EQ(risposta.Testo, c.Domanda ? u"Termina il tour istruzioni ?"_s : u"Tocca il posto per modificare le date di permanenza."_s);
    EXPECT_EQ(risposta.Genitore, FInUso.get()) << "the box does not belong to the window it came from";
    EXPECT_EQ(si, c.Pulsante == QMessageBox::Yes);
    EXPECT_TRUE(AttendiFinche([&] { return QApplication::activeWindow() == FInUso.get(); }))
        << "after the box the active window is "
        << (QApplication::activeWindow() == FPrincipale.get() ? "the main window" : "another one");
    EXPECT_TRUE(FInUso->isVisible());
}

const TCaso kCasi[] = {
    {"Si", true, QMessageBox::Yes},
    {"No", true, QMessageBox::No},
    {"Ok", false, QMessageBox::Ok},
};

INSTANTIATE_TEST_SUITE_P(Casi, DialogServiceWidgetsRisposte, testing::ValuesIn(kCasi), NomeCaso);

// A question raised over a box already on show (a message answered with another question)
// belongs to that box, and the window under both is active once both are answered.
TEST_F(DialogServiceWidgets, AQuestionOverAModalBoxBelongsToThatBox) {
    TDialogService_Widgets servizio(FPrincipale.get());
    QDialog sopra(FInUso.get());
    sopra.resize(300, 200);
    TRispondi risposta(QMessageBox::No);
    bool chiesto = false;
    QTimer::singleShot(0, &sopra, [&] {
        EXPECT_FALSE(servizio.ChiediSiNo(u"Si desidera chiudere senza salvare la prenotazione ?"_s));
        chiesto = true;
        sopra.reject();
    });
    sopra.exec();
    ASSERT_TRUE(chiesto);
    EXPECT_EQ(risposta.Genitore, &sopra);
    EXPECT_TRUE(AttendiFinche([&] { return QApplication::activeWindow() == FInUso.get(); }));
}

}  // namespace

}  // namespace DialogService_Widgets_Test_detail
