/*
 * Builds a new booking from parts that are set one by one: stay, spots, package, purchase and the
 * booking being edited. Each setter raises a flag, and CreaPO returns null until all five are
 * raised; wrong values raise an exception instead. CreaPO then works in a fixed order, because
 * spots take their dates from the booking's stay and resources are linked to spots already added.
 * The purchase and the edited booking are held as plain pointers, so they must live until CreaPO
 * has returned. The resource step can also be run alone through the two static methods at the end.
 */
#include "App/AggiungiPO_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Foundation/Traduci_Unit.h"

namespace AggiungiPO_Helper_Unit_detail {
namespace {

// Being noreturn matters to the callers: CreaPO, for example, dereferences the edited booking
// right after a check that ends here when it is null.
[[noreturn]] void Errore(const QString& a_testo) { throw Exception(a_testo); }

// A row whose calculation raises counts as not computed.
bool TotaliCalcolabili(const TPOS_Acquisto* a_acquisto) {
    try {
        return a_acquisto->CalcolaTotali().RisultatoOK;
    } catch (const std::exception&) {
        return false;
    }
}

// Zero means no date and never matches. The time of day is dropped first, so today at 15:30 still
// counts as today.
bool IsOggi(TDateTime a_data) { return a_data != 0 && DateTimeCore::DateOf(a_data) == TClock::Today(); }

}  // namespace
}  // namespace AggiungiPO_Helper_Unit_detail

using namespace AggiungiPO_Helper_Unit_detail;

// The spot container exists from construction on, which is why the setters and
// CreaPO_PosizioniDaRighe use FCelle without a null test.
TCreaPO_PerAggiungi::TCreaPO_PerAggiungi() : FCelle(std::make_unique<TInformazioniTopologia_PiuCelle>()) {}
TCreaPO_PerAggiungi::~TCreaPO_PerAggiungi() = default;

// Optional for CreaPO. Passing POTipo_NON_SPECIFICATO leaves the choice to DeterminaStato, even
// though the flag is raised.
void TCreaPO_PerAggiungi::ImpostaStato(TPOTipo_Enum a_stato) {
    FStato = a_stato;
    FStato_Impostato = true;
}

// Takes the stay from the earliest and latest dates found in the purchase. A null purchase, a
// failed search or a zero at either end raises before any stay field is touched.
void TCreaPO_PerAggiungi::ImpostaPermanenza_DaAcquisti(const TPOS_Acquisto* a_acquisti) {
    TDateTime minimo = 0;
    TDateTime massimo = 0;
    if (!a_acquisti || !TPOS_Acquisto::GetDate_MinMax_CellsRisorsePacchetti(a_acquisti, minimo, massimo) ||
        minimo == 0 || massimo == 0)
        Errore(ErrorMessageText());
    ImpostaPermanenza_DateStart_DateEnd(minimo, massimo);
}

void TCreaPO_PerAggiungi::ImpostaPermanenza_DateStart_DateEnd(TDateTime a_dateStart, TDateTime a_dateEnd) {
    const TDateTime da = DateTimeCore::DateOf(a_dateStart);
    const TDateTime a = DateTimeCore::DateOf(a_dateEnd);
    // Both end days are counted: from the 10th to the 12th is 2 + 1 = 3 days. An end before the
    // start gives zero or less, for instance -2 + 1 = -1, which CreaPO rejects.
    FNumeroDiGiorni = (da == a) ? 1 : int32_t(a - da) + 1;
    // The single-day and the multi-day fields are both filled, because which set is read later
    // depends on FNumeroDiGiorni.
    FUnGiorno_Data = a_dateStart;
    FUnGiorno_Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    FPiuGiorni_DataArrivo = a_dateStart;
    FPiuGiorni_DataArrivoIncludeMattina = true;
    FPiuGiorni_DataPartenza = a_dateEnd;
    FPiuGiorni_DataPartenzaIncludePomeriggio = true;
    FPermanenza_Impostata = true;
}

