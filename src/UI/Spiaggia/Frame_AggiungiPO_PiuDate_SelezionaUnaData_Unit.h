#pragma once
// The chooser of one free stretch of days for a new booking, when the observed period is not
// wholly free for the selected spot: the free stretches listed beside a picture of the spot's
// free and busy days. A stretch chosen closes the panel with its first day and its days; cancel
// closes it without a choice. The window is told once per opening. Main thread only.

#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QLabel;
class QScrollArea;
class QToolButton;
class TElencoDi_DateEGGConsecutivi;
class TQBX_ListView;
class TQBX_ListViewItem;
class TStatoPO_PiuCelle_UnGiorno;

class TFrame_AggiungiPO_PiuDate_SelezionaUnaData : public QWidget {
public:
    explicit TFrame_AggiungiPO_PiuDate_SelezionaUnaData(QWidget* AOwner = nullptr);
    ~TFrame_AggiungiPO_PiuDate_SelezionaUnaData() override;

    void PrimaDiChiamareFree();
    // ATitle is the information shown (empty: the standard one); the stretches are copied, the
    // state kept (not owned) until the next filling.
    void ImpostaModello(const QString& ATitle, TDateTime ACalendarioSpiaggia_DateStart, TDateTime ACalendarioSpiaggia_DateEnd,
                        const TElencoDi_DateEGGConsecutivi* a_model, const TStatoPO_PiuCelle_UnGiorno* a_stato);
    void SetOnClose(std::function<void(bool a_confermato)> a_proc) { FOnClose = std::move(a_proc); }
    void CloseView();
    void PreparaPerAnimazioneDiIngresso() {}
    // Draws the picture, then fills the list.
    void AnimazioneDiAperturaTerminata();
    void PreparaPerAnimazioneDiUscita() {}
    void AnimazioneDiUscitaTerminata() {}

    // Handlers (the list calls them; public for tests). a_y in the list's coordinates.
    void sbtnAnnullaClick() { CloseView(); }
    void lvMouseDown(qreal a_y);
    void lvItemClick(TQBX_ListViewItem* a_item);

    // The choice after an OK close.
    TDateTime Selezionata_DataDa() const { return FSelezionata_DataDa; }
    int32_t Selezionata_GG() const { return FSelezionata_GG; }

    TQBX_ListView* ListView() const { return lv; }
    QLabel* Informazioni() const { return txtInformazioni; }
    bool InformazioniVisibili() const;
    QString StatoDelPosto() const;
    QString MessaggioBreve() const { return FMessaggioBreve; }
    QToolButton* PulsanteAnnulla() const { return sbtn_Annulla_AltoDestra; }
    const QImage& BusyDaysBitmap() const { return FBitmap; }
    int ImageHeight() const;
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void DoOnClose_Timer(bool a_result);
    void Immagine_Disegna();
    void Lista_Riempi();

    std::function<void(bool)> FOnClose;
    bool FChiusuraInCorso = false;
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> FModel;
    const TStatoPO_PiuCelle_UnGiorno* FStato_Weak = nullptr;
    qreal FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 0;
    int FRigaPremuta = -1;
    TDateTime FSelezionata_DataDa = 0;
    int32_t FSelezionata_GG = 0;
    QLabel* FImageBusyDays = nullptr;
    QImage FBitmap;
    QString FMessaggioBreve;
    QString FMessaggioLungo;
    TDateTime FCalendarioSpiaggia_DateStart = 0;
    TDateTime FCalendarioSpiaggia_DateEnd = 0;
    QHash<int, int32_t> FDict_RowIndex_ViewModelId;

    QLabel* lblTitle = nullptr;
    QToolButton* sbtn_Annulla_AltoDestra = nullptr;
    QWidget* lyInformazioni = nullptr;
    QLabel* txtInformazioni = nullptr;
    TQBX_ListView* lv = nullptr;
    QScrollArea* vsbBitmap = nullptr;
    QLabel* txtStatoDelPosto = nullptr;
    QWidget* rStato = nullptr;
};
