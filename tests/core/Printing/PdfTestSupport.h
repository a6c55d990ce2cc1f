#pragma once
// Receipts printed to PDF files of a private folder, one file per print, and read back as text
// with pdftotext (Debian poppler-utils).

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <mutex>

#include "Printing/StampaRicevuta_Unit.h"
#include "TestSupport.h"

namespace pdf_test {

class TPdfPrinter {
public:
    // a_fail: the provider answers no printer with this reason.
    explicit TPdfPrinter(const QString& a_fail = QString()) {
        auto state = FState;
        state->Dir = FDir.path();
        state->Fail = a_fail;
        TStampa_Dispositivo::Install([state](const QString&, QString& a_errore) -> std::unique_ptr<QPagedPaintDevice> {
            if (!state->Fail.isEmpty()) {
                a_errore = state->Fail;
                return nullptr;
            }
            std::lock_guard lock(state->Lock);
            const QString path = state->Dir + QStringLiteral("/print%1.pdf").arg(state->Files.size() + 1);
            state->Files.append(path);
            auto w = std::make_unique<QPdfWriter>(path);
            w->setResolution(150);
            return w;
        });
    }
    ~TPdfPrinter() { TStampa_Dispositivo::Install({}); }

    QStringList Files() const {
        std::lock_guard lock(FState->Lock);
        return FState->Files;
    }
    static bool HaveTool() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }
    static QString Text(const QString& a_pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), a_pdf, QStringLiteral("-")});
        if (!p.waitForFinished(calvexa_test::kHangMs)) return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    struct TState {
        std::mutex Lock;
        QString Dir;
        QString Fail;
        QStringList Files;
    };
    QTemporaryDir FDir;
    std::shared_ptr<TState> FState = std::make_shared<TState>();
};

}  // namespace pdf_test
