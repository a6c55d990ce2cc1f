/*
 * Turns a booking into the flat rows of the rentals list: headers, separators, spots, their
 * packages and their equipment. Costruisci runs a builder that splits the spots into current,
 * future and past, writes one block per spot, and ends with the equipment that no block has shown.
 * The blocks record the ordinal of each piece of equipment they show, and that last step relies on
 * the record, so it has to come after them. The other static methods give the same texts and the
 * same permission rule for a single spot or piece of equipment.
 */
#include "Modelli/Scheda/CX_SchedaPrenotazione_Affitti_Elenco_Righe_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QFileInfo>
#include <atomic>

#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Occupazione/Dict_SpotEntityKind_Count_Factory_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/IBookingEquipmentRentedDates_Unit.h"
#include "Modelli/Occupazione/IRentedSpotsFactory_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace CX_SchedaPrenotazione_Affitti_Elenco_Righe_detail {

// Shared by all builds, so spot, package and equipment rows get new ids each time the list is
// rebuilt. To find a row again use the spot number or the equipment ordinal, not this id.
std::atomic<int32_t> g_AffittiRighe_ViewModelId{0};

using TAffittiRighe_Riga = TCX_Affitti_Elenco_Riga;
using TAffittiRighe_Kind = TCX_Affitti_Elenco_RowVmKind_Enum;
using TAffittiRighe_Ord = TRisorseNelPacchetto_OrderBy_Enum;

// From editor version 2 the text is the cell type, then the code, then the number unless the code
// already contains it. Leaving the type aside, code "A12" with number 12 gives "A12", code "A"
// gives "A (numero: 12)", and an empty code gives "12". Earlier versions use the sector code with
// row and column.
QString AffittiRighe_TestoCella(const TSpiaggia* a_sp, const TSettore* a_se, const TCellaNelSettore* a_c) {
    QString t;
    if (a_sp->VersioneEditor >= 2) {
        t = TIconeAreaHelper::Insieme_to_TipoDisplayText(a_c->TipoCella);
        if (!t.isEmpty()) t += u' ';
        if (!a_c->Codice.isEmpty()) {
            t += a_c->Codice;
            if (a_c->NumeroNelSettore > 0 && !a_c->Codice.contains(QString::number(a_c->NumeroNelSettore)))
                t += Format(u" (numero: %d)"_s, {a_c->NumeroNelSettore});
        } else {
            t += QString::number(a_c->NumeroNelSettore);
        }
    } else {
        t = Format(u"%s (%s)"_s, {a_c->GetDisplayText_CodiceSettore_e_NumeroNelSettore(a_sp, a_se),
                                   a_c->Riga_e_Colonna_ToString(a_sp, a_se, true)});
    }
    // The price list row is added for both kinds of text, and only when one above 0 is found.
    const int32_t fila = TSpot_PriceListRow_Helper::DeterminaFilePerListino_DaFileESettori(a_c->CellaId);
    if (fila > 0) t += Format(TTraduci::Id(2562), {fila});
    return t;
}

// An invisible cell takes the "off" image whatever its type. Otherwise a cell type of 2 or less
// gives way to the sector's type: cell 1 in a sector of type 5 uses the icon of 5. If the sector's
// is also 2 or less, the general "on" image is used.
QString AffittiRighe_ImmagineCella(const TSettore* a_se, const TCellaNelSettore* a_c) {
    if (!a_c->Visibile) return TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum::inbVisibilityOff);
    TIconeArea_Insieme_Enum tipo = a_c->TipoCella;
    if (tipo <= 2) tipo = a_se->TipoCella;
    if (tipo > 2) return TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(tipo, true);
    return TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum::inbVisibilityOn);
}

// Made for a single run: Righe and FMostrate only grow, so a second Costruisci on the same object
// would repeat the rows and hide unbound equipment already shown. The booking and the day list are
// borrowed and must outlive the builder; the day list may be null.
class TAffittiRighe_Costruttore {
public:
    TAffittiRighe_Costruttore(const TPrenotazione* a_po, const TAggiungiGG_Day_List* a_dl, const TCX_Affitti_Elenco_Opzioni& a_o)
        : FPO(a_po), FDayList(a_dl), FOpz(a_o), FTopologia(Prenotazione_DatiDelProgetto::Topologia()) {}

    std::vector<TAffittiRighe_Riga> Righe;

