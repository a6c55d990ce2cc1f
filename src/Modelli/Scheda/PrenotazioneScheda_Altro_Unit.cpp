/*
 * Turns a booking into the rows of a summary list and holds the state of a sheet on which its
 * amounts are typed by hand. Rows are driven by numeric ids: one function picks the ids from the
 * booking's state, another turns each id into a heading or a data row. The sheet loads the
 * booking's amounts as texts, recomputes the dependent texts at each edit, and parses them again
 * to check and save. Typed values stay in the sheet until Salva writes them to the booking, so
 * dropping the sheet before that leaves the booking as it was.
 */
#include "Modelli/Scheda/PrenotazioneScheda_Altro_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Scheda/Prenotazione_DisplayText_Helper_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Foundation/TQBX_EditControllerRules_Unit.h"
#include "Foundation/Traduci_Unit.h"

namespace PrenotazioneScheda_Altro_detail {

QString Altro_DataConOra(TDateTime a_dt) {
    // the time is left out at midnight
    const bool mezzanotte = DateTimeCore::TimeOf(a_dt) == 0;
    return mezzanotte ? DateToStr(a_dt) : DateToStr(a_dt) + u' ' + FormatDateTime(QStringLiteral("tt"), a_dt);
}

// The sheet's texts are made here and later read back by Leggi, so this format must stay one that
// the edit rules can parse; otherwise a sheet just loaded would fail its own check.
QString Altro_M(Currency a_v) { return Format(QStringLiteral("%m"), {a_v}); }

}  // namespace PrenotazioneScheda_Altro_detail

using namespace PrenotazioneScheda_Altro_detail;
using TAltro_Factory = TPrenotazione_Scheda_StatoPO_ListView_RowVM_Factory;

// The order of the ids is the order of the rows, and each heading id comes just before the row it
// heads. State 3 with the amounts permission gives 14, 1, 15, 7, 16, 10; state 0 without it gives
// 15, 7.
QList<int32_t> TAltro_Factory::Create_RowIds_inFunzioneDiStatoPO(const TPrenotazione* a_po, bool a_puoiMostrareImporti) {
    QList<int32_t> ids;
    if (!a_po) return ids;
    // The state is compared as a number, so the range 1 to 5 depends on the order of the enum's
    // values.
    const int stato = int(a_po->Stato());
    if (stato >= 1 && stato <= 5) ids << 14 << 1;
    ids << 15 << 7;
    if (a_puoiMostrareImporti) ids << 16 << 10;
    return ids;
}

// The text ids follow no sequence, so a new row id needs its own case here; without one its title
// is empty.
QString TAltro_Factory::Titolo(int32_t a_id) {
    switch (a_id) {
        case 1: return TTraduci::Id(429);
        case 2: return TTraduci::Id(430);
        case 3: return TTraduci::Id(431);
        case 4: return TTraduci::Id(432);
        case 5: return TTraduci::Id(433);
        case 6: return TTraduci::Id(1348);
        case 7: return TTraduci::Id(434);
        case 8: return TTraduci::Id(435);
        case 9: return TTraduci::Id(436);
        case 10: return TTraduci::Id(1350);
        case 11: return TTraduci::Id(438);
        case 13: return TTraduci::Id(1207);
        case 14: return TTraduci::Id(2592);
        case 15: return TTraduci::Id(2593);
        case 16: return TTraduci::Id(2594);
        default: return QString();
    }
}

// The wording depends on the count and on whether the last purchase has a date. Three purchases
// with a date use text 1211, which takes the date first and the count second; a translation must
// keep its placeholders in that order.
QString TAltro_Factory::TestoAcquisti(const TPrenotazione& a_po) {
    const TPOS_Acquisti_GetDisplayTextResult r =
        a_po.POS_Acquisti() ? a_po.POS_Acquisti()->GetDisplayText() : TPOS_Acquisti_GetDisplayTextResult{};
    const int n = r.NumeroDiAcquisti;
    if (n <= 0) return TTraduci::Id(1208);
    if (n == 1) return r.UltimoAcquistoData > 0 ? Format(TTraduci::Id(1209), {Altro_DataConOra(r.UltimoAcquistoData)}) : TTraduci::Id(1210);
    return r.UltimoAcquistoData > 0 ? Format(TTraduci::Id(1211), {Altro_DataConOra(r.UltimoAcquistoData), n})
                                    : Format(TTraduci::Id(1212), {n});
}