void TCreaPO_PerAggiungi::ImpostaPermanenza_DateStart_GG(int32_t a_gg, TDateTime a_dateStart,
                                                         bool a_arrivoIncludeMattina) {
    // One day must go into the single-day fields, since DeterminaStato and CreaPO read only those
    // when the count is 1.
    if (a_gg == 1) {
        ImpostaPermanenza_1G(a_dateStart);
        return;
    }
    FNumeroDiGiorni = a_gg;
    FPiuGiorni_DataArrivo = a_dateStart;
    FPiuGiorni_DataArrivoIncludeMattina = a_arrivoIncludeMattina;
    // The arrival day is the first of the a_gg days, hence the minus one: arriving on the 10th for
    // 7 days means leaving on the 16th.
    FPiuGiorni_DataPartenza = DateTimeCore::DateOf(a_dateStart) + (a_gg - 1);
    FPiuGiorni_DataPartenzaIncludePomeriggio = true;
    FPermanenza_Impostata = true;
}

// The multi-day fields keep whatever they held; they are not read while the day count is 1.
void TCreaPO_PerAggiungi::ImpostaPermanenza_1G(TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione) {
    FNumeroDiGiorni = 1;
    FUnGiorno_Data = a_data;
    FUnGiorno_Porzione = a_porzione;
    FPermanenza_Impostata = true;
}

// A null argument changes nothing and does not raise the flag. The spots are copied deeply, so the
// caller may alter or free its own afterwards.
void TCreaPO_PerAggiungi::ImpostaCelle(const TInformazioniTopologia_PiuCelle* a_celle) {
    if (!a_celle) return;
    FCelle_UsaDaCOPIA = false;
    FNumeroDiCelle = a_celle->GetNumeroDiCelle();
    FCelle->DeepCopyFrom(a_celle);
    FCelle_Impostata = true;
}

// Only the number of copied spots is taken now. The shared copy list itself is read later, in
// CreaPO_PosizioniDaCopia, so it must still hold the wanted spots when CreaPO runs.
void TCreaPO_PerAggiungi::ImpostaCelle_DaCOPIA() {
    FCelle_UsaDaCOPIA = true;
    FNumeroDiCelle = TCopia_Manager::Copia().Count();
    FCelle->Clear();
    FCelle_Impostata = true;
}

// An empty id is a valid choice and raises the flag too: CreaPO then derives the package from the
// spots. The custom id instead gives a booking with no package.
void TCreaPO_PerAggiungi::ImpostaPacchetto(const QString& a_pacchettoId) {
    FPacchettoId_SelezionatoNellElenco = a_pacchettoId;
    FPacchetto_Impostato = true;
}

// Ownership stays with the caller. A null purchase still counts as set, and CreaPO then leaves out
// the purchase copy, the payment and the totals.
void TCreaPO_PerAggiungi::ImpostaAcquisti(TPOS_Acquisto* a_acquisti, const QString& a_modalitaDiPagamento,
                                          const QString& a_convenzioneId) {
    FAcquisti_Weak = a_acquisti;
    FModalitaDiPagamento = a_modalitaDiPagamento;
    FConvenzioneId = a_convenzioneId;
    FAcquisti_Impostato = true;
}

// The flag is raised for null as well, so CreaPO reports a missing model with an exception and not
// with a null result.
void TCreaPO_PerAggiungi::ImpostaPO(const TPrenotazione* a_po) {
    FPOInEditazione_Weak = a_po;
    FPO_Impostata = true;
}

void TCreaPO_PerAggiungi::ImpostaBookingCodeRepository(std::shared_ptr<IBookingCode_Repository> a_repository) {
    FBookingCodeRepository = std::move(a_repository);
}

// An empty code is ignored and leaves generation in force; any other replaces it, and
// CreaPO_GeneraCodice will not ask a repository.
void TCreaPO_PerAggiungi::ImpostaCodice(const QString& a_codice) {
    if (a_codice.isEmpty()) return;
    FNuovoCodice = a_codice;
    FNuovoCodice_Creato = true;
}

