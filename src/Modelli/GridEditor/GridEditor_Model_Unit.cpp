/*
 * Keeps one beach's drawing in memory while it is edited and writes it back into a topology. Each
 * occupied grid cell holds a text that leads to a view model in the grid controller, so the grid
 * says where an element is and the view model says what it is. Loading builds both from the
 * sectors' visible spots; taps, moves, numbering and card edits change them; saving rebuilds the
 * sectors' lists from them. ImpostaSpiaggiaId comes first, and ConfermaUltimaScrittura belongs
 * after a successful SalvaGrigliaNellaTopologia, because it makes the written state the basis of
 * the next save.
 */
#include "Modelli/GridEditor/GridEditor_Model_Unit.h"

#include <QSizeF>
#include <algorithm>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// This id stands for "no package". The setters that receive a package id turn it into an empty
// string, so the view models and the saved spots do not hold it.
const QString kPacchettoNessuno = u"{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}"_s;

QString NuovoId() { return TQBX_GUIDHelper::NewGUID_AsString(); }

// A whole number typed in a card field (trimmed); false when it is not one.
bool TestoAIntero(const QString& a_text, int32_t& a_value) {
    // Blank text, text that is not a whole number and a number too large for an int all give
    // false, and a_value then keeps what it had. The sign is not checked here: callers test for
    // values below 1 themselves.
    const QString t = a_text.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok) a_value = v;
    return ok;
}
}  // namespace

// -------------------------------------------------------------------------------------------------

void TMoveElement_Direction_EnumHelper::Direction_to_Offsets(TMoveElement_Direction_Enum a_dir, int32_t& a_dCol,
                                                             int32_t& a_dRow) {
    using M = TMoveElement_Direction_Enum;
    // Both offsets start at zero, so a straight direction sets one of them and med_None leaves no
    // movement. Rows grow downwards: up is row -1, and down-left is column -1, row +1.
    a_dCol = 0;
    a_dRow = 0;
    switch (a_dir) {
        case M::med_UP: a_dRow = -1; break;
        case M::med_TOP_RIGHT: a_dCol = 1; a_dRow = -1; break;
        case M::med_RIGHT: a_dCol = 1; break;
        case M::med_DOWN_RIGHT: a_dCol = 1; a_dRow = 1; break;
        case M::med_DOWN: a_dRow = 1; break;
        case M::med_DOWN_LEFT: a_dCol = -1; a_dRow = 1; break;
        case M::med_LEFT: a_dCol = -1; break;
        case M::med_TOP_LEFT: a_dCol = -1; a_dRow = -1; break;
        case M::med_None: break;
    }
}

// -------------------------------------------------------------------------------------------------
// TGridEditor_Model

TGridEditor_Model::TGridEditor_Model() { FGriglia.ImpostaDimensioni(kColonneIniziali, kRigheIniziali); }
TGridEditor_Model::~TGridEditor_Model() = default;

// Both forms of "no beach yet" count as new: an empty id and the reserved id. Loading and saving
// both branch on this test, so a beach opened as new is also added as new when saved.
bool TGridEditor_Model::IsNuovaSpiaggia(const QString& a_spiaggiaId) {
    return a_spiaggiaId.isEmpty() || a_spiaggiaId == ID_CREA_NUOVA_SPIAGGIA;
}

// The topology pointer has to be in place before the load, which uses it to find the beach and to
// suggest a code and a name for the beach card.
TGridEditor_AperturaEsito TGridEditor_Model::ImpostaSpiaggiaId(TTopologia* a_topologia, const QString& a_spiaggiaId) {
    FTopologia_Weak = a_topologia;
    FModalitaEliminazione_ConfermaVisualizzato = false;
    TGridEditor_AperturaEsito esito;
    CaricaSpiaggiaNellaGriglia(a_spiaggiaId, esito);
    return esito;
}

// Everything of the previous beach is cleared first, then the outcome is decided by the first case
// that applies: new beach, no topology, id not found, editor version 1 or lower, opened. In the
// refused cases the grid stays empty and FSpiaggiaAperta stays false, which makes a later save
// under that id fail instead of emptying the stored beach.
void TGridEditor_Model::CaricaSpiaggiaNellaGriglia(const QString& a_id, TGridEditor_AperturaEsito& a_esito) {
    FSpiaggiaId = a_id;
    // PulisciTutto turns the take-back permission on, so the permission for this beach must be set
    // after this call.
    PulisciTutto();
    FGridController.Clear();
    FNonMostrati.clear();
    FUltimaScrittura.clear();
    FSpiaggia_PerSchedaSpiaggia.reset();
    // The preparation returns at once when a working copy exists and reads FSpiaggiaId, so the id
    // must be set and the old copy dropped before it runs.
    PreparaSpiaggiaPerScheda();
    FSpiaggiaAperta = false;

    // The take-back by a second tap is for a beach being drawn, never for one loaded.
    FPuoiEliminaUltimaCella = IsNuovaSpiaggia(a_id);
    if (IsNuovaSpiaggia(a_id)) {
        FGriglia.ImpostaDimensioni(kColonneIniziali, kRigheIniziali);
        FApertura = TGridEditor_Apertura_Enum::gea_NuovaSpiaggia;
        a_esito.Esito = FApertura;
        FSpiaggiaAperta = true;
        return;
    }
    if (!FTopologia_Weak) {
        FApertura = TGridEditor_Apertura_Enum::gea_SenzaTopologia;
        a_esito.Esito = FApertura;
        return;
    }
    TSpiaggia* spiaggia = FTopologia_Weak->Spiagge()->Find(a_id);
    if (!spiaggia) {
        FApertura = TGridEditor_Apertura_Enum::gea_NonTrovata;
        a_esito.Esito = FApertura;
        a_esito.Messaggio = Format(TTraduci::Id(2725), {a_id});
        return;
    }
    if (spiaggia->VersioneEditor <= 1) {
        FApertura = TGridEditor_Apertura_Enum::gea_VersionePrecedente;
        a_esito.Esito = FApertura;
        a_esito.Messaggio = TTraduci::Id(2726);
        return;
    }
    // A beach without stored grid measures gets the initial size. The size must be set before the
    // spots are placed, since CellExists decides below which of them fit.
    const int32_t cols = spiaggia->GridColumns > 0 ? spiaggia->GridColumns : kColonneIniziali;
    const int32_t rows = spiaggia->GridRows > 0 ? spiaggia->GridRows : kRigheIniziali;
    FGriglia.ImpostaDimensioni(cols, rows);
    for (const auto& settore : spiaggia->Settori()->ReadOnlyList()) {
        const auto& celle = settore->Celle()->List();
        for (int32_t i = 0; i < int32_t(celle.size()); ++i) {
            const TCellaNelSettore* cella = celle[size_t(i)].get();
            if (!cella->Visibile) continue;
            // The stored row and column count from 1 within the used area, and GridFirstColumn and
            // GridFirstRow are that area's first grid indexes. With GridFirstColumn 4, a spot in
            // column 3 goes to grid column 4 + 3 - 1 = 6.
            const int32_t col = spiaggia->GridFirstColumn + cella->Colonna - 1;
            const int32_t row = spiaggia->GridFirstRow + cella->RigaFisica - 1;
            // A spot whose cell is taken or lies outside the grid stays in its sector as it is.
            if (!FGriglia.CellExists(col, row) || !FGriglia.Cell(col, row).isEmpty()) {
                FNonMostrati.push_back({settore->SettoreId, i, cella->CellaId});
                ++a_esito.NonMostrati;
                continue;
            }
            TCellVM* vm = FGridController.CreateVM_and_Add();
            // The whole spot is copied, not just the fields edited here, so that saving can start
            // from the copy and keep the values this editor does not handle. Sector id and list
            // index are remembered to put the spot back in the same place of the same list.
            vm->FCellClone->DeepCopyFrom(cella);
            vm->FCellCloneExists = true;
            vm->FSettoreId_Origine = settore->SettoreId;
            vm->FIndiceNelSettore_Origine = i;
            vm->FNumero = cella->NumeroNelSettore;
            vm->FDisplayText = cella->Codice;
            vm->FTipoCella_Originale = cella->TipoCella;
            // Types 0 and 1 mean that the spot takes its icon set from the sector. The view model
            // gets the resolved set, while the original type is kept apart so that saving can
            // restore it if the set has not been changed.
            vm->FIconaInsieme = (cella->TipoCella == 0 || cella->TipoCella == 1) ? settore->TipoCella : cella->TipoCella;
            vm->FIconaInsieme_AlCaricamento = vm->FIconaInsieme;
            vm->FPostoNellaFila = cella->PostoNellaFila;
            vm->FFilaListino = cella->FilaPerListino;
            vm->FPacchettoId_Predefinito = cella->PacchettoPredefinitoId;
            FGriglia.SetCell(col, row, TGridController::CellVMId_to_CellText(vm->FViewModelId));
        }
    }
    FApertura = TGridEditor_Apertura_Enum::gea_Aperta;
    a_esito.Esito = FApertura;
    FSpiaggiaAperta = true;
}

