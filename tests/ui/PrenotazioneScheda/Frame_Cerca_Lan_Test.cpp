// The booking search with the data on the LAN server (the fake on 127.0.0.1): for a text of
// each kind the desk types (a name, a code, a group, a plate, a phone, an e-mail, a lodging), the
// filter object the search sends in "getBookingEvents", read key by key as plain JSON, with the
// box unticked (name and code) and ticked (the wider search of the plates and the rest).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMutex>
#include <QTest>

#include "../../core/Data/DataLocationTestSupport.h"
#include "StradaSullaMappa_TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazioni_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Cerca_Lan_Test_detail {

namespace {

class CercaPrenotazioniLan : public strada_test::TStradaSullaMappa {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TStradaSullaMappa::SetUp());
        ASSERT_TRUE(FServer.Start());
        // No booking on the server: an empty list of events, written here as the server does.
        FServer.SetHandler(u"getBookingEvents"_s, [this](const FakeLanCall& a_call) {
            QMutexLocker l(&FMutex);
            FRichieste << a_call.RequestText();
            return FakeReply::Text(u"<bookingEvents lastId=\"0\" count=\"0\">\n"_s);
        });
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(5);
        FController = std::make_shared<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_NotSpecified,
                                                                 restclient_test::TimeoutsFactory(1000, 2000, 4000));
        const TDbLocationCfg cfg = restclient_test::LanCfg(FServer.Port());
        FController->SetDbLocationCfg(&cfg);
        (void)FController->Connect();
        TServerClientControllerAccess::Install([c = FController] { return c; });
        QString error;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
        ASSERT_TRUE(TDbLocationCfg_Factory::IsDbLocationRESTServer());
    }
    void TearDown() override {
        FCerca.reset();
        TStradaSullaMappa::TearDown();
        TServerClientControllerAccess::Install(nullptr);
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(100);
    }
    // The filter object of the last "getBookingEvents" received, parsed as plain JSON.
    QJsonObject UltimoFiltro() {
        QMutexLocker l(&FMutex);
        if (FRichieste.isEmpty()) return {};
        const QJsonObject radice = QJsonDocument::fromJson(FRichieste.last().toUtf8()).object();
        return radice.value(u"getBookingEvents"_s).toObject().value(u"filter"_s).toObject();
    }
    int Richieste() {
        QMutexLocker l(&FMutex);
        return int(FRichieste.size());
    }

    calvexa_test::FakeLanServer FServer;
    std::shared_ptr<TmORMot_ClientController> FController;
    QMutex FMutex;
    QStringList FRichieste;
    std::unique_ptr<TFrame_Cerca> FCerca;
};

TEST_F(CercaPrenotazioniLan, TheFilterObjectCarriesTheTextUnderTheKeysOfTheBoxState) {
    FCerca = std::make_unique<TFrame_Cerca>();
    TFrame_Cerca* w = FCerca.get();
    w->resize(432, 700);
    w->show();
    w->PreparaPerAnimazioneDiIngresso();
    w->AnimazioneDiAperturaTerminata();
    struct TCaso {
        const char* Tipo;
        QString Testo;
    };
    const QList<TCaso> casi{{"name", u"Rossi Anna"_s},        {"code", u"24.7.R"_s},          {"group", u"Gruppo Sole"_s},
                            {"plates", u"AB123CD"_s},         {"phone", u"+39 333 1234567"_s}, {"e-mail", u"anna@example.it"_s},
                            {"lodging", u"Hotel Miramare"_s}};
    for (const TCaso& c : casi) {
        for (const bool ampia : {false, true}) {
            SCOPED_TRACE(std::string(c.Tipo) + (ampia ? " ticked" : " unticked"));
            // The box set with an empty text, which reads nothing; then the text sent.
            w->edtCerca->clear();
            w->chkCercaAncheInTarga->setChecked(ampia);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w->RicercaInCorso() && w->edtCerca->isEnabled(); },
                                        calvexa_test::kHangMs));
            const int prima = Richieste();
            w->edtCerca->setText(u"  "_s + c.Testo + u" "_s);
            w->edtCercaInvio();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return Richieste() > prima && !w->RicercaInCorso(); }, calvexa_test::kHangMs));
            QTest::qWait(20);
            const QJsonObject f = UltimoFiltro();
            // The text trimmed: under the name and the generic text, or only under the plate text.
            EXPECT_EQ(f.value(u"guestName"_s).toString(u"-"_s), ampia ? QString() : c.Testo);
            EXPECT_EQ(f.value(u"filterText"_s).toString(u"-"_s), ampia ? QString() : c.Testo);
            EXPECT_EQ(f.value(u"licensePlateFilter"_s).toString(u"-"_s), ampia ? c.Testo : QString());
            EXPECT_EQ(f.value(u"useLicensePlate"_s).toInt(), ampia ? 1 : 0);
            // The texts of the bookings, no occupancy, no period and no spot: a search is not a
            // reading of the beach.
            EXPECT_EQ(f.value(u"loadBookingTexts"_s).toInt(), 1);
            EXPECT_EQ(f.value(u"computeState"_s).toInt(), 0);
            EXPECT_EQ(f.value(u"hotelAgreementOnly"_s).toInt(), 0);
            EXPECT_EQ(f.value(u"loadPaymentsTotals"_s).toInt(), 0);
            EXPECT_FALSE(f.contains(u"period"_s));
            EXPECT_TRUE(f.value(u"spotIds"_s).toArray().isEmpty());
            QStringList attese{u"guestName"_s, u"filterText"_s, u"licensePlateFilter"_s, u"loadBookingTexts"_s};
            if (ampia) attese << u"useLicensePlate"_s;
            QStringList chiavi = f.keys();
            chiavi.removeAll(u"spotIds"_s);
            attese.sort();
            chiavi.sort();
            EXPECT_EQ(chiavi, attese) << chiavi.join(u',').toStdString();
        }
    }
    EXPECT_GE(Richieste(), 2 * casi.size());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

}  // namespace
}  // namespace Frame_Cerca_Lan_Test_detail
