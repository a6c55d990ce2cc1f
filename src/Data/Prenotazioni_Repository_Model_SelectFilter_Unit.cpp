/*
 * Answers a filter with the bookings that match it, in two stages. The repository receives the
 * period and the lower-cased guest text, and its answer is then narrowed here by spots, guest text
 * and the wider search text. Matching bookings are moved, not copied, into a new list, which is
 * returned together with the filter. A null list from the repository is passed on as null.
 */
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

TRepository_Prenotazioni_Select_Result::TRepository_Prenotazioni_Select_Result(
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> AFiltro, std::unique_ptr<TElencoDi_Prenotazione> APOList)
    : FFiltroArgs(std::move(AFiltro)), FPOList(std::move(APOList)) {}

TRepository_Prenotazioni_Select_Result::~TRepository_Prenotazioni_Select_Result() = default;

// Leaves FPOList null, so POList and a second call answer null afterwards.
std::unique_ptr<TElencoDi_Prenotazione> TRepository_Prenotazioni_Select_Result::TakePOList() { return std::move(FPOList); }

namespace {
// Plain substring search; an empty text is contained in nothing.
bool Contains(const QString& a_where, const QString& a_lowerText) {
    // Only a_where is lowered here, so a_lowerText must arrive in lower case: "rossi" is found in
    // "Rossi", but "ROSSI" would not be.
    return !a_lowerText.isEmpty() && a_where.toLower().contains(a_lowerText);
}
}  // namespace

std::unique_ptr<TRepository_Prenotazioni_Select_Result> TRepository_Prenotazioni::LeggiPrenotazioni(
    const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& AFiltro) {
    if (!AFiltro) throw Exception(u"Argument is null: Filtro."_s);
    const QString guest = AFiltro->GetClienteNome().toLower();
    const bool guestTest = !guest.isEmpty();
    const QStringList spots = AFiltro->GetSpotIDs();
    const bool spotTest = !spots.isEmpty();

    auto args = std::make_unique<TDBRec_PO_SelectArgs>();
    if (const TPeriodoDiOsservazione* period = AFiltro->GetPeriodo()) {
        // The whole observed span, from its first to its last instant.
        const TPeriodoDiOsservazione_Risolvi_Result r = period->Risolvi();
        // Without a period, or with one that does not resolve, both date limits keep the defaults
        // of the arguments object.
        if (r.Valido) {
            args->FDataOraDa = r.DataOraDa;
            args->FDataOraA = r.DataOraA;
        }
    }
    args->FOspiteNome = guest;

    TClientSideRepositoryFactory factory;
    std::shared_ptr<IBookingRepository> repo = factory.CreateClientSideRepository()->GetBookingRepository();
    std::unique_ptr<TElencoDi_Prenotazione> list = repo->SelectMany(std::move(args));

    // A failed selection stays a null list: filtering it must not turn it into an empty answer.
    if (!list || (!spotTest && !guestTest && !AFiltro->GetCercaAncheInTarga()))
        return std::make_unique<TRepository_Prenotazioni_Select_Result>(AFiltro, std::move(list));

    const QString search = AFiltro->GetTestoDaCercareInTarga().toLower();
    auto kept = std::make_unique<TElencoDi_Prenotazione>();
    if (list) {
        // Only the bookings move to the new list, so the modification time and the debug text have
        // to be carried over separately.
        kept->SetModTimeMax(list->ModTimeMax());
        kept->AddDebugSb(list->GetDebugSb());
        for (std::unique_ptr<TPrenotazione>& b : list->TakeAll()) {
            // The tests add up: a booking must pass each one that is active. Within the guest test
            // either field is enough, so "ros" keeps a booking whose OspiteNome is "Rossi"
            // whatever its Codice.
            if (spotTest && !b->QuestaPrenotazioneRiguardaUnaTraLeCelle(spots)) continue;
            if (guestTest && !Contains(b->OspiteNome, guest) && !Contains(b->Codice, guest)) continue;
            if (AFiltro->GetCercaAncheInTarga()) {
                const TCliente_NellaPrenotazione* c = b->ClienteNellaPO();
                // A booking without a client record can still match by name, code, telephone or
                // email. With an empty search text nothing matches, so no booking is kept.
                const bool found = Contains(b->OspiteNome, search) || (c && Contains(c->Targhe, search)) ||
                                   Contains(b->Codice, search) || Contains(b->OspiteTelefono(), search) ||
                                   Contains(b->OspiteEmail(), search) || (c && Contains(c->DomiciliatoPresso, search));
                if (!found) continue;
            }
            kept->Add(std::move(b));
        }
    }
    return std::make_unique<TRepository_Prenotazioni_Select_Result>(AFiltro, std::move(kept));
}