// Keeps a code already given or generated, also for a later CreaPO on the same object. The default
// repository is fetched only when none was supplied, and no repository or an empty code both end
// in the same exception.
void TCreaPO_PerAggiungi::CreaPO_GeneraCodice() {
    if (FNuovoCodice_Creato) return;
    auto repository = FBookingCodeRepository;
    if (!repository) repository = TClientSideRepositoryFactory().CreateClientSideRepository()->GetBookingCodeRepository();
    FNuovoCodice = repository ? repository->BookingCode_CreateNew() : QString();
    FNuovoCodice_Creato = !FNuovoCodice.isEmpty();
    if (!FNuovoCodice_Creato)
        Errore(QStringLiteral("[Crea Prenotazione] Errore: Impossibile generare il codice della prenotazione."));
}

// A stay starting today becomes an occupation if its first half-day has been reached, otherwise it
// remains a reservation. A stay starting on another day is a reservation unless a state was set.
TPOTipo_Enum TCreaPO_PerAggiungi::DeterminaStato() const {
    TPOTipo_Enum stato = TPOTipo_Enum::POTipo_Prenotazione;
    if (FNumeroDiGiorni == 1) {
        if (IsOggi(FUnGiorno_Data)) {
            switch (FUnGiorno_Porzione) {
                case TSingoloGiorno_Porzione_Enum::SoloMattina:
                case TSingoloGiorno_Porzione_Enum::TuttoIlGiorno:
                    stato = TPOTipo_Enum::POTipo_Occupazione;
                    break;
                case TSingoloGiorno_Porzione_Enum::SoloPomeriggio:
                    // An afternoon-only stay booked this morning is still a reservation; it turns
                    // into an occupation once the administrative afternoon has begun.
                    if (TCalvexa_Date_Helper::EPomeriggioAmministrativo()) stato = TPOTipo_Enum::POTipo_Occupazione;
                    break;
                default:
                    Errore(QStringLiteral("UnGiorno_Porzione"));
            }
        }
    } else if (IsOggi(FPiuGiorni_DataArrivo)) {
        if (FPiuGiorni_DataArrivoIncludeMattina || TCalvexa_Date_Helper::EPomeriggioAmministrativo())
            stato = TPOTipo_Enum::POTipo_Occupazione;
    }
    // The explicit state is applied last so that it overrides the one worked out from the dates.
    if (FStato_Impostato && FStato != TPOTipo_Enum::POTipo_NON_SPECIFICATO) stato = FStato;
    return stato;
}

