#pragma once
// The no-show tab of the booking card: the no-show days of the booking in editing, grouped by
// spot or by week, a small state calendar of the selected spot, the add pop-up (today, tomorrow,
// one period, weekdays) and the deletions, one from its row or several in delete mode. It changes
// the card's booking in memory and asks the card to store it after every change.
//
// A no-show day is deleted only when the spot's state shows it free of other bookings; the
// deletions are decided on a pool task from copies and applied on the main thread in one step.
// Every use of the beach data is a counted use ended on every path; an editor holds its use
// while it is open. Main thread only.

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class TBeachView_SharedState;
class TFrame_Prenotazione_NoShow_List_AddEdit;
class TFrame_Prenotazione_NoShow_List_AddEdit_Many;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPrenotazione;
class TStatoPO_UnaCella_PiuGiorni;

// The calendar column the no-show screens share: the spot header, the calendar picture with its
// hit rectangles and tap detection, the empty-state text and the legend that opens and closes.
class TNoShow_ColonnaCalendario : public QWidget {
public:
    struct TVoceLegenda {
        QString Testo;
        QString Hint;
        uint32_t Riempimento = 0;  // 0: none
        uint32_t Bordo = 0;        // 0: none
    };
    TNoShow_ColonnaCalendario(QWidget* a_parent, const QString& a_titoloLegenda, const QList<TVoceLegenda>& a_voci,
                              const QString& a_nota, int a_altezzaAperta);

    // The picture drawn into Immagine() with the given height; 0 clears the calendar.
    void MostraCalendario(int32_t a_altezza, const QString& a_header);
    void SvuotaCalendario();
    void MostraTestoVuoto(const QString& a_testo);
    void ImpostaIcona(const QImage& a_icona);
    QImage& Immagine() { return FImmagine; }
    TCalendarSmall_DateRect_List* Rettangoli() { return &FRects; }

    // A tap: the day under the point (0 for none) and the point.
    std::function<void(TDateTime a_giorno)> FOnTap;
    void Tap(QPoint a_punto);  // a tap at a point of the picture (tests)
    bool LegendaAperta() const { return FLegendaAperta; }
    void LegendaClick();

    QLabel* lblHeader;
    QLabel* lblIcona;
    QLabel* lblCalendario;
    QLabel* lblVuoto;
    QWidget* rCerchio;
    QToolButton* btnLegenda;
    QWidget* boxLegenda;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override;

private:
    void ApplicaLegenda(bool a_animata);
    QImage FImmagine;
    TCalendarSmall_DateRect_List FRects;
    QElapsedTimer FStopWatch;
    QPoint FMouseDown;
    bool FLegendaAperta = true;
    bool FLegenda_TimerExecuting = false;
    int FAltezzaAperta;
    QList<QWidget*> FRigheLegenda;
};

enum class TNoShowList_GroupBy { nslgb_Slot, nslgb_Date };

class TFrame_Prenotazione_NoShow_List : public QWidget {
public:
    explicit TFrame_Prenotazione_NoShow_List(QWidget* a_owner = nullptr, TBeachView_SharedState* a_stato = nullptr);
    ~TFrame_Prenotazione_NoShow_List() override;

    void Prepare(TPrenotazione* a_booking);
    void DeassociaModello();
    void PrepareLayout();
    void PrimaDiChiamareFree();

    QWidget* FParentForModalViews = nullptr;
    std::function<void(bool a_mostra)> FOnOpaqueScreen;
    std::function<void()> FOnNeedSaveToDb;
    // Test seam: runs inside the deletion task, before it returns.
    std::function<void()> FDuranteEliminazione_Test;

    // --- the gestures (buttons and tests) ---
    void btnPostiClick();
    void btnDateClick();
    void btnAggiungiClick();
    void btnEliminaClick();       // delete mode
    void btnEliminaConfermaClick();
    void btnEliminaAnnullaClick();
    void PopupOggiClick();
    void PopupDomaniClick();
    void PopupUnPeriodoClick();
    void PopupPiuPeriodiClick();
    void PopupAnnullaClick();
    void RigaPulsanteClick(int32_t a_itemId);  // the row's button: delete that day
    void SelezionaRiga(int32_t a_itemId);
    void CalendarioTap(TDateTime a_giorno);
    void ImpostaSpuntato(int32_t a_itemId, bool a_si);

