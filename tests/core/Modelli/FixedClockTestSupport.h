#pragma once
// A fixture with Italian figures and the clock stopped at a chosen moment (running again after
// each test), and the message of the error a call raises.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <functional>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"

namespace calvexa_test {

class TFixedClockTest : public ::testing::Test {
protected:
    explicit TFixedClockTest(TDateTime a_now) : FNow(a_now) {}
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(FNow);
    }
    void TearDown() override { TClock::SetFixedNow(0); }

private:
    TDateTime FNow;
};

// The message of the Exception a_fn raises; empty when it raises none.
inline QString ErrorOf(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

}  // namespace calvexa_test