// The reason the opening was refused comes first, then a topology that is no longer there. An
// empty answer means that neither stands in the way of saving.
QString TGridEditor_Model::MotivoNonSalvabile() const {
    switch (FApertura) {
        case TGridEditor_Apertura_Enum::gea_NonTrovata: return Format(TTraduci::Id(2725), {FSpiaggiaId});
        case TGridEditor_Apertura_Enum::gea_VersionePrecedente: return TTraduci::Id(2726);
        case TGridEditor_Apertura_Enum::gea_SenzaTopologia:
            return u"Errore: il file della topologia non è disponibile. La spiaggia non può essere salvata."_s;
        default: break;
    }
    if (!FTopologia_Weak)
        return u"Errore: il file della topologia non è disponibile. La spiaggia non può essere salvata."_s;
    return QString();
}

TCellVM* TGridEditor_Model::CellVM_At(int32_t a_col, int32_t a_row) const {
    return FGridController.Find_ByCellText(FGriglia.Cell(a_col, a_row));
}

// In add mode the current element is the selected one, in the other modes the one under the edit
// focus. Null can also mean that the cell is empty: the coordinates then still name that cell,
// while without an edit focus they stay at -1.
TCellVM* TGridEditor_Model::CellVM_Corrente(int32_t& a_col, int32_t& a_row) const {
    a_col = -1;
    a_row = -1;
    if (FEditMode == TGridEditMode_Enum::gem_Add) {
        if (!FGridController.GetSelected(a_col, a_row)) return nullptr;
    } else {
        if (!FGridController.HasEditFocus()) return nullptr;
        a_col = FGridController.EditFocus_Col();
        a_row = FGridController.EditFocus_Row();
    }
    return CellVM_At(a_col, a_row);
}

// --- modes, command bar, taps --------------------------------------------------------------------

void TGridEditor_Model::ImpostaModalitaEditazione(TGridEditMode_Enum a_mode) {
    // Any change of mode, even to the same mode, makes the delete confirmation due again. Entering
    // edit mode carries the selection over as the focus, entering delete mode drops it, and
    // entering add mode makes sure that new elements get a price-list row of at least 1.
    FEditMode = a_mode;
    FModalitaEliminazione_ConfermaVisualizzato = false;
    switch (a_mode) {
        case TGridEditMode_Enum::gem_Add:
            if (FFilaListinoSelezionata < 1) FFilaListinoSelezionata = 1;
            break;
        case TGridEditMode_Enum::gem_Edit: FGridController.SetEditFocus_CopyFromSelected(); break;
        case TGridEditMode_Enum::gem_Delete: FGridController.Deselect(); break;
    }
}

// The order of the tests matters: the focus must exist and lie inside the grid before its cell is
// read. For an empty cell it is enough that either its column or its row is empty to get
// bcRowAndColEmpty; the last value is for an empty cell whose column and row both hold something.
TBarraComandiEnum TGridEditor_Model::DeterminaBarraComandi() const {
    if (FEditMode == TGridEditMode_Enum::gem_Add || !FGridController.HasEditFocus()) return TBarraComandiEnum::bcAdd;
    if (FEditMode == TGridEditMode_Enum::gem_Delete) return TBarraComandiEnum::bcNone;
    const int32_t c = FGridController.EditFocus_Col();
    const int32_t r = FGridController.EditFocus_Row();
    if (!FGriglia.CellExists(c, r)) return TBarraComandiEnum::bcAdd;
    const bool cellaVuota = FGriglia.Cell(c, r).isEmpty();
    if (!cellaVuota) return TBarraComandiEnum::bcMoveCell;
    if (FGriglia.IsColumnEmpty(c) || FGriglia.IsRowEmpty(r)) return TBarraComandiEnum::bcRowAndColEmpty;
    return TBarraComandiEnum::bc_CellaVuota_MaRigaOColonnaPiena;
}

bool TGridEditor_Model::PuoiRimuovereColonnaAlFocus() const {
    return FEditMode == TGridEditMode_Enum::gem_Edit && FGridController.HasEditFocus() &&
           FGriglia.IsColumnEmpty(FGridController.EditFocus_Col());
}

bool TGridEditor_Model::PuoiRimuovereRigaAlFocus() const {
    return FEditMode == TGridEditMode_Enum::gem_Edit && FGridController.HasEditFocus() &&
           FGriglia.IsRowEmpty(FGridController.EditFocus_Row());
}

