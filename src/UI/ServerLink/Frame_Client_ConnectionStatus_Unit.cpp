#include "UI/ServerLink/Frame_Client_ConnectionStatus_Unit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Client_ConnectionStatus::TFrame_Client_ConnectionStatus(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_Client_ConnectionStatus"_s);
    setMinimumHeight(44);
    auto* lyState = new QHBoxLayout(this);
    lyState->setContentsMargins(0, 0, 0, 0);
    lyState->setSpacing(0);
    rStateLeft = new QWidget(this);
    rStateLeft->setObjectName(u"rStateLeft"_s);
    rStateLeft->setAttribute(Qt::WA_StyledBackground, true);
    rStateLeft->setFixedWidth(48);
    rStateLeft->setCursor(Qt::WhatsThisCursor);
    auto* ll = new QHBoxLayout(rStateLeft);
    img_state = new QLabel(rStateLeft);
    img_state->setAlignment(Qt::AlignCenter);
    img_state->setAttribute(Qt::WA_TransparentForMouseEvents);
    ll->addWidget(img_state);
    rStateRight = new QWidget(this);
    rStateRight->setObjectName(u"rStateRight"_s);
    rStateRight->setAttribute(Qt::WA_StyledBackground, true);
    rStateRight->setAttribute(Qt::WA_Hover, true);
    rStateRight->setCursor(Qt::PointingHandCursor);
    auto* lr = new QHBoxLayout(rStateRight);
    txtState = new QLabel(rStateRight);
    txtState->setAttribute(Qt::WA_TransparentForMouseEvents);
    sbtnServerConnectionStatus = new QPushButton(rStateRight);
    sbtnServerConnectionStatus->setIcon(serverlink_ui::Icona(u"refresh"_s, 0xFF333333, 24));
    sbtnServerConnectionStatus->setFixedSize(32, 32);
    lr->addWidget(txtState, 1);
    lr->addWidget(sbtnServerConnectionStatus);
    lyState->addWidget(rStateLeft);
    lyState->addWidget(rStateRight, 1);
    // Both parts take a tap, so both are stops of the keyboard (Enter or Space press them).
    rStateLeft->setFocusPolicy(Qt::StrongFocus);
    rStateRight->setFocusPolicy(Qt::StrongFocus);
    rStateLeft->installEventFilter(this);
    rStateRight->installEventFilter(this);
    connect(sbtnServerConnectionStatus, &QPushButton::clicked, this, [this] { sbtnServerConnectionStatusClick(); });

    QPointer<TFrame_Client_ConnectionStatus> self(this);
    FViewConnectionStatusUpdateMessage_SubscriberId =
        TMessageManager::DefaultManager().SubscribeToMessage<TViewConnectionStatusUpdateMessage>(
            [self](const void*, const TViewConnectionStatusUpdateMessage& a_msg) {
                if (!self) return;
                switch (a_msg.FDBMode) {
                    case TDb_Enum::db_Unknown: self->UpdateUI_SelectDbLocation(); break;
                    case TDb_Enum::db_Embedded_FireDAC: self->UpdateUI_Embedded(); break;
                    case TDb_Enum::db_REST_mORMot:
                        self->UpdateUI(a_msg.FServerStatus, a_msg.FServerAddressAndPort, a_msg.FServerNameAndVersion);
                        break;
                    case TDb_Enum::db_Cloud: break;
                }
            });
    UpdateUI_Apply(TColoreALato::cal_NoInfo, QString(), false);
    UpdateUI_SelectDbLocation();
}

TFrame_Client_ConnectionStatus::~TFrame_Client_ConnectionStatus() { PrimaDiChiamareFree(); }

void TFrame_Client_ConnectionStatus::PrimaDiChiamareFree() {
    FOnAction = nullptr;
    if (FViewConnectionStatusUpdateMessage_SubscriberId > 0) {
        TMessageManager::DefaultManager().Unsubscribe<TViewConnectionStatusUpdateMessage>(FViewConnectionStatusUpdateMessage_SubscriberId);
        FViewConnectionStatusUpdateMessage_SubscriberId = -1;
    }
}

void TFrame_Client_ConnectionStatus::Log(const QString& a_text) {
    if (FOnEmitLog) FOnEmitLog(a_text);
}

QString TFrame_Client_ConnectionStatus::StateText() const { return txtState->text(); }
bool TFrame_Client_ConnectionStatus::RetryShown() const { return !sbtnServerConnectionStatus->isHidden(); }

