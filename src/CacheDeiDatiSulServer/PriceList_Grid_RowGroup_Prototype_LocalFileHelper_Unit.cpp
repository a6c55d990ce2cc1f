#include "PriceList_Grid_RowGroup_Prototype_LocalFileHelper_Unit.h"

#include <QFile>
#include <QFileInfo>

#include "FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "PriceList_Grid_JSON_Unit.h"
#include "PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "QBX_JSON_Helper_Unit.h"
#include "TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

QString TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::GetLocalFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(false);
}

QString TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::ReadAsText() {
    try {
        const QString path = GetLocalFilePathAndName();
        if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
        TQBX_Json_ReaderBase reader;
        QString text;
        return reader.ReadFile_AsString(u"settori"_s, path, text) ? text : QString();
    } catch (...) {
        return {};
    }
}

std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::ReadFromLocalFile() {
    try {
        const QString text = ReadAsText();
        if (text.isEmpty()) return nullptr;
        return TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(text);
    } catch (...) {
        return nullptr;
    }
}

bool TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile(
    const TPriceList_Grid_RowGroup_Prototype_List* a_list) {
    try {
        if (!a_list) return false;
        const QString text = TPriceList_Grid_JSONWriter().RowGroupsPrototypeList_WriteToString(a_list);
        if (text.isEmpty()) return false;
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(true);
        if (path.isEmpty()) return false;
        if (QFileInfo(path).isFile() && !ReadFromLocalFile()) {
            // Keep what could not be read instead of writing over it.
            const QString bak = path + u".bak"_s;
            QFile::remove(bak);
            if (!QFile::copy(path, bak)) return false;
        }
        TQBX_JsonRWBase::WriteFile_Atomically(path, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), true);
        TServerCache_Info_LocalFileHelper cache;
        (void)cache.InvalidateCache();
        return true;
    } catch (...) {
        return false;
    }
}

bool TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile_FromText(const QString& a_text) {
    try {
        if (a_text.trimmed().isEmpty()) {
            const QString path = GetLocalFilePathAndName();
            return !QFileInfo::exists(path) || QFile::remove(path);
        }
        const auto list = TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(a_text);
        return list && WriteToLocalFile(list.get());
    } catch (...) {
        return false;
    }
}