// One tap means something different in each mode: edit mode moves the focus, delete mode removes
// an element, and add mode inserts, selects, deselects or takes back. A tap outside the grid, or
// on an empty cell in delete mode, returns the default result and changes nothing.
TGridEditor_ToccoEsito TGridEditor_Model::Internal_SelectCell(int32_t a_col, int32_t a_row) {
    TGridEditor_ToccoEsito esito;
    if (!FGriglia.CellExists(a_col, a_row)) return esito;
    const QString text = FGriglia.Cell(a_col, a_row);
    TCellVM* vm = FGridController.Find_ByCellText(text);
    switch (FEditMode) {
        case TGridEditMode_Enum::gem_Edit:
            FGridController.SetEditFocus_ByColAndRow(a_col, a_row);
            esito.Esito = TGridEditor_Tocco_Enum::get_FocusSpostato;
            esito.CellVM = vm;
            return esito;
        case TGridEditMode_Enum::gem_Delete:
            if (text.isEmpty()) return esito;
            FGridController.SetEditFocus_ByColAndRow(a_col, a_row);
            // Only the first deletion after entering the mode asks. The flag then stays set, so
            // later taps on occupied cells delete at once until ImpostaModalitaEditazione resets
            // it.
            if (!FModalitaEliminazione_ConfermaVisualizzato) {
                FModalitaEliminazione_ConfermaVisualizzato = true;
                esito.Esito = TGridEditor_Tocco_Enum::get_ChiediConferma;
                return esito;
            }
            // ClearCell works on the edit focus and not on coordinates passed to it, which is why
            // the focus was moved to the tapped cell before.
            if (ClearCell()) {
                FGridController.Deselect();
                esito.Esito = TGridEditor_Tocco_Enum::get_Eliminato;
            }
            return esito;
        case TGridEditMode_Enum::gem_Add: break;
    }
    if (!text.isEmpty()) {
        // Only the element placed last is taken back by a second tap, and only on a beach being
        // drawn (new, or cleared); any other is selected.
        if (FPuoiEliminaUltimaCella && vm && FUltimoInserito_VMId > 0 && vm->FViewModelId == FUltimoInserito_VMId) {
            // Taking back must remove both halves, the view model and the cell's text; a text left
            // behind would lead to no element, and saving throws on that. Selection and
            // last-inserted mark go too, since both would refer to something that is gone.
            FGridController.Delete_ByVMId(vm->FViewModelId);
            FGriglia.SetCell(a_col, a_row, QString());
            FGridController.Deselect();
            DimenticaUltimoInserito();
            esito.Esito = TGridEditor_Tocco_Enum::get_Ripreso;
            return esito;
        }
        if (FGridController.IsSelected_ByColAndRow(a_col, a_row)) {
            FGridController.Deselect();
            esito.Esito = TGridEditor_Tocco_Enum::get_Deselezionato;
        } else {
            FGridController.Select_ByColAndRow(a_col, a_row);
            esito.Esito = TGridEditor_Tocco_Enum::get_Selezionato;
        }
        esito.CellVM = vm;
        return esito;
    }
    TCellVM* nuovo = FGridController.CreateVM_and_Add();
    // A new element starts with the icon set, package and price-list row currently chosen, so
    // choices made between two taps affect the next element and not those already placed.
    nuovo->FIconaInsieme = FIconaInsiemeSelezionata;
    nuovo->FPacchettoId_Predefinito = FPacchettoId_Predefinito;
    nuovo->FFilaListino = FFilaListinoSelezionata;
    if (TIconeAreaHelper::Insieme_IsPasserella(nuovo->FIconaInsieme)) {
        nuovo->FNumero = 90001 + FGridController.GetMaxNumber_Passerella();
        // A walkway is never taken back by a second tap.
        DimenticaUltimoInserito();
    } else {
        // The new view model is already in the controller when it is counted, so the first element
        // on an empty grid gets number 1. Walkways are numbered separately, on a base of 90001.
        nuovo->FNumero = FGridController.GetCount();
        FUltimoInserito_VMId = nuovo->FViewModelId;
    }
    FGriglia.SetCell(a_col, a_row, TGridController::CellVMId_to_CellText(nuovo->FViewModelId));
    FGridController.Select_ByColAndRow(a_col, a_row);
    esito.Esito = TGridEditor_Tocco_Enum::get_Inserito;
    esito.CellVM = nuovo;
    return esito;
}

// A yes deletes the element under the edit focus and returns whether something was removed. A no
// given in delete mode also leaves that mode for add mode, so the next tap does not delete.
bool TGridEditor_Model::RispostaConfermaEliminazione(bool a_si) {
    if (a_si) return ClearCell();
    if (FEditMode == TGridEditMode_Enum::gem_Delete) {
        FGridController.Deselect();
        ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    }
    return false;
}

void TGridEditor_Model::ImpostaIconaInsiemeSelezionata(TIconeArea_Insieme_Enum a_insieme) {
    // Set 0 is ignored and the earlier choice stays. Set 1 is replaced by 11, the same set that
    // PulisciTutto restores, so new elements do not carry a 1, which in a stored spot means "as
    // the sector".
    if (a_insieme == 0) return;
    FIconaInsiemeSelezionata = a_insieme == 1 ? 11 : a_insieme;
}

void TGridEditor_Model::ImpostaPacchettoId_Predefinito(const QString& a_id) {
    FPacchettoId_Predefinito = a_id == kPacchettoNessuno ? QString() : a_id;
}

// --- removing ------------------------------------------------------------------------------------

QString TGridEditor_Model::ClearCell_Domanda(const QString& a_extra) const {
    QString q = TTraduci::Id(2718);
    if (FGridController.HasEditFocus()) {
        // The second warning is added only when the focused cell holds an element that is neither
        // a walkway nor a game. Without a focus, or on an empty cell, the question is just the
        // basic text plus a_extra.
        const TCellVM* vm = CellVM_At(FGridController.EditFocus_Col(), FGridController.EditFocus_Row());
        if (vm && !TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(vm->FIconaInsieme))
            q += u"\n\n"_s + TTraduci::Id(2719);
    }
    if (!a_extra.isEmpty()) q += u"\n\n"_s + a_extra;
    return q;
}

// Removes the element under the edit focus and returns true only if there was one. Add mode is
// refused because it works with the selection, not with the edit focus.
bool TGridEditor_Model::ClearCell() {
    if (FEditMode == TGridEditMode_Enum::gem_Add || !FGridController.HasEditFocus()) return false;
    const int32_t c = FGridController.EditFocus_Col();
    const int32_t r = FGridController.EditFocus_Row();
    if (!FGriglia.CellExists(c, r)) return false;
    const QString text = FGriglia.Cell(c, r);
    if (text.isEmpty()) return false;
    FGriglia.SetCell(c, r, QString());
    TCellVM* vm = FGridController.Find_ByCellText(text);
    // An occupied cell must always lead to a view model. If it does not, grid and controller no
    // longer agree, and this is reported as an exception instead of a plain false.
    if (!vm) throw Exception(Format(u"[ClearCell] Id: \"%s\"."_s, {text}));
    FGridController.Delete_ByVMId(vm->FViewModelId);
    DimenticaUltimoInserito();
    return true;
}

// An empty question means that there is nothing to delete, so the caller can tell an empty grid
// from one that needs a confirmation.
QString TGridEditor_Model::Clear_Domanda() const {
    if (FGridController.GetCount() == 0) return QString();
    return TTraduci::Id(2720) + u"\n\n"_s + TTraduci::Id(2721) + u"\n\n"_s +
           u"Premere il pulsante Si per eliminare tutti i posti e le prenotazioni."_s;
}

// Empties the drawing in memory only; the topology changes when the grid is saved. The list of
// spots left out at loading is not touched, so those spots survive a clear followed by a save. The
// beach then counts as being drawn, and the last element placed can be taken back by a second tap.
void TGridEditor_Model::PulisciTutto() {
    FPuoiEliminaUltimaCella = true;
    DimenticaUltimoInserito();
    FGridController.Clear();
    FGriglia.SvuotaCelle();
    ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    FIconaInsiemeSelezionata = 11;
}

