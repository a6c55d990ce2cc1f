/*
 * Serves the guests list by two routes. Listing sends a newly created arguments object through
 * TRepository_Prenotazioni and converts the bookings it returns to rows. Editing uses a booking
 * controller: Update_RowVM reads the booking with SelecteBooking, lets the converter write the row
 * into it and stores it with UpdateBooking. Standard exceptions raised by the repository calls are
 * caught there and end as null or false, with a log line or a message.
 */
#include "Data/Repository_CustomerList_Unit.h"

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TServizioLog_Unit.h"

using namespace Qt::StringLiterals;

namespace Repository_CustomerList_Unit_detail {

class TRepository_CustomerList final : public IRepository_CustomerList {
public:
    std::unique_ptr<TCustomerRowVM_List> SelectAll_AsRowViewModel(TDateTime ObservedDate) override {
        try {
            std::shared_ptr<IRepository_Prenotazioni_Select_Args> args = TRepository_Prenotazioni_Select_Args30gen::Create();
            std::unique_ptr<TRepository_Prenotazioni_Select_Result> result = TRepository_Prenotazioni::LeggiPrenotazioni(args);
            if (!result || !result->POList()) return nullptr;
            auto rows = std::make_unique<TCustomerRowVM_List>();
            for (const std::unique_ptr<TPrenotazione>& b : result->POList()->List()) {
                if (!b) continue;
                auto row = std::make_unique<TCustomerRowVM>();
                // ObservedDate reaches only the converter; it does not limit which bookings are
                // read.
                TBooking_CustomerRowVM_Converter::Booking_in_CustomerRowVM(b.get(), row.get(), ObservedDate);
                rows->Add(std::move(row));
            }
            return rows;
        } catch (const std::exception& e) {
            TServizioLog::Writeln(u"[Repository_CustomerList] SelectAll_AsRowViewModel: %1"_s.arg(QString::fromUtf8(e.what())));
            return nullptr;
        }
    }

    bool Update_RowVM(const TCustomerRowVM* Row, QString& AMessage) override {
        AMessage.clear();
        // A null row takes the same path as a booking that cannot be read, and gives the same
        // message.
        std::unique_ptr<TPrenotazione> booking = Row ? SelecteBooking(Row->BookingId) : nullptr;
        if (!booking) {
            AMessage = u"Scheda cliente non trovata."_s;
            return false;
        }
        // The edits go into a booking owned by this call and freed on return, so after a failed
        // save the caller still has its row to try again with.
        TBooking_CustomerRowVM_Converter::CustomerRowVM_in_Booking(Row, booking.get());
        return UpdateBooking(booking.get(), AMessage);
    }

    std::unique_ptr<TPrenotazione> SelecteBooking(const QString& ABookingId) override {
        try {
            QString error;
            // The text in error is not passed on, so the caller learns of a failure only from the
            // null.
            return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia_Retry(ABookingId, error);
        } catch (const std::exception& e) {
            TServizioLog::Writeln(u"[Repository_CustomerList] SelecteBooking: %1"_s.arg(QString::fromUtf8(e.what())));
            return nullptr;
        }
    }

    bool UpdateBooking(TPrenotazione* ABooking, QString& AMessage) override {
        AMessage.clear();
        try {
            std::shared_ptr<IBookingRepositoryController> ctrl = AppServices().CreateBookingRepositoryController();
            std::shared_ptr<ISaveBookingParamsBuilder> builder = ctrl->CreateSaveBookingParamsBuilder();
            // The builder is given the raw pointer, so ABooking has to stay alive until the
            // controller's UpdateBooking returns.
            builder->SetBookingRef(ABooking);
            builder->SetMaxRetries(3);
            std::shared_ptr<ISaveBookingResult> result = ctrl->UpdateBooking(builder->Build());
            if (result && result->GetSuccess()) return true;
            // Without a result object there is no text to show, so false can come back with an
            // empty AMessage.
            AMessage = result ? result->GetErrorMessage() : QString();
            return false;
        } catch (const std::exception& e) {
            AMessage = QString::fromUtf8(e.what());
            return false;
        }
    }
};

}  // namespace Repository_CustomerList_Unit_detail

std::shared_ptr<IRepository_CustomerList> TRepository_CustomerList_Factory::Create_CustomerList() {
    return std::make_shared<Repository_CustomerList_Unit_detail::TRepository_CustomerList>();
}
