// Calvexa: the beach establishment's desk application.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <memory>

#include "UI/Kit/CSVSaveDialog_Widgets_Unit.h"
#include "UI/Common/DialogService_Widgets_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/SegnaliDiChiusura_Unit.h"
#include "Foundation/SogliaDeiBlocchiMappati_Unit.h"
#include "UI/Main/Main_Comandi_Registrazione_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "App/Main_Avvio_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "App/TServerLinkServices_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "UI/ServerLink/Frame_Client_SelectDbLocation_Unit.h"
#include "UI/POS/TSystemPrinterService_Qt_Unit.h"
#include "UI/Stampa_Ricevuta/TPrinterLayer_Qt_Unit.h"

namespace {

// The start-up steps that need no window: folders, bundle, services, settings.
// Answers false (with the reason written) when the program cannot go on. The season folder is
// taken for this program before anything is written in it, and kept in a_blocco for the run.
bool AvviaFondamenta(QTextStream& a_err, std::unique_ptr<TBloccoCartellaStagione>& a_blocco) {
    QString localeErr;
    if (!TMain_AvvioUtilita::ImpostaLocaleItaliana(&localeErr)) a_err << "[STARTUP] " << localeErr << Qt::endl;
    try {
        TCalvexaPathHelper::InizializzaUnit();
    } catch (const Exception& e) {
        a_err << "[STARTUP] ERR! " << e.Message() << Qt::endl;
        return false;
    }
    TBloccoCartellaStagione_Esito esito = TBloccoCartellaStagione_Esito::NonScrivibile;
    QString bloccoErr;
    a_blocco = TBloccoCartellaStagione::PrendiCartellaStagione(esito, bloccoErr);
    if (!a_blocco) {
        a_err << "[STARTUP] ERR! " << bloccoErr << Qt::endl;
        QMessageBox::critical(nullptr, QStringLiteral("Calvexa"), bloccoErr);
        return false;
    }
    // Before anything else writes in the season: a switch of the project's files left half done
    // is finished or undone first (told once the dialogs are in place).
    TMain_Avvio::RecuperaPrimaDiScrivere();
    QString bundleErr;
    if (!TCalvexaPathHelper::EstraiBundleDalleRisorse(&bundleErr))
        a_err << "[STARTUP] Bundle: " << bundleErr << Qt::endl;
    try {
        TServicesRegistrationHelper::InizializzaUnit();
    } catch (const Exception& e) {
        a_err << "[STARTUP] ERR! " << e.Message() << Qt::endl;
        return false;
    }
    // The data folders are made by the main window's start, once it has looked at what is
    // missing (a missing project folder is not a first start when the project has data).
    (void)TCfgRepository::CaricaIndirizziProduttore();
    TServerLinkServices::Install();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Before any reading: the season's large blocks are then given back when a reading is let go.
    FissaLaSogliaDeiBlocchiMappati();
    // Qt's dialogs give dates in the system's locale, read as the application object starts.
    const TMain_AvvioUtilita::TAmbienteLocale ambiente = TMain_AvvioUtilita::ImpostaDateDiSistemaItaliane();
    QApplication app(argc, argv);
    TMain_AvvioUtilita::RipristinaAmbienteLocale(ambiente);
    QApplication::setApplicationName(QStringLiteral("Calvexa"));
    QApplication::setApplicationVersion(QStringLiteral(CALVEXA_VERSION_STRING));
    QTextStream err(stderr);
    // A shutdown of the desktop, a Ctrl-C or a closed terminal close the window as its close
    // does; before there is one they end the start. Made before the season's lock, so that it
    // goes after it.
    QPointer<TForm1> finestra;
    TSegnaliDiChiusura segnali([&finestra](int) {
        if (finestra)
            finestra->ChiudiSuRichiestaDelSistema();
        else
            QCoreApplication::exit(1);
    });
    // Held until the windows and services of the run are gone.
    std::unique_ptr<TBloccoCartellaStagione> blocco;
    if (!AvviaFondamenta(err, blocco)) return 1;
    auto dialog = std::make_shared<TDialogService_Widgets>();
    TDialogService::Install(dialog);
    // Every page printout chooses among the system's printers and a PDF file, with its print
    // dialog; nothing else stands for a printer.
    TPrinterLayer_Qt::Installa();
    // Receipt printers can be chosen among the printers installed in the system.
    TSystemPrinterService_Qt::Install();
    int rc = 0;
    {
        TForm1 form;
        finestra = &form;
        // Every export asks for its file through this one dialog, over the window that asks
        // (the main window when none of the program is active).
        TCSVSaveDialogHelper::Install(std::make_shared<TCSVSaveDialog_Widgets>(&form));
        Main_RegistraVisteEComandi(&form);
        // The connection controller asks where data live over the main window.
        SelectDbLocation_InstallInConnectionController([&form]() -> QWidget* { return &form; });
        form.show();
        // A look at the screen for the developer: the window grabs itself to the PNG named here.
        const QString png = qEnvironmentVariable("CALVEXA_SCREENSHOT");
        if (!png.isEmpty()) {
            QTimer::singleShot(qEnvironmentVariableIntValue("CALVEXA_SCREENSHOT_MS") > 0
                                   ? qEnvironmentVariableIntValue("CALVEXA_SCREENSHOT_MS")
                                   : 2500,
                               &form, [&form, png]() { form.grab().save(png); });
        }
        rc = app.exec();
        GetClientConnectionController().SetOpenSelectDbLocationView(nullptr);
        GetClientConnectionController().SetCloseSelectDbLocationView(nullptr);
    }
    // The beach window's queue thread ends before the application object does.
    TCmdQueueController::Terminate();
    TCSVSaveDialogHelper::Install(nullptr);
    TPrinterLayer_Qt::Disinstalla();
    TDialogService::Install(nullptr);
    return rc;
}