// --- rows, columns, moves ------------------------------------------------------------------------

bool TGridEditor_Model::PuoiAggiungereColonna() const {
    // Only one side may go beyond 40. With 40 rows the columns can grow to 80, with 41 rows they
    // stop at 40. A 40 x 40 grid can grow either way, but the first extra row closes the way for
    // more columns, and the reverse.
    return FGriglia.RowCount() <= 40 ? FGriglia.ColCount() < 80 : FGriglia.ColCount() < 40;
}

bool TGridEditor_Model::PuoiAggiungereRiga() const {
    return FGriglia.ColCount() <= 40 ? FGriglia.RowCount() < 80 : FGriglia.RowCount() < 40;
}

namespace {
QString MessaggioDimensioneMassima(const QString& a_prima) {
    return a_prima + u"\n\n"_s +
           Format(u"Dimensione massima aspetto spiaggia regolare: %d colonne X %d file"_s, {80, 40}) + u"\n"_s +
           Format(u"Dimensione massima spiaggia stretta ma molto estesa: %d colonne X %d file"_s, {40, 80}) +
           u"\n\n"_s +
           u"Si rammenta che è possibile impostare \"Fila per listino\" indipendentemente dalla posizione del posto nella rappresentazione spiaggia."_s +
           u"\n"_s + u"Non è neccessario quindi che i posti siano rappresentati correttamente nel disegno."_s;
}
}  // namespace

// A failed result without a message means that the command does not apply now (wrong mode or no
// focus); one with a message means that the size limit was reached and the user should be told.
TGridEditor_Esito TGridEditor_Model::AggiungiColonna(bool a_aSinistra) {
    TGridEditor_Esito esito;
    if (FEditMode != TGridEditMode_Enum::gem_Edit || !FGridController.HasEditFocus() ||
        FGridController.EditFocus_Col() < 0)
        return esito;
    if (!PuoiAggiungereColonna()) {
        QString m = u"Non è possibile aggiungere ulteriori colonne."_s;
        if (FGriglia.RowCount() > 40) m += u" E' necessario ridurre il numero di file."_s;
        esito.Messaggio = MessaggioDimensioneMassima(m);
        return esito;
    }
    const int32_t c = FGridController.EditFocus_Col();
    // With the focus on column 3, inserting to the left uses index 3 and inserting to the right
    // uses index 4. The focus coordinates are not changed here.
    FGriglia.InserisciColonna(a_aSinistra ? c : c + 1);
    esito.Ok = true;
    return esito;
}

TGridEditor_Esito TGridEditor_Model::AggiungiRiga(bool a_sopra) {
    TGridEditor_Esito esito;
    if (FEditMode != TGridEditMode_Enum::gem_Edit || !FGridController.HasEditFocus() ||
        FGridController.EditFocus_Row() < 0)
        return esito;
    if (!PuoiAggiungereRiga()) {
        QString m = u"Non è possibile aggiungere ulteriori file."_s;
        if (FGriglia.ColCount() > 40) m += u" E' necessario ridurre il numero di colonne."_s;
        esito.Messaggio = MessaggioDimensioneMassima(m);
        return esito;
    }
    const int32_t r = FGridController.EditFocus_Row();
    FGriglia.InserisciRiga(a_sopra ? r : r + 1);
    esito.Ok = true;
    return esito;
}

TGridEditor_Esito TGridEditor_Model::RimuoviColonna() {
    TGridEditor_Esito esito;
    const int32_t c = FGridController.EditFocus_Col();
    // The last remaining column cannot be removed, and this case returns no message. Only a column
    // that still holds elements gets an explanation, so removing a column does not delete spots.
    if (FEditMode != TGridEditMode_Enum::gem_Edit || !FGridController.HasEditFocus() || c < 0 ||
        FGriglia.ColCount() < 2 || c >= FGriglia.ColCount())
        return esito;
    if (!FGriglia.IsColumnEmpty(c)) {
        esito.Messaggio = TTraduci::Id(2722);
        return esito;
    }
    FGriglia.RimuoviColonna(c);
    // When the last column was the one removed, the focus would point outside the grid. With 10
    // columns and the focus on 9, 9 columns remain and the focus goes to 8; elsewhere it keeps its
    // index, now on the following column.
    FGridController.SetEditFocus_ByColAndRow(std::min(c, FGriglia.ColCount() - 1), FGridController.EditFocus_Row());
    esito.Ok = true;
    return esito;
}

TGridEditor_Esito TGridEditor_Model::RimuoviRiga() {
    TGridEditor_Esito esito;
    const int32_t r = FGridController.EditFocus_Row();
    if (FEditMode != TGridEditMode_Enum::gem_Edit || !FGridController.HasEditFocus() || r < 0 ||
        FGriglia.RowCount() < 2 || r >= FGriglia.RowCount())
        return esito;
    if (!FGriglia.IsRowEmpty(r)) {
        esito.Messaggio = TTraduci::Id(2723);
        return esito;
    }
    FGriglia.RimuoviRiga(r);
    FGridController.SetEditFocus_ByColAndRow(FGridController.EditFocus_Col(), std::min(r, FGriglia.RowCount() - 1));
    esito.Ok = true;
    return esito;
}

// With a_esegui false this only answers whether the move is possible, for instance to enable an
// arrow. The target must exist and be empty, so a move never overwrites or swaps elements.
bool TGridEditor_Model::SpostaElemento(int32_t a_col, int32_t a_row, TMoveElement_Direction_Enum a_dir, bool a_esegui) {
    if (!FGriglia.CellExists(a_col, a_row) || FGriglia.Cell(a_col, a_row).isEmpty()) return false;
    int32_t dc = 0, dr = 0;
    TMoveElement_Direction_EnumHelper::Direction_to_Offsets(a_dir, dc, dr);
    if (dc == 0 && dr == 0) return false;
    const int32_t tc = a_col + dc, tr = a_row + dr;
    if (!FGriglia.CellExists(tc, tr) || !FGriglia.Cell(tc, tr).isEmpty()) return false;
    if (a_esegui) {
        // Moving the text moves the element, because the position is kept in the grid and not in
        // the view model. The target is written before the source is emptied, since the text is
        // read from the source. The focus follows, so repeated moves act on the same element.
        FGriglia.SetCell(tc, tr, FGriglia.Cell(a_col, a_row));
        FGriglia.SetCell(a_col, a_row, QString());
        FGridController.SetEditFocus_ByColAndRow(tc, tr);
        DimenticaUltimoInserito();
    }
    return true;
}

// --- numbering -----------------------------------------------------------------------------------

int32_t TGridEditor_Model::Numera(TOrdinamentoElementiInGriglia a_direzione, const QString& a_prefisso,
                                  const QList<TIconeArea_Insieme_Enum>& a_filtroInsiemi, int32_t a_numeroIniziale) {
    // Once an element has been numbered, a second tap should select it and not take it back.
    // Moving, clearing and the card edits forget the last inserted element in the same way.
    DimenticaUltimoInserito();
    return TGridEditor_NumerazioneHelper::Numerazione_Imposta(FGriglia, a_direzione, a_prefisso, a_filtroInsiemi,
                                                              a_numeroIniziale, FGridController);
}

