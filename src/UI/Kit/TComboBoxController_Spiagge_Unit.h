#pragma once
// The establishment's beaches in a combo box, by position, optionally after a "Non specificato"
// and a "Tutte le spiagge" entry, optionally only those of the second layout editor or of a
// given set. Selections by program never call OnUserSelect.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class TElencoDiIdStringa;
class TQBX_ComboBoxController;
class TQBX_ComboBoxViewModel;
class TTopologia;

enum class TComboBoxSpiagge_SelezioneTipo_Enum : int32_t {
    cbSpiagge_st_ItemNonSelezionato = 0,
    cbSpiagge_st_ItemSelezionato_NonSpecificato = 1,
    cbSpiagge_st_ItemSelezionato_TutteLeSpiagge = 2,
    cbSpiagge_st_ItemSelezionato_Spiaggia = 3,
};

class TComboBoxController_Spiagge {
public:
    using TOnUserSelect = std::function<void(TComboBoxSpiagge_SelezioneTipo_Enum a_tipo, const QString& a_spiaggiaId)>;

    // The beaches come from a_topologia, else from the loaded project.
    TComboBoxController_Spiagge(QComboBox* a_comboBox, bool a_includiNonSpecificato, bool a_includiTutteLeSpiagge,
                                bool ASoloVersioneDue, const TTopologia* a_topologia = nullptr);
    ~TComboBoxController_Spiagge();
    TComboBoxController_Spiagge(const TComboBoxController_Spiagge&) = delete;
    TComboBoxController_Spiagge& operator=(const TComboBoxController_Spiagge&) = delete;

    // Refills; a given, non-empty filter keeps only the beaches it holds.
    void AggiornaContenuto(const TElencoDiIdStringa* ABeachIDs = nullptr);
    // Type and beach id (empty for types 1 and 2) of the selected entry; false, type 0 and an
    // empty id with none.
    [[nodiscard]] bool LeggiSelezionato(TComboBoxSpiagge_SelezioneTipo_Enum& a_tipo, QString& a_stagioneId) const;
    bool IsItemSelected() const;
    // The beach id of the selected entry; false and empty with none; "Error Message" for an
    // entry that is not a beach.
    [[nodiscard]] bool LeggiSelezionato_SoloId(QString& a_stagioneId) const;
    // Types 1 and 2 only when included, type 3 by beach id; false (nothing selected) otherwise.
    bool Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum a_tipo, const QString& a_stagioneId);
    void Deseleziona();
    int32_t GetNumeroDiSpiagge() const { return FSpiaggeCount; }
    bool SelezionaLaPrimaSpiaggia();
    void PrimaDiChiamareFree();

    bool FUsaCodiceENome = false;
    TOnUserSelect OnUserSelect;
    TComboBoxSpiagge_SelezioneTipo_Enum SelectedType() const { return FSelected_Type; }
    const QString& SelectedId() const { return FSelected_StagioneId; }

private:
    void SceltaUtente(int64_t a_viewModelId);

    QPointer<QComboBox> FComboBox;
    bool FIncludiNonSpecificato;
    bool FIncludiTutteLeStagioni;
    bool FSoloVersioneDue;
    const TTopologia* FTopologia;
    std::unique_ptr<TQBX_ComboBoxController> FCBController;
    std::unique_ptr<TQBX_ComboBoxViewModel> FRowViewModeList;
    bool FMetodoSelezionaInCorso = false;
    TComboBoxSpiagge_SelezioneTipo_Enum FSelected_Type = TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemNonSelezionato;
    QString FSelected_StagioneId;
    int32_t FSpiaggeCount = 0;
    QString FPrimaSpiaggiaId;
};
