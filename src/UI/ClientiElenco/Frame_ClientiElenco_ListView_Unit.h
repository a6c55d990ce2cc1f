#pragma once
// The phone-style customer list: one row per booking of an array controller that passes the
// filter, in the controller's order, with the customer's name, contacts, address and the colour
// of its temporal state. A click on a row delivers its booking; a click on empty space
// deselects. The controller and its bookings belong to the owner. Main thread only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"

class QListWidget;
class QListWidgetItem;
class TPO_Array_Controller;
class TPeriodoDiOsservazione;
class TPrenotazione;

class TFrame_ClientiElenco_ListView : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_ClientiElenco_ListView(QWidget* AOwner = nullptr);
    ~TFrame_ClientiElenco_ListView() override;

    void Aggiorna(TPO_Array_Controller* a_poArrayController, const TClientiElenco_Filtro& a_filtroDaMenuLaterale);
    void AggiornaRiga(int32_t a_viewModelId, const TPrenotazione* a_po);
    void Clear();
    void DeselezionaRiga();
    void SetEditMode(bool a_editMode);
    bool EditMode() const { return FEditMode; }
    void Traduci() {}
    QStringList GetPO_IDs_Checked() const;
    void PrimaDiChiamareFree();

    // A click at a point of the list (as the mouse gives it).
    void ClickAt(const QPoint& a_viewportPos);

    std::function<void(int32_t a_viewModelId, const QString& a_id)> OnSelect;

    QListWidget* lvElenco = nullptr;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    class TDelegate;
    void Riempi(QListWidgetItem* a_item, const TPrenotazione& a_po);

    TPO_Array_Controller* FPO_Array_Controller_Weak = nullptr;
    std::unique_ptr<TPeriodoDiOsservazione> FRicercaPeriodo;
    TClientiElenco_Filtro FFiltroDaMenuLaterale;
    bool FOnSelect_TimerExecuting = false;
    bool FLV_OnItemClick_Deselect_TimerExecuting = false;
    bool FEditMode = false;
    std::unique_ptr<QObject> FContesto;
};
