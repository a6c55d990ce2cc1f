#pragma once
// A full-window picker that slides up over the current window with the twelve named colours and
// hands the chosen colour and its name to a callback (false, 0 and an empty name when cancelled),
// exactly once per opening. One picker at a time. Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Foundation/TColore_Model_Unit.h"

class QToolButton;
class TKitToolbar;
class TListView_Row_ViewModel_Helper;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_SelezionaColore_Elenco : public QWidget, public IViewAnimation, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TView_SelezionaColore_Elenco_OnColoreSelezionato = std::function<void(const TColoreSelezionatoInfoRecord&)>;

    // a_colore: the caller's colour, 0 for none. Without a window the callback gets the empty
    // answer at once.
    static void Mostra(int32_t a_linguaId, QWidget* a_from, const QString& a_title, uint32_t a_colore,
                       TView_SelezionaColore_Elenco_OnColoreSelezionato a_onColoreSelezionato);
    static TFrame_SelezionaColore_Elenco* IstanzaAperta();

    explicit TFrame_SelezionaColore_Elenco(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaColore_Elenco() override;

    void Traduci();
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    void Aggiorna(int32_t a_linguaId);
    void Pulisci();
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& a_value);
    // The caller's colour (0: none).
    void ImpostaColoreInIngresso(uint32_t a_colore);

    TView_SelezionaColore_Elenco_OnColoreSelezionato OnColoreSelezionato;

    TQBX_ListView* LvElenco() const { return lvElenco; }
    QToolButton* SbtnChiudi() const { return sbtnChiudi; }
    TColore_RowViewModel_List* RowList() const { return FLVRowVMList.get(); }

private:
    void lvElencoItemClick(TQBX_ListViewItem* a_item);
    void Chiudi(bool a_scelto);

    TQBX_ListView* lvElenco;
    TKitToolbar* toolBarSuperiore;
    QToolButton* sbtnChiudi;
    std::unique_ptr<TColore_RowViewModel_List> FLVRowVMList;
    std::unique_ptr<TListView_Row_ViewModel_Helper> FLVController;
    bool FColoreSelezionatoInIngresso_Esiste = false;
    uint32_t FColoreSelezionatoInIngresso = 0;
    bool FColoreDaRestituire_Esiste = false;
    uint32_t FColoreDaRestituire = 0;
    QString FColoreDaRestituire_Nome;
    QString FTitle;
    bool FChiudiInCorso = false;
    bool FLiberato = false;
};
