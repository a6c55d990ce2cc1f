#include "ArriviPartenze/Frame_ArriviEPartenze_Spiaggia_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <atomic>

#include "Disegno/DisegnaInfo_Unit.h"
#include "Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"
#include "Radice/TCalvexa_Unit.h"
#include "Spiaggia/Editor_ControllerState_Unit.h"
#include "Spiaggia/Frame_Layout_Disegno_Unit.h"
#include "Spiaggia/Frame_SelezionaSpiaggia_ListBox_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Topologia/TTopologia_Unit.h"
#include "Traduci_Unit.h"
#include "UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ArriviEPartenze_Spiaggia_Unit_detail {
std::atomic<int> GAEPS_Numero{0};
}

TFrame_ArriviEPartenze_Spiaggia::TFrame_ArriviEPartenze_Spiaggia(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_ArriviEPartenze_Spiaggia"_s + QString::number(++Frame_ArriviEPartenze_Spiaggia_Unit_detail::GAEPS_Numero));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    txtTitle = new QLabel(this);
    txtTitle->setStyleSheet(u"background: #494949; color: white; font-size: 13pt; padding-left: 24px;"_s);
    txtTitle->setFixedHeight(33);
    v->addWidget(txtTitle);
    lySuperiore = new QWidget(this);
    auto* s = new QVBoxLayout(lySuperiore);
    txtTotale = new QLabel(lySuperiore);
    txtTotale->setStyleSheet(u"font-size: 16pt; color: #444444;"_s);
    txtSpiaggiaSelezionataInfo = new QLabel(lySuperiore);
    txtSpiaggiaSelezionataInfo->setStyleSheet(u"color: dodgerblue;"_s);
    s->addWidget(txtTotale);
    s->addWidget(txtSpiaggiaSelezionataInfo);
    auto* info = new QHBoxLayout();
    lblNumeroDiCelleSelezionareNellaSpiaggia = new QLabel(lySuperiore);
    lblNumeroDiCelleSelezionareNellaSpiaggia->setStyleSheet(u"font-size: 16pt; color: dodgerblue;"_s);
    info->addWidget(lblNumeroDiCelleSelezionareNellaSpiaggia, 1);
    sbtnEspandi = new QPushButton(TTraduci::Id(1737), lySuperiore);
    sbtnSelezionaSpiaggia = new QPushButton(TTraduci::Id(1738), lySuperiore);
    for (QPushButton* b : {sbtnEspandi, sbtnSelezionaSpiaggia}) {
        b->setStyleSheet(u"color: goldenrod;"_s);
        info->addWidget(b);
    }
    s->addLayout(info);
    v->addWidget(lySuperiore);
    auto* lySpiaggia = new QWidget(this);
    auto* ls = new QVBoxLayout(lySpiaggia);
    ls->setContentsMargins(0, 0, 0, 0);
    v->addWidget(lySpiaggia, 1);

    FDisegnoInfo = std::make_unique<TDisegnaInfo>();
    FDisegnoInfo->FCelleSelezionate->Clear();
    FDisegnoInfo->FMostraGrigliaEditazione = false;
    FDisegnoInfo->FInModalitaEditazione = false;
    FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::PiuCelle;
    FDisegnoInfo->FDeselezionaCelleQuandoClickSuSfondo = false;
    FEditorCS = std::make_unique<TEditor_ControllerState>();
    FEditorCS->Clear();
    if (TControllerDelModelloTopologia* c = TCalvexa::Instance().ControllerDelModelloTopologia())
        FEditorCS->SetTopologia(c->TopologiaCondivisa());
    FViewSpiaggia = new TFrame_Layout_Disegno(lySpiaggia);
    ls->addWidget(FViewSpiaggia);
    FViewSpiaggia->FPuoiSelezionareCelle = false;
    FViewSpiaggia->SetEditorControllerState(FEditorCS.get());
    FViewSpiaggia->ImpostaDati(FDisegnoInfo.get());
    FViewSpiaggia->FOnInsiemeDiCelleSelezionateModificato = [this](int32_t n) { Testi(n); };
    if (FEditorCS->FTopologiaModel)
        if (const TSpiaggia* sp = FEditorCS->FTopologiaModel->GetSpiaggiaDaSelezionareAllAvvio()) FEditorCS->SetSpiaggiaId(sp->Id);
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    const bool piuSpiagge = t && t->Spiagge() && t->Spiagge()->Count() > 1;
    sbtnSelezionaSpiaggia->setVisible(piuSpiagge);
    sbtnSelezionaSpiaggia->setEnabled(piuSpiagge);

    PopupSelectBeach = new QWidget(this, Qt::Popup);
    PopupSelectBeach->resize(241, 273);
    auto* lp = new QVBoxLayout(PopupSelectBeach);
    lp->setContentsMargins(0, 0, 0, 0);

    rOpaque = new QLabel(this);
    rOpaque->setAlignment(Qt::AlignCenter);
    rOpaque->setStyleSheet(u"background: #2F2F2F; color: #E8E8E8; font-size: 24pt;"_s);
    rOpaque->hide();

    connect(sbtnEspandi, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(60, this, [this] {
            FRidotto = !FRidotto;
            txtTotale->setVisible(!FRidotto);
            txtSpiaggiaSelezionataInfo->setVisible(!FRidotto);
            lblNumeroDiCelleSelezionareNellaSpiaggia->setVisible(FRidotto);
        });
    });
    connect(sbtnSelezionaSpiaggia, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(60, this, [this] {
            PopupSelectBeach->move(sbtnSelezionaSpiaggia->mapToGlobal(QPoint(sbtnSelezionaSpiaggia->width() / 2 - 120, sbtnSelezionaSpiaggia->height())));
            PopupSelectBeach->show();
        });
    });
    FViewSpiaggia->Disegna();
    Testi();
    SetTitle(QString());
}