// --- cell card -----------------------------------------------------------------------------------

bool TGridEditor_Model::IsBookable_SchedaADestra(TIconeArea_Insieme_Enum a_insieme) {
    return FilaListinoObbligatoria(a_insieme);
}

bool TGridEditor_Model::IsBookable_SchedaCompleta(TIconeArea_Insieme_Enum a_insieme) {
    return FilaListinoObbligatoria(a_insieme) || TIconeAreaHelper::Insieme_IsCanoa(a_insieme);
}

// The price-list row is required for types 1 to 4. Both IsBookable tests are built on this one,
// and the full card's test adds the canoes, for which the row remains optional.
bool TGridEditor_Model::FilaListinoObbligatoria(TIconeArea_Insieme_Enum a_insieme) {
    const auto tipo = int32_t(TIconeAreaHelper::Insieme_to_Tipo(a_insieme));
    return tipo >= 1 && tipo <= 4;
}

// The first failing check decides the result. An invalid number is refused without a message,
// unlike the other fields, so a caller must look at Ok and not at the text. A blank place in the
// row is valid and gives 0, which the label treats as not set; a typed 0 is refused.
TSchedaCella_Verifica TGridEditor_Model::VerificaSchedaCella(const TSchedaCella_Valori& a_valori) {
    TSchedaCella_Verifica v;
    int32_t numero = 0;
    if (!TestoAIntero(a_valori.Numero, numero) || numero < 1) return v;
    // A code may end with blanks, as typed; it may not begin with one.
    int32_t lead = 0;
    while (lead < a_valori.Codice.size() && a_valori.Codice.at(lead).isSpace()) ++lead;
    if (lead > 0) {
        v.Messaggio = u"Il codice non può iniziare con uno spazio."_s;
        return v;
    }
    int32_t posto = 0;
    if (!a_valori.PostoNellaFila.trimmed().isEmpty()) {
        if (!TestoAIntero(a_valori.PostoNellaFila, posto) || posto < 1) {
            v.Messaggio = u"Il \"Posto nella fila\" deve essere un numero >=1."_s;
            return v;
        }
    }
    const TSchedaCella_Verifica fila = VerificaFilaPerLinea(a_valori.FilaListino,
                                                            FilaListinoObbligatoria(a_valori.IconaInsieme));
    if (!fila.Ok) {
        v.Messaggio = fila.Messaggio;
        return v;
    }
    v.Ok = true;
    v.Numero = numero;
    v.PostoNellaFila = posto;
    v.FilaListino = fila.FilaListino;
    return v;
}

// Blank text is valid when the row is optional, and the result then keeps its default row. Typed
// text is checked in both cases, so "0" or "2a" fails even for an element that needs no row.
TSchedaCella_Verifica TGridEditor_Model::VerificaFilaPerLinea(const QString& a_testo, bool a_obbligatoria) {
    TSchedaCella_Verifica v;
    if (a_testo.trimmed().isEmpty()) {
        if (a_obbligatoria) {
            v.Messaggio = u"\"Fila listino\" è obbligatorio."_s;
            return v;
        }
        v.Ok = true;
        return v;
    }
    int32_t fila = 0;
    if (!TestoAIntero(a_testo, fila) || fila < 1) {
        v.Messaggio = u"\"Fila listino\" deve essere un numero >=1."_s;
        return v;
    }
    v.Ok = true;
    v.FilaListino = fila;
    return v;
}

// All values are verified before the first one is stored, so a refused card leaves the element as
// it was. Number, place and row come from the verified result, while the code is stored as typed,
// trailing blanks included.
TSchedaCella_Verifica TGridEditor_Model::SalvaSchedaCella(TCellVM* a_cellVM, const TSchedaCella_Valori& a_valori) {
    if (!a_cellVM) return {};
    TSchedaCella_Verifica v = VerificaSchedaCella(a_valori);
    if (!v.Ok) return v;
    a_cellVM->FNumero = v.Numero;
    a_cellVM->FDisplayText = a_valori.Codice;
    a_cellVM->FPostoNellaFila = v.PostoNellaFila;
    a_cellVM->FFilaListino = v.FilaListino;
    a_cellVM->FIconaInsieme = a_valori.IconaInsieme;
    a_cellVM->FPacchettoId_Predefinito =
        a_valori.PacchettoId_Predefinito == kPacchettoNessuno ? QString() : a_valori.PacchettoId_Predefinito;
    DimenticaUltimoInserito();
    return v;
}

// The given element is set first, even if it is not found on that grid row, and skipped in the
// loop so that it is not counted twice. With five elements on the row, the given one among them,
// the answer is 5. Walkways on the row are changed and counted too, and a_fila is not checked
// here.
int32_t TGridEditor_Model::ImpostaFilaListino_SullaLinea(TCellVM* a_cellVM, int32_t a_rigaGriglia, int32_t a_fila) {
    if (!a_cellVM) return 0;
    int32_t n = 0;
    a_cellVM->FFilaListino = a_fila;
    ++n;
    for (int32_t c = 0; c < FGriglia.ColCount(); ++c) {
        TCellVM* vm = CellVM_At(c, a_rigaGriglia);
        if (vm && vm != a_cellVM) {
            vm->FFilaListino = a_fila;
            ++n;
        }
    }
    DimenticaUltimoInserito();
    return n;
}

int32_t TGridEditor_Model::ImpostaPacchetto_SullaLinea(TCellVM* a_cellVM, int32_t a_rigaGriglia,
                                                       const QString& a_pacchettoId) {
    if (!a_cellVM) return 0;
    // The "no package" id is translated once, before the loop, so all elements on the row get the
    // same stored form.
    const QString id = a_pacchettoId == kPacchettoNessuno ? QString() : a_pacchettoId;
    int32_t n = 0;
    a_cellVM->FPacchettoId_Predefinito = id;
    ++n;
    for (int32_t c = 0; c < FGriglia.ColCount(); ++c) {
        TCellVM* vm = CellVM_At(c, a_rigaGriglia);
        if (vm && vm != a_cellVM) {
            vm->FPacchettoId_Predefinito = id;
            ++n;
        }
    }
    DimenticaUltimoInserito();
    return n;
}

// --- drawing helpers -----------------------------------------------------------------------------

QString TGridEditor_Model::EtichettaElemento(const TCellVM* a_cellVM) {
    if (!a_cellVM || TIconeAreaHelper::Insieme_IsPasserella(a_cellVM->FIconaInsieme)) return QString();
    const TCellVM& vm = *a_cellVM;
    if (!vm.FDisplayText.isEmpty()) return vm.FDisplayText;
    if (vm.FPostoNellaFila > 0)
        return (vm.FFilaListino > 0 ? QString::number(vm.FFilaListino) : u"?"_s) + QString::number(vm.FPostoNellaFila);
    if (vm.FNumero > 0)
        return QString::number(vm.FNumero) + u"@"_s + (vm.FFilaListino > 0 ? QString::number(vm.FFilaListino) : u"?"_s);
    if (vm.FFilaListino > 0) return QString::number(vm.FFilaListino) + u"?"_s;
    return u"??"_s;
}