    void Costruisci() {
        const auto split = TRentedSpotsFactory().Prepare(FPO);
        const int nC = split->GetCurrentSpotsCount(), nF = split->GetFutureSpotsCount(), nP = split->GetPastSpotsCount();
        // Current spots get a title only when there is another group to tell them from; a booking
        // with current spots alone starts directly with its first block.
        if (nC > 0 && (nF > 0 || nP > 0)) {
            if (FOpz.AddRowMainHeader) Header(u"IN CORSO"_s, true);
            if (FOpz.AddRowSubHeader)
                Header(TDict_SpotEntityKind_Count_Factory::GetEntitiesKindText(split->GetCurrentSpots(), false), true);
        }
        Sezione(split->GetCurrentSpots(), u" nell'elenco In corso"_s);
        Gruppo(split->GetFutureSpots(), u"FUTURO"_s, u" nell'elenco Futuro"_s);
        Gruppo(split->GetPastSpots(), u"CONCLUSO"_s, u" nell'elenco Concluso"_s);
        NonAssociate();
    }

private:
    // Header ids restart from 1 in each build and come from a counter of their own, so a header
    // and another row can carry the same number. Do not look up a row by id alone.
    void Header(const QString& a_testo, bool a_centrato) {
        TAffittiRighe_Riga h;
        h.ViewModelId = ++FHeaders;
        h.Text = a_testo;
        h.Centrato = a_centrato;
        Righe.push_back(std::move(h));
    }
    void Separatore() {
        TAffittiRighe_Riga s;
        s.Separatore = true;
        Righe.push_back(std::move(s));
    }
    void Gruppo(const QList<TPosizioneSullaSpiaggia*>& a_posti, const QString& a_titolo, const QString& a_suffisso) {
        if (a_posti.isEmpty()) return;
        // No separator when nothing has been written yet, so the list never opens with one.
        if (FOpz.AddRowFooter && !Righe.empty()) Separatore();
        if (FOpz.AddRowMainHeader) Header(a_titolo, true);
        if (FOpz.AddRowSubHeader) Header(TDict_SpotEntityKind_Count_Factory::GetEntitiesKindText(a_posti, false), true);
        Sezione(a_posti, a_suffisso);
    }
    // The numbering is within the group, not the whole booking: with 2 current and 3 future spots
    // the first future one is "1 di 3".
    void Sezione(const QList<TPosizioneSullaSpiaggia*>& a_posti, const QString& a_suffisso) {
        const int n = int(a_posti.size());
        for (int i = 0; i < n; ++i) {
            QString label = Format(u"%d di %d"_s, {i + 1, n});
            if (FOpz.IsPCOrTablet) label += a_suffisso;
            Blocco(a_posti[i], label);
        }
    }
    // Writes the spot, its package, the equipment included in a package and then the other
    // equipment. When the cell is not in the topology the first two are left out, but the
    // equipment is still listed.
    void Blocco(const TPosizioneSullaSpiaggia* a_pss, const QString& a_label) {
        TSpiaggia* sp = nullptr;
        TSettore* se = nullptr;
        TCellaNelSettore* c = nullptr;
        QString testoPosto;
        if (FTopologia && FTopologia->TrovaCella(a_pss->CellaId, sp, se, c) && sp && se && c) {
            Header(a_label.isEmpty() ? u"POSTO"_s : u"POSTO "_s + a_label, false);
            TAffittiRighe_Riga r = Nuova(TAffittiRighe_Kind::rvmk_PSS);
            r.CellaId = c->CellaId;
            r.RigaFisica = c->RigaFisica;
            r.PSS_NumeroProgressivo = a_pss->NumeroProgressivo;
            r.Text = AffittiRighe_TestoCella(sp, se, c);
            r.Detail = DettaglioPosto(a_pss);
            r.ImageName = AffittiRighe_ImmagineCella(se, c);
            testoPosto = r.Text;
            r.AzioniVisibili = PuoAgire(a_pss);
            Righe.push_back(std::move(r));
            Pacchetto(a_pss->PacchettoId);
        }
        QList<TPrenotazione_Risorsa*> tenute;
        // One booking can hold the same cell more than once, so the cell id alone is not enough.
        // With spots 1 and 2 on one cell, equipment bound to number 2 goes under spot 2 only,
        // while equipment with number 0 goes under both.
        for (TPrenotazione_Risorsa* ris : FPO->Risorse()->Select_byCellaId(a_pss->CellaId, TAffittiRighe_Ord::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE))
            if (!ris->IsDeleted() && (ris->PostoNellaPrenotazione_NumeroProgressivo <= 0 ||
                                      ris->PostoNellaPrenotazione_NumeroProgressivo == a_pss->NumeroProgressivo))
                tenute << ris;
        bool primo = true;
        for (TPrenotazione_Risorsa* ris : tenute) {
            if (ris->PacchettoId.isEmpty()) continue;
            // The header is written on reaching the first matching item, so a spot without
            // included equipment shows no empty title. The second loop does the same after
            // resetting the flag.
            if (primo) Header(FOpz.IsPCOrTablet ? u"         Attrezzature incluse nel pacchetto"_s : u"Attrezzature incluse"_s, false);
            primo = false;
            Attrezzatura(a_pss, ris, true);
        }
        primo = true;
        for (TPrenotazione_Risorsa* ris : tenute) {
            if (!ris->PacchettoId.isEmpty()) continue;
            if (primo) {
                QString h = FOpz.IsPCOrTablet ? u"         Attrezzature ulteriori"_s : u"Attrezzature ulteriori"_s;
                // testoPosto is empty when the cell was not found, and the title then goes without
                // the spot's name.
                if (FOpz.IsPCOrTablet && !testoPosto.isEmpty()) h += u" per "_s + testoPosto;
                Header(h, false);
            }
            primo = false;
            Attrezzatura(a_pss, ris, false);
        }
    }
    QString DettaglioPosto(const TPosizioneSullaSpiaggia* a_pss) const {
        QString d;
        if (a_pss->IsEliminato_o_Concluso_Controlla()) d = u"CONCLUSO "_s;
        const TDateTime da = a_pss->DataDa, a = a_pss->DataA;
        if (da > 0 && a > 0) {
            // Compared without the time of day: a stay from 9:00 to 18:00 of one date takes the
            // one-day form with a single date. A date of 0 counts as missing, and then only the
            // other one is shown.
            if (DateOf(da) != DateOf(a))
                d += Format(u"%d%s  "_s, {TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(da, a), TTraduci::Id(2526)}) +
                     TTraduci::Id(1407) + Format(u" %s"_s, {DateToStr(da)}) + u' ' + TTraduci::Id(1408) +
                     Format(u" %s"_s, {DateToStr(a)});
            else
                d += Format(u"1%s  %s"_s, {TTraduci::Id(2525), DateToStr(da)});
        } else if (da > 0) {
            d += TTraduci::Id(1407) + Format(u" %s"_s, {DateToStr(da)});
        } else if (a > 0) {
            d += TTraduci::Id(1408) + Format(u" %s"_s, {DateToStr(a)});
        }
        if (FDayList) {
            const QString liberi = FDayList->FreeGGCount_PSS_ToString(FPO, a_pss, FOpz.UseShortText);
            // The short form is empty when neither side has free days; the check avoids a blank
            // second line.
            if (!liberi.isEmpty()) d += u'\n' + liberi;
        }
        return d;
    }
    // A spot whose time is over can still be acted on until its state is set to concluded.
    // PostoPuoAgire repeats this rule for a spot number: change both together, or a row would
    // offer actions that the other method denies.
    bool PuoAgire(const TPosizioneSullaSpiaggia* a_pss) const {
        switch (a_pss->GetTemporalState()) {
            case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_InCorso:
            case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Futuro: return true;
            case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Terminato:
                return a_pss->Stato != TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
            default: return false;
        }
    }
    // Adds a row in every case, so a spot without a package says so. For an id that is not found
    // the row shows the id itself as detail.
    void Pacchetto(const QString& a_id) {
        TAffittiRighe_Riga r = Nuova(TAffittiRighe_Kind::rvmk_Pacchetto);
        if (a_id.isEmpty()) {
            r.Text = u"Pacchetto non selezionato"_s;
        } else if (const TPacchetto* p = Pacchetti_FindById(a_id)) {
            r.Text = p->Nome();
            const QString risorse = TPacchetto_Risorsa_Count_Factory::GetResources_SmallText(p);
            r.Detail = risorse.isEmpty() ? u"(Nessuna attrezzatura inclusa)"_s : u"Include: "_s + risorse;
            r.ImageName = p->RisolviImageName();
        } else {
            r.Text = u"ERRORE: Pacchetto non trovato!"_s;
            r.Detail = a_id;
        }
        Righe.push_back(std::move(r));
    }
    // a_pss is null for equipment without a spot on the list; the row then keeps its default spot
    // number.
    void Attrezzatura(const TPosizioneSullaSpiaggia* a_pss, const TPrenotazione_Risorsa* a_ris, bool a_inclusa) {
        TAffittiRighe_Riga r = Nuova(TAffittiRighe_Kind::rvmk_PR);
        if (a_pss) r.PSS_NumeroProgressivo = a_pss->NumeroProgressivo;
        r.RisorsaNelPacchetto_RisorsaInclusaNelPacchetto = a_inclusa;
        r.RisorsaNelPacchetto_PuoiAprirePopupAzioni = a_ris->PacchettoId.isEmpty();
        r.RisorsaNelPacchetto_PosizioneOrdinale = a_ris->PosizioneOrdinale;
        // Without this record NonAssociate would list the item a second time at the bottom. Being
        // a set, it takes an item shown under two spots without harm.
        FMostrate.insert(a_ris->PosizioneOrdinale);
        r.Text = TCX_Affitti_Elenco_Righe::NomeRisorsa(a_ris);
        r.Detail = EquipmentRentedDates_ToText(
            FDate.GetEquipmentRentedDates(FPO, a_pss, a_ris).get(), !FOpz.IsPCOrTablet);
        if (const TRisorsa* cat = a_ris->RisolviRisorsa()) r.ImageName = cat->RisolviImageName();
        // equipment acts with its spot, or alone when bound to none
        const bool agisce = a_pss ? PuoAgire(a_pss) : true;
        // Both conditions are needed: equipment that came with a package shows no actions even
        // under a current spot, and loose equipment shows none under a concluded one.
        r.AzioniVisibili = agisce && r.RisorsaNelPacchetto_PuoiAprirePopupAzioni;
        Righe.push_back(std::move(r));
    }
    // Catches equipment whose cell matches no spot, or whose spot number matches none on that
    // cell. With ordinals 1, 2 and 3 and only 1 and 3 shown, it lists 2. Items are told apart by
    // ordinal alone, so two sharing one would count as the same.
    void NonAssociate() {
        bool primo = true;
        for (TPrenotazione_Risorsa* ris : FPO->Risorse()->RisorseToArray(TAffittiRighe_Ord::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)) {
            if (ris->IsDeleted() || FMostrate.contains(ris->PosizioneOrdinale)) continue;
            if (primo) {
                if (FOpz.AddRowFooter && !Righe.empty()) Separatore();
                Header(u"Risorse non associate ad alcun posto"_s, false);
            }
            primo = false;
            Attrezzatura(nullptr, ris, false);
        }
    }
    TAffittiRighe_Riga Nuova(TAffittiRighe_Kind a_kind) const {
        TAffittiRighe_Riga r;
        r.RowKind = a_kind;
        r.ViewModelId = ++g_AffittiRighe_ViewModelId;
        return r;
    }

