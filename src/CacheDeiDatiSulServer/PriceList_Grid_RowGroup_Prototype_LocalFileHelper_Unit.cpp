/*
 * Loads and saves the row-group templates of the price list as a local JSON file. Reading tells a
 * missing file from a damaged one, and writing relies on that difference: it first reads the file
 * it is about to replace and sets a damaged one aside. After a replacement the server cache
 * information is invalidated. Failures come back as null, false or a damage text.
 */
#include "CacheDeiDatiSulServer/PriceList_Grid_RowGroup_Prototype_LocalFileHelper_Unit.h"

#include <QFile>
#include <QFileInfo>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_Grid_JSON_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

QString TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::GetLocalFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(false);
}

// A missing file, a failed read and an exception all give the same empty text. A caller that must
// tell them apart has to check that the file exists first, as ReadFromLocalFile_WithDamage does.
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
    QString damage;
    auto list = ReadFromLocalFile_WithDamage(damage);
    if (!damage.isEmpty()) {
        // Told where the file is used (the price-list editor), once per damage in the run.
        TDialogService_AnyThread::MostraUnaVolta(u"settori"_s, damage);
    }
    return list;
}

// Three outcomes: a list with a_damage empty, null with a_damage empty (no file, which is normal),
// and null with a_damage filled (the file is there but does not read). Test a_damage, not just the
// pointer, before treating null as an error.
std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::ReadFromLocalFile_WithDamage(
    QString& a_damage) {
    a_damage.clear();
    const QString path = GetLocalFilePathAndName();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return nullptr;
    QString why;
    try {
        const QString text = ReadAsText();
        const std::unique_ptr<TJSONObject> root = text.trimmed().isEmpty() ? nullptr : TJSONObject::ParseJSONObject(text);
        if (text.trimmed().isEmpty()) {
            why = u"il file è vuoto o non può essere letto"_s;
        } else if (!root) {
            why = u"il testo non è JSON valido (il file può essere stato troncato)"_s;
        } else {
            auto list = std::make_unique<TPriceList_Grid_RowGroup_Prototype_List>();
            // A root object without this member is accepted and gives an empty list; for example
            // "{}" reads as zero templates, not as damage. A member that is there but is not an
            // object is an error.
            const TJSONValue* data = root->GetValue(u"priceListData"_s);
            if (data && !data->IsObject()) throw EConvertError(u"Il membro \"priceListData\" non è valido."_s);
            if (data) TPriceList_Grid_JSONReader().RowGroupsPrototypeList_ReadFromJSONObject(data->AsObject(), list.get());
            return list;
        }
    } catch (const std::exception& e) {
        why = ExceptionMessageText(e);
    }
    a_damage = Format(u"I modelli dei gruppi di file del listino \"%s\" non si leggono: %s. Il listino usa i modelli "
                      u"predefiniti; il file non è stato modificato e, al primo salvataggio dei modelli, viene conservato "
                      u"come \"%s\"."_s,
                      {path, why, CopiaDiRiserva_NomeFile(path)});
    return nullptr;
}

// The order matters: the new text is produced first, then an unreadable old file is preserved, and
// only then is the file replaced. A failure in an early step leaves the file on disk as it was.
bool TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile(
    const TPriceList_Grid_RowGroup_Prototype_List* a_list) {
    try {
        if (!a_list) return false;
        const QString text = TPriceList_Grid_JSONWriter().RowGroupsPrototypeList_WriteToString(a_list);
        if (text.isEmpty()) return false;
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(true);
        if (path.isEmpty()) return false;
        QString damage;
        // Only a file that exists and does not read needs a copy; a readable one is simply
        // replaced. The damage text is not shown here.
        if (QFileInfo(path).isFile() && !ReadFromLocalFile_WithDamage(damage)) {
            // Keep what could not be read instead of writing over it.
            if (!CopiaDiRiserva_Conserva(path).isEmpty()) return false;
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
        // A blank text means "no templates": the file is removed, and one that is already absent
        // counts as success.
        if (a_text.trimmed().isEmpty()) {
            const QString path = GetLocalFilePathAndName();
            return !QFileInfo::exists(path) || QFile::remove(path);
        }
        // The text is parsed and written again from the list, so the file gets the writer's own
        // form rather than a_text itself. Text that gives no list returns false with the file
        // untouched.
        const auto list = TPriceList_Grid_JSONReader().RowGroupsPrototypeList_CreateFromString(a_text);
        return list && WriteToLocalFile(list.get());
    } catch (...) {
        return false;
    }
}
