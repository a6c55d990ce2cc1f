#include "Modelli/Occupazione/TCache_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHash>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>
#include <cmath>
#include <utility>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

template <typename Key, typename Item>
void TCacheMap<Key, Item>::throw_duplicate() {
    throw Exception(u"Duplicates not allowed"_s);
}

namespace {
int64_t DayKey(TDateTime a_date) { return int64_t(DateOf(a_date)); }
}  // namespace

void TCache_PacketId_PacketInfo::Add(std::unique_ptr<TCache_PacketId_PacketInfo_Item> AItem) {
    if (AItem) {
        const QString key = AItem->PacketId;
        FDict.Add(std::move(AItem), key);
    }
}

QString TCache_PacketId_PacketInfo::Get_PacketText_or_PacketName(const QString& APacketId) const {
    const auto* i = Find_byPacketId(APacketId);
    if (!i) return QString();
    return i->PacketResourcesDisplayText.isEmpty() ? i->PacjetName : i->PacketResourcesDisplayText;
}

QString TCache_PacketId_PacketInfo::Get_Name(const QString& APacketId) const {
    const auto* i = Find_byPacketId(APacketId);
    return i ? i->PacjetName : QString();
}

void TCache_SpotId_PacchettoPredefinito::Add(std::unique_ptr<TCache_SpotId_PacchettoPredefinito_Item> AItem) {
    if (AItem) {
        const QString key = AItem->SpotId;
        FDict.Add(std::move(AItem), key);
    }
}

QString TCache_SpotId_PacchettoPredefinito::Get_PacketRisorseIncluse(const QString& ASpotId) const {
    const auto* i = Find_bySpotId(ASpotId);
    if (!i) return QString();
    return i->PacketResourcesDisplayText.isEmpty() ? i->PacjetName : i->PacketResourcesDisplayText;
}

QString TCache_SpotId_PacchettoPredefinito::Get_PacketName(const QString& ASpotId) const {
    const auto* i = Find_bySpotId(ASpotId);
    return i ? i->PacjetName : QString();
}

int32_t TCache_SpotId_PacchettoPredefinito::Get_PriceListRowNumber(const QString& ASpotId) const {
    const auto* i = Find_bySpotId(ASpotId);
    return i ? i->FilaListino : 0;
}

void TCache_SpotId_BookingInfo::Add(std::unique_ptr<TCache_SpotId_BookingInfo_Item> AItem) {
    if (AItem) {
        const QString key = AItem->SpotId;
        FDict.Add(std::move(AItem), key);
    }
}

QString TCache_SpotId_BookingInfo::Get_GuestName(const QString& ASpotId) const {
    const auto* i = Find_bySpotId(ASpotId);
    return i ? i->GuestName : QString();
}

void TCache_Date_BookingCount::Add(std::unique_ptr<TCache_Date_BookingCount_Item> AItem) {
    if (AItem) {
        const int64_t key = DayKey(AItem->Date);
        FDict.Add(std::move(AItem), key);
    }
}

TCache_Date_BookingCount_Item* TCache_Date_BookingCount::Find_byDate(TDateTime ADate) const {
    return FDict.Find(DayKey(ADate));
}

bool TCache_Date_BookingCount::Get_Count(TDateTime ADate, int32_t& AArrivi, int32_t& APartenze) const {
    const auto* i = Find_byDate(ADate);
    AArrivi = i ? i->Arrivi : 0;
    APartenze = i ? i->Partenze : 0;
    return i != nullptr;
}

