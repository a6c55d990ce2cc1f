#pragma once
// "CERCA POSTO": the searchable list of a beach's spots (walkways, games and pools left out),
// each with its code, price-list row and kind and the name of its default package. The select
// button returns the selected spot's id through FOnCloseProc, the close button an empty one.

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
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
    QString SelectedCellId() const { return FSelectedCellId; }

    QLineEdit* edtSearch = nullptr;
    QListWidget* lvPostiLiberi = nullptr;
    QLabel* txtStatoDelPosto = nullptr;
    QPushButton* sbtnToolbarTopSelect = nullptr;
    QPushButton* sbtnToolbarTop_Close = nullptr;

private:
    void Return(const QString& a_value);
    QString FSpiaggiaId;
    QString FSelectedCellId;
    bool FOnCloseProc_TimerExecuting = false;
};
