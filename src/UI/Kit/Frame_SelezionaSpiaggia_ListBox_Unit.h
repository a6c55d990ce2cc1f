#pragma once
// The establishment's beaches as a list in a popup: the beach on show is checked, a tap on a
// beach reports it 60 ms later, once however many taps came meanwhile.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TSpiaggia;

struct TSelezionaSpiaggia_ListBox_RowViewModel {
    int32_t FViewModelId = 0;
    QString FSpiaggiaId;
    QListWidgetItem* FListBoxItem = nullptr;  // owned by the list
};

class TFrame_SelezionaSpiaggia_ListBox : public QWidget {
public:
    // (selected: a beach other than the current one; its id)
    using TOnSpiaggiaSelezionataProc = std::function<void(bool a_selezionata, const QString& a_spiaggiaId)>;

    explicit TFrame_SelezionaSpiaggia_ListBox(QWidget* AOwner = nullptr);
    ~TFrame_SelezionaSpiaggia_ListBox() override;

    void AggiornaElenco(const QList<TSpiaggia*>& a_spiagge);
    void SetSelezionatoId(const QString& a_spiaggiaId);
    void PreparePerVisualizzazioneInCalloutRectangle();
    void PrimaDiChiamareFree();

    TOnSpiaggiaSelezionataProc FOnSpiaggiaSelezionata;
    const QString& SelezionatoId() const { return FSpiaggiaId; }
    bool ClickInCorso() const { return FClickInCorso; }
    // The row of a beach (-1 when none), and whether it is checked.
    int RigaDi(const QString& a_spiaggiaId) const;
    bool Spuntata(int a_riga) const;

    QListWidget* lbSelezionaSpiaggia = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* sbtnAnnulla = nullptr;
    QWidget* rTop = nullptr;
    QWidget* rContent = nullptr;
    QWidget* rBottom = nullptr;

private:
    void ItemClick(QListWidgetItem* a_item);
    void Segna();
    void Riporta(bool a_selezionata, const QString& a_spiaggiaId);

    std::vector<TSelezionaSpiaggia_ListBox_RowViewModel> FSelezionaSpiaggia_ListBox_RowVMList;
    QString FSpiaggiaId;
    bool FClickInCorso = false;
    int32_t FProssimoId = 0;
};