    const TPrenotazione* FPO;
    const TAggiungiGG_Day_List* FDayList;
    TCX_Affitti_Elenco_Opzioni FOpz;
    // May be null, in which case Blocco treats each cell as not found.
    const TTopologia* FTopologia;
    TBookingEquipmentRentedDatesHelper FDate;
    QSet<int32_t> FMostrate;
    int32_t FHeaders = 0;
};

}  // namespace CX_SchedaPrenotazione_Affitti_Elenco_Righe_detail

using namespace CX_SchedaPrenotazione_Affitti_Elenco_Righe_detail;

// A null booking gives no rows; a null day list only drops the free days from the spot details.
std::vector<TCX_Affitti_Elenco_Riga> TCX_Affitti_Elenco_Righe::Costruisci(const TPrenotazione* a_copia,
                                                                         const TAggiungiGG_Day_List* a_dayList,
                                                                         const TCX_Affitti_Elenco_Opzioni& a_opzioni) {
    if (!a_copia) return {};
    TAffittiRighe_Costruttore c(a_copia, a_dayList, a_opzioni);
    c.Costruisci();
    // Righe is a member of a local object, so without std::move the rows would be copied.
    return std::move(c.Righe);
}

// Number 0, which stands for equipment in the list's commands, and a number no longer in the
// booking both give false.
bool TCX_Affitti_Elenco_Righe::PostoPuoAgire(const TPrenotazione* a_copia, int32_t a_num) {
    if (!a_copia || a_num <= 0) return false;
    const TPosizioneSullaSpiaggia* p = a_copia->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_num);
    if (!p) return false;
    switch (p->GetTemporalState()) {
        case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_InCorso:
        case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Futuro: return true;
        case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Terminato: return p->Stato != TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
        default: return false;
    }
}

