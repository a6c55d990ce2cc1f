#pragma once
// The owning list of a wrap list's tile controls, in creation order: clearing or freeing the list
// frees the tiles.

#include <QList>
#include <QPointF>
#include <QPointer>
#include <vector>

class QWidget;

class TItemList {
public:
    TItemList() = default;
    ~TItemList();
    TItemList(const TItemList&) = delete;
    TItemList& operator=(const TItemList&) = delete;

    // Frees the tiles.
    void Clear();
    // Null is ignored.
    void Add(QWidget* a_item);
    // The first tile (skipping hidden ones when asked) whose rectangle in its parent's
    // coordinates contains the point; null when none.
    QWidget* Find_byPos(const QPointF& a_absPos, bool a_onlyIfVisible) const;
    void HideAll();
    // The first hidden tile, null when all are shown.
    QWidget* FindNotVisibleItem() const;
    QList<QWidget*> ToArray() const;
    int Count() const;

private:
    std::vector<QPointer<QWidget>> FItems;
};
