/*
 * Keeps a list of row view models and a controller on the same combo box. AggiornaContenuto
 * rebuilds the rows from the topology; the read and select methods go through the controller to
 * find a row by its view-model id. A row's own Tag holds the entry type and its TagString the
 * beach id, so the two numbers must not be mixed up. FMetodoSelezionaInCorso is raised around each
 * fill and each selection by program, and SceltaUtente ignores what arrives meanwhile. After
 * PrimaDiChiamareFree the methods find no controller or list and do nothing or return false.
 */
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"

#include <QComboBox>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "UI/Kit/TQBX_ComboBoxController_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using TTipo = TComboBoxSpiagge_SelezioneTipo_Enum;

TComboBoxController_Spiagge::TComboBoxController_Spiagge(QComboBox* a_comboBox, bool a_includiNonSpecificato,
                                                         bool a_includiTutteLeSpiagge, bool ASoloVersioneDue,
                                                         const TTopologia* a_topologia)
    : FComboBox(a_comboBox),
      FIncludiNonSpecificato(a_includiNonSpecificato),
      FIncludiTutteLeStagioni(a_includiTutteLeSpiagge),
      FSoloVersioneDue(ASoloVersioneDue),
      FTopologia(a_topologia) {
    FRowViewModeList = std::make_unique<TQBX_ComboBoxViewModel>();
    FRowViewModeList->SetMostraImmagineModo(TQBX_ComboBox_MostraImmagine_Enum::cb_img_Mai);
    FRowViewModeList->SetDetailTextMode(TQBX_ComboBox_MostraDetailText_Enum::cb_detail_Mai);
    FRowViewModeList->SetItemMinHeight(0);
    // The first fill runs before the controller exists and with FUsaCodiceENome still false.
    // Setting that flag later shows only after another AggiornaContenuto.
    AggiornaContenuto(nullptr);
    FCBController = std::make_unique<TQBX_ComboBoxController>();
    FCBController->Associa(FComboBox);
    // The number handed over here is treated as a view-model id, not as an entry type;
    // SceltaUtente looks the row up with it.
    FCBController->OnNuovoElementoSelezionatoProc = [this](TQBX_ComboBoxController*, int32_t, int64_t a_tag) {
        SceltaUtente(a_tag);
    };
}

TComboBoxController_Spiagge::~TComboBoxController_Spiagge() { PrimaDiChiamareFree(); }

void TComboBoxController_Spiagge::AggiornaContenuto(const TElencoDiIdStringa* ABeachIDs) {
    if (!FRowViewModeList) return;
    FRowViewModeList->Clear();
    FSpiaggeCount = 0;
    FPrimaSpiaggiaId.clear();
    auto aggiungi = [this](int64_t a_tag, const QString& a_tagString, const QString& a_text) {
        auto item = std::make_unique<TQBX_ComboBoxItemViewModel>(TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item);
        item->SetTag(a_tag);
        item->SetTagString(a_tagString);
        item->SetText(a_text);
        FRowViewModeList->AddItem(std::move(item));
    };
    if (FIncludiNonSpecificato) aggiungi(int64_t(TTipo::cbSpiagge_st_ItemSelezionato_NonSpecificato), QString(), TTraduci::Id(1549));
    if (FIncludiTutteLeStagioni) aggiungi(int64_t(TTipo::cbSpiagge_st_ItemSelezionato_TutteLeSpiagge), QString(), TTraduci::Id(1550));
    // Looked up again at each fill, so without a topology of its own the combo box follows the one
    // TCalvexa holds at that moment.
    const TTopologia* topologia = FTopologia ? FTopologia : TCalvexa::Instance().GetTopologia();
    if (topologia && topologia->Spiagge()) {
        // An empty filter counts as no filter: a list with no ids shows the same beaches as null,
        // not an empty combo box.
        const bool filtra = ABeachIDs && ABeachIDs->Count() > 0;
        for (const TSpiaggia* s : topologia->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale)) {
            if (!s) continue;
            if (FSoloVersioneDue && s->VersioneEditor < 2) continue;
            if (filtra && !ABeachIDs->Exists(s->Id)) continue;
            // Taken after the filters, so it is the first beach actually listed. With positions A,
            // B, C and a filter holding B and C, it becomes B and the count 2.
            if (FPrimaSpiaggiaId.isEmpty()) FPrimaSpiaggiaId = s->Id;
            ++FSpiaggeCount;
            aggiungi(int64_t(TTipo::cbSpiagge_st_ItemSelezionato_Spiaggia), s->Id, FUsaCodiceENome ? s->GetCodiceENome() : s->Nome);
        }
    }
    // The earlier value is put back instead of false, so a fill made while the flag is already up
    // does not lower it for the outer call.
    const bool prima = FMetodoSelezionaInCorso;
    FMetodoSelezionaInCorso = true;
    TQBX_ComboBoxViewModel_Widgets::PreparaComboBox(*FRowViewModeList, FComboBox, true);
    FMetodoSelezionaInCorso = prima;
}

