#include "UI/ServerLink/Frame_ClientDeviceAuth_Status_Unit.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include "Foundation/GlobalService_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TClientDeviceAuth_RESTProtocol_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QString RoleText(uint8_t a_role) {
    switch (a_role) {
        case 0: return u"Non specificato!"_s;
        case 1: return u"Principale"_s;
        case 2: return u"Secondario"_s;
        case 3: return u"Secondario 2"_s;
        default: return QString::number(a_role);
    }
}
}  // namespace

TFrame_ClientDeviceAuth_Status::TFrame_ClientDeviceAuth_Status(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_ClientDeviceAuth_Status"_s);
    auto* outer = new QVBoxLayout(this);
    auto* card = new QWidget(this);
    card->setObjectName(u"lySDM_Section_QRCode"_s);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(8);
    shadow->setColor(QColor::fromRgba(0x66818D81));
    card->setGraphicsEffect(shadow);
    auto* lc = new QHBoxLayout(card);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);
    auto* strip = new QWidget(card);
    strip->setObjectName(u"Rectangle18"_s);
    strip->setAttribute(Qt::WA_StyledBackground, true);
    strip->setStyleSheet(u"#Rectangle18{background:#0155A6; border-top-left-radius:6px; border-bottom-left-radius:6px;}"_s);
    strip->setFixedWidth(44);
    auto* ls = new QVBoxLayout(strip);
    auto* bubble = new QLabel(strip);
    bubble->setPixmap(serverlink_ui::Icona(u"bubble"_s, 0xFFFFFFFF, 32));
    ls->addWidget(bubble, 0, Qt::AlignTop | Qt::AlignHCenter);
    lc->addWidget(strip);
    auto* panel = new QWidget(card);
    panel->setObjectName(u"Rectangle19"_s);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(u"#Rectangle19{background:white; border-top-right-radius:6px; border-bottom-right-radius:6px;}"_s);
    auto* lp = new QVBoxLayout(panel);
    txtAuthInfoHeader = serverlink_ui::NewLabel(QString(), 15, 0xFF0072E2, panel);
    txtAuthInfo = serverlink_ui::NewLabel(QString(), 12, 0xFF545454, panel);
    txtAuthInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lp->addWidget(txtAuthInfoHeader);
    lp->addWidget(txtAuthInfo, 1);
    lyCmds = new QWidget(panel);
    auto* lcm = new QHBoxLayout(lyCmds);
    rCmdCheck = new QPushButton(u"CONTROLLA"_s, lyCmds);
    rCmdCheck->setIcon(serverlink_ui::Icona(u"check"_s, 0xFFFFFFFF, 24));
    rCmdCheck->setStyleSheet(u"QPushButton{background:#0072E2; color:white; border-radius:4px; padding:6px 10px;}"_s);
    rCmdDelete = new QPushButton(lyCmds);
    rCmdDelete->setIcon(serverlink_ui::Icona(u"trash"_s, 0xFFFFFFFF, 24));
    rCmdDelete->setToolTip(u"ELIMINA"_s);
    rCmdDelete->setStyleSheet(u"QPushButton{background:#E29400; color:white; border-radius:4px; padding:6px 10px;}"_s);
    lcm->addStretch();
    lcm->addWidget(rCmdCheck);
    lcm->addWidget(rCmdDelete);
    lp->addWidget(lyCmds);
    lc->addWidget(panel, 1);
    outer->addWidget(card);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#TFrame_ClientDeviceAuth_Status{background:#F1F9F1;}"_s);

    lyWait = new QWidget(this);
    lyWait->setObjectName(u"rWait"_s);
    lyWait->setAttribute(Qt::WA_StyledBackground, true);
    lyWait->setStyleSheet(u"#rWait{background:rgba(110,27,169,51); border-radius:4px;}"_s);
    lyWait->setFixedSize(160, 90);
    auto* lw = new QVBoxLayout(lyWait);
    auto* ind = new TKitIndicatoreAttivita(lyWait);
    ind->setFixedSize(36, 36);
    lw->addWidget(ind, 0, Qt::AlignHCenter);
    lw->addWidget(serverlink_ui::NewLabel(u"Attendere.."_s, 14, 0xFF9500FF, lyWait), 0, Qt::AlignHCenter);
    lyWait->hide();
    rCmdCheck->hide();
    lyCmds->hide();

    connect(rCmdCheck, &QPushButton::clicked, this, [this] { rCmdCheckClick(); });
    connect(rCmdDelete, &QPushButton::clicked, this, [this] { rCmdDeleteClick(); });
}

