/*
 * Serves bookings from the embedded database, turning each outcome into a return value plus, for
 * saves, a text for the operator. Public operations borrow a pooled connection and pass the
 * statement to TRepository_PO, while TPrenotazione_RepEmbedded_Conversione translates between
 * table rows and booking models. Saves change the booking before its row is built, because the row
 * carries a document that must agree with the columns, and put the old values back when the save
 * fails. The static methods ending in SullaConnessione do the same work on a connection the caller
 * holds, so several saves can share one transaction. No state is kept between calls.
 */
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QThread>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Data/TDbRecordToDebugTextHelper_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TRepository_PO_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Adds a message below those already collected, so one text can gather the reasons of several
// failed saves: "A" followed by "B" gives "A", a newline, then "B". A null target means the caller
// wants no reasons.
void AppendError(QString* a_errorText, const QString& a_text) {
    if (!a_errorText) return;
    if (!a_errorText->isEmpty() && !a_errorText->endsWith(u'\n')) *a_errorText += u'\n';
    *a_errorText += a_text;
}

}  // namespace

// ---------------------------------------------------------------- connections

TQBX_PooledConnection TRepEmbedded::CreateAndOpenConnection() {
    // A failure to open ends here as an empty handle, so every caller must test the handle before
    // dereferencing it.
    try {
        return GetDbConnectionManager().CreatePooledConnection(true);
    } catch (const std::exception&) {
        return {};
    }
}

void TRepEmbedded::CloseConnection(TQBX_PooledConnection& a_conn) { a_conn.Release(); }

// ---------------------------------------------------------------- repository

QString TBooking_RepositoryEmbedded::ModifiedMeanwhileText(const QString& a_codice) {
    return Format(u"La prenotazione %s è stata modificata nel frattempo da un'altra postazione: "
                  u"riaprila per vedere le modifiche, poi ripeti l'operazione."_s,
                  {a_codice});
}

TBooking_RepositoryEmbedded::TBooking_RepositoryEmbedded() = default;
TBooking_RepositoryEmbedded::~TBooking_RepositoryEmbedded() = default;

int32_t TBooking_RepositoryEmbedded::Count() {
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    // -1 keeps "no connection" apart from a table that holds no bookings.
    if (!conn) return -1;
    return TRepository_PO::Count(*conn);
}

std::unique_ptr<TPO_CountStato> TBooking_RepositoryEmbedded::SelectCount_Stato() {
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) return nullptr;
    return TRepository_PO::SelectCount_Stato(*conn);
}

// Null covers an empty id, no connection and no such record alike; a_errorText comes back empty in
// all three cases, so it cannot be used to tell them apart.
std::unique_ptr<TPrenotazione> TBooking_RepositoryEmbedded::Select(const QString& a_id, QString& a_errorText) {
    a_errorText.clear();
    if (a_id.isEmpty()) return nullptr;
    const QUuid id = TQBX_GUIDHelper::StringToGUID(a_id);
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) return nullptr;
    std::unique_ptr<TDBRec_PO> rec = TRepository_PO::Select(*conn, id);
    // The record no longer needs the database, so the connection returns to the pool before the
    // conversion, and other threads need not wait for that.
    TRepEmbedded::CloseConnection(conn);
    if (!rec) return nullptr;
    return TPrenotazione_RepEmbedded_Conversione::Record_to_Model(*rec);
}

// Builds the text step by step, so whatever goes wrong the caller still gets the heading; an
// exception adds its message instead of leaving the method. An id without a record gives the
// heading alone.
QString TBooking_RepositoryEmbedded::SelectOne_ReadAsText_Debug(const QString& a_id) {
    QString text = Format(u"Lettura record #%s (Embedded).."_s, {a_id}) + u'\n';
    try {
        const QUuid id = TQBX_GUIDHelper::StringToGUID(a_id);
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        if (!conn) return text;
        std::unique_ptr<TDBRec_PO> rec = TRepository_PO::Select(*conn, id);
        if (rec) {
            text += ToDebugText(rec.get()) + u'\n';
            text += u"---\n"_s;
        }
    } catch (const std::exception& e) {
        text += ExceptionMessageText(e);
    }
    return text;
}

