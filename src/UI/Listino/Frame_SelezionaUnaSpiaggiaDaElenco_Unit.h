#pragma once
// A small list of the establishment's beaches (name and code, and the number of spots) that
// reports the beach the operator taps; the report is queued, so it runs after the tap handler.
// Main thread only.

#include <QHash>
#include <QWidget>
#include <functional>

#include "Foundation/IView_Unit.h"

class QListWidget;

class TFrame_SelezionaUnaSpiaggiaDaElenco final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_SelezionaUnaSpiaggiaDaElenco(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaUnaSpiaggiaDaElenco() override;

    // Keeps the id and fills the list from the loaded topology, by ordinal position; no row is
    // preselected.
    void Prepara(const QString& a_spiaggiaId);
    void PrimaDiChiamareFree() override;
    // A tap on the row (tests).
    void Tocca(int a_row);

    QListWidget* Elenco() const { return lv; }
    const QString& SpiaggiaId_Prepara() const { return FSpiaggiaId_Prepara; }

    std::function<void(const QString& a_spiaggiaId)> FOnSpiaggiaSelezionata;

private:
    QString FSpiaggiaId_Prepara;
    QHash<int, QString> FDict_RowId_ModelId;
    QListWidget* lv = nullptr;
};
