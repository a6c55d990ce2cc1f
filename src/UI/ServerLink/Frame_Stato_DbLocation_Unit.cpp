#include "UI/ServerLink/Frame_Stato_DbLocation_Unit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "UI/ServerLink/Frame_DbLocation_RuoloIndirizzo_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "UI/Kit/KitBarraGrigia_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kRoleKind = Qt::UserRole + 1;

QWidget* GradientPage(QWidget* a_parent, const QString& a_name, const QString& a_stops) {
    auto* p = new QWidget(a_parent);
    p->setObjectName(a_name);
    p->setAttribute(Qt::WA_StyledBackground, true);
    p->setStyleSheet(u"#%1{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,%2);}"_s.arg(a_name, a_stops));
    return p;
}
}  // namespace

ComboBoxController_DbLocation::ComboBoxController_DbLocation(QComboBox* a_comboBox, bool a_includiNonSpecificato)
    : FComboBox(a_comboBox) {
    if (!FComboBox) return;
    FComboBox->clear();
    if (a_includiNonSpecificato)
        FComboBox->addItem(DbLocationCfg_ServerLocationDisplayText(TDbLocation_Enum::dbl_NonSpecificato), 0);
    FComboBox->addItem(DbLocationCfg_ServerLocationDisplayText(TDbLocation_Enum::dbl_Embedded), 1);
    FComboBox->addItem(DbLocationCfg_ServerLocationDisplayText(TDbLocation_Enum::dbl_LAN), 2);
    FComboBox->setCurrentIndex(-1);
    FConnection = QObject::connect(FComboBox, &QComboBox::currentIndexChanged, FComboBox, [this](int a_index) {
        if (FMetodoSelezionaInCorso || a_index < 0) return;
        const auto location = TDbLocation_Enum(FComboBox->itemData(a_index).toInt());
        if (location == FPosizioneSelezionata) return;
        FPosizioneSelezionata = location;
        if (FOnUserSelect) FOnUserSelect(location);
    });
}

ComboBoxController_DbLocation::~ComboBoxController_DbLocation() { PrimaDiChiamareFree(); }

bool ComboBoxController_DbLocation::LeggiSelezionato(TDbLocation_Enum& a_posizione) const {
    a_posizione = TDbLocation_Enum::dbl_NonSpecificato;
    if (!FComboBox || FComboBox->currentIndex() < 0) return false;
    a_posizione = TDbLocation_Enum(FComboBox->currentData().toInt());
    return true;
}

bool ComboBoxController_DbLocation::Seleziona(TDbLocation_Enum a_posizione) {
    if (!FComboBox) return false;
    FMetodoSelezionaInCorso = true;
    const int index = FComboBox->findData(int(a_posizione));
    FComboBox->setCurrentIndex(index);
    FMetodoSelezionaInCorso = false;
    return index >= 0;
}

void ComboBoxController_DbLocation::Deseleziona() { (void)Seleziona(TDbLocation_Enum(-1)); }

void ComboBoxController_DbLocation::PrimaDiChiamareFree() {
    QObject::disconnect(FConnection);
    FOnUserSelect = nullptr;
}