std::unique_ptr<TPrenotazione> TBooking_RepositoryEmbedded::Select_Codice(const QString& a_codice,
                                                                          QString& a_errorText) {
    a_errorText.clear();
    if (a_codice.isEmpty()) return nullptr;
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) return nullptr;
    // Same course as Select, with the booking code as the key in place of the id.
    std::unique_ptr<TDBRec_PO> rec = TRepository_PO::Select_Codice(*conn, a_codice);
    TRepEmbedded::CloseConnection(conn);
    if (!rec) return nullptr;
    return TPrenotazione_RepEmbedded_Conversione::Record_to_Model(*rec);
}

// Takes over the arguments and keeps them alive to the end, because the callbacks below receive
// them as a raw pointer. Null means the reading failed; a list without elements means it succeeded
// and nothing matched.
std::unique_ptr<TElencoDi_Prenotazione> TBooking_RepositoryEmbedded::SelectMany(
    std::unique_ptr<TDBRec_PO_SelectArgs> a_args) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    // The readers fill the list through this raw pointer while the unique_ptr keeps ownership, so
    // the list must not be moved away before they have finished.
    TElencoDi_Prenotazione* target = list.get();
    // A period is read in parts side by side; anything else (or when that cannot be) as one statement.
    try {
        // The connection lives only inside this if, so it is back in the pool before the single
        // statement further down asks for one.
        if (TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection()) {
            bool letta = false;
            // Two answers come back: the return value says whether the reading in parts took the
            // request on, and letta whether it then succeeded. Only a false return value leads on
            // to the single statement; a reading taken on that failed ends with null.
            if (TRepository_PO::Read_ToModel_InParti(*conn, a_args.get(), target, letta))
                return letta ? std::move(list) : nullptr;
        }
    } catch (...) {
        return nullptr;
    }
    const bool ok = TExecuteQueryHelper::ExecuteQuery(
        a_args.get(),
        [](TSQLiteQuery& q, void* a_userData) {
            return TRepository_PO::PrepareQuery_SelectAll(q, static_cast<TDBRec_PO_SelectArgs*>(a_userData));
        },
        [target](TSQLiteQuery& q, void* a_userData) {
            bool ok = false;
            // The exception is caught here rather than further out, so that the mapping is still
            // undone below after a failed reading.
            try {
                ok = TRepository_PO::Read_ToModel(q, target);
            } catch (...) {
                ok = false;
            }
            // A reading of a few days maps the file: the connection goes back to the pool
            // unmapped, so that it does not hold the pages the reading touched.
            if (TRepository_PO::MemoriaMappataPer(static_cast<TDBRec_PO_SelectArgs*>(a_userData)) > 0) {
                // The statement is closed first, so that it is no longer reading from the file
                // when the mapping of its connection is changed.
                q.Close();
                TRepository_PO::ImpostaMemoriaMappata(q.Connection(), nullptr);
            }
            return ok;
        });
    if (!ok) return nullptr;
    return list;
}

std::unique_ptr<TElencoDi_Prenotazione> TBooking_RepositoryEmbedded::GetPOModificate(int64_t) { return nullptr; }

// The attempt number and the collision list of the interface are not used here. The id is set on
// the caller's booking and stays there even when no connection can be had: a second call finds it
// filled and keeps it.
bool TBooking_RepositoryEmbedded::Insert(TPrenotazione* a_booking, int32_t, TSaveBookingCollision*,
                                         QString* a_errorText) {
    if (!a_booking) return false;
    // The id is given once, before the first try: every retry stores the same booking.
    if (TQBX_GUIDHelper::IsGUIDEmpty(a_booking->Id)) a_booking->Id = TQBX_GUIDHelper::NewGUID_AsString();

    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) {
        AppendError(a_errorText, u"Database non disponibile."_s);
        return false;
    }
    return Insert_SullaConnessione(*conn, a_booking, a_errorText);
}

// Runs both insertion steps in a row. It neither opens nor commits a transaction; that remains
// with whoever holds the connection.
bool TBooking_RepositoryEmbedded::Insert_SullaConnessione(TSQLiteConnection& a_conn, TPrenotazione* a_booking,
                                                          QString* a_errorText) {
    if (!a_booking) return false;
    TRigaPronta pronta = PreparaInserimento(a_booking);
    return InserisciPreparata(a_conn, a_booking, pronta, a_errorText);
}

// These are defined here and not in the header because Riga is a unique_ptr to TDBRec_PO, which
// the header only forward declares; destroying it needs the complete type.
TBooking_RepositoryEmbedded::TRigaPronta::TRigaPronta() = default;
TBooking_RepositoryEmbedded::TRigaPronta::TRigaPronta(TRigaPronta&&) noexcept = default;
TBooking_RepositoryEmbedded::TRigaPronta& TBooking_RepositoryEmbedded::TRigaPronta::operator=(TRigaPronta&&) noexcept = default;
TBooking_RepositoryEmbedded::TRigaPronta::~TRigaPronta() = default;

