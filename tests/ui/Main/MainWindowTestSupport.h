#pragma once
// The main window started as a user starts it, in a private documents folder with the carried
// bundle, the program's services and a scripted dialog service; nobody is logged in before or
// after a test.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Avvio_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"

namespace main_test {

// The text of every start-up log of a folder.
inline QString LeggiStartupLog(const QString& a_logDir) {
    QString out;
    QDirIterator it(a_logDir, {QStringLiteral("startup_log*")}, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) out += QString::fromUtf8(f.readAll());
    }
    return out;
}

class TMainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("CALVEXA_NO_MAXIMIZE", "1");
        FDocs = std::make_unique<TTempDocumentsFolder>();
        ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
        TServicesRegistrationHelper::InizializzaUnit();
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        (void)TPassword_Controller::Instance()->DeassociaUtente();
    }
    void TearDown() override {
        // A closed main window marks the program as terminating; the next tests run on.
        SetApplicationTerminating(false);
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TDialogService::Install(nullptr);
        FDocs.reset();
        qunsetenv("CALVEXA_NO_MAXIMIZE");
    }

    // A new window, shown, once its access step has run.
    std::unique_ptr<TForm1> Avvia() {
        auto f = std::make_unique<TForm1>();
        f->show();
        EXPECT_TRUE(kit_test::AttendiFinche(
            [&] { return f->Avvio() && f->Avvio()->AccessoEmesso() && f->Avvio()->DatabaseAvviato(); }));
        return f;
    }
    // Closes it answering Yes to the question; the scripted answer is as before afterwards.
    void Chiudi(std::unique_ptr<TForm1>& a_f) {
        const bool prima = FDialogo->Risposta;
        FDialogo->Risposta = true;
        EXPECT_TRUE(a_f->close());
        a_f.reset();
        FDialogo->Risposta = prima;
    }

    std::unique_ptr<TTempDocumentsFolder> FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};

}  // namespace main_test
