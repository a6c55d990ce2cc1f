/*
 * Lays out a tool bar above an empty client area and turns either button into one delayed close
 * message carrying the view's id. PreparaPerAnimazioneDiIngresso styles the bar and arms the
 * buttons again, so it belongs before each new showing. Chiudi then holds the closing flag until
 * the next preparation.
 */
#include "UI/Listino/Frame_POS_ContenitorePerSistemaDiAnimazione_Unit.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_POS_ContenitorePerSistemaDiAnimazione::TFrame_POS_ContenitorePerSistemaDiAnimazione(QWidget* a_owner)
    : QWidget(a_owner), FUniqueViewId(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"Frame_POS_ContenitorePerSistemaDiAnimazione"_s);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    tbSuperiore = new TKitToolbar(this, 44);
    tbSuperiore->Titolo()->setObjectName(u"lblTitolo"_s);
    sbtnChiudiSenzaSalvare = tbSuperiore->CreaPulsante(u"sbtnChiudiSenzaSalvare"_s, TKitStyle::kDodgerBlue);
    sbtnChiudiSenzaSalvare->setText(u"Annulla"_s);
    sbtnSalvaEChiudi = tbSuperiore->CreaPulsante(u"sbtnSalvaEChiudi"_s, TKitStyle::kDodgerBlue);
    sbtnSalvaEChiudi->setText(u"Salva"_s);
    tbSuperiore->SetPulsanteSinistro(sbtnChiudiSenzaSalvare);
    tbSuperiore->SetPulsanteDestro(sbtnSalvaEChiudi);
    colonna->addWidget(tbSuperiore);
    rClient = new QWidget(this);
    rClient->setObjectName(u"rClient"_s);
    // Belongs to rClient, so hosted content can be added through Client()->layout() and fills the
    // area without margins.
    auto* client = new QVBoxLayout(rClient);
    client->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(rClient, 1);
    connect(sbtnChiudiSenzaSalvare, &QToolButton::clicked, this, [this] { sbtnChiudiSenzaSalvareClick(); });
    connect(sbtnSalvaEChiudi, &QToolButton::clicked, this, [this] { sbtnSalvaEChiudiClick(); });
}

TFrame_POS_ContenitorePerSistemaDiAnimazione::~TFrame_POS_ContenitorePerSistemaDiAnimazione() = default;

QLabel* TFrame_POS_ContenitorePerSistemaDiAnimazione::Titolo() const { return tbSuperiore->Titolo(); }

void TFrame_POS_ContenitorePerSistemaDiAnimazione::PreparaPerAnimazioneDiIngresso(
    const TPreparaPerAnimazioneDiIngresso_Args&) {
    FOnClosePremuto = false;
    tbSuperiore->SetColoreSfondo(TKitStyle::kBianco);
    tbSuperiore->SetTitoloGrassetto();
    sbtnChiudiSenzaSalvare->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteToolbar(TKitStyle::kDodgerBlue));
    sbtnSalvaEChiudi->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteToolbar(TKitStyle::kDodgerBlue));
}

// The flag goes up before the check, so a second tap is ignored meanwhile. A refused save lowers
// it again and the container stays usable; a cancel skips the check.
void TFrame_POS_ContenitorePerSistemaDiAnimazione::Chiudi(bool a_salvato) {
    if (FOnClosePremuto) return;
    FOnClosePremuto = true;
    if (a_salvato && !PuoiSalvare()) {
        FOnClosePremuto = false;
        return;
    }
    // The tap ends first; the host then closes the container.
    const QString id = FUniqueViewId;
    // The lambda carries copies of the id and the saved flag and uses no member. FOnClosePremuto
    // stays set, so taps during and after these 80 ms send nothing more.
    TTimerOneShot::Start(80, this, [id, a_salvato] {
        (void)TUIExceptionGuard::Esegui(u"Contenitore"_s, [&] { TViewMessage::SendClose(id, a_salvato); });
    });
}
