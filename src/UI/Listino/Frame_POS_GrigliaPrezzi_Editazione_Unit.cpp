#include "UI/Listino/Frame_POS_GrigliaPrezzi_Editazione_Unit.h"

#include <QVBoxLayout>

#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

TFrame_POS_GrigliaPrezzi_Editazione::TFrame_POS_GrigliaPrezzi_Editazione(QWidget* a_owner) : QWidget(a_owner) {
    static int s_contatore = 0;
    setObjectName(u"Frame_POS_GrigliaPrezzi_Editazione_%1"_s.arg(++s_contatore));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lyGrigliaPrezzi = new QWidget(this);
    lyGrigliaPrezzi->setObjectName(u"lyGrigliaPrezzi"_s);
    lay->addWidget(lyGrigliaPrezzi);
    auto* ly = new QVBoxLayout(lyGrigliaPrezzi);
    ly->setContentsMargins(0, 0, 0, 0);
    // The grid frame's kind is left unspecified: no column is shaded as a week's day.
    FView_GrigliaPrezzi = new TFrame_POS_GrigliaPrezzi(lyGrigliaPrezzi, TListino_GrigliaQuale_Enum::lgq_NonSpecificato);
    ly->addWidget(FView_GrigliaPrezzi);
}

TFrame_POS_GrigliaPrezzi_Editazione::~TFrame_POS_GrigliaPrezzi_Editazione() { PrimaDiChiamareFree(); }

void TFrame_POS_GrigliaPrezzi_Editazione::PrimaDiChiamareFree() {
    if (!FView_GrigliaPrezzi) return;
    // The grid frame takes its callout back from the window and leaves its parent; then it goes.
    TFrame_POS_GrigliaPrezzi* g = FView_GrigliaPrezzi;
    FView_GrigliaPrezzi = nullptr;
    g->PrimaDiChiamareFree();
    delete g;
}
