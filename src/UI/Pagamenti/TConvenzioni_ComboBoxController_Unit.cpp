/*
 * Fills a combo box with agreements and translates between its selection and their ids. Each row
 * has two keys: the agreement's id as tag string, and the view model's numeric id, which the combo
 * box uses as tag. Choosing and reading both go through the row view models, so Aggiorna must run
 * before either can succeed.
 */
#include "UI/Pagamenti/TConvenzioni_ComboBoxController_Unit.h"

#include <QComboBox>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TQBX_ComboBoxViewModel_Unit.h"
#include "Foundation/Traduci_Unit.h"

// Constructor and destructor are defined here because the header only declares
// TQBX_ComboBoxViewModel, and unique_ptr needs the complete type to delete it.
TConvenzioni_ComboBoxController::TConvenzioni_ComboBoxController() = default;
TConvenzioni_ComboBoxController::~TConvenzioni_ComboBoxController() = default;

void TConvenzioni_ComboBoxController::Aggiorna(bool a_soloInCorso, const QString& a_convenzioneId) {
    FSalvaAggiorna_Eseguito = true;
    FSalvaAggiorna_MostraSoloConvenzioniInCorso = a_soloInCorso;
    FSalvaAggiorna_ConvenzioneId = a_convenzioneId;
    if (!FComboBoxVM) FComboBoxVM = std::make_unique<TQBX_ComboBoxViewModel>();
    FComboBoxVM->Clear();
    auto add = [&](const QString& a_text, const QString& a_tag) {
        auto item = std::make_unique<TQBX_ComboBoxItemViewModel>(TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item);
        item->SetText(a_text);
        item->SetTagString(a_tag);
        FComboBoxVM->AddItem(std::move(item));
    };
    // The no-agreement row carries an empty tag string, which is why reading it gives true with an
    // empty id.
    if (FIncludiRiga_ConvenzioneNonSelezionata) add(TTraduci::Id(46), QString());
    if (const TConvenzioni* all = TCalvexa::Instance().Convenzioni()) {
        for (const TConvenzione* c : all->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO)) {
            if (!c) continue;
            // With a_soloInCorso and id "B", an expired "A" is skipped while an expired "B" stays,
            // so the current choice can still be shown.
            if (a_soloInCorso && c->GetModelId() != a_convenzioneId &&
                c->DeterminaStatoTemporale() != TConvenzioneStatoTemporale_Enum::cstInCorso)
                continue;
            add(c->Nome(), c->GetModelId());
        }
    }
    BeginUpdate();
    TQBX_ComboBoxViewModel_Widgets::PreparaComboBox(*FComboBoxVM, ComboBox(), true);
    EndUpdate();
    (void)ConvenzioneSelezionata_Imposta(a_convenzioneId);
}

bool TConvenzioni_ComboBoxController::ConvenzioneSelezionata_Imposta(const QString& a_convenzioneId) {
    const TQBX_ComboBoxItemViewModel* item = FComboBoxVM ? FComboBoxVM->FindTagString(a_convenzioneId) : nullptr;
    BeginUpdate();
    bool ok = false;
    // From the agreement's id to the row's numeric id, the tag that the combo box searches by.
    // When either lookup fails the selection is removed, so no earlier choice remains.
    if (item) ok = SelectItem_SearchByTag(item->ViewModelId());
    if (!ok) Deseleziona();
    EndUpdate();
    return ok;
}

bool TConvenzioni_ComboBoxController::ConvenzioneSelezionata_Leggi(QString& a_convenzioneId) const {
    a_convenzioneId.clear();
    int64_t tag = 0;
    if (!FComboBoxVM || !GetSelectedTag(tag)) return false;
    const TQBX_ComboBoxItemViewModel* item = FComboBoxVM->FindViewModelId(int32_t(tag));
    if (!item) return false;
    a_convenzioneId = item->TagString();
    return true;
}

// Rebuilds the rows to renew the translated text. The id is read from the current selection, as
// the user may have changed it since the last Aggiorna; before a first Aggiorna there is nothing
// to rebuild.
void TConvenzioni_ComboBoxController::Traduci() {
    if (!FSalvaAggiorna_Eseguito) return;
    QString id;
    (void)ConvenzioneSelezionata_Leggi(id);
    Aggiorna(FSalvaAggiorna_MostraSoloConvenzioniInCorso, id);
}

void TConvenzioni_ComboBoxController::Clear() {
    Deseleziona();
    if (FComboBoxVM) FComboBoxVM->Clear();
    if (QComboBox* cb = ComboBox()) cb->clear();
}

void TConvenzioni_ComboBoxController::PrimaDiChiamareFree() {
    // The base class lets go first, while the row view models still exist.
    TQBX_ComboBoxController::PrimaDiChiamareFree();
    FComboBoxVM.reset();
}
