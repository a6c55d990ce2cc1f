#pragma once
// The price-list section of the local project, "settori.json" of the season's data folder: the
// row-group templates of the price-list editor. Every write marks the local copy of the server's
// project as changed. A file that cannot be read as templates is kept as "settori.json.bak"
// before a write replaces it, so a damaged file is never lost. Nothing raises.

#include <QString>
#include <memory>

class TPriceList_Grid_RowGroup_Prototype_List;

struct TPriceList_Grid_RowGroup_Prototype_LocalFileHelper {
    TPriceList_Grid_RowGroup_Prototype_LocalFileHelper() = delete;
    static QString GetLocalFilePathAndName();
    // The templates of the file; null when it is missing, unreadable or damaged.
    // A damaged file is told to the operator (once per damage in the run) with its path and reason.
    static std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> ReadFromLocalFile();
    // The same without telling: a_damage says why a file that exists does not read.
    static std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> ReadFromLocalFile_WithDamage(QString& a_damage);
    // The file's text (a byte-order mark skipped); "" when missing or unreadable.
    static QString ReadAsText();
    // The templates text as UTF-8 with a byte-order mark, replacing the file.
    [[nodiscard]] static bool WriteToLocalFile(const TPriceList_Grid_RowGroup_Prototype_List* a_list);
    // A templates text, read and written as above; an empty text deletes the file.
    [[nodiscard]] static bool WriteToLocalFile_FromText(const QString& a_text);
};