    // --- state (tests) ---
    TPrenotazione* Booking() const { return FBooking_Weak; }
    QStringList Righe() const;  // "# header" or the row's text
    int32_t NoShowCount() const { return FNoShow_Count; }
    const QString& SelectedSpotId() const { return FSelectedSpotId; }
    int32_t SelectedNoShowItemId() const { return FSelectedNoShowItemId; }
    TNoShowList_GroupBy GroupBy() const { return FGroupBy; }
    bool ModalitaElimina() const { return FModalitaElimina; }
    bool RigaEliminabile(int32_t a_itemId) const;  // the row's button is shown
    bool AttesaVisibile() const;
    bool PopupVisibile() const;
    bool InCorso() const { return FButtonClick_TimerExecuting; }
    int32_t UsiAperti() const { return (FUso_AddEdit >= 0 ? 1 : 0) + (FUso_Many >= 0 ? 1 : 0); }
    TFrame_Prenotazione_NoShow_List_AddEdit* EditorPeriodo() const;
    TFrame_Prenotazione_NoShow_List_AddEdit_Many* EditorGiorni() const;
    TNoShow_ColonnaCalendario* Colonna() const { return FColonna; }

    QLabel* lblIstruzioni;
    QPushButton* btnPosti;
    QPushButton* btnDate;
    QListWidget* lv;
    QWidget* Placeholder;
    QToolButton* btnElimina;
    QToolButton* btnAggiungi;
    QWidget* barEliminazione;
    QPushButton* btnEliminaConferma;
    QPushButton* btnEliminaAnnulla;
    QWidget* rAttesa;
    QWidget* rPopup;
    QPushButton* btnOggi;
    QPushButton* btnDomani;
    QPushButton* btnUnPeriodo;
    QPushButton* btnPiuPeriodi;
    QPushButton* btnPopupAnnulla;

protected:
    void resizeEvent(QResizeEvent* a_ev) override;
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override;

private:
    struct TEsitoEliminazione;
    void Ricarica();
    void AggiungiIntestazione(const QString& a_testo);
    void AggiungiRigaItem(int32_t a_id);
    void ToolbarNormale();
    void EsciDaModalitaElimina();
    void MostraCalendarioSelezionato();
    void MostraAttesa(bool a_si);
    void ChiudiPopup();
    void AggiungiGiorno(TDateTime a_giorno, const QString& a_uso);
    void ApriEditorPeriodo(const QString& a_spotId, TDateTime a_giorno);
    void ApriEditorGiorni();
    void EditorChiuso(bool a_many, bool a_salvato);
    void Elimina(const QList<int32_t>& a_ids, bool a_singolo);
    void EliminazioneDecisa(const TEsitoEliminazione& a_esito, bool a_singolo);
    void Differito(int a_ms, bool* a_guardia, std::function<void()> a_fn);
    bool CheckAddOne(TDateTime a_giorno, const QString& a_uso, QString& a_msg);
    QString SpotHeader(const QString& a_spotId) const;
    const TStatoPO_UnaCella_PiuGiorni* StatoDi(const QString& a_spotId) const;
    void Mostra(const QString& a_testo);

    TBeachView_SharedState* FStato;
    TPrenotazione* FBooking_Weak = nullptr;
    QPointer<TFrame_Prenotazione_NoShow_List_AddEdit> FView_AddEdit;
    QPointer<TFrame_Prenotazione_NoShow_List_AddEdit_Many> FView_AddEdit_Many;
    int32_t FUso_AddEdit = -1;
    int32_t FUso_Many = -1;
    std::map<QString, std::unique_ptr<TStatoPO_UnaCella_PiuGiorni>> FNoShow_LV_SpotState_List;
    QHash<int32_t, bool> FLV_Dict_Tag_CanDelete;
    QHash<int32_t, int> FDict_NoShowItemId_RowIndex;
    QString FSelectedSpotId;
    int32_t FSelectedNoShowItemId = -1;
    TNoShowList_GroupBy FGroupBy = TNoShowList_GroupBy::nslgb_Slot;
    int FLV_FirstDataRow_Index = -1;
    int32_t FNoShow_Count = 0;
    bool FModalitaElimina = false;
    bool FButtonClick_TimerExecuting = false;
    bool FPopupButton_TimerExecuting = false;
    bool FRowButton_TimerExecuting = false;
    bool FPopupAdd_WhenClose_HideOpaqueScreen = false;
    bool FEliminazioneInCorso = false;
    bool FLiberato = false;
    QPixmap Icona(const QString& a_spotId, bool a_libero);
    // The spots' icons, loaded once.
    QHash<QString, QPixmap> FIcone;
    // What the calendar picture on show was drawn from: drawn again only when it changes.
    QString FCalendario_Chiave;
    TNoShow_ColonnaCalendario* FColonna;
};
