#pragma once
// The editor of one column of a price grid: its number of days or its range of days, checked
// against the neighbouring columns; on its second page a column inserted before or after it, or
// this one deleted (never the last, and only after a Yes). It writes into the grid it is given
// only through the grid's own operations, and tells its owner through FOnChiudi: true when the
// column was saved, false otherwise (also after an insertion or a deletion, when the owner redraws
// the whole grid). Main thread only.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "IView_Unit.h"
#include "PriceList_ColumnEdit_Logic_Unit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TListino_GrigliaPrezzi;
class TQBX_GlowEffect_AttornoAControllo;

class TFrame_POS_GrigliaPrezzi_EditazioneColonna final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    static constexpr uint32_t kColoreErrore = 0xFFFF4500;

    explicit TFrame_POS_GrigliaPrezzi_EditazioneColonna(QWidget* a_owner = nullptr);
    ~TFrame_POS_GrigliaPrezzi_EditazioneColonna() override;

    // Raises "TFrame_POS_GrigliaPrezzi_EditazioneColonna.Prepara() model == null!" without a grid.
    void Prepara(TListino_GrigliaPrezzi* a_griglia, int32_t a_columnIndexBase0);
    void ImpostaFocusIniziale();
    void PrimaDiChiamareFree() override;

    std::function<void(bool a_salvato)> FOnChiudi;

    // The actions (as the taps and keys run them).
    void sbtnEditorCella_SalvaClick() { PulsanteConTimer(true); }
    void sbtnEditorCella_AnnullaClick() { PulsanteConTimer(false); }
    void sbtnCambiaPaginaClick();
    void sbtnAggiungiClick() { Aggiungi(false); }
    void SpeedButton1Click() { Aggiungi(true); }
    void sbtnEliminaClick();
    void chkDueValoriChange();
    void Chiudi(bool a_salva);

    TPriceList_ColumnEdit_Controllo ControllaValori();
    bool DueValoriVisibili() const { return FDueValori_Visibili; }
    bool Bagliore(const QLineEdit* a_edit) const;
    QLabel* Titolo() const { return lblTitolo; }
    QStackedWidget* Pagine() const { return tc; }
    QCheckBox* DueValori() const { return chkDueValori; }
    QLineEdit* ValoreA() const { return edtValoreA; }
    QLineEdit* ValoreB() const { return edtValoreB; }
    QLineEdit* ValoreUnico() const { return edtValoreUnico; }
    QPushButton* PulsanteSalva() const { return sbtnEditorCella_Salva; }
    QPushButton* PulsanteAnnulla() const { return sbtnEditorCella_Annulla; }
    QToolButton* PulsanteCambiaPagina() const { return sbtnCambiaPagina; }
    QWidget* RettangoloElimina() const { return rElimina; }
    TListino_GrigliaPrezzi* Griglia() const { return FModelWeak; }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void MostraDueValori(bool a_due);
    void ApplicaBagliori(const TPriceList_ColumnEdit_Controllo& a_c);
    void SpegniBagliori();
    void Bagliore(QLineEdit* a_edit, bool a_acceso);
    void PulsanteConTimer(bool a_salva);
    void Aggiungi(bool a_dopo);
    void Termina(bool a_salvato);

    TListino_GrigliaPrezzi* FModelWeak = nullptr;
    int32_t FColumnIndexBase0 = -1;
    QString FDisplayText;
    bool FDueValori_Visibili = false;
    bool FCambiaPaginaInCorso = false;
    bool FChiusuraInCorso = false;
    bool FButtonTimerExecuting = false;
    bool FCaricamento = false;

    QLabel* lblTitolo = nullptr;
    QToolButton* sbtnCambiaPagina = nullptr;
    QStackedWidget* tc = nullptr;
    QCheckBox* chkDueValori = nullptr;
    QWidget* rValore = nullptr;
    QWidget* lyDueValori = nullptr;
    QWidget* lyUnValore = nullptr;
    QLineEdit* edtValoreA = nullptr;
    QLineEdit* edtValoreB = nullptr;
    QLineEdit* edtValoreUnico = nullptr;
    QPushButton* sbtnEditorCella_Annulla = nullptr;
    QPushButton* sbtnEditorCella_Salva = nullptr;
    QWidget* rElimina = nullptr;
    std::vector<std::unique_ptr<TQBX_GlowEffect_AttornoAControllo>> FBagliori;
};
