#pragma once
// The modal options of the payments-list export: a first and a last day (each with or without a
// bound), whether payments of cancelled bookings count, the grouping; then the file. The
// controller keeps the options in "cfg.ini", checks them and writes the file on a task.

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class TElencoPagamenti;
class TElencoPagamenti_EsportaComeCSV_Controller;

class TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni(QWidget* a_owner = nullptr);
    ~TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni() override;

    // The list to export (none before a computation) and the stored options.
    void Prepare(std::shared_ptr<const TElencoPagamenti> a_elenco);
    void btnDialogCancelClick();
    void btnDialogExecuteClick();
    bool EsportazioneInCorso() const { return FInCorso; }
    TElencoPagamenti_EsportaComeCSV_Controller* Controller() const { return FCtrl.get(); }

    std::function<void()> FOnCloseProc;

    QComboBox* cbDateStart = nullptr;
    QDateEdit* DateEditDateStart = nullptr;
    QComboBox* cbDateEnd = nullptr;
    QDateEdit* DateEditDateEnd = nullptr;
    QCheckBox* CheckBoxIncludiPrenotazioniAnnullate = nullptr;
    QComboBox* cbGroupBy = nullptr;
    QPushButton* btnDialogCancel = nullptr;
    QPushButton* btnDialogExecute = nullptr;

private:
    void LeggiControlli();
    void ScriviControlli();
    void UpdateDateEdits();

    std::unique_ptr<TElencoPagamenti_EsportaComeCSV_Controller> FCtrl;
    bool FInCorso = false;
};
