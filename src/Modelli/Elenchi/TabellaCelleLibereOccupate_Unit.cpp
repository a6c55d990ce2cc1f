/*
 * Builds the list of a beach's spots for a day or period, each row with its free state, its codes
 * and the guests of the bookings that hold it, and writes that list as an HTML page. The
 * CreateModel overloads lead to one: an occupancy is wrapped as a cell state, the bookings become
 * an index by spot, and the last overload collects the spots, fills their rows in parts and
 * gathers them in order. The free state and the guest names come from separate sources and nothing
 * here compares them, so a row can be free and still name a guest.
 */
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Specifica_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Foundation/TLiberaInDisparte_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

using P = TElencoDelGiorno_Pagina;

namespace TabellaCelleLibereOccupate_Unit_detail {
// A part's spots when the table is made on several threads, and the rows that are freed apart.
constexpr size_t kPostiPerParte = 512;
constexpr size_t kRigheDaLiberareInDisparte = 2048;
}  // namespace TabellaCelleLibereOccupate_Unit_detail

namespace D_Tabella = TabellaCelleLibereOccupate_Unit_detail;

QString TTabellaCelleLibereOccupate_Model_Item::State_to_DisplayText() const {
    return TTraduci::Id(IsFree ? 2839 : 2840);
}

// CellaTipo holds an icon set, which is first reduced to its kind, so two sets of one kind give
// the same text here; the method below keeps them apart.
QString TTabellaCelleLibereOccupate_Model_Item::CellaTipo_to_DisplayText() const {
    return TIconeAreaHelper::Tipo_to_DisplayText(TIconeAreaHelper::Insieme_to_Tipo(CellaTipo));
}

QString TTabellaCelleLibereOccupate_Model_Item::CellaTipoInsieme_to_DisplayText() const {
    return ElementoSpiaggia_KindToText(CellaTipo);
}

QString TTabellaCelleLibereOccupate_Model_Item::OccupataDa_to_DisplayText() const {
    // From two bookings on the count replaces the names: 3 bookings show 3 and the text of id
    // 2841. With one booking the text is its guest's name, and it is empty when no booking was
    // counted.
    if (OccupataDa_NumeroDiPO > 1) return Format(u"%d %s"_s, {int(OccupataDa_NumeroDiPO), TTraduci::Id(2841)});
    return OccupataDa_Ospite;
}

TTabellaCelleLibereOccupate_Model::TTabellaCelleLibereOccupate_Model() = default;
// Moving FItems into the new vector hands over its storage without touching the items, so the cost
// does not grow with the rows. With 2047 rows or fewer they are freed here, on the calling thread.
TTabellaCelleLibereOccupate_Model::~TTabellaCelleLibereOccupate_Model() {
    // A row per spot of a large beach: freed on the freeing
    // thread, so that the window replacing its lists does not wait for them.
    if (FItems.size() >= D_Tabella::kRigheDaLiberareInDisparte)
        TLiberaInDisparte::Affida(std::make_unique<std::vector<std::unique_ptr<TTabellaCelleLibereOccupate_Model_Item>>>(std::move(FItems)));
}

void TTabellaCelleLibereOccupate_Model::Riserva(size_t a_righe) { FItems.reserve(a_righe); }

