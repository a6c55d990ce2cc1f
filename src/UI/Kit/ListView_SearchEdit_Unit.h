#pragma once
// The search box that a kit list view shows above its rows: reaching its edit, putting a text into
// it (which filters the list as typing would) and giving it the lists' look. Every function
// swallows every error.

#include <QString>

class QLineEdit;
class QListView;

// The list view's search edit; null for null or a list view that is not a kit list view.
QLineEdit* GetListViewSearchEdit(QListView* a_lv);
void SetListViewSearchEditFilter(QListView* a_lv, const QString& a_text);
// At most 12 characters, the return key takes the focus away; false without a search edit.
bool StyleListViewSearchEdit(QListView* a_lv);
