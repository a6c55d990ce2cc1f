/*
 * Sums the resources that bookings use and counts the packages on their spots. Add feeds two
 * separate stores: FList with its index for rented resources, and the package counts with their
 * order. A package's own resources reach FList only through Add_PacketsResources, which therefore
 * comes after the last Add. The one-line text uses a private accumulator for one booking and shows
 * packages and resources side by side without merging them.
 */
#include "Modelli/Occupazione/ElencoDiRisorseImpiegate_Unit.h"

#include <QSet>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;

TElencoDiRisorseImpiegate::TElencoDiRisorseImpiegate() = default;
TElencoDiRisorseImpiegate::~TElencoDiRisorseImpiegate() = default;

// Destroys the items, so pointers handed out by ToArray end here. List and index must be emptied
// together: a leftover index entry would send AddQta to a position that is gone.
void TElencoDiRisorseImpiegate::Clear() {
    FList.clear();
    FIndex_RisorsaId.clear();
    FDict_PacketId_Count.clear();
    FPacketOrder.clear();
}

// The id joins FPacketOrder on its first count only, so counting P1, P2, P1 leaves the order P1,
// P2 with counts 2 and 1.
void TElencoDiRisorseImpiegate::CountPacket(const QString& a_pacchettoId) {
    auto it = FDict_PacketId_Count.find(a_pacchettoId);
    if (it == FDict_PacketId_Count.end()) {
        FDict_PacketId_Count.insert(a_pacchettoId, 1);
        FPacketOrder.append(a_pacchettoId);
    } else {
        ++it.value();
    }
}

// For an id already listed only a_qta matters; name and image stay as first stored. Adding 2 and
// then 3 of one id leaves a single item with Qta 5.
void TElencoDiRisorseImpiegate::AddQta(const QString& a_risorsaId, const QString& a_nome, const QString& a_imageName,
                                       int32_t a_qta) {
    const auto it = FIndex_RisorsaId.constFind(a_risorsaId);
    if (it != FIndex_RisorsaId.constEnd()) {
        FList[size_t(it.value())]->Qta += a_qta;
        return;
    }
    auto item = std::make_unique<TRisorsaImpiegataItem>();
    item->RisorsaId = a_risorsaId;
    item->RisorsaNome = a_nome;
    item->RisorsaImg = a_imageName;
    item->Qta = a_qta;
    // The size before the push is the index the new item gets. Items are never removed singly, so
    // it holds until Clear.
    FIndex_RisorsaId.insert(a_risorsaId, int(FList.size()));
    FList.push_back(std::move(item));
}

void TElencoDiRisorseImpiegate::Add(const TPrenotazione* a_po, const QString& AFilter_SpotId,
                                    TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool ACheckNoShow,
                                    bool AIncludePacketResources) {
    if (!a_po) return;
    QSet<int32_t> counted;  // progressive numbers of the spots whose package is counted
    if (AIncludePacketResources) {
        const QList<TPosizioneSullaSpiaggia*> slots =
            a_po->SelectSlots_byDateRange(AFilter_SpotId, AObservedDateStart, AObservedDateEnd, ACheckNoShow);
        for (const TPosizioneSullaSpiaggia* spot : slots) {
            if (!spot) continue;
            // The spot's own package wins; the booking's package stands in when the spot has none.
            const QString packetId = spot->PacchettoId.isEmpty() ? a_po->PacchettoId : spot->PacchettoId;
            if (packetId.isEmpty()) continue;
            counted.insert(spot->NumeroProgressivo);
            CountPacket(packetId);
        }
    }
    const QList<TPrenotazione_Risorsa*> resources =
        a_po->SelectResources(AFilter_SpotId, AObservedDateStart, AObservedDateEnd, ACheckNoShow);
    for (const TPrenotazione_Risorsa* r : resources) {
        if (!r) continue;
        if (AIncludePacketResources) {
            const TPosizioneSullaSpiaggia* spot = r->GetBookingSpot(a_po);
            // Reaches a spot that the slot selection did not return but a selected resource
            // belongs to. Only the spot's own package counts here, and the insert keeps its next
            // resource from counting it again.
            if (spot && !spot->PacchettoId.isEmpty() && !counted.contains(spot->NumeroProgressivo)) {
                counted.insert(spot->NumeroProgressivo);
                CountPacket(spot->PacchettoId);
            }
        }
        // AddQta ignores name and image for a listed id, so they are resolved only for a new one.
        if (FIndex_RisorsaId.contains(r->RisorsaId)) {
            AddQta(r->RisorsaId, QString(), QString(), r->QtaTotale);
        } else {
            const TRisorsa* project = r->RisolviRisorsa();
            AddQta(r->RisorsaId, r->RisolviNome(), project ? project->ImageName() : QString(), r->QtaTotale);
        }
    }
}

