#pragma once
// The pieces around connecting by QR code: the camera screen that frames the server's QR code
// (the back camera through Qt Multimedia, the frames read with ZBar), its entry point for other
// views, the app-tethering side (which has no counterpart here: its server neither starts nor
// runs, and nothing receives its message), and the authorise-and-connect frame.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/MessageManager_Unit.h"

class QCamera;
class QLabel;
class QMediaCaptureSession;
class QPushButton;
class QTableWidget;
class QVideoFrame;
class QVideoSink;
class TFrame_DbConnectionTest_mORMotREST;
class TQRCode_IpAddress_Info;

enum class TQRCodeQualeEnum : uint8_t { qrcConnessioneDelClient = 0 };

using TQRCode_Scan_ResultProc = std::function<void(bool a_result, const QString& a_text)>;

struct TQRCode_Scan_ViewHelper {
    TQRCode_Scan_ViewHelper() = delete;
    // Opens nothing and answers false.
    static bool Show(TQRCodeQualeEnum a_quale, TQRCode_Scan_ResultProc a_resultProc);
    static void Dealloca() {}
};

class TForm_QRCode_Scan_Android final : public QWidget {
public:
    explicit TForm_QRCode_Scan_Android(QWidget* a_parent = nullptr);
    ~TForm_QRCode_Scan_Android() override;

    // Main thread only ("Not Main thread!" elsewhere).
    void PreparaPer(TQRCodeQualeEnum a_quale, TQRCode_Scan_ResultProc a_resultProc);

    void sbtnAnnullaEChiudiClick();
    void sbtnLuceClick();
    void ToggleCamera();
    void StopCamera();
    // A picture as the camera would deliver it (tests and the camera's frame event). A
    // connection code read in it is reported only after the operator confirmed the server's
    // address (dialog service); a No reports no code.
    void ElaboraFotogramma(const QImage& a_frame);

    bool CameraAccesa() const { return FCameraAccesa; }
    QString Instruction() const;
    uint32_t PictureFill() const { return FPictureFill; }
    // The sample code shown beside the instruction.
    QPixmap DemoPicture() const;
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    const TQRCode_IpAddress_Info* ParseResult() const { return FQRCode_ParseResult.get(); }

protected:
    void showEvent(QShowEvent* a_event) override;
    void hideEvent(QHideEvent* a_event) override;
    void mousePressEvent(QMouseEvent* a_event) override;

private:
    void MostraIstruzione();
    void SwitchOn();
    void SwitchOff();
    void Chiudi();
    void ClearPicture(uint32_t a_argb);

    TQRCodeQualeEnum FQuale = TQRCodeQualeEnum::qrcConnessioneDelClient;
    TQRCode_Scan_ResultProc FResultProc;
    bool FModalResult = false;
    QString FResultText;
    bool FChiusuraInCorso = false;
    // The operator is asked to confirm the server's address of a code read.
    bool FConfermaInCorso = false;
    std::unique_ptr<TQRCode_IpAddress_Info> FQRCode_ParseResult;
    bool FCameraAccesa = false;
    bool FFormActivate_CameraAccesa = false;
    bool FGestione_OnOff_Iniziale_InCorso = false;
    bool FToolbarTop_CancelButton_Timer = false;
    bool FToolbarTop_LightButton_Timer = false;
    int FFrameCount = 0;
    uint32_t FPictureFill = 0xFF000000;

    std::unique_ptr<QCamera> FCamera;
    std::unique_ptr<QMediaCaptureSession> FSession;
    QVideoSink* FSink = nullptr;
    QLabel* lblTitolo = nullptr;
    QPushButton* sbtnAnnullaEChiudi = nullptr;
    QPushButton* sbtnLuce = nullptr;
    QLabel* imgQRCodeDemo = nullptr;
    QLabel* rCamera = nullptr;
    QLabel* txtInferiore = nullptr;
};

struct TAppTetheringParameters {
    bool EnableAdapter_Network = false;
    bool EnableAdapter_Bluetooth = false;
    QString Password;
    QString ManagerText;
    QString ProfileText;
    QString ProfileGroup;
    uint32_t AutoConnectTimeoutMs = 0;
};

class TAppTetheringServerController {
public:
    enum class TAppTethering_ComandoId : uint8_t { atciNonSpecificato = 0, atciStampaBigliettoDiIngresso = 1 };
    static TAppTetheringServerController& GetInstance();
    void StartServer() {}
    void StopServer() {}
    bool IsRunning() const { return false; }
};

class TAppTethering_InviaPOAlServer_Message final : public TMessageBase {
public:
    explicit TAppTethering_InviaPOAlServer_Message(QString a_poAsText) : FPOAsText(std::move(a_poAsText)) {}
    // Sent through the default message manager; nothing here subscribes to it.
    static void StampaIngressoPO(const QString& a_poAsText);
    QString FPOAsText;
};

class TFrame_AuthAndConnectToServer final : public QWidget {
public:
    explicit TFrame_AuthAndConnectToServer(QWidget* a_owner = nullptr);
    TFrame_DbConnectionTest_mORMotREST* FView_DBConnectionTest_mORMotREST = nullptr;
    QTableWidget* StringGrid1 = nullptr;
};
