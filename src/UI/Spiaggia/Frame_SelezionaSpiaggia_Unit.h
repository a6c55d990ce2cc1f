#pragma once
// The beaches of the establishment as square tiles in centred lines; the beach on show is
// highlighted and a touched tile asks the beach window (through the side-menu message) to show
// its beach. Each tile is one Tab stop, in the order of its lines; Enter or Space on it is a tap.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QLabel;
class TSpiaggia;
class TTopologia;

class TFrame_SelezionaSpiaggia_Item : public QWidget {
public:
    explicit TFrame_SelezionaSpiaggia_Item(QWidget* a_parent = nullptr);
    void ModelToView(const TSpiaggia* a_model, bool a_selezionata);
    void ClearView();
    bool Selezionata() const { return FSelezionata; }
    void SetSelezionata(bool a_value);
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    void PrimaDiChiamareFree() { FOnClickProc = nullptr; }
    void Rectangle1Click();
    std::function<void(const QString&)> FOnClickProc;

    QLabel* txtTitolo = nullptr;
    QWidget* Rectangle1 = nullptr;
    QLabel* txtDettagli = nullptr;
    QLabel* Circle1 = nullptr;  // the code letter in its circle

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;
    void keyPressEvent(QKeyEvent* a_event) override;

private:
    QString FSpiaggiaId;
    bool FSelezionata = false;
};

class TFrame_SelezionaSpiaggia : public QWidget {
public:
    explicit TFrame_SelezionaSpiaggia(QWidget* a_parent = nullptr);
    ~TFrame_SelezionaSpiaggia() override;
    // The loaded project's beaches, the selected beach highlighted. A beach that had a tile keeps
    // it (a focused tile keeps the focus).
    void Aggiorna();
    void Aggiorna(const TTopologia* a_topologia, const QString& a_spiaggiaSelezionataId);
    int32_t GetElencoHeight() const;
    void Traduci() {}
    const std::vector<std::unique_ptr<TFrame_SelezionaSpiaggia_Item>>& Tiles() const { return FViewList; }
    void OnSpiaggiaClick(const QString& a_id);
    // Told the list's new height when a change of width moved the tiles onto other lines.
    std::function<void(int32_t)> OnElencoHeightChanged;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Disponi();
    void AltezzaDaElenco();
    QWidget* FlowLayoutSpazi_SettoriOccupati = nullptr;
    std::vector<std::unique_ptr<TFrame_SelezionaSpiaggia_Item>> FViewList;
};
