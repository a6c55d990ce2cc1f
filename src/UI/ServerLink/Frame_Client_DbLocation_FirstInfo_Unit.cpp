#include "UI/ServerLink/Frame_Client_DbLocation_FirstInfo_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "UI/ServerLink/Frame_DbLocationParameters_ServerLAN_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "UI/Kit/KitBarraGrigia_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QWidget* ToolBar(QWidget* a_parent, const QString& a_title, QPushButton*& a_back, QPushButton*& a_stop) {
    const TKitBarraGrigia barra = KitBarraGrigia_Crea(a_parent);
    QWidget* tb = barra.Barra;
    QHBoxLayout* l = barra.Riga;
    a_back = serverlink_ui::NewButton(QString(), 0xFF3B4B58, tb);
    a_stop = serverlink_ui::NewButton(TTraduci::Id(1230), 0xFFC47F00, tb);
    auto* t = serverlink_ui::NewLabel(a_title, 15, 0xFF333333, tb, true);
    t->setAlignment(Qt::AlignCenter);
    l->addWidget(a_back);
    l->addWidget(t, 1);
    l->addWidget(a_stop);
    return tb;
}
}  // namespace

TFrame_Client_DbLocation_FirstInfo::TFrame_Client_DbLocation_FirstInfo(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_Client_DbLocation_FirstInfo"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    lay->addWidget(tc);

    auto* welcome = new QWidget(tc);
    welcome->setObjectName(u"tiBenvenuto"_s);
    welcome->setAttribute(Qt::WA_StyledBackground, true);
    welcome->setStyleSheet(u"#tiBenvenuto{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #24BBFE,stop:1 #007FA7);}"_s);
    auto* lw = new QVBoxLayout(welcome);
    auto* title = serverlink_ui::NewLabel(TTraduci::Id(1131), 20, 0xFFFFD700, welcome, true);
    title->setAlignment(Qt::AlignCenter);
    lw->addWidget(title);
    auto* info = serverlink_ui::NewLabel(TTraduci::Id_ConCRLF(1132), 15, 0xFFFFFF00, welcome);
    info->setObjectName(u"txtIstruzioni"_s);
    lw->addWidget(info, 1);
    auto* row = new QHBoxLayout();
    auto* embedded = serverlink_ui::NewButton(TTraduci::Id(1134), 0xFF005580, welcome, true);
    auto* server = serverlink_ui::NewButton(TTraduci::Id(1135), 0xFF005580, welcome, true);
    auto* more = serverlink_ui::NewButton(TTraduci::Id(1133), 0xFF005580, welcome);
    more->hide();
    row->addWidget(embedded);
    row->addWidget(server);
    row->addWidget(more);
    lw->addLayout(row);
    tc->addWidget(welcome);

    auto* params = new QWidget(tc);
    auto* lp = new QVBoxLayout(params);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(ToolBar(params, TTraduci::Id(1137), sbtnParametriLAN_Indietro, sbtnParametriLAN_Annulla));
    sbtnParametriLAN_Indietro->setText(TTraduci::Id(1136));
    rParametriLAN = new QWidget(params);
    rParametriLAN->setObjectName(u"rParametriLAN"_s);
    rParametriLAN->setAttribute(Qt::WA_StyledBackground, true);
    rParametriLAN->setStyleSheet(u"#rParametriLAN{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #7ED8FF,stop:1 #01ADE4);}"_s);
    new QVBoxLayout(rParametriLAN);
    lp->addWidget(rParametriLAN, 1);
    tc->addWidget(params);

    auto* infoPage = new QWidget(tc);
    auto* li = new QVBoxLayout(infoPage);
    li->setContentsMargins(0, 0, 0, 0);
    QPushButton *back = nullptr, *stop = nullptr;
    li->addWidget(ToolBar(infoPage, TTraduci::Id(1139), back, stop));
    back->setText(TTraduci::Id(1138));
    li->addStretch();
    tc->addWidget(infoPage);

    connect(embedded, &QPushButton::clicked, this, [this] { sbtnCloseEmbeddedClick(); });
    connect(server, &QPushButton::clicked, this, [this] { sbtnCloseServerClick(); });
    connect(more, &QPushButton::clicked, this, [this] { sbtnMoreInfoClick(); });
    connect(sbtnParametriLAN_Indietro, &QPushButton::clicked, this, [this] { sbtnParametriLAN_IndietroClick(); });
    connect(back, &QPushButton::clicked, this, [this] { sbtnParametriLAN_IndietroClick(); });
    connect(sbtnParametriLAN_Annulla, &QPushButton::clicked, this, [this] { sbtnParametriLAN_AnnullaClick(); });
    connect(stop, &QPushButton::clicked, this, [this] { sbtnParametriLAN_AnnullaClick(); });
}

TFrame_Client_DbLocation_FirstInfo::~TFrame_Client_DbLocation_FirstInfo() {
    if (FView_ConnectionParameters_LAN) {
        FView_ConnectionParameters_LAN->PrimaDiChiamareFree();
        delete FView_ConnectionParameters_LAN;
    }
}

void TFrame_Client_DbLocation_FirstInfo::Traduci() {}

int TFrame_Client_DbLocation_FirstInfo::CurrentPage() const { return tc->currentIndex(); }

