/*
 * Declares the settings frame and the list it hosts, joined by one callback: the list gives out a
 * page number and the frame decides what to show. The host drives the frame alone, which passes
 * the animation calls on to the list. Both types report outwards through std::function members
 * that PrimaDiChiamareFree clears.
 */
#pragma once
// The add-booking settings (main-menu command 55): a list of configuration pages, and the chosen
// page sliding in over it. Made once by the main window and shown again at each command.

#include <QString>
#include <QWidget>
#include <functional>

#include "Foundation/IView_Unit.h"

class TFrame_PacchettoSelezioneVeloce_Cfg;
class TImpostazioni_Pagine;
class TQBX_ListView;
class TQBX_ListViewItem;

// The list of configuration pages; a tap reports the page number of the row.
class TFrame_Cfg_ListView_Pages : public QWidget, public IPrimaDiChiamareFree, public IViewAnimation {
    Q_OBJECT
public:
    explicit TFrame_Cfg_ListView_Pages(QWidget* a_owner = nullptr);
    std::function<void(int a_page)> FOnItemClick;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    // The rows stay as they are while the view leaves; the next opening rebuilds them.
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    void lvItemClick(TQBX_ListViewItem* a_item);
    void DeselectRow();
    TQBX_ListView* lv() const { return FLv; }

private:
    TQBX_ListView* FLv = nullptr;
    // Set from a tap until its callback has returned; a new opening also resets it.
    bool FListViewClickInCorso = false;
};

class TFrame_AddReservation_Cfg : public QWidget, public IPrimaDiChiamareFree, public IViewAnimation, public IViewUniqueId {
    Q_OBJECT
public:
    explicit TFrame_AddReservation_Cfg(QWidget* a_owner = nullptr);
    ~TFrame_AddReservation_Cfg() override;

    // Runs a short time after the Close tap, not inside the click. It may be left empty.
    std::function<void()> FOnClose;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    QString GetUniqueViewId() override;
    void PrimaDiChiamareFree() override;

    void sbtnList_ToolbarCloseClick();
    void ShowPage(int a_page);

    TImpostazioni_Pagine* tc() const { return FTc; }
    QWidget* tiList() const { return FTiList; }
    QWidget* tiDetail() const { return FTiDetail; }
    TFrame_Cfg_ListView_Pages* ViewListViewPages() const { return FView_ListViewPages; }
    // Null until ShowPage(1) has run once, and again after PrimaDiChiamareFree.
    TFrame_PacchettoSelezioneVeloce_Cfg* ViewPacchettoSelezioneVeloce() const { return FView_PacchettoSelezioneVeloce_Cfg; }

private:
    void TornaAllaLista();

    QString FViewUniqueId;
    // Set by the first Close tap and reset only when the frame is prepared for another opening.
    bool FChiusuraInCorso = false;
    bool FListViewClickInCorso = false;
    TImpostazioni_Pagine* FTc = nullptr;
    QWidget* FTiList = nullptr;
    QWidget* FTiDetail = nullptr;
    TFrame_Cfg_ListView_Pages* FView_ListViewPages = nullptr;
    TFrame_PacchettoSelezioneVeloce_Cfg* FView_PacchettoSelezioneVeloce_Cfg = nullptr;
};