namespace {
// Undoes what PreparaInserimento set. The id is deliberately not among the fields: a booking given
// one keeps it, so that another try stores the same booking.
void Ripristina(TPrenotazione* a_booking, const TBooking_RepositoryEmbedded::TRigaPronta& a_p) {
    a_booking->DataOraDiCreazione = a_p.Creazione;
    a_booking->DataOraUltimaModifica = a_p.Ultima;
    a_booking->NumeroDiModifiche = a_p.Numero;
    a_booking->SetModificatoDa(a_p.ModificatoDa);
    a_booking->ClientRowState = a_p.RowState;
}
}  // namespace

// First step of an insertion. It needs no connection and touches only the booking passed in. On
// success the booking keeps the values meant for the new row, and it is InserisciPreparata that
// confirms them or puts the old ones back, so a prepared booking should not be left without that
// second step.
TBooking_RepositoryEmbedded::TRigaPronta TBooking_RepositoryEmbedded::PreparaInserimento(TPrenotazione* a_booking) {
    TRigaPronta p;
    // A null booking gives a result without Riga and without a reason in Errore.
    if (!a_booking) return p;
    if (TQBX_GUIDHelper::IsGUIDEmpty(a_booking->Id)) a_booking->Id = TQBX_GUIDHelper::NewGUID_AsString();
    // The document is written with the values the row gets, so both say the same.
    p.Creazione = a_booking->DataOraDiCreazione;
    // The old values must all be saved before the first assignment below, otherwise Ripristina
    // would give back the new ones.
    p.Ultima = a_booking->DataOraUltimaModifica;
    p.Numero = a_booking->NumeroDiModifiche;
    p.ModificatoDa = a_booking->ModificatoDa();
    p.RowState = a_booking->ClientRowState;
    // A creation time already present is kept; only 0, meaning none, is replaced by the current
    // time.
    if (a_booking->DataOraDiCreazione == 0) a_booking->DataOraDiCreazione = TClock::Now();
    a_booking->DataOraUltimaModifica = 0;
    // A new row starts at modification count 0. The first update then looks for 0 and stores 1.
    a_booking->NumeroDiModifiche = 0;
    a_booking->SetModificatoDa(QString());
    a_booking->ClientRowState = 1;
    try {
        // The conversion comes after the assignments because it copies the fields into both the
        // columns and the document.
        p.Riga = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*a_booking);
    } catch (const std::exception& e) {
        // A store answers with its result and the reason (an id that is not a GUID): nothing
        // leaves it as an exception.
        p.Errore = ExceptionMessageText(e);
        Ripristina(a_booking, p);
    }
    return p;
}

// Second step of an insertion, on the caller's connection. True means the row is stored and the
// booking matches it; on false the booking has its earlier field values again and, unless it was
// null, a reason has been added to a_errorText.
bool TBooking_RepositoryEmbedded::InserisciPreparata(TSQLiteConnection& a_conn, TPrenotazione* a_booking,
                                                     TRigaPronta& a_pronta, QString* a_errorText) {
    if (!a_booking) return false;
    // Nothing to undo here: when the row could not be made, PreparaInserimento has already
    // restored the booking.
    if (!a_pronta.Riga) {
        AppendError(a_errorText, Format(u"La prenotazione %s non è stata salvata: %s"_s, {a_booking->Codice, a_pronta.Errore}));
        return false;
    }
    bool ok = false;
    try {
        TDBRec_PO& rec = *a_pronta.Riga;
        ok = TRepository_PO::Insert(a_conn, rec);
        if (ok) {
            // The booking takes these values from the record after the insertion, so it shows what
            // was handed to the table, including the id in the form GUIDToString gives it.
            a_booking->Id = TQBX_GUIDHelper::GUIDToString(rec.POId);
            a_booking->DataOraDiCreazione = rec.DataOraCreazione;
            a_booking->CreataSorgente = TPO_Sorgente_Enum(rec.CreataSorgente);
            a_booking->SetCreatoDa(rec.CreataDa);
        }
    } catch (const std::exception& e) {
        // A database error: nothing leaves the store as an exception.
        Ripristina(a_booking, a_pronta);
        AppendError(a_errorText, Format(u"La prenotazione %s non è stata salvata: %s"_s, {a_booking->Codice, ExceptionMessageText(e)}));
        return false;
    }
    // An insertion can also be refused without an exception; the booking must be restored on this
    // path too, but there is no detail to report.
    if (!ok) {
        Ripristina(a_booking, a_pronta);
        AppendError(a_errorText, Format(u"La prenotazione %s non è stata salvata."_s, {a_booking->Codice}));
    }
    return ok;
}

