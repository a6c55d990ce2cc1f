#pragma once
// The small panel that tests whether a LAN server answers at an address: a coloured box with a
// state line, an information line and an activity indicator. The test runs off the main thread
// with its own short-lived connection-test client controller, so the program's own connection is
// never disturbed; the caller learns the outcome through a completion procedure.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QVariantAnimation;
class TDbLocationCfg;
class TKitIndicatoreAttivita;
class IClientSide_RESTConnectionFactory;

using TConnectionTestEndProc = std::function<void(bool a_success)>;

class IConnectionTestResult {
public:
    virtual ~IConnectionTestResult() = default;
    virtual bool GetSuccess() const = 0;
    virtual QString GetErrorMessage() const = 0;
    virtual QString GetServerNameAndVersion() const = 0;
};

class TConnectionTestResult final : public IConnectionTestResult {
public:
    static std::shared_ptr<IConnectionTestResult> CreateSuccess(const QString& a_serverNameAndVersion);
    static std::shared_ptr<IConnectionTestResult> CreateErr(const QString& a_errorMessage);
    bool GetSuccess() const override { return FSuccess; }
    QString GetErrorMessage() const override { return FErrorMessage; }
    QString GetServerNameAndVersion() const override { return FServerNameAndVersion; }

    bool FSuccess = false;
    QString FErrorMessage;
    QString FServerNameAndVersion;
};

class IConnectionTestUsingClientController {
public:
    virtual ~IConnectionTestUsingClientController() = default;
    virtual std::shared_ptr<IConnectionTestResult> ExecuteConnectionTest() = 0;
};

class TConnectionTestUsingmORMotClientController final : public IConnectionTestUsingClientController {
public:
    // Raises "Argument is null: DBLocationCfg." without a configuration; keeps a copy.
    explicit TConnectionTestUsingmORMotClientController(const TDbLocationCfg* a_cfg);
    ~TConnectionTestUsingmORMotClientController() override;
    // Up to three connections 50 ms apart; blocks its thread.
    std::shared_ptr<IConnectionTestResult> ExecuteConnectionTest() override;

    // The connections of every test (the program's own when null); a test may give short time-outs.
    static void SetConnectionFactory(std::shared_ptr<IClientSide_RESTConnectionFactory> a_factory);

private:
    std::unique_ptr<TDbLocationCfg> FDBLocationCfg;
};

class TFrame_DbConnectionTest_mORMotREST final : public QWidget {
public:
    enum class TLook { Cleared, Connecting, Connected, Failed };

    explicit TFrame_DbConnectionTest_mORMotREST(QWidget* a_owner = nullptr);
    ~TFrame_DbConnectionTest_mORMotREST() override;

    void Clear();
    // Main thread only. While a test runs, a_end gets false at once and nothing else happens.
    void StartConnectionTestASync(const TDbLocationCfg* a_cfg, TConnectionTestEndProc a_end);

    bool IsTestRunning() const { return FConnectionTestRunning; }
    TLook Look() const { return FLook; }
    QString StateText() const;
    QString InfoText() const;
    uint32_t FillColor() const { return FFill; }

    // The pauses of the test (400 ms before, 500 ms between the attempts, 4000 ms per attempt).
    static void SetTimings(int a_startDelayMs, int a_retryDelayMs, int a_attemptTimeoutMs);

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    void ShowLook(TLook a_look, const QString& a_info);
    void AnimateFill(uint32_t a_to);
    void ShowResult(const std::shared_ptr<IConnectionTestResult>& a_result);

    bool FConnectionTestRunning = false;
    std::unique_ptr<TDbLocationCfg> FDbLocationCfg;
    TLook FLook = TLook::Cleared;
    uint32_t FFill = 0;
    QLabel* txtConnectionState = nullptr;
    QLabel* txtConnectionInfo = nullptr;
    TKitIndicatoreAttivita* AniIndicator = nullptr;
    QVariantAnimation* FFillAnimation = nullptr;
};
