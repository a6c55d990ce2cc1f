#include <gtest/gtest.h>

#include "Foundation/TStopWatch_LogHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TStopWatch_LogHelper_Test_detail {

TEST(StopWatchLogHelper, RunsFromItsCreationRestartsOnPrintAndFreezesWhenStopped) {
    TStopWatch_LogHelper sw;
    EXPECT_TRUE(sw.IsRunning());
    EXPECT_GE(sw.ElapsedMilliseconds(), 0);
    sw.Stop();
    EXPECT_FALSE(sw.IsRunning());
    const int64_t fermo = sw.ElapsedMilliseconds();
    EXPECT_EQ(sw.ElapsedMilliseconds(), fermo);  // a stopped watch keeps its measure
    sw.Stop();                                   // a second stop changes nothing
    EXPECT_EQ(sw.ElapsedMilliseconds(), fermo);
    sw.Print_FmtMs(u"[Test] %d ms"_s);  // restarts and prints nothing
    EXPECT_TRUE(sw.IsRunning());
    EXPECT_GE(sw.ElapsedMilliseconds(), 0);
}

}  // namespace TStopWatch_LogHelper_Test_detail
