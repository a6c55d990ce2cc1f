#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CacheDeiDatiSulServer/IPrevEmbeddedDBReader_Unit.h"
#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevBookingsReport_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail {

QString ShortDate(TDateTime a_value) {
    if (std::trunc(a_value) == 0) return QString();
    int y, m, d;
    DateTimeCore::DecodeDate(a_value, y, m, d);
    return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
}

int YearOf(TDateTime a_value) {
    int y, m, d;
    DateTimeCore::DecodeDate(a_value, y, m, d);
    return y;
}

bool HoldsSpots(const TPrenotazione& a_b) {
    return a_b.Stato() != TPOTipo_Enum::POTipo_Prenotazione_Annullata &&
           a_b.Stato() != TPOTipo_Enum::POTipo_Occupazione_Terminata;
}

QString SiNo(bool a_value) { return a_value ? u"Si"_s : u"No"_s; }

}  // namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail

namespace ISSB_D = ImportPrevEmbeddedSameSeasonBookings_Unit_detail;

// --- the CSV table ---

void TCSVTableForAllPrevBookings::WriteHeaderRow() {
    for (const QString& t : {u"Numero progressivo"_s, u"Data di inserimento della prenotazione"_s,
                             u"Codice originale della prenotazione"_s, u"Codice modificato"_s,
                             u"Codice della prenotazione importata"_s, u"Nome ospite"_s, u"Data iniziale"_s, u"Data finale"_s,
                             u"Importabile"_s, u"Descrizione non importabile"_s, u"Importata"_s, u"Descrizione non importata"_s})
        AddField(t);
    EndRow();
}

void TCSVTableForAllPrevBookings::AddDataRow(const TPrenotazione* ABooking, const QString& ABookingCodeOriginal,
                                             const QString& ABookingCodeNew, bool ACanImport, const QString& ACannotImportReason,
                                             bool AInsertedInCurrentDB, const QString& ANotInsertedInCurrentDBErrorMessage) {
    if (!ABooking) return;
    ++FDataRowCount;
    AddField(QString::number(FDataRowCount));
    AddField(ISSB_D::ShortDate(ABooking->DataOraDiCreazione));
    AddField(ABookingCodeOriginal);
    AddField(QString::localeAwareCompare(ABookingCodeOriginal, ABookingCodeNew) == 0 && ABookingCodeOriginal == ABookingCodeNew
                 ? u"No"_s
                 : u"Si"_s);
    AddField(ABookingCodeNew);
    AddField(ABooking->OspiteNome);
    AddField(ISSB_D::ShortDate(ABooking->DataOraDa()));
    AddField(ISSB_D::ShortDate(ABooking->DataOraA()));
    AddField(ISSB_D::SiNo(ACanImport));
    AddField(ACannotImportReason);
    AddField(ISSB_D::SiNo(AInsertedInCurrentDB));
    AddField(ANotInsertedInCurrentDBErrorMessage);
    EndRow();
}

// --- the controller ---

TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::TImportPrevEmbeddedSameSeasonBookingsInLocalDBController(
    int32_t APrevSeasonYear)
    : FPrevSeasonYear(APrevSeasonYear) {
    if (APrevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
    FFileLogController = std::make_unique<TImportFromPrevVersionLogController>();
    FCurrentSeasonYear = TCalvexaPathHelper::GetAppSeasonYear();
    FProcedureDescription = std::make_unique<TImportPrevBookingsReport>(FFileLogController.get());
    FPrevEmbeddedDBPathHelper = std::make_unique<TImportPrevEmbeddedVersionDBPathsAndFileNames>(APrevSeasonYear);
    FImportPrevEmbeddedDataLocalFiles = std::make_unique<TImportPrevEmbeddedVersionLocalJSONFileNames>(APrevSeasonYear);
    FBookingsReaderFromPrevEmbeddedDBHelper = std::make_unique<TPrevEmbeddedDBReader>();
}

TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::~TImportPrevEmbeddedSameSeasonBookingsInLocalDBController() {
    QString ignored;
    if (FBookingsReaderFromPrevEmbeddedDBHelper) (void)FBookingsReaderFromPrevEmbeddedDBHelper->DisconnectFromPrevDBConnection(ignored);
}

QString TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::GetProcedureDescription() const {
    return FProcedureDescription->Text();
}

struct TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::TSpotsHeld {
    struct THolder {
        QString Id, Codice;
        TPOTipo_Enum Stato;
        TDateTime Da, A;
    };
    std::vector<THolder> Holders;
    QHash<QString, QList<int>> ByCellAndDay;  // "<cell>|<day>": indexes into Holders

    static QString Key(const QString& a_cell, TDateTime a_day) {
        return a_cell + u'|' + QString::number(qint64(std::floor(a_day)));
    }
    // The spots a booking holds on each day of its stay (no-show days excepted).
    void Add(const TPrenotazione& a_b) {
        if (!ISSB_D::HoldsSpots(a_b)) return;
        const TDateTime first = DateTimeCore::DateOf(a_b.DataOraDa());
        const TDateTime last = DateTimeCore::DateOf(a_b.DataOraA());
        if (first == 0 || last < first) return;
        int index = -1;
        for (TDateTime day = first; day <= last; day += 1) {
            for (const TPosizioneSullaSpiaggia* p : a_b.SelectPSS_byDate(day, true)) {
                if (index < 0) {
                    Holders.push_back({a_b.Id, a_b.Codice, a_b.Stato(), a_b.DataOraDa(), a_b.DataOraA()});
                    index = int(Holders.size()) - 1;
                }
                QList<int>& list = ByCellAndDay[Key(p->CellaId, day)];
                if (!list.contains(index)) list.append(index);
            }
        }
    }
};

// One reading of the current database over the days of every earlier booking, instead of one per
// booking and check: a run of thousands of bookings stays linear.
void TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::LoadSpotsHeld(const TElencoDi_Prenotazione& a_earlier) {
    FSpotsHeld = std::make_unique<TSpotsHeld>();
    TDateTime from = 0, to = 0;
    for (const auto& b : a_earlier.List()) {
        if (!b) continue;
        const TDateTime first = DateTimeCore::DateOf(b->DataOraDa());
        const TDateTime last = DateTimeCore::DateOf(b->DataOraA());
        if (first == 0 || last < first) continue;
        if (from == 0 || first < from) from = first;
        if (last > to) to = last;
    }
    if (from == 0) return;
    auto args = std::make_unique<TDBRec_PO_SelectArgs>();
    args->FDataOraDa = from;
    args->FDataOraA = to + 0.99999;
    const std::unique_ptr<TElencoDi_Prenotazione> here = FCurrentEmbeddedRepository->SelectMany(std::move(args));
    if (!here) throw Exception(u"Impossibile leggere le prenotazioni del database locale."_s);
    for (const auto& other : here->List())
        if (other) FSpotsHeld->Add(*other);
}

// The first spot of the booking held here on one of its days, as the collision's message; "" when
// every spot is free on every day.
QString TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::SpotHeldMessage(const TPrenotazione& a_booking) {
    const TDateTime first = DateTimeCore::DateOf(a_booking.DataOraDa());
    const TDateTime last = DateTimeCore::DateOf(a_booking.DataOraA());
    if (first == 0 || last < first || !FSpotsHeld) return QString();
    for (TDateTime day = first; day <= last; day += 1) {
        for (const TPosizioneSullaSpiaggia* p : a_booking.SelectPSS_byDate(day, true)) {
            const auto it = FSpotsHeld->ByCellAndDay.constFind(TSpotsHeld::Key(p->CellaId, day));
            if (it == FSpotsHeld->ByCellAndDay.cend()) continue;
            for (int index : *it) {
                const TSpotsHeld::THolder& other = FSpotsHeld->Holders[size_t(index)];
                if (other.Id == a_booking.Id) continue;
                TSaveBookingCollision c;
                auto item = std::make_unique<TSaveBookingCollisionItem>();
                item->BookingId = other.Id;
                item->SpotId = p->CellaId;
                item->Date = day;
                c.CollisionList()->Add(std::move(item));
                auto info = std::make_unique<TBookingQuickInfo>();
                info->BookingId = other.Id;
                info->BookingCode = other.Codice;
                info->BookingState = other.Stato;
                info->BookingDateTimeStart = other.Da;
                info->BookingDateTimeEnd = other.A;
                c.BookingList()->Add(std::move(info));
                return c.ToMessageText(0);
            }
        }
    }
    return QString();
}

QString TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::CheckBooking(const TPrenotazione& b) {
    if (ISSB_D::YearOf(b.DataOraDiCreazione) < FPrevSeasonYear) return u"Data di inserimento della prenotazione non compatibile."_s;
    if (ISSB_D::YearOf(b.DataOraDa()) != FCurrentSeasonYear) return u"Data di inizio della prenotazione non compatibile."_s;
    if (b.Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata) return u"Stato: Annullata"_s;
    QString error;
    if (const std::unique_ptr<TPrenotazione> existing = FCurrentEmbeddedRepository->Select(b.Id, error)) {
        return Format(u"Esiste già una prenotazione con lo stesso identificatore (ID: %s).  Prenotazione esistente: Codice \"%s\", Date %s - %s."_s,
                      {existing->Id, existing->Codice, ISSB_D::ShortDate(existing->DataOraDa()), ISSB_D::ShortDate(existing->DataOraA())});
    }
    // Never a spot booked twice: every booked spot, on every day of the stay that is not a
    // no-show day, must be free here.
    return SpotHeldMessage(b);
}

QString TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::NewFallbackCode() {
    // A fallback code is never one the current database holds already.
    for (;;) {
        ++FSerialNumberForNewBookingCode;
        const QString code = Format(u"%dI_%d"_s, {FCurrentSeasonYear, FSerialNumberForNewBookingCode});
        // The copies of the batch under way are not in the database yet.
        if (FCodesOfTheRun.contains(code)) continue;
        QString error;
        if (!FCurrentEmbeddedRepository->Select_Codice(code, error)) return code;
    }
}

struct TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::TDaInserire {
    QString Id;  // the earlier booking's
    std::unique_ptr<TPrenotazione> Copy;
};

namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail {
// Bookings inserted under one commit: a commit per booking would wait for the disk each time,
// one for the whole run would keep the desk's own saves waiting until its end.
constexpr size_t kBookingsPerCommit = 500;
const QString kNotSavedText = u"Errore: Impossibile salvare la prenotazione nel database locale."_s;
}  // namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail

void TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::ImportBookings(const TElencoDi_Prenotazione& a_list) {
    FInsertSucceded.clear();
    FInsertFailed.clear();
    FCodesOfTheRun.clear();
    FSerialNumberForNewBookingCode = 0;
    std::vector<TDaInserire> batch;
    for (const auto& b : a_list.List()) {
        if (!b || !FCanImportBookingsIDs.value(b->Id, false)) continue;
        try {
            // Prepared outside the batch's transaction: a new code may be written by its own
            // repository, which must not wait for that transaction.
            std::unique_ptr<TPrenotazione> copy = b->DeepClone();
            QString newCode;
            if (copy->Codice.isEmpty()) {
                if (FCurrentBookingCodeEmbeddedRepository) newCode = FCurrentBookingCodeEmbeddedRepository->BookingCode_CreateNew();
                if (newCode.isEmpty()) newCode = NewFallbackCode();
            }
            const int32_t group = copy->GetHistoryMaxGroup() + 1;
            copy->AddHistoryEvent_Imported(group);
            if (!newCode.isEmpty()) copy->BookingCode_Change_AddHistoryEvent(newCode, group);
            FCodesOfTheRun.insert(copy->Codice);
            batch.push_back({b->Id, std::move(copy)});
        } catch (const std::exception& e) {
            FInsertFailed.insert(b->Id, ExceptionMessageText(e));
        }
        if (batch.size() >= ISSB_D::kBookingsPerCommit) InsertBatch(batch, a_list);
    }
    InsertBatch(batch, a_list);
}

void TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::InsertBatch(std::vector<TDaInserire>& a_batch,
                                                                             const TElencoDi_Prenotazione& a_list) {
    if (a_batch.empty()) return;
    std::vector<std::pair<QString, QString>> inserted;  // the earlier id, the code inserted
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) {
        for (const TDaInserire& d : a_batch) FInsertFailed.insert(d.Id, ISSB_D::kNotSavedText);
        a_batch.clear();
        return;
    }
    try {
        TSQLiteTransaction t(*conn);
        for (TDaInserire& d : a_batch) {
            // Looked at again right before the insertion: a booking inserted earlier in this run
            // may hold the spot now.
            const QString held = SpotHeldMessage(*d.Copy);
            if (!held.isEmpty()) {
                FInsertFailed.insert(d.Id, held);
                continue;
            }
            QString error;
            if (TBooking_RepositoryEmbedded::Insert_SullaConnessione(*conn, d.Copy.get(), &error)) {
                inserted.emplace_back(d.Id, d.Copy->Codice);
                FSpotsHeld->Add(*d.Copy);
            } else {
                FInsertFailed.insert(d.Id, ISSB_D::kNotSavedText);
                // A failure that ended the transaction (a full disk, a broken file) fails the batch.
                if (!conn->InTransaction()) throw Exception(ISSB_D::kNotSavedText);
            }
        }
        t.Commit();
    } catch (const std::exception& e) {
        // Nothing of the batch was kept: each of its bookings is not inserted (those refused
        // already keep their reason), and the spots held are those of the database again.
        const QString message = ExceptionMessageText(e);
        for (const TDaInserire& d : a_batch)
            if (!FInsertFailed.contains(d.Id)) FInsertFailed.insert(d.Id, message);
        inserted.clear();
        try {
            LoadSpotsHeld(a_list);
        } catch (...) {
        }
    }
    for (const auto& [id, code] : inserted) FInsertSucceded.insert(id, code);
    a_batch.clear();
}

