/*
 * Walks a beach's sectors and their cells once and builds a result whose totals are the sums of
 * its sector entries. The overload taking a topology only picks the beach and hands it to the one
 * taking a beach, which does the counting. A null topology or beach is thrown to the caller, while
 * a failure during the count comes back as null plus a message, so a caller has both to handle.
 * The sector number is set before any entry is appended, because setting it empties the list.
 */
#include "Modelli/Occupazione/CalcoloRisorseOccupate_Unit.h"

#include <exception>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

void TCalcoloRisorseOccupate_StatSpazi_Risultato::AggiungiSettore(const TSettoreInfo& ASettore) {
    FSettoreInfoArray.append(ASettore);
}

void TCalcoloRisorseOccupate_StatSpazi_Risultato::SetNumeroDiSettori(int32_t AValue) {
    FNumeroDiSettori = AValue;
    FSettoreInfoArray.clear();
    if (AValue > 0) FSettoreInfoArray.reserve(AValue);
}

// The pointer leads into the list itself, so a later AggiungiSettore or SetNumeroDiSettori can
// leave it dangling. It is null for an index beyond the entries filled so far.
const TCalcoloRisorseOccupate_StatSpazi_Risultato::TSettoreInfo* TCalcoloRisorseOccupate_StatSpazi_Risultato::SettoreInfo(
    int AIndex) const {
    if (AIndex < 0 || AIndex >= FSettoreInfoArray.size()) return nullptr;
    return &FSettoreInfoArray.at(AIndex);
}

void TCalcoloRisorseOccupate_StatSpazi_Risultato::GetSettoreInfo(int AIndex, QString& ASettoreId, int32_t& ALibere,
                                                                int32_t& AOccupate) const {
    // Reset before any return, so a rejected index never leaves the caller's old values in place.
    ASettoreId.clear();
    ALibere = 0;
    AOccupate = 0;
    if (AIndex < 0 || AIndex >= FNumeroDiSettori) return;
    const TSettoreInfo* info = SettoreInfo(AIndex);
    if (!info) return;
    ASettoreId = info->SettoreId;
    ALibere = info->CelleLibere;
    AOccupate = info->CelleOccupate;
}

std::unique_ptr<TCalcoloRisorseOccupate_StatSpazi_Risultato> TCalcoloRisorseOccupate_StatSpazi::CalcolaStatSpazi(
    const TTopologia* ATopology, const QString& ABeachId, const QHash<QString, int32_t>* ASpotUseCount,
    QString& AErrorText) {
    if (!ATopology) throw Exception(u"Argument is null: TopologyModel."_s);
    // A topology without a beach list gives null here, which the other overload turns into its
    // exception.
    const TSpiaggia* beach = ABeachId.isEmpty() ? ATopology->GetSpiaggiaDaSelezionareAllAvvio()
                                                : (ATopology->Spiagge() ? ATopology->Spiagge()->Find(ABeachId) : nullptr);
    return CalcolaStatSpazi(beach, ASpotUseCount, AErrorText);
}

std::unique_ptr<TCalcoloRisorseOccupate_StatSpazi_Risultato> TCalcoloRisorseOccupate_StatSpazi::CalcolaStatSpazi(
    const TSpiaggia* ABeach, const QHash<QString, int32_t>* ASpotUseCount, QString& AErrorText) {
    AErrorText.clear();
    if (!ABeach) throw Exception(u"Argument is null: BeachTopologyModel."_s);
    try {
        auto out = std::make_unique<TCalcoloRisorseOccupate_StatSpazi_Risultato>();
        const TElencoDi_Settore* sectors = ABeach->Settori();
        out->SetNumeroDiSettori(sectors ? sectors->Count() : 0);
        int32_t free = 0, busy = 0;
        if (sectors)
            for (const auto& s : sectors->ReadOnlyList()) {
                if (!s) continue;
                TCalcoloRisorseOccupate_StatSpazi_Risultato::TSettoreInfo info;
                info.SettoreId = s->SettoreId;
                info.SettoreNome = s->SettoreNome;
                info.SettoreCodice = s->SettoreCodice;
                info.SettoreColore = s->SettoreColore;
                if (s->Celle())
                    for (const auto& c : s->Celle()->List()) {
                        if (!c || !CellaContata(c->Visibile, c->TipoCella)) continue;
                        // An id missing from the hash reads as 0, and without a hash every counted
                        // cell is free. With use counts A = 2 and B = 0, a visible cell A of kind
                        // 599 is occupied, B and an unlisted C are free, and a cell of kind 600
                        // was already passed over.
                        if (ASpotUseCount && ASpotUseCount->value(c->CellaId) > 0) ++info.CelleOccupate;
                        else ++info.CelleLibere;
                    }
                out->AggiungiSettore(info);
                free += info.CelleLibere;
                busy += info.CelleOccupate;
            }
        out->SpiaggiaId = ABeach->Id;
        out->SpiaggiaCodice = ABeach->Codice;
        out->SpiaggiaNome = ABeach->Nome;
        out->SpiaggiaColore = ABeach->Colore;
        out->CelleLibere = free;
        out->CelleOccupate = busy;
        return out;
    } catch (const Exception& e) {
        AErrorText = e.Message();
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
    }
    return nullptr;
}
