#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

QIcon IconaPiu(uint32_t a_colore) {
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(TKitStyle::Colore(a_colore), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 10), QPointF(24, 38));
    p.drawLine(QPointF(10, 24), QPointF(38, 24));
    return QIcon(QPixmap::fromImage(img));
}

QIcon IconaCestino(uint32_t a_colore) {
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(TKitStyle::Colore(a_colore), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9, 13), QPointF(39, 13));
    p.drawPolyline(QPolygonF({{19, 13}, {20, 8}, {28, 8}, {29, 13}}));
    p.drawPolyline(QPolygonF({{13, 13}, {15, 41}, {33, 41}, {35, 13}}));
    p.drawLine(QPointF(21, 19), QPointF(21, 35));
    p.drawLine(QPointF(27, 19), QPointF(27, 35));
    return QIcon(QPixmap::fromImage(img));
}

}  // namespace

TFrame_BarraInferioreComandi_PerElenco::TFrame_BarraInferioreComandi_PerElenco(QWidget* a_owner)
    : QWidget(a_owner), rInferiore(new TKitRettangolo(this, kColoreNormale)) {
    setObjectName(u"Frame_BarraInferioreComandi_PerElenco"_s);
    setFixedHeight(50);
    setStyleSheet(TKitStyle::FoglioDiStile_BarraInferioreComandi());
    rInferiore->setObjectName(u"rInferiore"_s);
    rInferiore->setFixedHeight(50);
    TKitControlHelper::ImpostaAllineamento(rInferiore, TKitAllineamento::Bottom);

    lyPulsantiBarraNormale = new QWidget(rInferiore);
    lyPulsantiBarraNormale->setObjectName(u"lyPulsantiBarraNormale"_s);
    TKitControlHelper::ImpostaAllineamento(lyPulsantiBarraNormale, TKitAllineamento::Contents);
    sbtnAvviaModalitaEliminazione = new QToolButton(lyPulsantiBarraNormale);
    sbtnAvviaModalitaEliminazione->setObjectName(u"sbtnAvviaModalitaEliminazione"_s);
    sbtnAvviaModalitaEliminazione->setFixedSize(61, 50);
    sbtnAvviaModalitaEliminazione->setIcon(IconaCestino(0xFFFF4500));
    sbtnAvviaModalitaEliminazione->setIconSize(QSize(28, 28));
    sbtnAggiungi = new QToolButton(lyPulsantiBarraNormale);
    sbtnAggiungi->setObjectName(u"sbtnAggiungi"_s);
    sbtnAggiungi->setFixedSize(80, 50);
    sbtnAggiungi->setIcon(IconaPiu(0xFFFFFFFF));
    sbtnAggiungi->setIconSize(QSize(34, 34));
    auto* ln = new QHBoxLayout(lyPulsantiBarraNormale);
    ln->setContentsMargins(4, 0, 4, 0);
    ln->addWidget(sbtnAvviaModalitaEliminazione);
    ln->addStretch(1);
    ln->addWidget(sbtnAggiungi);
    ln->addStretch(1);
    ln->addSpacing(61);  // keeps the add button in the middle

    lyModalitaEliminazione = new QWidget(rInferiore);
    lyModalitaEliminazione->setObjectName(u"lyModalitaEliminazione"_s);
    TKitControlHelper::ImpostaAllineamento(lyModalitaEliminazione, TKitAllineamento::Contents);
    sbtnModalitaEliminazione_ConfermaElimina = new QToolButton(lyModalitaEliminazione);
    sbtnModalitaEliminazione_ConfermaElimina->setObjectName(u"sbtnModalitaEliminazione_ConfermaElimina"_s);
    sbtnModalitaEliminazione_ConfermaElimina->setFixedSize(105, 50);
    sbtnModalitaEliminazione_ConfermaElimina->setText(TTraduci::Id(2516));
    sbtnModalitaEliminazione_Annulla = new QToolButton(lyModalitaEliminazione);
    sbtnModalitaEliminazione_Annulla->setObjectName(u"sbtnModalitaEliminazione_Annulla"_s);
    sbtnModalitaEliminazione_Annulla->setFixedSize(109, 50);
    sbtnModalitaEliminazione_Annulla->setText(TTraduci::Id(2517));
    auto* le = new QHBoxLayout(lyModalitaEliminazione);
    le->setContentsMargins(0, 0, 4, 0);
    le->addWidget(sbtnModalitaEliminazione_ConfermaElimina);
    le->addStretch(1);
    le->addWidget(sbtnModalitaEliminazione_Annulla);

    for (QToolButton* b : {sbtnAggiungi, sbtnAvviaModalitaEliminazione, sbtnModalitaEliminazione_ConfermaElimina,
                           sbtnModalitaEliminazione_Annulla})
        b->setCursor(Qt::PointingHandCursor);
    const auto collega = [this](QToolButton* a_b, void (TFrame_BarraInferioreComandi_PerElenco::*a_fn)()) {
        connect(a_b, &QToolButton::clicked, this,
                [this, a_fn] { (void)TUIExceptionGuard::Esegui(objectName(), [this, a_fn] { (this->*a_fn)(); }); });
    };
    collega(sbtnAggiungi, &TFrame_BarraInferioreComandi_PerElenco::sbtnAggiungiClick);
    collega(sbtnAvviaModalitaEliminazione, &TFrame_BarraInferioreComandi_PerElenco::sbtnAvviaModalitaEliminazioneClick);
    collega(sbtnModalitaEliminazione_ConfermaElimina,
            &TFrame_BarraInferioreComandi_PerElenco::sbtnModalitaEliminazione_ConfermaEliminaClick);
    collega(sbtnModalitaEliminazione_Annulla,
            &TFrame_BarraInferioreComandi_PerElenco::sbtnModalitaEliminazione_AnnullaClick);
    ApplicaModalita();
}

