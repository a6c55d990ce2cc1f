/*
 * Drives the static e-mail helper with its three outlets replaced: the address question, the
 * message dialog and the system's handler for "mailto:" links. A test calls the helper, then reads
 * what was asked, shown or opened from the fixture. The question does not answer itself: its
 * callback is stored, so a test can look at the helper while a send is pending and then answer by
 * calling it. That pending state is static and outlives a test, which is why the teardown closes a
 * question still open.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QUrl>

#include "../../support/DialogoScriptato.h"
#include "../Foundation/PathsTestFolder.h"
#include "Foundation/IniFile_Unit.h"
#include "CacheDeiDatiSulServer/InviaEMailAAmministratoreHelper_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace InviaEMailAAmministratoreHelper_Test_detail {

// The system's program for "mailto:" links.
class TMailOpenerFake : public QObject {
    Q_OBJECT
public:
    // The handler is registered by slot name, so "open" must stay a slot with a single QUrl
    // parameter and the class needs Q_OBJECT; renaming the slot would still compile, but links
    // would no longer arrive here.
    TMailOpenerFake() { QDesktopServices::setUrlHandler(u"mailto"_s, this, "open"); }
    // QDesktopServices keeps the handler globally, so it is removed before this object dies.
    ~TMailOpenerFake() override { QDesktopServices::unsetUrlHandler(u"mailto"_s); }
    QList<QUrl> Opened;
public Q_SLOTS:
    void open(const QUrl& a_url) { Opened.append(a_url); }
};

// The address question: kept open until the test answers it.
struct TDomanda {
    // Counts how often the question was put, which shows whether a second call was turned away.
    int Volte = 0;
    QString Caption, Etichetta, Proposto;
    // Holding this callback uncalled is what keeps the send in progress. Empty means that no
    // question is waiting.
    TInviaEMailAAmministratoreHelper::TRispostaIndirizzo Risposta;
};

class InviaEMailTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        ASSERT_TRUE(FDocs.IsValid());
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        // The lambda captures the fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        TInviaEMailAAmministratoreHelper::ImpostaChiediIndirizzo(
            [this](const QString& a_c, const QString& a_e, const QString& a_p,
                   TInviaEMailAAmministratoreHelper::TRispostaIndirizzo a_r) {
                ++FDomanda.Volte;
                FDomanda.Caption = a_c;
                FDomanda.Etichetta = a_e;
                FDomanda.Proposto = a_p;
                FDomanda.Risposta = std::move(a_r);
            });
    }
    void TearDown() override {
        // Answering with false clears the helper's static pending state; otherwise the next test's
        // first call would be refused as already in progress.
        if (FDomanda.Risposta) FDomanda.Risposta(false, QString());  // no question left open
        TInviaEMailAAmministratoreHelper::ImpostaChiediIndirizzo(nullptr);
        TDialogService::Install(nullptr);
    }
    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    TDomanda FDomanda;
    TMailOpenerFake FMail;
};

TEST_F(InviaEMailTest, TheLinkIsPercentEncodedAndCarriesOnlyTheAddress) {
    // The ò becomes its two UTF-8 bytes, %C3%B2, and the space becomes %20, while the @ stays as
    // it is. path() gives back the decoded address.
    EXPECT_TRUE(TInviaEMailAAmministratoreHelper::ApriMailTo(u"Nicolò Rossi@spiaggia.it"_s));
    ASSERT_EQ(FMail.Opened.size(), 1);
    const QByteArray encoded = FMail.Opened[0].toEncoded();
    EXPECT_EQ(encoded, QByteArray("mailto:Nicol%C3%B2%20Rossi@spiaggia.it"));
    EXPECT_EQ(FMail.Opened[0].path(), u"Nicolò Rossi@spiaggia.it"_s);
    // An address of blanks returns false and leaves the count of opened links at 1.
    EXPECT_FALSE(TInviaEMailAAmministratoreHelper::ApriMailTo(u"  "_s));
    EXPECT_EQ(FMail.Opened.size(), 1);
}

TEST_F(InviaEMailTest, AskingProposesTheAdministratorsAddressAndASecondCallWaits) {
    // The folder of "cfg.ini" is created first, so that the write on the next line has somewhere
    // to go.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(TCfgRepository::GetFilePathAndName()).absolutePath()));
    TIniFile(TCfgRepository::GetFilePathAndName()).WriteString(u"Amministrazione"_s, u"EMailControllo"_s, u"capo@lido.it"_s);
    TInviaEMailAAmministratoreHelper::InviaEMail(u"stato"_s);
    EXPECT_EQ(FDomanda.Volte, 1);
    EXPECT_EQ(FDomanda.Caption, u"Digitare l'indirizzo email a cui inviare lo stato amministrativo."_s);
    EXPECT_EQ(FDomanda.Etichetta, u"Indirizzo email"_s);
    EXPECT_EQ(FDomanda.Proposto, u"capo@lido.it"_s);
    EXPECT_TRUE(TInviaEMailAAmministratoreHelper::InvioInCorso());

    // The first question is still unanswered, so this call must show the message and leave the
    // count at 1.
    TInviaEMailAAmministratoreHelper::InviaEMail(u"stato"_s);
    EXPECT_EQ(FDomanda.Volte, 1);
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Invio email già in corso!"_s});

    // The callback is taken out and the field set to null before the call, since a moved-from
    // std::function has an unspecified state and TearDown would otherwise test it and might call
    // it again.
    auto risposta = std::move(FDomanda.Risposta);
    FDomanda.Risposta = nullptr;
    risposta(true, u"altro@lido.it"_s);
    EXPECT_FALSE(TInviaEMailAAmministratoreHelper::InvioInCorso());
    ASSERT_EQ(FMail.Opened.size(), 1);
    EXPECT_EQ(FMail.Opened[0].path(), u"altro@lido.it"_s);

    TInviaEMailAAmministratoreHelper::InviaEMail(u"stato"_s);  // a new question after the answer
    EXPECT_EQ(FDomanda.Volte, 2);
}

TEST_F(InviaEMailTest, CancelOrAnEmptyAddressSendsNothingAndShowsNothing) {
    TInviaEMailAAmministratoreHelper::InviaEMail(u"stato"_s);
    EXPECT_TRUE(FDomanda.Proposto.isEmpty());  // no administrator's address in "cfg.ini"
    auto r1 = std::move(FDomanda.Risposta);
    FDomanda.Risposta = nullptr;
    // The address is filled in on purpose: with false as the first argument it must be ignored.
    r1(false, u"x@y.it"_s);
    EXPECT_FALSE(TInviaEMailAAmministratoreHelper::InvioInCorso());
    TInviaEMailAAmministratoreHelper::InviaEMail(u"stato"_s);
    auto r2 = std::move(FDomanda.Risposta);
    FDomanda.Risposta = nullptr;
    // Confirmed, but blank: it ends the pending send just as a cancel does, with no message. The
    // call without a question, tested below, does show one.
    r2(true, u"   "_s);
    EXPECT_FALSE(TInviaEMailAAmministratoreHelper::InvioInCorso());
    EXPECT_TRUE(FMail.Opened.isEmpty());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());
}

TEST_F(InviaEMailTest, SendingWithoutAskingToAnEmptyAddressShowsTheText) {
    TInviaEMailAAmministratoreHelper::InviaEMailSenzaConferma(QString(), u"stato"_s);
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Impossibile inviare email: Indirizzo vuoto."_s});
    TInviaEMailAAmministratoreHelper::InviaEMailSenzaConferma(u"a@b.it"_s, u"stato"_s);
    ASSERT_EQ(FMail.Opened.size(), 1);
    // The text "stato" was passed, yet the link has no query part, so neither subject nor body
    // travels with it.
    EXPECT_TRUE(FMail.Opened[0].query().isEmpty());
}

TEST_F(InviaEMailTest, ThePriceListExportOpensTheMailProgramOrSaysTheAddressIsEmpty) {
    struct Case {
        QString indirizzo;
        bool result;
        QByteArray link;  // empty: nothing handed to the system
        QStringList messaggi;
    };
    const Case cases[] = {
        {QString(), false, {}, {u"Impossibile inviare email: Indirizzo vuoto."_s}},
        {u"   "_s, false, {}, {u"Impossibile inviare email: Indirizzo vuoto."_s}},
        {u"Città Lido@mare.it"_s, true, "mailto:Citt%C3%A0%20Lido@mare.it", {}},
    };
    for (const Case& c : cases) {
        // The fixture is shared by the three cases, so both records are emptied or a case would
        // see the results of the one before.
        FMail.Opened.clear();
        FDialogo->Messaggi.clear();
        EXPECT_EQ(TInviaEMailAAmministratoreHelper::ApriAppEMail_o_ShowMessage(c.indirizzo, u"Esportazione listino"_s,
                                                                              u"/tmp/listino.csv"_s, QString()),
                  c.result)
            << c.indirizzo;
        EXPECT_EQ(FDialogo->Messaggi, c.messaggi) << c.indirizzo;
        if (c.link.isEmpty()) {
            EXPECT_TRUE(FMail.Opened.isEmpty()) << c.indirizzo;
        } else {
            // Must be an ASSERT: the next line indexes the list and would read past its end if
            // nothing had been opened.
            ASSERT_EQ(FMail.Opened.size(), 1) << c.indirizzo;
            EXPECT_EQ(FMail.Opened[0].toEncoded(), c.link);
        }
    }
}

}  // namespace InviaEMailAAmministratoreHelper_Test_detail

#include "InviaEMailAAmministratoreHelper_Test.moc"
