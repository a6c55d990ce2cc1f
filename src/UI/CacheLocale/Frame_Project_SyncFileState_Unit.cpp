/*
 * Shows the state of the control file as rows and runs the commands on it. Prepara comes first: it
 * supplies the logger and the captions and starts the first reading. Except for the back button,
 * taps pass through Dopo80, which delays them and lets one through at a time; the action then
 * reads the state again, changes the file after a question, or docks a
 * TFrame_CacheLocale_Controller over the page. A change and a controller run both end in
 * CaricaStato, where FLettura lets only the newest reading fill the list.
 */
#include "UI/CacheLocale/Frame_Project_SyncFileState_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/CacheLocale/CacheLocale_UI_Unit.h"
#include "UI/CacheLocale/Frame_CacheLocale_Controller_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Project_SyncFileState_Unit_detail {
// If the image cannot be loaded the button is left without an icon, which Prepara then detects to
// fall back on a text.
void Immagine(QPushButton* a_button, TImmagineId a_iid) {
    QImage img;
    if (TImmagineId_Helper::LoadImage(a_iid, &img) && !img.isNull()) {
        a_button->setIcon(QPixmap::fromImage(img));
        a_button->setIconSize(QSize(28, 28));
    }
}
}  // namespace Frame_Project_SyncFileState_Unit_detail

namespace FPSFS_D = Frame_Project_SyncFileState_Unit_detail;