// The result belongs to the caller. An exception part-way frees the unfinished booking, since it
// is held by a unique_ptr throughout.
std::unique_ptr<TPrenotazione> TCreaPO_PerAggiungi::CreaPO() {
    if (!FPermanenza_Impostata || !FCelle_Impostata || !FPacchetto_Impostato || !FAcquisti_Impostato || !FPO_Impostata)
        return nullptr;
    if (FNumeroDiGiorni <= 0) Errore(QStringLiteral("[Crea Prenotazione] Errore: Numero di giorni deve essere >= 1."));
    if (FNumeroDiCelle <= 0) Errore(QStringLiteral("[Crea Prenotazione] Errore: Numero di posti deve essere >= 1."));
    if (!FPOInEditazione_Weak) Errore(QStringLiteral("[Crea Prenotazione] Errore: Modello assente."));
    if (FAcquisti_Weak && !TotaliCalcolabili(FAcquisti_Weak)) Errore(TTraduci::Id(2597));

    // Comes after the input checks so that a request refused by them does not use up a new code.
    CreaPO_GeneraCodice();

    auto po = std::make_unique<TPrenotazione>();
    po->Id.clear();
    po->CreataSorgente = TPO_Sorgente_Enum::PO_Sorgente_Locale;
    po->DataOraDiCreazione = TClock::NowUTC();
    const TPassword_Controller* login = TPassword_Controller::Instance();
    // The creator is the access code of the last valid login, or the user name when that code is
    // empty. Without a valid login no creator is set here.
    if (login->UltimoAccesso_Valido())
        po->SetCreatoDa(login->UltimoAccesso_CodicePO().isEmpty() ? login->UltimoAccesso_UserName()
                                                                   : login->UltimoAccesso_CodicePO());
    po->DataOraUltimaModifica = 0;
    po->NumeroDiModifiche = 0;
    po->SetModificatoDa(QString());
    po->Codice = FNuovoCodice;

    // Only the guest's data and the head counts come from the edited booking; stay, spots, package
    // and purchase come from the setters.
    const TPrenotazione* ed = FPOInEditazione_Weak;
    po->SetOspiteId(ed->OspiteId());
    po->OspiteNome = ed->OspiteNome;
    po->SetOspiteEmail(ed->OspiteEmail());
    po->SetOspiteTelefono(ed->OspiteTelefono());
    po->OspiteFlag = ed->OspiteFlag;
    po->OspiteTipo = ed->OspiteTipo;
    po->TotaleAdulti = ed->TotaleAdulti;
    po->TotaleMinori = ed->TotaleMinori;
    po->TotaleBambini = ed->TotaleBambini;
    po->ClienteNellaPO()->DeepCopyFrom(ed->ClienteNellaPO());

    // Must precede the spots and resources, which fall back on the booking's start and end when
    // their own rows carry no dates.
    if (FNumeroDiGiorni == 1)
        po->ImpostaPermanenza(FUnGiorno_Data, FUnGiorno_Porzione);
    else
        po->ImpostaPermanenza(FPiuGiorni_DataArrivo, FPiuGiorni_DataArrivoIncludeMattina, FPiuGiorni_DataPartenza,
                              FPiuGiorni_DataPartenzaIncludePomeriggio);
    po->TotGG = FNumeroDiGiorni;

    po->ImpostaStato_InSedeDiAggiungiPrenotazione(DeterminaStato());

    const int aggiunte = FCelle_UsaDaCOPIA ? CreaPO_PosizioniDaCopia(po.get()) : CreaPO_PosizioniDaRighe(po.get());
    // The earlier check looked at the number of spots requested; this one looks at those really
    // added. Three copied spots whose ids cannot be resolved pass the first and stop here.
    if (aggiunte <= 0) Errore(QStringLiteral("AggiungiPosizioniSullaSpiaggia"));

    po->PacchettoId = FPacchettoId_SelezionatoNellElenco == PacchettoIdCustom() ? QString()
                                                                               : FPacchettoId_SelezionatoNellElenco;
    // A package tapped on a spot's tile goes to that spot. Without one chosen for the whole
    // booking, the package every spot carries is the booking's own; with spots of different
    // packages, or without one, there is none (a spot without its own takes the booking's).
    if (FPacchettoId_SelezionatoNellElenco.isEmpty()) {
        QString comune;
        bool uguali = true;
        for (const auto& pss : po->PosizioniSullaSpiaggia()->List()) {
            if (!pss) continue;
            // While comune is empty the first package is accepted as it is. P1, P1 ends with P1;
            // P1, P2 or P1 followed by a blank breaks off and leaves the booking's package empty.
            if (pss->PacchettoId.isEmpty() || (!comune.isEmpty() && pss->PacchettoId != comune)) {
                uguali = false;
                break;
            }
            comune = pss->PacchettoId;
        }
        if (uguali) po->PacchettoId = comune;
    }

    // Needs the spots to be in the booking already, because each resource stores the number of the
    // spot it belongs to.
    const auto risorse = CreaElencoRisorse(po.get(), FAcquisti_Weak, po->PacchettoId, true);
    po->Risorse()->DeepCopyFrom(risorse.get());

    po->SetContoId(QString());
    TPOS_Acquisto* copia = nullptr;
    if (FAcquisti_Weak) {
        // The booking gets its own copy, so removing packages without a model id does not touch
        // the caller's purchase. As the removal may change the copy, its totals are checked again
        // below.
        auto clone = FAcquisti_Weak->DeepClone();
        clone->RimuoviPacchettiConModelIdNull();
        copia = po->POS_Acquisti()->Add(std::move(clone));
    }
    if (copia) {
        const Currency versato = copia->GetVersato();
        // A payment is recorded only for an amount above zero, and it carries the purchase's
        // number so the two can be matched.
        if (versato > Currency(0)) {
            auto pagamento = std::make_unique<TPrenotazione_Pagamento>();
            pagamento->DataOraRegistrazione = TClock::Now();
            pagamento->Descrizione = QStringLiteral("Per prenotazione ") + FNuovoCodice + QStringLiteral(".");
            pagamento->Importo = versato;
            pagamento->Sorgente_POSAcquisto_NumeroProgressivo = copia->NumeroProgressivo;
            po->PagamentiList()->Add(std::move(pagamento));
        }
        // A booking without computed totals would be stored as paid and never priced.
        if (!TotaliCalcolabili(copia)) Errore(TTraduci::Id(2597));
        const auto totali = copia->CalcolaTotali();
        po->TotaleDaPagare = totali.Grandtotal;
        po->TotalePagato = totali.Versato;
        po->TotaleResiduo = totali.Bilancio;
        // Paid means a balance of exactly zero; a remainder of either sign leaves it false.
        po->Pagato = totali.Bilancio == Currency(0);
        po->SetModalitaDiPagamento(FModalitaDiPagamento);
        po->SetListinoId(FConvenzioneId);
    }
    return po;
}

