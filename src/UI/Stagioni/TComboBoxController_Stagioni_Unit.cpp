#include "UI/Stagioni/TComboBoxController_Stagioni_Unit.h"

#include <QComboBox>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "UI/Kit/TQBX_ComboBoxController_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using TTipo = TStagione_SelezioneTipo_Enum;

TComboBoxController_Stagioni::TComboBoxController_Stagioni(QComboBox* a_comboBox, bool a_includiNonSpecificato,
                                                           bool a_includiTutteLeStagioni, bool a_includiListinoBase)
    : FComboBox(a_comboBox),
      FIncludiNonSpecificato(a_includiNonSpecificato),
      FIncludiTutteLeStagioni(a_includiTutteLeStagioni),
      FIncludiListinoBase(a_includiListinoBase) {
    Aggiorna();
    FCBController = std::make_unique<TQBX_ComboBoxController>();
    FCBController->Associa(FComboBox);
    FCBController->OnNuovoElementoSelezionatoProc = [this](TQBX_ComboBoxController*, int32_t, int64_t a_tag) {
        SceltaUtente(a_tag);
    };
}

TComboBoxController_Stagioni::~TComboBoxController_Stagioni() { PrimaDiChiamareFree(); }

void TComboBoxController_Stagioni::PrimaDiChiamareFree() {
    if (FCBController) FCBController->PrimaDiChiamareFree();
    FCBController.reset();
    FItems.reset();
    FOnUserSelect = nullptr;
}

void TComboBoxController_Stagioni::Aggiorna() {
    FItems = std::make_unique<TQBX_ComboBoxViewModel>();
    FItems->SetMostraImmagineModo(TQBX_ComboBox_MostraImmagine_Enum::cb_img_Mai);
    FItems->SetDetailTextMode(TQBX_ComboBox_MostraDetailText_Enum::cb_detail_Mai);
    FItems->SetItemMinHeight(0);
    auto aggiungi = [this](TTipo a_tipo, const QString& a_id, const QString& a_text) {
        auto item = std::make_unique<TQBX_ComboBoxItemViewModel>(TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item);
        item->SetTag(int64_t(a_tipo));
        item->SetTagString(a_id);
        item->SetText(a_text);
        FItems->AddItem(std::move(item));
    };
    if (FIncludiNonSpecificato) aggiungi(TTipo::sst_ItemSelezionato_NonSpecificato, QString(), TTraduci::Id(1422));
    if (FIncludiTutteLeStagioni) aggiungi(TTipo::sst_ItemSelezionato_TutteLeStagioni, QString(), TTraduci::Id(1423));
    if (FIncludiListinoBase) aggiungi(TTipo::sst_ItemSelezionato_ListinoBase, QString(), TTraduci::Id(1424));
    FPrimoId.clear();
    if (const std::shared_ptr<const TStagioni> seasons = TStagioniApplicazione::Get()) {
        const TDateTime oggi = TClock::Today();
        for (const TStagione* s : seasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC)) {
            if (FPrimoId.isEmpty()) FPrimoId = s->StagioneId();
            QString text = Format(u"%s  %s - %s"_s, {s->Nome(), FormatDateTime(u"ddddd"_s, s->DataDa()),
                                                       FormatDateTime(u"ddddd"_s, s->DataA())});
            if (s->IncludeData(oggi)) text += u" (Questa stagione)"_s;
            aggiungi(TTipo::sst_ItemSelezionato_Stagione, s->StagioneId(), text);
        }
    }
    const bool prima = FMetodoSelezionaInCorso;
    FMetodoSelezionaInCorso = true;
    TQBX_ComboBoxViewModel_Widgets::PreparaComboBox(*FItems, FComboBox, true);
    FMetodoSelezionaInCorso = prima;
}

bool TComboBoxController_Stagioni::LeggiSelezionato(TTipo& a_tipo, QString& a_stagioneId) const {
    a_tipo = TTipo::sst_ItemNonSelezionato;
    a_stagioneId.clear();
    int64_t tag = 0;
    if (!FCBController || !FItems || !FCBController->GetSelectedTag(tag) || tag <= 0) return false;
    const TQBX_ComboBoxItemViewModel* item = FItems->FindViewModelId(int32_t(tag));
    if (!item) return false;
    a_tipo = TTipo(item->Tag());
    a_stagioneId = item->TagString();
    return true;
}

bool TComboBoxController_Stagioni::LeggiSelezionato_SoloId(QString& a_stagioneId) const {
    TTipo t;
    if (!LeggiSelezionato(t, a_stagioneId)) return false;
    if (t == TTipo::sst_ItemSelezionato_ListinoBase) {
        a_stagioneId = kListinoBase_Id;
        return true;
    }
    if (t == TTipo::sst_ItemSelezionato_Stagione) return true;
    a_stagioneId.clear();
    throw Exception(u"Error Message"_s);
}

bool TComboBoxController_Stagioni::Seleziona(TTipo a_tipo, const QString& a_stagioneId) {
    if (!FCBController || !FItems) return false;
    const bool prima = FMetodoSelezionaInCorso;
    FMetodoSelezionaInCorso = true;
    const TQBX_ComboBoxItemViewModel* trovato = nullptr;
    if (a_tipo != TTipo::sst_ItemNonSelezionato)
        for (const TQBX_ComboBoxItemViewModel* item : FItems->Items()) {
            if (item->Tag() != int64_t(a_tipo)) continue;
            if (a_tipo == TTipo::sst_ItemSelezionato_Stagione && item->TagString() != a_stagioneId) continue;
            trovato = item;
            break;
        }
    bool ok = false;
    if (trovato)
        ok = FCBController->SelectItem_SearchByTag(trovato->ViewModelId());
    else
        FCBController->Deseleziona();
    FMetodoSelezionaInCorso = prima;
    return ok;
}

void TComboBoxController_Stagioni::Deseleziona() {
    if (FCBController) {
        const bool prima = FMetodoSelezionaInCorso;
        FMetodoSelezionaInCorso = true;
        FCBController->Deseleziona();
        FMetodoSelezionaInCorso = prima;
    }
    FSelected_Type = TTipo::sst_ItemNonSelezionato;
    FSelected_StagioneId.clear();
}

void TComboBoxController_Stagioni::SceltaUtente(int64_t a_viewModelId) {
    if (FMetodoSelezionaInCorso || a_viewModelId <= 0 || !FItems) return;
    const TQBX_ComboBoxItemViewModel* item = FItems->FindViewModelId(int32_t(a_viewModelId));
    if (!item) return;
    FSelected_Type = TTipo(item->Tag());
    FSelected_StagioneId = item->TagString();
    if (FOnUserSelect) FOnUserSelect(FSelected_Type, FSelected_StagioneId);
}
