#pragma once
// One price grid drawn as a table (row headers, column headers, cells) on a single painted
// widget inside a scroll area, edited in place through one callout editor: what is typed is
// checked and written straight into the grid handed in (the host's price list owns it; the
// frame keeps no copy). Column headers may open the column editor instead. Thousands of cells
// cost one widget, not thousands. Main thread only.

#include <QElapsedTimer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/IView_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TListino_GrigliaPrezzi;
class TFrame_POS_GrigliaPrezzi_EditazioneColonna;
class TGrigliaPrezzi_Tabella;
class TGrigliaPrezzi_Callout;

enum class TCellaVM_Tipo : uint8_t { cvmt_IntestazioneDiRiga = 0, cvmt_IntestazioneDiColonna = 1, cvmt_Cella = 2 };

// One drawn element: a row header, a column header or a cell.
class TCellaViewModel {
public:
    TCellaViewModel(TCellaVM_Tipo a_tipo, int32_t a_row, int32_t a_column, const QRect& a_rect, QString a_text);
    void SetText(const QString& a_text) { FText = a_text; }
    void SetHint(const QString& a_hint) { FHint = a_hint; }

    int32_t FViewModelId = 0;  // process-wide counter from 1
    TCellaVM_Tipo FCellaTipo;
    int32_t FRowIndexBase0 = -1;     // -1 for a column header
    int32_t FColumnIndexBase0 = -1;  // -1 for a row header
    QRect FRect;                     // in the drawn table
    QString FText;
    QString FHint;
};

class TCellaViewModelList {
public:
    TCellaViewModel* Trova(int32_t a_viewModelId) const;
    TCellaViewModel* Trova(int32_t a_row, int32_t a_column) const;
    TCellaViewModel* Add_InstestazioneDiRiga_Rectangle(const QRect& a_rect, const QString& a_text, int32_t a_row);
    TCellaViewModel* Add_InstestazioneDiColonna_Rectangle(const QRect& a_rect, const QString& a_text, int32_t a_column);
    TCellaViewModel* Add_Cella_Rectangle(const QRect& a_rect, const QString& a_text, int32_t a_column, int32_t a_row);
    void Clear();
    int Count() const { return int(FItems.size()); }
    const std::vector<std::unique_ptr<TCellaViewModel>>& Items() const { return FItems; }

private:
    TCellaViewModel* Add(std::unique_ptr<TCellaViewModel> a_item);
    std::vector<std::unique_ptr<TCellaViewModel>> FItems;
};

enum class TPopupEditazioneCella_PuoiSalvare_Result : uint8_t {
    ec_saveResult_OK,
    ec_saveResult_ERR_NoViewModel,
    ec_saveResult_ERR_RowHeader_Empty,
    ec_saveResult_ERR_RowHeader_DisplayTextExists,
    ec_saveResult_ERR_ColumnHeader_Empty,
    ec_saveResult_ERR_ColumnHeader_DisplayTextExists,
    ec_saveResult_ERR_CellValueParseError,
};
QString PopupEditazioneCella_PuoiSalvare_Result_ToMessage(TPopupEditazioneCella_PuoiSalvare_Result a_r);