TFrame_DbLocation_Posizione_Modifica::TFrame_DbLocation_Posizione_Modifica(QWidget* a_owner)
    : QWidget(a_owner), FValidazioneEditazione(std::make_unique<TValidazioneEditazione>()) {
    setObjectName(u"TFrame_DbLocation_Posizione_Modifica"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"background:white;"_s);
    auto* lb = new QHBoxLayout(bar);
    cbDbRole = new QComboBox(bar);
    cbDbRole->setMinimumWidth(260);
    lb->addWidget(cbDbRole, 0, Qt::AlignHCenter);
    lay->addWidget(bar);
    tcRoleInfo = new QStackedWidget(this);
    tcRoleInfo->addWidget(new QWidget(tcRoleInfo));
    auto* device = GradientPage(tcRoleInfo, u"tiRoleInfo_Primario"_s, u"stop:0 #0090B6,stop:1 #1D00AA"_s);
    auto* ld = new QVBoxLayout(device);
    auto* t1 = serverlink_ui::NewLabel(TTraduci::Id(1151), 16, 0xFFFFD700, device, true);
    t1->setAlignment(Qt::AlignCenter);
    ld->addWidget(t1);
    ld->addWidget(serverlink_ui::NewLabel(TTraduci::Id(1152), 14, 0xFFDAA520, device));
    auto* imgDevice = new QLabel(device);
    imgDevice->setPixmap(serverlink_ui::Icona(u"device"_s, 0xFFFFFFFF, 72));
    ld->addWidget(imgDevice, 0, Qt::AlignHCenter);
    ld->addStretch();
    auto* lan = GradientPage(tcRoleInfo, u"tiRoleInfo_Secondario"_s, u"stop:0 #2FFF45,stop:1 #01A355"_s);
    auto* ll = new QVBoxLayout(lan);
    auto* imgLAN = new QLabel(lan);
    imgLAN->setPixmap(serverlink_ui::Icona(u"server"_s, 0xFFFFFFFF, 72));
    ll->addWidget(imgLAN, 0, Qt::AlignHCenter);
    auto* t2 = serverlink_ui::NewLabel(TTraduci::Id(1352), 16, 0xFF0E8901, lan, true);
    t2->setAlignment(Qt::AlignCenter);
    ll->addWidget(t2);
    ll->addWidget(serverlink_ui::NewLabel(TTraduci::Id(1353), 14, 0xFF1F4F10, lan));
    ll->addStretch();
    tcRoleInfo->addWidget(device);
    tcRoleInfo->addWidget(lan);
    lay->addWidget(tcRoleInfo, 1);

    FComboBoxController_DbRole = std::make_unique<ComboBoxController_DbLocation>(cbDbRole, false);
    FComboBoxController_DbRole->FOnUserSelect = [this](TDbLocation_Enum a_location) { MostraPagina(a_location); };
}

TFrame_DbLocation_Posizione_Modifica::~TFrame_DbLocation_Posizione_Modifica() = default;

int TFrame_DbLocation_Posizione_Modifica::CurrentPage() const { return tcRoleInfo->currentIndex(); }

void TFrame_DbLocation_Posizione_Modifica::MostraPagina(TDbLocation_Enum a_posizione) {
    const int page = int(a_posizione);
    if (page >= 0 && page <= 2) tcRoleInfo->setCurrentIndex(page);
}

void TFrame_DbLocation_Posizione_Modifica::ImpostaModello(TDbLocationCfg* a_cfg) {
    FModel_Weak = a_cfg;
    if (a_cfg) {
        (void)FComboBoxController_DbRole->Seleziona(a_cfg->FDbLocation);
        MostraPagina(a_cfg->FDbLocation);
    } else {
        FComboBoxController_DbRole->Deseleziona();
        MostraPagina(TDbLocation_Enum::dbl_NonSpecificato);
    }
}

bool TFrame_DbLocation_Posizione_Modifica::Controlla(TDbLocation_Enum& a_posizione) {
    FValidazioneEditazione->Clear();
    if (!FModel_Weak) {
        FValidazioneEditazione->Add(TTraduci::Id(2053), 0);
        return false;
    }
    if (!FComboBoxController_DbRole->LeggiSelezionato(a_posizione)) {
        FValidazioneEditazione->Add(TTraduci::Id(2054), 0);
        return false;
    }
    switch (a_posizione) {
        case TDbLocation_Enum::dbl_NonSpecificato: FValidazioneEditazione->Add(TTraduci::Id(2055), 0); return false;
        case TDbLocation_Enum::dbl_Embedded: return true;
        default: break;
    }
    auto repo = serverlink_ui::DeviceAuthRepository();
    bool exists = false;
    auto auth = repo ? repo->LoadFromFile(exists) : nullptr;
    if (!auth) {
        FValidazioneEditazione->Add(u"Utilizzare la procedura di autorizzazione nella App \"Calvexa Server\"."_s, 0);
        return false;
    }
    if (!auth->IsSignatureValid()) {
        FValidazioneEditazione->Add(
            u"Autorizzazione non valida. Utilizzare la procedura di autorizzazione nella App \"Calvexa Server\"."_s, 0);
        return false;
    }
    return true;
}