// Each spot keeps the dates it was copied with in place of the booking's stay. Items without an id
// or with one that cannot be resolved are skipped and not counted, and no purchase row is linked,
// so these spots have no package of their own.
int TCreaPO_PerAggiungi::CreaPO_PosizioniDaCopia(TPrenotazione* a_po) const {
    int aggiunte = 0;
    for (const auto& item : TCopia_Manager::Copia().ToArray()) {
        if (item.CellaId.isEmpty()) continue;
        const auto cella = TInformazioniTopologia_UnaCella::Risolvi(nullptr, item.CellaId);
        if (!cella) continue;
        auto pss = CreaPosizioneSullaSpiaggia(a_po, cella.get());
        pss->DataDa = item.DataIniziale;
        pss->DataA = item.DataFinale;
        a_po->PosizioniSullaSpiaggia()->Add(std::move(pss));
        ++aggiunte;
    }
    return aggiunte;
}

// Adds one spot for each spot row of the purchase that is not deleted. A row without a spot id is
// an error, while one whose spot is not among FCelle is skipped and left out of the count.
int TCreaPO_PerAggiungi::CreaPO_PosizioniDaRighe(TPrenotazione* a_po) const {
    const TPOS_Acquisto* acquisti = FAcquisti_Weak ? FAcquisti_Weak : a_po->POS_Acquisti()->GetLast();
    if (!acquisti) return 0;
    int aggiunte = 0;
    for (const TAcquisti_RowModel* row : acquisti->ToArray()) {
        if (row->ModelType != TModelTypes::Posto || row->IsDeleted) continue;
        if (row->ModelId.isEmpty()) Errore(ErrorMessageText());
        const TInformazioniTopologia_UnaCella* cella = FCelle->Find(row->ModelId);
        if (!cella) continue;
        a_po->PosizioniSullaSpiaggia()->Add(CreaPosizioneSullaSpiaggia(a_po, cella, acquisti, row));
        ++aggiunte;
    }
    return aggiunte;
}

