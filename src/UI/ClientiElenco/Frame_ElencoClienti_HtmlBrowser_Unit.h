#pragma once
// The lists browser that the beach status window opens over itself for the observed day or
// period: five pages (guests present or expected, occupied spots, the day's grid with names,
// the furnishings grid, free and occupied spots), written to files of the program's private
// temporary folder by a background task and shown one at a time in a text browser (no script
// runs there: the print script stays in the page for the operator who opens the saved file in
// a web browser). Page by page it saves the page as HTML, exports CSV and prints.
//
// The models arrive ready and are held in shared ownership: a new preparation, a print or an
// export never frees what another task still reads. The frame only shows and forwards; its
// flags turn repeated taps into no-ops, and every wait (a page load, the close) is a
// continuation, never a pumped event loop.

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "UI/GrigliaArredi/ElencoClienti_GrigliaArredi_Unit.h"

class IBusySlot_Resources_Customer_List;
class IGuestList_inObservedDate;
class ISaveFileDialog;
class QLabel;
class QStackedWidget;
class QTextBrowser;
class QThreadPool;
class QToolButton;
class TFrameTwoOptionButtons;
class TTabellaCelleLibereOccupate_Model;
class TTabellaCelleLibereOccupate_Model_Item;

class TFrame_ElencoClienti_HtmlBrowser : public QWidget {
    Q_OBJECT
public:
    enum class TMostraEnum : int32_t {
        vid_GuestList_withBookingSlotsRows = 0,
        TabellaHtml_Clienti_OrdinatiPerPosto = 1,
        TabellaHtml_CelleLibereOccupate = 2,
        TabellaHtml_GrigliaConNomiDeiClienti = 3,
        TabellaHtml_GrigliaConAssets = 4,
    };

    struct TDipendenze {
        // The save dialog of the HTML save and of the exports; default: the shared one on screen.
        std::shared_ptr<ISaveFileDialog> Dialogo;
        // Prints the free spots (on a worker); default: the system printer.
        std::function<bool(const QString& a_title, const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_items,
                           QString& a_errore)>
            StampaPostiLiberi;
        // Shows a message to the operator; default: the dialog service.
        std::function<void(const QString&)> Messaggio;
        // The longest wait for the blank page on closing.
        int32_t AttesaChiusura_ms = 3000;
    };

    explicit TFrame_ElencoClienti_HtmlBrowser(QWidget* a_owner = nullptr);
    TFrame_ElencoClienti_HtmlBrowser(TDipendenze a_dip, QWidget* a_owner);
    ~TFrame_ElencoClienti_HtmlBrowser() override;

    // Starts making the pages of the period from the window's ready models.
    void Prepara(TDateTime a_dataDa, TDateTime a_dataA,
                 std::shared_ptr<const IBusySlot_Resources_Customer_List> ABusySlot_Resources_Customer_ListModel,
                 std::shared_ptr<const IGuestList_inObservedDate> AGuestList_inObservedDate,
                 std::shared_ptr<const TTabellaCelleLibereOccupate_Model> a_tabellaCelleLibereOccupate_model,
                 const QString& a_spiaggiaPng_filePathAndName, const QString& a_grigliaConNomiClienti,
                 const QString& a_grigliaConNomiClienti_CSV,
                 std::shared_ptr<const IElencoClienti_GrigliaArredi> a_grigliaArrediModel);
    void PreparaPrimaDiVisualizzare();
    // The window's close key: the same as the close button.
    void PremutoPulsanteChiudiNellaFormParent();
    void PrimaDiChiamareFree();
    void SetOnCloseProc(std::function<void()> a_proc) { FOnCloseProc = std::move(a_proc); }

    // Buttons
    void sbtnToolbarCancelClick();
    void sbtnCmd_CustomerList_PrintClick();
    void sbtnCmd_ExportAsCSVClick();
    void sbtnStampaPostiLiberiClick();
    void sbtn_TabellaPosti_StampaLiberiClick();
    // A tap on the option bar's button n.
    void OptionButtonsClick(int32_t a_buttonNumber);

