#pragma once
// The common pattern of the typed combo-box controllers (guest type, date unit, whole number):
// one view-model item per choice carrying the choice value in its tag, the combo box filled with
// the items' view-model ids as tags, a kit controller reporting the user's choice as a view-model
// id. Reading goes tag -> item by view-model id -> value; selecting goes value -> item by tag ->
// combo box by view-model id. Selections by program never call OnUserSelect.

#include <QComboBox>
#include <QPointer>
#include <functional>
#include <memory>

#include "UI/Kit/TQBX_ComboBoxController_Unit.h"

template <class TValore>
class TComboBoxController_SceltaBase {
public:
    using TOnUserSelect = std::function<void(TValore a_valore)>;

    virtual ~TComboBoxController_SceltaBase() = default;
    TComboBoxController_SceltaBase(const TComboBoxController_SceltaBase&) = delete;
    TComboBoxController_SceltaBase& operator=(const TComboBoxController_SceltaBase&) = delete;

    TOnUserSelect OnUserSelect;

    QComboBox* ComboBox() const { return FComboBox; }
    TQBX_ComboBoxViewModel* ViewModel() const { return FComboBox_ElencoDi_RowViewModel_OspiteTipo.get(); }
    // The value last chosen (or shown by a selection of the program).
    TValore UltimoValore() const { return FValore; }

    // The chosen value; false (and the zero value) with nothing selected.
    [[nodiscard]] bool ComboBoxOspiteTipo_LeggiSelezionato(TValore& a_valore) const {
        a_valore = TValore{};
        if (!FComboBox_Controller_OspiteTipo || !ViewModel()) return false;
        int64_t tag = 0;
        if (!FComboBox_Controller_OspiteTipo->GetSelectedTag(tag) || tag <= 0) return false;
        const TQBX_ComboBoxItemViewModel* item = ViewModel()->FindViewModelId(int32_t(tag));
        if (!item) return false;
        a_valore = static_cast<TValore>(item->Tag());
        return true;
    }

    // Selects the value's item without calling OnUserSelect; false (nothing selected) for a
    // value that has none.
    [[nodiscard]] bool ComboBoxOspiteTipo_Seleziona(TValore a_valore) {
        if (!FComboBox_Controller_OspiteTipo || !ViewModel()) return false;
        const bool prima = FMetodoSelezionaInCorso;
        FMetodoSelezionaInCorso = true;
        bool ok = false;
        if (const TQBX_ComboBoxItemViewModel* item = ViewModel()->FindTag(int32_t(a_valore))) {
            ok = FComboBox_Controller_OspiteTipo->SelectItem_SearchByTag(item->ViewModelId());
        } else {
            FComboBox_Controller_OspiteTipo->Deseleziona();
        }
        // What the box shows now is the baseline of the next choice of the user.
        TValore shown{};
        (void)ComboBoxOspiteTipo_LeggiSelezionato(shown);
        FValore = shown;
        FMetodoSelezionaInCorso = prima;
        return ok;
    }

    virtual void Deseleziona() {
        if (!FComboBox_Controller_OspiteTipo) return;
        const bool prima = FMetodoSelezionaInCorso;
        FMetodoSelezionaInCorso = true;
        FComboBox_Controller_OspiteTipo->Deseleziona();
        FValore = TValore{};
        FMetodoSelezionaInCorso = prima;
    }

    virtual void PrimaDiChiamareFree() {
        if (FComboBox_Controller_OspiteTipo) FComboBox_Controller_OspiteTipo->PrimaDiChiamareFree();
        FComboBox_Controller_OspiteTipo.reset();
        FComboBox_ElencoDi_RowViewModel_OspiteTipo.reset();
        OnUserSelect = nullptr;
    }

protected:
    explicit TComboBoxController_SceltaBase(QComboBox* a_comboBox) : FComboBox(a_comboBox) {
        auto vm = std::make_unique<TQBX_ComboBoxViewModel>();
        vm->SetMostraImmagineModo(TQBX_ComboBox_MostraImmagine_Enum::cb_img_Mai);
        vm->SetDetailTextMode(TQBX_ComboBox_MostraDetailText_Enum::cb_detail_Mai);
        vm->SetItemMinHeight(0);
        FComboBox_ElencoDi_RowViewModel_OspiteTipo = std::move(vm);
    }

    // Whether a choice of the user is reported (beside differing from the last one).
    virtual bool DaRiportare(TValore a_valore) const = 0;

    void AggiungiScelta(TValore a_valore, const QString& a_testo) {
        auto item = std::make_unique<TQBX_ComboBoxItemViewModel>(TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item);
        item->SetPuoiModificareAltezza(false);
        item->SetTag(int64_t(a_valore));
        item->SetText(a_testo);
        ViewModel()->AddItem(std::move(item));
    }

    // Fills the combo box and binds the kit controller (once).
    void RiempiEAssocia() {
        if (!ViewModel()) return;
        const bool prima = FMetodoSelezionaInCorso;
        FMetodoSelezionaInCorso = true;
        TQBX_ComboBoxViewModel_Widgets::PreparaComboBox(*ViewModel(), FComboBox, true);
        if (!FComboBox_Controller_OspiteTipo) {
            FComboBox_Controller_OspiteTipo = std::make_unique<TQBX_ComboBoxController>();
            FComboBox_Controller_OspiteTipo->Associa(FComboBox);
            FComboBox_Controller_OspiteTipo->OnNuovoElementoSelezionatoProc =
                [this](TQBX_ComboBoxController*, int32_t, int64_t a_tag) { SceltaUtente(a_tag); };
        }
        FMetodoSelezionaInCorso = prima;
    }

    void ImpostaUltimoValore(TValore a_valore) { FValore = a_valore; }

    std::unique_ptr<TQBX_ComboBoxController> FComboBox_Controller_OspiteTipo;
    std::unique_ptr<TQBX_ComboBoxViewModel> FComboBox_ElencoDi_RowViewModel_OspiteTipo;
    bool FMetodoSelezionaInCorso = false;
    QPointer<QComboBox> FComboBox;

private:
    void SceltaUtente(int64_t a_viewModelId) {
        if (FMetodoSelezionaInCorso || a_viewModelId <= 0 || !ViewModel()) return;
        const TQBX_ComboBoxItemViewModel* item = ViewModel()->FindViewModelId(int32_t(a_viewModelId));
        if (!item) return;
        const TValore valore = static_cast<TValore>(item->Tag());
        if (valore == FValore || !DaRiportare(valore)) return;
        FValore = valore;
        if (OnUserSelect) OnUserSelect(valore);
    }

    TValore FValore{};
};
