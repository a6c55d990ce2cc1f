#pragma once
// The strip under a grid of days: "Vai a oggi" and one button per month of the bathing season
// (April to October). It knows nothing of the grid: a press hands what to go to to the host's
// procedure.

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

enum class TGotoDateKind : uint8_t { gdk_Today = 0, gdk_MonthNumber = 1 };

class IGotoDateParams {
public:
    virtual ~IGotoDateParams() = default;
    virtual TGotoDateKind GetDateKind() const = 0;
    virtual int32_t GetMonthNumber() const = 0;
};

class TGotoDateParams final : public IGotoDateParams {
public:
    TGotoDateParams(TGotoDateKind ADateKind, int32_t AMonthNumber) : FDateKind(ADateKind), FMonthNumber(AMonthNumber) {}
    TGotoDateKind GetDateKind() const override { return FDateKind; }
    int32_t GetMonthNumber() const override { return FMonthNumber; }

private:
    TGotoDateKind FDateKind;
    int32_t FMonthNumber;
};

using TGotoDateProc = std::function<void(std::shared_ptr<const IGotoDateParams>)>;

class TFrame_GotoMonthName_HorizontalButtons : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_GotoMonthName_HorizontalButtons(QWidget* AOwner = nullptr);

    // Each month button's caption: the month's full name in the user's locale.
    void Translate();
    int32_t ViewId() const { return FViewId; }

    // Called on a press; may be left unassigned.
    TGotoDateProc OnGotoDateProc;

    QPushButton* sbtnGotoDay_Today = nullptr;
    // April to October, in order.
    QList<QPushButton*> sbtnGotoMonth;

private:
    void GotoMonthClick(QPushButton* ASender);
    int32_t FViewId = 0;
};
