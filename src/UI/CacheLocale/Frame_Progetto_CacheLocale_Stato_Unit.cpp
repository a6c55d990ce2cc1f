#include "CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Format_Unit.h"
#include "Kit/KitStyle_Unit.h"
#include "Kit/KitToolbar_Unit.h"
#include "Messaggi_Unit.h"
#include "TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Progetto_CacheLocale_Stato::TFrame_Progetto_CacheLocale_Stato(QWidget* a_owner)
    : QWidget(a_owner), FUniqueViewId(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"Frame_Progetto_CacheLocale_Stato"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tbSuperiore = new TKitToolbar(this, 44);
    tbSuperiore->Titolo()->setText(u"Impostazioni"_s);
    sbtnChiudi = tbSuperiore->CreaPulsante(u"sbtnChiudi"_s, TKitStyle::kDodgerBlue);
    sbtnChiudi->setText(u"Chiudi"_s);
    tbSuperiore->SetPulsanteSinistro(sbtnChiudi);
    lay->addWidget(tbSuperiore);
    txtStato = new QLabel(this);
    txtStato->setObjectName(u"txtStato"_s);
    txtStato->setWordWrap(true);
    txtStato->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    txtStato->setContentsMargins(16, 12, 16, 12);
    lay->addWidget(txtStato, 1);
    connect(sbtnChiudi, &QToolButton::clicked, this, [this] { Chiudi(); });
    Aggiorna();
}

TFrame_Progetto_CacheLocale_Stato::~TFrame_Progetto_CacheLocale_Stato() = default;

void TFrame_Progetto_CacheLocale_Stato::Aggiorna() {
    TServerCache_Info_LocalFileHelper h;
    bool esiste = false;
    const auto info = h.LoadFromFile(esiste);
    QStringList righe;
    if (!esiste) {
        righe << u"Copia locale del progetto del server: assente."_s;
    } else if (!info) {
        righe << u"Copia locale del progetto del server: non leggibile."_s;
    } else {
        righe << Format(u"Progetto: %s (%s)"_s, {info->FProjectName, info->FCodice});
        righe << Format(u"Copia creata: %s"_s, {info->Get_CacheCreateTime_LocalDateTime_asDisplayText()});
        righe << Format(u"Ultima sincronizzazione: %s"_s, {info->Get_LastSyncDateTime_LocalDateTime_asDisplayText()});
        righe << (info->FInvalidate ? u"Modifiche locali da sincronizzare: sì"_s : u"Modifiche locali da sincronizzare: no"_s);
    }
    txtStato->setText(righe.join(u"\n"_s));
}

QString TFrame_Progetto_CacheLocale_Stato::Testo() const { return txtStato->text(); }

void TFrame_Progetto_CacheLocale_Stato::Chiudi() {
    if (FOnClose) FOnClose(0, false);
    SendViewCloseMessage(FUniqueViewId, false);
}