// Starts from the booking's whole stay and no package, then lets the purchase row refine both. The
// caller must add the result to the booking.
std::unique_ptr<TPosizioneSullaSpiaggia> TCreaPO_PerAggiungi::CreaPosizioneSullaSpiaggia(
    const TPrenotazione* a_po, const TInformazioniTopologia_UnaCella* a_cella, const TPOS_Acquisto* a_acquisti,
    const TAcquisti_RowModel* a_row) {
    auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
    pss->SpiaggiaId = a_cella->SpiaggiaId();
    pss->CellaId = a_cella->CellaId();
    pss->Riga = a_cella->PosY();
    pss->Colonna = a_cella->PosX();
    pss->SetOspiteDescrizione(QString());
    pss->NumeroDiAdulti = 0;
    pss->NumeroDiMinori = 0;
    pss->Condivisa = false;
    pss->DataDa = a_po->DataOraDa();
    pss->DataA = a_po->DataOraA();
    pss->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato;
    pss->PacchettoId.clear();
    if (a_row) {
        const TDateTime giorno = DateTimeCore::DateOf(a_row->DataDa);
        const int32_t gg = a_row->TempoAcquistato.Giorni;
        // Both a date and a positive number of days are needed, otherwise the booking's stay is
        // kept. Three days from the 10th give the 10th to the 12th; one day gives the same date
        // twice.
        if (giorno != 0 && gg > 0) {
            pss->DataDa = giorno;
            pss->DataA = gg == 1 ? giorno : giorno + (gg - 1);
        }
    }
    if (a_acquisti && a_row && a_row->ModelType == TModelTypes::Posto) {
        if (const TAcquisti_RowModel* pacchetto = a_acquisti->Find_Pacchetto_perPosto(a_row->NumeroProgressivoDiInserimento))
            pss->PacchettoId = pacchetto->ModelId;
    }
    // The purchase number and the row number together identify the spot's origin;
    // AddToElencoRisorse searches by this pair to attach resources.
    if (a_acquisti) pss->Acquisto_NumeroProgressivo = a_acquisti->NumeroProgressivo;
    if (a_row) pss->AcquistoRiga_NumeroProgressivoDiInserimento = a_row->NumeroProgressivoDiInserimento;
    return pss;
}

std::unique_ptr<TPrenotazione_Risorsa_Elenco> TCreaPO_PerAggiungi::CreaElencoRisorse(TPrenotazione* a_po,
                                                                                     const TPOS_Acquisto* a_acquisti,
                                                                                     const QString& a_pacchettoId,
                                                                                     bool a_daAcquisti) {
    auto elenco = std::make_unique<TPrenotazione_Risorsa_Elenco>();
    AddToElencoRisorse(a_po, a_acquisti, a_pacchettoId, elenco.get(), a_daAcquisti);
    return elenco;
}