bool TFrame_DbLocation_Posizione_Modifica::PuoiSalvareViewNelModello() {
    TDbLocation_Enum location;
    return Controlla(location);
}

bool TFrame_DbLocation_Posizione_Modifica::SalvaViewNelModello() {
    TDbLocation_Enum location = TDbLocation_Enum::dbl_NonSpecificato;
    if (Controlla(location)) {
        FModel_Weak->FDbLocation = location;
        return true;
    }
    serverlink_ui::Mostra(FValidazioneEditazione->GetShowMessageText());
    return false;
}

void TFrame_DbLocation_Posizione_Modifica::PrimaDiChiamareFree() {
    if (FComboBoxController_DbRole) FComboBoxController_DbRole->PrimaDiChiamareFree();
    FModel_Weak = nullptr;
    setParent(nullptr);
}

TFrame_Stato_DbLocation::TFrame_Stato_DbLocation(QWidget* a_owner) : QWidget(a_owner), FConnectionCfg(std::make_unique<TDbLocationCfg>()) {
    setObjectName(u"TFrame_Stato_DbLocation"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    lay->addWidget(tc);

    auto* tiList = new QWidget(tc);
    auto* ll = new QVBoxLayout(tiList);
    ll->setContentsMargins(0, 0, 0, 0);
    const TKitBarraGrigia barra = KitBarraGrigia_Crea(tiList);
    QWidget* tb = barra.Barra;
    QHBoxLayout* ltb = barra.Riga;
    auto* back = serverlink_ui::NewButton(TTraduci::Id(2020), 0xFF55E83D, tb);
    auto* title = serverlink_ui::NewLabel(TTraduci::Id(2021), 15, 0xFF333333, tb, true);
    title->setAlignment(Qt::AlignCenter);
    ltb->addWidget(back);
    ltb->addWidget(title, 1);
    ltb->addSpacing(back->sizeHint().width());
    ll->addWidget(tb);
    lv = new QListWidget(tiList);
    lv->setStyleSheet(u"QListWidget::item{padding:6px; border-bottom:1px solid #E0E0E0;}"_s);
    ll->addWidget(lv, 1);
    auto* bottom = new QWidget(tiList);
    auto* lbt = new QHBoxLayout(bottom);
    auto* del = new QPushButton(bottom);
    del->setIcon(serverlink_ui::Icona(u"trash"_s, 0xFFFF0000, 24));
    lbt->addStretch();
    lbt->addWidget(del);
    ll->addWidget(bottom);
    tc->addWidget(tiList);

    auto* tiDetail = new QWidget(tc);
    auto* ldt = new QVBoxLayout(tiDetail);
    ldt->setContentsMargins(0, 0, 0, 0);
    auto* dtb = new QWidget(tiDetail);
    dtb->setObjectName(u"tbDetail"_s);
    dtb->setAttribute(Qt::WA_StyledBackground, true);
    dtb->setStyleSheet(u"#tbDetail{background:#F3F3F3;}"_s);
    auto* ldtb = new QHBoxLayout(dtb);
    auto* cancel = serverlink_ui::NewButton(TTraduci::Id(2513), 0xFF3B4B58, dtb);
    auto* save = serverlink_ui::NewButton(TTraduci::Id(2514), 0xFF01971B, dtb, true);
    lblDetail_ToolbarTitle = serverlink_ui::NewLabel(QString(), 15, 0xFF333333, dtb, true);
    lblDetail_ToolbarTitle->setAlignment(Qt::AlignCenter);
    ldtb->addWidget(cancel);
    ldtb->addWidget(lblDetail_ToolbarTitle, 1);
    ldtb->addWidget(save);
    ldt->addWidget(dtb);
    tiDetailContent = new QWidget(tiDetail);
    new QVBoxLayout(tiDetailContent);
    tiDetailContent->layout()->setContentsMargins(0, 0, 0, 0);
    ldt->addWidget(tiDetailContent, 1);
    tc->addWidget(tiDetail);

    FIsAdmin = [] { return TPassword_Controller::Instance()->IsConnessoAmministratore_MostraMessaggio(); };
    connect(back, &QPushButton::clicked, this, [this] { sbtnList_ToolbarBackClick(); });
    connect(del, &QPushButton::clicked, this, [this] { sbtnList_DeleteClick(); });
    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) { lvItemClickEx(lv->row(a_item)); });
    connect(cancel, &QPushButton::clicked, this, [this] { sbtnDetail_ToolbarBackClick(); });
    connect(save, &QPushButton::clicked, this, [this] { sbtnDetail_ToolbarSaveClick(); });
}