double TGridEditor_Model::ZoomGriglia(double a_fattore, double a_passo) {
    double f = a_fattore <= 0 ? 1.0 : a_fattore;
    f += a_passo;
    // Steps of 0.1 do not add up exactly: keep one decimal.
    f = std::nearbyint(f * 1000.0) / 1000.0;
    return std::clamp(f, 0.6, 1.4);
}

// The floor of 8 keeps cells from becoming too small to use: a base of 10 at factor 0.6 gives 6
// and is raised to 8.
int32_t TGridEditor_Model::DimensionePerZoom(double a_fattore, int32_t a_base) {
    const double v = std::nearbyint(a_fattore * a_base);
    return std::max(8, int32_t(v));
}

double TGridEditor_Model::ApplicaZoomGriglia(double a_fattore, double a_passo) {
    const double f = ZoomGriglia(a_fattore, a_passo);
    // Sizes are computed from the fixed base measures and not from the current ones, so zooming in
    // and out again gives the same sizes. The caller must keep the returned factor and pass it to
    // the next call.
    FGriglia.ImpostaAltezzaRighe(DimensionePerZoom(f, kRigaAltezza));
    FGriglia.ImpostaLarghezzaColonne(DimensionePerZoom(f, kColonnaLarghezza));
    return f;
}

// --- beach card, title ---------------------------------------------------------------------------

void TGridEditor_Model::CopiaProprietaSpiaggia(const TSpiaggia* a_da, TSpiaggia* a_a) {
    if (!a_da || !a_a) return;
    a_a->Id = a_da->Id;
    a_a->Codice = a_da->Codice;
    a_a->Nome = a_da->Nome;
    a_a->PosizioneOrdinale = a_da->PosizioneOrdinale;
    a_a->BackgroundImageMode = a_da->BackgroundImageMode;
    a_a->ImmagineDiSfondoPercorsoENome = a_da->ImmagineDiSfondoPercorsoENome;
    a_a->Colore = a_da->Colore;
    a_a->VersioneEditor = a_da->VersioneEditor;
}

void TGridEditor_Model::PreparaSpiaggiaPerScheda() {
    // An existing working copy may hold edits from the beach card and must not be rebuilt. To
    // start afresh, the loader resets it first.
    if (FSpiaggia_PerSchedaSpiaggia) return;
    QString codice, nome;
    if (FTopologia_Weak) (void)FTopologia_Weak->Spiagge()->SuggerisciNomePerNuovaSpiaggia(codice, nome);
    auto copia = std::make_unique<TSpiaggia>();
    copia->Id = NuovoId();
    copia->Codice = codice;
    copia->Nome = nome;
    copia->VersioneEditor = 2;
    // The suggested code and name stay only for a new beach or one that is not found; otherwise
    // the stored properties replace them. The version is raised to at least 2 because loading
    // refuses anything lower.
    if (!IsNuovaSpiaggia(FSpiaggiaId) && FTopologia_Weak) {
        if (const TSpiaggia* s = FTopologia_Weak->Spiagge()->Find(FSpiaggiaId)) {
            CopiaProprietaSpiaggia(s, copia.get());
            if (copia->VersioneEditor < 2) copia->VersioneEditor = 2;
        }
    }
    FSpiaggia_PerSchedaSpiaggia = std::move(copia);
}

QString TGridEditor_Model::TitoloTesto() const {
    QString codice, nome;
    // The working copy wins over the topology, so the title follows unsaved changes of the card.
    // The separator appears only when code and name are both set.
    if (FSpiaggia_PerSchedaSpiaggia) {
        codice = FSpiaggia_PerSchedaSpiaggia->Codice;
        nome = FSpiaggia_PerSchedaSpiaggia->Nome;
    } else if (FTopologia_Weak) {
        if (const TSpiaggia* s = FTopologia_Weak->Spiagge()->Find(FSpiaggiaId)) {
            codice = s->Codice;
            nome = s->Nome;
        }
    }
    QString riga2;
    if (!codice.isEmpty() && !nome.isEmpty()) riga2 = Format(u"%s  |  %s"_s, {codice, nome});
    else riga2 = codice.isEmpty() ? nome : codice;
    QString titolo = TTraduci::Id(2688);
    if (!riga2.isEmpty()) titolo += u"\n"_s + riga2;
    return titolo;
}

// --- writing into a topology ---------------------------------------------------------------------

bool TGridEditor_Model::SalvaGrigliaNellaTopologia(TTopologia* a_topologia, QString& a_spiaggiaId) {
    // The error text belongs to the latest attempt, so it is emptied first. On false the reason is
    // in FUltimoErrore. On true a_spiaggiaId names the beach written, which for a new beach is how
    // the caller learns its id.
    FUltimoErrore.clear();
    if (!a_topologia) {
        FUltimoErrore = u"Errore: il file della topologia non è disponibile. La spiaggia non può essere salvata."_s;
        return false;
    }
    if (IsNuovaSpiaggia(a_spiaggiaId)) {
        if (!a_topologia->Spiagge()->PuoiAggiungere()) {
            FUltimoErrore = u"Errore: non è possibile aggiungere ulteriori spiagge."_s;
            return false;
        }
        QString codice, nome;
        (void)a_topologia->Spiagge()->SuggerisciNomePerNuovaSpiaggia(codice, nome);
        auto spiaggia = std::make_unique<TSpiaggia>();
        spiaggia->Id = NuovoId();
        spiaggia->Codice = codice;
        spiaggia->Nome = nome;
        // With a working copy, its id, code and name replace those just set. The generated ones
        // matter when there is no working copy, since a null source copies nothing, and an empty
        // id is replaced afterwards.
        CopiaProprietaSpiaggia(FSpiaggia_PerSchedaSpiaggia.get(), spiaggia.get());
        if (spiaggia->Id.isEmpty()) spiaggia->Id = NuovoId();
        if (spiaggia->VersioneEditor < 2) spiaggia->VersioneEditor = 2;
        // Ownership passes to the topology's list with the move below, so the plain pointer is
        // taken before it and used only after Add has succeeded.
        TSpiaggia* raw = spiaggia.get();
        if (!a_topologia->Spiagge()->Add(std::move(spiaggia))) {
            FUltimoErrore = u"Errore: non è possibile aggiungere ulteriori spiagge."_s;
            return false;
        }
        a_spiaggiaId = raw->Id;
        SalvaGrigliaNellaSpiaggia(raw);
        return true;
    }
    // An existing beach can be written only if it is the one opened in the grid. Otherwise its
    // visible spots would be replaced by those of another drawing, or removed by an empty one.
    if (!FSpiaggiaAperta || a_spiaggiaId != FSpiaggiaId) {
        FUltimoErrore = MotivoNonSalvabile();
        if (FUltimoErrore.isEmpty()) FUltimoErrore = Format(TTraduci::Id(2725), {a_spiaggiaId});
        return false;
    }
    TSpiaggia* spiaggia = a_topologia->Spiagge()->Find(a_spiaggiaId);
    if (!spiaggia) {
        FUltimoErrore = Format(TTraduci::Id(2725), {a_spiaggiaId});
        return false;
    }
    CopiaProprietaSpiaggia(FSpiaggia_PerSchedaSpiaggia.get(), spiaggia);
    // The beach keeps its own id whatever the working copy says.
    spiaggia->Id = a_spiaggiaId;
    SalvaGrigliaNellaSpiaggia(spiaggia);
    return true;
}

