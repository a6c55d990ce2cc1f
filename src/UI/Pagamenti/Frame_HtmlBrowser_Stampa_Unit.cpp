/*
 * Shows a booking's summary as HTML and prints it in the background. Prepara has to come before
 * Stampa: it keeps the generated text in FHtml, which is what gets printed, while the browser
 * shows the copy read back from the file. The print task works on its own copy of the text and its
 * outcome returns through the event queue, where the button is enabled again.
 */
#include "UI/Pagamenti/Frame_HtmlBrowser_Stampa_Unit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QThreadPool>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Printing/HtmlBuilder_Prenotazione_Unit.h"
#include "Printing/Prenotazione_HtmlRiepilogo_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

TFrame_HtmlBrowser_Stampa::TFrame_HtmlBrowser_Stampa(QWidget* a_owner) : QWidget(a_owner) {
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_HtmlBrowser_Stampa{background:#3C3C3C;}"_s);
    auto* l = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    auto* chiudi = new QPushButton(u"Chiudi"_s, this);
    FStampa = new QPushButton(u"Stampa"_s, this);
    bar->addWidget(chiudi);
    bar->addStretch();
    bar->addWidget(FStampa);
    l->addLayout(bar);
    auto* corpo = new QHBoxLayout();
    FBrowser = new QTextBrowser(this);
    FBrowser->setOpenLinks(false);
    corpo->addWidget(FBrowser, 1);
    FRettangoloPass = new QLabel(this);
    FRettangoloPass->setObjectName(u"rectQRCode"_s);
    FRettangoloPass->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FRettangoloPass->setStyleSheet(u"QLabel{background:white;}"_s);
    FRettangoloPass->hide();
    corpo->addWidget(FRettangoloPass, 0, Qt::AlignTop);
    l->addLayout(corpo, 1);
    connect(FStampa, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(chiudi, &QPushButton::clicked, this, [this] {
        // FOnClose is tested when the 40 ms have passed, not at the click, so a
        // PrimaDiChiamareFree in between leaves nothing to call.
        TTimerOneShot::Start(40, this, [this] {
            if (FOnClose) FOnClose();
        });
    });
}

TFrame_HtmlBrowser_Stampa::~TFrame_HtmlBrowser_Stampa() { PrimaDiChiamareFree(); }


void TFrame_HtmlBrowser_Stampa::Prepara(const TPrenotazione* a_booking) {
    FHtml = TPrenotazione_HtmlRiepilogo::Html(a_booking);
    // The page is written to "Table.html" and shown as read back from it, replacing the last one.
    QString errore;
    FFilePathAndName_PO = THtmlBuilder_Prenotazione::SalvaTableHtml(FHtml, errore);
    // The generated text is the fallback, shown when the file cannot be written or opened.
    QString mostrato = FHtml;
    if (FFilePathAndName_PO.isEmpty()) {
        qWarning().noquote() << u"Riepilogo prenotazione: \"Table.html\" non scritto: "_s + errore;
    } else {
        QFile f(FFilePathAndName_PO);
        if (f.open(QIODevice::ReadOnly)) {
            // The byte-order mark is dropped by the decoder.
            mostrato = QString::fromUtf8(f.readAll());
            if (mostrato.startsWith(QChar(0xFEFF))) mostrato.remove(0, 1);
        }
    }
    FBrowser->setHtml(mostrato);
}

void TFrame_HtmlBrowser_Stampa::Stampa() {
    if (FStampaInCorso) return;
    FStampaInCorso = true;
    FStampa->setEnabled(false);
    // The page may be destroyed while the task runs: this pointer then becomes null, and the task
    // needs only the copied text.
    QPointer<TFrame_HtmlBrowser_Stampa> self(this);
    const QString html = FHtml;
    QThreadPool::globalInstance()->start([self, html] {
        QString errore;
        bool ok = false;
        // A standard exception becomes a failed print with its own text, instead of escaping from
        // the pool thread.
        try {
            ok = TPrenotazione_HtmlRiepilogo::StampaSullaStampante(html, errore);
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
        }
        // Widgets belong to the main thread, so the outcome is queued on the application object,
        // which outlives the page. With the page gone the outcome is dropped, error message
        // included.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ok, errore] {
                if (!self) return;
                self->FStampaInCorso = false;
                self->FStampa->setEnabled(true);
                // A dialog closed by the operator is no failure to tell.
                if (!ok && !TPrinterLayer::IsCancelled(errore))
                    TDialogService::Get()->MostraMessaggio(u"Stampa non riuscita.\n"_s + errore);
            },
            Qt::QueuedConnection);
    });
}

void TFrame_HtmlBrowser_Stampa::PrimaDiChiamareFree() { FOnClose = nullptr; }
