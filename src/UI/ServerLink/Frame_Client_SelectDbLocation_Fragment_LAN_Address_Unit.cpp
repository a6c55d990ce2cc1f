/*
 * Shows a small panel in which a LAN server address is typed, tried against the server and written
 * into a configuration lent by the caller. ImpostaDati binds that configuration, and the animation
 * calls hide or show the controls and decide through FPuoiChiudure whether closing is allowed. The
 * test and close buttons only start short timers; the work happens when these fire, with one flag
 * per timer against double clicks. A test runs on a throwaway configuration. A confirmed close
 * alone writes to the borrowed one, then drops the pointer and reports through OnChiudi.
 */
#include "UI/ServerLink/Frame_Client_SelectDbLocation_Fragment_LAN_Address_Unit.h"

#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/Format_Unit.h"
#include "UI/ServerLink/Frame_DbConnectionTest_mORMotREST_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "RESTClient/TLocalIPAddress_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QStringList GetLocalIPAddresses_TextArray() {
    QStringList list;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol && a.protocol() != QAbstractSocket::IPv6Protocol) continue;
        const QString text = a.toString();
        if (!text.isEmpty()) list.append(text);
    }
    return list;
}

QString GetLocalIPAddress_Cached() { return GetLocalIPAddress_LAN(); }

QString GetLocalSubnetPrefix() {
    const QStringList parts = GetLocalIPAddress_Cached().split(u'.');
    if (parts.size() != 4) return QString();
    return parts[0] + u"."_s + parts[1] + u"."_s + parts[2] + u"."_s;
}

TFrame_Client_SelectDbLocation_Fragment_LAN_Address::TFrame_Client_SelectDbLocation_Fragment_LAN_Address(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"TFrame_Client_SelectDbLocation_Fragment_LAN_Address"_s);
    setFixedWidth(380);
    // A plain QWidget subclass paints its style sheet background only with this attribute. The
    // selector below matches the object name set above, so the two must change together.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#TFrame_Client_SelectDbLocation_Fragment_LAN_Address{background:white; border:1px solid #1E90FF; border-radius:6px;}"_s);
    auto* lay = new QVBoxLayout(this);
    auto* lblTitolo = serverlink_ui::NewLabel(TTraduci::Id(1120), 16, 0xFF333333, this, true);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lay->addWidget(lblTitolo);

    // The address field, the warning and the hint share one container, so the entry animation can
    // hide them with a single call.
    rParametri = new QWidget(this);
    auto* lp = new QVBoxLayout(rParametri);
    lp->setContentsMargins(0, 0, 0, 0);
    edtLAN_ServerAddress = new QLineEdit(rParametri);
    edtLAN_ServerAddress->setPlaceholderText(TTraduci::Id(1121));
    serverlink_ui::PreparaEditIndirizzo(edtLAN_ServerAddress);
    auto* txtIstruzioni_Windows =
        serverlink_ui::NewLabel(u"Digitare qui l'indirizzo di rete visualizzato in Calvexa Server."_s, 11, 0xFF445544, rParametri);
    lblAttenzioneSubnet = serverlink_ui::NewLabel(u"Non è la stessa rete del dispositivo"_s, 11, 0xFFFFA500, rParametri);
    lblAttenzioneSubnet->setAlignment(Qt::AlignCenter);
    lblAttenzioneSubnet->hide();
    lp->addWidget(edtLAN_ServerAddress);
    lp->addWidget(lblAttenzioneSubnet);
    lp->addWidget(txtIstruzioni_Windows);
    lay->addWidget(rParametri);

    FView_ConnectionTest_LAN = new TFrame_DbConnectionTest_mORMotREST(this);
    auto* lyTest = new QVBoxLayout();
    lyTest->setContentsMargins(16, 0, 16, 12);
    lyTest->addWidget(FView_ConnectionTest_LAN);
    lay->addLayout(lyTest);

    sbtnLAN_TestConnection = serverlink_ui::NewButton(TTraduci::Id(1123), 0xFF1E90FF, this);
    lay->addWidget(sbtnLAN_TestConnection, 0, Qt::AlignHCenter);

    lyBarraComandiInferiore_Centro = new QWidget(this);
    auto* lb = new QHBoxLayout(lyBarraComandiInferiore_Centro);
    sbtnAnnulla = serverlink_ui::NewButton(TTraduci::Id(1230), 0xFF3B4B58, lyBarraComandiInferiore_Centro);
    sbtnOK = serverlink_ui::NewButton(TTraduci::Id(1231), 0xFF01971B, lyBarraComandiInferiore_Centro, true);
    lb->addWidget(sbtnAnnulla);
    lb->addStretch();
    lb->addWidget(sbtnOK);
    lay->addWidget(lyBarraComandiInferiore_Centro);

    connect(sbtnOK, &QPushButton::clicked, this, [this] { sbtnOKClick(); });
    connect(sbtnAnnulla, &QPushButton::clicked, this, [this] { sbtnAnnullaClick(); });
    connect(sbtnLAN_TestConnection, &QPushButton::clicked, this, [this] { sbtnLAN_TestConnectionClick(); });
    // textEdited fires for typing and not for setText, so a test result disappears as soon as the
    // operator changes the address it refers to.
    connect(edtLAN_ServerAddress, &QLineEdit::textEdited, this, [this] {
        FView_ConnectionTest_LAN->Clear();
        AggiornaAvvisoSubnet();
    });
    // textChanged also covers text set by code, so the warning follows setText and clear too.
    connect(edtLAN_ServerAddress, &QLineEdit::textChanged, this, [this] { AggiornaAvvisoSubnet(); });
}

