/*
 * Scans a server's connection code with the camera and reports the text to a callback; the rest is
 * a small connect frame and tethering types that do almost nothing. PreparaPer must run before the
 * form is shown, since it sets the captions, stores the callback and resets the flags of the last
 * run. Showing the form starts the camera through a chain of one-shot timers. Video frames then
 * reach ElaboraFotogramma, which displays them, decodes some and asks the operator about a code
 * that parses. Chiudi ends every scan, by result or by cancel, and calls the callback.
 */
#include "UI/ServerLink/Form_QRCode_Scan_Unit.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/ServerLink/Frame_DbConnectionTest_mORMotREST_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "RESTClient/TQRCode_ConnessioneAlServer_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

// The callback is dropped without being called, so a caller has to act on the returned false.
bool TQRCode_Scan_ViewHelper::Show(TQRCodeQualeEnum, TQRCode_Scan_ResultProc) { return false; }

// Builds the widgets only. Buttons, title and instruction stay empty until PreparaPer fills them.
TForm_QRCode_Scan_Android::TForm_QRCode_Scan_Android(QWidget* a_parent)
    : QWidget(a_parent), FQRCode_ParseResult(std::make_unique<TQRCode_IpAddress_Info>()) {
    setObjectName(u"TForm_QRCode_Scan_Android"_s);
    // Makes a QWidget paint the background of its style sheet. The # selector keeps that style
    // from spreading to the children.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#TForm_QRCode_Scan_Android{background:#282828;}"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* rToolbar = new QWidget(this);
    rToolbar->setObjectName(u"rToolbar"_s);
    rToolbar->setAttribute(Qt::WA_StyledBackground, true);
    rToolbar->setStyleSheet(u"#rToolbar{background:#F9F9F9; border-bottom:2px solid #228B22;}"_s);
    auto* lt = new QHBoxLayout(rToolbar);
    sbtnAnnullaEChiudi = serverlink_ui::NewButton(QString(), 0xFF3B4B58, rToolbar);
    sbtnLuce = serverlink_ui::NewButton(QString(), 0xFF01971B, rToolbar);
    lblTitolo = serverlink_ui::NewLabel(QString(), 15, 0xFF333333, rToolbar, true);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lt->addWidget(sbtnAnnullaEChiudi);
    lt->addWidget(lblTitolo, 1);
    lt->addWidget(sbtnLuce);
    lay->addWidget(rToolbar);
    auto* band = new QWidget(this);
    band->setObjectName(u"rEsempio"_s);
    band->setAttribute(Qt::WA_StyledBackground, true);
    band->setStyleSheet(u"#rEsempio{background:#E6FFC2;}"_s);
    auto* lb = new QHBoxLayout(band);
    auto* example = serverlink_ui::NewLabel(u"Esempio di QR-Code da inquadrare:"_s, 12, 0xFF5A9800, band);
    example->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgQRCodeDemo = new QLabel(band);
    imgQRCodeDemo->setFixedSize(200, 200);
    imgQRCodeDemo->setAlignment(Qt::AlignCenter);
    lb->addWidget(example, 1);
    lb->addWidget(imgQRCodeDemo);
    lay->addWidget(band);
    rCamera = new QLabel(this);
    rCamera->setAlignment(Qt::AlignCenter);
    rCamera->setMinimumSize(266, 288);
    rCamera->setStyleSheet(u"border:2px solid white;"_s);
    auto* lc = new QHBoxLayout();
    lc->setContentsMargins(16, 16, 16, 16);
    lc->addWidget(rCamera);
    lay->addLayout(lc, 1);
    auto* rInferiore = new QWidget(this);
    rInferiore->setObjectName(u"rInferiore"_s);
    rInferiore->setAttribute(Qt::WA_StyledBackground, true);
    rInferiore->setStyleSheet(u"#rInferiore{background:#F9F9F9; border-top:1px solid #D8E6D8;}"_s);
    auto* li = new QVBoxLayout(rInferiore);
    txtInferiore = serverlink_ui::NewLabel(QString(), 14, 0xFF228B22, rInferiore);
    txtInferiore->setAlignment(Qt::AlignCenter);
    li->addWidget(txtInferiore);
    lay->addWidget(rInferiore);

    connect(sbtnAnnullaEChiudi, &QPushButton::clicked, this, [this] { sbtnAnnullaEChiudiClick(); });
    connect(sbtnLuce, &QPushButton::clicked, this, [this] { sbtnLuceClick(); });
    // Leaving the foreground releases the camera. Coming back does not start it again; a tap on
    // the form does.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState a_state) {
        if (a_state != Qt::ApplicationActive) StopCamera();
    });
}

