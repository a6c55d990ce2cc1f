#include "Modelli/Occupazione/TCache_Unit.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TCellaId_Ordinali_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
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
    // The one booking in progress on the spot that day, as the grouping by temporal state finds it
    // (a no-show there is not in progress); none when two are.
    const TPrenotazione* b = nullptr;
    using S = TPrenotazioneStatoTemporale_Enum;
    const double giorno = std::floor(ADay);
    for (const TPrenotazione* x : ASpotBookings) {
        if (!x) continue;
        // A booking none of whose places there comes within a day of it is not in progress there:
        // most of a spot's bookings are on other days.
        if (!ASpotId.isEmpty() &&
            std::none_of(x->PosizioniSullaSpiaggia()->List().begin(), x->PosizioniSullaSpiaggia()->List().end(),
                         [&](const auto& p) {
                             return p && p->CellaId == ASpotId && std::floor(p->DataDa) - 1 <= giorno &&
                                    giorno <= std::floor(p->DataA) + 1;
                         }))
            continue;
        bool holds = false;
        const S state = x->DeterminaStatoTemporale2(ADay, ASpotId, holds);
        if ((!ASpotId.isEmpty() && !holds) || (state != S::pstInCorso && state != S::pstInCorso_SenzaCheckIn) ||
            x->NoShow_Exists_CellaId_Date(ASpotId, ADay))
            continue;
        if (b) return nullptr;
        b = x;
    }
    if (!b) return nullptr;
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
    size_t Quante() const { return size_t(FInsieme.size()); }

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
// by spot ordinal, the bookings each spot holds and, by booking, what it was counted as. Spots
// and bookings are numbers here, so that a merge's many changes hash no spot id text.
struct TCache::TIndice {
    const TElencoDi_Prenotazione* Lista = nullptr;
    TDateTime Giorno = 0;
    TCellaId_Ordinali Ordinali;
    std::vector<uint8_t> ConItem;  // by ordinal: the spot gets an item
    std::vector<std::vector<TPrenotazione*>> PerPosto;  // by ordinal
    // By ordinal, of those the ones whose places there reach the day (a day either side): the
    // only ones a spot's item reads, a few of a season's, each of which lies apart in memory.
    std::vector<std::vector<TPrenotazione*>> PerPostoDelGiorno;
    struct TVoce {
        const TPrenotazione* Booking = nullptr;  // compared, never read: it may be gone
        QVarLengthArray<int32_t, 2> Posti;
        // The spots whose places reach the day (a day either side): a spot's item is made from
        // the bookings in progress there on the day alone, so another booking's change leaves it.
        QVarLengthArray<int32_t, 2> PostiDelGiorno;
        bool Contata = false;
        TDateTime Arrivo = 0, Partenza = 0;
    };
    // Each booking's entry keeps its slot while its id stays; a slot let go is taken again.
    std::vector<TVoce> Voci;
    std::vector<int32_t> Libere;
    QHash<QString, int32_t> PerId;
    std::vector<const TPrenotazione*> Ordine;  // the list's bookings as they stood
    // Bookings taken one by one since the build: the ordinals hold each new spot text met, so
    // past about the list's size the caches are built whole again, which lets them go.
    size_t Prese = 0;

    explicit TIndice(size_t a_posti) : Ordinali(a_posti) {}