// Appends a resource for each live resource row and returns how many were added. Missing times and
// dates are inherited from the parent row, then the date from the booking. A null booking,
// purchase or list gives 0.
int32_t TCreaPO_PerAggiungi::AddToElencoRisorse(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisti,
                                                const QString& /*a_pacchettoId*/,
                                                TPrenotazione_Risorsa_Elenco* a_elenco, bool a_daAcquisti) {
    if (!a_po || !a_acquisti || !a_elenco) return 0;
    int32_t aggiunte = 0;
    for (const TAcquisti_RowModel* row : a_acquisti->ToArray()) {
        if (row->IsDeleted) continue;
        int32_t gg = 0;
        int32_t hh = 0;
        row->TempoAcquistato.GetGGeHH(gg, hh);

        const TAcquisti_RowModel* parent = nullptr;
        QString cellaId;
        int32_t postoNumProgr = 0;
        if (row->ModelType != TModelTypes::Posto && row->Parent_NumeroProgressivoDiInserimento > 0) {
            parent = a_acquisti->Trova_NumProgr(row->Parent_NumeroProgressivoDiInserimento);
            // Only a spot as parent supplies a cell and a row number. A parent of another kind
            // still passes on its time and date below.
            if (parent && parent->ModelType == TModelTypes::Posto) {
                cellaId = parent->ModelId;
                postoNumProgr = parent->NumeroProgressivoDiInserimento;
            }
        }
        // The row's own duration counts only if the user typed the dates and it has at least one
        // day. With 0 days under a 7-day parent, the resource gets 7.
        if (parent && (!row->DateDigitateDallUtente || gg <= 0)) parent->TempoAcquistato.GetGGeHH(gg, hh);

        TDateTime dataDa = row->DataDa;
        if ((!row->DateDigitateDallUtente || DateTimeCore::DateOf(dataDa) == 0) && parent) dataDa = parent->DataDa;
        // Reached when neither the row nor its parent has a date. With a_daAcquisti the booking's
        // start is used, otherwise a starting date that depends on its state.
        if (DateTimeCore::DateOf(dataDa) == 0)
            dataDa = a_daAcquisti ? a_po->DataOraDa() : a_po->GetDataIniziale_InFunzioneDiStato();

        if (row->ModelType != TModelTypes::Risorsa) continue;
        const TRisorse* risorse = TCalvexa::Instance().Risorse();
        const TRisorsa* risorsa = risorse ? risorse->Find(row->ModelId) : nullptr;
        TPrenotazione_Risorsa* r = a_elenco->AddFromRisorsa(risorsa, row->Qta, dataDa, gg, hh, a_daAcquisti, row);
        if (!r) continue;
        ++aggiunte;
        r->CellaId = cellaId;
        r->AcquistoNumeroProgressivo = a_acquisti->NumeroProgressivo;
        r->AcquistoRiga_NumeroProgressivoDiInserimento = row->NumeroProgressivoDiInserimento;
        r->Acquisto_RowCella_NumProgr = postoNumProgr;
        if (parent) {
            const TElencoDi_PosizioneSullaSpiaggia* posizioni = a_po->PosizioniSullaSpiaggia();
            // The spot number stored on the parent row is preferred; without one, the search uses
            // the purchase and row numbers written by CreaPosizioneSullaSpiaggia.
            TPosizioneSullaSpiaggia* pss =
                parent->PSS_NumeroProgressivo > 0
                    ? posizioni->Find_ByNumeroProgressivo(parent->PSS_NumeroProgressivo)
                    : posizioni->Find_by_AcquistoRiga_NumeroProgressivoDiInserimento(a_acquisti->NumeroProgressivo,
                                                                                      postoNumProgr);
            // A spot that is missing, deleted or now on another cell is not accepted, and one not
            // deleted on the same cell is looked for. If that fails too, the resource stays
            // without a spot number.
            if (!pss || pss->IsDeleted() || pss->CellaId != cellaId) pss = posizioni->Find_CellaId_NonEliminata(cellaId);
            if (pss) r->PostoNellaPrenotazione_NumeroProgressivo = pss->NumeroProgressivo;
        }
        // The booking's history records the addition only when a_daAcquisti is false. CreaPO
        // passes true, so a new booking does not start with such events.
        if (!a_daAcquisti)
            a_po->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_AggiungiRisorsa,
                                     0,
                                     Format(QStringLiteral("%s Q.tà: %d, da %s, %d gg"),
                                            {risorsa->DeterminaNome(), row->Qta, DateToStr(dataDa), gg}),
                                     QString());
    }
    return aggiunte;
}

// A blank helper is enough, because the resource step works from its arguments alone and needs
// none of the setters.
std::unique_ptr<TPrenotazione_Risorsa_Elenco> TCreaPO_PerAggiungi::CreaElencoRisorseDa(TPrenotazione* a_po,
                                                                                       const TPOS_Acquisto* a_acquisti,
                                                                                       const QString& a_pacchettoId,
                                                                                       bool a_daAcquisti) {
    TCreaPO_PerAggiungi helper;
    return helper.CreaElencoRisorse(a_po, a_acquisti, a_pacchettoId, a_daAcquisti);
}

// Adds to the caller's list and keeps what it already holds, so calling it twice with the same
// purchase goes through the same rows again.
int32_t TCreaPO_PerAggiungi::AggiornaElencoRisorseDa(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisti,
                                                     const QString& a_pacchettoId,
                                                     TPrenotazione_Risorsa_Elenco* a_elenco, bool a_daAcquisti) {
    TCreaPO_PerAggiungi helper;
    return helper.AddToElencoRisorse(a_po, a_acquisti, a_pacchettoId, a_elenco, a_daAcquisti);
}
