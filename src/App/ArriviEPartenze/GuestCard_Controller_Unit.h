#pragma once
// The guest card of the all-spots grid without its widgets: the booking of a row read through the
// customer-list repository, what the card shows of it, the save of a corrected name and the four
// guest flags (the booking read again just before storing, so that only those fields change),
// the save question, and the mail and call links with their messages.

#include <QString>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class IRepository_CustomerList;
class TPrenotazione;

struct TGuestCard_Flags {
    bool Pin = false, Bookmark = false, Flag = false, Star = false;
    bool operator==(const TGuestCard_Flags&) const = default;
};

// What the card shows of a booking.
struct TGuestCard_View {
    QString Name, Tel, Email, Lodging, Dates;
    TGuestCard_Flags Flags;
};

class TGuestCard_Controller {
public:
    using TRepositoryFactory = std::function<std::shared_ptr<IRepository_CustomerList>()>;
    using TLinkOpener = std::function<bool(const QString&)>;

    // Without a factory the program's repository; without an opener the system's default programs.
    explicit TGuestCard_Controller(TRepositoryFactory a_factory = {}, TLinkOpener a_opener = {});
    ~TGuestCard_Controller();

    // Reads the booking; false (card empty) for an empty id or one the repository cannot return.
    bool Load(const QString& a_bookingId);
    void Clear();
    const TPrenotazione* Booking() const { return FBooking.get(); }
    TGuestCard_View View() const;

    // Stores the name and the flags into the booking as stored now. False with the message to show
    // ("Nome ospite obbligatorio.", or the repository's failure); the card's booking becomes the
    // stored one on success.
    [[nodiscard]] bool Save(const QString& a_name, const TGuestCard_Flags& a_flags, QString& AErrorText);

    // "La scheda ospite "<name>" è stata modificata.\n\nSalvare le modifiche apportate ?"
    static QString SaveQuestion(const QString& a_nameBoxText);

    // The amount line only for an operator who may see amounts.
    static QString MailBody(const TPrenotazione& a_booking, bool a_puoVedereImporti);
    // Opens the mail draft; a_message gets "Indirizzo e-mail assente." without an address (the
    // draft still opens). Nothing without a booking.
    void WriteMail(bool a_puoVedereImporti, QString& a_message);
    // Opens the call; a_message gets "Numero di telefono assente." without a number.
    void Call(QString& a_message);

private:
    std::shared_ptr<IRepository_CustomerList> Repository() const;
    TRepositoryFactory FFactory;
    TLinkOpener FOpener;
    std::unique_ptr<TPrenotazione> FBooking;
};