TForm_QRCode_Scan_Android::~TForm_QRCode_Scan_Android() {
    // Destroying the form reports no result: the callback is discarded, not called.
    FResultProc = nullptr;
    StopCamera();
}

QString TForm_QRCode_Scan_Android::Instruction() const { return txtInferiore->text(); }

void TForm_QRCode_Scan_Android::PreparaPer(TQRCodeQualeEnum a_quale, TQRCode_Scan_ResultProc a_resultProc) {
    serverlink_ui::RequireMainThread();
    sbtnAnnullaEChiudi->setText(TTraduci::Id(2339));
    sbtnLuce->setText(TTraduci::Id(2340));
    lblTitolo->setText(TTraduci::Id(2341));
    FQuale = a_quale;
    FResultProc = std::move(a_resultProc);
    // False lets the next showEvent start the camera; the true below makes taps count for nothing
    // until that start is over.
    FFormActivate_CameraAccesa = false;
    FGestione_OnOff_Iniziale_InCorso = true;
    FChiusuraInCorso = false;
    FToolbarTop_CancelButton_Timer = false;
    FToolbarTop_LightButton_Timer = false;
    FModalResult = false;
    FResultText.clear();
    MostraIstruzione();
    // The sample is drawn once and kept for later runs. If drawing fails the label stays empty, so
    // the next call tries again.
    if (imgQRCodeDemo->pixmap().isNull()) {
        // The sample is drawn as every code of the program is, by the encoder controller.
        auto d = TQRCode_Description::CreateDescription(u"Calvexa Server"_s);
        d->Width = d->Height = d->ImageWidth = d->ImageHeight = 190;
        d->UseWrapMode_Fit = true;
        QImage sample;
        try {
            TQRCode_Encoder_Controller_ZXing::DrawQRCode_ToBitmap(d.get(), nullptr, &sample);
        } catch (const std::exception&) {
            sample = QImage();
        }
        if (!sample.isNull())
            imgQRCodeDemo->setPixmap(QPixmap::fromImage(sample).scaled(190, 190, Qt::KeepAspectRatio));
    }
    ClearPicture(0xFF000000);
}

QPixmap TForm_QRCode_Scan_Android::DemoPicture() const { return imgQRCodeDemo->pixmap(); }

// The text follows FCameraAccesa, so callers must change the flag first, as SwitchOff does by
// stopping the camera before it calls this.
void TForm_QRCode_Scan_Android::MostraIstruzione() {
    if (FCameraAccesa) {
        txtInferiore->setText(TTraduci::Id(2343));
        txtInferiore->setStyleSheet(u"color:#228B22; font-size:14pt; background:transparent;"_s);
    } else {
        txtInferiore->setText(u"La fotocamera è spenta.\n"_s + TTraduci::Id(2344));
        txtInferiore->setStyleSheet(u"color:#FF4500; font-size:14pt; background:transparent;"_s);
    }
}

void TForm_QRCode_Scan_Android::ClearPicture(uint32_t a_argb) {
    FPictureFill = a_argb;
    // Each side falls back on its own when the label's size is outside 1 to 1000: a label of 1200
    // x 500 gives a picture of 266 x 500.
    const int w = (rCamera->width() >= 1 && rCamera->width() <= 1000) ? rCamera->width() : 266;
    const int h = (rCamera->height() >= 1 && rCamera->height() <= 1000) ? rCamera->height() : 288;
    QPixmap pm(w, h);
    pm.fill(QColor::fromRgba(a_argb));
    rCamera->setPixmap(pm);
}

void TForm_QRCode_Scan_Android::showEvent(QShowEvent* a_event) {
    QWidget::showEvent(a_event);
    TTimerOneShot::Start(40, this, [this] {
        // Set once the camera start has begun, so showing the form again without a new PreparaPer
        // leaves the camera off.
        if (FFormActivate_CameraAccesa) return;
        FGestione_OnOff_Iniziale_InCorso = true;
        TTimerOneShot::Start(90, this, [this] {
            FFormActivate_CameraAccesa = true;
            // Switching off first gives ToggleCamera a known state, so that it surely takes the
            // switch-on branch. That happens about 530 ms after the show (40 + 90 + 400), and only
            // then are taps accepted, so an early tap cannot undo the start.
            SwitchOff();
            TTimerOneShot::Start(400, this, [this] {
                ToggleCamera();
                FGestione_OnOff_Iniziale_InCorso = false;
            });
        });
    });
}

