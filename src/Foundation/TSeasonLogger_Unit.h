#pragma once
// A log of the season's "Log" folder that follows the folder: made on first use, and made again
// when the folder is another one (another documents folder), so that nothing is written where a
// folder was before.

#include <QString>
#include <cstdint>
#include <memory>

class TLogFileController;

class TSeasonLogger {
public:
    TSeasonLogger(QString a_prefix, int32_t a_maxCount, int32_t a_codeLength = 0);
    ~TSeasonLogger();
    TSeasonLogger(const TSeasonLogger&) = delete;
    TSeasonLogger& operator=(const TSeasonLogger&) = delete;

    // The writer for the season's Log folder as it is now; throws what making it throws (the
    // last one made is then dropped). Not locked: its owner's lock guards it.
    const std::shared_ptr<TLogFileController>& Get();
    // The last writer made, without looking at the folder; null when none.
    const std::shared_ptr<TLogFileController>& Current() const { return FLogger; }

private:
    QString FPrefix;
    int32_t FMaxCount;
    int32_t FCodeLength;
    QString FCartella;  // the folder FLogger was made for
    std::shared_ptr<TLogFileController> FLogger;
};