TFrame_ArriviEPartenze_Spiaggia::~TFrame_ArriviEPartenze_Spiaggia() { PrimaDiChiamareFree(); }

void TFrame_ArriviEPartenze_Spiaggia::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    if (FView_SelezionaSpiaggia_ListBox) {
        FView_SelezionaSpiaggia_ListBox->FOnSpiaggiaSelezionata = nullptr;
        FView_SelezionaSpiaggia_ListBox->PrimaDiChiamareFree();
    }
    if (FViewSpiaggia) {
        FViewSpiaggia->FOnInsiemeDiCelleSelezionateModificato = nullptr;
        FViewSpiaggia->PrimaDiChiamareFree();
        delete FViewSpiaggia;
        FViewSpiaggia = nullptr;
    }
    if (FEditorCS) FEditorCS->PrimaDiChiamareFree();
    FEditorCS.reset();
    if (FDisegnoInfo) FDisegnoInfo->PrimaDiChiamareFree();
    FDisegnoInfo.reset();
}

void TFrame_ArriviEPartenze_Spiaggia::PreparaRidotto() {
    FRidotto = true;
    txtTotale->hide();
    txtSpiaggiaSelezionataInfo->hide();
    sbtnEspandi->hide();
    sbtnEspandi->setEnabled(false);
    lblNumeroDiCelleSelezionareNellaSpiaggia->show();
}

void TFrame_ArriviEPartenze_Spiaggia::SetTitle(const QString& ATitle) {
    txtTitle->setText(ATitle);
    txtTitle->setVisible(!ATitle.isEmpty());
}

void TFrame_ArriviEPartenze_Spiaggia::Overlay(const QString& a_text) {
    if (a_text.isEmpty()) {
        rOpaque->hide();
        rOpaque->clear();
        return;
    }
    rOpaque->setText(a_text);
    rOpaque->setGeometry(rect());
    rOpaque->raise();
    rOpaque->show();
}

void TFrame_ArriviEPartenze_Spiaggia::SetViewState_SelectADay() {
    FViewState = TViewState::vs_SelectADay;
    if (FViewSpiaggia) FViewSpiaggia->hide();
    Overlay(u"Selezionare una data da osservare"_s);
}

void TFrame_ArriviEPartenze_Spiaggia::SetViewState_Preparing() {
    FViewState = TViewState::vs_Preparing;
    if (FViewSpiaggia) FViewSpiaggia->hide();
    Overlay(u"Preparazione in corso"_s);
}

void TFrame_ArriviEPartenze_Spiaggia::SetViewState_Prepared() {
    FViewState = TViewState::vs_Prepared;
    Overlay(QString());
    if (FViewSpiaggia) FViewSpiaggia->show();
}

void TFrame_ArriviEPartenze_Spiaggia::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (rOpaque->isVisible()) rOpaque->setGeometry(rect());
}

QString TFrame_ArriviEPartenze_Spiaggia::BeachId() const { return FEditorCS ? FEditorCS->FSpiaggiaId : QString(); }

QStringList TFrame_ArriviEPartenze_Spiaggia::SelectedSpots() const {
    return FDisegnoInfo ? FDisegnoInfo->FCelleSelezionate->ToArray() : QStringList();
}

void TFrame_ArriviEPartenze_Spiaggia::Prepare(TVista_Enum AObservedGroup, const QStringList& ASlotIds, const QString& ABeachId) {
    SetViewState_Prepared();
    FVistaQuale = AObservedGroup;
    FSituazione.reset();
    FSlotIds = ASlotIds;
    FHasSlotIds = true;
    QString b = ABeachId;
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    if (b.isEmpty() && !ASlotIds.isEmpty() && t) b = t->CellaId_to_SpiaggiaId(ASlotIds.front());
    Mostra(b);
}

