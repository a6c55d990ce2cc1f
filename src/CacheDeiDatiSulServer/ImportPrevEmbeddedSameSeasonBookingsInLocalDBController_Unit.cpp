#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <cmath>
#include <functional>
#include <thread>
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
#include "Foundation/TInParti_Unit.h"
#include "Foundation/TLiberaInDisparte_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail {

QString ShortDate(TDateTime a_value) {
    if (std::trunc(a_value) == 0) return QString();
    // A run's table writes three dates for each of thousands of bookings, over a season's few
    // hundred days: each day's text is made once for the locale in use.
    thread_local QLocale locale;
    thread_local QHash<qint64, QString> texts;
    const QLocale now;
    if (now != locale) {
        locale = now;
        texts.clear();
    }
    const qint64 day = qint64(std::trunc(a_value));
    if (const auto it = texts.constFind(day); it != texts.cend()) return *it;
    int y, m, d;
    DateTimeCore::DecodeDate(a_value, y, m, d);
    return texts.insert(day, locale.toString(QDate(y, m, d), QLocale::ShortFormat)).value();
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
    // Two equal texts always compare equal: no collation needed.
    AddField(ABookingCodeOriginal == ABookingCodeNew ? u"No"_s : u"Si"_s);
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

// Complete before the constructor: the member vector is destroyed there when it throws.
struct TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::TOfId {
    QString OriginalCode;        // of the last booking of the id read
    bool CanImport = false;      // the last one's check
    QString CannotImportReason;  // the last reason given, "" for none
    bool Inserted = false;
    QString InsertedCode;
    bool Failed = false;
    QString FailedReason;
};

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

namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail {
// Each day of the booking's stay with each spot it holds that day (no-show days excepted), the
// spots of a day in the order of their starts: the booking's spots sorted once, not once a day.
template <typename F>
void ForEachSpotAndDay(const TPrenotazione& a_b, F a_f) {
    const TDateTime first = DateTimeCore::DateOf(a_b.DataOraDa());
    const TDateTime last = DateTimeCore::DateOf(a_b.DataOraA());
    if (first == 0 || last < first) return;
    const QList<TPosizioneSullaSpiaggia*> spots = a_b.PosizioniSullaSpiaggia()->ToArray_PerDataIniziale(true);
    for (TDateTime day = first; day <= last; day += 1)
        for (const TPosizioneSullaSpiaggia* p : spots) {
            if (p->IsDeleted() || !p->ContieneData(day)) continue;
            if (a_b.NoShow_Exists_CellaId_Date(p->CellaId, day)) continue;
            if (!a_f(p, day)) return;
        }
}
}  // namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail

namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail {
using TCelle = QHash<QString, int>;

quint64 Key(int a_cell, TDateTime a_day) { return (quint64(uint32_t(a_cell)) << 32) | uint32_t(qint64(std::floor(a_day))); }

// The keys of every spot and day the booking holds, in the order the check walks them, its spots
// numbered by a_celle: false when one of them has no number there.
bool KeysOf(const TPrenotazione& a_b, const TCelle& a_celle, std::vector<quint64>& a_keys) {
    a_keys.clear();
    bool ok = true;
    std::vector<std::pair<const TPosizioneSullaSpiaggia*, int>> numeri;
    ForEachSpotAndDay(a_b, [&](const TPosizioneSullaSpiaggia* p, TDateTime day) {
        int cell = -1;
        for (const auto& [q, n] : numeri)
            if (q == p) cell = n;
        if (cell < 0) {
            const auto it = a_celle.constFind(p->CellaId);
            if (it == a_celle.cend()) return ok = false;
            cell = *it;
            numeri.emplace_back(p, cell);
        }
        a_keys.push_back(Key(cell, day));
        return true;
    });
    return ok;
}

// The spots and days of a run's table at most (4 bytes each): past it, every key is hashed.
constexpr int64_t kPostiNellaTabellaAlPiu = int64_t(1) << 24;
}  // namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail

struct TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::TSpotsHeld {
    struct THolder {
        QString Id, Codice;
        TPOTipo_Enum Stato;
        TDateTime Da, A;
    };
    // The holders of one spot on one day, in the order they were added: a chain through Links.
    struct TLink {
        int Holder;
        int Next;  // -1: the last
    };

    std::vector<THolder> Holders;
    QHash<QString, int> Cells;  // each spot's id, numbered once
    std::vector<TLink> Links;
    QSet<QUuid> Ids;  // every booking of the database, read once for the checks
    // The spots of the earlier bookings, numbered before anything is added (Cells starts from
    // them): the keys of a copy are found by it on other threads.
    std::shared_ptr<const ISSB_D::TCelle> Earlier;
    // The first link of each spot and day: for the earlier bookings' spots on the earlier
    // bookings' days in a table, a spot's days side by side; any other by its key.
    int64_t FirstDay = 0, Days = 0, TableCells = 0;
    std::vector<int32_t> Table;
    QHash<quint64, int> Others;

    static quint64 Key(int a_cell, TDateTime a_day) { return ISSB_D::Key(a_cell, a_day); }
    // The table's place of a key, -1 outside it.
    int64_t Place(quint64 a_key) const {
        const int64_t cell = int64_t(a_key >> 32);
        const int64_t day = int64_t(int32_t(uint32_t(a_key))) - FirstDay;
        if (cell >= TableCells || day < 0 || day >= Days) return -1;
        return cell * Days + day;
    }
    int First(quint64 a_key) const {
        if (const int64_t at = Place(a_key); at >= 0) return Table[size_t(at)];
        const auto it = Others.constFind(a_key);
        return it == Others.cend() ? -1 : *it;
    }
    void SetFirst(quint64 a_key, int a_link) {
        if (const int64_t at = Place(a_key); at >= 0)
            Table[size_t(at)] = a_link;
        else
            Others.insert(a_key, a_link);
    }
    // The earlier bookings' spots numbered, and the table made for them over a_first..a_last
    // (their days); before anything is added.
    void Prepare(std::shared_ptr<const ISSB_D::TCelle> a_earlier, TDateTime a_first, TDateTime a_last) {
        Earlier = std::move(a_earlier);
        Cells = *Earlier;
        const int64_t days = int64_t(a_last) - int64_t(a_first) + 1;
        const int64_t cells = Cells.size();
        if (a_first <= 0 || days < 1 || cells < 1 || cells > ISSB_D::kPostiNellaTabellaAlPiu / days) return;
        FirstDay = int64_t(a_first);
        Days = days;
        TableCells = cells;
        Table.assign(size_t(cells * days), -1);
    }

    // The number of a spot's id; a_add: a new number for an id not seen yet, else -1 for it.
    int Cell(const QString& a_cell, bool a_add) {
        const auto it = Cells.constFind(a_cell);
        if (it != Cells.cend()) return *it;
        if (!a_add) return -1;
        const int n = int(Cells.size());
        Cells.insert(a_cell, n);
        return n;
    }
    // The booked spots of one booking with their numbers, each found once for all its days.
    struct TNumeri {
        TSpotsHeld& H;
        bool Add;
        std::vector<std::pair<const TPosizioneSullaSpiaggia*, int>> Visti;
        int Di(const TPosizioneSullaSpiaggia* a_p) {
            for (const auto& [p, n] : Visti)
                if (p == a_p) return n;
            Visti.emplace_back(a_p, H.Cell(a_p->CellaId, Add));
            return Visti.back().second;
        }
    };
    // The spots a booking holds on each day of its stay (no-show days excepted), given as the
    // keys of those spots and days (Held or KeysOf gives them).
    void AddKeys(const TPrenotazione& a_b, const std::vector<quint64>& a_keys) {
        if (!ISSB_D::HoldsSpots(a_b) || a_keys.empty()) return;
        Holders.push_back({a_b.Id, a_b.Codice, a_b.Stato(), a_b.DataOraDa(), a_b.DataOraA()});
        const int index = int(Holders.size()) - 1;
        for (const quint64 key : a_keys) {
            const int first = First(key);
            if (first < 0) {
                SetFirst(key, int(Links.size()));
                Links.push_back({index, -1});
                continue;
            }
            for (int at = first;; at = Links[size_t(at)].Next) {
                if (Links[size_t(at)].Holder == index) break;
                if (Links[size_t(at)].Next < 0) {
                    Links[size_t(at)].Next = int(Links.size());
                    Links.push_back({index, -1});
                    break;
                }
            }
        }
    }
    void Add(const TPrenotazione& a_b) {
        std::vector<quint64> keys;
        (void)Held(a_b, &keys);
        AddKeys(a_b, keys);
    }
    // Whether another booking holds one of the spots and days of a_keys (those of a_booking).
    bool HeldByAnother(const TPrenotazione& a_booking, const std::vector<quint64>& a_keys) const {
        if (Links.empty()) return false;
        for (const quint64 key : a_keys)
            for (int at = First(key); at >= 0; at = Links[size_t(at)].Next)
                if (Holders[size_t(Links[size_t(at)].Holder)].Id != a_booking.Id) return true;
        return false;
    }
    // The first spot of the booking held here on one of its days by another booking, as the
    // collision's message; "" when every spot is free on every day. a_keys, when given: the keys
    // of every spot and day of the booking, for AddKeys (complete only when the answer is "").
    QString Held(const TPrenotazione& a_booking, std::vector<quint64>* a_keys) {
        if (!a_keys && Links.empty()) return QString();
        QString message;
        TNumeri numeri{*this, a_keys != nullptr, {}};
        ISSB_D::ForEachSpotAndDay(a_booking, [&](const TPosizioneSullaSpiaggia* p, TDateTime day) {
            const int cell = numeri.Di(p);
            if (cell < 0) return true;  // a spot no booking here holds
            const quint64 key = Key(cell, day);
            if (a_keys) a_keys->push_back(key);
            for (int at = First(key); at >= 0; at = Links[size_t(at)].Next) {
                const THolder& other = Holders[size_t(Links[size_t(at)].Holder)];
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
                message = c.ToMessageText(0);
                return false;
            }
            return true;
        });
        return message;
    }
};

// One reading of the current database over the days of every earlier booking, instead of one per
// booking and check: a run of thousands of bookings stays linear. The ids of every booking here
// too, so that each earlier booking is looked up only when one of them is its own.
void TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::LoadSpotsHeld(const TElencoDi_Prenotazione& a_earlier) {
    // The earlier bookings' spots are numbered once a run: a reload after a failed batch keeps
    // the numbers that the keys of the copies made meanwhile were found with.
    std::shared_ptr<const ISSB_D::TCelle> earlierCells = FSpotsHeld ? FSpotsHeld->Earlier : nullptr;
    FSpotsHeld = std::make_unique<TSpotsHeld>();
    {
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        if (!conn) throw Exception(u"Impossibile leggere le prenotazioni del database locale."_s);
        TSQLiteQuery q(*conn);
        q.SetSQL(u"SELECT POId FROM PO"_s);
        q.Open();
        for (; !q.Eof(); q.Next())
            if (!q.Fields(0).IsNull()) FSpotsHeld->Ids.insert(q.Fields(0).AsGuid());
    }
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
    if (!earlierCells) {
        auto cells = std::make_shared<ISSB_D::TCelle>();
        for (const auto& b : a_earlier.List())
            if (b)
                for (const auto& p : b->PosizioniSullaSpiaggia()->List())
                    if (p && !cells->contains(p->CellaId)) cells->insert(p->CellaId, int(cells->size()));
        earlierCells = std::move(cells);
    }
    FSpotsHeld->Prepare(std::move(earlierCells), from, to);
    // Room for what the run is likely to add: each earlier booking's spots on each of its days.
    size_t expected = 0;
    for (const auto& b : a_earlier.List())
        if (b) {
            const double days = DateTimeCore::DateOf(b->DataOraA()) - DateTimeCore::DateOf(b->DataOraDa()) + 1;
            if (days >= 1 && days <= 366) expected += size_t(days) * size_t(b->PosizioniSullaSpiaggia()->Count(false));
        }
    if (FSpotsHeld->Table.empty()) FSpotsHeld->Others.reserve(qsizetype(expected));
    FSpotsHeld->Links.reserve(expected);
    FSpotsHeld->Holders.reserve(size_t(a_earlier.Count()));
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
    return FSpotsHeld ? FSpotsHeld->Held(a_booking, nullptr) : QString();
}

QString TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::CheckBooking(const TPrenotazione& b) {
    if (ISSB_D::YearOf(b.DataOraDiCreazione) < FPrevSeasonYear) return u"Data di inserimento della prenotazione non compatibile."_s;
    if (ISSB_D::YearOf(b.DataOraDa()) != FCurrentSeasonYear) return u"Data di inizio della prenotazione non compatibile."_s;
    if (b.Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata) return u"Stato: Annullata"_s;
    QString error;
    const bool here = !FSpotsHeld || (!FSpotsHeld->Ids.isEmpty() && FSpotsHeld->Ids.contains(TQBX_GUIDHelper::StringToGUID(b.Id)));
    if (const std::unique_ptr<TPrenotazione> existing = here ? FCurrentEmbeddedRepository->Select(b.Id, error) : nullptr) {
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

void TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::Fail(int a_id, const QString& a_reason) {
    TOfId& o = FOfId[size_t(a_id)];
    o.Failed = true;
    o.FailedReason = a_reason;
}

struct TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::TDaInserire {
    int Id = -1;  // the earlier booking's (FOfId)
    const TPrenotazione* Earlier = nullptr;
    QString NewCode;  // the code it gets; empty: it keeps its own
    // Made for the batch, side by side: the copy to insert and its row, or why not; the keys of
    // its spots and days, when every spot has its number (KeysReady).
    std::unique_ptr<TPrenotazione> Copy;
    TBooking_RepositoryEmbedded::TRigaPronta Pronta;
    QString Failed;
    std::vector<quint64> Keys;
    bool KeysReady = false;
};

namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail {
// Bookings inserted under one commit: a commit per booking would wait for the disk each time,
// one for the whole run would keep the desk's own saves waiting until its end. The first batch
// is short; each one after is twice the one before, up to the longest. A commit writes every page
// its batch changed, and the bookings' ids and codes are spread over all the pages of their
// indexes: short batches would write those pages again and again. The longest batch goes in in
// about a tenth of a second.
constexpr size_t kBookingsPerCommit = 500;
constexpr size_t kBookingsPerCommitAtMost = 4000;
// The copies of a batch and their rows are made on this many threads at most, this many a thread.
constexpr size_t kCopieParti = 8;
constexpr size_t kCopiePerParte = 64;
// The log's pages past which a batch's commit folds it into the file (SQLite's default: 1,000).
constexpr int kPagesBeforeFold = 16384;
const QString kNotSavedText = u"Errore: Impossibile salvare la prenotazione nel database locale."_s;
}  // namespace ImportPrevEmbeddedSameSeasonBookings_Unit_detail

void TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::ImportBookings(const TElencoDi_Prenotazione& a_list) {
    for (TOfId& o : FOfId) {
        o.Inserted = o.Failed = false;
        o.InsertedCode.clear();
        o.FailedReason.clear();
    }
    FCodesOfTheRun.clear();
    FSerialNumberForNewBookingCode = 0;
    std::vector<std::vector<TDaInserire>> batches(1);
    // The codes of the run so far, gathered once a fallback code is first needed.
    bool codesGathered = false;
    const auto& list = a_list.List();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& b = list[i];
        const int id = i < FIdAt.size() ? FIdAt[i] : -1;
        if (!b || id < 0 || !FOfId[size_t(id)].CanImport) continue;
        try {
            // Found outside the batches' transactions: a new code may be written by its own
            // repository, which must not wait for one of them.
            QString newCode;
            if (b->Codice.isEmpty()) {
                if (FCurrentBookingCodeEmbeddedRepository) newCode = FCurrentBookingCodeEmbeddedRepository->BookingCode_CreateNew();
                if (newCode.isEmpty()) {
                    if (!codesGathered) {
                        for (const auto& batch : batches)
                            for (const TDaInserire& e : batch) FCodesOfTheRun.insert(e.NewCode.isEmpty() ? e.Earlier->Codice : e.NewCode);
                        codesGathered = true;
                    }
                    newCode = NewFallbackCode();
                }
            }
            if (codesGathered) FCodesOfTheRun.insert(newCode.isEmpty() ? b->Codice : newCode);
            TDaInserire d;
            d.Id = id;
            d.Earlier = b.get();
            d.NewCode = newCode;
            if (batches.back().size() >= std::min(ISSB_D::kBookingsPerCommit << std::min<size_t>(batches.size() - 1, 8),
                                                  ISSB_D::kBookingsPerCommitAtMost))
                batches.emplace_back();
            batches.back().push_back(std::move(d));
        } catch (const std::exception& e) {
            Fail(id, ExceptionMessageText(e));
        }
    }
    // Each copy with its history and its row, made side by side: they depend on nothing but the
    // earlier booking, which no one changes meanwhile. The next batch is made while one goes in.
    // The keys by the earlier bookings' numbers, which no reload changes (LoadSpotsHeld).
    const std::shared_ptr<const ISSB_D::TCelle> earlierCells = FSpotsHeld ? FSpotsHeld->Earlier : nullptr;
    const auto prepara = [earlierCells](std::vector<TDaInserire>& a_batch) noexcept {
        const size_t parti = TInParti_Quante(a_batch.size(), ISSB_D::kCopiePerParte, ISSB_D::kCopieParti);
        try {
            TInParti_Esegui(parti, [&](size_t a_parte) {
                for (size_t i = a_parte; i < a_batch.size(); i += parti) {
                    TDaInserire& d = a_batch[i];
                    try {
                        d.Copy = d.Earlier->DeepClone();
                        const int32_t group = d.Copy->GetHistoryMaxGroup() + 1;
                        d.Copy->AddHistoryEvent_Imported(group);
                        if (!d.NewCode.isEmpty()) d.Copy->BookingCode_Change_AddHistoryEvent(d.NewCode, group);
                        d.Pronta = TBooking_RepositoryEmbedded::PreparaInserimento(d.Copy.get());
                        d.KeysReady = earlierCells && ISSB_D::KeysOf(*d.Copy, *earlierCells, d.Keys);
                    } catch (const std::exception& e) {
                        d.Failed = ExceptionMessageText(e);
                    } catch (...) {
                        d.Failed = ISSB_D::kNotSavedText;
                    }
                }
            });
        } catch (...) {
            for (TDaInserire& d : a_batch)
                if (!d.Copy && d.Failed.isEmpty()) d.Failed = ISSB_D::kNotSavedText;
        }
    };
    prepara(batches.front());
    for (size_t k = 0; k < batches.size(); ++k) {
        std::thread next;
        if (k + 1 < batches.size()) {
            try {
                next = std::thread(prepara, std::ref(batches[k + 1]));
            } catch (...) {
                prepara(batches[k + 1]);  // no thread to be had: made here, before
            }
        }
        struct TJoin {
            std::thread& T;
            ~TJoin() {
                if (T.joinable()) T.join();
            }
        } join{next};
        InsertBatch(batches[k], a_list);
    }
    // What the batches wrote to the log, folded into the file at once (readers of the desk may
    // keep part of it for later folds).
    if (TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection()) {
        try {
            conn->ExecSQL(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
        } catch (...) {
        }
    }
}

void TImportPrevEmbeddedSameSeasonBookingsInLocalDBController::InsertBatch(std::vector<TDaInserire>& a_batch,
                                                                             const TElencoDi_Prenotazione& a_list) {
    if (a_batch.empty()) return;
    // A copy that could not be made is not inserted, whatever happens to the batch.
    for (const TDaInserire& d : a_batch)
        if (!d.Copy || !d.Failed.isEmpty()) Fail(d.Id, d.Failed.isEmpty() ? ISSB_D::kNotSavedText : d.Failed);
    std::vector<std::pair<int, QString>> inserted;  // the earlier id, the code inserted
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    if (!conn) {
        for (const TDaInserire& d : a_batch)
            if (!FOfId[size_t(d.Id)].Failed) Fail(d.Id, ISSB_D::kNotSavedText);
        a_batch.clear();
        return;
    }
    // The log is folded into the file once every several batches and after the last one
    // (ImportBookings), not at the commit of each batch: each fold rewrites the pages changed
    // since the one before and waits for the disk. The connection's own setting comes back with
    // the batch.
    struct TFoldLater {
        TSQLiteConnection& C;
        QString Fold;
        explicit TFoldLater(TSQLiteConnection& a_c) : C(a_c) {
            try {
                TSQLiteQuery q(C);
                q.SetSQL(u"PRAGMA wal_autocheckpoint"_s);
                q.Open();
                if (!q.Eof()) Fold = QString::number(q.Fields(0).AsInteger());
                q.Close();
                if (!Fold.isEmpty()) C.ExecSQL(u"PRAGMA wal_autocheckpoint = %1"_s.arg(ISSB_D::kPagesBeforeFold));
            } catch (...) {
                Fold.clear();  // folded as the connection does
            }
        }
        ~TFoldLater() {
            try {
                if (!Fold.isEmpty()) C.ExecSQL(u"PRAGMA wal_autocheckpoint = "_s + Fold);
            } catch (...) {
            }
        }
    } foldLater(*conn);
    try {
        TSQLiteTransaction t(*conn);
        for (TDaInserire& d : a_batch) {
            if (!d.Copy || !d.Failed.isEmpty()) continue;
            // Looked at again right before the insertion: a booking inserted earlier in this run
            // may hold the spot now.
            std::vector<quint64> keys;
            QString held;
            if (d.KeysReady) {
                keys = std::move(d.Keys);
                if (FSpotsHeld->HeldByAnother(*d.Copy, keys)) held = FSpotsHeld->Held(*d.Copy, nullptr);
            } else {
                held = FSpotsHeld->Held(*d.Copy, &keys);
            }
            if (!held.isEmpty()) {
                Fail(d.Id, held);
                continue;
            }
            QString error;
            if (TBooking_RepositoryEmbedded::InserisciPreparata(*conn, d.Copy.get(), d.Pronta, &error)) {
                inserted.emplace_back(d.Id, d.Copy->Codice);
                FSpotsHeld->AddKeys(*d.Copy, keys);
            } else {
                Fail(d.Id, ISSB_D::kNotSavedText);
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
            if (!FOfId[size_t(d.Id)].Failed) Fail(d.Id, message);
        inserted.clear();
        try {
            LoadSpotsHeld(a_list);
        } catch (...) {
        }
    }
    for (const auto& [id, code] : inserted) {
        FOfId[size_t(id)].Inserted = true;
        FOfId[size_t(id)].InsertedCode = code;
    }
    // The batch's copies and rows freed on the freeing thread: the next batch is not held up by
    // thousands of frees.
    TLiberaInDisparte::Affida(std::make_unique<std::vector<TDaInserire>>(std::move(a_batch)));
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

    // Each id of the list numbered once: the run's state of a booking is found by its number.
    FOfId.clear();
    FIdAt.assign(size_t(list->Count()), -1);
    {
        QHash<QString, int> ids;
        ids.reserve(list->Count());
        const auto& l = list->List();
        for (size_t i = 0; i < l.size(); ++i) {
            if (!l[i]) continue;
            const auto it = ids.constFind(l[i]->Id);
            if (it != ids.cend()) {
                FIdAt[i] = *it;
                continue;
            }
            FIdAt[i] = int(FOfId.size());
            ids.insert(l[i]->Id, FIdAt[i]);
            FOfId.emplace_back();
        }
    }
    FSpotsHeld.reset();
    LoadSpotsHeld(*list);
    for (size_t i = 0; i < list->List().size(); ++i) {
        const auto& b = list->List()[i];
        if (!b) continue;
        TOfId& o = FOfId[size_t(FIdAt[i])];
        o.OriginalCode = b->Codice;
        const QString reason = CheckBooking(*b);
        o.CanImport = reason.isEmpty();
        if (!reason.isEmpty()) o.CannotImportReason = reason;
    }
    ImportBookings(*list);

    int importable = 0, notImportable = 0, inserted = 0, failed = 0;
    for (const TOfId& o : FOfId) {
        (o.CanImport ? importable : notImportable)++;
        inserted += o.Inserted ? 1 : 0;
        failed += o.Failed ? 1 : 0;
    }
    QString r = u"\nLa procedura di importazione è terminata.\n\nRisultati relativi al controllo di importabilità:\n"_s;
    r += Format(u"  numero di prenotazioni presenti nella versione precedente: %d;"_s, {int32_t(FOfId.size())}) + u"\n"_s;
    r += Format(u"  numero di prenotazioni importabili: %d;"_s, {importable}) + u"\n"_s;
    r += Format(u"  numero di prenotazioni non importabili: %d;"_s, {notImportable}) + u"\n\n"_s;
    r += u"Risultati relativi all'importazione:\n"_s;
    r += Format(u"  numero di prenotazioni importabili: %d;"_s, {importable}) + u"\n"_s;
    r += Format(u"  numero di prenotazioni importate: %d;"_s, {inserted}) + u"\n"_s;
    r += Format(u"  numero di prenotazioni non importate a causa di errori: %d;"_s, {failed}) + u"\n"_s;
    TCSVTableForAllPrevBookings table;
    for (size_t i = 0; i < list->List().size(); ++i) {
        const auto& b = list->List()[i];
        if (!b) continue;
        const TOfId& o = FOfId[size_t(FIdAt[i])];
        const bool can = o.CanImport;
        table.AddDataRow(b.get(), o.OriginalCode, can ? o.InsertedCode : QString(), can, o.CannotImportReason,
                         can && o.Inserted, can ? o.FailedReason : QString());
    }
    r += u"Tabella delle prenotazioni importabili:\n\n"_s + table.ToString() + u"\n\n"_s;
    FProcedureDescription->Section(r);
    FEsito.Completa = true;
    FEsito.Lette = int32_t(FOfId.size());
    FEsito.NonImportabili = notImportable;
    FEsito.Importate = inserted;
    FEsito.NonImportate = failed;
    // A run that failed to insert says so, so that the step is not recorded as done.
    return failed == 0;
}
