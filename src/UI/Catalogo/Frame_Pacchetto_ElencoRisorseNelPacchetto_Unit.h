#pragma once
// The resources of the package being edited, under the package editor's parts: a tap opens the
// resource, [+] adds one, a delete (context menu or the Delete key) removes one after a question,
// and dragging a row onto another changes their order. Every change goes into the package shown
// (the editor's copy). Main thread only.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QToolButton;
class TElencoRisorseNelModello_ViewModel;
class TPacchetto;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_Pacchetto_ElencoRisorseNelPacchetto final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TFrame_Pacchetto_ElencoRisorseNelPacchetto_OnApriProc = std::function<void(const QString& a_risorsaId)>;
    static constexpr int kRitardoConfermaEliminaMs = 340;

    explicit TFrame_Pacchetto_ElencoRisorseNelPacchetto(QWidget* a_owner = nullptr);
    ~TFrame_Pacchetto_ElencoRisorseNelPacchetto() override;

    void Aggiorna(TPacchetto* a_pacchetto);
    void Clear();
    void PrimaDiChiamareFree() override;

    std::function<void()> FOnAltezzaModificata;
    std::function<void()> FOnAggiungi;
    std::function<void()> FOnDopoElimina;  // kept, never called here
    TFrame_Pacchetto_ElencoRisorseNelPacchetto_OnApriProc FOnApri;

    // The gestures (the list's events call them; public for tests).
    void btnAggiungiSettoreClick();
    void kstvItemClick(TQBX_ListViewItem* a_item);
    // The row at a_da dropped at the place of the row at a_a (indexes of the list).
    void kstvDragDrop(int a_da, int a_a);
    void kstvDeleteItem(TQBX_ListViewItem* a_item);
    bool GestioneEliminaInCorso() const { return FGestioneEliminaInCorso; }

    TQBX_ListView* Kstv() const { return kstv; }
    QLabel* TestoVuoto() const { return lblVuoto; }
    QToolButton* BtnAggiungi() const { return btnAggiungiSettore; }

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void Rebuild();
    void ImpostaAltezza();
    QString RisorsaIdDi(const TQBX_ListViewItem* a_item) const;

    TPacchetto* FPacchetto = nullptr;
    std::unique_ptr<TElencoRisorseNelModello_ViewModel> FRisorseNelPacchetto_RowVMList;
    bool FGestioneEliminaInCorso = false;
    bool FLiberato = false;
    int FDragDa = -1;  // a drag from that row is being released
    int FPremuto = -1;
    QPoint FDragInizio;
    TQBX_ListView* kstv;
    QLabel* lblVuoto;
    QWidget* rectangleToolbarInferiore;
    QToolButton* btnAggiungiSettore;
};
