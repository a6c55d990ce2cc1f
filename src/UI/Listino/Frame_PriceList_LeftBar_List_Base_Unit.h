#pragma once
// What the two lists of the price-list editor's left bar share: the frame (320 wide, white) with
// its selector at the top, the list of rows under their header items, the bottom tool bar with
// delete, add and edit and its fill, the list's focus and keys, and the guard that keeps one
// command in flight. Each list says through the hooks what its focus and its Insert key do.
// Main thread only.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

class QBoxLayout;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

class TFrame_PriceList_LeftBar_List_Base : public QWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 60;
    static constexpr uint32_t kToolbarFill = 0xFFC8D4DE;
    static constexpr uint32_t kToolbarFill_Delete = 0xFFFF4500;

    ~TFrame_PriceList_LeftBar_List_Base() override;

    // Handlers (public so that tests drive them as the controls do).
    virtual void lvItemClick(QListWidgetItem* a_item) = 0;
    virtual void sbtnToolbarBottom_AddClick() = 0;
    virtual void sbtnToolbarBottom_EditClick() = 0;
    virtual void sbtnToolbarBottom_DeleteClick() = 0;

    // For tests and screenshots.
    QListWidget* List() const { return lv; }
    QPushButton* DeleteButton() const { return sbtnToolbarBottom_Delete; }
    QPushButton* EditButton() const { return sbtnToolbarBottom_Edit; }
    QPushButton* AddButton() const { return sbtnToolbarBottom_Add; }
    QString ToolbarFillCss() const { return FToolbarFill; }
    // The texts of the list's items in order, headers (and an empty footer) included.
    QStringList ItemTexts() const;
    // Makes the item of that row id the current one; nothing for 0 or a row not listed.
    void SelectRow(int32_t a_rowVMId);

protected:
    // a_name: the frame's object name, each instance numbered after it.
    TFrame_PriceList_LeftBar_List_Base(QWidget* a_owner, const QString& a_name);

    // The frame's column, top to bottom.
    QVBoxLayout* Root() const { return FRoot; }
    // The selector at the top of the column; a_onChange runs on every change of its index.
    QComboBox* CreaSelettore(const QString& a_name, std::function<void()> a_onChange);
    // The list of rows, added to a_layout; a click on an item goes to lvItemClick.
    void CreaLista(QWidget* a_parent, QBoxLayout* a_layout, int a_stretch);
    // The tool bar at the bottom of the column with delete, add and edit and their hints.
    void CreaToolbarBottom(const QString& a_hintDelete, const QString& a_hintAdd, const QString& a_hintEdit);
    void SetToolbarFill(uint32_t a_argb);

    // A header item: no row (tag 0), bold, on a grey band.
    void AddHeaderItem(const QString& a_text);
    // An empty item between two groups of rows: no row, no click.
    void AddFooterItem();
    // The item of a row: its text with the detail on a second line, and the picture of the file
    // when it exists and loads.
    void AddRowItem(int32_t a_rowVMId, const QString& a_text, const QString& a_detail, const QString& a_imagePath);
    // The row id of an item; 0 for a header, a footer or none.
    static int32_t RowTag(const QListWidgetItem* a_item);
    static bool IsHeader(const QListWidgetItem* a_item);

    // A command: ignored while another is pending; otherwise after 100 ms a_command runs
    // (its exceptions caught and shown under a_name), and the guard is cleared.
    void EseguiComando(const QString& a_name, std::function<void()> a_command);

    // The list gained (true) or lost the focus.
    virtual void ListFocusChanged(bool a_focused) = 0;
    // Whether the Insert and Delete keys released over the list are the list's now.
    virtual bool ListTakesKeys() const = 0;
    virtual void InsertKey() = 0;

    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

    bool FButtonClick_TimerExecuting = false;
    QListWidget* lv = nullptr;
    QWidget* rToolbarBottom = nullptr;
    QPushButton* sbtnToolbarBottom_Delete = nullptr;
    QPushButton* sbtnToolbarBottom_Add = nullptr;
    QPushButton* sbtnToolbarBottom_Edit = nullptr;

private:
    QVBoxLayout* FRoot = nullptr;
    QString FToolbarFill;
};
