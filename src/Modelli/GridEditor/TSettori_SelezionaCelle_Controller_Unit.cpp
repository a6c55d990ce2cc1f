/*
 * Keeps a working set of spot ids that can change freely and reaches the row only through
 * ViewToModel. ModelToView resolves the beach and fills the set through CaricaCellePerModo, the
 * path the mode switch also takes: manual mode copies the ids saved in the row, automatic mode
 * asks the beach for the spots in the row's range. A separate flag marks an open confirmation and
 * disables both selection buttons meanwhile. Row, beach and topology are raw pointers, so they
 * must stay alive while the controller uses them.
 */
#include "Modelli/GridEditor/TSettori_SelezionaCelle_Controller_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TSettori_SelezionaCelle_Controller::TSettori_SelezionaCelle_Controller() = default;
TSettori_SelezionaCelle_Controller::~TSettori_SelezionaCelle_Controller() = default;

void TSettori_SelezionaCelle_Controller::ModelToView(const TTopologia* a_topologia, const QString& a_spiaggiaId,
                                                     TFila_ViewModel* a_row) {
    FConfermaInCorso = false;
    FTopologia_Weak = a_topologia;
    FParams_SpiaggiaId = a_spiaggiaId;
    FModelRow_Weak = a_row;
    FSpiaggiaModel_Weak = nullptr;
    if (a_spiaggiaId.isEmpty() || !a_row) {
        FSpiaggia_DisplayText.clear();
        FTitolo = TTraduci::Id(2327);
        FManuale = false;
        FCelleSelezionate.Clear();
        return;
    }
    FSpiaggiaModel_Weak =
        a_topologia && a_topologia->Spiagge() ? a_topologia->Spiagge()->Find(a_spiaggiaId) : nullptr;
    // The name wins, then the code, then a fallback text. An unknown beach gets its own text and
    // the row still opens.
    if (!FSpiaggiaModel_Weak)
        FSpiaggia_DisplayText = TTraduci::Id(2325);
    else if (!FSpiaggiaModel_Weak->Nome.isEmpty())
        FSpiaggia_DisplayText = FSpiaggiaModel_Weak->Nome;
    else if (!FSpiaggiaModel_Weak->Codice.isEmpty())
        FSpiaggia_DisplayText = FSpiaggiaModel_Weak->Codice;
    else
        FSpiaggia_DisplayText = TTraduci::Id(2326);
    // Row 4 of a beach named Nord gives "Fila 4 in " with "Nord" on the second line.
    FTitolo = a_row->GetTitle() + u" in "_s + u'\n' + FSpiaggia_DisplayText;
    // The switch knows two positions: a row whose mode was never set opens as automatic.
    FManuale = a_row->FCelleModo == TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale;
    // Comes last because it reads the mode, the row and the beach pointer set above.
    CaricaCellePerModo();
}

// Modo has two outcomes, so a row that opened with slicm_NonSpecificato is written back as
// automatic even when nothing was touched.
bool TSettori_SelezionaCelle_Controller::ViewToModel() const {
    if (!FModelRow_Weak) return false;
    FModelRow_Weak->FCelleModo = Modo();
    FModelRow_Weak->FCelleId.DeepCopyFrom(&FCelleSelezionate);
    return true;
}

TSettoreLogico_Item_CelleModo_Enum TSettori_SelezionaCelle_Controller::Modo() const {
    return FManuale ? TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale
                    : TSettoreLogico_Item_CelleModo_Enum::slicm_Automatico;
}

// Switching reloads the set, so taps not yet written to the row are lost: with 3 spots saved and 5
// tapped, going to automatic and back to manual shows 3 again.
void TSettori_SelezionaCelle_Controller::ImpostaModo(TSettoreLogico_Item_CelleModo_Enum a_modo) {
    FManuale = a_modo == TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale;
    CaricaCellePerModo();
}

QString TSettori_SelezionaCelle_Controller::TestoModo() const {
    return TTraduci::Id(FManuale ? 1552 : 1553);
}

void TSettori_SelezionaCelle_Controller::CaricaCellePerModo() {
    if (FManuale) {
        if (FModelRow_Weak) FCelleSelezionate.DeepCopyFrom(&FModelRow_Weak->FCelleId);
    } else {
        (void)SelezionaInBaseAFileNelLayout();
    }
}

void TSettori_SelezionaCelle_Controller::LeggiSelezioneDalDisegno(const TElencoDiIdStringa& a_selezionate) {
    if (!FManuale || FParams_SpiaggiaId.isEmpty()) return;
    FCelleSelezionate.DeepCopyFrom(&a_selezionate);
}

// Serves automatic mode and, in manual mode, the button that fills the set from the layout; there
// the result is a starting point that later taps can change.
bool TSettori_SelezionaCelle_Controller::SelezionaInBaseAFileNelLayout() {
    FConfermaInCorso = false;
    if (!FModelRow_Weak || !FSpiaggiaModel_Weak) return false;
    // The last row has no upper end, so 0 is passed whatever FValoreA holds. A middle row for 3 to
    // 5 passes 3 and 5.
    const int32_t a = FModelRow_Weak->IsLastRow() ? 0 : FModelRow_Weak->FValoreA;
    const auto celle = FSpiaggiaModel_Weak->GetCelleNelleFileLogiche(FModelRow_Weak->FValoreDa, a, true);
    if (!celle) return false;
    FCelleSelezionate.DeepCopyFrom(celle.get());
    return true;
}

void TSettori_SelezionaCelle_Controller::EliminaTutte() {
    FCelleSelezionate.Clear();
    FConfermaInCorso = false;
}

// The flag stays up until ConcludiConferma, either of the two selection actions or a new
// ModelToView lowers it; a caller that gets true has to end the confirmation or both buttons stay
// disabled.
bool TSettori_SelezionaCelle_Controller::AvviaConferma() {
    if (FConfermaInCorso) return false;
    FConfermaInCorso = true;
    return true;
}

bool TSettori_SelezionaCelle_Controller::SelezionaInBaseAFileAbilitato() const {
    return FManuale && !FConfermaInCorso;
}

bool TSettori_SelezionaCelle_Controller::EliminaTutteAbilitato(int a_selezionateNelDisegno) const {
    // Zero is a real count and only a negative value falls back to the working set: with 4 spots
    // in the set, 0 disables the button and -1 enables it in manual mode.
    const int n = a_selezionateNelDisegno >= 0 ? a_selezionateNelDisegno : FCelleSelezionate.Count();
    return FManuale && !FConfermaInCorso && n > 0;
}

QString TSettori_SelezionaCelle_Controller::TestoTotale(int a_n) const {
    const int n = a_n >= 0 ? a_n : FCelleSelezionate.Count();
    // Each mode has its own three texts, for none, one and several; only the last takes the
    // number.
    if (FManuale) {
        if (n == 0) return TTraduci::Id(2331);
        if (n == 1) return TTraduci::Id(2332);
        return Format(TTraduci::Id(2333), {n});
    }
    if (n == 0) return TTraduci::Id(2328);
    if (n == 1) return TTraduci::Id(2329);
    return Format(TTraduci::Id(2330), {n});
}

QString TSettori_SelezionaCelle_Controller::DomandaEliminaTutte() { return TTraduci::Id(1554); }

QString TSettori_SelezionaCelle_Controller::DomandaSelezionaInBaseAFile() { return TTraduci::Id(1555); }