bool TBooking_RepositoryEmbedded::Update(TPrenotazione* a_booking, int32_t, TSaveBookingCollision*,
                                         QString* a_errorText) {
    if (!a_booking) return false;
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) {
        AppendError(a_errorText, u"Database non disponibile."_s);
        return false;
    }
    return Update_SullaConnessione(*conn, a_booking, a_errorText);
}

// Guards against lost changes by means of the modification count. A booking read at count 4 is set
// to 5 and its document is written with 5, while the statement looks for a row still at 4. If
// another writer has stored 5 meanwhile, no row matches, nothing is overwritten and the booking
// goes back to 4.
bool TBooking_RepositoryEmbedded::Update_SullaConnessione(TSQLiteConnection& a_conn, TPrenotazione* a_booking,
                                                          QString* a_errorText) {
    if (!a_booking) return false;
    const int32_t countRead = a_booking->NumeroDiModifiche;
    const TDateTime timeRead = a_booking->DataOraUltimaModifica;
    // The new count and time go into the document as well as into the columns.
    const TDateTime now = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
    a_booking->NumeroDiModifiche = countRead + 1;
    a_booking->DataOraUltimaModifica = now;
    // Both failure paths must call this. A booking left at the raised count would name, at the
    // next try, a count that the table does not hold.
    auto restore = [&] {
        a_booking->NumeroDiModifiche = countRead;
        a_booking->DataOraUltimaModifica = timeRead;
    };
    bool ok = false;
    std::unique_ptr<TDBRec_PO> rec;
    try {
        rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*a_booking);
        // Only the columns of the record go back to the count and time read; the document built
        // just above keeps the new ones.
        rec->NumeroDiModifiche = countRead;  // the repository names it in its WHERE and adds one
        rec->DataOraUltimaModifica = timeRead;
        ok = TRepository_PO::Update(a_conn, *rec, now);
    } catch (const std::exception& e) {
        restore();
        AppendError(a_errorText, Format(u"La prenotazione %s non è stata salvata: %s"_s, {a_booking->Codice, ExceptionMessageText(e)}));
        return false;
    }
    if (ok) {
        // Taking the stored count and time lets the same booking be saved again without being read
        // anew.
        a_booking->DataOraUltimaModifica = rec->DataOraUltimaModifica;
        a_booking->NumeroDiModifiche = rec->NumeroDiModifiche;
        a_booking->SetModificatoDa(rec->ModificatoDa);
        return true;
    }
    restore();
    // rec is set here, since a failed conversion has already returned above. A row that still
    // exists was changed by someone else, which the operator is told; when the row is gone, the
    // result is false without a text.
    if (TRepository_PO::Exists(a_conn, rec->POId))
        AppendError(a_errorText, ModifiedMeanwhileText(a_booking->Codice));
    return false;
}

// An id with nothing left once control characters and zeros are removed names no booking, so there
// is nothing to delete and the answer is true without opening a connection.
bool TBooking_RepositoryEmbedded::Delete(const QString& a_id) {
    QString digits = TQBX_GUIDHelper::RemoveControlChars(a_id);
    digits.remove(u'0');
    if (digits.isEmpty()) return true;
    const QUuid id = TQBX_GUIDHelper::StringToGUID(a_id);
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) return false;
    return TRepository_PO::Delete(*conn, id);
}

int32_t TBooking_RepositoryEmbedded::DeleteAll() {
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    // 0 is returned here as well as when no row was deleted.
    if (!conn) return 0;
    return TRepository_PO::DeleteAll(*conn);
}

// Null from Select may be a passing lack of a connection, hence the second try, which asks the
// pool again. A booking that does not exist costs the wait too: ten unknown ids hold the calling
// thread for at least a second.
std::unique_ptr<TPrenotazione> TBooking_RepositoryEmbedded::SelectWithRetry(const QString& a_id) {
    QString error;
    std::unique_ptr<TPrenotazione> booking = Select(a_id, error);
    if (!booking) {
        QThread::msleep(100);
        booking = Select(a_id, error);
    }
    return booking;
}

