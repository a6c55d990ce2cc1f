#pragma once
// Beach-state reading tests: a small beach of one sector, and a fake-server answer to
// "getBookingEvents" made from the bookings the fake keeps, as the LAN server sends it.

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "FakeLanServer.h"
#include "TestSupport.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace beach_reading_test {

// Beach {S1} with the spots {A1} ... {A<n>}.
inline std::shared_ptr<const TTopologia> Beach(int a_spots) {
    auto sector = std::make_unique<TSettore>();
    sector->SettoreId = QStringLiteral("{SA}");
    sector->SettoreCodice = QStringLiteral("A");
    for (int i = 1; i <= a_spots; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = QStringLiteral("{A%1}").arg(i);
        c->Codice = QStringLiteral("A%1").arg(i);
        c->Numero = i;
        c->NumeroNelSettore = i;
        c->FilaPerListino = 1;
        c->TipoCella = TIconeArea_Insieme_Enum(11);
        c->Visibile = true;
        sector->Add(std::move(c));
    }
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = QStringLiteral("{S1}");
    beach->Nome = QStringLiteral("Lido");
    beach->Settori()->Add(std::move(sector));
    auto topology = std::make_shared<TTopologia>();
    (void)topology->Spiagge()->Add(std::move(beach));
    return topology;
}

// The booking events of every booking the fake keeps, under their server ids.
inline QString BookingEventsOf(const calvexa_test::FakeLanServer& a_server) {
    TBookingEvents_List all;
    for (int64_t id : a_server.BookingIds()) {
        TPrenotazione b;
        if (!TCalvexa_Prenotazione_JsonReader::StringToPrenotazione(a_server.BookingDocument(id), &b)) continue;
        b.Id = QString::number(id);
        std::unique_ptr<TBookingEvents_List> events = TBookingEvents_Factory::FromModel(&b);
        for (auto* e : events->GetSortedArray()) all.Add(e->DeepClone());
    }
    return TBookingEvents_Factory::Events_to_String(&all);
}

inline void AnswerBookingEvents(calvexa_test::FakeLanServer& a_server) {
    a_server.SetHandler(QStringLiteral("getBookingEvents"), [&a_server](const calvexa_test::FakeLanCall&) {
        return calvexa_test::FakeReply::Text(BookingEventsOf(a_server));
    });
}

// Runs the event loop until the condition holds; the guard only catches a hang.
inline bool WaitFor(const std::function<bool()>& a_done) {
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(calvexa_test::kHangMs);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (a_done()) loop.quit();
    });
    poll.start(1);
    if (!a_done()) loop.exec();
    return a_done();
}

}  // namespace beach_reading_test