    // State, for the window and tests
    TMostraEnum Mostra() const { return FMostra; }
    // The pages the option bar offers, in its order.
    QList<TMostraEnum> PagineOfferte() const;
    int32_t ButtonNumber(TMostraEnum a_page) const;
    QString FileDiPagina(TMostraEnum a_page) const;
    bool PagineInPreparazione() const { return FPreparazioniInCorso > 0; }
    bool LoadInCorso() const { return FWB_LoadInCorso; }
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    bool CambioPaginaInCorso() const { return FPulsanteMostra_InCorso; }
    int32_t LoadFiniti() const { return FDebug_OnEndCount; }
    QString Titolo() const;
    QTextBrowser* Browser() const { return FWB; }
    TFrameTwoOptionButtons* OptionBar() const { return FViewOptionButtons; }
    QToolButton* PulsanteStampaElenco() const { return sbtnCmd_CustomerList_Print; }
    QToolButton* PulsanteCSV() const { return sbtnCmd_ExportAsCSV; }
    QToolButton* PulsanteGriglia() const { return sbtnStampaPostiLiberi; }
    QToolButton* PulsanteStampaLiberi() const { return sbtn_TabellaPosti_StampaLiberi; }
    QToolButton* PulsanteChiudi() const { return sbtnToolbarCancel; }
    QWidget* StripInformazioni() const { return rMultiPageGrid_Info_Back; }
    QLabel* TestoInformazioni() const { return txtMultiPageGrid_Info; }
    int32_t PaginaComandi() const;
    std::shared_ptr<const TTabellaCelleLibereOccupate_Model> ModelloPosti() const { return FTabellaPostiLiberiOccupati_Model; }

    // The texts of the page buttons' table.
    static QString TestoCSV() { return QStringLiteral("Esporta\nnel formato CSV"); }
    static QString TestoNonDisponibile() { return QStringLiteral("Comando non disponibile"); }

private:
    struct TPagineFatte;
    void Costruisci();
    void SelectPageButtonsInit(bool a_conGriglie);
    void HTMLList(TMostraEnum a_page);
    void MostraPagina(TMostraEnum a_page);
    void CaricaPagina();
    void FineCaricamento();
    void AggiornaPulsanti();
    void PagineFatte(int64_t a_token, const TPagineFatte& a_fatte);
    void Chiudi_Passo();
    void Chiudi_Fine();
    void Mostra_Messaggio(const QString& a_testo);
    void PortaInPrimoPiano();
    QString RigaFogli() const;

    TDipendenze FDip;
    std::function<void()> FOnCloseProc;
    bool FChiusuraInCorso = false;
    bool FWB_LoadInCorso = false;
    bool FPulsanteMostra_InCorso = false;
    bool FButtonClickTimerExecuting = false;
    int32_t FDebug_OnEndCount = 0;
    int64_t FLoadToken = 0;
    int64_t FPreparaToken = 0;
    int32_t FPreparazioniInCorso = 0;
    TMostraEnum FMostra = TMostraEnum::vid_GuestList_withBookingSlotsRows;
    TDateTime FDataDa = 0, FDataA = 0;

    std::shared_ptr<const IGuestList_inObservedDate> FGuestList_inObservedDate;
    std::shared_ptr<const IBusySlot_Resources_Customer_List> FBusySlot_Resources_Customer_ListModel;
    std::shared_ptr<const TTabellaCelleLibereOccupate_Model> FTabellaPostiLiberiOccupati_Model;
    std::shared_ptr<const IElencoClienti_GrigliaArredi> FGrigliaArrediModel_Weak;
    QString FTabellaClienti_FilePathAndName;
    QString FTabellaClienti_OrdinatiPerPosto_FilePathAndName;
    QString FSpiaggiaPng_filePathAndName;
    QString FTabellaPosti_FilePathAndName;
    QString FGridSpots_FilePathAndName;
    QString FGrigliaConNomiClienti_CSV;
    QString FGridAssets_FilePathAndName;

    // Button numbers of pages 0, 1, 3, 4, 2; -100 when absent.
    int32_t FShowGuestListButtonNumber = -100;
    int32_t FShowBusySpotsListButtonNumber = -100;
    int32_t FShowGridButtonNumber = -100;
    int32_t FShowEquipmentsButtonNumber = -100;
    int32_t FShowSpotsTableButtonNumber = -100;

    // One worker, so that the pages of a later preparation are always written last.
    std::unique_ptr<QThreadPool> FPool;
    std::shared_ptr<bool> FVivo;

    QWidget* rToolbarTop;
    QLabel* txtToolbarTopTitle;
    QToolButton* sbtnToolbarCancel;
    QWidget* rOptions;
    TFrameTwoOptionButtons* FViewOptionButtons;
    QWidget* rMultiPageGrid_Info_Back;
    QWidget* rMultiPageGridInfo;
    QLabel* txtMultiPageGrid_Info;
    QWidget* rBack;
    QTextBrowser* FWB = nullptr;
    QWidget* rToolbarStampa;
    QStackedWidget* tcPrint;
    QToolButton* sbtnStampaPostiLiberi;
    QToolButton* sbtnCmd_CustomerList_Print;
    QToolButton* sbtnCmd_ExportAsCSV;
    QToolButton* sbtn_TabellaPosti_StampaLiberi;
};
