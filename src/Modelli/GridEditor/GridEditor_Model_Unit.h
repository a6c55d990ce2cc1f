#pragma once
// The beach layout grid editor without its widgets: the grid of key texts, the view models,
// the modes and what a tap does, the numbering, the cell card's checks and line actions, rows
// and columns, the beach card's working copy, and the writing of the grid back into a
// topology. The editor frame shows this state and forwards the operator's actions here.
//
// Writing back: every loaded spot returns to the sector it came from, at its place in the
// sector's list, with its id and every field the editor does not show; a new element goes into
// the first sector; a sector loses only the loaded visible spots removed from the grid; hidden
// spots (and visible spots the grid could not show) stay as they were.

#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/GridEditor/GridEditor_ViewModel_Unit.h"
#include "Modelli/GridEditor/Numerazione_Marzo2016_Unit.h"

class TTopologia;
class TSpiaggia;
class TSettore;

// Ordinals never reorder.
enum class TGridEditMode_Enum : uint8_t { gem_Add = 0, gem_Edit = 1, gem_Delete = 2 };

enum class TBarraComandiEnum : uint8_t {
    bcNone = 0,
    bcAdd = 1,
    bcRowAndColEmpty = 2,
    bcMoveCell = 3,
    bc_CellaVuota_MaRigaOColonnaPiena = 4,
};

enum class TMoveElement_Direction_Enum : uint8_t {
    med_None = 0,
    med_UP = 1,
    med_TOP_RIGHT = 2,
    med_RIGHT = 3,
    med_DOWN_RIGHT = 4,
    med_DOWN = 5,
    med_DOWN_LEFT = 6,
    med_LEFT = 7,
    med_TOP_LEFT = 8,
};

struct TMoveElement_Direction_EnumHelper {
    TMoveElement_Direction_EnumHelper() = delete;
    static void Direction_to_Offsets(TMoveElement_Direction_Enum a_dir, int32_t& a_dCol, int32_t& a_dRow);
};

// What opening a beach gave.
enum class TGridEditor_Apertura_Enum : uint8_t {
    gea_NuovaSpiaggia = 0,
    gea_Aperta = 1,
    gea_NonTrovata = 2,
    gea_VersionePrecedente = 3,
    gea_SenzaTopologia = 4,
};

struct TGridEditor_AperturaEsito {
    TGridEditor_Apertura_Enum Esito = TGridEditor_Apertura_Enum::gea_NuovaSpiaggia;
    QString Messaggio;        // the message to show; empty when none
    int32_t NonMostrati = 0;  // visible spots the grid could not show (same cell, or outside it)
    bool ComandiAbilitati() const {
        return Esito == TGridEditor_Apertura_Enum::gea_NuovaSpiaggia || Esito == TGridEditor_Apertura_Enum::gea_Aperta;
    }
};

// What a tap on a cell did.
enum class TGridEditor_Tocco_Enum : uint8_t {
    get_Nessuno = 0,
    get_FocusSpostato = 1,     // edit mode
    get_Selezionato = 2,       // insert mode, on an element
    get_Deselezionato = 3,     // insert mode, on the selected element
    get_Inserito = 4,          // insert mode, on an empty cell
    get_Ripreso = 5,           // insert mode, the element placed last taken back
    get_ChiediConferma = 6,    // delete mode, first tap: ask before removing
    get_Eliminato = 7,         // delete mode, later taps
};

struct TGridEditor_ToccoEsito {
    TGridEditor_Tocco_Enum Esito = TGridEditor_Tocco_Enum::get_Nessuno;
    // The element for the right-docked card; null closes the card.
    TCellVM* CellVM = nullptr;
};

// A refusal or failure with its text for the operator.
struct TGridEditor_Esito {
    bool Ok = false;
    QString Messaggio;
};

// What the cell card's fields hold, as typed.
struct TSchedaCella_Valori {
    QString Numero;
    QString Codice;
    QString PostoNellaFila;
    QString FilaListino;
    TIconeArea_Insieme_Enum IconaInsieme = 0;
    QString PacchettoId_Predefinito;
};

struct TSchedaCella_Verifica {
    bool Ok = false;
    QString Messaggio;  // the reason (empty for a wrong number)
    int32_t Numero = 0;
    int32_t PostoNellaFila = 0;
    int32_t FilaListino = 0;
};

class TGridEditor_Model {
public:
    static inline const QString ID_CREA_NUOVA_SPIAGGIA = QStringLiteral("ID_CREA_NUOVA_SPIAGGIA");
    static constexpr int32_t kColonneIniziali = 28;
    static constexpr int32_t kRigheIniziali = 20;
    static constexpr int32_t kColonnaLarghezza = TGridEditor_Griglia::kColonnaLarghezza;
    static constexpr int32_t kRigaAltezza = TGridEditor_Griglia::kRigaAltezza;