std::unique_ptr<TCache_PacketId_PacketInfo> TCache_PacketId_PacketInfo_Factory::Create(
    const TPacchetto_Risorsa_Count_List* APacchetto_Risorsa_Count_List,
    const TDict_ResourceId_Resource* ADict_ResourceId_ResourceModel) {
    auto cache = std::make_unique<TCache_PacketId_PacketInfo>();
    if (!APacchetto_Risorsa_Count_List || !ADict_ResourceId_ResourceModel) return cache;
    const std::shared_ptr<const TCalvexa_Dati> data = DatiDelProgetto().Dati();
    for (const QString& id : APacchetto_Risorsa_Count_List->ToPacketIdArray()) {
        if (id.isEmpty()) continue;
        auto item = std::make_unique<TCache_PacketId_PacketInfo_Item>();
        item->PacketId = id;
        const TPacchetto* packet = data->Pacchetti ? data->Pacchetti->Find(id) : nullptr;
        if (packet) {
            item->PacketIdExists = true;
            item->PacjetName = packet->Nome();
            const TPacchetto_Risorsa_Count* counts = APacchetto_Risorsa_Count_List->Find_byPacketId(id);
            item->PacketResourcesDisplayText =
                counts && counts->ReadOnlyDict()
                    ? counts->ReadOnlyDict()->GetResources_SmallText(ADict_ResourceId_ResourceModel, false, false)
                    : u"ERR2"_s;
        } else {
            item->PacjetName = u"ERR1"_s;
            item->PacketResourcesDisplayText = u"ERR1"_s;
        }
        cache->Add(std::move(item));
    }
    return cache;
}

std::unique_ptr<TCache_SpotId_PacchettoPredefinito> TCache_SpotId_PacchettoPredefinito_Factory::Create(
    const TTopologia* ATopology, const TCache_PacketId_PacketInfo* ACache_PacketId_PacketInfo) {
    auto cache = std::make_unique<TCache_SpotId_PacchettoPredefinito>();
    if (!ATopology || !ATopology->Spiagge()) return cache;
    for (const auto& beach : ATopology->Spiagge()->List())
        for (const auto& sector : beach->Settori()->ReadOnlyList())
            for (const auto& cell : sector->Celle()->List()) {
                if (TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(cell->TipoCella)) continue;
                auto item = std::make_unique<TCache_SpotId_PacchettoPredefinito_Item>();
                item->SpotId = cell->CellaId;
                item->FilaListino = cell->FilaPerListino;
                item->PacketId = cell->PacchettoPredefinitoId;
                item->PacchettoPredefinitoSpecificato = !item->PacketId.isEmpty();
                if (item->PacchettoPredefinitoSpecificato) {
                    const auto* info = ACache_PacketId_PacketInfo ? ACache_PacketId_PacketInfo->Find_byPacketId(item->PacketId)
                                                                  : nullptr;
                    if (info) {
                        item->PacketIdExists = info->PacketIdExists;
                        item->PacjetName = info->PacjetName;
                        item->PacketResourcesDisplayText = info->PacketResourcesDisplayText;
                    }
                }
                cache->Add(std::move(item));
            }
    return cache;
}

namespace {
// The spots a booking holds, each once (a booking may hold a spot in several positions).
QStringList PostiDi(const TPrenotazione* b) {
    QStringList posti;
    QSet<QString> seen;
    for (const auto& p : b->PosizioniSullaSpiaggia()->List())
        if (p && !seen.contains(p->CellaId)) {
            seen.insert(p->CellaId);
            posti.append(p->CellaId);
        }
    return posti;
}

// Booking states that count no arrival nor departure.
bool SenzaArrivoEPartenza(const TPrenotazione* b) {
    const TPOTipo_Enum s = b->Stato();
    return s == TPOTipo_Enum::POTipo_Prenotazione_Annullata || s == TPOTipo_Enum::POTipo_Occupazione_Terminata ||
           s == TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
}

TDateTime GiornoDellaCache(TDateTime ADate) { return DateOf(ADate) != 0 ? DateOf(ADate) : TClock::Today(); }
}  // namespace

