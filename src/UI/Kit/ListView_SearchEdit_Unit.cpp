/*
 * Reaches the search box through one checked cast that the other two functions build on, so a null
 * or foreign list view ends quietly in each of them.
 */
#include "UI/Kit/ListView_SearchEdit_Unit.h"

#include <QLineEdit>
#include <QVariant>
#include <exception>

#include "UI/Kit/TQBX_ListView_Unit.h"

QLineEdit* GetListViewSearchEdit(QListView* a_lv) {
    try {
        auto* lv = dynamic_cast<TQBX_ListView*>(a_lv);
        return lv ? lv->SearchBox() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void SetListViewSearchEditFilter(QListView* a_lv, const QString& a_text) {
    try {
        if (QLineEdit* edit = GetListViewSearchEdit(a_lv)) edit->setText(a_text);
    } catch (const std::exception&) {
    }
}

bool StyleListViewSearchEdit(QListView* a_lv) {
    try {
        QLineEdit* edit = GetListViewSearchEdit(a_lv);
        if (!edit) return false;
        edit->setMaxLength(12);
        // Once per edit: the return key ends the search.
        if (!edit->property("kitSearchStyled").toBool()) {
            edit->setProperty("kitSearchStyled", true);
            // The edit is also the connection's context, so the connection ends with it and the
            // captured pointer is not used after its deletion.
            QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit] { edit->clearFocus(); });
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