std::unique_ptr<TPrenotazione_Scheda_StatoPO_ListView_RowVM> TAltro_Factory::CreateVM(const TPrenotazione& a_po, int32_t a_id) {
    using H = TPrenotazione_DisplayText_Helper;
    QString detail;
    switch (a_id) {
        case 1: detail = H::GetText_PrenotazioneNumero(a_po); break;
        case 2: detail = H::GetText_StoriaModifiche_Count(a_po); break;
        case 3: detail = H::GetText_PermanenzaPrevista(a_po); break;
        case 4: detail = H::GetText_PermanenzaPrevista_UsaDateOccupazione(a_po); break;
        case 5: detail = H::GetText_PermanenzaEffettiva(a_po); break;
        // A booking without a guest name shows a fixed text, so the row is not left blank.
        case 6: detail = a_po.OspiteNome.isEmpty() ? TTraduci::Id(1349) : a_po.OspiteNome; break;
        case 7: detail = H::GetText_OspiteTipo_e_NumeroAdultiEMinori(a_po); break;
        case 8: detail = H::GetText_ContoCC(a_po); break;
        case 9: detail = H::GetText_Pacchetto(a_po, false); break;
        case 10: detail = H::GetText_Pagamenti(a_po); break;
        case 11: detail = H::GetText_PostiSpiaggia(a_po); break;
        case 13: detail = TestoAcquisti(a_po); break;
        // Ids without a data row, such as 12 and the headings 14 to 16, give null, and
        // CreateVMList then adds nothing for them.
        default: return nullptr;
    }
    auto vm = std::make_unique<TPrenotazione_Scheda_StatoPO_ListView_RowVM>();
    vm->SetText(Titolo(a_id));
    vm->SetDetail(detail);
    // The row carries its own id next to the booking's, so a row can be recognised without
    // comparing its translated title.
    vm->SetUserData_Integer(a_id);
    vm->SetModelId(a_po.Id);
    return vm;
}

std::unique_ptr<TPrenotazione_Scheda_StatoPO_ListView_RowVMList> TAltro_Factory::CreateVMList(const TPrenotazione& a_po,
                                                                                        const QList<int32_t>& a_ids) {
    auto list = std::make_unique<TPrenotazione_Scheda_StatoPO_ListView_RowVMList>();
    for (int32_t id : a_ids) {
        if (id <= 0) continue;
        // Headings are handled before CreateVM, which would return null for them and so lose them.
        // They get neither a row id nor a booking id.
        if (IsHeader(id)) {
            auto h = std::make_unique<TPrenotazione_Scheda_StatoPO_ListView_RowVM>();
            h->SetIsHeader(true);
            h->SetText(Titolo(id));
            list->Internal_Add(std::move(h));
            continue;
        }
        if (auto vm = CreateVM(a_po, id)) {
            vm->SetUsaListViewItemBeginUpdate(false);
            list->Internal_Add(std::move(vm));
        }
    }
    return list;
}

std::unique_ptr<TPrenotazione_Scheda_StatoPO_ListView_RowVMList> TAltro_Factory::CreateVMList_inFunzioneDiStatoPO(
    const TPrenotazione* a_po, bool a_puoiMostrareImporti) {
    // A missing booking gives an empty list, not a null pointer, so the caller can walk the result
    // directly.
    if (!a_po) return std::make_unique<TPrenotazione_Scheda_StatoPO_ListView_RowVMList>();
    return CreateVMList(*a_po, Create_RowIds_inFunzioneDiStatoPO(a_po, a_puoiMostrareImporti));
}

// ---- the manual amounts sheet

void TSchedaImportiManuale_Modello::ImpostaModello(TPrenotazione* a_po) {
    // Just the pointer is kept, so the booking must live as long as the sheet uses it. Loading
    // replaces whatever had been typed.
    FModel = a_po;
    CaricaValori();
}

void TSchedaImportiManuale_Modello::CaricaValori() {
    if (!FModel) {
        FTotale.clear();
        FPagato.clear();
        FResiduo.clear();
        FPagatoFlag = false;
        FPagatoDalResiduo = false;
        return;
    }
    FTotale = Altro_M(FModel->TotaleDaPagare);
    FPagato = Altro_M(FModel->TotalePagato);
    FResiduo = Altro_M(FModel->TotaleResiduo);
    FPagatoFlag = FModel->Pagato;
    FPagatoDalResiduo = false;
}

// The residual's lower limit is -1000000 instead of 0: -50 lies within the limits of a residual
// but below those of the total and the paid total.
TSchedaImportiManuale_Modello::TLetto TSchedaImportiManuale_Modello::Leggi(const QString& a_testo, bool a_residuo) const {
    TQBX_EditControllerRules regole;
    regole.Prepara(TQBX_EditController_ValoreTipo_Enum::ect_ImportoInValuta, true,
                   TMinMaxValueRecord::Of(a_residuo ? kResiduoMin : 0), TMinMaxValueRecord::Of(kMax));
    const TQBX_EditController_GetValueResult r = regole.GetValue(a_testo);
    return TLetto{r.ValoreValido, r.ValueAsCurrency};
}

