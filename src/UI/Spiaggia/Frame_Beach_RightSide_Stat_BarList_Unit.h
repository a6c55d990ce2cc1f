#pragma once
// The rows page of the right box: one bar per price-list row of a spot kind, busy and free part
// with count and percentage inside; the list reuses its bars, reports a touched row and marks
// the bar of the row highlighted on the map.

#include <QList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Modelli/Statistiche/Stat_Bar_Values_Unit.h"

class QLabel;

class TFrame_Stat_Bar_TextInside : public QWidget {
public:
    explicit TFrame_Stat_Bar_TextInside(QWidget* AParent = nullptr);

    void UpdateText(const QString& AText);
    void UpdateImage(const QString& AFilePathAndName);
    void UpdateBar(int32_t ACount, int32_t ACountBusy);
    void SetMouseHover(bool AValue);
    void SetSelected(bool AValue);
    bool IsSelected() const { return FIsSelected; }
    const TStat_Bar_Values& Values() const { return FValues; }

    QLabel* imgIcon = nullptr;
    QLabel* txtSpotName = nullptr;
    QLabel* txtBusy = nullptr;
    QLabel* txtAvailable = nullptr;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;
    void enterEvent(QEnterEvent* a_event) override;
    void leaveEvent(QEvent* a_event) override;
    void mouseReleaseEvent(QMouseEvent* a_event) override;

private:
    QRect BarRect() const;
    void Disponi();

    bool FIsSelected = false;
    bool FIsMouseHover = false;
    TStat_Bar_Values FValues;
};

class TFrame_Beach_RightSide_Stat_BarList : public QWidget {
public:
    explicit TFrame_Beach_RightSide_Stat_BarList(QWidget* AParent = nullptr);
    ~TFrame_Beach_RightSide_Stat_BarList() override;

    void SetTitle(const QString& ATitle);
    void Add_Start();
    void Add(const QString& ADisplayText, const QString& AIconFilePathAndName, int32_t ATotalCount, int32_t ABusyCount);
    void Add_End();
    void Clear();

    std::function<void(int32_t)> OnRowClickProc;
    const QList<TFrame_Stat_Bar_TextInside*>& Bars() const { return FList; }
    int32_t VisibleCount() const { return FVisibleCount; }
    QLabel* txtTitle = nullptr;
    QLabel* imgTitle = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Internal_ViewItem_Click(int32_t ATag);

    QWidget* lyContainer = nullptr;
    QList<TFrame_Stat_Bar_TextInside*> FList;
    int32_t FVisibleCount = 0;
    int32_t FLastY = 0;
    int32_t FHighlightSubscription = 0;
};
