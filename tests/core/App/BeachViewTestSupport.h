#pragma once
// What the tests of the state on show share: the hooks installed and undone around each test, a
// spot's state as the map reads it, and the LAN server's answer made of given bookings.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "App/BeachView_Lettura_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "TestSupport.h"

namespace beach_view_test {

// The repository's and the spots' hooks of the state on show, for one test.
class TBeachViewHooksTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        GetBookingCacheInRAM().Clear();
        TBeachView_Lettura::InstallaHooks();
    }
    void TearDown() override {
        TStatoPO_UnaCella_PiuGiorni::SetBeachViewBookingCopyProvider({});
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        GetBookingCacheInRAM().Clear();
    }
};

inline TStatoOccupazioneCella_Enum StatoCella(const TBeachView_ReadResult& a_r, const QString& a_cella) {
    TInfoCella i;
    (void)a_r.StatoCelle()->GetInfoCella(a_cella, i);
    return i.a_statoPO;
}

// The LAN server's answer to an incremental reading: the events of these bookings, its last
// booking-event id a_lastId.
inline std::shared_ptr<IParseBookingEventsResult> RispostaEventi(
    const std::vector<std::unique_ptr<TPrenotazione>>& a_bookings, int64_t a_lastId) {
    TBookingEvents_List all;
    for (const auto& b : a_bookings) {
        const std::unique_ptr<TBookingEvents_List> events = TBookingEvents_Factory::FromModel(b.get());
        for (auto* e : events->GetSortedArray()) all.Add(e->DeepClone());
    }
    all.LastModifiedBookingEventsId = a_lastId;
    return BookingEventsParserJSON_Crea(TBookingEvents_Factory::Events_to_String(&all));
}

}  // namespace beach_view_test
