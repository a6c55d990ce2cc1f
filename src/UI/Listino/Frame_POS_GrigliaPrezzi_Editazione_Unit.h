#pragma once
// A host that embeds one drawn price grid: the grid frame fills the layout and is handed the grid
// by whoever shows this host (through Griglia()->PreparaDa). Main thread only.

#include <QWidget>

#include "Foundation/IView_Unit.h"

class TFrame_POS_GrigliaPrezzi;

class TFrame_POS_GrigliaPrezzi_Editazione final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_POS_GrigliaPrezzi_Editazione(QWidget* a_owner = nullptr);
    ~TFrame_POS_GrigliaPrezzi_Editazione() override;

    // Releases and frees the grid frame; safe to call more than once.
    void PrimaDiChiamareFree() override;

    // The embedded grid frame; null after PrimaDiChiamareFree.
    TFrame_POS_GrigliaPrezzi* Griglia() const { return FView_GrigliaPrezzi; }
    QWidget* LayoutGriglia() const { return lyGrigliaPrezzi; }

private:
    QWidget* lyGrigliaPrezzi = nullptr;
    TFrame_POS_GrigliaPrezzi* FView_GrigliaPrezzi = nullptr;
};
