/*
 * Runs one background reading of the bookings at a time and turns its result into a payments
 * summary, a sorted day list and the bookings shown by the grid. AvviaLettura starts the wait and
 * the reading; the read controller's callback leads to LetturaTerminata, which publishes the data
 * and ends the wait. The day list holds bare pointers obtained from the summary, so it is emptied
 * before the summary is cleared or rebuilt.
 */
#include "App/ClientiElenco/ClientiElencoMain_Controller_Unit.h"

#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"

using namespace Qt::StringLiterals;

TClientiElencoMain_Controller::TClientiElencoMain_Controller(TPO_DbRead_Controller::TReader a_reader)
    : FPO_DbRead_Controller(std::make_unique<TPO_DbRead_Controller>(std::move(a_reader))),
      FRiepilogoPagamenti(std::make_unique<TRiepilogoPagamenti>()) {
    FPO_DbRead_Controller->OnLetturaTerminata = [this] { LetturaTerminata(); };
}

// The callback given to the read controller captures this, so the shutdown runs before the members
// are destroyed.
TClientiElencoMain_Controller::~TClientiElencoMain_Controller() { PrimaDiChiamareFree(); }

// The outward callbacks go first, so nothing reaches the view during the teardown. It can run
// twice, once by an explicit call and again from the destructor.
void TClientiElencoMain_Controller::PrimaDiChiamareFree() {
    OnAttesa = nullptr;
    OnPrenotazioni = nullptr;
    OnErrore = nullptr;
    if (FPO_DbRead_Controller) FPO_DbRead_Controller->PrimaDiChiamareFree();
    FRP_SortedArray.clear();
    if (FRiepilogoPagamenti) FRiepilogoPagamenti->Clear();
    FPrenotazioni.reset();
}

std::shared_ptr<IRepository_Prenotazioni_Select_Args> TClientiElencoMain_Controller::BuildSelectArgs() {
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->SetGeneraStatoOccupazione(false);
    return args->Build();
}

QString TClientiElencoMain_Controller::TestoLetturaNonRiuscita() {
    return u"Lettura delle prenotazioni non riuscita: l'elenco è vuoto."_s;
}

bool TClientiElencoMain_Controller::LetturaInCorso() const { return FPO_DbRead_Controller->GetIsLetturaInCorso(); }

bool TClientiElencoMain_Controller::AvviaLettura() {
    if (FRicercaInCorso) return false;
    FRicercaInCorso = true;
    if (OnAttesa) OnAttesa(true);
    // The wait was already announced, so a refused start must pass through FineRicerca to take it
    // back.
    if (!FPO_DbRead_Controller->ReadASync(BuildSelectArgs(), {})) {
        FineRicerca();
        return false;
    }
    return true;
}

void TClientiElencoMain_Controller::FineRicerca() {
    // Reset before the callback, so a handler told that the wait is over finds RicercaInCorso()
    // false.
    FRicercaInCorso = false;
    if (OnAttesa) OnAttesa(false);
}

void TClientiElencoMain_Controller::LetturaTerminata() {
    // The reading's state is set only after this callback: a missing result is the failure.
    std::unique_ptr<TElencoDi_Prenotazione> nuove;
    bool ok = false;
    try {
        // Without a result the code goes on with an empty list: grid and summary are emptied the
        // normal way, and the error follows at the end.
        if (TRepository_Prenotazioni_Select_Result* r = FPO_DbRead_Controller->SelectResult()) {
            nuove = r->TakePOList();
            ok = true;
        }
        if (!nuove) nuove = std::make_unique<TElencoDi_Prenotazione>();
        QList<const TPrenotazione*> array;
        array.reserve(nuove->Count());
        // The summary is built from bare pointers; the list keeps the bookings.
        for (const auto& po : nuove->List()) array.append(po.get());
        FRP_SortedArray.clear();
        TRiepilogoPagamenti_Parametri par;
        par.Clear();
        par.IncludiPrenotazioniAnnullate = true;
        FRiepilogoPagamenti->CreaRiepilogoPrenotazione(array, par);
        FRP_SortedArray = FRiepilogoPagamenti->ToSortedArray();
        // The grid moves to the new list before the old one goes.
        std::unique_ptr<TElencoDi_Prenotazione> vecchie = std::move(FPrenotazioni);
        FPrenotazioni = std::move(nuove);
        if (OnPrenotazioni) OnPrenotazioni(FPrenotazioni.get());
        vecchie.reset();
    } catch (const std::exception& e) {
        ok = false;
        FRP_SortedArray.clear();
        FRiepilogoPagamenti->Clear();
        // The grid lets go of the bookings before they are freed on the next line.
        if (OnPrenotazioni) OnPrenotazioni(nullptr);
        FPrenotazioni.reset();
        FineRicerca();
        if (OnErrore) OnErrore(TestoLetturaNonRiuscita() + u"\n\n"_s + QString::fromUtf8(e.what()));
        return;
    }
    // The wait ends before the error is shown.
    FineRicerca();
    if (!ok && OnErrore) OnErrore(TestoLetturaNonRiuscita());
}

bool TClientiElencoMain_Controller::PuoiChiudere(QString& a_messaggio) const {
    a_messaggio.clear();
    if (LetturaInCorso()) {
        a_messaggio = u"Attendere."_s;
        return false;
    }
    return true;
}

// Unlike PrimaDiChiamareFree it leaves the callbacks set, because the grid must still be told to
// drop its list before the bookings are freed.
void TClientiElencoMain_Controller::Chiudi() {
    FRP_SortedArray.clear();
    FRiepilogoPagamenti->Clear();
    if (OnPrenotazioni) OnPrenotazioni(nullptr);
    FPrenotazioni.reset();
    FPO_DbRead_Controller->ClearData();
}

// Follows the order of the sorted array, and is empty before the first reading and after a failed
// one.
QList<QPair<TDateTime, double>> TClientiElencoMain_Controller::SerieGrafico() const {
    QList<QPair<TDateTime, double>> out;
    for (const TRiepilogoPagamenti_Item* i : FRP_SortedArray)
        if (i) out.append({i->Date, i->Pos.ToDouble()});
    return out;
}
