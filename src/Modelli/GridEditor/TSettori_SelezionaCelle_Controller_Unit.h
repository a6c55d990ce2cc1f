#pragma once
// The spots of one sector row without the window: the mode (manual: the spots tapped on the
// beach drawing; automatic: the spots whose price-list row lies in the row's range), the
// working set of chosen spots, the title, the mode and count texts, and which selection buttons
// are enabled. The window draws the working set, forwards the switch, the taps and the two
// buttons here, and on Save writes the working set into the row.

#include <QString>
#include <cstdint>

#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

class TFila_ViewModel;
class TSpiaggia;
class TTopologia;

class TSettori_SelezionaCelle_Controller {
public:
    TSettori_SelezionaCelle_Controller();
    ~TSettori_SelezionaCelle_Controller();
    TSettori_SelezionaCelle_Controller(const TSettori_SelezionaCelle_Controller&) = delete;
    TSettori_SelezionaCelle_Controller& operator=(const TSettori_SelezionaCelle_Controller&) = delete;

    // Loads a row of the beach (neither owned; the topology is the one drawn). Without a beach
    // id or a row: no beach, automatic mode, an empty working set.
    void ModelToView(const TTopologia* a_topologia, const QString& a_spiaggiaId, TFila_ViewModel* a_row);
    // The mode of the row's spots into the row and the working set as its spots; false
    // without a row.
    [[nodiscard]] bool ViewToModel() const;

    // The switch: on is manual. Loads the working set by the new mode (manual: the spots saved
    // in the row; automatic: the spots found by layout).
    void ImpostaModo(TSettoreLogico_Item_CelleModo_Enum a_modo);
    TSettoreLogico_Item_CelleModo_Enum Modo() const;
    bool IsManuale() const { return FManuale; }
    // Taps on the drawing change the selection only in manual mode.
    bool PuoiSelezionareCelle() const { return FManuale; }
    QString TestoModo() const;

    // The drawing's selected set after taps: taken only in manual mode and with a beach id.
    void LeggiSelezioneDalDisegno(const TElencoDiIdStringa& a_selezionate);
    // The beach's spots (umbrellas only) in the row's range replace the working set; false,
    // leaving it as it was, without a row, a known beach or a list of spots. Ends a pending
    // confirmation either way.
    bool SelezionaInBaseAFileNelLayout();
    void EliminaTutte();

    // A confirmation of one of the two selection buttons is open: false when one already is.
    [[nodiscard]] bool AvviaConferma();
    void ConcludiConferma() { FConfermaInCorso = false; }
    bool ConfermaInCorso() const { return FConfermaInCorso; }
    // a_selezionateNelDisegno: the count on the drawing, or -1 for the working set's.
    bool SelezionaInBaseAFileAbilitato() const;
    bool EliminaTutteAbilitato(int a_selezionateNelDisegno = -1) const;
    // "Nessun posto selezionato" / "1 posto" / "%d posti ..." for n, or the working set's size.
    QString TestoTotale(int a_n = -1) const;

    QString Titolo() const { return FTitolo; }
    QString SpiaggiaDisplayText() const { return FSpiaggia_DisplayText; }
    const TSpiaggia* Spiaggia() const { return FSpiaggiaModel_Weak; }
    QString SpiaggiaId() const { return FParams_SpiaggiaId; }
    TFila_ViewModel* Row() const { return FModelRow_Weak; }
    const TElencoDiIdStringa& CelleSelezionate() const { return FCelleSelezionate; }

    // The questions of the two buttons.
    static QString DomandaEliminaTutte();
    static QString DomandaSelezionaInBaseAFile();

private:
    void CaricaCellePerModo();

    const TTopologia* FTopologia_Weak = nullptr;
    TFila_ViewModel* FModelRow_Weak = nullptr;
    QString FParams_SpiaggiaId;
    const TSpiaggia* FSpiaggiaModel_Weak = nullptr;
    QString FSpiaggia_DisplayText;
    QString FTitolo;
    bool FManuale = false;
    bool FConfermaInCorso = false;
    TElencoDiIdStringa FCelleSelezionate;
};