std::unique_ptr<TCache_SpotId_BookingInfo_Item> TCache_PacketId_BookingInfo_Factory::Create_forSpot(
    TDateTime ADay, const QString& ASpotId, const QList<TPrenotazione*>& ASpotBookings, const TCache_PacketId_PacketInfo* APacketInfo) {
    QList<TPrenotazione*> current;
    auto group = TBooking_GroupBy_TemporaleState::CreateFrom_BookingArray(ASpotBookings, ADay, ASpotId, &current);
    if (group->BookingIdList_Current.size() != 1 || current.size() != 1) return nullptr;
    const TPrenotazione* b = current.first();
    auto item = std::make_unique<TCache_SpotId_BookingInfo_Item>();
    item->SpotId = ASpotId;
    item->BookingId = b->Id;
    item->BookingCode = b->Codice;
    item->BookingStartDate = DateOf(b->DataOraDa());
    item->BookingEndDate = DateOf(b->DataOraA());
    item->GuestName = b->OspiteNome;
    item->GuestTel = b->OspiteTelefono();
    item->GuestNumAdults = b->TotaleAdulti;
    item->GuestNumChildren = b->TotaleMinori;
    item->Pagato = b->Pagato;
    item->TotaleResiduo = b->TotaleResiduo;
    const QList<TPosizioneSullaSpiaggia*> positions = b->DeterminaCelleOccupateInData(ASpotId, ADay, true);
    if (!positions.isEmpty()) {
        item->SpotPacketId = positions.first()->PacchettoId;
        item->SpotPacketExists = !item->SpotPacketId.isEmpty();
        if (item->SpotPacketExists && APacketInfo)
            if (const auto* info = APacketInfo->Find_byPacketId(item->SpotPacketId)) {
                item->SpotPacketName = info->PacjetName;
                item->SpotPacketResourcesDisplayText = info->PacketResourcesDisplayText;
            }
    }
    return item;
}

std::unique_ptr<TCache_SpotId_BookingInfo> TCache_PacketId_BookingInfo_Factory::Create_fromSortedArray(
    TDateTime ADate, const QList<TPrenotazione*>& ABookingArray, const QStringList& ASpotIdArray,
    const TCache_PacketId_PacketInfo* APacketInfo) {
    auto cache = std::make_unique<TCache_SpotId_BookingInfo>();
    const TDateTime day = GiornoDellaCache(ADate);
    // The bookings of each spot, found once (a spot id may appear in several bookings).
    QHash<QString, QList<TPrenotazione*>> perSpot;
    for (TPrenotazione* b : ABookingArray)
        if (b)
            for (const QString& spot : PostiDi(b)) perSpot[spot].append(b);
    for (const QString& spot : ASpotIdArray) {
        if (spot.isEmpty()) continue;
        cache->Add(Create_forSpot(day, spot, perSpot.value(spot), APacketInfo));
    }
    return cache;
}

std::unique_ptr<TCache_Date_BookingCount> TCache_Date_BookingCount_Factory::Create_fromArray(
    const QList<TPrenotazione*>& ABookingArray) {
    auto cache = std::make_unique<TCache_Date_BookingCount>();
    for (const TPrenotazione* b : ABookingArray) {
        if (!b || SenzaArrivoEPartenza(b)) continue;
        cache->Conta(b->DataOraDa(), true, 1);
        cache->Conta(b->DataOraA(), false, 1);
    }
    return cache;
}

void TCache_Date_BookingCount::Conta(TDateTime ADate, bool AArrivo, int a_delta) {
    TCache_Date_BookingCount_Item* item = Find_byDate(ADate);
    if (!item) {
        if (a_delta <= 0) return;
        auto fresh = std::make_unique<TCache_Date_BookingCount_Item>();
        fresh->Date = DateOf(ADate);
        item = fresh.get();
        Add(std::move(fresh));
    }
    (AArrivo ? item->Arrivi : item->Partenze) += a_delta;
    if (item->Arrivi <= 0 && item->Partenze <= 0) FDict.Remove(DayKey(ADate));
}

