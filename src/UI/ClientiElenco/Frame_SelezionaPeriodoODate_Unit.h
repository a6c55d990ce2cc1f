#pragma once
// The picker of the span a summary looks at: a combo box of named choices and, only for
// "Periodo da a", two date fields.

#include <QList>
#include <QWidget>
#include <memory>

#include "Modelli/Elenchi/SelezionaPeriodoODate_Unit.h"

class QComboBox;
class QDateEdit;
class QLabel;

// Fills and reads the combo box: one item per choice, the choice as its data.
class TSelezionaDate_ComboBoxController {
public:
    explicit TSelezionaDate_ComboBoxController(QComboBox* a_cb) : FCB(a_cb) {}
    void Aggiorna(const QList<int32_t>& a_scelte, int32_t a_selezionata, const QString& a_nonSpecificataText = {});
    [[nodiscard]] bool Seleziona(int32_t a_quale);
    [[nodiscard]] bool Leggi(int32_t& a_quale) const;
    void Clear();
    void PrimaDiChiamareFree() { FCB = nullptr; }

private:
    QComboBox* FCB;
    int32_t FSelezionata = 0;
    QString FNonSpecificataText;
};

class TFrame_SelezionaPeriodoODate : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_SelezionaPeriodoODate(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaPeriodoODate() override;

    void Prepara(const QList<int32_t>& a_scelte, int32_t a_selezionata, const QString& a_nonSpecificataText = {});
    TSelezionaPeriodoODate_DateRisolte GetSelezionato() const;
    void Clear();
    void PrimaDiChiamareFree();

    QComboBox* cbPeriodo = nullptr;
    QDateEdit* dtDa = nullptr;
    QDateEdit* dtA = nullptr;
    QWidget* RectangleDaA = nullptr;

private:
    void MostraSezioneDate(int32_t a_quale, bool a_animato);

    int FUIDisableCount = 0;
    std::unique_ptr<TSelezionaDate_ComboBoxController> FCBController;
    int32_t FUltimoPeriodoSelezionato = -1;
};