TFrame_Stato_DbLocation::~TFrame_Stato_DbLocation() { LiberaEditor(); }

QStringList TFrame_Stato_DbLocation::RowTitles() const {
    QStringList list;
    for (int i = 0; i < lv->count(); ++i) list.append(lv->item(i)->text().section(u'\n', 0, 0));
    return list;
}

QStringList TFrame_Stato_DbLocation::RowDetails() const {
    QStringList list;
    for (int i = 0; i < lv->count(); ++i) list.append(lv->item(i)->text().section(u'\n', 1));
    return list;
}

int TFrame_Stato_DbLocation::CurrentPage() const { return tc->currentIndex(); }

void TFrame_Stato_DbLocation::Prepara() {
    tc->setCurrentIndex(0);
    FConnectionCfg = std::make_unique<TDbLocationCfg>();
    (void)TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(FConnectionCfg.get());
    RiempiElenco();
}

void TFrame_Stato_DbLocation::RiempiElenco() {
    lv->clear();
    auto add = [this](const QString& a_title, const QString& a_detail, const QString& a_icon, int a_kind) {
        auto* item = new QListWidgetItem(a_title + u"\n"_s + a_detail, lv);
        if (!a_icon.isEmpty()) item->setIcon(serverlink_ui::Icona(a_icon, 0xFF0072E2, 32));
        item->setData(kRoleKind, a_kind);
    };
    const TDbLocation_Enum location = FConnectionCfg->FDbLocation;
    const QString icon = location == TDbLocation_Enum::dbl_Embedded ? u"device"_s
                         : (location == TDbLocation_Enum::dbl_LAN || location == TDbLocation_Enum::dbl_Cloud) ? u"server"_s
                                                                                                               : QString();
    add(TTraduci::Id(2024),
        location == TDbLocation_Enum::dbl_Embedded ? TTraduci::Id(2023) : DbLocationCfg_ServerLocationDisplayText(location), icon, 1);
    if (location == TDbLocation_Enum::dbl_LAN) {
        add(TTraduci::Id(2025), DbLocationCfg_DeviceRoleDisplayText(FConnectionCfg->FDBRole, true), u"link"_s, 2);
        add(TTraduci::Id(2026), ServerAddress_ForEdit(FConnectionCfg.get()), u"wifi"_s, 3);
    }
}

void TFrame_Stato_DbLocation::lvItemClickEx(int a_row) {
    if (!FIsAdmin || !FIsAdmin()) return;
    QListWidgetItem* item = lv->item(a_row);
    if (!item) return;
    switch (item->data(kRoleKind).toInt()) {
        case 1: ApriEditor(TDbLocation_View_Tab_Enum::dbl_vt_Posizione); break;
        case 3: ApriEditor(TDbLocation_View_Tab_Enum::dbl_vt_IndirizzoDelServer); break;
        default: break;
    }
}

