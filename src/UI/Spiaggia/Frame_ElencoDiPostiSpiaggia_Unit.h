#pragma once
// The list of the selected spots in the right box: one row per spot (code, kind), stacked in a
// vertical scroll box from y 14 with 8 between rows, each spot once. Main thread only.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class TCellaNelSettore;
class TInformazioniTopologia_PiuCelle;
class TInformazioniTopologia_UnaCella;
class TSettore;
class TSpiaggia;
class TTopologia;

// One spot's row: a colour bar, the spot code and two detail lines.
class TFrame_ElencoDiPostiSpiaggia_Item : public QWidget {
public:
    explicit TFrame_ElencoDiPostiSpiaggia_Item(QWidget* a_parent = nullptr);
    ~TFrame_ElencoDiPostiSpiaggia_Item() override;
    // A deep copy of the spot's data.
    void ImpostaDati(const TInformazioniTopologia_UnaCella* a_cellaInfo);
    // The spot's data resolved from the topology.
    void ImpostaDati(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia, const TSettore* a_settore,
                     const TCellaNelSettore* a_cella, const QString& a_spiaggiaId, const QString& a_settoreId,
                     const QString& a_cellaId);
    const TInformazioniTopologia_UnaCella* InformazioniCella() const { return FInformazioniCella.get(); }
    // ARGB of the colour bar.
    uint32_t ColoreSezione() const { return FColoreSezione; }

    QWidget* rectangleSezioneColore = nullptr;
    QLabel* txtCellaNumero = nullptr;
    QLabel* txtDetails1 = nullptr;
    QLabel* txtDetails2 = nullptr;

private:
    void Riempi();
    std::unique_ptr<TInformazioniTopologia_UnaCella> FInformazioniCella;
    uint32_t FColoreSezione = 0;
};

// The holder of one row: the spot id, the scroll box, the row's y and its frame.
class TElencoDiPostiSpiaggia_ViewItem {
public:
    TElencoDiPostiSpiaggia_ViewItem(const TTopologia* a_topologia, const QString& a_cellaId, QScrollArea* a_vsb,
                                    int32_t a_startY);
    TElencoDiPostiSpiaggia_ViewItem(const TInformazioniTopologia_UnaCella* a_cellaInfo, QScrollArea* a_vsb,
                                    int32_t a_startY);
    ~TElencoDiPostiSpiaggia_ViewItem();
    TElencoDiPostiSpiaggia_ViewItem(const TElencoDiPostiSpiaggia_ViewItem&) = delete;
    TElencoDiPostiSpiaggia_ViewItem& operator=(const TElencoDiPostiSpiaggia_ViewItem&) = delete;
    const QString& CellaId() const { return FCellaId; }
    int32_t StartY() const { return FStartY; }
    // The row's height, 0 without a row.
    int32_t GetViewHeight() const;
    // Takes the row out of the scroll box and frees it.
    void DeallocaView();
    TFrame_ElencoDiPostiSpiaggia_Item* View() const { return FView.get(); }

private:
    void CreaView();
    QString FCellaId;
    QScrollArea* FVSB = nullptr;
    int32_t FStartY = 0;
    std::unique_ptr<TFrame_ElencoDiPostiSpiaggia_Item> FView;
};

class TElencoDiPostiSpiaggia_ViewItem_List {
public:
    explicit TElencoDiPostiSpiaggia_ViewItem_List(QScrollArea* a_vsb);
    ~TElencoDiPostiSpiaggia_ViewItem_List();
    void Clear();
    // Nothing (null) for an empty id; the row already there for a listed id. Raises
    // "Error Message" without a topology.
    TElencoDiPostiSpiaggia_ViewItem* Add(const QString& a_cellaId);
    // Nothing (null) for null data; the row already there for a listed spot.
    TElencoDiPostiSpiaggia_ViewItem* Add(const TInformazioniTopologia_UnaCella* a_cellaInfo);
    TElencoDiPostiSpiaggia_ViewItem* Find(const QString& a_cellaId) const;
    int Count() const { return int(FList.size()); }
    TElencoDiPostiSpiaggia_ViewItem* Item(int a_index) const { return FList[size_t(a_index)].get(); }
    const TTopologia* Topologia() const { return FTopologia; }
    void SetTopologia(const TTopologia* a_value) { FTopologia = a_value; }
    int32_t PosY() const { return FPosY; }
    int32_t MargineSuperiore = 14;
    int32_t MargineTraRighe = 8;

private:
    TElencoDiPostiSpiaggia_ViewItem* Appendi(std::unique_ptr<TElencoDiPostiSpiaggia_ViewItem> a_item);
    int32_t ProssimaY() const;
    std::vector<std::unique_ptr<TElencoDiPostiSpiaggia_ViewItem>> FList;
    QScrollArea* FVSB = nullptr;
    const TTopologia* FTopologia = nullptr;
    int32_t FPosY = 0;
};

class TFrame_ElencoDiPostiSpiaggia : public QWidget {
public:
    explicit TFrame_ElencoDiPostiSpiaggia(QWidget* a_parent = nullptr);
    ~TFrame_ElencoDiPostiSpiaggia() override;
    // The rows made again for the selected spots (only cleared for null), scrolled to the top.
    void Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_Topologia);
    void Clear();
    void Aggiungi(const QString& a_cellaId);
    void Aggiungi(const TInformazioniTopologia_UnaCella* a_cellaInfo);
    const TTopologia* Topologia() const { return FTopologia; }
    void SetTopologia(const TTopologia* a_value);
    void PrimaDiChiamareFree();
    TElencoDiPostiSpiaggia_ViewItem_List* ViewItemList() const { return FViewItemList.get(); }
    QScrollArea* Vsb() const { return vsb; }

private:
    void Riallinea();
    QScrollArea* vsb = nullptr;
    std::unique_ptr<TElencoDiPostiSpiaggia_ViewItem_List> FViewItemList;
    const TTopologia* FTopologia = nullptr;
};
