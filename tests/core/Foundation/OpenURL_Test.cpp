/*
 * Checks that OpenHttpURLInDefaultBrowser passes on web addresses and refuses the others, and that
 * the variant with a question opens nothing without a Yes. No real browser or dialog is involved:
 * TBrowserFake takes over Qt's process-wide URL handlers and records what arrives, while
 * TDialogFake answers through TDialogService. The opening tests create the browser first, install
 * a dialog where one is needed, make the call and then compare Opened and Questions.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/OpenURL_Unit.h"

using namespace Qt::StringLiterals;

namespace OpenURL_Test_detail {

class TBrowserFake : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by its name, so "open" must match the slot below and the class needs
    // Q_OBJECT. The file and facetime handlers serve the refusal test: an address wrongly let
    // through with one of these schemes lands in Opened instead of reaching the desktop.
    TBrowserFake() {
        QDesktopServices::setUrlHandler(u"http"_s, this, "open");
        QDesktopServices::setUrlHandler(u"https"_s, this, "open");
        QDesktopServices::setUrlHandler(u"file"_s, this, "open");
        QDesktopServices::setUrlHandler(u"facetime"_s, this, "open");
    }
    ~TBrowserFake() override {
        // Handlers belong to the whole process, so each scheme claimed in the constructor is
        // released here. The two lists must stay the same.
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
    // The scheme is accepted in capitals, and QUrl turns it into lower case, hence the plain
    // "http" expected below.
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
    // QUrl may show the blank as it is or as %20, so either form proves that the text after the
    // semicolon stayed part of the address.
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

// Answers every question with a fixed answer and keeps the questions.
class TDialogFake : public IDialogService {
public:
    explicit TDialogFake(bool a_answer) : FAnswer(a_answer) {}
    bool ChiediSiNo(const QString& a_testo) override {
        Questions.append(a_testo);
        return FAnswer;
    }
    void MostraMessaggio(const QString&) override {}
    QStringList Questions;

private:
    bool FAnswer;
};

// The fixture has the same name as the function under test. Inside its tests the plain name means
// the class, so the calls need the leading "::" to reach the function.
class OpenHttpURLInDefaultBrowser_ChiediConferma : public testing::Test {
protected:
    // Runs even after a failed ASSERT, so no fake dialog stays installed for the next test.
    void TearDown() override { TDialogService::Install(nullptr); }
    std::shared_ptr<TDialogFake> Install(bool a_answer) {
        auto fake = std::make_shared<TDialogFake>(a_answer);
        TDialogService::Install(fake);
        return fake;
    }
};

TEST_F(OpenHttpURLInDefaultBrowser_ChiediConferma, AnEmptyAddressAsksNothing) {
    TBrowserFake browser;
    // The dialog would say Yes, so a False result can come only from the empty or blank address.
    const auto dialog = Install(true);
    EXPECT_FALSE(::OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_Generico, QString()));
    EXPECT_FALSE(::OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_Twitter, u"  "_s));
    EXPECT_TRUE(dialog->Questions.isEmpty());
    EXPECT_TRUE(browser.Opened.isEmpty());
}

TEST_F(OpenHttpURLInDefaultBrowser_ChiediConferma, OpensOnlyOnYes) {
    TBrowserFake browser;
    const QString url = u"https://www.example.com/p"_s;
    auto dialog = Install(false);
    EXPECT_FALSE(::OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_Facebook, url));
    EXPECT_EQ(dialog->Questions, QStringList{u"Aprire la pagina Facebook nel browser esterno?\n"_s + url});
    EXPECT_TRUE(browser.Opened.isEmpty());

    // Opened is still empty at this point, so the single entry expected below comes from this
    // second call.
    dialog = Install(true);
    EXPECT_TRUE(::OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_Facebook, url));
    ASSERT_EQ(browser.Opened.size(), 1);
    EXPECT_EQ(browser.Opened[0], QUrl(url));

    // No dialog service installed: the question answers No.
    TDialogService::Install(nullptr);
    EXPECT_FALSE(::OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_Generico, url));
    EXPECT_EQ(browser.Opened.size(), 1);
}

TEST_F(OpenHttpURLInDefaultBrowser_ChiediConferma, TheQuestionNamesTheKindOfPage) {
    const QString url = u"https://x.example/"_s;
    EXPECT_EQ(OpenHttpURLInDefaultBrowser_TestoDomanda(TUrlQualeEnum::urlq_Twitter, url),
              u"Aprire la pagina Twitter nel browser esterno?\n"_s + url);
    EXPECT_EQ(OpenHttpURLInDefaultBrowser_TestoDomanda(TUrlQualeEnum::urlq_Facebook, url),
              u"Aprire la pagina Facebook nel browser esterno?\n"_s + url);
    // The manual's question is the one text here that leaves out the address.
    EXPECT_EQ(OpenHttpURLInDefaultBrowser_TestoDomanda(TUrlQualeEnum::urlq_OnlineManual, url),
              u"Aprire la guida in linea ?"_s);
    EXPECT_EQ(OpenHttpURLInDefaultBrowser_TestoDomanda(TUrlQualeEnum::urlq_Generico, url),
              u"Aprire la pagina nel browser esterno?\n"_s + url);
    // A value of 9 gets the same text as urlq_Generico.
    EXPECT_EQ(OpenHttpURLInDefaultBrowser_TestoDomanda(static_cast<TUrlQualeEnum>(9), url),
              u"Aprire la pagina nel browser esterno?\n"_s + url);
}

}  // namespace

#include "OpenURL_Test.moc"
