#include "UI/CacheLocale/Frame_ElencoPrenotazioniPerStato_Unit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/CacheLocale/CacheLocale_UI_Unit.h"
#include "Data/IPrenotazione_Repository_Unit.h"
#include "CacheDeiDatiSulServer/PrenotazioniPerStato_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TFrame_ElencoPrenotazioniPerStato::TFrame_ElencoPrenotazioniPerStato(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"TFrame_ElencoPrenotazioniPerStato"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_ElencoPrenotazioniPerStato{background:#FFFFFF;}"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    const cachelocale_ui::TBarra barra = cachelocale_ui::NuovaBarra(this, u"sbtnList_ToolbarBack"_s);
    sbtnList_ToolbarBack = barra.Sinistro;
    lblList_ToolbarTitle = barra.Titolo;
    sbtnListToolbar_Refresh = cachelocale_ui::NuovoPulsante(barra.Barra, u"sbtnListToolbar_Refresh"_s, u"Aggiorna"_s);
    barra.Riga->addWidget(sbtnListToolbar_Refresh);
    lay->addWidget(barra.Barra);
    lvList = cachelocale_ui::NuovaLista(this, u"lvList"_s);
    lay->addWidget(lvList, 1);
    connect(sbtnList_ToolbarBack, &QPushButton::clicked, this, [this] { sbtnList_ToolbarBackClick(); });
    connect(sbtnListToolbar_Refresh, &QPushButton::clicked, this, [this] { sbtnListToolbar_RefreshClick(); });
}

TFrame_ElencoPrenotazioniPerStato::~TFrame_ElencoPrenotazioniPerStato() { PrimaDiChiamareFree(); }

void TFrame_ElencoPrenotazioniPerStato::Prepara() {
    CheckMainThread();
    sbtnList_ToolbarBack->setText(TTraduci::Id(1926));
    lblList_ToolbarTitle->setText(TTraduci::Id(1927));
    FOnClosing = false;
    FRefreshInCorso = true;
    Aggiorna();
}

void TFrame_ElencoPrenotazioniPerStato::Aggiorna() {
    const int lettura = ++FLettura;
    FRighe = TPrenotazioniPerStato_Lettura::Righe_InAttesa();
    cachelocale_ui::RiempiLista(lvList, FRighe);
    cachelocale_ui::SuTask<TPrenotazioniPerStato_Lettura>(
        this, u"[PrenotazioniPerStato] Lettura"_s, [] { return TPrenotazioniPerStato_Lettura::Leggi(); },
        [this, lettura](TPrenotazioniPerStato_Lettura a_r) {
            if (lettura != FLettura) return;
            FTotalCount_IsValid = a_r.FTotalCount_IsValid;
            FTotalCount = a_r.FTotalCount;
            FGroupTotals = a_r.FGroupTotals;
            FRighe = a_r.Righe();
            cachelocale_ui::RiempiLista(lvList, FRighe);
            FRefreshInCorso = false;
        });
}

void TFrame_ElencoPrenotazioniPerStato::sbtnList_ToolbarBackClick() {
    CheckMainThread();
    if (FOnClosing) return;
    FOnClosing = true;
    TTimerOneShot::Start(100, this, [this] {
        if (OnBackButtonClick) OnBackButtonClick();
    });
}

void TFrame_ElencoPrenotazioniPerStato::sbtnListToolbar_RefreshClick() {
    CheckMainThread();
    if (FRefreshInCorso) return;
    FRefreshInCorso = true;
    TTimerOneShot::Start(120, this, [this] { Aggiorna(); });
}

void TFrame_ElencoPrenotazioniPerStato::PrimaDiChiamareFree() {
    OnBackButtonClick = nullptr;
    FGroupTotals.reset();
    ++FLettura;
}
