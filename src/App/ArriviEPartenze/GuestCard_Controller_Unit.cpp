/*
 * Holds one booking for the guest card and serves the view, the save and the mail and call links
 * from it. Load must succeed first: without a booking the view is empty, Save returns false and
 * the links do nothing. Reads and writes go through a repository obtained anew for each operation,
 * while View, WriteMail and Call use the copy in memory, which changes only through Load, Clear or
 * a successful Save.
 */
#include "App/ArriviEPartenze/GuestCard_Controller_Unit.h"

#include "Modelli/Base/MailToBuilder_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Data/Repository_CustomerList_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

TGuestCard_Controller::TGuestCard_Controller(TRepositoryFactory a_factory, TLinkOpener a_opener)
    : FFactory(std::move(a_factory)), FOpener(std::move(a_opener)) {
    // An empty std::function throws when called, so the default is set here and WriteMail and Call
    // can use FOpener without testing it.
    if (!FOpener) FOpener = [](const QString& a_link) { return TDefaultBrowser::Open(a_link); };
}

TGuestCard_Controller::~TGuestCard_Controller() = default;

std::shared_ptr<IRepository_CustomerList> TGuestCard_Controller::Repository() const {
    return FFactory ? FFactory() : TRepository_CustomerList_Factory::Create_CustomerList();
}

bool TGuestCard_Controller::Load(const QString& a_bookingId) {
    // Dropped before the checks, so a failed load cannot leave the previous guest on the card.
    FBooking.reset();
    if (a_bookingId.isEmpty()) return false;
    if (const auto repo = Repository()) FBooking = repo->SelecteBooking(a_bookingId);
    return FBooking != nullptr;
}

void TGuestCard_Controller::Clear() { FBooking.reset(); }

TGuestCard_View TGuestCard_Controller::View() const {
    TGuestCard_View v;
    if (!FBooking) return v;
    v.Name = FBooking->OspiteNome;
    v.Tel = FBooking->OspiteTelefono();
    v.Email = FBooking->OspiteEmail();
    const TCliente_NellaPrenotazione* c = FBooking->ClienteNellaPO();
    v.Lodging = c->DomiciliatoPresso;
    v.Dates = FormatDateTime(u"ddddd"_s, FBooking->DataOraDa()) + u" - "_s + FormatDateTime(u"ddddd"_s, FBooking->DataOraA());
    // Filled by position: the order must stay Pin, Bookmark, Flag, Star as in TGuestCard_Flags.
    // All four are bool, so the compiler would not notice a swap. FlagSegnalato is the card's
    // Bookmark.
    v.Flags = {c->CustomerFlag_Pin, c->FlagSegnalato, c->CustomerFlag_Flag, c->CustomerFlag_Star};
    return v;
}

bool TGuestCard_Controller::Save(const QString& a_name, const TGuestCard_Flags& a_flags, QString& AErrorText) {
    AErrorText.clear();
    // The one failure that leaves the error text empty.
    if (!FBooking) return false;
    if (a_name.isEmpty()) {
        AErrorText = u"Nome ospite obbligatorio."_s;
        return false;
    }
    const QString prefisso = u"Errore durante l'aggiornamento della scheda cliente.\n"_s;
    const auto repo = Repository();
    if (!repo) {
        AErrorText = prefisso + u"Scheda cliente non trovata."_s;
        return false;
    }
    // What was stored since the card was loaded (a payment, new dates) stays: only the guest's
    // name and flags are written into the booking as it is now.
    std::unique_ptr<TPrenotazione> ora = repo->SelecteBooking(FBooking->Id);
    // The booking can be gone from the repository even though the card still holds it.
    if (!ora) {
        AErrorText = prefisso + u"Scheda cliente non trovata."_s;
        return false;
    }
    ora->OspiteNome = a_name;
    // The name and the flags are each kept twice, in the booking and in its customer record, and
    // both copies must change together.
    TCliente_NellaPrenotazione* c = ora->ClienteNellaPO();
    c->NomeVisualizzato = a_name;
    c->CustomerFlag_Pin = a_flags.Pin;
    c->FlagSegnalato = a_flags.Bookmark;
    c->CustomerFlag_Flag = a_flags.Flag;
    c->CustomerFlag_Star = a_flags.Star;
    // Computed from the customer's flags, so it has to follow the four assignments above; earlier
    // it would store the old mask.
    ora->OspiteFlag = c->Flags_to_Mask();
    QString msg;
    if (!repo->UpdateBooking(ora.get(), msg)) {
        AErrorText = prefisso + msg;
        return false;
    }
    // Reached only after the repository accepted the update; on a failure the card keeps its
    // former booking and a new Save reads the stored one again.
    FBooking = std::move(ora);
    return true;
}

QString TGuestCard_Controller::SaveQuestion(const QString& a_nameBoxText) {
    const QString nome = a_nameBoxText.isEmpty() ? u"(nome non specificato)"_s : a_nameBoxText;
    return u"La scheda ospite \""_s + nome + u"\" è stata modificata.\n\nSalvare le modifiche apportate ?"_s;
}

QString TGuestCard_Controller::MailBody(const TPrenotazione& b, bool a_puoVedereImporti) {
    QString t = u"Spett. "_s + b.OspiteNome + u"\n\n"_s;
    if (!b.OspiteTelefono().isEmpty()) t += u"Telefono: "_s + b.OspiteTelefono() + u"\n\n"_s;
    t += u"Prenotazione "_s + b.Codice + u"\n\n"_s;
    // Compared without the time of day: a stay from 10:00 to 18:00 of the same date has d1 == d2
    // and gets the single "giorno" line. A missing end date (0) gives that line too, and a missing
    // start date leaves the dates out altogether.
    const TDateTime d1 = DateOf(b.DataOraDa()), d2 = DateOf(b.DataOraA());
    if (d1 != 0) {
        if (d2 != 0 && d1 != d2)
            t += u"  arrivo: "_s + FormatDateTime(u"ddddd"_s, d1) + u", partenza: "_s + FormatDateTime(u"ddddd"_s, d2);
        else
            t += u"  giorno: "_s + FormatDateTime(u"ddddd"_s, d1);
        t += u"\n\n"_s;
    }
    // A residual of zero or below adds no line, nor does a booking marked as paid, whatever its
    // residual.
    if (a_puoVedereImporti && !b.Pagato && b.TotaleResiduo > Currency())
        t += u"  da pagare: "_s + Format(u"%m"_s, {b.TotaleResiduo}) + u"\n\n"_s;
    return t;
}

void TGuestCard_Controller::WriteMail(bool a_puoVedereImporti, QString& a_message) {
    a_message.clear();
    if (!FBooking) return;
    if (FBooking->OspiteEmail().isEmpty()) a_message = u"Indirizzo e-mail assente."_s;
    TMailToBuilder m;
    m.SetRecipient(FBooking->OspiteEmail());
    m.SetBody(MailBody(*FBooking, a_puoVedereImporti));
    const QString link = m.ToString();
    if (!link.isEmpty()) (void)FOpener(link);
}

void TGuestCard_Controller::Call(QString& a_message) {
    a_message.clear();
    if (!FBooking) return;
    if (FBooking->OspiteTelefono().isEmpty()) {
        a_message = u"Numero di telefono assente."_s;
        return;
    }
    const QString link = TSkypeBuilder::GetLink(FBooking->OspiteTelefono());
    // The opener's result is dropped, so a link that fails to open leaves a_message empty.
    if (!link.isEmpty()) (void)FOpener(link);
}
