#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/CacheLocale/CacheLocale_UI_Unit.h"
#include "UI/CacheLocale/Frame_ElencoPrenotazioniPerStato_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_Backup_ElencoBackupDisponibili_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_SyncLogHistory_Unit.h"
#include "UI/CacheLocale/Frame_Project_SyncFileState_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "UI/ServerLink/Frame_Stato_DbLocation_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Progetto_CacheLocale_Stato_Unit_detail {
std::shared_ptr<ILogFileController> LoggerCacheLocale() {
    try {
        if (auto g = GetGlobalService()) return g->GetProjectLocalCacheLogger();
    } catch (const std::exception& e) {
        TUIExceptionGuard::Registra(u"[Impostazioni] Logger"_s, QString::fromUtf8(e.what()));
    }
    return nullptr;
}

template <typename T>
void Libera(T*& a_view) {
    if (!a_view) return;
    T* v = a_view;
    a_view = nullptr;
    v->PrimaDiChiamareFree();
    v->hide();
    v->setParent(nullptr);
    // Freed after the current event: the child may be inside its own callback.
    v->deleteLater();
}
}  // namespace Frame_Progetto_CacheLocale_Stato_Unit_detail

namespace FPCLS_D = Frame_Progetto_CacheLocale_Stato_Unit_detail;

TFrame_Progetto_CacheLocale_Stato::TFrame_Progetto_CacheLocale_Stato(QWidget* a_owner)
    : QWidget(a_owner), FViewUID(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"Frame_Progetto_CacheLocale_Stato"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Progetto_CacheLocale_Stato{background:#FFFFFF;}"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    tc->setObjectName(u"tc"_s);
    lay->addWidget(tc);

    tiStatoElenco = new QWidget(tc);
    tiStatoElenco->setObjectName(u"tiStatoElenco"_s);
    auto* ll = new QVBoxLayout(tiStatoElenco);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(0);
    const cachelocale_ui::TBarra barra = cachelocale_ui::NuovaBarra(tiStatoElenco, u"sbtnToolbar_Back"_s, 0xFF1452A2, 0xFFFFFFFF);
    rToolbarTop_Back = barra.Barra;
    lblToolbar_Title = barra.Titolo;
    sbtnToolbar_Back = barra.Sinistro;
    sbtnToolbar_Close = cachelocale_ui::NuovoPulsante(barra.Barra, u"sbtnToolbar_Close"_s, QString(), 0xFFFFFFFF);
    barra.Riga->addWidget(sbtnToolbar_Close);
    barra.Riga->addSpacing(sbtnToolbar_Back->sizeHint().width());
    lblToolbar_Title->setText(TTraduci::Id(2127));
    sbtnToolbar_Back->setText(TTraduci::Id(2128));
    ll->addWidget(rToolbarTop_Back);
    lvList = cachelocale_ui::NuovaLista(tiStatoElenco, u"lvList"_s);
    ll->addWidget(lvList, 1);
    tc->addWidget(tiStatoElenco);

    tiViewFullScreen = new QWidget(tc);
    tiViewFullScreen->setObjectName(u"tiViewFullScreen"_s);
    FViewFullScreenLayout = new QVBoxLayout(tiViewFullScreen);
    FViewFullScreenLayout->setContentsMargins(0, 0, 0, 0);
    tc->addWidget(tiViewFullScreen);

    connect(sbtnToolbar_Back, &QPushButton::clicked, this, [this] { sbtnToolbar_BackClick(); });
    connect(lvList, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) { lvListItemClickEx(lvList->row(a_item)); });
}

TFrame_Progetto_CacheLocale_Stato::~TFrame_Progetto_CacheLocale_Stato() { PrimaDiChiamareFree(); }

QString TFrame_Progetto_CacheLocale_Stato::GetUniqueViewId() { return FViewUID; }

void TFrame_Progetto_CacheLocale_Stato::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    CheckMainThread();
    // The page is kept and shown again: each showing takes its close anew.
    FChiusuraInCorso = false;
    tc->setCurrentWidget(tiStatoElenco);
    sbtnToolbar_Close->hide();
}

void TFrame_Progetto_CacheLocale_Stato::AnimazioneDiAperturaTerminata() {
    CheckMainThread();
    tc->setCurrentWidget(tiStatoElenco);
    Aggiorna();
}

void TFrame_Progetto_CacheLocale_Stato::PreparaPerAnimazioneDiUscita() { CheckMainThread(); }
void TFrame_Progetto_CacheLocale_Stato::AnimazioneDiUscitaTerminata() { CheckMainThread(); }