// Merges into the same items as the rented resources: 2 of a resource with a_mult 3 adds 6. The
// package must not be null.
void TElencoDiRisorseImpiegate::AddPacketResources(const TPacchetto* a_pacchetto, int32_t a_mult) {
    const QList<TPacchetto_Risorsa*> items =
        a_pacchetto->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE);
    for (const TPacchetto_Risorsa* pr : items) {
        if (!pr) continue;
        const int32_t qta = pr->Qta() * a_mult;
        if (FIndex_RisorsaId.contains(pr->RisorsaId())) {
            AddQta(pr->RisorsaId(), QString(), QString(), qta);
        } else {
            const TRisorsa* project = pr->RisolviRisorsa();
            AddQta(pr->RisorsaId(), pr->RisolviNome(), project ? project->ImageName() : QString(), qta);
        }
    }
}

// Call it once after the last Add: the counts are not reset, so a second call would add the same
// quantities again. An id without a package adds nothing.
void TElencoDiRisorseImpiegate::Add_PacketsResources() {
    const QStringList order = FPacketOrder;  // the packages counted before this call
    for (const QString& packetId : order) {
        if (const TPacchetto* p = Pacchetti_FindById(packetId)) AddPacketResources(p, FDict_PacketId_Count.value(packetId));
    }
}

// The items stay owned by this object. Later additions do not move them, since FList holds them
// through unique_ptr.
QList<TRisorsaImpiegataItem*> TElencoDiRisorseImpiegate::ToArray() const {
    QList<TRisorsaImpiegataItem*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& item : FList) out.append(item.get());
    return out;
}

QList<std::pair<QString, int32_t>> TElencoDiRisorseImpiegate::PacketCounts() const {
    QList<std::pair<QString, int32_t>> out;
    for (const QString& id : FPacketOrder) out.append({id, FDict_PacketId_Count.value(id)});
    return out;
}

// Gives each non-empty id once, listed resources before those of the packages. It reads the
// packages directly, so it works without Add_PacketsResources.
void TElencoDiRisorseImpiegate::FillResourceIds(QStringList& ADest, bool AAddPacketResources) const {
    ADest.clear();
    QSet<QString> seen;
    const auto add = [&](const QString& a_id) {
        if (a_id.isEmpty() || seen.contains(a_id)) return;
        seen.insert(a_id);
        ADest.append(a_id);
    };
    for (const auto& item : FList) add(item->RisorsaId);
    if (!AAddPacketResources) return;
    for (const QString& packetId : FPacketOrder) {
        const TPacchetto* p = Pacchetti_FindById(packetId);
        if (!p) continue;
        for (const TPacchetto_Risorsa* pr :
             p->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO))
            if (pr) add(pr->RisorsaId());
    }
}

// A quantity below 2 shows the name alone, so 3 Lettino and 1 Sdraio give "3 Lettino, Sdraio.".
QString TElencoDiRisorseImpiegate::ResourcesText() const {
    if (FList.empty()) return {};
    QStringList parts;
    for (const auto& item : FList)
        parts.append(item->Qta < 2 ? item->RisorsaNome : QString::number(item->Qta) + u' ' + item->RisorsaNome);
    return parts.join(u", "_s) + u'.';
}

QString TElencoDiRisorseImpiegate::ToQtaRisorsa_SingolaLinea(const TPrenotazione* a_po, const QString& AFilter_SpotId,
                                                             TDateTime AObservedDateStart, TDateTime AObservedDateEnd,
                                                             bool ACheckNoShow, bool AIncludePacketResources,
                                                             bool ASoloNomePacchetto, QStringList* ADest_ResourceIds) {
    if (!a_po) return {};
    TElencoDiRisorseImpiegate acc;
    acc.Add(a_po, AFilter_SpotId, AObservedDateStart, AObservedDateEnd, ACheckNoShow, AIncludePacketResources);
    if (ADest_ResourceIds) acc.FillResourceIds(*ADest_ResourceIds, AIncludePacketResources);
    QString packets;
    if (AIncludePacketResources) {
        bool first = true;
        for (const QString& packetId : acc.FPacketOrder) {
            const TPacchetto* p = Pacchetti_FindById(packetId);
            if (!p) continue;
            const int32_t count = acc.FDict_PacketId_Count.value(packetId);
            QString inner;
            if (ASoloNomePacchetto) {
                inner = p->NomeMoltoCorto().isEmpty() ? p->Nome() : p->NomeMoltoCorto();
            } else {
                TElencoDiRisorseImpiegate packetAcc;
                packetAcc.AddPacketResources(p, 1);
                // A package without resources is left out before the comma is written, so no empty
                // brackets or stray separators appear.
                if (packetAcc.FList.empty()) continue;
                inner = packetAcc.ResourcesText();
            }
            if (!first) packets += u", "_s;
            first = false;
            // The count stands before the brackets while the inner text is for one package: two
            // packages of 1 Ombrellone and 2 Lettino give "2 [Ombrellone, 2 Lettino.]".
            if (count > 1) packets += QString::number(count) + u' ';
            packets += u'[' + inner + u']';
        }
    }
    const QString resources = acc.ResourcesText();
    if (!packets.isEmpty() && !resources.isEmpty()) packets += u" + "_s;
    return packets + resources;
}
