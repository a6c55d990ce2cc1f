// The booking summary frame writes its page to "Table.html" in the run's private temporary
// folder (UTF-8 with a byte-order mark), shows it as read back, and replaces it on the next one.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextBrowser>

#include "../../core/Data/BookingDbTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "TestSupport.h"
#include "UI/Pagamenti/Frame_HtmlBrowser_Stampa_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_HtmlBrowser_Stampa_Test_detail {

const TDateTime kOggi = DateTimeCore::EncodeDate(2024, 7, 10);

QByteArray Leggi(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class HtmlSummaryFrame : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.5 / 24);
    }
    void TearDown() override { TClock::SetFixedNow(0); }
    booking_db_test::TBookingDbFixture FDb;
};

TEST_F(HtmlSummaryFrame, ThePageIsWrittenToTableHtmlAndShownFromIt) {
    auto primo = booking_db_test::Booking(u"B-1"_s, kOggi, kOggi + 2, u"{A1}"_s, u"Rossi & <figli>"_s);
    auto secondo = booking_db_test::Booking(u"B-2"_s, kOggi, kOggi + 1, u"{A2}"_s, u"Bianchi Anna"_s);
    TFrame_HtmlBrowser_Stampa view(nullptr);
    view.Prepara(primo.get());
    const QString path = view.FilePathAndName();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), u"Table.html"_s);
    const QByteArray bytes = Leggi(path);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The guest's name is escaped in the file and shown as typed.
    EXPECT_TRUE(bytes.contains("Rossi &amp; &lt;figli&gt;")) << bytes.constData();
    EXPECT_TRUE(view.Browser()->toPlainText().contains(u"Rossi & <figli>"_s));
    EXPECT_FALSE(view.Browser()->toPlainText().contains(QChar(0xFEFF)));

    view.Prepara(secondo.get());
    EXPECT_EQ(view.FilePathAndName(), path);
    const QByteArray dopo = Leggi(path);
    EXPECT_TRUE(dopo.contains("Bianchi Anna"));
    EXPECT_FALSE(dopo.contains("Rossi"));
    EXPECT_TRUE(view.Browser()->toPlainText().contains(u"Bianchi Anna"_s));
}

}  // namespace Frame_HtmlBrowser_Stampa_Test_detail
