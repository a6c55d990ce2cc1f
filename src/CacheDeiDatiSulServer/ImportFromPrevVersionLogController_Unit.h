#pragma once
// The one log of the imports from an earlier version ("ImportFromPrevVersionLog" files of the
// season's "Log" folder): every controller writes into the same process-wide writer, made once
// for each Log folder.

#include <QString>
#include <memory>

class TLogFileController;

class IImportFromPrevVersionLogController {
public:
    virtual ~IImportFromPrevVersionLogController() = default;
    // An empty text is an empty entry; any other text is one entry, whatever its line breaks.
    virtual void WriteLine(const QString& AText) = 0;
};

class TImportFromPrevVersionLogController final : public IImportFromPrevVersionLogController {
public:
    // Writes into the shared writer of the season's Log folder as it is now, made on first use.
    TImportFromPrevVersionLogController();
    ~TImportFromPrevVersionLogController() override;
    void WriteLine(const QString& AText) override;
    // The shared writer's file ("" before anything was written or without a writer).
    static QString SharedLogFilePathAndName();

private:
    std::shared_ptr<TLogFileController> FLog;
};