void TFrame_Client_ConnectionStatus::UpdateUI_SelectDbLocation() {
    FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Idle;
    FDb_Server_AddressAndPort.clear();
    FDb_Server_NameAndVersion.clear();
    FAction = TViewConnectionStatusActionEnum::vcsa_OpenViewSelectDbLocation;
    UpdateUI_Apply(TColoreALato::cal_DeviScegliereArchivio, u"Tocca qui per scegliere dove conservare le prenotazioni"_s, false);
}

void TFrame_Client_ConnectionStatus::UpdateUI_Embedded() {
    FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Idle;
    FDb_Server_AddressAndPort.clear();
    FDb_Server_NameAndVersion.clear();
    FAction = TViewConnectionStatusActionEnum::vcsa_OpenViewEmbedded;
    UpdateUI_Apply(TColoreALato::cal_Embedded, u"Conserva le prenotazioni su questo dispositivo"_s, false);
}

void TFrame_Client_ConnectionStatus::UpdateUI(TDb_Server_Connection_Status a_status, const QString& a_addressAndPort,
                                              const QString& a_nameAndVersion) {
    FDb_Server_ConnectionStatus = a_status;
    FDb_Server_AddressAndPort = a_addressAndPort;
    FDb_Server_NameAndVersion = a_nameAndVersion;
    switch (a_status) {
        case TDb_Server_Connection_Status::db_scs_Idle: UpdateUI_Apply(TColoreALato::cal_NoInfo, QString(), false); break;
        case TDb_Server_Connection_Status::db_scs_Connecting:
            UpdateUI_Apply(TColoreALato::cal_Server_Connecting, TTraduci::Id(1157), false);
            break;
        case TDb_Server_Connection_Status::db_scs_Connected:
            UpdateUI_Apply(TColoreALato::cal_Server_Connected, TTraduci::Id(1158), false);
            break;
        case TDb_Server_Connection_Status::db_scs_NotConnected:
            UpdateUI_Apply(TColoreALato::cal_Server_NotConnected, TTraduci::Id(1159), true);
            break;
        default: UpdateUI_Apply(TColoreALato::cal_NoInfo, QString(), true); break;
    }
}

void TFrame_Client_ConnectionStatus::UpdateUI_Apply(TColoreALato a_look, const QString& a_text, bool a_showCommands) {
    if (!qApp || QThread::currentThread() != qApp->thread()) Log(u"[ViewConnStatus] ERROR MAIN THREAD!"_s);
    Log(u"[ViewConnStatus] mode %1, vis %2, \"%3\""_s.arg(int(a_look)).arg(a_showCommands ? u"True"_s : u"False"_s, a_text));
    QString icon;
    uint32_t fill = 0, colour = 0xFF8B8B8B;
    switch (a_look) {
        case TColoreALato::cal_NoInfo: fill = 0x00000000; colour = 0xFF000000; break;
        case TColoreALato::cal_DeviScegliereArchivio: icon = u"wifi_grey"_s; fill = 0xFFFF4500; colour = 0xFF000000; break;
        case TColoreALato::cal_Embedded: icon = u"folder_light"_s; fill = 0xFF0072E2; colour = 0xFF0072E2; break;
        case TColoreALato::cal_Server_Connecting: icon = u"wifi_grey"_s; fill = 0xFF9ACD32; colour = 0xFF9ACD32; break;
        case TColoreALato::cal_Server_Connected: icon = u"wifi_light"_s; fill = 0xFF0072E2; colour = 0xFF0072E2; break;
        case TColoreALato::cal_Server_NotConnected: icon = u"wifi_grey"_s; fill = 0xFFFF0000; colour = 0xFFFF0000; break;
    }
    FLook = a_look;
    FTextColour = colour;
    if (icon.isEmpty())
        img_state->clear();
    else
        img_state->setPixmap(serverlink_ui::Icona(icon.section(u'_', 0, 0), icon.endsWith(u"light"_s) ? 0xFFE0F7FA : 0xFF757575, 28));
    rStateLeft->setStyleSheet(u"#rStateLeft{background:%1; border:1px solid %2; border-top-left-radius:6px; "
                              u"border-bottom-left-radius:6px;}"_s.arg(TKitStyle::ColoreCss(fill), TKitStyle::ColoreCss(colour)));
    txtState->setText(a_text);
    txtState->setStyleSheet(u"color:%1; font-size:13pt; background:transparent;"_s.arg(TKitStyle::ColoreCss(colour)));
    RepaintRight();
    Log(u"[ViewConnStatus] vis: %1, fontColor %2, text: \"%3\"."_s.arg(txtState->isHidden() ? u"False"_s : u"True"_s,
                                                                        QString::number(colour, 16).toUpper(), txtState->text()));
    sbtnServerConnectionStatus->setVisible(a_showCommands);
}

