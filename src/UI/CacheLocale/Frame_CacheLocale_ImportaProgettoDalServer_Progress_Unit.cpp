/*
 * Imports one project from the server on a thread-pool thread while a view shows its progress. A
 * start call stores the project id and the log targets, then resets the widgets and hands the
 * worker its own copies. The worker's reports come back to the main thread one at a time, and each
 * sets the colours, texts and bar. A failed run shows two buttons, one to run again with the
 * stored values and one to leave. Success and leaving both end in the same delayed callback to the
 * opener, with true or false.
 */
#include "UI/CacheLocale/Frame_CacheLocale_ImportaProgettoDalServer_Progress_Unit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <future>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CacheLocale_ImportaProgettoDalServer_Progress_Unit_detail {
using P = TImportaProgetto_PassoEnum;
// Colours are 0xAARRGGBB, here all opaque. They carry the state of the run: goldenrod title while
// starting, blue while running, gold border with red texts after an error, light green border with
// a green title when done.
constexpr uint32_t kGoldenrod = 0xFFDAA520;
constexpr uint32_t kDodgerBlue = 0xFF1E90FF;
constexpr uint32_t kGold = 0xFFFFD700;
constexpr uint32_t kRosso = 0xFFFF0000;
constexpr uint32_t kVerdeChiaro = 0xFF90EE90;
constexpr uint32_t kVerde = 0xFF008000;
const QString kPrefisso = u"[View ProjectLocalCache Import] "_s;

// The parent passed in owns the button through Qt's parent-child tree, so callers keep a plain
// pointer and don't delete it.
QPushButton* Pulsante(QWidget* a_parent, const QString& a_testo, uint32_t a_colore) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(u"QPushButton { color: %1; font-size: 15px; padding: 4px 16px; }"_s.arg(TKitStyle::ColoreCss(a_colore)));
    return b;
}
}  // namespace Frame_CacheLocale_ImportaProgettoDalServer_Progress_Unit_detail

namespace FCIP_D = Frame_CacheLocale_ImportaProgettoDalServer_Progress_Unit_detail;

// Builds the widgets in their starting look, with the button bar hidden and no import running;
// work starts with AvviaImportazione.
TFrame_CacheLocale_ImportaProgettoDalServer_Progress::TFrame_CacheLocale_ImportaProgettoDalServer_Progress(QWidget* a_parent)
    : QWidget(a_parent) {
    setObjectName(u"Frame_CacheLocale_ImportaProgettoDalServer_Progress"_s);
    // A QWidget subclass doesn't paint a style sheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this object, so the white background doesn't spread to the child widgets.
    setStyleSheet(u"#Frame_CacheLocale_ImportaProgettoDalServer_Progress { background: white; }"_s);
    // The import is held as a function object and reached through FImporta, so another function
    // with the same signature can take its place without touching the threading code.
    FImporta = [](std::shared_ptr<ILogFileController> a_logger, int64_t a_id, TImportaProgetto_OnProgressProc a_onStep) {
        return TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(std::move(a_logger), a_id, std::move(a_onStep));
    };

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addStretch(1);
    auto* centro = new QHBoxLayout();
    centro->addStretch(1);
    rSfondoPB = new QWidget(this);
    rSfondoPB->setObjectName(u"rSfondoPB"_s);
    rSfondoPB->setAttribute(Qt::WA_StyledBackground, true);
    rSfondoPB->setMinimumWidth(340);
    rSfondoPB->setMaximumWidth(520);
    auto* box = new QVBoxLayout(rSfondoPB);
    box->setContentsMargins(20, 18, 20, 18);
    box->setSpacing(12);
    lblTitolo = new QLabel(rSfondoPB);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setWordWrap(true);
    ProgressBar1 = new QProgressBar(rSfondoPB);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(10);
    txtPasso = new QLabel(rSfondoPB);
    txtPasso->setAlignment(Qt::AlignCenter);
    txtPasso->setWordWrap(true);
    box->addWidget(lblTitolo);
    box->addWidget(ProgressBar1);
    box->addWidget(txtPasso);
    // The box takes 3 parts of the width against 1 on each side, within its limits of 340 and 520.
    // A view 800 wide gives it about 480; one 1000 wide would give 600, so it stops at 520.
    centro->addWidget(rSfondoPB, 3);
    centro->addStretch(1);
    lay->addLayout(centro);
    lay->addStretch(1);

    rComandi = new QWidget(this);
    rComandi->setObjectName(u"rComandi"_s);
    rComandi->setAttribute(Qt::WA_StyledBackground, true);
    rComandi->setStyleSheet(u"#rComandi { background: #A9E1FA; }"_s);
    auto* cl = new QHBoxLayout(rComandi);
    sbtnRiprova = FCIP_D::Pulsante(rComandi, u"Riprova"_s, FCIP_D::kDodgerBlue);
    sbtnAnnulla = FCIP_D::Pulsante(rComandi, TTraduci::Id(1991), FCIP_D::kRosso);
    cl->addWidget(sbtnRiprova);
    cl->addStretch(1);
    cl->addWidget(sbtnAnnulla);
    lay->addWidget(rComandi);
    rComandi->setVisible(false);

    ImpostaBordo(FCIP_D::kDodgerBlue);
    ImpostaTitolo(TTraduci::Id(1992), FCIP_D::kGoldenrod);
    ImpostaPasso(QString(), FCIP_D::kDodgerBlue);
    ProgressBar1->setValue(0);

    connect(sbtnRiprova, &QPushButton::clicked, this,
            [this]() { TUIExceptionGuard::Esegui(u"CacheLocale.Importa.Riprova"_s, [this]() { Internal_AvviaImportazione(); }); });
    // The button bar appears after an error, so this button closes a failed run with false; it
    // does not interrupt an import at work.
    connect(sbtnAnnulla, &QPushButton::clicked, this, [this]() {
        TUIExceptionGuard::Esegui(u"CacheLocale.Importa.Annulla"_s, [this]() {
            Scrivi(TTraduci::Id(2015));
            DoOnImportazioneTerminata_Timer(false);
        });
    });
}