Currency TSchedaImportiManuale_Modello_Rimborsi(const TPrenotazione* a_po) { return a_po ? a_po->TotaleRimborsi : Currency(); }

// With total 100, refunds 20 and paid 50 the residual becomes 30 and the flag goes off; with paid
// 80 it becomes 0 and the flag goes on. While either text cannot be read, as in the middle of
// typing, residual and flag keep their last values.
void TSchedaImportiManuale_Modello::RicalcolaResiduo() {
    const TLetto totale = Leggi(FTotale, false), pagato = Leggi(FPagato, false);
    if (!totale.Valido || !pagato.Valido) return;
    const Currency residuo = totale.Valore - TSchedaImportiManuale_Modello_Rimborsi(FModel) - pagato.Valore;
    FResiduo = Altro_M(residuo);
    FPagatoFlag = residuo.IsZero();
}

void TSchedaImportiManuale_Modello::ModificaTotale(const QString& a_testo) {
    FTotale = a_testo;
    RicalcolaResiduo();
}

void TSchedaImportiManuale_Modello::ModificaPagato(const QString& a_testo) {
    FPagato = a_testo;
    // A paid total typed by the operator is no longer an echo of the residual, so later edits of
    // the residual leave it alone unless it is 0.
    FPagatoDalResiduo = false;
    RicalcolaResiduo();
}

// With total 100, no refunds and paid 0, typing 4 gives paid 96 and going on to 40 gives paid 60.
// Without FPagatoDalResiduo the second key would find 96, take it for the operator's own figure
// and stop.
void TSchedaImportiManuale_Modello::ModificaResiduo(const QString& a_testo) {
    FResiduo = a_testo;
    const TLetto totale = Leggi(FTotale, false), pagato = Leggi(FPagato, false), residuo = Leggi(FResiduo, true);
    if (!totale.Valido || !residuo.Valido) return;
    // A paid total that an earlier text of this residual gave is that residual's echo: it stands
    // for the 0 the operator left, so each key of the residual gives the paid total again.
    if (!FPagatoDalResiduo && (!pagato.Valido || !pagato.Valore.IsZero())) return;
    FPagato = Altro_M(totale.Valore - TSchedaImportiManuale_Modello_Rimborsi(FModel) - residuo.Valore);
    FPagatoDalResiduo = true;
    FPagatoFlag = residuo.Valore.IsZero();
}

QStringList TSchedaImportiManuale_Modello::Verifica() const {
    QStringList out;
    if (!FModel) {
        out << TTraduci::Id(783);
        return out;
    }
    if (!Leggi(FTotale, false).Valido) out << TTraduci::Id(784);
    if (!Leggi(FPagato, false).Valido) out << TTraduci::Id(785);
    if (!Leggi(FResiduo, true).Valido) out << TTraduci::Id(786);
    return out;
}

bool TSchedaImportiManuale_Modello::Salva(bool& a_modificato) {
    a_modificato = false;
    // A passed check also proves that FModel is set and the three texts are readable, which the
    // lines below rely on.
    if (!Verifica().isEmpty()) return false;
    const Currency totale = Leggi(FTotale, false).Valore, pagato = Leggi(FPagato, false).Valore,
                   residuo = Leggi(FResiduo, true).Valore;
    // The differences are collected before the assignments, because the history text needs the
    // booking's old values.
    QStringList cambi;
    if (totale != FModel->TotaleDaPagare) cambi << Format(QStringLiteral("Totale da %m a %m"), {FModel->TotaleDaPagare, totale});
    if (pagato != FModel->TotalePagato) cambi << Format(QStringLiteral("Pagato da %m a %m"), {FModel->TotalePagato, pagato});
    if (residuo != FModel->TotaleResiduo) cambi << Format(QStringLiteral("Residuo da %m a %m"), {FModel->TotaleResiduo, residuo});
    if (FPagatoFlag != FModel->Pagato)
        cambi << Format(QStringLiteral("Chiuso da %s a %s"),
                        {FModel->Pagato ? QStringLiteral("Si") : QStringLiteral("No"), FPagatoFlag ? QStringLiteral("Si") : QStringLiteral("No")});
    a_modificato = !cambi.isEmpty();
    FModel->TotaleDaPagare = totale;
    FModel->TotalePagato = pagato;
    FModel->TotaleResiduo = residuo;
    FModel->Pagato = FPagatoFlag;
    if (a_modificato)
        FModel->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaManualeDelTotale, 0,
                                   cambi.join(QStringLiteral(", ")) + u'.', QString());
    // True means that the values were accepted, even when none differs; a_modificato tells the two
    // cases apart.
    return true;
}
