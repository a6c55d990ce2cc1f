#pragma once
// The left bar of the beach view: the tab strip (a tab for all guests and one per guest colour,
// the four buttons of the side lists and the switch of the spot-move arrows) and the controller
// of the slide-out panel that holds the four side lists. The two never call each other: the
// strip sends the show and hide codes of the shared beach-view state, the controller obeys them
// and reports when a list appeared or disappeared.

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"

class QImage;
class QLabel;
class QTimer;
class QToolButton;
class QVariantAnimation;
class TBeachView_HighlightedSpots_Message;
class TBeachView_SharedStateChangedMessage;
class TGuest_ColorCode_Item;
class TGuest_ColorCode_List;
class TStatoSpiaggia_MenuLaterale_Message;

enum class TSideBar_Left_ViewId : uint8_t {
    sblvid_None = 0,
    sblvid_Arrivals = 1,
    sblvid_Departure = 2,
    sblvid_History = 3,
    sblvid_SpotDisplacements = 4,
};

enum class TBeachView_IconId : uint8_t {
    bviid_None = 0,
    bviid_Cmd_ShowArrivals = 1,
    bviid_Cmd_ShowDepartures = 2,
    bviid_Cmd_ShowHistory = 3,
    bviid_Cmd_SpotDisplacements = 4,
};

// The side buttons' pictures, normal and pressed (the picture library's, not copies).
struct TBeachView_IconHelper {
    TBeachView_IconHelper() = delete;
    static const QImage* GetBitmap(TBeachView_IconId AIconId, bool ASelected);
    // The picture into the label, or an empty one when there is none; nothing without a label.
    static void SetBitmap(QLabel* ADestImage, TBeachView_IconId AIconId, bool ASelected);
};

class TBeachView_LeftBar_Controller : public QObject {
    Q_OBJECT
public:
    // Makes one side list in the panel (a test may put a maker of its own).
    using TCreaVista = std::function<QWidget*(TSideBar_Left_ViewId a_id, QWidget* a_layout)>;

    explicit TBeachView_LeftBar_Controller(QWidget* ALayout);
    ~TBeachView_LeftBar_Controller() override;

    // Shows the reason when a list cannot be shown (default: the dialog service).
    std::function<void(const QString&)> FMostraErrore;
    TCreaVista FCreaVista;

    void SharedState_MessageListener(const TBeachView_SharedStateChangedMessage& a_msg);
    void OnBookingCmd(TDateTime a_date, const QString& a_bookingId, TBookingCmdId a_cmd, QPoint a_point);

    QWidget* Layout() const { return FLayout_SideBarLeft_Weak; }
    QWidget* Vista(TSideBar_Left_ViewId a_id) const;
    TSideBar_Left_ViewId VistaMostrata() const { return FSideBarLeftViewId; }
    bool IsOpen() const { return FSideBarLeft_IsOpen; }
    // The opacity a widget is drawn with (1 without an effect).
    static qreal Opacita(const QWidget* a_w);

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void Mostra(TSideBar_Left_ViewId n);
    void OpenSlider();
    void ReplaceView(TSideBar_Left_ViewId n);
    void Hide();
    QWidget* CreaSeServe(TSideBar_Left_ViewId n);
    void Dimensiona(const QWidget* a_control);
    void Riporta(TSideBar_Left_ViewId n, bool a_visibile);
    void Errore(TSideBar_Left_ViewId n, const QString& a_testo);
    static QString NomeElenco(TSideBar_Left_ViewId n);

    QPointer<QWidget> FLayout_SideBarLeft_Weak;
    QPointer<QWidget> FViste[5];
    TSideBar_Left_ViewId FSideBarLeftViewId = TSideBar_Left_ViewId::sblvid_None;
    bool FSideBarLeft_IsOpen = false;
    bool FRefreshData_WaitEvent2 = false;
    QVariantAnimation* FAnimLarghezza = nullptr;
    QVariantAnimation* FAnimOpacita = nullptr;
    int32_t FSubscription = -1;
};

