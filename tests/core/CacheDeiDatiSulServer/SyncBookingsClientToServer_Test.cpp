// Moving this device's bookings to the LAN server: only this year's, never one whose code the
// server already holds, the local row deleted only after the server took the booking.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <memory>

#include "../Data/DataLocationTestSupport.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"

using namespace Qt::StringLiterals;
using booking_db_test::Booking;
using data_location_test::TDataLocationFixture;
using data_location_test::TLocation;
using DateTimeCore::EncodeDate;

namespace SyncBookingsClientToServer_Test_detail {

// The default year, 2024, has to match the year of the fixed clock set in the tests: J(7, 11)
// counts as this year's only because "now" is J(7, 10).
TDateTime J(int a_month, int a_day, int a_year = 2024) { return EncodeDate(a_year, a_month, a_day); }

// Reads through a repository of its own, so it sees what is stored and not what a test holds in
// memory. A null list gives no codes, just like an empty table; sorting lets callers compare
// without relying on row order.
QStringList LocalCodes() {
    const auto list = TBooking_RepositoryEmbedded().SelectMany(nullptr);
    QStringList codes;
    if (list)
        for (const auto& b : list->List()) codes << b->Codice;
    codes.sort();
    return codes;
}

// Finds a code by searching each stored document for it in quotes, so only the five codes listed
// here can be reported. A test that adds another code must add it to this list too, or the booking
// goes unnoticed.
QStringList ServerCodes(const calvexa_test::FakeLanServer& a_server) {
    QStringList codes;
    for (int64_t id : a_server.BookingIds()) {
        const QString doc = a_server.BookingDocument(id);
        for (const QString& c : {u"OLD1"_s, u"NEW1"_s, u"DUP1"_s, u"BAD1"_s, u"JAN1"_s})
            if (doc.contains(u'"' + c + u'"')) codes << c;
    }
    codes.sort();
    return codes;
}

class SyncBookingsClientToServer : public TDataLocationFixture {
protected:
    void TearDown() override {
        // The fixed time is set on TClock, not on the fixture, so it is put back here to keep the
        // July 2024 date from reaching later tests.
        TClock::SetFixedNow(0);
        TDataLocationFixture::TearDown();
    }
};

// Five local rows cover the possible outcomes: OLD1 is left out by year, JAN1 and NEW1 move, DUP1
// is already known by its code, BAD1 is offered and refused.
TEST_P(SyncBookingsClientToServer, MovesThisYearsNewBookingsAndKeepsWhatTheServerRefusedOrAlreadyHas) {
    TClock::SetFixedNow(J(7, 10) + 0.4);
    TBooking_RepositoryEmbedded local;
    // Last year's booking stays; one starting at midnight of 1 January is this year's.
    ASSERT_TRUE(local.Insert(Booking(u"OLD1"_s, J(12, 30, 2023), J(12, 31, 2023), u"{A1}"_s).get(), 1, nullptr, nullptr));
    ASSERT_TRUE(local.Insert(Booking(u"JAN1"_s, J(1, 1), J(1, 2), u"{A2}"_s).get(), 1, nullptr, nullptr));
    ASSERT_TRUE(local.Insert(Booking(u"NEW1"_s, J(7, 11), J(7, 12), u"{A3}"_s).get(), 1, nullptr, nullptr));
    ASSERT_TRUE(local.Insert(Booking(u"DUP1"_s, J(7, 11), J(7, 12), u"{A4}"_s).get(), 1, nullptr, nullptr));
    ASSERT_TRUE(local.Insert(Booking(u"BAD1"_s, J(7, 11), J(7, 12), u"{A5}"_s).get(), 1, nullptr, nullptr));
    // The server already holds DUP1 (another id, same code) and refuses BAD1.
    Server.AddBooking(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(Booking(u"DUP1"_s, J(7, 1), J(7, 2), u"{A9}"_s).get(), true));
    // Only a request carrying BAD1 is refused; the others go on to the fake's own reply, so that
    // accepted bookings are really stored and can be counted below.
    Server.SetHandler(u"saveBooking"_s, [this](const FakeLanCall& a_call) {
        if (a_call.RequestText().contains(u"\"BAD1\""_s))
            return FakeReply::Text(calvexa_test::FakeLanServer::RefusedSave(7, u"Posto occupato"_s, QString()));
        return Server.OwnReply(a_call);
    });

    TThreadStringBuilder log;
    TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(&log);
    const QString text = log.ToString();

    EXPECT_EQ(ServerCodes(Server), (QStringList{u"DUP1"_s, u"JAN1"_s, u"NEW1"_s})) << text.toStdString();
    // One booking put there beforehand plus two moved. The count also catches a stored booking
    // whose code ServerCodes doesn't know.
    EXPECT_EQ(Server.BookingCount(), 3);
    // Moved ones left the device; the refused, the duplicate and last year's stayed.
    EXPECT_EQ(LocalCodes(), (QStringList{u"BAD1"_s, u"DUP1"_s, u"OLD1"_s})) << text.toStdString();

    // Either line ending is accepted in the heading.
    EXPECT_TRUE(text.startsWith(u"\n\nSync Booking Client -> Server..\n===============================\n\n"_s) ||
                text.startsWith(u"\r\n\r\nSync Booking Client -> Server..\r\n===============================\r\n\r\n"_s))
        << text.toStdString();
    // Five rows were inserted and OLD1 falls outside the year, leaving 4. DUP1 and BAD1 are still
    // in this figure, as they drop out only later, against the server.
    EXPECT_TRUE(text.contains(u"[Sync Booking C->S] Embedded Db: SELECT count: 4."_s)) << text.toStdString();
    // The log names bookings by Id, so the code is translated through the local table. This is
    // done after the sync and therefore works only for rows that stayed, such as DUP1 and BAD1; a
    // moved one would give an empty string.
    const auto idOf = [&](const QString& a_code) {
        const auto list = local.SelectMany(nullptr);
        for (const auto& b : list->List())
            if (b->Codice == a_code) return b->Id;
        return QString();
    };
    EXPECT_TRUE(text.contains(u"[Sync Booking C->S] Server: BookingId "_s + idOf(u"DUP1"_s) + u" already exists."_s));
    EXPECT_TRUE(text.contains(u"ERR! [Sync Booking C->S] Server: BookingId "_s + idOf(u"BAD1"_s) + u" insert failed."_s));
    // JAN1 and NEW1: as many deletions as insertions.
    EXPECT_EQ(text.count(u" insert ok."_s), 2);
    EXPECT_EQ(text.count(u" delete ok."_s), 2);
    // The duplicate was never offered to the server.
    for (const FakeLanCall& c : Server.CallsOf(u"saveBooking"_s)) EXPECT_FALSE(c.RequestText().contains(u"\"DUP1\""_s));

    // A second run inserts nothing twice.
    Server.ClearCalls();
    // The calls were cleared first, so the loop below sees this run alone. BAD1, DUP1 and OLD1 are
    // still on the device, and of these only BAD1 may be offered again.
    TThreadStringBuilder again;
    TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(&again);
    EXPECT_EQ(Server.BookingCount(), 3);
    for (const FakeLanCall& c : Server.CallsOf(u"saveBooking"_s)) EXPECT_TRUE(c.RequestText().contains(u"\"BAD1\""_s));
}

TEST_P(SyncBookingsClientToServer, ADeviceWhoseDataAreNotOnAServerMovesNothing) {
    // The configuration points at the fake, then is set back to the embedded database.
    ASSERT_TRUE(TDbLocationCfg_Factory::SaveEmbedded());
    // With the same date as in the test above, NEW1 would qualify by year, so it's the
    // configuration that keeps it here.
    TClock::SetFixedNow(J(7, 10) + 0.4);
    TBooking_RepositoryEmbedded local;
    ASSERT_TRUE(local.Insert(Booking(u"NEW1"_s, J(7, 11), J(7, 12), u"{A3}"_s).get(), 1, nullptr, nullptr));
    TThreadStringBuilder log;
    TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(&log);
    EXPECT_TRUE(log.ToString().contains(u"[Sync Booking C->S] Server Connection exists!"_s)) << log.ToString().toStdString();
    EXPECT_EQ(LocalCodes(), QStringList{u"NEW1"_s});
    // Shows that no save was even attempted, which the unchanged local row alone wouldn't prove.
    EXPECT_EQ(Server.CountOf(u"saveBooking"_s), 0);
    // Without a log it runs too, telling nothing.
    TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(nullptr);
}

// Only the server location is run; the second test switches to the embedded database by itself.
INSTANTIATE_TEST_SUITE_P(Db, SyncBookingsClientToServer, testing::Values(TLocation::Server), data_location_test::LocationName);

}  // namespace SyncBookingsClientToServer_Test_detail