TFrame_CacheLocale_ImportaProgettoDalServer_Progress::~TFrame_CacheLocale_ImportaProgettoDalServer_Progress() { PrimaDiChiamareFree(); }

// Cuts the ties to the opener: a closing timer still pending finds no callback, and Scrivi no
// longer uses the string builder, which this view doesn't own. Calling it twice does no harm, as
// the destructor calls it too.
void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::PrimaDiChiamareFree() {
    FOnImportazioneTerminata = nullptr;
    FSB_Weak = nullptr;
}

int TFrame_CacheLocale_ImportaProgettoDalServer_Progress::Progresso() const { return ProgressBar1->value(); }
QString TFrame_CacheLocale_ImportaProgettoDalServer_Progress::Titolo() const { return lblTitolo->text(); }
QString TFrame_CacheLocale_ImportaProgettoDalServer_Progress::Passo() const { return txtPasso->text(); }
// Reads the bar's own hidden flag, so the answer holds even while the view itself is not on
// screen.
bool TFrame_CacheLocale_ImportaProgettoDalServer_Progress::ComandiVisibili() const { return !rComandi->isHidden(); }

// Both targets are optional. The log file line gets the prefix, while the string builder gets the
// bare text.
void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::Scrivi(const QString& a_riga) {
    if (FLogger) FLogger->WriteLine(FCIP_D::kPrefisso + a_riga);
    if (FSB_Weak) FSB_Weak->AppendLine(a_riga);
}

void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::ImpostaTitolo(const QString& a_testo, uint32_t a_colore) {
    FColoreTitolo = a_colore;
    lblTitolo->setText(a_testo);
    lblTitolo->setStyleSheet(u"color: %1; font-size: 19px; font-weight: bold;"_s.arg(TKitStyle::ColoreCss(a_colore)));
}

void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::ImpostaPasso(const QString& a_testo, uint32_t a_colore) {
    txtPasso->setText(a_testo);
    txtPasso->setStyleSheet(u"color: %1; font-size: 15px;"_s.arg(TKitStyle::ColoreCss(a_colore)));
}

void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::ImpostaBordo(uint32_t a_colore) {
    FColoreBordo = a_colore;
    rSfondoPB->setStyleSheet(
        u"#rSfondoPB { background: white; border: 2px solid %1; border-radius: 12px; }"_s.arg(TKitStyle::ColoreCss(a_colore)));
}

// a_log is kept as a raw pointer, so it must stay alive until PrimaDiChiamareFree is called or the
// view is destroyed. Off the server, a message is shown and no run starts.
void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::AvviaImportazione(std::shared_ptr<ILogFileController> a_logger,
                                                                              TThreadStringBuilder* a_log, int64_t a_progettoId,
                                                                              const QString& a_backFilePathAndName) {
    CheckMainThread();
    FLogger = std::move(a_logger);
    FSB_Weak = a_log;
    FProgettoId = a_progettoId;
    FBackFilePathAndName = a_backFilePathAndName;
    if (!ClientConnection_IsOnServer()) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(TTraduci::Id(1993));
        return;
    }
    Internal_AvviaImportazione();
}