class TFrame_BarraLaterale_TabColorati : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kColorId_Tutti = -99887766;

    explicit TFrame_BarraLaterale_TabColorati(QWidget* AOwner = nullptr);
    ~TFrame_BarraLaterale_TabColorati() override;

    // Builds or rebuilds the tabs (the window, after its first load).
    void Prepare();

    // Handlers (also driven by tests).
    void sbtn_SideBar_ArrivalsClick() { StayPressedButtonClick(sbtn_SideBar_Arrivals); }
    void sbtn_SideBar_DeparturesClick() { StayPressedButtonClick(sbtn_SideBar_Departures); }
    void sbtn_SideBar_HistoryClick() { StayPressedButtonClick(sbtn_SideBar_History); }
    void sbtn_SideBar_SpotDisplacementsClick() { StayPressedButtonClick(sbtn_SideBar_SpotDisplacements); }
    void sbtnDrawSpotDisplacement_ToggleClick();
    void TimerMouseHoverTimer();
    void rTab_Click(QObject* a_sender);
    void SharedState_Message_Listener(const TBeachView_SharedStateChangedMessage& a_msg);
    void HighlightedSpots_Listener(const TBeachView_HighlightedSpots_Message& a_msg);
    void MenuLaterale_Listener(const TStatoSpiaggia_MenuLaterale_Message& a_msg);

    // State for tests.
    QWidget* Tab(int a_n) const;
    int TabsCount() const { return int(FDict_ViewModelId_ViewItem.size()); }
    int32_t TabColorId(int a_n) const;
    int32_t SelectedColorId() const { return FSelectedColorId; }
    int32_t MouseHoverColorId() const { return FMouseHoverColorId; }
    bool TabShadowEnabled(int a_n) const;
    QWidget* MouseHover() const { return rMouseHover; }
    QWidget* Tabs() const { return rTabs; }
    QToolButton* PulsanteArrivi() const { return sbtn_SideBar_Arrivals; }
    QToolButton* PulsantePartenze() const { return sbtn_SideBar_Departures; }
    QToolButton* PulsanteCronologia() const { return sbtn_SideBar_History; }
    QToolButton* PulsanteSpostamenti() const { return sbtn_SideBar_SpotDisplacements; }
    QToolButton* InterruttoreSpostamenti() const { return sbtnDrawSpotDisplacement_Toggle; }
    // The picture the toggle shows ("img_Toggle_Spostamenti_48_ON" or "_OFF").
    QString InterruttoreSpostamenti_Immagine() const { return FToggleImage; }
    void Hover_Imposta(int32_t a_colorId, bool a_acceso);

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void StayPressedButtonClick(QToolButton* a_sender);
    void PrepareTab(int a_n, const TGuest_ColorCode_Item& a_colore, const QString& a_hint, int& a_y);
    QWidget* CreaTab();
    void SelectColorId(int32_t a_colorId);
    void DisegnaTab(QWidget* a_tab, bool a_selected, bool a_hovered);
    void DisegnaTutti();
    void Pulsanti_DaStato();
    void Pulsante_Premuto(QToolButton* a_b, bool a_p);
    void Pulsanti_HitTest(bool a_attivi);
    // A side button pressed while the panel moves: kept, and pressed once the panel has reported.
    void PremutoDuranteLaTransizione(QToolButton* a_b);
    QToolButton* PulsanteLateraleIn(QPoint a_pos) const;
    void Interruttore_Imposta(bool a_premuto);
    int32_t ColorIdDelTab(const QWidget* a_tab) const;

    std::map<int, QWidget*> FDict_ViewModelId_ViewItem;
    std::map<int32_t, int> FDict_ColorId_ViewId;
    std::map<int, int32_t> FDict_ViewId_ColorId;
    std::unique_ptr<TGuest_ColorCode_List> FColors;
    std::unique_ptr<TGuest_ColorCode_Item> FColorModel_All;
    int32_t FSelectedColorId = 0;
    int32_t FMouseHoverColorId = -1;
    bool FBtnClick_TimerExecuting = false;
    bool FSideBar_BtnClick_TimerExecuting = false;
    bool FSideBar_AttendeReport = false;           // a side button's code awaits its state-changed report
    QToolButton* FSideBar_UltimoPremuto = nullptr;  // the button whose code is on its way
    QToolButton* FSideBar_PremutoInAttesa = nullptr;
    QString FToggleImage;
    int32_t FSubShared = -1, FSubHighlight = -1, FSubMenu = -1;

    QWidget* rTabs;
    QWidget* rMouseHover;
    QTimer* TimerMouseHover;
    QWidget* Rectangle1;
    QWidget* lySideBarActions;
    QToolButton* sbtnDrawSpotDisplacement_Toggle;
    QLabel* imgDrawSpotDisplacement_Toggle;
    QToolButton* sbtn_SideBar_Arrivals;
    QToolButton* sbtn_SideBar_Departures;
    QToolButton* sbtn_SideBar_History;
    QToolButton* sbtn_SideBar_SpotDisplacements;
};

// Flies a control from one point to another and fades it out again.
class TCheckIn_AnimationController {
public:
    explicit TCheckIn_AnimationController(QWidget* AControl);
    void Start(QPointF AStartPoint, QPointF AEndPoint);

private:
    QPointer<QWidget> FControl;
};
