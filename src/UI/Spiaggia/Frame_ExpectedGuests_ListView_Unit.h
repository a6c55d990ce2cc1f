#pragma once
// The side list of the left bar that shows the guests of the observed day in one of three modes:
// arrivals, departures, history. Its rows are built on a pool task from the reading the shared
// beach-view state holds and handed back to the list, which shows one item per booking (texts,
// the day's spots with their icons, the guest's attributes and a row of command pictures), keeps
// its totals, filters, steps through the rows and sends every command through FOnBookingCmd.
// One changed booking updates its own item in place.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "UI/Spiaggia/Frame_LeftBar_ListView_Base_Unit.h"

class QLabel;
class QLineEdit;
class QListView;
class QTimer;
class QToolButton;
class QVariantAnimation;
class TBeachView_SharedStateChangedMessage;
class TBookingFlags_ImageCache;
class TElencoDi_Prenotazione;
class TExpectedGuests_ListiView_CmdButtonsAsImage_Helper;
class TFrame_ExcpectedGuests_ListView_Legend;
class TFrame_PriceList_PacketNotSelected;

// What one item of the list draws (positions in the row are fixed: see the delegate).
struct TExpectedGuests_LVItem {
    int64_t Tag = 0;
    QString Text1, Text2;
    std::array<QString, 4> SpotCode;
    std::array<const QImage*, 4> SpotIcon{};
    std::array<QString, 4> SpotText;
    std::array<const QImage*, 4> Attributi{};  // Image7..Image10: important, loyal, disabled, animals
    std::array<const QImage*, 6> Comandi{};    // Image16..Image11: delete, print position, tel, e-mail, open, check
    int32_t ButtonCheck_Id_asInt = 0;
    int32_t Height = 200;
};

class TFrame_ExpectedGuests_ListView : public TFrame_LeftBar_ListView_Base {
    Q_OBJECT
public:
    using TOnBookingCmd = std::function<void(TDateTime a_date, const QString& a_bookingId, TBookingCmdId a_cmd, QPoint a_point)>;
    // Builds the rows on the pool task (a test may put a builder of its own).
    using TCostruisciRighe = std::function<std::unique_ptr<TExpectedGuests_ListView_ViewModel>(
        const TElencoDi_Prenotazione* a_bookings, TExpectedGuests_Mode a_mode, TDateTime a_day)>;

    explicit TFrame_ExpectedGuests_ListView(QWidget* a_owner = nullptr);
    ~TFrame_ExpectedGuests_ListView() override;

    void Prepare(TExpectedGuests_Mode AMode);
    void Clear();
    void Animation_In_Start() override;
    void Animation_In_End() override;
    void Animation_Out_Start() override;
    void Animation_Out_End() override;

    TOnBookingCmd FOnBookingCmd;
    TCostruisciRighe FCostruisciRighe;

    // Handlers (also driven by tests).
    void lvChange() override;
    void lvItemClickEx(int a_itemIndex, QPointF a_localPoint, const QString& a_objectName, QPoint a_windowPoint);
    void lvMouseDown(qreal a_contentY) override;
    void sbtnDeselectRowClick() override;
    void sbtnSelectedRow_UpClick() override;
    void sbtnSelectedRow_DownClick() override;
    void sbtnUpdateClick() override;
    void sbtnLegendClick() override;
    void rSum_ToggleShowHideClick();
    void SharedState_MessageListener(const TBeachView_SharedStateChangedMessage& a_msg) override;

    // State for the bar and tests.
    TExpectedGuests_Mode Mode() const { return FMode; }
    TDateTime ObservedDate() const { return FObservedDate; }
    const TExpectedGuests_ListView_ViewModel* Righe() const { return FRowVMList.get(); }
    int ItemsCount() const;
    const TExpectedGuests_LVItem* Item(int a_index) const;
    int SelectedIndex() const;
    void SelectIndex(int a_index);
    // Which drawing object of an item lies at a point of the item (empty for none).
    static QString ObjectAt(const TExpectedGuests_LVItem& a_item, QPointF a_localPoint);
    // The rectangle of a named object in an item.
    static QRectF ObjectRect(const QString& a_objectName, int a_spot = 0);
    QListView* Lista() const { return lv; }
    QString TitoloTotali() const;
    QStringList TestiTotali() const;
    bool Legenda_Visibile() const;
    TFrame_ExcpectedGuests_ListView_Legend* Legenda() const { return FView_Legend; }
    bool SezioneTotali_Aperta() const { return FSectionSum_IsVisible; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    class TModello;
    class TDelegato;
    void Costruisci();
    TAggiornamento Aggiornamento_Prepara() override;
    void Filtro_Applica() override { LV_Update(); }
    void lvMouseUp(QMouseEvent* a_event) override;
    void RigheArrivate(std::shared_ptr<TExpectedGuests_ListView_ViewModel> a_righe, const QString& a_errore);
    void LV_Update();
    void LV_AddOrUpdateItem(const TExpectedGuests_ListView_RowViewModel& a_row);
    void UpdateToolbar();
    void Totali_Aggiorna();
    void TitoloTotali_Aggiorna();
    void ViewEmpty_Show(TExpectedGuests_Placeholder a_forma, const QString& a_sottotitolo = QString());
    void Deselect();
    void Legend_Show();
    void Legend_Close();
    void SezioneTotali_Imposta(bool a_aperta, bool a_animato);
    void RefreshOneRow(const QString& a_bookingId);
    void ContentHeight_Aggiorna();

    TExpectedGuests_Mode FMode = TExpectedGuests_Mode::egm_ExpectedGuests;
    TDateTime FObservedDate = 0;
    std::map<QString, int64_t> FDict_BookingId_LVRowTag;
    std::map<int64_t, QString> FDict_LVRowTag_BookingId;
    std::shared_ptr<TExpectedGuests_ListView_ViewModel> FRowVMList;
    TBookingListSumHelper FListSumHelper;
    std::unique_ptr<TExpectedGuests_ListiView_CmdButtonsAsImage_Helper> FLVRowButtonImages;
    std::unique_ptr<TBookingFlags_ImageCache> FLVRowFlagImages;
    bool FSectionSum_IsVisible = true;
    TFrame_ExcpectedGuests_ListView_Legend* FView_Legend = nullptr;

    QListView* lv;
    TModello* FModello;
    QWidget* rSums;
    QLabel* txtSums_Title_Open;
    QLabel* txtSums_Title_Close;
    QToolButton* rSum_ToggleShowHide;
    QLabel* txtSum_ReservationsCount;
    QLabel* txtSum_SpotsCount;
    QLabel* txtSum_AdultCount;
    QVariantAnimation* FSumsAnim = nullptr;
};
