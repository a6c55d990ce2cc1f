#pragma once
// The one log of the imports from an earlier version ("ImportFromPrevVersionLog" files of the
// season's "Log" folder): every controller writes into the same process-wide writer, made once.

#include <QString>

class IImportFromPrevVersionLogController {
public:
    virtual ~IImportFromPrevVersionLogController() = default;
    // An empty text is an empty entry; any other text is one entry, whatever its line breaks.
    virtual void WriteLine(const QString& AText) = 0;
};

class TImportFromPrevVersionLogController final : public IImportFromPrevVersionLogController {
public:
    TImportFromPrevVersionLogController();  // makes the shared writer on first use
    void WriteLine(const QString& AText) override;
    // The shared writer's file ("" before anything was written or without a writer).
    static QString SharedLogFilePathAndName();
};
