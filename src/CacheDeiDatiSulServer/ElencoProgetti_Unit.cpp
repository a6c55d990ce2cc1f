/*
 * Keeps the list of the server's projects as a snapshot of models and display rows that is
 * replaced whole rather than edited. Readings and deletions run on pool threads and come back to
 * the controller through queued calls, so the snapshot and the in-progress state change on the
 * controller's thread. Each reading carries a token, and only the newest one may publish. A
 * finished deletion starts a new reading, which is how the list catches up with the server.
 */
#include "CacheDeiDatiSulServer/ElencoProgetti_Unit.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QUuid>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "RESTClient/TORM_Progetto_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ElencoProgetti_Unit_detail {

// The list owns its models through unique_ptr, so carrying them into another snapshot takes a copy
// of each.
std::unique_ptr<TProgettoModel> Copia(const TProgettoModel& a_m) {
    auto c = std::make_unique<TProgettoModel>();
    *c = a_m;
    return c;
}

// A new snapshot with the models given (rows built from them).
std::shared_ptr<TElencoProgetti_Stato> NuovoStato(TProgettoModel_List a_modelli, bool a_letto, const QString& a_errore) {
    auto s = std::make_shared<TElencoProgetti_Stato>();
    s->Letto = a_letto;
    s->Errore = a_errore;
    s->Modelli = std::move(a_modelli);
    // The rows are built from the snapshot's own list, as the parameter has been moved from by
    // now. A failed reading leaves Righe null, which Riga allows for.
    if (a_letto) s->Righe = TElencoProgetti_ViewModel_Factory::CreateVM(&s->Modelli);
    return s;
}

// A null list means the reading failed; an empty list is a successful reading of no projects.
std::shared_ptr<TElencoProgetti_Stato> Leggi() {
    QString errore;
    std::unique_ptr<TProgettoModel_List> list = TElencoProgetti_AddEditRepository::SelectAll(&errore);
    if (!list) return NuovoStato({}, false, errore);
    return NuovoStato(std::move(*list), true, QString());
}

}  // namespace ElencoProgetti_Unit_detail

namespace ElencoProgetti_D = ElencoProgetti_Unit_detail;

// The error text is written only on failure, with whatever the query logged added on a second
// line.
std::unique_ptr<TProgettoModel_List> TElencoProgetti_AddEditRepository::SelectAll(QString* a_errore) {
    TThreadStringBuilder log;
    std::unique_ptr<TProgettoModel_List> list = TORM_Progetto::Select_ProgettiDisponibiliSulServer(&log);
    if (!list && a_errore) {
        *a_errore = u"Impossibile leggere l'elenco dei progetti dal server."_s;
        const QString dettaglio = log.ToString().trimmed();
        if (!dettaglio.isEmpty()) *a_errore += u"\n"_s + dettaglio;
    }
    return list;
}

bool TElencoProgetti_AddEditRepository::Delete(int64_t a_id) { return TORM_Progetto::Delete(false, a_id); }

// Null input gives an empty list, never null, and null models are skipped.
std::unique_ptr<TListView_Row_ViewModel_List_Base> TElencoProgetti_ViewModel_Factory::CreateVM(
    const TProgettoModel_List* a_models) {
    auto out = std::make_unique<TListView_Row_ViewModel_List_Base>();
    if (!a_models) return out;
    for (const auto& m : *a_models)
        if (m) (void)out->Internal_Add(CreateRowVM(m.get()));
    return out;
}

std::unique_ptr<TElencoProgetti_Row_ViewModel> TElencoProgetti_ViewModel_Factory::CreateRowVM(const TProgettoModel* a_model) {
    auto r = std::make_unique<TElencoProgetti_Row_ViewModel>();
    UpdateRowVM(a_model, r.get());
    return r;
}

// Code "A1" with description "Lido" gives "A1 | Lido"; with only one of them, that one stands
// alone. With neither, the id is shown so that the row still has a text.
void TElencoProgetti_ViewModel_Factory::UpdateRowVM(const TProgettoModel* a_model, TElencoProgetti_Row_ViewModel* a_row) {
    if (!a_model || !a_row) return;
    const bool codice = !a_model->FCodice.isEmpty();
    const bool descr = !a_model->FDescrizione.isEmpty();
    if (codice && descr)
        a_row->SetText(Format(u"%s | %s"_s, {a_model->FCodice, a_model->FDescrizione}));
    else if (descr)
        a_row->SetText(a_model->FDescrizione);
    else if (codice)
        a_row->SetText(a_model->FCodice);
    else
        a_row->SetText(TTraduci::Id(1113) + Format(u" Id: %d"_s, {a_model->FId}));
    QString detail;
    // A date of zero or less counts as not set and is left out. The dates are held in UTC and
    // shown in local time.
    if (a_model->FCreatoDTUTC > 0) detail = Format(TTraduci::Id(1114), {DateTimeToStr(DateTimeCore::UTCToLocal(a_model->FCreatoDTUTC))});
    if (a_model->FModificatoDTUTC > 0) {
        if (!detail.isEmpty()) detail += u", "_s;
        detail += Format(TTraduci::Id(1115), {DateTimeToStr(DateTimeCore::UTCToLocal(a_model->FModificatoDTUTC))});
    }
    a_row->SetDetail(detail);
    a_row->DeallocaBitmap();
    a_row->SetModelId(QString::number(a_model->FId));
    a_row->FProgettoId = int32_t(a_model->FId);
    a_row->SetUserData_String(a_model->FUID);
}