    int32_t Ordinale(const QString& a_id) {
        const int32_t o = Ordinali.Ordinale(a_id);
        if (size_t(o) >= PerPosto.size()) {
            PerPosto.resize(size_t(o) + 1);
            PerPostoDelGiorno.resize(size_t(o) + 1);
            ConItem.resize(size_t(o) + 1, 0);
        }
        return o;
    }
    TVoce Voce(TPrenotazione* b) {
        TVoce v;
        v.Booking = b;
        const double giorno = std::floor(Giorno);
        for (const auto& p : b->PosizioniSullaSpiaggia()->List()) {
            if (!p) continue;
            const int32_t o = Ordinale(p->CellaId);
            if (!v.Posti.contains(o)) v.Posti.append(o);
            if (std::floor(p->DataDa) - 1 <= giorno && giorno <= std::floor(p->DataA) + 1 && !v.PostiDelGiorno.contains(o))
                v.PostiDelGiorno.append(o);
        }
        v.Contata = !SenzaArrivoEPartenza(b);
        v.Arrivo = b->DataOraDa();
        v.Partenza = b->DataOraA();
        return v;
    }
    // The entry into a_slot (a new one when negative); its slot.
    int32_t Metti(TPrenotazione* b, TVoce&& v, int32_t a_slot) {
        for (const int32_t o : v.Posti) PerPosto[size_t(o)].push_back(b);
        for (const int32_t o : v.PostiDelGiorno) PerPostoDelGiorno[size_t(o)].push_back(b);
        if (a_slot < 0) {
            if (!Libere.empty()) {
                a_slot = Libere.back();
                Libere.pop_back();
            } else {
                a_slot = int32_t(Voci.size());
                Voci.emplace_back();
            }
        }
        Voci[size_t(a_slot)] = std::move(v);
        return a_slot;
    }
    void Togli(const TVoce& v) {
        for (const int32_t o : v.Posti) {
            std::vector<TPrenotazione*>& l = PerPosto[size_t(o)];
            l.erase(std::remove(l.begin(), l.end(), v.Booking), l.end());
        }
        for (const int32_t o : v.PostiDelGiorno) {
            std::vector<TPrenotazione*>& l = PerPostoDelGiorno[size_t(o)];
            l.erase(std::remove(l.begin(), l.end(), v.Booking), l.end());
        }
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
    auto indice = std::make_unique<TIndice>(size_t(FSpotIdList.size()));
    indice->Lista = AListaOrigine;
    indice->Giorno = GiornoDellaCache(ADate);
    // The map's spots first: their ordinals are their places in the list.
    for (const QString& spot : FSpotIdList)
        if (!spot.isEmpty()) indice->Ordinale(spot);
    bool idUnici = true;
    indice->Voci.reserve(size_t(ABookingArray.size()));
    indice->PerId.reserve(ABookingArray.size());
    for (TPrenotazione* b : ABookingArray) {
        if (!b) continue;
        const int32_t slot = indice->Metti(b, indice->Voce(b), -1);
        if (indice->PerId.contains(b->Id)) idUnici = false;
        else indice->PerId.insert(b->Id, slot);
    }
    auto perPosto = std::make_unique<TCache_SpotId_BookingInfo>();
    QList<TPrenotazione*> delPosto;
    for (const QString& spot : FSpotIdList) {
        if (spot.isEmpty()) continue;
        const int32_t o = indice->Ordinale(spot);
        indice->ConItem[size_t(o)] = 1;
        const std::vector<TPrenotazione*>& l = indice->PerPostoDelGiorno[size_t(o)];
        delPosto = QList<TPrenotazione*>(l.begin(), l.end());
        perPosto->Add(TCache_PacketId_BookingInfo_Factory::Create_forSpot(indice->Giorno, spot, delPosto,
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
    if (I.Prese + size_t(AIds.size()) > std::max<size_t>(I.Ordine.size(), 4096)) return false;
    // The told ids, each once, with the slot of its entry (-1: not in the caches before).
    QHash<QString, int32_t> detti;
    detti.reserve(AIds.size());
    std::vector<int32_t> slotDi;
    slotDi.reserve(size_t(AIds.size()));
    std::vector<QString> idDi;
    idDi.reserve(size_t(AIds.size()));
    TPuntatori vecchie;
    for (const QString& id : AIds) {
        if (id.isEmpty() || detti.contains(id)) continue;
        detti.insert(id, int32_t(slotDi.size()));
        const int32_t slot = I.PerId.value(id, -1);
        slotDi.push_back(slot);
        idDi.push_back(id);
        if (slot >= 0) vecchie.Metti(I.Voci[size_t(slot)].Booking);
    }
    // The bookings as they were and as they are now, the changed ones left out, must be the same
    // ones in the same order: anything else changed the list too. Walked by address, the ids read
    // only where the two differ: each such booking is a changed one, its id told once (Find's
    // booking: the first of its id).
    const auto& lista = AList.List();
    struct TMessa {
        TPrenotazione* Booking;
        int32_t Detto;
    };
    std::vector<TMessa> messe;
    std::vector<uint8_t> messo(slotDi.size(), 0);
    // a_aCorse: where both agree, runs of addresses compared at once, each old booking left
    // out found only where the two differ; -1 when one of those was left where it stood (changed
    // in place) and was taken as agreeing: then the walk that looks at each old booking.
    static_assert(sizeof(std::unique_ptr<TPrenotazione>) == sizeof(const TPrenotazione*));
    const auto cammina = [&](bool a_aCorse) -> int {
        messe.clear();
        std::fill(messo.begin(), messo.end(), 0);
        constexpr size_t kCorsa = 64;
        const size_t nOra = lista.size(), nPrima = I.Ordine.size();
        size_t i = 0, lasciate = 0;
        for (size_t j = 0; j < nOra;) {
            if (a_aCorse) {
                while (j + kCorsa <= nOra && i + kCorsa <= nPrima &&
                       std::memcmp(static_cast<const void*>(lista.data() + j), I.Ordine.data() + i,
                                   kCorsa * sizeof(void*)) == 0) {
                    i += kCorsa;
                    j += kCorsa;
                }
                // Then up to where they differ.
                while (j < nOra && i < nPrima && lista[j].get() == I.Ordine[i]) {
                    ++i;
                    ++j;
                }
                if (j == nOra) break;
            }
            TPrenotazione* b = lista[j].get();
            if (!a_aCorse)
                while (i < nPrima && vecchie.Contiene(I.Ordine[i])) ++i;
            if (i < nPrima && I.Ordine[i] == b) {
                ++i;
                ++j;
                continue;
            }
            if (a_aCorse && i < nPrima && vecchie.Contiene(I.Ordine[i])) {
                ++i;
                ++lasciate;
                continue;
            }
            if (!b) return 0;
            const auto it = detti.constFind(b->Id);
            if (it == detti.cend() || messo[size_t(*it)]) return 0;
            messo[size_t(*it)] = 1;
            messe.push_back({b, *it});
            ++j;
        }
        for (; i < nPrima && vecchie.Contiene(I.Ordine[i]); ++i) ++lasciate;
        if (i != nPrima) return 0;
        return a_aCorse && lasciate != vecchie.Quante() ? -1 : 1;
    };
    int esito = cammina(true);
    if (esito < 0) esito = cammina(false);
    if (esito == 0) return false;

    // The spots whose items are made again, each once, in the order first met.
    std::vector<uint8_t> toccato(I.PerPosto.size(), 0);
    std::vector<int32_t> toccate;
    const auto tocca = [&](const TIndice::TVoce& v) {
        for (const int32_t o : v.PostiDelGiorno) {
            if (size_t(o) >= toccato.size()) toccato.resize(size_t(o) + 1, 0);
            if (!toccato[size_t(o)]) {
                toccato[size_t(o)] = 1;
                toccate.push_back(o);
            }
        }
    };
    for (size_t d = 0; d < slotDi.size(); ++d) {
        if (slotDi[d] < 0) continue;
        const TIndice::TVoce& v = I.Voci[size_t(slotDi[d])];
        // A booking with no place near the day changes no spot's item: only its lists and counts.
        tocca(v);
        I.Togli(v);
        if (v.Contata) {
            FCache_Date_BookingCount->Conta(v.Arrivo, true, -1);
            FCache_Date_BookingCount->Conta(v.Partenza, false, -1);
        }
    }
    for (const TMessa& m : messe) {
        TIndice::TVoce v = I.Voce(m.Booking);
        tocca(v);
        if (v.Contata) {
            FCache_Date_BookingCount->Conta(v.Arrivo, true, 1);
            FCache_Date_BookingCount->Conta(v.Partenza, false, 1);
        }
        // The same id keeps its slot; a new one takes a slot.
        const int32_t slot = I.Metti(m.Booking, std::move(v), slotDi[size_t(m.Detto)]);
        if (slotDi[size_t(m.Detto)] < 0) I.PerId.insert(idDi[size_t(m.Detto)], slot);
        slotDi[size_t(m.Detto)] = -1;
    }
    // The told ids gone from the list let their slots go.
    for (size_t d = 0; d < slotDi.size(); ++d) {
        if (slotDi[d] < 0 || messo[d]) continue;
        I.Voci[size_t(slotDi[d])] = TIndice::TVoce();
        I.Libere.push_back(slotDi[d]);
        I.PerId.remove(idDi[d]);
    }
    I.Prese += messe.size();
    I.Ordine.resize(lista.size());
    if (!lista.empty())
        std::memcpy(static_cast<void*>(I.Ordine.data()), static_cast<const void*>(lista.data()),
                    lista.size() * sizeof(void*));
    // Each spot's item reads its bookings alone (a few microseconds): a peer's many changes make
    // theirs on several threads in parts of many spots, so that handing them out costs less than
    // the items, then they are put in in order.
    struct TNuovo {
        int32_t Posto;
        std::unique_ptr<TCache_SpotId_BookingInfo_Item> Item;
    };
    std::vector<TNuovo> nuovi;
    ACelle.reserve(qsizetype(toccate.size()));
    for (const int32_t o : toccate) {
        ACelle.append(I.Ordinali.Id(o));
        if (I.ConItem[size_t(o)]) nuovi.push_back({o, nullptr});
    }
    const TIndice& letto = I;
    const auto fai = [&](TNuovo& a_n) {
        const std::vector<TPrenotazione*>& l = letto.PerPostoDelGiorno[size_t(a_n.Posto)];
        a_n.Item = TCache_PacketId_BookingInfo_Factory::Create_forSpot(letto.Giorno, letto.Ordinali.Id(a_n.Posto),
                                                                       QList<TPrenotazione*>(l.begin(), l.end()),
                                                                       FCache_PacketId_PacketInfo.get());
    };
    constexpr size_t kPerParte = 128;
    const size_t parti = TInParti_Quante(nuovi.size(), kPerParte, 8);
    TInParti_Esegui(parti, [&](size_t a_parte) {
        for (size_t k = nuovi.size() * a_parte / parti; k < nuovi.size() * (a_parte + 1) / parti; ++k) fai(nuovi[k]);
    });
    for (TNuovo& x : nuovi) {
        FCache_SpotId_Booking->Remove(I.Ordinali.Id(x.Posto));
        FCache_SpotId_Booking->Add(std::move(x.Item));
    }
    ++FBookingGeneration;
    return true;
}

const TPrenotazione* TCache::Booking_DellaLista(const TElencoDi_Prenotazione* AList, const QString& AId) const {
    if (!FIndice || !AList || FIndice->Lista != AList) return nullptr;
    const int32_t slot = FIndice->PerId.value(AId, -1);
    return slot >= 0 && size_t(slot) < FIndice->Voci.size() ? FIndice->Voci[size_t(slot)].Booking : nullptr;
}

QList<TPrenotazione*> TCache::Prenotazioni_DelPosto(const QString& ASpotId) const {
    if (!FIndice) return {};
    // A spot not met yet takes an ordinal with no bookings (the caches are the main thread's alone).
    const std::vector<TPrenotazione*>& l = FIndice->PerPosto[size_t(FIndice->Ordinale(ASpotId))];
    return QList<TPrenotazione*>(l.begin(), l.end());
}
