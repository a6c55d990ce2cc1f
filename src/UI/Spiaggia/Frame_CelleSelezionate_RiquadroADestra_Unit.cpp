/*
 * Shows one of three child views according to how many spots are selected: the statistics and
 * legend for none, the one-spot view for one, the several-spots view for two or more. Aggiorna
 * gets the count, handles the statistics view itself, fills the view it needs and then has
 * MostraPagina swap the other two. The statistics view is made in the constructor, the others when
 * first needed, and they are then kept. The one-spot view is made and filled through callbacks, so
 * SetVistaUnaCella has to come before a one-spot selection can be shown.
 */
#include "UI/Spiaggia/Frame_CelleSelezionate_RiquadroADestra_Unit.h"

#include <QApplication>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_PiuCelleSelezionate_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CelleSelezionate_RiquadroADestra_Unit_detail {

// Shared by all the boxes, so each gets its own object name: the first ends in 1, the second in 2.
std::atomic<int32_t> s_contatore{0};

void CS_RichiedeMainThread() {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread."_s);
}

}  // namespace Frame_CelleSelezionate_RiquadroADestra_Unit_detail

using namespace Frame_CelleSelezionate_RiquadroADestra_Unit_detail;

TFrame_CelleSelezionate_RiquadroADestra::TFrame_CelleSelezionate_RiquadroADestra(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(Format(u"Frame_CelleSelezionate_RiquadroADestra%d"_s, {++s_contatore}));
    resize(516, 564);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    FView_StatELegenda = new TFrame_Spiaggia_RiquadroADestra_StatELegenda(this);
    // The views share this layout; a hidden one takes no room, so the one on show fills the box.
    l->addWidget(FView_StatELegenda, 1);
}

TFrame_CelleSelezionate_RiquadroADestra::~TFrame_CelleSelezionate_RiquadroADestra() = default;

void TFrame_CelleSelezionate_RiquadroADestra::AggiornaStats(const TSpiaggia_QuickStat_Class* a_stat,
                                                            const TRisorseOccupateCount_Stat& AResourceStat) {
    CS_RichiedeMainThread();
    FView_StatELegenda->Aggiorna(a_stat, AResourceStat);
}

void TFrame_CelleSelezionate_RiquadroADestra::StatELegenda_Nascondi() {
    FView_StatELegenda->clearFocus();
    FView_StatELegenda->hide();
    FView_StatELegenda->lower();
}

// Gives null for the empty page and for a view not made yet, so callers must test the result.
QWidget* TFrame_CelleSelezionate_RiquadroADestra::VistaDellaPagina(TPagina a_pagina) const {
    switch (a_pagina) {
        case TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_UnaCella_UnGiorno: return FView_UnaCella_UnGiorno;
        case TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_PiuCelle_UnGiorno: return FView_PiuCelle_UnGiorno;
        default: return nullptr;
    }
}

void TFrame_CelleSelezionate_RiquadroADestra::Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_Topologia,
                                                       const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_StatoPO) {
    CS_RichiedeMainThread();
    // A null topology counts as no selection.
    const int n = a_celleSelezionate_Topologia ? a_celleSelezionate_Topologia->GetNumeroDiCelle() : 0;
    if (n <= 0) {
        // The statistics view is not known to VistaDellaPagina, so it is shown here and
        // MostraPagina only hides the page being left.
        FView_StatELegenda->show();
        FView_StatELegenda->raise();
        MostraPagina(TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_Vuota);
        return;
    }
    StatELegenda_Nascondi();
    if (n >= 2) {
        if (!FView_PiuCelle_UnGiorno) {
            FView_PiuCelle_UnGiorno = new TFrame_StatoCella_PiuCelleSelezionate(this);
            // Hidden before it joins the layout, because Qt would otherwise show the added widget
            // by itself before it is filled.
            FView_PiuCelle_UnGiorno->hide();
            static_cast<QVBoxLayout*>(layout())->addWidget(FView_PiuCelle_UnGiorno, 1);
        }
        // The setter only stores the flag, so a change reaches the view at the next update.
        FView_PiuCelle_UnGiorno->SetPulsanteChiudiVisibile(FPulsanteChiudiVisibile);
        FView_PiuCelle_UnGiorno->Aggiorna(a_celleSelezionate_Topologia, a_celleSelezionate_StatoPO);
        MostraPagina(TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_PiuCelle_UnGiorno);
        return;
    }
    // One spot: only with its state and beach; else the previous page stays.
    if (!FView_UnaCella_UnGiorno && FVistaUnaCella.Crea) {
        FView_UnaCella_UnGiorno = FVistaUnaCella.Crea(this);
        if (FView_UnaCella_UnGiorno) {
            FView_UnaCella_UnGiorno->hide();
            static_cast<QVBoxLayout*>(layout())->addWidget(FView_UnaCella_UnGiorno, 1);
        }
    }
    const TStatoPO_UnaCella_PiuGiorni* stato = a_celleSelezionate_StatoPO ? a_celleSelezionate_StatoPO->GetFirst() : nullptr;
    if (!FView_UnaCella_UnGiorno || !stato || !stato->Spiaggia() || !FVistaUnaCella.Aggiorna) return;
    FVistaUnaCella.Aggiorna(FView_UnaCella_UnGiorno, FPulsanteChiudiVisibile, *stato, stato->Spiaggia());
    MostraPagina(TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_UnaCella_UnGiorno);
}

void TFrame_CelleSelezionate_RiquadroADestra::MostraPagina(TPagina a_pagina) {
    // Going from 3 to 5 spots keeps the page: the view was already refilled by Aggiorna and needs
    // no hiding and showing.
    if (a_pagina == FPaginaQuale) return;
    QWidget* prima = VistaDellaPagina(FPaginaQuale);
    if (prima) {
        prima->hide();
        prima->lower();
    }
    if (QWidget* nuova = VistaDellaPagina(a_pagina)) {
        nuova->show();
        nuova->raise();
    }
    // Written last, since the page being left is looked up through this field.
    FPaginaQuale = a_pagina;
}
