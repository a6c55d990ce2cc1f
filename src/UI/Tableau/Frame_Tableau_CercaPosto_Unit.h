#pragma once
// "CERCA POSTO": the searchable list of a beach's spots (walkways, games and pools left out),
// each with its code, price-list row and kind, the name of its default package and the free
// picture of its kind; beside it the selected spot's state as a calendar of day squares, drawn
// from the reading the beach view holds. The select button returns the selected spot's id
// through FOnCloseProc, the close button an empty one. Main thread only.

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class TBeachView_SharedState;
class TFrame_PriceList_PacketNotSelected;
class TSpiaggia;
class TElencoDi_Pacchetto;

class TFrame_Tabeau_CercaPosto : public QWidget {
public:
    explicit TFrame_Tabeau_CercaPosto(QWidget* a_parent = nullptr);
    ~TFrame_Tabeau_CercaPosto() override;

    // Fills the list with the beach's spots (packages for the detail: the loaded ones by default).
    void Aggiorna(const TSpiaggia* a_beach, const TElencoDi_Pacchetto* a_packages);
    void Aggiorna(const QString& a_spiaggiaId);
    void Clear();
    // The row's text and detail of a spot.
    static QString RowText(const QString& a_code, int32_t a_row, int32_t a_kind);
    static QString RowDetail(const QString& a_packageId, const TElencoDi_Pacchetto* a_packages);

    std::function<void(const QString& a_spotId)> FOnCloseProc;
    // The reading the day squares are drawn from (the beach view's shared state by default).
    TBeachView_SharedState* FSharedState = nullptr;
    QString SelectedCellId() const { return FSelectedCellId; }
    // The logical height of the day squares last drawn; 0 when the state area is empty.
    int32_t QuadratiniAltezza() const { return FQuadratiniAltezza; }

    QLineEdit* edtSearch = nullptr;
    QListWidget* lvPostiLiberi = nullptr;
    QLabel* ImageTemp = nullptr;
    QLabel* txtStatoDelPosto = nullptr;
    QLabel* imgStateHeader = nullptr;
    QLabel* imgQuadratini = nullptr;
    QScrollArea* vsbCalendar = nullptr;
    QWidget* rStato = nullptr;
    QWidget* lyState = nullptr;
    QWidget* lyState_Calendar = nullptr;
    QPushButton* sbtnToolbarTopSelect = nullptr;
    QPushButton* sbtnToolbarTop_Close = nullptr;
    TFrame_PriceList_PacketNotSelected* FView_NotSelected = nullptr;

    void lvPostiLiberiItemClick(QListWidgetItem* a_item);

private:
    void Return(const QString& a_value);
    void NotSelected_Show();
    void StateArea_Clear();
    void AggiornaQuadratini(int32_t a_tag, const QString& a_spotId);

    QString FSpiaggiaId;
    QString FSelectedCellId;
    bool FOnCloseProc_TimerExecuting = false;
    int32_t FQuadratiniAltezza = 0;
    QHash<int32_t, QString> FDict_VMID_CellaId;
    QHash<int32_t, int32_t> FDict_RowVMId_SpotKind;
};