bool TGridEditor_Model::IsNonMostrato(const QString& a_settoreId, int32_t a_indice, const QString& a_cellaId) const {
    // Sector, index and spot id must all agree, so a spot that has moved to another index is not
    // mistaken for the one left out. A visible spot that is not recognised here counts as shown in
    // the grid.
    for (const TOrigine& o : FNonMostrati)
        if (o.SettoreId == a_settoreId && o.Indice == a_indice && o.CellaId == a_cellaId) return true;
    return false;
}

// Works in three stages: it prepares a list of slots for each sector from the spots now stored,
// lets the grid's elements fill those slots or join the additions, and only then replaces the
// sectors' lists. In this way hidden spots, spots left out of the grid and the order within a
// sector survive, while spots removed from the grid disappear.
void TGridEditor_Model::SalvaGrigliaNellaSpiaggia(TSpiaggia* a_spiaggia) {
    FUltimaScrittura.clear();
    if (!a_spiaggia) return;
    TElencoDi_Settore* settori = a_spiaggia->Settori();
    // At least one sector must exist, because the first one takes the new elements and the regular
    // layout. The sector is added before the pointers are collected, so that it is among them.
    if (settori->Count() == 0) {
        auto nuovo = TSettore::CreaPerAggiungi();
        nuovo->SettoreId = NuovoId();
        nuovo->SettoreNome.clear();
        nuovo->SettoreCodice.clear();
        nuovo->SettoreColore = 0;
        nuovo->LayoutRegolare()->Clear();
        nuovo->TipoCella = 3;
        nuovo->PosizioneTestoNellaCella = 4;
        settori->Add(std::move(nuovo));
    }
    const QList<TSettore*> elenco = settori->ToArray();
    TSettore* primo = elenco.first();

    // Each sector's new list: its kept spots where they were, and a slot for each loaded spot.
    struct TSlot {
        std::unique_ptr<TCellaNelSettore> Cella;
        bool DaRiempire = false;  // a loaded visible spot: filled by its element, dropped if removed
        int32_t VMId = 0;
    };
    std::vector<std::vector<TSlot>> liste(size_t(elenco.size()));
    for (qsizetype s = 0; s < elenco.size(); ++s) {
        const auto& celle = elenco[s]->Celle()->List();
        auto& lista = liste[size_t(s)];
        lista.resize(celle.size());
        for (size_t i = 0; i < celle.size(); ++i) {
            const TCellaNelSettore* cella = celle[i].get();
            const bool tenuta = !cella->Visibile || IsNonMostrato(elenco[s]->SettoreId, int32_t(i), cella->CellaId);
            // Kept spots are cloned because the sector's list is cleared later. Suppose a sector
            // holds A visible, B hidden and C visible, and A was removed from the grid: A's slot
            // stays empty and is dropped, so B is written at index 0 and C at index 1.
            if (tenuta) lista[i].Cella = cella->DeepClone();
            else lista[i].DaRiempire = true;
        }
    }
    const auto trovaSettore = [&](const QString& a_id) -> qsizetype {
        for (qsizetype s = 0; s < elenco.size(); ++s)
            if (elenco[s]->SettoreId == a_id) return s;
        return -1;
    };
    std::vector<std::vector<TSlot>> aggiunte(size_t(elenco.size()));

    const TPerimetroUtilizzato p = TGridEditor_LayoutHelper::DeterminaRigheEColonneUtilizzate(FGriglia);
    // On an empty grid, layout, measures and version stay as they are, but the lists are still
    // rewritten: kept spots remain and the removed ones go.
    const bool areaVuota = p.NumeroDiColonne <= 0 || p.NumeroDiRighe <= 0;
    if (!areaVuota) {
        TSettore_LayoutRegolare* layout = primo->LayoutRegolare();
        layout->CalcolaAutomaticamente = false;
        layout->Colonne = p.NumeroDiColonne;
        layout->Righe = p.NumeroDiRighe;
        layout->DimensioniDellaCellaFissate = true;
        layout->Cella_Larghezza = 2.0f;
        layout->Cella_Altezza = 2.0f;
        layout->DistanzaTraLeRighe = 2.0f;
        layout->DistanzaTraLeColonne = 1.0f;
        // The gaps lie between cells, so there is one fewer than cells. Three columns are 3 x 2 +
        // 2 x 1 = 8 wide, and three rows are 3 x 2 + 2 x 2 = 10 high.
        layout->Larghezza = float(layout->Colonne) * layout->Cella_Larghezza +
                            float(layout->Colonne - 1) * layout->DistanzaTraLeColonne;
        layout->Altezza = float(layout->Righe) * layout->Cella_Altezza + float(layout->Righe - 1) * layout->DistanzaTraLeRighe;

        a_spiaggia->Colore = 0;
        a_spiaggia->VersioneEditor = 2;
        a_spiaggia->Rows = p.NumeroDiRighe;
        a_spiaggia->Columns = p.NumeroDiColonne;
        // The origin of the used area and the full grid size are stored so that loading can put
        // each spot back in its cell with the same empty margins around it.
        a_spiaggia->GridFirstRow = p.PrimaRiga;
        a_spiaggia->GridFirstColumn = p.PrimaColonna;
        a_spiaggia->GridRows = FGriglia.RowCount();
        a_spiaggia->GridColumns = FGriglia.ColCount();

        float y = 2.0f;
        int32_t rowCounter = 0;
        // Rows and columns are counted from the used area's first cell, and empty cells advance
        // counters and positions too, so gaps in the drawing are kept. Column positions run 2, 5,
        // 8 (width 2 and gap 1) and row positions 2, 6, 10 (height 2 and gap 2).
        for (int32_t r = p.PrimaRiga; r < FGriglia.RowCount(); ++r) {
            float x = 2.0f;
            int32_t colCounter = 0;
            for (int32_t c = p.PrimaColonna; c < FGriglia.ColCount(); ++c) {
                const QString text = FGriglia.Cell(c, r);
                if (!text.isEmpty()) {
                    TCellVM* vm = FGridController.Find_ByCellText(text);
                    if (!vm) throw Exception(u"Error Message"_s);
                    auto spot = std::make_unique<TCellaNelSettore>();
                    // The loaded copy must come first, since the edited fields below overwrite it.
                    // An element without a copy has no id yet and gets a new one, while a loaded
                    // spot keeps its own, if it has one.
                    if (vm->FCellCloneExists) spot->DeepCopyFrom(vm->FCellClone.get());
                    if (spot->CellaId.isEmpty()) spot->CellaId = NuovoId();
                    spot->Visibile = true;
                    spot->Codice = vm->FDisplayText;
                    spot->NumeroNelSettore = vm->FNumero;
                    spot->TipoCella = vm->FIconaInsieme;
                    spot->FilaPerListino = vm->FFilaListino;
                    spot->PacchettoPredefinitoId = vm->FPacchettoId_Predefinito;
                    spot->RigaFisica = rowCounter + 1;
                    spot->Colonna = colCounter + 1;
                    spot->PostoNellaFila = vm->FPostoNellaFila;
                    spot->Layout_PosX = x;
                    spot->Layout_PosY = y;
                    spot->Layout_Larghezza = 2.0f;
                    spot->Layout_Altezza = 2.0f;

                    bool posto = false;
                    if (vm->FCellCloneExists) {
                        const qsizetype s = trovaSettore(vm->FSettoreId_Origine);
                        if (s >= 0) {
                            // Back in its own sector, a spot that took the sector's icon set keeps
                            // doing so while unchanged; anywhere else it carries its set itself.
                            if ((vm->FTipoCella_Originale == 0 || vm->FTipoCella_Originale == 1) &&
                                vm->FIconaInsieme == vm->FIconaInsieme_AlCaricamento)
                                spot->TipoCella = vm->FTipoCella_Originale;
                            auto& lista = liste[size_t(s)];
                            const int32_t i = vm->FIndiceNelSettore_Origine;
                            // The slot it was loaded from; by id when the list changed meanwhile.
                            int32_t slot = -1;
                            // This is still the sector's old list, with the same length and
                            // indexes as the slots, which is why it must not be cleared before all
                            // elements are placed.
                            const auto& celle = elenco[s]->Celle()->List();
                            if (i >= 0 && size_t(i) < lista.size() && lista[size_t(i)].DaRiempire &&
                                !lista[size_t(i)].Cella && celle[size_t(i)]->CellaId == vm->FCellClone->CellaId)
                                slot = i;
                            // An empty id identifies no spot, so there is no search with it; such
                            // a spot joins the sector's additions if its old slot does not match.
                            if (slot < 0 && !vm->FCellClone->CellaId.isEmpty())
                                for (size_t k = 0; k < lista.size(); ++k)
                                    if (lista[k].DaRiempire && !lista[k].Cella &&
                                        celle[k]->CellaId == vm->FCellClone->CellaId) {
                                        slot = int32_t(k);
                                        break;
                                    }
                            if (slot >= 0) {
                                lista[size_t(slot)].Cella = std::move(spot);
                                lista[size_t(slot)].VMId = vm->FViewModelId;
                            } else {
                                aggiunte[size_t(s)].push_back({std::move(spot), false, vm->FViewModelId});
                            }
                            posto = true;
                        }
                    }
                    // New elements go to the first sector, and so do loaded ones whose sector is
                    // not in this beach, as happens when the preview writes into an empty
                    // topology.
                    if (!posto) aggiunte[0].push_back({std::move(spot), false, vm->FViewModelId});
                }
                x += 3.0f;
                ++colCounter;
            }
            y += 4.0f;
            ++rowCounter;
        }
    }

    // The sectors take their new lists; slots of removed elements are dropped.
    for (qsizetype s = 0; s < elenco.size(); ++s) {
        TElencoDi_CellaNelSettore* celle = elenco[s]->Celle();
        // Clearing destroys the old spots, which is possible only now that the kept ones are
        // cloned and the old ids are no longer needed.
        celle->Clear();
        int32_t indice = 0;
        const auto aggiungi = [&](TSlot& a_slot) {
            if (!a_slot.Cella) return;
            // The record is made before the spot moves into the sector, because its id and copy
            // are read from the slot. The index counts only the spots really written, so it is the
            // position in the new list. A view model id of 0 marks a kept spot, which has no
            // element in the grid.
            FUltimaScrittura.push_back(
                {a_slot.VMId, elenco[s]->SettoreId, indice, a_slot.Cella->CellaId, a_slot.Cella->DeepClone()});
            celle->Add(std::move(a_slot.Cella));
            ++indice;
        };
        for (TSlot& slot : liste[size_t(s)]) aggiungi(slot);
        for (TSlot& slot : aggiunte[size_t(s)]) aggiungi(slot);
    }

    if (areaVuota) return;
    a_spiaggia->Larghezza = 0;
    a_spiaggia->Altezza = 0;
    const QSizeF size = a_spiaggia->CalcolaDimensioneSpiaggiaMinima();
    a_spiaggia->Larghezza = float(size.width());
    a_spiaggia->Altezza = float(size.height());
}