void TFrame_Progetto_CacheLocale_Stato::SetOnClose(TAddEditViewCloseProc a_proc) { FOnClose = std::move(a_proc); }

bool TFrame_Progetto_CacheLocale_Stato::AndroidHKKey(TAndroidHWKey_Enum) {
    CheckMainThread();
    return true;
}

void TFrame_Progetto_CacheLocale_Stato::Aggiorna() {
    CheckMainThread();
    const int lettura = ++FLettura;
    FLetturaInCorso = true;
    TCacheLocale_Stato_Ingressi ingressi = TCacheLocale_Stato_Elenco::StatoConnessione();
    cachelocale_ui::SuTask<TCacheLocale_Stato_Ingressi>(
        this, u"[Impostazioni] File locali"_s,
        [ingressi]() mutable {
            TCacheLocale_Stato_Elenco::LeggiFileLocali(ingressi);
            return ingressi;
        },
        [this, lettura](TCacheLocale_Stato_Ingressi a_ingressi) {
            if (lettura != FLettura) return;
            FIngressi = a_ingressi;
            Mostra(TCacheLocale_Stato_Elenco::Righe(FIngressi, nullptr));
            if (!TCacheLocale_Stato_Elenco::MostraRigaProgetti(FIngressi) && !TCacheLocale_Stato_Elenco::MostraRigaPrenotazioni(FIngressi)) {
                FLetturaInCorso = false;
                return;
            }
            cachelocale_ui::SuTask<TCacheLocale_Stato_LetturaServer>(
                this, u"[Impostazioni] Server"_s, [a_ingressi] { return TCacheLocale_Stato_Elenco::LeggiServer(a_ingressi); },
                [this, lettura](TCacheLocale_Stato_LetturaServer a_server) {
                    if (lettura != FLettura) return;
                    Mostra(TCacheLocale_Stato_Elenco::Righe(FIngressi, &a_server));
                    FLetturaInCorso = false;
                });
        });
}

void TFrame_Progetto_CacheLocale_Stato::Mostra(const TCacheLocale_Righe& a_righe) {
    FRighe = a_righe;
    cachelocale_ui::RiempiLista(lvList, FRighe);
}

QString TFrame_Progetto_CacheLocale_Stato::Testo() const {
    QStringList l;
    for (const TCacheLocale_Riga& r : FRighe) l << (r.Testo.trimmed() + (r.Dettaglio.isEmpty() ? QString() : u": "_s + r.Dettaglio));
    return l.join(u'\n');
}

void TFrame_Progetto_CacheLocale_Stato::lvListItemClickEx(int a_itemIndex) {
    CheckMainThread();
    if (FLVItemClick_InCorso) return;
    if (a_itemIndex < 0 || a_itemIndex >= FRighe.size()) return;
    FLVItemClick_InCorso = true;
    const QString tag = FRighe.at(a_itemIndex).Intestazione ? QString() : FRighe.at(a_itemIndex).Tag;
    TTimerOneShot::Start(100, this, [this, tag] {
        (void)TUIExceptionGuard::Esegui(u"[Impostazioni] Riga"_s, [&] {
            if (tag == u"2"_s)
                ViewDbLocation_Inizializza();
            else if (tag == u"3"_s)
                ViewProgettoSyncControlFileState_Inizializza();
            else if (tag == u"4"_s)
                ViewPrenotazioniPerStato_Inizializza();
            else if (tag == u"5"_s)
                ViewBackupDelProgetto_Inizializza();
            else if (tag == u"6"_s)
                ViewProgettoSyncLogHistory_Inizializza();
            else if (tag == u"7"_s || tag == u"8"_s)
                Aggiorna();
        });
        FLVItemClick_InCorso = false;
    });
}

void TFrame_Progetto_CacheLocale_Stato::ChiudiTutteLeView() {
    FPCLS_D::Libera(FView_PrenotazioniPerStato);
    FPCLS_D::Libera(FView_BackupDelProgetto);
    FPCLS_D::Libera(FView_ProgettoSyncLogHistory);
    FPCLS_D::Libera(FView_ProgettoSyncControlFileState);
    FPCLS_D::Libera(FView_DbLocation);
}

void TFrame_Progetto_CacheLocale_Stato::ApriView(QWidget* a_view, TViewAperta) {
    FViewFullScreenLayout->addWidget(a_view);
    a_view->show();
    tc->setCurrentWidget(tiViewFullScreen);
}

void TFrame_Progetto_CacheLocale_Stato::ViewPrenotazioniPerStato_Inizializza() {
    ChiudiTutteLeView();
    FView_PrenotazioniPerStato = new TFrame_ElencoPrenotazioniPerStato(tiViewFullScreen);
    FView_PrenotazioniPerStato->OnBackButtonClick = [this] { RitornoDallaView(false); };
    ApriView(FView_PrenotazioniPerStato, TViewAperta::PrenotazioniPerStato);
    FView_PrenotazioniPerStato->Prepara();
}