namespace {
// A few addresses among many: a bit per hash of the address answers most asks without the set.
class TPuntatori {
public:
    void Metti(const void* a_p) {
        FBit[Bit(a_p) / 64] |= uint64_t(1) << (Bit(a_p) % 64);
        FInsieme.insert(a_p);
    }
    bool Contiene(const void* a_p) const {
        return (FBit[Bit(a_p) / 64] >> (Bit(a_p) % 64) & 1) != 0 && FInsieme.contains(a_p);
    }

private:
    static constexpr size_t kBit = size_t(1) << 16;
    static size_t Bit(const void* a_p) {
        const auto v = reinterpret_cast<uintptr_t>(a_p) >> 4;
        return size_t((v ^ (v >> 16) ^ (v >> 32)) % kBit);
    }
    std::vector<uint64_t> FBit = std::vector<uint64_t>(kBit / 64, 0);
    QSet<const void*> FInsieme;
};
}  // namespace

// What the booking caches were built from: the list (its bookings in its own order), the day and,
// by spot and by booking id, the bookings each spot holds and what each booking was counted as.
struct TCache::TIndice {
    const TElencoDi_Prenotazione* Lista = nullptr;
    TDateTime Giorno = 0;
    QSet<QString> Posti;  // the spots that get items
    QHash<QString, QList<TPrenotazione*>> PerPosto;
    struct TVoce {
        const TPrenotazione* Booking = nullptr;  // compared, never read: it may be gone
        QStringList Posti;
        // The spots whose places reach the day (a day either side): a spot's item is made from
        // the bookings in progress there on the day alone, so another booking's change leaves it.
        QStringList PostiDelGiorno;
        bool Contata = false;
        TDateTime Arrivo = 0, Partenza = 0;
    };
    QHash<QString, TVoce> PerId;
    std::vector<const TPrenotazione*> Ordine;  // the list's bookings as they stood

    static TVoce Voce(TPrenotazione* b, TDateTime a_giorno) {
        TVoce v;
        v.Booking = b;
        v.Posti = PostiDi(b);
        const double giorno = std::floor(a_giorno);
        for (const auto& p : b->PosizioniSullaSpiaggia()->List())
            if (p && std::floor(p->DataDa) - 1 <= giorno && giorno <= std::floor(p->DataA) + 1 &&
                !v.PostiDelGiorno.contains(p->CellaId))
                v.PostiDelGiorno.append(p->CellaId);
        v.Contata = !SenzaArrivoEPartenza(b);
        v.Arrivo = b->DataOraDa();
        v.Partenza = b->DataOraA();
        return v;
    }
    void Metti(TPrenotazione* b, const TVoce& v) {
        for (const QString& s : v.Posti) PerPosto[s].append(b);
        PerId.insert(b->Id, v);
    }
};

TCache::TCache() = default;
TCache::~TCache() = default;

TCache& TCache::Instance() {
    static TCache cache;
    return cache;
}

void TCache::Clear() {
    NeedUpdate = true;
    Booking_NeedUpdate = true;
    FPacchetto_Risorsa_Count_List.reset();
    FDict_ResourceId_ResourceModel.clear();
    FSpotIdList.clear();
    FCache_PacketId_PacketInfo.reset();
    FCache_SpotId_PacchettoPredefinito.reset();
    FCache_SpotId_Booking.reset();
    FCache_Date_BookingCount.reset();
    FIndice.reset();
    ++FBookingGeneration;
}

