#pragma once
// The project's seasons in a combo box by start date ("%s  %s - %s", with " (Questa stagione)"
// for the season of today), optionally after the fixed entries "Non specificato", "Tutte le
// stagioni" and "Listino base". Selections by program never call FOnUserSelect.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class TQBX_ComboBoxController;
class TQBX_ComboBoxViewModel;

// Ordinals are the items' tags: never reorder.
enum class TStagione_SelezioneTipo_Enum : int32_t {
    sst_ItemNonSelezionato = 0,
    sst_ItemSelezionato_NonSpecificato = 1,
    sst_ItemSelezionato_TutteLeStagioni = 2,
    sst_ItemSelezionato_ListinoBase = 3,
    sst_ItemSelezionato_Stagione = 4,
};

// Stands where a season id is expected when the base price list is chosen.
inline const QString kListinoBase_Id = QStringLiteral("{3D65C756-03E8-430D-B08F-96BA22D21790}");

class TComboBoxController_Stagioni {
public:
    using TOnUserSelect = std::function<void(TStagione_SelezioneTipo_Enum a_tipo, const QString& a_stagioneId)>;

    TComboBoxController_Stagioni(QComboBox* a_comboBox, bool a_includiNonSpecificato, bool a_includiTutteLeStagioni,
                                 bool a_includiListinoBase);
    ~TComboBoxController_Stagioni();
    TComboBoxController_Stagioni(const TComboBoxController_Stagioni&) = delete;
    TComboBoxController_Stagioni& operator=(const TComboBoxController_Stagioni&) = delete;

    void PrimaDiChiamareFree();
    // Reloads the seasons of the loaded project.
    void Aggiorna();
    [[nodiscard]] bool LeggiSelezionato(TStagione_SelezioneTipo_Enum& a_tipo, QString& a_stagioneId) const;
    // The base price list's id for kind 3, the season's id for kind 4; "Error Message" for the
    // entries "Non specificato" and "Tutte le stagioni".
    [[nodiscard]] bool LeggiSelezionato_SoloId(QString& a_stagioneId) const;
    bool Seleziona(TStagione_SelezioneTipo_Enum a_tipo, const QString& a_stagioneId);
    void Deseleziona();
    // The first season by start date; empty without seasons.
    const QString& LeggiPrimoId() const { return FPrimoId; }

    TOnUserSelect FOnUserSelect;
    TStagione_SelezioneTipo_Enum SelectedType() const { return FSelected_Type; }
    const QString& SelectedId() const { return FSelected_StagioneId; }

private:
    void SceltaUtente(int64_t a_viewModelId);

    QPointer<QComboBox> FComboBox;
    bool FIncludiNonSpecificato;
    bool FIncludiTutteLeStagioni;
    bool FIncludiListinoBase;
    std::unique_ptr<TQBX_ComboBoxController> FCBController;
    std::unique_ptr<TQBX_ComboBoxViewModel> FItems;
    bool FMetodoSelezionaInCorso = false;
    TStagione_SelezioneTipo_Enum FSelected_Type = TStagione_SelezioneTipo_Enum::sst_ItemNonSelezionato;
    QString FSelected_StagioneId;
    QString FPrimoId;
};
