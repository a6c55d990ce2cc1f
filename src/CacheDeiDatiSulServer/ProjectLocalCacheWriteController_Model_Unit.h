#pragma once
// The local-cache writer whose source is a project held in memory (a TProgettoModel, as the
// project list of the server link keeps it), rather than the server's record read for an import.
// It writes the same sections, in the same order, through the same staging and swap as the
// record writer: nothing goes live unless every section was written.

#include <QString>

#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"

class TProgettoModel;

class TProjectLocalCacheWriteController_Model final : public TProjectLocalCacheWriteControllerBase {
public:
    using TProjectLocalCacheWriteControllerBase::TProjectLocalCacheWriteControllerBase;
    // Raises "Argument is null: Source." without a project. The project's section texts are
    // cleared as they are written (the users' text too, which is never written). True only when
    // every section was written and swapped in.
    [[nodiscard]] bool Execute(TProgettoModel* a_source);

protected:
    void DoWriteSections() override;
    QString ClassName() const override { return QStringLiteral("TProjectLocalCacheWriteController_Model"); }

private:
    TProgettoModel* FRecord = nullptr;  // not owned; set only while Execute runs
};
