#pragma once
// The add-booking wizard's purchase rows on screen: the rows list and the resources wrap list
// bound to the rows controller. The controller makes every change; this only creates the two
// frames, forwards their taps, shows the controller's messages and refreshes what changed. The
// wizard hands in the controller, the parents, and what to do after a change (its totals), on a
// row tap (its row pop-ups) and for "Aggiungi posto" (its beach view). Main thread only.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include "UI/Catalogo/Frame_WrapList_Risorse_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"

class QWidget;
class TAcquisti_RowModel;
class TPrenotazione_Aggiungi_Righe;

class TPrenotazione_Aggiungi_RigheView {
public:
    TPrenotazione_Aggiungi_RigheView() = default;
    ~TPrenotazione_Aggiungi_RigheView();
    TPrenotazione_Aggiungi_RigheView(const TPrenotazione_Aggiungi_RigheView&) = delete;
    TPrenotazione_Aggiungi_RigheView& operator=(const TPrenotazione_Aggiungi_RigheView&) = delete;

    // Both frames are made once, each filling its parent, and go with their parents.
    void View_AcquistiRighe_Init(QWidget* a_parent);
    void View_WrapList_Risorse_Init(QWidget* a_parent);
    void SetRighe(TPrenotazione_Aggiungi_Righe* a_righe) { FRighe = a_righe; }

    std::function<void()> FOnDocumentoModificato;              // totals recomputed
    std::function<void(TAcquisti_RowModel*)> FOnClickSuRiga;    // the row or package pop-up
    std::function<void()> FOnAggiungiPosto;                     // the beach view
    std::function<void()> FOnPulsanteAddClickProc;              // the phone item selector

    void WrapList_Risorse_Prepara();
    void WrapList_Risorse_AggiornaPrezzi();
    void PostoPerRisorse_Aggiorna();
    void AcquistiRighe_Aggiorna(bool a_mantieniPosizione);
    void Articolo_Aggiungi(const QString& a_itemId);
    void ClickSuRowHeader(int32_t a_numProgr);
    void PrimaDiChiamareFree();

    TFrame_POS_Documento_ElencoRighe_v02feb2017* View_AcquistiRighe() const { return FView_AcquistiRighe; }
    TFrame_WrapList_Risorse* View_WrapList_Risorse() const { return FView_WrapList_Risorse; }
    const QString& WrapList_Risorse_Title() const { return FWrapList_Risorse_Title; }

private:
    void Mostra(const QString& a_messaggio);

    TPrenotazione_Aggiungi_Righe* FRighe = nullptr;
    // They go with their parents: guarded.
    QPointer<TFrame_POS_Documento_ElencoRighe_v02feb2017> FView_AcquistiRighe;
    QPointer<TFrame_WrapList_Risorse> FView_WrapList_Risorse;
    QString FWrapList_Risorse_Title;
};