TFrame_Client_SelectDbLocation_Fragment_LAN_Address::~TFrame_Client_SelectDbLocation_Fragment_LAN_Address() {
    OnChiudi = nullptr;
    OnConnectionTestStart = nullptr;
    OnConnectionTestEnd = nullptr;
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::ImpostaDati(TDbLocationCfg* a_cfg) {
    // Borrowed, not owned: the configuration must stay alive until Chiudi or PrimaDiChiamareFree
    // drops this pointer.
    FCfg_Weak = a_cfg;
    SetUIEnabled(true);
    FTestConnectionButton_Timer_Running = false;
    FExitButton_Timer_Running = false;
    if (a_cfg) {
        const QString address = ServerAddress_ForEdit(a_cfg);
        // With no address stored, the field starts from the device's own network prefix, leaving
        // just the last number to type.
        edtLAN_ServerAddress->setText(address.isEmpty() ? GetLocalSubnetPrefix() : address);
    } else {
        edtLAN_ServerAddress->clear();
    }
    FView_ConnectionTest_LAN->Clear();
    // setText emits no textChanged when the text is already the same, so the warning is refreshed
    // explicitly.
    AggiornaAvvisoSubnet();
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::AggiornaAvvisoSubnet() {
    const QString t = edtLAN_ServerAddress->text().trimmed();
    // An empty field or a loopback address says nothing about a wrong network, so the warning goes
    // at once. Case is ignored, so "LocalHost" matches too.
    if (t.isEmpty() || t == u"127.0.0.1"_s || t.compare(u"localhost"_s, Qt::CaseInsensitive) == 0) {
        lblAttenzioneSubnet->hide();
        return;
    }
    bool same = false;
    const bool known = IsAddressInLocalSubnet(edtLAN_ServerAddress->text(), same);
    // Shown only on a definite mismatch: when the subnet cannot be judged, known is false and the
    // label stays hidden.
    lblAttenzioneSubnet->setVisible(known && !same);
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::SetUIEnabled(bool a_enabled) {
    FIsUIEnabled = a_enabled;
    edtLAN_ServerAddress->setEnabled(a_enabled);
    sbtnLAN_TestConnection->setEnabled(a_enabled);
    sbtnOK->setEnabled(a_enabled);
    sbtnAnnulla->setEnabled(a_enabled);
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    rParametri->hide();
    sbtnLAN_TestConnection->hide();
    lyBarraComandiInferiore_Centro->hide();
    // Chiudi reads this flag when its timer fires, so a close requested while the panel is still
    // opening is dropped, not queued.
    FPuoiChiudure = false;
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::AnimazioneDiAperturaTerminata() {
    rParametri->show();
    sbtnLAN_TestConnection->show();
    lyBarraComandiInferiore_Centro->show();
    FPuoiChiudure = true;
    TTimerOneShot::Start(60, this, [this] { edtLAN_ServerAddress->setFocus(); });
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::PreparaPerAnimazioneDiUscita() { FPuoiChiudure = false; }

// Clearing the callbacks leaves a late timer or test with nobody to report to. Leaving the parent
// means that it no longer deletes this panel, so the caller has to.
void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::PrimaDiChiamareFree() {
    FCfg_Weak = nullptr;
    OnChiudi = nullptr;
    OnConnectionTestStart = nullptr;
    OnConnectionTestEnd = nullptr;
    setParent(nullptr);
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::cebServerAddressClick() {
    TTimerOneShot::Start(50, this, [this] {
        edtLAN_ServerAddress->clear();
        AggiornaAvvisoSubnet();
    });
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::sbtnLAN_TestConnectionClick() {
    // The flag covers the 60 ms before the timer fires; after that the disabled button keeps
    // further clicks out until the test ends.
    if (FTestConnectionButton_Timer_Running) return;
    FTestConnectionButton_Timer_Running = true;
    TTimerOneShot::Start(60, this, [this] {
        FTestConnectionButton_Timer_Running = false;
        FPuoiChiudure = false;
        SetUIEnabled(false);
        if (OnConnectionTestStart) OnConnectionTestStart();
        // The typed address goes into a separate configuration, so a test leaves FCfg_Weak as it
        // was.
        TDbLocationCfg cfg;
        const bool valid = ServerAddress_ProvaCfg(edtLAN_ServerAddress->text(), cfg);
        if (valid) {
            FView_ConnectionTest_LAN->StartConnectionTestASync(&cfg, [this](bool a_ok) {
                SetUIEnabled(true);
                if (OnConnectionTestEnd) OnConnectionTestEnd(a_ok);
                FPuoiChiudure = true;
            });
        } else {
            // OnConnectionTestStart has already been called, so a refused address must report an
            // end as well; a host that locks its commands at the start would otherwise keep them
            // locked.
            FPuoiChiudure = true;
            SetUIEnabled(true);
            if (OnConnectionTestEnd) OnConnectionTestEnd(false);
            serverlink_ui::Mostra(Format(TTraduci::Id(1124), {QString()}));
        }
    });
}

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::sbtnOKClick() { Chiudi(true); }
void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::sbtnAnnullaClick() { Chiudi(false); }

void TFrame_Client_SelectDbLocation_Fragment_LAN_Address::Chiudi(bool a_ok) {
    if (FExitButton_Timer_Running) return;
    FExitButton_Timer_Running = true;
    TTimerOneShot::Start(60, this, [this, a_ok] {
        FExitButton_Timer_Running = false;
        TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
        edtLAN_ServerAddress->clearFocus();
        // Judged here and not at the click, because an animation or a test may have begun during
        // the 60 ms wait.
        if (!FPuoiChiudure || FChiusuraInCorso) return;
        FChiusuraInCorso = true;
        if (a_ok) {
            // The text is parsed into a copy, so a refused address leaves the caller's
            // configuration untouched and the panel open for another try.
            TDbLocationCfg probe;
            if (FCfg_Weak) probe.CopyFrom(FCfg_Weak);
            const bool valid = ServerAddress_IntoCfg(edtLAN_ServerAddress->text(), &probe);
            if (!valid) {
                serverlink_ui::Mostra(Format(TTraduci::Id(1124), {edtLAN_ServerAddress->text()}));
                FChiusuraInCorso = false;
                return;
            }
            if (FCfg_Weak) {
                FCfg_Weak->FLAN_Address = probe.FLAN_Address;
                FCfg_Weak->FLAN_Port = probe.FLAN_Port;
                FCfg_Weak->FLAN_UseHttps = false;
                // A role already chosen is kept; only an unspecified one becomes primary.
                if (FCfg_Weak->FDBRole == TDbRole_Enum::dbr_NonSpecificato) FCfg_Weak->FDBRole = TDbRole_Enum::dbr_Primario;
            }
            // Dropped before the callback: a host that lets the panel go on after OnChiudi has to
            // bind a configuration again with RiprendiDati or ImpostaDati.
            FCfg_Weak = nullptr;
            TTimerOneShot::Start(60, this, [this] {
                // Lowered before the call, so the host can start another close from inside
                // OnChiudi.
                FChiusuraInCorso = false;
                if (OnChiudi) OnChiudi(true);
            });
        } else {
            FCfg_Weak = nullptr;
            TTimerOneShot::Start(60, this, [this] {
                FChiusuraInCorso = false;
                if (OnChiudi) OnChiudi(false);
            });
        }
    });
}