void TFrame_ArriviEPartenze_Spiaggia::Aggiorna(TVista_Enum AObservedGroup, std::shared_ptr<const TSituazioneArriviEPartenze> ASituazione) {
    SetViewState_Prepared();
    FVistaQuale = AObservedGroup;
    FSituazione = std::move(ASituazione);
    FSlotIds.clear();
    FHasSlotIds = false;
    QString b = FSituazione && !FSituazione->FSpiaggiaId.isEmpty() ? FSituazione->FSpiaggiaId : QString();
    if (b.isEmpty() && FSituazione && !FSituazione->FSpiagge.isEmpty()) b = FSituazione->FSpiagge.front();
    Mostra(b);
}

void TFrame_ArriviEPartenze_Spiaggia::Mostra(const QString& a_beachId) {
    if (!FView_SelezionaSpiaggia_ListBox) {
        FView_SelezionaSpiaggia_ListBox = new TFrame_SelezionaSpiaggia_ListBox(PopupSelectBeach);
        PopupSelectBeach->layout()->addWidget(FView_SelezionaSpiaggia_ListBox);
        FView_SelezionaSpiaggia_ListBox->FOnSpiaggiaSelezionata = [this](bool a_scelta, const QString& a_id) {
            PopupSelectBeach->hide();
            if (a_scelta) UtenteHaSelezionaSpiaggiaNellElenco(a_id);
        };
    }
    if (!a_beachId.isEmpty()) {
        FDisegnoInfo->Clear();
        FEditorCS->SetSpiaggiaId(a_beachId);
        FViewSpiaggia->hide();
        FViewSpiaggia->Disegna();
        Marca();
        FViewSpiaggia->show();
    } else {
        FEditorCS->SetSpiaggiaId(QString());
        FDisegnoInfo->FCelleSelezionate->Clear();
        FViewSpiaggia->Disegna();
        Testi(0);
    }
    if (const TTopologia* t = TCalvexa::Instance().GetTopologia(); t && t->Spiagge())
        FView_SelezionaSpiaggia_ListBox->AggiornaElenco(t->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia));
    FView_SelezionaSpiaggia_ListBox->SetSelezionatoId(BeachId());
    FViewSpiaggia->ZoomFit();
}

void TFrame_ArriviEPartenze_Spiaggia::Marca() {
    FDisegnoInfo->FCelleSelezionate->Clear();
    if (FHasSlotIds)
        FDisegnoInfo->FCelleSelezionate->Add(FSlotIds);
    else
        FDisegnoInfo->FCelleSelezionate->Add(TArriviEPartenze_Spiaggia_Texts::MarkedSpots(FSituazione.get(), FVistaQuale, BeachId()));
    FViewSpiaggia->Disegna();
    Testi(FDisegnoInfo->FCelleSelezionate->Count());
}

void TFrame_ArriviEPartenze_Spiaggia::Testi(int32_t a_count) {
    const QString b = BeachId();
    const int32_t n = a_count >= 0 ? a_count : (FDisegnoInfo && !b.isEmpty() ? FDisegnoInfo->FCelleSelezionate->Count() : 0);
    txtSpiaggiaSelezionataInfo->setText(TArriviEPartenze_Spiaggia_Texts::Info(b, FVistaQuale, n));
    lblNumeroDiCelleSelezionareNellaSpiaggia->setText(TArriviEPartenze_Spiaggia_Texts::ShortLine(b, FVistaQuale, n));
    txtTotale->setText(TArriviEPartenze_Spiaggia_Texts::DateLine(FSituazione.get()));
}

void TFrame_ArriviEPartenze_Spiaggia::UtenteHaSelezionaSpiaggiaNellElenco(const QString& a_beachId) {
    sbtnEspandi->setEnabled(false);
    sbtnSelezionaSpiaggia->setEnabled(false);
    TTimerOneShot::Start(100, this, [this, a_beachId] {
        TUIExceptionGuard::Esegui(u"ArriviSpiaggia.Beach"_s, [this, a_beachId] {
            FDisegnoInfo->Clear();
            FEditorCS->SetSpiaggiaId(a_beachId);
            FViewSpiaggia->hide();
            FViewSpiaggia->Disegna();
            Marca();
            FViewSpiaggia->show();
        });
        sbtnEspandi->setEnabled(!FRidotto);
        sbtnSelezionaSpiaggia->setEnabled(true);
    });
}

void TFrame_ArriviEPartenze_Spiaggia::Pulisci() {
    if (FViewSpiaggia) FViewSpiaggia->DeallocaEPulisciImmagine();
    FSlotIds.clear();
    FHasSlotIds = false;
    FSituazione.reset();
    SetTitle(QString());
}
