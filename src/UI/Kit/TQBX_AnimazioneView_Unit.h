#pragma once
// Swaps two pages of a screen (a list and its add/edit view, say) with a sliding animation: a
// picture of the leaving view and one of the entering view slide together for 0.2 s (cubic ease
// out), then the real entering view is shown filling the parent and the end is reported. Views are
// told about entry and exit through IViewAnimation when they have it. Main thread only.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include <QWidget>
#include "UI/Kit/KitControlHelper_Unit.h"

class QObject;
class QWidget;
class TKitImmagine;

// Ordinals kept.
enum class TAnimazioneDirezioneEnum {
    adDaDestraASinistra,  // in from the right, out to the left
    adDaSinistraADestra,  // in from the left, out to the right
    adDaBassoAAlto,       // in from below, out upwards
    adDaAltoABasso        // in from above, out downwards
};

class TQBX_AnimazioneView {
public:
    using TOnAnimazioneTerminata =
        std::function<void(bool a_ok, const QString& a_paginaPrecedente, const QString& a_pagina)>;

    explicit TQBX_AnimazioneView(QWidget* a_parent);
    ~TQBX_AnimazioneView();
    TQBX_AnimazioneView(const TQBX_AnimazioneView&) = delete;
    TQBX_AnimazioneView& operator=(const TQBX_AnimazioneView&) = delete;

    // Either view may be null. Refused through the callback (false, current page, asked page) while
    // a swap runs or without a parent. Raises
    // Exception "Error Message" for a direction outside the four.
    void MostraPagina(const QString& a_paginaQuale, QWidget* a_viewInUscita, QWidget* a_viewInIngresso,
                      const TPreparaPerAnimazioneDiIngresso_Args& a_viewIN_Args, TAnimazioneDirezioneEnum a_direzione,
                      TOnAnimazioneTerminata a_onAnimazioneTerminata);
    // Forgets parent and views, drops the callbacks and a running swap, frees the pictures.
    void PrimaDiChiamareFree();

    const QString& Pagina() const { return FPagina; }
    const QString& PaginaPrecedente() const { return FPaginaPrecedente; }
    bool AnimazioneInCorso() const { return FAnimazioneInCorso; }
    QWidget* Parent() const { return FParent.data(); }
    uint32_t DurataMs() const { return FDurataMs; }
    const TOnAnimazioneTerminata& OnAnimazioneTerminata() const { return FOnAnimazioneTerminata; }
    void SetOnAnimazioneTerminata(TOnAnimazioneTerminata a_value) { FOnAnimazioneTerminata = std::move(a_value); }

    // The pictures while a swap runs (null otherwise), for the screens' tests.
    TKitImmagine* ImageIn() const { return FImageIn.data(); }
    TKitImmagine* ImageOut() const { return FImageOut.data(); }

private:
    TKitImmagine* CreaImmagine(QPointer<TKitImmagine>& a_slot);
    void MetaTerminata(bool a_uscita);
    void PassoFinale();
    void LiberaImmagini();

    QPointer<QWidget> FParent;
    QPointer<QWidget> FViewInUscita;
    QPointer<QWidget> FViewInIngresso;
    TOnAnimazioneTerminata FOnAnimazioneTerminata_Temp;
    QPointer<TKitImmagine> FImageIn;
    QPointer<TKitImmagine> FImageOut;
    QString FPaginaPrecedente;
    QString FPagina;
    TOnAnimazioneTerminata FOnAnimazioneTerminata;
    bool FAnimazioneInCorso = false;
    uint32_t FDurataMs = 200;
    bool FAniOut_Terminata = false;
    bool FAniIn_Terminata = false;
    std::unique_ptr<QObject> FContesto;
};
