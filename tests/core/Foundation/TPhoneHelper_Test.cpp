/*
 * Drives the phone, browser, dialog and screen orientation helpers without opening anything on the
 * desktop. A fake opener takes over the URL schemes for the life of a test and records the
 * addresses that reach it, and a fake dialog service answers questions and keeps the texts. The
 * tests can therefore check both the result returned to the caller and what was, or was not,
 * passed on. Both fakes replace process-wide state, so they have to be withdrawn before the test
 * ends.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Foundation/TPhoneHelper_Unit.h"
#include "Foundation/TQBX_ScreenOrientationsController_Unit.h"

using namespace Qt::StringLiterals;

namespace TPhoneHelper_Test_detail {

// Stands in for the system's opener for the schemes the tests use.
class TOpenerFake : public QObject {
    Q_OBJECT
public:
    TOpenerFake() {
        // The handler is registered by slot name, so open must remain a slot under exactly that
        // name.
        for (const QString& s : Schemi()) QDesktopServices::setUrlHandler(s, this, "open");
    }
    // The handlers are process-wide, so they are removed here to keep them out of the next test;
    // two of these objects alive at once would take each other's schemes.
    ~TOpenerFake() override {
        for (const QString& s : Schemi()) QDesktopServices::unsetUrlHandler(s);
    }
    // Schemes that should be refused, such as javascript, are listed too: were one let through, it
    // would appear in Opened and fail the test instead of reaching the desktop.
    static QStringList Schemi() {
        return {u"facetime"_s, u"tel"_s, u"mailto"_s, u"skype"_s, u"http"_s, u"https"_s, u"file"_s, u"javascript"_s};
    }
    QList<QUrl> Opened;
public Q_SLOTS:
    void open(const QUrl& a_url) { Opened.append(a_url); }
};

// Gives the same answer to each question and keeps questions and messages in order for the test to
// compare.
class TDialogFake : public IDialogService {
public:
    explicit TDialogFake(bool a_risposta) : FRisposta(a_risposta) {}
    bool ChiediSiNo(const QString& a_testo) override {
        Domande.append(a_testo);
        return FRisposta;
    }
    void MostraMessaggio(const QString& a_testo) override { Messaggi.append(a_testo); }
    QStringList Domande, Messaggi;

private:
    bool FRisposta;
};


TEST(TPhoneHelper, ANumberInGroupsIsOpenedAsAFacetimeAddressWithoutSpaces) {
    TOpenerFake opener;
    EXPECT_TRUE(TPhoneHelper::Call_Or_ShowMessage(u"Rossi"_s, u"+39 333 123 4567"_s));
    ASSERT_EQ(opener.Opened.size(), 1);
    EXPECT_EQ(opener.Opened[0].toString(), u"facetime:+393331234567"_s);
}

TEST(TPhoneHelper, AnEmptyNumberOpensNothing) {
    TOpenerFake opener;
    EXPECT_FALSE(TPhoneHelper::Call_Or_ShowMessage(u"Rossi"_s, QString()));
    EXPECT_FALSE(TPhoneHelper::Call_Or_ShowMessage(u"Rossi"_s, u"   "_s));
    EXPECT_TRUE(opener.Opened.isEmpty());
}

TEST(TPhoneHelper, CustomerTextThatIsNotANumberIsRefused) {
    TOpenerFake opener;
    // The last entry is made of digits outside ASCII, which do not count as a phone number.
    for (const QString& n : {u"123?x=1"_s, u"javascript:alert(1)"_s, u"333@evil"_s, u"12&rm"_s, u"١٢٣"_s})
        EXPECT_FALSE(TPhoneHelper::Call_Or_ShowMessage(QString(), n)) << n.toStdString();
    EXPECT_TRUE(opener.Opened.isEmpty());
}

TEST(TPhoneHelper, ADeskHasNoDialer) {
    EXPECT_FALSE(TPhoneHelper::CanCall());
    EXPECT_FALSE(TPhoneHelper::GetCarrierInfo().Valido);
    // 333 is a plain number, so the refusal here comes from the missing dialer.
    EXPECT_FALSE(TPhoneHelper::Call(u"333"_s));
}

TEST(TPhoneHelper, AskingToCallNamesTheNumberAndReportsThatItFailed) {
    // The test keeps its own share of the fake, so the recorded texts can be read after the
    // service has been uninstalled. Answering yes leads to a call, which fails here for want of a
    // dialer and produces the message.
    auto dialog = std::make_shared<TDialogFake>(true);
    TDialogService::Install(dialog);
    TPhoneHelper::ChiediConferma(u"Anna"_s, u"333"_s);
    TPhoneHelper::ChiediConferma(QString(), u"444"_s);
    TDialogService::Install(nullptr);
    ASSERT_EQ(dialog->Domande.size(), 2);
    EXPECT_EQ(dialog->Domande[0], u"Si desidera telefonare al numero 333 (Anna)?"_s);
    EXPECT_EQ(dialog->Domande[1], u"Si desidera telefonare al numero 444?"_s);
    EXPECT_EQ(dialog->Messaggi, (QStringList{u"Impossibile telefonare al numero 333."_s,
                                             u"Impossibile telefonare al numero 444."_s}));
}

TEST(TDefaultBrowser, OpensWebPagesMailAndSkypeAddressesAsOneArgument) {
    TOpenerFake opener;
    EXPECT_TRUE(TDefaultBrowser::Open(u"mailto:anna@example.com"_s));
    EXPECT_TRUE(TDefaultBrowser::Open(u"skype:anna.rossi?call"_s));
    EXPECT_TRUE(TDefaultBrowser::Open(u"https://example.com/a b;\"$(id)\"&x"_s));
    ASSERT_EQ(opener.Opened.size(), 3);
    EXPECT_EQ(opener.Opened[0].scheme(), u"mailto"_s);
    EXPECT_EQ(opener.Opened[0].path(), u"anna@example.com"_s);
    EXPECT_EQ(opener.Opened[1].scheme(), u"skype"_s);
    EXPECT_EQ(opener.Opened[2].host(), u"example.com"_s);
    // The text comes through whole as one address: characters a URL cannot hold are
    // percent-encoded, and decoding gives back exactly what was asked for.
    EXPECT_EQ(opener.Opened[2].path(), u"/a b;\"$(id)\"&x"_s);
    EXPECT_EQ(opener.Opened[2].toEncoded(), QByteArray("https://example.com/a%20b;%22$(id)%22&x"));
}

TEST(TDefaultBrowser, RefusesOtherKindsOfAddress) {
    TOpenerFake opener;
    for (const QString& a : {u""_s, u"javascript:alert(1)"_s, u"file:///etc/passwd"_s, u"tel:123"_s, u"mailto:"_s,
                             u"https://"_s, u"rm -rf ~"_s})
        EXPECT_FALSE(TDefaultBrowser::Open(a)) << a.toStdString();
    EXPECT_TRUE(opener.Opened.isEmpty());
}

TEST(TDefaultBrowser, AMailtoLinkFromCustomerDataIsOneAddressWithoutHeaders) {
    TOpenerFake opener;
    struct TCaso {
        QString Email;
        bool Aperto;
        QString Percorso;  // the address as the mail program receives it, decoded
    };
    // Outer spaces are trimmed and an inner one is kept. In the third case ? and & stay part of
    // the address, so bcc and body do not become headers of the mail; a text without @ is refused.
    const TCaso casi[] = {
        {u"anna.rossi@example.com"_s, true, u"anna.rossi@example.com"_s},
        {u"  anna@example.com "_s, true, u"anna@example.com"_s},
        {u"anna@example.com?bcc=altri@example.com&body=x"_s, true, u"anna@example.com?bcc=altri@example.com&body=x"_s},
        {u"a b@example.com"_s, true, u"a b@example.com"_s},
        {QString(), false, QString()},
        {u"senza-chiocciola"_s, false, QString()},
    };
    for (const TCaso& c : casi) {
        opener.Opened.clear();
        EXPECT_EQ(TDefaultBrowser::OpenMailto(c.Email), c.Aperto) << c.Email.toStdString();
        if (!c.Aperto) {
            EXPECT_TRUE(opener.Opened.isEmpty()) << c.Email.toStdString();
            continue;
        }
        ASSERT_EQ(opener.Opened.size(), 1);
        const QUrl& u = opener.Opened[0];
        EXPECT_EQ(u.scheme(), u"mailto"_s);
        EXPECT_EQ(u.path(), c.Percorso);
        // No query means the ? was encoded into the path; left bare, QUrl would split the address
        // there.
        EXPECT_FALSE(u.hasQuery()) << u.toString().toStdString();
    }
    // A link built elsewhere is opened only for the schemes of the customer buttons.
    EXPECT_FALSE(TDefaultBrowser::Open(QUrl(u"file:///etc/passwd"_s)));
    EXPECT_FALSE(TDefaultBrowser::Open(QUrl()));
}

TEST(TDefaultBrowser, ExploreOpensALocalFolder) {
    TOpenerFake opener;
    // The .. is resolved before opening: the folder with spaces drops out and /tmp/dati is left.
    // Empty and relative paths open nothing.
    EXPECT_TRUE(TDefaultBrowser::Explore(u"/tmp/cartella con spazi/../dati"_s));
    EXPECT_FALSE(TDefaultBrowser::Explore(QString()));
    EXPECT_FALSE(TDefaultBrowser::Explore(u"relativa/dati"_s));
    ASSERT_EQ(opener.Opened.size(), 1);
    EXPECT_TRUE(opener.Opened[0].isLocalFile());
    EXPECT_EQ(opener.Opened[0].toLocalFile(), u"/tmp/dati"_s);
}

TEST(TQBX_ScreenOrientationsController, RemembersTheLastSetPushed) {
    auto& c = TQBX_ScreenOrientationsController::Instance();
    // The controller is one shared instance that keeps its state after the test, so this expects
    // that nothing in the process has pushed a set before.
    EXPECT_EQ(c.ReadLast(), TScreenOrientations());
    c.Imposta(TScreenOrientationFlag::soPortrait);
    EXPECT_EQ(c.ReadLast(), TScreenOrientations(TScreenOrientationFlag::soPortrait));
    c.Imposta_All();
    EXPECT_EQ(c.ReadLast(), TQBX_ScreenOrientationsController::Tutte());
    EXPECT_TRUE(c.ReadLast().testFlag(TScreenOrientationFlag::soInvertedLandscape));
    EXPECT_FALSE(c.HaScreenService());
}

}  // namespace TPhoneHelper_Test_detail

#include "TPhoneHelper_Test.moc"
