#pragma once
// The help view: in one grouped list, the program and its season, its version, the privacy page,
// the data folders of this season and the two before, the developer, the libraries' licences,
// the makers' site, the support-request page and their social pages. A tap opens a page (after a
// confirmation) or shows a folder; the toolbar opens the update page or closes the view.

#include <QString>
#include <QWidget>
#include <map>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QPushButton;
class QTabWidget;
class TKitToolbar;
class TQBX_ListView;
class TQBX_ListViewItem;

enum class TCommandInfoId {
    ciid_NotSpecified,
    ciid_CurrentSeasonAppFolder,
    ciid_PrevSeasonAppFolder,
    ciid_HomePage,
    ciid_WebMail,
    ciid_Privacy,
    ciid_Twitter,
    ciid_Facebook,
};

enum class TAboutRowCommand { arc_None, arc_OpenURL, arc_OpenFolder, arc_SendEMail };

class TAboutRowViewModel {
public:
    TAboutRowViewModel(TCommandInfoId ARowID, TAboutRowCommand ACommand, QString AURL)
        : FRowID(ARowID), FCommand(ACommand), FURL(std::move(AURL)) {}
    TCommandInfoId FRowID;
    TAboutRowCommand FCommand;
    QString FURL;  // the address or the folder
};

class TAboutRowViewModelList {
public:
    void Clear() { FDictRowIndexRowVM.clear(); }
    // Raises for a second view model of the same row.
    void Add(int ARowIndex, std::unique_ptr<TAboutRowViewModel> ARowVM);
    // Null when the row has none.
    const TAboutRowViewModel* GetByRowIndex(int ARowIndex) const;
    int Count() const { return int(FDictRowIndexRowVM.size()); }

private:
    std::map<int, std::unique_ptr<TAboutRowViewModel>> FDictRowIndexRowVM;
};

class TFrame_Main_Aiuto : public QWidget,
                          public IViewAnimation,
                          public IViewUniqueId,
                          public IPrimaDiChiamareFree,
                          public IViewAndroidHWKey {
public:
    explicit TFrame_Main_Aiuto(QWidget* a_parent = nullptr);
    ~TFrame_Main_Aiuto() override;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    QString GetUniqueViewId() override { return FViewUID; }
    void PrimaDiChiamareFree() override;
    bool AndroidHKKey(TAndroidHWKey_Enum) override { return true; }

    // The row's tap as the list reports it (ignored outside the list); the command runs 80 ms later.
    void lvInfoItemClickEx(int ItemIndex);

    TQBX_ListView* lvInfo() const { return FLvInfo; }
    QPushButton* sbtnToolbarBack() const { return FBack; }
    QPushButton* sbtnControllaAggiornamenti() const { return FAggiornamenti; }
    QTabWidget* TabControl() const { return FTab; }
    QLabel* lblTitolo() const { return FTitolo; }
    const TAboutRowViewModelList* ViewModels() const { return FAboutRowViewModelList.get(); }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Layout();
    void RiempiLista();
    void EseguiComando(const TAboutRowViewModel& a_vm);

    QString FViewUID;
    std::unique_ptr<TAboutRowViewModelList> FAboutRowViewModelList;
    bool FLiberata = false;
    // Set at a tap whose work is deferred, cleared when it has run.
    bool FTapInCorso = false;
    TKitToolbar* FToolbar = nullptr;
    QLabel* FTitolo = nullptr;
    QPushButton* FBack = nullptr;
    QPushButton* FAggiornamenti = nullptr;
    QWidget* FCorpo = nullptr;
    QTabWidget* FTab = nullptr;
    TQBX_ListView* FLvInfo = nullptr;
    QWidget* FTabManuale = nullptr;
};