void TTabellaCelleLibereOccupate_Model::Add(std::unique_ptr<TTabellaCelleLibereOccupate_Model_Item> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

QList<const TTabellaCelleLibereOccupate_Model_Item*> TTabellaCelleLibereOccupate_Model::ToArray(
    TTabellaCelleLibereOccupate_Quale_Enum a_quale) const {
    using Q = TTabellaCelleLibereOccupate_Quale_Enum;
    // Checked before the loop because an unknown value would match neither filter and pass as the
    // full list. It throws even when the model is empty.
    if (a_quale != Q::tcloq_Libere_e_Occupate && a_quale != Q::tcloq_SoloLibere && a_quale != Q::tcloq_SoloOccupate)
        throw Exception(ErrorMessageText());
    QList<const TTabellaCelleLibereOccupate_Model_Item*> r;
    r.reserve(int(FItems.size()));
    for (const auto& it : FItems) {
        if (a_quale == Q::tcloq_SoloLibere && !it->IsFree) continue;
        if (a_quale == Q::tcloq_SoloOccupate && it->IsFree) continue;
        // The pointer leads to the item and not to its slot in FItems, so a later Add leaves it
        // valid; it ends with the model.
        r << it.get();
    }
    return r;
}

QString TTabellaCelleLibereOccupate_Model::GetTitle_OneLine() const {
    if (!FTitle.isEmpty() && !FTitle_Date.isEmpty()) return FTitle + u"  |  "_s + FTitle_Date;
    // Reached with at most one of the two set; when both are empty the result is the empty date
    // line.
    return FTitle.isEmpty() ? FTitle_Date : FTitle;
}

QString TTabellaCelleLibereOccupate_Model_Factory::RigaData(TDateTime a_dataDa, TDateTime a_dataA) {
    if (P::GiorniDelPeriodo(a_dataDa, a_dataA) == 1) return P::DataLunga(a_dataDa);
    return P::PeriodoLungo(a_dataDa, a_dataA);
}

std::unique_ptr<TTabellaCelleLibereOccupate_Model> TTabellaCelleLibereOccupate_Model_Factory::CreateModel(
    TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia,
    const TStatoOccupazioneCelle_Abstract* a_statoOccupazioneCelle) {
    // The cast chooses the overload that takes a cell state: a bare nullptr would fit both pointer
    // types and the call would be ambiguous.
    if (!a_statoOccupazioneCelle) return CreateModel(a_dataDa, a_dataA, a_po_list, a_spiaggia,
                                                     static_cast<const IDisegnaSpiaggia_StatoCelle*>(nullptr));
    // A local adapter is enough, since the free states are copied into the rows before the inner
    // call returns and the model keeps no pointer to it.
    const TDisegnaSpiaggia_StatoCelle_DaOccupazione stato(a_statoOccupazioneCelle);
    return CreateModel(a_dataDa, a_dataA, a_po_list, a_spiaggia, &stato);
}

std::unique_ptr<TTabellaCelleLibereOccupate_Model> TTabellaCelleLibereOccupate_Model_Factory::CreateModel(
    TDateTime a_dataDa, TDateTime a_dataA, const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia,
    const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle) {
    // Tested before the index is asked for, so a missing beach costs no work on the bookings.
    if (!a_spiaggia) return nullptr;
    // The day's bookings by spot as the other lists of the day find them, made once for the three.
    const auto indice = TElenchiDelGiorno_Indice::Condiviso(a_dataDa, a_dataA, a_po_list);
    // indice must live until this call returns, because the factory keeps only a plain pointer to
    // it while it makes the rows.
    return CreateModel(*indice, a_spiaggia, a_statoOccupazioneCelle);
}

std::unique_ptr<TTabellaCelleLibereOccupate_Model> TTabellaCelleLibereOccupate_Model_Factory::CreateModel(
    const TElenchiDelGiorno_Indice& a_indice, const TSpiaggia* a_spiaggia,
    const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle) {
    if (!a_spiaggia) return nullptr;
    // The period is read from the index, so the rows cannot be made for other days than the
    // bookings were indexed for.
    const TDateTime a_dataDa = a_indice.DataDa(), a_dataA = a_indice.DataA();
    auto model = std::make_unique<TTabellaCelleLibereOccupate_Model>();
    model->FOsservazione_DataMin = DateTimeCore::DateOf(a_dataDa);
    model->FOsservazione_DataMax = DateTimeCore::DateOf(a_dataA);
    model->FOsservazione_GG = P::GiorniDelPeriodo(a_dataDa, a_dataA);
    model->FTitle = TTraduci::Id(2834);
    model->FTitle_Date = RigaData(a_dataDa, a_dataA);
    // OccupataDa reads the index through this member. It is set before the parts start and cleared
    // after they end, so the threads only read it; for the same reason one factory object must not
    // make two models at once.
    FIndice = &a_indice;
    // The spots in the table's order, then their rows made in parts side by side.
    std::vector<std::pair<const TSettore*, const TCellaNelSettore*>> celle;
    // Sectors follow the beach's own order and spots go by row and column inside each, so the
    // position in celle is the final position in the table.
    for (const TSettore* settore : a_spiaggia->Settori()->ToArray()) {
        if (!settore) continue;
        for (const TCellaNelSettore* cella :
             settore->Celle()->ToArray(TElencoDi_CellaNelSettore_SortBy_Enum::Riga_e_Colonna)) {
            if (!cella) continue;
            const TIconeArea_Insieme_TipoEnum tipo = TIconeAreaHelper::Insieme_to_Tipo(cella->TipoCella);
            if (tipo == TIconeArea_Insieme_TipoEnum::iait_Passerelle || tipo == TIconeArea_Insieme_TipoEnum::iait_Piscina)
                continue;
            celle.emplace_back(settore, cella);
        }
    }
    const TElenchiDelGiorno_Parti parti = ElenchiDelGiorno_Parti(celle.size(), D_Tabella::kPostiPerParte);
    // One empty slot per spot, sized beforehand: each part writes only the slots from a_da up to
    // but not including a_a, so the vector never grows while threads use it and the order does not
    // depend on which part ends first.
    std::vector<std::unique_ptr<TTabellaCelleLibereOccupate_Model_Item>> righe(celle.size());
    // The lambda holds references to locals and righe is read right after the call, so the call
    // must not return before the parts are done.
    ElenchiDelGiorno_Esegui(parti, [&](size_t, size_t a_da, size_t a_a) {
        for (size_t i = a_da; i < a_a; ++i) {
            const auto [settore, cella] = celle[i];
            auto item = std::make_unique<TTabellaCelleLibereOccupate_Model_Item>();
            item->CellaId = cella->CellaId;
            item->CellaTipo = cella->TipoCella != 0 ? cella->TipoCella : settore->TipoCella;
            TInfoCella info;
            const bool nota = a_statoOccupazioneCelle && a_statoOccupazioneCelle->GetInfoCella(cella->CellaId, info);
            // Without an occupancy, or for a spot it does not know, nota is false and the test
            // stops before info is read: the spot counts as free.
            item->IsFree = !nota || info.a_statoPO == TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera;
            item->CellaCodice = cella->GetDisplayText_CodiceSettore_e_NumeroNelSettore(a_spiaggia, settore);
            item->CellaRigaColonna = cella->Riga_e_Colonna_ToString(a_spiaggia, settore, true);
            OccupataDa(item.get(), a_dataDa, a_dataA);
            righe[i] = std::move(item);
        }
    });
    model->Riserva(righe.size());
    // Gathered after the parts have ended, as Add appends to FItems without a lock.
    for (auto& item : righe) model->Add(std::move(item));
    FIndice = nullptr;
    return model;
}

// Counts the bookings that hold the item's spot and joins their guest names. A booking counts when
// at least one of its positions is not deleted, lies on this spot, has a day without a no-show and
// satisfies ContienePeriodo.
void TTabellaCelleLibereOccupate_Model_Factory::OccupataDa(TTabellaCelleLibereOccupate_Model_Item* a_item,
                                                           TDateTime a_dataDa, TDateTime a_dataA) const {
    // The no-show checks work on whole days, while ContienePeriodo further down gets the bounds as
    // passed, with their time of day.
    const TDateTime da = DateTimeCore::DateOf(a_dataDa), a = DateTimeCore::DateOf(a_dataA);
    const bool unGiorno = da == a;
    // The index is there only while CreateModel runs; without it the item keeps a count of 0 and
    // no names.
    if (!FIndice) return;
    for (const TPrenotazione* po : FIndice->DelPosto(a_item->CellaId)) {
        bool conta = false;
        for (const auto& holder : po->PosizioniSullaSpiaggia()->List()) {
            const TPosizioneSullaSpiaggia* pss = holder.get();
            // A booking found for this spot may have positions on other spots too, so each
            // position is compared again.
            if (!pss || pss->IsDeleted() || pss->CellaId != a_item->CellaId) continue;
            if (unGiorno) {
                if (po->NoShow_Exists_CellaId_Date(a_item->CellaId, da)) continue;
            } else {
                // Over several days one day without a no-show is enough. In a period of three days
                // with no-shows on the first two, the third keeps the position; with no-shows on
                // all three it is passed over.
                bool qualcheGiorno = false;
                for (TDateTime g = da; g <= a && !qualcheGiorno; g = DateTimeCore::IncDay(g, 1))
                    qualcheGiorno = !po->NoShow_Exists_CellaId_Date(a_item->CellaId, g);
                if (!qualcheGiorno) continue;
            }
            if (pss->ContienePeriodo(a_dataDa, a_dataA)) {
                conta = true;
                break;
            }
        }
        if (!conta) continue;
        // Counted outside the loop over the positions, so a booking with two matching positions on
        // the spot still adds 1.
        ++a_item->OccupataDa_NumeroDiPO;
        // A booking without a guest name is counted but adds no text and no comma: the names A,
        // empty and B give "A, B" with a count of 3.
        if (!po->OspiteNome.isEmpty()) {
            if (!a_item->OccupataDa_Ospite.isEmpty()) a_item->OccupataDa_Ospite += u", "_s;
            a_item->OccupataDa_Ospite += po->OspiteNome;
        }
    }
}

TabellaCelleLibereOccupate_HtmlFactory::TabellaCelleLibereOccupate_HtmlFactory() = default;

// Clears and refills FSB, so a reference got earlier from Testo shows the new page. With a null
// model the page is still opened and closed, with empty titles and no rows.
bool TabellaCelleLibereOccupate_HtmlFactory::Genera(const TTabellaCelleLibereOccupate_Model* a_model,
                                                    TTabellaCelleLibereOccupate_Quale_Enum a_quale) {
    FSB.clear();
    FSB.reserve(P::kCapacitaPagina);
    const QString titolo = a_model ? a_model->FTitle : QString();
    const QString data = a_model ? a_model->FTitle_Date : QString();
    // The six headings stand in the order of the six cells written per row below, so a change of
    // columns must be made in both places. The style passed here colours only the occupied rows.
    P::Apri(FSB, false, titolo, data,
            {TTraduci::Id(2835), TTraduci::Id(2836), TTraduci::Id(2837), TTraduci::Id(2838), TTraduci::Id(2575),
             TTraduci::Id(2574)},
            u"<style type=\"text/css\">tr.rowOccupata {background-color:#ff7777;}</style>"_s);
    if (a_model)
        for (const TTabellaCelleLibereOccupate_Model_Item* it : a_model->ToArray(a_quale)) {
            FSB += it->IsFree ? u"<tr class=\"rowLibera\">"_s : u"<tr class=\"rowOccupata\">"_s;
            P::Cella(FSB, it->CellaCodice);
            P::Cella(FSB, it->CellaRigaColonna);
            P::Cella(FSB, it->CellaTipo_to_DisplayText());
            P::Cella(FSB, it->CellaTipoInsieme_to_DisplayText());
            P::Cella(FSB, it->State_to_DisplayText());
            P::Cella(FSB, it->OccupataDa_to_DisplayText());
            FSB += u"</tr>"_s;
        }
    P::Chiudi(FSB);
    return true;
}

QString TabellaCelleLibereOccupate_TitoloImmagineSpiaggia(const TSpiaggia* a_spiaggia, TDateTime a_dataDa,
                                                          TDateTime a_dataA) {
    // Without a beach the title starts with the separator.
    QString t = a_spiaggia ? a_spiaggia->GetNome_o_Codice() : QString();
    t += u"  |  "_s;
    if (P::GiorniDelPeriodo(a_dataDa, a_dataA) == 1) t += P::DataBreve(a_dataDa);
    else t += P::DataBreve(a_dataDa) + u" - "_s + P::DataBreve(a_dataA);
    return t;
}

// The title is made from a_dataDa and a_dataA while the drawing gets a_periodo, and nothing here
// compares them, so the caller must pass values that agree.
bool TabellaCelleLibereOccupate_CreaImmagineSpiaggia(const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia,
                                                     const TDisegnaInfo* a_disegnaInfo,
                                                     const TPeriodoDiOsservazione* a_periodo,
                                                     const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle,
                                                     QString& a_path, TDateTime a_dataDa, TDateTime a_dataA) {
    // A failed picture shows as an empty path.
    a_path = TDisegnaSpiaggia_Specifica::GeneraBitmap_SalvaPng(
        a_spiaggia, a_disegnaInfo, TabellaCelleLibereOccupate_TitoloImmagineSpiaggia(a_spiaggia, a_dataDa, a_dataA),
        a_periodo, a_statoOccupazioneCelle, a_po_list);
    return true;
}