void TFrame_Progetto_CacheLocale_Stato::ViewBackupDelProgetto_Inizializza() {
    ChiudiTutteLeView();
    FView_BackupDelProgetto = new TFrame_Progetto_Backup_ElencoBackupDisponibili(tiViewFullScreen);
    FView_BackupDelProgetto->OnBackButtonClick = [this] { RitornoDallaView(false); };
    ApriView(FView_BackupDelProgetto, TViewAperta::Backup);
    FView_BackupDelProgetto->Prepara(FPCLS_D::LoggerCacheLocale());
}

void TFrame_Progetto_CacheLocale_Stato::ViewProgettoSyncLogHistory_Inizializza() {
    ChiudiTutteLeView();
    FView_ProgettoSyncLogHistory = new TFrame_Progetto_SyncLogHistory(tiViewFullScreen);
    FView_ProgettoSyncLogHistory->OnBackButtonClick = [this] { RitornoDallaView(false); };
    ApriView(FView_ProgettoSyncLogHistory, TViewAperta::SyncLogHistory);
    FView_ProgettoSyncLogHistory->Prepara();
}

void TFrame_Progetto_CacheLocale_Stato::ViewProgettoSyncControlFileState_Inizializza() {
    ChiudiTutteLeView();
    FView_ProgettoSyncControlFileState = new TFrame_Project_SyncFileState(tiViewFullScreen);
    FView_ProgettoSyncControlFileState->OnBackButtonClick = [this] { RitornoDallaView(true); };
    ApriView(FView_ProgettoSyncControlFileState, TViewAperta::SyncFileState);
    FView_ProgettoSyncControlFileState->Prepara(FPCLS_D::LoggerCacheLocale());
}

void TFrame_Progetto_CacheLocale_Stato::ViewDbLocation_Inizializza() {
    ChiudiTutteLeView();
    FView_DbLocation = new TFrame_Stato_DbLocation(tiViewFullScreen);
    FView_DbLocation->FOnBackButtonClick = [this] { RitornoDallaView(true); };
    ApriView(FView_DbLocation, TViewAperta::DbLocation);
    FView_DbLocation->Prepara();
}

void TFrame_Progetto_CacheLocale_Stato::RitornoDallaView(bool a_aggiorna) {
    CheckMainThread();
    // The views that can change what the list shows.
    if (a_aggiorna) Aggiorna();
    tc->setCurrentWidget(tiStatoElenco);
    ChiudiTutteLeView();
    lvList->update();
}

TFrame_Progetto_CacheLocale_Stato::TViewAperta TFrame_Progetto_CacheLocale_Stato::ViewAperta() const {
    if (FView_PrenotazioniPerStato) return TViewAperta::PrenotazioniPerStato;
    if (FView_BackupDelProgetto) return TViewAperta::Backup;
    if (FView_ProgettoSyncLogHistory) return TViewAperta::SyncLogHistory;
    if (FView_ProgettoSyncControlFileState) return TViewAperta::SyncFileState;
    if (FView_DbLocation) return TViewAperta::DbLocation;
    return TViewAperta::Nessuna;
}

QWidget* TFrame_Progetto_CacheLocale_Stato::ViewApertaWidget() const {
    if (FView_PrenotazioniPerStato) return FView_PrenotazioniPerStato;
    if (FView_BackupDelProgetto) return FView_BackupDelProgetto;
    if (FView_ProgettoSyncLogHistory) return FView_ProgettoSyncLogHistory;
    if (FView_ProgettoSyncControlFileState) return FView_ProgettoSyncControlFileState;
    return FView_DbLocation;
}

bool TFrame_Progetto_CacheLocale_Stato::ElencoVisibile() const { return tc->currentWidget() == tiStatoElenco; }

void TFrame_Progetto_CacheLocale_Stato::sbtnToolbar_BackClick() {
    CheckMainThread();
    InviaMessaggio_ChiudiFormContenitore();
}

void TFrame_Progetto_CacheLocale_Stato::InviaMessaggio_ChiudiFormContenitore() {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    SendViewCloseMessage(FViewUID, true);
    TTimerOneShot::Start(80, this, [this] {
        if (FOnCloseProc) FOnCloseProc();
        if (FOnClose) FOnClose(0, false);
    });
}

void TFrame_Progetto_CacheLocale_Stato::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FOnClose = nullptr;
    ++FLettura;
    ChiudiTutteLeView();
}
