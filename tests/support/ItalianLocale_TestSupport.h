#pragma once
// A fixture whose tests read and write numbers the Italian way; the locale before it is put back.

#include <gtest/gtest.h>

#include <QLocale>

namespace calvexa_test {

class TItalianLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOld = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override { QLocale::setDefault(FOld); }
    QLocale FOld;
};

}  // namespace calvexa_test
