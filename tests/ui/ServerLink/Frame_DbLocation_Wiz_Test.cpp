/*
 * Walks the wizard that connects a device to a server, with a fake server answering, and checks
 * pages, messages and what is stored. The pages are numbered but not visited in number order: 0
 * start, 3 address, 1 code, 2 role, 4 end. Page changes and the code check may finish after the
 * click has returned, so the helpers wait for them. A refusal leaves the operator on the same page
 * with the typed text, while an accepted code stores the authorisation and the data location.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "Foundation/DateTimeCore_Unit.h"
#include "Model/DispositiviAutorizzati_ConnettiConFile/TAutorizzazioneDispositivo_FileJSON_Unit.h"

#include "UI/ServerLink/Frame_DbLocation_RuoloIndirizzo_Unit.h"
#include "UI/ServerLink/Frame_DbLocation_Wiz_Unit.h"
#include "ServerLinkUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_DbLocation_Wiz_Test_detail {

using calvexa_test::FakeDeviceAuthServer;
using kit_test::AttendiFinche;

namespace {
class WizardTest : public serverlink_test::TServerLinkUiTest {
protected:
    void SetUp() override {
        TServerLinkUiTest::SetUp();
        Wiz = std::make_unique<TFrame_DbLocation_Wiz>();
        Wiz->resize(480, 640);
        // Each close is recorded with its saved flag, so a double close shows as two entries.
        Wiz->SetOnClose([this](int32_t, bool a_saved) { Closes.append(a_saved); });
        // No host runs the opening animation here, so the fixture makes both calls that surround
        // it before showing the wizard.
        Wiz->PreparaPerAnimazioneDiIngresso({});
        Wiz->AnimazioneDiAperturaTerminata();
        Wiz->show();
    }
    void TearDown() override {
        if (Wiz) Wiz->PrimaDiChiamareFree();
        Wiz.reset();
        TServerLinkUiTest::TearDown();
    }
    // False means the page did not appear in the time AttendiFinche allows; callers assert on it
    // because later steps use that page.
    bool AtStep(int a_step) {
        return AttendiFinche([&] { return Wiz->PassoVisualizzato() == a_step; });
    }
    // From the start page to the code page with the address typed.
    void ToCodePage(const QString& a_address) {
        Wiz->sbtnPassoInizio_AvantiClick();
        ASSERT_TRUE(AtStep(3));
        Wiz->AddressView()->edtLAN_ServerAddress->setText(a_address);
        Wiz->sbtnPassoNome_AvantiClick();
        ASSERT_TRUE(AtStep(1));
    }
    // Returns when the check is over, whether the code was accepted, refused or not sent at all,
    // so dialogs and stored data can be read straight after.
    void SendCode(const QString& a_code) {
        Wiz->edtAuthCode->setText(a_code);
        Wiz->sbtn_AuthCode_OKClick();
        ASSERT_TRUE(AttendiFinche([&] { return !Wiz->AuthCodeCheckExecuting(); }));
    }

    std::unique_ptr<TFrame_DbLocation_Wiz> Wiz;
    QList<bool> Closes;
};
}  // namespace

TEST_F(WizardTest, AnEmptyDeviceEndsAuthorisedWithTheServerInItsDataLocation) {
    StartServer();
    ASSERT_FALSE(QFile::exists(TDbLocationCfg_Factory::FilePathAndName()));
    EXPECT_EQ(Wiz->TitleText(), u"Connessione al Server"_s);
    EXPECT_FALSE(Wiz->sbtnToolbar_Annulla->isVisible());
    kit_test::SalvaPng(Wiz.get(), u"wiz_start"_s);

    ToCodePage(ServerAddress());
    EXPECT_EQ(Wiz->TitleText(), u"Codice"_s);
    SendCode(u"12345678"_s);
    ASSERT_TRUE(AtStep(2)) << Dialogs->Messages.join(u" | "_s);
    kit_test::SalvaPng(Wiz.get(), u"wiz_role"_s);

    auto auth = StoredAuth();
    ASSERT_TRUE(auth);
    EXPECT_TRUE(auth->IsSignatureValid());
    EXPECT_EQ(Dialogs->LastMessage(),
              u"Questo dispositivo (%1) è stato autorizzato ad accedere a Calvexa Server."_s.arg(auth->FDeviceName));
    EXPECT_TRUE(Wiz->RoleInfoText().startsWith(u"Questo dispositivo: "_s + auth->FDeviceName + u"\n"_s));
    EXPECT_TRUE(Wiz->RoleInfoText().contains(u"Ruolo: "_s + DbLocationCfg_DeviceRoleDisplayText(TDbRole_Enum(auth->FDeviceRole), false)));
    // Success empties the code field; the refusal tests expect the code to stay.
    EXPECT_TRUE(Wiz->edtAuthCode->text().isEmpty());

    auto cfg = StoredCfg();
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->FDbLocation, TDbLocation_Enum::dbl_LAN);
    // The address was typed as one text and is stored as host and port in separate fields.
    EXPECT_EQ(cfg->FLAN_Address, calvexa_test::FakeLanServer::Address());
    EXPECT_EQ(cfg->FLAN_Port, int(Server->Port()));
    EXPECT_EQ(int(cfg->FDBRole), int(auth->FDeviceRole));
    EXPECT_EQ(cfg->FLAN_ServerId, FakeDeviceAuthServer::ServerId());

    Wiz->sbtnPassoRuolo_AvantiClick();
    ASSERT_TRUE(AtStep(4));
    Wiz->sbtnPassoFine_AvantiClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Closes.isEmpty(); }));
    EXPECT_EQ(Closes, QList<bool>{true});
}

TEST_F(WizardTest, CodesRefusedOnTheDeviceKeepTheOperatorOnTheCodePageWithTheCodeTyped) {
    StartServer();
    ToCodePage(ServerAddress());
    // The texts break one rule each: nothing typed, a blank in front of an otherwise good code,
    // and 7 digits where the accepted code has 8.
    struct Case {
        QString code;
        QString message;
    } cases[] = {
        {u""_s, u"Il codice di autorizzazione è obbligatorio."_s},
        {u" 12345678"_s, u"Il codice di autorizzazione non può iniziare o terminare con uno spazio."_s},
        {u"1234567"_s, u"Il codice di autorizzazione non sembra corretto."_s},
    };
    for (const auto& c : cases) {
        SendCode(c.code);
        EXPECT_EQ(Dialogs->LastMessage(), c.message) << c.code;
        EXPECT_EQ(Wiz->PassoVisualizzato(), 1);
        EXPECT_EQ(Wiz->edtAuthCode->text(), c.code);
    }
    // The device refuses these by itself: the fake server has seen no start of a request.
    EXPECT_EQ(Auth->CountOf(FakeDeviceAuthServer::Step::Start), 0);
    EXPECT_FALSE(StoredAuth());
}

TEST_F(WizardTest, EveryRefusalOfTheServerIsShownAndNothingIsStored) {
    StartServer();
    struct Case {
        const char* name;
        // Sets the fault before the code is sent. The first case sets none, since the server
        // refuses a wrong code by itself; the others send the good code and fail in the Accept or
        // the Start step.
        std::function<void()> arrange;
        QString code;
    } cases[] = {
        {"wrong code", [] {}, u"87654321"_s},
        {"failed accept", [this] { Auth->SetFault(FakeDeviceAuthServer::Step::Accept, FakeDeviceAuthServer::Fault::Failure); },
         u"12345678"_s},
        {"bad signature", [this] { Auth->SetFault(FakeDeviceAuthServer::Step::Start, FakeDeviceAuthServer::Fault::BadSignature); },
         u"12345678"_s},
    };
    ToCodePage(ServerAddress());
    for (auto& c : cases) {
        c.arrange();
        Dialogs->Messages.clear();
        SendCode(c.code);
        ASSERT_FALSE(Dialogs->Messages.isEmpty()) << c.name;
        EXPECT_TRUE(Dialogs->LastMessage().startsWith(
            u"La richiesta di accesso a Calvexa è stata rifiutata.\nChiudere e ripetere la procedura.\n\n"_s))
            << c.name << ": " << Dialogs->LastMessage();
        EXPECT_EQ(Wiz->PassoVisualizzato(), 1) << c.name;
        EXPECT_EQ(Wiz->edtAuthCode->text(), c.code) << c.name;
        EXPECT_TRUE(Wiz->edtAuthCode->isEnabled());
        EXPECT_FALSE(StoredAuth()) << c.name;
        // Both faults are cleared each round, whichever was set, so the next case fails only for
        // its own reason.
        Auth->SetFault(FakeDeviceAuthServer::Step::Start, FakeDeviceAuthServer::Fault::None);
        Auth->SetFault(FakeDeviceAuthServer::Step::Accept, FakeDeviceAuthServer::Fault::None);
    }
    EXPECT_FALSE(QFile::exists(TDbLocationCfg_Factory::FilePathAndName()));
}

// A server that refuses the connection, or takes it and never answers, refuses the request as
// every refusal does, with the failed connection and the address tried under it.
TEST_F(WizardTest, AServerThatRefusesOrDoesNotAnswerIsToldAsARefusedRequestAndABlankAddressIsNotSent) {
    const QString rifiutata = u"La richiesta di accesso a Calvexa è stata rifiutata.\nChiudere e ripetere la procedura.\n\n"_s;
    // Builds the whole expected message, so the comparison is exact. The address appears in quotes
    // as it was typed, port included.
    const auto atteso = [&](const QString& a_address) {
        return rifiutata + u"Connessione fallita!\nAccendere il Server e controllare l'indirizzo.\n\nServer: \""_s + a_address +
               u"\"."_s;
    };
    // Nothing listens on the port: the connection is refused.
    const QString nowhere = u"127.0.0.1:"_s + QString::number(calvexa_test::FakeLanServer::UnusedPort());
    ToCodePage(nowhere);
    SendCode(u"12345678"_s);
    EXPECT_EQ(Dialogs->LastMessage(), atteso(nowhere));
    // The low-level error text must stay out of the message the operator reads.
    EXPECT_FALSE(Dialogs->LastMessage().contains(u"Send failed"_s));
    EXPECT_EQ(Wiz->PassoVisualizzato(), 1);
    EXPECT_EQ(Wiz->edtAuthCode->text(), u"12345678"_s);
    EXPECT_TRUE(Wiz->edtAuthCode->isEnabled());
    EXPECT_FALSE(StoredAuth());

    // A server on this machine that takes the request and closes without a word, or answers only
    // after the device stopped waiting (both tries).
    StartServer();
    // One step back from the code page is the address page, 3, not the start page.
    Wiz->IndietroClick();
    ASSERT_TRUE(AtStep(3));
    Wiz->AddressView()->edtLAN_ServerAddress->setText(ServerAddress());
    Wiz->sbtnPassoNome_AvantiClick();
    ASSERT_TRUE(AtStep(1));
    const struct {
        const char* name;
        calvexa_test::FakeReply reply;
    } silenzi[] = {
        {"closed without a reply", calvexa_test::FakeReply::CloseWithoutReply()},
        {"a reply after the time-out", calvexa_test::FakeReply::Text(u"{}"_s).Delay(3000)},
    };
    for (const auto& c : silenzi) {
        Dialogs->Messages.clear();
        // Queued twice because the device tries twice; each try needs its own reply.
        Server->QueueReply(u"request"_s, c.reply);
        Server->QueueReply(u"request"_s, c.reply);
        SendCode(u"12345678"_s);
        EXPECT_EQ(Dialogs->LastMessage(), atteso(ServerAddress())) << c.name;
        EXPECT_EQ(Wiz->PassoVisualizzato(), 1) << c.name;
        EXPECT_FALSE(StoredAuth()) << c.name;
    }
    // The queued replies answered those requests, so the code handler saw none of them.
    EXPECT_EQ(Auth->CountOf(FakeDeviceAuthServer::Step::Start), 0);

    // An address that is not one: the address page refuses it and keeps it typed.
    Wiz->IndietroClick();
    ASSERT_TRUE(AtStep(3));
    Wiz->AddressView()->edtLAN_ServerAddress->setText(u"   "_s);
    // Blanks are refused on the page itself, so the message can be read without waiting, and the
    // three blanks stay typed.
    Wiz->sbtnPassoNome_AvantiClick();
    EXPECT_TRUE(Dialogs->LastMessage().contains(u"L'indirizzo del Server non è valido."_s)) << Dialogs->LastMessage();
    EXPECT_EQ(Wiz->PassoVisualizzato(), 3);
    EXPECT_EQ(Wiz->AddressView()->edtLAN_ServerAddress->text(), u"   "_s);
}

TEST_F(WizardTest, CancelFromAnyPageClosesOnceWithoutSaving) {
    Wiz->sbtnPassoInizio_AvantiClick();
    ASSERT_TRUE(AtStep(3));
    EXPECT_TRUE(Wiz->sbtnToolbar_Annulla->isVisible());
    Wiz->sbtnAnnullaClick();
    // The second click must add no close. The wait catches the first one, and the pause then gives
    // an unwanted second one time to appear.
    Wiz->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Closes.isEmpty(); }));
    kit_test::Attendi(150);
    EXPECT_EQ(Closes, QList<bool>{false});
    EXPECT_FALSE(QFile::exists(TDbLocationCfg_Factory::FilePathAndName()));
}

namespace {
// The flag picks the file name as well as the expiry, so an expired and a valid file can sit in
// the same folder. Errors are reported with EXPECT, as ASSERT cannot be used in a function that
// returns a value.
QString WriteParametersFile(const QString& a_dir, bool a_expired, const QStringList& a_ips) {
    TAutorizzazioneDispositivo_FileJSON file;
    file.FVersion = 1;
    file.FServerId = u"{FILE-SERVER}"_s;
    file.FServerIPs = a_ips;
    file.FAuthCode = u"87654321"_s;
    file.FDeviceRole = 1;
    file.FAuthExpires = a_expired;
    file.FAuthExpirationDate = a_expired ? TClock::NowUTC() - 1 : 0;
    // Signed after the last field is set, so the signature belongs to the values that are saved.
    file.Sign();
    const QString path = a_dir + (a_expired ? u"/old.cxcauth"_s : u"/new.cxcauth"_s);
    TConnectionAuthorizationFileHelper helper;
    QString error;
    EXPECT_TRUE(helper.SaveToFile(path, &file, error)) << error;
    return path;
}
}  // namespace

TEST_F(WizardTest, AConnectionParametersFileFillsTheAddressAndCodeButAnExpiredOneChangesNothing) {
    QTemporaryDir dir;
    const QString expired = WriteParametersFile(dir.path(), true, {u"192.168.1.30"_s});
    Wiz->FChooseFile = [&] { return expired; };
    Wiz->sbtnLoadFromFileClick();
    EXPECT_EQ(Dialogs->LastMessage(), u"Autorizzazione scaduta."_s);
    EXPECT_EQ(Wiz->PassoVisualizzato(), 0);
    // The file also holds a server id; an expired file must leave the model without it and the
    // wizard on page 0.
    EXPECT_TRUE(Wiz->Model()->FLAN_ServerId.isEmpty());

    // A valid file without server addresses: the address page then opens with the loopback
    // address, and the code is already filled in.
    const QString noServer = WriteParametersFile(dir.path(), false, {});
    Wiz->FChooseFile = [&] { return noServer; };
    Wiz->sbtnLoadFromFileClick();
    ASSERT_TRUE(AtStep(3));
    EXPECT_EQ(Wiz->AddressView()->edtLAN_ServerAddress->text(), u"127.0.0.1"_s);
    EXPECT_EQ(Wiz->edtAuthCode->text(), u"87654321"_s);
    EXPECT_EQ(Wiz->Model()->FLAN_ServerId, u"{FILE-SERVER}"_s);
    // FDeviceRole 1 in the file becomes dbr_Primario.
    EXPECT_EQ(Wiz->Model()->FDBRole, TDbRole_Enum::dbr_Primario);

    Wiz->FChooseFile = [&] { return dir.path() + u"/missing.cxcauth"_s; };
    Wiz->sbtnLoadFromFileClick();
    EXPECT_TRUE(Dialogs->LastMessage().startsWith(u"File non trovato. "_s)) << Dialogs->LastMessage();
}

}  // namespace Frame_DbLocation_Wiz_Test_detail