TFrame_ClientDeviceAuth_Status::~TFrame_ClientDeviceAuth_Status() = default;

QString TFrame_ClientDeviceAuth_Status::HeaderText() const { return txtAuthInfoHeader->text(); }
QString TFrame_ClientDeviceAuth_Status::InfoText() const { return txtAuthInfo->text(); }

void TFrame_ClientDeviceAuth_Status::Prepare() {
    FFile.reset();
    txtAuthInfoHeader->clear();
    txtAuthInfo->clear();
    lyCmds->hide();
    TaskStart();
}

void TFrame_ClientDeviceAuth_Status::TaskStart() {
    txtAuthInfoHeader->clear();
    txtAuthInfo->clear();
    lyCmds->hide();
    rCmdCheck->setEnabled(false);
    rCmdDelete->setEnabled(false);
    lyWait->move((width() - lyWait->width()) / 2, (height() - lyWait->height()) / 2);
    lyWait->show();
    lyWait->raise();
    FFile.reset();
    FState = TState::Waiting;
    const int reading = ++FReading;
    QPointer<TFrame_ClientDeviceAuth_Status> self(this);
    auto repo = serverlink_ui::DeviceAuthRepository();
    QThreadPool::globalInstance()->start([self, reading, repo] {
        std::shared_ptr<TClientDeviceAuth_ClientSide_File> file;
        try {
            bool exists = false;
            if (repo) file = repo->LoadFromFile(exists);
        } catch (const std::exception& e) {
            TUIExceptionGuard::Registra(u"[AuthStatus] read"_s, QString::fromUtf8(e.what()));
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, reading, file] {
                // Only the newest reading is shown.
                if (!self || self->FReading != reading) return;
                self->ShowResult(file ? file->DeepClone() : nullptr);
            },
            Qt::QueuedConnection);
    });
}

void TFrame_ClientDeviceAuth_Status::ShowResult(std::unique_ptr<TClientDeviceAuth_ClientSide_File> a_file) {
    lyWait->hide();
    lyWait->lower();
    rCmdCheck->setEnabled(true);
    rCmdDelete->setEnabled(true);
    FFile = std::move(a_file);
    if (!FFile || !FFile->IsAuthCodeValid()) {
        FState = TState::NeedsAuth;
        txtAuthInfoHeader->setText(u"Serve autorizzazione"_s);
        txtAuthInfo->setText(
            u"Questo dispositivo non dispone di autorizzazione di accesso a Calvexa Server.\nPer consentire a questo dispositivo di "
            u"utilizzare il server, utilizzare la procedura di autorizzazione nel programma Calvexa Server."_s);
        lyCmds->hide();
        return;
    }
    if (FFile->IsSignatureValid()) {
        FState = TState::Authorised;
        txtAuthInfoHeader->setText(u"Autorizzato"_s);
        txtAuthInfo->setText(u"Questo dispositivo è autorizzato ad utilizzare Calvexa Server.\n\n"_s + u"Nome: "_s + FFile->FDeviceName +
                             u"\n"_s + u"Codice prenotazione: "_s + FFile->FDeviceBookingCode + u"\n"_s + u"Ruolo: "_s +
                             RoleText(FFile->FDeviceRole) + u"\n"_s + u"Server: "_s + FFile->FServerAddress);
        lyCmds->show();
        return;
    }
    FState = TState::Broken;
    txtAuthInfoHeader->setText(u"NON AUTORIZZATO"_s);
    txtAuthInfo->setText(u"L'autorizzazione di accesso è rotta."_s);
    lyCmds->hide();
}

void TFrame_ClientDeviceAuth_Status::rCmdCheckClick() {
    TClientDeviceAuth_RESTProtocol::Auth_CheckAsync(this, [](bool a_ok, const QString& a_error) {
        if (a_ok)
            serverlink_ui::Mostra(u"Autorizzato\n\nQuesto dispositivo può accedere a Calvexa Server."_s);
        else
            serverlink_ui::Mostra(
                u"Server non raggiungibile o Dispositivo non autorizzato\n\nQuesto dispositivo non può accedere a Calvexa Server."
                u"\n\nMessaggio di errore:\n"_s +
                a_error);
    });
}

void TFrame_ClientDeviceAuth_Status::rCmdDeleteClick() {
    if (!serverlink_ui::Chiedi(u"Eliminare l'autorizzazione alla connessione a Calvexa Server ?"_s)) return;
    if (auto repo = serverlink_ui::DeviceAuthRepository()) (void)repo->DeleteFile();
    Prepare();
}
