#pragma once
// Page navigation for screens built as a tab control switched by code: pages registered under
// integer ids, a forward move that remembers where it came from, and a back move to the last
// remembered page or to a default one. Main thread only.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

// The process-wide history of page ids.
class TCronologiaPagine {
public:
    static TCronologiaPagine& Instance();
    void Pulisci() { FStack.clear(); }
    void Aggiungi(int32_t a_paginaQuale) { FStack.append(a_paginaQuale); }
    // The last id taken out; false (and 0) with an empty history.
    [[nodiscard]] bool Estrai(int32_t& a_paginaQuale);
    int Count() const { return int(FStack.size()); }

private:
    QList<int32_t> FStack;
};

struct TNavigazione_PaginaQuale_Control_Item {
    int32_t PaginaQuale = 0;
    QPointer<QWidget> Control;
};

class TNavigazione_PaginaQuale_Control_List {
public:
    // The same id with the same control changes nothing; with another raises "paginaQuale esiste già!".
    void Aggiungi(int32_t a_paginaQuale, QWidget* a_control);
    void Elimina(int32_t a_paginaQuale);
    [[nodiscard]] bool Trova(int32_t a_paginaQuale, QWidget*& a_control) const;
    int Count() const { return int(FList.size()); }

private:
    std::vector<TNavigazione_PaginaQuale_Control_Item> FList;
};

// Makes a page the current one of the tab control (or stacked widget) that holds it.
class TChangeTabAction {
public:
    explicit TChangeTabAction(QString a_name) : FName(std::move(a_name)) {}
    const QString& Name() const { return FName; }
    void SetTab(QWidget* a_tab) { FTab = a_tab; }
    QWidget* Tab() const { return FTab; }
    // False when the page is in no tab control.
    bool Execute();

private:
    QString FName;
    QPointer<QWidget> FTab;
};

class TNavigatorePagine {
public:
    static TNavigatorePagine& Instance();
    ~TNavigatorePagine();

    // Both directions use the action; a_deviDeallocare: the navigator frees it.
    void ImpostaChangeTabActionEsterno(TChangeTabAction* a_changeTabAction, bool a_deviDeallocare);
    void AggiungiPagina(int32_t a_paginaQuale, QWidget* a_control) { FPagineList.Aggiungi(a_paginaQuale, a_control); }
    void EliminaPagina(int32_t a_paginaQuale) { FPagineList.Elimina(a_paginaQuale); }
    void VaiAvanti_Stack(int32_t a_paginaSorgente, int32_t a_paginaDestinazione);
    void VaiAvanti_NO_Stack(int32_t a_paginaQuale);
    void VaiIndietro_Stack() { VaiIndietro_Stack_o_Default(1); }
    void VaiIndietro_Stack_o_Default(int32_t a_paginaQualeDefault);
    // Forgets the pages and the history (tests).
    void Reset();

private:
    TNavigatorePagine() = default;
    void Vai(TChangeTabAction*& a_action, bool& a_owns, const QString& a_name, int32_t a_paginaQuale);
    void LiberaAzioni();

    TChangeTabAction* FVaiIndietro_ChangeTabAction = nullptr;
    TChangeTabAction* FVaiAvanti_ChangeTabAction = nullptr;
    bool FVaiIndietro_ChangeTabAction_DeviDeallocare = false;
    bool FVaiAvanti_ChangeTabAction_DeviDeallocare = false;
    TNavigazione_PaginaQuale_Control_List FPagineList;
};