// Goes through all ids even after a failure. With one id found, one empty and one unknown, a
// single booking enters the cache and the result is false because of the unknown one; the empty id
// alone would not make it false.
bool TBooking_RepositoryEmbedded::Read_StoreInCache(const QStringList& a_ids) {
    TBookingCacheInRAM& cache = GetBookingCacheInRAM();
    bool result = true;
    for (const QString& id : a_ids) {
        if (id.isEmpty()) continue;
        std::unique_ptr<TPrenotazione> booking = SelectWithRetry(id);
        if (!booking) {
            result = false;
            continue;
        }
        cache.AddBooking_TakeOwnership(std::move(booking));
    }
    return result;
}

// Bookings come in the order of the ids. Those that cannot be read are left out without notice, so
// the list may be shorter than a_ids, but it is never null.
std::unique_ptr<TElencoDi_Prenotazione> TBooking_RepositoryEmbedded::SelectBooking_fromIds(const QStringList& a_ids) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (const QString& id : a_ids) {
        if (id.isEmpty()) continue;
        if (std::unique_ptr<TPrenotazione> booking = SelectWithRetry(id)) list->Add(std::move(booking));
    }
    return list;
}

QString TBooking_RepositoryEmbedded::ToDebugText(const TDBRec_PO* a_rec) {
    if (!a_rec) return u"RECORD=NIL"_s;
    const TDBRec_PO& r = *a_rec;
    // Each label repeats the name of the record member it prints. A member added to TDBRec_PO
    // appears in the debug text only once it has its own line here.
    TDbRecordToDebugTextHelper h;
    h.AddGUID(u"POId"_s, r.POId);
    h.AddDateTime(u"DataOraCreazione"_s, r.DataOraCreazione);
    h.AddInteger(u"CreataSorgente"_s, r.CreataSorgente);
    h.AddString(u"CreataDa"_s, r.CreataDa);
    h.AddDateTime(u"DataOraUltimaModifica"_s, r.DataOraUltimaModifica);
    h.AddInteger(u"NumeroDiModifiche"_s, r.NumeroDiModifiche);
    h.AddString(u"ModificatoDa"_s, r.ModificatoDa);
    h.AddInteger(u"ClientRowState"_s, r.ClientRowState);
    h.AddString(u"Codice"_s, r.Codice);
    h.AddInteger(u"Stato"_s, r.Stato);
    h.AddBoolean(u"UsaDataOraA"_s, r.UsaDataOraA);
    h.AddBoolean(u"DataOraDa_IncludeMattina"_s, r.DataOraDa_IncludeMattina);
    h.AddBoolean(u"DataOraA_IncludePomeriggio"_s, r.DataOraA_IncludePomeriggio);
    h.AddInteger(u"ContractType"_s, r.ContractType);
    h.AddInteger(u"TotGG"_s, r.TotGG);
    h.AddDateTime(u"DataOraDa"_s, r.DataOraDa);
    h.AddDateTime(u"DataOraA"_s, r.DataOraA);
    h.AddDateTime(u"DOIn"_s, r.DOIn);
    h.AddDateTime(u"DOOut"_s, r.DOOut);
    h.AddGUID(u"ClienteId"_s, r.ClienteId);
    h.AddString(u"OspiteNome"_s, r.OspiteNome);
    h.AddString(u"OspiteTel"_s, r.OspiteTel);
    h.AddInteger(u"OspiteTipo"_s, r.OspiteTipo);
    h.AddInteger(u"TotAdulti"_s, r.TotAdulti);
    h.AddInteger(u"TotMinori"_s, r.TotMinori);
    h.AddInteger(u"TotBambini"_s, r.TotBambini);
    h.AddInteger(u"OspiteFlag"_s, r.OspiteFlag);
    h.AddGUID(u"PacchettoId"_s, r.PacchettoId);
    h.AddGUID(u"ContoId"_s, r.ContoId);
    h.AddGUID(u"ListinoId"_s, r.ListinoId);
    h.AddCurrency(u"TotDaPagare"_s, r.TotDaPagare);
    h.AddCurrency(u"TotPagato"_s, r.TotPagato);
    h.AddCurrency(u"TotResiduo"_s, r.TotResiduo);
    h.AddBoolean(u"Pagato"_s, r.Pagato);
    h.AddString(u"Dati"_s, r.Dati);
    h.AddString(u"DatiUlteriori"_s, r.DatiUlteriori);
    return h.ToString();
}