TFrame_BarraInferioreComandi_PerElenco::~TFrame_BarraInferioreComandi_PerElenco() { OnPulsanteClick = nullptr; }

void TFrame_BarraInferioreComandi_PerElenco::PrimaDiChiamareFree() { OnPulsanteClick = nullptr; }

uint32_t TFrame_BarraInferioreComandi_PerElenco::ColoreBarra() const { return rInferiore->Colore(); }

void TFrame_BarraInferioreComandi_PerElenco::Abilita(QToolButton* a_b, bool a_value) {
    a_b->setVisible(a_value);
    a_b->setEnabled(a_value);
    a_b->setAttribute(Qt::WA_TransparentForMouseEvents, !a_value);
}

void TFrame_BarraInferioreComandi_PerElenco::SetMostraPulsante_Aggiungi(bool a_value) {
    FMostraPulsante_Aggiungi = a_value;
    sbtnAggiungi->setVisible(a_value);
    sbtnAggiungi->setAttribute(Qt::WA_TransparentForMouseEvents, !a_value);
}

void TFrame_BarraInferioreComandi_PerElenco::SetMostraPulsante_AvviaModalitaEliminazione(bool a_value) {
    FMostraPulsante_AvviaModalitaEliminazione = a_value;
    if (FModalita == TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale)
        Abilita(sbtnAvviaModalitaEliminazione, a_value);
}

void TFrame_BarraInferioreComandi_PerElenco::ImpostaTooltip(int32_t a_idAggiungi, int32_t a_idElimina,
                                                             int32_t a_idConferma, int32_t a_idAnnulla) {
    const auto imposta = [](QToolButton* a_b, int32_t a_id) { a_b->setToolTip(a_id > 0 ? TTraduci::Id(a_id) : QString()); };
    imposta(sbtnAggiungi, a_idAggiungi);
    imposta(sbtnAvviaModalitaEliminazione, a_idElimina);
    imposta(sbtnModalitaEliminazione_ConfermaElimina, a_idConferma);
    imposta(sbtnModalitaEliminazione_Annulla, a_idAnnulla);
}

void TFrame_BarraInferioreComandi_PerElenco::ImpostaModalita(TBarraInferioreComandi_PerElenco_Modalita_Enum a_modalita) {
    if (FModalita == a_modalita) return;
    FModalita = a_modalita;
    ApplicaModalita();
}

void TFrame_BarraInferioreComandi_PerElenco::ApplicaModalita() {
    if (FModalita == TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale) {
        rInferiore->SetColore(kColoreNormale);
        // Back in the normal mode the add button shows whatever MostraPulsante_Aggiungi last said.
        Abilita(sbtnAggiungi, true);
        Abilita(sbtnAvviaModalitaEliminazione, FMostraPulsante_AvviaModalitaEliminazione);
        Abilita(sbtnModalitaEliminazione_ConfermaElimina, false);
        Abilita(sbtnModalitaEliminazione_Annulla, false);
        lyModalitaEliminazione->hide();
        lyModalitaEliminazione->lower();
        lyPulsantiBarraNormale->show();
        lyPulsantiBarraNormale->raise();
    } else {
        rInferiore->SetColore(kColoreEliminazione);
        Abilita(sbtnAggiungi, false);
        Abilita(sbtnAvviaModalitaEliminazione, false);
        Abilita(sbtnModalitaEliminazione_ConfermaElimina, true);
        Abilita(sbtnModalitaEliminazione_Annulla, true);
        lyPulsantiBarraNormale->hide();
        lyPulsantiBarraNormale->lower();
        lyModalitaEliminazione->show();
        lyModalitaEliminazione->raise();
    }
    rInferiore->update();
}

void TFrame_BarraInferioreComandi_PerElenco::ChiudiModalitaEliminazione() {
    ImpostaModalita(TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale);
}

void TFrame_BarraInferioreComandi_PerElenco::Chiama(uint8_t a_codice) {
    if (const auto proc = OnPulsanteClick) proc(a_codice);
}

void TFrame_BarraInferioreComandi_PerElenco::sbtnAggiungiClick() {
    if (FModalita != TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale || FAdd_TimerExecuting)
        return;
    FAdd_TimerExecuting = true;
    TTimerOneShot::Start(70, this, [this] {
        const QPointer<TFrame_BarraInferioreComandi_PerElenco> vivo(this);
        (void)TUIExceptionGuard::Esegui(objectName(), [this] { Chiama(0); });
        if (vivo) FAdd_TimerExecuting = false;
    });
}

void TFrame_BarraInferioreComandi_PerElenco::sbtnAvviaModalitaEliminazioneClick() {
    if (FModalita != TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale) return;
    ImpostaModalita(TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_ModalitaEliminazione);
    const QPointer<TFrame_BarraInferioreComandi_PerElenco> vivo(this);
    Chiama(1);
    if (vivo && FMostraIstruzioniElimina)
        if (const auto dialog = TDialogService::Get()) dialog->MostraMessaggio(TTraduci::Id(2657));
}

void TFrame_BarraInferioreComandi_PerElenco::sbtnModalitaEliminazione_ConfermaEliminaClick() {
    if (FModalita != TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_ModalitaEliminazione) return;
    Chiama(2);
}

void TFrame_BarraInferioreComandi_PerElenco::sbtnModalitaEliminazione_AnnullaClick() {
    if (FModalita != TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_ModalitaEliminazione) return;
    ImpostaModalita(TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale);
    Chiama(3);
}