const TElencoProgetti_Row_ViewModel* TElencoProgetti_Stato::Riga(int32_t a_viewModelId) const {
    // The cast relies on the rows having been made by CreateRowVM, which creates only this row
    // type.
    return Righe ? static_cast<const TElencoProgetti_Row_ViewModel*>(Righe->Find_ByViewModelId(a_viewModelId)) : nullptr;
}

// The returned pointer belongs to this snapshot and must not outlive it.
const TProgettoModel* TElencoProgetti_Stato::Modello(int64_t a_id) const {
    for (const auto& m : Modelli)
        if (m && m->FId == a_id) return m.get();
    return nullptr;
}

// -------------------------------------------------------------------------------------------------

TElencoProgetti_Controller::TElencoProgetti_Controller(QObject* a_parent) : QObject(a_parent) {}
TElencoProgetti_Controller::~TElencoProgetti_Controller() = default;

// If two calls get tokens 1 and 2, the result of the first is dropped even when it arrives last,
// so an old reading cannot overwrite a newer one.
void TElencoProgetti_Controller::Aggiorna_Async() {
    const uint64_t token = ++FToken;
    ++FLettureInCorso;
    QPointer<TElencoProgetti_Controller> self(this);
    QThreadPool::globalInstance()->start([self, token]() {
        std::shared_ptr<const TElencoProgetti_Stato> stato;
        // An exception becomes an unread snapshot carrying its message, so Pubblica still runs and
        // the count of readings goes down again.
        try {
            stato = ElencoProgetti_D::Leggi();
        } catch (const std::exception& e) {
            stato = ElencoProgetti_D::NuovoStato({}, false, QString::fromUtf8(e.what()));
        }
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, stato, token]() {
                if (self) self->Pubblica(stato, token);
            },
            Qt::QueuedConnection);
    });
}

void TElencoProgetti_Controller::Pubblica(std::shared_ptr<const TElencoProgetti_Stato> a_stato, uint64_t a_token) {
    // Counted down before the token check, because an overtaken reading has finished too.
    --FLettureInCorso;
    if (a_token != FToken) return;  // a newer reading was started after this one
    FStato = std::move(a_stato);
    Q_EMIT Aggiornato();
}

// Works only on a list that was read and holds fewer than two projects; otherwise it returns null.
// The new project is added to the local snapshot, not to the server, and the returned pointer
// lasts as long as that snapshot.
const TProgettoModel* TElencoProgetti_Controller::AggiungiProgetto() {
    if (!FStato || !FStato->Letto || FStato->Count() >= 2) return nullptr;
    TProgettoModel_List modelli;
    for (const auto& m : FStato->Modelli)
        if (m) modelli.push_back(ElencoProgetti_D::Copia(*m));
    auto nuovo = std::make_unique<TProgettoModel>();
    nuovo->FUID = TQBX_GUIDHelper::NewGUID_AsString();
    const TProgettoModel* out = nuovo.get();
    modelli.push_back(std::move(nuovo));
    FStato = ElencoProgetti_D::NuovoStato(std::move(modelli), true, QString());
    Q_EMIT Aggiornato();
    return out;
}

QString TElencoProgetti_Controller::DomandaElimina(const QList<int32_t>& a_viewModelIds) const {
    if (a_viewModelIds.isEmpty()) return {};
    if (a_viewModelIds.size() == 1) {
        const TElencoProgetti_Row_ViewModel* r = FStato ? FStato->Riga(a_viewModelIds.first()) : nullptr;
        const QString titolo = r && !r->Text().isEmpty() ? r->Text() : TTraduci::Id(1109);
        return Format(TTraduci::Id(1110), {titolo});
    }
    return Format(TTraduci::Id(1111), {int(a_viewModelIds.size())});
}

// A call made while another deletion is running is ignored.
void TElencoProgetti_Controller::Elimina_Async(const QList<int32_t>& a_viewModelIds) {
    if (!FStato || FEliminazioneInCorso) return;
    struct Voce {
        int64_t Id;
        QString Titolo;
    };
    // Ids and titles are copied out because the snapshot may be replaced while the task runs.
    QList<Voce> voci;
    for (int32_t vmId : a_viewModelIds) {
        if (vmId <= 0) continue;
        const TElencoProgetti_Row_ViewModel* r = FStato->Riga(vmId);
        // Rows without a positive project id have nothing to delete on the server and are skipped.
        if (!r || r->FProgettoId <= 0 || !FStato->Modello(r->FProgettoId)) continue;
        voci.append({r->FProgettoId, r->Text()});
    }
    FEliminazioneInCorso = true;
    QPointer<TElencoProgetti_Controller> self(this);
    QThreadPool::globalInstance()->start([self, voci]() {
        QStringList falliti;
        for (const Voce& v : voci) {
            bool ok = false;
            // A failure or exception costs only that project: it is noted by title and the loop
            // goes on with the next.
            try {
                ok = v.Id > 0 && TElencoProgetti_AddEditRepository::Delete(v.Id);
            } catch (...) {
                ok = false;
            }
            if (!ok) falliti << Format(u"Eliminazione del progetto \"%s\" non riuscita."_s, {v.Titolo});
        }
        const QString errore = falliti.join(u"\n"_s);
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, errore]() {
                if (!self) return;
                // The flag is cleared before the signal, so a handler may start another deletion
                // at once. An empty text means that no deletion failed; the list is read again in
                // either case.
                self->FEliminazioneInCorso = false;
                Q_EMIT self->EliminazioneTerminata(errore);
                self->Aggiorna_Async();
            },
            Qt::QueuedConnection);
    });
}