void TFrame_Client_ConnectionStatus::RepaintRight() {
    const uint32_t fill = FPressed ? 0xFF87CEFA : (FHover ? 0xFFC0C0C0 : 0xFFFFFFFF);
    rStateRight->setStyleSheet(u"#rStateRight{background:%1; border:1px solid %2; border-left:none; border-top-right-radius:6px; "
                               u"border-bottom-right-radius:6px;}"_s.arg(TKitStyle::ColoreCss(fill), TKitStyle::ColoreCss(FTextColour)));
}

bool TFrame_Client_ConnectionStatus::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == rStateRight) {
        switch (a_event->type()) {
            case QEvent::Enter: FHover = true; RepaintRight(); break;
            case QEvent::Leave: FHover = false; RepaintRight(); break;
            case QEvent::MouseButtonPress: FPressed = true; RepaintRight(); break;
            case QEvent::MouseButtonRelease:
                FPressed = false;
                if (rStateRight->rect().contains(static_cast<QMouseEvent*>(a_event)->position().toPoint())) rStateRightClick();
                else RepaintRight();
                break;
            case QEvent::KeyPress:
                if (TKitTastiera::TastoCheLoPreme(static_cast<QKeyEvent*>(a_event))) {
                    if (!static_cast<QKeyEvent*>(a_event)->isAutoRepeat()) rStateRightClick();
                    return true;
                }
                break;
            default: break;
        }
    } else if (a_watched == rStateLeft && a_event->type() == QEvent::MouseButtonRelease) {
        rStateLeftClick();
    } else if (a_watched == rStateLeft && a_event->type() == QEvent::KeyPress &&
               TKitTastiera::TastoCheLoPreme(static_cast<QKeyEvent*>(a_event))) {
        if (!static_cast<QKeyEvent*>(a_event)->isAutoRepeat()) rStateLeftClick();
        return true;
    }
    return QWidget::eventFilter(a_watched, a_event);
}

void TFrame_Client_ConnectionStatus::rStateRightClick() {
    RepaintRight();
    TTimerOneShot::Start(100, this, [this] {
        if (!FOnAction) return;
        TViewConnectionStatusActionEnum action = FAction;
        switch (FDb_Server_ConnectionStatus) {
            case TDb_Server_Connection_Status::db_scs_Idle: action = FAction; break;
            case TDb_Server_Connection_Status::db_scs_Connecting: action = TViewConnectionStatusActionEnum::vcsa_Click_Connecting; break;
            case TDb_Server_Connection_Status::db_scs_Connected: action = TViewConnectionStatusActionEnum::vcsa_Click_Connected; break;
            case TDb_Server_Connection_Status::db_scs_NotConnected:
                action = TViewConnectionStatusActionEnum::vcsa_Click_NotConnected;
                break;
        }
        FOnAction(action);
    });
}

QString TFrame_Client_ConnectionStatus::InfoText() {
    return u"Calvexa può conservare le prenotazioni in questo dispositivo (PC, Tablet o telefono), oppure in un Server di rete.\n\n"
           u"Quando Calvexa conserva le prenotazioni sul dispositivo, le prenotazioni non possono essere consultate da altri.\n\n"
           u"Quando Calvexa conserva le prenotazioni sul Server di rete, le prenotazioni possono essere consultate da tutti i "
           u"dispositivi autorizzati dal Server di rete.\n\n"
           u"Per modificare dove Calvexa conserva le prenotazioni, tocca il pulsante a lato.\n"
           u"Per ulteriori informazioni su come installare il Server di rete, consulta il manuale illustrato."_s;
}

void TFrame_Client_ConnectionStatus::rStateLeftClick() {
    TTimerOneShot::Start(100, this, [] { serverlink_ui::Mostra(InfoText()); });
}

void TFrame_Client_ConnectionStatus::sbtnServerConnectionStatusClick() {
    if (FDb_Server_ConnectionStatus != TDb_Server_Connection_Status::db_scs_NotConnected) return;
    TTimerOneShot::Start(60, this, [this] {
        if (!FOnAction) return;
        if (FDb_Server_ConnectionStatus == TDb_Server_Connection_Status::db_scs_NotConnected)
            FOnAction(TViewConnectionStatusActionEnum::vcsa_TryConnect);
    });
}
