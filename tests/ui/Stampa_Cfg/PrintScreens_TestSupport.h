#pragma once
// What the print settings screens' tests share: a grab of a screen into CALVEXA_SCREENSHOT_DIR
// (when set), an entry of the scripted printer list, and a fixture with a private documents
// folder, Italian texts, the printer list printing to PDF files in a private folder and a dialog
// service that keeps what it is shown.

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "DialogoScriptato.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "TestSupport.h"

namespace print_screens_test {

inline void Grab(QWidget* a_w, const QString& a_name) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromUtf8(dir));
    a_w->grab().save(QString::fromUtf8(dir) + QStringLiteral("/") + a_name + QStringLiteral(".png"));
}

inline TPrinterLayer_Printer Stampante(const QString& a_nome, bool a_default = false) {
    TPrinterLayer_Printer p;
    p.Name = a_nome;
    p.IsDefault = a_default;
    p.Resolutions = {{300, 300}};
    return p;
}

class TPrintScreenTest : public ::testing::Test {
protected:
    explicit TPrintScreenTest(QList<TPrinterLayer_Printer> a_printers) : FStampanti(std::move(a_printers)) {}
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FLayer = std::make_shared<TPrinterLayer_Pdf>(FPdf.path(), FStampanti);
        TPrinterLayer::Install(FLayer);
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        TPrinterLayer::Install(nullptr);
    }

    QList<TPrinterLayer_Printer> FStampanti;
    TTempDocumentsFolder FDocs;
    QTemporaryDir FPdf;
    std::shared_ptr<TPrinterLayer_Pdf> FLayer;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
};

}  // namespace print_screens_test