void TForm_QRCode_Scan_Android::hideEvent(QHideEvent* a_event) {
    StopCamera();
    QWidget::hideEvent(a_event);
}

void TForm_QRCode_Scan_Android::mousePressEvent(QMouseEvent* a_event) {
    QWidget::mousePressEvent(a_event);
    if (FGestione_OnOff_Iniziale_InCorso) return;
    TTimerOneShot::Start(30, this, [this] { ToggleCamera(); });
}

void TForm_QRCode_Scan_Android::ToggleCamera() {
    if (FCameraAccesa)
        SwitchOff();
    else
        SwitchOn();
}

// Without a video device, or if the camera is not active after the start, FCameraAccesa stays
// false: the instruction says the camera is off and the picture gets another fill than after a
// normal switch-off.
void TForm_QRCode_Scan_Android::SwitchOn() {
    FModalResult = false;
    FResultText.clear();
    // Counting restarts so that the first frame of the new session is decoded at once.
    FFrameCount = 0;
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (!device.isNull()) {
        FCamera = std::make_unique<QCamera>(device);
        // The first format under 800 pixels wide at no more than 20 frames per second.
        for (const auto& format : device.videoFormats()) {
            // The rate tested is the format's lowest: 640 wide with 15 to 30 frames per second
            // passes, 800 wide does not. If no format passes, the camera keeps its default one.
            if (format.resolution().width() < 800 && format.minFrameRate() <= 20) {
                FCamera->setCameraFormat(format);
                break;
            }
        }
        if (FCamera->isFocusModeSupported(QCamera::FocusModeAuto)) FCamera->setFocusMode(QCamera::FocusModeAuto);
        FSession = std::make_unique<QMediaCaptureSession>();
        FSink = new QVideoSink(this);
        FSession->setCamera(FCamera.get());
        FSession->setVideoSink(FSink);
        connect(FSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& a_frame) {
            const QImage image = a_frame.toImage();
            // The image is captured by value and handled after the sink's signal has returned.
            // Handling it may open a dialog and tear down this very sink, which should not happen
            // inside the signal.
            TTimerOneShot::Start(1, this, [this, image] { ElaboraFotogramma(image); });
        });
        FCamera->start();
        FCameraAccesa = FCamera->isActive();
    }
    MostraIstruzione();
    if (!FCameraAccesa) ClearPicture(0xFF1E90FF);
}

void TForm_QRCode_Scan_Android::SwitchOff() {
    StopCamera();
    ClearPicture(0xFF000000);
    MostraIstruzione();
}

// Called on hiding, closing, losing the foreground and destruction, often more than once. A
// repeated call finds null pointers and just clears the flag again. It leaves instruction and
// picture as they are; SwitchOff refreshes them.
void TForm_QRCode_Scan_Android::StopCamera() {
    if (FCamera) {
        if (FCamera->torchMode() != QCamera::TorchOff) FCamera->setTorchMode(QCamera::TorchOff);
        FCamera->stop();
    }
    // The session refers to sink and camera without owning them, so it lets go of the sink and is
    // destroyed before both.
    if (FSession) FSession->setVideoSink(nullptr);
    FSession.reset();
    FCamera.reset();
    if (FSink) {
        // Deferred deletion lets a signal of the sink that is still being delivered finish first.
        FSink->deleteLater();
        FSink = nullptr;
    }
    FCameraAccesa = false;
}

// Every valid frame is displayed, but only numbers 1, 6, 11 and so on since the last switch-on go
// to the decoder.
void TForm_QRCode_Scan_Android::ElaboraFotogramma(const QImage& a_frame) {
    if (FChiusuraInCorso || a_frame.isNull()) return;
    rCamera->setPixmap(QPixmap::fromImage(a_frame).scaled(rCamera->size(), Qt::KeepAspectRatio));
    // Reading every frame would hold the main thread; every fifth is plenty for a code held still.
    if (++FFrameCount % 5 != 1) return;
    // Frames queued before the camera stopped may still arrive while the question is open; they
    // are shown but not decoded, so no second question appears.
    if (FConfermaInCorso) return;
    for (const QString& text : TQRCode_Decoder::Decode(a_frame)) {
        TQRCode_IpAddress_Info info;
        // Codes that are not a server connection are passed over, so another code in the same
        // picture does not hide the right one.
        if (!TQRCode_ConnessioneAlServer_Parser::Parse(text, &info)) continue;
        *FQRCode_ParseResult = info;
        // Two neighbouring addresses of a code can trade a digit and keep its hash: the operator
        // sees the address the device would connect to and confirms it. No frame is read
        // meanwhile.
        FConfermaInCorso = true;
        StopCamera();
        const std::shared_ptr<IDialogService> dialog = TDialogService::Get();
        // A missing dialog service counts as No. Either answer ends the scan: a No closes the form
        // with false and an empty text instead of resuming the camera.
        const bool si = dialog && dialog->ChiediSiNo(Format(
                                      u"Il codice inquadrato collega questo dispositivo al server all'indirizzo %s.\n\n"
                                      u"Collegarsi a questo server?"_s,
                                      {info.GetMigliorIndirizzo()}));
        FConfermaInCorso = false;
        FModalResult = si;
        FResultText = si ? text : QString();
        Chiudi();
        return;
    }
}

