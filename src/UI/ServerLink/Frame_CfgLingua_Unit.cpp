#include "UI/ServerLink/Frame_CfgLingua_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UI/Kit/KitBarraGrigia_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TFrame_CfgLingua::TFrame_CfgLingua(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_CfgLingua"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#TFrame_CfgLingua{background:#F6F6F6;}"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    const TKitBarraGrigia barra = KitBarraGrigia_Crea(this);
    QWidget* rToolbar = barra.Barra;
    QHBoxLayout* lt = barra.Riga;
    sbtnList_ToolbarBack = serverlink_ui::NewButton(QString(), 0xFF55E83D, rToolbar);
    sbtnList_ToolbarBack->setFlat(true);
    lblToolarTitle = serverlink_ui::NewLabel(QString(), 15, 0xFF333333, rToolbar, true);
    lblToolarTitle->setAlignment(Qt::AlignCenter);
    lt->addWidget(sbtnList_ToolbarBack);
    lt->addWidget(lblToolarTitle, 1);
    lt->addSpacing(sbtnList_ToolbarBack->sizeHint().width());
    lay->addWidget(rToolbar);

    auto band = [this](QWidget** a_out) {
        auto* w = new QWidget(this);
        w->setAttribute(Qt::WA_StyledBackground, true);
        w->setStyleSheet(u"background:white;"_s);
        *a_out = w;
        return new QVBoxLayout(w);
    };
    QWidget* r3 = nullptr;
    auto* l3 = band(&r3);
    lblLinguaCorrente = serverlink_ui::NewLabel(QString(), 12, 0xFF777777, r3);
    txtLinguaCorrenteValore = serverlink_ui::NewLabel(QString(), 15, 0xFF222222, r3);
    l3->addWidget(lblLinguaCorrente);
    l3->addWidget(txtLinguaCorrenteValore);
    lay->addSpacing(20);
    lay->addWidget(r3);
    lay->addSpacing(30);
    QWidget* r1 = nullptr;
    auto* l1 = band(&r1);
    lblSelezionaLingua = serverlink_ui::NewLabel(QString(), 12, 0xFF777777, r1);
    l1->addWidget(lblSelezionaLingua);
    auto* row = new QHBoxLayout();
    sbtnImpostaItaliano = new QPushButton(r1);
    sbtnImpostaInglese = new QPushButton(r1);
    row->addWidget(sbtnImpostaItaliano);
    row->addWidget(sbtnImpostaInglese);
    l1->addLayout(row);
    lay->addWidget(r1);
    lay->addStretch();

    connect(sbtnList_ToolbarBack, &QPushButton::clicked, this, [this] { sbtnList_ToolbarBackClick(); });
    connect(sbtnImpostaItaliano, &QPushButton::clicked, this, [this] { sbtnImpostaItalianoClick(); });
    connect(sbtnImpostaInglese, &QPushButton::clicked, this, [this] { sbtnImpostaIngleseClick(); });
}

TFrame_CfgLingua::~TFrame_CfgLingua() { FOnBackButtonClick = nullptr; }

void TFrame_CfgLingua::Traduci() {
    sbtnList_ToolbarBack->setText(TTraduci::Id(2584));
    lblToolarTitle->setText(TTraduci::Id(2585));
    lblLinguaCorrente->setText(TTraduci::Id(2586));
    txtLinguaCorrenteValore->setText(TTraduci::LinguaId_ToDisplayText(TTraduci::LinguaId()));
    lblSelezionaLingua->setText(TTraduci::Id(2587));
    sbtnImpostaItaliano->setText(TTraduci::LinguaId_ToDisplayText(1));
    sbtnImpostaInglese->setText(TTraduci::LinguaId_ToDisplayText(2));
}

void TFrame_CfgLingua::Prepara() {
    Traduci();
    FOnClosing = false;
}

void TFrame_CfgLingua::ImpostaLingua(int a_id) {
    (void)TTraduci::CambiaLingua(a_id);
    if (!TCfgRepository::WriteLinguaId(a_id)) {
        // The choice would be lost at the next start: say so instead of asking for a restart.
        Traduci();
        serverlink_ui::Mostra(TTraduci::Id(2037));
        return;
    }
    Traduci();
    serverlink_ui::Mostra(TTraduci::Id(2588));
}

void TFrame_CfgLingua::sbtnList_ToolbarBackClick() {
    if (FOnClosing) return;
    FOnClosing = true;
    TTimerOneShot::Start(100, this, [this] {
        if (FOnBackButtonClick) FOnBackButtonClick();
    });
}

void TFrame_CfgLingua::PrimaDiChiamareFree() {
    FOnBackButtonClick = nullptr;
    setParent(nullptr);
}