class TFrame_POS_GrigliaPrezzi final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    // Geometry of the drawn table, in logical pixels.
    static constexpr int kRigaAltezza = 40;
    static constexpr int kColonnaLarghezza = 80;
    static constexpr int kIntestazioneRigaLarghezza = 180;
    static constexpr int kOffsetConIntestazioni = 188;
    static constexpr int kOffsetSenzaIntestazioni = 12;
    static constexpr int kMsDopoScroll = 300;

    struct TControlloTesto {
        TPopupEditazioneCella_PuoiSalvare_Result Risultato = TPopupEditazioneCella_PuoiSalvare_Result::ec_saveResult_ERR_NoViewModel;
        QString Testo;
        bool Esiste = false;
        Currency Importo;
    };

    TFrame_POS_GrigliaPrezzi(QWidget* a_owner, TListino_GrigliaQuale_Enum a_quale);
    ~TFrame_POS_GrigliaPrezzi() override;

    void PreparaDa(TListino_GrigliaPrezzi* a_griglia);
    void DisegnaGriglia();
    void ClearView();
    void PulisciValori();
    void AggiornaValori();
    void AggiornaValore(int32_t a_row, int32_t a_column);
    void AggiornaValore(TCellaViewModel* a_elemento);
    void PrimaDiChiamareFree() override;

    // A tap on the element of that id (what a click on the table does, once placed).
    void TapElemento(int32_t a_viewModelId);
    // A tap at a point of the drawn table.
    void TapInTabella(const QPoint& a_pos);

    // The editor callout.
    TControlloTesto ControllaTestoEditor() const;
    void sbtnEditorCella_SalvaClick();
    void sbtnEditorCella_AnnullaClick();
    void sbtnUnValore_DividiClick();

    // The process-wide last state of the divide toggle.
    static bool UltimoStatoDividi();
    static void ImpostaUltimoStatoDividi(bool a_premuto);

    QString FModificaRighe_Text;
    bool FConsentiEditazioneRiga = true;
    bool FConsentiEditazioneColonna = true;
    bool FScriviVuoto_oppure_Empty = false;

    // For hosts, benches and tests.
    TListino_GrigliaPrezzi* Modello() const { return FModelWeak; }
    TListino_GrigliaQuale_Enum Quale() const { return FGrigliaPrezzi_Quale; }
    const TCellaViewModelList& Elementi() const { return FCellaVMList; }
    TCellaViewModel* ElementoInEditazione() const { return FCellaVm_InEditazione_Weak; }
    int OffsetSinistro() const { return FOffset; }
    bool EditorAperto() const;
    bool EditorColonnaAperto() const;
    bool OpacoVisibile() const;
    QWidget* Tabella() const;
    QScrollArea* ScrollArea() const { return scCelle; }
    QWidget* EditorCallout() const;
    QLabel* TitoloEditor() const { return txtEditorCella_Titolo; }
    QLineEdit* EditEditor() const { return edtEditorCella; }
    QPushButton* PulsanteDividi() const { return sbtnUnValore_Dividi; }
    QPushButton* PulsanteSalva() const { return sbtnEditorCella_Salva; }
    QPushButton* PulsanteAnnulla() const { return sbtnEditorCella_Annulla; }
    bool DividiOfferto() const { return FValoreDigitatoNellaCella_DividiPerGG; }
    int32_t DividiNumeroGG() const { return FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG; }
    bool GlowEditor() const;
    TFrame_POS_GrigliaPrezzi_EditazioneColonna* EditorColonna() const { return FView_ContenutoDelPopup_EditazioneColonna; }
    // The rectangle of an element in this frame's coordinates (as scrolled now).
    QRect RettangoloNelFrame(const TCellaViewModel* a_elemento) const;
    // Paints the part of the table that is in the rectangle (table coordinates) onto a_painter.
    void DisegnaTabella(class QPainter& a_painter, const QRect& a_area) const;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override;
    void resizeEvent(class QResizeEvent* a_ev) override;

private:
    friend class TGrigliaPrezzi_Tabella;
    void ApriEditorCella(TCellaViewModel* a_elemento, const QString& a_titolo, const QString& a_valore);
    void Internal_ApriPopupEditazione(const TCellaViewModel* a_elemento);
    void ChiudiEditor();
    void ColoraDividi();
    void ApriEditorColonna(TCellaViewModel* a_elemento);
    void EditorColonnaChiuso(bool a_salvato);
    void NascondiOpaco();
    void ImpostaGlowEditor(bool a_on);
    QColor ColoreCella(int32_t a_row, int32_t a_column) const;

    TListino_GrigliaQuale_Enum FGrigliaPrezzi_Quale = TListino_GrigliaQuale_Enum::lgq_NonSpecificato;
    TListino_GrigliaPrezzi* FModelWeak = nullptr;
    TCellaViewModelList FCellaVMList;
    TCellaViewModel* FCellaVm_InEditazione_Weak = nullptr;
    QElapsedTimer FSW;
    int64_t FLastViewportPositionChangeMs = -1000000;
    int FOffset = kOffsetSenzaIntestazioni;
    bool FIntestazioniRighe = false;
    bool FValoreDigitatoNellaCella_DividiPerGG = false;
    int32_t FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG = 0;
    bool FPrimaDiChiamareFreeFatto = false;

    QScrollArea* scCelle = nullptr;
    TGrigliaPrezzi_Tabella* rCelle_Sfondo1 = nullptr;
    QWidget* FRettangoloOpaco = nullptr;
    TGrigliaPrezzi_Callout* crEditorCella = nullptr;
    QLabel* txtEditorCella_Titolo = nullptr;
    QLineEdit* edtEditorCella = nullptr;
    QPushButton* sbtnUnValore_Dividi = nullptr;
    QPushButton* sbtnEditorCella_Annulla = nullptr;
    QPushButton* sbtnEditorCella_Salva = nullptr;
    QWidget* rColumnEditor_Container = nullptr;
    TFrame_POS_GrigliaPrezzi_EditazioneColonna* FView_ContenutoDelPopup_EditazioneColonna = nullptr;
};