    TGridEditor_Model();
    ~TGridEditor_Model();
    TGridEditor_Model(const TGridEditor_Model&) = delete;
    TGridEditor_Model& operator=(const TGridEditor_Model&) = delete;

    static bool IsNuovaSpiaggia(const QString& a_spiaggiaId);

    // --- the open beach ---
    // Keeps the topology (not owned) and loads the beach into the grid; an empty id or
    // ID_CREA_NUOVA_SPIAGGIA opens a new beach as an empty grid of 28 by 20.
    TGridEditor_AperturaEsito ImpostaSpiaggiaId(TTopologia* a_topologia, const QString& a_spiaggiaId);
    TTopologia* Topologia() const { return FTopologia_Weak; }
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    // A new beach, or a beach that was found and made by this editor.
    bool SpiaggiaAperta() const { return FSpiaggiaAperta; }
    // Why the open beach cannot be saved; empty when it can.
    QString MotivoNonSalvabile() const;

    TGridEditor_Griglia& Griglia() { return FGriglia; }
    const TGridEditor_Griglia& Griglia() const { return FGriglia; }
    TGridController& GridController() { return FGridController; }
    const TGridController& GridController() const { return FGridController; }
    TCellVM* CellVM_At(int32_t a_col, int32_t a_row) const;
    // The view model shown in the cell where the selection (insert mode) or the edit focus
    // (edit and delete mode) lies; null when there is none.
    TCellVM* CellVM_Corrente(int32_t& a_col, int32_t& a_row) const;

    // --- modes, command bar, taps ---
    TGridEditMode_Enum EditMode() const { return FEditMode; }
    void ImpostaModalitaEditazione(TGridEditMode_Enum a_mode);
    // The bar the mode and the edit focus call for.
    TBarraComandiEnum DeterminaBarraComandi() const;
    // In edit mode: the focus column / row is empty (so it may be removed).
    bool PuoiRimuovereColonnaAlFocus() const;
    bool PuoiRimuovereRigaAlFocus() const;
    TGridEditor_ToccoEsito Internal_SelectCell(int32_t a_col, int32_t a_row);
    // After the first delete-mode tap: Yes removes the element under the focus; No clears the
    // selection and goes back to insert mode. True when an element was removed.
    bool RispostaConfermaEliminazione(bool a_si);

    TIconeArea_Insieme_Enum IconaInsiemeSelezionata() const { return FIconaInsiemeSelezionata; }
    // 0 and 1 become 11.
    void ImpostaIconaInsiemeSelezionata(TIconeArea_Insieme_Enum a_insieme);
    int32_t FilaListinoSelezionata() const { return FFilaListinoSelezionata; }
    void ImpostaFilaListinoSelezionata(int32_t a_fila) { FFilaListinoSelezionata = a_fila > 0 && a_fila <= 20 ? a_fila : 0; }
    const QString& PacchettoId_Predefinito() const { return FPacchettoId_Predefinito; }
    // The chooser's "no package" id clears it.
    void ImpostaPacchettoId_Predefinito(const QString& a_id);
    // The view model that a second tap takes back; 0 when none.
    int32_t UltimoInserito_VMId() const { return FUltimoInserito_VMId; }
    // A second tap on the element placed last takes it back: a new beach and after clearing all;
    // on a beach loaded from the topology the tap selects it instead.
    bool PuoiEliminaUltimaCella() const { return FPuoiEliminaUltimaCella; }

    // --- removing ---
    // The question before removing the element under the focus (bookings warning for spots).
    QString ClearCell_Domanda(const QString& a_extra) const;
    // Edit or delete mode, focus on an element: removes it. "[ClearCell] Id: ..." for a key
    // text without view model.
    bool ClearCell();
    // Empty when the grid holds no element (nothing to ask).
    QString Clear_Domanda() const;
    void PulisciTutto();

    // --- rows, columns, moves (edit mode, at the edit focus) ---
    bool PuoiAggiungereColonna() const;
    bool PuoiAggiungereRiga() const;
    TGridEditor_Esito AggiungiColonna(bool a_aSinistra);
    TGridEditor_Esito AggiungiRiga(bool a_sopra);
    TGridEditor_Esito RimuoviColonna();
    TGridEditor_Esito RimuoviRiga();
    bool SpostaElemento(int32_t a_col, int32_t a_row, TMoveElement_Direction_Enum a_dir, bool a_esegui);

    // --- numbering ---
    // True when the grid holds an element ("E' necessario aggiungere almeno un elemento." else).
    bool HaElementi() const { return FGridController.GetCount() > 0; }
    int32_t Numera(TOrdinamentoElementiInGriglia a_direzione, const QString& a_prefisso,
                   const QList<TIconeArea_Insieme_Enum>& a_filtroInsiemi, int32_t a_numeroIniziale);

