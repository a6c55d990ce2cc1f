#pragma once
// The editor of one column of a price grid: its number of days (or a range min..max), checked
// against the neighbouring columns so the columns stay increasing; a second page inserts a column
// before or after it, or deletes it (never the last one). Writes straight into the grid it was
// prepared with; the host learns through FOnChiudi (true: the column was saved). Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/IView_Unit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TListino_GrigliaPrezzi;

class TFrame_POS_GrigliaPrezzi_EditazioneColonna final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    static constexpr int kRitardoPulsanteMs = 60;
    static constexpr int kRitardoPaginaMs = 50;

    struct TControlloValori {
        bool OK = false;
        QString Messaggio;
        bool DueValori = false;
        int32_t A = 0;
        int32_t B = 0;
    };

    explicit TFrame_POS_GrigliaPrezzi_EditazioneColonna(QWidget* a_owner = nullptr);
    ~TFrame_POS_GrigliaPrezzi_EditazioneColonna() override;

    // Raises "TFrame_POS_GrigliaPrezzi_EditazioneColonna.Prepara() model == null!" without a grid.
    void Prepara(TListino_GrigliaPrezzi* a_griglia, int32_t a_columnIndexBase0);
    void ImpostaFocusIniziale();
    void PrimaDiChiamareFree() override;

    // Checks the typed values (glows on the wrong edits).
    TControlloValori ControllaValori();
    // Closes (saving first when asked); nothing while a close runs.
    void Chiudi(bool a_salva);

    void sbtnEditorCella_SalvaClick();
    void sbtnEditorCella_AnnullaClick();
    void sbtnCambiaPaginaClick();
    void sbtnAggiungiClick();    // before
    void SpeedButton1Click();    // after
    void sbtnEliminaClick();

    std::function<void(bool a_salvato)> FOnChiudi;

    // For hosts and tests.
    bool DueValoriVisibili() const { return FDueValori_Visibili; }
    bool PaginaComandiAttiva() const;
    bool EliminaVisibile() const;
    bool Glow(const QLineEdit* a_edit) const;
    QLabel* LblTitolo() const { return lblTitolo; }
    QCheckBox* ChkDueValori() const { return chkDueValori; }
    QLineEdit* EdtValoreA() const { return edtValoreA; }
    QLineEdit* EdtValoreB() const { return edtValoreB; }
    QLineEdit* EdtValoreUnico() const { return edtValoreUnico; }
    QPushButton* SbtnSalva() const { return sbtnEditorCella_Salva; }
    QPushButton* SbtnAnnulla() const { return sbtnEditorCella_Annulla; }
    QPushButton* SbtnCambiaPagina() const { return sbtnCambiaPagina; }
    QPushButton* SbtnAggiungi() const { return sbtnAggiungi; }
    QPushButton* SbtnAggiungiDopo() const { return SpeedButton1; }
    QPushButton* SbtnElimina() const { return sbtnElimina; }
    const QString& DisplayTextIniziale() const { return FDisplayText; }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override;

private:
    void MostraDueValori(bool a_due);
    void ImpostaGlow(QLineEdit* a_edit, bool a_on);
    void GlowSpenti();
    void Inserisci(int32_t a_indice);

    TListino_GrigliaPrezzi* FModelWeak = nullptr;
    int32_t FColumnIndexBase0 = -1;
    QString FDisplayText;
    bool FDueValori_Visibili = false;
    bool FCambiaPaginaInCorso = false;
    bool FChiusuraInCorso = false;
    bool FButtonTimerExecuting = false;
    bool FPrimaDiChiamareFreeFatto = false;

    QLabel* lblTitolo = nullptr;
    QPushButton* sbtnCambiaPagina = nullptr;
    QStackedWidget* tc = nullptr;
    QWidget* tiValore = nullptr;
    QWidget* tiComandi = nullptr;
    QCheckBox* chkDueValori = nullptr;
    QWidget* lyDueValori = nullptr;
    QWidget* lyUnValore = nullptr;
    QLineEdit* edtValoreA = nullptr;
    QLineEdit* edtValoreB = nullptr;
    QLineEdit* edtValoreUnico = nullptr;
    QPushButton* sbtnEditorCella_Annulla = nullptr;
    QPushButton* sbtnEditorCella_Salva = nullptr;
    QPushButton* sbtnAggiungi = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QLabel* lblAggiungiUnaColonna = nullptr;
    QWidget* rElimina = nullptr;
    QPushButton* sbtnElimina = nullptr;
    QLabel* lblEliminaQuestaColonna = nullptr;
};
