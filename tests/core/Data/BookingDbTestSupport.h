#pragma once
// Bookings-table tests: a database built from the program's schema in a private folder, the
// pooled connections on it, and small bookings and rows to store.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "DbTestSupport.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TRepository_PO_Unit.h"

namespace booking_db_test {

inline TDateTime D(int a_month, int a_day) { return DateTimeCore::EncodeDate(2024, a_month, a_day); }

// A booking of whole days on one spot, without id.
inline std::unique_ptr<TPrenotazione> Booking(const QString& a_codice, TDateTime a_da, TDateTime a_a,
                                              const QString& a_cellaId = QStringLiteral("{A1}"),
                                              const QString& a_ospite = QStringLiteral("Rossi Mario")) {
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = a_codice;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->ImpostaPermanenza(a_da, true, a_a, true);
    b->OspiteNome = a_ospite;
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->TotaleAdulti = 2;
    b->TotaleDaPagare = Currency(120);
    b->TotaleResiduo = Currency(120);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_cellaId;
    p->SpiaggiaId = QStringLiteral("{S1}");
    p->SettoreCodice = QStringLiteral("A");
    p->DataDa = a_da;
    p->DataA = a_a;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

// a_b stored through the program's booking controller, its spots on the beach a_spiaggia when one
// is given; its id, or "" (a failure of the test) when the save is refused.
inline QString Salva(std::unique_ptr<TPrenotazione> a_b, const QString& a_spiaggia = QString()) {
    if (!a_spiaggia.isEmpty())
        for (TPosizioneSullaSpiaggia* p : a_b->PosizioniSullaSpiaggia()->ToArray()) p->SpiaggiaId = a_spiaggia;
    auto ctrl = AppServices().CreateBookingRepositoryController();
    auto builder = ctrl->CreateSaveBookingParamsBuilder();
    builder->SetBookingTakeOwnership(std::move(a_b));
    auto res = ctrl->SaveBooking(builder->Build());
    EXPECT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
    return res->GetSuccess() ? res->GetSavedBookingRef()->Id : QString();
}

// Another spot for a_b's whole stay.
inline void AltroPosto(TPrenotazione& a_b, const QString& a_cella) {
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_cella;
    p->DataDa = a_b.DataOraDa();
    p->DataA = a_b.DataOraA();
    a_b.PosizioniSullaSpiaggia()->Add(std::move(p));
}

// A row that passes validation.
inline TDBRec_PO Row(const QString& a_codice, TDateTime a_da, TDateTime a_a) {
    TDBRec_PO r;
    r.Codice = a_codice;
    r.Stato = 1;
    r.DataOraDa = a_da;
    r.DataOraA = a_a;
    r.OspiteNome = QStringLiteral("Rossi");
    r.OspiteTipo = 1;
    r.Dati = QStringLiteral("{}");
    return r;
}

// A database made from the schema and the pooled connections on it.
class TBookingDbFixture : public db_test::TDbFixture {
public:
    TBookingDbFixture() {
        TQBX_DbLocalController::CreaDatabaseDaSchema(DbFile());
        StartManager();
    }
};

}  // namespace booking_db_test
