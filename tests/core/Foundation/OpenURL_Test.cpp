#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include "OpenURL_Unit.h"

using namespace Qt::StringLiterals;

namespace {

class TBrowserFake : public QObject {
    Q_OBJECT
public:
    TBrowserFake() {
        QDesktopServices::setUrlHandler(u"http"_s, this, "open");
        QDesktopServices::setUrlHandler(u"https"_s, this, "open");
        QDesktopServices::setUrlHandler(u"file"_s, this, "open");
        QDesktopServices::setUrlHandler(u"facetime"_s, this, "open");
    }
    ~TBrowserFake() override {
        for (const QString& scheme : {u"http"_s, u"https"_s, u"file"_s, u"facetime"_s})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> Opened;
public Q_SLOTS:
    void open(const QUrl& a_url) { Opened.append(a_url); }
};

TEST(OpenHttpURLInDefaultBrowser, HandsWebAddressesToTheBrowser) {
    TBrowserFake browser;
    EXPECT_TRUE(OpenHttpURLInDefaultBrowser(u"https://www.example.com/guide?lang=1"_s));
    EXPECT_TRUE(OpenHttpURLInDefaultBrowser(u"HTTP://www.example.com/"_s));
    ASSERT_EQ(browser.Opened.size(), 2);
    EXPECT_EQ(browser.Opened[0].toEncoded(), QByteArray("https://www.example.com/guide?lang=1"));
    EXPECT_EQ(browser.Opened[1].scheme(), u"http"_s);
}

TEST(OpenHttpURLInDefaultBrowser, AnAddressWithSpacesQuotesOrSeparatorsStaysOneAddress) {
    TBrowserFake browser;
    EXPECT_TRUE(OpenHttpURLInDefaultBrowser(u"https://www.example.com/a b\";rm -rf ~&x=`id`|y"_s));
    ASSERT_EQ(browser.Opened.size(), 1);
    EXPECT_EQ(browser.Opened[0].host(), u"www.example.com"_s);
    EXPECT_TRUE(browser.Opened[0].toString().contains(u"rm -rf"_s) ||
                browser.Opened[0].toEncoded().contains("rm%20-rf"));
}

TEST(OpenHttpURLInDefaultBrowser, RefusesEverythingButWebAddresses) {
    TBrowserFake browser;
    for (const QString& url : {u""_s, u"   "_s, u"file:///etc/passwd"_s, u"/usr/bin/xterm"_s, u"facetime:123"_s,
                               u"javascript:alert(1)"_s, u"https://"_s, u"open -a Calculator"_s, u"http:///x"_s})
        EXPECT_FALSE(OpenHttpURLInDefaultBrowser(url)) << url.toStdString();
    EXPECT_TRUE(browser.Opened.isEmpty());
}

}  // namespace

#include "OpenURL_Test.moc"