// Makes the last written state the new starting point: copies, sectors and indexes as written, not
// as first loaded. Without this, a second save would look for the spots in their old slots and
// would not know the ids given to new ones. It relies on the records of the last save, so it must
// run before another save or a preview replaces them.
void TGridEditor_Model::ConfermaUltimaScrittura(const QString& a_spiaggiaId) {
    std::vector<TOrigine> nonMostrati;
    for (TScritto& w : FUltimaScrittura) {
        if (w.VMId == 0) {
            // A kept spot: it stays out of the grid only if it was a visible one left out.
            if (w.Copia && w.Copia->Visibile) nonMostrati.push_back({w.SettoreId, w.Indice, w.CellaId});
            continue;
        }
        TCellVM* vm = FGridController.Find_ByVMId(w.VMId);
        // An element removed from the grid since the write has no view model to update, so its
        // record is skipped.
        if (!vm) continue;
        vm->FCellClone = std::move(w.Copia);
        vm->FCellCloneExists = true;
        vm->FSettoreId_Origine = w.SettoreId;
        vm->FIndiceNelSettore_Origine = w.Indice;
        // Type and icon set must be taken together. If a spot that followed its sector was changed
        // from set 11 to 12, it was written as 12, and 12 is now its original type; going back to
        // 11 will write 11 and not the sector's type.
        vm->FTipoCella_Originale = vm->FCellClone->TipoCella;
        vm->FIconaInsieme_AlCaricamento = vm->FIconaInsieme;
    }
    FNonMostrati = std::move(nonMostrati);
    FUltimaScrittura.clear();
    // From here a beach that was new is an open, existing one: the next save under this id passes
    // the check and updates it instead of adding another.
    FSpiaggiaId = a_spiaggiaId;
    FSpiaggiaAperta = true;
    FApertura = TGridEditor_Apertura_Enum::gea_Aperta;
}

std::unique_ptr<TTopologia> TGridEditor_Model::CreaTopologiaPerAnteprima(QString& a_spiaggiaId) {
    auto topologia = std::make_unique<TTopologia>();
    // The empty id leads the save down the path for a new beach, so the preview needs neither an
    // opened beach nor a topology of its own. Loaded elements do not find their sector there and
    // all end up in the single new one.
    a_spiaggiaId.clear();
    // The preview's spots are copies: the edited topology and the view models stay untouched.
    const std::vector<TOrigine> nonMostrati = FNonMostrati;
    FNonMostrati.clear();
    const bool ok = SalvaGrigliaNellaTopologia(topologia.get(), a_spiaggiaId);
    FNonMostrati = nonMostrati;
    // The records of this write describe the temporary topology. If they stayed, a later
    // confirmation would tie the elements to sectors and indexes that the edited beach does not
    // have.
    FUltimaScrittura.clear();
    // A null result leaves the reason in FUltimoErrore, as for a normal save.
    if (!ok) return nullptr;
    return topologia;
}