    // --- cell card ---
    static bool IsBookable_SchedaADestra(TIconeArea_Insieme_Enum a_insieme);
    static bool IsBookable_SchedaCompleta(TIconeArea_Insieme_Enum a_insieme);
    static bool FilaListinoObbligatoria(TIconeArea_Insieme_Enum a_insieme);
    static TSchedaCella_Verifica VerificaSchedaCella(const TSchedaCella_Valori& a_valori);
    // Checks and, when the check passes, writes the values into the view model.
    TSchedaCella_Verifica SalvaSchedaCella(TCellVM* a_cellVM, const TSchedaCella_Valori& a_valori);
    // The row for the whole line from the card's text: an empty optional row is 0.
    static TSchedaCella_Verifica VerificaFilaPerLinea(const QString& a_testo, bool a_obbligatoria);
    // The card's element and every element standing now on the same grid row get the value;
    // answers how many changed.
    int32_t ImpostaFilaListino_SullaLinea(TCellVM* a_cellVM, int32_t a_rigaGriglia, int32_t a_fila);
    int32_t ImpostaPacchetto_SullaLinea(TCellVM* a_cellVM, int32_t a_rigaGriglia, const QString& a_pacchettoId);

    // --- drawing helpers ---
    // The label drawn in an element's cell; empty for walkways.
    static QString EtichettaElemento(const TCellVM* a_cellVM);
    // The zoom after a step, kept within 0.6 and 1.4 (0 or less counts as 1.0).
    static double ZoomGriglia(double a_fattore, double a_passo);
    // Round(factor x base), halves to even, at least 8.
    static int32_t DimensionePerZoom(double a_fattore, int32_t a_base);
    // Every column and the rows take the sizes of the zoom after the step; answers the factor.
    double ApplicaZoomGriglia(double a_fattore, double a_passo);

    // --- beach card, title ---
    TSpiaggia* SpiaggiaPerScheda() const { return FSpiaggia_PerSchedaSpiaggia.get(); }
    void PreparaSpiaggiaPerScheda();
    // "Rappresentazione grafica" and, on a second line, code and name.
    QString TitoloTesto() const;
    // The properties that travel between the working copy and the topology's beach.
    static void CopiaProprietaSpiaggia(const TSpiaggia* a_da, TSpiaggia* a_a);

    // --- writing into a topology ---
    // False (with the reason in UltimoErrore) for no topology, a beach that could not be
    // opened, an id the topology lacks, or a full beach list. For a new beach a_spiaggiaId
    // receives the id of the beach made.
    [[nodiscard]] bool SalvaGrigliaNellaTopologia(TTopologia* a_topologia, QString& a_spiaggiaId);
    void SalvaGrigliaNellaSpiaggia(TSpiaggia* a_spiaggia);
    // After the written topology is safely stored: the view models now refer to the spots as
    // written, so a later save writes them again in place; the open beach is a stored one.
    void ConfermaUltimaScrittura(const QString& a_spiaggiaId);
    const QString& UltimoErrore() const { return FUltimoErrore; }
    // A new topology holding only the grid as a new beach (for the preview); the edited
    // topology is not touched. a_spiaggiaId receives the beach's id.
    std::unique_ptr<TTopologia> CreaTopologiaPerAnteprima(QString& a_spiaggiaId);

private:
    struct TOrigine {
        QString SettoreId;
        int32_t Indice = -1;
        QString CellaId;
    };
    struct TScritto {
        int32_t VMId = 0;  // 0 for a kept spot the grid did not show
        QString SettoreId;
        int32_t Indice = -1;
        QString CellaId;
        std::unique_ptr<TCellaNelSettore> Copia;
    };

    void CaricaSpiaggiaNellaGriglia(const QString& a_id, TGridEditor_AperturaEsito& a_esito);
    void DimenticaUltimoInserito() { FUltimoInserito_VMId = 0; }
    bool IsNonMostrato(const QString& a_settoreId, int32_t a_indice, const QString& a_cellaId) const;

    TGridEditor_Griglia FGriglia;
    TGridController FGridController;
    TTopologia* FTopologia_Weak = nullptr;
    QString FSpiaggiaId;
    bool FSpiaggiaAperta = false;
    TGridEditor_Apertura_Enum FApertura = TGridEditor_Apertura_Enum::gea_NuovaSpiaggia;
    std::unique_ptr<TSpiaggia> FSpiaggia_PerSchedaSpiaggia;
    TGridEditMode_Enum FEditMode = TGridEditMode_Enum::gem_Add;
    TIconeArea_Insieme_Enum FIconaInsiemeSelezionata = 11;
    int32_t FFilaListinoSelezionata = 1;
    QString FPacchettoId_Predefinito;
    int32_t FUltimoInserito_VMId = 0;
    bool FPuoiEliminaUltimaCella = true;
    bool FModalitaEliminazione_ConfermaVisualizzato = false;
    // Visible spots kept out of the grid (another spot in the same cell, or outside it).
    std::vector<TOrigine> FNonMostrati;
    std::vector<TScritto> FUltimaScrittura;
    QString FUltimoErrore;
};