void TCache::Update() {
    Clear();
    const std::shared_ptr<const TCalvexa_Dati> data = DatiDelProgetto().Dati();
    FPacchetto_Risorsa_Count_List = TPacchetto_Risorsa_Count_Factory::CreateFromPacketsArray(
        data->Pacchetti ? data->Pacchetti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)
                        : QList<TPacchetto*>());
    if (data->Risorse) FDict_ResourceId_ResourceModel = data->Risorse->GetDict();
    FCache_PacketId_PacketInfo =
        TCache_PacketId_PacketInfo_Factory::Create(FPacchetto_Risorsa_Count_List.get(), &FDict_ResourceId_ResourceModel);
    FCache_SpotId_PacchettoPredefinito =
        TCache_SpotId_PacchettoPredefinito_Factory::Create(data->Topologia.get(), FCache_PacketId_PacketInfo.get());
    if (data->Topologia) FSpotIdList = data->Topologia->ToCellaIdArray(QString())->ToArray();
    NeedUpdate = false;
}

void TCache::UpdateBooking_fromBookingList(TDateTime ADate, const TElencoDi_Prenotazione* AList) {
    if (!AList) {
        FCache_SpotId_Booking.reset();
        FIndice.reset();
        ++FBookingGeneration;
        return;
    }
    UpdateBooking_fromSortedArray(ADate, AList->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo),
                                  AList);
}

void TCache::UpdateBooking_fromSortedArray(TDateTime ADate, const QList<TPrenotazione*>& ABookingArray,
                                           const TElencoDi_Prenotazione* AListaOrigine) {
    if (NeedUpdate) Update();
    Booking_NeedUpdate = false;
    FIndice.reset();
    ++FBookingGeneration;
    if (!AListaOrigine) {
        FCache_SpotId_Booking = TCache_PacketId_BookingInfo_Factory::Create_fromSortedArray(
            ADate, ABookingArray, FSpotIdList, FCache_PacketId_PacketInfo.get());
        FCache_Date_BookingCount = TCache_Date_BookingCount_Factory::Create_fromArray(ABookingArray);
        return;
    }
    // The same caches as the factories make, with what each spot and booking was made from kept.
    auto indice = std::make_unique<TIndice>();
    indice->Lista = AListaOrigine;
    indice->Giorno = GiornoDellaCache(ADate);
    bool idUnici = true;
    for (TPrenotazione* b : ABookingArray) {
        if (!b) continue;
        if (indice->PerId.contains(b->Id)) idUnici = false;
        indice->Metti(b, TIndice::Voce(b, indice->Giorno));
    }
    auto perPosto = std::make_unique<TCache_SpotId_BookingInfo>();
    for (const QString& spot : FSpotIdList) {
        if (spot.isEmpty()) continue;
        indice->Posti.insert(spot);
        perPosto->Add(TCache_PacketId_BookingInfo_Factory::Create_forSpot(indice->Giorno, spot, indice->PerPosto.value(spot),
                                                                           FCache_PacketId_PacketInfo.get()));
    }
    FCache_SpotId_Booking = std::move(perPosto);
    FCache_Date_BookingCount = TCache_Date_BookingCount_Factory::Create_fromArray(ABookingArray);
    indice->Ordine.reserve(AListaOrigine->List().size());
    for (const auto& b : AListaOrigine->List()) indice->Ordine.push_back(b.get());
    // Two bookings of one id cannot be told apart by id: such a list is always built whole.
    if (idUnici && size_t(indice->PerId.size()) == indice->Ordine.size()) FIndice = std::move(indice);
}