void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::Internal_AvviaImportazione() {
    // One run at a time: the flag is set below and cleared by Errore or by the final success step,
    // both on the main thread.
    if (FImportazioneInCorso) {
        Scrivi(TTraduci::Id(1994));
        return;
    }
    // Lets this run schedule its own closing, even if an earlier one already did.
    FChiusuraInCorso = false;
    ImpostaBordo(FCIP_D::kDodgerBlue);
    ImpostaTitolo(TTraduci::Id(1992), FCIP_D::kGoldenrod);
    ImpostaPasso(QString(), FCIP_D::kDodgerBlue);
    ProgressBar1->setValue(0);
    FImportazioneInCorso = true;
    rComandi->setVisible(false);
    sbtnRiprova->setEnabled(false);
    sbtnAnnulla->setEnabled(false);
    Scrivi(QString());
    Scrivi(Format(TTraduci::Id(1995), {FProgettoId}));

    // The view may be deleted while the worker runs; the QPointer then turns null. The function,
    // logger and id are copied so that the worker doesn't read the view's members for them.
    QPointer<TFrame_CacheLocale_ImportaProgettoDalServer_Progress> self(this);
    const TImporta importa = FImporta;
    const auto logger = FLogger;
    const int64_t id = FProgettoId;
    QThreadPool::globalInstance()->start([self, importa, logger, id]() {
        // Each report is shown before the import goes on; a main thread that is closing down
        // never runs the hand-over, so the wait gives up then.
        auto step = [self](const TImportaProgetto_ProgressParams& a_p) {
            // The queued call may run after the wait below has given up and the caller's report is
            // gone, so it needs its own copy. The promise is shared for the same reason.
            const TImportaProgetto_ProgressParams copia = a_p;
            auto done = std::make_shared<std::promise<void>>();
            std::future<void> fut = done->get_future();
            // The call is posted to the application object, not to the view, so it still runs and
            // releases the worker when the view has been deleted.
            QMetaObject::invokeMethod(
                qApp,
                [self, copia, done]() {
                    if (self) {
                        try {
                            self->ApplicaPasso(copia);
                        } catch (const std::exception& e) {
                            if (self->FLogger)
                                self->FLogger->WriteLine(FCIP_D::kPrefisso + u"ERROR! Import & Save Project Local Cache. "_s +
                                                         ExceptionMessageText(e));
                        }
                    }
                    // Reached with the view gone and also after a caught exception; without it the
                    // worker would go on waiting.
                    done->set_value();
                },
                Qt::QueuedConnection);
            // Checks every 50 ms. Giving up ends this wait, not the import, since the step returns
            // nothing to the importer.
            while (fut.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
                if (!self || QCoreApplication::closingDown()) return;
        };
        bool ok = false;
        try {
            // An empty FImporta counts as a failed import instead of throwing.
            ok = importa && importa(logger, id, step);
        } catch (const std::exception& e) {
            // An exception from the import becomes an ordinary error report, so its text reaches
            // the view and the log.
            TImportaProgetto_ProgressParams p;
            p.Passo = FCIP_D::P::ipp_Errore;
            p.ErrorText = ExceptionMessageText(e);
            step(p);
        }
        (void)ok;
        // An import that ended without a last report must not leave the view running.
        QMetaObject::invokeMethod(
            qApp,
            [self]() {
                // Queued after the reports, so a normal ending has already cleared the flag. If
                // the import just returns false without reporting, the flag is still set and the
                // general error is shown.
                if (self && self->FImportazioneInCorso) {
                    TImportaProgetto_ProgressParams p;
                    p.Passo = FCIP_D::P::ipp_Errore;
                    self->ApplicaPasso(p);
                }
            },
            Qt::QueuedConnection);
    });
}

void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::InCorso(const QString& a_testo) {
    ImpostaBordo(FCIP_D::kDodgerBlue);
    ImpostaTitolo(TTraduci::Id(1997), FCIP_D::kDodgerBlue);
    ImpostaPasso(a_testo, FCIP_D::kDodgerBlue);
}

// Ends the run as failed: fills the bar, shows the buttons and clears the running flag, without
// which Riprova would be refused. The error text goes on a second line when there is one.
void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::Errore(const QString& a_testo, const QString& a_errorText) {
    ImpostaBordo(FCIP_D::kGold);
    ImpostaTitolo(TTraduci::Id(1996), FCIP_D::kRosso);
    ProgressBar1->setValue(100);
    ImpostaPasso(a_errorText.isEmpty() ? a_testo : a_testo + u'\n' + a_errorText, FCIP_D::kRosso);
    rComandi->setVisible(true);
    sbtnRiprova->setEnabled(true);
    sbtnAnnulla->setEnabled(true);
    FImportazioneInCorso = false;
}

// Turns one report into log text and widget state. It must run on the main thread, and it also
// decides when a run is over.
void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::ApplicaPasso(const TImportaProgetto_ProgressParams& a_p) {
    Scrivi(TProjectLocalCacheImportStepDisplayTextHelper::ToDisplayText(a_p.Passo) + u' ' + a_p.ErrorText);
    // With each step reported once, the bar starts at 1 and ten steps of 10 would reach 101, so
    // the clamp holds it at 100.
    const auto avanza = [this](int a_n) { ProgressBar1->setValue(std::clamp(ProgressBar1->value() + a_n, 0, 100)); };
    switch (a_p.Passo) {
        case FCIP_D::P::ipp_LetturaProgettoDalServer:
            InCorso(TTraduci::Id(1998));
            ProgressBar1->setValue(1);
            break;
        case FCIP_D::P::ipp_DeallocaDatiInMemoria:
            InCorso(TTraduci::Id(1999));
            avanza(10);
            break;
        case FCIP_D::P::ipp_CaricaDatiInMemoria:
            InCorso(TTraduci::Id(2008));
            avanza(10);
            break;
        case FCIP_D::P::ipp_Importa_Azienda:
        case FCIP_D::P::ipp_Importa_Stagioni:
        case FCIP_D::P::ipp_Importa_Convenzioni:
        case FCIP_D::P::ipp_Importa_Risorse:
        case FCIP_D::P::ipp_Importa_Pacchetti:
        case FCIP_D::P::ipp_Importa_Topologia:
        case FCIP_D::P::ipp_Importa_Listino:
        case FCIP_D::P::ipp_Importa_Cfg:
            // The text id follows the enumerator's distance from ipp_Importa_Azienda: that step
            // gives 2000, the one two places later 2002. These enumerators must stay consecutive
            // and in the order of the texts.
            InCorso(TTraduci::Id(2000 + int(a_p.Passo) - int(FCIP_D::P::ipp_Importa_Azienda)));
            avanza(10);
            break;
        case FCIP_D::P::ipp_Importa_DatiJSONTerminato:
            InCorso(TTraduci::Id(2009));
            // The bar is full but the run is still open: the running flag stays set until the
            // final step or an error.
            ProgressBar1->setValue(100);
            break;
        case FCIP_D::P::ipp_Errore_LetturaProgettoDalServer:
            Errore(TTraduci::Id(2010), a_p.ErrorText);
            break;
        case FCIP_D::P::ipp_Errore_ImportaDatiJSON:
            Errore(TTraduci::Id(2011), a_p.ErrorText);
            break;
        case FCIP_D::P::ipp_Errore_ScritturaFileDiControllo:
            Errore(TTraduci::Id(2012), a_p.ErrorText);
            break;
        case FCIP_D::P::ipp_Errore:
            Errore(TTraduci::Id(2013), a_p.ErrorText);
            break;
        case FCIP_D::P::ipp_Importa_TERMINATO:
            ImpostaBordo(FCIP_D::kVerdeChiaro);
            ImpostaTitolo(TTraduci::Id(2014), FCIP_D::kVerde);
            ProgressBar1->setValue(100);
            ImpostaPasso(QString(), FCIP_D::kDodgerBlue);
            // Cleared before the worker's last check runs, which would otherwise show a finished
            // import as an error.
            FImportazioneInCorso = false;
            DoOnImportazioneTerminata_Timer(true);
            break;
        default:  // users to the three others: logged only
            break;
    }
}

// Calls the opener back after 360 ms, leaving the last state visible for a moment. The first
// request wins until a new run resets the flag, so a double click on Annulla gives one callback.
void TFrame_CacheLocale_ImportaProgettoDalServer_Progress::DoOnImportazioneTerminata_Timer(bool a_success) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    TTimerOneShot::Start(360, this, [this, a_success]() {
        if (FOnImportazioneTerminata) {
            // The callback may lead to PrimaDiChiamareFree, which empties the member; calling a
            // copy keeps the running function alive until it returns.
            auto cb = FOnImportazioneTerminata;
            cb(a_success);
        }
    });
}