QString TImportSameSeasonBookings_Esito::Messaggio() const {
    if (!Completa) return QString();
    if (Lette == 0) return u"Nessuna prenotazione da importare: la versione precedente non contiene prenotazioni."_s;
    QString r;
    if (Importate == 0)
        r = u"Nessuna prenotazione è stata importata."_s;
    else if (Importate == Lette)
        r = Importate == 1 ? u"Importazione riuscita: 1 prenotazione importata."_s
                           : Format(u"Importazione riuscita: %d prenotazioni importate."_s, {Importate});
    else
        r = Format(u"Sono state importate %d prenotazioni su %d."_s, {Importate, Lette});
    if (Importate == Lette) return r;
    r += u"\n"_s;
    if (NonImportabili > 0) r += u"\n"_s + Format(u"Prenotazioni non importabili: %d."_s, {NonImportabili});
    if (NonImportate > 0) r += u"\n"_s + Format(u"Prenotazioni non importate a causa di errori: %d."_s, {NonImportate});
    return r + u"\n\nI motivi sono indicati nell'esito dell'importazione."_s;
}

bool TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::ImportSameSeasonBookingsInCurrentEmbeddedDB() {
    FEsito = {};
    FProcedureDescription->Clear();
    FCurrentBookingCodeEmbeddedRepository = FBookingCodeSource
                                                ? FBookingCodeSource()
                                                : TClientSideRepositoryFactory().CreateClientSideRepository()->GetBookingCodeRepository();
    FCurrentEmbeddedRepository = std::make_unique<TBooking_RepositoryEmbedded>();
    const QString db = FPrevEmbeddedDBPathHelper->GetPrevDBFilePathAndName();

    QString h = u"Procedura di importazione delle prenotazioni da una versione locale precedente.\n\n"_s;
    h += Format(u"Per \"versione locale precedente\" si intende il programma Calvexa stagione %d che conserva i dati localmente (e non conserva i dati in rete)."_s,
                {FPrevSeasonYear}) + u"\n"_s;
    h += Format(u"Questa procedura importa nel programma Calvexa stagione %d le prenotazioni relative alla stagione corrente %d registrate nel programma Calvexa stagione %d."_s,
                {FCurrentSeasonYear, FCurrentSeasonYear, FPrevSeasonYear}) + u"\n\n"_s;
    h += Format(u"Data e ora locale: %s."_s, {TImportPrevBookingsReport::LocalDateTimeText()}) + u"\n"_s;
    h += u"Sorgente dell'importazione:\n"_s + Format(u"  Applicazione: Calvexa Stagione %d (dati locali);"_s, {FPrevSeasonYear}) + u"\n"_s;
    h += TImportPrevBookingsReport::LineD(db) + u"\n"_s;
    FProcedureDescription->Section(h);

    bool connected = false;
    std::unique_ptr<TElencoDi_Prenotazione> list;
    struct TDisconnect {
        IPrevEmbeddedDBReader* R;
        bool* Connected;
        ~TDisconnect() {
            QString ignored;
            if (*Connected) (void)R->DisconnectFromPrevDBConnection(ignored);
        }
    } disconnect{FBookingsReaderFromPrevEmbeddedDBHelper.get(), &connected};
    list = FProcedureDescription->ReadEarlierBookings(*FBookingsReaderFromPrevEmbeddedDBHelper, db, connected);
    if (!list) return false;

    FBookingIDBookingOriginalCode.clear();
    FCanImportBookingsIDs.clear();
    FCannotImportBookingsIDs.clear();
    FInsertSucceded.clear();
    FInsertFailed.clear();
    LoadSpotsHeld(*list);
    for (const auto& b : list->List()) {
        if (!b) continue;
        FBookingIDBookingOriginalCode.insert(b->Id, b->Codice);
        const QString reason = CheckBooking(*b);
        FCanImportBookingsIDs.insert(b->Id, reason.isEmpty());
        if (!reason.isEmpty()) FCannotImportBookingsIDs.insert(b->Id, reason);
    }
    ImportBookings(*list);

    int importable = 0, notImportable = 0;
    for (auto it = FCanImportBookingsIDs.cbegin(); it != FCanImportBookingsIDs.cend(); ++it) (it.value() ? importable : notImportable)++;
    QString r = u"\nLa procedura di importazione è terminata.\n\nRisultati relativi al controllo di importabilità:\n"_s;
    r += Format(u"  numero di prenotazioni presenti nella versione precedente: %d;"_s, {int32_t(FBookingIDBookingOriginalCode.size())}) + u"\n"_s;
    r += Format(u"  numero di prenotazioni importabili: %d;"_s, {importable}) + u"\n"_s;
    r += Format(u"  numero di prenotazioni non importabili: %d;"_s, {notImportable}) + u"\n\n"_s;
    r += u"Risultati relativi all'importazione:\n"_s;
    r += Format(u"  numero di prenotazioni importabili: %d;"_s, {importable}) + u"\n"_s;
    r += Format(u"  numero di prenotazioni importate: %d;"_s, {int32_t(FInsertSucceded.size())}) + u"\n"_s;
    r += Format(u"  numero di prenotazioni non importate a causa di errori: %d;"_s, {int32_t(FInsertFailed.size())}) + u"\n"_s;
    TCSVTableForAllPrevBookings table;
    for (const auto& b : list->List()) {
        if (!b) continue;
        const bool can = FCanImportBookingsIDs.value(b->Id, false);
        table.AddDataRow(b.get(), FBookingIDBookingOriginalCode.value(b->Id), can ? FInsertSucceded.value(b->Id) : QString(), can,
                         FCannotImportBookingsIDs.value(b->Id), can && FInsertSucceded.contains(b->Id),
                         can ? FInsertFailed.value(b->Id) : QString());
    }
    r += u"Tabella delle prenotazioni importabili:\n\n"_s + table.ToString() + u"\n\n"_s;
    FProcedureDescription->Section(r);
    FEsito.Completa = true;
    FEsito.Lette = int32_t(FBookingIDBookingOriginalCode.size());
    FEsito.NonImportabili = notImportable;
    FEsito.Importate = int32_t(FInsertSucceded.size());
    FEsito.NonImportate = int32_t(FInsertFailed.size());
    // A run that failed to insert says so, so that the step is not recorded as done.
    return FInsertFailed.isEmpty();
}
