#pragma once
// The single-date tool bar of the one-day statistics views: today, previous day, next day and
// the calendar as one segmented row, and the sentence of the day under it. It shows the model
// its host owns and forwards the presses (200 ms later, as every guarded click).

#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;
class TStat_ToolbarTop_SelectSingleDate_Model;

class TFrame_Stat_ToolbarTop_SelectSingleDateButtons : public QWidget {
public:
    TFrame_Stat_ToolbarTop_SelectSingleDateButtons(TStat_ToolbarTop_SelectSingleDate_Model& AModel, QWidget* AOwner);

    // The text and the four states as the model last refreshed them.
    void Refresh();
    // Called after each press has acted (the host's views follow the day).
    std::function<void()> OnAfterPress;

    // The actions of the four presses (what the delayed clicks run).
    void btnObservedDay_TodayClick();
    void btnObservedDay_GotoPrevClick();
    void btnObservedDay_GotoNextClick();
    void btnObservedDay_SelectClick();

    QWidget* lyAllContents = nullptr;
    QToolButton* btnObservedDay_Today = nullptr;
    QToolButton* btnObservedDay_GotoPrev = nullptr;
    QToolButton* btnObservedDay_GotoNext = nullptr;
    QToolButton* btnObservedDay_Select = nullptr;
    QLabel* txtSelectedDateInfo = nullptr;

private:
    void Dopo();
    TStat_ToolbarTop_SelectSingleDate_Model& FModel;
};