void TFrame_Client_DbLocation_FirstInfo::VaiAPagina_DaUI(int a_page) {
    if (FVaiAPagina_InCorso) return;
    FVaiAPagina_InCorso = true;
    TTimerOneShot::Start(100, this, [this, a_page] {
        FVaiAPagina_InCorso = false;
        if (a_page < 0 || a_page > 2) return;
        if (a_page == 1) ViewDbLocationLAN_Create();
        if (tc->currentIndex() != a_page) tc->setCurrentIndex(a_page);
        if (a_page == 1) FView_ConnectionParameters_LAN->ImpostaFocus();
    });
}

void TFrame_Client_DbLocation_FirstInfo::ViewDbLocationLAN_Create() {
    if (FView_ConnectionParameters_LAN) return;
    FView_ConnectionParameters_LAN = new TFrame_DbLocationParameters_ServerLAN(rParametriLAN);
    rParametriLAN->layout()->addWidget(FView_ConnectionParameters_LAN);
    FView_ConnectionParameters_LAN->FOnConnectionTestStart = [this] {
        sbtnParametriLAN_Indietro->setEnabled(false);
        sbtnParametriLAN_Annulla->setEnabled(false);
    };
    FView_ConnectionParameters_LAN->FOnConnectionTestEnd = [this](bool a_ok) {
        sbtnParametriLAN_Indietro->setEnabled(true);
        sbtnParametriLAN_Annulla->setEnabled(true);
        if (a_ok) SalvaParametri();
    };
    // The wizard saved the connection data: they are the parameters.
    FView_ConnectionParameters_LAN->FOnCmd = [this](uint8_t a_cmd) {
        if (a_cmd == 1) SalvaParametri();
    };
    FDbLocationCfg = std::make_unique<TDbLocationCfg>();
    FDbLocationCfg->SetDefaults();
    FDbLocationCfg->FDbLocation = TDbLocation_Enum::dbl_LAN;
    FView_ConnectionParameters_LAN->ModelToView(FDbLocationCfg.get());
}

void TFrame_Client_DbLocation_FirstInfo::SalvaParametri() {
    if (!FDbLocationCfg || !FView_ConnectionParameters_LAN->ViewToModel(FDbLocationCfg.get(), nullptr)) {
        serverlink_ui::Mostra(TTraduci::Id(1141));
        return;
    }
    // The role granted by the server is kept; a configuration without one becomes secondary.
    if (FDbLocationCfg->FDBRole == TDbRole_Enum::dbr_NonSpecificato) FDbLocationCfg->FDBRole = TDbRole_Enum::dbr_Secondario;
    QString error;
    if (!TDbLocationCfg_Factory::Save(FDbLocationCfg.get(), error)) {
        serverlink_ui::Mostra(TTraduci::Id(1142) + u"\n\n"_s + error);
        return;
    }
    TTimerOneShot::Start(100, this, [this] { Chiudi(3); });
}

void TFrame_Client_DbLocation_FirstInfo::sbtnParametriLAN_AnnullaClick() {
    if (serverlink_ui::Chiedi(TTraduci::Id_ConCRLF(1140))) Chiudi(0);
}

void TFrame_Client_DbLocation_FirstInfo::showEvent(QShowEvent* a_event) {
    FChiusuraInCorso = false;
    QWidget::showEvent(a_event);
}

void TFrame_Client_DbLocation_FirstInfo::Chiudi(uint8_t a_outcome) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    if (FOnViewClose) FOnViewClose(a_outcome);
}

void TFrame_Client_DbLocation_FirstInfo::PrimaDiChiamareFree() {
    FOnViewClose = nullptr;
    if (FView_ConnectionParameters_LAN) {
        FView_ConnectionParameters_LAN->PrimaDiChiamareFree();
        delete FView_ConnectionParameters_LAN;
        FView_ConnectionParameters_LAN = nullptr;
    }
    FDbLocationCfg.reset();
    setParent(nullptr);
}

TModalViewController_DbLocation_FirstInfo& TModalViewController_DbLocation_FirstInfo::Instance() {
    static TModalViewController_DbLocation_FirstInfo instance;
    return instance;
}

TModalViewController_DbLocation_FirstInfo::~TModalViewController_DbLocation_FirstInfo() { PrimaDiChiamareFree(); }

void TModalViewController_DbLocation_FirstInfo::ViewPOS_Apri(QWidget* a_parentForm) {
    QPointer<QWidget> parent(a_parentForm);
    TTimerOneShot::Start(100, Contesto(), [this, parent] {
        if (!FView_POS) {
            FView_POS = new TFrame_Client_DbLocation_FirstInfo(parent.data());
            FView_POS->FOnViewClose = [this](uint8_t a_outcome) {
                if (FOnViewPOSClosed) FOnViewPOSClosed(a_outcome);
                (void)AvviaChiusuraViewConAnimazione();
            };
        }
        ShowModalInParent(FView_POS, parent.data());
    });
}

void TModalViewController_DbLocation_FirstInfo::ChiusuraViewTerminata() {
    if (FDistruggiView && FView_POS) {
        TFrame_Client_DbLocation_FirstInfo* view = FView_POS;
        FView_POS = nullptr;
        view->PrimaDiChiamareFree();
        view->deleteLater();
    }
}

void TModalViewController_DbLocation_FirstInfo::PrimaDiChiamareFree() {
    FOnViewPOSClosed = nullptr;
    if (FView_POS) {
        FView_POS->PrimaDiChiamareFree();
        delete FView_POS;
        FView_POS = nullptr;
    }
}