void TFrame_Stato_DbLocation::ApriEditor(TDbLocation_View_Tab_Enum a_tab) {
    QWidget* editor = nullptr;
    if (a_tab == TDbLocation_View_Tab_Enum::dbl_vt_Posizione) {
        if (!FView_Posizione) {
            FView_Posizione = new TFrame_DbLocation_Posizione_Modifica(tiDetailContent);
            tiDetailContent->layout()->addWidget(FView_Posizione);
        }
        FView_Posizione->ImpostaModello(FConnectionCfg.get());
        lblDetail_ToolbarTitle->setText(TTraduci::Id(2035));
        FView_Posizione->PreparaPerAnimazioneDiIngresso({});
        editor = FView_Posizione;
    } else {
        if (!FView_Indirizzo) {
            FView_Indirizzo = new TFrame_DbLocation_Indirizzo_Modifica(tiDetailContent);
            tiDetailContent->layout()->addWidget(FView_Indirizzo);
        }
        FView_Indirizzo->ImpostaModello(FConnectionCfg.get());
        lblDetail_ToolbarTitle->setText(TTraduci::Id(1120));
        FView_Indirizzo->PreparaPerAnimazioneDiIngresso({});
        editor = FView_Indirizzo;
    }
    FTabVisualizzato = a_tab;
    editor->show();
    tc->setCurrentIndex(1);
    if (a_tab == TDbLocation_View_Tab_Enum::dbl_vt_Posizione)
        FView_Posizione->AnimazioneDiAperturaTerminata();
    else
        FView_Indirizzo->AnimazioneDiAperturaTerminata();
}

void TFrame_Stato_DbLocation::ChiudiDettaglio(bool a_save) {
    if (FPaginaDettagli_ChiusuraInCorso) return;
    FPaginaDettagli_ChiusuraInCorso = true;
    if (a_save && FTabVisualizzato != TDbLocation_View_Tab_Enum::dbl_vt_Nessuno) {
        const bool ok = FTabVisualizzato == TDbLocation_View_Tab_Enum::dbl_vt_Posizione ? FView_Posizione->SalvaViewNelModello()
                                                                                         : FView_Indirizzo->SalvaViewNelModello();
        if (!ok) {
            FPaginaDettagli_ChiusuraInCorso = false;
            return;
        }
        QString error;
        if (!TDbLocationCfg_Factory::Save(FConnectionCfg.get(), error)) {
            serverlink_ui::Mostra(TTraduci::Id(2037) + u"\n\n"_s + error);
            FPaginaDettagli_ChiusuraInCorso = false;
            return;
        }
        FConnectionCfg = std::make_unique<TDbLocationCfg>();
        (void)TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(FConnectionCfg.get());
        RiempiElenco();
    } else if (!a_save) {
        // The shown configuration goes back to what the file holds.
        FConnectionCfg = std::make_unique<TDbLocationCfg>();
        (void)TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(FConnectionCfg.get());
    }
    TTimerOneShot::Start(60, this, [this] {
        tc->setCurrentIndex(0);
        LiberaEditor();
        FTabVisualizzato = TDbLocation_View_Tab_Enum::dbl_vt_Nessuno;
        FPaginaDettagli_ChiusuraInCorso = false;
    });
}

void TFrame_Stato_DbLocation::LiberaEditor() {
    if (FView_Posizione) {
        FView_Posizione->PrimaDiChiamareFree();
        delete FView_Posizione;
        FView_Posizione = nullptr;
    }
    if (FView_Indirizzo) {
        FView_Indirizzo->PrimaDiChiamareFree();
        delete FView_Indirizzo;
        FView_Indirizzo = nullptr;
    }
}

void TFrame_Stato_DbLocation::sbtnList_DeleteClick() {
    if (!FIsAdmin || !FIsAdmin()) return;
    if (!serverlink_ui::Chiedi(TTraduci::Id(2034))) return;
    if (!TDbLocationCfg_Factory::Delete()) serverlink_ui::Mostra(TTraduci::Id(1361));
    FConnectionCfg = std::make_unique<TDbLocationCfg>();
    (void)TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(FConnectionCfg.get());
    RiempiElenco();
}

void TFrame_Stato_DbLocation::sbtnList_ToolbarBackClick() {
    if (FOnClosing) return;
    FOnClosing = true;
    TTimerOneShot::Start(100, this, [this] {
        if (FOnBackButtonClick) FOnBackButtonClick();
    });
}

void TFrame_Stato_DbLocation::PrimaDiChiamareFree() {
    FOnBackButtonClick = nullptr;
    LiberaEditor();
    setParent(nullptr);
}