bool TCache::UpdateBooking_Cambiate(TDateTime ADate, const TElencoDi_Prenotazione& AList, const QStringList& AIds,
                                    QStringList& ACelle) {
    ACelle.clear();
    if (NeedUpdate || !FIndice || FIndice->Lista != &AList || FIndice->Giorno != GiornoDellaCache(ADate) ||
        !FCache_SpotId_Booking || !FCache_Date_BookingCount)
        return false;
    TIndice& I = *FIndice;
    QSet<QString> ids;
    TPuntatori vecchie;
    for (const QString& id : AIds) {
        if (id.isEmpty() || ids.contains(id)) continue;
        ids.insert(id);
        if (const auto it = I.PerId.constFind(id); it != I.PerId.constEnd()) vecchie.Metti(it->Booking);
    }
    // The bookings as they were and as they are now, the changed ones left out, must be the same
    // ones in the same order: anything else changed the list too. Walked by address, the ids read
    // only where the two differ: each such booking is a changed one, its id told once (Find's
    // booking: the first of its id).
    const auto& lista = AList.List();
    QList<TPrenotazione*> messe;
    QSet<QString> messi;
    size_t i = 0;
    for (const auto& p : lista) {
        TPrenotazione* b = p.get();
        while (i < I.Ordine.size() && vecchie.Contiene(I.Ordine[i])) ++i;
        if (i < I.Ordine.size() && I.Ordine[i] == b) {
            ++i;
            continue;
        }
        if (!b || !ids.contains(b->Id) || messi.contains(b->Id)) return false;
        messi.insert(b->Id);
        messe.append(b);
    }
    while (i < I.Ordine.size() && vecchie.Contiene(I.Ordine[i])) ++i;
    if (i != I.Ordine.size()) return false;

    QSet<QString> toccate;
    for (const QString& id : std::as_const(ids)) {
        const auto it = I.PerId.find(id);
        if (it == I.PerId.end()) continue;
        const TIndice::TVoce v = *it;
        for (const QString& s : v.PostiDelGiorno) toccate.insert(s);
        for (const QString& s : v.Posti) {
            auto p = I.PerPosto.find(s);
            if (p == I.PerPosto.end()) continue;
            p->removeIf([&](const TPrenotazione* b) { return b == v.Booking; });
            if (p->isEmpty()) I.PerPosto.erase(p);
        }
        if (v.Contata) {
            FCache_Date_BookingCount->Conta(v.Arrivo, true, -1);
            FCache_Date_BookingCount->Conta(v.Partenza, false, -1);
        }
        I.PerId.erase(it);
    }
    for (TPrenotazione* b : std::as_const(messe)) {
        const TIndice::TVoce v = TIndice::Voce(b, I.Giorno);
        I.Metti(b, v);
        for (const QString& s : v.PostiDelGiorno) toccate.insert(s);
        if (v.Contata) {
            FCache_Date_BookingCount->Conta(v.Arrivo, true, 1);
            FCache_Date_BookingCount->Conta(v.Partenza, false, 1);
        }
    }
    I.Ordine.clear();
    for (const auto& b : lista) I.Ordine.push_back(b.get());
    // Each spot's item reads its bookings alone: a peer's many changes make theirs on the pool's
    // threads (a spot's item costs tens of microseconds), then they are put in in order.
    struct TNuovo {
        QString Posto;
        std::unique_ptr<TCache_SpotId_BookingInfo_Item> Item;
    };
    std::vector<TNuovo> nuovi;
    for (const QString& s : std::as_const(toccate)) {
        ACelle.append(s);
        if (I.Posti.contains(s)) nuovi.push_back({s, nullptr});
    }
    const TIndice& letto = I;
    const auto fai = [&](TNuovo& a_n) {
        a_n.Item = TCache_PacketId_BookingInfo_Factory::Create_forSpot(letto.Giorno, a_n.Posto, letto.PerPosto.value(a_n.Posto),
                                                                       FCache_PacketId_PacketInfo.get());
    };
    constexpr size_t kPerIlPool = 64;
    if (nuovi.size() >= kPerIlPool) QtConcurrent::blockingMap(nuovi, fai);
    else
        for (TNuovo& x : nuovi) fai(x);
    for (TNuovo& x : nuovi) {
        FCache_SpotId_Booking->Remove(x.Posto);
        FCache_SpotId_Booking->Add(std::move(x.Item));
    }
    ++FBookingGeneration;
    return true;
}

QList<TPrenotazione*> TCache::Prenotazioni_DelPosto(const QString& ASpotId) const {
    return FIndice ? FIndice->PerPosto.value(ASpotId) : QList<TPrenotazione*>();
}
