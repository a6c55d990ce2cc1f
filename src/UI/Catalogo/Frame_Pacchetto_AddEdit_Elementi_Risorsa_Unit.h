#pragma once
// The page that adds one resource to the package being edited, or changes one of its resources:
// the resource (from the project's resources the package does not hold yet) and its included
// quantity, 0 to 10. Nothing reaches the package before Save: picking another resource for an
// existing element changes only the page (the quantity goes back to 1), and Cancel, once
// confirmed, leaves the element as it was. Main thread only.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TFrame_Immagine_Testo_Numero_PiuMeno;
class TFrame_Separatore_TestoELineaOrizzontale;
class TKitToolbar;
class TPacchetto;
class TPacchetto_Risorsa;
class TQBX_ComboBoxController;
class TQBX_ComboBoxViewModel;
class TValidazioneEditazione;

class TFrame_Pacchetto_AddEdit_Elementi_Risorsa final : public QWidget,
                                                        public IPrimaDiChiamareFree,
                                                        public IViewAnimation,
                                                        public IViewOnClose,
                                                        public IViewToModel {
    Q_OBJECT
public:
    // The page's model: the package and the id of the resource to change (empty, or the add
    // marker, for a new element).
    class TSetModelArgs final : public TObject {
    public:
        TPacchetto* FPacchetto = nullptr;
        QString FRisorsaId;
    };

    static constexpr int kRitardoPulsanteMs = 60;
    static constexpr int kRitardoChiusuraMs = 40;

    explicit TFrame_Pacchetto_AddEdit_Elementi_Risorsa(QWidget* a_owner = nullptr);
    ~TFrame_Pacchetto_AddEdit_Elementi_Risorsa() override;

    void SetOnClose(TAddEditViewCloseProc a_onCloseProc) override { FOnCloseProc = std::move(a_onCloseProc); }
    void ImpostaModello(TObject* a_modello) override;
    [[nodiscard]] bool PuoiSalvareViewNelModello() override;
    [[nodiscard]] bool SalvaViewNelModello() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override;
    void PrimaDiChiamareFree() override;

    void sbtnIndietroClick();  // "Salva"
    void sbtnAnnullaClick();
    // The user picked the combo box's item at that index (the combo box's controller calls it).
    void ComboRisorse_Scelta(int a_index);

    QComboBox* ComboBoxRisorse() const { return comboBoxRisorse; }
    TFrame_Immagine_Testo_Numero_PiuMeno* ViewQuantitaInclusa() const { return FView_QuantitaInclusa; }
    QLabel* ImageAnteprima() const { return imageAnteprima; }
    // The resource ids of the combo box's items, in their order.
    const QStringList& IdsNelCombo() const { return FIdsNelCombo; }
    bool PulsanteInCorso() const { return FPulsanteIndietro_InCorso; }

private:
    void RiempiControlli();
    void RiempiCombo(const QString& a_risorsaCorrente);
    void CaricaAnteprima(const QString& a_risorsaId);
    QString RisorsaIdScelta(bool& a_scelta) const;
    void Chiudi(bool a_salvato);

    bool FPulsanteIndietro_InCorso = false;
    bool FLiberato = false;
    TAddEditViewCloseProc FOnCloseProc;
    int32_t FUIDisableCount = 0;
    QString FRisorsaId;
    TPacchetto* FPacchetto_Weak = nullptr;
    TPacchetto_Risorsa* FRisorsaNelPacchetto_Weak = nullptr;
    QStringList FIdsNelCombo;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    std::unique_ptr<TQBX_ComboBoxController> FComboBoxElencoRisorseController;
    std::unique_ptr<TQBX_ComboBoxViewModel> FComboBoxElencoRisorseViewModel;

    TKitToolbar* tbSuperiore;
    QToolButton* sbtnIndietro;
    QToolButton* sbtnAnnulla;
    QScrollArea* VertScrollBox1;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Identificazione = nullptr;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_QtaInclusa = nullptr;
    QComboBox* comboBoxRisorse;
    QLabel* imageAnteprima;
    QLabel* lblLegendaInclusa;
    TFrame_Immagine_Testo_Numero_PiuMeno* FView_QuantitaInclusa = nullptr;
};