// The same text as the spot's row in the list, or an empty one when the topology is missing or
// does not know the cell.
QString TCX_Affitti_Elenco_Righe::TestoPosto(const QString& a_cellaId) {
    const TTopologia* t = Prenotazione_DatiDelProgetto::Topologia();
    TSpiaggia* sp = nullptr;
    TSettore* se = nullptr;
    TCellaNelSettore* c = nullptr;
    if (!t || !t->TrovaCella(a_cellaId, sp, se, c) || !sp || !se || !c) return QString();
    return AffittiRighe_TestoCella(sp, se, c);
}

// The name written in the booking wins, then the catalogue's singular name, then its plural, then
// a fixed text. The total quantity always comes first: 3 pieces give "3 x  " and the name. a_ris
// must not be null.
QString TCX_Affitti_Elenco_Righe::NomeRisorsa(const TPrenotazione_Risorsa* a_ris) {
    QString nome = a_ris->RisorsaNome;
    if (nome.isEmpty())
        if (const TRisorsa* cat = a_ris->RisolviRisorsa()) nome = cat->Nome().isEmpty() ? cat->NomePlurale() : cat->Nome();
    if (nome.isEmpty()) nome = u"Attrezzatura senza nome"_s;
    return Format(u"%d x  "_s, {a_ris->QtaTotale}) + nome;
}
