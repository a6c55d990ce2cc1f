#include "UI/CacheLocale/Frame_Progetto_Backup_ElencoBackupDisponibili_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/CacheLocale/CacheLocale_UI_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Backup_Operazioni_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Progetto_Backup_ElencoBackupDisponibili_Unit_detail {
using TLista = std::shared_ptr<const TProgetto_BackupInfo_List>;

TLista LeggiElenco() {
    std::unique_ptr<TProgetto_BackupInfo_List> l = TProgetto_BackupName_Utils::GetCommonDBBACK_For();
    return TLista(std::move(l));
}

void Messaggio(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

bool Chiedi(const QString& a_testo) {
    auto d = TDialogService::Get();
    return d && d->ChiediSiNo(a_testo);
}

struct TEsitoRipristino {
    TProgetto_Ripristino_Esito Esito = TProgetto_Ripristino_Esito::rip_Fallito;
    QString Errore = u"Errore sconosciuto."_s;
};
struct TEsitoBackup {
    bool Ok = false;
    QString Errore = u"Errore sconosciuto."_s;
};
}  // namespace Frame_Progetto_Backup_ElencoBackupDisponibili_Unit_detail

namespace FPB_D = Frame_Progetto_Backup_ElencoBackupDisponibili_Unit_detail;

TFrame_Progetto_Backup_ElencoBackupDisponibili::TFrame_Progetto_Backup_ElencoBackupDisponibili(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"TFrame_Progetto_Backup_ElencoBackupDisponibili"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Progetto_Backup_ElencoBackupDisponibili{background:#FFFFFF;}"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    const cachelocale_ui::TBarra barra = cachelocale_ui::NuovaBarra(this, u"sbtnList_ToolbarBack"_s);
    sbtnList_ToolbarBack = barra.Sinistro;
    lblList_ToolbarTitle = barra.Titolo;
    barra.Riga->addSpacing(sbtnList_ToolbarBack->sizeHint().width());
    lay->addWidget(barra.Barra);
    QHBoxLayout* lc = nullptr;
    QWidget* comandi = cachelocale_ui::NuovaBarraComandi(this, lc);
    sbtnList_DeleteAll = cachelocale_ui::NuovoPulsante(comandi, u"sbtnList_DeleteAll"_s, QString(), 0xFFE53935);
    sbtnList_CreateBackupNow = cachelocale_ui::NuovoPulsante(comandi, u"sbtnList_CreateBackupNow"_s, QString());
    lc->addWidget(sbtnList_DeleteAll);
    lc->addStretch();
    lc->addWidget(sbtnList_CreateBackupNow);
    lay->addWidget(comandi);
    lv = cachelocale_ui::NuovaLista(this, u"lv"_s);
    lay->addWidget(lv, 1);
    rOpaqueScreen = new cachelocale_ui::TAttesa(this);
    connect(sbtnList_ToolbarBack, &QPushButton::clicked, this, [this] { sbtnList_ToolbarBackClick(); });
    connect(sbtnList_CreateBackupNow, &QPushButton::clicked, this, [this] { sbtnList_CreateBackupNowClick(); });
    connect(sbtnList_DeleteAll, &QPushButton::clicked, this, [this] { sbtnList_DeleteAllClick(); });
}

TFrame_Progetto_Backup_ElencoBackupDisponibili::~TFrame_Progetto_Backup_ElencoBackupDisponibili() { PrimaDiChiamareFree(); }

void TFrame_Progetto_Backup_ElencoBackupDisponibili::Prepara(std::shared_ptr<ILogFileController> a_logger) {
    CheckMainThread();
    FLogger = std::move(a_logger);
    rOpaqueScreen->Nascondi();
    sbtnList_ToolbarBack->setText(TTraduci::Id(1904));
    lblList_ToolbarTitle->setText(TTraduci::Id(1905));
    sbtnList_DeleteAll->setText(TTraduci::Id(1906));
    sbtnList_CreateBackupNow->setText(TTraduci::Id(1907));
    FOnClosing = false;
    FBackupInCorso = false;
    FEseguiOra_ChiediConferma_Aperto = false;
    CaricaElenco();
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::CaricaElenco() {
    const int lettura = ++FLettura;
    FElencoInLettura = true;
    cachelocale_ui::SuTask<FPB_D::TLista>(this, u"[Backup] Elenco"_s, [] { return FPB_D::LeggiElenco(); },
                                          [this, lettura](FPB_D::TLista a_lista) {
                                              if (lettura != FLettura) return;
                                              FElencoInLettura = false;
                                              FBackupDisponibiliList = std::move(a_lista);
                                              FBackupDisponibiliCount =
                                                  FBackupDisponibiliList ? int32_t(FBackupDisponibiliList->size()) : 0;
                                              MostraElenco();
                                          });
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::MostraElenco() {
    lv->setUpdatesEnabled(false);
    lv->clear();
    if (FBackupDisponibiliList) {
        int n = 0;
        for (const auto& info : *FBackupDisponibiliList) {
            ++n;
            auto* item = new QListWidgetItem(lv);
            item->setData(cachelocale_ui::kRuoloTag, info->ViewModelId());
            item->setData(Qt::DisplayRole, QString());
            item->setData(Qt::AccessibleTextRole, TProgetto_Backup_Operazioni::RigaTesto(n, *info));
            item->setSizeHint(QSize(0, 52));
            auto* riga = new QWidget(lv);
            auto* lr = new QHBoxLayout(riga);
            lr->setContentsMargins(3, 2, 8, 2);  // the item's own padding gives the rest
            // The detail in grey, as in the other lists of the settings.
            auto* testi = new QLabel(TProgetto_Backup_Operazioni::RigaTesto(n, *info).toHtmlEscaped() +
                                         u"<br><span style=\"color:#6D6D72\">"_s +
                                         TProgetto_Backup_Operazioni::RigaDettaglio(*info).toHtmlEscaped() + u"</span>"_s,
                                     riga);
            testi->setTextFormat(Qt::RichText);
            testi->setStyleSheet(u"color:#222222; background:transparent;"_s);
            auto* ripristina = cachelocale_ui::NuovoPulsante(riga, u"sbtnRipristina"_s, TTraduci::Id(1912));
            const int row = n - 1;
            connect(ripristina, &QPushButton::clicked, this, [this, row] { lvButtonClick(row); });
            lr->addWidget(testi, 1);
            lr->addWidget(ripristina);
            lv->setItemWidget(item, riga);
        }
    }
    lv->setUpdatesEnabled(true);
    sbtnList_DeleteAll->setEnabled(FBackupDisponibiliCount > 0);
}

QStringList TFrame_Progetto_Backup_ElencoBackupDisponibili::RigheTesti() const {
    QStringList l;
    for (int i = 0; i < lv->count(); ++i) l << lv->item(i)->data(Qt::AccessibleTextRole).toString();
    return l;
}

bool TFrame_Progetto_Backup_ElencoBackupDisponibili::AttesaVisibile() const { return rOpaqueScreen->isVisible(); }

void TFrame_Progetto_Backup_ElencoBackupDisponibili::sbtnList_ToolbarBackClick() {
    CheckMainThread();
    if (FOnClosing || FBackupInCorso || FRipristinoInCorso || FEliminaInCorso) return;
    FOnClosing = true;
    TTimerOneShot::Start(100, this, [this] {
        if (OnBackButtonClick) OnBackButtonClick();
    });
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::sbtnList_CreateBackupNowClick() {
    CheckMainThread();
    if (FCreaTap_InCorso) return;
    FCreaTap_InCorso = true;
    TTimerOneShot::Start(80, this, [this] {
        FCreaTap_InCorso = false;
        CreaBackupOra_ChiediConferma();
    });
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::CreaBackupOra_ChiediConferma() {
    // A copy read while a restore or a deletion changes the files would be neither.
    if (FEseguiOra_ChiediConferma_Aperto || FRipristinoInCorso || FEliminaInCorso) return;
    FEseguiOra_ChiediConferma_Aperto = true;
    const bool si = FPB_D::Chiedi(TProgetto_Backup_Operazioni::DomandaCrea());
    FEseguiOra_ChiediConferma_Aperto = false;
    if (si) CreaBackupOra_SenzaConferma();
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::CreaBackupOra_SenzaConferma() {
    if (FBackupInCorso || FRipristinoInCorso || FEliminaInCorso) return;
    FBackupInCorso = true;
    rOpaqueScreen->Mostra();
    cachelocale_ui::SuTask<FPB_D::TEsitoBackup>(
        this, u"[Backup] Crea"_s,
        [] {
            FPB_D::TEsitoBackup e;
            e.Ok = TProgetto_Backup_Operazioni::CreaBackup(e.Errore);
            return e;
        },
        [this](FPB_D::TEsitoBackup a_e) {
            rOpaqueScreen->Nascondi();
            FBackupInCorso = false;
            CaricaElenco();
            FPB_D::Messaggio(TProgetto_Backup_Operazioni::TestoEsitoBackup(a_e.Ok, a_e.Errore));
        });
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::sbtnList_DeleteAllClick() {
    CheckMainThread();
    EliminaTutti_ChiediConferma();
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::EliminaTutti_ChiediConferma() {
    if (FBackupDisponibiliCount <= 0 || !FBackupDisponibiliList || FEliminaInCorso || FRipristinoInCorso || FBackupInCorso) return;
    FEliminaInCorso = true;
    if (!FPB_D::Chiedi(TProgetto_Backup_Operazioni::DomandaEliminaTutti(FBackupDisponibiliCount))) {
        FEliminaInCorso = false;
        return;
    }
    rOpaqueScreen->Mostra();
    const FPB_D::TLista lista = FBackupDisponibiliList;
    cachelocale_ui::SuTask<bool>(
        this, u"[Backup] Elimina tutti"_s,
        [lista] {
            TProgetto_BackupName_Utils::EliminaTutti(lista.get());
            return true;
        },
        [this](bool) {
            rOpaqueScreen->Nascondi();
            FEliminaInCorso = false;
            CaricaElenco();
        });
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::lvButtonClick(int a_row) {
    CheckMainThread();
    if (FRigaTap_InCorso || !FBackupDisponibiliList) return;
    QListWidgetItem* item = lv->item(a_row);
    if (!item) return;
    const int32_t id = item->data(cachelocale_ui::kRuoloTag).toInt();
    if (id <= 0) return;
    const TProgetto_BackupInfo* info = TProgetto_BackupName_Utils::FindViewModelId(FBackupDisponibiliList.get(), id);
    if (!info) return;
    FRigaTap_InCorso = true;
    const QString file = info->FullPathAndNameBak();
    const TDateTime data = info->DateTime();
    TTimerOneShot::Start(100, this, [this, file, data] {
        Ripristina_ChiediConferma(file, data);
        FRigaTap_InCorso = false;
    });
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::Ripristina_ChiediConferma(const QString& a_file, TDateTime a_data) {
    if (FRipristinoInCorso || FBackupInCorso || FEliminaInCorso) return;
    if (FPB_D::Chiedi(TProgetto_Backup_Operazioni::DomandaRipristina(a_data))) Ripristina_SenzaConferma(a_file);
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::Ripristina_SenzaConferma(const QString& a_file) {
    if (FRipristinoInCorso) return;
    FRipristinoInCorso = true;
    rOpaqueScreen->Mostra();
    const std::shared_ptr<ILogFileController> logger = FLogger;
    cachelocale_ui::SuTask<FPB_D::TEsitoRipristino>(
        this, u"[Backup] Ripristina"_s,
        [a_file, logger] {
            FPB_D::TEsitoRipristino e;
            e.Esito = TProgetto_Backup_Operazioni::Ripristina(a_file, logger, e.Errore);
            return e;
        },
        [this](FPB_D::TEsitoRipristino a_e) {
            rOpaqueScreen->Nascondi();
            FRipristinoInCorso = false;
            CaricaElenco();
            FPB_D::Messaggio(TProgetto_Backup_Operazioni::TestoEsitoRipristino(a_e.Esito, a_e.Errore));
        });
}

void TFrame_Progetto_Backup_ElencoBackupDisponibili::PrimaDiChiamareFree() {
    OnBackButtonClick = nullptr;
    FBackupDisponibiliList.reset();
    FBackupDisponibiliCount = 0;
    FLogger.reset();
    ++FLettura;
}
