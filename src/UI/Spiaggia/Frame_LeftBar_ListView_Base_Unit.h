#pragma once
// What the side lists of the left bar share: the frame (title, search box, list over a gradient
// with its two shadows, bottom toolbar), the filter's typing timer, the placeholder shown over an
// empty list, the shared-state subscription and the one-at-a-time refresh on a pool task over the
// reading the shared beach-view state holds. Each list adds its own rows, items and commands.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "UI/Spiaggia/BeachView_LeftBar_Comune_Unit.h"

class QFont;
class QLabel;
class QLineEdit;
class QListView;
class QMouseEvent;
class QTimer;
class QToolButton;
class QVBoxLayout;
class TBeachView_ReadResult;
class TBeachView_SharedStateChangedMessage;
class TElencoDi_Prenotazione;
class TFrame_PriceList_PacketNotSelected;

class TFrame_LeftBar_ListView_Base : public QWidget, public IViewInOutAnimation {
    Q_OBJECT
public:
    ~TFrame_LeftBar_ListView_Base() override;

    // One refresh at a time; one asked meanwhile runs when it ends.
    void UpdateFromSharedData_Start();

    // Handlers (also driven by tests).
    virtual void lvChange() = 0;
    virtual void lvMouseDown(qreal a_contentY) = 0;
    virtual void sbtnDeselectRowClick() = 0;
    virtual void sbtnSelectedRow_UpClick() = 0;
    virtual void sbtnSelectedRow_DownClick() = 0;
    virtual void sbtnUpdateClick() = 0;
    virtual void sbtnLegendClick() = 0;
    virtual void SharedState_MessageListener(const TBeachView_SharedStateChangedMessage& a_msg) = 0;

    // State for the bar and tests.
    bool IsViewVisible() const { return FIsViewVisible; }
    bool UpdateTaskExecuting() const { return FUpdateTaskExecuting; }
    QLineEdit* Filtro() const { return edtFilter; }
    int ContentHeight() const { return FLV_Content_Height; }
    bool Segnaposto_Visibile() const;
    QString Segnaposto_Titolo() const;
    QString Segnaposto_Sottotitolo() const;
    qreal OmbraSopra_Opacita() const { return FOmbraSopra; }
    qreal OmbraSotto_Opacita() const { return FOmbraSotto; }
    QToolButton* PulsanteDeseleziona() const { return sbtnDeselectRow; }
    QToolButton* PulsanteSu() const { return sbtnSelectedRow_Up; }
    QToolButton* PulsanteGiu() const { return sbtnSelectedRow_Down; }
    QToolButton* PulsanteLegenda() const { return sbtnLegend; }
    QToolButton* PulsanteAggiorna() const { return sbtnUpdate; }
    void Ombre_Aggiorna();

protected:
    // a_nomeUso names the list's hold on the shared reading and its log lines.
    TFrame_LeftBar_ListView_Base(QWidget* a_owner, const QString& a_nomeUso);

    // What one refresh does: Lavoro runs on the pool task over the reading's bookings and the
    // observed day (it must not touch the frame); Fine runs on the main thread with the error
    // text, empty when the work went well.
    struct TAggiornamento {
        std::function<void(const TElencoDi_Prenotazione* a_bookings, TDateTime a_day)> Lavoro;
        std::function<void(const QString& a_errore)> Fine;
    };
    virtual TAggiornamento Aggiornamento_Prepara() = 0;
    // Whether typing in the filter refreshes the list now.
    virtual bool Filtro_Pronto() const { return FIsViewVisible; }
    // Refills the list with the filter's text.
    virtual void Filtro_Applica() = 0;
    // A tap released on the list's viewport.
    virtual void lvMouseUp(QMouseEvent* a_event) = 0;

    // The frame is built in this order: the top (title and search), the list's back (a_lv made
    // by the caller with rBack as its parent), the bottom toolbar, then the connections; the
    // list's own rows go in between with Costruisci_Riga.
    struct TSuggerimentiBarra {
        QString Deseleziona, Su, Giu;
    };
    void Costruisci_Inizio(int a_altezza, const QString& a_stileProprio);
    void Costruisci_Riga(QWidget* a_riga, const QString& a_nome, int a_altezza);
    void Costruisci_Lista(QListView* a_lv);
    void Costruisci_Barra(const TSuggerimentiBarra& a_suggerimenti);
    void Costruisci_Collega();

    void Iscrivi();
    void Disiscrivi();
    std::shared_ptr<TConsegnaAlFrame> Consegna() const { return FConsegna; }

    void ViewEmpty_Mostra(const QString& a_titolo, int32_t a_iconaId, const QString& a_sottotitolo);
    void ViewEmpty_Hide();
    void ClearButton_Aggiorna();
    void PulsanteDeseleziona_AggiornaIcona();
    void LogEccezione(const std::exception& a_e) const;

    // The observed day of a reading: its drawing period, else the period read; else today.
    static TDateTime GiornoOsservato(const TBeachView_ReadResult* a_res);
    static QFont Carattere(qreal a_px, bool a_bold = false);

    void resizeEvent(QResizeEvent* a_event) override;
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

    bool FIsViewVisible = false;
    bool FUpdateTaskExecuting = false;
    bool FNeedUpdate = false;
    bool FItemClick_TimerExecuting = false;
    bool FBtnClick_TimerExecuting = false;
    // The return key also takes the focus from the filter.
    bool FInvio_TogliFuoco = false;
    int FLV_Content_Height = 0;
    int FLastSelected_byClick_ItemIndex = -1;
    TFrame_PriceList_PacketNotSelected* FView_Empty = nullptr;

    QWidget* lyContent = nullptr;
    QWidget* rTitle = nullptr;
    QLabel* txtTitle = nullptr;
    QWidget* rSearch = nullptr;
    QLineEdit* edtFilter = nullptr;
    QToolButton* ClearEditButtonSearch = nullptr;
    QWidget* rBack = nullptr;
    QLabel* img_shadow_top = nullptr;
    QLabel* img_shadow_bottom = nullptr;
    QToolButton* sbtnDeselectRow = nullptr;
    QToolButton* sbtnSelectedRow_Up = nullptr;
    QToolButton* sbtnSelectedRow_Down = nullptr;
    QToolButton* sbtnUpdate = nullptr;
    QToolButton* sbtnLegend = nullptr;
    QTimer* TimerFilter = nullptr;

private:
    QString FNomeUso;
    QVBoxLayout* FColonna = nullptr;
    QListView* FLv = nullptr;
    qreal FOmbraSopra = 0, FOmbraSotto = 0;
    int32_t FSubscription = -1;
    std::shared_ptr<TConsegnaAlFrame> FConsegna;
};