TFrame_Project_SyncFileState::TFrame_Project_SyncFileState(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_Project_SyncFileState"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Project_SyncFileState{background:#FFFFFF;}"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    cachelocale_ui::TBarra barra = cachelocale_ui::NuovaBarra(this, u"sbtnToolbarBack"_s);
    barra.Barra->setFixedHeight(56);
    sbtnToolbarBack = barra.Sinistro;
    lblToolbarTitle = barra.Titolo;
    SpeedButton2 = cachelocale_ui::NuovoPulsante(barra.Barra, u"SpeedButton2"_s, u"Aggiorna"_s);
    barra.Riga->addWidget(SpeedButton2);
    lay->addWidget(barra.Barra);
    QHBoxLayout* lr = nullptr;
    QWidget* rectangle1 = cachelocale_ui::NuovaBarraComandi(this, lr);
    sbtnFileCfgCache_Elimina = cachelocale_ui::NuovoPulsante(rectangle1, u"sbtnFileCfgCache_Elimina"_s, QString(), 0xFFE53935);
    sbtnFileCfgCache_Invalida = cachelocale_ui::NuovoPulsante(rectangle1, u"sbtnFileCfgCache_Invalida"_s, QString(), 0xFFFF8F00);
    sbtnSincronizza = cachelocale_ui::NuovoPulsante(rectangle1, u"sbtnSincronizza"_s, QString());
    sbtnImporta = cachelocale_ui::NuovoPulsante(rectangle1, u"sbtnImporta"_s, QString());
    // The button normally shows just an icon, so the tooltip is what names the action.
    sbtnImporta->setToolTip(u"Importa dal server"_s);
    sbtnEsporta = cachelocale_ui::NuovoPulsante(rectangle1, u"sbtnEsporta"_s, QString());
    sbtnEsporta->setToolTip(u"Esporta al server"_s);
    lr->addWidget(sbtnFileCfgCache_Elimina);
    lr->addWidget(sbtnFileCfgCache_Invalida);
    lr->addStretch();
    lr->addWidget(sbtnSincronizza);
    lr->addWidget(sbtnImporta);
    lr->addWidget(sbtnEsporta);
    lay->addWidget(rectangle1);
    lvList = cachelocale_ui::NuovaLista(this, u"lvList"_s);
    lay->addWidget(lvList, 1);
    connect(sbtnToolbarBack, &QPushButton::clicked, this, [this] { sbtnToolbarBackClick(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(sbtnFileCfgCache_Elimina, &QPushButton::clicked, this, [this] { sbtnFileCfgCache_EliminaClick(); });
    connect(sbtnFileCfgCache_Invalida, &QPushButton::clicked, this, [this] { sbtnFileCfgCache_InvalidaClick(); });
    connect(sbtnSincronizza, &QPushButton::clicked, this, [this] { sbtnSincronizzaClick(); });
    connect(sbtnImporta, &QPushButton::clicked, this, [this] { sbtnImportaClick(); });
    connect(sbtnEsporta, &QPushButton::clicked, this, [this] { sbtnEsportaClick(); });
}

TFrame_Project_SyncFileState::~TFrame_Project_SyncFileState() { PrimaDiChiamareFree(); }

QString TFrame_Project_SyncFileState::Titolo() const { return lblToolbarTitle->text(); }

// The logger is kept for the later readings, changes and controller runs. Only this first reading
// asks for the text builder; the reloads pass false.
void TFrame_Project_SyncFileState::Prepara(std::shared_ptr<ILogFileController> a_logger) {
    CheckMainThread();
    FLogger = std::move(a_logger);
    lblToolbarTitle->setText(TProject_SyncFileState::Titolo());
    sbtnToolbarBack->setText(TTraduci::Id(2507));
    sbtnSincronizza->setText(TTraduci::Id(2508));
    sbtnFileCfgCache_Elimina->setText(TTraduci::Id(2509));
    sbtnFileCfgCache_Invalida->setText(TTraduci::Id(2510));
    FPSFS_D::Immagine(sbtnImporta, TImmagineId::iid_packageDown);
    FPSFS_D::Immagine(sbtnEsporta, TImmagineId::iid_packageUp);
    // Has to follow the two Immagine calls, since the icon is still null before them.
    if (sbtnImporta->icon().isNull()) sbtnImporta->setText(u"Importa"_s);
    if (sbtnEsporta->icon().isNull()) sbtnEsporta->setText(u"Esporta"_s);
    CaricaStato(true);
}

void TFrame_Project_SyncFileState::CaricaStato(bool a_conTextBuilder) {
    const int lettura = ++FLettura;
    ++FLavori;
    // The waiting rows replace the old ones at once, but FStato keeps the previous reading until
    // the new one arrives, so Messaggio and PuoiUsare go on answering from it.
    FRighe = TProject_SyncFileState::Righe_InAttesa();
    cachelocale_ui::RiempiLista(lvList, FRighe);
    // The connection is sampled and the logger shared before the task starts. The task thus
    // touches no member of the view, and the logger outlives a reset in PrimaDiChiamareFree.
    const bool connesso = ClientConnection_IsOnServer();
    const std::shared_ptr<ILogFileController> logger = FLogger;
    cachelocale_ui::SuTask<TProject_SyncFileState_Stato>(
        this, u"[SyncFileState] Lettura"_s,
        [logger, connesso, a_conTextBuilder] {
            // Lives inside the task until Carica returns; when it is not wanted, Carica receives a
            // null pointer.
            std::unique_ptr<TThreadStringBuilder> sb;
            if (a_conTextBuilder) sb = std::make_unique<TThreadStringBuilder>();
            return TProject_SyncFileState::Carica(logger, connesso, sb.get());
        },
        [this, lettura](TProject_SyncFileState_Stato a_stato) {
            // Every finished reading is counted off, even one whose number is outdated and whose
            // state is thrown away.
            --FLavori;
            if (lettura != FLettura) return;
            FStato = std::move(a_stato);
            FRighe = TProject_SyncFileState::Righe(FStato);
            cachelocale_ui::RiempiLista(lvList, FRighe);
        });
}

void TFrame_Project_SyncFileState::sbtnToolbarBackClick() {
    CheckMainThread();
    // Going back is refused while the controller is docked, so the view is not closed beneath a
    // running operation.
    if (FOnClosing || FView_CacheLocaleDelProgetto_Controller) return;
    FOnClosing = true;
    TTimerOneShot::Start(100, this, [this] {
        if (OnBackButtonClick) OnBackButtonClick();
    });
}

// With taps at 0 and 50 ms the second is dropped, because FAzioneInCorso is set until the timer
// fires at 80.
void TFrame_Project_SyncFileState::Dopo80(std::function<void()> a_proc) {
    CheckMainThread();
    if (FAzioneInCorso || FModificaInCorso || FView_CacheLocaleDelProgetto_Controller) return;
    FAzioneInCorso = true;
    TTimerOneShot::Start(80, this, [this, proc = std::move(a_proc)] {
        // Cleared before the action runs, so it covers the delay alone. From then on a file change
        // under way or an open controller is what holds further taps back.
        FAzioneInCorso = false;
        proc();
    });
}

void TFrame_Project_SyncFileState::SpeedButton2Click() {
    Dopo80([this] { CaricaStato(false); });
}

void TFrame_Project_SyncFileState::sbtnFileCfgCache_EliminaClick() {
    Dopo80([this] { Conferma_E(true); });
}

void TFrame_Project_SyncFileState::sbtnFileCfgCache_InvalidaClick() {
    Dopo80([this] { Conferma_E(false); });
}

// One path for both commands: a_elimina selects the question, the task's name and the helper's
// call. Without a dialog service nothing is changed, as no answer could be had.
void TFrame_Project_SyncFileState::Conferma_E(bool a_elimina) {
    auto d = TDialogService::Get();
    if (!d || !d->ChiediSiNo(a_elimina ? TProject_SyncFileState::DomandaElimina() : TProject_SyncFileState::DomandaInvalida()))
        return;
    ++FLavori;
    // Blocks the commands that go through Dopo80 until the task has finished with the file.
    FModificaInCorso = true;
    const std::shared_ptr<ILogFileController> logger = FLogger;
    cachelocale_ui::SuTask<bool>(
        this, a_elimina ? u"[SyncFileState] Elimina"_s : u"[SyncFileState] Invalida"_s,
        [logger, a_elimina] {
            TServerCache_Info_LocalFileHelper helper(logger);
            return a_elimina ? helper.DeleteFile() : helper.InvalidateCache();
        },
        [this](bool) {
            // The helper's result is not examined; the new reading shows what state the file is
            // in.
            --FLavori;
            FModificaInCorso = false;
            CaricaStato(false);
        });
}

// Check, import and export differ only in the function handed to ServerCache_Avvia.
void TFrame_Project_SyncFileState::sbtnSincronizzaClick() {
    Dopo80([this] { ServerCache_Avvia(TProgetto_CacheLocale_StateMachine_Funzione_Enum::pclsm_f_Controlla); });
}

void TFrame_Project_SyncFileState::sbtnImportaClick() {
    Dopo80([this] { ServerCache_Avvia(TProgetto_CacheLocale_StateMachine_Funzione_Enum::pclsm_f_Importa); });
}

void TFrame_Project_SyncFileState::sbtnEsportaClick() {
    Dopo80([this] { ServerCache_Avvia(TProgetto_CacheLocale_StateMachine_Funzione_Enum::pclsm_f_Esporta); });
}

void TFrame_Project_SyncFileState::ServerCache_Avvia(TProgetto_CacheLocale_StateMachine_Funzione_Enum a_funzione) {
    if (!FView_CacheLocaleDelProgetto_Controller) {
        FView_CacheLocaleDelProgetto_Controller = new TFrame_CacheLocale_Controller(this);
        // The controller's callback can run after this view has been destroyed; the QPointer is
        // null by then and the call does nothing.
        QPointer<TFrame_Project_SyncFileState> self(this);
        // The end may be reported from any thread.
        FView_CacheLocaleDelProgetto_Controller->FOnChiudi = [self](bool) {
            // Queued on the application object, which does not depend on this view's lifetime, so
            // self is tested on the main thread. Queuing also keeps the controller from being torn
            // down inside its own callback.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self] {
                    if (self) self->ServerCache_Terminato();
                },
                Qt::QueuedConnection);
        };
    }
    // The controller is in no layout, so it is sized by hand here and in resizeEvent, then raised
    // above the toolbar and the list.
    FView_CacheLocaleDelProgetto_Controller->setGeometry(rect());
    FView_CacheLocaleDelProgetto_Controller->show();
    FView_CacheLocaleDelProgetto_Controller->raise();
    // Started last, when FOnChiudi is in place, so that even an immediate end is reported.
    FView_CacheLocaleDelProgetto_Controller->AvviaControlloCacheLocale(FLogger, a_funzione);
}

void TFrame_Project_SyncFileState::ServerCache_Terminato() {
    if (TFrame_CacheLocale_Controller* c = FView_CacheLocaleDelProgetto_Controller) {
        // Detached before it is closed: a second end report finds null and only reads the page
        // again, and the commands become available.
        FView_CacheLocaleDelProgetto_Controller = nullptr;
        (void)TUIExceptionGuard::Esegui(u"[SyncFileState] Chiudi controllo"_s, [c] {
            c->hide();
            c->PrimaDiChiamareFree();
        });
        // Destroyed only once control is back in the event loop, after any of its calls still on
        // the stack have returned.
        c->deleteLater();
    }
    CaricaStato(false);
}

void TFrame_Project_SyncFileState::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (FView_CacheLocaleDelProgetto_Controller) FView_CacheLocaleDelProgetto_Controller->setGeometry(rect());
}

void TFrame_Project_SyncFileState::PrimaDiChiamareFree() {
    OnBackButtonClick = nullptr;
    if (TFrame_CacheLocale_Controller* c = FView_CacheLocaleDelProgetto_Controller) {
        FView_CacheLocaleDelProgetto_Controller = nullptr;
        // Cleared before the controller is stopped, so that stopping it cannot report an end to a
        // view being freed.
        c->FOnChiudi = nullptr;
        c->PrimaDiChiamareFree();
        // Deleted at once, while this view still exists; Qt takes it off the parent's list of
        // children, so it is not deleted a second time.
        delete c;
    }
    FStato = TProject_SyncFileState_Stato();
    FLogger.reset();
    // A reading still under way now carries an old number and leaves the emptied state alone.
    ++FLettura;
}
