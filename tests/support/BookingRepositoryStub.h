// A booking store that holds nothing: every read gives null or an empty list, every write false.
// Test fakes derive from it and answer only the calls their test makes.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Data/IBookingRepository_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

class TBookingRepository_Stub : public IBookingRepository {
public:
    int32_t Count() override { return 0; }
    std::unique_ptr<TPO_CountStato> SelectCount_Stato() override { return nullptr; }
    std::unique_ptr<TPrenotazione> Select(const QString&, QString&) override { return nullptr; }
    QString SelectOne_ReadAsText_Debug(const QString&) override { return {}; }
    std::unique_ptr<TPrenotazione> Select_Codice(const QString&, QString&) override { return nullptr; }
    std::unique_ptr<TElencoDi_Prenotazione> SelectMany(std::unique_ptr<TDBRec_PO_SelectArgs>) override { return nullptr; }
    std::unique_ptr<TElencoDi_Prenotazione> GetPOModificate(int64_t) override { return nullptr; }
    bool Insert(TPrenotazione*, int32_t, TSaveBookingCollision*, QString*) override { return false; }
    bool Update(TPrenotazione*, int32_t, TSaveBookingCollision*, QString*) override { return false; }
    bool Delete(const QString&) override { return false; }
    int32_t DeleteAll() override { return 0; }
    bool Read_StoreInCache(const QStringList&) override { return false; }
    std::unique_ptr<TElencoDi_Prenotazione> SelectBooking_fromIds(const QStringList&) override {
        return std::make_unique<TElencoDi_Prenotazione>();
    }
};
