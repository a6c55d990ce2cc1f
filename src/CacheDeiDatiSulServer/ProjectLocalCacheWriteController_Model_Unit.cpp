/*
 * Lends a project held in memory to the writing base class for the length of one call, in which
 * DoWriteSections takes its JSON.
 */
#include "CacheDeiDatiSulServer/ProjectLocalCacheWriteController_Model_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Model/TProgettoModel_Unit.h"

using namespace Qt::StringLiterals;

bool TProjectLocalCacheWriteController_Model::Execute(TProgettoModel* a_source) {
    if (!a_source) {
        Log(u"Argument is null: Source."_s);
        throw Exception(u"Argument is null: Source."_s);
    }
    FRecord = a_source;
    // Clears the pointer also when RunImport throws, so none is left to a project the caller may
    // free.
    struct TClearRecord {
        TProgettoModel*& Record;
        ~TClearRecord() { Record = nullptr; }
    } clearRecord{FRecord};
    return RunImport();
}

void TProjectLocalCacheWriteController_Model::DoWriteSections() { WriteSections(FRecord->FJSON); }