bool TComboBoxController_Spiagge::LeggiSelezionato(TTipo& a_tipo, QString& a_stagioneId) const {
    a_tipo = TTipo::cbSpiagge_st_ItemNonSelezionato;
    a_stagioneId.clear();
    int64_t tag = 0;
    if (!FCBController || !FRowViewModeList || !FCBController->GetSelectedTag(tag) || tag <= 0) return false;
    // The controller's tag is the row's view-model id; the row then gives the type. A selected
    // beach thus yields type 3 from Tag and its id from TagString.
    const TQBX_ComboBoxItemViewModel* item = FRowViewModeList->FindViewModelId(int32_t(tag));
    if (!item) return false;
    a_tipo = TTipo(item->Tag());
    if (a_tipo == TTipo::cbSpiagge_st_ItemSelezionato_Spiaggia) a_stagioneId = item->TagString();
    return true;
}

bool TComboBoxController_Spiagge::IsItemSelected() const {
    TTipo t;
    QString id;
    return LeggiSelezionato(t, id);
}

bool TComboBoxController_Spiagge::LeggiSelezionato_SoloId(QString& a_stagioneId) const {
    TTipo t;
    if (!LeggiSelezionato(t, a_stagioneId)) return false;
    if (t != TTipo::cbSpiagge_st_ItemSelezionato_Spiaggia) {
        a_stagioneId.clear();
        throw Exception(u"Error Message"_s);
    }
    return true;
}

// Searches the rows for the type, and for a beach also for the id, then selects by the view-model
// id of the match. Without a match the current selection is cleared, not kept. FSelected_Type and
// FSelected_StagioneId stay as they are, since only SceltaUtente writes them.
bool TComboBoxController_Spiagge::Seleziona(TTipo a_tipo, const QString& a_stagioneId) {
    if (!FCBController || !FRowViewModeList) return false;
    const bool prima = FMetodoSelezionaInCorso;
    FMetodoSelezionaInCorso = true;
    const TQBX_ComboBoxItemViewModel* trovato = nullptr;
    for (const TQBX_ComboBoxItemViewModel* item : FRowViewModeList->Items()) {
        if (item->Tag() != int64_t(a_tipo)) continue;
        if (a_tipo == TTipo::cbSpiagge_st_ItemSelezionato_Spiaggia && item->TagString() != a_stagioneId) continue;
        // Type 0 is never matched to a row, so asking for it ends in Deseleziona and returns
        // false.
        if (a_tipo == TTipo::cbSpiagge_st_ItemNonSelezionato) continue;
        trovato = item;
        break;
    }
    bool ok = false;
    if (trovato) ok = FCBController->SelectItem_SearchByTag(trovato->ViewModelId());
    else FCBController->Deseleziona();
    FMetodoSelezionaInCorso = prima;
    return ok;
}

void TComboBoxController_Spiagge::Deseleziona() {
    if (!FCBController) return;
    const bool prima = FMetodoSelezionaInCorso;
    FMetodoSelezionaInCorso = true;
    FCBController->Deseleziona();
    FMetodoSelezionaInCorso = prima;
}

bool TComboBoxController_Spiagge::SelezionaLaPrimaSpiaggia() {
    // With no beach listed there is no row of type 3, so this clears the selection and returns
    // false.
    return Seleziona(TTipo::cbSpiagge_st_ItemSelezionato_Spiaggia, FPrimaSpiaggiaId);
}

// Can run more than once, as the destructor calls it again: the pointers are null by then. The
// controller is released before the list of rows.
void TComboBoxController_Spiagge::PrimaDiChiamareFree() {
    if (FCBController) FCBController->PrimaDiChiamareFree();
    FCBController.reset();
    FRowViewModeList.reset();
    OnUserSelect = nullptr;
}

void TComboBoxController_Spiagge::SceltaUtente(int64_t a_viewModelId) {
    if (FMetodoSelezionaInCorso || a_viewModelId <= 0 || !FRowViewModeList) return;
    const TQBX_ComboBoxItemViewModel* item = FRowViewModeList->FindViewModelId(int32_t(a_viewModelId));
    if (!item) return;
    // Stored before the callback runs, so a handler that reads SelectedType or SelectedId gets the
    // new choice.
    FSelected_Type = TTipo(item->Tag());
    FSelected_StagioneId = item->TagString();
    if (OnUserSelect) OnUserSelect(FSelected_Type, FSelected_StagioneId);
}