void TForm_QRCode_Scan_Android::sbtnLuceClick() {
    // Further clicks within the 60 ms are swallowed, so a double click toggles the light once.
    if (FToolbarTop_LightButton_Timer) return;
    FToolbarTop_LightButton_Timer = true;
    TTimerOneShot::Start(60, this, [this] {
        FToolbarTop_LightButton_Timer = false;
        // Tested when the timer fires, since the camera may have been stopped in the meantime.
        // With the camera off the button has no effect.
        if (!FCamera || !FCamera->isTorchModeSupported(QCamera::TorchOn)) return;
        FCamera->setTorchMode(FCamera->torchMode() == QCamera::TorchOn ? QCamera::TorchOff : QCamera::TorchOn);
    });
}

void TForm_QRCode_Scan_Android::sbtnAnnullaEChiudiClick() {
    if (FToolbarTop_CancelButton_Timer) return;
    FToolbarTop_CancelButton_Timer = true;
    TTimerOneShot::Start(60, this, [this] {
        StopCamera();
        FModalResult = false;
        FResultText.clear();
        Chiudi();
    });
}

// Only the first call since PreparaPer closes the form; a later one is just recorded. The flag
// stays set afterwards, so late frames are ignored until the next PreparaPer.
void TForm_QRCode_Scan_Android::Chiudi() {
    if (FChiusuraInCorso) {
        TUIExceptionGuard::Registra(u"[QRCodeScan]"_s, u"CLOSE ERR"_s);
        return;
    }
    FChiusuraInCorso = true;
    StopCamera();
    TTimerOneShot::Start(120, this, [this] {
        // The member is emptied before the call, so a callback runs at most once. It runs before
        // close() on the same form, so it must not delete the form directly.
        auto proc = std::move(FResultProc);
        FResultProc = nullptr;
        if (proc) proc(FModalResult, FResultText);
        close();
    });
}

TAppTetheringServerController& TAppTetheringServerController::GetInstance() {
    // Created at the first call and kept until the program ends.
    static TAppTetheringServerController instance;
    return instance;
}

void TAppTethering_InviaPOAlServer_Message::StampaIngressoPO(const QString& a_poAsText) {
    // The message ends with this call, so a receiver that needs the text later must copy it.
    TAppTethering_InviaPOAlServer_Message message(a_poAsText);
    TMessageManager::DefaultManager().SendMessage(nullptr, message);
}

// The grid starts with two columns and no rows, and nothing here fills it. It takes the spare
// height, while the connection test view below keeps its own. Both public pointers refer to
// children that are deleted with the frame.
TFrame_AuthAndConnectToServer::TFrame_AuthAndConnectToServer(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_AuthAndConnectToServer"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#TFrame_AuthAndConnectToServer{background:white;}"_s);
    auto* lay = new QVBoxLayout(this);
    auto* heading = serverlink_ui::NewLabel(u"Non autorizzato"_s, 16, 0xFFFF0000, this, true);
    heading->setAlignment(Qt::AlignCenter);
    lay->addWidget(heading);
    StringGrid1 = new QTableWidget(0, 2, this);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(StringGrid1, 1);
    auto* lyConnectToServerViewContainer = new QWidget(this);
    auto* lc = new QVBoxLayout(lyConnectToServerViewContainer);
    lc->setContentsMargins(0, 0, 0, 0);
    FView_DBConnectionTest_mORMotREST = new TFrame_DbConnectionTest_mORMotREST(lyConnectToServerViewContainer);
    lc->addWidget(FView_DBConnectionTest_mORMotREST);
    lay->addWidget(lyConnectToServerViewContainer);
}
